#pragma once

#include "base/language_layout.h"

#include <array>
#include <string>

// One quantity item of the category menus: the handler's name (the class name without its
// "TUnit" prefix after "Open", which the menu item carries as its objectName) and the
// quantity's place, item Index of category menu Category.
struct QuantityOpener {
    const char* Name;
    int Category;
    int Index;
};

// The 55 openers in menu order, one per row of the quantity table.
extern const std::array<QuantityOpener, QuantityTotal> QuantityOpeners;

// CurrentQuantity := a new object of quantity Index of Category, and AuxQuantities 1 to its
// AuxQuantityCount() new auxiliary quantities (densities, pressure, temperature); the other slots
// stay as they are. The replaced objects are freed.
void CreateQuantityObjects(int category, int index);

// The menu item's work: the quantity objects, then the calculator titled title (the menu
// item's text) and set up for CurrentQuantity.
void OpenQuantity(int category, int index, const std::string& title);

// Titles the calculator and sets it up for CurrentQuantity, showing it.
void OpenCalculatorOnCurrentQuantity(const std::string& title);
// The same on a calculator as new: nothing typed or chosen for the last quantity stays.
void OpenNewCalculatorOnCurrentQuantity(const std::string& title);
