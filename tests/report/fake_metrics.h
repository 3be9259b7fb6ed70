#pragma once

#include "report/font_metrics.h"
#include "report/report.h"

// Every character 5 points wide, lines 10 high with an ascent of 8, whatever the font: layout and
// PDF bytes that do not depend on the machine's fonts.
class FakeMetrics : public FontMetrics {
public:
    int Ascent(const std::string&) override { return 8; }
    int Height(const std::string&) override { return 10; }
    int TextWidth(const std::string&, std::string_view text) override {
        int characters = 0;
        for (unsigned char c : text) {
            characters += (c & 0xC0) != 0x80;
        }
        return 5 * characters;
    }
};

// Every character 10/3 points wide, a text's width rounded up: a line of words is narrower than
// the sum of its words' widths.
class ThirdsMetrics : public FakeMetrics {
public:
    int TextWidth(const std::string& d, std::string_view text) override {
        return (FakeMetrics::TextWidth(d, text) / 5 * 10 + 2) / 3;
    }
};

// A4 portrait in millimetres, margins 20/10/10/10, one font and one spacing of nothing.
inline void StartPlainDocument(T_Report& report, const std::string& font = "helvetica-9") {
    report.StartDocument(0, 0, 0, 'F', false);
    report.AddSection(20, 10, 10, 10, 0, 0);
    report.AddFont(font, 0);
    report.AddLineSpacing(0, 0, 0);
}
