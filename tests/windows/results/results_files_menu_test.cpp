/*
 * Drives the File menu with real mouse clicks and checks the results-file manager it opens. One
 * record is appended to a results file in the program directory before start-up, so the manager
 * has exactly one file to list. The manager and the window it leads to each run a modal loop that
 * blocks the clicking call, so the checks run from zero-delay timer callbacks queued into those
 * loops. The callbacks store what they see in a ManagerSeen, and the expectations read it only
 * after the loops have ended.
 */
#include "modal_safety.h"
#include "mouse_clicks.h"
#include "program_fixture.h"
#include "real_language.h"
#include "windows/preview/preview_window.h"
#include "report/report.h"
#include "results/results_file.h"
#include "windows/results/results_file_manager.h"
#include "toolkit/widgets.h"

#include <QTest>
#include <QTimer>

namespace {

// Index into the menu bar's actions of the File entry; ResultsFilesItem is the position passed to
// FileMenu->Item.
constexpr int FileEntry = 0;
constexpr int ResultsFilesItem = 7;

// Filled in from inside the modal loops. The expectations run later on these copies, so a failure
// is reported by the test body rather than lost inside a lambda.
struct ManagerSeen {
    bool modal = false;
    std::string title;
    std::vector<std::string> listed;
    std::string pageTotal;
    bool previewModal = false;
    std::uint8_t reportLanguage = 0;
};

// File > Results files, as a user picks it from the menu bar: the manager lists the program
// directory's results files, and a double-clicked file's preview runs over it.
TEST_F(ProgramTest, FileResultsFilesOpensTheManagerOverTheProgramDirectory) {
    ResultRecord r;
    r.QuantityName = "Longueur";
    r.ResultLine = " 1 m  =  3.28084 ft";
    // Written before start-up, so the manager finds this file when it first lists the directory.
    ASSERT_EQ(AppendResult(dir.PathWithSeparator(), "Velkoran.uni", r), AppendFailure::None);
    StartWithBothLanguages();
    ModalSafety safety;

    QMenuBar* bar = window->MenuBar;
    // Opens the File menu by clicking the centre of its bar entry; the wait makes sure the menu is
    // shown before its item geometry is used.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[FileEntry]).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->FileMenu));
    ManagerSeen seen;
    // With zero delay this fires only once an event loop spins, which is inside the manager's
    // modal loop started by the click below. If the manager never opened, it returns and leaves
    // seen at its defaults, so the expectations fail.
    QTimer::singleShot(0, [&seen] {
        if (F_Fichiers == nullptr) {
            return;
        }
        seen.modal = F_Fichiers->isVisible() && Form::RunningModalForm() == F_Fichiers;
        seen.title = F_Fichiers->Title();
        for (int row = 0; row < F_Fichiers->FileList->FileCount(); ++row) {
            seen.listed.push_back(F_Fichiers->FileList->FileName(row));
        }
        FileGrid* list = F_Fichiers->FileList;
        // Centre of row 0's cell, in viewport coordinates, because the double-click goes to the
        // viewport.
        const QPoint row = list->visualRect(list->model()->index(0, 0)).center();
        MouseDoubleClick(list->viewport(), Qt::LeftButton, row);
        // Queued before the two button clicks, so it runs in the next loop that spins. It reads
        // the preview and leaves it through its Exit button, so the manager's flow can go on.
        QTimer::singleShot(0, [&seen] {
            if (F_Visu == nullptr) {
                return;
            }
            seen.previewModal = F_Visu->isVisible() && Form::RunningModalForm() == F_Visu;
            seen.pageTotal = F_Visu->PageTotalLabel->Text();
            seen.reportLanguage = F_Visu->Report.LanguageChar;
            QTest::mouseClick(F_Visu->ExitButton, Qt::LeftButton);
        });
        QTest::mouseClick(F_Fichiers->PrintButton, Qt::LeftButton);
        // Closing the manager ends its modal loop, which lets the menu click below return.
        QTest::mouseClick(F_Fichiers->CloseButton, Qt::LeftButton);
    });
    QMenu* menu = window->FileMenu;
    // This click blocks until the manager closes; everything recorded in seen happens during it.
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(window->FileMenu->Item(ResultsFilesItem)).center());

    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.title, FixtureText('F', 19, 0));
    EXPECT_EQ(seen.listed, std::vector<std::string>{"Velkoran.uni"});
    EXPECT_TRUE(seen.previewModal);
    EXPECT_EQ(seen.pageTotal, "1");
    EXPECT_EQ(seen.reportLanguage, 'F');
    // Once closed, the manager is freed and its global pointer is set back to null.
    EXPECT_EQ(F_Fichiers, nullptr);
    EXPECT_TRUE(seams.messages.empty());
}

} // namespace
