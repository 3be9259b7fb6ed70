#include "quantities/gas_conditions.h"

std::array<std::int32_t, 6> GasConditionMap{-1, -1, -1, -1, -1, -1};

namespace {
GasConditionSource* Source = nullptr;
}

GasConditionSource::~GasConditionSource() = default;

void SetGasConditionSource(GasConditionSource* source) {
    Source = source;
}

GasConditionSource* CurrentGasConditionSource() {
    return Source;
}

int SelectedGasCondition() {
    if (Source == nullptr) {
        return -1;
    }
    const int row = Source->SelectedGasCase();
    if (row < 0 || row >= static_cast<int>(GasConditionMap.size())) {
        return -1;
    }
    const int gasCase = GasConditionMap[static_cast<std::size_t>(row)];
    return gasCase >= 0 && gasCase <= 5 ? gasCase : -1;
}

bool PressureBoxTicked() {
    return Source != nullptr && Source->PressureBoxChecked();
}
