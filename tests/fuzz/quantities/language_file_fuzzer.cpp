// A language file that loads and passes the start-up's check is taken through what the core does
// with it: every list read back, every quantity and auxiliary quantity set up, conversions
// between their first units (every gas case, both pressure modes), every factor formatted. An
// error of the program's own is a defined outcome; a crash, a hang, an allocation beyond the
// limit or any other exception is a fault.
#include "base/errors.h"
#include "base/number_format.h"
#include "quantities/language_check.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

template <class Step>
void Reported(Step&& step) {
    try {
        step();
    } catch (const VkError&) {
        // The message the error dialog shows: a defined result for a bad file.
    }
}

// The calculator's digit buttons, and what the unit details and the hand-over write with.
constexpr int ShownDigits[] = {3, 4, 5, 6};

void ReadEveryList(std::size_t size) {
    std::size_t total = 0;
    for (int list = 0; list < TextListCount; ++list) {
        for (int item = 0; item < TextCount(list); ++item) {
            total += TextItem(list, item).size();
        }
    }
    if (total > size) {
        __builtin_trap();
    }
}

void Format(int digits, bool forceExponent, long double x) {
    const std::string text = FormatNumber(digits, forceExponent, x);
    // A mantissa of at most 15 digits, a sign, a point and " E-4951" at the most.
    if (text.empty() || text.size() > 40) {
        __builtin_trap();
    }
}

void FormatEveryWay(long double factor) {
    for (int digits : ShownDigits) {
        Format(digits, false, factor);
        Format(digits, true, factor);
    }
    Format(TextDigits, false, factor);
}

// Every factor as the calculator reads it (strictly) and as the unit details read it (a text
// that is no number being 0), written as the results, the unit details and the hand-over write.
void FormatEveryFactor(const TUnite& q) {
    for (int unit = 0; unit < q.UnitCount(); ++unit) {
        Reported([&] { FormatEveryWay(q.Factor(unit)); });
    }
    for (const std::string& text : q.Factors) {
        FormatEveryWay(ParseNumber(text));
    }
}

// The first rows of the unit lists and, where units have kinds, the first unit of each group:
// the pairs that reach every rule of the quantity.
std::vector<int> FirstUnits(const TUnite& q) {
    const int rows = q.MenuIndex() == TemperatureQuantity ? 5 : 2;
    std::vector<int> units;
    for (int unit = 0; unit < std::min(rows, q.UnitCount()); ++unit) {
        units.push_back(unit);
    }
    const KindGroups& groups = QuantityTable[static_cast<std::size_t>(q.MenuIndex())].kinds;
    for (int g = 0; g < groups.count; ++g) {
        const int start = groups.starts[static_cast<std::size_t>(g)];
        if (start < q.UnitCount() && std::find(units.begin(), units.end(), start) == units.end()) {
            units.push_back(start);
        }
    }
    return units;
}

// What the calculator and the unit details show of a unit.
void ShowUnit(const TUnite& q, int unit) {
    Reported([&] { (void)q.Symbol(unit); });
    Reported([&] { (void)q.Name(unit); });
    Reported([&] { (void)q.StatusCode(unit); });
    Reported([&] { (void)q.Symbol(q.ReferenceUnit(unit)); });
    if (q.KindCount() > 0) {
        Reported([&] { (void)q.Kind(unit); });
    }
}

// What the calculator holds while a quantity is open, and what its gas-condition list and
// pressure box say.
struct Calculator {
    std::unique_ptr<TUnite> quantity;
    std::array<std::unique_ptr<TUnite>, 6> aux;
    GasConditions gas;
};

// The value an input hands over: an auxiliary value of 1 in its unit `auxUnit` converted to the
// unit 0 of its quantity, or a typed number.
long double AuxValue(Calculator& c, AuxInput input, int auxUnit) {
    if (!HasUnitList(input)) {
        return input == AuxInput::MolarMass ? 28.96L : 1;
    }
    TUnite& aux = *c.aux[static_cast<std::size_t>(AuxSlot(input))];
    return aux.AuxValueInUnit0(std::min(auxUnit, aux.UnitCount() - 1), 1);
}

// One conversion as the calculator's Compute runs it, the auxiliary values in their unit
// auxUnit.
void Compute(Calculator& c, int from, int to, int auxUnit) {
    TUnite& q = *c.quantity;
    const AuxInputs needs = q.AuxInputsFor(from, to, c.gas.gasCase);
    if (!needs.converts) {
        return;
    }
    AuxValues auxValues{};
    for (int i = 0; i < needs.count; ++i) {
        auxValues[static_cast<std::size_t>(i)] =
            AuxValue(c, needs.inputs[static_cast<std::size_t>(i)], auxUnit);
    }
    if (!q.SetAuxValues(needs, auxValues, c.gas)) {
        return;
    }
    const long double values[] = {1, 1000, q.ConvertsZero() ? 0.0L : 0.5L};
    for (long double value : values) {
        Reported([&] {
            (void)q.ConvertUnits(from, to, 4, value);
            for (int digits : ShownDigits) {
                (void)q.FormatResult(digits);
            }
        });
    }
}

void ConvertPair(Calculator& c, int from, int to) {
    for (int auxUnit = 0; auxUnit < 2; ++auxUnit) {
        if (!c.quantity->TakesGasCase()) {
            Reported([&] { Compute(c, from, to, auxUnit); });
            continue;
        }
        // Every row the gas-condition list offers for the pair, and none chosen.
        GasCaseOffer offer;
        Reported([&] { offer = c.quantity->GasCasesFor(from, to); });
        for (int row = -1; row < offer.count; ++row) {
            for (bool ticked : {false, true}) {
                c.gas.gasCase = row < 0 ? -1 : offer.cases[static_cast<std::size_t>(row)];
                c.gas.absolutePressure = ticked;
                Reported([&] { Compute(c, from, to, auxUnit); });
            }
        }
    }
}

// The set-up of the calculator for quantity q with its auxiliary quantities, then conversions
// between the first units.
void SetUpAndConvert(int q) {
    Calculator c;
    c.quantity = CreateQuantity(q);
    FormatEveryFactor(*c.quantity);
    for (int n = 1; n <= c.quantity->AuxQuantityCount(); ++n) {
        c.aux[static_cast<std::size_t>(n)] = CreateAuxQuantity(n);
        const TUnite& aux = *c.aux[static_cast<std::size_t>(n)];
        for (int unit : FirstUnits(aux)) {
            ShowUnit(aux, unit);
        }
    }
    const std::vector<int> units = FirstUnits(*c.quantity);
    for (int unit : units) {
        ShowUnit(*c.quantity, unit);
    }
    for (int from : units) {
        for (int to : units) {
            ConvertPair(c, from, to);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreeTextLists();
    CreateTextLists();
    const bool loaded = LoadLanguageBytes(std::span<const std::uint8_t>(data, size));
    ReadEveryList(size);
    if (LanguageProblem(loaded).empty()) {
        for (int q = 0; q < QuantityTotal; ++q) {
            Reported([&] { SetUpAndConvert(q); });
        }
    }
    FreeTextLists();
    return 0;
}
