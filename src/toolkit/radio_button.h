#pragma once

#include "toolkit/indicator_button.h"

#include <QRadioButton>
#include <functional>
#include <string>

// The radio buttons of one parent with one group index form a group: checking one unchecks
// the others, and the button that becomes unchecked reports its change before the one that
// becomes checked. OnChange runs at every change of Checked, also by SetChecked.
class RadioButton : public IndicatorButton<QRadioButton> {
public:
    explicit RadioButton(QWidget* parent, const std::string& name = {});

    void SetChecked(bool checked);
    bool Checked() const { return isChecked(); }
    void SetGroupIndex(int index) { groupIndex_ = index; }
    int GroupIndex() const { return groupIndex_; }
    void OnChange(std::function<void()> handler);

protected:
    void nextCheckState() override;

private:
    int groupIndex_ = 0;
    std::function<void()> onChange_;
};
