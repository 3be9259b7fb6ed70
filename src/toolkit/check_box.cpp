#include "toolkit/check_box.h"

CheckBox::CheckBox(QWidget* parent, const std::string& name) : IndicatorButton<QCheckBox>(parent) {
    SetName(name);
    SetFontDesc("#Label1");
}

void CheckBox::SetChecked(bool checked) {
    setChecked(checked);
}

void CheckBox::OnChange(std::function<void()> handler) {
    disconnect(this, &QCheckBox::toggled, nullptr, nullptr);
    if (handler) {
        connect(this, &QCheckBox::toggled, this, [h = std::move(handler)] { RunHandler(h); });
    }
}
