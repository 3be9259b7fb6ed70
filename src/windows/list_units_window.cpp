#include "windows/list_units_window.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "toolkit/edit_combo.h"
#include "toolkit/keys.h"
#include "toolkit/palette.h"
#include "toolkit/string_grid.h"
#include "toolkit/widgets.h"
#include "windows/calculator/calcul_window.h"
#include "windows/frames/frame_widgets.h"
#include "windows/openers.h"

#include <array>
#include <functional>

TF_ListeUnites* F_ListeUnites = nullptr;

namespace {

// Geometry, in pixels relative to the parent. A label's height of 0 is one line of its font.
constexpr int OneLine = 0;

constexpr Bounds HeaderBevelRect{10, 50, 1004, 40};
// Over grid columns 1 to 4, each 10 pixels narrower than its column.
constexpr Bounds NameHeaderRect{10, 10, 440, OneLine};
constexpr Bounds SymbolHeaderRect{460, 10, 135, OneLine};
constexpr Bounds CategoryHeaderRect{605, 10, 170, OneLine};
constexpr Bounds QuantityHeaderRect{785, 10, 190, OneLine};
constexpr Bounds UnitGridRect{10, 100, 1004, 616};
// Column 0 is an empty spacer.
constexpr std::array<int, 5> ColumnWidths{5, 450, 145, 180, 200};
constexpr int GridRowHeight = 16;
// The search label stands at SearchLabelLeft, as wide as its text and as high as the close
// button; the box starts as far right of the label's end, SearchBoxWidth wide.
constexpr int SearchLabelLeft = 20;
constexpr int SearchBoxWidth = 600;

// The window's texts: the title 0, the close button 1, the column headers 2 to 5, the search
// label 6.
const std::string& AllUnitsText(int i) {
    return TextItem(AllUnitsTextsList, i);
}

Label* MakeHeader(QWidget* parent, const char* name, const Bounds& r, std::function<void()> click) {
    Label* label = MakeLeftLabel(parent, name, r);
    label->OnClick(std::move(click));
    return label;
}

} // namespace

TF_ListeUnites::TF_ListeUnites() : FullScreenForm("F_ListeUnites") {
    SetTitle(AllUnitsText(0));

    HeaderBevel = MakeBoxBevel(this, "HeaderBevel", HeaderBevelRect, BevelStyle::Lowered, Palette::Linen);
    NameHeader = MakeHeader(HeaderBevel, "NameHeader", NameHeaderRect, [this] { NameHeaderClick(); });
    SymbolHeader = MakeHeader(HeaderBevel, "SymbolHeader", SymbolHeaderRect, [this] { SymbolHeaderClick(); });
    CategoryHeader =
        MakeHeader(HeaderBevel, "CategoryHeader", CategoryHeaderRect, [this] { CategoryHeaderClick(); });
    QuantityHeader =
        MakeHeader(HeaderBevel, "QuantityHeader", QuantityHeaderRect, [this] { QuantityHeaderClick(); });

    UnitGrid = new StringGrid(this, "UnitGrid");
    UnitGrid->SetBounds(UnitGridRect);
    UnitGrid->SetColumnCount(static_cast<int>(ColumnWidths.size()));
    for (std::size_t c = 0; c < ColumnWidths.size(); ++c) {
        UnitGrid->SetColumnWidth(static_cast<int>(c), ColumnWidths[c]);
    }
    UnitGrid->SetHeaderRow(false);
    UnitGrid->SetGridLines(false);
    UnitGrid->SetScrollBars(ScrollBars::Vertical);
    UnitGrid->SetRowSelect(true);
    UnitGrid->SetFontDesc("arial-10");
    UnitGrid->SetRowHeight(GridRowHeight);
    UnitGrid->OnDoubleClick([this] { GridDoubleClick(); });

    AddBottomBar();
    // Made first: the label and the box take their top and height from it.
    AddCloseButton("stdimg.exit", [this] { CloseClick(); });

    SearchLabel = new Label(BottomBevel, "SearchLabel");
    SearchLabel->SetAlignment(Align::Left);
    SearchLabel->SetLayout(Layout::Centre);
    SearchLabel->SetText(AllUnitsText(6));
    SearchLabel->SetBounds(SearchLabelLeft, CloseButton->y(), SearchLabel->TextWidth(AllUnitsText(6)),
                           CloseButton->height());

    SearchBox = new EditCombo(BottomBevel, "SearchBox");
    SearchBox->SetBounds(2 * SearchLabelLeft + SearchLabel->width(), CloseButton->y(), SearchBoxWidth,
                         DefaultHeight);
    SearchBox->SetAutoCompletion(true);
    SearchBox->OnKeyPress([this](int key, bool& consumed) { SearchUnit(key, consumed); });

    LoadTexts();
}

TF_ListeUnites::~TF_ListeUnites() {
    if (F_ListeUnites == this) {
        F_ListeUnites = nullptr;
    }
}

void TF_ListeUnites::LoadTexts() {
    TitlePanel->SetText(AllUnitsText(0));
    CloseButton->SetText(AllUnitsText(1));
}

void TF_ListeUnites::FormShow() {
    NameHeader->SetText(AllUnitsText(2));
    SymbolHeader->SetText(AllUnitsText(3));
    CategoryHeader->SetText(AllUnitsText(4));
    QuantityHeader->SetText(AllUnitsText(5));
    Sort = {};
    BuildUnitItems();
    FillUnitGrid();
    SearchBox->SetItems(UnitNamesInNameOrder(UnitItems));
}

void TF_ListeUnites::BuildUnitItems() {
    // Built whole before anything is replaced: a short list fails with the grid as it was.
    UnitItems = BuildUnitList();
    UnitGrid->SetRowCount(static_cast<int>(UnitItems.size()));
}

void TF_ListeUnites::FillUnitGrid() {
    UnitGrid->BeginUpdate();
    for (std::size_t k = 0; k < UnitItems.size(); ++k) {
        const TUnitList& item = UnitItems[k];
        const int row = static_cast<int>(k);
        UnitGrid->SetCell(1, row, item.UnitName);
        UnitGrid->SetCell(2, row, item.UnitSymbol);
        UnitGrid->SetCell(3, row, item.CategoryName);
        UnitGrid->SetCell(4, row, item.QuantityName);
    }
    UnitGrid->EndUpdate();
}

void TF_ListeUnites::SortBy(bool UnitSortFlags::*flag) {
    Sort = {};
    if (flag != nullptr) {
        Sort.*flag = true;
    }
    SortUnitItems(UnitItems, Sort);
    FillUnitGrid();
}

void TF_ListeUnites::NameHeaderClick() {
    SortBy(Sort.SortByName ? nullptr : &UnitSortFlags::SortByName);
}

void TF_ListeUnites::SymbolHeaderClick() {
    if (!Sort.SortBySymbol) {
        SortBy(&UnitSortFlags::SortBySymbol);
    }
}

void TF_ListeUnites::CategoryHeaderClick() {
    if (!Sort.SortByCategory) {
        SortBy(&UnitSortFlags::SortByCategory);
    }
}

void TF_ListeUnites::QuantityHeaderClick() {
    if (!Sort.SortByQuantity) {
        SortBy(&UnitSortFlags::SortByQuantity);
    }
}

void TF_ListeUnites::SearchUnit(int key, bool&) {
    if (key != KeyReturn) {
        return;
    }
    const std::string wanted = SearchBox->Text();
    for (int row = 0; row < UnitGrid->RowCount(); ++row) {
        if (UnitGrid->Cell(1, row) == wanted) {
            UnitGrid->SetTopRow(row);
            UnitGrid->SetFocusRow(row);
            UnitGrid->update();
        }
    }
}

void TF_ListeUnites::GridDoubleClick() {
    ChosenItem = UnitGrid->FocusRow();
    OpenCalculatorOnItem();
}

void TF_ListeUnites::OpenCalculatorOnItem() {
    if (ChosenItem < 0 || ChosenItem >= static_cast<int>(UnitItems.size())) {
        return;
    }
    const TUnitList& item = UnitItems[static_cast<std::size_t>(ChosenItem)];
    CreateQuantityObjects(item.Category, item.Quantity);
    PreselectedUnit = item.UnitIndex;
    OpenNewCalculatorOnCurrentQuantity(TextItem(QuantityNamesFirstList + item.Category, item.Quantity));
    Close();
}

void TF_ListeUnites::CloseClick() {
    FreeUnitItems();
    Close();
}

void TF_ListeUnites::FormClose() {
    FreeUnitItems();
}

void TF_ListeUnites::FreeUnitItems() {
    UnitItems = {};
}
