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
    const int q = QuantityMenuIndex(category, index);
    auto quantity = CreateQuantity(category, index);
    if (q == LiquidFlowQuantity) {
        auto density1 = std::make_unique<TUnitMVol>();
        auto density2 = std::make_unique<TUnitMVol>();
        AuxQuantities[1] = std::move(density1);
        AuxQuantities[2] = std::move(density2);
    } else if (q == GasFlowQuantity) {
        std::array<std::unique_ptr<TUnite>, 6> aux;
        aux[1] = std::make_unique<TUnitMVol>();
        aux[2] = std::make_unique<TUnitMVol>();
        aux[3] = std::make_unique<TUnitMVol>();
        aux[4] = std::make_unique<TUnitPres>();
        aux[5] = std::make_unique<TUnitTemp>();
        for (std::size_t slot = 1; slot < aux.size(); ++slot) {
            AuxQuantities[slot] = std::move(aux[slot]);
        }
    } else if (q == ViscosityQuantity) {
        AuxQuantities[1] = std::make_unique<TUnitMVol>();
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
