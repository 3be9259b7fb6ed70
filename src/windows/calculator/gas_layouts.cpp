#include "windows/calculator/gas_layouts.h"

#include <algorithm>

namespace {

using enum AuxInput;

constexpr InputPlacement Bare(AuxInput input, int top) {
    return {input, top, 0, top, KeepListHeight};
}

constexpr InputLayout NoInputs{0, {}};

constexpr InputLayout Inputs1{1, {{{Aux1, 56, 96, 680, 23}}}};
constexpr InputLayout Inputs2{1, {{{Aux2, 56, 96, 680, 23}}}};
constexpr InputLayout Inputs3{1, {{{Aux3, 56, 96, 680, 23}}}};
constexpr InputLayout InputsM{1, {Bare(MolarMass, 680)}};
constexpr InputLayout InputsD{1, {Bare(RelativeDensity, 680)}};
constexpr InputLayout Inputs12{2, {{{Aux1, 56, 96, 648, 11}, {Aux2, 386, 426, 680, 11}}}};
constexpr InputLayout Inputs13{2, {{{Aux1, 56, 96, 648, 11}, {Aux3, 386, 426, 680, 11}}}};
constexpr InputLayout Inputs45Z{
    3, {{{Aux4, 56, 78, 616, 18}, {Aux5, 560, 582, 648, KeepListHeight}, Bare(GasFactor, 680)}}};
// The actual state with one more bare value above the gas factor.
constexpr InputLayout StateAndValue(AuxInput value) {
    return {4,
            {{{Aux4, 56, 78, 584, 18},
              {Aux5, 560, 582, 616, KeepListHeight},
              Bare(value, 648),
              Bare(GasFactor, 680)}}};
}
constexpr InputLayout Inputs45ZM = StateAndValue(MolarMass);
constexpr InputLayout Inputs45ZD = StateAndValue(RelativeDensity);

constexpr InputLayout DensityPressureTemperature(AuxInput density) {
    return {4,
            {{{density, 56, 96, 584, KeepListHeight},
              {Aux4, 318, 340, 616, KeepListHeight},
              {Aux5, 560, 582, 648, KeepListHeight},
              Bare(GasFactor, 680)}}};
}
constexpr InputLayout Inputs145Z = DensityPressureTemperature(Aux1);
constexpr InputLayout Inputs245Z = DensityPressureTemperature(Aux2);
constexpr InputLayout Inputs345Z = DensityPressureTemperature(Aux3);

constexpr const InputLayout* GasLayouts[] = {
    &NoInputs, &Inputs1,   &Inputs2,    &Inputs3,    &InputsM,    &InputsD,    &Inputs12,
    &Inputs13, &Inputs45Z, &Inputs45ZM, &Inputs45ZD, &Inputs145Z, &Inputs245Z, &Inputs345Z,
};

// Viscosity and liquid flow keep the list heights of their set-up.
constexpr InputLayout DensityInputs1{1, {{{Aux1, 56, 96, 680, KeepListHeight}}}};
constexpr InputLayout DensityInputs2{1, {{{Aux2, 56, 96, 680, KeepListHeight}}}};
constexpr InputLayout DensityInputs12{
    2, {{{Aux1, 56, 96, 648, KeepListHeight}, {Aux2, 386, 426, 680, KeepListHeight}}}};

constexpr const InputLayout* DensityLayouts[] = {&NoInputs, &DensityInputs1, &DensityInputs2,
                                                 &DensityInputs12};

bool ShowsExactly(const InputLayout& layout, const AuxInputs& inputs) {
    if (layout.count != inputs.count) {
        return false;
    }
    return std::all_of(layout.shown.begin(), layout.shown.begin() + layout.count,
                       [&inputs](const InputPlacement& p) { return inputs.Uses(p.input); });
}

template <std::size_t N>
const InputLayout* Showing(const InputLayout* const (&layouts)[N], const AuxInputs& inputs) {
    for (const InputLayout* layout : layouts) {
        if (ShowsExactly(*layout, inputs)) {
            return layout;
        }
    }
    return nullptr;
}

} // namespace

const InputLayout* GasLayoutShowing(const AuxInputs& inputs) {
    return Showing(GasLayouts, inputs);
}

const InputLayout* DensityLayoutShowing(const AuxInputs& inputs) {
    return Showing(DensityLayouts, inputs);
}
