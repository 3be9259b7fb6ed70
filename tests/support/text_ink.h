#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <optional>

// The tallest ascent among the fonts Qt takes for the glyphs of text that font lacks; nullopt
// when font serves every glyph itself.
inline std::optional<qreal> FallbackAscent(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QString own = QRawFont::fromFont(font).familyName();
    std::optional<qreal> tallest;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.rawFont().familyName() != own) {
            tallest = std::max(tallest.value_or(0.0), run.rawFont().ascent());
        }
    }
    return tallest;
}

// Whether the pixel is ink: dark text on a light ground.
inline bool IsInk(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 96;
}

// Where a line of dark text that starts with an "H" was drawn within the rows [top, bottom) of
// image: the rows of its highest and lowest ink, and its baseline, the row under the H's left
// stem (the leftmost ink). Rows from top.
struct LineInk {
    int highest = -1;
    int baseline = -1;
    int lowest = -1;
};

inline std::optional<LineInk> InkOfLine(const QImage& image, int top, int bottom) {
    LineInk ink;
    int stem = image.width();
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsInk(image, x, y)) {
                ink.highest = ink.highest < 0 ? y - top : ink.highest;
                ink.lowest = y - top;
                stem = std::min(stem, x);
            }
        }
    }
    if (ink.highest < 0) {
        return std::nullopt;
    }
    for (int y = top; y < bottom; ++y) {
        if (IsInk(image, stem, y)) {
            ink.baseline = y - top + 1;
        }
    }
    return ink;
}
