/*
 * Tests the PDF value writers. Numbers are formatted to at most two decimals, checked against
 * listed cases and against a rounding read off each float's exact decimal expansion. The tests
 * also cover text escaping, zero padding, dates, base-font names, and the writing of arrays,
 * dictionaries, names and strings. Content-stream operators remember the colour, line width and
 * dash last written, so a repeated setting is written once.
 */
#include "base/errors.h"
#include "report/pdf_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

TEST(PdfValues, NumbersInTheFormatZeroPointTwoDecimals) {
    // Decimal ties round away from zero (0.125 to 0.13), but 2.675f is stored slightly below 2.675
    // and so rounds down. A negative that rounds to zero prints as 0 with no sign, and trailing
    // zeros and a bare point are dropped.
    const NumberCase cases[] = {
        {"HalfStays", 12.5, "12.5"},
        {"WholeLosesPoint", 3.0, "3"},
        {"ThirdCut", 1.0 / 3, "0.33"},
        {"AlmostOneRoundsUp", 255.0 / 256, "1"},
        {"TieAwayFromZero", 0.125, "0.13"},
        {"TieAwayFromZeroNegative", -2.375, "-2.38"},
        {"BelowTieDown", 0.12499999, "0.12"},
        {"FloatJustBelowTieStaysDown", double(2.675f), "2.67"},
        {"TinyNegativeIsZero", -0.001, "0"},
        {"NegativeZero", -0.0, "0"},
        {"CarryIntoWhole", 9.996, "10"},
        {"AreaLeft", double(56.692913f), "56.69"},
        {"ColumnDTextLeft", double(286.29922f), "286.3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPdfNumber(c.value), c.text) << c.name;
    }
}

// The format read off the value's exact decimal expansion: the whole part and two decimals, one
// more hundredth when the third decimal is 5 or more.
std::string ExpandedAndRounded(double value) {
    char buffer[400];
    // The tested floats' binary fractions need about 31 decimals at most, so sixty fixed decimals
    // write each value exactly and the digits read below are its true expansion.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 60).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t point = text.find('.');
    const auto number = [](std::string_view digits) {
        std::uint64_t n = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), n);
        return n;
    };
    // The whole part times 100 plus the first two decimals gives hundredths. For 2.6749999523 that
    // is 267, and its third decimal, 4, adds nothing.
    std::uint64_t hundredths = number(text.substr(0, point)) * 100 + number(text.substr(point + 1, 2));
    hundredths += text[point + 3] >= '5' ? 1 : 0;
    std::string result = std::to_string(hundredths / 100);
    if (hundredths % 100 != 0) {
        // Adding 100 and dropping the first digit pads to two digits: 5 becomes "105" and then
        // "05". A trailing zero is then dropped, so 50 gives "5".
        result += "." + std::to_string(hundredths % 100 + 100).substr(1);
        if (result.back() == '0') {
            result.pop_back();
        }
    }
    // A negative value that rounds to 0 gets no minus sign.
    return value < 0 && result != "0" ? "-" + result : result;
}

// Every position and colour component is a float: those on and around the ties of the hundredths,
// and floats spread over the whole range a page uses, are written as their exact expansion says.
TEST(PdfValues, FloatsAreRoundedAsTheirExactExpansionSays) {
    std::vector<float> values;
    // Here k runs in steps of 3 from -200 to 900 hundredths. Each tie k + 0.5 is rounded to float
    // and probed from both sides by its neighbouring floats, while k/256 gives values exact in
    // binary.
    for (int k = -20000; k <= 90000; k += 3) {
        const float tie = static_cast<float>((k + 0.5) / 100);
        values.insert(values.end(), {tie, std::nextafter(tie, -1e9f), std::nextafter(tie, 1e9f),
                                     static_cast<float>(k) / 256, static_cast<float>(k) / 100});
    }
    // A linear congruential sequence gives repeatable values from 0 up to about a million.
    std::uint32_t bits = 12345;
    for (int i = 0; i < 30000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        values.push_back(static_cast<float>(bits % 100000000u) / 97.0f);
    }
    for (float v : values) {
        // hexfloat shows the exact bits of a failing value.
        ASSERT_EQ(FormatPdfNumber(v), ExpandedAndRounded(v)) << std::hexfloat << v;
    }
}

// A page's text written straight from the record is the text operator written from the record.
TEST(PdfValues, ATextWrittenStraightIsTheTextOperatorWritten) {
    const char* const texts[] = {"",      "plain", "a(b)c\\d", "((\\))", "é Ohm (€)", "a\x80(z\xE2\x82)",
                                 "\xC3(x"};
    for (const char* text : texts) {
        std::string operatorBytes;
        PdfWriter(operatorBytes).Write(TPdfOperator(TPdfText(text, 72.5f, 770)));
        std::string straight;
        PdfWriter(straight).WriteText(text, 72.5f, 770);
        EXPECT_EQ(straight, operatorBytes) << text;
    }
}

TEST(PdfValues, EscapingDoublesBackslashesBeforeParentheses) {
    EXPECT_EQ(EscapePdfText("a(b)c\\d"), "a\\(b\\)c\\\\d");
    // Only parentheses and backslashes are escaped, so line breaks and tabs pass through
    // unchanged.
    EXPECT_EQ(EscapePdfText("line\r\n\ttab"), "line\r\n\ttab");
}

TEST(PdfValues, PadNumberPadsAndNeverCuts) {
    EXPECT_EQ(PadNumber(17, 10), "0000000017");
    EXPECT_EQ(PadNumber(65535, 5), "65535");
    EXPECT_EQ(PadNumber(0, 5), "00000");
    // A number wider than the width is written whole, never cut.
    EXPECT_EQ(PadNumber(123456789012, 10), "123456789012");
}

TEST(PdfValues, DateHasFourteenDigitsAndNoZone) {
    EXPECT_EQ(PdfDate(PdfMoment{2011, 3, 9, 14, 5, 7}), "D:20110309140507");
}

TEST(PdfValues, BaseFontNames) {
    // The first letter is capitalised and the rest kept as given, and bold and italic become
    // suffixes. The upper-case case shows that Oblique is used only for lowercase helvetica and
    // courier, and Italic otherwise.
    const std::pair<const char*, const char*> cases[] = {
        {"helvetica-9", "Helvetica"},
        {"helvetica-16:bold", "Helvetica-Bold"},
        {"helvetica-8:italic", "Helvetica-Oblique"},
        {"helvetica-10:bold:italic", "Helvetica-BoldOblique"},
        {"courier-10:italic", "Courier-Oblique"},
        {"times-12:italic", "Times-Italic"},
        {"times-12:bold:italic", "Times-BoldItalic"},
        {"HELVETICA-9:italic", "HELVETICA-Italic"},
        {"arial-10", "Arial"},
        {"symbol-12:italic", "Symbol-Italic"},
    };
    for (const auto& [descriptor, name] : cases) {
        EXPECT_EQ(BaseFontName(descriptor), name) << descriptor;
    }
}

std::string Written(const TPdfValue& v) {
    std::string out;
    PdfWriter(out).Write(v);
    return out;
}

TEST(PdfValues, ValuesWriteThemselves) {
    TPdfArray mixed;
    mixed.AddItem(TPdfInteger{1});
    mixed.AddItem(TPdfBoolean{true}); // not an array item kind: only its blank is written
    mixed.AddItem(TPdfReference{5});
    mixed.AddItem(TPdfName{"PDF"});
    TPdfDictionary inner;
    inner.AddElement("F0", TPdfReference{7});
    TPdfDictionary outer;
    outer.AddElement("Type", TPdfName{"Page"});
    outer.AddElement("Kids", TPdfArray{});
    outer.AddElement("Font", inner);
    outer.AddElement("Title", TPdfString("a(b)é"));
    // An empty name writes nothing after the key's space.
    outer.AddElement("Empty", TPdfName{""});
    // Spaces inside a name are written as #20.
    outer.AddElement("Odd", TPdfName{"Bitstream vera sans"});

    EXPECT_EQ(Written(mixed), "[1  5 0 R /PDF]");
    EXPECT_EQ(Written(outer),
              "<<\r\n/Type /Page\r\n/Kids []\r\n/Font <<\r\n/F0 7 0 R\r\n>>\r\n/Title (a\\(b\\)\xE9)\r\n"
              "/Empty \r\n/Odd /Bitstream#20vera#20sans\r\n>>");
    EXPECT_EQ(Written(TPdfBoolean{false}), "false");
    EXPECT_EQ(Written(TPdfString("")), "()");
}

TEST(PdfValues, FindValueTakesTheFirstAndRefusesAMissingKey) {
    TPdfDictionary d;
    d.AddElement("Length", TPdfInteger{1});
    // Both duplicates are kept, and FindValue returns the first one added.
    d.AddElement("Length", TPdfInteger{2});
    EXPECT_EQ(std::get<TPdfInteger>(d.FindValue("Length").V).Value, 1);
    // Keys compare case-sensitively, so an absent key throws VkError.
    EXPECT_THROW(d.FindValue("length"), VkError);
}

// All operators go into one stream, so the state carried from one operator to the next is
// exercised.
std::string Ops(std::initializer_list<TPdfOperator> ops) {
    TPdfStream stream;
    for (const auto& op : ops) {
        stream.AddItem(op);
    }
    std::string out;
    PdfWriter(out).Write(stream);
    return out;
}

TEST(PdfValues, OperatorsAndTheirMemory) {
    const struct {
        const char* name;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"TextOfFontOne", Ops({TPdfFonte{1, "21"}, TPdfColor(true, 0), TPdfText("x", 72.5f, 770)}),
         "/F1 21 Tf\r\n0 0 0 rg\r\nBT\r\n72.5 770 Td\r\n(x) Tj\r\nET\r\n"},
        {"ColourOnlyWhenItChanges",
         Ops({TPdfColor(true, 0), TPdfColor(true, 0), TPdfColor(false, 0), TPdfColor(true, 0)}),
         "0 0 0 rg\r\n0 0 0 RG\r\n0 0 0 rg\r\n"},
        {"Components", Ops({TPdfColor(true, 0xFFFFFF), TPdfColor(true, 0x808080), TPdfColor(true, 0x203366)}),
         "1 1 1 rg\r\n0.5 0.5 0.5 rg\r\n0.13 0.2 0.4 rg\r\n"},
        {"WidthOnlyWhenItChanges",
         Ops({TPdfLigne{1, 0, 0, 1, 1}, TPdfLigne{1, 0, 0, 1, 1}, TPdfLigne{0.5f, 0, 0, 1, 1}}),
         "1 J\r\n1 w\r\n0 0 m\r\n1 1 l\r\nS\r\n0 0 m\r\n1 1 l\r\nS\r\n1 J\r\n0.5 w\r\n0 0 m\r\n1 1 "
         "l\r\nS\r\n"},
        {"FilledRectangleHasNoWidth", Ops({TPdfRectangle{2, 1, 2, 3, 4, true, false}}),
         "1 2 3 4 re\r\nf\r\n"},
        {"StrokedRectangle", Ops({TPdfRectangle{2, 1, 2, 3, 4, false, true}}),
         "1 J\r\n2 w\r\n1 2 3 4 re\r\nS\r\n"},
        {"OneCornerPolygon", Ops({TPdfSurface{{{1.5f, 2}}}}), "1.5 2 m\r\nh\r\nf\r\n"},
        {"Polygon", Ops({TPdfSurface{{{0, 0}, {10, 0}, {5, 5}}}}), "0 0 m\r\n10 0 l\r\n5 5 l\r\nh\r\nf\r\n"},
        {"DashStyles",
         Ops({TPdfLineStyle{1, 0}, TPdfLineStyle{3, 0}, TPdfLineStyle{4, 2}, TPdfLineStyle{7, 0},
              TPdfLineStyle{1, 0}}),
         "[5 5] 0 d\r\n[5 2 2 2] 0 d\r\n[5 2 2 2 2 2] 2 d\r\n[] 0 d\r\n[5 5] 0 d\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bytes, c.expected) << c.name;
    }
}

} // namespace
