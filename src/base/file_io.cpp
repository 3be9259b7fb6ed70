#include "base/file_io.h"

#include "base/errors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileFaults Injected;

// The link chain a path may follow before it counts as a loop, as the kernel counts it.
constexpr int MaxLinkHops = 40;

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Why a file cannot be made: the mount and the rights are the user's to mend, and are told apart.
FileWriteFailure CreateFailure(int error) {
    switch (error) {
    case EROFS:
        return FileWriteFailure::ReadOnlyFileSystem;
    case EACCES:
    case EPERM:
        return FileWriteFailure::AccessDenied;
    default:
        return FileWriteFailure::NotCreated;
    }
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
            return CreateFailure(errno);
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
        return FileWriteFailure::NotRegular;
    }
    // Root passes every access check, so a file with no write bit at all is refused outright.
    if ((target.st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return FileWriteFailure::Refused;
    }
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno == EROFS ? FileWriteFailure::ReadOnlyFileSystem : FileWriteFailure::Refused;
    }
    return FileWriteFailure::None;
}

// A temporary file is TemporaryPrefix, TemporaryLetterCount of Letters, TemporarySuffix.
constexpr std::string_view TemporaryPrefix = ".velkoran-";
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t TemporaryLetterCount = 12;
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string TemporaryName(const std::string& directory) {
    std::random_device random;
    std::string name = directory + std::string(TemporaryPrefix);
    for (std::size_t i = 0; i < TemporaryLetterCount; ++i) {
        name += Letters[random() % Letters.size()];
    }
    return name + std::string(TemporarySuffix);
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() != TemporaryPrefix.size() + TemporaryLetterCount + TemporarySuffix.size() ||
        !name.starts_with(TemporaryPrefix) || !name.ends_with(TemporarySuffix)) {
        return false;
    }
    const std::string_view letters = name.substr(TemporaryPrefix.size(), TemporaryLetterCount);
    return letters.find_first_not_of(Letters) == std::string_view::npos;
}

int OpenTemporary(const std::string& path, mode_t mode) {
    if (Injected.createError != 0) {
        errno = Injected.createError;
        return -1;
    }
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

ssize_t ReadSome(int fd, char* buffer, std::size_t want, std::size_t readSoFar) {
    if (Injected.readError != 0) {
        if (readSoFar >= Injected.readAfter) {
            errno = Injected.readError;
            return -1;
        }
        want = std::min(want, Injected.readAfter - readSoFar);
    }
    return ::read(fd, buffer, want);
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

FileReadOutcome ReadRegularFile(const std::string& path, std::string& bytes, std::size_t maxBytes,
                                LongerFile longer) {
    bytes.clear();
    // Without O_NONBLOCK, opening a FIFO waits for a writer; the type is checked before any read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
            return FileReadOutcome::Missing;
        case EACCES:
        case EPERM:
            return FileReadOutcome::AccessDenied;
        default:
            return FileReadOutcome::NotOpened;
        }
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
    const auto size = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    const bool refusing = longer == LongerFile::Refused;
    if (refusing && size > maxBytes) {
        ::close(fd);
        return FileReadOutcome::TooLarge;
    }
    // A bounded read takes its room at once: grown as the bytes come, the string would hold up
    // to twice the bound at its peak.
    const bool bounded = maxBytes != std::numeric_limits<std::size_t>::max();
    if (bounded) {
        bytes.reserve(std::min(size, maxBytes));
    }
    // A refusing read goes one byte past the bound, to see a file that grew.
    const std::size_t limit = refusing && bounded ? maxBytes + 1 : maxBytes;
    char buffer[65536];
    while (bytes.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - bytes.size());
        const ssize_t n = ReadSome(fd, buffer, want, bytes.size());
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
    if (refusing && bytes.size() > maxBytes) {
        std::string().swap(bytes);
        return FileReadOutcome::TooLarge;
    }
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
        fd = OpenTemporary(temporary, target.exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) {
            return CreateFailure(errno);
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

void RemoveStaleTemporaries(const std::string& path) {
    Target target;
    // Where a write would be refused, it would make no temporary file either.
    if (Resolve(path, target) != FileWriteFailure::None) {
        return;
    }
    const std::string directory = DirectoryOf(target.path);
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    const std::time_t now = std::time(nullptr);
    const auto age = std::chrono::duration_cast<std::chrono::seconds>(StaleTemporaryAge).count();
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name)) {
            continue;
        }
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            now - st.st_mtime >= age) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

ScopedFileFaults::ScopedFileFaults(const FileFaults& faults) : previous_(Injected) {
    Injected = faults;
}

ScopedFileFaults::~ScopedFileFaults() {
    Injected = previous_;
}
