#pragma once

#include "report/font_metrics.h"

#include <map>
#include <memory>
#include <string>

// Measures with the report's Qt fonts (ReportFont, toolkit/qt_font_of.h), which the preview also
// draws with. Needs a QGuiApplication. "helvetica" and "arial" are drawn from Liberation Sans,
// which has their widths.
class QtFontMetrics : public FontMetrics {
public:
    QtFontMetrics();
    ~QtFontMetrics() override;
    int Ascent(const std::string& descriptor) override;
    int Height(const std::string& descriptor) override;
    int TextWidth(const std::string& descriptor, std::string_view text) override;

private:
    struct Measures;
    const Measures& MeasuresOf(const std::string& descriptor);
    std::map<std::string, std::unique_ptr<Measures>> measures_;
};
