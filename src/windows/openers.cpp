#include "windows/openers.h"

#include "windows/calculator/calcul_window.h"
#include "quantities/unite.h"

#include <memory>

const std::array<QuantityOpener, 55> QuantityOpeners = {{
    {"OpenLong", 0, 0},  {"OpenSurf", 0, 1},  {"OpenVolL", 0, 2},  {"OpenVolS", 0, 3},  {"OpenAngl", 0, 4},
    {"OpenAngS", 0, 5},  {"OpenMass", 1, 0},  {"OpenTemp", 1, 1},  {"OpenTime", 1, 2},  {"OpenVite", 1, 3},
    {"OpenVAng", 1, 4},  {"OpenAcce", 1, 5},  {"OpenForc", 1, 6},  {"OpenCoup", 1, 7},  {"OpenEner", 1, 8},
    {"OpenEMas", 1, 9},  {"OpenEVol", 1, 10}, {"OpenPuis", 1, 11}, {"OpenFlTh", 1, 12}, {"OpenCdTh", 1, 13},
    {"OpenRaTh", 1, 14}, {"OpenFluE", 1, 15}, {"OpenEntr", 1, 16}, {"OpenCThM", 1, 17}, {"OpenIsTh", 1, 18},
    {"OpenReTh", 1, 19}, {"OpenPerm", 1, 20}, {"OpenPres", 2, 0},  {"OpenDebL", 2, 1},  {"OpenDebG", 2, 2},
    {"OpenDebV", 2, 3},  {"OpenMVol", 2, 4},  {"OpenVisc", 2, 5},  {"OpenConc", 2, 6},  {"OpenFreq", 3, 0},
    {"OpenCham", 3, 1},  {"OpenQuan", 3, 2},  {"OpenDens", 3, 3},  {"OpenRMas", 3, 4},  {"OpenRVol", 3, 5},
    {"OpenMMag", 3, 6},  {"OpenMFlu", 3, 7},  {"OpenMChp", 3, 8},  {"OpenMInd", 3, 9},  {"OpenCour", 3, 10},
    {"OpenTens", 3, 11}, {"OpenResi", 3, 12}, {"OpenCond", 3, 13}, {"OpenIndu", 3, 14}, {"OpenCapa", 3, 15},
    {"OpenLumi", 4, 0},  {"OpenEcla", 4, 1},  {"OpenDosE", 5, 0},  {"OpenDosA", 5, 1},  {"OpenRAct", 5, 2},
}};

void CreateQuantityObjects(int category, int index) {
    // Built before anything is replaced, so a failing constructor leaves the old set whole.
    auto quantity = CreateQuantity(category, index);
    if (category == 2 && index == 1) {
        auto density1 = std::make_unique<TUnitMVol>();
        auto density2 = std::make_unique<TUnitMVol>();
        AuxQuantities[1] = std::move(density1);
        AuxQuantities[2] = std::move(density2);
    } else if (category == 2 && index == 2) {
        std::array<std::unique_ptr<TUnite>, 6> aux;
        aux[1] = std::make_unique<TUnitMVol>();
        aux[2] = std::make_unique<TUnitMVol>();
        aux[3] = std::make_unique<TUnitMVol>();
        aux[4] = std::make_unique<TUnitPres>();
        aux[5] = std::make_unique<TUnitTemp>();
        for (std::size_t slot = 1; slot < aux.size(); ++slot) {
            AuxQuantities[slot] = std::move(aux[slot]);
        }
    } else if (category == 2 && index == 5) {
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
