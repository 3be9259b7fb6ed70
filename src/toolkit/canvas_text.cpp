#include "toolkit/canvas_text.h"

int QtTextFlags(int flags) {
    int qt = 0;
    if ((flags & TextFlagCentre) != 0) {
        qt |= Qt::AlignHCenter;
    } else if ((flags & TextFlagRight) != 0) {
        qt |= Qt::AlignRight;
    } else {
        qt |= Qt::AlignLeft;
    }
    if ((flags & TextFlagVCentre) != 0) {
        qt |= Qt::AlignVCenter;
    } else if ((flags & TextFlagBottom) != 0) {
        qt |= Qt::AlignBottom;
    } else {
        qt |= Qt::AlignTop;
    }
    if ((flags & TextFlagWrap) != 0) {
        qt |= Qt::TextWordWrap;
    }
    return qt;
}

void DrawTextInRect(QPainter& painter, const QRect& rect, const std::string& text, int flags) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, QtTextFlags(flags), QString::fromStdString(text));
    painter.restore();
}
