#pragma once

#include "base/font_descriptor.h"
#include "report/font_metrics.h"

#include <QFont>
#include <QString>
#include <algorithm>
#include <string_view>

// The Qt font of a parsed descriptor without its size: the installed family, bold, italic and
// underline. Header-only, so that the report's Qt measurement and the toolkit's painting make their
// fonts by the same lines without linking each other.
inline QFont QtFontOf(const FontDescriptor& d) {
    QFont font(QString::fromStdString(InstalledFontFamily(d.Family)));
    font.setBold(d.Bold());
    font.setItalic(d.Italic());
    font.setUnderline(d.Underline());
    return font;
}

// A report font: the descriptor's points as pixels at the report's 96 dots per inch, without
// kerning or hinting, so that what the report measures is what the preview draws and the PDF prints.
inline QFont ReportFont(std::string_view descriptor) {
    const FontDescriptor d = ParseFontDescriptor(descriptor);
    QFont font = QtFontOf(d);
    const double points = d.Points().value_or(DefaultFontPoints);
    font.setPixelSize(std::max(1, static_cast<int>(points * ReportDpi / 72)));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
