#pragma once

#include "base/errors.h"

#include <array>
#include <cstdint>
#include <string>

// The values a conversion between unit kinds may need besides the value converted, numbered as
// the calculator numbers its auxiliary inputs: 1 to 3 densities (the units of AuxQuantities 1 to
// 3), 4 the pressure, 5 the temperature, then the three values typed without a unit.
//   viscosity:   Aux1 the density;
//   liquid flow: Aux1 the first density (kinds 1 and 3), Aux2 the second (kinds 1 and 2);
//   gas flow:    Aux1 the actual, Aux2 the standard, Aux3 the normal density, Aux4 the pressure,
//                Aux5 the temperature, MolarMass, GasFactor, RelativeDensity.
enum class AuxInput : std::uint8_t {
    Aux1 = 1,
    Aux2,
    Aux3,
    Aux4,
    Aux5,
    MolarMass,
    GasFactor,
    RelativeDensity
};

// The inputs with a unit list, Aux1 to Aux5, are numbered as the AuxQuantities slot they read.
constexpr bool HasUnitList(AuxInput input) {
    return input <= AuxInput::Aux5;
}
constexpr int AuxSlot(AuxInput input) {
    return static_cast<int>(input);
}

// The item of the calculator's captions (text list 15) that captions an input, above its list or
// beside its value, in the calculator and on the result sheet: the densities Aux1 to Aux3 items
// 9, 11 and 10, the pressure 12, the temperature 13, MolarMass to RelativeDensity 16 to 18.
// ListIndexError for a value that names no input, as AuxInput{} (what an AuxInputs holds beyond
// its count).
constexpr int AuxCaptionItem(AuxInput input) {
    constexpr std::array<int, 8> items{9, 11, 10, 12, 13, 16, 17, 18};
    const auto n = static_cast<std::size_t>(input);
    if (n < 1 || n > items.size()) {
        throw ListIndexError(static_cast<long long>(n));
    }
    return items[n - 1];
}
// The pressure's second caption, which the pressure box shows: item 14 while the pressure typed
// is absolute, 15 while it is relative to the atmosphere.
constexpr int PressureBoxCaptionItem(bool absolute) {
    return absolute ? 14 : 15;
}
// The texts of those items, from the text store; ListIndexError when it holds none.
const std::string& AuxCaption(AuxInput input);
const std::string& PressureBoxCaption(bool absolute);

// What a conversion between two units uses besides the value.
struct AuxInputs {
    // False where the pair converts to nothing: a unit of a kind outside the quantity's kinds, or
    // a gas-flow pair that takes a gas case while none with a formula for it is chosen.
    bool converts = true;
    // The inputs, in the order the calculator hands their values to the quantity.
    int count = 0;
    std::array<AuxInput, 4> inputs{};

    bool Uses(AuxInput input) const {
        for (int i = 0; i < count; ++i) {
            if (inputs[static_cast<std::size_t>(i)] == input) {
                return true;
            }
        }
        return false;
    }
    const AuxInput* begin() const { return inputs.data(); }
    const AuxInput* end() const { return inputs.data() + count; }
    bool operator==(const AuxInputs&) const = default;
};

// The values of the inputs of an AuxInputs, item i for inputs[i].
using AuxValues = std::array<long double, 4>;

// The gas cases (0 to 5) that have a formula for a pair of gas-flow units, in the order the
// calculator's gas-condition list offers them; -1 beyond count. Count 0 for a pair that converts
// without gas data.
struct GasCaseOffer {
    int count = 0;
    std::array<std::int32_t, 6> cases{-1, -1, -1, -1, -1, -1};
};

// What the calculator's gas-condition list and pressure box say when a conversion runs; the
// calculator hands them over with the auxiliary values.
struct GasConditions {
    // The gas case 0 to 5 of the condition chosen; -1 while none is.
    int gasCase = -1;
    // The pressure box ticked: the pressure entered is absolute; unticked: relative to 1.01325 bar.
    bool absolutePressure = false;
};
