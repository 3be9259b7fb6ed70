#include "toolkit/integer_edit.h"

#include "base/number_format.h"
#include "toolkit/interface_language.h"
#include "toolkit/number_filter.h"

#include <charconv>

IntegerEdit::IntegerEdit(QWidget* parent, const std::string& name) : Edit(parent, name) {
    filter_ = new NumberFilter(NumberFilter::Kind::Integer, this);
    setValidator(filter_);
}

int IntegerEdit::Value() const {
    QString digits = text();
    if (showThousand_) {
        digits.remove(DigitGroupSeparator());
    }
    const std::string number = digits.toStdString();
    return number.empty() || number == "-" ? 0 : StrToIntStrict(number);
}

void IntegerEdit::SetValue(int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString shown = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
    if (showThousand_) {
        const int firstDigit = value < 0 ? 1 : 0;
        for (int at = static_cast<int>(shown.size()) - 3; at > firstDigit; at -= 3) {
            shown.insert(at, DigitGroupSeparator());
        }
    }
    setText(shown);
}

void IntegerEdit::SetShowThousand(bool show) {
    showThousand_ = show;
    filter_->SetGrouping(show);
}
