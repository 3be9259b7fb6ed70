#include "quantities/liquid_flow.h"

#include "quantities/number_format.h"

TUnitDebL::TUnitDebL() : TUnite(MenuIndex) {}

void TUnitDebL::SetDensity1(std::string_view text) {
    Density1 = CheckedSingle(ParseShownNumber(text) / 1000);
}

void TUnitDebL::SetDensity2(std::string_view text) {
    Density2 = CheckedSingle(ParseShownNumber(text) / 1000);
}

std::string TUnitDebL::Convert(int fromKind, int toKind, int digits, float value, float factorFrom,
                               float factorTo) {
    const long double v = static_cast<long double>(factorFrom) * value;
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

TUnitVisc::TUnitVisc() : TUnite(MenuIndex) {}

void TUnitVisc::SetDensity(std::string_view text) {
    Density = CheckedSingle(ParseShownNumber(text));
}

std::string TUnitVisc::Convert(int fromKind, int toKind, int digits, float value, float factorFrom,
                               float factorTo) {
    const long double v = static_cast<long double>(factorFrom) * value;
    const long double f = factorTo;
    const long double rho = Density;
    if (fromKind >= 1 && fromKind <= 2 && toKind >= 1 && toKind <= 2) {
        long double r = 0;
        if (fromKind == toKind) {
            r = CheckedDivide(v, f);
        } else if (fromKind == 1) {
            r = CheckedDivide(v * rho, f);
        } else {
            r = CheckedDivide(v, f * rho);
        }
        StoreResult(r);
    }
    return FormatResult(digits);
}
