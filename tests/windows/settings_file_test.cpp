/*
 * Tests the settings file reader and writer on real files in a temp directory. A parameterised
 * suite loads files of various lengths over fixed starting values. The cases show the layout: a
 * letter byte, a four-byte little-endian digit count, then a hints byte. Bytes past the end of a
 * short file leave their fields unchanged. Separate tests cover a missing file, a save that
 * replaces a longer file, and the failure codes for a directory, a missing parent, a FIFO and a
 * read-only file.
 */
#include "temp_dir.h"
#include "windows/settings_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One read case: the bytes the file holds, and the letter, digit count and hints flag expected
// after loading it over {'F', 4, false}.
struct ReadCase {
    const char* name;
    Bytes file;
    char letter;
    std::int32_t digits;
    bool hints;
};

// Lets gtest print a case by its name instead of dumping its byte vector.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

// The starting values are those the start-up holds before it reads the file: French chosen
// from the files present, 4 digits, hints off.
const ReadCase ReadCases[] = {
    {"DefaultsAsWritten", {0x46, 0x04, 0x00, 0x00, 0x00, 0x00}, 'F', 4, false},
    {"EnglishFiveDigitsHintsOn", {0x45, 0x05, 0x00, 0x00, 0x00, 0x01}, 'E', 5, true},
    {"LetterAloneKeepsTheRest", {0x45}, 'E', 4, false},
    {"EmptyFileChangesNothing", {}, 'F', 4, false},
    {"PartlyReadIntegerKeepsItsOtherBytes", {0x45, 0x06}, 'E', 6, false},
    {"LongFileUsesItsFirstSixBytes", {0x46, 0x06, 0x00, 0x00, 0x00, 0x01, 0xAA, 0xBB}, 'F', 6, true},
    {"AnyNonZeroHintsByteIsOn", {0x45, 0x03, 0x00, 0x00, 0x00, 0x7F}, 'E', 3, true},
    {"DigitsAreLittleEndian", {0x45, 0x00, 0x01, 0x00, 0x00, 0x00}, 'E', 256, false},
};

class SettingsRead : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, FileBytesBecomeValues) {
    const ReadCase& c = GetParam();
    TempDir dir;
    WriteBytes(dir.File(SettingsFileName), c.file);
    // Starting values matching the case table's comment. In "PartlyReadIntegerKeepsItsOtherBytes",
    // {0x45, 0x06} replaces only the digit count's low byte, so 4 becomes 6 because the other
    // three bytes were already zero.
    SettingsValues values{'F', 4, false};
    // A file shorter than six bytes, even an empty one, still counts as a successful load.
    EXPECT_TRUE(LoadSettingsFile(dir.File(SettingsFileName).string(), values));
    EXPECT_EQ(values.LanguageLetter, c.letter);
    EXPECT_EQ(values.SignificantDigits, c.digits);
    EXPECT_EQ(values.HintsEnabled, c.hints);
}

// Names each instance after its case, so a failure names the file layout that broke.
INSTANTIATE_TEST_SUITE_P(Vectors, SettingsRead, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, MissingFileChangesNothingAndSucceeds) {
    TempDir dir;
    SettingsValues values{'E', 5, true};
    // A missing file is no error: the call succeeds and every value keeps what it had.
    EXPECT_TRUE(LoadSettingsFile(dir.File(SettingsFileName).string(), values));
    EXPECT_EQ(values.LanguageLetter, 'E');
    EXPECT_EQ(values.SignificantDigits, 5);
    EXPECT_TRUE(values.HintsEnabled);
}

TEST(SettingsFile, SavedFileIsExactlySixBytesAndReplacesALongerOne) {
    TempDir dir;
    const auto path = dir.File(SettingsFileName);
    WriteBytes(path, {0x46, 0x06, 0x00, 0x00, 0x00, 0x01, 0xAA, 0xBB});
    // The digit count is saved as it stands, out of range or not. Here -2 is written little-endian
    // in two's complement as 0xFE, 0xFF, 0xFF, 0xFF.
    ASSERT_EQ(SaveSettingsFile(path.string(), {'E', -2, true}), FileWriteFailure::None);
    // The old file's trailing 0xAA 0xBB are gone, so the save truncates rather than overwrites in
    // place.
    EXPECT_EQ(ReadBytes(path), (Bytes{0x45, 0xFE, 0xFF, 0xFF, 0xFF, 0x01}));
    // Counting the directory's entries shows that only the settings file is there after the save.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
        1)
        << "no temporary file is left behind";
}

TEST(SettingsFile, FailedSaveSaysWhyAndLeavesTheOldFile) {
    TempDir dir;
    // A directory standing where the file goes: creating the file fails even for root.
    const auto blocked = dir.File(SettingsFileName);
    std::filesystem::create_directory(blocked);
    // A directory at the path gives NotRegular and is left in place.
    EXPECT_EQ(SaveSettingsFile(blocked.string(), {'F', 4, false}), FileWriteFailure::NotRegular);
    EXPECT_TRUE(std::filesystem::is_directory(blocked));

    // A path whose parent directory does not exist gives NotCreated.
    EXPECT_EQ(SaveSettingsFile((dir.Path() / "missing" / SettingsFileName).string(), {'F', 4, false}),
              FileWriteFailure::NotCreated);
}

// The start-up reads this file before any window shows: a FIFO there must not hold it up.
TEST(SettingsFile, AFifoIsNoSettingsFileAndIsNeitherWaitedOnNorReplaced) {
    TempDir dir;
    const auto path = dir.File(SettingsFileName);
    // The alarm set next ends the process with SIGALRM after 20 seconds if a call blocks on this
    // FIFO that no one writes; it is cancelled once both calls have returned.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    ::alarm(20);
    SettingsValues values{'E', 5, true};
    // A FIFO makes the load fail, and the values stay as they were.
    EXPECT_FALSE(LoadSettingsFile(path.string(), values));
    EXPECT_EQ(values.LanguageLetter, 'E');
    EXPECT_EQ(values.SignificantDigits, 5);
    EXPECT_EQ(SaveSettingsFile(path.string(), {'F', 4, false}), FileWriteFailure::NotRegular);
    ::alarm(0);
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    // The FIFO is still there and is the directory's only entry, so the save put nothing beside
    // it.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{SettingsFileName});
}

TEST(SettingsFile, AReadOnlyFileIsReadButNotReplaced) {
    TempDir dir;
    const auto path = dir.File(SettingsFileName);
    const Bytes english{0x45, 0x05, 0x00, 0x00, 0x00, 0x01};
    WriteBytes(path, english);
    ::chmod(path.c_str(), 0444);
    // The file has just been made read-only; reading it must still succeed.
    SettingsValues values{'F', 4, false};
    EXPECT_TRUE(LoadSettingsFile(path.string(), values));
    EXPECT_EQ(values.LanguageLetter, 'E');
    // Replacing the read-only file is refused, and the next two checks show that it is unchanged
    // and that no other file was created.
    EXPECT_EQ(SaveSettingsFile(path.string(), {'F', 4, false}), FileWriteFailure::Refused);
    EXPECT_EQ(ReadBytes(path), english);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{SettingsFileName});
}

} // namespace
