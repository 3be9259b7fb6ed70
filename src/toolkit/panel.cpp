#include "toolkit/panel.h"

Panel::Panel(QWidget* parent, const std::string& name) : SpacedTextLabel(parent) {
    SetName(name);
    SetFontDesc("#Label1");
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    Realign();
}

void Panel::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
}

std::string Panel::Text() const {
    return text().toStdString();
}

// Each change of Qt's frame style lays the frame out again.
void Panel::SetStyle(BevelStyle style) {
    const QFrame::Shadow shadow = style == BevelStyle::Raised ? QFrame::Raised : QFrame::Sunken;
    if (frameShadow() != shadow) {
        setFrameShadow(shadow);
    }
}

void Panel::SetAlignment(Align align) {
    if (align_ != align) {
        align_ = align;
        Realign();
    }
}

void Panel::SetLayout(Layout layout) {
    if (layout_ != layout) {
        layout_ = layout;
        Realign();
    }
}

void Panel::SetMargin(int margin) {
    setMargin(margin);
}

void Panel::SetWrapText(bool wrap) {
    setWordWrap(wrap);
}

void Panel::Realign() {
    setAlignment(AlignmentOf(align_, layout_));
}
