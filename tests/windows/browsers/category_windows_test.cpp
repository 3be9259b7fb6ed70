/*
 * Tests the categories browser and the category window it opens, against each real language file.
 * The fixture creates all browser windows, then shows F_Categories and waits until it is exposed.
 * Clicking a category label fills F_Categorie with that category's quantity labels and sizes the
 * window to them. Clicking a quantity label opens F_Grandeur for that pair. Expected strings come
 * from the loaded text store, the same lists the windows read.
 */
#include "browser_fixture.h"
#include "windows/browsers/categories_window.h"
#include "windows/browsers/category_window.h"
#include "windows/browsers/quantity_units_window.h"

#include <optional>

namespace {

QWidget* CategoryLine(int category) {
    return Child(F_Categories, ("CategoryLabel" + std::to_string(category)).c_str());
}

std::string QuantityLine(int row) {
    return LabelText(F_Categorie, ("QuantityLabel" + std::to_string(row)).c_str());
}

class CategoryWindows : public RealLanguage {
protected:
    void SetUp() override {
        RealLanguage::SetUp();
        windows.emplace();
        F_Categories->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F_Categories));
    }
    // The optional delays creating the windows until the language is set up, and destroying the
    // fixture frees them.
    std::optional<BrowserWindows> windows;
};

TEST_P(CategoryWindows, CategoriesWindowListsTheSixCategories) {
    EXPECT_EQ(F_Categories->objectName(), "F_Categories");
    EXPECT_EQ(F_Categories->size(), QSize(400, 300));
    EXPECT_EQ(F_Categories->Title(), TextItem(22, 2));
    EXPECT_EQ(LabelText(F_Categories, "TitleLabel"), TextItem(22, 2));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(LabelText(F_Categories, ("CategoryLabel" + std::to_string(i)).c_str()), TextItem(8, i));
        EXPECT_EQ(CategoryLine(i)->geometry().topLeft(), QPoint(50, 70 + 35 * i));
    }
}

// A row of 25 pixels per quantity below 70 for the bar and the margins.
TEST_P(CategoryWindows, EachCategoryOpensWithItsQuantitiesAndHeight) {
    // For example, category 4's 120 pixels give (120 − 70) / 25 = 2 quantities, and category 0's
    // 220 pixels give 6.
    const int heights[] = {220, 595, 245, 470, 120, 145};
    for (int c = 0; c < 6; ++c) {
        ClickOn(CategoryLine(c));
        ASSERT_TRUE(F_Categorie->isVisible());
        EXPECT_EQ(F_Categorie->size(), QSize(400, heights[c])) << c;
        EXPECT_EQ(CategoryFormHeight, heights[c]);
        EXPECT_EQ(F_Categorie->Category, c);
        EXPECT_EQ(F_Categorie->Title(), TextItem(8, c));
        EXPECT_EQ(LabelText(F_Categorie, "TitleLabel"), TextItem(8, c));
        for (int row = 0; row < TF_Categorie::Rows; ++row) {
            // Rows past the category's count must be blank, not left over from an earlier
            // category.
            EXPECT_EQ(QuantityLine(row), row < TextCount(9 + c) ? TextItem(9 + c, row) : "")
                << c << " " << row;
        }
    }
}

TEST_P(CategoryWindows, ShorterCategoryAfterALongOneShowsNoStaleName) {
    ClickOn(CategoryLine(1));
    // Category 1 fills row 20. Switching to category 0, which has six quantities, must clear every
    // row from 6 on.
    ASSERT_EQ(QuantityLine(20), TextItem(10, 20));
    ClickOn(CategoryLine(0));
    for (int row = 6; row < TF_Categorie::Rows; ++row) {
        EXPECT_EQ(QuantityLine(row), "") << row;
    }
}

TEST_P(CategoryWindows, QuantityLineOpensItsUnits) {
    ClickOn(CategoryLine(1));
    for (int q : {1, 8, 20}) {
        ClickOn(Child(F_Categorie, ("QuantityLabel" + std::to_string(q)).c_str()));
        ASSERT_TRUE(F_Grandeur->isVisible());
        EXPECT_EQ(F_Grandeur->Category, 1);
        EXPECT_EQ(F_Grandeur->Quantity, q);
        const int units = TextCount(FirstList(1, q) + 3);
        // The height grows 25 pixels per unit over 60 and stops at 560. For example, 12 units give
        // 360, while 25 units would give 685 and are capped.
        EXPECT_EQ(F_Grandeur->height(), std::min(units * 25 + 60, 560)) << q;
    }
}

TEST_P(CategoryWindows, EmptyQuantityLineOpensNothing) {
    ClickOn(CategoryLine(4));
    // The row past the last quantity still shows its top edge in a window of n * 25 + 70.
    QWidget* empty = Child(F_Categorie, "QuantityLabel2");
    // Category 4 has two quantities, so label 2 is the first empty row. A click there opens
    // nothing and records no message.
    QTest::mouseClick(empty, Qt::LeftButton, {}, QPoint(5, 2));
    EXPECT_FALSE(F_Grandeur->isVisible());
    EXPECT_TRUE(seams.messages.empty());
}

TEST_P(CategoryWindows, LanguageSwitchReappliesTheCategoryNamesNotTheTitleBar) {
    const std::string title = F_Categories->Title();
    LoadOtherLanguage();
    // LoadTexts after the store changes refreshes the labels, while the title bar keeps the text
    // set at construction.
    F_Categories->LoadTexts();
    EXPECT_EQ(F_Categories->Title(), title);
    EXPECT_EQ(LabelText(F_Categories, "TitleLabel"), TextItem(22, 2));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(LabelText(F_Categories, ("CategoryLabel" + std::to_string(i)).c_str()), TextItem(8, i));
    }
}

TEST_P(CategoryWindows, ExitButtonsHideTheWindows) {
    ClickOn(CategoryLine(2));
    ClickOn(Child(F_Categorie, "ExitButton"));
    EXPECT_FALSE(F_Categorie->isVisible());
    ClickOn(Child(F_Categories, "ExitButton"));
    EXPECT_FALSE(F_Categories->isVisible());
    // Exit only hides the resident window, so it stays alive.
    EXPECT_NE(F_Categories, nullptr);
}

VK_BOTH_LANGUAGES(CategoryWindows);

} // namespace
