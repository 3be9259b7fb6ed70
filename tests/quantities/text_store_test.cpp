/*
 * Tests the loader that turns a language file into text lists. A file is 112 blocks. Each block is
 * a little-endian int32 record count followed by records, each holding LanguageBlock(b).count
 * length-prefixed strings. String l of every record is appended to list first + l. Loading appends
 * to what is already stored. A cut or short file returns false but keeps what was read. Reads out
 * of range raise ListIndexError. The disk tests cover a missing, empty, cut, oversized and
 * non-regular file, read through LanguageFilePath and LoadLanguageFileAt.
 */
#include "base/errors.h"
#include "base/file_io.h"
#include "quantities/text_store.h"
#include "temp_dir.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

class TextStoreTest : public ::testing::Test {
protected:
    // Each test starts from freshly created, empty lists, since loading appends.
    void SetUp() override {
        FreeTextLists();
        CreateTextLists();
    }
    void TearDown() override { FreeTextLists(); }
};

// All 112 blocks empty except the ones given; block b's records hold LanguageBlock(b).count strings.
std::vector<std::uint8_t> FileWith(int block, const Records& records) {
    // block empty blocks before, then the given block, then 111 - block after, making 112 in all.
    LangBytes bytes;
    bytes.EmptyBlocks(block).Block(records).EmptyBlocks(111 - block);
    return bytes.Bytes();
}

std::vector<std::string> Items(int list) {
    return TextListItems(list);
}

TEST_F(TextStoreTest, OneStringBlockFromTheDocumentedBytes) {
    LangBytes bytes;
    // A count of 1, then one string of length 3, "abc". Block 0 feeds list 0 alone, so list 1
    // stays empty.
    bytes.Raw({1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'}).EmptyBlocks(111);
    EXPECT_TRUE(LoadLanguageBytes(bytes.Bytes()));
    EXPECT_EQ(Items(0), std::vector<std::string>{"abc"});
    EXPECT_EQ(TextCount(1), 0);
}

TEST_F(TextStoreTest, RecordStringsGoToTheGroupsListsInOrder) {
    struct Case {
        const char* shows;
        int block;
        int firstList;
        int lists;
    };
    const Case cases[] = {
        {"gas conditions", 24, 24, 2},          {"length", 25, 26, 4},
        {"liquid flow with kinds", 53, 138, 5}, {"gas flow with kinds", 54, 143, 5},
        {"viscosity with kinds", 57, 156, 5},   {"concentration", 58, 161, 4},
        {"last quantity", 79, 245, 4},          {"multiples columns", 81, 250, 3},
        {"constants side table", 96, 281, 2},   {"last block", 111, 297, 1},
    };
    for (const auto& c : cases) {
        FreeTextLists();
        CreateTextLists();
        // Checks the block-to-list table before loading, for example block 53 feeding lists 138 to
        // 142.
        ASSERT_EQ(LanguageBlock(c.block).first, c.firstList) << c.shows;
        ASSERT_EQ(LanguageBlock(c.block).count, c.lists) << c.shows;
        // Two records, each with one string per list of the group, named "record:list" so that the
        // order shows.
        Records records(2);
        for (int r = 0; r < 2; ++r) {
            for (int l = 0; l < c.lists; ++l) {
                records[static_cast<std::size_t>(r)].push_back(std::to_string(r) + ":" + std::to_string(l));
            }
        }
        EXPECT_TRUE(LoadLanguageBytes(FileWith(c.block, records))) << c.shows;
        for (int l = 0; l < c.lists; ++l) {
            EXPECT_EQ(Items(c.firstList + l),
                      (std::vector<std::string>{"0:" + std::to_string(l), "1:" + std::to_string(l)}))
                << c.shows;
        }
        // The list just after the group must stay empty. Block 111 ends at list 297, the last one.
        if (c.firstList + c.lists < TextListCount) {
            EXPECT_EQ(TextCount(c.firstList + c.lists), 0) << c.shows;
        }
    }
}

TEST_F(TextStoreTest, WellFormedOddities) {
    // Zero and negative counts and lengths consume only their four bytes.
    LangBytes bytes;
    // Blocks 0 and 1 have counts 0 and -5 and so have no records. Block 3 holds one record whose
    // length -7 reads as an empty string. Block 4 holds x and y. The 5 + 107 blocks make up the
    // full 112.
    bytes.Int32(0).Int32(-5).Block({{""}}).Int32(1).Int32(-7).Block({{"x"}, {"y"}}).EmptyBlocks(107);
    bytes.Raw({9, 9, 9, 9, 9}); // after the last block: ignored
    EXPECT_TRUE(LoadLanguageBytes(bytes.Bytes()));
    EXPECT_EQ(TextCount(0), 0);
    EXPECT_EQ(TextCount(1), 0);
    EXPECT_EQ(Items(2), std::vector<std::string>{""});
    EXPECT_EQ(Items(3), std::vector<std::string>{""});
    EXPECT_EQ(Items(4), (std::vector<std::string>{"x", "y"}));
}

TEST_F(TextStoreTest, MalformedFilesEndWithFalseKeepingWhatCameBefore) {
    struct Case {
        const char* shows;
        std::vector<std::uint8_t> bytes;
        std::vector<std::string> list0;
    };
    // Block 0 declares 3 records, and only "kept" is whole. Each case cuts the file at a different
    // point.
    auto start = [] { return LangBytes().Int32(3).String("kept"); };
    const Case cases[] = {
        {"cut inside a string", start().Int32(5).Raw({'a', 'b'}).Bytes(), {"kept"}},
        {"cut inside a length", start().Raw({5, 0}).Bytes(), {"kept"}},
        {"cut inside a count", LangBytes().Int32(1).String("a").Raw({1}).Bytes(), {"a"}},
        {"length 2^31-1", start().Int32(0x7fffffff).Raw({'a'}).Bytes(), {"kept"}},
        {"count beyond the file", LangBytes().Int32(0x7fffffff).String("a").String("b").Bytes(), {"a", "b"}},
        {"file of fewer than 112 blocks", LangBytes().Block({{"a"}}).EmptyBlocks(5).Bytes(), {"a"}},
    };
    for (const auto& c : cases) {
        FreeTextLists();
        CreateTextLists();
        // A malformed file returns false, and list 0 holds whatever was read before the cut.
        EXPECT_FALSE(LoadLanguageBytes(c.bytes)) << c.shows;
        EXPECT_EQ(Items(0), c.list0) << c.shows;
    }
}

TEST_F(TextStoreTest, LoadingTwiceDoublesAndClearingGivesAFreshStore) {
    // Block 24 feeds lists 24 and 25, so a, c go to one list and b, d to the other.
    const auto bytes = FileWith(24, {{"a", "b"}, {"c", "d"}});
    ASSERT_TRUE(LoadLanguageBytes(bytes));
    ASSERT_TRUE(LoadLanguageBytes(bytes));
    EXPECT_EQ(Items(24), (std::vector<std::string>{"a", "c", "a", "c"}));
    EXPECT_EQ(Items(25), (std::vector<std::string>{"b", "d", "b", "d"}));
    // ClearTextLists empties the lists but keeps them usable, unlike FreeTextLists, after which
    // reads throw.
    ClearTextLists();
    EXPECT_EQ(TextListItems(24).capacity(), 0u) << "a cleared list gives its memory back";
    ASSERT_TRUE(LoadLanguageBytes(bytes));
    EXPECT_EQ(Items(24), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Items(25), (std::vector<std::string>{"b", "d"}));
}

TEST_F(TextStoreTest, ReadsBeyondAListRaiseTheIndexError) {
    ASSERT_TRUE(LoadLanguageBytes(FileWith(0, {{"only"}})));
    EXPECT_EQ(TextItem(0, 0), "only");
    struct Case {
        int list;
        int item;
        const char* message;
    };
    // The message shows the item index when the list exists, even if it is empty, as with list 5.
    // It shows the list number when that is out of range, as with 298.
    const Case cases[] = {{0, 1, "List index (1) out of bounds"},
                          {0, -1, "List index (-1) out of bounds"},
                          {5, 0, "List index (0) out of bounds"},
                          {298, 0, "List index (298) out of bounds"}};
    for (const auto& c : cases) {
        try {
            TextItem(c.list, c.item);
            ADD_FAILURE() << c.list << "," << c.item;
        } catch (const ListIndexError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // After FreeTextLists no list exists, so even item 0 of list 0 throws.
    FreeTextLists();
    EXPECT_THROW(TextItem(0, 0), ListIndexError);
}

TEST_F(TextStoreTest, LanguageFileFromDisk) {
    TempDir dir;
    LanguageFilePath = dir.File("TolvTextE").string();
    // A missing file counts as success and loads nothing.
    EXPECT_TRUE(LoadLanguageFile()) << "missing file";
    EXPECT_EQ(TextCount(0), 0);

    // An empty file also succeeds with nothing loaded.
    WriteBytes(dir.File("TolvTextE"), {});
    EXPECT_TRUE(LoadLanguageFile()) << "empty file";
    EXPECT_EQ(TextCount(0), 0);

    WriteBytes(dir.File("TolvTextE"), FileWith(0, {{"Fichier"}}));
    EXPECT_TRUE(LoadLanguageFile());
    EXPECT_EQ(Items(0), std::vector<std::string>{"Fichier"});

    // One record declares length 10 but only one byte follows, so the load fails.
    WriteBytes(dir.File("TolvTextE"), LangBytes().Int32(1).Int32(10).Raw({'x'}).Bytes());
    EXPECT_FALSE(LoadLanguageFile()) << "cut file";
    LanguageFilePath.clear();
}

// The start-up and the switch read through one function. At the bound a well-formed file padded
// with zeros loads; one byte more and it is refused by its size alone: a read that were tried
// would fail here, and the store is neither emptied nor added to.
TEST_F(TextStoreTest, AFileOverTheBoundIsRefusedByItsSizeAlone) {
    TempDir dir;
    const std::string path = dir.File("TolvTextE").string();
    std::vector<std::uint8_t> bytes = FileWith(0, {{"Fichier"}});
    // Zero padding after the 112 blocks is ignored, so the file loads at exactly
    // MaxLanguageFileBytes.
    bytes.resize(MaxLanguageFileBytes, 0);
    WriteBytes(path, bytes);
    int emptied = 0;
    // Counts the emptying step. It runs once before a load and not at all for a refused file.
    const auto empty = [&emptied] { ++emptied; };
    EXPECT_EQ(LoadLanguageFileAt(path, empty), LanguageFileOutcome::Loaded);
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(Items(0), std::vector<std::string>{"Fichier"});

    bytes.push_back(0);
    WriteBytes(path, bytes);
    // Every read now fails with EIO, so TooLarge can only come from the size check made before any
    // read.
    const ScopedFileFaults unreadable({.readError = EIO});
    EXPECT_EQ(LoadLanguageFileAt(path, empty), LanguageFileOutcome::TooLarge);
    // LoadLanguageFile reports the same refusal as false.
    LanguageFilePath = path;
    EXPECT_FALSE(LoadLanguageFile()) << "the start-up refuses it as malformed";
    LanguageFilePath.clear();
    // The refused file neither emptied the store nor added to it.
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(Items(0), std::vector<std::string>{"Fichier"});
}

// A directory, or a FIFO that no one writes (opening it for reading the usual way would wait for
// a writer for ever): neither is a file to load, and each gives the open error at once.
TEST_F(TextStoreTest, ANameThatIsNoRegularFileRaisesTheOpenErrorAtOnce) {
    const struct {
        const char* what;
        void (*make)(const std::string& path);
    } cases[] = {
        {"directory", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // The name exists but is a directory or a FIFO. Loading must throw FileOpenError and not
        // block.
        LanguageFilePath = dir.File("TolvTextF").string();
        c.make(LanguageFilePath);
        try {
            LoadLanguageFile();
            ADD_FAILURE() << c.what << ": no open error";
        } catch (const FileOpenError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to open file \"" + LanguageFilePath + "\"") << c.what;
        }
        // Nothing is loaded from either.
        EXPECT_EQ(TextCount(0), 0) << c.what;
    }
    LanguageFilePath.clear();
}

} // namespace
