#include "results/ui/aux_lines.h"
#include "windows/calculator/gas_layouts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<int> SortedNumbers(const AuxLineList& list) {
    std::vector<int> numbers;
    for (AuxLine line : list) {
        numbers.push_back(static_cast<int>(line));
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

// The sheet lists what the calculator asked for: the same inputs for every pair and case, in the
// sheet's own order.
TEST(AuxLineLists, GasFlowListsTheInputsTheCalculatorAskedFor) {
    for (int from = 1; from <= 4; ++from) {
        for (int to = 1; to <= 4; ++to) {
            for (int gasCase = 0; gasCase <= 5; ++gasCase) {
                std::vector<int> asked;
                const GasLayout* layout =
                    GasPairNeedsNoData(from, to) ? nullptr : GasLayoutFor(gasCase, from, to);
                for (int i = 0; layout != nullptr && i < layout->count; ++i) {
                    asked.push_back(static_cast<int>(layout->handOver[static_cast<std::size_t>(i)]));
                }
                std::sort(asked.begin(), asked.end());
                EXPECT_EQ(SortedNumbers(GasFlowLineList(from, to, gasCase)), asked)
                    << Pair(from, to, gasCase);
            }
        }
    }
}

} // namespace
