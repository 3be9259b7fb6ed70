#pragma once

#include <QValidator>

// What a number edit accepts: digits, one leading minus and, in a float edit, one decimal point,
// whatever the locale; never thousands separators or an exponent. In a float edit a ',' is a
// decimal point and becomes '.'. An input that leaves anything else is refused whole, so a typed
// character outside these is dropped and a paste holding one changes nothing.
class NumberFilter : public QValidator {
public:
    NumberFilter(bool allowPoint, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    bool allowPoint_;
};
