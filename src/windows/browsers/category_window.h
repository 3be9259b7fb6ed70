#pragma once

#include "windows/frames/browser_form.h"

#include <array>

class Label;

// The quantities of one category, a clickable line each, opening the units of that quantity.
// Every show refills it from the text store.
class TF_Categorie : public BrowserForm {
public:
    static constexpr int Rows = 21;

    TF_Categorie();
    ~TF_Categorie() override;

    void QuantityClick(int row);

    std::array<Label*, Rows> QuantityLabels{};
    int Category = 0;

protected:
    // Title and quantity names of Category; the rows past its quantities are emptied.
    void FormShow() override;
};

extern TF_Categorie* F_Categorie;
// The height the last opener gave the window.
extern int CategoryFormHeight;

// Closes F_Categorie if visible, sets it to the category, gives it 400 x (quantities * 25 + 70),
// centred, and shows it, not modally.
void ShowCategoryWindow(int category);
