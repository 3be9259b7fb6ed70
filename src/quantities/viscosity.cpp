#include "quantities/viscosity.h"

#include "base/number_format.h"

TUnitVisc::TUnitVisc() : TUnite(TableRow) {}

void TUnitVisc::SetDensity(std::string_view text) {
    SetAuxValue(AuxInput::Aux1, ParseShownNumber(text));
}

std::string TUnitVisc::Convert(int fromKind, int toKind, int digits, long double value,
                               long double factorFrom, long double factorTo) {
    const long double v = factorFrom * value;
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

AuxInputs TUnitVisc::AuxInputsFor(int fromUnit, int toUnit, int gasCase) const {
    (void)gasCase;
    if (KindText(fromUnit) == KindText(toUnit)) {
        return {};
    }
    return {.count = 1, .inputs = {AuxInput::Aux1}};
}

void TUnitVisc::SetAuxValue(AuxInput input, long double value) {
    if (input == AuxInput::Aux1) {
        Density = CheckedSingleRange(value);
    }
}
