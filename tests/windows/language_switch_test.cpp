#include "base/language_layout.h"
#include "program_fixture.h"
#include "quantities/text_store.h"
#include "text_ink.h"
#include "toolkit/widgets.h"
#include "widget_input.h"
#include "window_checks.h"
#include "windows/calculator/calcul_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QTest>
#include <filesystem>
#include <ostream>
#include <sys/stat.h>

namespace {

// A text of each window the switch re-applies, with the fixture item it shows.
struct ReloadedText {
    const char* window;
    const char* widget;
    int list;
    int item;
};

const ReloadedText ReloadedTexts[] = {
    {"F_Calcul", "InputCaption", CalculatorTextsList, 0},
    {"F_Calcul", "DigitsRadio6", CalculatorTextsList, 8},
    {"F_SIBase", "TitlePanel", SIBaseTextsList, 1},
    {"F_SIDerive", "Row0Column1", SIDerivedTextsList + 1, 1},
    {"F_SISuppl", "CloseButton", SISupplementaryTextsList, 2},
    {"F_SIUsage", "SubtitlePanel", SIInUseTextsList, 0},
    {"F_SIAssocie", "NavigationButton0", SIAssociatedTextsList, 3},
    {"F_NonSI", "TitlePanel", NonSITextsList, 1},
    {"F_Aide", "TopicLabel1", HelpIndexList, 1},
    {"F_Aide", "TopicLabel11", HelpIndexList, 11},
    {"F_Categories", "CategoryLabel5", CategoryNamesList, 5},
    {"F_ListeUnites", "TitlePanel", AllUnitsTextsList, 0},
};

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
        // Qt's own dialogs follow: their buttons read "Oui" or "Yes".
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(),
                  letter == 'F' ? "&Oui" : "&Yes");
    }

    static void ExpectWindowsIn(char letter) {
        for (const ReloadedText& t : ReloadedTexts) {
            const Form* form = ResidentNamed(t.window);
            ASSERT_NE(form, nullptr) << t.window;
            EXPECT_EQ(ShownText(form, t.widget), FixtureText(letter, t.list, t.item))
                << t.window << " " << t.widget;
        }
    }

    // The number of items of every menu of the main window.
    std::vector<int> MenuSizes() const {
        std::vector<int> sizes = {window->MenuBar->ItemCount(),      window->FileMenu->ItemCount(),
                                  window->LanguageMenu->ItemCount(), window->TablesMenu->ItemCount(),
                                  window->SIMenu->ItemCount(),       window->HelpMenu->ItemCount()};
        for (const PopupMenu* menu : window->CategoryMenus) {
            sizes.push_back(menu->ItemCount());
        }
        return sizes;
    }
};

TEST_F(LanguageSwitch, FrenchToEnglishAndBackRestoresEveryText) {
    window->FileMenu->Item(4)->trigger(); // hints on: the item keeps its state's text
    window->LanguageMenu->Item(1)->trigger();
    ExpectMenusIn('E');
    ExpectWindowsIn('E');
    EXPECT_EQ(TextItem(15, 0), FixtureText('E', 15, 0));
    window->LanguageMenu->Item(0)->trigger();
    ExpectMenusIn('F');
    ExpectWindowsIn('F');
    EXPECT_TRUE(seams.messages.empty());
}

// The fixture's menu lists hold 30 items, and here a category's holds three more than its menu.
TEST_F(LanguageSwitch, AListLongerThanItsMenuReLabelsOnlyTheItemsTheMenuHas) {
    const int category = 4;
    WriteBytes(dir.File("TolvTextE"), FixtureLanguageWithListSize('E', QuantityNamesFirstList + category,
                                                                  QuantityCount(category) + 3));
    const std::vector<int> sizes = MenuSizes();
    window->LanguageMenu->Item(1)->trigger();
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(MenuSizes(), sizes);
    ExpectMenusIn('E');
    ExpectWindowsIn('E');
}

// A title of the new language holding a sign that the menu font lacks and a taller font serves:
// the bar grows to it, and no title goes into Qt's overflow menu.
TEST_F(LanguageSwitch, ATitleWithASignOfATallerFontLeavesEveryTitleInTheBar) {
    const std::string title = "E 0/4 ≙";
    FixtureLanguageFile english = LanguageFixture('E');
    english.texts[{MenuBarList, 4}] = title;
    WriteBytes(dir.File("TolvTextE"), english.Bytes());
    MainMenuBar* bar = window->MenuBar;
    const std::optional<qreal> fallback = FallbackAscent(bar->font(), QString::fromStdString(title));
    ASSERT_TRUE(fallback.has_value());
    ASSERT_GT(*fallback, QFontMetricsF(bar->font()).ascent());
    const int plainHeight = bar->height();
    window->LanguageMenu->Item(1)->trigger();
    ASSERT_TRUE(seams.messages.empty());
    ASSERT_EQ(bar->Item(4)->text().toStdString(), title);
    EXPECT_GT(bar->height(), plainHeight);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, window->width(), bar->height()));
    ExpectEveryTitleInTheBar(bar);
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

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name << ": the switch fails with \"" << c.reasonPart << "\"";
}

const BrokenCase Broken[] = {
    {"FileRemovedSinceTheStart", true, {}, "does not exist"},
    {"FileCutShort", false, {0x05, 0x00, 0x00, 0x00, 0x10, 0x00}, "cut short"},
    {"FileWithoutMenus", false, FixtureLanguageWithShortMenus('E'), "text list 0 has 2 items"},
    {"FileLargerThanTheBound", false, FixtureLanguagePastTheBound('E'), "cut short or malformed"},
    // The calculator and the SI tables have taken the new texts when the help index fails.
    {"ListTooShortForTheHelpIndex", false, FixtureLanguageWithListSize('E', HelpIndexList, 5),
     "List index (5) out of bounds"},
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
    ExpectWindowsIn('F');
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

// The length calculator opened from its menu on the program's own language files, after the
// start-up in one language and any switches: the value box and the result a user reads.
struct CommaCase {
    const char* name;
    char start;
    const char* switches;
    int from;
    int to;
    const char* entered;
    bool pasted;
    const char* box;
    const char* result;
};

constexpr int Metre = 0, Kilometre = 1;
constexpr QuantityLayout LengthInfo = QuantityTable[QuantityOfClass("TUnitLong")];

const CommaCase CommaCases[] = {
    {"EnglishTypedThousandsReadWhole", 'E', "", Metre, Metre, "1,000", false, "1000", "1000"},
    {"EnglishPasteWithACommaIsRefused", 'E', "", Metre, Metre, "1,5", true, "", ""},
    {"FrenchTypedCommaIsThePoint", 'F', "", Kilometre, Metre, "1,5", false, "1.5", "1500"},
    {"FrenchPastedCommaIsThePoint", 'F', "", Kilometre, Metre, "1,5", true, "1.5", "1500"},
    {"SwitchedToEnglishTypedThousandsReadWhole", 'F', "E", Metre, Metre, "1,000", false, "1000", "1000"},
    {"SwitchedToEnglishPasteWithACommaIsRefused", 'F', "E", Metre, Metre, "1,5", true, "", ""},
    {"SwitchedToFrenchTypedCommaIsThePoint", 'E', "F", Kilometre, Metre, "1,5", false, "1.5", "1500"},
    {"SwitchedToEnglishAndBack", 'F', "EF", Kilometre, Metre, "1,5", false, "1.5", "1500"},
    {"SwitchedToFrenchAndBack", 'E', "FE", Metre, Metre, "1,000", false, "1000", "1000"},
};

void PrintTo(const CommaCase& c, std::ostream* out) {
    *out << c.name;
}

class CommaAfterLanguage : public ProgramTest, public testing::WithParamInterface<CommaCase> {};

TEST_P(CommaAfterLanguage, TheCommaIsTheDecimalPointOnlyWhileTheInterfaceIsFrench) {
    const CommaCase& c = GetParam();
    StartWithRealLanguages(c.start);
    for (const char* letter = c.switches; *letter != 0; ++letter) {
        window->LanguageMenu->Item(*letter == 'F' ? 0 : 1)->trigger();
        ASSERT_EQ(LanguageLetter, *letter);
    }
    window->CategoryMenus[static_cast<std::size_t>(LengthInfo.category)]
        ->Item(LengthInfo.position)
        ->trigger();
    ASSERT_TRUE(F_Calcul->isVisible());
    ClickRow(F_Calcul->FromList, c.from);
    ClickRow(F_Calcul->ToList, c.to);
    F_Calcul->InputEdit->setFocus();
    if (c.pasted) {
        QApplication::clipboard()->setText(c.entered);
        QTest::keySequence(F_Calcul->InputEdit, QKeySequence::Paste);
    } else {
        QTest::keyClicks(F_Calcul->InputEdit, c.entered);
    }
    EXPECT_EQ(F_Calcul->InputEdit->Text(), c.box);
    EXPECT_EQ(F_Calcul->ResultPanel->Text(), c.result);
}

INSTANTIATE_TEST_SUITE_P(Entries, CommaAfterLanguage, testing::ValuesIn(CommaCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
