/*
 * Builds the list of resident windows once, checked and sorted into start-up order, and picks out
 * the ones a language switch reloads. Registered gives one entry per window with its accessors.
 * InStartUpOrder throws logic_error for any name missing from ResidentWindowOrder or registered
 * twice. ResidentWindows keeps the result in a function-local static, so the checks run on the
 * first call. WindowsReloadedBySwitch hands out pointers into that cached vector.
 */
#include "windows/resident_windows.h"

#include "windows/browsers/categories_window.h"
#include "windows/browsers/category_window.h"
#include "windows/browsers/definition_window.h"
#include "windows/browsers/quantity_units_window.h"
#include "windows/browsers/unit_details_window.h"
#include "windows/list_units_window.h"
#include "windows/calculator/calcul_window.h"
#include "windows/info/help_index_window.h"
#include "windows/tables/si_table_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// A new window is one line here; where it stands does not matter.
std::vector<ResidentWindow> Registered() {
    return {
        Resident<TF_Calcul, F_Calcul>("F_Calcul"),
        Resident<TF_Aide, F_Aide>("F_Aide"),
        Resident<TF_SIBase, F_SIBase>("F_SIBase"),
        Resident<TF_SIDerive, F_SIDerive>("F_SIDerive"),
        Resident<TF_SISuppl, F_SISuppl>("F_SISuppl"),
        Resident<TF_SIUsage, F_SIUsage>("F_SIUsage"),
        Resident<TF_SIAssocie, F_SIAssocie>("F_SIAssocie"),
        Resident<TF_NonSI, F_NonSI>("F_NonSI"),
        Resident<TF_Categories, F_Categories>("F_Categories"),
        Resident<TF_Categorie, F_Categorie>("F_Categorie"),
        Resident<TF_Grandeur, F_Grandeur>("F_Grandeur"),
        Resident<TF_Unite, F_Unite>("F_Unite"),
        // The SI base table lends F_Definition a window of its own while its modal one runs.
        {"F_Definition", []() -> Form* { return F_Definition; }, CreateDefinitionWindow,
         FreeDefinitionWindow},
        Resident<TF_ListeUnites, F_ListeUnites>("F_ListeUnites"),
    };
}

// Returns N when the name is absent. For example, "F_Aide" gives 7 and an unknown name gives 14.
template <std::size_t N>
std::size_t PlaceIn(const std::array<std::string_view, N>& order, std::string_view name) {
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), name) - order.begin());
}

std::vector<ResidentWindow> InStartUpOrder() {
    std::vector<ResidentWindow> windows = Registered();
    for (const ResidentWindow& window : windows) {
        // A name absent from the order would sort after every listed one and never be caught as an
        // error. So it is rejected here, before sorting.
        if (PlaceIn(ResidentWindowOrder, window.Name) == ResidentWindowOrder.size()) {
            throw std::logic_error("no resident window is named " + std::string(window.Name));
        }
    }
    // Sorting also puts two entries with the same name next to each other, which lets the single
    // adjacent_find below find any duplicate.
    std::sort(windows.begin(), windows.end(), [](const ResidentWindow& a, const ResidentWindow& b) {
        return PlaceIn(ResidentWindowOrder, a.Name) < PlaceIn(ResidentWindowOrder, b.Name);
    });
    const auto twice =
        std::adjacent_find(windows.begin(), windows.end(),
                           [](const ResidentWindow& a, const ResidentWindow& b) { return a.Name == b.Name; });
    if (twice != windows.end()) {
        throw std::logic_error(std::string(twice->Name) + " is registered twice");
    }
    return windows;
}

} // namespace

const std::vector<ResidentWindow>& ResidentWindows() {
    // If InStartUpOrder throws, the static is left uninitialised and the next call tries again.
    // The vector is never changed afterwards, so pointers into it stay valid.
    static const std::vector<ResidentWindow> windows = InStartUpOrder();
    return windows;
}

std::vector<const ResidentWindow*> WindowsReloadedBySwitch() {
    std::vector<const ResidentWindow*> reloaded;
    // The outer loop follows LanguageSwitchOrder, so the result has that order rather than
    // start-up order. A name with no registered window adds nothing. Names are unique after the
    // checks, so each name adds at most one pointer.
    for (std::string_view name : LanguageSwitchOrder) {
        for (const ResidentWindow& window : ResidentWindows()) {
            if (window.Name == name) {
                reloaded.push_back(&window);
            }
        }
    }
    return reloaded;
}
