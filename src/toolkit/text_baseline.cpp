#include "toolkit/text_baseline.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTransform>
#include <limits>

qreal FallbackDrop(const QFont& font, const QString& line) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    if (laid.isValid()) {
        laid.setLineWidth(std::numeric_limits<int>::max() / 2);
    }
    layout.endLayout();
    return laid.isValid() ? laid.ascent() - QFontMetricsF(font).ascent() : 0;
}

void DrawLineOnBaseline(QPainter& painter, const QStyle& style, const QRect& box, int alignment,
                        const QPalette& palette, bool enabled, const QString& line,
                        QPalette::ColorRole role) {
    const int flags = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip;
    const qreal drop = FallbackDrop(painter.font(), line);
    if (drop == 0) {
        style.drawItemText(&painter, box, flags, palette, enabled, line, role);
        return;
    }
    const QTransform before = painter.worldTransform();
    painter.translate(0, -drop);
    style.drawItemText(&painter, box, flags, palette, enabled, line, role);
    painter.setWorldTransform(before);
}
