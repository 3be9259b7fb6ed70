#pragma once

#include <array>

// Which auxiliary inputs the result sheet lists under the result line, in which order, for a
// pair of unit kinds: the inputs the calculator asked for when it converted between them.

// One line of the sheet, named and numbered after the calculator's input it shows: Aux1 to Aux5
// the inputs with a unit (1 to 3 densities, 4 the pressure, 5 the temperature), then the three
// values without one.
enum class AuxLine { Aux1 = 1, Aux2, Aux3, Aux4, Aux5, MolarMass, GasFactor, RelativeDensity };

// The lines of rows 1 to count, row 1 first.
struct AuxLineList {
    int count = 0;
    std::array<AuxLine, 4> lines{};

    const AuxLine* begin() const { return lines.data(); }
    const AuxLine* end() const { return lines.data() + count; }
    bool operator==(const AuxLineList&) const = default;
};

// The sixteen line lists the dispatch chooses from (P T Z: pressure, temperature, gas factor).
namespace AuxLineLists {
using enum AuxLine;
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

// The kinds the units of liquid flow and gas flow carry: 1 to these.
inline constexpr int LiquidFlowKinds = 3;
inline constexpr int GasFlowKinds = 4;

// Liquid flow between kinds 1 to 3, in either order; none for equal kinds or a kind outside.
AuxLineList LiquidFlowLineList(int fromKind, int toKind);
// Gas flow between kinds 1 to 4, in either order, for gas case 0 to 5; none for a pair that
// converts without gas data, a kind outside 1 to 4 or a case outside 0 to 5 (-1: none chosen).
AuxLineList GasFlowLineList(int fromKind, int toKind, int gasCase);
