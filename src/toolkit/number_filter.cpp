#include "toolkit/number_filter.h"

#include "toolkit/interface_language.h"

NumberFilter::NumberFilter(Kind kind, QObject* parent) : QValidator(parent), kind_(kind) {}

// Invalid makes the line edit undo the whole edit that led here: dropping only the foreign
// characters would turn a pasted "1e-3" into 13.
QValidator::State NumberFilter::validate(QString& input, int&) const {
    const bool isFloat = kind_ == Kind::Float;
    if (isFloat && CommaIsDecimalPoint()) {
        input.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    const QChar separator = DigitGroupSeparator();
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    bool hasPoint = false;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (isDigit(c)) {
            continue;
        }
        if (c == QLatin1Char('-') && i == 0) {
            continue;
        }
        if (c == QLatin1Char('.') && isFloat && !hasPoint) {
            hasPoint = true;
            continue;
        }
        if (c == separator && grouping_ && i > 0 && isDigit(input.at(i - 1))) {
            continue;
        }
        return Invalid;
    }
    return Acceptable;
}
