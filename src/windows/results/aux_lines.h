#pragma once

#include "quantities/aux_inputs.h"

class TUnite;

// Which auxiliary inputs the result sheet lists under the result line, one a line, and in which
// order: the inputs the quantity used for the conversion (TUnite::AuxInputsFor), which are the
// inputs the calculator asked for, in the sheet's order.

// The lines are an AuxInputs: rows 1 to count, row 1 first; none where the pair converts to
// nothing.
// The lines of a conversion of q from fromUnit to toUnit with gas case gasCase: by the quantity,
// ViscosityLines, LiquidFlowLines or GasFlowLines; none for any other quantity. Throws
// InvalidIntegerError for a kind that is no integer, ListIndexError for a unit q does not have.
AuxInputs AuxLinesFor(const TUnite& q, int fromUnit, int toUnit, int gasCase);
// One density where the units' kind texts differ, as texts: " 1" is not "1".
AuxInputs ViscosityLines(const TUnite& q, int fromUnit, int toUnit);
// The densities in the order they are handed over. A from-unit of a kind outside the quantity's
// ends the choice before the to-unit's kind is read.
AuxInputs LiquidFlowLines(const TUnite& q, int fromUnit, int toUnit);
// The gas first by what it is (its molar mass, its relative density or a density at a reference
// state), then by its actual density, then by its actual state: pressure, temperature, gas
// factor. A from-unit of a kind outside the quantity's ends the choice as for liquid flow.
AuxInputs GasFlowLines(const TUnite& q, int fromUnit, int toUnit, int gasCase);
