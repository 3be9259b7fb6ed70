#pragma once

#include "toolkit/edit.h"

#include <string>

// Accepts digits, one leading minus and one decimal point, whatever the locale; a ',' typed or
// pasted is that point and shows as '.'. A typed character outside these is dropped; a paste
// that holds one (an exponent, a space, a second point) is refused whole and the text stays.
class FloatEdit : public Edit {
public:
    explicit FloatEdit(QWidget* parent, const std::string& name = {});

    // ParseNumber of the text: 0 when it holds no number ("", "-", ".").
    long double Value() const;
};
