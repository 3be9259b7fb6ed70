/*
 * Helpers shared by the browser window tests. BrowserWindows creates the five registered browser
 * windows when constructed and frees them when destroyed. It finds them through the program's
 * resident-window registry, so they are made the way start-up makes them. The other helpers map a
 * category and quantity to its first text list, list every quantity in menu order, click list rows
 * as a user does and clear the global quantity objects between tests.
 */
#include "browser_fixture.h"

#include "mouse_clicks.h"
#include "quantities/unite.h"
#include "toolkit/widgets.h"
#include "windows/resident_windows.h"

namespace {

// The browsers as the program registers them, in the start-up's order.
std::vector<const ResidentWindow*> Browsers() {
    // The outer loop walks the registry, so windows come out in registry order, not in the order
    // of the names.
    std::vector<const ResidentWindow*> browsers;
    for (const ResidentWindow& window : ResidentWindows()) {
        for (std::string_view name :
             {"F_Categories", "F_Categorie", "F_Grandeur", "F_Unite", "F_Definition"}) {
            if (window.Name == name) {
                browsers.push_back(&window);
            }
        }
    }
    return browsers;
}

} // namespace

BrowserWindows::BrowserWindows() {
    const auto browsers = Browsers();
    // A missing browser fails the test here, and the browsers that were found are still created.
    EXPECT_EQ(browsers.size(), 5u);
    for (const ResidentWindow* window : browsers) {
        window->Create();
    }
}

BrowserWindows::~BrowserWindows() {
    for (const ResidentWindow* window : Browsers()) {
        window->Free();
    }
}

int FirstList(int category, int quantity) {
    return QuantityFirstList(QuantityMenuIndex(category, quantity));
}

std::vector<std::pair<int, int>> AllQuantities() {
    std::vector<std::pair<int, int>> all;
    // Categories 0 to 5, the six that the category windows show.
    for (int c = 0; c < 6; ++c) {
        for (int q = 0; q < QuantityCount(c); ++q) {
            all.emplace_back(c, q);
        }
    }
    return all;
}

void ClickListRow(ListBox* list, int row, bool doubleClick) {
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    ASSERT_LT(row, list->count());
    // Scrolling first puts the row's rectangle inside the viewport, so the click lands on that
    // row.
    list->scrollToItem(list->item(row));
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    if (doubleClick) {
        MouseDoubleClick(list->viewport(), Qt::LeftButton, centre);
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    }
}

void ResetQuantityObjects() {
    CurrentQuantity.reset();
    for (auto& aux : AuxQuantities) {
        aux.reset();
    }
}
