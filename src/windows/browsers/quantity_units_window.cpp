#include "windows/browsers/quantity_units_window.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/widgets.h"
#include "windows/browsers/quantity_facts.h"
#include "windows/browsers/unit_details_window.h"
#include "windows/frames/browser_form.h"

#include <algorithm>

TF_Grandeur* F_Grandeur = nullptr;
int QuantityFormHeight = 0;

namespace {

// Every opener gives the window its own height.
constexpr Bounds WindowBounds = {0, 0, 700, 1410};
constexpr int TitleWidth = 600;
constexpr Bounds ListBevelBounds = {1, 43, 698, 516};
constexpr int RowTop = 15, RowPitch = 25;
constexpr int NameLeft = 20, NameWidth = 510;
constexpr int SymbolLeft = 540, SymbolWidth = 140;
// The list area shows 20 rows whole; the 21st runs into its lower edge.
constexpr int VisibleRows = 20;

const std::vector<std::string> NoUnits;

const std::vector<std::string>& Names(int category, int quantity) {
    const int first = FirstListOf(category, quantity);
    return first < 0 ? NoUnits : TextListItems(first + 3);
}

const std::vector<std::string>& Symbols(int category, int quantity) {
    const int first = FirstListOf(category, quantity);
    return first < 0 ? NoUnits : TextListItems(first);
}

// The units the rows show and open: each needs its name and its symbol, which a language file
// cut inside a unit's record leaves unequal.
std::size_t ShownUnits(int category, int quantity) {
    return std::min(Names(category, quantity).size(), Symbols(category, quantity).size());
}

} // namespace

TF_Grandeur::TF_Grandeur() : BrowserForm("F_Grandeur", WindowBounds, TitleWidth) {
    ListBevel = new Bevel(this, "ListBevel");
    ListBevel->SetBounds(ListBevelBounds);
    ListBevel->SetShape(BevelShape::Box);
    ListBevel->SetStyle(BevelStyle::Lowered);
    UnitScrollBar = new ScrollBar(ListBevel, "UnitScrollBar");
    const int barWidth = UnitScrollBar->DefaultBarWidth();
    UnitScrollBar->SetBounds(ListBevelBounds.w - barWidth, 0, barWidth, ListBevelBounds.h);
    UnitScrollBar->SetPosition(0);
    UnitScrollBar->OnScroll([this](int position) { ScrollUnits(position); });
    for (int i = 0; i < Rows; ++i) {
        const std::string row = std::to_string(i);
        auto* name = new Label(ListBevel, "NameLabel" + row);
        name->SetBounds(NameLeft, RowTop + RowPitch * i, NameWidth, 0);
        auto* symbol = new Label(ListBevel, "SymbolLabel" + row);
        symbol->SetBounds(SymbolLeft, RowTop + RowPitch * i, SymbolWidth, 0);
        for (Label* label : {name, symbol}) {
            label->SetTextColour(LinkColour);
            label->SetTag(i);
            label->OnClick([this, label] { RowClick(label->Tag()); });
        }
        NameLabels[static_cast<std::size_t>(i)] = name;
        SymbolLabels[static_cast<std::size_t>(i)] = symbol;
    }
}

TF_Grandeur::~TF_Grandeur() {
    if (F_Grandeur == this) {
        F_Grandeur = nullptr;
    }
}

// A quantity with more units than the rows show whole scrolls, whether it is one of the long
// lists or not: its last unit would otherwise stay out of reach.
bool TF_Grandeur::Scrolls() const {
    return UnitListScrolls(Category, Quantity) ||
           static_cast<int>(Names(Category, Quantity).size()) > VisibleRows;
}

void TF_Grandeur::FormShow() {
    if (Category < 0 || Category > 5) {
        return;
    }
    const std::string& title = TextItem(QuantityNamesFirstList + Category, Quantity);
    SetTitle(title);
    TitleLabel->SetText(title);
    if (FirstListOf(Category, Quantity) < 0) {
        return;
    }
    const int count = static_cast<int>(Names(Category, Quantity).size());
    // Back to the top for every quantity: a position left from a long list would shift the units
    // the rows of the next one open.
    UnitScrollBar->SetPosition(0);
    if (Scrolls()) {
        UnitScrollBar->SetSliderSize(static_cast<double>(VisibleRows) / count);
        UnitScrollBar->SetPageSize(VisibleRows);
        UnitScrollBar->SetMax(count - VisibleRows);
        UnitScrollBar->show();
    } else {
        UnitScrollBar->hide();
    }
    FillRows(0);
}

void TF_Grandeur::FillRows(int position) {
    const std::vector<std::string>& names = Names(Category, Quantity);
    const std::vector<std::string>& symbols = Symbols(Category, Quantity);
    const std::size_t count = ShownUnits(Category, Quantity);
    for (std::size_t i = 0; i < NameLabels.size(); ++i) {
        const std::size_t unit = static_cast<std::size_t>(position) + i;
        NameLabels[i]->SetText(unit < count ? names[unit] : "");
        SymbolLabels[i]->SetText(unit < count ? symbols[unit] : "");
    }
}

void TF_Grandeur::ScrollUnits(int position) {
    if (Scrolls()) {
        FillRows(position);
    }
}

// An empty row, past the quantity's last unit, opens nothing.
void TF_Grandeur::RowClick(int row) {
    const int unit = (Scrolls() ? UnitScrollBar->Position() : 0) + row;
    if (unit < 0 || static_cast<std::size_t>(unit) >= ShownUnits(Category, Quantity)) {
        return;
    }
    if (F_Unite == nullptr) {
        return;
    }
    if (F_Unite->isVisible()) {
        F_Unite->Close();
    }
    ShowUnitDetails(Category, Quantity, unit);
}

int QuantityUnitsHeight(int category, int quantity, int margin, int cap) {
    const int count = static_cast<int>(Names(category, quantity).size());
    return std::min(count * RowPitch + margin, cap);
}

void ShowQuantityUnits(int category, int quantity, int height) {
    if (F_Grandeur == nullptr) {
        return;
    }
    QuantityFormHeight = height;
    if (F_Grandeur->isVisible()) {
        F_Grandeur->Close();
    }
    F_Grandeur->Category = category;
    F_Grandeur->Quantity = quantity;
    F_Grandeur->SetBounds(0, 0, WindowBounds.w, height);
    F_Grandeur->CentreOnScreen();
    F_Grandeur->Show();
}
