#pragma once

#include "named_child.h"

#include <string>

// The name of a table's label in row r (from 0) and column c (from 0).
inline std::string RowName(int r, int c) {
    return "Row" + std::to_string(r) + "Column" + std::to_string(c + 1);
}
