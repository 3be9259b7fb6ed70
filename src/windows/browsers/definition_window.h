#pragma once

#include "windows/frames/browser_form.h"

class Label;

// The official definition of one SI base unit: a title and the wrapped text, chosen by a
// (category, quantity) pair: the six base quantities of the converter, and (6, 0) for the base
// unit that has no quantity here. Title and text are read from the text store at every show; a
// pair without a definition leaves what the window showed before.
//
// From the unit details (resident window, non-modal):
//   F_Definition->SetPair(category, quantity);  F_Definition->Show();
// From a definition button of the SI base table (its own window, modal):
//   ShowDefinitionModal(category, quantity);
class TF_Definition : public BrowserForm {
public:
    TF_Definition();
    ~TF_Definition() override;

    // The pair the next show fills the window for.
    void SetPair(int category, int quantity);

    Label* DefinitionLabel = nullptr;
    int Category = 0;
    int Quantity = 0;

protected:
    // FillDefinition: the title and the text of the pair, when it has a definition.
    void FormShow() override;
};

// The resident window, or while ShowDefinitionModal runs, the window it made.
extern TF_Definition* F_Definition;

// Makes the resident window (freeing any before it) and stores it in F_Definition.
void CreateDefinitionWindow();
void FreeDefinitionWindow();

// A fresh window in the current language, shown modally for the pair and freed when it closes;
// F_Definition then holds the resident window again, set to the same pair.
void ShowDefinitionModal(int category, int quantity);
