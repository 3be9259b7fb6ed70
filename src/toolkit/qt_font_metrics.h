#pragma once

#include "report/font_metrics.h"

#include <QFont>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// A report font: the descriptor's points as pixels at the report's 96 dots per inch, without
// kerning or hinting, so that what the report measures is what the preview draws and the PDF prints.
QFont ReportFont(std::string_view descriptor);

// Measures with the report's Qt fonts, which the preview also draws with. Needs a QGuiApplication.
// "helvetica" and "arial" are drawn from Liberation Sans, which has their widths.
//
// A report font has neither kerning nor hinting, so a text's advance is the sum of its
// characters' advances in Qt's 1/64-pixel units: each font keeps the advance of every Windows-1252
// character it has measured and adds them up. A text holding anything else (a control character,
// a character outside Windows-1252, invalid UTF-8) is measured whole by Qt.
class QtFontMetrics : public FontMetrics {
public:
    QtFontMetrics();
    ~QtFontMetrics() override;
    int Ascent(const std::string& descriptor) override;
    int Height(const std::string& descriptor) override;
    int TextWidth(const std::string& descriptor, std::string_view text) override;
    // Qt's own advance of the whole text, rounded up: what TextWidth must give.
    int WholeTextWidth(const std::string& descriptor, std::string_view text);

private:
    struct Measures;
    Measures& MeasuresOf(const std::string& descriptor);
    std::map<std::string, std::unique_ptr<Measures>, std::less<>> measures_;
    // The fonts are asked for in runs: the last one is found without a search.
    const std::string* lastDescriptor_ = nullptr;
    Measures* last_ = nullptr;
};
