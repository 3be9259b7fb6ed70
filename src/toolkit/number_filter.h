#pragma once

#include <QValidator>

// The characters a number edit lets through: digits, one leading minus and, when allowPoint,
// one decimal point '.', whatever the locale; never thousands separators.
class NumberFilter : public QValidator {
public:
    NumberFilter(bool allowPoint, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    bool allowPoint_;
};
