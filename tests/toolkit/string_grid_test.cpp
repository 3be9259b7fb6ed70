/*
 * Exercises StringGrid as a Qt item view. The fixture builds a 100-row grid with a narrow empty
 * first column and four text columns, whole-row selection and a vertical scroll bar only. Its
 * click and double-click handlers record the focused row at the moment they run. The tests set and
 * read the grid through its own API, then check the result through the underlying view, model,
 * selection model and header, so both sides must agree. Clicks go to the viewport at cell centres
 * taken from visualRect, and keys go to the grid. PaintCounter counts viewport paints to show that
 * BeginUpdate and EndUpdate nest and hold painting back.
 */
#include "base/errors.h"
#include "mouse_clicks.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    // Filters the widget's events from construction on, so only paints after the counter is made
    // are counted.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false passes every event on, so counting never stops the widget from painting.
        return false;
    }
};

// A grid laid out as the list of all units lays out its own: a spacer column, then four.
class Grid : public testing::Test {
protected:
    static constexpr int Rows = 100;
    // The widths sum to 485, less than the grid's 520, and the test expects no horizontal scroll
    // bar.
    static constexpr int Widths[5] = {5, 200, 80, 100, 100};

    void SetUp() override {
        form.SetBounds(0, 0, 600, 400);
        grid = new StringGrid(&form, "UnitGrid");
        grid->SetBounds(10, 10, 520, 330);
        grid->SetColumnCount(5);
        for (int c = 0; c < 5; ++c) {
            grid->SetColumnWidth(c, Widths[c]);
        }
        grid->SetRowHeight(16);
        grid->SetGridLines(false);
        grid->SetRowSelect(true);
        grid->SetScrollBars(ScrollBars::Vertical);
        grid->SetFontDesc("arial-10");
        grid->SetRowCount(Rows);
        for (int r = 0; r < Rows; ++r) {
            // Column 0 stays empty as the spacer. Other cells read "r<row>c<column>", so row 7,
            // column 2 holds "r7c2".
            for (int c = 1; c < 5; ++c) {
                grid->SetCell(c, r, "r" + std::to_string(r) + "c" + std::to_string(c));
            }
        }
        // Each handler reads FocusRow when it runs, so the recorded value shows whether the focus
        // had already moved.
        grid->OnClick([this] { clicks.push_back(grid->FocusRow()); });
        grid->OnDoubleClick([this] { doubleClicks.push_back(grid->FocusRow()); });
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override { form.Close(); }

    QPoint CellCentre(int column, int row) const {
        // Rectangles come from the view in viewport coordinates, which is where the mouse events
        // are sent.
        return grid->visualRect(grid->model()->index(row, column)).center();
    }
    void Click(int column, int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(column, row));
    }
    void DoubleClick(int column, int row) {
        MouseDoubleClick(grid->viewport(), Qt::LeftButton, CellCentre(column, row));
    }
    // The row under the viewport's top pixel, read from the view itself rather than from TopRow.
    int RowAtTopOfView() const { return grid->rowAt(0); }

    Form form{"F_Grid"};
    StringGrid* grid = nullptr;
    std::vector<int> clicks, doubleClicks;
};

TEST_F(Grid, HoldsItsCellsColumnsAndRowsAsSet) {
    EXPECT_EQ(grid->ColumnCount(), 5);
    EXPECT_EQ(grid->RowCount(), Rows);
    EXPECT_EQ(grid->Cell(2, 7), "r7c2");
    EXPECT_EQ(grid->Cell(0, 7), "") << "the spacer column stays empty";
    int left = 0;
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grid->ColumnWidth(c), Widths[c]);
        // Each column starts where the widths before it end: 0, 5, 205, 285, 385.
        EXPECT_EQ(grid->columnViewportPosition(c), left) << c;
        left += Widths[c];
    }
    EXPECT_EQ(grid->RowHeight(), 16);
    EXPECT_EQ(grid->rowViewportPosition(3) - grid->rowViewportPosition(2), 16);
    EXPECT_FALSE(grid->showGrid());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    EXPECT_EQ(grid->font(), FontFromDescriptor("arial-10"));
    // Only whole rows count: the viewport height divided by 16, rounded down.
    EXPECT_EQ(grid->VisibleRowCount(), grid->viewport()->height() / 16);
    // Shrinking keeps the surviving rows' text. Growing again adds an empty row rather than
    // bringing back the dropped "r3c1".
    grid->SetRowCount(3);
    EXPECT_EQ(grid->Cell(1, 2), "r2c1");
    grid->SetRowCount(4);
    EXPECT_EQ(grid->Cell(1, 3), "") << "a new row is empty";
}

TEST_F(Grid, CellsOutsideTheGridAreAnIndexError) {
    // Column 5 and row Rows are each one past the last. Any index outside the grid throws
    // ListIndexError rather than being clamped.
    EXPECT_THROW(grid->SetCell(5, 0, "x"), ListIndexError);
    EXPECT_THROW((void)grid->Cell(0, Rows), ListIndexError);
    EXPECT_THROW((void)grid->Cell(-1, 0), ListIndexError);
    EXPECT_THROW(grid->SetFocusRow(Rows), ListIndexError);
    EXPECT_THROW(grid->SetTopRow(-1), ListIndexError);
    EXPECT_THROW(grid->SetColumnWidth(7, 10), ListIndexError);
}

// Keyboard focus alone picks no row. FocusRow and FocusColumn stay −1 until a click, a key move or
// SetFocusRow picks one.
TEST_F(Grid, NoRowIsFocusedUntilOneIsPickedNotEvenWithTheKeyboardFocus) {
    EXPECT_EQ(grid->FocusRow(), -1);
    grid->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(grid->FocusRow(), -1);
    EXPECT_EQ(grid->FocusColumn(), -1);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->FocusRow(), 0) << "the first move lands on row 0";
}

TEST_F(Grid, AClickFocusesTheWholeRowThenRunsTheHandler) {
    Click(3, 5);
    EXPECT_EQ(grid->FocusRow(), 5);
    EXPECT_EQ(grid->FocusColumn(), 3);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(5, {}));
    EXPECT_EQ(clicks, (std::vector<int>{5}));
    EXPECT_TRUE(doubleClicks.empty());
    // A Ctrl-click on the row that is already focused must not take the focus away from it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(3, 5));
    EXPECT_EQ(grid->FocusRow(), 5) << "Ctrl+click leaves the row chosen";
}

TEST_F(Grid, WithoutRowSelectAClickSelectsOneCell) {
    grid->SetRowSelect(false);
    Click(2, 4);
    EXPECT_EQ(grid->FocusRow(), 4);
    EXPECT_FALSE(grid->selectionModel()->isRowSelected(4, {}));
    EXPECT_TRUE(grid->selectionModel()->isSelected(grid->model()->index(4, 2)));
}

TEST_F(Grid, ADoubleClickRunsItsHandlerOnTheRowDoubleClicked) {
    Click(1, 2);
    // The earlier click on row 2 means the double-click has to move the focus to row 7 as well as
    // run its handler.
    DoubleClick(1, 7);
    EXPECT_EQ(doubleClicks, (std::vector<int>{7}));
    EXPECT_EQ(grid->FocusRow(), 7);
    // A right-button double-click reaches the viewport but runs no handler.
    MouseDoubleClick(grid->viewport(), Qt::RightButton, CellCentre(1, 8));
    EXPECT_EQ(doubleClicks.size(), 1u) << "only the left button";
}

TEST_F(Grid, ArrowAndPagingKeysMoveTheFocusedRowAndKeepItInView) {
    grid->setFocus();
    Click(1, 0);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->FocusRow(), 2);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->FocusRow(), 1);
    QTest::keyClick(grid, Qt::Key_PageDown);
    const int paged = grid->FocusRow();
    // PageDown from row 1 moves by about a visible page, so it reaches at least VisibleRowCount −
    // 1.
    EXPECT_GE(paged, grid->VisibleRowCount() - 1);
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_GT(grid->FocusRow(), paged);
    EXPECT_GT(grid->TopRow(), 0) << "the view follows the focused row";
    EXPECT_LE(grid->TopRow(), grid->FocusRow());
    // After paging, the focused row lies between TopRow and TopRow + VisibleRowCount − 1.
    EXPECT_LT(grid->FocusRow(), grid->TopRow() + grid->VisibleRowCount());
    QTest::keyClick(grid, Qt::Key_PageUp);
    QTest::keyClick(grid, Qt::Key_PageUp);
    QTest::keyClick(grid, Qt::Key_PageUp);
    EXPECT_EQ(grid->FocusRow(), 0);
    EXPECT_EQ(grid->TopRow(), 0);
    // Only the mouse click on row 0 was recorded. Key moves change the focus without running the
    // click handler.
    EXPECT_TRUE(clicks.size() == 1u) << "keys run no click handler";
}

TEST_F(Grid, TheProgramSetsTopAndFocusedRowsWithoutAnyHandler) {
    grid->SetTopRow(40);
    EXPECT_EQ(grid->TopRow(), 40);
    EXPECT_EQ(RowAtTopOfView(), 40);
    grid->SetFocusRow(40);
    EXPECT_EQ(grid->FocusRow(), 40);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(40, {}));
    // A focused row already in view leaves the scroll alone. A row above the view scrolls to the
    // top.
    EXPECT_EQ(grid->TopRow(), 40) << "a row in view does not scroll";
    grid->SetFocusRow(3);
    EXPECT_EQ(grid->TopRow(), 3) << "a row above the view scrolls into it";
    grid->SetTopRow(Rows - 1);
    // The top row clamps to the last full page. With V whole rows shown, the highest top is Rows −
    // V, for example 100 − 19 = 81.
    EXPECT_EQ(grid->TopRow(), Rows - grid->VisibleRowCount()) << "no scrolling past the last row";
    grid->SetFocusRow(-1);
    EXPECT_EQ(grid->FocusRow(), -1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(doubleClicks.empty());
}

// Right after a refill, the top row must take effect at once and still hold once pending events
// have been processed.
TEST_F(Grid, TopRowHoldsRightAfterTheRowsAreFilled) {
    grid->SetRowCount(0);
    grid->SetRowCount(Rows);
    grid->SetTopRow(50);
    EXPECT_EQ(grid->TopRow(), 50);
    QApplication::processEvents();
    EXPECT_EQ(RowAtTopOfView(), 50);
}

TEST_F(Grid, TheHeaderRowStandsAboveTheRowsAndDoesNotScroll) {
    EXPECT_FALSE(grid->HeaderRow());
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    grid->SetHeaderRow(true);
    grid->SetHeaderFontDesc("arial-10:bold");
    grid->SetHeaderText(1, "Name");
    QApplication::processEvents();
    EXPECT_TRUE(grid->horizontalHeader()->isVisible());
    EXPECT_EQ(grid->HeaderText(1), "Name");
    EXPECT_EQ(grid->HeaderText(2), "");
    EXPECT_TRUE(grid->horizontalHeader()->font().bold());
    const QRect headerPlace = grid->horizontalHeader()->geometry();
    // The header sits above the viewport, outside the scrolled area. Scrolling to row 30 must
    // leave its geometry unchanged, and row 0 stays a data row.
    EXPECT_LE(headerPlace.bottom(), grid->viewport()->geometry().top());
    grid->SetTopRow(30);
    QApplication::processEvents();
    EXPECT_EQ(grid->horizontalHeader()->geometry(), headerPlace);
    EXPECT_EQ(grid->Cell(1, 0), "r0c1") << "row 0 is the first row under the header";
}

TEST_F(Grid, NothingIsPaintedBetweenBeginAndEndUpdateThenOnePaintShowsTheCells) {
    PaintCounter paints(grid->viewport());
    // Two BeginUpdate calls need two EndUpdate calls, and painting resumes only at the outer one.
    grid->BeginUpdate();
    grid->BeginUpdate();
    for (int r = 0; r < Rows; ++r) {
        grid->SetCell(1, r, "new " + std::to_string(r));
    }
    grid->EndUpdate();
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 0) << "the pairs nest";
    grid->EndUpdate();
    QApplication::processEvents();
    // A single paint shows all hundred changes held back during the update.
    EXPECT_EQ(paints.count, 1);
    EXPECT_EQ(grid->Cell(1, 0), "new 0");
    grid->SetCell(1, 0, "again");
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 2) << "outside an update each change paints";
}

TEST_F(Grid, AKeyHandlerSeesTheKeysFirstAndMayConsumeThem) {
    std::vector<int> keys;
    // The handler sees each key first. It consumes 'x' but not Down, so Down still moves the focus
    // to row 0.
    grid->OnKeyPress([&](int key, bool& consumed) {
        keys.push_back(key);
        consumed = key == 'x';
    });
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_X);
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1], 'x');
    EXPECT_EQ(grid->FocusRow(), 0);
}

} // namespace
