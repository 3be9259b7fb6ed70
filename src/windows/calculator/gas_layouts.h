#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The gas-flow input tables of the calculator, kept apart from the widgets so that they can be
// checked on their own. Kinds: 1 mass flow, 2 normal volume, 3 actual volume, 4 standard volume.

// The gas conditions offered for a pair of kinds (either order): the items of text list 24 in list
// order, which are also the gas cases they stand for. Count 0 for a pair that needs no condition.
struct GasConditionOffer {
    int count = 0;
    std::array<std::int32_t, 6> cases{-1, -1, -1, -1, -1, -1};
};
GasConditionOffer GasConditionsFor(int fromKind, int toKind);

// True when the pair converts without any gas data: equal kinds, or normal to standard volume.
bool GasPairNeedsNoData(int fromKind, int toKind);

enum class GasInput : std::uint8_t {
    Aux1 = 1,
    Aux2,
    Aux3,
    Aux4,
    Aux5,
    MolarMass,
    GasFactor,
    RelativeDensity
};

// List heights of a placement: a number of rows, or one of these.
inline constexpr int KeepListHeight = 0;
// As many rows as fit above the caption of the input placed next, so that no list runs over it.
inline constexpr int FitListHeight = -1;

struct GasPlacement {
    GasInput input;
    int captionTop; // for the three bare values: the top of caption and edit
    int listTop;
    int rowTop;
    int listRows;
};

struct GasLayout {
    std::string_view name;
    int count;
    std::array<GasPlacement, 4> shown; // in the order they are shown
    std::array<GasInput, 4> handOver;  // in the order the values reach the gas-flow object
};

// The layout for a gas case and a pair of kinds, or nullptr where the case has no formula.
const GasLayout* GasLayoutFor(int gasCase, int fromKind, int toKind);
