#include "windows/openers.h"

#include "quantities/unite.h"
#include "windows/calculator/calcul_window.h"

#include <memory>
#include <string>
#include <string_view>

namespace {

// "Open" and the class name after its "TUnit"; defined before the openers that point into them.
const std::array<std::string, QuantityTotal> OpenerNames = [] {
    constexpr std::string_view ClassPrefix = "TUnit";
    std::array<std::string, QuantityTotal> names;
    for (std::size_t q = 0; q < names.size(); ++q) {
        names[q] = "Open" + std::string(QuantityTable[q].className.substr(ClassPrefix.size()));
    }
    return names;
}();

} // namespace

const std::array<QuantityOpener, QuantityTotal> QuantityOpeners = [] {
    std::array<QuantityOpener, QuantityTotal> openers{};
    for (std::size_t q = 0; q < openers.size(); ++q) {
        openers[q] = {OpenerNames[q].c_str(), QuantityTable[q].category, QuantityTable[q].position};
    }
    return openers;
}();

void CreateQuantityObjects(int category, int index) {
    // Built before anything is replaced, so a failing constructor leaves the old set whole.
    auto quantity = CreateQuantity(category, index);
    std::array<std::unique_ptr<TUnite>, 6> aux;
    for (int slot = 1; slot <= quantity->AuxQuantityCount(); ++slot) {
        aux[static_cast<std::size_t>(slot)] = CreateAuxQuantity(slot);
    }
    for (int slot = 1; slot <= quantity->AuxQuantityCount(); ++slot) {
        AuxQuantities[static_cast<std::size_t>(slot)] = std::move(aux[static_cast<std::size_t>(slot)]);
    }
    CurrentQuantity = std::move(quantity);
}

void OpenQuantity(int category, int index, const std::string& title) {
    CreateQuantityObjects(category, index);
    OpenCalculatorOnCurrentQuantity(title);
}

void OpenCalculatorOnCurrentQuantity(const std::string& title) {
    if (F_Calcul == nullptr) {
        return;
    }
    F_Calcul->SetTitle(title);
    F_Calcul->SetupForQuantity();
}

void OpenNewCalculatorOnCurrentQuantity(const std::string& title) {
    if (F_Calcul == nullptr) {
        return;
    }
    F_Calcul->ResetToNew();
    OpenCalculatorOnCurrentQuantity(title);
}
