#include "windows/calculator/gas_layouts.h"

#include <algorithm>
#include <initializer_list>

namespace {

enum class PairClass { None, MassNormalOrStandard, MassActual, NormalActual, ActualStandard };

PairClass ClassOf(int fromKind, int toKind) {
    auto [a, b] = std::minmax(fromKind, toKind);
    if (a == 1 && (b == 2 || b == 4)) {
        return PairClass::MassNormalOrStandard;
    }
    if (a == 1 && b == 3) {
        return PairClass::MassActual;
    }
    if (a == 2 && b == 3) {
        return PairClass::NormalActual;
    }
    if (a == 3 && b == 4) {
        return PairClass::ActualStandard;
    }
    return PairClass::None;
}

using enum GasInput;

constexpr GasPlacement Bare(GasInput input, int top) {
    return {input, top, 0, top, KeepListHeight};
}

constexpr GasLayout Inputs1{"GasInputs1", 1, {{{Aux1, 56, 96, 680, 23}}}, {Aux1}};
constexpr GasLayout Inputs2{"GasInputs2", 1, {{{Aux2, 56, 96, 680, 23}}}, {Aux2}};
constexpr GasLayout Inputs3{"GasInputs3", 1, {{{Aux3, 56, 96, 680, 23}}}, {Aux3}};
constexpr GasLayout InputsM{"GasInputsM", 1, {Bare(MolarMass, 680)}, {MolarMass}};
constexpr GasLayout InputsD{"GasInputsD", 1, {Bare(RelativeDensity, 680)}, {RelativeDensity}};
constexpr GasLayout Inputs12{
    "GasInputs12", 2, {{{Aux1, 56, 96, 648, 11}, {Aux2, 386, 426, 680, 11}}}, {Aux1, Aux2}};
constexpr GasLayout Inputs13{
    "GasInputs13", 2, {{{Aux1, 56, 96, 648, 11}, {Aux3, 386, 426, 680, 11}}}, {Aux1, Aux3}};
constexpr GasLayout Inputs45Z{
    "GasInputs45Z",
    3,
    {{{Aux4, 56, 78, 616, 18}, {Aux5, 560, 582, 648, KeepListHeight}, Bare(GasFactor, 680)}},
    {Aux4, Aux5, GasFactor}};
// The actual state with one more bare value above the gas factor; the hand-over orders of the two
// such layouts differ.
constexpr GasLayout StateAndValue(std::string_view name, GasInput value, std::array<GasInput, 4> handOver) {
    return {name,
            4,
            {{{Aux4, 56, 78, 584, 18},
              {Aux5, 560, 582, 616, KeepListHeight},
              Bare(value, 648),
              Bare(GasFactor, 680)}},
            handOver};
}
constexpr GasLayout Inputs45ZM =
    StateAndValue("GasInputs45ZM", MolarMass, {Aux4, Aux5, MolarMass, GasFactor});
constexpr GasLayout Inputs45ZD =
    StateAndValue("GasInputs45ZD", RelativeDensity, {Aux4, Aux5, GasFactor, RelativeDensity});

constexpr GasLayout DensityPressureTemperature(std::string_view name, GasInput density) {
    return {name,
            4,
            {{{density, 56, 96, 584, FitListHeight},
              {Aux4, 318, 340, 616, FitListHeight},
              {Aux5, 560, 582, 648, KeepListHeight},
              Bare(GasFactor, 680)}},
            {density, Aux4, Aux5, GasFactor}};
}
constexpr GasLayout Inputs145Z = DensityPressureTemperature("GasInputs145Z", Aux1);
constexpr GasLayout Inputs245Z = DensityPressureTemperature("GasInputs245Z", Aux2);
constexpr GasLayout Inputs345Z = DensityPressureTemperature("GasInputs345Z", Aux3);

// Rows: gas case 0 to 5; columns: the four pair classes in the order of PairClass.
constexpr const GasLayout* LayoutTable[6][4] = {
    {&Inputs3, &Inputs345Z, &Inputs13, nullptr},    {&Inputs2, &Inputs245Z, nullptr, &Inputs12},
    {&Inputs145Z, &Inputs1, &Inputs13, &Inputs12},  {&InputsM, &Inputs45ZM, nullptr, nullptr},
    {&Inputs145Z, nullptr, &Inputs45Z, &Inputs45Z}, {&InputsD, &Inputs45ZD, nullptr, nullptr},
};

} // namespace

bool GasPairNeedsNoData(int fromKind, int toKind) {
    auto [a, b] = std::minmax(fromKind, toKind);
    return a == b || (a == 2 && b == 4);
}

GasConditionOffer GasConditionsFor(int fromKind, int toKind) {
    GasConditionOffer offer;
    auto fill = [&offer](std::initializer_list<std::int32_t> cases) {
        for (std::int32_t c : cases) {
            offer.cases[static_cast<std::size_t>(offer.count++)] = c;
        }
    };
    switch (ClassOf(fromKind, toKind)) {
    case PairClass::MassNormalOrStandard:
        fill({0, 1, 2, 3, 4, 5});
        break;
    case PairClass::MassActual:
        fill({0, 1, 2, 3, 5});
        break;
    case PairClass::NormalActual:
        fill({0, 2, 4});
        break;
    case PairClass::ActualStandard:
        fill({1, 2, 4});
        break;
    case PairClass::None:
        break;
    }
    return offer;
}

const GasLayout* GasLayoutFor(int gasCase, int fromKind, int toKind) {
    PairClass pair = ClassOf(fromKind, toKind);
    if (gasCase < 0 || gasCase > 5 || pair == PairClass::None) {
        return nullptr;
    }
    return LayoutTable[gasCase][static_cast<int>(pair) - 1];
}
