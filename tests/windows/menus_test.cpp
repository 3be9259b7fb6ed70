/*
 * Tests the main window's menus on a ProgramTest fixture. It checks the nine menu-bar entries and
 * each popup's item texts against the fixture's text lists. It checks the File menu's hints and
 * quit items and the settings bytes written at shut-down. It checks the openers that create the
 * current quantity, its auxiliary quantities and the calculator window. Texts and ListTexts turn a
 * popup and a fixture list into comparable string vectors. ClickMenuItem drives a menu with real
 * mouse clicks, while most tests trigger the actions directly. The tests read program state
 * through CurrentQuantity, AuxQuantities, F_Calcul, PreselectedUnit and the recorder's messages.
 */
#include "program_fixture.h"
#include "quantities/unite.h"
#include "toolkit/hints.h"
#include "toolkit/widgets.h"
#include "windows/calculator/calcul_window.h"
#include "windows/openers.h"

#include <QApplication>
#include <QTest>
#include <ostream>
#include <string>
#include <typeinfo>

namespace {

// Every test starts from StartWithBothLanguages, run in SetUp before each test body.
class MainMenus : public ProgramTest {
protected:
    void SetUp() override { StartWithBothLanguages(); }

    // Maps each item to its text, and each separator to "-", so one vector comparison checks where
    // the separators stand as well as the texts; an empty menu gives an empty vector.
    static std::vector<std::string> Texts(const PopupMenu* menu) {
        std::vector<std::string> texts;
        for (int i = 0; i < menu->ItemCount(); ++i) {
            texts.push_back(menu->Item(i)->isSeparator() ? "-" : menu->Item(i)->text().toStdString());
        }
        return texts;
    }

    // Builds the expected texts of a menu from the first count entries of fixture list `list`, in
    // order; for example, ListTexts(2, 2) gives entries 0 and 1 of list 2.
    static std::vector<std::string> ListTexts(int list, int count) {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) {
            texts.push_back(FixtureText('F', list, i));
        }
        return texts;
    }

    // Opens menu-bar entry `entry` and clicks item `item` of its popup, as a user does.
    void ClickMenuItem(int entry, PopupMenu* menu, int item) {
        QMenuBar* bar = window->MenuBar;
        // Clicks the centre of the entry's rectangle in the bar, which opens that entry's popup.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[entry]).center());
        // The popup must be on screen before one of its item rectangles gives a point worth
        // clicking. On failure, ASSERT returns from this helper only, so the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->Item(item)).center());
    }
};

// Entries 0 to 8 of list 0 fill the bar in order. The bar spans the 1024-pixel width from the
// top-left corner, and it is drawn inside the window because it is not the native bar.
TEST_F(MainMenus, MenuBarHoldsTheNineMenusOfListZero) {
    ASSERT_EQ(window->MenuBar->ItemCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(window->MenuBar->Item(i)->text().toStdString(), FixtureText('F', 0, i));
    }
    EXPECT_EQ(window->MenuBar->geometry(), QRect(0, 0, 1024, window->MenuBar->height()));
    EXPECT_FALSE(window->MenuBar->isNativeMenuBar());
}

// Positions 3, 5 and 8 are separators. Entry 5 of list 1 is missing from the menu, because it is
// the text the hints item takes once switched on, and position 9 shows entry 8.
TEST_F(MainMenus, FileMenuItemsByPositionWithSeparatorsAtThreeFiveAndEight) {
    const std::vector<std::string> expected = {FixtureText('F', 1, 0),
                                               FixtureText('F', 1, 1),
                                               FixtureText('F', 1, 2),
                                               "-",
                                               FixtureText('F', 1, 4),
                                               "-",
                                               FixtureText('F', 1, 6),
                                               FixtureText('F', 1, 7),
                                               "-",
                                               FixtureText('F', 1, 8)};
    EXPECT_EQ(Texts(window->FileMenu), expected);
    // Items 0 and 1 open submenus rather than acting; the spare submenu has no items.
    EXPECT_EQ(window->FileMenu->Item(0)->menu(), window->LanguageMenu);
    EXPECT_EQ(window->FileMenu->Item(1)->menu(), window->SpareMenu);
    EXPECT_EQ(window->SpareMenu->ItemCount(), 0);
    EXPECT_EQ(Texts(window->LanguageMenu), ListTexts(2, 2));
}

// Names a test instance; the instantiation's lambda turns `name` into the test-name suffix.
struct MenuCase {
    const char* name;
    // With -1, the menu is reached through window->SIMenu instead of the bar.
    int entry; // in the menu bar; -1 for a submenu
    // The menu must show the first `count` entries of this fixture list.
    int list;
    int count;
};

// gtest prints a parameter with this; for example, the Tables case prints "Tables: 3 items of list
// 4".
void PrintTo(const MenuCase& c, std::ostream* out) {
    *out << c.name << ": " << std::to_string(c.count) << " items of list " << std::to_string(c.list);
}

// Bar entry 0 (File) is checked by its own test. The category menus at bar entries 1 to 6 take
// lists 9 to 14, which is 9 plus the category, the same offset the calculator titles use.
const MenuCase MenuCases[] = {
    {"Category0", 1, 9, 6},   {"Category1", 2, 10, 21}, {"Category2", 3, 11, 7},
    {"Category3", 4, 12, 16}, {"Category4", 5, 13, 2},  {"Category5", 6, 14, 3},
    {"Tables", 7, 4, 3},      {"SI", -1, 5, 6},         {"Help", 8, 6, 3},
};

class MenuStructure : public MainMenus, public testing::WithParamInterface<MenuCase> {};

TEST_P(MenuStructure, ItemsTakeTheirListsTexts) {
    const MenuCase& c = GetParam();
    const PopupMenu* menu =
        c.entry < 0 ? window->SIMenu : static_cast<PopupMenu*>(window->MenuBar->Item(c.entry)->menu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Texts(menu), ListTexts(c.list, c.count));
}

// gtest requires parameter names made only of letters, digits and underscores, which these case
// names are.
INSTANTIATE_TEST_SUITE_P(Menus, MenuStructure, testing::ValuesIn(MenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenus, SeparatorsAndTheItemWithoutActionDoNothing) {
    // Items 3, 5 and 8 are separators and item 6 carries no action. Triggering any of them must
    // not close the window, show a message or open the calculator.
    for (int item : {3, 5, 6, 8}) {
        window->FileMenu->Item(item)->trigger();
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(closedSpy->count(), 0);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(F_Calcul->isVisible(), false);
}

// One trigger swaps the item's text to entry 5 of list 1 and turns on both HintsShown() and
// HintsEnabled. The settings bytes only differ from the defaults in the quit test by their last
// byte, 0x01 here against 0x00 there.
TEST_F(MainMenus, HintsToggleFlipsTheSwitchTheTextAndTheStoredByte) {
    QAction* hints = window->FileMenu->Item(4);
    ASSERT_EQ(hints->text().toStdString(), FixtureText('F', 1, 4));
    ASSERT_FALSE(HintsShown());
    hints->trigger();
    EXPECT_EQ(hints->text().toStdString(), FixtureText('F', 1, 5));
    EXPECT_TRUE(HintsShown());
    EXPECT_TRUE(HintsEnabled);
    EXPECT_EQ(Settings(), std::nullopt) << "written only at shut-down";
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_EQ(Settings(), (Bytes{0x46, 0x04, 0, 0, 0, 0x01}));
}

// The item flips the state rather than setting it, so two triggers restore the text and hide the
// hints.
TEST_F(MainMenus, HintsToggleTwiceIsOffAgain) {
    window->FileMenu->Item(4)->trigger();
    window->FileMenu->Item(4)->trigger();
    EXPECT_EQ(window->FileMenu->Item(4)->text().toStdString(), FixtureText('F', 1, 4));
    EXPECT_FALSE(HintsShown());
}

// Item 9 quits. The spy sees exactly one close, and with hints never switched on the stored last
// byte is 0x00.
TEST_F(MainMenus, QuitClosesTheWindowAndWritesTheDefaults) {
    window->FileMenu->Item(9)->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(closedSpy->count(), 1);
    EXPECT_EQ(Settings(), (Bytes{0x46, 0x04, 0, 0, 0, 0x00}));
}

// A fresh start preselects unit 0. A click at (500, 400), well below the menu bar, clears the
// preselection to -1.
TEST_F(MainMenus, ClientAreaClickClearsThePreselectedUnit) {
    ASSERT_EQ(PreselectedUnit, 0);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(500, 400));
    EXPECT_EQ(PreselectedUnit, -1);
}

// Category 2, item 2 (bar entry 3) makes a TUnitDebG with TUnitMVol in slots 1 to 3, TUnitPres in
// slot 4 and TUnitTemp in slot 5, and its calculator is titled from list 11, item 2. Opening the
// temperature item afterwards must reuse those same auxiliary objects and the same calculator
// window.
TEST_F(MainMenus, GasFlowFromTheMenuCreatesItsFiveAuxiliariesAndTemperatureKeepsThem) {
    ClickMenuItem(3, window->CategoryMenus[2], 2);
    ASSERT_NE(dynamic_cast<TUnitDebG*>(CurrentQuantity.get()), nullptr);
    for (int slot : {1, 2, 3}) {
        EXPECT_NE(dynamic_cast<TUnitMVol*>(AuxQuantities[slot].get()), nullptr) << slot;
    }
    EXPECT_NE(dynamic_cast<TUnitPres*>(AuxQuantities[4].get()), nullptr);
    EXPECT_NE(dynamic_cast<TUnitTemp*>(AuxQuantities[5].get()), nullptr);
    ASSERT_NE(F_Calcul, nullptr);
    EXPECT_TRUE(F_Calcul->isVisible());
    EXPECT_EQ(F_Calcul->Title(), FixtureText('F', 11, 2));

    // Slot 0 stays null and is not compared. Comparing the raw pointers shows that the objects
    // were kept, not recreated with equal types.
    std::array<const TUnite*, 6> before{};
    for (std::size_t slot = 1; slot < 6; ++slot) {
        before[slot] = AuxQuantities[slot].get();
    }
    TF_Calcul* calculator = F_Calcul;
    ClickMenuItem(2, window->CategoryMenus[1], 1);
    EXPECT_NE(dynamic_cast<TUnitTemp*>(CurrentQuantity.get()), nullptr);
    for (std::size_t slot = 1; slot < 6; ++slot) {
        EXPECT_EQ(AuxQuantities[slot].get(), before[slot]) << slot;
    }
    EXPECT_EQ(F_Calcul, calculator) << "the same calculator is retitled";
    EXPECT_EQ(F_Calcul->Title(), FixtureText('F', 10, 1));
}

// The calculator's Exit button hides it and clears CurrentQuantity while the main window stays
// open. The next opener must still work, this time with no unit focused, unlike the 0 focused on a
// fresh start.
TEST_F(MainMenus, TheCalculatorsExitLeavesTheMainWindowWhoseMenusOpenTheNextQuantity) {
    ClickMenuItem(1, window->CategoryMenus[0], 0);
    ASSERT_TRUE(F_Calcul->isVisible());
    QTest::mouseClick(F_Calcul->ExitButton, Qt::LeftButton);
    EXPECT_FALSE(F_Calcul->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(CurrentQuantity, nullptr);
    ClickMenuItem(2, window->CategoryMenus[1], 1);
    EXPECT_NE(dynamic_cast<TUnitTemp*>(CurrentQuantity.get()), nullptr);
    EXPECT_TRUE(F_Calcul->isVisible());
    EXPECT_EQ(F_Calcul->FromList->FocusItem(), -1) << "no unit preselected after the exit";
    EXPECT_TRUE(seams.messages.empty());
}

// `opener` is the QAction's object name, found with findChild. `mvolSlots` is how many leading
// slots, counting from 1, must hold a TUnitMVol.
struct AuxCase {
    const char* opener;
    int mvolSlots;
};

void PrintTo(const AuxCase& c, std::ostream* out) {
    *out << c.opener << ": " << std::to_string(c.mvolSlots) << " densities";
}

class AuxiliaryQuantities : public MainMenus, public testing::WithParamInterface<AuxCase> {};

TEST_P(AuxiliaryQuantities, DensitiesCreatedForTheQuantitiesThatNeedThem) {
    const AuxCase& c = GetParam();
    QAction* item = window->findChild<QAction*>(c.opener);
    ASSERT_NE(item, nullptr);
    item->trigger();
    for (std::size_t slot = 1; slot < 6; ++slot) {
        // For OpenDebL with 2, slots 1 and 2 must be TUnitMVol and slots 3 to 5 must not; with 0,
        // no slot may hold one.
        const bool expected = static_cast<int>(slot) <= c.mvolSlots;
        EXPECT_EQ(dynamic_cast<TUnitMVol*>(AuxQuantities[slot].get()) != nullptr, expected) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Openers, AuxiliaryQuantities,
                         testing::Values(AuxCase{"OpenDebL", 2}, AuxCase{"OpenVisc", 1},
                                         AuxCase{"OpenLong", 0}, AuxCase{"OpenMVol", 0}),
                         [](const auto& info) { return std::string(info.param.opener); });

// For every entry of QuantityOpeners, the action at its Category and Index carries its Name.
// Triggering that action must make a quantity whose dynamic class, Category and Quantity match the
// entry, shown in a calculator titled from list 9 + Category.
TEST_F(MainMenus, EveryOpenerCreatesItsQuantityInMenuOrder) {
    for (const QuantityOpener& opener : QuantityOpeners) {
        QAction* item = window->CategoryMenus[static_cast<std::size_t>(opener.Category)]->Item(opener.Index);
        EXPECT_EQ(item->objectName().toStdString(), opener.Name);
        item->trigger();
        ASSERT_NE(CurrentQuantity, nullptr) << opener.Name;
        // The handler is named after the class: OpenLong makes a TUnitLong.
        const TUnite& made = *CurrentQuantity;
        // typeid names depend on the compiler. The check assumes the Itanium form, where a class
        // name appears as its length followed by its letters. substr(4) drops the "Open" prefix,
        // so OpenLong expects a name ending in "9TUnitLong".
        const std::string className = typeid(made).name();
        const std::string expectedClass = "TUnit" + std::string(opener.Name).substr(4);
        EXPECT_TRUE(className.ends_with(std::to_string(expectedClass.size()) + expectedClass))
            << opener.Name << " made " << className;
        EXPECT_EQ(CurrentQuantity->Category, opener.Category) << opener.Name;
        EXPECT_EQ(CurrentQuantity->Quantity, opener.Index) << opener.Name;
        EXPECT_TRUE(F_Calcul->isVisible()) << opener.Name;
        EXPECT_EQ(F_Calcul->Title(), FixtureText('F', 9 + opener.Category, opener.Index)) << opener.Name;
    }
    EXPECT_TRUE(seams.messages.empty());
}

} // namespace

namespace {

// Triggered directly, the same opener focuses unit 0 on a fresh start. After a client-area click
// has cleared the preselection, it focuses none, so FocusItem follows PreselectedUnit.
TEST_F(MainMenus, FreshStartFocusesUnitZeroAndAClientClickFocusesNone) {
    window->CategoryMenus[1]->Item(1)->trigger();
    EXPECT_EQ(F_Calcul->FromList->FocusItem(), 0);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(500, 400));
    window->CategoryMenus[1]->Item(1)->trigger();
    EXPECT_EQ(F_Calcul->FromList->FocusItem(), -1);
}

} // namespace
