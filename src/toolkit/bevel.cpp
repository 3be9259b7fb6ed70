#include "toolkit/bevel.h"

#include <QPainter>

namespace {

QFrame::Shape FrameShapeOf(BevelShape shape) {
    switch (shape) {
    case BevelShape::Box:
        return QFrame::Panel;
    case BevelShape::Frame:
        return QFrame::Box;
    default:
        return QFrame::NoFrame;
    }
}

} // namespace

QFrame::Shadow FrameShadowOf(BevelStyle style) {
    return style == BevelStyle::Raised ? QFrame::Raised : QFrame::Sunken;
}

Bevel::Bevel(QWidget* parent, const std::string& name) : Widget<QFrame>(parent) {
    SetName(name);
    SetShape(BevelShape::Box);
}

void Bevel::SetShape(BevelShape shape) {
    shape_ = shape;
    ApplyFrame();
}

void Bevel::SetStyle(BevelStyle style) {
    style_ = style;
    ApplyFrame();
}

// Each change of Qt's frame style lays the frame out again; a bevel is given its shape and style
// one after the other, most often the ones it has.
void Bevel::ApplyFrame() {
    const int frame = FrameShapeOf(shape_) | FrameShadowOf(style_);
    if (frameStyle() != frame) {
        setFrameStyle(frame);
    }
    update();
}

void Bevel::paintEvent(QPaintEvent* event) {
    if (frameShape() != QFrame::NoFrame || shape_ == BevelShape::Spacer) {
        QFrame::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor first = style_ == BevelStyle::Raised ? light : dark;
    const QColor second = style_ == BevelStyle::Raised ? dark : light;
    const QRect r = rect();
    auto line = [&](QPoint a, QPoint b, QPoint offset) {
        painter.setPen(first);
        painter.drawLine(a, b);
        painter.setPen(second);
        painter.drawLine(a + offset, b + offset);
    };
    switch (shape_) {
    case BevelShape::TopLine:
        line(r.topLeft(), r.topRight(), QPoint(0, 1));
        break;
    case BevelShape::BottomLine:
        line(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1), QPoint(0, 1));
        break;
    case BevelShape::LeftLine:
        line(r.topLeft(), r.bottomLeft(), QPoint(1, 0));
        break;
    case BevelShape::RightLine:
        line(r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0), QPoint(1, 0));
        break;
    default:
        break;
    }
}
