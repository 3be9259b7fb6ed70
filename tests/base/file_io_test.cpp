#include "base/errors.h"
#include "base/file_io.h"
#include "file_limit.h"
#include "temp_dir.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void Put(const fs::path& path, const std::string& text, mode_t mode = 0644) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    ::chmod(path.c_str(), mode);
}

mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Each entry's name, kind, mode and what it holds or points at: equal snapshots before and after
// a write mean nothing was changed, added or left behind.
std::vector<std::string> Snapshot(const TempDir& dir) {
    std::vector<std::string> lines;
    for (const std::string& name : dir.Names()) {
        const fs::path path = dir.File(name);
        struct stat st {};
        ::lstat(path.c_str(), &st);
        std::string line = name + " " + std::to_string(st.st_mode);
        if (S_ISLNK(st.st_mode)) {
            line += " -> " + fs::read_symlink(path).string();
        } else if (S_ISREG(st.st_mode)) {
            line += " holds " + ReadText(path);
        }
        lines.push_back(line);
    }
    return lines;
}

// A FIFO opened the blocking way would hang the test: the alarm ends it instead.
class Watchdog {
public:
    Watchdog() { ::alarm(20); }
    ~Watchdog() { ::alarm(0); }
};

// Each table row is shown by its name, in the test's name and in a failure.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

struct ReadCase {
    const char* name;
    void (*make)(const TempDir&); // makes "f"
    std::size_t maxBytes;
    FileReadOutcome outcome;
    const char* bytes;
    LongerFile longer = LongerFile::Refused;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class RegularFileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(RegularFileRead, ActsOnRegularFilesOnlyAndNeverWaits) {
    const ReadCase& c = GetParam();
    TempDir dir;
    c.make(dir);
    Watchdog watchdog;
    std::string bytes = "before";
    EXPECT_EQ(ReadRegularFile(dir.File("f").string(), bytes, c.maxBytes, c.longer), c.outcome);
    EXPECT_EQ(bytes, c.bytes);
}

constexpr std::size_t Whole = SIZE_MAX;

INSTANTIATE_TEST_SUITE_P(
    FileIo, RegularFileRead,
    testing::Values(
        ReadCase{"RegularFileWhole", [](const TempDir& d) { Put(d.File("f"), "abcdef"); }, Whole,
                 FileReadOutcome::Read, "abcdef"},
        ReadCase{"FirstBytesOnly", [](const TempDir& d) { Put(d.File("f"), "abcdef"); }, 4,
                 FileReadOutcome::Read, "abcd", LongerFile::CutShort},
        ReadCase{"AtTheBound", [](const TempDir& d) { Put(d.File("f"), "abcdef"); }, 6, FileReadOutcome::Read,
                 "abcdef"},
        ReadCase{"OneByteOverTheBound", [](const TempDir& d) { Put(d.File("f"), "abcdef"); }, 5,
                 FileReadOutcome::TooLarge, ""},
        ReadCase{"EmptyFile", [](const TempDir& d) { Put(d.File("f"), ""); }, Whole, FileReadOutcome::Read,
                 ""},
        ReadCase{"LinkToAFile",
                 [](const TempDir& d) {
                     Put(d.File("g"), "xy");
                     fs::create_symlink("g", d.File("f"));
                 },
                 Whole, FileReadOutcome::Read, "xy"},
        ReadCase{"NothingOfThatName", [](const TempDir&) {}, Whole, FileReadOutcome::Missing, ""},
        ReadCase{"LinkToNothing", [](const TempDir& d) { fs::create_symlink("gone", d.File("f")); }, Whole,
                 FileReadOutcome::Missing, ""},
        ReadCase{"Fifo", [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.File("f").c_str(), 0644), 0); }, Whole,
                 FileReadOutcome::NotRegular, ""},
        ReadCase{"Directory", [](const TempDir& d) { fs::create_directory(d.File("f")); }, Whole,
                 FileReadOutcome::NotRegular, ""},
        ReadCase{"LinkThroughAFile",
                 [](const TempDir& d) {
                     Put(d.File("g"), "xy");
                     fs::create_symlink("g/x", d.File("f"));
                 },
                 Whole, FileReadOutcome::NotOpened, ""},
        ReadCase{"DeviceBehindALink", [](const TempDir& d) { fs::create_symlink("/dev/zero", d.File("f")); },
                 Whole, FileReadOutcome::NotRegular, ""}),
    CaseName<ReadCase>);

struct RefusedCase {
    const char* name;
    void (*make)(const TempDir&);
    const char* target;
    FileWriteFailure failure;
    int createError = 0; // what the create step of the temporary file is made to fail with
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedWrite : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWrite, FailsAtOnceAndLeavesEverythingAsItWas) {
    const RefusedCase& c = GetParam();
    TempDir dir;
    c.make(dir);
    const auto before = Snapshot(dir);
    Watchdog watchdog;
    const ScopedFileFaults faults({.createError = c.createError});
    EXPECT_EQ(WriteFileAtomically(dir.File(c.target).string(), "new bytes"), c.failure);
    EXPECT_EQ(Snapshot(dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    FileIo, RefusedWrite,
    testing::Values(
        RefusedCase{"Fifo", [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.File("f").c_str(), 0644), 0); }, "f",
                    FileWriteFailure::NotRegular},
        RefusedCase{"Directory", [](const TempDir& d) { fs::create_directory(d.File("f")); }, "f",
                    FileWriteFailure::NotRegular},
        RefusedCase{"LinkToAFifo",
                    [](const TempDir& d) {
                        ASSERT_EQ(::mkfifo(d.File("p").c_str(), 0644), 0);
                        fs::create_symlink("p", d.File("f"));
                    },
                    "f", FileWriteFailure::NotRegular},
        RefusedCase{"LinkToADevice", [](const TempDir& d) { fs::create_symlink("/dev/null", d.File("f")); },
                    "f", FileWriteFailure::NotRegular},
        // Root may write any file, yet a file nobody may write is refused even then.
        RefusedCase{"ReadOnlyForAll", [](const TempDir& d) { Put(d.File("f"), "old", 0444); }, "f",
                    FileWriteFailure::Refused},
        RefusedCase{"ReadOnlyForTheOwner", [](const TempDir& d) { Put(d.File("f"), "old", 0400); }, "f",
                    FileWriteFailure::Refused},
        RefusedCase{"LinkToAReadOnlyFile",
                    [](const TempDir& d) {
                        Put(d.File("ro"), "old", 0444);
                        fs::create_symlink("ro", d.File("f"));
                    },
                    "f", FileWriteFailure::Refused},
        RefusedCase{"LinkLoop",
                    [](const TempDir& d) {
                        fs::create_symlink("g", d.File("f"));
                        fs::create_symlink("f", d.File("g"));
                    },
                    "f", FileWriteFailure::Refused},
        RefusedCase{"MissingDirectory", [](const TempDir&) {}, "missing/f", FileWriteFailure::NotCreated},
        RefusedCase{"FileWhereADirectoryShouldBe", [](const TempDir& d) { Put(d.File("plain"), "x"); },
                    "plain/f", FileWriteFailure::NotCreated},
        // What the create step meets on a read-only mount or in a folder the user may not write,
        // which root's rights get past here.
        RefusedCase{"NewFileOnAReadOnlyFileSystem", [](const TempDir&) {}, "f",
                    FileWriteFailure::ReadOnlyFileSystem, EROFS},
        RefusedCase{"ReplacingOnAReadOnlyFileSystem", [](const TempDir& d) { Put(d.File("f"), "old"); }, "f",
                    FileWriteFailure::ReadOnlyFileSystem, EROFS},
        RefusedCase{"FolderTheUserMayNotWrite", [](const TempDir&) {}, "f", FileWriteFailure::AccessDenied,
                    EACCES},
        RefusedCase{"FolderTheSystemForbids", [](const TempDir& d) { Put(d.File("f"), "old"); }, "f",
                    FileWriteFailure::AccessDenied, EPERM},
        RefusedCase{"BrokenFolder", [](const TempDir&) {}, "f", FileWriteFailure::NotCreated, EIO}),
    CaseName<RefusedCase>);

// A sound disk never fails a read: the failure is injected, after the bytes a read has brought.
TEST(FileIo, AReadThatFailsMidwayKeepsWhatCameBefore) {
    TempDir dir;
    Put(dir.File("f"), "abcdef");
    const ScopedFileFaults faults({.readError = EIO, .readAfter = 3});
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(dir.File("f").string(), bytes), FileReadOutcome::ReadFailed);
    EXPECT_EQ(bytes, "abc");
}

// Told by its size alone: a read that were tried would fail here.
TEST(FileIo, AFileOverTheBoundIsRefusedWithoutReadingAByte) {
    TempDir dir;
    Put(dir.File("f"), "abcdef");
    const ScopedFileFaults faults({.readError = EIO, .readAfter = 0});
    std::string bytes = "before";
    EXPECT_EQ(ReadRegularFile(dir.File("f").string(), bytes, 5), FileReadOutcome::TooLarge);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(ReadRegularFile(dir.File("f").string(), bytes, 6), FileReadOutcome::ReadFailed);
}

// Sets the file's times back by the age given, without following a link.
void Age(const fs::path& path, std::chrono::seconds age) {
    const timespec then{std::time(nullptr) - static_cast<std::time_t>(age.count()), 0};
    const timespec times[2] = {then, then};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Only what a killed write of the program leaves is removed, and only once no write can still
// be making it; beside a link, where the writer makes its temporaries: at the link's target.
TEST(FileIo, StaleTemporariesBesideAFileAreRemovedAndNothingElse) {
    TempDir dir;
    fs::create_directory(dir.File("data"));
    Put(dir.File("data/r.uni"), "old");
    fs::create_symlink("data/r.uni", dir.File("r.uni"));
    const std::chrono::seconds old = StaleTemporaryAge + std::chrono::minutes(1);
    const std::chrono::seconds fresh = StaleTemporaryAge - std::chrono::minutes(1);
    struct Planted {
        const char* name;
        std::chrono::seconds age;
        bool removed;
    };
    const Planted planted[] = {
        {"data/.velkoran-aB3dE6gH9jK0.tmp", old, true}, {"data/.velkoran-ZZZZZZZZZZZZ.tmp", fresh, false},
        {"data/.velkoran-short.tmp", old, false},       {"data/.velkoran-aB3dE6gH9j_0.tmp", old, false},
        {"data/velkoran-aB3dE6gH9jK0.tmp", old, false}, {"data/.velkoran-aB3dE6gH9jK0.tmp~", old, false},
        {".velkoran-aB3dE6gH9jK1.tmp", old, false}, // beside the link, not where writes go
    };
    for (const Planted& p : planted) {
        Put(dir.File(p.name), "partial");
        Age(dir.File(p.name), p.age);
    }
    // Of the pattern, but no file a write makes.
    fs::create_directory(dir.File("data/.velkoran-DDDDDDDDDDDD.tmp"));
    Age(dir.File("data/.velkoran-DDDDDDDDDDDD.tmp"), old);
    fs::create_symlink("r.uni", dir.File("data/.velkoran-LLLLLLLLLLLL.tmp"));
    Age(dir.File("data/.velkoran-LLLLLLLLLLLL.tmp"), old);

    RemoveStaleTemporaries(dir.File("r.uni").string());

    for (const Planted& p : planted) {
        EXPECT_EQ(fs::exists(fs::symlink_status(dir.File(p.name))), !p.removed) << p.name;
    }
    EXPECT_TRUE(fs::is_directory(dir.File("data/.velkoran-DDDDDDDDDDDD.tmp")));
    EXPECT_TRUE(fs::is_symlink(dir.File("data/.velkoran-LLLLLLLLLLLL.tmp")));
    EXPECT_EQ(ReadText(dir.File("data/r.uni")), "old");
}

TEST(FileIo, ANewFileHoldsTheBytesWithTheUmasksMode) {
    TempDir dir;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(WriteFileAtomically(dir.File("n").string(), std::string("a\0b", 3)), FileWriteFailure::None);
    EXPECT_EQ(ReadText(dir.File("n")), std::string("a\0b", 3));
    EXPECT_EQ(ModeOf(dir.File("n")), 0666 & ~mask);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"n"});
}

TEST(FileIo, AReplacedFileKeepsItsModeAndTheOldOneIsNeverRewritten) {
    TempDir dir;
    Put(dir.File("t"), "old contents", 0640);
    // A second name for the old file sees whether it was truncated or written in place.
    fs::create_hard_link(dir.File("t"), dir.File("h"));
    ASSERT_EQ(WriteFileAtomically(dir.File("t").string(), "new"), FileWriteFailure::None);
    EXPECT_EQ(ReadText(dir.File("t")), "new");
    EXPECT_EQ(ModeOf(dir.File("t")), 0640u);
    EXPECT_EQ(ReadText(dir.File("h")), "old contents");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"h", "t"}));
}

TEST(FileIo, ALinkIsFollowedItsTargetReplacedAndTheLinkStays) {
    TempDir dir;
    fs::create_directory(dir.File("sub"));
    Put(dir.File("sub/real"), "old", 0600);
    fs::create_symlink("sub/real", dir.File("relative"));
    fs::create_symlink(dir.File("sub/real"), dir.File("absolute"));
    fs::create_symlink("relative", dir.File("chain"));
    fs::create_symlink("new", dir.File("sub/dangling"));
    const struct {
        const char* link;
        const char* written;
        const char* pointsAt;
    } cases[] = {
        {"relative", "sub/real", "sub/real"},
        {"absolute", "sub/real", nullptr},
        {"chain", "sub/real", "relative"},
        {"sub/dangling", "sub/new", "new"},
    };
    for (const auto& c : cases) {
        const std::string bytes = std::string("through ") + c.link;
        ASSERT_EQ(WriteFileAtomically(dir.File(c.link).string(), bytes), FileWriteFailure::None) << c.link;
        EXPECT_EQ(ReadText(dir.File(c.written)), bytes) << c.link;
        EXPECT_TRUE(fs::is_symlink(dir.File(c.link))) << c.link;
        EXPECT_EQ(fs::read_symlink(dir.File(c.link)),
                  c.pointsAt != nullptr ? fs::path(c.pointsAt) : dir.File("sub/real"))
            << c.link;
    }
    EXPECT_EQ(ModeOf(dir.File("sub/real")), 0600u);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"absolute", "chain", "relative", "sub", "sub/dangling",
                                                     "sub/new", "sub/real"}));
}

TEST(FileIo, AWriteWithoutRoomSaysSoAndLeavesTheTargetAndNoTemporaryFile) {
    TempDir dir;
    Put(dir.File("t"), "old");
    const auto before = Snapshot(dir);
    {
        FileSizeLimit limit(8);
        EXPECT_EQ(WriteFileAtomically(dir.File("t").string(), std::string(100, 'x')),
                  FileWriteFailure::NoSpace);
        EXPECT_EQ(WriteFileAtomically(dir.File("n").string(), std::string(100, 'x')),
                  FileWriteFailure::NoSpace);
    }
    EXPECT_EQ(Snapshot(dir), before);
}

} // namespace
