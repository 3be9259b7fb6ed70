#pragma once

#include "quantities/unite.h"

#include <string_view>

// Gas flow: kind 1 mass flow, 2 volume at the normal state (273.15 K, 1.01325 bar), 3 volume at
// the actual state (T, Pb, Z), 4 volume at the standard state (288.71 K, 1.01325 bar). Between
// kinds the gas case chosen in the calculator decides which data are used. Convert takes kind codes.
class TUnitDebG : public TUnite {
public:
    static constexpr int TableRow = GasFlowQuantity;

    long double ActualDensity = 0;
    long double StandardDensity = 0;
    long double NormalDensity = 0;
    long double MolarMass = 0;
    long double Pressure = 0;
    long double Temperature = 0;
    long double RelativeDensity = 0;
    long double GasFactor = 0;
    // The gas case and the pressure mode of the next conversions: none and relative until the
    // calculator hands its own over.
    GasConditions Conditions;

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
    std::string Convert(int fromKind, int toKind, int digits, long double value, long double factorFrom,
                        long double factorTo) override;

    int AuxQuantityCount() const override { return 5; }
    bool TakesGasCase() const override { return true; }
    GasCaseOffer GasCasesFor(int fromUnit, int toUnit) const override;
    // Exactly the data the formula of the pair and the case reads.
    AuxInputs AuxInputsFor(int fromUnit, int toUnit, int gasCase) const override;
    // The field of the input, unscaled.
    void SetAuxValue(AuxInput input, long double value) override;

protected:
    // As every input, above 0; for the pressure the absolute pressure Pb, in the pressure mode of
    // Conditions.
    bool AuxValueUsable(AuxInput input, long double value) const override;
    void SetGasConditions(const GasConditions& conditions) override { Conditions = conditions; }
};

// True when a pair of gas-flow kinds converts without gas data: equal kinds, or normal to
// standard volume.
bool GasPairNeedsNoData(int fromKind, int toKind);
