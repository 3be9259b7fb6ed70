#pragma once

#include "toolkit/edit.h"

#include <string>

// Accepts digits and one leading minus; a typed character outside these is dropped, a paste that
// holds one is refused whole.
class IntegerEdit : public Edit {
public:
    explicit IntegerEdit(QWidget* parent, const std::string& name = {});

    // Throws InvalidIntegerError when the text is not an integer of the int range.
    int Value() const;
    void SetValue(int value);
};
