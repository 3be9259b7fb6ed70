#include "base/errors.h"
#include "base/language_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageLayout, QuantityFirstLists) {
    const int expected[][2] = {{0, 26},   {7, 54},   {27, 134}, {28, 138}, {29, 143}, {30, 148},
                               {31, 152}, {32, 156}, {33, 161}, {34, 165}, {54, 245}};
    for (const auto& e : expected) {
        EXPECT_EQ(QuantityFirstList(e[0]), e[1]) << "quantity " << e[0];
        EXPECT_EQ(LanguageBlock(QuantityBlockBase + e[0]).first, e[1]);
    }
    EXPECT_THROW(QuantityFirstList(55), ListIndexError);
    EXPECT_THROW(QuantityFirstList(-1), ListIndexError);
    EXPECT_THROW(LanguageBlock(112), ListIndexError);
    EXPECT_THROW(LanguageBlock(-1), ListIndexError);
}

TEST(LanguageLayout, CategoriesAndMenuPositions) {
    const int sizes[CategoryCount] = {6, 21, 7, 16, 2, 3};
    for (int c = 0; c < CategoryCount; ++c) {
        EXPECT_EQ(QuantityCount(c), sizes[c]) << "category " << c;
    }
    EXPECT_EQ(QuantityCount(-1), 0);
    EXPECT_EQ(QuantityCount(CategoryCount), 0);
    EXPECT_EQ(QuantityMenuIndex(0, 0), 0);
    EXPECT_EQ(QuantityMenuIndex(1, 0), 6);
    EXPECT_EQ(QuantityMenuIndex(2, 5), 32);
    EXPECT_EQ(QuantityMenuIndex(5, 2), 54);
    EXPECT_EQ(QuantityMenuIndex(0, 6), -1) << "beyond its category";
    EXPECT_EQ(QuantityMenuIndex(6, 0), -1);
    for (int q = 0; q < QuantityTotal; ++q) {
        const QuantityLayout& row = QuantityAt(q);
        EXPECT_EQ(QuantityMenuIndex(row.category, row.position), q);
        EXPECT_EQ(QuantityOfClass(row.className), q);
    }
    EXPECT_EQ(QuantityOfClass("TUnit"), -1);
}

TEST(LanguageLayout, TheQuantitiesWithRulesOfTheirOwn) {
    struct Case {
        int quantity;
        int category;
        int position;
        int kindsList;
        int kindCount;
    };
    const Case cases[] = {
        {TemperatureQuantity, 1, 1, NoKindsList, 0}, {PressureQuantity, 2, 0, NoKindsList, 0},
        {LiquidFlowQuantity, 2, 1, 142, 3},          {GasFlowQuantity, 2, 2, 147, 4},
        {DensityQuantity, 2, 4, NoKindsList, 0},     {ViscosityQuantity, 2, 5, 160, 2},
    };
    for (const Case& c : cases) {
        const QuantityLayout& row = QuantityAt(c.quantity);
        EXPECT_EQ(row.category, c.category) << row.className;
        EXPECT_EQ(row.position, c.position) << row.className;
        EXPECT_EQ(row.kindsList, c.kindsList) << row.className;
        EXPECT_EQ(row.kinds.count, c.kindCount) << row.className;
        EXPECT_EQ(QuantityListCount(row), c.kindCount > 0 ? 5 : 4) << row.className;
    }
    // The unit-details window reads the reference of a kind at these units.
    EXPECT_EQ(QuantityAt(LiquidFlowQuantity).kinds.starts, (std::array<int, 4>{0, 8, 31, 0}));
    EXPECT_EQ(QuantityAt(GasFlowQuantity).kinds.starts, (std::array<int, 4>{0, 7, 13, 23}));
    EXPECT_EQ(QuantityAt(ViscosityQuantity).kinds.starts, (std::array<int, 4>{0, 7, 0, 0}));
}

TEST(LanguageLayout, NamedListsStartTheirBlocks) {
    struct Case {
        int block;
        int list;
        int count;
    };
    const Case cases[] = {
        {15, CalculatorTextsList, 1},    {16, CalculatorHintsList, 1}, {24, GasConditionsList, 2},
        {80, MultiplesTextsList, 1},     {82, SIBaseTextsList, 1},     {94, ConstantsTextsList, 1},
        {96, ConstantsSideFirstList, 2}, {97, DefinitionTextsList, 1}, {98, HelpIndexList, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageBlock(c.block).first, c.list) << "block " << c.block;
        EXPECT_EQ(LanguageBlock(c.block).count, c.count) << "block " << c.block;
    }
    EXPECT_EQ(GasCaseTextsList, GasConditionsList + 1);
    EXPECT_EQ(LanguageBlock(LanguageBlockCount - 1).first, TextListCount - 1);
}

} // namespace
