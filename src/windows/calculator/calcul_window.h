#pragma once

#include "toolkit/form.h"
#include "windows/calculator/aux_input_panel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Bevel;
class Button;
class CheckBox;
class FloatEdit;
class Label;
class ListBox;
class Panel;
class RadioButton;
class TUnite;
class TypedValues;
struct TypedValue;

// The calculator: converts a value between two units of CurrentQuantity at every change of the
// value, a unit, an auxiliary input or the digits. One window is resident in F_Calcul. The openers
// make the quantity objects (CurrentQuantity, AuxQuantities) that it reads; its close handler
// frees them.
//
// Opening a quantity (a menu, the list of all units):
//   CurrentQuantity = CreateQuantity(...);  AuxQuantities[1..AuxQuantityCount()];
//   F_Calcul->SetTitle(name);  F_Calcul->SetupForQuantity();
// The list of all units stands for a new calculator and runs ResetToNew before the set-up; a menu
// leaves the value typed for the last quantity where it is.
// Never make a second calculator beside F_Calcul: reuse it (or CreateCalculator replaces it).
class TF_Calcul : public Form {
public:
    TF_Calcul();
    ~TF_Calcul() override;

    // Fills the unit lists for CurrentQuantity, focuses PreselectedUnit in FromList, puts the
    // digits back to 4 and shows the window. The only way the calculator is shown.
    void SetupForQuantity();
    // Puts back what a new calculator holds: no value and no result, every auxiliary and gas
    // value empty, the auxiliary unit lists empty at their first size, no gas condition, the
    // pressure box unticked. For the opener that stands for a new calculator; run before the
    // set-up.
    void ResetToNew();
    // Applies the captions and hints of the text store again after a language switch.
    void LoadTexts() override;
    // Colours StatusPanel and writes its text for the unit focused in one of the seven lists.
    void ShowUnitStatus(ListBox* list);
    // Converts the value shown, or empties the result where the inputs are not complete.
    void Compute();

    // The focused row of GasConditionList, -1 when none.
    int SelectedGasCase() const;
    // Ticked: the pressure entered is absolute; unticked: relative to 1.01325 bar.
    bool PressureBoxChecked() const;

    Bevel* InputBar;
    Label* InputCaption;
    FloatEdit* InputEdit;
    Panel* FromSymbolPanel;
    Label* ToCaption;
    Panel* ToSymbolPanel;
    Label* EqualsLabel;
    Panel* ResultPanel;
    Panel* StatusPanel;
    Panel* UnitNamePanel;
    ListBox* FromList;
    ListBox* ToList;
    ListBox* GasConditionList;
    // The auxiliary inputs' widgets, named for the readers of the window; they are the panel's
    // (AuxInputPanel), and the window's own code reaches them through the panel.
    Label* AuxCaption1;
    ListBox* AuxList1;
    Label* AuxCaption3;
    ListBox* AuxList3;
    Label* AuxCaption2;
    ListBox* AuxList2;
    Label* AuxCaption4;
    ListBox* AuxList4;
    Label* AuxCaption5;
    ListBox* AuxList5;
    Label* AuxValueCaption1;
    FloatEdit* AuxEdit1;
    Label* AuxSymbol1;
    Label* AuxValueCaption3;
    FloatEdit* AuxEdit3;
    Label* AuxSymbol3;
    Label* AuxValueCaption2;
    FloatEdit* AuxEdit2;
    Label* AuxSymbol2;
    Label* AuxValueCaption4;
    CheckBox* PressureBox;
    FloatEdit* AuxEdit4;
    Label* AuxSymbol4;
    Label* AuxValueCaption5;
    FloatEdit* AuxEdit5;
    Label* AuxSymbol5;
    Label* MolarMassCaption;
    FloatEdit* MolarMassEdit;
    Label* GasFactorCaption;
    FloatEdit* GasFactorEdit;
    Label* RelativeDensityCaption;
    FloatEdit* RelativeDensityEdit;
    Panel* DigitsPanel;
    RadioButton* DigitsRadio3;
    RadioButton* DigitsRadio4;
    RadioButton* DigitsRadio5;
    RadioButton* DigitsRadio6;
    Button* PrintButton;
    Button* ExitButton;

protected:
    // Hides every auxiliary and gas input and the gas-condition list, and disables printing.
    void FormShow() override;

private:
    void CreateWidgets();
    void ConnectHandlers();

    void InputChange(FloatEdit* edit);
    void UnitListSelect(ListBox* list);
    void AuxListSelect(int n);
    void SelectDigits(RadioButton* radio, int digits);
    void GasConditionSelect();
    // F1 or a double-click in a unit list: the details of its focused unit, of CurrentQuantity
    // (n = 0, the from- and to-lists) or of auxiliary quantity n.
    void UnitListDetails(ListBox* list, int n);
    void PressureBoxChange();
    void OpenResultSheet();
    void CloseClick();

    // Compute with the edits read so far in this conversion.
    void Compute(TypedValues& typed);
    void ClearResult();
    void ShowResult(const std::string& text);
    // StatusPanel as it is before any unit is chosen.
    void ClearUnitStatus();
    // A value InputEdit may convert: a number, and not 0 but where 0 is a value (temperature).
    bool MainValueUsable(const TypedValue& value) const;
    void PrepareGasConditions();

    std::unique_ptr<AuxInputPanel> auxInputs_;
    std::array<RadioButton*, 4> digitRadios_{};
    // Set while the program itself checks a digit button, so that no digit handler runs.
    bool settingDigits_ = false;
};

extern TF_Calcul* F_Calcul;
// Significant digits of the results shown: 3 to 6.
extern int SignificantDigits;
// The unit the set-up focuses in FromList; -1 for none. 0 when the program starts.
extern int PreselectedUnit;
// Row of GasConditionList -> gas case 0..5, -1 for no case; filled with the list.
extern std::array<std::int32_t, 6> GasConditionMap;

// Frees any calculator in F_Calcul, then makes the new resident one and stores it there.
void CreateCalculator();
void FreeCalculator();
