#include "toolkit/number_filter.h"

NumberFilter::NumberFilter(bool allowPoint, QObject* parent) : QValidator(parent), allowPoint_(allowPoint) {}

// Invalid makes the line edit undo the whole edit that led here: dropping only the foreign
// characters would turn a pasted "1e-3" into 13.
QValidator::State NumberFilter::validate(QString& input, int&) const {
    if (allowPoint_) {
        input.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool hasPoint = false;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            continue;
        }
        if (c == QLatin1Char('-') && i == 0) {
            continue;
        }
        if (c == QLatin1Char('.') && allowPoint_ && !hasPoint) {
            hasPoint = true;
            continue;
        }
        return Invalid;
    }
    return Acceptable;
}
