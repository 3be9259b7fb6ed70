#pragma once

#include "windows/frames/browser_form.h"

#include <array>

class Bevel;
class Label;
class ScrollBar;

// The units of one quantity, one row each: the name and, to its right, the symbol. 21 rows; the
// quantities with long unit lists scroll them with a scroll bar. A click on a row opens the
// unit's details. Every show refills the window from the text store and puts the scroll back
// to the top.
//
// An opener: ShowQuantityUnits(category, quantity, height), the height by its own rule.
class TF_Grandeur : public BrowserForm {
public:
    static constexpr int Rows = 21;

    TF_Grandeur();
    ~TF_Grandeur() override;

    // The row click: the details of the unit in that row.
    void RowClick(int row);
    // The scroll event: rows show the units from position on.
    void ScrollUnits(int position);

    Bevel* ListBevel = nullptr;
    ScrollBar* UnitScrollBar = nullptr;
    int Category = 0;
    int Quantity = 0;
    std::array<Label*, Rows> NameLabels{};
    std::array<Label*, Rows> SymbolLabels{};

protected:
    // FillUnits.
    void FormShow() override;

private:
    void FillRows(int position);
    bool Scrolls() const;
};

extern TF_Grandeur* F_Grandeur;
// The height the last opener gave the window.
extern int QuantityFormHeight;

// Closes F_Grandeur if visible, sets it to the quantity, gives it 700 x height, centred, and
// shows it, not modally.
void ShowQuantityUnits(int category, int quantity, int height);
// n * 25 + margin, at most cap, n being the quantity's number of units (0 for no quantity).
int QuantityUnitsHeight(int category, int quantity, int margin, int cap);
