#pragma once

#include "quantities/aux_inputs.h"

#include <array>

// Where the calculator places its auxiliary inputs, kept apart from the widgets so that the
// tables can be checked on their own. Which inputs a conversion uses is the quantity's answer
// (TUnite::AuxInputsFor); a layout says where each input of that set stands.

// The list height of a placement: a number of rows, or the height the list has. Either way a list
// is shortened where it would run over the input placed below it, and never lengthened for it.
inline constexpr int KeepListHeight = 0;

struct InputPlacement {
    AuxInput input;
    int captionTop; // for the three bare values: the top of caption and edit
    int listTop;
    int rowTop;
    int listRows;
};

struct InputLayout {
    int count;
    std::array<InputPlacement, 4> shown; // in the order they are shown
};

// The gas-flow layout that shows exactly these inputs; nullptr for a set that none shows.
const InputLayout* GasLayoutShowing(const AuxInputs& inputs);
// The layout of viscosity and liquid flow for these inputs (none, one density or both); nullptr
// for a set that none shows.
const InputLayout* DensityLayoutShowing(const AuxInputs& inputs);
