#include "windows/calculator/typed_values.h"

#include "toolkit/float_edit.h"

#include <algorithm>

const TypedValue& TypedValues::Of(const FloatEdit* edit) {
    for (const Read& read : read_) {
        if (read.edit == edit) {
            return read.typed;
        }
    }
    TypedValue typed;
    typed.text = edit->Text();
    typed.isNumber =
        std::any_of(typed.text.begin(), typed.text.end(), [](char c) { return c >= '0' && c <= '9'; });
    typed.value = edit->Value();
    return read_.emplace_back(Read{edit, std::move(typed)}).typed;
}
