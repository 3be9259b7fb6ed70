#include "program_fixture.h"
#include "quantities/text_store.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

class LanguageSwitch : public ProgramTest {
protected:
    void SetUp() override { StartWithBothLanguages(); }

    // Every menu item's text against the fixture of letter, separators skipped.
    void ExpectMenusIn(char letter) {
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(window->MenuBar->Item(i)->text().toStdString(), FixtureText(letter, 0, i));
        }
        const std::pair<int, int> fileItems[] = {{0, 0}, {1, 1}, {2, 2}, {6, 6}, {7, 7}, {9, 8}};
        for (const auto& [item, text] : fileItems) {
            EXPECT_EQ(window->FileMenu->Item(item)->text().toStdString(), FixtureText(letter, 1, text));
        }
        EXPECT_EQ(window->FileMenu->Item(4)->text().toStdString(),
                  FixtureText(letter, 1, HintsEnabled ? 5 : 4));
        for (int c = 0; c < 6; ++c) {
            const PopupMenu* menu = window->CategoryMenus[static_cast<std::size_t>(c)];
            for (int i = 0; i < menu->ItemCount(); ++i) {
                EXPECT_EQ(menu->Item(i)->text().toStdString(), FixtureText(letter, 9 + c, i));
            }
        }
        const std::pair<const PopupMenu*, int> others[] = {
            {window->LanguageMenu, 2}, {window->TablesMenu, 4}, {window->SIMenu, 5}, {window->HelpMenu, 6}};
        for (const auto& [menu, list] : others) {
            for (int i = 0; i < menu->ItemCount(); ++i) {
                EXPECT_EQ(menu->Item(i)->text().toStdString(), FixtureText(letter, list, i));
            }
        }
        EXPECT_EQ(window->LanguageMenu->Item(0)->isChecked(), letter == 'F');
        EXPECT_EQ(window->LanguageMenu->Item(1)->isChecked(), letter == 'E');
        EXPECT_EQ(LanguageLetter, letter);
    }
};

TEST_F(LanguageSwitch, FrenchToEnglishAndBackRestoresEveryText) {
    window->FileMenu->Item(4)->trigger(); // hints on: the item keeps its state's text
    window->LanguageMenu->Item(1)->trigger();
    ExpectMenusIn('E');
    EXPECT_EQ(TextItem(15, 0), FixtureText('E', 15, 0));
    window->LanguageMenu->Item(0)->trigger();
    ExpectMenusIn('F');
    EXPECT_TRUE(seams.messages.empty());
}

TEST_F(LanguageSwitch, TheChosenLanguageIsStoredAndUsedAtTheNextStart) {
    window->LanguageMenu->Item(1)->trigger();
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_EQ(Settings(), (Bytes{0x45, 0x04, 0, 0, 0, 0x00}));
    Start();
    ExpectMenusIn('E');
}

struct BrokenCase {
    const char* name;
    bool remove;
    Bytes bytes;
    const char* reasonPart;
};

const BrokenCase Broken[] = {
    {"FileRemovedSinceTheStart", true, {}, "does not exist"},
    {"FileCutShort", false, {0x05, 0x00, 0x00, 0x00, 0x10, 0x00}, "cut short"},
    {"FileWithoutMenus", false, FixtureLanguageWithShortMenus('E'), "text list 0 has 2 items"},
};

class BrokenLanguageSwitch : public LanguageSwitch, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLanguageSwitch, KeepsTheCurrentLanguageAndSaysWhy) {
    const BrokenCase& c = GetParam();
    if (c.remove) {
        std::filesystem::remove(dir.File("TolvTextE"));
    } else {
        WriteBytes(dir.File("TolvTextE"), c.bytes);
    }
    window->LanguageMenu->Item(1)->trigger();
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_NE(seams.messages[0].text.find(dir.File("TolvTextE").string()), std::string::npos);
    EXPECT_NE(seams.messages[0].text.find(c.reasonPart), std::string::npos) << seams.messages[0].text;
    ExpectMenusIn('F');
    EXPECT_EQ(TextItem(15, 0), FixtureText('F', 15, 0)) << "the store still holds French";
    EXPECT_EQ(TextCount(15), 30);
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_EQ(Settings(), (Bytes{0x46, 0x04, 0, 0, 0, 0x00}));
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenLanguageSwitch, testing::ValuesIn(Broken),
                         [](const auto& info) { return std::string(info.param.name); });

// A FIFO that no one writes in place of the English file: the switch says so at once instead of
// waiting for a writer for ever, and French stays.
TEST_F(LanguageSwitch, ToAFifoSaysSoAtOnceAndKeepsTheLanguage) {
    std::filesystem::remove(dir.File("TolvTextE"));
    ASSERT_EQ(::mkfifo(dir.File("TolvTextE").c_str(), 0644), 0);
    window->LanguageMenu->Item(1)->trigger();
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_NE(seams.messages[0].text.find(dir.File("TolvTextE").string()), std::string::npos)
        << seams.messages[0].text;
    ExpectMenusIn('F');
    EXPECT_EQ(TextItem(15, 0), FixtureText('F', 15, 0));
}

} // namespace
