#pragma once

#include "toolkit/indicator_button.h"

#include <QCheckBox>
#include <functional>
#include <string>

// OnChange runs at every change of Checked, by the user or by SetChecked.
class CheckBox : public IndicatorButton<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent, const std::string& name = {});

    void SetChecked(bool checked);
    bool Checked() const { return isChecked(); }
    void OnChange(std::function<void()> handler);
};
