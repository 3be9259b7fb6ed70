#include "toolkit/panel.h"

#include "toolkit/bevel.h"

Panel::Panel(QWidget* parent, const std::string& name)
    : SpacedTextLabel(parent, name, Align::Centre, Layout::Centre) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

// Each change of Qt's frame style lays the frame out again.
void Panel::SetStyle(BevelStyle style) {
    const QFrame::Shadow shadow = FrameShadowOf(style);
    if (frameShadow() != shadow) {
        setFrameShadow(shadow);
    }
}

void Panel::SetMargin(int margin) {
    setMargin(margin);
}
