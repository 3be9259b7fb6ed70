#include "toolkit/radio_button.h"

RadioButton::RadioButton(QWidget* parent, const std::string& name) : IndicatorButton<QRadioButton>(parent) {
    SetName(name);
    SetFontDesc("#Label1");
    // Qt's own exclusivity checks the new button before it unchecks the old one; the group
    // is kept here instead, in the order the program relies on.
    setAutoExclusive(false);
    connect(this, &QRadioButton::toggled, this, [this] { RunHandler(onChange_); });
}

void RadioButton::SetChecked(bool checked) {
    if (!checked || isChecked()) {
        setChecked(checked);
        return;
    }
    if (QWidget* parent = parentWidget()) {
        for (RadioButton* other : parent->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (other != this && other->groupIndex_ == groupIndex_ && other->isChecked()) {
                other->setChecked(false);
            }
        }
    }
    setChecked(true);
}

void RadioButton::OnChange(std::function<void()> handler) {
    onChange_ = std::move(handler);
}

void RadioButton::nextCheckState() {
    if (!isChecked()) {
        SetChecked(true);
    }
}
