#include "toolkit/float_edit.h"

#include "base/number_format.h"
#include "toolkit/number_filter.h"

FloatEdit::FloatEdit(QWidget* parent, const std::string& name) : Edit(parent, name) {
    setValidator(new NumberFilter(NumberFilter::Kind::Float, this));
}

long double FloatEdit::Value() const {
    return ParseNumber(Text());
}
