#include "base/errors.h"
#include "file_limit.h"
#include "results/results_file.h"
#include "temp_dir.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

ResultRecord LengthRecord() {
    ResultRecord r;
    r.Category = 0;
    r.QuantityName = "Length";
    r.Comment = "c";
    r.ResultLine = " 5 m  =  5000 mm";
    return r;
}

const Bytes OneRecord = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,
                         0x4C, 0x65, 0x6E, 0x67, 0x74, 0x68, 0x01, 0x00, 0x00, 0x00, 0x63, 0x10,
                         0x00, 0x00, 0x00, 0x20, 0x35, 0x20, 0x6D, 0x20, 0x20, 0x3D, 0x20, 0x20,
                         0x35, 0x30, 0x30, 0x30, 0x20, 0x6D, 0x6D, 0x00, 0x00, 0x00, 0x00};

TEST(ResultsFile, OneRecordIsTheFortySevenBytesOfTheFormat) {
    TempDir dir;
    ASSERT_EQ(AppendResult(dir.PathWithSeparator(), "Velkoran.uni", LengthRecord()), AppendFailure::None);
    EXPECT_EQ(ReadBytes(dir.File("Velkoran.uni")), OneRecord);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Velkoran.uni"}); // no temporary left
}

TEST(ResultsFile, AppendKeepsOldRecordsByteForByteAndRaisesTheCount) {
    TempDir dir;
    ResultRecord second;
    second.Category = 5;
    second.QuantityName = "Température";
    // As many lines as a record holds, an empty one among them.
    second.AuxLines = {{" a", " 1"}, {"", ""}, {" c", " 3 m"}, {" d", " 4 K"}};
    ASSERT_EQ(second.AuxLines.size(), MaxAuxLines);
    ResultRecord third = LengthRecord();
    third.Comment.clear();
    const std::string three = EncodeResults({LengthRecord(), second, third});
    WriteBytes(dir.File("r.uni"), ToBytes(three));

    ASSERT_EQ(AppendResult(dir.PathWithSeparator(), "r.uni", LengthRecord()), AppendFailure::None);

    const Bytes after = ReadBytes(dir.File("r.uni"));
    ASSERT_EQ(after.size(), three.size() + OneRecord.size() - 4);
    EXPECT_EQ(after[0], 4);
    EXPECT_EQ(Bytes(after.begin() + 4, after.begin() + static_cast<long>(three.size())),
              Bytes(three.begin() + 4, three.end()));
    const auto records = ReadResultsFile(dir.PathWithSeparator(), "r.uni");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1].AuxLines, second.AuxLines);
    EXPECT_EQ(records[1].QuantityName, "Température");
    EXPECT_EQ(records[2].Comment, "");
    EXPECT_EQ(records[3].ResultLine, " 5 m  =  5000 mm");
}

TEST(ResultsFile, AnEmptyFileHoldsNoRecordAndTakesTheFirst) {
    TempDir dir;
    WriteBytes(dir.File("e.uni"), {});
    EXPECT_TRUE(ReadResultsFile(dir.PathWithSeparator(), "e.uni").empty());
    ASSERT_EQ(AppendResult(dir.PathWithSeparator(), "e.uni", LengthRecord()), AppendFailure::None);
    EXPECT_EQ(ReadBytes(dir.File("e.uni")), OneRecord);
}

// Two files joined (cat a.uni b.uni), or bytes after the last record: an append that rewrote the
// counted records would drop the rest, so it is refused. A report shows the counted records.
TEST(ResultsFile, AnAppendToAFileHoldingMoreThanItsCountIsRefusedAndKeepsEveryByte) {
    const std::string one(OneRecord.begin(), OneRecord.end());
    ResultRecord other = LengthRecord();
    other.Comment = "second file";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"count 1 followed by 3 records", one + EncodeResults({other, other, other})},
        {"stray bytes after the last record", one + "\xAA\xBB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteBytes(dir.File("c.uni"), ToBytes(c.bytes));
        try {
            AppendResult(dir.PathWithSeparator(), "c.uni", LengthRecord());
            ADD_FAILURE() << "appended";
        } catch (const ResultsDamageError& e) {
            EXPECT_EQ(e.Damage(), ResultsDamage::MoreThanItsCount);
        }
        EXPECT_EQ(ReadBytes(dir.File("c.uni")), ToBytes(c.bytes));
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"c.uni"});
        const auto records = ReadResultsFile(dir.PathWithSeparator(), "c.uni");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Comment, "c");
    }
}

constexpr ResultsDamage EndsInside = ResultsDamage::EndsInsideRecord;
constexpr ResultsDamage RecordCount = ResultsDamage::ImpossibleRecordCount;
constexpr ResultsDamage AuxCount = ResultsDamage::ImpossibleAuxCount;

struct DamagedCase {
    const char* name;
    Bytes bytes;
    ResultsDamage damage;
};

// The damage a reading of the bytes tells; none when they read as sound.
std::optional<ResultsDamage> DamageOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const ResultsDamageError& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
        return e.Damage();
    }
    return std::nullopt;
}

void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, IsAReadErrorSayingHowAndAnAppendLeavesItAsItWas) {
    const DamagedCase& c = GetParam();
    EXPECT_EQ(DamageOf([&] {
                  ParseResults(std::string(c.bytes.begin(), c.bytes.end()), BytesAfterRecords::Ignored);
              }),
              c.damage)
        << "read";
    TempDir dir;
    WriteBytes(dir.File("d.uni"), c.bytes);
    EXPECT_EQ(DamageOf([&] { AppendResult(dir.PathWithSeparator(), "d.uni", LengthRecord()); }), c.damage)
        << "append";
    EXPECT_EQ(ReadBytes(dir.File("d.uni")), c.bytes);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"d.uni"});
}

Bytes Cut(std::size_t size) {
    return Bytes(OneRecord.begin(), OneRecord.begin() + static_cast<long>(size));
}

Bytes WithAuxCount(std::uint8_t k) {
    Bytes b = OneRecord;
    b[43] = k;
    return b;
}

Bytes WithCount(std::uint8_t n) {
    Bytes b = OneRecord;
    b[0] = n;
    return b;
}

// Bytes no program wrote, the same at every run.
Bytes Noise() {
    Bytes b;
    std::uint32_t x = 2463534242u;
    for (int i = 0; i < 64; ++i) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b.push_back(static_cast<std::uint8_t>(x));
    }
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    ResultsFile, DamagedFile,
    testing::Values(DamagedCase{"CountCutShort", {0x05}, EndsInside},
                    DamagedCase{"HugeCountNothingAfter", {0xFF, 0xFF, 0xFF, 0x7F}, RecordCount},
                    DamagedCase{"NegativeCount", {0xFF, 0xFF, 0xFF, 0xFF}, RecordCount},
                    DamagedCase{"CountOfTwoOverOneRecord", WithCount(2), RecordCount},
                    DamagedCase{"SecondRecordCut",
                                [] {
                                    Bytes b = WithCount(2);
                                    b.insert(b.end(), OneRecord.begin() + 4, OneRecord.begin() + 14);
                                    return b;
                                }(),
                                EndsInside},
                    DamagedCase{"HugeStringLength",
                                {0x01, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F,
                                 0x41, 0, 0, 0, 0, 0, 0, 0, 0,    0,    0,    0},
                                EndsInside},
                    DamagedCase{"EndsInsideAString", Cut(20), EndsInside},
                    DamagedCase{"EndsInsideALength", Cut(25), EndsInside},
                    DamagedCase{"EndsInsideTheAuxCount", Cut(45), EndsInside},
                    DamagedCase{"FiveAuxLines", WithAuxCount(5), AuxCount},
                    DamagedCase{"NegativeAuxCount",
                                [] {
                                    Bytes b = OneRecord;
                                    b[43] = b[44] = b[45] = b[46] = 0xFF;
                                    return b;
                                }(),
                                AuxCount},
                    DamagedCase{"RandomBytes", Noise(), EndsInside}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(ResultsFile, ANonPositiveLengthIsAnEmptyText) {
    Bytes b = OneRecord;
    b[19] = b[20] = b[21] = 0xFF;
    b[18] = 0xFF;
    b.erase(b.begin() + 22); // the comment's one byte
    const auto records = ParseResults(std::string(b.begin(), b.end()), BytesAfterRecords::Damage);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Comment, "");
}

TEST(ResultsFile, NamesResolveInTheProgramDirectoryAbsolutePathsStand) {
    EXPECT_EQ(ResultsFilePath("/opt/vk/", "a.uni"), "/opt/vk/a.uni");
    EXPECT_EQ(ResultsFilePath("/opt/vk/", "sub/a.uni"), "/opt/vk/sub/a.uni");
    EXPECT_EQ(ResultsFilePath("/opt/vk/", "/tmp/a.uni"), "/tmp/a.uni");
}

TEST(ResultsFile, MissingFileIsAnOpenErrorWithItsPathThatSaysItIsMissing) {
    TempDir dir;
    try {
        ReadResultsFile(dir.PathWithSeparator(), "none.uni");
        FAIL();
    } catch (const ResultsOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to open file \"" + dir.PathWithSeparator() + "none.uni\"");
        EXPECT_EQ(e.Outcome(), FileReadOutcome::Missing);
    }
}

struct NotRegularCase {
    const char* name;
    void (*make)(const TempDir&);                       // makes "x.uni"
    FileReadOutcome read = FileReadOutcome::NotRegular; // what the read tells of it
    AppendFailure append = AppendFailure::NotRegular;   // and the append
};

void PrintTo(const NotRegularCase& c, std::ostream* out) {
    *out << c.name;
}

class NotARegularFile : public testing::TestWithParam<NotRegularCase> {};

// Opened the blocking way, a FIFO would hang the read until the alarm ends the test.
TEST_P(NotARegularFile, IsRefusedAtOnceForReadingAndAppendingAndStaysAsItWas) {
    TempDir dir;
    GetParam().make(dir);
    const auto before = dir.Names();
    ::alarm(20);
    try {
        ReadResultsFile(dir.PathWithSeparator(), "x.uni");
        ADD_FAILURE() << "read";
    } catch (const ResultsOpenError& e) {
        EXPECT_EQ(e.what(), "Unable to open file \"" + dir.File("x.uni").string() + "\"");
        EXPECT_EQ(e.Outcome(), GetParam().read);
    }
    EXPECT_EQ(AppendResult(dir.PathWithSeparator(), "x.uni", LengthRecord()), GetParam().append);
    ::alarm(0);
    EXPECT_EQ(dir.Names(), before);
    struct stat st {};
    ASSERT_EQ(::lstat(dir.File("x.uni").c_str(), &st), 0);
    EXPECT_FALSE(S_ISREG(st.st_mode));
}

INSTANTIATE_TEST_SUITE_P(
    ResultsFile, NotARegularFile,
    testing::Values(
        NotRegularCase{"Fifo",
                       [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.File("x.uni").c_str(), 0644), 0); }},
        NotRegularCase{"Directory",
                       [](const TempDir& d) { std::filesystem::create_directory(d.File("x.uni")); }},
        NotRegularCase{"LinkToAFifo",
                       [](const TempDir& d) {
                           ASSERT_EQ(::mkfifo(d.File("p").c_str(), 0644), 0);
                           std::filesystem::create_symlink("p", d.File("x.uni"));
                       }},
        NotRegularCase{
            "DeviceBehindALink",
            [](const TempDir& d) { std::filesystem::create_symlink("/dev/null", d.File("x.uni")); }},
        // A new results file is made only as a file of its own name, never where a link points.
        NotRegularCase{"LinkToNothing",
                       [](const TempDir& d) { std::filesystem::create_symlink("gone.uni", d.File("x.uni")); },
                       FileReadOutcome::Missing, AppendFailure::LinkToNothing},
        NotRegularCase{"LinkToNothingInAnotherFolder",
                       [](const TempDir& d) {
                           std::filesystem::create_directory(d.File("elsewhere"));
                           std::filesystem::create_symlink(d.File("elsewhere/new.uni"), d.File("x.uni"));
                       },
                       FileReadOutcome::Missing, AppendFailure::LinkToNothing},
        NotRegularCase{"ChainOfLinksToNothing",
                       [](const TempDir& d) {
                           std::filesystem::create_symlink("gone.uni", d.File("y.uni"));
                           std::filesystem::create_symlink("y.uni", d.File("x.uni"));
                       },
                       FileReadOutcome::Missing, AppendFailure::LinkToNothing}),
    [](const testing::TestParamInfo<NotRegularCase>& info) { return std::string(info.param.name); });

// Each way an append cannot be made, told as such; the file, when there is one, stays as it was,
// and no temporary file is left. Root passes every access check, so the read-only mount and the
// refused folder are failures of the create step injected as the system would give them.
TEST(ResultsFile, AnAppendThatCannotBeMadeSaysWhyAndChangesNothing) {
    const struct {
        const char* name;
        bool existing; // "r.uni" holds OneRecord
        mode_t mode;   // of "r.uni"
        FileFaults faults;
        AppendFailure failure;
        const char* programDir = ""; // below the test's folder
    } cases[] = {
        // Even root is refused: the user made the file read-only on purpose.
        {"a read-only file", true, 0444, {}, AppendFailure::NotReplaced},
        {"a missing folder", false, 0, {}, AppendFailure::NotCreated, "gone/"},
        {"a read-only file system", true, 0644, {.createError = EROFS}, AppendFailure::ReadOnlyFileSystem},
        {"a new file on a read-only file system",
         false,
         0,
         {.createError = EROFS},
         AppendFailure::ReadOnlyFileSystem},
        {"a folder the user may not write", true, 0644, {.createError = EACCES}, AppendFailure::AccessDenied},
        {"a folder the system forbids", false, 0, {.createError = EPERM}, AppendFailure::AccessDenied},
        {"an input/output error in the middle of the old file",
         true,
         0644,
         {.readError = EIO, .readAfter = 10},
         AppendFailure::ReadFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.existing) {
            WriteBytes(dir.File("r.uni"), OneRecord);
            ::chmod(dir.File("r.uni").c_str(), c.mode);
        }
        const auto before = dir.Names();
        {
            const ScopedFileFaults faults(c.faults);
            EXPECT_EQ(AppendResult(dir.PathWithSeparator() + c.programDir, "r.uni", LengthRecord()),
                      c.failure);
        }
        EXPECT_EQ(dir.Names(), before);
        if (c.existing) {
            EXPECT_EQ(ReadBytes(dir.File("r.uni")), OneRecord);
            struct stat st {};
            ASSERT_EQ(::stat(dir.File("r.uni").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, c.mode);
        }
    }
}

// A sparse file costs no room: beyond the bound it is refused by its size, a read that were tried
// would fail, and nothing of it is held.
TEST(ResultsFile, AFileLargerThanTheBoundIsRefusedWithoutReadingIt) {
    TempDir dir;
    const std::string path = dir.File("big.uni").string();
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(MaxResultsFileBytes) + 1), 0);
        ::close(fd);
    }
    const ScopedFileFaults faults({.readError = EIO, .readAfter = 0});
    try {
        ReadResultsFile(dir.PathWithSeparator(), "big.uni");
        ADD_FAILURE() << "read";
    } catch (const ResultsOpenError& e) {
        EXPECT_EQ(e.Outcome(), FileReadOutcome::TooLarge);
    }
    EXPECT_EQ(AppendResult(dir.PathWithSeparator(), "big.uni", LengthRecord()), AppendFailure::TooLarge);
    EXPECT_EQ(std::filesystem::file_size(path), MaxResultsFileBytes + 1);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"big.uni"});
}

// A write killed before its rename left its temporary file; the next append clears it, but not
// one that a write still running elsewhere may be making.
TEST(ResultsFile, AnAppendRemovesTheTemporariesOfKilledWritesOnly) {
    TempDir dir;
    WriteBytes(dir.File("r.uni"), OneRecord);
    const std::string killed = ".velkoran-k1LLedWr1te0.tmp";
    const std::string running = ".velkoran-st1llWr1t1ng.tmp";
    for (const std::string& name : {killed, running}) {
        WriteBytes(dir.File(name), OneRecord);
    }
    const timespec then{std::time(nullptr) - 2 * 3600, 0};
    const timespec times[2] = {then, then};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.File(killed).c_str(), times, 0), 0);
    ASSERT_EQ(AppendResult(dir.PathWithSeparator(), "r.uni", LengthRecord()), AppendFailure::None);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{running, "r.uni"}));
    EXPECT_EQ(ReadResultsFile(dir.PathWithSeparator(), "r.uni").size(), 2u);
}

TEST(ResultsFile, AnAppendThroughALinkWritesItsTargetAndTheLinkStays) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("data"));
    WriteBytes(dir.File("data/real.uni"), OneRecord);
    std::filesystem::create_symlink("data/real.uni", dir.File("Velkoran.uni"));
    ASSERT_EQ(AppendResult(dir.PathWithSeparator(), "Velkoran.uni", LengthRecord()), AppendFailure::None);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("Velkoran.uni")));
    EXPECT_EQ(std::filesystem::read_symlink(dir.File("Velkoran.uni")), "data/real.uni");
    EXPECT_EQ(ReadResultsFile(dir.PathWithSeparator(), "data/real.uni").size(), 2u);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Velkoran.uni", "data", "data/real.uni"}));
}

TEST(ResultsFile, AnAppendWithoutRoomSaysSoAndLeavesTheFileAndNoTemporary) {
    TempDir dir;
    WriteBytes(dir.File("r.uni"), OneRecord);
    {
        // Less room than one record takes: a full disk for the new file as for a longer one.
        FileSizeLimit limit(OneRecord.size() - 1);
        EXPECT_EQ(AppendResult(dir.PathWithSeparator(), "r.uni", LengthRecord()), AppendFailure::NoSpace);
        EXPECT_EQ(AppendResult(dir.PathWithSeparator(), "new.uni", LengthRecord()), AppendFailure::NoSpace);
    }
    EXPECT_EQ(ReadBytes(dir.File("r.uni")), OneRecord);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"r.uni"});
}

TEST(ResultsFile, MoreThanFourAuxLinesAreRefusedBeforeAnythingIsWritten) {
    TempDir dir;
    ResultRecord r = LengthRecord();
    r.AuxLines.resize(5);
    EXPECT_EQ(AppendResult(dir.PathWithSeparator(), "a.uni", r), AppendFailure::NotWritten);
    EXPECT_TRUE(dir.Names().empty());
}

TEST(ResultsFile, AppendKeepsTheFilePermissions) {
    TempDir dir;
    WriteBytes(dir.File("p.uni"), OneRecord);
    ::chmod(dir.File("p.uni").c_str(), 0640);
    ASSERT_EQ(AppendResult(dir.PathWithSeparator(), "p.uni", LengthRecord()), AppendFailure::None);
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("p.uni").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

} // namespace
