#include "base/errors.h"
#include "quantities/unite.h"
#include "windows/results/aux_lines.h"
#include "sheet_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<int> SortedNumbers(const AuxInput* begin, const AuxInput* end) {
    std::vector<int> numbers;
    for (const AuxInput* input = begin; input != end; ++input) {
        numbers.push_back(static_cast<int>(*input));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::string Pair(int from, int to, int gasCase) {
    return std::to_string(from) + " -> " + std::to_string(to) + " case " + std::to_string(gasCase);
}

TEST(AuxLineLists, EitherOrderOfTheKindsGivesTheSameLines) {
    for (int from = -1; from <= 6; ++from) {
        for (int to = -1; to <= 6; ++to) {
            EXPECT_EQ(LiquidFlowLineList(from, to), LiquidFlowLineList(to, from)) << Pair(from, to, 0);
            for (int gasCase = -2; gasCase <= 7; ++gasCase) {
                EXPECT_EQ(GasFlowLineList(from, to, gasCase), GasFlowLineList(to, from, gasCase))
                    << Pair(from, to, gasCase);
            }
        }
    }
}

TEST(AuxLineLists, KindsAndCasesOutsideTheQuantitysGiveNoLine) {
    struct Case {
        const char* name;
        AuxLineList lines;
    };
    const Case cases[] = {
        {"liquid kind 0", LiquidFlowLineList(0, 2)},
        {"liquid kind 4", LiquidFlowLineList(1, 4)},
        {"liquid equal kinds", LiquidFlowLineList(3, 3)},
        {"gas kind 0", GasFlowLineList(0, 1, 0)},
        {"gas kind 5", GasFlowLineList(5, 1, 0)},
        {"gas equal kinds", GasFlowLineList(3, 3, 2)},
        {"gas normal and standard", GasFlowLineList(2, 4, 4)},
        {"gas no case", GasFlowLineList(1, 2, -1)},
        {"gas case 6", GasFlowLineList(1, 2, 6)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lines.count, 0) << c.name;
    }
}

class AuxLinesOfAQuantity : public SheetTest {};

// The sheet lists what the calculator asked for, which is the quantity's answer: the same inputs
// for every pair of units and every case, in the sheet's own order.
TEST_F(AuxLinesOfAQuantity, AreTheInputsTheQuantityUsesForThePair) {
    for (int quantity : {ViscosityQuantity, LiquidFlowQuantity, GasFlowQuantity}) {
        MakeQuantities(quantity);
        const TUnite& q = *CurrentQuantity;
        for (int from = 0; from < q.UnitCount(); ++from) {
            for (int to = 0; to < q.UnitCount(); ++to) {
                for (int gasCase = -1; gasCase <= 5; ++gasCase) {
                    const std::string where = std::string(q.Names[static_cast<std::size_t>(from)]) + " -> " +
                                              q.Names[static_cast<std::size_t>(to)] + " case " +
                                              std::to_string(gasCase);
                    AuxInputs uses;
                    try {
                        uses = q.AuxInputsFor(from, to, gasCase);
                    } catch (const InvalidIntegerError&) {
                        continue; // the fixture's kinds that are no number
                    }
                    const AuxLineList lines = AuxLinesFor(q, from, to, gasCase);
                    EXPECT_EQ(SortedNumbers(lines.begin(), lines.end()),
                              uses.converts ? SortedNumbers(uses.begin(), uses.end()) : std::vector<int>{})
                        << where;
                }
            }
        }
    }
}

TEST_F(AuxLinesOfAQuantity, OtherQuantitiesHaveNone) {
    MakeQuantities(Length);
    EXPECT_EQ(AuxLinesFor(*CurrentQuantity, 0, 1, 0).count, 0);
}

} // namespace
