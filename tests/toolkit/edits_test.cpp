#include "base/errors.h"
#include "toolkit/form.h"
#include "toolkit/widgets.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct TypingCase {
    const char* name;
    const char* typed;
    const char* shown;
};

TEST(FloatEdit, KeepsOnlyDigitsOneLeadingMinusAndOnePoint) {
    const TypingCase cases[] = {
        {"comma is no separator", "1,5", "15"},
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
        FloatEdit typed(nullptr, "InputEdit");
        QTest::keyClicks(&typed, c.typed);
        EXPECT_EQ(typed.Text(), c.shown);
        FloatEdit pasted(nullptr, "InputEdit");
        pasted.insert(QString::fromLatin1(c.typed));
        EXPECT_EQ(pasted.Text(), c.shown);
    }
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
    IntegerEdit edit(nullptr);
    edit.SetValue(-42);
    EXPECT_EQ(edit.Value(), -42);
    edit.SetText("99999999999");
    EXPECT_THROW((void)edit.Value(), InvalidIntegerError);
}

TEST(Edit, OnChangeRunsForTheUserAndForTheProgram) {
    FloatEdit edit(nullptr);
    std::vector<std::string> seen;
    edit.OnChange([&] { seen.push_back(edit.Text()); });
    QTest::keyClicks(&edit, "2,");
    edit.SetText("3");
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "3"}));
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
