#include "toolkit/text_baseline.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTransform>
#include <cmath>
#include <limits>

LaidLine LayOutFirstLine(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    if (laid.isValid()) {
        laid.setLineWidth(std::numeric_limits<int>::max() / 2);
    }
    layout.endLayout();
    if (!laid.isValid()) {
        return {};
    }
    // Below a top on a pixel's edge, Qt draws a line's baseline on the row its ascent rounds to:
    // the rounded difference of the two ascents would miss by a pixel where their fractions fall
    // on either side of a half (Liberation Sans at 27 or 36 points with a glyph of DejaVu Sans).
    const long drop = std::lround(laid.ascent()) - std::lround(QFontMetricsF(font).ascent());
    return {static_cast<int>(drop), static_cast<int>(std::ceil(laid.height()))};
}

void DrawLineOnBaseline(QPainter& painter, const QStyle& style, const QRect& box, int alignment,
                        const QPalette& palette, bool enabled, const QString& line,
                        QPalette::ColorRole role) {
    const int flags = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip;
    const int drop = LayOutFirstLine(painter.font(), line).drop;
    if (drop == 0) {
        style.drawItemText(&painter, box, flags, palette, enabled, line, role);
        return;
    }
    const QTransform before = painter.worldTransform();
    painter.translate(0, -drop);
    style.drawItemText(&painter, box, flags, palette, enabled, line, role);
    painter.setWorldTransform(before);
}
