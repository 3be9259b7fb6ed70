#pragma once

#include "quantities/unite.h"

#include <string_view>

// Gas flow: kind 1 mass flow, 2 volume at the normal state (273.15 K, 1.01325 bar), 3 volume at
// the actual state (T, Pb, Z), 4 volume at the standard state (288.71 K, 1.01325 bar). Between
// kinds the gas case chosen in the calculator decides which data are used. Convert takes kind codes.
class TUnitDebG : public TUnite {
public:
    static constexpr int MenuIndex = GasFlowQuantity;

    float ActualDensity = 0;
    float StandardDensity = 0;
    float NormalDensity = 0;
    float MolarMass = 0;
    float Pressure = 0;
    float Temperature = 0;
    float RelativeDensity = 0;
    float GasFactor = 0;

    TUnitDebG();
    // Each stores the value the text shows (plain or exponent form), unscaled.
    void SetActualDensity(std::string_view text);
    void SetStandardDensity(std::string_view text);
    void SetNormalDensity(std::string_view text);
    void SetMolarMass(std::string_view text);
    void SetPressure(std::string_view text);
    void SetTemperature(std::string_view text);
    void SetRelativeDensity(std::string_view text);
    void SetGasFactor(std::string_view text);
    std::string Convert(int fromKind, int toKind, int digits, float value, float factorFrom,
                        float factorTo) override;
};
