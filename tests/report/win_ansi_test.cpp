#include "fake_metrics.h"
#include "pdf_tools.h"
#include "quantities/text_store.h"
#include "real_language.h"
#include "report/pdf_document.h"
#include "report/results_report.h"
#include "report/win_ansi.h"
#include "temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(WinAnsi, WindowsCodePage) {
    const struct {
        const char* name;
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"AsciiAsIs", "Page 1", "Page 1"},
        {"LatinOne", "é°³²µ·", "\xE9\xB0\xB3\xB2\xB5\xB7"},
        {"HighRange", "€‚Š—™Ÿ", "\x80\x82\x8A\x97\x99\x9F"},
        {"GreekIsQuestionMark", "Ω", "?"},
        {"SuperscriptMinusGoesOneStays", "s⁻¹", "s?\xB9"},
        {"C1ControlIsQuestionMark", "\xC2\x81", "?"},
        {"LoneContinuation", "a\x80z", "a?z"},
        {"TruncatedSequenceOnce", "a\xE2\x82z", "a?z"},
        {"Overlong", "\xC0\xAF", "??"},
        {"Surrogate", "\xED\xA0\x80", "???"},
        {"FourByteEmoji", "\xF0\x9F\x98\x80", "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToWinAnsi(c.utf8), c.bytes) << c.name;
    }
}

TEST(WinAnsi, PrintableForms) {
    const struct {
        const char* name;
        std::string text;
        std::string printable;
    } cases[] = {
        {"Ohm", "1 kΩ = 1000 Ω", "1 kOhm = 1000 Ohm"},
        {"OhmSign", "1 \u2126", "1 Ohm"},
        {"Rho", "L/h [ρ1]", "L/h [rho1]"},
        {"MuIsTheMicroSign", "μ₀", "µ0"},
        {"Subscripts", "mmH₂O cal₁₅ gₙ g₀", "mmH2O cal15 gn g0"},
        {"MinusOne", "min⁻¹", "min-1"},
        {"MinusThree", "cm⁻³", "cm-3"},
        {"OneTwoThreeStay", "m² m³ ¹", "m² m³ ¹"},
        {"RunHalfRaisedComesDownWhole", "10¹⁵ BTU", "10^15 BTU"},
        {"ExponentAfterADigit", "6.626 × 10⁻³⁴ J·s", "6.626 × 10^-34 J·s"},
        {"RaisedAfterALetter", "W/(m²·K⁴)", "W/(m²·K4)"},
        {"Primes", "′² ″²", "'² \"²"},
        {"NarrowNoBreakSpace", "0\u202F°C", "0\u00A0°C"},
        {"Tab", "a\tb", "a b"},
        {"MinusSign", "T − 273.15 K", "T - 273.15 K"},
        {"Estimates", "1 G ≙ 10⁻⁴ T", "1 G = 10^-4 T"},
        {"GreekByName", "Φ₀ ΔνCs α σ π γ ε", "Phi0 DeltanuCs alpha sigma pi gamma epsilon"},
        {"WindowsCodePageStays", "é € ° µ · × … ’ –", "é € ° µ · × … ’ –"},
        {"CrLfStay", "a\r\nb", "a\r\nb"},
        {"UnknownIsQuestionMark", "\u4E2D", "?"},
        {"InvalidIsQuestionMark", "a\x80z\xE2\x82", "a?z?"},
        {"AsciiAsIs", "Page 1 de 2", "Page 1 de 2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintableText(c.text), c.printable) << c.name;
    }
}

// Whatever the input, the printable form holds Windows-1252 characters only: the writer finds
// nothing to turn into "?" that the form did not already hold.
TEST(WinAnsi, PrintableFormsLeaveNothingForTheWriterToReplace) {
    auto utf8 = [](char32_t c) {
        std::string s;
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
        return s;
    };
    for (char32_t c = 1; c < 0x3000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const std::string printable = PrintableText("9" + utf8(c) + utf8(c));
        const std::string bytes = Utf8ToWinAnsi(printable);
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '?'),
                  std::count(printable.begin(), printable.end(), '?'))
            << "U+" << std::hex << std::uint32_t(c);
    }
}

// Every text of a language file, as the report would print it: the symbols, names and captions
// that have a printable form have no "?".
class PrintableLanguageTexts : public RealLanguageTest {};

TEST_P(PrintableLanguageTexts, NoTextPrintsAQuestionMarkOfItsOwn) {
    int texts = 0;
    for (int list = 0; list < TextListCount; ++list) {
        for (const std::string& text : TextListItems(list)) {
            const std::string bytes = Utf8ToWinAnsi(PrintableText(text));
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '?'), std::count(text.begin(), text.end(), '?'))
                << "list " << list << ": " << text << " prints as " << PrintableText(text);
            ++texts;
        }
    }
    EXPECT_GT(texts, 3000);
}

// Each quantity's units as a results record (the unit names as its comment, the symbols as its
// result line, a caption per unit as its auxiliary lines), through the report into a PDF.
TEST_P(PrintableLanguageTexts, EveryUnitSymbolNameAndCaptionPrintsInTheReport) {
    std::vector<ResultRecord> records;
    for (int q = 0; q < 55; ++q) {
        const int first = QuantityFirstList(q);
        ResultRecord r;
        r.QuantityName = "quantity " + std::to_string(q);
        for (const std::string& symbol : TextListItems(first)) {
            r.ResultLine += "1 " + symbol + " ";
        }
        for (const std::string& name : TextListItems(first + 3)) {
            r.Comment += name + "; ";
            r.AuxLines.push_back({" " + name, " 1 " + TextListItems(first).front()});
        }
        records.push_back(std::move(r));
    }
    FakeMetrics metrics;
    T_Report report(metrics);
    LayOutResultsReport(report, records, false);
    TPdfDocument doc(report, PdfSettings{});
    std::string bytes;
    doc.SaveToStream(bytes);
    std::size_t questionMarks = 0;
    for (const auto& element : report.PdfElements()) {
        const std::string_view text = std::get<TPdfTexte>(element).Text;
        questionMarks += static_cast<std::size_t>(std::count(text.begin(), text.end(), '?'));
    }
    EXPECT_EQ(questionMarks, 0u);
    EXPECT_EQ(bytes.find('?'), std::string::npos);
    EXPECT_NE(bytes.find("kOhm"), std::string::npos);
    EXPECT_NE(bytes.find("min-1"), std::string::npos);
    EXPECT_NE(bytes.find("mmH2O"), std::string::npos);

    TempDir dir;
    const std::string path = dir.File("units.pdf").string();
    ASSERT_EQ(SavePdfFile(doc, path), FileWriteFailure::None);
    EXPECT_EQ(PdfToolsComplaint(path), "");
    const std::string text = PdfText(path);
    EXPECT_NE(text.find("[rho1]"), std::string::npos);
    EXPECT_EQ(text.find('?'), std::string::npos);
}

VK_BOTH_LANGUAGES(PrintableLanguageTexts);

} // namespace
