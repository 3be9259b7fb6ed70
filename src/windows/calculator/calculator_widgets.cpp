#include "windows/calculator/calculator_widgets.h"

#include "quantities/text_store.h"
#include "toolkit/float_edit.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"

#include <algorithm>

namespace {

// The row height the layouts were drawn for at most: an 18-row list at 78 must end above 560.
constexpr int MaxRowHeight = 26;

} // namespace

const std::string& CalculatorText(int item) {
    return TextItem(CalculatorTextsList, item);
}

const std::string& CalculatorHint(int item) {
    return TextItem(CalculatorHintsList, item);
}

FloatEdit* MakeEdit(QWidget* parent, const std::string& name, int x, int y, int w) {
    auto* edit = new FloatEdit(parent, name);
    edit->SetBounds(x, y, w, DefaultHeight);
    return edit;
}

ListBox* MakeList(QWidget* parent, const std::string& name, const Bounds& r) {
    auto* list = new ListBox(parent, name);
    list->SetBounds(r);
    return list;
}

int ListRowHeight(const ListBox* list) {
    return std::min(list->RowHeight(), MaxRowHeight);
}

void SetListRows(ListBox* list, int rows) {
    list->SetBounds(list->x(), list->y(), list->width(), rows * ListRowHeight(list) + 4);
}
