#pragma once

#include "quantities/aux_inputs.h"

#include <array>

class TUnite;

// Which auxiliary inputs the result sheet lists under the result line, one a line, and in which
// order, for a pair of unit kinds: the inputs the calculator asked for when it converted.

// The lines of rows 1 to count, row 1 first.
struct AuxLineList {
    int count = 0;
    std::array<AuxInput, 4> lines{};

    const AuxInput* begin() const { return lines.data(); }
    const AuxInput* end() const { return lines.data() + count; }
    bool operator==(const AuxLineList&) const = default;
};

// The sixteen line lists the dispatch chooses from (4 the pressure, 5 the temperature, Z the gas
// factor, M the molar mass, D the relative density).
namespace AuxLineLists {
using enum AuxInput;
inline constexpr AuxLineList None{};
inline constexpr AuxLineList LiquidLines1{1, {Aux1}};
inline constexpr AuxLineList LiquidLines2{1, {Aux2}};
inline constexpr AuxLineList LiquidLines12{2, {Aux1, Aux2}};
inline constexpr AuxLineList GasLines1 = LiquidLines1;
inline constexpr AuxLineList GasLines2 = LiquidLines2;
inline constexpr AuxLineList GasLines3{1, {Aux3}};
inline constexpr AuxLineList GasLines12{2, {Aux2, Aux1}};
inline constexpr AuxLineList GasLines13{2, {Aux3, Aux1}};
inline constexpr AuxLineList GasLinesM{1, {MolarMass}};
inline constexpr AuxLineList GasLinesD{1, {RelativeDensity}};
inline constexpr AuxLineList GasLines45Z{3, {Aux4, Aux5, GasFactor}};
inline constexpr AuxLineList GasLines145Z{4, {Aux1, Aux4, Aux5, GasFactor}};
inline constexpr AuxLineList GasLines245Z{4, {Aux2, Aux4, Aux5, GasFactor}};
inline constexpr AuxLineList GasLines345Z{4, {Aux3, Aux4, Aux5, GasFactor}};
inline constexpr AuxLineList GasLines45ZM{4, {MolarMass, Aux4, Aux5, GasFactor}};
inline constexpr AuxLineList GasLines45ZD{4, {RelativeDensity, Aux4, Aux5, GasFactor}};
} // namespace AuxLineLists

// The lines of a conversion of q from fromUnit to toUnit with gas case gasCase: by the quantity,
// ViscosityLines, LiquidFlowLines or GasFlowLines; none for any other quantity. Throws
// InvalidIntegerError for a kind that is no integer, ListIndexError for a unit q does not have.
AuxLineList AuxLinesFor(const TUnite& q, int fromUnit, int toUnit, int gasCase);
// One density where the units' kind texts differ, as texts: " 1" is not "1".
AuxLineList ViscosityLines(const TUnite& q, int fromUnit, int toUnit);
// A from-unit of a kind outside the quantity's ends the choice before the to-unit's kind is read.
AuxLineList LiquidFlowLines(const TUnite& q, int fromUnit, int toUnit);
AuxLineList GasFlowLines(const TUnite& q, int fromUnit, int toUnit, int gasCase);

// Liquid flow between kinds 1 to 3, in either order; none for equal kinds or a kind outside.
AuxLineList LiquidFlowLineList(int fromKind, int toKind);
// Gas flow between kinds 1 to 4, in either order, for gas case 0 to 5; none for a pair that
// converts without gas data, a kind outside 1 to 4 or a case outside 0 to 5 (-1: none chosen).
AuxLineList GasFlowLineList(int fromKind, int toKind, int gasCase);
