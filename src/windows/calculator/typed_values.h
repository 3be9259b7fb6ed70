#pragma once

#include <deque>
#include <string>

class FloatEdit;

// A value as typed in one of the calculator's edits: its text and the number the text holds.
struct TypedValue {
    std::string text;
    // False for a text without a digit: the edits let "-", "." and "-." through on the way to a
    // number.
    bool isNumber = false;
    // FloatEdit::Value: 0 where the text holds no number.
    long double value = 0;
};

// The calculator's edits as one conversion reads them: each edit's text is read and parsed once,
// when the conversion first asks for it.
class TypedValues {
public:
    // Stays valid as long as this object.
    const TypedValue& Of(const FloatEdit* edit);

private:
    struct Read {
        const FloatEdit* edit;
        TypedValue typed;
    };
    // A deque: the values handed out stay where they are as others are read.
    std::deque<Read> read_;
};
