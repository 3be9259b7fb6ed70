#pragma once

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

// The 55 openers in menu order: category 0's six quantities first, category 5's three last.
extern const std::array<QuantityOpener, 55> QuantityOpeners;

// CurrentQuantity := a new object of quantity Index of Category; for liquid flow, gas flow
// and viscosity also their auxiliary quantities (densities, pressure, temperature). Every
// other quantity leaves AuxQuantities as they are. The replaced objects are freed.
void CreateQuantityObjects(int category, int index);

// The menu item's work: the quantity objects, then the calculator titled title (the menu
// item's text) and set up for CurrentQuantity.
void OpenQuantity(int category, int index, const std::string& title);

// Titles the calculator and sets it up for CurrentQuantity, showing it.
void OpenCalculatorOnCurrentQuantity(const std::string& title);
