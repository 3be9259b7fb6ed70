#include "toolkit/label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>

Label::Label(QWidget* parent, const std::string& name) : SpacedTextLabel(parent) {
    SetName(name);
    SetFontDesc("#Label1");
    setTextFormat(Qt::PlainText);
    Realign();
}

void Label::SetBounds(int x, int y, int w, int h) {
    const int lineHeight = QFontMetrics(font()).height();
    setGeometry(x, y, w, std::max(h, lineHeight));
    FitText();
}

void Label::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
    FitText();
}

std::string Label::Text() const {
    return text().toStdString();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitText();
}

void Label::SetAlignment(Align align) {
    if (align_ != align) {
        align_ = align;
        Realign();
    }
}

void Label::SetLayout(Layout layout) {
    if (layout_ != layout) {
        layout_ = layout;
        Realign();
    }
}

void Label::SetWrapText(bool wrap) {
    setWordWrap(wrap);
}

void Label::OnClick(std::function<void()> handler) {
    onClick_ = std::move(handler);
}

void Label::Realign() {
    setAlignment(AlignmentOf(align_, layout_));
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
