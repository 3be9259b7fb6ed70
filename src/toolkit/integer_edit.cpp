#include "toolkit/integer_edit.h"

#include "base/errors.h"
#include "toolkit/number_filter.h"

#include <charconv>

IntegerEdit::IntegerEdit(QWidget* parent, const std::string& name) : Edit(parent, name) {
    setValidator(new NumberFilter(false, this));
}

int IntegerEdit::Value() const {
    const std::string text = Text();
    if (text.empty() || text == "-") {
        return 0;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw InvalidIntegerError(text);
    }
    return value;
}

void IntegerEdit::SetValue(int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetText(std::string(buffer, result.ptr));
}
