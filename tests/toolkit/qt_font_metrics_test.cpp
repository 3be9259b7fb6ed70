#include "quantities/text_store.h"
#include "real_language.h"
#include "toolkit/qt_font_metrics.h"
#include "report/win_ansi.h"

#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The fonts of the results report.
const char* const ReportFonts[] = {"helvetica-9", "helvetica-16:bold", "helvetica-10:bold:italic",
                                   "helvetica-8:italic", "helvetica-8"};

// Every character Windows-1252 prints, as UTF-8.
std::vector<std::string> WindowsCharacters() {
    std::vector<std::string> characters;
    for (char32_t c = 0x20; c < 0x2200; ++c) {
        if (c != 0x7F && WinAnsiByte(c) >= 0) {
            characters.push_back(QString::fromUcs4(&c, 1).toStdString());
        }
    }
    return characters;
}

// Qt's advance of a text in its 1/64-pixel units, which it always lands on.
std::int64_t Units(const QFontMetricsF& metrics, const std::string& text) {
    const double units = metrics.horizontalAdvance(QString::fromStdString(text)) * 64;
    EXPECT_EQ(units, std::floor(units)) << text;
    return static_cast<std::int64_t>(units);
}

// What the per-character sums stand on: in a report font, no pair of characters is kerned or
// joined, so every text's advance is the sum of its characters' own. Each character is set before
// and after every other one in one run: any pair that Qt kerned or joined would change the run.
TEST(QtFontMetrics, NoPairOfCharactersIsKernedOrJoinedInAReportFont) {
    const std::vector<std::string> characters = WindowsCharacters();
    ASSERT_EQ(characters.size(), 0x7F - 0x20 + 0x100 - 0xA0 + 27u);
    for (const char* descriptor : ReportFonts) {
        const QFontMetricsF metrics(ReportFont(descriptor));
        std::vector<std::int64_t> own;
        std::int64_t all = 0;
        for (const std::string& c : characters) {
            own.push_back(Units(metrics, c));
            all += own.back();
        }
        for (std::size_t a = 0; a < characters.size(); ++a) {
            std::string run;
            for (const std::string& b : characters) {
                run += characters[a] + b;
            }
            EXPECT_EQ(Units(metrics, run), all + std::int64_t(characters.size()) * own[a])
                << descriptor << ": " << characters[a] << " next to another character";
        }
        // The classic ligatures and kerning pairs.
        const std::string classics = "ffi ffl fl AV To Wa LT Yo";
        std::int64_t sum = 0;
        for (char c : classics) {
            sum += own[static_cast<std::size_t>(c - 0x20)];
        }
        EXPECT_EQ(Units(metrics, classics), sum) << descriptor;
    }
}

// Texts that hold something the sums leave to Qt, next to texts they add up.
TEST(QtFontMetrics, TextsOutsideTheSumsAreMeasuredWholeByQt) {
    QtFontMetrics metrics;
    const char* const texts[] = {
        "",
        "a",
        "Température",
        "1 kOhm = 1000 Ohm",
        "€ ‚ … ’ – — ™ œ Ÿ",
        "a\tb",
        "a\r\nb",
        "a\nb",
        "\x01",
        "1 kΩ",
        "rho ρ",
        "a\x80z",
        "a\xE2\x82",
        "\xC0\xAF",
        "\u0153\u009C",
        "\xF0\x9F\x98\x80",
        "e\u0301",
        "\u00AD-\u00AD",
    };
    for (const char* descriptor : ReportFonts) {
        for (const char* text : texts) {
            EXPECT_EQ(metrics.TextWidth(descriptor, text), metrics.WholeTextWidth(descriptor, text))
                << descriptor << ": " << text;
        }
    }
}

// Every text of both language files in its printable form, alone and run together per list, in
// every font of the results report: the sum of the characters is Qt's width of the whole text.
class LanguageTextWidths : public RealLanguageTest {};

TEST_P(LanguageTextWidths, AreQtsWidthsOfTheWholeTexts) {
    QtFontMetrics metrics;
    int texts = 0;
    for (int list = 0; list < TextListCount; ++list) {
        std::string run;
        std::vector<std::string> printable;
        for (const std::string& text : TextListItems(list)) {
            printable.push_back(PrintableText(text));
            run += printable.back() + " ";
        }
        printable.push_back(run);
        for (const char* descriptor : ReportFonts) {
            for (const std::string& text : printable) {
                ASSERT_EQ(metrics.TextWidth(descriptor, text), metrics.WholeTextWidth(descriptor, text))
                    << descriptor << ", list " << list << ": " << text;
                ++texts;
            }
        }
    }
    EXPECT_GT(texts, 5 * 3000);
}

VK_BOTH_LANGUAGES(LanguageTextWidths);

} // namespace
