/*
 * Checks the tables that place the gas calculator's auxiliary inputs. For every pair of gas-flow
 * unit indices 0 to 3, and every gas condition TUnitDebG offers for that pair, the inputs
 * AuxInputsFor reports must match one layout from GasLayoutShowing, and a pair with no condition
 * must map to an empty layout. Other tests pin the row tops of chosen gas layouts and check the
 * density layouts by their inputs and list height. A set of inputs that no layout covers gives
 * nullptr. Before the suite runs, the fixture loads a small language with four gas-flow units.
 */
#include "fixture_language.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "windows/calculator/gas_layouts.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using enum AuxInput;

// Collects the inputs a layout places, ignoring their rows, so it compares as a set with Used;
// only the first count entries of shown are read.
std::set<AuxInput> Shown(const InputLayout& layout) {
    std::set<AuxInput> shown;
    for (int i = 0; i < layout.count; ++i) {
        shown.insert(layout.shown[static_cast<std::size_t>(i)].input);
    }
    return shown;
}

// The inputs a condition needs, as a set: duplicates collapse, so a layout matches on which inputs
// appear rather than on how often.
std::set<AuxInput> Used(const AuxInputs& needs) {
    return {needs.begin(), needs.end()};
}

// Gas flow with one unit of each kind 1 to 4.
class InputLayouts : public testing::Test {
protected:
    // Runs once for the suite and gives GasFlowQuantity four units whose last field is 1 to 4, so
    // the loops below have four units to pair.
    static void SetUpTestSuite() {
        std::vector<FixtureUnit> units;
        for (int kind = 1; kind <= 4; ++kind) {
            units.push_back({"u", "1", "1", "unit " + std::to_string(kind), std::to_string(kind)});
        }
        LoadQuantities({{GasFlowQuantity, units}});
    }
    // Releases the lists loaded in SetUpTestSuite, so the next suite starts without them.
    static void TearDownTestSuite() { FreeTextLists(); }
};

TEST_F(InputLayouts, EveryGasConditionOfEveryPairHasTheLayoutOfItsInputs) {
    TUnitDebG gas;
    // Counts every condition checked across all 16 pairs; the total of 46 asserted at the end
    // catches GasCasesFor offering more or fewer conditions.
    int layouts = 0;
    for (int from = 0; from < 4; ++from) {
        for (int to = 0; to < 4; ++to) {
            const GasCaseOffer offer = gas.GasCasesFor(from, to);
            for (int i = 0; i < offer.count; ++i) {
                const AuxInputs needs = gas.AuxInputsFor(from, to, offer.cases[static_cast<std::size_t>(i)]);
                const InputLayout* layout = GasLayoutShowing(needs);
                ASSERT_NE(layout, nullptr)
                    << from << "-" << to << " case " << offer.cases[static_cast<std::size_t>(i)];
                EXPECT_EQ(Shown(*layout), Used(needs))
                    << from << "-" << to << " case " << offer.cases[static_cast<std::size_t>(i)];
                ++layouts;
            }
            // A pair with no condition still asks for its inputs with case -1, and must get a
            // layout that shows nothing rather than nullptr.
            if (offer.count == 0) {
                const InputLayout* layout = GasLayoutShowing(gas.AuxInputsFor(from, to, -1));
                ASSERT_NE(layout, nullptr) << "no condition needed " << from << "-" << to;
                EXPECT_EQ(layout->count, 0);
            }
        }
    }
    EXPECT_EQ(layouts, 46);
}

// The inputs from the top down, each with the top of its row.
std::vector<std::pair<AuxInput, int>> Rows(const InputLayout& layout) {
    std::vector<std::pair<AuxInput, int>> rows;
    for (int i = 0; i < layout.count; ++i) {
        const InputPlacement& p = layout.shown[static_cast<std::size_t>(i)];
        rows.emplace_back(p.input, p.rowTop);
    }
    return rows;
}

// Rows step down the window by 32 pixels and the last one always ends at 680, so one input sits at
// 680, two at 648 and 680, and four start at 584 (680 - 3 * 32). The order comes from the layout,
// not from the request: in GasInputs45ZD, RelativeDensity is placed above GasFactor although it is
// asked for after it.
TEST(InputLayoutTable, EachLayoutPlacesItsInputsInOrder) {
    struct Case {
        const char* name;
        AuxInputs inputs;
        std::vector<std::pair<AuxInput, int>> rows;
    };
    const Case cases[] = {
        {"GasInputs3", {.count = 1, .inputs = {Aux3}}, {{Aux3, 680}}},
        {"GasInputs12", {.count = 2, .inputs = {Aux1, Aux2}}, {{Aux1, 648}, {Aux2, 680}}},
        {"GasInputs45ZD",
         {.count = 4, .inputs = {Aux4, Aux5, GasFactor, RelativeDensity}},
         {{Aux4, 584}, {Aux5, 616}, {RelativeDensity, 648}, {GasFactor, 680}}},
        {"GasInputs345Z",
         {.count = 4, .inputs = {Aux3, Aux4, Aux5, GasFactor}},
         {{Aux3, 584}, {Aux4, 616}, {Aux5, 648}, {GasFactor, 680}}},
    };
    for (const Case& c : cases) {
        const InputLayout* layout = GasLayoutShowing(c.inputs);
        ASSERT_NE(layout, nullptr) << c.name;
        EXPECT_EQ(Rows(*layout), c.rows) << c.name;
    }
    // No layout shows Aux2 together with Aux3, so the lookup gives nullptr rather than a nearby
    // layout.
    EXPECT_EQ(GasLayoutShowing({.count = 2, .inputs = {Aux2, Aux3}}), nullptr) << "no formula reads these";
}

TEST(InputLayoutTable, DensityLayoutsOfViscosityAndLiquidFlow) {
    struct Case {
        AuxInputs inputs;
        const char* name;
    };
    const Case cases[] = {
        {{}, "NoInputs"},
        {{.count = 1, .inputs = {Aux1}}, "DensityInputs1"},
        {{.count = 1, .inputs = {Aux2}}, "DensityInputs2"},
        {{.count = 2, .inputs = {Aux1, Aux2}}, "DensityInputs12"},
    };
    for (const Case& c : cases) {
        // Each density layout, the empty one included, must show exactly the requested inputs, and
        // every placed input keeps the list's height (KeepListHeight) instead of setting a row
        // count of its own.
        const InputLayout* layout = DensityLayoutShowing(c.inputs);
        ASSERT_NE(layout, nullptr) << c.name;
        EXPECT_EQ(Shown(*layout), Used(c.inputs)) << c.name;
        EXPECT_EQ(layout->count, c.inputs.count) << c.name;
        for (int i = 0; i < layout->count; ++i) {
            EXPECT_EQ(layout->shown[static_cast<std::size_t>(i)].listRows, KeepListHeight) << c.name;
        }
    }
    // Aux3 belongs to no density layout.
    EXPECT_EQ(DensityLayoutShowing({.count = 1, .inputs = {Aux3}}), nullptr);
}

} // namespace
