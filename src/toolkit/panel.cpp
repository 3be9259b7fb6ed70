#include "toolkit/panel.h"

Panel::Panel(QWidget* parent, const std::string& name)
    : SpacedTextLabel(parent, name, Align::Centre, Layout::Centre) {
    setFrameShape(QFrame::Panel);
    setLineWidth(1);
    SetStyle(BevelStyle::Raised);
}

void Panel::SetStyle(BevelStyle style) {
    setFrameShadow(style == BevelStyle::Raised ? QFrame::Raised : QFrame::Sunken);
}

void Panel::SetMargin(int margin) {
    setMargin(margin);
}
