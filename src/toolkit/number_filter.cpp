#include "toolkit/number_filter.h"

NumberFilter::NumberFilter(bool allowPoint, QObject* parent) : QValidator(parent), allowPoint_(allowPoint) {}

// Drops every character that cannot stand in a number instead of refusing the whole input, so
// pasting "1,5" gives "15" rather than nothing.
QValidator::State NumberFilter::validate(QString& input, int& pos) const {
    QString kept;
    int keptPos = 0;
    bool hasPoint = false;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        bool keep = false;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            keep = true;
        } else if (c == QLatin1Char('-')) {
            keep = kept.isEmpty();
        } else if (c == QLatin1Char('.') && allowPoint_) {
            keep = !hasPoint;
            hasPoint = hasPoint || keep;
        }
        if (keep) {
            kept.append(c);
            if (i < pos) {
                ++keptPos;
            }
        }
    }
    input = kept;
    pos = keptPos;
    return Acceptable;
}
