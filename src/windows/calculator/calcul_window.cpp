/*
 * The calculator window, which converts a value typed in the input bar from the unit chosen in
 * FromList to the one chosen in ToList, showing and reading the auxiliary inputs (densities,
 * pressure, temperature and bare gas values) that a pair of units needs. The constructor builds
 * the widgets, loads their texts and connects the handlers. SetupForQuantity fills the lists for
 * CurrentQuantity and shows the window. Every change to an edit, a list, the digits, a gas
 * condition or the pressure box ends in Compute. Compute asks the quantity which inputs it needs,
 * lets AuxInputPanel lay them out and hand their values over, then converts. The globals F_Calcul,
 * SignificantDigits, PreselectedUnit and GasConditionMap are shared with the rest of the program.
 */
#include "windows/calculator/calcul_window.h"

#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "toolkit/bounds.h"
#include "toolkit/keys.h"
#include "toolkit/palette.h"
#include "toolkit/widgets.h"
#include "windows/browsers/unit_details_window.h"
#include "windows/calculator/calculator_widgets.h"
#include "windows/calculator/typed_values.h"
#include "windows/frames/frame_widgets.h"
#include "windows/results/result_sheet.h"

#include <QApplication>
#include <QListWidgetItem>
#include <QPalette>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>

// The single window, set by CreateCalculator and cleared by FreeCalculator or by the window's
// destructor.
TF_Calcul* F_Calcul = nullptr;
// Digits passed to ConvertUnits: SetupForQuantity resets this to 4, and the radios set it to 3 to
// 6.
int SignificantDigits = 4;
// The FromList row focused by SetupForQuantity, clamped to the list; -1 focuses no row, and
// CloseClick leaves it there.
int PreselectedUnit = 0;
// The gas case of each row of GasConditionList, replaced by PrepareGasConditions with the
// quantity's offer.
std::array<std::int32_t, 6> GasConditionMap{-1, -1, -1, -1, -1, -1};

namespace {

// Geometry, in pixels relative to the parent. A height of 0 is one line of the widget's font.
// The auxiliary inputs have theirs in aux_input_panel.cpp.
constexpr int OneLine = 0;
constexpr int Def = DefaultHeight;

constexpr Bounds WindowRect{0, 0, 1024, 768};
constexpr Bounds InputBarRect{0, 0, 1024, 42};
constexpr Bounds InputCaptionRect{40, 12, 0, OneLine};
constexpr Bounds InputEditRect{130, 10, 100, Def};
constexpr Bounds FromSymbolRect{280, 8, 220, 24};
constexpr Bounds ToCaptionRect{520, 12, 0, OneLine};
constexpr Bounds ToSymbolRect{560, 8, 220, 24};
constexpr Bounds EqualsRect{800, 12, 0, OneLine};
constexpr Bounds ResultRect{840, 8, 160, 24};
constexpr Bounds StatusRect{0, 726, 299, 42};
constexpr Bounds UnitNameRect{300, 726, 724, 42};
constexpr Bounds FromListRect{280, 60, 220, 200};
constexpr Bounds ToListRect{560, 60, 220, 200};
constexpr Bounds GasConditionRect{380, 350, 320, 80};
// The gas list is moved to this top each time it is filled, so the rect's own y applies only until
// the first fill.
constexpr int GasConditionTop = 410;
constexpr Bounds DigitsPanelRect{840, 60, 160, 160};
constexpr int DigitsRadioLeft = 20;
// Tops inside DigitsPanel of the radios for 3, 4, 5 and 6 digits.
constexpr int DigitsRadioTops[4] = {30, 60, 90, 120};
constexpr Bounds PrintRect{870, 250, 100, Def};
constexpr Bounds ExitRect{870, 300, 100, Def};

// List heights that the set-up gives the quantities with auxiliary inputs, in rows: the unit
// lists and the auxiliary lists by slot 1 to 5, where none leaves a list as high as it is.
// As a unit list's rows: as many as the quantity has units, at most 25.
constexpr int RowsOfAllUnits = 0;
// As an auxiliary list's rows: as many as the list has items.
constexpr int AllItems = -1;
// The quantity is matched against TUnite::MenuIndex. auxListRows is indexed by slot, so index 0 is
// never read, and sixDigits enables the 6-digit radio.
struct AuxSetup {
    int quantity;
    int unitListRows;
    std::array<std::optional<int>, 6> auxListRows;
    bool sixDigits;
};
// For example, liquid flow gets 22-row unit lists with auxiliary lists 1 and 2 at 11 rows each.
// Gas flow gets 13 rows, sizes list 5 to its item count and disables six digits.
constexpr AuxSetup AuxSetups[] = {
    {ViscosityQuantity, RowsOfAllUnits, {std::nullopt, 15}, true},
    {LiquidFlowQuantity, 22, {std::nullopt, 11, 11}, true},
    {GasFlowQuantity,
     13,
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, AllItems},
     false},
};

// The gas case a row of GasConditionList stands for; -1 for none.
int GasCaseOfRow(int row) {
    // A row of -1 (nothing focused) or a row past the map gives -1 instead of reading outside the
    // array.
    return row >= 0 && row < static_cast<int>(GasConditionMap.size())
               ? GasConditionMap[static_cast<std::size_t>(row)]
               : -1;
}

// StatusPanel background by unit status code. ShowUnitStatus passes only codes 0 to 6, so 6 is the
// one code that falls to Magenta.
std::uint32_t StatusColour(int code) {
    switch (code) {
    case 0:
        return Palette::Red;
    case 1:
        return Palette::Lime;
    case 2:
    case 3:
        return Palette::Cyan;
    case 4:
    case 5:
        return Palette::Yellow;
    default:
        return Palette::Magenta;
    }
}

} // namespace

// The order matters: LoadTexts and ConnectHandlers both reach the widgets that CreateWidgets
// makes.
TF_Calcul::TF_Calcul() : Form("F_Calcul") {
    PlaceWindow(this, WindowRect);
    CreateWidgets();
    LoadTexts();
    ConnectHandlers();
}

TF_Calcul::~TF_Calcul() {
    // The global is cleared only when it points to this window, so deleting any other instance
    // leaves it alone.
    if (F_Calcul == this) {
        F_Calcul = nullptr;
    }
}

void TF_Calcul::CreateWidgets() {
    // The input bar is the parent of the top row, so the rects of that row are relative to the
    // bar.
    InputBar = MakeBoxBevel(this, "InputBar", InputBarRect, BevelStyle::Raised, Palette::Wheat);

    InputCaption = MakeLeftLabel(InputBar, "InputCaption", InputCaptionRect);
    InputCaption->SetAutoSize(true);
    InputEdit = MakeEdit(InputBar, "InputEdit", InputEditRect.x, InputEditRect.y, InputEditRect.w);
    // Qt hands the bar's colour down to the edit, which then looks like a disabled field; it keeps
    // the colour of every other edit.
    QPalette editPalette = InputEdit->palette();
    editPalette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    InputEdit->setPalette(editPalette);
    FromSymbolPanel =
        MakePanel(InputBar, "FromSymbolPanel", FromSymbolRect, BevelStyle::Lowered, Palette::Cream);
    ToCaption = MakeLeftLabel(InputBar, "ToCaption", ToCaptionRect);
    ToCaption->SetAutoSize(true);
    ToSymbolPanel = MakePanel(InputBar, "ToSymbolPanel", ToSymbolRect, BevelStyle::Lowered, Palette::Cream);
    EqualsLabel = MakeLeftLabel(InputBar, "EqualsLabel", EqualsRect);
    EqualsLabel->SetAutoSize(true);
    EqualsLabel->SetText("=");
    ResultPanel = MakePanel(InputBar, "ResultPanel", ResultRect, BevelStyle::Lowered, Palette::Cream);
    ResultPanel->SetFontDesc("arial-12:bold");

    StatusPanel = MakePanel(this, "StatusPanel", StatusRect, BevelStyle::Raised, Palette::Wheat);
    UnitNamePanel = MakePanel(this, "UnitNamePanel", UnitNameRect, BevelStyle::Raised, Palette::Wheat);
    FromList = MakeList(this, "FromList", FromListRect);
    ToList = MakeList(this, "ToList", ToListRect);
    GasConditionList = MakeList(this, "GasConditionList", GasConditionRect);

    // The panel makes the auxiliary widgets as children of this window. The named fields below are
    // only aliases of the panel's widgets, so each widget is reachable by its own name.
    auxInputs_ = std::make_unique<AuxInputPanel>(this);
    auto g = [this](int n) -> const AuxInputPanel::Group& { return auxInputs_->GroupOf(n); };
    AuxCaption1 = g(1).caption, AuxCaption2 = g(2).caption, AuxCaption3 = g(3).caption;
    AuxCaption4 = g(4).caption, AuxCaption5 = g(5).caption;
    AuxList1 = g(1).list, AuxList2 = g(2).list, AuxList3 = g(3).list;
    AuxList4 = g(4).list, AuxList5 = g(5).list;
    AuxValueCaption1 = g(1).valueCaption, AuxValueCaption2 = g(2).valueCaption;
    AuxValueCaption3 = g(3).valueCaption, AuxValueCaption4 = g(4).valueCaption;
    AuxValueCaption5 = g(5).valueCaption;
    AuxEdit1 = g(1).edit, AuxEdit2 = g(2).edit, AuxEdit3 = g(3).edit;
    AuxEdit4 = g(4).edit, AuxEdit5 = g(5).edit;
    AuxSymbol1 = g(1).symbol, AuxSymbol2 = g(2).symbol, AuxSymbol3 = g(3).symbol;
    AuxSymbol4 = g(4).symbol, AuxSymbol5 = g(5).symbol;
    PressureBox = auxInputs_->PressureBox();
    auto bare = [this](AuxInput input) -> const AuxInputPanel::BareInput& {
        return auxInputs_->BareOf(input);
    };
    MolarMassEdit = bare(AuxInput::MolarMass).edit, MolarMassCaption = bare(AuxInput::MolarMass).caption;
    GasFactorEdit = bare(AuxInput::GasFactor).edit, GasFactorCaption = bare(AuxInput::GasFactor).caption;
    RelativeDensityEdit = bare(AuxInput::RelativeDensity).edit;
    RelativeDensityCaption = bare(AuxInput::RelativeDensity).caption;

    DigitsPanel = MakePanel(this, "DigitsPanel", DigitsPanelRect, BevelStyle::Raised, Palette::Wheat);
    DigitsPanel->SetLayout(Layout::Top);
    DigitsPanel->SetMargin(5);
    // Radio i stands for i + 3 digits, which gives the names DigitsRadio3 to DigitsRadio6.
    for (int i = 0; i < 4; ++i) {
        auto* radio = new RadioButton(DigitsPanel, "DigitsRadio" + std::to_string(i + 3));
        radio->SetAutoSize(true);
        radio->SetBounds(DigitsRadioLeft, DigitsRadioTops[i], 0, DefaultHeight);
        digitRadios_[static_cast<std::size_t>(i)] = radio;
    }
    DigitsRadio3 = digitRadios_[0], DigitsRadio4 = digitRadios_[1];
    DigitsRadio5 = digitRadios_[2], DigitsRadio6 = digitRadios_[3];
    // Checking 4 matches the initial value of SignificantDigits. No handler is connected yet, so
    // nothing computes.
    DigitsRadio4->SetChecked(true);

    PrintButton = new Button(this, "PrintButton");
    PrintButton->SetBounds(PrintRect);
    PrintButton->SetImageName("wdrimg.Imprimer");
    PrintButton->SetBackgroundColour(Palette::Turquoise);
    ExitButton = MakeCloseButton(this, "ExitButton", ExitRect, "stdimg.exit", [this] { CloseClick(); });
}

void TF_Calcul::ConnectHandlers() {
    InputEdit->OnChange([this] { InputChange(InputEdit); });
    // This walks the AuxInput values from 1 up to RelativeDensity, giving each input's edit the
    // same handler as the main edit.
    for (int i = 1; i <= static_cast<int>(AuxInput::RelativeDensity); ++i) {
        FloatEdit* edit = auxInputs_->EditOf(static_cast<AuxInput>(i));
        edit->OnChange([this, edit] { InputChange(edit); });
    }
    FromList->OnSelect([this] { UnitListSelect(FromList); });
    ToList->OnSelect([this] { UnitListSelect(ToList); });
    for (int n = 1; n <= 5; ++n) {
        auxInputs_->GroupOf(n).list->OnSelect([this, n] { AuxListSelect(n); });
    }
    GasConditionList->OnSelect([this] { GasConditionSelect(); });
    // Each list is paired with its slot: 0 stands for CurrentQuantity and 1 to 5 for
    // AuxQuantities[n], as UnitListDetails expects.
    std::vector<std::pair<ListBox*, int>> unitLists = {{FromList, 0}, {ToList, 0}};
    for (int n = 1; n <= 5; ++n) {
        unitLists.emplace_back(auxInputs_->GroupOf(n).list, n);
    }
    for (auto [list, n] : unitLists) {
        list->OnKeyPress([this, list, n](int key, bool&) {
            if (key == KeyF1) {
                UnitListDetails(list, n);
            }
        });
        list->OnDoubleClick([this, list, n] { UnitListDetails(list, n); });
    }
    auxInputs_->PressureBox()->OnChange([this] { PressureBoxChange(); });
    PrintButton->OnClick([this] { OpenResultSheet(); });
    for (int i = 0; i < 4; ++i) {
        RadioButton* radio = digitRadios_[static_cast<std::size_t>(i)];
        // Both the radio being unchecked and the one being checked report a change, and
        // SelectDigits keeps only the second.
        radio->OnChange([this, radio, i] { SelectDigits(radio, i + 3); });
    }
}

void TF_Calcul::UnitListDetails(ListBox* list, int n) {
    const TUnite* quantity =
        n == 0 ? CurrentQuantity.get() : AuxQuantities[static_cast<std::size_t>(n)].get();
    if (quantity != nullptr && list->FocusItem() >= 0) {
        ShowUnitDetails(quantity->Category, quantity->Quantity, list->FocusItem());
    }
}

void TF_Calcul::FormShow() {
    // Values stay in the hidden inputs. Print stays disabled until ShowResult runs.
    GasConditionList->hide();
    auxInputs_->HideAll();
    PrintButton->setEnabled(false);
}

// Text and hint indices are positions in the calculator's text lists. Hint 3 is shared by the
// digits panel and all four radios.
void TF_Calcul::LoadTexts() {
    InputCaption->SetText(CalculatorText(0));
    ToCaption->SetText(CalculatorText(1));
    ExitButton->SetText(CalculatorText(2));
    PrintButton->SetText(CalculatorText(3));
    DigitsPanel->SetText(CalculatorText(4));
    for (int i = 0; i < 4; ++i) {
        digitRadios_[static_cast<std::size_t>(i)]->SetText(CalculatorText(5 + i));
    }
    auxInputs_->LoadCaptions();

    InputEdit->SetHint(CalculatorHint(0));
    FromList->SetHint(CalculatorHint(1));
    ToList->SetHint(CalculatorHint(2));
    DigitsPanel->SetHint(CalculatorHint(3));
    for (RadioButton* radio : digitRadios_) {
        radio->SetHint(CalculatorHint(3));
    }
    PrintButton->SetHint(CalculatorHint(4));
    ExitButton->SetHint(CalculatorHint(5));
    auxInputs_->LoadHints();
    GasConditionList->SetHint(CalculatorHint(9));
}

void TF_Calcul::SetupForQuantity() {
    // The flag makes SelectDigits ignore this change, so no conversion runs against the lists of
    // the previous quantity.
    settingDigits_ = true;
    DigitsRadio4->SetChecked(true);
    settingDigits_ = false;
    SignificantDigits = 4;

    TUnite* q = CurrentQuantity.get();
    // Without a quantity both lists become empty and no unit is focused.
    static const std::vector<std::string> none;
    const std::vector<std::string>& symbols = q ? q->Symbols : none;
    FromList->SetItems(symbols);
    ToList->SetItems(symbols);
    // New items keep the scroll position of the old ones.
    FromList->scrollToTop();
    ToList->scrollToTop();
    int count = FromList->ItemCount();
    // Example: PreselectedUnit 30 with 20 units focuses row 19, and with no units the range
    // collapses to -1.
    FromList->SetFocusItem(std::clamp(PreselectedUnit, -1, count - 1));
    ToList->SetFocusItem(-1);
    FromSymbolPanel->SetText("");
    ToSymbolPanel->SetText("");
    // The last quantity's result would stand beside units it does not belong to.
    ResultPanel->SetText("");

    if (q) {
        auxInputs_->FillLists(*q);
    }
    // The default height is every unit up to 25 rows: 40 units give 25 rows, and 12 units give 12.
    int rows = std::min(count, 25);
    bool sixDigits = true;
    // Only a matching setup overrides the heights, and only in the slots it gives. Any other
    // quantity keeps six digits enabled.
    for (const AuxSetup& setup : AuxSetups) {
        if (q && q->MenuIndex() == setup.quantity) {
            rows = setup.unitListRows != RowsOfAllUnits ? setup.unitListRows : rows;
            for (int n = 1; n <= 5; ++n) {
                if (const std::optional<int> auxRows = setup.auxListRows[static_cast<std::size_t>(n)]) {
                    // AllItems sizes the list to its items once FillLists has filled it. Otherwise
                    // the fixed row count applies.
                    auxInputs_->SetListRows(n, *auxRows == AllItems ? auxInputs_->GroupOf(n).list->ItemCount()
                                                                    : *auxRows);
                }
            }
            sixDigits = setup.sixDigits;
        }
    }
    SetListRows(FromList, rows);
    SetListRows(ToList, rows);
    DigitsRadio6->setEnabled(sixDigits);

    int focus = FromList->FocusItem();
    // A focused row exists only when q supplied the symbols, so q is non-null here.
    if (focus >= 0) {
        FromSymbolPanel->SetText(q->Symbol(focus));
        UnitNamePanel->SetText(q->Name(focus));
        ShowUnitStatus(FromList);
    } else {
        // The bottom bar would speak of a unit of the last quantity.
        UnitNamePanel->SetText("");
        ClearUnitStatus();
    }
    Show();
    // Shown again, a window gives the focus back to the widget that last had it: after the exit
    // button, that button, where the next key a user types would be lost.
    InputEdit->setFocus(Qt::OtherFocusReason);
    // The box keeps the value of the last quantity, and the cursor would stand after it: the keys
    // typed next would be appended to it. Selected, as a focus that comes by Tab selects it, the
    // value is replaced by the first key.
    InputEdit->selectAll();
    // Qt lays the items out only once the list is shown; it cannot scroll past count - rows, so
    // the last row is never left empty.
    if (count >= 25 && PreselectedUnit > 25 && focus >= 0) {
        FromList->doItemsLayout();
        FromList->scrollToItem(FromList->item(std::min(focus, count - 24)), QAbstractItemView::PositionAtTop);
    }
}

void TF_Calcul::ResetToNew() {
    // These steps return the window to a new calculator's state: an empty input, no result, a
    // reset panel, and an empty gas list at its first place.
    InputEdit->SetText("");
    ClearResult();
    auxInputs_->Reset();
    GasConditionList->Clear();
    GasConditionList->SetBounds(GasConditionRect);
    CheckBox* box = auxInputs_->PressureBox();
    {
        // Nothing is computed for a state being thrown away.
        const QSignalBlocker quiet(box);
        box->SetChecked(false);
    }
    // The blocked signal kept PressureBoxChange from running, so the unchecked caption is set
    // here.
    box->SetText(PressureBoxCaptions[1]);
}

void TF_Calcul::ShowUnitStatus(ListBox* list) {
    TUnite* q = nullptr;
    // The unit lists use the current quantity and an auxiliary list uses its slot's quantity. Any
    // other list leaves q null and the panel unchanged.
    if (list == FromList || list == ToList) {
        q = CurrentQuantity.get();
    } else {
        for (int n = 1; n <= 5; ++n) {
            if (auxInputs_->GroupOf(n).list == list) {
                q = AuxQuantities[static_cast<std::size_t>(n)].get();
            }
        }
    }
    int focus = list->FocusItem();
    if (!q || focus < 0) {
        return;
    }
    int code = q->StatusCode(focus);
    // Codes outside 0 to 6 leave the panel as it was.
    if (code < 0 || code > 6) {
        return;
    }
    StatusPanel->SetBackgroundColour(StatusColour(code));
    StatusPanel->SetText(CalculatorText(StatusTextItem(code)));
}

void TF_Calcul::ClearUnitStatus() {
    StatusPanel->SetBackgroundColour(Palette::Wheat);
    StatusPanel->SetText("");
}

int TF_Calcul::SelectedGasCase() const {
    // This is the focused row, not the gas case: GasCaseOfRow maps it, and -1 means none is
    // chosen.
    return GasConditionList->FocusItem();
}

bool TF_Calcul::PressureBoxChecked() const {
    return auxInputs_->PressureBox()->Checked();
}

void TF_Calcul::ClearResult() {
    ResultPanel->SetText("");
    PrintButton->setEnabled(false);
}

void TF_Calcul::ShowResult(const std::string& text) {
    ResultPanel->SetText(text);
    PrintButton->setEnabled(true);
}

bool TF_Calcul::MainValueUsable(const TypedValue& value) const {
    // Zero counts only for quantities whose ConvertsZero is true. Any other number must be
    // non-zero.
    return value.isNumber && (value.value != 0 || (CurrentQuantity && CurrentQuantity->ConvertsZero()));
}

void TF_Calcul::InputChange(FloatEdit* edit) {
    TypedValues typed;
    const TypedValue& value = typed.Of(edit);
    // An auxiliary edit needs only a number. The main edit must also pass MainValueUsable, so a 0
    // there clears the result without converting.
    if (!value.isNumber || (edit == InputEdit && !MainValueUsable(value))) {
        ClearResult();
        return;
    }
    Compute(typed);
}

void TF_Calcul::Compute() {
    // A fresh TypedValues reads the edits as they stand at the time of this call.
    TypedValues typed;
    Compute(typed);
}

void TF_Calcul::Compute(TypedValues& typed) {
    try {
        int from = FromList->FocusItem();
        int to = ToList->FocusItem();
        TUnite* q = CurrentQuantity.get();
        const TypedValue& value = typed.Of(InputEdit);
        // Both units, some main text and a quantity are needed. Main text that is not a number
        // still gets its inputs laid out below, before MainValueUsable clears the result.
        if (from < 0 || to < 0 || value.text.empty() || !q) {
            ClearResult();
            return;
        }
        const GasConditions conditions{GasCaseOfRow(SelectedGasCase()), PressureBoxChecked()};
        const AuxInputs needs = q->AuxInputsFor(from, to, conditions.gasCase);
        // No layout means the pair does not convert or no layout shows those needs. Quantities
        // that take a gas case use the gas layouts, and the others use the density layouts.
        const InputLayout* layout = !needs.converts     ? nullptr
                                    : q->TakesGasCase() ? GasLayoutShowing(needs)
                                                        : DensityLayoutShowing(needs);
        if (!layout) {
            ClearResult();
            return;
        }
        // The layout is shown before the values are read, so the inputs a pair needs appear even
        // while they are empty.
        auxInputs_->Show(*q, *layout);
        // When HandOver fails, the || skips the main value check, and either failure clears the
        // result.
        if (!auxInputs_->HandOver(*q, needs, conditions, typed) || !MainValueUsable(value)) {
            ClearResult();
            return;
        }
        // ConvertUnits returns the text shown, and a shown result enables Print.
        ShowResult(q->ConvertUnits(from, to, SignificantDigits, value.value));
    } catch (...) {
        // A result left on screen would no longer match the inputs.
        ClearResult();
        throw;
    }
}

void TF_Calcul::PrepareGasConditions() {
    auxInputs_->HideAndEmptyAll();
    GasConditionList->Clear();
    GasConditionList->hide();
    // UnitListSelect calls this only after checking CurrentQuantity, and only once both lists have
    // a unit.
    GasCaseOffer offer = CurrentQuantity->GasCasesFor(FromList->FocusItem(), ToList->FocusItem());
    // With no cases the list stays hidden and GasConditionMap keeps its previous contents.
    if (offer.count == 0) {
        return;
    }
    std::vector<std::string> items;
    for (int i = 0; i < offer.count; ++i) {
        items.push_back(TextItem(GasConditionsList, offer.cases[static_cast<std::size_t>(i)]));
    }
    GasConditionList->SetItems(items);
    // No case is focused yet, so Compute gets -1 until the user picks a row.
    GasConditionList->SetFocusItem(-1);
    GasConditionMap = offer.cases;
    GasConditionList->move(GasConditionRect.x, GasConditionTop);
    // The list is sized to the offered cases, so every case shows without scrolling.
    SetListRows(GasConditionList, offer.count);
    GasConditionList->show();
}

void TF_Calcul::UnitListSelect(ListBox* list) {
    TUnite* q = CurrentQuantity.get();
    int focus = list->FocusItem();
    if (!q || focus < 0) {
        return;
    }
    // The picked list sets its own symbol panel, and the other list only decides whether gas
    // conditions are rebuilt.
    Panel* symbolPanel = list == FromList ? FromSymbolPanel : ToSymbolPanel;
    ListBox* other = list == FromList ? ToList : FromList;
    symbolPanel->SetText(q->Symbol(focus));
    UnitNamePanel->SetText(q->Name(focus));
    // Once both units are set, a new unit rebuilds the gas list, which drops the chosen case and
    // empties the auxiliary inputs.
    if (q->TakesGasCase() && other->FocusItem() >= 0) {
        PrepareGasConditions();
    }
    ShowUnitStatus(list);
    Compute();
}

void TF_Calcul::AuxListSelect(int n) {
    TUnite* q = AuxQuantities[static_cast<std::size_t>(n)].get();
    const AuxInputPanel::Group& g = auxInputs_->GroupOf(n);
    int focus = g.list->FocusItem();
    if (!q || focus < 0) {
        return;
    }
    // The slot's symbol label follows its unit list, and the name bar shows the unit's full name.
    g.symbol->SetText(q->Symbol(focus));
    UnitNamePanel->SetText(q->Name(focus));
    ShowUnitStatus(g.list);
    Compute();
}

void TF_Calcul::SelectDigits(RadioButton* radio, int digits) {
    // The button being unchecked reports first; acting on the checked one alone gives the same
    // digits and result with one conversion, and at most one error dialog.
    if (settingDigits_ || !radio->Checked()) {
        return;
    }
    // Compute reads this global when it converts.
    SignificantDigits = digits;
    Compute();
}

void TF_Calcul::GasConditionSelect() {
    const int selected = SelectedGasCase();
    if (selected < 0) {
        return;
    }
    const int gasCase = GasCaseOfRow(selected);
    // A row with no mapped case leaves the name bar as it was, but the inputs are still emptied
    // and Compute still runs.
    if (gasCase >= 0) {
        UnitNamePanel->SetText(TextItem(GasCaseTextsList, gasCase));
    }
    // Values typed for the previous case are dropped, so Compute lays out the new case's inputs
    // empty.
    auxInputs_->HideAndEmptyAll();
    Compute();
}

void TF_Calcul::PressureBoxChange() {
    // Caption [0] shows while checked and [1] while unchecked. The box's state enters
    // GasConditions, so Compute runs again.
    auxInputs_->PressureBox()->SetText(PressureBoxCaptions[PressureBoxChecked() ? 0 : 1]);
    Compute();
}

void TF_Calcul::OpenResultSheet() {
    // Only inputs that are shown reach the sheet: a hidden list gives unit -1, and a hidden input
    // gives empty text.
    auto unitIfShown = [](const ListBox* list) { return list->isVisible() ? list->FocusItem() : -1; };
    auto textIfShown = [](const FloatEdit* edit, const QWidget* shown) {
        return shown->isVisible() ? edit->Text() : std::string();
    };
    ResultSheetData data;
    data.InputText = InputEdit->Text();
    data.ResultText = ResultPanel->Text();
    data.FromUnit = FromList->FocusItem();
    data.ToUnit = ToList->FocusItem();
    data.GasCase = GasCaseOfRow(unitIfShown(GasConditionList));
    const auto shownUnit = [this, &unitIfShown](int n) { return unitIfShown(auxInputs_->GroupOf(n).list); };
    const auto shownText = [this, &textIfShown](int n) {
        const AuxInputPanel::Group& g = auxInputs_->GroupOf(n);
        // A slot's text follows its list's visibility, while a bare input follows its own edit.
        return textIfShown(g.edit, g.list);
    };
    const auto shownBareText = [this, &textIfShown](AuxInput input) {
        const FloatEdit* edit = auxInputs_->EditOf(input);
        return textIfShown(edit, edit);
    };
    data.AuxUnit1 = shownUnit(1), data.AuxText1 = shownText(1);
    data.AuxUnit3 = shownUnit(3), data.AuxText3 = shownText(3);
    data.AuxUnit2 = shownUnit(2), data.AuxText2 = shownText(2);
    data.AuxUnit4 = shownUnit(4), data.AuxText4 = shownText(4);
    // The pressure flag is sent only while the pressure list of slot 4 is shown.
    data.PressureFlag = auxInputs_->GroupOf(4).list->isVisible() && PressureBoxChecked();
    data.AuxUnit5 = shownUnit(5), data.AuxText5 = shownText(5);
    data.MolarMassText = shownBareText(AuxInput::MolarMass);
    data.GasFactorText = shownBareText(AuxInput::GasFactor);
    data.RelativeDensityText = shownBareText(AuxInput::RelativeDensity);
    ShowResultSheet(data);
}

void TF_Calcul::CloseClick() {
    const TUnite* q = CurrentQuantity.get();
    // The auxiliary quantities 1 to AuxQuantityCount are dropped, and the loop skips this step
    // when there is no current quantity.
    for (int n = 1; q && n <= q->AuxQuantityCount(); ++n) {
        AuxQuantities[static_cast<std::size_t>(n)].reset();
    }
    // Viscosity alone empties its density on the way out; every other input keeps its value.
    if (q && q->MenuIndex() == ViscosityQuantity) {
        // Slot 1 loses its value, but its chosen unit stays, as HideAndEmpty does.
        auxInputs_->HideAndEmpty(1);
    }
    CurrentQuantity.reset();
    // The next SetupForQuantity focuses no From unit unless PreselectedUnit is set again before
    // it.
    PreselectedUnit = -1;
    Close();
}

void CreateCalculator() {
    // Any earlier window is deleted first, so F_Calcul never leaves one behind.
    FreeCalculator();
    F_Calcul = new TF_Calcul();
}

void FreeCalculator() {
    // The destructor already clears F_Calcul, and the assignment also covers the case where there
    // was no window.
    delete F_Calcul;
    F_Calcul = nullptr;
}
