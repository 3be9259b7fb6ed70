/*
 * Tests the toolkit's text edits. FloatEdit and IntegerEdit filter typed and pasted input by the
 * interface language, and Value reads the text back as a number. Typing sends one key at a time,
 * so each character is judged on its own, while a paste arrives as one edit that is kept or
 * refused whole. InterfaceLanguageIs sets the language for a scope and clears it afterwards, and
 * each expectation is picked by the language in force. The last tests cover the change and key
 * handlers and refusing focus.
 */
#include "base/errors.h"
#include "toolkit/form.h"
#include "toolkit/interface_language.h"
#include "toolkit/keys.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// One typed sequence and the text it should leave, for cases whose result does not depend on the
// language.
struct TypingCase {
    const char* name;
    const char* typed;
    const char* shown;
};

// The interface language the toolkit is told for one test; none again afterwards, as before
// the language set-up.
class InterfaceLanguageIs {
public:
    // The destructor puts back letter 0, the no-language state of NoneYet, so the next test starts
    // as before any language was set.
    explicit InterfaceLanguageIs(char letter) { SetInterfaceLanguage(letter); }
    ~InterfaceLanguageIs() { SetInterfaceLanguage(0); }
    // Copying is deleted so that exactly one object clears the language for each one that set it.
    InterfaceLanguageIs(const InterfaceLanguageIs&) = delete;
    InterfaceLanguageIs& operator=(const InterfaceLanguageIs&) = delete;
};

// Each character as one key typed; Qt Test's own typing takes only ASCII.
void TypeKeys(QWidget* widget, const char* utf8) {
    // Iterating a QString gives UTF-16 units. Each character below U+10000 becomes one key
    // carrying its text, and one above would be sent as two halves.
    for (const QChar c : QString::fromUtf8(utf8)) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        } else {
            // With Key_unknown and the character as the event text, the edit receives the
            // character as typed text, with no Qt key code attached.
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// The languages a number edit can be in: before the set-up it behaves as in English.
constexpr char French = 'F', English = 'E', NoneYet = 0;

// Names the language in SCOPED_TRACE messages; any letter other than the two known ones is
// reported as no language.
std::string LanguageName(char letter) {
    return letter == French ? "French" : letter == English ? "English" : "no language yet";
}

struct LanguageTypingCase {
    const char* name;
    const char* typed;
    const char* french;
    const char* english;
};

// Each character typed is an edit of its own: one the edit does not accept is dropped. The
// comma is the decimal point only in French; in English it is dropped as a letter is.
TEST(FloatEdit, TypedCharactersInEachLanguage) {
    // Cases trace one character at a time. In French, "1,2,3" turns the first comma into a point,
    // giving "1.", drops the second comma as a second separator, then keeps 2 and 3 for "1.23". In
    // English both commas are dropped, giving "123".
    const LanguageTypingCase cases[] = {
        {"comma", "1,5", "1.5", "15"},
        {"thousands comma", "1,000", "1.000", "1000"},
        {"grouped thousands", "12,345", "12.345", "12345"},
        {"leading comma", ",5", ".5", "5"},
        {"negative with comma", "-0,25", "-0.25", "-025"},
        {"second separator dropped", "1,2,3", "1.23", "123"},
        {"point then comma", "1.2,3", "1.23", "1.23"},
        {"comma then point", "1,2.3", "1.23", "12.3"},
        {"no exponent", "1e5", "15", "15"},
        {"one minus", "--1", "-1", "-1"},
        {"minus only in front", "12-3", "123", "123"},
        {"one point", "1.2.3", "1.23", "1.23"},
        {"no thousands space", "1 000", "1000", "1000"},
        {"no narrow thousands space", "1\u202F000", "1000", "1000"},
        {"plain negative", "-0.25", "-0.25", "-0.25"},
        {"letters", "abc", "", ""},
        {"leading point", ".5", ".5", ".5"},
    };
    // NoneYet is checked against the English expectations, so an edit used before any language is
    // set must behave as in English.
    for (const char language : {French, English, NoneYet}) {
        InterfaceLanguageIs in(language);
        for (const LanguageTypingCase& c : cases) {
            SCOPED_TRACE(LanguageName(language) + ", " + c.name);
            // Each case gets a new edit with no parent, so no text carries over from the case
            // before.
            FloatEdit edit(nullptr, "InputEdit");
            TypeKeys(&edit, c.typed);
            EXPECT_EQ(edit.Text(), language == French ? c.french : c.english);
        }
    }
}

struct PasteCase {
    const char* name;
    const char* before;
    const char* pasted;
    const char* after;
};

// The clipboard's text pasted with the paste key at the end of the text already there.
std::string PasteInto(Edit& edit, const char* before, const char* pasted) {
    // end(false) moves the cursor after the existing text without selecting it, so the paste
    // appends instead of replacing.
    edit.SetText(before);
    edit.end(false);
    // The clipboard is shared by the whole application, so each paste overwrites what the previous
    // one left there.
    QApplication::clipboard()->setText(QString::fromUtf8(pasted));
    // Uses the platform's standard paste key sequence, the same path a user's paste takes.
    QTest::keySequence(&edit, QKeySequence::Paste);
    return edit.Text();
}

// Overload for tables of PasteCase, used by the IntegerEdit tests.
std::string PasteInto(Edit& edit, const PasteCase& c) {
    return PasteInto(edit, c.before, c.pasted);
}

struct LanguagePasteCase {
    const char* name;
    const char* before;
    const char* pasted;
    const char* french;
    const char* english;
};

// A paste is one edit: one foreign character, an English comma among them, refuses it whole.
TEST(FloatEdit, PastedTextsInEachLanguage) {
    // "after digits" pastes "1,5" after "7": French gives "71.5", while the English comma refuses
    // the paste and leaves "7". "1,000.5" in French turns the comma into a point and then meets a
    // second point, so the whole paste is refused. Any paste with an exponent is refused in every
    // language.
    const LanguagePasteCase cases[] = {
        {"comma", "", "1,5", "1.5", ""},
        {"negative with comma", "", "-0,25", "-0.25", ""},
        {"after digits", "7", "1,5", "71.5", "7"},
        {"thousands comma", "", "1,000", "1.000", ""},
        {"thousands comma makes a second separator", "", "1,000.5", "", ""},
        {"second separator as comma", "1.5", ",5", "1.5", "1.5"},
        {"plain number", "", "2.5", "2.5", "2.5"},
        {"small exponent", "", "1e-3", "", ""},
        {"exponent with point", "", "2.5e3", "", ""},
        {"exponent out of range", "", "1e4000", "", ""},
        {"capital exponent kept out of a text", "4", "E5", "4", "4"},
        {"thousands space", "", "1 000", "", ""},
        {"narrow thousands space", "", "1\u202F000", "", ""},
        {"second point", "1.5", ".5", "1.5", "1.5"},
        {"minus inside", "7", "-1", "7", "7"},
        {"letters", "12", "abc", "12", "12"},
        {"trailing space", "", "3 ", "", ""},
    };
    for (const char language : {French, English, NoneYet}) {
        InterfaceLanguageIs in(language);
        for (const LanguagePasteCase& c : cases) {
            SCOPED_TRACE(LanguageName(language) + ", " + c.name);
            FloatEdit edit(nullptr, "InputEdit");
            // A fresh edit per case, so a refused paste leaves only its own case's starting text.
            EXPECT_EQ(PasteInto(edit, c.before, c.pasted), language == French ? c.french : c.english);
        }
    }
}

TEST(FloatEdit, AFrenchCommaTypedOrPastedConvertsAsThePoint) {
    InterfaceLanguageIs in(French);
    FloatEdit typed(nullptr);
    QTest::keyClicks(&typed, "1,5");
    // Value returns long double; 1.5 is exact in binary, so an exact comparison is sound.
    EXPECT_EQ(typed.Value(), 1.5L);
    FloatEdit pasted(nullptr);
    // insert does not go through the key path, yet the French comma is still stored as a point.
    pasted.insert("-2,25");
    EXPECT_EQ(pasted.Text(), "-2.25");
    EXPECT_EQ(pasted.Value(), -2.25L);
}

TEST(FloatEdit, AnEnglishCommaTypedIsDroppedSoTheThousandsReadWhole) {
    InterfaceLanguageIs in(English);
    FloatEdit typed(nullptr);
    QTest::keyClicks(&typed, "1,000");
    // The dropped comma leaves "1000", so Value reads one thousand and not 1.
    EXPECT_EQ(typed.Value(), 1000.0L);
}

// The edits follow the language they are told at each keystroke, so a switch applies at once
// to edits already built.
TEST(FloatEdit, AnEditBuiltInOneLanguageFollowsASwitch) {
    InterfaceLanguageIs in(French);
    FloatEdit edit(nullptr);
    QTest::keyClicks(&edit, "1,5");
    // The switch applies at the next key: the French "1.5" already typed stays, the English comma
    // is dropped, and "2" is appended.
    SetInterfaceLanguage(English);
    QTest::keyClicks(&edit, ",2");
    EXPECT_EQ(edit.Text(), "1.52");
    edit.SetText("");
    QTest::keyClicks(&edit, "2,5");
    EXPECT_EQ(edit.Text(), "25");
    SetInterfaceLanguage(French);
    edit.SetText("");
    // Back in French, the same keys give a decimal point again in the same edit.
    QTest::keyClicks(&edit, "2,5");
    EXPECT_EQ(edit.Text(), "2.5");
}

TEST(FloatEdit, ValueReadsThePointWhateverTheLocaleAndZeroForNoNumber) {
    struct Case {
        const char* text;
        long double value;
    };
    // Texts without a digit (empty, a bare minus, a bare point) read as 0 rather than failing.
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
    // A paste holding any refused character leaves the text as it was; only "23" after "1" is
    // taken.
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
    // 99999999999 lies beyond the 32-bit range, and Value throws InvalidIntegerError for it
    // instead of returning a number.
    edit.SetText("99999999999");
    EXPECT_THROW((void)edit.Value(), InvalidIntegerError);
}

TEST(IntegerEdit, AnEditWithoutANumberReadsZero) {
    // An empty text or a bare minus reads as 0, like a real zero.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"-", 0}, {"0", 0}, {"12", 12}, {"-7", -7}};
    for (const auto& [text, value] : cases) {
        IntegerEdit edit(nullptr);
        edit.SetText(text);
        EXPECT_EQ(edit.Value(), value) << text;
    }
}

// The narrow no-break space that groups French digits, in UTF-8.
#define NNBSP "\u202F"

TEST(IntegerEdit, ShowThousandGroupsTheNumberWithTheInterfacesSeparatorAndReadsItBack) {
    struct Case {
        int value;
        const char* french;
        const char* english;
    };
    // Groups of three are counted from the right: 1234567 becomes "1,234,567" in English. The
    // minus is no digit, so -999 gets no separator.
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1" NNBSP "000", "1,000"},
        {31429, "31" NNBSP "429", "31,429"},
        {100000, "100" NNBSP "000", "100,000"},
        {1234567, "1" NNBSP "234" NNBSP "567", "1,234,567"},
        {-1234, "-1" NNBSP "234", "-1,234"},
        {-999, "-999", "-999"},
    };
    for (const char language : {French, English}) {
        InterfaceLanguageIs in(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(LanguageName(language) + ", " + std::to_string(c.value));
            IntegerEdit edit(nullptr, "PageEdit");
            // With grouping on, SetValue writes the separators and Value reads through them,
            // giving back the number that was set.
            edit.SetShowThousand(true);
            edit.SetValue(c.value);
            EXPECT_EQ(edit.Text(), language == French ? c.french : c.english);
            EXPECT_EQ(edit.Value(), c.value);
        }
    }
    IntegerEdit plain(nullptr);
    plain.SetValue(31429);
    // An edit without SetShowThousand writes no separator.
    EXPECT_EQ(plain.Text(), "31429");
}

// What the user types into a grouped edit stays as typed; the separator is taken after a
// digit, so a grouped number edited by hand still reads as the number it shows.
TEST(IntegerEdit, AGroupedEditTakesItsSeparatorAfterADigitAndReadsTheNumber) {
    struct Case {
        const char* name;
        char language;
        const char* typed;
        const char* shown;
        int value;
    };
    const Case cases[] = {
        {"typed without grouping", English, "12345", "12345", 12345},
        {"typed with the English separator", English, "12,345", "12,345", 12345},
        {"a separator after a separator dropped", English, "1,,5", "1,5", 15},
        {"no separator first", English, ",5", "5", 5},
        {"no separator after the minus", English, "-,5", "-5", -5},
        {"the comma is no French separator", French, "12,345", "12345", 12345},
        {"the French separator", French, "12" NNBSP "345", "12" NNBSP "345", 12345},
        {"no point in either", English, "1.5", "15", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The language is set per case and cleared when each iteration ends.
        InterfaceLanguageIs in(c.language);
        IntegerEdit edit(nullptr, "PageEdit");
        edit.SetShowThousand(true);
        TypeKeys(&edit, c.typed);
        EXPECT_EQ(edit.Text(), c.shown);
        EXPECT_EQ(edit.Value(), c.value);
    }
    InterfaceLanguageIs in(English);
    IntegerEdit edit(nullptr, "PageEdit");
    edit.SetShowThousand(true);
    // A pasted comma that follows a digit is kept and the text reads 31429. A paste starting with
    // a comma is refused, and an edit without grouping refuses any comma at all.
    EXPECT_EQ(PasteInto(edit, "", "31,429"), "31,429");
    EXPECT_EQ(edit.Value(), 31429);
    EXPECT_EQ(PasteInto(edit, "", ",429"), "");
    IntegerEdit plain(nullptr);
    EXPECT_EQ(PasteInto(plain, "", "31,429"), "");
}

// A page number typed, then Return or the keypad's Enter, as the print preview reads it.
TEST(IntegerEdit, EnterKeysReachTheKeyHandlerWithTheNumberTyped) {
    IntegerEdit edit(nullptr, "PageEdit");
    std::vector<std::pair<int, int>> entered;
    // The handler reads the number at each Enter key and then sets the text to 1. The digit typed
    // next is appended to it: "1" plus "3" reads 13.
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
    // After the last Enter the handler has left the value 1 in the text.
    EXPECT_EQ(edit.Text(), "1");
}

TEST(Edit, OnChangeRunsForTheUserAndForTheProgram) {
    FloatEdit edit(nullptr);
    std::vector<std::string> seen;
    edit.OnChange([&] { seen.push_back(edit.Text()); });
    // The "x" is refused and causes no change. The handler therefore runs for "2", "2." and
    // SetText's "3".
    QTest::keyClicks(&edit, "2.x");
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
    // SetTakesFocus(false) must keep both a mouse click and Tab from giving this edit the focus.
    passive.SetTakesFocus(false);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    focused.setFocus();
    QTest::mouseClick(&passive, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &focused);
    // With the passive edit out of the focus chain, Tab finds no other widget to move to, and the
    // focus stays where it was.
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &focused);
    form.Close();
}

} // namespace
