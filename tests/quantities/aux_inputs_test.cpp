/*
 * Tests the auxiliary inputs the quantity classes ask for before a conversion: which gas data or
 * densities each pair of kinds and gas case needs, in what order they are handed over, how a set
 * value lands in its field and when a value counts as unusable. A fixture store is loaded by a
 * base class before the gas, liquid and viscosity members are built, and TearDown frees the lists
 * after each test. Further tests check caption items, unit queries on the loaded lists and the
 * reference unit of a factor.
 */
#include "base/errors.h"
#include "fixture_language.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using enum AuxInput;

// Gas flow: units 0 to 3 of kinds 1 to 4, unit 4 of kind 3 again, unit 5 of an unknown kind.
// Liquid flow: kinds 1, 2, 3 and a kind 4 no formula has. Viscosity: kinds "1", "2", "1" and
// " 1", which differs from "1" as a text.
struct FixtureStore {
    FixtureStore() {
        // Each row, as the unit-query test reads it: symbol, factor text, status code, name and
        // kind text. Density, pressure and temperature rows carry no kind text, so the density
        // quantity reports no kinds, and the density unit "bad" has the factor text "1,5", which
        // fails only when parsed.
        LoadQuantities({
            {GasFlowQuantity,
             {{"kg/s", "1", "1", "kilogram per second", "1"},
              {"Nm3/s", "1", "4", "normal cubic metre per second", "2"},
              {"m3/s", "1", "1", "cubic metre per second", "3"},
              {"Sm3/s", "1", "4", "standard cubic metre per second", "4"},
              {"L/s", "0.001", "4", "litre per second", "3"},
              {"x", "1", "0", "unknown", "5"}}},
            {LiquidFlowQuantity,
             {{"kg/s", "1", "1", "kilogram per second", "1"},
              {"m3/s", "1", "1", "cubic metre per second", "2"},
              {"kmol/s", "1", "1", "kilomole per second", "3"},
              {"y", "1", "0", "unknown", "4"}}},
            {ViscosityQuantity,
             {{"Pa.s", "1", "1", "pascal second", "1"},
              {"m2/s", "1", "1", "square metre per second", "2"},
              {"cP", "0.001", "4", "centipoise", "1"},
              {"z", "1", "0", "blank before the kind", " 1"}}},
            {DensityQuantity, {{"kg/m3", "1", "1", "kilogram per cubic metre"}, {"bad", "1,5", "0", "bad"}}},
            {PressureQuantity, {{"Pa", "1", "1", "pascal"}}},
            {TemperatureQuantity, {{"K", "1", "1", "kelvin"}}},
        });
    }
};

// The store first, so that the quantity members copy its lists.
class AuxInputTest : private FixtureStore, public ::testing::Test {
protected:
    // Freeing here lets the next test's fixture load its store into empty lists.
    void TearDown() override { FreeTextLists(); }

    // A set ignores order and would hide a duplicate, so tests that use it check the count
    // separately.
    std::set<AuxInput> Inputs(const AuxInputs& needs) { return {needs.begin(), needs.end()}; }

    TUnitDebG gas;
    TUnitDebL liquid;
    TUnitVisc viscosity;
};

// The calculator and the result sheet caption an input with the same item of list 15.
TEST(AuxCaptions, EachInputHasItsItemOfTheCalculatorsCaptions) {
    struct Case {
        AuxInput input;
        int item;
    };
    // The items do not follow the input numbers: Aux2 takes 11 and Aux3 takes 10.
    const Case cases[] = {{Aux1, 9},  {Aux2, 11},      {Aux3, 10},      {Aux4, 12},
                          {Aux5, 13}, {MolarMass, 16}, {GasFactor, 17}, {RelativeDensity, 18}};
    for (const Case& c : cases) {
        EXPECT_EQ(AuxCaptionItem(c.input), c.item) << static_cast<int>(c.input);
    }
    // The pressure box caption depends only on the absolute flag, 14 when ticked and 15 otherwise.
    EXPECT_EQ(PressureBoxCaptionItem(true), 14) << "absolute";
    EXPECT_EQ(PressureBoxCaptionItem(false), 15) << "relative";
}

// The value an AuxInputs holds beyond its count, and any other that names no input, has no
// caption: the lookup throws rather than read beside its table.
TEST(AuxCaptions, AValueThatNamesNoInputHasNone) {
    const AuxInputs none;
    // Inputs are numbered 1 to 8 elsewhere in these tests, so 9 and 255 lie beyond them.
    for (const AuxInput input : {none.inputs[0], static_cast<AuxInput>(9), static_cast<AuxInput>(255)}) {
        EXPECT_THROW(AuxCaptionItem(input), ListIndexError) << static_cast<int>(input);
    }
}

// What each formula of the gas-flow conversion reads, written out from its formula table:
// dA Aux1, dS Aux2, dN Aux3, P Aux4, T Aux5.
struct DataCase {
    // Used as the instance name, so it must be a valid test-name suffix.
    const char* name;
    // Kinds are 1-based here; the test subtracts 1 before calling AuxInputsFor.
    int fromKind;
    int toKind;
    int gasCase;
    std::set<AuxInput> data;
};

// Lets gtest print a failing parameter readably instead of as raw bytes.
void PrintTo(const DataCase& c, std::ostream* out) {
    *out << c.name << ": kind " << std::to_string(c.fromKind) << " to kind " << std::to_string(c.toKind)
         << ", gas case " << std::to_string(c.gasCase);
}

// Pressure, temperature and gas factor, the whole set read by the actual-state formulas between
// the volume kinds listed below.
const std::set<AuxInput> ActualState{Aux4, Aux5, GasFactor};

// Eighteen formulas written out; the list-agreement test below covers all 46 by varying each input
// instead.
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

class GasInputData : public AuxInputTest, public testing::WithParamInterface<DataCase> {};

TEST_P(GasInputData, AsksForExactlyWhatTheFormulaReads) {
    const DataCase& c = GetParam();
    // The first four gas units of the fixture carry kinds 1 to 4 in order, so kind k is index k -
    // 1 here.
    const AuxInputs needs = gas.AuxInputsFor(c.fromKind - 1, c.toKind - 1, c.gasCase);
    EXPECT_TRUE(needs.converts);
    EXPECT_EQ(Inputs(needs), c.data);
    // Compares with the set size, so an input listed twice makes count exceed it and fails.
    EXPECT_EQ(needs.count, static_cast<int>(c.data.size())) << "each input once";
}

INSTANTIATE_TEST_SUITE_P(Formulas, GasInputData, testing::ValuesIn(DataCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In every case here the order is ascending by input number, e.g. Aux4, Aux5 before MolarMass and
// GasFactor before RelativeDensity.
TEST_F(AuxInputTest, GasInputsAreHandedOverInTheCalculatorsOrder) {
    struct Case {
        int fromKind, toKind, gasCase;
        std::vector<AuxInput> order;
    };
    const Case cases[] = {
        {3, 4, 1, {Aux1, Aux2}},
        {2, 3, 0, {Aux1, Aux3}},
        {1, 3, 0, {Aux3, Aux4, Aux5, GasFactor}},
        {1, 3, 3, {Aux4, Aux5, MolarMass, GasFactor}},
        {1, 3, 5, {Aux4, Aux5, GasFactor, RelativeDensity}},
        {1, 2, 2, {Aux1, Aux4, Aux5, GasFactor}},
    };
    for (const Case& c : cases) {
        const AuxInputs needs = gas.AuxInputsFor(c.fromKind - 1, c.toKind - 1, c.gasCase);
        EXPECT_EQ(std::vector<AuxInput>(needs.begin(), needs.end()), c.order)
            << c.fromKind << "-" << c.toKind << " case " << c.gasCase;
    }
}

// Each input a formula is said to read changes its result, and no other datum does: the input
// lists agree with the formulas themselves, not only with the table above.
TEST_F(AuxInputTest, GasInputListsAgreeWithTheFormulas) {
    // Index i holds the base value of input i; index 0 is unused because inputs start at 1.
    const long double base[] = {0, 1.2L, 1.3L, 1.4L, 200000, 300, 16, 0.95L, 0.55L};
    auto setAll = [&](AuxInput changed) {
        for (int i = 1; i <= 8; ++i) {
            const auto input = static_cast<AuxInput>(i);
            // 2.5 differs from every base value, so a formula that reads the changed input gives
            // another result.
            gas.SetAuxValue(input, input == changed ? 2.5L : base[i]);
        }
    };
    int formulas = 0;
    for (int from = 1; from <= 4; ++from) {
        for (int to = 1; to <= 4; ++to) {
            for (int gasCase = 0; gasCase < 6; ++gasCase) {
                const AuxInputs needs = gas.AuxInputsFor(from - 1, to - 1, gasCase);
                // A pair that cannot convert, or needs no data, has nothing to vary.
                if (!needs.converts || needs.count == 0) {
                    continue;
                }
                ++formulas;
                // Chooses the case and ticks absolute pressure, so Aux4 is read as 200000
                // absolute.
                gas.Conditions = {gasCase, true};
                // AuxInput{} is 0, which no loop index matches, so every input takes its base
                // value.
                setAll(AuxInput{});
                // Convert takes 1-based kinds, unlike AuxInputsFor above; it converts the value 10
                // with 6 digits.
                gas.Convert(from, to, 6, 10, 1, 1);
                const long double reference = gas.Result;
                for (int i = 1; i <= 8; ++i) {
                    const auto input = static_cast<AuxInput>(i);
                    setAll(input);
                    gas.Convert(from, to, 6, 10, 1, 1);
                    // A result that moves must mean the input is listed, and a listed input must
                    // move the result.
                    EXPECT_EQ(gas.Result != reference, needs.Uses(input))
                        << from << "->" << to << " case " << gasCase << " input " << i;
                }
            }
        }
    }
    // The same 46 formulas the round-trip test in the gas-flow tests counts.
    EXPECT_EQ(formulas, 46);
}

TEST_F(AuxInputTest, GasConditionsOfferTheCasesWithAFormulaInListOrder) {
    struct Offer {
        int from, to;
        std::vector<int> cases;
    };
    const Offer offers[] = {
        {0, 1, {0, 1, 2, 3, 4, 5}},
        {3, 0, {0, 1, 2, 3, 4, 5}},
        {0, 2, {0, 1, 2, 3, 5}},
        {2, 1, {0, 2, 4}},
        {3, 4, {1, 2, 4}},
        {1, 3, {}},
        {2, 4, {}},
        {5, 2, {}},
    };
    for (const Offer& o : offers) {
        // Here the arguments are 0-based, so {0, 1} is kind 1 to kind 2 and 5 is the fixture's
        // unknown kind.
        const GasCaseOffer offer = gas.GasCasesFor(o.from, o.to);
        EXPECT_EQ(std::vector<int>(offer.cases.begin(), offer.cases.begin() + offer.count), o.cases)
            << o.from << "-" << o.to;
        // Slots past count hold -1, so a reader that ignores count never sees a stray case.
        EXPECT_TRUE(
            std::all_of(offer.cases.begin() + offer.count, offer.cases.end(), [](int m) { return m == -1; }));
        for (int m = 0; m < 6; ++m) {
            const bool offered = std::find(o.cases.begin(), o.cases.end(), m) != o.cases.end();
            // Ties the offer to the input lists: a case is offered exactly when it converts and
            // reads some data.
            const AuxInputs needs = gas.AuxInputsFor(o.from, o.to, m);
            EXPECT_EQ(needs.converts && needs.count > 0, offered) << o.from << "-" << o.to << " case " << m;
        }
    }
    // A quantity that takes no gas case offers none.
    EXPECT_EQ(liquid.GasCasesFor(0, 1).count, 0);
}

TEST_F(AuxInputTest, GasPairsWithoutGasDataOrWithoutAFormula) {
    // GasPairNeedsNoData takes 1-based kinds, so 2 and 4 are normal and standard volume; the table
    // below uses 0-based kinds.
    EXPECT_TRUE(GasPairNeedsNoData(2, 4));
    EXPECT_TRUE(GasPairNeedsNoData(4, 2));
    EXPECT_TRUE(GasPairNeedsNoData(3, 3));
    EXPECT_FALSE(GasPairNeedsNoData(1, 2));
    EXPECT_FALSE(GasPairNeedsNoData(3, 4));
    struct Case {
        const char* shows;
        int from, to, gasCase;
        bool converts;
    };
    const Case cases[] = {
        {"normal to standard, no case", 1, 3, -1, true},
        {"same kind", 2, 4, 3, true},
        {"a case is needed", 0, 1, -1, false},
        {"case without a formula", 0, 2, 4, false},
        {"kind 5", 5, 0, 2, false},
        {"case beyond 5", 0, 1, 6, false},
    };
    for (const Case& c : cases) {
        const AuxInputs needs = gas.AuxInputsFor(c.from, c.to, c.gasCase);
        EXPECT_EQ(needs.converts, c.converts) << c.shows;
        // No row asks for inputs, whether it converts or is refused.
        EXPECT_EQ(needs.count, 0) << c.shows;
    }
}

TEST_F(AuxInputTest, DensitiesOfLiquidFlowAndViscosity) {
    struct Case {
        const char* shows;
        TUnite* quantity;
        int from, to;
        bool converts;
        std::vector<AuxInput> inputs;
    };
    // Arguments are unit indices of the fixture: viscosity units 0 and 2 both have kind "1", and
    // units 0 and 3 differ because " 1" is compared as text.
    const Case cases[] = {
        {"liquid, same kind", &liquid, 1, 1, true, {}},
        {"liquid, kinds 1 and 2: the second density", &liquid, 0, 1, true, {Aux2}},
        {"liquid, kinds 3 and 1: the first density", &liquid, 2, 0, true, {Aux1}},
        {"liquid, kinds 2 and 3: both", &liquid, 1, 2, true, {Aux1, Aux2}},
        {"liquid, kind 4", &liquid, 0, 3, false, {}},
        {"viscosity, same kind", &viscosity, 0, 2, true, {}},
        {"viscosity, kinds 1 and 2", &viscosity, 1, 0, true, {Aux1}},
        {"viscosity compares the kind texts", &viscosity, 0, 3, true, {Aux1}},
        {"length has none", nullptr, 0, 0, true, {}},
    };
    auto length = CreateQuantity(0);
    for (const Case& c : cases) {
        // A null quantity stands for the length quantity built here.
        TUnite& q = c.quantity ? *c.quantity : *length;
        const AuxInputs needs = q.AuxInputsFor(c.from, c.to, -1);
        EXPECT_EQ(needs.converts, c.converts) << c.shows;
        EXPECT_EQ(std::vector<AuxInput>(needs.begin(), needs.end()), c.inputs) << c.shows;
    }
    // The liquid list has four units, so 9 is outside it.
    EXPECT_THROW(liquid.AuxInputsFor(0, 9, -1), ListIndexError);
}

TEST_F(AuxInputTest, AuxiliaryQuantitiesAndValues) {
    auto length = CreateQuantity(0);
    EXPECT_EQ(length->AuxQuantityCount(), 0);
    EXPECT_EQ(viscosity.AuxQuantityCount(), 1);
    EXPECT_EQ(liquid.AuxQuantityCount(), 2);
    EXPECT_EQ(gas.AuxQuantityCount(), 5);
    EXPECT_TRUE(gas.TakesGasCase());
    EXPECT_FALSE(liquid.TakesGasCase());
    for (int slot = 1; slot <= 5; ++slot) {
        // Slots 1 to 3 are densities, 4 pressure, 5 temperature; 0 and 6 lie outside and throw.
        const int expected = slot <= 3 ? DensityQuantity : slot == 4 ? PressureQuantity : TemperatureQuantity;
        EXPECT_EQ(CreateAuxQuantity(slot)->MenuIndex(), expected) << slot;
    }
    EXPECT_THROW(CreateAuxQuantity(0), ListIndexError);
    EXPECT_THROW(CreateAuxQuantity(6), ListIndexError);

    viscosity.SetAuxValue(Aux1, 1000);
    // Viscosity keeps Aux1 as it is; the liquid densities below are stored divided by 1000, so
    // 2000 becomes 2 and 3000 becomes 3.
    EXPECT_EQ(viscosity.Density, 1000);
    viscosity.SetAuxValue(Aux2, 7);
    EXPECT_EQ(viscosity.Density, 1000) << "an input viscosity does not use";
    liquid.SetAuxValue(Aux1, 2000);
    liquid.SetAuxValue(Aux2, 3000);
    EXPECT_EQ(liquid.Density1, 2);
    EXPECT_EQ(liquid.Density2, 3);
    // The field order follows input numbers 1 to 8, so fields[i - 1] receives input i.
    const long double* fields[] = {&gas.ActualDensity, &gas.StandardDensity, &gas.NormalDensity,
                                   &gas.Pressure,      &gas.Temperature,     &gas.MolarMass,
                                   &gas.GasFactor,     &gas.RelativeDensity};
    for (int i = 1; i <= 8; ++i) {
        gas.SetAuxValue(static_cast<AuxInput>(i), i * 100.0L);
        EXPECT_EQ(*fields[i - 1], i * 100.0L) << i;
    }
}

// A value no physical state has counts as missing, as 0 does: no result, and nothing to divide by.
TEST_F(AuxInputTest, UnphysicalValuesAreNotUsable) {
    struct Case {
        const char* shows;
        TUnite* quantity;
        AuxInput input;
        long double value;
        bool absolute;
        bool usable;
    };
    // Densities, molar mass, gas factor and temperature must be above 0; a relative pressure adds
    // one atmosphere, so -50000 passes while -101325 and below fail.
    const Case cases[] = {
        {"a density", &viscosity, Aux1, 998.2L, false, true},
        {"a density of 0", &viscosity, Aux1, 0, false, false},
        {"a negative density", &viscosity, Aux1, -800, false, false},
        {"a negative first density", &liquid, Aux1, -800, false, false},
        {"a tiny second density", &liquid, Aux2, 1e-30L, false, true},
        {"a negative actual density", &gas, Aux1, -1.2L, false, false},
        {"a negative normal density", &gas, Aux3, -1.2L, false, false},
        {"a negative molar mass", &gas, MolarMass, -28.96L, false, false},
        {"a gas factor of 0", &gas, GasFactor, 0, false, false},
        {"a negative relative density", &gas, RelativeDensity, -1, false, false},
        {"absolute zero", &gas, Aux5, 0, false, false},
        {"below absolute zero", &gas, Aux5, -26.85L, false, false},
        {"just above absolute zero", &gas, Aux5, 0.001L, false, true},
        {"absolute pressure", &gas, Aux4, 100000, true, true},
        {"absolute pressure 0", &gas, Aux4, 0, true, false},
        {"negative absolute pressure", &gas, Aux4, -5, true, false},
        {"relative pressure 0 is one atmosphere", &gas, Aux4, 0, false, true},
        {"relative pressure above vacuum", &gas, Aux4, -50000, false, true},
        {"relative pressure of vacuum", &gas, Aux4, -101325, false, false},
        {"relative pressure below vacuum", &gas, Aux4, -200000, false, false},
    };
    for (const Case& c : cases) {
        // One input, value and conditions per case; -1 chooses no gas case, leaving only the
        // absolute flag.
        const AuxInputs needs{.count = 1, .inputs = {c.input}};
        // SetAuxValues reports whether every handed-over value is usable.
        EXPECT_EQ(c.quantity->SetAuxValues(needs, {c.value}, {-1, c.absolute}), c.usable) << c.shows;
    }
}

TEST_F(AuxInputTest, UnitQueriesReadTheQuantitysOwnLists) {
    EXPECT_EQ(gas.UnitCount(), 6);
    EXPECT_EQ(gas.KindCount(), 4);
    // The kind texts are kept per unit as written, including the repeated "3".
    EXPECT_EQ(gas.Kinds, (std::vector<std::string>{"1", "2", "3", "4", "3", "5"}));
    EXPECT_EQ(gas.Kind(4), 3);
    EXPECT_EQ(viscosity.KindText(3), " 1");
    // The leading blank makes " 1" an invalid integer, though KindText returns it.
    EXPECT_THROW(viscosity.Kind(3), InvalidIntegerError);
    // The gas list has six units, 0 to 5.
    EXPECT_THROW(gas.Kind(6), ListIndexError);
    // Factor 4 parses "0.001" of L/s; status code 1 is the "4" of Nm3/s.
    EXPECT_EQ(gas.Factor(4), 0.001L);
    EXPECT_EQ(gas.StatusCode(1), 4);
    auto density = CreateQuantity(DensityQuantity);
    EXPECT_EQ(density->KindCount(), 0);
    EXPECT_TRUE(density->Kinds.empty());
    EXPECT_THROW(density->KindText(0), ListIndexError);
    try {
        density->Factor(1);
        ADD_FAILURE() << "no error for the factor 1,5";
    } catch (const InvalidFloatError& e) {
        EXPECT_STREQ(e.what(), "\"1,5\" is an invalid float");
    }
    // A bad factor fails only when its unit is converted.
    EXPECT_EQ(density->ConvertUnits(0, 0, 4, 2), "2");
    EXPECT_THROW(density->ConvertUnits(1, 0, 4, 2), InvalidFloatError);
    // The failed conversion leaves Result at 2 from the one before it.
    EXPECT_EQ(density->Result, 2);
}

// The reference of a unit's factor: unit 0, or the first unit of the unit's kind group at the
// place the language layout fixes, whatever kinds the file writes there.
TEST_F(AuxInputTest, ReferenceUnits) {
    // A larger store for this test alone; the quantities built below read it, the fixture members
    // keep their own lists.
    LoadQuantities({{LiquidFlowQuantity, std::vector<FixtureUnit>(40, {"u", "1", "1", "unit", "1"})},
                    {GasFlowQuantity, std::vector<FixtureUnit>(30, {"u", "1", "1", "unit", "1"})},
                    {ViscosityQuantity, std::vector<FixtureUnit>(10, {"u", "1", "1", "unit", "2"})},
                    {0, std::vector<FixtureUnit>(3, {"m", "1", "1", "metre"})}});
    TUnitDebL flow;
    TUnitDebG gasFlow;
    TUnitVisc visc;
    auto length = CreateQuantity(0);
    struct Case {
        TUnite* quantity;
        int unit;
        int reference;
    };
    // Groups start at 8 and 31 for liquid flow, at 7, 13 and 23 for gas flow and at 7 for
    // viscosity; units below the first group refer to unit 0.
    const Case cases[] = {
        {&flow, 7, 0},    {&flow, 8, 8},     {&flow, 30, 8},       {&flow, 31, 31},    {&flow, 39, 31},
        {&gasFlow, 6, 0}, {&gasFlow, 12, 7}, {&gasFlow, 13, 13},   {&gasFlow, 22, 13}, {&gasFlow, 23, 23},
        {&visc, 6, 0},    {&visc, 7, 7},     {length.get(), 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.quantity->ReferenceUnit(c.unit), c.reference)
            << c.quantity->MenuIndex() << " unit " << c.unit;
    }
    // Three length units, so 3 and -1 are outside the list.
    EXPECT_THROW(length->ReferenceUnit(3), ListIndexError);
    EXPECT_THROW(length->ReferenceUnit(-1), ListIndexError);
}

} // namespace
