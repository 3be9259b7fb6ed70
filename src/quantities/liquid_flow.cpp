#include "quantities/liquid_flow.h"

#include "base/number_format.h"

#include <algorithm>

TUnitDebL::TUnitDebL() : TUnite(TableRow) {}

void TUnitDebL::SetDensity1(std::string_view text) {
    SetAuxValue(AuxInput::Aux1, ParseShownNumber(text));
}

void TUnitDebL::SetDensity2(std::string_view text) {
    SetAuxValue(AuxInput::Aux2, ParseShownNumber(text));
}

std::string TUnitDebL::Convert(int fromKind, int toKind, int digits, long double value,
                               long double factorFrom, long double factorTo) {
    const long double v = factorFrom * value;
    const long double f = factorTo;
    const long double rho1 = Density1;
    const long double rho2 = Density2;
    if (fromKind >= 1 && fromKind <= 3 && toKind >= 1 && toKind <= 3) {
        long double r = 0;
        if (fromKind == toKind) {
            r = CheckedDivide(v, f);
        } else if (fromKind == 1) {
            r = CheckedDivide(v, f * (toKind == 2 ? rho2 : rho1));
        } else if (toKind == 1) {
            r = CheckedDivide(v * (fromKind == 2 ? rho2 : rho1), f);
        } else if (fromKind == 2) {
            r = CheckedDivide(v * rho2, f * rho1);
        } else {
            r = CheckedDivide(v * rho1, f * rho2);
        }
        StoreResult(r);
    }
    return FormatResult(digits);
}

AuxInputs TUnitDebL::AuxInputsFor(int fromUnit, int toUnit, int gasCase) const {
    (void)gasCase;
    using enum AuxInput;
    const int k1 = Kind(fromUnit);
    const int k2 = Kind(toUnit);
    if (k1 < 1 || k1 > 3 || k2 < 1 || k2 > 3) {
        return {.converts = false};
    }
    const auto [a, b] = std::minmax(k1, k2);
    if (a == b) {
        return {};
    }
    if (a == 1) {
        return {.count = 1, .inputs = {b == 2 ? Aux2 : Aux1}};
    }
    return {.count = 2, .inputs = {Aux1, Aux2}};
}

void TUnitDebL::SetAuxValue(AuxInput input, long double value) {
    if (input == AuxInput::Aux1) {
        Density1 = CheckedSingleRange(value / 1000);
    } else if (input == AuxInput::Aux2) {
        Density2 = CheckedSingleRange(value / 1000);
    }
}
