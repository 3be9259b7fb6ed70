#include "toolkit/canvas_text.h"

int QtTextFlags(int flags) {
    int qt = 0;
    if ((flags & kTextCentre) != 0) {
        qt |= Qt::AlignHCenter;
    } else if ((flags & kTextRight) != 0) {
        qt |= Qt::AlignRight;
    } else {
        qt |= Qt::AlignLeft;
    }
    if ((flags & kTextVCentre) != 0) {
        qt |= Qt::AlignVCenter;
    } else if ((flags & kTextBottom) != 0) {
        qt |= Qt::AlignBottom;
    } else {
        qt |= Qt::AlignTop;
    }
    if ((flags & kTextWrap) != 0) {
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
