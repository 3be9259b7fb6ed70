#pragma once

#include "quantities/aux_inputs.h"
#include "windows/calculator/gas_layouts.h"

#include <array>
#include <string>

class CheckBox;
class FloatEdit;
class Label;
class ListBox;
class QWidget;
class TUnite;
class TypedValues;

// The calculator's auxiliary inputs: the five with a unit list (the densities 1 to 3, the
// pressure 4 with its pressure box, the temperature 5) and the three bare gas values. It shows
// the inputs a conversion uses where its layout places them, and hands their values over to the
// quantity. Its widgets are children of the window, which owns them; the constructor makes them
// at the window's place in the order of creation.
class AuxInputPanel {
public:
    // Input n, 1 to 5.
    struct Group {
        Label* caption;
        ListBox* list;
        Label* valueCaption;
        FloatEdit* edit;
        Label* symbol;
    };
    struct BareInput {
        Label* caption;
        FloatEdit* edit;
    };

    explicit AuxInputPanel(QWidget* window);

    const Group& GroupOf(int n) const { return groups_[static_cast<std::size_t>(n)]; }
    // MolarMass, GasFactor or RelativeDensity.
    const BareInput& BareOf(AuxInput input) const;
    // The value edit of any input.
    FloatEdit* EditOf(AuxInput input) const;
    CheckBox* PressureBox() const { return pressureBox_; }

    // The captions (text list 15) and the hints (text list 16) of the inputs, each part where
    // TF_Calcul::LoadTexts applies it.
    void LoadCaptions();
    void LoadHints();

    // Gives the unit lists of q's auxiliary quantities their units, each keeping its chosen unit
    // as far as the new list reaches.
    void FillLists(const TUnite& q);
    void SetListRows(int n, int rows);
    // Puts back what a new calculator has: every value empty, every unit list empty at its first
    // place and size.
    void Reset();

    // Hides every input and keeps its value, as the window's showing does.
    void HideAll();
    // Hides every input and empties its value.
    void HideAndEmptyAll();
    // Hides input n and empties its value; its unit stays chosen.
    void HideAndEmpty(int n);

    // Shows exactly the inputs of `layout` where it places them, hiding and emptying q's other
    // inputs. Inputs already standing so for the same quantity are left as they are: typing a
    // value moves nothing.
    void Show(const TUnite& q, const InputLayout& layout);
    // Hands the gas conditions and the values of the inputs over to q; false, setting no value,
    // while one is missing or is a value q cannot use.
    bool HandOver(TUnite& q, const AuxInputs& needs, const GasConditions& conditions,
                  TypedValues& typed) const;

private:
    void ShowGroup(int n);
    void PlaceGroup(int n, const InputPlacement& p, int limit);
    void HideAndEmpty(const BareInput& input);
    // The value typed in input n, in its quantity's unit 0.
    long double ValueInUnit0(int n, long double typed) const;
    // The next layout lays out afresh.
    void Forget();

    std::array<Group, 6> groups_{};
    CheckBox* pressureBox_ = nullptr;
    BareInput molarMass_{};
    BareInput gasFactor_{};
    BareInput relativeDensity_{};
    // What Show last laid out, none after anything else moved or hid an input.
    const TUnite* shownFor_ = nullptr;
    const InputLayout* shown_ = nullptr;
};

// [0] the pressure box's caption while checked, [1] while unchecked.
extern std::array<std::string, 2> PressureBoxCaptions;
