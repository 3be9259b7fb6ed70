#pragma once

#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

// Reading and replacing the program's own files (settings, results files, PDF exports). Both act
// on regular files only: a FIFO, device or directory of that name is refused at once, never
// opened in a way that could block.

enum class FileReadOutcome {
    Read,
    Missing,      // nothing of that name, or a link to nothing
    NotRegular,   // a FIFO, device or directory, or a link to one
    AccessDenied, // the user may not open it
    NotOpened,    // it cannot be opened otherwise
    TooLarge,     // longer than the reader's bound; nothing of it is read
    ReadFailed,   // a read failed; bytes holds what came before
};

// What a bounded read makes of a file longer than its bound.
enum class LongerFile {
    Refused,  // TooLarge, told by the file's size before any byte is read
    CutShort, // its first maxBytes bytes are read, the rest ignored
};

// Reads a regular file whole into bytes, or, bounded by maxBytes, refuses a longer one or reads
// only its first bytes. A file that grows past the bound while it is read is refused all the
// same: the bound holds whatever the size said.
FileReadOutcome ReadRegularFile(const std::string& path, std::string& bytes,
                                std::size_t maxBytes = std::numeric_limits<std::size_t>::max(),
                                LongerFile longer = LongerFile::Refused);

enum class FileWriteFailure {
    None,
    NotRegular,         // no regular file at the end of the links: a FIFO, device or directory
    Refused,            // the user may not write the file, or its links go round in a loop
    ReadOnlyFileSystem, // the target's file system is mounted read-only
    AccessDenied,       // the user may not make a file in the target's directory
    NotCreated,         // no temporary file can be made beside the target otherwise
    NoSpace,            // the temporary file found no room: a full disk, a quota or a file-size limit
    NotWritten,         // writing, flushing or syncing the temporary file failed otherwise
    NotReplaced,        // the complete temporary file could not be renamed over the target
};

// Replaces the file at path by bytes in one step: an exclusively created temporary file in the
// target's own directory is written, synced and renamed over it, keeping its permissions; a new
// file gets the umask's. A symbolic link is followed and its target replaced, so the link stays
// a link. On any failure the target is as it was and no temporary file is left.
[[nodiscard]] FileWriteFailure WriteFileAtomically(const std::string& path, std::string_view bytes);

// A write killed between making its temporary file and renaming it leaves that file for ever.
// Removes those beside path (at the end of its links, where a write of path makes them): regular
// files of the writer's own name pattern, untouched for StaleTemporaryAge, so that a write
// another running program is making is never disturbed. Nothing else is removed, nothing is told.
inline constexpr std::chrono::hours StaleTemporaryAge{1};
void RemoveStaleTemporaries(const std::string& path);

// Failures of the system calls that a test cannot bring about otherwise (root passes every access
// check, a sound disk never fails a read): while one exists, each exclusive create of a write's
// temporary file fails with createError, and a read of a regular file fails with readError once
// readAfter bytes have come. 0 injects nothing.
struct FileFaults {
    int createError = 0;
    int readError = 0;
    std::size_t readAfter = 0;
};
class ScopedFileFaults {
public:
    explicit ScopedFileFaults(const FileFaults& faults);
    ~ScopedFileFaults();
    ScopedFileFaults(const ScopedFileFaults&) = delete;
    ScopedFileFaults& operator=(const ScopedFileFaults&) = delete;

private:
    FileFaults previous_;
};
