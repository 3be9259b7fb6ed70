#pragma once

#include "windows/frames/full_screen_form.h"
#include "windows/list_units_items.h"

#include <vector>

class Bevel;
class EditCombo;
class Label;
class StringGrid;

// The list of all units: every unit of the 55 quantities in one grid (name, symbol, category,
// quantity), sorted by a click on a column's label, searched by exact name on Return, and a
// double-click opens the resident calculator on the row's quantity with its unit chosen.
// Resident in F_ListeUnites; every showing builds the list afresh in build order.
class TF_ListeUnites : public FullScreenForm {
public:
    TF_ListeUnites();
    ~TF_ListeUnites() override;

    // The title panel and the close button; the window title and the search label keep the
    // language of construction.
    void LoadTexts() override;

    void BuildUnitItems();
    void FillUnitGrid();
    void NameHeaderClick();
    void SymbolHeaderClick();
    void CategoryHeaderClick();
    void QuantityHeaderClick();
    // Return only: the last row whose name is the box's text exactly comes to the top (as far up
    // as the last page allows) and is focused. Never consumes the key.
    void SearchUnit(int key, bool& consumed);
    // Nothing without a focused row.
    void GridDoubleClick();
    // The resident calculator on record ChosenItem, that unit chosen in its from-list; then this
    // window closes. The records go only once the set-up has succeeded.
    void OpenCalculatorOnItem();
    void CloseClick();

    Bevel* HeaderBevel;
    Label* NameHeader;
    Label* SymbolHeader;
    Label* CategoryHeader;
    Label* QuantityHeader;
    StringGrid* UnitGrid;
    Label* SearchLabel;
    EditCombo* SearchBox;

    // Record k is the one grid row k shows; empty while the window is closed.
    std::vector<TUnitList> UnitItems;
    UnitSortFlags Sort;
    int ChosenItem = -1;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // Sets only flag, or none for build order, then sorts and refills the grid.
    void SortBy(bool UnitSortFlags::*flag);
    void FreeUnitItems();
};

extern TF_ListeUnites* F_ListeUnites;
