#pragma once

#include "report/font_metrics.h"

#include <map>
#include <memory>
#include <string>

class QFont;
class QFontMetrics;

// Measures with Qt's fonts at the report's pixel size, without kerning or hinting. Needs a
// QGuiApplication. "helvetica" and "arial" are drawn from Liberation Sans, which has their widths.
class QtFontMetrics : public FontMetrics {
public:
    QtFontMetrics();
    ~QtFontMetrics() override;
    int Ascent(const std::string& descriptor) override;
    int Height(const std::string& descriptor) override;
    int TextWidth(const std::string& descriptor, std::string_view text) override;

    // The font a descriptor stands for, e.g. "helvetica-10:bold:italic".
    static QFont FontOf(const std::string& descriptor);
    // The installed family a descriptor's family name is drawn from.
    static std::string FamilyOf(const std::string& family);

private:
    const QFontMetrics& MetricsOf(const std::string& descriptor);
    std::map<std::string, std::unique_ptr<QFontMetrics>> metrics_;
};
