#pragma once

#include "toolkit/edit.h"

#include <string>

// Accepts digits, one leading minus and one decimal point, whatever the locale; while the
// interface is French a ',' typed or pasted is that point and shows as '.'. A typed character
// outside these (an English ',' too) is dropped; a paste that holds one (an exponent, a space, a
// second point, an English ',') is refused whole and the text stays. The text is never grouped.
class FloatEdit : public Edit {
public:
    explicit FloatEdit(QWidget* parent, const std::string& name = {});

    // ParseNumber of the text: 0 when it holds no number ("", "-", ".").
    long double Value() const;
};
