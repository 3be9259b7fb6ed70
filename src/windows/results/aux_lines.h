#pragma once

#include "quantities/aux_inputs.h"

class TUnite;

// Which auxiliary inputs the result sheet lists under the result line, one a line, and in which
// order: the inputs the quantity used for the conversion (TUnite::AuxInputsFor), which are the
// inputs the calculator asked for, in the sheet's order.

// The lines of a conversion of q from fromUnit to toUnit with gas case gasCase, as an AuxInputs
// whose inputs are rows 1 to count, row 1 first: for viscosity, liquid flow and gas flow
// (aux_lines.cpp says how each chooses); none for any other quantity or a pair that converts to
// nothing. Throws InvalidIntegerError for a kind that is no integer, ListIndexError for a unit q
// does not have.
AuxInputs AuxLinesFor(const TUnite& q, int fromUnit, int toUnit, int gasCase);
