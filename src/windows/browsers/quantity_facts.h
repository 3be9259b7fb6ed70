#pragma once

// What the browsers ask of the quantity table, by (category, quantity within its category) as
// the menus number them.

// The quantity's first text list (its symbols; factors, status codes and names follow), or -1
// when the category has no such quantity.
int FirstListOf(int category, int quantity);

// Whether the units window shows its scroll bar for the quantity.
bool UnitListScrolls(int category, int quantity);
