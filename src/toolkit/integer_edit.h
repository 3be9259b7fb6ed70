#pragma once

#include "toolkit/edit.h"

#include <string>

// Accepts only digits and one leading minus.
class IntegerEdit : public Edit {
public:
    explicit IntegerEdit(QWidget* parent, const std::string& name = {});

    // Throws InvalidIntegerError when the text is not an integer of the int range.
    int Value() const;
    void SetValue(int value);
};
