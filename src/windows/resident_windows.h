#pragma once

#include <array>
#include <string_view>
#include <vector>

class Form;

// One resident window, reached through its global: the start-up makes it, the language switch
// may re-apply its texts, the shut-down frees it. The global, not a pointer kept here, is what
// counts: a global may hold another window for a while (F_Definition holds the modal definition
// window while it shows) or none (a window's destructor may clear its own), and the switch and the
// shut-down act on the window held at that moment.
struct ResidentWindow {
    // The global's name, which is also the window's component name, but for F_Definition, whose
    // window is named "F_Definiton".
    std::string_view Name;
    // The window the global holds now, or nullptr.
    Form* (*Held)();
    // Frees what the global holds, then makes the window and stores it there.
    void (*Create)();
    // Frees what the global holds and empties it.
    void (*Free)();
};

// Every resident window, in the order the start-up makes them and the shut-down frees them.
inline constexpr std::array<std::string_view, 14> ResidentWindowOrder = {
    "F_Calcul", "F_SIBase",     "F_SIDerive",  "F_SISuppl",  "F_SIUsage", "F_SIAssocie",  "F_NonSI",
    "F_Aide",   "F_Categories", "F_Categorie", "F_Grandeur", "F_Unite",   "F_Definition", "F_ListeUnites",
};

// The resident windows whose texts a language switch re-applies, in the order it does so.
inline constexpr std::array<std::string_view, 10> LanguageSwitchOrder = {
    "F_Calcul",    "F_SIBase", "F_SIDerive", "F_SISuppl",    "F_SIUsage",
    "F_SIAssocie", "F_NonSI",  "F_Aide",     "F_Categories", "F_ListeUnites",
};

// A resident window of class T held in Global, which T's destructor may also clear.
template <class T, T*& Global>
ResidentWindow Resident(std::string_view name) {
    return {
        name,
        []() -> Form* { return Global; },
        [] {
            delete Global;
            Global = nullptr;
            Global = new T();
        },
        [] {
            delete Global;
            Global = nullptr;
        },
    };
}

// The resident windows the program has, in ResidentWindowOrder.
const std::vector<ResidentWindow>& ResidentWindows();
// Those of them whose texts a language switch re-applies, in LanguageSwitchOrder.
std::vector<const ResidentWindow*> WindowsReloadedBySwitch();
