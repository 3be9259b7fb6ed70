#pragma once

#include "quantities/unite.h"

#include <string_view>

// Viscosity: kinds 1 and 2, joined through Density. Convert takes kind codes.
class TUnitVisc : public TUnite {
public:
    static constexpr int TableRow = ViscosityQuantity;

    long double Density = 0;

    TUnitVisc();
    // The density shown by the text, unscaled.
    void SetDensity(std::string_view text);
    std::string Convert(int fromKind, int toKind, int digits, long double value, long double factorFrom,
                        long double factorTo) override;

    int AuxQuantityCount() const override { return 1; }
    // Aux1, the density, between units whose kind texts differ: the texts are compared, not
    // their values.
    AuxInputs AuxInputsFor(int fromUnit, int toUnit, int gasCase) const override;
    // Density for Aux1, unscaled.
    void SetAuxValue(AuxInput input, long double value) override;
};
