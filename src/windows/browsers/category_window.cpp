#include "windows/browsers/category_window.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "toolkit/widgets.h"
#include "windows/frames/browser_form.h"
#include "windows/browsers/quantity_units_window.h"

TF_Categorie* F_Categorie = nullptr;
int CategoryFormHeight = 0;

namespace {

constexpr Bounds WindowBounds = {0, 0, 400, 595};
constexpr int TitleWidth = 350;
constexpr int QuantityLeft = 50, QuantityTop = 60, RowPitch = 25, QuantityWidth = 300;
// The window's height is a row per quantity below 70 pixels for the bar and margins.
constexpr int HeightMargin = 70;

// The units window opened from here: rows of 25 pixels below 60 for the bar and margins.
constexpr int UnitsWindowMargin = 60, UnitsWindowCap = 560;

} // namespace

TF_Categorie::TF_Categorie() : BrowserForm("F_Categorie", WindowBounds, TitleWidth) {
    for (int i = 0; i < Rows; ++i) {
        auto* label = new Label(this, "QuantityLabel" + std::to_string(i));
        label->SetBounds(QuantityLeft, QuantityTop + RowPitch * i, QuantityWidth, 0);
        label->SetTextColour(LinkColour);
        label->SetTag(i);
        label->OnClick([this, label] { QuantityClick(label->Tag()); });
        QuantityLabels[static_cast<std::size_t>(i)] = label;
    }
}

TF_Categorie::~TF_Categorie() {
    if (F_Categorie == this) {
        F_Categorie = nullptr;
    }
}

void TF_Categorie::FormShow() {
    const std::string& title = TextItem(CategoryNamesList, Category);
    const std::vector<std::string>& names = TextListItems(QuantityNamesFirstList + Category);
    SetTitle(title);
    TitleLabel->SetText(title);
    for (std::size_t i = 0; i < QuantityLabels.size(); ++i) {
        QuantityLabels[i]->SetText(i < names.size() ? names[i] : "");
    }
}

// A row past the category's quantities is empty: its click does nothing.
void TF_Categorie::QuantityClick(int row) {
    if (row >= TextCount(QuantityNamesFirstList + Category)) {
        return;
    }
    ShowQuantityUnits(Category, row, QuantityUnitsHeight(Category, row, UnitsWindowMargin, UnitsWindowCap));
}

void ShowCategoryWindow(int category) {
    if (F_Categorie == nullptr || QuantityCount(category) == 0) {
        return;
    }
    CategoryFormHeight = TextCount(QuantityNamesFirstList + category) * RowPitch + HeightMargin;
    if (F_Categorie->isVisible()) {
        F_Categorie->Close();
    }
    F_Categorie->Category = category;
    F_Categorie->SetBounds(0, 0, WindowBounds.w, CategoryFormHeight);
    F_Categorie->CentreOnScreen();
    F_Categorie->Show();
}
