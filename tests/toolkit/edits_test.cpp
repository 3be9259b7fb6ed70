#include "base/errors.h"
#include "toolkit/form.h"
#include "toolkit/keys.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct TypingCase {
    const char* name;
    const char* typed;
    const char* shown;
};

// Each character typed is an edit of its own: one the edit does not accept is dropped.
TEST(FloatEdit, TypedCommaIsAPointAndOtherForeignCharactersAreDropped) {
    const TypingCase cases[] = {
        {"comma is the decimal point", "1,5", "1.5"},
        {"leading comma", ",5", ".5"},
        {"negative with comma", "-0,25", "-0.25"},
        {"second separator dropped", "1,2,3", "1.23"},
        {"point then comma", "1.2,3", "1.23"},
        {"no exponent", "1e5", "15"},
        {"one minus", "--1", "-1"},
        {"minus only in front", "12-3", "123"},
        {"one point", "1.2.3", "1.23"},
        {"no thousands space", "1 000", "1000"},
        {"plain negative", "-0.25", "-0.25"},
        {"letters", "abc", ""},
        {"leading point", ".5", ".5"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        FloatEdit edit(nullptr, "InputEdit");
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(edit.Text(), c.shown);
    }
}

struct PasteCase {
    const char* name;
    const char* before;
    const char* pasted;
    const char* after;
};

// The clipboard's text pasted with the paste key at the end of the text already there.
std::string PasteInto(Edit& edit, const PasteCase& c) {
    edit.SetText(c.before);
    edit.end(false);
    QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    QTest::keySequence(&edit, QKeySequence::Paste);
    return edit.Text();
}

TEST(FloatEdit, PastedCommaIsAPointAndAPasteWithAForeignCharacterChangesNothing) {
    const PasteCase cases[] = {
        {"comma", "", "1,5", "1.5"},
        {"negative with comma", "", "-0,25", "-0.25"},
        {"after digits", "7", "1,5", "71.5"},
        {"plain number", "", "2.5", "2.5"},
        {"small exponent", "", "1e-3", ""},
        {"exponent with point", "", "2.5e3", ""},
        {"exponent out of range", "", "1e4000", ""},
        {"capital exponent kept out of a text", "4", "E5", "4"},
        {"thousands space", "", "1 000", ""},
        {"thousands comma makes a second separator", "", "1,000.5", ""},
        {"second point", "1.5", ".5", "1.5"},
        {"second separator as comma", "1.5", ",5", "1.5"},
        {"minus inside", "7", "-1", "7"},
        {"letters", "12", "abc", "12"},
        {"trailing space", "", "3 ", ""},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        FloatEdit edit(nullptr, "InputEdit");
        EXPECT_EQ(PasteInto(edit, c), c.after);
    }
}

TEST(FloatEdit, ACommaTypedOrPastedConvertsAsThePoint) {
    FloatEdit typed(nullptr);
    QTest::keyClicks(&typed, "1,5");
    EXPECT_EQ(typed.Value(), 1.5L);
    FloatEdit pasted(nullptr);
    pasted.insert("-2,25");
    EXPECT_EQ(pasted.Text(), "-2.25");
    EXPECT_EQ(pasted.Value(), -2.25L);
}

TEST(FloatEdit, ValueReadsThePointWhateverTheLocaleAndZeroForNoNumber) {
    struct Case {
        const char* text;
        long double value;
    };
    const Case cases[] = {
        {"1.5", 1.5L}, {"-0.25", -0.25L}, {"12", 12.0L}, {".5", 0.5L}, {"", 0}, {"-", 0}, {".", 0},
    };
    for (const Case& c : cases) {
        FloatEdit edit(nullptr);
        edit.SetText(c.text);
        EXPECT_EQ(edit.Value(), c.value) << c.text;
    }
}

TEST(IntegerEdit, KeepsOnlyDigitsAndOneLeadingMinus) {
    const TypingCase cases[] = {
        {"no point", "12.5", "125"},
        {"one minus", "--7", "-7"},
        {"no comma", "1,000", "1000"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        IntegerEdit edit(nullptr);
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(edit.Text(), c.shown);
    }
    const PasteCase pastes[] = {
        {"digits", "1", "23", "123"},
        {"comma is no point here", "", "1,5", ""},
        {"point", "", "1.5", ""},
        {"exponent", "", "1e3", ""},
    };
    for (const PasteCase& c : pastes) {
        SCOPED_TRACE(c.name);
        IntegerEdit edit(nullptr);
        EXPECT_EQ(PasteInto(edit, c), c.after);
    }
    IntegerEdit edit(nullptr);
    edit.SetValue(-42);
    EXPECT_EQ(edit.Value(), -42);
    edit.SetText("99999999999");
    EXPECT_THROW((void)edit.Value(), InvalidIntegerError);
}

TEST(IntegerEdit, AnEditWithoutANumberReadsZero) {
    const std::pair<const char*, int> cases[] = {{"", 0}, {"-", 0}, {"0", 0}, {"12", 12}, {"-7", -7}};
    for (const auto& [text, value] : cases) {
        IntegerEdit edit(nullptr);
        edit.SetText(text);
        EXPECT_EQ(edit.Value(), value) << text;
    }
}

// A page number typed, then Return or the keypad's Enter, as the print preview reads it.
TEST(IntegerEdit, EnterKeysReachTheKeyHandlerWithTheNumberTyped) {
    IntegerEdit edit(nullptr, "PageEdit");
    std::vector<std::pair<int, int>> entered;
    edit.OnKeyPress([&](int key, bool&) {
        if (key == KeyReturn || key == KeyKeypadEnter) {
            entered.emplace_back(key, edit.Value());
            edit.SetValue(1);
        }
    });
    QTest::keyClicks(&edit, "12");
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClicks(&edit, "3");
    QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(entered, (std::vector<std::pair<int, int>>{{KeyReturn, 12}, {KeyKeypadEnter, 13}}));
    EXPECT_EQ(edit.Text(), "1");
}

TEST(Edit, OnChangeRunsForTheUserAndForTheProgram) {
    FloatEdit edit(nullptr);
    std::vector<std::string> seen;
    edit.OnChange([&] { seen.push_back(edit.Text()); });
    QTest::keyClicks(&edit, "2,x");
    edit.SetText("3");
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "2.", "3"}));
}

TEST(Edit, AnEditKeptFromTheFocusDoesNotTakeItByClick) {
    Form form("F_Focus");
    form.SetBounds(0, 0, 300, 100);
    Edit focused(&form, "Focused");
    focused.SetBounds(10, 10, 100, DefaultHeight);
    Edit passive(&form, "Passive");
    passive.SetBounds(150, 10, 100, DefaultHeight);
    passive.SetTakesFocus(false);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    focused.setFocus();
    QTest::mouseClick(&passive, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &focused);
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &focused);
    form.Close();
}

} // namespace
