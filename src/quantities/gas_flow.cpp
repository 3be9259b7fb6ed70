#include "quantities/gas_flow.h"

#include "base/number_format.h"

#include <algorithm>
#include <optional>

namespace {

constexpr long double NormalTemperature = 273.15L;
constexpr long double StandardTemperature = 288.71L;
constexpr long double AtmosphereBar = 1.01325L;
constexpr long double PascalPerBar = 100000;
// The molar gas constant in bar·L/(mol·K), exact since the 2019 SI: 8.314462618 J/(mol·K).
constexpr long double GasConstant = 0.08314462618L;
constexpr long double AirMolarMass = 28.96L;

struct GasData {
    long double V, F, dA, dS, dN, M, P, T, r, Z;
    bool absolutePressure = false;

    // The actual pressure in bar.
    long double Pb() const { return absolutePressure ? P / PascalPerBar : P / PascalPerBar + AtmosphereBar; }
};

long double Div(long double a, long double b) {
    return CheckedDivide(a, b);
}

// Mass flow (kind 1) to a volume flow at the normal (to == 2) or standard (to == 4) state.
std::optional<long double> MassToReferenceVolume(const GasData& g, int gasCase, long double refT) {
    const long double V = g.V, F = g.F;
    switch (gasCase) {
    case 0:
        return refT == NormalTemperature ? Div(V, F * g.dN)
                                         : Div(V * StandardTemperature, (F * g.dN) * NormalTemperature);
    case 1:
        return refT == StandardTemperature ? Div(V, F * g.dS)
                                           : Div(V * NormalTemperature, (F * g.dS) * StandardTemperature);
    case 2:
    case 4:
        return Div((V * refT) * g.Pb(), ((g.T * (F * g.dA)) * AtmosphereBar) * g.Z);
    case 3:
        return Div((V * refT) * GasConstant, (F * g.M) * AtmosphereBar);
    case 5:
        return Div((V * refT) * GasConstant, ((F * g.r) * AirMolarMass) * AtmosphereBar);
    default:
        return std::nullopt;
    }
}

// A volume flow at the normal (from == 2) or standard (from == 4) state to mass flow (kind 1).
std::optional<long double> ReferenceVolumeToMass(const GasData& g, int gasCase, long double refT) {
    const long double V = g.V, F = g.F;
    switch (gasCase) {
    case 0:
        return refT == NormalTemperature ? Div(V * g.dN, F)
                                         : Div((V * g.dN) * NormalTemperature, F * StandardTemperature);
    case 1:
        return refT == StandardTemperature ? Div(V * g.dS, F)
                                           : Div((V * g.dS) * StandardTemperature, F * NormalTemperature);
    case 2:
    case 4:
        return Div((((V * g.dA) * g.T) * AtmosphereBar) * g.Z, (F * refT) * g.Pb());
    case 3:
        return Div((V * g.M) * AtmosphereBar, (F * refT) * GasConstant);
    case 5:
        return Div(((V * g.r) * AirMolarMass) * AtmosphereBar, (F * refT) * GasConstant);
    default:
        return std::nullopt;
    }
}

std::optional<long double> ConvertGas(const GasData& g, int from, int to, int gasCase) {
    const long double V = g.V, F = g.F, T = g.T, Z = g.Z;
    switch (from * 10 + to) {
    case 12:
        return MassToReferenceVolume(g, gasCase, NormalTemperature);
    case 14:
        return MassToReferenceVolume(g, gasCase, StandardTemperature);
    case 21:
        return ReferenceVolumeToMass(g, gasCase, NormalTemperature);
    case 41:
        return ReferenceVolumeToMass(g, gasCase, StandardTemperature);
    case 13:
        switch (gasCase) {
        case 0:
            return Div(((T * V) * AtmosphereBar) * Z, ((F * g.dN) * NormalTemperature) * g.Pb());
        case 1:
            return Div(((T * V) * AtmosphereBar) * Z, ((F * g.dS) * StandardTemperature) * g.Pb());
        case 2:
            return Div(V, F * g.dA);
        case 3:
            return Div(((T * V) * GasConstant) * Z, g.Pb() * (F * g.M));
        case 5:
            return Div(((T * V) * GasConstant) * Z, ((F * g.r) * AirMolarMass) * g.Pb());
        default:
            return std::nullopt;
        }
    case 31:
        switch (gasCase) {
        case 0:
            return Div(((V * g.dN) * NormalTemperature) * g.Pb(), ((T * F) * AtmosphereBar) * Z);
        case 1:
            return Div(((V * g.dS) * StandardTemperature) * g.Pb(), ((T * F) * AtmosphereBar) * Z);
        case 2:
            return Div(V * g.dA, F);
        case 3:
            return Div((V * g.M) * g.Pb(), ((T * F) * GasConstant) * Z);
        case 5:
            return Div(((V * g.r) * AirMolarMass) * g.Pb(), ((T * F) * GasConstant) * Z);
        default:
            return std::nullopt;
        }
    case 23:
        switch (gasCase) {
        case 0:
        case 2:
            return Div(V * g.dN, F * g.dA);
        case 4:
            return Div(((T * V) * AtmosphereBar) * Z, (F * NormalTemperature) * g.Pb());
        default:
            return std::nullopt;
        }
    case 32:
        switch (gasCase) {
        case 0:
        case 2:
            return Div(V * g.dA, F * g.dN);
        case 4:
            return Div((V * NormalTemperature) * g.Pb(), ((T * F) * AtmosphereBar) * Z);
        default:
            return std::nullopt;
        }
    case 34:
        switch (gasCase) {
        case 1:
        case 2:
            return Div(V * g.dA, F * g.dS);
        case 4:
            return Div((V * StandardTemperature) * g.Pb(), ((T * F) * AtmosphereBar) * Z);
        default:
            return std::nullopt;
        }
    case 43:
        switch (gasCase) {
        case 1:
        case 2:
            return Div(V * g.dS, F * g.dA);
        case 4:
            return Div(((T * V) * AtmosphereBar) * Z, (F * StandardTemperature) * g.Pb());
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

// The pairs of kinds that a gas case joins, either way round.
enum class GasPair { None = -1, MassNormalOrStandard, MassActual, NormalActual, ActualStandard };

GasPair PairOf(int fromKind, int toKind) {
    if (fromKind < 1 || fromKind > 4 || toKind < 1 || toKind > 4) {
        return GasPair::None;
    }
    const auto [a, b] = std::minmax(fromKind, toKind);
    if (a == 1 && (b == 2 || b == 4)) {
        return GasPair::MassNormalOrStandard;
    }
    if (a == 1 && b == 3) {
        return GasPair::MassActual;
    }
    if (a == 2 && b == 3) {
        return GasPair::NormalActual;
    }
    if (a == 3 && b == 4) {
        return GasPair::ActualStandard;
    }
    return GasPair::None;
}

using enum AuxInput;

constexpr AuxInputs NoFormula{.converts = false};
constexpr AuxInputs Uses1(AuxInput a) {
    return {.count = 1, .inputs = {a}};
}
constexpr AuxInputs Uses2(AuxInput a, AuxInput b) {
    return {.count = 2, .inputs = {a, b}};
}
// A density with the actual state: pressure, temperature and gas factor.
constexpr AuxInputs WithActualState(AuxInput a) {
    return {.count = 4, .inputs = {a, Aux4, Aux5, GasFactor}};
}
constexpr AuxInputs ActualStateAlone{.count = 3, .inputs = {Aux4, Aux5, GasFactor}};

// What the formulas of ConvertGas read, by gas case (rows) and pair (columns, in the order of
// GasPair); each list in the order the calculator hands the values over.
constexpr AuxInputs GasInputTable[6][4] = {
    {Uses1(Aux3), WithActualState(Aux3), Uses2(Aux1, Aux3), NoFormula},
    {Uses1(Aux2), WithActualState(Aux2), NoFormula, Uses2(Aux1, Aux2)},
    {WithActualState(Aux1), Uses1(Aux1), Uses2(Aux1, Aux3), Uses2(Aux1, Aux2)},
    {Uses1(MolarMass), {.count = 4, .inputs = {Aux4, Aux5, MolarMass, GasFactor}}, NoFormula, NoFormula},
    {WithActualState(Aux1), NoFormula, ActualStateAlone, ActualStateAlone},
    {Uses1(RelativeDensity),
     {.count = 4, .inputs = {Aux4, Aux5, GasFactor, RelativeDensity}},
     NoFormula,
     NoFormula},
};

} // namespace

bool GasPairNeedsNoData(int fromKind, int toKind) {
    const auto [a, b] = std::minmax(fromKind, toKind);
    return a == b || (a == 2 && b == 4);
}

GasCaseOffer TUnitDebG::GasCasesFor(int fromUnit, int toUnit) const {
    const int k1 = Kind(fromUnit);
    const int k2 = Kind(toUnit);
    GasCaseOffer offer;
    const GasPair pair = PairOf(k1, k2);
    if (pair == GasPair::None) {
        return offer;
    }
    for (int gasCase = 0; gasCase < 6; ++gasCase) {
        if (GasInputTable[gasCase][static_cast<int>(pair)].converts) {
            offer.cases[static_cast<std::size_t>(offer.count++)] = gasCase;
        }
    }
    return offer;
}

AuxInputs TUnitDebG::AuxInputsFor(int fromUnit, int toUnit, int gasCase) const {
    const int k1 = Kind(fromUnit);
    const int k2 = Kind(toUnit);
    if (k1 < 1 || k1 > 4 || k2 < 1 || k2 > 4) {
        return NoFormula;
    }
    if (GasPairNeedsNoData(k1, k2)) {
        return {};
    }
    if (gasCase < 0 || gasCase > 5) {
        return NoFormula;
    }
    return GasInputTable[gasCase][static_cast<int>(PairOf(k1, k2))];
}

bool TUnitDebG::AuxValueUsable(AuxInput input, long double value) const {
    if (input != AuxInput::Aux4) {
        return TUnite::AuxValueUsable(input, value);
    }
    // Pb, the absolute pressure in bar, which several formulas divide by.
    return value / PascalPerBar + (Conditions.absolutePressure ? 0.0L : AtmosphereBar) > 0;
}

void TUnitDebG::SetAuxValue(AuxInput input, long double value) {
    const long double checked = CheckedSingleRange(value);
    switch (input) {
    case AuxInput::Aux1:
        ActualDensity = checked;
        break;
    case AuxInput::Aux2:
        StandardDensity = checked;
        break;
    case AuxInput::Aux3:
        NormalDensity = checked;
        break;
    case AuxInput::Aux4:
        Pressure = checked;
        break;
    case AuxInput::Aux5:
        Temperature = checked;
        break;
    case AuxInput::MolarMass:
        MolarMass = checked;
        break;
    case AuxInput::GasFactor:
        GasFactor = checked;
        break;
    case AuxInput::RelativeDensity:
        RelativeDensity = checked;
        break;
    }
}

TUnitDebG::TUnitDebG() : TUnite(TableRow) {}

void TUnitDebG::SetActualDensity(std::string_view text) {
    SetAuxValue(AuxInput::Aux1, ParseShownNumber(text));
}
void TUnitDebG::SetStandardDensity(std::string_view text) {
    SetAuxValue(AuxInput::Aux2, ParseShownNumber(text));
}
void TUnitDebG::SetNormalDensity(std::string_view text) {
    SetAuxValue(AuxInput::Aux3, ParseShownNumber(text));
}
void TUnitDebG::SetMolarMass(std::string_view text) {
    SetAuxValue(AuxInput::MolarMass, ParseShownNumber(text));
}
void TUnitDebG::SetPressure(std::string_view text) {
    SetAuxValue(AuxInput::Aux4, ParseShownNumber(text));
}
void TUnitDebG::SetTemperature(std::string_view text) {
    SetAuxValue(AuxInput::Aux5, ParseShownNumber(text));
}
void TUnitDebG::SetRelativeDensity(std::string_view text) {
    SetAuxValue(AuxInput::RelativeDensity, ParseShownNumber(text));
}
void TUnitDebG::SetGasFactor(std::string_view text) {
    SetAuxValue(AuxInput::GasFactor, ParseShownNumber(text));
}

std::string TUnitDebG::Convert(int fromKind, int toKind, int digits, long double value,
                               long double factorFrom, long double factorTo) {
    const long double v = factorFrom * value;
    const long double f = factorTo;
    const bool knownKinds = fromKind >= 1 && fromKind <= 4 && toKind >= 1 && toKind <= 4;
    if (!knownKinds) {
        return FormatResult(digits);
    }
    if (fromKind == toKind) {
        StoreResult(CheckedDivide(v, f));
    } else if (fromKind == 2 && toKind == 4) {
        StoreResult(CheckedDivide(v * StandardTemperature, f * NormalTemperature));
    } else if (fromKind == 4 && toKind == 2) {
        StoreResult(CheckedDivide(v * NormalTemperature, f * StandardTemperature));
    } else {
        GasData g{v,         f,        ActualDensity, StandardDensity, NormalDensity,
                  MolarMass, Pressure, Temperature,   RelativeDensity, GasFactor};
        g.absolutePressure = Conditions.absolutePressure;
        if (const auto r = ConvertGas(g, fromKind, toKind, Conditions.gasCase)) {
            StoreResult(*r);
        }
    }
    return FormatResult(digits);
}
