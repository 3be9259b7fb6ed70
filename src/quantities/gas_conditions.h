#pragma once

#include <array>
#include <cstdint>

// What gas flow reads from the calculator at each conversion.
class GasConditionSource {
public:
    virtual ~GasConditionSource();
    // The focused row of the gas-condition list, -1 when none.
    virtual int SelectedGasCase() const = 0;
    // Ticked: the pressure is absolute; unticked: relative to 1.01325 bar.
    virtual bool PressureBoxChecked() const = 0;
};

// Row of the gas-condition list -> gas case 0..5, -1 for no case. The calculator fills it.
extern std::array<std::int32_t, 6> GasConditionMap;

// Installs the calculator; nullptr means no case selected and the box unticked.
void SetGasConditionSource(GasConditionSource* source);
GasConditionSource* CurrentGasConditionSource();
// The gas case the calculator's selection stands for, -1 when none.
int SelectedGasCondition();
bool PressureBoxTicked();
