/*
 * Drives the program's list-of-all-units window, F_ListeUnites, through its widgets with the real
 * language files. The tests show it from the help menu, sort it with header clicks, search with
 * Return, double-click rows into the resident calculator F_Calcul, and check its layout and a
 * language switch. The fixture's helpers rebuild from the text store the build order the unsorted
 * grid must show: quantity by quantity in QuantityTable order, unit by unit. Tests then find rows
 * of given units in that order. The helpers look widgets up by object name in F_ListeUnites, so
 * tests show the window before using the grid, box or labels.
 */
#include "base/language_layout.h"
#include "mouse_clicks.h"
#include "program_fixture.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "toolkit/edit_combo.h"
#include "toolkit/float_edit.h"
#include "toolkit/list_box.h"
#include "toolkit/program_dir.h"
#include "toolkit/string_grid.h"
#include "toolkit/widgets.h"
#include "widget_input.h"
#include "windows/calculator/calcul_window.h"
#include "windows/list_units_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Pressure = PressureQuantity;

// The texts of one grid row, columns 1 to 4.
struct Row {
    std::string name, symbol, category, quantity;
    // The defaulted equality lets EXPECT_EQ compare row vectors and lets std::find locate a row.
    bool operator==(const Row&) const = default;
};

// The program started on one of the real language files ('F' or 'E'), or on both.
class ListOfAllUnits : public ProgramTest, public testing::WithParamInterface<char> {
protected:
    // gtest skips the test body when SetUp records a fatal failure, so a failed start in StartWith
    // stops the test.
    void SetUp() override { StartWith({GetParam()}); }

    // Every requested language file is put in place before Start. With both 'F' and 'E' the
    // program starts in French, as the switched fixture below relies on.
    void StartWith(std::initializer_list<char> letters) {
        for (char letter : letters) {
            PutRealLanguage(letter == 'E' ? English : French);
        }
        Start();
        ASSERT_TRUE(window->StartedOk());
        ASSERT_NE(F_ListeUnites, nullptr);
    }

    // Item 1 of the help menu opens the list; calling it again on an open window is used by the
    // tests to refresh it.
    void ShowByMenu() {
        window->HelpMenu->Item(1)->trigger();
        ASSERT_TRUE(F_ListeUnites->isVisible());
    }

    // These lookups return null if an object name changes, and the test then crashes on use rather
    // than failing cleanly.
    static StringGrid* Grid() { return F_ListeUnites->findChild<StringGrid*>("UnitGrid"); }
    static EditCombo* Box() { return F_ListeUnites->findChild<EditCombo*>("SearchBox"); }
    static Label* LabelNamed(const char* name) { return F_ListeUnites->findChild<Label*>(name); }
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Column 0 is a spacer, so a row's texts are columns 1 to 4.
    static Row RowAt(int k) {
        StringGrid* grid = Grid();
        return {grid->Cell(1, k), grid->Cell(2, k), grid->Cell(3, k), grid->Cell(4, k)};
    }
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (int k = 0; k < Grid()->RowCount(); ++k) {
            rows.push_back(RowAt(k));
        }
        return rows;
    }

    // Every unit of the store, quantity by quantity in menu order, with its quantity's place.
    struct StoreUnit {
        Row row;
        int quantity;
        int unit;
    };
    // A quantity's unit count is taken from its names list (firstList + 3), and the symbol is read
    // at the same index from firstList. The category and quantity names come from
    // CategoryNamesList and the quantity-names list of its category.
    static std::vector<StoreUnit> StoreUnits() {
        std::vector<StoreUnit> units;
        for (int q = 0; q < QuantityTotal; ++q) {
            const QuantityLayout& layout = QuantityTable[static_cast<std::size_t>(q)];
            for (int i = 0; i < TextCount(layout.firstList + 3); ++i) {
                units.push_back({{TextItem(layout.firstList + 3, i), TextItem(layout.firstList, i),
                                  TextItem(CategoryNamesList, layout.category),
                                  TextItem(QuantityNamesFirstList + layout.category, layout.position)},
                                 q,
                                 i});
            }
        }
        return units;
    }
    static std::vector<Row> BuildOrder() {
        std::vector<Row> rows;
        for (const StoreUnit& unit : StoreUnits()) {
            rows.push_back(unit.row);
        }
        return rows;
    }

    // Types into the search box as a user does, the box having the keyboard focus, then Return.
    static void Search(const std::string& text, Qt::Key key = Qt::Key_Return) {
        // Clearing first makes each call search only the given text, not text left from an earlier
        // call.
        EditCombo* box = Box();
        box->setFocus();
        box->lineEdit()->clear();
        // QTest spells only ASCII characters as keys; the others come as the text of a key.
        for (const QChar c : QString::fromStdString(text)) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(box, static_cast<char>(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
        // Confirms every character arrived before the final key, so a lost non-ASCII key cannot
        // pass as a failed search.
        ASSERT_EQ(box->Text(), text);
        QTest::keyClick(box, key);
    }

    // Clicks the centre of the name cell, which must be within the viewport; callers scroll with
    // SetTopRow or rely on a search having scrolled.
    static void DoubleClickRow(int row) {
        StringGrid* grid = Grid();
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        ASSERT_TRUE(grid->viewport()->rect().contains(cell.center())) << "row " << row << " is on screen";
        MouseDoubleClick(grid->viewport(), Qt::LeftButton, cell.center());
    }

    // Opens unit `unit` of quantity q from the list in build order, as a user double-clicks it.
    static void OpenUnit(int q, int unit) {
        const std::vector<StoreUnit> units = StoreUnits();
        const auto found = std::find_if(units.begin(), units.end(), [&](const StoreUnit& u) {
            return u.quantity == q && u.unit == unit;
        });
        ASSERT_NE(found, units.end());
        const int row = static_cast<int>(found - units.begin());
        Grid()->SetTopRow(row);
        DoubleClickRow(row);
    }

    // The top row a search puts row k at: as high as the last page of rows allows.
    static int ClampedTop(int k) { return std::min(k, Grid()->RowCount() - Grid()->VisibleRowCount()); }

    // Searches the quantity's symbol list and gives -1 when no symbol matches.
    static int UnitIndexOf(int q, const std::string& symbol) {
        const int list = QuantityTable[static_cast<std::size_t>(q)].firstList;
        for (int i = 0; i < TextCount(list); ++i) {
            if (TextItem(list, i) == symbol) {
                return i;
            }
        }
        return -1;
    }

    // Counts top-level calculator windows, to prove that opening from the list reuses F_Calcul
    // instead of creating another.
    static int CalculatorCount() {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            count += dynamic_cast<TF_Calcul*>(widget) != nullptr ? 1 : 0;
        }
        return count;
    }
};

std::string PsiName(char letter) {
    return letter == 'E' ? "pound-force per square inch" : "livre-force par pouce carré";
}

// Besides build order, this checks the unset focus, the top row 0, and each caption's index in
// AllUnitsTextsList: 0 title, 1 close, 2 to 5 headers, 6 search label.
TEST_P(ListOfAllUnits, TheHelpMenuShowsEveryUnitOfThe55QuantitiesInBuildOrder) {
    ShowByMenu();
    const std::vector<Row> expected = BuildOrder();
    EXPECT_GT(expected.size(), 700u) << "about 790 units";
    EXPECT_EQ(Rows(), expected);
    for (int k = 0; k < Grid()->RowCount(); ++k) {
        ASSERT_EQ(Grid()->Cell(0, k), "") << "column 0 is a spacer";
    }
    EXPECT_EQ(Grid()->FocusRow(), -1);
    EXPECT_EQ(Grid()->TopRow(), 0);
    EXPECT_EQ(F_ListeUnites->Title(), TextItem(AllUnitsTextsList, 0));
    EXPECT_EQ(F_ListeUnites->findChild<Panel*>("TitlePanel")->Text(), TextItem(AllUnitsTextsList, 0));
    EXPECT_EQ(F_ListeUnites->findChild<Button*>("CloseButton")->Text(), TextItem(AllUnitsTextsList, 1));
    EXPECT_EQ(LabelNamed("SearchLabel")->Text(), TextItem(AllUnitsTextsList, 6));
    const char* headers[] = {"NameHeader", "SymbolHeader", "CategoryHeader", "QuantityHeader"};
    for (int h = 0; h < 4; ++h) {
        EXPECT_EQ(LabelNamed(headers[h])->Text(), TextItem(AllUnitsTextsList, 2 + h)) << headers[h];
    }

    const std::vector<std::string> items = Box()->Items();
    ASSERT_EQ(items.size(), expected.size()) << "one search item per unit";
    // Adjacent items may compare equal, as folded duplicates do; only a descending pair fails.
    for (std::size_t i = 1; i < items.size(); ++i) {
        ASSERT_LE(CompareUnitTexts(items[i - 1], items[i]), 0) << items[i - 1] << " / " << items[i];
    }
    EXPECT_EQ(Box()->Text(), "");
}

// The grid's order after a click on a header label, as the rows read.
struct SortCase {
    const char* header;
    std::function<int(const Row&, const Row&)> order;
};

// The first non-zero comparison decides. For example, equal categories with quantities "density"
// and "pressure" give -1 before the names are read.
int ByTexts(std::initializer_list<std::pair<const std::string&, const std::string&>> keys) {
    for (const auto& [a, b] : keys) {
        if (const int c = CompareUnitTexts(a, b); c != 0) {
            return c;
        }
    }
    return 0;
}

const SortCase SortCases[] = {
    {"NameHeader",
     [](const Row& a, const Row& b) {
         return ByTexts({{a.name, b.name}});
     }},
    {"SymbolHeader",
     [](const Row& a, const Row& b) {
         return ByTexts({{a.symbol, b.symbol}});
     }},
    {"CategoryHeader",
     [](const Row& a, const Row& b) {
         return ByTexts({{a.category, b.category}, {a.quantity, b.quantity}, {a.name, b.name}});
     }},
    {"QuantityHeader",
     [](const Row& a, const Row& b) {
         return ByTexts({{a.quantity, b.quantity}, {a.name, b.name}});
     }},
};

// Only adjacent pairs are checked, which is enough for a total order. ASSERT stops at the first
// bad pair instead of reporting hundreds.
void ExpectSorted(const std::vector<Row>& rows, const SortCase& sort) {
    for (std::size_t k = 1; k < rows.size(); ++k) {
        ASSERT_LE(sort.order(rows[k - 1], rows[k]), 0)
            << sort.header << ": row " << k - 1 << " " << rows[k - 1].name << " before " << rows[k].name;
    }
}

TEST_P(ListOfAllUnits, AClickOnAHeaderSortsTheRowsAndLeavesTheTopAndFocusedRows) {
    ShowByMenu();
    const std::vector<Row> build = BuildOrder();
    // Searching the name in row 300 gives a non-zero top row and a focused row, so the test can
    // show that sorting moves neither index.
    Search(RowAt(300).name);
    const int top = Grid()->TopRow(), focus = Grid()->FocusRow();
    ASSERT_GT(top, 0);
    for (const SortCase& sort : SortCases) {
        Click(LabelNamed(sort.header));
        const std::vector<Row> rows = Rows();
        ExpectSorted(rows, sort);
        // Both copies are sorted by all four texts in plain byte order, so equality shows a pure
        // permutation: no row lost, added or altered.
        std::vector<Row> a = rows, b = build;
        const auto less = [](const Row& x, const Row& y) {
            return std::tie(x.name, x.symbol, x.category, x.quantity) <
                   std::tie(y.name, y.symbol, y.category, y.quantity);
        };
        std::sort(a.begin(), a.end(), less);
        std::sort(b.begin(), b.end(), less);
        EXPECT_EQ(a, b) << sort.header << ": the same rows, reordered";
        EXPECT_EQ(Grid()->TopRow(), top) << sort.header;
        EXPECT_EQ(Grid()->FocusRow(), focus) << sort.header;
    }
}

// The name label alternates between name order and build order. Each other label acts once and
// clears the other flags, and acts again only after another label has been clicked.
TEST_P(ListOfAllUnits, TheNameLabelTogglesWithBuildOrderAndTheOthersActOnlyOnce) {
    ShowByMenu();
    const std::vector<Row> build = BuildOrder();
    Click(LabelNamed("NameHeader"));
    ExpectSorted(Rows(), SortCases[0]);
    EXPECT_TRUE(F_ListeUnites->Sort.SortByName);
    Click(LabelNamed("NameHeader"));
    EXPECT_EQ(Rows(), build) << "a second click restores build order";
    Click(LabelNamed("NameHeader"));
    ExpectSorted(Rows(), SortCases[0]);

    for (const SortCase& sort : {SortCases[1], SortCases[2], SortCases[3]}) {
        Click(LabelNamed(sort.header));
        const std::vector<Row> once = Rows();
        ExpectSorted(once, sort);
        EXPECT_FALSE(F_ListeUnites->Sort.SortByName) << sort.header << " clears the other flags";
        Click(LabelNamed(sort.header));
        EXPECT_EQ(Rows(), once) << sort.header << ": a second click does nothing";
    }
    Click(LabelNamed("SymbolHeader"));
    ExpectSorted(Rows(), SortCases[1]);
    EXPECT_TRUE(F_ListeUnites->Sort.SortBySymbol) << "after another label, the symbol label acts again";
    EXPECT_FALSE(F_ListeUnites->Sort.SortByQuantity);
}

TEST_P(ListOfAllUnits, SearchAndReturnBringTheExactNameToTheTopAndFocusIt) {
    ShowByMenu();
    // Sorting by symbol first makes the match's row differ from its build-order row, so the focus
    // must follow the sorted grid.
    Click(LabelNamed("SymbolHeader"));
    const std::string psi = PsiName(GetParam());
    Search(psi);
    const int row = Grid()->FocusRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(Grid()->Cell(1, row), psi);
    EXPECT_EQ(Grid()->Cell(2, row), "psi");
    EXPECT_EQ(Grid()->TopRow(), ClampedTop(row));
    // The Return key leaves the typed text in the box.
    EXPECT_EQ(Box()->Text(), psi) << "the key is not consumed: the text stays";
}

TEST_P(ListOfAllUnits, SearchMovesNothingForAnotherCaseAnotherKeyOrAnUnknownName) {
    ShowByMenu();
    const std::string name = RowAt(400).name;
    // Only a to z are raised; the shifted name must differ, or the case test would prove nothing.
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    ASSERT_NE(upper, name);
    // The uppercase name, Enter, Tab and an unknown name must all leave the focus unset and the
    // top at 0: the search matches exact bytes, unlike CompareUnitTexts, and only Return triggers
    // it.
    Search(upper);
    Search(name, Qt::Key_Enter);
    Search(name, Qt::Key_Tab);
    Search(name + " x");
    EXPECT_EQ(Grid()->FocusRow(), -1);
    EXPECT_EQ(Grid()->TopRow(), 0);
    Search(name);
    EXPECT_EQ(Grid()->Cell(1, Grid()->FocusRow()), name) << "Return, and only Return, searches";
}

TEST_P(ListOfAllUnits, SearchTakesTheLastOfTwoEqualNamesAndKeepsTheLastPageFull) {
    ShowByMenu();
    const std::vector<Row> rows = Rows();
    int first = -1, last = -1;
    // Finds the earliest row that has a later duplicate name, scanning b down from the end, so
    // last is that name's final occurrence.
    for (std::size_t a = 0; a < rows.size() && last < 0; ++a) {
        for (std::size_t b = rows.size(); b-- > a + 1;) {
            if (rows[a].name == rows[b].name) {
                first = static_cast<int>(a);
                last = static_cast<int>(b);
                break;
            }
        }
    }
    ASSERT_GE(first, 0) << "the real files name units of two quantities alike (square metre)";
    Search(rows[static_cast<std::size_t>(first)].name);
    EXPECT_EQ(Grid()->FocusRow(), last);
    EXPECT_EQ(Grid()->TopRow(), ClampedTop(last));

    // The last row's name must be unique, so its match is the last row. The top row then clamps to
    // RowCount - VisibleRowCount, which must lie below the end.
    const int end = Grid()->RowCount() - 1;
    ASSERT_EQ(
        std::count_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == rows.back().name; }), 1);
    Search(rows.back().name);
    EXPECT_EQ(Grid()->FocusRow(), end);
    EXPECT_EQ(Grid()->TopRow(), Grid()->RowCount() - Grid()->VisibleRowCount())
        << "the last row's match fills the last page";
    EXPECT_LT(Grid()->TopRow(), end);
}

TEST_P(ListOfAllUnits, ADoubleClickOpensTheResidentCalculatorOnTheRowsQuantityAndUnit) {
    TF_Calcul* resident = F_Calcul;
    ShowByMenu();
    Click(LabelNamed("SymbolHeader"));
    Search(PsiName(GetParam()));
    DoubleClickRow(Grid()->FocusRow());

    EXPECT_EQ(F_Calcul, resident) << "the resident calculator, not a second one";
    EXPECT_EQ(CalculatorCount(), 1);
    ASSERT_TRUE(F_Calcul->isVisible());
    EXPECT_FALSE(F_ListeUnites->isVisible());
    EXPECT_TRUE(F_ListeUnites->UnitItems.empty()) << "the records are freed";
    // Quantity names of category 2, item 0, give the calculator title; the type check confirms the
    // quantity object is the pressure class.
    EXPECT_EQ(F_Calcul->Title(), TextItem(QuantityNamesFirstList + 2, 0)) << "Fluids > pressure";
    ASSERT_NE(dynamic_cast<TUnitPres*>(CurrentQuantity.get()), nullptr);
    const int psi = UnitIndexOf(Pressure, "psi");
    ASSERT_GE(psi, 0);
    EXPECT_EQ(PreselectedUnit, psi);
    EXPECT_EQ(F_Calcul->FromList->FocusItem(), psi);
    EXPECT_EQ(F_Calcul->FromSymbolPanel->Text(), "psi");
    EXPECT_EQ(F_Calcul->UnitNamePanel->Text(), PsiName(GetParam()));
    EXPECT_EQ(F_Calcul->ToList->FocusItem(), -1);
    EXPECT_TRUE(seams.messages.empty());
}

// The quantities whose opening also makes auxiliary quantities, and what each slot holds.
struct AuxCase {
    int quantity;
    std::vector<std::function<bool(const TUnite*)>> auxSlots;
};

template <class T>
bool Is(const TUnite* q) {
    return dynamic_cast<const T*>(q) != nullptr;
}

const AuxCase AuxCases[] = {
    {LiquidFlowQuantity, {Is<TUnitMVol>, Is<TUnitMVol>}},
    {GasFlowQuantity, {Is<TUnitMVol>, Is<TUnitMVol>, Is<TUnitMVol>, Is<TUnitPres>, Is<TUnitTemp>}},
    {ViscosityQuantity, {Is<TUnitMVol>}},
};

TEST_P(ListOfAllUnits, AnyRowAfterAnySortOpensItsOwnQuantityAndUnit) {
    for (const AuxCase& c : AuxCases) {
        // Clearing every slot first makes the null checks below see only what this opening
        // created.
        for (auto& aux : AuxQuantities) {
            aux.reset();
        }
        ShowByMenu();
        Click(LabelNamed("QuantityHeader"));
        // The last unit of the quantity, which the list shows somewhere in the middle.
        const std::vector<StoreUnit> units = StoreUnits();
        // The reverse search takes the quantity's last unit. Sorting by quantity puts it at a row
        // that differs from its build-order row.
        const auto unit = std::find_if(units.rbegin(), units.rend(),
                                       [&](const StoreUnit& u) { return u.quantity == c.quantity; });
        ASSERT_NE(unit, units.rend());
        const std::vector<Row> rows = Rows();
        // If two rows had identical texts, std::find would take the first one.
        const int row = static_cast<int>(std::find(rows.begin(), rows.end(), unit->row) - rows.begin());
        ASSERT_LT(row, Grid()->RowCount());
        Grid()->SetTopRow(row);
        DoubleClickRow(row);

        const std::string title = unit->row.quantity;
        EXPECT_EQ(F_Calcul->Title(), title);
        ASSERT_NE(CurrentQuantity, nullptr);
        EXPECT_EQ(CurrentQuantity->Symbols, F_Calcul->FromList->Items());
        EXPECT_EQ(F_Calcul->FromList->FocusItem(), unit->unit) << title;
        EXPECT_EQ(F_Calcul->FromSymbolPanel->Text(), unit->row.symbol);
        // Slot 0 is not checked; slots 1 to 5 must match the case's list exactly.
        for (std::size_t slot = 1; slot <= 5; ++slot) {
            const bool made = slot <= c.auxSlots.size();
            ASSERT_EQ(AuxQuantities[slot] != nullptr, made) << title << " slot " << slot;
            if (made) {
                EXPECT_TRUE(c.auxSlots[slot - 1](AuxQuantities[slot].get())) << title << " slot " << slot;
            }
        }
    }
    EXPECT_EQ(CalculatorCount(), 1);
}

// Length with 12.5 typed, then mass unit 2: a menu leaves the value where it was typed, while
// the list of all units opens the calculator as a new one, with nothing typed for mass.
TEST_P(ListOfAllUnits, TheListOpensTheCalculatorAsNewWhereAMenuKeepsTheValue) {
    // Both cases run one after another in the same program; each first opens length from its menu
    // and types 12.5 from unit 0 to unit 1.
    constexpr int Length = QuantityOfClass("TUnitLong"), Mass = QuantityOfClass("TUnitMass");
    struct Case {
        const char* name;
        bool fromTheList;
    };
    for (const Case c : {Case{"from the mass menu", false}, Case{"from the list of all units", true}}) {
        SCOPED_TRACE(c.name);
        const QuantityLayout& length = QuantityTable[Length];
        window->CategoryMenus[static_cast<std::size_t>(length.category)]->Item(length.position)->trigger();
        ClickRow(F_Calcul->FromList, 0);
        ClickRow(F_Calcul->ToList, 1);
        TypeInto(F_Calcul->InputEdit, "12.5");
        ASSERT_NE(F_Calcul->ResultPanel->Text(), "");

        const QuantityLayout& mass = QuantityTable[Mass];
        if (c.fromTheList) {
            ShowByMenu();
            OpenUnit(Mass, 2);
        } else {
            window->CategoryMenus[static_cast<std::size_t>(mass.category)]->Item(mass.position)->trigger();
            ClickRow(F_Calcul->FromList, 2);
        }
        ASSERT_EQ(F_Calcul->Title(), TextItem(QuantityNamesFirstList + mass.category, mass.position));
        ASSERT_EQ(F_Calcul->FromList->FocusItem(), 2);
        ClickRow(F_Calcul->ToList, 0);
        // The menu keeps 12.5, so converting with mass unit 2 gives a result and enables printing;
        // the list clears the value and leaves both off.
        EXPECT_EQ(F_Calcul->InputEdit->Text(), c.fromTheList ? "" : "12.5");
        EXPECT_EQ(F_Calcul->ResultPanel->Text() != "", !c.fromTheList);
        EXPECT_EQ(F_Calcul->PrintButton->isEnabled(), !c.fromTheList);
    }
    EXPECT_TRUE(seams.messages.empty());
}

// After the exit button, which then held the focus, the calculator opened again from the list or
// from a menu takes the keys a user types in its value box.
TEST_P(ListOfAllUnits, TheCalculatorOpensWithTheFocusInItsValueBox) {
    constexpr int Mass = QuantityOfClass("TUnitMass");
    const QuantityLayout& mass = QuantityTable[Mass];
    // Each pass first gives the exit button the focus, so a reopening that did not move the focus
    // back would leave it on the button.
    for (const bool fromTheList : {true, false, true}) {
        SCOPED_TRACE(fromTheList ? "from the list of all units" : "from the mass menu");
        if (fromTheList) {
            ShowByMenu();
            OpenUnit(Mass, 0);
        } else {
            window->CategoryMenus[static_cast<std::size_t>(mass.category)]->Item(mass.position)->trigger();
        }
        ASSERT_TRUE(F_Calcul->isVisible());
        EXPECT_EQ(F_Calcul->focusWidget(), F_Calcul->InputEdit);
        F_Calcul->ExitButton->setFocus();
        QTest::mouseClick(F_Calcul->ExitButton, Qt::LeftButton);
        ASSERT_FALSE(F_Calcul->isVisible());
    }
    EXPECT_TRUE(seams.messages.empty());
}

// The temperature calculator opened from its menu keeps the value typed before: the set-up that
// gives the focus to the value box selects it, so the keys a user types next replace it, as after
// a Tab. A click into the box then places the cursor where it falls.
TEST_P(ListOfAllUnits, KeysTypedIntoTheReopenedCalculatorReplaceTheValueItKept) {
    constexpr int Temperature = QuantityOfClass("TUnitTemp");
    const QuantityLayout& temperature = QuantityTable[Temperature];
    // A failed ASSERT returns only from this lambda, and the test then carries on.
    const auto typeKeys = [](const char* keys) {
        ASSERT_EQ(F_Calcul->focusWidget(), F_Calcul->InputEdit);
        QTest::keyClicks(F_Calcul->focusWidget(), keys);
    };
    ShowByMenu();
    OpenUnit(QuantityOfClass("TUnitMass"), 0);
    typeKeys("123");
    ASSERT_EQ(F_Calcul->InputEdit->Text(), "123");
    QTest::mouseClick(F_Calcul->ExitButton, Qt::LeftButton);
    ASSERT_FALSE(F_Calcul->isVisible());

    window->CategoryMenus[static_cast<std::size_t>(temperature.category)]
        ->Item(temperature.position)
        ->trigger();
    ASSERT_TRUE(F_Calcul->isVisible());
    ASSERT_EQ(F_Calcul->InputEdit->Text(), "123") << "the menu's opener keeps the value";
    typeKeys("456");
    EXPECT_EQ(F_Calcul->InputEdit->Text(), "456");
    ClickRow(F_Calcul->FromList, 0);
    ClickRow(F_Calcul->ToList, 1);
    // The result must equal a direct conversion of 456 from unit 0 to unit 1 at SignificantDigits,
    // proving the typed keys replaced 123.
    EXPECT_EQ(F_Calcul->ResultPanel->Text(), CurrentQuantity->ConvertUnits(0, 1, SignificantDigits, 456));

    QLineEdit* box = F_Calcul->InputEdit;
    // A click 4 pixels from the right edge puts the cursor after the last digit and clears the
    // selection, so "7" is appended: "4567".
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    EXPECT_FALSE(box->hasSelectedText());
    typeKeys("7");
    EXPECT_EQ(F_Calcul->InputEdit->Text(), "4567");
    EXPECT_TRUE(seams.messages.empty());
}

// Gas flow with every input used, then a gas-flow unit from the list: the calculator holds
// nothing of it, as the one the program made at its start.
TEST_P(ListOfAllUnits, TheListForgetsEveryAuxiliaryInputAndTheGasCondition) {
    TF_Calcul* c = F_Calcul;
    ListBox* auxLists[] = {nullptr, c->AuxList1, c->AuxList2, c->AuxList3, c->AuxList4, c->AuxList5};
    FloatEdit* edits[] = {c->InputEdit,     c->AuxEdit1,      c->AuxEdit2,
                          c->AuxEdit3,      c->AuxEdit4,      c->AuxEdit5,
                          c->MolarMassEdit, c->GasFactorEdit, c->RelativeDensityEdit};
    // built holds each aux list's geometry as constructed; index 0 is unused, to match the AuxList
    // numbering.
    QRect built[6];
    for (int n = 1; n <= 5; ++n) {
        built[n] = auxLists[n]->geometry();
    }
    const std::string uncheckedCaption = TextItem(CalculatorTextsList, 15);
    ASSERT_EQ(c->PressureBox->Text(), uncheckedCaption);

    const QuantityLayout& gas = QuantityTable[GasFlowQuantity];
    auto firstOfKind = [&gas](const char* kind) {
        for (int i = 0; i < TextCount(gas.kindsList); ++i) {
            if (TextItem(gas.kindsList, i) == kind) {
                return i;
            }
        }
        return -1;
    };
    // The first units of the gas-flow quantity whose kind text is "1" and "3".
    const int mass = firstOfKind("1"), actual = firstOfKind("3");
    ASSERT_GE(mass, 0);
    ASSERT_GE(actual, 0);
    window->CategoryMenus[static_cast<std::size_t>(gas.category)]->Item(gas.position)->trigger();
    TypeInto(c->InputEdit, "10");
    ClickRow(c->FromList, mass);
    ClickRow(c->ToList, actual);
    // Picking another gas condition first moves AuxList1, which the geometry assertion below
    // relies on.
    ClickRow(c->GasConditionList, 2); // the actual density alone, in a long list
    ClickRow(c->AuxList1, 1);
    ClickRow(c->GasConditionList, 0); // the normal density, pressure, temperature, gas factor
    ClickRow(c->AuxList3, 1);
    TypeInto(c->AuxEdit3, "1.2");
    ClickRow(c->AuxList4, 1);
    TypeInto(c->AuxEdit4, "2");
    // A click near the left edge toggles the pressure box; Checked() is asserted below.
    QTest::mouseClick(c->PressureBox, Qt::LeftButton, {}, QPoint(8, c->PressureBox->height() / 2));
    ClickRow(c->AuxList5, 0);
    TypeInto(c->AuxEdit5, "300");
    TypeInto(c->GasFactorEdit, "1");
    ASSERT_NE(c->ResultPanel->Text(), "");
    ASSERT_TRUE(c->PressureBox->Checked());
    ASSERT_NE(c->AuxList1->geometry(), built[1]);

    ShowByMenu();
    OpenUnit(GasFlowQuantity, mass);

    ASSERT_EQ(F_Calcul, c);
    for (FloatEdit* edit : edits) {
        EXPECT_EQ(edit->Text(), "") << edit->objectName().toStdString();
    }
    EXPECT_EQ(c->ResultPanel->Text(), "");
    EXPECT_FALSE(c->PrintButton->isEnabled());
    // Only lists 1 to 4 must be back at their built geometry, while all five must have no focus
    // and hold their aux quantity's symbols.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(auxLists[n]->geometry(), built[n]) << "AuxList" << n;
    }
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(auxLists[n]->FocusItem(), -1) << "AuxList" << n;
        EXPECT_EQ(auxLists[n]->Items(), AuxQuantities[static_cast<std::size_t>(n)]->Symbols)
            << "AuxList" << n;
    }
    EXPECT_FALSE(c->PressureBox->Checked());
    EXPECT_EQ(c->PressureBox->Text(), uncheckedCaption);
    EXPECT_EQ(c->SelectedGasCase(), -1);

    // Choosing the same target and gas condition again must not bring back the old aux selections
    // or a result.
    ClickRow(c->ToList, actual);
    EXPECT_EQ(c->SelectedGasCase(), -1);
    ClickRow(c->GasConditionList, 0);
    EXPECT_EQ(c->AuxList3->FocusItem(), -1);
    EXPECT_EQ(c->ResultPanel->Text(), "");
    EXPECT_TRUE(seams.messages.empty());
}

TEST_P(ListOfAllUnits, TheWindowShownAgainIsFreshAndWorks) {
    ShowByMenu();
    Click(LabelNamed("SymbolHeader"));
    Search(PsiName(GetParam()));
    DoubleClickRow(Grid()->FocusRow());
    ASSERT_TRUE(F_Calcul->isVisible());
    F_Calcul->Close();

    ShowByMenu();
    // Showing again after a calculator opening rebuilds the records in build order and clears the
    // sort flags.
    EXPECT_EQ(Rows(), BuildOrder()) << "build order again, the last sort forgotten";
    EXPECT_FALSE(F_ListeUnites->Sort.SortBySymbol);
    EXPECT_EQ(F_ListeUnites->UnitItems.size(), BuildOrder().size());
    // The search items must be replaced on each showing; showing while already open must not add
    // duplicates.
    EXPECT_EQ(Box()->ItemCount(), Grid()->RowCount()) << "the search items are replaced, not added";
    // Shown again while already open: still one item per unit.
    ShowByMenu();
    EXPECT_EQ(Box()->ItemCount(), Grid()->RowCount());

    Click(LabelNamed("NameHeader"));
    ExpectSorted(Rows(), SortCases[0]);
    // Unit 0 of quantity 0, found in name order, must open quantity 0 at unit 0, which proves the
    // sorted row maps back to its own record.
    const std::string meter = TextItem(QuantityTable[0].firstList + 3, 0);
    Search(meter);
    const int row = Grid()->FocusRow();
    ASSERT_GE(row, 0);
    DoubleClickRow(row);
    EXPECT_EQ(F_Calcul->Title(), TextItem(QuantityNamesFirstList, 0));
    EXPECT_EQ(F_Calcul->FromList->FocusItem(), 0);
    EXPECT_FALSE(F_ListeUnites->isVisible());
}

TEST_P(ListOfAllUnits, TheCloseButtonFreesTheRecordsAndTheMainWindowsClickReopens) {
    ShowByMenu();
    Click(F_ListeUnites->findChild<Button*>("CloseButton"));
    EXPECT_FALSE(F_ListeUnites->isVisible());
    EXPECT_TRUE(F_ListeUnites->UnitItems.empty());
    EXPECT_FALSE(F_Calcul->isVisible());

    // Setting PreselectedUnit to 3 before the click proves that reopening from the main window
    // resets it to -1.
    PreselectedUnit = 3;
    // The point (500, 400) is expected to fall on the main window's empty area.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(500, 400));
    EXPECT_TRUE(F_ListeUnites->isVisible()) << "a click on the main window's empty area";
    EXPECT_EQ(PreselectedUnit, -1) << "with no unit preselected";
    EXPECT_EQ(Rows(), BuildOrder());
}

TEST_P(ListOfAllUnits, ADoubleClickWithNoFocusedRowDoesNothing) {
    ShowByMenu();
    ASSERT_EQ(Grid()->FocusRow(), -1);
    const std::size_t records = F_ListeUnites->UnitItems.size();
    // Called directly, without a mouse event, so the unset focus alone must keep the calculator
    // closed and the records intact.
    F_ListeUnites->GridDoubleClick();
    EXPECT_FALSE(F_Calcul->isVisible());
    EXPECT_TRUE(F_ListeUnites->isVisible());
    EXPECT_EQ(F_ListeUnites->UnitItems.size(), records);
    EXPECT_EQ(Rows(), BuildOrder());
}

// Every text fits its widget and no widget runs over another.
TEST_P(ListOfAllUnits, EveryTextFitsItsWidget) {
    ShowByMenu();
    StringGrid* grid = Grid();
    const QFontMetrics cells(grid->font());
    // The item view draws a cell's text inside a margin on either side.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    for (int k = 0; k < grid->RowCount(); ++k) {
        for (int c = 1; c <= 4; ++c) {
            const QString text = QString::fromStdString(grid->Cell(c, k));
            ASSERT_LE(cells.horizontalAdvance(text) + 2 * margin, grid->ColumnWidth(c))
                << "row " << k << " column " << c << ": " << text.toStdString();
        }
    }
    EXPECT_LE(cells.height(), grid->RowHeight());
    int columns = 0;
    // All five columns, the spacer included, must fit the viewport.
    for (int c = 0; c < 5; ++c) {
        columns += grid->ColumnWidth(c);
    }
    EXPECT_LE(columns, grid->viewport()->width()) << "no horizontal scrolling";

    for (const char* name : {"NameHeader", "SymbolHeader", "CategoryHeader", "QuantityHeader"}) {
        Label* label = LabelNamed(name);
        EXPECT_LE(label->TextWidth(label->Text()), label->width()) << name;
    }
    auto* title = F_ListeUnites->findChild<Panel*>("TitlePanel");
    EXPECT_LE(title->TextWidth(title->Text()) + 4, title->width());
    auto* close = F_ListeUnites->findChild<Button*>("CloseButton");
    EXPECT_LE(close->sizeHint().width(), close->width());
    Label* label = LabelNamed("SearchLabel");
    // The search label is exactly as wide as its text, and the box starts 20 pixels after it, on
    // the close button's line and ending before that button.
    EXPECT_EQ(label->width(), label->TextWidth(label->Text()));
    EXPECT_EQ(Box()->x(), label->x() + label->width() + 20);
    EXPECT_LT(Box()->geometry().right(), close->x()) << "the search box ends before the close button";
    EXPECT_EQ(label->y(), close->y());
    EXPECT_EQ(Box()->y(), close->y());
}

// Each test runs once per language file, named French or English.
INSTANTIATE_TEST_SUITE_P(RealLanguageFiles, ListOfAllUnits, testing::Values('F', 'E'),
                         [](const auto& info) { return info.param == 'E' ? "English" : "French"; });

// Both files present: the program starts in French and switches.
class ListOfAllUnitsSwitched : public ListOfAllUnits {
protected:
    void SetUp() override { StartWith({'F', 'E'}); }
};

// After switching with item 1 of the language menu, the title panel and close button relabel at
// once. The headers and rows stay French until the next showing, and the window title and search
// label stay French even then.
TEST_F(ListOfAllUnitsSwitched, ASwitchRelabelsTitleAndCloseAtOnceAndTheRestAtTheNextShowing) {
    ShowByMenu();
    const std::string frenchTitle = TextItem(AllUnitsTextsList, 0);
    const std::string frenchSearch = TextItem(AllUnitsTextsList, 6);
    const std::string frenchName = TextItem(AllUnitsTextsList, 2);
    const std::vector<Row> french = Rows();
    window->LanguageMenu->Item(1)->trigger();
    ASSERT_EQ(LanguageLetter, 'E');
    ASSERT_NE(TextItem(AllUnitsTextsList, 0), frenchTitle);

    EXPECT_EQ(F_ListeUnites->findChild<Panel*>("TitlePanel")->Text(), TextItem(AllUnitsTextsList, 0));
    EXPECT_EQ(F_ListeUnites->findChild<Button*>("CloseButton")->Text(), TextItem(AllUnitsTextsList, 1));
    EXPECT_EQ(LabelNamed("NameHeader")->Text(), frenchName) << "until the next showing";
    EXPECT_EQ(Rows(), french);

    ShowByMenu();
    EXPECT_EQ(LabelNamed("NameHeader")->Text(), TextItem(AllUnitsTextsList, 2));
    EXPECT_EQ(Rows(), BuildOrder());
    EXPECT_NE(Rows(), french);
    EXPECT_EQ(F_ListeUnites->Title(), frenchTitle) << "the window title keeps the start-up language";
    EXPECT_EQ(LabelNamed("SearchLabel")->Text(), frenchSearch) << "so does the search label";
    // The English psi name must then be found and opened in the rebuilt English rows.
    Search(PsiName('E'));
    DoubleClickRow(Grid()->FocusRow());
    EXPECT_EQ(F_Calcul->UnitNamePanel->Text(), PsiName('E'));
}

} // namespace
