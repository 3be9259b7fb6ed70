#include "toolkit/integer_edit.h"

#include "quantities/number_format.h"
#include "toolkit/number_filter.h"

#include <charconv>

IntegerEdit::IntegerEdit(QWidget* parent, const std::string& name) : Edit(parent, name) {
    setValidator(new NumberFilter(false, this));
}

int IntegerEdit::Value() const {
    const std::string text = Text();
    return text.empty() || text == "-" ? 0 : StrToIntStrict(text);
}

void IntegerEdit::SetValue(int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetText(std::string(buffer, result.ptr));
}
