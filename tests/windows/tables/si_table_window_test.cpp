/*
 * Exercises the six resident SI table windows, made through the program's list of resident
 * windows, in both languages, and the table labels they use. A hand-written TableCases table holds
 * each window's expected lists, colour, row layout, close image and navigation targets, kept apart
 * from the program's own table data so both must agree. The SITableWindows fixture creates the six
 * windows through their resident entries after the language loads and frees them after each test;
 * tests reach them through SITableWindow or the globals and close what they show. Further groups
 * check the derived table's scrolling, the base table's modal definition windows, the line a
 * fallback glyph stands on, label heights and the error a too-short list raises.
 */
#include "base/errors.h"
#include "fixture_language.h"
#include "images/program_images.h"
#include "quantities/text_store.h"
#include "real_language.h"
#include "scroll_clicks.h"
#include "table_children.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/seam_recorder.h"
#include "toolkit/widgets.h"
#include "window_checks.h"
#include "windows/browsers/definition_window.h"
#include "windows/resident_windows.h"
#include "windows/tables/si_table_window.h"
#include "windows/tables/table_widgets.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What each table shows, written out independently of the program's own data table.
struct ColumnLayout {
    QRect headerBevel;
    // Left edges of the three row columns inside the rows bevel, which takes its x and width from
    // the header bevel.
    std::array<int, 3> rowLefts;
    std::array<int, 3> rowWidths;
};

// Wide serves every table but the base one, whose narrower 750-wide bevels end at x 770, left of
// the definition buttons at x 850.
const ColumnLayout Wide{QRect(50, 100, 924, 70), {20, 380, 750}, {330, 320, 150}};
const ColumnLayout Narrow{QRect(20, 100, 750, 70), {40, 250, 550}, {160, 250, 150}};

struct TableCase {
    const char* name;
    SITable table;
    const char* component;
    // List holding the window's own texts (title, panels, buttons); the three column lists follow
    // at fixedList+1 to fixedList+3.
    int fixedList;
    // 0xRRGGBB with no alpha, compared with palette colours masked to 24 bits.
    std::uint32_t colour;
    int rows;
    // Top of row 0 inside the rows bevel; rowStep is the distance between successive row tops.
    int firstRowTop;
    int rowStep;
    const ColumnLayout* layout;
    const char* closeImage;
    std::array<const char*, 5> targets;
};

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.name << " table (" << c.component << ")";
}

// clang-format off
const TableCase TableCases[] = {
    {"Base", SITable::Base, "F_SIBase", 253, 0x32CD32, 7, 50, 70, &Narrow, "stdimg.exit",
     {"F_SIDerive", "F_SISuppl", "F_SIUsage", "F_SIAssocie", "F_NonSI"}},
    {"Derived", SITable::Derive, "F_SIDerive", 257, 0x40E0D0, 17, 20, 30, &Wide, "stdimg.exit",
     {"F_SIBase", "F_SISuppl", "F_SIUsage", "F_SIAssocie", "F_NonSI"}},
    {"Supplementary", SITable::Suppl, "F_SISuppl", 261, 0xA6CAF0, 6, 50, 80, &Wide, "stdimg.exit",
     {"F_SIBase", "F_SIDerive", "F_SIUsage", "F_SIAssocie", "F_NonSI"}},
    {"InUse", SITable::Usage, "F_SIUsage", 265, 0xFFFF00, 6, 50, 80, &Wide, "stdimg.exit",
     {"F_SIBase", "F_SIDerive", "F_SISuppl", "F_SIAssocie", "F_NonSI"}},
    {"Associated", SITable::Associe, "F_SIAssocie", 269, 0xFF00FF, 12, 40, 40, &Wide, "stdimg.exit",
     {"F_SIBase", "F_SIDerive", "F_SISuppl", "F_SIUsage", "F_NonSI"}},
    {"NonSI", SITable::NonSI, "F_NonSI", 273, 0xFF0000, 6, 50, 80, &Wide, "wdrimg.Fermer",
     {"F_SIBase", "F_SIDerive", "F_SISuppl", "F_SIUsage", "F_SIAssocie"}},
};
// clang-format on

std::uint32_t ColourOfComponent(const std::string& component) {
    // Maps a target's component name to its case's colour; an unknown name gives 0, which no case
    // uses, so a wrong target fails the colour check.
    for (const TableCase& c : TableCases) {
        if (component == c.component) {
            return c.colour;
        }
    }
    return 0;
}

std::uint32_t ButtonColour(const QWidget* w) {
    // Masks off the alpha byte so the palette colour compares with the 0xRRGGBB case values.
    return w->palette().color(QPalette::Button).rgb() & 0xFFFFFF;
}

// The six tables' entries of the main window's list of resident windows, in its order.
std::vector<const ResidentWindow*> SITableResidents() {
    std::vector<const ResidentWindow*> tables;
    // Walks the resident list in its own order and keeps each entry whose name is a table's
    // component name, so the result follows the main window's order.
    for (const ResidentWindow& window : ResidentWindows()) {
        for (const SITableInfo& info : AllSITables()) {
            if (window.Name == info.componentName) {
                tables.push_back(&window);
            }
        }
    }
    return tables;
}

TEST(SITableResidents, TheStartUpMakesTheSixInTableOrder) {
    std::vector<std::string_view> names;
    for (const ResidentWindow* window : SITableResidents()) {
        names.push_back(window->Name);
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"F_SIBase", "F_SIDerive", "F_SISuppl", "F_SIUsage",
                                                    "F_SIAssocie", "F_NonSI"}));
}

class SITableWindows : public RealLanguageFixture {
protected:
    static void SetUpTestSuite() { RegisterStockImages(); }
    void SetUp() override {
        RealLanguageFixture::SetUp();
        for (const ResidentWindow* window : SITableResidents()) {
            // Created after the base SetUp loads the language, since building a window reads its
            // texts from the store.
            window->Create();
        }
    }
    void TearDown() override {
        for (const ResidentWindow* window : SITableResidents()) {
            // Freed after every test, so the next test starts from freshly built windows.
            window->Free();
        }
    }

    SeamRecorder seams;
};

class EachSITable : public SITableWindows,
                    public testing::WithParamInterface<std::tuple<Language, TableCase>> {
protected:
    const Language& TestLanguage() const override { return std::get<0>(GetParam()); }
    const TableCase& Case() const { return std::get<1>(GetParam()); }
    TF_SITable* Window() const { return SITableWindow(Case().table); }
    std::string Text(int list, int item) const { return TextItem(list, item); }

    // Compares every row with items first to first+rows-1 of the three column lists; shown rows
    // start at item 1 because item 0 holds the headers.
    void ExpectRowsFrom(int first) {
        const TableCase& c = Case();
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < 3; ++col) {
                const Label* label = Child<Label>(Window()->RowsBevel, RowName(r, col));
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->Text(), Text(c.fixedList + 1 + col, first + r)) << RowName(r, col);
            }
        }
    }
};

TEST_P(EachSITable, IsResidentInItsGlobalWithItsNameAndFixedSize) {
    const TableCase& c = Case();
    TF_SITable* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), c.component);
    EXPECT_EQ(w->Info().fixedList, c.fixedList);
    EXPECT_EQ(w->size(), QSize(1024, 768));
    EXPECT_FALSE(w->Sizeable());
    EXPECT_TRUE(w->Resident());
    EXPECT_FALSE(w->isVisible());
    // The title is item 0 of the fixed list, the same item the subtitle panel shows.
    EXPECT_EQ(w->Title(), Text(c.fixedList, 0));
}

TEST_P(EachSITable, ShowsExactlyItsRowsWithTheHeadersAsItemZero) {
    const TableCase& c = Case();
    TF_SITable* w = Window();
    w->Show();
    // Exactly three labels for each row, and no label named for row c.rows, one past the last.
    EXPECT_EQ(w->RowsBevel->findChildren<Label*>().size(), static_cast<qsizetype>(3 * c.rows));
    ExpectRowsFrom(1);
    for (int col = 0; col < 3; ++col) {
        const Label* header = Child<Label>(w->HeaderBevel, "HeaderLabel" + std::to_string(col + 1));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->Text(), Text(c.fixedList + 1 + col, 0));
        const Label* first = Child<Label>(w->RowsBevel, RowName(0, col));
        const Label* last = Child<Label>(w->RowsBevel, RowName(c.rows - 1, col));
        EXPECT_TRUE(first->isVisible());
        // Row 0 sits at its column's left edge and the case's first top, e.g. derived column index
        // 1 at (380, 20), 320 wide.
        EXPECT_EQ(first->geometry().topLeft(), QPoint(c.layout->rowLefts[col], c.firstRowTop));
        EXPECT_EQ(first->width(), c.layout->rowWidths[col]);
        EXPECT_EQ(last->y(), c.firstRowTop + c.rowStep * (c.rows - 1));
        // The last row must end inside the 530-high rows bevel: for derived its top is 20 + 30·16
        // = 500.
        EXPECT_LE(last->geometry().bottom(), w->RowsBevel->height());
        EXPECT_EQ(w->RowsBevel->findChild<Label*>(QString::fromStdString(RowName(c.rows, col))), nullptr);
    }
    EXPECT_EQ(w->HeaderBevel->geometry(), c.layout->headerBevel);
    EXPECT_EQ(w->RowsBevel->geometry(),
              QRect(c.layout->headerBevel.x(), 180, c.layout->headerBevel.width(), 530));
    EXPECT_EQ(w->TitlePanel->Text(), Text(c.fixedList, 1));
    EXPECT_EQ(w->SubtitlePanel->Text(), Text(c.fixedList, 0));
    EXPECT_EQ(w->SubtitlePanel->palette().color(QPalette::Window).rgb() & 0xFFFFFF, c.colour);
    w->Close();
}

// At every scroll position of the derived table.
TEST_P(EachSITable, EveryTextFitsItsLabelAndNoWidgetCoversAnother) {
    TF_SITable* w = Window();
    w->Show();
    // Only the derived table scrolls, through positions 0 to 29; the others are checked once at 0.
    for (int p = 0; p <= (Case().table == SITable::Derive ? 29 : 0); ++p) {
        SCOPED_TRACE("position " + std::to_string(p));
        w->ScrollRows(p);
        ExpectLabelsHoldTheirTexts(w);
        ExpectNoWidgetCoversAnother(w);
    }
    w->Close();
}

TEST_P(EachSITable, EveryNavigationButtonClosesTheWindowAndShowsItsTargetInTheTargetsColour) {
    const TableCase& c = Case();
    // Base navigation texts start one item later, at 4, since its item 2 is the definition
    // buttons' text.
    const int firstItem = c.table == SITable::Base ? 4 : 3;
    for (int j = 0; j < 5; ++j) {
        TF_SITable* w = Window();
        // Shown again for each j, since every click hides it.
        w->Show();
        Button* button = Child<Button>(w->BottomBevel, "NavigationButton" + std::to_string(j));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Text(), Text(c.fixedList, firstItem + j));
        EXPECT_EQ(ButtonColour(button), ColourOfComponent(c.targets[j])) << c.targets[j];
        // Buttons are 150 wide and 160 apart, so button 4 starts at x 660.
        EXPECT_EQ(button->geometry(), QRect(20 + 160 * j, 9, 150, button->height()));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(w->isVisible()) << "button " << j;
        // Only the target may be visible after the click; each window is closed again so the next
        // j starts with all hidden.
        for (const TableCase& other : TableCases) {
            TF_SITable* o = SITableWindow(other.table);
            EXPECT_EQ(o->isVisible(), std::string(other.component) == c.targets[j])
                << "button " << j << ": " << other.component;
            o->Close();
        }
    }
    EXPECT_TRUE(seams.messages.empty());
}

TEST_P(EachSITable, CloseButtonOnlyHidesTheWindow) {
    const TableCase& c = Case();
    TF_SITable* w = Window();
    w->Show();
    Button* close = Child<Button>(w->BottomBevel, "CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Text(), Text(c.fixedList, c.table == SITable::Base ? 3 : 2));
    EXPECT_EQ(close->ImageName(), c.closeImage);
    // The close button has the same colour in every table, whatever the table's own colour.
    EXPECT_EQ(ButtonColour(close), 0xFF4500u);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    // Closing only hides: the global still holds the same object, and showing it again brings back
    // the rows from item 1.
    EXPECT_EQ(SITableWindow(c.table), w);
    w->Show();
    EXPECT_TRUE(w->isVisible());
    ExpectRowsFrom(1);
    w->Close();
}

// Built in one language, switched to the other: what LoadTexts re-applies follows the new
// language; the window title and the headers keep the language of construction.
TEST_P(EachSITable, LanguageSwitchChangesTheTextsButNotTheWindowTitleOrHeaders) {
    const TableCase& c = Case();
    TF_SITable* w = Window();
    const std::string title = w->Title();
    std::array<std::string, 3> headers;
    for (int col = 0; col < 3; ++col) {
        headers[col] = w->HeaderLabels[col]->Text();
    }
    // The store is reloaded first so that LoadTexts reads the other language's items.
    LoadOtherLanguage();
    w->LoadTexts();
    EXPECT_EQ(w->Title(), title);
    // The new language's item 0 differs from the old title, so the equality above proves the title
    // was not read again.
    EXPECT_NE(w->Title(), Text(c.fixedList, 0));
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(w->HeaderLabels[col]->Text(), headers[col]);
    }
    EXPECT_EQ(w->SubtitlePanel->Text(), Text(c.fixedList, 0));
    EXPECT_EQ(w->TitlePanel->Text(), Text(c.fixedList, 1));
    const int close = c.table == SITable::Base ? 3 : 2;
    EXPECT_EQ(w->CloseButton->Text(), Text(c.fixedList, close));
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(w->NavigationButtons[j]->Text(), Text(c.fixedList, close + 1 + j));
    }
    // Only the base table has definition buttons, so for the other five this loop does nothing.
    for (Button* definition : w->DefinitionButtons) {
        EXPECT_EQ(definition->Text(), Text(c.fixedList, 2));
    }
    ExpectRowsFrom(1);
}

// A hidden table whose texts change, by a language switch or a scroll, is whole once shown:
// the labels' heights follow the texts they hold then, not the ones they were built with.
TEST_P(EachSITable, TextsChangedWhileHiddenFitTheirLabelsOnceShown) {
    TF_SITable* w = Window();
    // The texts must change while the window is hidden, before any show.
    ASSERT_FALSE(w->isVisible());
    LoadOtherLanguage();
    w->LoadTexts();
    // The derived table is tried at an inner and at its last position, each scrolled while hidden
    // just before the show.
    for (int p : Case().table == SITable::Derive ? std::vector<int>{7, 29} : std::vector<int>{0}) {
        SCOPED_TRACE("position " + std::to_string(p));
        w->ScrollRows(p);
        w->Show();
        ExpectLabelsHoldTheirTexts(w);
        ExpectNoWidgetCoversAnother(w);
        w->Close();
    }
}

// Every language is paired with all six cases; each name is the language's name followed by the
// case's.
INSTANTIATE_TEST_SUITE_P(BothLanguages, EachSITable,
                         testing::Combine(testing::ValuesIn(Languages), testing::ValuesIn(TableCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// ---- The derived table's scrolling and the base table's definition buttons.

class SITableDetails : public SITableWindows, public testing::WithParamInterface<Language> {
protected:
    const Language& TestLanguage() const override { return GetParam(); }

    // Reads the derived labels through RowLabels[column][row] and compares them with items first
    // to first+16 of lists 258 to 260.
    void ExpectDerivedRowsFrom(int first) {
        for (int r = 0; r < 17; ++r) {
            for (int col = 0; col < 3; ++col) {
                EXPECT_EQ(F_SIDerive->RowLabels[col][r]->Text(), TextItem(258 + col, first + r))
                    << "row " << r << " column " << col + 1;
            }
        }
    }
};

TEST_P(SITableDetails, DerivedRowsScrollToItemsPPlusOneToPPlus17) {
    // Position 0 comes last, to show that scrolling back fills the rows from item 1 again.
    for (int p : {1, 15, 29, 0}) {
        F_SIDerive->ScrollRows(p);
        ExpectDerivedRowsFrom(p + 1);
    }
    F_SIDerive->ScrollRows(29);
    // At the last position, 29, row 17 holds item 46, the list's last row.
    EXPECT_EQ(F_SIDerive->RowLabels[0][16]->Text(), TextItem(258, 46));
}

TEST_P(SITableDetails, OnlyTheDerivedTableHasAScrollBarAlongItsRowsRightEdge) {
    ScrollBar* bar = F_SIDerive->RowsScrollBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), F_SIDerive->RowsBevel);
    // The bar stands inside the rows bevel at its right edge, x 924, over the full 530-pixel
    // height.
    EXPECT_EQ(bar->geometry(), QRect(924 - bar->width(), 0, bar->width(), 530));
    EXPECT_GT(bar->width(), 0);
    EXPECT_EQ(bar->Min(), 0);
    EXPECT_EQ(bar->Max(), 29);
    EXPECT_EQ(bar->Position(), 0);
    // The slider is 17 shown rows out of 47, one more than the 46 total rows.
    EXPECT_DOUBLE_EQ(bar->SliderSize(), 17.0 / 47);
    for (const TableCase& c : TableCases) {
        if (c.table != SITable::Derive) {
            EXPECT_EQ(SITableWindow(c.table)->RowsScrollBar, nullptr) << c.component;
            EXPECT_TRUE(SITableWindow(c.table)->findChildren<ScrollBar*>().empty()) << c.component;
        }
    }
}

// Through the bar's arrows: one row a click, never past position 29, where row 17 is item 46.
TEST_P(SITableDetails, TheDerivedScrollBarMovesTheRowsAndStopsAtTheLastRow) {
    F_SIDerive->Show();
    ScrollBar* bar = F_SIDerive->RowsScrollBar;
    // An arrow click moves one row, from position 0 to 1, so the rows start at item 2.
    ClickScrollArrow(bar, true);
    EXPECT_EQ(bar->Position(), 1);
    ExpectDerivedRowsFrom(2);
    for (int i = 0; i < 35; ++i) {
        ClickScrollArrow(bar, true);
    }
    // 35 clicks exceed the 28 steps left, so the bar stops at its maximum 29.
    EXPECT_EQ(bar->Position(), 29);
    ExpectDerivedRowsFrom(30);
    EXPECT_EQ(F_SIDerive->RowLabels[0][16]->Text(), TextItem(258, 46));
    F_SIDerive->Close();
    F_SIDerive->Show();
    EXPECT_EQ(bar->Position(), 29) << "the position is kept while the window is hidden";
    ExpectDerivedRowsFrom(30);
    ClickScrollArrow(bar, false);
    EXPECT_EQ(bar->Position(), 28);
    ExpectDerivedRowsFrom(29);
    for (int i = 0; i < 35; ++i) {
        ClickScrollArrow(bar, false);
    }
    EXPECT_EQ(bar->Position(), 0);
    ExpectDerivedRowsFrom(1);
    F_SIDerive->Close();
    EXPECT_TRUE(seams.messages.empty());
}

TEST_P(SITableDetails, AfterALanguageSwitchTheDerivedRowsRefillFromTheirScrollPosition) {
    F_SIDerive->Show();
    for (int i = 0; i < 12; ++i) {
        ClickScrollArrow(F_SIDerive->RowsScrollBar, true);
    }
    LoadOtherLanguage();
    F_SIDerive->LoadTexts();
    // The bar and the window's own position both stay at 12 through LoadTexts, and the rows refill
    // from item 13, not item 1.
    EXPECT_EQ(F_SIDerive->RowsScrollBar->Position(), 12);
    EXPECT_EQ(F_SIDerive->RowsPosition(), 12);
    ExpectDerivedRowsFrom(13);
    F_SIDerive->Close();
}

TEST_P(SITableDetails, BaseTableHasOneDefinitionButtonBesideEachRow) {
    ASSERT_EQ(F_SIBase->DefinitionButtons.size(), 7u);
    for (int n = 1; n <= 7; ++n) {
        Button* button = Child<Button>(F_SIBase, "DefinitionButton" + std::to_string(n));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), F_SIBase);
        // Buttons are children of the form itself, at x 850 and 70 pixels apart from y 225, one
        // beside each 70-pixel row.
        EXPECT_EQ(button->geometry(), QRect(850, 225 + 70 * (n - 1), 100, button->height()));
        EXPECT_EQ(button->Text(), TextItem(253, 2));
        EXPECT_EQ(ButtonColour(button), 0x32CD32u);
    }
    for (const TableCase& c : TableCases) {
        if (c.table != SITable::Base) {
            EXPECT_TRUE(SITableWindow(c.table)->DefinitionButtons.empty()) << c.component;
        }
    }
}

// What the definition window showed while it ran modally over the base table.
struct ModalDefinition {
    // A QPointer, so the caller can see afterwards whether the modal window was deleted.
    QPointer<Form> window;
    bool modal = false;
    bool inGlobal = false;
    // -1 stays when no modal window appeared to be read.
    int category = -1;
    int quantity = -1;
    std::string title;
};

// Clicks definition button n of the base table; the window that opens is read, then closed by
// its exit button as a user closes it.
ModalDefinition ClickDefinitionButton(int n) {
    ModalDefinition seen;
    // Queued before the click so it fires inside the modal loop the click starts; it records what
    // the window shows, then clicks its exit button to end that loop.
    QTimer::singleShot(0, [&seen] {
        auto* window = dynamic_cast<TF_Definition*>(Form::RunningModalForm());
        if (window == nullptr) {
            return;
        }
        seen.window = window;
        seen.modal = window->isVisible() && window->isModal() && window->objectName() == "F_Definiton";
        // True when the running window is the one the F_Definition global holds at that moment.
        seen.inGlobal = F_Definition == window;
        seen.category = window->Category;
        seen.quantity = window->Quantity;
        seen.title = window->TitleLabel->Text();
        QTest::mouseClick(window->ExitButton, Qt::LeftButton);
    });
    // Buttons are numbered from 1, so button n is at index n-1.
    QTest::mouseClick(F_SIBase->DefinitionButtons[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
    return seen;
}

struct DefinitionCase {
    int button;
    int category;
    int quantity;
};

// The same category and quantity pairs as the base units definitions, in row order, written out by
// hand.
const DefinitionCase DefinitionCases[] = {{1, 0, 0}, {2, 1, 0}, {3, 1, 2}, {4, 3, 10},
                                          {5, 1, 1}, {6, 4, 0}, {7, 6, 0}};

// Each button shows a window of its own, modally, freed when it closes; the resident window is
// then back in F_Definition, set to the button's pair.
TEST_P(SITableDetails, EachDefinitionButtonShowsItsUnitsDefinitionModallyAndFreesIt) {
    CreateDefinitionWindow();
    // Kept so that, after each modal window closes, the global can be checked to hold the resident
    // window again.
    TF_Definition* resident = F_Definition;
    F_SIBase->Show();
    for (const DefinitionCase& c : DefinitionCases) {
        SCOPED_TRACE("definition button " + std::to_string(c.button));
        const ModalDefinition seen = ClickDefinitionButton(c.button);
        EXPECT_TRUE(seen.modal);
        EXPECT_TRUE(seen.inGlobal);
        EXPECT_EQ(seen.category, c.category);
        EXPECT_EQ(seen.quantity, c.quantity);
        // The modal title is item n of list 255 for button n.
        EXPECT_EQ(seen.title, TextItem(255, c.button));
        EXPECT_TRUE(seen.window.isNull()) << "the modal window outlived its showing";
        EXPECT_EQ(F_Definition, resident);
        EXPECT_EQ(resident->Category, c.category);
        EXPECT_EQ(resident->Quantity, c.quantity);
        EXPECT_FALSE(resident->isVisible());
        EXPECT_TRUE(F_SIBase->isVisible()) << "the table stays open behind it";
    }
    F_SIBase->Close();
    FreeDefinitionWindow();
    EXPECT_TRUE(seams.messages.empty());
}

TEST_P(SITableDetails, ClickingADefinitionButtonTwiceOpensTwoSuccessiveModalWindows) {
    CreateDefinitionWindow();
    F_SIBase->Show();
    // Two clicks on one button must each run a window of their own, and both must be freed.
    const ModalDefinition first = ClickDefinitionButton(4);
    const ModalDefinition second = ClickDefinitionButton(4);
    EXPECT_TRUE(first.modal);
    EXPECT_TRUE(second.modal);
    EXPECT_TRUE(first.window.isNull());
    EXPECT_TRUE(second.window.isNull());
    EXPECT_EQ(second.category, 3);
    EXPECT_EQ(second.quantity, 10);
    F_SIBase->Close();
    FreeDefinitionWindow();
}

VK_BOTH_LANGUAGES(SITableDetails);

// ---- A cell whose text takes a glyph from a fallback font.

// The bottom of the ink of the label's first character, "1", in the image of its parent: where
// the baseline lies.
int FirstGlyphBottom(const QImage& image, const Label* label) {
    // Only the columns the "1" glyph covers from the label's left are scanned; the lowest row with
    // a pixel darker than mid-grey is the ink bottom, or -1 if there is none.
    const int right = label->x() + QFontMetrics(label->font()).horizontalAdvance(QChar('1'));
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = label->x(); x < right; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                bottom = y;
            }
        }
    }
    return bottom;
}

// A "Plain" and a "Raised" table label in font desc, side by side at the top 40 of parent.
std::array<TableLabel*, 2> SideBySide(QWidget& parent, const char* desc) {
    parent.resize(900, 200);
    // Both labels start at y 40 and are 400 wide, side by side, so one grab of the parent shows
    // both texts.
    const std::array<TableLabel*, 2> labels{MakeTableLabel(&parent, "Plain", 0, 40, 400, false),
                                            MakeTableLabel(&parent, "Raised", 450, 40, 400, false)};
    for (TableLabel* label : labels) {
        label->SetFontDesc(desc);
    }
    return labels;
}

// Liberation Sans has no ⁰ or ⁻; the font they come from has a taller ascent, by a fraction of
// a pixel at the tables' own size here, by two at this size (and with other fonts at any size).
TEST(TableLabels, ATextWithAFallbackGlyphStandsOnTheLineOfItsNeighbours) {
    QWidget parent;
    const auto [plain, raised] = SideBySide(parent, "arial-72");
    const QString superscripts = QString::fromUtf8("10⁻¹⁰");
    // Lays out the superscripts to get the line's ascent with the fallback font; the test means
    // something only if that ascent is at least 1.5 pixels above the label font's own.
    QTextLayout layout(superscripts, raised->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal ascent = line.ascent();
    ASSERT_GE(ascent - QFontMetricsF(raised->font()).ascent(), 1.5) << "no taller fallback font";

    SetTableText(plain, "10");
    SetTableText(raised, superscripts.toStdString());
    parent.show();
    const QImage image = parent.grab().toImage();
    // Equal ink bottoms mean a shared baseline; the raised label grows to its size hint by moving
    // its top above 40 rather than pushing its text down.
    EXPECT_EQ(FirstGlyphBottom(image, raised), FirstGlyphBottom(image, plain));
    EXPECT_GE(raised->height(), raised->sizeHint().height());
    EXPECT_LT(raised->y(), 40);

    // Back on a plain text, the label returns to its first top and the plain label's height.
    SetTableText(raised, "10");
    EXPECT_EQ(raised->geometry(), QRect(450, 40, 400, plain->height()));
}

// Qt draws each baseline on the pixel row its ascent rounds to. At these sizes the two ascents'
// fractions fall on either side of a half: at 27 points the fallback font's is 0.8 pixel taller
// and rounds to the same row, at 36 points 1.1 pixels taller and rounds two rows lower.
TEST(TableLabels, AFallbackGlyphKeepsTheLineWhereTheAscentsRoundApart) {
    for (const char* desc : {"arial-27", "arial-36"}) {
        SCOPED_TRACE(desc);
        QWidget parent;
        const auto [plain, raised] = SideBySide(parent, desc);
        SetTableText(plain, "10");
        SetTableText(raised, "10⁻¹⁰");
        parent.show();
        const QImage image = parent.grab().toImage();
        EXPECT_EQ(FirstGlyphBottom(image, raised), FirstGlyphBottom(image, plain));
    }
}

// ---- A table label's height: never less than the line its text takes.

struct HeightCase {
    const char* name;
    const char* text;
};

// The cases cover text in the label's font only, glyphs from another font, Greek, a combining mark
// and the empty text, which still takes a line.
const HeightCase HeightCases[] = {
    {"PlainAscii", "kg/m3"},
    {"Accented", "unité dérivée, à côté"},
    {"SuperscriptMinusFromAnotherFont", "m⋅s⁻¹"},
    {"SuperscriptZeroFromAnotherFont", "10⁰ Pa"},
    {"OnlyCharactersOfAnotherFont", "⁰⁻"},
    {"Greek", "Ω m"},
    {"CombiningMark", "e\u0301t\u00E9"},
    {"Empty", ""},
};

void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << c.name;
}

class TableLabelHeight : public testing::TestWithParam<HeightCase> {
protected:
    // The height of the first line of text laid out whole in the label's font.
    static int LaidOut(const Label* label, const QString& text) {
        QTextLayout layout(text, label->font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // Rounds the fractional line height up, so a label of that many pixels is never short.
        return static_cast<int>(std::ceil(line.height()));
    }

    // As tall as the text needs, and no taller than one line of "x" and the text would be.
    static void ExpectFits(const Label* label) {
        const QString text = label->text();
        // The font's own line height is the floor, so even the empty text needs one full line.
        const int needed = std::max(LaidOut(label, text), QFontMetrics(label->font()).height());
        EXPECT_GE(label->height(), needed) << text.toStdString();
        // The upper bound is the taller of the text's line and a line that also holds "x", so the
        // label may size for its own font's full line but no more.
        EXPECT_LE(label->height(), std::max(needed, LaidOut(label, "x" + text))) << text.toStdString();
    }

    // A fresh window for each test; labels made in it are its children.
    Form window{"TableLabelHeightWindow"};
};

TEST_P(TableLabelHeight, ATextSetInAVisibleWindowFitsAtOnce) {
    window.SetBounds(0, 0, 400, 200);
    window.Show();
    TableLabel* label = MakeTableLabel(&window, "Cell", 10, 10, 300);
    label->show();
    SetTableText(label, GetParam().text);
    ExpectFits(label);
    window.Close();
}

// The label first holds a text of its own font's characters, then the case's; both while hidden.
TEST_P(TableLabelHeight, ATextSetInAHiddenWindowFitsOnceTheWindowShows) {
    window.SetBounds(0, 0, 400, 200);
    TableLabel* label = MakeTableLabel(&window, "Cell", 10, 10, 300);
    // Set twice while hidden, first a text of the label's own font and then the case's, so a
    // height kept from the first text would fail.
    SetTableText(label, "kg");
    SetTableText(label, GetParam().text);
    window.Show();
    ExpectFits(label);
    window.Close();
    // A second show must not change the height.
    window.Show();
    ExpectFits(label);
    window.Close();
}

INSTANTIATE_TEST_SUITE_P(Texts, TableLabelHeight, testing::ValuesIn(HeightCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableLabelHeightWhileHidden, ALabelFreedBeforeItsWindowShowsIsLeftAlone) {
    Form window("TableLabelHeightWindow");
    window.SetBounds(0, 0, 400, 200);
    TableLabel* freed = MakeTableLabel(&window, "Freed", 10, 10, 300);
    TableLabel* kept = MakeTableLabel(&window, "Kept", 10, 50, 300);
    SetTableText(freed, "m⋅s⁻¹");
    SetTableText(kept, "m⋅s⁻¹");
    // The label deleted while hidden, after its text was set, must not disturb the show, and the
    // other label still fits its text.
    delete freed;
    window.Show();
    EXPECT_GE(kept->height(), kept->sizeHint().height());
    window.Close();
}

// ---- A language file whose table lists fall short.

TEST(SITableFailure, AShortColumnListFailsTheConstructionWithTheIndexError) {
    // Shortens the derived table's first column list to 12 items, 0 to 11, so rows 1 to 11 fill
    // and row 12 asks for item 12, which must raise ListIndexError with index 12.
    LoadFixtureLanguage({.listSizes = {{SIDerivedTextsList + 1, 12}}});
    // Stops here if loading the fixture language already failed.
    ASSERT_FALSE(HasFatalFailure());
    try {
        TF_SIDerive derived;
        ADD_FAILURE() << "built with 11 rows";
    } catch (const ListIndexError& e) {
        EXPECT_STREQ(e.what(), "List index (12) out of bounds");
    }
    // Frees the lists here because this plain test has no fixture to do it.
    FreeTextLists();
}

} // namespace
