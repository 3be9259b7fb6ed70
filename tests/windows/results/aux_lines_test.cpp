#include "base/errors.h"
#include "fixture_language.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "windows/results/aux_lines.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using enum AuxInput;

// Gas flow: unit u of kind u, 0 to 5, where 0 and 5 are no gas-flow kind. Liquid flow: unit u of
// kind u, 0 to 4, and unit 5 of the kind "x". Viscosity: kinds "1", "2", "1" and " 1".
std::vector<FixtureUnit> UnitsOfKinds(std::vector<std::string> kinds) {
    std::vector<FixtureUnit> units;
    for (const std::string& kind : kinds) {
        units.push_back({"u", "1", "1", "kind " + kind, kind});
    }
    return units;
}

class AuxLines : public testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadQuantities({{GasFlowQuantity, UnitsOfKinds({"0", "1", "2", "3", "4", "5"})},
                        {LiquidFlowQuantity, UnitsOfKinds({"0", "1", "2", "3", "4", "x"})},
                        {ViscosityQuantity, UnitsOfKinds({"1", "2", "1", " 1"})},
                        {0, UnitsOfKinds({"", ""})}});
    }
    static void TearDownTestSuite() { FreeTextLists(); }

    static std::vector<AuxInput> Lines(const AuxInputs& list) { return {list.begin(), list.end()}; }

    std::unique_ptr<TUnite> gas = CreateQuantity(GasFlowQuantity);
    std::unique_ptr<TUnite> liquid = CreateQuantity(LiquidFlowQuantity);
    std::unique_ptr<TUnite> viscosity = CreateQuantity(ViscosityQuantity);
};

std::string Pair(int from, int to, int gasCase) {
    return std::to_string(from) + " -> " + std::to_string(to) + " case " + std::to_string(gasCase);
}

TEST_F(AuxLines, EitherOrderOfTheKindsGivesTheSameLines) {
    for (int from = 0; from <= 5; ++from) {
        for (int to = 0; to <= 5; ++to) {
            if (from <= 4 && to <= 4) {
                EXPECT_EQ(AuxLinesFor(*liquid, from, to, -1), AuxLinesFor(*liquid, to, from, -1))
                    << Pair(from, to, -1);
            }
            for (int gasCase = -2; gasCase <= 7; ++gasCase) {
                EXPECT_EQ(AuxLinesFor(*gas, from, to, gasCase), AuxLinesFor(*gas, to, from, gasCase))
                    << Pair(from, to, gasCase);
            }
        }
    }
}

TEST_F(AuxLines, KindsAndCasesOutsideTheQuantitysGiveNoLine) {
    struct Case {
        const char* name;
        AuxInputs lines;
    };
    const Case cases[] = {
        {"liquid kind 0", AuxLinesFor(*liquid, 0, 2, -1)},
        {"liquid kind 4", AuxLinesFor(*liquid, 1, 4, -1)},
        {"liquid equal kinds", AuxLinesFor(*liquid, 3, 3, -1)},
        {"gas kind 0", AuxLinesFor(*gas, 0, 1, 0)},
        {"gas kind 5", AuxLinesFor(*gas, 5, 1, 0)},
        {"gas equal kinds", AuxLinesFor(*gas, 3, 3, 2)},
        {"gas normal and standard", AuxLinesFor(*gas, 2, 4, 4)},
        {"gas no case", AuxLinesFor(*gas, 1, 2, -1)},
        {"gas case 6", AuxLinesFor(*gas, 1, 2, 6)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lines.count, 0) << c.name;
    }
}

TEST_F(AuxLines, AFromKindOutsideTheQuantitysEndsBeforeTheToKindIsRead) {
    EXPECT_EQ(AuxLinesFor(*liquid, 4, 5, -1).count, 0);
    EXPECT_EQ(AuxLinesFor(*liquid, 0, 5, -1).count, 0);
    EXPECT_THROW(AuxLinesFor(*liquid, 1, 5, -1), InvalidIntegerError);
    EXPECT_THROW(AuxLinesFor(*liquid, 5, 1, -1), InvalidIntegerError);
}

// The sheet's rows for every pair of gas-flow kinds and gas case: the data of the gas first, then
// its actual density, then its actual state.
TEST_F(AuxLines, GasFlowRowsInTheSheetsOrder) {
    using Rows = std::vector<AuxInput>;
    const Rows A3{Aux3}, A2{Aux2}, A1{Aux1}, M{MolarMass}, D{RelativeDensity}, None{};
    const Rows A1PTZ{Aux1, Aux4, Aux5, GasFactor}, A2PTZ{Aux2, Aux4, Aux5, GasFactor},
        A3PTZ{Aux3, Aux4, Aux5, GasFactor}, MPTZ{MolarMass, Aux4, Aux5, GasFactor},
        DPTZ{RelativeDensity, Aux4, Aux5, GasFactor}, PTZ{Aux4, Aux5, GasFactor}, A3A1{Aux3, Aux1},
        A2A1{Aux2, Aux1};
    struct Row {
        int low, high;
        Rows byCase[6];
    };
    const Row rows[] = {
        {1, 2, {A3, A2, A1PTZ, M, A1PTZ, D}},         {1, 4, {A3, A2, A1PTZ, M, A1PTZ, D}},
        {1, 3, {A3PTZ, A2PTZ, A1, MPTZ, None, DPTZ}}, {2, 3, {A3A1, None, A3A1, None, PTZ, None}},
        {3, 4, {None, A2A1, A2A1, None, PTZ, None}},
    };
    for (const Row& row : rows) {
        for (int gasCase = 0; gasCase < 6; ++gasCase) {
            EXPECT_EQ(Lines(AuxLinesFor(*gas, row.low, row.high, gasCase)), row.byCase[gasCase])
                << Pair(row.low, row.high, gasCase);
            EXPECT_EQ(Lines(AuxLinesFor(*gas, row.high, row.low, gasCase)), row.byCase[gasCase])
                << Pair(row.high, row.low, gasCase);
        }
    }
}

TEST_F(AuxLines, LiquidFlowAndViscosityRows) {
    struct Case {
        const char* shows;
        const TUnite* quantity;
        int from, to;
        std::vector<AuxInput> rows;
    };
    const Case cases[] = {
        {"liquid, kinds 1 and 2: the second density", liquid.get(), 1, 2, {Aux2}},
        {"liquid, kinds 3 and 1: the first density", liquid.get(), 3, 1, {Aux1}},
        {"liquid, kinds 3 and 2: the first density, then the second", liquid.get(), 3, 2, {Aux1, Aux2}},
        {"viscosity, kinds 1 and 2", viscosity.get(), 0, 1, {Aux1}},
        {"viscosity, one kind", viscosity.get(), 0, 2, {}},
        {"viscosity, the kind text with a blank differs", viscosity.get(), 0, 3, {Aux1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(AuxLinesFor(*c.quantity, c.from, c.to, -1)), c.rows) << c.shows;
    }
}

TEST_F(AuxLines, OtherQuantitiesHaveNone) {
    EXPECT_EQ(AuxLinesFor(*CreateQuantity(0), 0, 1, 0).count, 0);
}

} // namespace
