#pragma once

#include "quantities/unite.h"

// Kelvin, Celsius, Fahrenheit, Rankine and Réaumur (unit indexes 0..4), joined by fixed formulas;
// the factors are ignored.
class TUnitTemp : public TUnite {
public:
    static constexpr int TableRow = TemperatureQuantity;

    TUnitTemp();
    std::string Convert(int fromIndex, int toIndex, int digits, long double value, long double factorFrom,
                        long double factorTo) override;
    bool ConvertsZero() const override { return true; }
};
