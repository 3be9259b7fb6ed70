#include "windows/calculator/calcul_window.h"

#include "base/errors.h"
#include "base/number_format.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "toolkit/bounds.h"
#include "toolkit/keys.h"
#include "toolkit/widgets.h"
#include "windows/browsers/unit_details_window.h"
#include "windows/results/result_sheet.h"

#include <QApplication>
#include <QListWidgetItem>
#include <QPalette>
#include <QSignalBlocker>
#include <algorithm>

TF_Calcul* F_Calcul = nullptr;
int SignificantDigits = 4;
int PreselectedUnit = 0;
std::array<std::int32_t, 6> GasConditionMap{-1, -1, -1, -1, -1, -1};
std::array<std::string, 2> PressureBoxCaptions;

namespace {

// Geometry, in pixels relative to the parent. A height of 0 is one line of the widget's font.
constexpr int Font = 0;
constexpr int Def = DefaultHeight;

constexpr Bounds WindowRect{0, 0, 1024, 768};
constexpr Bounds InputBarRect{0, 0, 1024, 42};
constexpr Bounds InputCaptionRect{40, 12, 0, Font};
constexpr Bounds InputEditRect{130, 10, 100, Def};
constexpr Bounds FromSymbolRect{280, 8, 220, 24};
constexpr Bounds ToCaptionRect{520, 12, 0, Font};
constexpr Bounds ToSymbolRect{560, 8, 220, 24};
constexpr Bounds EqualsRect{800, 12, 0, Font};
constexpr Bounds ResultRect{840, 8, 160, 24};
constexpr Bounds StatusRect{0, 726, 299, 42};
constexpr Bounds UnitNameRect{300, 726, 724, 42};
constexpr Bounds FromListRect{280, 60, 220, 200};
constexpr Bounds ToListRect{560, 60, 220, 200};
constexpr Bounds GasConditionRect{380, 350, 320, 80};
constexpr int GasConditionTop = 410;
constexpr Bounds DigitsPanelRect{840, 60, 160, 160};
constexpr int DigitsRadioLeft = 20;
constexpr int DigitsRadioTops[4] = {30, 60, 90, 120};
constexpr Bounds PrintRect{870, 250, 100, Def};
constexpr Bounds ExitRect{870, 300, 100, Def};

// Auxiliary inputs, by number 1 to 5 (slot 0 unused). Created in the order 1, 3, 2, 4, 5.
constexpr int AuxOrder[5] = {1, 3, 2, 4, 5};
constexpr int AuxLeft = 20, AuxWidth = 200;
constexpr int AuxCaptionTop[6] = {0, 50, 310, 180, 440, 550};
// The density captions wrap; every placement leaves them 40 px down to their list, room for the
// second line that one line of height would cut off.
constexpr int WrappedCaptionHeight = 40;
constexpr int AuxListTop[6] = {0, 90, 350, 220, 460, 570};
constexpr int AuxListHeight[6] = {0, 80, 80, 80, 80, 100};
constexpr int AuxCaptionText[6] = {0, 9, 11, 10, 12, 13};
constexpr int ValueCaptionLeft = 250, ValueCaptionWidth = 500;
// The pressure caption ends 4 px before the pressure box at 670, which it would touch at 420.
constexpr int PressureBoxGap = 4;
constexpr int PressureRowCaptionWidth = 420 - PressureBoxGap;
constexpr int AuxRowTop[6] = {0, 450, 510, 480, 540, 570};
constexpr int AuxEditTop[6] = {0, 450, 507, 480, 540, 570};
constexpr int ValueEditLeft = 760, ValueEditWidth = 80;
constexpr int SymbolLeft = 850, SymbolWidth = 100;
constexpr int PressureBoxLeft = 670, PressureBoxTop = 540;
constexpr int MolarMassTop = 597, GasFactorTop = 627, RelativeDensityTop = 657;
// Created 3 px below their edits; a layout puts caption and edit at one top.
constexpr int GasCaptionOffset = 3;

// The bottom bar; no list may run into it.
constexpr int BottomBarTop = 726;
// The row height the layouts were drawn for at most: an 18-row list at 78 must end above 560.
constexpr int MaxRowHeight = 26;

constexpr std::uint32_t Wheat = 0xF5DEB3;
constexpr std::uint32_t PanelWhite = 0xFFFBF0;
constexpr std::uint32_t PrintColour = 0x40E0D0;
constexpr std::uint32_t ExitColour = 0xFF4500;

// List heights that the set-up gives the quantities with auxiliary inputs, in rows: the unit
// lists (0: as many rows as units, at most 25) and the auxiliary lists by slot.
constexpr int AllItems = -1;
struct AuxSetup {
    int quantity;
    int unitListRows;
    std::array<int, 6> auxListRows;
    bool sixDigits;
};
constexpr AuxSetup AuxSetups[] = {
    {ViscosityQuantity, 0, {0, 15}, true},
    {LiquidFlowQuantity, 22, {0, 11, 11}, true},
    {GasFlowQuantity,
     13,
     {0, KeepListHeight, KeepListHeight, KeepListHeight, KeepListHeight, AllItems},
     false},
};

int RowHeight(const ListBox* list) {
    return std::min(list->RowHeight(), MaxRowHeight);
}

const std::string& T15(int i) {
    return TextItem(CalculatorTextsList, i);
}
const std::string& T16(int i) {
    return TextItem(CalculatorHintsList, i);
}

// The gas case a row of GasConditionList stands for; -1 for none.
int GasCaseOfRow(int row) {
    return row >= 0 && row < static_cast<int>(GasConditionMap.size())
               ? GasConditionMap[static_cast<std::size_t>(row)]
               : -1;
}

// The edits let through "-", "." and "-." on the way to a number; only a digit makes one.
bool IsNumberText(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::uint32_t StatusColour(int code) {
    switch (code) {
    case 0:
        return 0xFF0000;
    case 1:
        return 0x00FF00;
    case 2:
    case 3:
        return 0x00FFFF;
    case 4:
    case 5:
        return 0xFFFF00;
    default:
        return 0xFF00FF;
    }
}

Label* MakeLabel(QWidget* parent, const char* name, const Bounds& r) {
    auto* label = new Label(parent, name);
    label->SetBounds(r);
    return label;
}

Panel* MakePanel(QWidget* parent, const char* name, const Bounds& r, BevelStyle style, std::uint32_t colour) {
    auto* panel = new Panel(parent, name);
    panel->SetBounds(r);
    panel->SetStyle(style);
    panel->SetAlignment(Align::Centre);
    panel->SetLayout(Layout::Centre);
    panel->SetMargin(2);
    panel->SetBackgroundColour(colour);
    return panel;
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

Label* MakeRowLabel(QWidget* parent, const std::string& name, int x, int y, int w, int h, Align align) {
    auto* label = new Label(parent, name);
    label->SetBounds(x, y, w, h);
    label->SetAlignment(align);
    label->SetLayout(Layout::Centre);
    return label;
}

} // namespace

TF_Calcul::TF_Calcul() : Form("F_Calcul") {
    SetBounds(WindowRect);
    CentreOnScreen();
    SetSizeable(false);
    CreateWidgets();
    LoadTexts();
    ConnectHandlers();
}

TF_Calcul::~TF_Calcul() {
    if (F_Calcul == this) {
        F_Calcul = nullptr;
    }
}

void TF_Calcul::CreateWidgets() {
    InputBar = new Bevel(this, "InputBar");
    InputBar->SetBounds(InputBarRect);
    InputBar->SetShape(BevelShape::Box);
    InputBar->SetStyle(BevelStyle::Raised);
    InputBar->SetBackgroundColour(Wheat);

    InputCaption = MakeLabel(InputBar, "InputCaption", InputCaptionRect);
    InputCaption->SetAutoSize(true);
    InputEdit = MakeEdit(InputBar, "InputEdit", InputEditRect.x, InputEditRect.y, InputEditRect.w);
    // Qt hands the bar's colour down to the edit, which then looks like a disabled field; it keeps
    // the colour of every other edit.
    QPalette editPalette = InputEdit->palette();
    editPalette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    InputEdit->setPalette(editPalette);
    FromSymbolPanel = MakePanel(InputBar, "FromSymbolPanel", FromSymbolRect, BevelStyle::Lowered, PanelWhite);
    ToCaption = MakeLabel(InputBar, "ToCaption", ToCaptionRect);
    ToCaption->SetAutoSize(true);
    ToSymbolPanel = MakePanel(InputBar, "ToSymbolPanel", ToSymbolRect, BevelStyle::Lowered, PanelWhite);
    EqualsLabel = MakeLabel(InputBar, "EqualsLabel", EqualsRect);
    EqualsLabel->SetAutoSize(true);
    EqualsLabel->SetText("=");
    ResultPanel = MakePanel(InputBar, "ResultPanel", ResultRect, BevelStyle::Lowered, PanelWhite);
    ResultPanel->SetFontDesc("arial-12:bold");

    StatusPanel = MakePanel(this, "StatusPanel", StatusRect, BevelStyle::Raised, Wheat);
    UnitNamePanel = MakePanel(this, "UnitNamePanel", UnitNameRect, BevelStyle::Raised, Wheat);
    FromList = MakeList(this, "FromList", FromListRect);
    ToList = MakeList(this, "ToList", ToListRect);
    GasConditionList = MakeList(this, "GasConditionList", GasConditionRect);

    for (int n : AuxOrder) {
        std::string digit = std::to_string(n);
        bool wraps = n <= 3;
        auto* caption =
            MakeLabel(this, "", {AuxLeft, AuxCaptionTop[n], AuxWidth, wraps ? WrappedCaptionHeight : Font});
        caption->SetName("AuxCaption" + digit);
        caption->SetWrapText(wraps);
        auto* list = MakeList(this, "AuxList" + digit, {AuxLeft, AuxListTop[n], AuxWidth, AuxListHeight[n]});
        aux_[n].caption = caption;
        aux_[n].list = list;
    }
    for (int n : AuxOrder) {
        std::string digit = std::to_string(n);
        auto* edit = MakeEdit(this, "AuxEdit" + digit, ValueEditLeft, AuxEditTop[n], ValueEditWidth);
        int h = edit->height();
        int captionWidth = n == 4 ? PressureRowCaptionWidth : ValueCaptionWidth;
        auto* valueCaption = MakeRowLabel(this, "AuxValueCaption" + digit, ValueCaptionLeft, AuxRowTop[n],
                                          captionWidth, h, Align::Right);
        if (n == 4) {
            PressureBoxCaptions[0] = T15(14);
            PressureBoxCaptions[1] = T15(15);
            PressureBox = new CheckBox(this, "PressureBox");
            PressureBox->SetAutoSize(true);
            PressureBox->SetText(PressureBoxCaptions[1]);
            PressureBox->SetBounds(PressureBoxLeft, PressureBoxTop, 0, DefaultHeight);
            PressureBox->SetChecked(false);
            PressureBox->SetHint(T16(10));
        }
        auto* symbol =
            MakeRowLabel(this, "AuxSymbol" + digit, SymbolLeft, AuxRowTop[n], SymbolWidth, h, Align::Left);
        symbol->SetText(" ");
        aux_[n].valueCaption = valueCaption;
        aux_[n].edit = edit;
        aux_[n].symbol = symbol;
    }
    AuxCaption1 = aux_[1].caption, AuxCaption2 = aux_[2].caption, AuxCaption3 = aux_[3].caption;
    AuxCaption4 = aux_[4].caption, AuxCaption5 = aux_[5].caption;
    AuxList1 = aux_[1].list, AuxList2 = aux_[2].list, AuxList3 = aux_[3].list;
    AuxList4 = aux_[4].list, AuxList5 = aux_[5].list;
    AuxValueCaption1 = aux_[1].valueCaption, AuxValueCaption2 = aux_[2].valueCaption;
    AuxValueCaption3 = aux_[3].valueCaption, AuxValueCaption4 = aux_[4].valueCaption;
    AuxValueCaption5 = aux_[5].valueCaption;
    AuxEdit1 = aux_[1].edit, AuxEdit2 = aux_[2].edit, AuxEdit3 = aux_[3].edit;
    AuxEdit4 = aux_[4].edit, AuxEdit5 = aux_[5].edit;
    AuxSymbol1 = aux_[1].symbol, AuxSymbol2 = aux_[2].symbol, AuxSymbol3 = aux_[3].symbol;
    AuxSymbol4 = aux_[4].symbol, AuxSymbol5 = aux_[5].symbol;

    auto makeBare = [this](const char* editName, const char* captionName, int top) {
        BareInput input;
        input.edit = MakeEdit(this, editName, ValueEditLeft, top, ValueEditWidth);
        input.caption = MakeRowLabel(this, captionName, ValueCaptionLeft, top + GasCaptionOffset,
                                     ValueCaptionWidth, input.edit->height(), Align::Right);
        return input;
    };
    molarMass_ = makeBare("MolarMassEdit", "MolarMassCaption", MolarMassTop);
    gasFactor_ = makeBare("GasFactorEdit", "GasFactorCaption", GasFactorTop);
    relativeDensity_ = makeBare("RelativeDensityEdit", "RelativeDensityCaption", RelativeDensityTop);
    MolarMassEdit = molarMass_.edit, MolarMassCaption = molarMass_.caption;
    GasFactorEdit = gasFactor_.edit, GasFactorCaption = gasFactor_.caption;
    RelativeDensityEdit = relativeDensity_.edit, RelativeDensityCaption = relativeDensity_.caption;

    DigitsPanel = MakePanel(this, "DigitsPanel", DigitsPanelRect, BevelStyle::Raised, Wheat);
    DigitsPanel->SetLayout(Layout::Top);
    DigitsPanel->SetMargin(5);
    for (int i = 0; i < 4; ++i) {
        auto* radio = new RadioButton(DigitsPanel, "DigitsRadio" + std::to_string(i + 3));
        radio->SetAutoSize(true);
        radio->SetBounds(DigitsRadioLeft, DigitsRadioTops[i], 0, DefaultHeight);
        digitRadios_[static_cast<std::size_t>(i)] = radio;
    }
    DigitsRadio3 = digitRadios_[0], DigitsRadio4 = digitRadios_[1];
    DigitsRadio5 = digitRadios_[2], DigitsRadio6 = digitRadios_[3];
    DigitsRadio4->SetChecked(true);

    PrintButton = new Button(this, "PrintButton");
    PrintButton->SetBounds(PrintRect);
    PrintButton->SetImageName("wdrimg.Imprimer");
    PrintButton->SetBackgroundColour(PrintColour);
    ExitButton = new Button(this, "ExitButton");
    ExitButton->SetBounds(ExitRect);
    ExitButton->SetImageName("stdimg.exit");
    ExitButton->SetBackgroundColour(ExitColour);
}

void TF_Calcul::ConnectHandlers() {
    for (FloatEdit* edit : {InputEdit, AuxEdit1, AuxEdit2, AuxEdit3, AuxEdit4, AuxEdit5, MolarMassEdit,
                            GasFactorEdit, RelativeDensityEdit}) {
        edit->OnChange([this, edit] { InputChange(edit); });
    }
    FromList->OnSelect([this] { UnitListSelect(FromList); });
    ToList->OnSelect([this] { UnitListSelect(ToList); });
    for (int n = 1; n <= 5; ++n) {
        aux_[n].list->OnSelect([this, n] { AuxListSelect(n); });
    }
    GasConditionList->OnSelect([this] { GasConditionSelect(); });
    for (auto [list, n] : {std::pair{FromList, 0},
                           {ToList, 0},
                           {AuxList1, 1},
                           {AuxList2, 2},
                           {AuxList3, 3},
                           {AuxList4, 4},
                           {AuxList5, 5}}) {
        list->OnKeyPress([this, list, n](int key, bool&) {
            if (key == KeyF1) {
                UnitListDetails(list, n);
            }
        });
        list->OnDoubleClick([this, list, n] { UnitListDetails(list, n); });
    }
    PressureBox->OnChange([this] { PressureBoxChange(); });
    PrintButton->OnClick([this] { OpenResultSheet(); });
    ExitButton->OnClick([this] { CloseClick(); });
    for (int i = 0; i < 4; ++i) {
        RadioButton* radio = digitRadios_[static_cast<std::size_t>(i)];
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
    GasConditionList->hide();
    for (int n = 1; n <= 5; ++n) {
        for (QWidget* w : std::initializer_list<QWidget*>{aux_[n].caption, aux_[n].list, aux_[n].valueCaption,
                                                          aux_[n].edit, aux_[n].symbol}) {
            w->hide();
        }
    }
    PressureBox->hide();
    for (const BareInput* input : {&molarMass_, &gasFactor_, &relativeDensity_}) {
        input->caption->hide();
        input->edit->hide();
    }
    PrintButton->setEnabled(false);
}

void TF_Calcul::LoadTexts() {
    InputCaption->SetText(T15(0));
    ToCaption->SetText(T15(1));
    ExitButton->SetText(T15(2));
    PrintButton->SetText(T15(3));
    DigitsPanel->SetText(T15(4));
    for (int i = 0; i < 4; ++i) {
        digitRadios_[static_cast<std::size_t>(i)]->SetText(T15(5 + i));
    }
    for (int n : AuxOrder) {
        aux_[n].caption->SetText(T15(AuxCaptionText[n]));
        aux_[n].valueCaption->SetText(T15(AuxCaptionText[n]));
    }
    PressureBoxCaptions[0] = T15(14);
    PressureBoxCaptions[1] = T15(15);
    MolarMassCaption->SetText(T15(16));
    GasFactorCaption->SetText(T15(17));
    RelativeDensityCaption->SetText(T15(18));

    InputEdit->SetHint(T16(0));
    FromList->SetHint(T16(1));
    ToList->SetHint(T16(2));
    DigitsPanel->SetHint(T16(3));
    for (RadioButton* radio : digitRadios_) {
        radio->SetHint(T16(3));
    }
    PrintButton->SetHint(T16(4));
    ExitButton->SetHint(T16(5));
    for (int n = 1; n <= 5; ++n) {
        aux_[n].list->SetHint(T16(6));
    }
    for (int n = 1; n <= 5; ++n) {
        aux_[n].edit->SetHint(T16(7));
    }
    for (const BareInput* input : {&molarMass_, &gasFactor_, &relativeDensity_}) {
        input->edit->SetHint(T16(8));
    }
    GasConditionList->SetHint(T16(9));
}

void TF_Calcul::SetListRows(ListBox* list, int rows) {
    list->SetBounds(list->x(), list->y(), list->width(), rows * RowHeight(list) + 4);
}

namespace {

// Replacing the items keeps the focused unit, as far as the new list reaches.
void ReplaceItems(ListBox* list, const std::vector<std::string>& items) {
    int focus = list->FocusItem();
    list->SetItems(items);
    list->SetFocusItem(std::min(focus, list->ItemCount() - 1));
}

} // namespace

void TF_Calcul::SetupForQuantity() {
    settingDigits_ = true;
    DigitsRadio4->SetChecked(true);
    settingDigits_ = false;
    SignificantDigits = 4;

    TUnite* q = CurrentQuantity.get();
    static const std::vector<std::string> none;
    const std::vector<std::string>& symbols = q ? q->Symbols : none;
    FromList->SetItems(symbols);
    ToList->SetItems(symbols);
    // New items keep the scroll position of the old ones.
    FromList->scrollToTop();
    ToList->scrollToTop();
    int count = FromList->ItemCount();
    FromList->SetFocusItem(std::clamp(PreselectedUnit, -1, count - 1));
    ToList->SetFocusItem(-1);
    FromSymbolPanel->SetText("");
    ToSymbolPanel->SetText("");
    // The last quantity's result would stand beside units it does not belong to.
    ResultPanel->SetText("");

    const int auxCount = q ? q->AuxQuantityCount() : 0;
    for (int n = 1; n <= auxCount; ++n) {
        if (AuxQuantities[static_cast<std::size_t>(n)]) {
            ReplaceItems(aux_[n].list, AuxQuantities[static_cast<std::size_t>(n)]->Symbols);
        }
    }
    int rows = std::min(count, 25);
    bool sixDigits = true;
    for (const AuxSetup& setup : AuxSetups) {
        if (q && q->MenuIndex() == setup.quantity) {
            rows = setup.unitListRows > 0 ? setup.unitListRows : rows;
            for (int n = 1; n <= 5; ++n) {
                const int auxRows = setup.auxListRows[static_cast<std::size_t>(n)];
                if (auxRows != KeepListHeight) {
                    SetListRows(aux_[n].list, auxRows == AllItems ? aux_[n].list->ItemCount() : auxRows);
                }
            }
            sixDigits = setup.sixDigits;
        }
    }
    SetListRows(FromList, rows);
    SetListRows(ToList, rows);
    DigitsRadio6->setEnabled(sixDigits);

    int focus = FromList->FocusItem();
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
    // Qt lays the items out only once the list is shown; it cannot scroll past count - rows, so
    // the last row is never left empty.
    if (count >= 25 && PreselectedUnit > 25 && focus >= 0) {
        FromList->doItemsLayout();
        FromList->scrollToItem(FromList->item(std::min(focus, count - 24)), QAbstractItemView::PositionAtTop);
    }
}

void TF_Calcul::ResetToNew() {
    InputEdit->SetText("");
    ClearResult();
    for (int n = 1; n <= 5; ++n) {
        aux_[n].edit->SetText("");
        aux_[n].symbol->SetText(" ");
        aux_[n].list->Clear();
        // The gas layouts that keep a list's height would keep the last quantity's.
        aux_[n].list->SetBounds(AuxLeft, AuxListTop[n], AuxWidth, AuxListHeight[n]);
    }
    for (const BareInput* input : {&molarMass_, &gasFactor_, &relativeDensity_}) {
        input->edit->SetText("");
    }
    GasConditionList->Clear();
    GasConditionList->SetBounds(GasConditionRect);
    {
        // Nothing is computed for a state being thrown away.
        const QSignalBlocker quiet(PressureBox);
        PressureBox->SetChecked(false);
    }
    PressureBox->SetText(PressureBoxCaptions[1]);
}

void TF_Calcul::ShowUnitStatus(ListBox* list) {
    TUnite* q = nullptr;
    if (list == FromList || list == ToList) {
        q = CurrentQuantity.get();
    } else {
        for (int n = 1; n <= 5; ++n) {
            if (aux_[n].list == list) {
                q = AuxQuantities[static_cast<std::size_t>(n)].get();
            }
        }
    }
    int focus = list->FocusItem();
    if (!q || focus < 0) {
        return;
    }
    int code = q->StatusCode(focus);
    if (code < 0 || code > 6) {
        return;
    }
    StatusPanel->SetBackgroundColour(StatusColour(code));
    StatusPanel->SetText(T15(code == 0 ? 25 : 18 + code));
}

void TF_Calcul::ClearUnitStatus() {
    StatusPanel->SetBackgroundColour(Wheat);
    StatusPanel->SetText("");
}

int TF_Calcul::SelectedGasCase() const {
    return GasConditionList->FocusItem();
}

bool TF_Calcul::PressureBoxChecked() const {
    return PressureBox->Checked();
}

void TF_Calcul::ClearResult() {
    ResultPanel->SetText("");
    PrintButton->setEnabled(false);
}

void TF_Calcul::ShowResult(const std::string& text) {
    ResultPanel->SetText(text);
    PrintButton->setEnabled(true);
}

bool TF_Calcul::MainValueUsable() const {
    std::string text = InputEdit->Text();
    if (!IsNumberText(text)) {
        return false;
    }
    return ParseNumber(text) != 0 || (CurrentQuantity && CurrentQuantity->ConvertsZero());
}

void TF_Calcul::InputChange(FloatEdit* edit) {
    std::string text = edit->Text();
    if (!IsNumberText(text) || (edit == InputEdit && !MainValueUsable())) {
        ClearResult();
        return;
    }
    Compute();
}

void TF_Calcul::Compute() {
    try {
        int from = FromList->FocusItem();
        int to = ToList->FocusItem();
        TUnite* q = CurrentQuantity.get();
        if (from < 0 || to < 0 || InputEdit->Text().empty() || !q) {
            ClearResult();
            return;
        }
        const GasConditions conditions{GasCaseOfRow(SelectedGasCase()), PressureBox->Checked()};
        const AuxInputs needs = q->AuxInputsFor(from, to, conditions.gasCase);
        const InputLayout* layout = !needs.converts     ? nullptr
                                    : q->TakesGasCase() ? GasLayoutShowing(needs)
                                                        : DensityLayoutShowing(needs);
        if (!layout) {
            ClearResult();
            return;
        }
        ShowAuxInputs(*q, *layout);
        q->SetGasConditions(conditions);
        if (!HandOverAuxValues(*q, needs)) {
            ClearResult();
            return;
        }
        ConvertShown(from, to);
    } catch (...) {
        // A result left on screen would no longer match the inputs.
        ClearResult();
        throw;
    }
}

void TF_Calcul::ConvertShown(int from, int to) {
    if (!MainValueUsable()) {
        ClearResult();
        return;
    }
    ShowResult(CurrentQuantity->ConvertUnits(from, to, SignificantDigits, ParseNumber(InputEdit->Text())));
}

void TF_Calcul::ShowAuxInputs(const TUnite& q, const InputLayout& layout) {
    auto shown = [&layout](AuxInput input) {
        return std::any_of(layout.shown.begin(), layout.shown.begin() + layout.count,
                           [input](const InputPlacement& p) { return p.input == input; });
    };
    for (int n = 1; n <= q.AuxQuantityCount(); ++n) {
        if (!shown(static_cast<AuxInput>(n))) {
            HideAuxGroup(n);
        }
    }
    if (q.TakesGasCase()) {
        for (AuxInput bare : {AuxInput::GasFactor, AuxInput::MolarMass, AuxInput::RelativeDensity}) {
            if (!shown(bare)) {
                HideBareInput(BareOf(bare));
            }
        }
    }

    for (int i = 0; i < layout.count; ++i) {
        const InputPlacement& p = layout.shown[static_cast<std::size_t>(i)];
        if (!HasUnitList(p.input)) {
            const BareInput& bare = BareOf(p.input);
            bare.caption->move(bare.caption->x(), p.captionTop);
            bare.edit->move(bare.edit->x(), p.rowTop);
            ShowBareInput(bare);
            continue;
        }
        int n = AuxSlot(p.input);
        PlaceAuxGroup(n, p.captionTop, p.listTop, p.rowTop);
        // A list must end above the next input of the left column, or above the bottom bar.
        int limit = BottomBarTop;
        for (int j = i + 1; j < layout.count; ++j) {
            if (HasUnitList(layout.shown[static_cast<std::size_t>(j)].input)) {
                limit = layout.shown[static_cast<std::size_t>(j)].captionTop;
                break;
            }
        }
        const int fitRows = std::max(0, (limit - p.listTop - 4) / RowHeight(aux_[n].list));
        if (p.listRows != KeepListHeight) {
            SetListRows(aux_[n].list, std::min(p.listRows, fitRows));
        } else if (aux_[n].list->height() > fitRows * RowHeight(aux_[n].list) + 4) {
            SetListRows(aux_[n].list, fitRows);
        }
        ShowAuxGroup(n);
    }
}

bool TF_Calcul::HandOverAuxValues(TUnite& q, const AuxInputs& needs) {
    for (AuxInput input : needs) {
        if (HasUnitList(input) ? !AuxComplete(AuxSlot(input)) : !IsNumberText(BareOf(input).edit->Text())) {
            return false;
        }
    }
    AuxValues values{};
    for (int i = 0; i < needs.count; ++i) {
        const AuxInput input = needs.inputs[static_cast<std::size_t>(i)];
        values[static_cast<std::size_t>(i)] =
            HasUnitList(input) ? AuxValue(AuxSlot(input)) : ParseShownNumber(BareOf(input).edit->Text());
    }
    return q.SetAuxValues(needs, values);
}

const TF_Calcul::BareInput& TF_Calcul::BareOf(AuxInput input) const {
    return input == AuxInput::MolarMass   ? molarMass_
           : input == AuxInput::GasFactor ? gasFactor_
                                          : relativeDensity_;
}

bool TF_Calcul::AuxComplete(int n) const {
    return aux_[n].list->FocusItem() >= 0 && IsNumberText(aux_[n].edit->Text());
}

long double TF_Calcul::AuxValue(int n) const {
    TUnite* q = AuxQuantities[static_cast<std::size_t>(n)].get();
    if (!q) {
        throw ListIndexError(n);
    }
    return q->AuxValueInUnit0(aux_[n].list->FocusItem(), ParseNumber(aux_[n].edit->Text()));
}

void TF_Calcul::HideAuxGroup(int n) {
    const AuxGroup& g = aux_[n];
    g.edit->SetText("");
    g.symbol->SetText("");
    g.caption->hide();
    g.valueCaption->hide();
    g.symbol->hide();
    g.list->hide();
    g.edit->hide();
    if (n == 4) {
        PressureBox->hide();
    }
}

void TF_Calcul::ShowAuxGroup(int n) {
    const AuxGroup& g = aux_[n];
    // Hiding emptied the symbol; the unit chosen in the list is still the input's unit.
    const TUnite* q = AuxQuantities[static_cast<std::size_t>(n)].get();
    const int unit = g.list->FocusItem();
    if (q && unit >= 0) {
        g.symbol->SetText(q->Symbol(unit));
    }
    g.caption->show();
    g.valueCaption->show();
    g.symbol->show();
    g.list->show();
    g.edit->show();
    if (n == 4) {
        PressureBox->show();
    }
}

void TF_Calcul::PlaceAuxGroup(int n, int captionTop, int listTop, int rowTop) {
    const AuxGroup& g = aux_[n];
    g.caption->move(g.caption->x(), captionTop);
    g.list->move(g.list->x(), listTop);
    g.valueCaption->move(g.valueCaption->x(), rowTop);
    g.edit->move(g.edit->x(), rowTop);
    g.symbol->move(g.symbol->x(), rowTop);
    if (n == 4) {
        PressureBox->move(PressureBox->x(), rowTop);
    }
}

void TF_Calcul::HideBareInput(const BareInput& input) {
    input.edit->SetText("");
    input.caption->hide();
    input.edit->hide();
}

void TF_Calcul::ShowBareInput(const BareInput& input) {
    input.caption->show();
    input.edit->show();
}

void TF_Calcul::HideAllAuxInputs() {
    for (int n = 1; n <= 5; ++n) {
        HideAuxGroup(n);
    }
    HideBareInput(gasFactor_);
    HideBareInput(molarMass_);
    HideBareInput(relativeDensity_);
}

void TF_Calcul::PrepareGasConditions() {
    HideAllAuxInputs();
    GasConditionList->Clear();
    GasConditionList->hide();
    GasCaseOffer offer = CurrentQuantity->GasCasesFor(FromList->FocusItem(), ToList->FocusItem());
    if (offer.count == 0) {
        return;
    }
    std::vector<std::string> items;
    for (int i = 0; i < offer.count; ++i) {
        items.push_back(TextItem(GasConditionsList, offer.cases[static_cast<std::size_t>(i)]));
    }
    GasConditionList->SetItems(items);
    GasConditionList->SetFocusItem(-1);
    GasConditionMap = offer.cases;
    GasConditionList->move(GasConditionRect.x, GasConditionTop);
    SetListRows(GasConditionList, offer.count);
    GasConditionList->show();
}

void TF_Calcul::UnitListSelect(ListBox* list) {
    TUnite* q = CurrentQuantity.get();
    int focus = list->FocusItem();
    if (!q || focus < 0) {
        return;
    }
    Panel* symbolPanel = list == FromList ? FromSymbolPanel : ToSymbolPanel;
    ListBox* other = list == FromList ? ToList : FromList;
    symbolPanel->SetText(q->Symbol(focus));
    UnitNamePanel->SetText(q->Name(focus));
    if (q->TakesGasCase() && other->FocusItem() >= 0) {
        PrepareGasConditions();
    }
    ShowUnitStatus(list);
    Compute();
}

void TF_Calcul::AuxListSelect(int n) {
    TUnite* q = AuxQuantities[static_cast<std::size_t>(n)].get();
    int focus = aux_[n].list->FocusItem();
    if (!q || focus < 0) {
        return;
    }
    aux_[n].symbol->SetText(q->Symbol(focus));
    UnitNamePanel->SetText(q->Name(focus));
    ShowUnitStatus(aux_[n].list);
    Compute();
}

void TF_Calcul::SelectDigits(RadioButton* radio, int digits) {
    // The button being unchecked reports first; acting on the checked one alone gives the same
    // digits and result with one conversion, and at most one error dialog.
    if (settingDigits_ || !radio->Checked()) {
        return;
    }
    SignificantDigits = digits;
    Compute();
}

void TF_Calcul::GasConditionSelect() {
    int selected = SelectedGasCase();
    if (selected < 0 || selected >= static_cast<int>(GasConditionMap.size())) {
        return;
    }
    int gasCase = GasCaseOfRow(selected);
    if (gasCase >= 0) {
        UnitNamePanel->SetText(TextItem(GasCaseTextsList, gasCase));
    }
    HideAllAuxInputs();
    Compute();
}

void TF_Calcul::PressureBoxChange() {
    PressureBox->SetText(PressureBoxCaptions[PressureBox->Checked() ? 0 : 1]);
    Compute();
}

void TF_Calcul::OpenResultSheet() {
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
    data.AuxUnit1 = unitIfShown(AuxList1), data.AuxText1 = textIfShown(AuxEdit1, AuxList1);
    data.AuxUnit3 = unitIfShown(AuxList3), data.AuxText3 = textIfShown(AuxEdit3, AuxList3);
    data.AuxUnit2 = unitIfShown(AuxList2), data.AuxText2 = textIfShown(AuxEdit2, AuxList2);
    data.AuxUnit4 = unitIfShown(AuxList4), data.AuxText4 = textIfShown(AuxEdit4, AuxList4);
    data.PressureFlag = AuxList4->isVisible() && PressureBox->Checked();
    data.AuxUnit5 = unitIfShown(AuxList5), data.AuxText5 = textIfShown(AuxEdit5, AuxList5);
    data.MolarMassText = textIfShown(MolarMassEdit, MolarMassEdit);
    data.GasFactorText = textIfShown(GasFactorEdit, GasFactorEdit);
    data.RelativeDensityText = textIfShown(RelativeDensityEdit, RelativeDensityEdit);
    ShowResultSheet(data);
}

void TF_Calcul::CloseClick() {
    const TUnite* q = CurrentQuantity.get();
    for (int n = 1; q && n <= q->AuxQuantityCount(); ++n) {
        AuxQuantities[static_cast<std::size_t>(n)].reset();
    }
    // Viscosity alone empties its density on the way out; every other input keeps its value.
    if (q && q->MenuIndex() == ViscosityQuantity) {
        HideAuxGroup(1);
    }
    CurrentQuantity.reset();
    PreselectedUnit = -1;
    Close();
}

void CreateCalculator() {
    FreeCalculator();
    F_Calcul = new TF_Calcul();
}

void FreeCalculator() {
    delete F_Calcul;
    F_Calcul = nullptr;
}
