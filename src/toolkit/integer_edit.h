#pragma once

#include "toolkit/edit.h"

#include <string>

class NumberFilter;

// Accepts digits and one leading minus; a typed character outside these is dropped, a paste that
// holds one is refused whole.
class IntegerEdit : public Edit {
public:
    explicit IntegerEdit(QWidget* parent, const std::string& name = {});

    // 0 when the text holds no number ("", "-"), so an emptied page number reads as below 1.
    // Throws InvalidIntegerError for a number beyond the int range.
    int Value() const;
    void SetValue(int value);
    // With it, SetValue groups the digits by three from 1,000 on with the interface's group
    // separator, and the edit takes that separator after a digit; a grouped text reads as its
    // number. What the user types is never regrouped while it is typed.
    void SetShowThousand(bool show);

private:
    NumberFilter* filter_;
    bool showThousand_ = false;
};
