#pragma once

#include "quantities/unite.h"

// Kelvin, Celsius, Fahrenheit, Rankine and Réaumur (unit indexes 0..4), joined by fixed formulas;
// the factors are ignored.
class TUnitTemp : public TUnite {
public:
    static constexpr int MenuIndex = TemperatureQuantity;

    TUnitTemp();
    std::string Convert(int fromIndex, int toIndex, int digits, float value, float factorFrom,
                        float factorTo) override;
};
