#include "windows/calculator/gas_layouts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using enum GasInput;

std::set<GasInput> HandedOver(const GasLayout& layout) {
    return {layout.handOver.begin(), layout.handOver.begin() + layout.count};
}

std::set<GasInput> Shown(const GasLayout& layout) {
    std::set<GasInput> shown;
    for (int i = 0; i < layout.count; ++i) {
        shown.insert(layout.shown[static_cast<std::size_t>(i)].input);
    }
    return shown;
}

// What each formula of the gas-flow conversion reads, written out from its formula table:
// dA Aux1, dS Aux2, dN Aux3, P Aux4, T Aux5.
struct DataCase {
    const char* name;
    int fromKind;
    int toKind;
    int gasCase;
    std::set<GasInput> data;
};

const std::set<GasInput> ActualState{Aux4, Aux5, GasFactor};

const DataCase DataCases[] = {
    {"MassToNormalByNormalDensity", 1, 2, 0, {Aux3}},
    {"MassToNormalByStandardDensity", 1, 2, 1, {Aux2}},
    {"MassToNormalByActualDensity", 1, 2, 2, {Aux1, Aux4, Aux5, GasFactor}},
    {"MassToNormalByMolarMass", 1, 2, 3, {MolarMass}},
    {"MassToNormalByActualState", 1, 2, 4, {Aux1, Aux4, Aux5, GasFactor}},
    {"MassToNormalByRelativeDensity", 1, 2, 5, {RelativeDensity}},
    {"StandardToMassByStandardDensity", 4, 1, 1, {Aux2}},
    {"MassToActualByNormalDensity", 1, 3, 0, {Aux3, Aux4, Aux5, GasFactor}},
    {"MassToActualByStandardDensity", 1, 3, 1, {Aux2, Aux4, Aux5, GasFactor}},
    {"ActualToMassByActualDensity", 3, 1, 2, {Aux1}},
    {"MassToActualByMolarMass", 1, 3, 3, {MolarMass, Aux4, Aux5, GasFactor}},
    {"MassToActualByRelativeDensity", 1, 3, 5, {RelativeDensity, Aux4, Aux5, GasFactor}},
    {"NormalToActualByDensities", 2, 3, 0, {Aux1, Aux3}},
    {"ActualToNormalByActualDensity", 3, 2, 2, {Aux1, Aux3}},
    {"NormalToActualByActualState", 2, 3, 4, ActualState},
    {"ActualToStandardByStandardDensity", 3, 4, 1, {Aux1, Aux2}},
    {"StandardToActualByActualDensity", 4, 3, 2, {Aux1, Aux2}},
    {"ActualToStandardByActualState", 3, 4, 4, ActualState},
};

class GasLayoutData : public testing::TestWithParam<DataCase> {};

TEST_P(GasLayoutData, AsksForExactlyWhatTheFormulaReads) {
    const DataCase& c = GetParam();
    const GasLayout* layout = GasLayoutFor(c.gasCase, c.fromKind, c.toKind);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(HandedOver(*layout), c.data);
    EXPECT_EQ(Shown(*layout), c.data);
}

INSTANTIATE_TEST_SUITE_P(Formulas, GasLayoutData, testing::ValuesIn(DataCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GasConditions, OfferExactlyTheCasesThatHaveALayoutInListOrder) {
    struct Offer {
        int k1, k2;
        std::vector<int> cases;
    };
    const Offer offers[] = {
        {1, 2, {0, 1, 2, 3, 4, 5}},
        {4, 1, {0, 1, 2, 3, 4, 5}},
        {1, 3, {0, 1, 2, 3, 5}},
        {3, 2, {0, 2, 4}},
        {4, 3, {1, 2, 4}},
        {2, 4, {}},
        {3, 3, {}},
        {0, 3, {}},
        {1, 5, {}},
    };
    for (const Offer& o : offers) {
        GasConditionOffer offer = GasConditionsFor(o.k1, o.k2);
        std::vector<int> got(offer.cases.begin(), offer.cases.begin() + offer.count);
        EXPECT_EQ(got, o.cases) << o.k1 << "-" << o.k2;
        EXPECT_TRUE(
            std::all_of(offer.cases.begin() + offer.count, offer.cases.end(), [](int m) { return m == -1; }));
        for (int m = 0; m < 6; ++m) {
            bool offered = std::find(o.cases.begin(), o.cases.end(), m) != o.cases.end();
            EXPECT_EQ(GasLayoutFor(m, o.k1, o.k2) != nullptr, offered)
                << o.k1 << "-" << o.k2 << " case " << m;
        }
    }
}

TEST(GasConditions, PairsWithoutGasData) {
    EXPECT_TRUE(GasPairNeedsNoData(2, 4));
    EXPECT_TRUE(GasPairNeedsNoData(4, 2));
    EXPECT_TRUE(GasPairNeedsNoData(3, 3));
    EXPECT_FALSE(GasPairNeedsNoData(1, 2));
    EXPECT_FALSE(GasPairNeedsNoData(3, 4));
}

} // namespace
