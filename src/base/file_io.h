#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

// Reading and replacing the program's own files (settings, results files, PDF exports). Both act
// on regular files only: a FIFO, device or directory of that name is refused at once, never
// opened in a way that could block.

enum class FileReadOutcome {
    Read,
    Missing,    // nothing of that name, or a link to nothing
    NotRegular, // a FIFO, device or directory, or a link to one
    NotOpened,  // it cannot be opened
    ReadFailed, // a read failed; bytes holds what came before
};

// Reads a regular file whole, or its first maxBytes bytes, into bytes. A caller that refuses a
// file above a size reads one byte past it and looks at the size.
FileReadOutcome ReadRegularFile(const std::string& path, std::string& bytes,
                                std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

enum class FileWriteFailure {
    None,
    Refused,     // no regular file at the end of the links, or the user may not write it
    NotCreated,  // no temporary file can be made beside the target
    NoSpace,     // the temporary file found no room: a full disk, a quota or a file-size limit
    NotWritten,  // writing, flushing or syncing the temporary file failed otherwise
    NotReplaced, // the complete temporary file could not be renamed over the target
};

// Replaces the file at path by bytes in one step: an exclusively created temporary file in the
// target's own directory is written, synced and renamed over it, keeping its permissions; a new
// file gets the umask's. A symbolic link is followed and its target replaced, so the link stays
// a link. On any failure the target is as it was and no temporary file is left.
[[nodiscard]] FileWriteFailure WriteFileAtomically(const std::string& path, std::string_view bytes);
