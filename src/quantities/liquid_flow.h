#pragma once

#include "quantities/unite.h"

#include <string_view>

// Liquid flow: kinds 1..3, kind 2 joined to kind 1 through Density2, kind 3 through Density1.
// Convert takes kind codes in place of unit indexes.
class TUnitDebL : public TUnite {
public:
    static constexpr int MenuIndex = LiquidFlowQuantity;

    float Density1 = 0;
    float Density2 = 0;

    TUnitDebL();
    // The density shown by the text (plain or exponent form) divided by 1000.
    void SetDensity1(std::string_view text);
    void SetDensity2(std::string_view text);
    std::string Convert(int fromKind, int toKind, int digits, float value, float factorFrom,
                        float factorTo) override;
};

// Viscosity: kinds 1 and 2, joined through Density. Convert takes kind codes.
class TUnitVisc : public TUnite {
public:
    static constexpr int MenuIndex = ViscosityQuantity;

    float Density = 0;

    TUnitVisc();
    // The density shown by the text, unscaled.
    void SetDensity(std::string_view text);
    std::string Convert(int fromKind, int toKind, int digits, float value, float factorFrom,
                        float factorTo) override;
};
