/*
 * Tests an editable combo box filled with unit names, driving it with Qt Test key and mouse events
 * on a shown form. The fixture records each text change, each key the key handler sees and the
 * text present at Return. The tests then compare those records with what the box shows. Completion
 * is checked against the item list with case kept apart, and the completed tail is left selected
 * so the next key replaces it.
 */
#include "base/errors.h"
#include "toolkit/edit_combo.h"
#include "toolkit/form.h"
#include "toolkit/keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// A search box over unit names, as the list of all units has one.
class SearchBox : public testing::Test {
protected:
    // The form must be shown and active before the box takes focus, so that keys sent later reach
    // it. If activation times out, ASSERT_TRUE ends SetUp and GoogleTest skips the test body.
    void SetUp() override {
        form.SetBounds(0, 0, 700, 200);
        box = new EditCombo(&form, "SearchBox");
        box->SetBounds(20, 20, 600, DefaultHeight);
        box->SetItems(Names);
        // Logs the text at each change, so tests can check which operations count as changes and
        // which do not.
        box->OnChange([this] { changes.push_back(box->Text()); });
        // Every key is recorded and the text is saved at Return. Only '#' is consumed, which is
        // how the tests check that a consumed key never reaches the text.
        box->OnKeyPress([this](int key, bool& consumed) {
            keys.push_back(key);
            if (key == KeyReturn) {
                textAtReturn.push_back(box->Text());
            }
            consumed = key == '#';
        });
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        box->setFocus();
    }
    void TearDown() override { form.Close(); }

    // Sends the keys to the combo's line edit directly; one test instead types to whatever widget
    // has the focus.
    void Type(const char* text) { QTest::keyClicks(box->lineEdit(), text); }

    // Two items differ only in case and one begins with a non-ASCII letter, so completion is
    // checked for case and for characters beyond ASCII.
    const std::vector<std::string> Names = {"metre", "mile", "millimetre", "Metre", "ångström"};
    Form form{"F_Search"};
    EditCombo* box = nullptr;
    std::vector<std::string> changes, textAtReturn;
    std::vector<int> keys;
};

TEST_F(SearchBox, HoldsItsItemsAndKeepsItsTextWhenTheyAreReplaced) {
    EXPECT_EQ(box->Items(), Names);
    EXPECT_EQ(box->ItemCount(), 5);
    EXPECT_EQ(box->Item(4), "ångström");
    // Index 5 is one past the last of the five items, so reading it must throw rather than return
    // anything.
    EXPECT_THROW((void)box->Item(5), ListIndexError);
    EXPECT_EQ(box->Text(), "") << "no item is put in the text";
    box->SetText("mi");
    box->SetItems({"x", "y"});
    EXPECT_EQ(box->Text(), "mi");
    // Only SetText("mi") shows up in changes; SetItems added nothing to the record.
    EXPECT_EQ(changes, (std::vector<std::string>{"mi"})) << "refilling the items changes no text";
    EXPECT_GE(box->height(), box->fontMetrics().height());
}

TEST_F(SearchBox, TypingCompletesFromTheFirstItemOfTheSameCase) {
    struct Case {
        const char* typed;
        const char* shown;
        const char* selected;
    };
    // Each row is typed into an empty box. "mil" matches both "mile" and "millimetre", and the
    // first in list order wins, so "mile" shows with "e" selected. "Mi" matches no lowercase item,
    // so the text stays as typed with nothing selected.
    const Case cases[] = {
        {"mil", "mile", "e"},   {"mill", "millimetre", "imetre"},
        {"Me", "Metre", "tre"}, {"me", "metre", "tre"},
        {"Mi", "Mi", ""},       {"å", "ångström", "ngström"},
        {"z", "z", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box->SetText("");
        Type(c.typed);
        EXPECT_EQ(box->Text(), c.shown);
        EXPECT_EQ(box->lineEdit()->selectedText().toStdString(), c.selected);
    }
    box->SetText("");
    // After "mil" the box shows "mile" with "e" selected. The "a" replaces that selection, giving
    // "mila", which matches no item.
    Type("mila");
    EXPECT_EQ(box->Text(), "mila") << "the next key replaces the completed part";
}

TEST_F(SearchBox, ATypedTextIsNeverAddedToTheItems) {
    Type("kilometre");
    // Return on text that matches no item keeps the text as typed and leaves the item list
    // unchanged.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->Items(), Names);
    EXPECT_EQ(box->Text(), "kilometre");
    box->SetText("");
    Type("mil");
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->Items(), Names);
    // Return here accepts the completion "mile" as the text, and still adds nothing to the items.
    EXPECT_EQ(box->Text(), "mile");
}

TEST_F(SearchBox, TheKeyHandlerSeesEveryKeyFirstAndTheCompletedTextAtReturn) {
    Type("mil");
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    // The keypad modifier is what makes the handler receive KeyKeypadEnter instead of KeyReturn.
    QTest::keyClick(box->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(keys, (std::vector<int>{'m', 'i', 'l', KeyReturn, KeyKeypadEnter}));
    // Only Return saves the text, and by then "mil" has already been completed to "mile".
    EXPECT_EQ(textAtReturn, (std::vector<std::string>{"mile"}));
    box->SetText("");
    Type("a#b");
    EXPECT_EQ(box->Text(), "ab") << "a consumed key is dropped";
}

// The window system delivers keys to the focus widget, the combo, not to its line edit.
TEST_F(SearchBox, KeysTypedWithTheBoxFocusedReachTheHandlerOnceEach) {
    // Sending keys to the combo itself checks that keys passed on to its line edit are not
    // reported to the handler a second time.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, box);
    QTest::keyClicks(focused, "mil");
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(keys, (std::vector<int>{'m', 'i', 'l', KeyReturn}));
    EXPECT_EQ(textAtReturn, (std::vector<std::string>{"mile"}));
    box->SetText("");
    QTest::keyClicks(focused, "a#b");
    EXPECT_EQ(box->Text(), "ab") << "a consumed key is dropped";
}

TEST_F(SearchBox, AnItemChosenInTheDropDownListBecomesTheText) {
    box->showPopup();
    QAbstractItemView* view = box->view();
    // The popup is a window of its own. The click is sent only after that window is exposed, so
    // the item rectangles are on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // Row 2 of the model is "millimetre", the third item of Names.
    const QRect item = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(box->Text(), "millimetre");
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(changes.back(), "millimetre");
}

TEST_F(SearchBox, WithoutAutoCompletionTheTextIsWhatWasTyped) {
    box->SetAutoCompletion(false);
    EXPECT_FALSE(box->AutoCompletion());
    Type("mil");
    EXPECT_EQ(box->Text(), "mil");
    // Switched on again, and once more, it completes as it did: inline and of the same case.
    box->SetAutoCompletion(true);
    // Setting the same value twice in a row must leave completion working as before.
    box->SetAutoCompletion(true);
    EXPECT_TRUE(box->AutoCompletion());
    // The "Mi" and "Me" pairs check that completion still keeps case apart after being switched
    // off and on.
    for (const auto& [typed, shown] : {std::pair{"mil", "mile"}, {"Mi", "Mi"}, {"Me", "Metre"}}) {
        SCOPED_TRACE(typed);
        box->SetText("");
        Type(typed);
        EXPECT_EQ(box->Text(), shown);
    }
}

} // namespace
