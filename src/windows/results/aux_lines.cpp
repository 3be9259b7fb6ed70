#include "windows/results/aux_lines.h"

#include "quantities/unite.h"

#include <algorithm>

namespace {

AuxInputs LinesOf(const AuxInputs& used) {
    return used.converts ? used : AuxInputs{};
}

bool FromKindKnown(const TUnite& q, int fromUnit) {
    const int fromKind = q.Kind(fromUnit);
    return fromKind >= 1 && fromKind <= q.KindCount();
}

// Where a gas datum stands among the lines, lowest first.
int GasLineRank(AuxInput input) {
    switch (input) {
    case AuxInput::Aux1:
        return 1;
    case AuxInput::Aux4:
        return 2;
    case AuxInput::Aux5:
        return 3;
    case AuxInput::GasFactor:
        return 4;
    default:
        return 0;
    }
}

// One density where the units' kind texts differ, as texts: " 1" is not "1".
AuxInputs ViscosityLines(const TUnite& q, int fromUnit, int toUnit) {
    return LinesOf(q.AuxInputsFor(fromUnit, toUnit, -1));
}

// The densities in the order they are handed over. A from-unit of a kind outside the quantity's
// ends the choice before the to-unit's kind is read.
AuxInputs LiquidFlowLines(const TUnite& q, int fromUnit, int toUnit) {
    if (!FromKindKnown(q, fromUnit)) {
        return {};
    }
    return LinesOf(q.AuxInputsFor(fromUnit, toUnit, -1));
}

// The gas first by what it is (its molar mass, its relative density or a density at a reference
// state), then by its actual density, then by its actual state: pressure, temperature, gas
// factor. A from-unit of a kind outside the quantity's ends the choice as for liquid flow.
AuxInputs GasFlowLines(const TUnite& q, int fromUnit, int toUnit, int gasCase) {
    if (!FromKindKnown(q, fromUnit)) {
        return {};
    }
    AuxInputs lines = LinesOf(q.AuxInputsFor(fromUnit, toUnit, gasCase));
    std::stable_sort(lines.inputs.begin(), lines.inputs.begin() + lines.count,
                     [](AuxInput a, AuxInput b) { return GasLineRank(a) < GasLineRank(b); });
    return lines;
}

} // namespace

AuxInputs AuxLinesFor(const TUnite& q, int fromUnit, int toUnit, int gasCase) {
    switch (q.MenuIndex()) {
    case ViscosityQuantity:
        return ViscosityLines(q, fromUnit, toUnit);
    case LiquidFlowQuantity:
        return LiquidFlowLines(q, fromUnit, toUnit);
    case GasFlowQuantity:
        return GasFlowLines(q, fromUnit, toUnit, gasCase);
    default:
        return {};
    }
}
