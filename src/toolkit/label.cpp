#include "toolkit/label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>

Label::Label(QWidget* parent, const std::string& name)
    : SpacedTextLabel(parent, name, Align::Left, Layout::Top) {}

void Label::SetBounds(int x, int y, int w, int h) {
    const int lineHeight = QFontMetrics(font()).height();
    setGeometry(x, y, w, std::max(h, lineHeight));
    FitText();
}

void Label::TextChanged() {
    FitText();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitText();
}

void Label::OnClick(std::function<void()> handler) {
    onClick_ = std::move(handler);
}

void Label::FitText() {
    if (autoSize_ && !wordWrap()) {
        resize(QFontMetrics(font()).horizontalAdvance(text()) + 2 * margin(), height());
    }
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = onClick_ && event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        RunHandler(onClick_);
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
