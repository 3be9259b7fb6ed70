#include "windows/results/aux_lines.h"

#include "quantities/unite.h"

#include <algorithm>

namespace {

using namespace AuxLineLists;

// Gas flow by kind pair (lower kind first) and gas case 0 to 5; a pair of kinds outside 1 to 4
// is in no row.
struct GasPairLines {
    int low;
    int high;
    std::array<AuxLineList, 6> byCase;
};

const GasPairLines GasFlowTable[] = {
    {1, 2, {GasLines3, GasLines2, GasLines145Z, GasLinesM, GasLines145Z, GasLinesD}},
    {1, 4, {GasLines3, GasLines2, GasLines145Z, GasLinesM, GasLines145Z, GasLinesD}},
    {1, 3, {GasLines345Z, GasLines245Z, GasLines1, GasLines45ZM, None, GasLines45ZD}},
    {2, 3, {GasLines13, None, GasLines13, None, GasLines45Z, None}},
    {3, 4, {None, GasLines12, GasLines12, None, GasLines45Z, None}},
};

} // namespace

AuxLineList LiquidFlowLineList(int fromKind, int toKind) {
    const auto [low, high] = std::minmax(fromKind, toKind);
    if (low == 1 && high == 2) {
        return LiquidLines2;
    }
    if (low == 1 && high == 3) {
        return LiquidLines1;
    }
    if (low == 2 && high == 3) {
        return LiquidLines12;
    }
    return None;
}

AuxLineList GasFlowLineList(int fromKind, int toKind, int gasCase) {
    if (gasCase < 0 || gasCase > 5) {
        return None;
    }
    const auto [low, high] = std::minmax(fromKind, toKind);
    for (const GasPairLines& pair : GasFlowTable) {
        if (pair.low == low && pair.high == high) {
            return pair.byCase[static_cast<std::size_t>(gasCase)];
        }
    }
    return None;
}

AuxLineList AuxLinesFor(const TUnite& q, int fromUnit, int toUnit, int gasCase) {
    switch (q.MenuIndex()) {
    case ViscosityQuantity:
        return ViscosityLines(q, fromUnit, toUnit);
    case LiquidFlowQuantity:
        return LiquidFlowLines(q, fromUnit, toUnit);
    case GasFlowQuantity:
        return GasFlowLines(q, fromUnit, toUnit, gasCase);
    default:
        return None;
    }
}

AuxLineList ViscosityLines(const TUnite& q, int fromUnit, int toUnit) {
    return q.KindText(fromUnit) != q.KindText(toUnit) ? LiquidLines1 : None;
}

AuxLineList LiquidFlowLines(const TUnite& q, int fromUnit, int toUnit) {
    const int fromKind = q.Kind(fromUnit);
    if (fromKind < 1 || fromKind > q.KindCount()) {
        return None;
    }
    return LiquidFlowLineList(fromKind, q.Kind(toUnit));
}

AuxLineList GasFlowLines(const TUnite& q, int fromUnit, int toUnit, int gasCase) {
    const int fromKind = q.Kind(fromUnit);
    if (fromKind < 1 || fromKind > q.KindCount()) {
        return None;
    }
    return GasFlowLineList(fromKind, q.Kind(toUnit), gasCase);
}
