#include "toolkit/panel.h"

Panel::Panel(QWidget* parent, const std::string& name) : SpacedTextLabel(parent) {
    SetName(name);
    SetFontDesc("#Label1");
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Panel);
    setLineWidth(1);
    SetStyle(BevelStyle::Raised);
    Realign();
}

void Panel::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
}

std::string Panel::Text() const {
    return text().toStdString();
}

void Panel::SetStyle(BevelStyle style) {
    setFrameShadow(style == BevelStyle::Raised ? QFrame::Raised : QFrame::Sunken);
}

void Panel::SetAlignment(Align align) {
    align_ = align;
    Realign();
}

void Panel::SetLayout(Layout layout) {
    layout_ = layout;
    Realign();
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
