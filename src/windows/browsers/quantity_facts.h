#pragma once

// What the browsers ask of the quantity table, by (category, quantity within its category) as
// the menus number them.

// The quantity's first text list (its symbols; factors, status codes and names follow), or -1
// when the category has no such quantity.
int FirstListOf(int category, int quantity);

// The unit that the value of `unit` is given in: the first unit of its kind group for the
// quantities whose units carry kinds (liquid flow, gas flow, viscosity), unit 0 for the others.
int ReferenceUnitOf(int category, int quantity, int unit);

// Whether the units window shows its scroll bar for the quantity.
bool UnitListScrolls(int category, int quantity);
