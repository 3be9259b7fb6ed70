#pragma once

#include <QPalette>
#include <QRect>
#include <QString>

class QFont;
class QPainter;
class QStyle;

// Qt sets a line of text as high as the tallest font that serves one of its glyphs, so a glyph
// it takes from a fallback font with a taller ascent (Liberation Sans has no ⁰, ⁻ or ₙ) lowers
// the baseline of the whole line: drawn top-aligned in a box one font height tall, such a line
// stands lower than its neighbours and loses its foot. The first line of text as Qt lays it out
// in font: how many pixels below a line of font's own glyphs it draws the baseline (0 for such a
// line), and how many pixels tall the line is.
struct LaidLine {
    int drop = 0;
    int height = 0;
};
LaidLine LayOutFirstLine(const QFont& font, const QString& text);

// Draws one line of text in painter's font as style.drawItemText draws it top-aligned in box,
// with its colours and its disabled look, but unclipped and on the baseline that a line of the
// font's own glyphs takes there, the font's ascent below box's top, whatever font serves a glyph.
// Only the horizontal part of alignment counts.
void DrawLineOnBaseline(QPainter& painter, const QStyle& style, const QRect& box, int alignment,
                        const QPalette& palette, bool enabled, const QString& line, QPalette::ColorRole role);
