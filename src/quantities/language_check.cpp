#include "quantities/language_check.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"

namespace {

// The lists the menus read and how many items each must hold.
struct RequiredList {
    int list;
    int items;
};

constexpr RequiredList MenuLists[] = {
    {MenuBarList, 9},
    {FileMenuList, 9},
    {LanguageMenuList, 2},
    {TablesMenuList, 3},
    {SIMenuList, 6},
    {HelpMenuList, 3},
    {QuantityNamesFirstList + 0, QuantityCount(0)},
    {QuantityNamesFirstList + 1, QuantityCount(1)},
    {QuantityNamesFirstList + 2, QuantityCount(2)},
    {QuantityNamesFirstList + 3, QuantityCount(3)},
    {QuantityNamesFirstList + 4, QuantityCount(4)},
    {QuantityNamesFirstList + 5, QuantityCount(5)},
};

} // namespace

std::string MissingMenuItem() {
    for (const RequiredList& required : MenuLists) {
        if (TextCount(required.list) < required.items) {
            return "text list " + std::to_string(required.list) + " has " +
                   std::to_string(TextCount(required.list)) + " items instead of " +
                   std::to_string(required.items);
        }
    }
    return {};
}

std::string LanguageProblem(bool loadedWhole) {
    return loadedWhole ? MissingMenuItem() : "it is cut short or malformed";
}
