#include "windows/browsers/categories_window.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "toolkit/widgets.h"
#include "windows/frames/browser_form.h"
#include "windows/browsers/category_window.h"

TF_Categories* F_Categories = nullptr;

namespace {

constexpr Bounds WindowBounds = {0, 0, 400, 300};
constexpr int TitleWidth = 350;
constexpr int CategoryLeft = 50, CategoryTop = 70, CategoryPitch = 35, CategoryWidth = 300;

constexpr int TitleItem = 2;

} // namespace

TF_Categories::TF_Categories() : BrowserForm("F_Categories", WindowBounds, TitleWidth) {
    SetTitle(TextItem(CategoriesTextsList, TitleItem));
    for (int i = 0; i < Count; ++i) {
        auto* label = new Label(this, "CategoryLabel" + std::to_string(i));
        label->SetBounds(CategoryLeft, CategoryTop + CategoryPitch * i, CategoryWidth, 0);
        label->SetTextColour(LinkColour);
        label->SetTag(i);
        label->OnClick([this, label] { CategoryClick(label->Tag()); });
        CategoryLabels[static_cast<std::size_t>(i)] = label;
    }
    LoadTexts();
}

TF_Categories::~TF_Categories() {
    if (F_Categories == this) {
        F_Categories = nullptr;
    }
}

void TF_Categories::LoadTexts() {
    TitleLabel->SetText(TextItem(CategoriesTextsList, TitleItem));
    for (int i = 0; i < Count; ++i) {
        CategoryLabels[static_cast<std::size_t>(i)]->SetText(TextItem(CategoryNamesList, i));
    }
}

void TF_Categories::CategoryClick(int category) {
    ShowCategoryWindow(category);
}
