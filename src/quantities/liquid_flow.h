#pragma once

#include "quantities/unite.h"

#include <string_view>

// Liquid flow: kinds 1..3, kind 2 joined to kind 1 through Density2, kind 3 through Density1.
// Convert takes kind codes in place of unit indexes.
class TUnitDebL : public TUnite {
public:
    static constexpr int TableRow = LiquidFlowQuantity;

    long double Density1 = 0;
    long double Density2 = 0;

    TUnitDebL();
    // The density shown by the text (plain or exponent form) divided by 1000.
    void SetDensity1(std::string_view text);
    void SetDensity2(std::string_view text);
    std::string Convert(int fromKind, int toKind, int digits, long double value, long double factorFrom,
                        long double factorTo) override;

    int AuxQuantityCount() const override { return 2; }
    // Aux1 (the first density) between kinds 1 and 3, Aux2 between 1 and 2, both between 2 and 3.
    AuxInputs AuxInputsFor(int fromUnit, int toUnit, int gasCase) const override;
    // Density1 for Aux1, Density2 for Aux2, each divided by 1000.
    void SetAuxValue(AuxInput input, long double value) override;
};
