#include "windows/calculator/aux_input_panel.h"

#include "base/errors.h"
#include "quantities/unite.h"
#include "toolkit/widgets.h"
#include "windows/calculator/calculator_widgets.h"
#include "windows/calculator/typed_values.h"
#include "windows/frames/frame_widgets.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

std::array<std::string, 2> PressureBoxCaptions;

namespace {

// Geometry, in pixels relative to the window. Inputs by number 1 to 5 (slot 0 unused), created
// in the order 1, 3, 2, 4, 5.
constexpr int AuxOrder[5] = {1, 3, 2, 4, 5};
constexpr int AuxLeft = 20, AuxWidth = 200;
constexpr int AuxCaptionTop[6] = {0, 50, 310, 180, 440, 550};
// As a label's height: one line of its font, which a label never goes below.
constexpr int OneLine = 0;
// The density captions wrap; every placement leaves them 40 px down to their list, room for the
// second line that one line of height would cut off.
constexpr int WrappedCaptionHeight = 40;
constexpr int AuxListTop[6] = {0, 90, 350, 220, 460, 570};
constexpr int AuxListHeight[6] = {0, 80, 80, 80, 80, 100};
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
// The window's bottom bar; no list may run into it.
constexpr int BottomBarTop = 726;

Label* MakeRowLabel(QWidget* parent, const std::string& name, int x, int y, int w, int h, Align align) {
    auto* label = new Label(parent, name);
    label->SetBounds(x, y, w, h);
    label->SetAlignment(align);
    label->SetLayout(Layout::Centre);
    return label;
}

// Replacing the items keeps the focused unit, as far as the new list reaches.
void ReplaceItems(ListBox* list, const std::vector<std::string>& items) {
    int focus = list->FocusItem();
    list->SetItems(items);
    list->SetFocusItem(std::min(focus, list->ItemCount() - 1));
}

void LoadPressureBoxCaptions() {
    PressureBoxCaptions[0] = PressureBoxCaption(true);
    PressureBoxCaptions[1] = PressureBoxCaption(false);
}

bool Shows(const InputLayout& layout, AuxInput input) {
    return std::any_of(layout.shown.begin(), layout.shown.begin() + layout.count,
                       [input](const InputPlacement& p) { return p.input == input; });
}

} // namespace

AuxInputPanel::AuxInputPanel(QWidget* window) {
    for (int n : AuxOrder) {
        std::string digit = std::to_string(n);
        bool wraps = n <= 3;
        auto* caption =
            MakeLeftLabel(window, "AuxCaption" + digit,
                          {AuxLeft, AuxCaptionTop[n], AuxWidth, wraps ? WrappedCaptionHeight : OneLine});
        caption->SetWrapText(wraps);
        Group& g = groups_[static_cast<std::size_t>(n)];
        g.caption = caption;
        g.list = MakeList(window, "AuxList" + digit, {AuxLeft, AuxListTop[n], AuxWidth, AuxListHeight[n]});
    }
    for (int n : AuxOrder) {
        std::string digit = std::to_string(n);
        Group& g = groups_[static_cast<std::size_t>(n)];
        g.edit = MakeEdit(window, "AuxEdit" + digit, ValueEditLeft, AuxEditTop[n], ValueEditWidth);
        int h = g.edit->height();
        int captionWidth = n == 4 ? PressureRowCaptionWidth : ValueCaptionWidth;
        g.valueCaption = MakeRowLabel(window, "AuxValueCaption" + digit, ValueCaptionLeft, AuxRowTop[n],
                                      captionWidth, h, Align::Right);
        if (n == 4) {
            LoadPressureBoxCaptions();
            pressureBox_ = new CheckBox(window, "PressureBox");
            pressureBox_->SetAutoSize(true);
            pressureBox_->SetText(PressureBoxCaptions[1]);
            pressureBox_->SetBounds(PressureBoxLeft, PressureBoxTop, 0, DefaultHeight);
            pressureBox_->SetChecked(false);
            pressureBox_->SetHint(CalculatorHint(10));
        }
        g.symbol =
            MakeRowLabel(window, "AuxSymbol" + digit, SymbolLeft, AuxRowTop[n], SymbolWidth, h, Align::Left);
        g.symbol->SetText(" ");
    }

    auto makeBare = [window](const char* editName, const char* captionName, int top) {
        BareInput input;
        input.edit = MakeEdit(window, editName, ValueEditLeft, top, ValueEditWidth);
        input.caption = MakeRowLabel(window, captionName, ValueCaptionLeft, top + GasCaptionOffset,
                                     ValueCaptionWidth, input.edit->height(), Align::Right);
        return input;
    };
    molarMass_ = makeBare("MolarMassEdit", "MolarMassCaption", MolarMassTop);
    gasFactor_ = makeBare("GasFactorEdit", "GasFactorCaption", GasFactorTop);
    relativeDensity_ = makeBare("RelativeDensityEdit", "RelativeDensityCaption", RelativeDensityTop);
}

const AuxInputPanel::BareInput& AuxInputPanel::BareOf(AuxInput input) const {
    return input == AuxInput::MolarMass   ? molarMass_
           : input == AuxInput::GasFactor ? gasFactor_
                                          : relativeDensity_;
}

void AuxInputPanel::LoadCaptions() {
    for (int n : AuxOrder) {
        const Group& g = GroupOf(n);
        const std::string& caption = AuxCaption(static_cast<AuxInput>(n));
        g.caption->SetText(caption);
        g.valueCaption->SetText(caption);
    }
    LoadPressureBoxCaptions();
    for (AuxInput bare : {AuxInput::MolarMass, AuxInput::GasFactor, AuxInput::RelativeDensity}) {
        BareOf(bare).caption->SetText(AuxCaption(bare));
    }
}

void AuxInputPanel::LoadHints() {
    for (int n = 1; n <= 5; ++n) {
        GroupOf(n).list->SetHint(CalculatorHint(6));
    }
    for (int n = 1; n <= 5; ++n) {
        GroupOf(n).edit->SetHint(CalculatorHint(7));
    }
    for (const BareInput* input : {&molarMass_, &gasFactor_, &relativeDensity_}) {
        input->edit->SetHint(CalculatorHint(8));
    }
}

void AuxInputPanel::FillLists(const TUnite& q) {
    Forget();
    for (int n = 1; n <= q.AuxQuantityCount(); ++n) {
        if (AuxQuantities[static_cast<std::size_t>(n)]) {
            ReplaceItems(GroupOf(n).list, AuxQuantities[static_cast<std::size_t>(n)]->Symbols);
        }
    }
}

void AuxInputPanel::SetListRows(int n, int rows) {
    Forget();
    ::SetListRows(GroupOf(n).list, rows);
}

void AuxInputPanel::Reset() {
    Forget();
    for (int n = 1; n <= 5; ++n) {
        const Group& g = GroupOf(n);
        g.edit->SetText("");
        g.symbol->SetText(" ");
        g.list->Clear();
        // The gas layouts that keep a list's height would keep the last quantity's.
        g.list->SetBounds(AuxLeft, AuxListTop[n], AuxWidth, AuxListHeight[n]);
    }
    for (const BareInput* input : {&molarMass_, &gasFactor_, &relativeDensity_}) {
        input->edit->SetText("");
    }
}

void AuxInputPanel::HideAll() {
    Forget();
    for (int n = 1; n <= 5; ++n) {
        const Group& g = GroupOf(n);
        for (QWidget* w :
             std::initializer_list<QWidget*>{g.caption, g.list, g.valueCaption, g.edit, g.symbol}) {
            w->hide();
        }
    }
    pressureBox_->hide();
    for (const BareInput* input : {&molarMass_, &gasFactor_, &relativeDensity_}) {
        input->caption->hide();
        input->edit->hide();
    }
}

void AuxInputPanel::HideAndEmptyAll() {
    Forget();
    for (int n = 1; n <= 5; ++n) {
        HideAndEmpty(n);
    }
    HideAndEmpty(gasFactor_);
    HideAndEmpty(molarMass_);
    HideAndEmpty(relativeDensity_);
}

void AuxInputPanel::HideAndEmpty(int n) {
    Forget();
    const Group& g = GroupOf(n);
    g.edit->SetText("");
    g.symbol->SetText("");
    g.caption->hide();
    g.valueCaption->hide();
    g.symbol->hide();
    g.list->hide();
    g.edit->hide();
    if (n == 4) {
        pressureBox_->hide();
    }
}

void AuxInputPanel::HideAndEmpty(const BareInput& input) {
    input.edit->SetText("");
    input.caption->hide();
    input.edit->hide();
}

void AuxInputPanel::ShowGroup(int n) {
    const Group& g = GroupOf(n);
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
        pressureBox_->show();
    }
}

void AuxInputPanel::PlaceGroup(int n, const InputPlacement& p, int limit) {
    const Group& g = GroupOf(n);
    g.caption->move(g.caption->x(), p.captionTop);
    g.list->move(g.list->x(), p.listTop);
    g.valueCaption->move(g.valueCaption->x(), p.rowTop);
    g.edit->move(g.edit->x(), p.rowTop);
    g.symbol->move(g.symbol->x(), p.rowTop);
    if (n == 4) {
        pressureBox_->move(pressureBox_->x(), p.rowTop);
    }
    const int fitRows = std::max(0, (limit - p.listTop - 4) / ListRowHeight(g.list));
    if (p.listRows != KeepListHeight) {
        ::SetListRows(g.list, std::min(p.listRows, fitRows));
    } else if (g.list->height() > fitRows * ListRowHeight(g.list) + 4) {
        ::SetListRows(g.list, fitRows);
    }
}

void AuxInputPanel::Show(const TUnite& q, const InputLayout& layout) {
    if (shownFor_ == &q && shown_ == &layout) {
        return;
    }
    Forget();
    for (int n = 1; n <= q.AuxQuantityCount(); ++n) {
        if (!Shows(layout, static_cast<AuxInput>(n))) {
            HideAndEmpty(n);
        }
    }
    if (q.TakesGasCase()) {
        for (AuxInput bare : {AuxInput::GasFactor, AuxInput::MolarMass, AuxInput::RelativeDensity}) {
            if (!Shows(layout, bare)) {
                HideAndEmpty(BareOf(bare));
            }
        }
    }
    for (int i = 0; i < layout.count; ++i) {
        const InputPlacement& p = layout.shown[static_cast<std::size_t>(i)];
        if (!HasUnitList(p.input)) {
            const BareInput& bare = BareOf(p.input);
            bare.caption->move(bare.caption->x(), p.captionTop);
            bare.edit->move(bare.edit->x(), p.rowTop);
            bare.caption->show();
            bare.edit->show();
            continue;
        }
        // A list must end above the next input of the left column, or above the bottom bar.
        int limit = BottomBarTop;
        for (int j = i + 1; j < layout.count; ++j) {
            if (HasUnitList(layout.shown[static_cast<std::size_t>(j)].input)) {
                limit = layout.shown[static_cast<std::size_t>(j)].captionTop;
                break;
            }
        }
        const int n = AuxSlot(p.input);
        PlaceGroup(n, p, limit);
        ShowGroup(n);
    }
    shownFor_ = &q;
    shown_ = &layout;
}

FloatEdit* AuxInputPanel::EditOf(AuxInput input) const {
    return HasUnitList(input) ? GroupOf(AuxSlot(input)).edit : BareOf(input).edit;
}

long double AuxInputPanel::ValueInUnit0(int n, long double typed) const {
    TUnite* q = AuxQuantities[static_cast<std::size_t>(n)].get();
    if (!q) {
        throw ListIndexError(n);
    }
    return q->AuxValueInUnit0(GroupOf(n).list->FocusItem(), typed);
}

bool AuxInputPanel::HandOver(TUnite& q, const AuxInputs& needs, const GasConditions& conditions,
                             TypedValues& typed) const {
    // Every input is looked at before any is converted: a missing one empties the result without
    // the error an other's unit could raise.
    for (AuxInput input : needs) {
        const bool unitChosen = !HasUnitList(input) || GroupOf(AuxSlot(input)).list->FocusItem() >= 0;
        if (!unitChosen || !typed.Of(EditOf(input)).isNumber) {
            return false;
        }
    }
    AuxValues values{};
    for (int i = 0; i < needs.count; ++i) {
        const AuxInput input = needs.inputs[static_cast<std::size_t>(i)];
        const long double value = typed.Of(EditOf(input)).value;
        values[static_cast<std::size_t>(i)] =
            HasUnitList(input) ? ValueInUnit0(AuxSlot(input), value) : value;
    }
    return q.SetAuxValues(needs, values, conditions);
}

void AuxInputPanel::Forget() {
    shownFor_ = nullptr;
    shown_ = nullptr;
}
