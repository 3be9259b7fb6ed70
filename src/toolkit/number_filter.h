#pragma once

#include <QValidator>

// What a number edit accepts: digits, one leading minus and, in a float edit, one decimal point,
// whatever the locale; never an exponent. While the interface is French a ',' in a float edit
// is its decimal point and becomes '.'; otherwise it is as foreign as a letter. An edit that
// groups its digits also takes the interface's group separator after a digit. An input that
// leaves anything else is refused whole, so a typed character outside these is dropped and a
// paste holding one changes nothing.
class NumberFilter : public QValidator {
public:
    enum class Kind { Integer, Float };

    NumberFilter(Kind kind, QObject* parent);

    void SetGrouping(bool grouping) { grouping_ = grouping; }
    State validate(QString& input, int& pos) const override;

private:
    Kind kind_;
    bool grouping_ = false;
};
