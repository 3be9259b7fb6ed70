/*
 * Checks ListBox against Qt's QListWidget. The ListWindow fixture shows a form with a five-unit
 * list, records FocusItem at every select, and counts double clicks; the tests drive it with QTest
 * mouse and key events. Moves made by the program through SetFocusItem run no handler, while user
 * clicks and keys do. The key handler sees toolkit key codes and may consume the key. Row heights
 * follow the tallest row, including rows whose glyphs come from a fallback font. Plain rows are
 * compared pixel for pixel with a QListWidget given the same font, palette and sizes.
 */
#include "base/errors.h"
#include "mouse_clicks.h"
#include "text_ink.h"
#include "toolkit/form.h"
#include "toolkit/keys.h"
#include "toolkit/widgets.h"

#include <QScrollBar>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ListWindow : public ::testing::Test {
public:
    void SetUp() override {
        form.SetBounds(0, 0, 300, 300);
        list = new ListBox(&form, "FromList");
        list->SetBounds(10, 10, 200, 200);
        list->SetItems({"m", "km", "mi", "in", "ft"});
        // The handler records FocusItem at the moment it runs, so each test can see which row
        // every selection chose.
        list->OnSelect([this] { selections.push_back(list->FocusItem()); });
        list->OnDoubleClick([this] { ++doubleClicks; });
        form.Show();
        // Focus goes to the list so the QTest key clicks reach it.
        list->setFocus();
    }
    void TearDown() override { form.Close(); }

    // Viewport coordinates, which the clicks on list->viewport() need.
    QPoint RowCentre(int row) { return list->visualItemRect(list->item(row)).center(); }

    Form form{"F_List"};
    ListBox* list = nullptr;
    std::vector<int> selections;
    int doubleClicks = 0;
};

TEST_F(ListWindow, TheProgramMovesTheFocusWithoutRunningTheSelectHandler) {
    list->SetFocusItem(3);
    EXPECT_EQ(list->FocusItem(), 3);
    list->SetFocusItem(-1);
    EXPECT_EQ(list->FocusItem(), -1);
    EXPECT_TRUE(selections.empty());
    // Five items take indexes 0 to 4: 5 and -1 are out of range and throw ListIndexError, while -1
    // is still accepted by SetFocusItem as "no item".
    EXPECT_THROW(list->SetFocusItem(5), ListIndexError);
    EXPECT_THROW(list->Item(-1), ListIndexError);
    EXPECT_EQ(list->Item(2), "mi");
}

TEST_F(ListWindow, EveryUserSelectionRunsTheSelectHandler) {
    struct Case {
        const char* name;
        int start;
        std::function<void(ListWindow&)> act;
        std::vector<int> selected;
    };
    // Each case starts from a row set by SetFocusItem and lists the rows the handler saw. Return
    // and Enter select the focused row without moving it. Up twice from 2 selects 1, then 0. Up at
    // the top and Return with no focused item select nothing.
    const Case cases[] = {
        {"click",
         0,
         [](ListWindow& w) { QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.RowCentre(2)); },
         {2}},
        {"Return", 1, [](ListWindow& w) { QTest::keyClick(w.list, Qt::Key_Return); }, {1}},
        {"keypad Enter",
         4,
         [](ListWindow& w) { QTest::keyClick(w.list, Qt::Key_Enter, Qt::KeypadModifier); },
         {4}},
        {"arrow down", 1, [](ListWindow& w) { QTest::keyClick(w.list, Qt::Key_Down); }, {2}},
        {"arrow up twice",
         2,
         [](ListWindow& w) {
             QTest::keyClick(w.list, Qt::Key_Up);
             QTest::keyClick(w.list, Qt::Key_Up);
         },
         {1, 0}},
        {"arrow up at the top", 0, [](ListWindow& w) { QTest::keyClick(w.list, Qt::Key_Up); }, {}},
        {"Return with no focused item",
         -1,
         [](ListWindow& w) { QTest::keyClick(w.list, Qt::Key_Return); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetFocusItem(c.start);
        // Cleared after SetFocusItem, so only the user action is counted.
        selections.clear();
        c.act(*this);
        EXPECT_EQ(selections, c.selected);
    }
}

TEST_F(ListWindow, TheKeyHandlerSeesToolkitCodesAndCanConsumeTheKey) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // Toolkit codes for F1, Return and keypad Enter; a letter key arrives as its lower-case
    // character.
    const Case cases[] = {
        {"F1", Qt::Key_F1, Qt::NoModifier, KeyF1},
        {"Return", Qt::Key_Return, Qt::NoModifier, KeyReturn},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, KeyKeypadEnter},
        {"letter", Qt::Key_A, Qt::NoModifier, 'a'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> codes;
        list->OnKeyPress([&](int key, bool& consumed) {
            codes.push_back(key);
            // A consumed key must not reach the list's own handling, so Return selects nothing
            // here.
            consumed = true;
        });
        list->SetFocusItem(1);
        selections.clear();
        QTest::keyClick(list, c.key, c.modifiers);
        EXPECT_EQ(codes, std::vector<int>{c.code});
        EXPECT_TRUE(selections.empty());
    }
}

TEST_F(ListWindow, TheRowQtMakesCurrentOnFocusIsNoFocusedItem) {
    ListBox fresh(&form, "ToList");
    fresh.SetBounds(220, 10, 70, 200);
    fresh.SetItems({"g", "kg"});
    fresh.show();
    // Focus takes hold only in the active window; without this wait, setFocus would not give the
    // list the row Qt makes current.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    fresh.setFocus();
    ASSERT_EQ(fresh.currentRow(), 0) << "Qt no longer makes a row current on focus";
    // Qt's current row 0 is not a focused item, so Down selects row 0 rather than moving on to row
    // 1.
    EXPECT_EQ(fresh.FocusItem(), -1);
    std::vector<int> chosen;
    fresh.OnSelect([&] { chosen.push_back(fresh.FocusItem()); });
    QTest::keyClick(&fresh, Qt::Key_Down);
    EXPECT_EQ(chosen, std::vector<int>{0});
}

// A unit list always shows the unit its select handler last saw: neither Ctrl+click nor
// Ctrl+Space may unselect the chosen row behind the handler's back.
TEST_F(ListWindow, TheChosenRowCannotBeUnselected) {
    // The first click chooses row 2. In a plain QListWidget, Ctrl+click and Ctrl+Space would each
    // toggle it off again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(2));
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list->FocusItem(), 2);
    EXPECT_TRUE(list->item(2)->isSelected());
}

TEST_F(ListWindow, DoubleClickRunsItsOwnHandler) {
    // One double click runs its handler once and also makes row 1 the focused item.
    MouseDoubleClick(list->viewport(), Qt::LeftButton, RowCentre(1));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(list->FocusItem(), 1);
}

// Qt sizes every row like one of them, and a glyph drawn from a fallback font (ₙ, ⁻) makes its
// row taller than a plain one: the list must still hold every row it is sized for.
TEST_F(ListWindow, EveryRowTakesTheTallestRowsHeight) {
    struct Case {
        const char* name;
        std::vector<std::string> items;
        std::vector<std::string> added;
    };
    // Each case's tallest row comes from a plain QListWidget's size hint for each item in the same
    // font; the last case checks that AddItem raises RowHeight too.
    const Case cases[] = {
        {"plain rows", {"m", "km", "ft"}, {}},
        {"a subscript last", {"m/s²", "Gal", "kn/s", "gₙ"}, {}},
        {"superscript minus further down", {"Hz", "kHz", "min⁻¹", "h⁻¹", "d⁻¹"}, {}},
        {"a taller row added", {"Hz", "kHz"}, {"d⁻¹", "THz"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetItems(c.items);
        for (const std::string& item : c.added) {
            list->AddItem(item);
        }
        QListWidget plain(&form);
        plain.setFont(list->font());
        int tallest = 0;
        for (const std::string& item : list->Items()) {
            plain.addItem(QString::fromStdString(item));
            tallest = std::max(tallest, plain.sizeHintForRow(plain.count() - 1));
        }
        EXPECT_EQ(list->RowHeight(), tallest);
        // A list exactly rows × RowHeight plus 4 pixels tall must show every row whole, with no
        // scroll bar.
        list->SetBounds(10, 10, 200, list->ItemCount() * list->RowHeight() + 4);
        // Lets the resize take effect before the scroll bar and row rectangles are read.
        QCoreApplication::processEvents();
        EXPECT_FALSE(list->verticalScrollBar()->isVisible());
        for (int row = 0; row < list->ItemCount(); ++row) {
            const QRect rect = list->visualItemRect(list->item(row));
            EXPECT_EQ(rect.height(), tallest) << row;
            EXPECT_TRUE(list->viewport()->rect().contains(rect)) << row;
        }
    }
}

// The second row holds a "⁻", which the list's font lacks and Qt takes from a font with a taller
// ascent: Qt would centre that row's taller line and set it a pixel off the plain one. Both stand
// on one baseline within their rows, their feet whole. In the lists' own size and a larger one.
TEST_F(ListWindow, ARowWithAGlyphOfAnotherFontStandsOnThePlainRowsBaseline) {
    const QString taller = QString::fromUtf8("Hq min⁻¹,");
    for (const char* desc : {"#List", "arial-16"}) {
        SCOPED_TRACE(desc);
        ListBox rows(&form, "ToList");
        rows.SetFontDesc(desc);
        rows.SetBounds(10, 10, 280, 200);
        rows.SetItems({"Hq min,", taller.toStdString()});
        rows.show();
        // These asserts show that the second row really uses a fallback glyph with a taller
        // ascent, so the baseline check below means something.
        const std::optional<qreal> fallback = FallbackAscent(rows.font(), taller);
        ASSERT_TRUE(fallback.has_value()) << "the list's font has a ⁻ of its own now";
        ASSERT_GT(*fallback, QFontMetricsF(rows.font()).ascent()) << "no taller font serves the ⁻";
        const QImage image = rows.viewport()->grab().toImage();
        std::vector<LineInk> ink;
        for (int row = 0; row < 2; ++row) {
            const QRect rect = rows.visualItemRect(rows.item(row));
            ink.push_back(InkOfLine(image, rect.top(), rect.bottom() + 1).value_or(LineInk{}));
        }
        EXPECT_GT(ink[0].baseline, 0);
        EXPECT_EQ(ink[1].baseline, ink[0].baseline);
        EXPECT_EQ(ink[1].lowest - ink[1].baseline, ink[0].lowest - ink[0].baseline);
    }
}

// A row of the font's own glyphs is where Qt's own list draws it, pixel for pixel: unchosen,
// chosen, cut short by the list's width, in a disabled list, and as tall as a row with a glyph
// from a taller font.
TEST_F(ListWindow, APlainRowIsDrawnAsQtDrawsIt) {
    // The fourth item holds a fallback glyph. With count 4 every row takes its taller height, and
    // only the first three plain rows are compared.
    const std::vector<std::string> items = {"m", "km", "a unit name longer than the list is wide", "d⁻¹"};
    for (const int count : {3, 4}) {
        ListBox rows(&form, "ToList");
        rows.SetBounds(10, 10, 120, 100);
        rows.SetItems({items.begin(), items.begin() + count});
        QListWidget qt(&form);
        qt.setFont(rows.font());
        qt.setPalette(rows.palette());
        // The Qt list gets the same uniform sizes and per-row size hints, so both lists' rows
        // occupy the same rectangles.
        qt.setUniformItemSizes(true);
        qt.setGeometry(rows.geometry());
        for (int i = 0; i < count; ++i) {
            qt.addItem(QString::fromStdString(items[i]));
            qt.item(i)->setSizeHint(rows.item(i)->sizeHint());
        }
        rows.show();
        qt.show();
        for (const bool enabled : {true, false}) {
            for (const int chosen : {-1, 1, 2}) {
                SCOPED_TRACE(std::to_string(count) + " rows, " + (enabled ? "enabled" : "disabled") +
                             ", row " + std::to_string(chosen));
                rows.setEnabled(enabled);
                qt.setEnabled(enabled);
                // -1 leaves no row current; 1 and 2 cover a chosen short row and a chosen row cut
                // off by the width.
                rows.setCurrentRow(chosen);
                qt.setCurrentRow(chosen);
                const QImage own = rows.viewport()->grab().toImage();
                const QImage qts = qt.viewport()->grab().toImage();
                for (int row = 0; row < 3; ++row) {
                    const QRect rect = rows.visualItemRect(rows.item(row));
                    EXPECT_EQ(own.copy(rect), qts.copy(rect)) << "row " << row;
                }
            }
        }
    }
}

TEST_F(ListWindow, AnEmptyListsRowIsAPlainRow) {
    ListBox empty(&form, "ToList");
    // The row height of an empty list must match a list of plain rows, and Clear must bring it
    // back to that height.
    const int rowHeight = empty.RowHeight();
    empty.AddItem("kg");
    EXPECT_EQ(empty.RowHeight(), rowHeight);
    empty.Clear();
    EXPECT_EQ(empty.RowHeight(), rowHeight);
}

} // namespace
