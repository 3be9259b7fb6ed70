#pragma once

#include "toolkit/edit.h"

#include <string>

// Accepts only digits, one leading minus and one decimal point '.', whatever the locale;
// never thousands separators. Typed or pasted characters outside that are dropped.
class FloatEdit : public Edit {
public:
    explicit FloatEdit(QWidget* parent, const std::string& name = {});

    // ParseNumber of the text: 0 when it holds no number ("", "-", ".").
    long double Value() const;
};
