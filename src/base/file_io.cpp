#include "base/file_io.h"

#include "base/errors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The link chain a path may follow before it counts as a loop, as the kernel counts it.
constexpr int MaxLinkHops = 40;

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// What the writer will replace: path itself, or the end of its chain of symbolic links.
struct Target {
    std::string path;
    bool exists = false;
    struct stat st {};
};

FileWriteFailure Resolve(const std::string& path, Target& target) {
    target.path = path;
    for (int hop = 0;; ++hop) {
        if (::lstat(target.path.c_str(), &target.st) != 0) {
            if (errno == ENOENT) {
                target.exists = false;
                return FileWriteFailure::None;
            }
            return FileWriteFailure::NotCreated;
        }
        if (!S_ISLNK(target.st.st_mode)) {
            break;
        }
        if (hop == MaxLinkHops) {
            return FileWriteFailure::Refused;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(target.path.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) {
            return FileWriteFailure::Refused;
        }
        link.resize(static_cast<std::size_t>(n));
        target.path = link.front() == '/' ? link : DirectoryOf(target.path) + link;
    }
    target.exists = true;
    if (!S_ISREG(target.st.st_mode)) {
        return FileWriteFailure::Refused;
    }
    // Root passes every access check, so a file with no write bit at all is refused outright.
    if ((target.st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
        return FileWriteFailure::Refused;
    }
    return FileWriteFailure::None;
}

std::string TemporaryName(const std::string& directory) {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::string name = directory + ".velkoran-";
    for (int i = 0; i < 12; ++i) {
        name += Letters[random() % (sizeof Letters - 1)];
    }
    return name + ".tmp";
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool IsWantOfRoom(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Makes the rename itself survive a crash; the new file is already in place when this fails.
void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileReadOutcome ReadRegularFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    // Without O_NONBLOCK, opening a FIFO waits for a writer; the type is checked before any read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? FileReadOutcome::Missing : FileReadOutcome::NotOpened;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return FileReadOutcome::NotOpened;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileReadOutcome::NotRegular;
    }
    // A bounded read takes its room at once: grown as the bytes come, the string would hold up
    // to twice the bound at its peak.
    if (maxBytes != std::numeric_limits<std::size_t>::max()) {
        bytes.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), maxBytes));
    }
    char buffer[65536];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            return FileReadOutcome::ReadFailed;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return FileReadOutcome::Read;
}

FileWriteFailure WriteFileAtomically(const std::string& path, std::string_view bytes) {
    Target target;
    if (const FileWriteFailure refused = Resolve(path, target); refused != FileWriteFailure::None) {
        return refused;
    }
    const std::string directory = DirectoryOf(target.path);
    std::string temporary;
    int fd = -1;
    // O_EXCL: a file or link planted under the temporary name is never written through.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName(directory);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, target.exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) {
            return FileWriteFailure::NotCreated;
        }
    }
    if (fd < 0) {
        return FileWriteFailure::NotCreated;
    }
    bool written = true;
    if (target.exists) {
        struct stat made {};
        // Ownership first: changing it clears the set-id bits that fchmod then restores. A user
        // who may not give the file its old group still gets the old mode.
        if (::fstat(fd, &made) == 0 && (made.st_uid != target.st.st_uid || made.st_gid != target.st.st_gid)) {
            const int ignored = ::fchown(fd, target.st.st_uid, target.st.st_gid);
            (void)ignored;
        }
        written = ::fchmod(fd, target.st.st_mode & 07777) == 0;
    }
    // The first failure's errno tells a full disk from a broken one; a network file system may
    // report the want of room only at fsync or close.
    int failedWith = 0;
    const auto note = [&failedWith](bool done) {
        if (!done && failedWith == 0) {
            failedWith = errno;
        }
        return done;
    };
    written = note(written) && note(WriteAll(fd, bytes)) && note(::fsync(fd) == 0);
    written = note(::close(fd) == 0) && written;
    if (!written) {
        ::unlink(temporary.c_str());
        return IsWantOfRoom(failedWith) ? FileWriteFailure::NoSpace : FileWriteFailure::NotWritten;
    }
    if (::rename(temporary.c_str(), target.path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return FileWriteFailure::NotReplaced;
    }
    SyncDirectory(directory);
    return FileWriteFailure::None;
}
