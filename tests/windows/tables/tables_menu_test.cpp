/*
 * Drives the Tables menu through real mouse clicks and key presses, once in French and once in
 * English, and checks the six SI table windows, the constants window and the multiples window it
 * opens. Each test runs with a letter parameter: SetUp starts the program from both language files
 * and switches to English for 'E'. ClickTablesItem opens the menu from the bar and clicks an item
 * or an SI submenu entry. RunModalItem builds on it for items that show a modal window, inspecting
 * and closing that window from a polling timer so the checks can act while the window is up.
 * Several tests also require that seams recorded no message.
 */
#include "program_fixture.h"
#include "quantities/text_store.h"
#include "scroll_clicks.h"
#include "toolkit/widgets.h"
#include "windows/tables/constantes_window.h"
#include "windows/tables/multiples_window.h"
#include "windows/tables/si_table_window.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Index of the Tables entry among the menu bar's actions, used to find where to click on the bar.
constexpr int TablesEntry = 7;

// The program started from both real language files, French first as a new user gets it.
class TablesMenu : public ProgramTest, public testing::WithParamInterface<char> {
protected:
    // Both language files are put in place before Start, so either language can be switched to
    // later in the same run.
    void SetUp() override {
        for (const Language& language : Languages) {
            PutRealLanguage(language);
        }
        Start();
        ASSERT_TRUE(window->StartedOk());
        // Item 1 of the language menu is the one that must leave LanguageLetter at 'E', as the
        // assertion below checks; for 'F' the start-up language is kept.
        if (GetParam() == 'E') {
            window->LanguageMenu->Item(1)->trigger();
        }
        ASSERT_EQ(LanguageLetter, GetParam());
    }

    // Opens the Tables menu from the bar and clicks item `item`, or in the SI submenu item
    // `siItem`, as a user does.
    void ClickTablesItem(int item, int siItem = -1) {
        QMenuBar* bar = window->MenuBar;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[TablesEntry]).center());
        PopupMenu* menu = window->TablesMenu;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        if (siItem < 0) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->Item(item)).center());
            return;
        }
        // Item 0 of the Tables menu opens the SI submenu: making it active and pressing Right
        // opens that submenu the way the keyboard does, without hovering.
        menu->setActiveAction(menu->Item(0));
        QTest::keyClick(menu, Qt::Key_Right);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->SIMenu));
        QTest::mouseClick(window->SIMenu, Qt::LeftButton, {},
                          window->SIMenu->actionGeometry(window->SIMenu->Item(siItem)).center());
    }

    // Clicks a Tables item that opens a modal window; inspect runs on it while it is shown, then
    // its close button is clicked. Returns the window, which must be gone by then.
    QPointer<Form> RunModalItem(int item, const std::function<void(Form*)>& inspect) {
        // A QPointer, so it reads null once the window it points to is deleted; the tests use that
        // to prove the window was freed.
        QPointer<Form> shown;
        // Opening the menu runs the event loop already: wait for the modal window itself.
        QTimer poll;
        int attempts = 0;
        poll.setInterval(10);
        // Checks every 10 ms for up to 500 ticks, about five seconds. If no modal window appears
        // by then, the timer stops with shown left null and inspect is never run.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            Form* modal = Form::RunningModalForm();
            if (modal == nullptr && ++attempts < 500) {
                return;
            }
            poll.stop();
            shown = modal;
            if (modal != nullptr) {
                inspect(modal);
                // Clicking the close button ends the modal window; then ClickTablesItem can return
                // and the wait below sees the timer stopped.
                QTest::mouseClick(modal->findChild<Button*>("CloseButton"), Qt::LeftButton);
            }
        });
        poll.start();
        ClickTablesItem(item);
        // The timer stops itself in both cases, found or timed out, so this wait succeeds unless
        // the callback never runs.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !poll.isActive(); }));
        EXPECT_EQ(Form::RunningModalForm(), nullptr);
        return shown;
    }
};

// For each SI table, opening it twice must give one and the same non-modal window: the pointer
// stays the same and exactly one top-level widget carries the table's object name.
TEST_P(TablesMenu, EachSIItemShowsItsResidentTableNotModallyAndAgainTheSameOne) {
    for (const SITableInfo& info : AllSITables()) {
        SCOPED_TRACE(info.componentName);
        TF_SITable* table = SITableWindow(info.table);
        ASSERT_NE(table, nullptr);
        // The SI submenu's items are in the same order as the SITable values, so the enum value
        // converts to the item index.
        ClickTablesItem(0, static_cast<int>(info.table));
        EXPECT_TRUE(table->isVisible());
        EXPECT_FALSE(table->isModal());
        EXPECT_EQ(table->SubtitlePanel->Text(), TextItem(info.fixedList, 0));
        ClickTablesItem(0, static_cast<int>(info.table));
        EXPECT_EQ(SITableWindow(info.table), table);
        int named = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            named += w->objectName() == info.componentName ? 1 : 0;
        }
        EXPECT_EQ(named, 1) << "no second window is made";
        // Closed at the end of each pass so the next table starts from a clean screen.
        table->Close();
    }
    EXPECT_TRUE(seams.messages.empty());
}

// Tables > SI units > Base units, the ampere's definition, then on to the derived units and down to
// their 46th row.
TEST_P(TablesMenu, BaseUnitsTheAmperesDefinitionAndOnToTheDerivedUnits) {
    // SI submenu item 0 is the base units table, F_SIBase, as the next assertion requires.
    ClickTablesItem(0, 0);
    ASSERT_TRUE(F_SIBase->isVisible());
    EXPECT_EQ(F_SIBase->RowLabels[1][3]->Text(), TextItem(255, 4));
    std::string definitionTitle;
    // The definition button opens a modal window and the click does not return while it runs; a
    // zero timer fires inside that window's event loop, reads its title and closes it.
    QTimer::singleShot(0, [&] {
        if (Form* shown = Form::RunningModalForm()) {
            definitionTitle = shown->findChild<Label*>("TitleLabel")->Text();
            shown->Close();
        }
    });
    QTest::mouseClick(F_SIBase->DefinitionButtons[3], Qt::LeftButton);
    EXPECT_EQ(definitionTitle, TextItem(255, 4));
    EXPECT_TRUE(F_SIBase->isVisible());
    QTest::mouseClick(F_SIBase->NavigationButtons[0], Qt::LeftButton);
    EXPECT_FALSE(F_SIBase->isVisible());
    EXPECT_TRUE(F_SIDerive->isVisible());
    // The expectation below rests on each arrow click moving one row: the 17th label, index 16,
    // then shows row 16 + 29 = 45 counted from 0, that is the 46th.
    for (int i = 0; i < 29; ++i) {
        ClickScrollArrow(F_SIDerive->RowsScrollBar, true);
    }
    EXPECT_EQ(F_SIDerive->RowLabels[0][16]->Text(), TextItem(258, 46)) << "the 46th row";
    F_SIDerive->Close();
    EXPECT_TRUE(seams.messages.empty());
}

TEST_P(TablesMenu, ConstantsAreShownModallyAndFreedWhenClosed) {
    std::string title, lastSideRow;
    // Everything about the window is read inside inspect, since the window is deleted once
    // RunModalItem returns.
    const QPointer<Form> shown = RunModalItem(1, [&](Form* w) {
        auto* constants = dynamic_cast<TF_Constantes*>(w);
        ASSERT_NE(constants, nullptr);
        EXPECT_EQ(F_Constantes, constants);
        EXPECT_TRUE(constants->isModal());
        title = constants->Title();
        // With one row per click, side label 21 after 30 clicks shows row 51 from 0, which the
        // test expects to be item 52 of list 281.
        for (int i = 0; i < 30; ++i) {
            ClickScrollArrow(constants->SideScrollBar, true);
        }
        lastSideRow = constants->SideRowLabels[0][21]->Text();
    });
    EXPECT_EQ(title, TextItem(277, 0));
    EXPECT_EQ(lastSideRow, TextItem(281, 52));
    // Both the QPointer and the F_Constantes global must be null: the window is deleted on close
    // and the global is cleared.
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(F_Constantes, nullptr);
    EXPECT_TRUE(seams.messages.empty());
}

TEST_P(TablesMenu, MultiplesShowTheSixteenPrefixesExaToAtto) {
    std::vector<std::string> prefixes;
    const QPointer<Form> shown = RunModalItem(2, [&](Form* w) {
        auto* multiples = dynamic_cast<TF_Multiples*>(w);
        ASSERT_NE(multiples, nullptr);
        EXPECT_EQ(F_Multiples, multiples);
        // Two columns of eight rows each, read row by row and alternating column 0 and column 1,
        // so the vector holds r0c0, r0c1, r1c0 and so on; list 250 must hold them in that same
        // interleaved order from item 1 to 16.
        for (int r = 0; r < 8; ++r) {
            prefixes.push_back(multiples->RowLabels[0][0][r]->Text());
            prefixes.push_back(multiples->RowLabels[1][0][r]->Text());
        }
    });
    ASSERT_EQ(prefixes.size(), 16u);
    EXPECT_EQ(prefixes.front(), "exa");
    EXPECT_EQ(prefixes.back(), "atto");
    for (int item = 1; item <= 16; ++item) {
        EXPECT_EQ(prefixes[item - 1], TextItem(250, item));
    }
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(F_Multiples, nullptr);
}

TEST_P(TablesMenu, TheLanguageSwitchReappliesTheTablesTexts) {
    const std::string baseTitle = F_SIBase->Title();
    // Picks the language the test is not currently in: item 0 for 'E', item 1 for 'F'.
    window->LanguageMenu->Item(GetParam() == 'E' ? 0 : 1)->trigger();
    for (const SITableInfo& info : AllSITables()) {
        TF_SITable* table = SITableWindow(info.table);
        // The tables were created in the first language; after the switch, their subtitle and
        // first row label must come from the new language's lists.
        EXPECT_EQ(table->SubtitlePanel->Text(), TextItem(info.fixedList, 0)) << info.componentName;
        EXPECT_EQ(table->RowLabels[0][0]->Text(), TextItem(info.fixedList + 1, 1)) << info.componentName;
    }
    // F_SIBase's window title is expected to stay as it was before the switch.
    EXPECT_EQ(F_SIBase->Title(), baseTitle);
    EXPECT_TRUE(seams.messages.empty());
}

// Closing the main window must delete every SI table, leaving each SITableWindow lookup null.
TEST_P(TablesMenu, ShutDownFreesTheSixTables) {
    ASSERT_TRUE(CloseMainWindow());
    for (const SITableInfo& info : AllSITables()) {
        EXPECT_EQ(SITableWindow(info.table), nullptr) << info.componentName;
    }
}

// Names the two instances English and French in test output instead of by parameter index.
INSTANTIATE_TEST_SUITE_P(BothLanguages, TablesMenu, testing::Values('F', 'E'),
                         [](const auto& info) { return info.param == 'E' ? "English" : "French"; });

} // namespace
