#include "windows/browsers/unit_details_window.h"

#include "base/language_layout.h"
#include "base/number_format.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "toolkit/palette.h"
#include "toolkit/widgets.h"
#include "windows/browsers/base_unit_definitions.h"
#include "windows/browsers/category_window.h"
#include "windows/browsers/definition_window.h"
#include "windows/browsers/quantity_facts.h"
#include "windows/browsers/quantity_units_window.h"
#include "windows/frames/browser_form.h"

#include <array>
#include <optional>

TF_Unite* F_Unite = nullptr;

namespace {

constexpr Bounds WindowBounds = {0, 0, 400, 250};
constexpr int TitleWidth = 350;
constexpr Bounds StatusBounds = {20, 60, 200, 0};
// Starts right of the status line's 200 pixels, which it would otherwise cover.
constexpr Bounds BaseUnitBounds = {225, 60, 155, 0};
constexpr Bounds SymbolCaptionBounds = {20, 90, 100, 0};
constexpr Bounds SymbolBounds = {150, 90, 230, 0};
constexpr Bounds ValueCaptionBounds = {20, 120, 100, 0};
constexpr Bounds ValueBounds = {150, 120, 230, 0};
constexpr Bounds QuantityCaptionBounds = {20, 150, 100, 0};
constexpr Bounds QuantityBounds = {150, 150, 230, 0};
constexpr Bounds CategoryCaptionBounds = {20, 180, 100, 0};
constexpr Bounds CategoryBounds = {150, 180, 230, 0};

constexpr int BaseUnitItem = 2;

// The units window opened from here: rows of 25 pixels below 65 for the bar and margins.
constexpr int UnitsWindowMargin = 65, UnitsWindowCap = 590;

// The scale of each temperature unit as a formula in kelvins; Réaumur degrees are 1.25 K.
constexpr std::array<const char*, 5> TemperatureFormulas = {"1 K", "+273.15 K", "((-32)*5/9)+273.15 K",
                                                            "(*5/9) K", "(*1.25)+273.15 K"};

Label* MakeLine(QWidget* parent, const char* name, const Bounds& bounds, std::uint32_t colour = 0) {
    auto* label = new Label(parent, name);
    label->SetBounds(bounds);
    if (colour != 0) {
        label->SetTextColour(colour);
    }
    return label;
}

// Everything FillUnit shows, read before any of it is.
struct Details {
    std::string name;
    int statusCode = -1;
    std::string value;
    std::string symbol;
    std::string quantity;
    std::string marker;
    std::optional<std::string> status;
};

// A factor that is not a number shows as 0 rather than keeping the details from showing.
std::string ValueLine(int menuIndex, int first, int unit) {
    if (menuIndex == TemperatureQuantity) {
        const auto index = static_cast<std::size_t>(unit);
        return index < TemperatureFormulas.size() ? TemperatureFormulas[index] : "";
    }
    const long double factor = ParseNumber(TextItem(first + 1, unit));
    const int reference = CreateQuantity(menuIndex)->ReferenceUnit(unit);
    return FormatNumber(6, true, factor) + " " + TextItem(first, reference);
}

std::optional<std::string> StatusText(int code) {
    if (code >= 0 && code <= 6) {
        return TextItem(CalculatorTextsList, StatusTextItem(code));
    }
    return std::nullopt;
}

} // namespace

TF_Unite::TF_Unite() : BrowserForm("F_Unite", WindowBounds, TitleWidth) {
    SetTitle(TextItem(UnitDetailsTextsList, 0));
    StatusLabel = MakeLine(this, "StatusLabel", StatusBounds, Palette::Magenta);
    BaseUnitLabel = MakeLine(this, "BaseUnitLabel", BaseUnitBounds, LinkColour);
    SymbolCaption = MakeLine(this, "SymbolCaption", SymbolCaptionBounds);
    SymbolCaption->SetText(TextItem(UnitDetailsTextsList, 1));
    SymbolLabel = MakeLine(this, "SymbolLabel", SymbolBounds, Palette::DarkViolet);
    ValueCaption = MakeLine(this, "ValueCaption", ValueCaptionBounds);
    ValueCaption->SetText(TextItem(UnitDetailsTextsList, 2));
    ValueLabel = MakeLine(this, "ValueLabel", ValueBounds, Palette::Red);
    QuantityCaption = MakeLine(this, "QuantityCaption", QuantityCaptionBounds);
    QuantityCaption->SetText(TextItem(UnitDetailsTextsList, 3));
    QuantityLabel = MakeLine(this, "QuantityLabel", QuantityBounds, LinkColour);
    CategoryCaption = MakeLine(this, "CategoryCaption", CategoryCaptionBounds);
    CategoryCaption->SetText(TextItem(UnitDetailsTextsList, 4));
    CategoryLabel = MakeLine(this, "CategoryLabel", CategoryBounds, LinkColour);

    BaseUnitLabel->OnClick([this] { ShowDefinition(); });
    QuantityLabel->OnClick([this] { ShowQuantity(); });
    CategoryLabel->OnClick([this] { ShowCategory(); });
}

TF_Unite::~TF_Unite() {
    if (F_Unite == this) {
        F_Unite = nullptr;
    }
}

void TF_Unite::SetUnit(int category, int quantity, int unitIndex) {
    Category = category;
    Quantity = quantity;
    UnitIndex = unitIndex;
}

void TF_Unite::FormShow() {
    const std::string category = TextItem(CategoryNamesList, Category);
    const int first = FirstListOf(Category, Quantity);
    if (first < 0) {
        CategoryLabel->SetText(category);
        return;
    }
    Details d;
    d.name = TextItem(first + 3, UnitIndex);
    d.statusCode = StrToIntStrict(TextItem(first + 2, UnitIndex));
    d.value = ValueLine(QuantityMenuIndex(Category, Quantity), first, UnitIndex);
    d.symbol = TextItem(first, UnitIndex);
    d.quantity = TextItem(QuantityNamesFirstList + Category, Quantity);
    const bool base = UnitIndex == 0 && DefinitionOf(Category, Quantity) != nullptr;
    d.marker = base ? TextItem(SIBaseTextsList, BaseUnitItem) : "";
    d.status = StatusText(d.statusCode);

    CategoryLabel->SetText(category);
    TitleLabel->SetText(d.name);
    StatusCode = d.statusCode;
    ValueLabel->SetText(d.value);
    SymbolLabel->SetText(d.symbol);
    QuantityLabel->SetText(d.quantity);
    BaseUnitLabel->SetText(d.marker);
    if (d.status) {
        StatusLabel->SetText(*d.status);
    }
}

void TF_Unite::ShowCategory() {
    ShowCategoryWindow(Category);
}

void TF_Unite::ShowQuantity() {
    if (FirstListOf(Category, Quantity) < 0) {
        return;
    }
    ShowQuantityUnits(Category, Quantity,
                      QuantityUnitsHeight(Category, Quantity, UnitsWindowMargin, UnitsWindowCap));
}

// Works over the marker's whole area, also while it is empty: a quantity without a definition
// leaves the definition window as it was.
void TF_Unite::ShowDefinition() {
    if (F_Definition == nullptr) {
        return;
    }
    if (F_Definition->isVisible()) {
        F_Definition->Close();
    }
    F_Definition->SetPair(Category, Quantity);
    F_Definition->Show();
}

void ShowUnitDetails(int category, int quantity, int unit) {
    if (F_Unite == nullptr) {
        return;
    }
    F_Unite->SetUnit(category, quantity, unit);
    F_Unite->Show();
}
