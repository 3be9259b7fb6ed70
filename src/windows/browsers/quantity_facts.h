#pragma once

// What the browsers need to know of a quantity beyond its texts, in one place until the
// quantity table and the quantity objects answer it. Quantities are (category, quantity within
// its category), as the menus number them.

// The quantity's first text list (its symbols; factors, status codes and names follow), or -1
// when the category has no such quantity.
int FirstListOf(int category, int quantity);

// The unit that the value of `unit` is given in: the first unit of its kind group for liquid
// flow, gas flow and viscosity, whose kinds stand in their fifth list, unit 0 for the others.
// Throws ListIndexError for a unit the kinds list does not have.
int ReferenceUnitOf(int category, int quantity, int unit);

// Whether the units window shows its scroll bar for the quantity: the eleven quantities with long
// unit lists.
bool UnitListScrolls(int category, int quantity);
