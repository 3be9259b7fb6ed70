#include "windows/results/aux_lines.h"

#include "quantities/unite.h"

#include <algorithm>

namespace {

AuxLineList LinesOf(const AuxInputs& used) {
    AuxLineList lines;
    if (used.converts) {
        lines.count = used.count;
        std::copy(used.begin(), used.end(), lines.lines.begin());
    }
    return lines;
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

} // namespace

AuxLineList AuxLinesFor(const TUnite& q, int fromUnit, int toUnit, int gasCase) {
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

AuxLineList ViscosityLines(const TUnite& q, int fromUnit, int toUnit) {
    return LinesOf(q.AuxInputsFor(fromUnit, toUnit, -1));
}

AuxLineList LiquidFlowLines(const TUnite& q, int fromUnit, int toUnit) {
    if (!FromKindKnown(q, fromUnit)) {
        return {};
    }
    return LinesOf(q.AuxInputsFor(fromUnit, toUnit, -1));
}

AuxLineList GasFlowLines(const TUnite& q, int fromUnit, int toUnit, int gasCase) {
    if (!FromKindKnown(q, fromUnit)) {
        return {};
    }
    AuxLineList lines = LinesOf(q.AuxInputsFor(fromUnit, toUnit, gasCase));
    std::stable_sort(lines.lines.begin(), lines.lines.begin() + lines.count,
                     [](AuxInput a, AuxInput b) { return GasLineRank(a) < GasLineRank(b); });
    return lines;
}
