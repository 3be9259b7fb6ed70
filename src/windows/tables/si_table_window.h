#pragma once

#include "windows/frames/full_screen_form.h"
#include "windows/tables/si_table_data.h"

#include <array>
#include <vector>

class Bevel;
class Button;
class Label;
class TableLabel;
class ScrollBar;

// One of the six SI reference tables (si_table_data.h says which). Each is resident: made at
// start-up, shown not modally, hidden by its close button, freed at shut-down. The window title
// and the column headers keep the language of construction; LoadTexts re-applies the rest.
class TF_SITable : public FullScreenForm {
public:
    explicit TF_SITable(SITable table);
    ~TF_SITable() override;

    const SITableInfo& Info() const { return info_; }
    void LoadTexts() override;
    // Shows items position + 1 onward of the column lists in the rows; the derived table's
    // scroll bar calls it. Throws ListIndexError when the lists are too short.
    void ScrollRows(int position);
    // Where the scroll bar stands; 0 for a table without one.
    int RowsPosition() const;

    Bevel* HeaderBevel = nullptr;
    std::array<Label*, 3> HeaderLabels{};
    Bevel* RowsBevel = nullptr;
    // One array per column, indexed by row.
    std::array<std::vector<TableLabel*>, 3> RowLabels;
    // The base table only: button N - 1 opens the definition of row N - 1's unit.
    std::vector<Button*> DefinitionButtons;
    // The derived table only: moves the rows over the whole table.
    ScrollBar* RowsScrollBar = nullptr;
    std::array<Button*, 5> NavigationButtons{};

private:
    const std::string& Fixed(int item) const;
    // A navigation button: this window closes and the target's resident window shows.
    void GoTo(SITable target);

    const SITableInfo& info_;
};

class TF_SIBase final : public TF_SITable {
public:
    TF_SIBase() : TF_SITable(SITable::Base) {}
};
class TF_SIDerive final : public TF_SITable {
public:
    TF_SIDerive() : TF_SITable(SITable::Derive) {}
};
class TF_SISuppl final : public TF_SITable {
public:
    TF_SISuppl() : TF_SITable(SITable::Suppl) {}
};
class TF_SIUsage final : public TF_SITable {
public:
    TF_SIUsage() : TF_SITable(SITable::Usage) {}
};
class TF_SIAssocie final : public TF_SITable {
public:
    TF_SIAssocie() : TF_SITable(SITable::Associe) {}
};
class TF_NonSI final : public TF_SITable {
public:
    TF_NonSI() : TF_SITable(SITable::NonSI) {}
};

extern TF_SIBase* F_SIBase;
extern TF_SIDerive* F_SIDerive;
extern TF_SISuppl* F_SISuppl;
extern TF_SIUsage* F_SIUsage;
extern TF_SIAssocie* F_SIAssocie;
extern TF_NonSI* F_NonSI;

// The resident window of a table held in its global, nullptr while there is none. The main
// window's list of resident windows makes and frees them.
TF_SITable* SITableWindow(SITable table);
// A Tables menu item: shows the table's resident window, not modally.
void ShowSITable(SITable table);
