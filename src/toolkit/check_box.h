#pragma once

#include "toolkit/widget.h"

#include <QCheckBox>
#include <functional>
#include <string>

// OnChange runs at every change of Checked, by the user or by SetChecked.
class CheckBox : public Widget<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent, const std::string& name = {});

    void SetText(const std::string& text);
    std::string Text() const;
    void SetChecked(bool checked);
    bool Checked() const { return isChecked(); }
    void OnChange(std::function<void()> handler);
};
