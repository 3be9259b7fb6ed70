// F1 and the double-click in the calculator's seven unit lists.
#include "browser_fixture.h"
#include "quantities/unite.h"
#include "toolkit/widgets.h"
#include "windows/browsers/unit_details_window.h"
#include "windows/calculator/calcul_window.h"
#include "windows/openers.h"

#include <optional>

namespace {

// One trigger case: the calculator list to press in, the quantity opened first (category, index),
// and the quantity whose unit the details window should show.
struct KeyCase {
    const char* list;
    const char* quantityOpened;
    int category; // of the quantity opened
    int index;
    int detailsCategory; // of the list's own quantity
    int detailsQuantity;
};

// An auxiliary list shows units of a different quantity from the one opened. For example, AuxList5
// of gas flow (2, 2) shows temperature (1, 1), and AuxList4 shows (2, 0).
const KeyCase KeyCases[] = {
    {"FromList", "energy", 1, 8, 1, 8},
    {"ToList", "energy", 1, 8, 1, 8},
    {"AuxList1", "viscosity: its density", 2, 5, 2, 4},
    {"AuxList1", "liquid flow: the first density", 2, 1, 2, 4},
    {"AuxList2", "liquid flow: the second density", 2, 1, 2, 4},
    {"AuxList3", "gas flow: the density at normal conditions", 2, 2, 2, 4},
    {"AuxList4", "gas flow: the pressure", 2, 2, 2, 0},
    {"AuxList5", "gas flow: the temperature", 2, 2, 1, 1},
};

class UnitDetailsKeys : public RealLanguage {
protected:
    void SetUp() override {
        RealLanguage::SetUp();
        windows.emplace();
        // With a preselected unit, every list that is opened starts with a focused item.
        PreselectedUnit = 0;
        CreateCalculator();
    }
    void TearDown() override {
        // The calculator is freed before the quantity objects are reset.
        FreeCalculator();
        ResetQuantityObjects();
    }

    // The list after its quantity was opened; an auxiliary list is shown as the unit pair that
    // needs it would show it (which pair does is the calculator's own business).
    static ListBox* Opened(const KeyCase& c) {
        OpenQuantity(c.category, c.index, "title");
        auto* list = Child<ListBox>(F_Calcul, c.list);
        // The list is shown only if it was found; a null result fails the test at its ASSERT_NE
        // instead of crashing here.
        if (list != nullptr) {
            list->show();
        }
        return list;
    }

    std::optional<BrowserWindows> windows;
};

TEST_P(UnitDetailsKeys, F1AndDoubleClickShowTheFocusedUnitOfTheListsQuantity) {
    // Every case is run once with F1 and once with a double-click.
    for (bool doubleClick : {false, true}) {
        for (const KeyCase& c : KeyCases) {
            SCOPED_TRACE(testing::Message() << c.list << " of " << c.quantityOpened
                                            << (doubleClick ? ", double-click" : ", F1"));
            ListBox* list = Opened(c);
            ASSERT_NE(list, nullptr);
            // The details are closed first, so their visibility afterwards proves that this
            // trigger opened them.
            F_Unite->Close();
            // A single click moves the focus to row 1 without opening anything, so the trigger
            // that follows acts on unit 1.
            ClickListRow(list, 1);
            ASSERT_FALSE(F_Unite->isVisible()) << "a plain click opens nothing";
            if (doubleClick) {
                ClickListRow(list, 1, true);
            } else {
                QTest::keyClick(list, Qt::Key_F1);
            }
            ASSERT_TRUE(F_Unite->isVisible());
            EXPECT_EQ(F_Unite->Category, c.detailsCategory);
            EXPECT_EQ(F_Unite->Quantity, c.detailsQuantity);
            EXPECT_EQ(F_Unite->UnitIndex, 1);
            // The title is the unit's name, read from list FirstList + 3 of the list's own
            // quantity.
            EXPECT_EQ(LabelText(F_Unite, "TitleLabel"),
                      TextItem(FirstList(c.detailsCategory, c.detailsQuantity) + 3, 1));
        }
    }
}

TEST_P(UnitDetailsKeys, WithoutAFocusedUnitNothingOpens) {
    // -1 leaves the lists without a focused item, which the ASSERT below confirms.
    PreselectedUnit = -1;
    OpenQuantity(1, 8, "title");
    auto* to = Child<ListBox>(F_Calcul, "ToList");
    ASSERT_EQ(to->FocusItem(), -1);
    QTest::keyClick(to, Qt::Key_F1);
    EXPECT_FALSE(F_Unite->isVisible());
}

TEST_P(UnitDetailsKeys, OnlyF1OpensTheDetails) {
    OpenQuantity(1, 8, "title");
    auto* from = Child<ListBox>(F_Calcul, "FromList");
    // F1's neighbour key, a letter and the space bar open nothing.
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_A, Qt::Key_Space}) {
        QTest::keyClick(from, key);
        EXPECT_FALSE(F_Unite->isVisible()) << key;
    }
}

TEST_P(UnitDetailsKeys, F1AgainShowsTheNewUnitInTheOpenWindow) {
    OpenQuantity(1, 8, "title");
    auto* from = Child<ListBox>(F_Calcul, "FromList");
    ClickListRow(from, 6);
    QTest::keyClick(from, Qt::Key_F1);
    ASSERT_TRUE(F_Unite->isVisible());
    EXPECT_EQ(LabelText(F_Unite, "ValueLabel"), "3.6 E 6 J");
    // The window is already open; F1 only changes the unit it shows.
    ClickListRow(from, 2);
    QTest::keyClick(from, Qt::Key_F1);
    EXPECT_EQ(F_Unite->UnitIndex, 2);
    // List 85 holds energy's unit names, so item 2 is the name of the unit now focused.
    EXPECT_EQ(LabelText(F_Unite, "TitleLabel"), TextItem(85, 2));
    EXPECT_TRUE(seams.messages.empty());
}

VK_BOTH_LANGUAGES(UnitDetailsKeys);

} // namespace
