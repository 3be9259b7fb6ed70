#pragma once

#include "toolkit/edit.h"

#include <string>

// Accepts digits and one leading minus; a typed character outside these is dropped, a paste that
// holds one is refused whole.
class IntegerEdit : public Edit {
public:
    explicit IntegerEdit(QWidget* parent, const std::string& name = {});

    // 0 when the text holds no number ("", "-"), so an emptied page number reads as below 1.
    // Throws InvalidIntegerError for a number beyond the int range.
    int Value() const;
    void SetValue(int value);
};
