#pragma once

#include "windows/frames/browser_form.h"

class Label;

// The details of one unit: its name, SI status, symbol, value in the reference unit (a formula
// for temperature), quantity and category. The quantity and category lines open the units of
// that quantity and the category window; the base-unit marker opens the definition window.
// Every show refills the window from the text store, also when it is already visible.
//
// An opener: ShowUnitDetails(category, quantity, unit).
class TF_Unite : public BrowserForm {
public:
    TF_Unite();
    ~TF_Unite() override;

    // The unit the next show fills the window for.
    void SetUnit(int category, int quantity, int unitIndex);

    // The click handlers of the category and quantity lines and of the base-unit marker.
    void ShowCategory();
    void ShowQuantity();
    void ShowDefinition();

    Label* StatusLabel = nullptr;
    Label* BaseUnitLabel = nullptr;
    Label* SymbolCaption = nullptr;
    Label* SymbolLabel = nullptr;
    Label* ValueCaption = nullptr;
    Label* ValueLabel = nullptr;
    Label* QuantityCaption = nullptr;
    Label* QuantityLabel = nullptr;
    Label* CategoryCaption = nullptr;
    Label* CategoryLabel = nullptr;

    int Category = 0;
    int Quantity = 0;
    int UnitIndex = 0;
    // The SI-status code of the unit shown last.
    int StatusCode = -1;

protected:
    // FillUnit: every line is read first and shown only when all reads succeeded, so a failure
    // never leaves the previous unit's lines under another title.
    void FormShow() override;
};

extern TF_Unite* F_Unite;

// Sets F_Unite to the unit and shows it, not modally; it refills when already visible.
void ShowUnitDetails(int category, int quantity, int unit);
