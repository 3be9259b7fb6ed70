#include "quantities/unite.h"

#include "base/errors.h"
#include "base/number_format.h"
#include "quantities/text_store.h"

#include <cfloat>
#include <cmath>

std::unique_ptr<TUnite> CurrentQuantity;
std::array<std::unique_ptr<TUnite>, 6> AuxQuantities;

long double CheckedDivide(long double a, long double b) {
    if (b == 0) {
        throw DivisionByZeroError();
    }
    return a / b;
}

long double CheckedSingleRange(long double r) {
    // Written so that a NaN fails too: it only comes from an overflow further up.
    if (!(std::fabs(r) <= static_cast<long double>(FLT_MAX))) {
        throw FloatOverflowError();
    }
    return r;
}

namespace {

const std::string& ItemOf(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        throw ListIndexError(index);
    }
    return list[static_cast<std::size_t>(index)];
}

} // namespace

TUnite::TUnite(int menuIndex) : TUnite(menuIndex, QuantityAt(menuIndex)) {}

TUnite::TUnite(int menuIndex, const QuantityLayout& row)
    : Category(row.category), Quantity(row.position), Symbols(TextListItems(row.firstList)),
      Factors(TextListItems(row.firstList + 1)), StatusCodes(TextListItems(row.firstList + 2)),
      Names(TextListItems(row.firstList + 3)),
      Kinds(row.kindsList == NoKindsList ? std::vector<std::string>() : TextListItems(row.kindsList)),
      menuIndex_(menuIndex) {}

TUnite::~TUnite() = default;

long double TUnite::Factor(int unit) const {
    return StrToFloatStrict(ItemOf(Factors, unit));
}

int TUnite::StatusCode(int unit) const {
    return StrToIntStrict(ItemOf(StatusCodes, unit));
}

const std::string& TUnite::Symbol(int unit) const {
    return ItemOf(Symbols, unit);
}

const std::string& TUnite::Name(int unit) const {
    return ItemOf(Names, unit);
}

int TUnite::KindCount() const {
    return QuantityTable[static_cast<std::size_t>(menuIndex_)].kinds.count;
}

const std::string& TUnite::KindText(int unit) const {
    return ItemOf(Kinds, unit);
}

int TUnite::Kind(int unit) const {
    return StrToIntStrict(KindText(unit));
}

int TUnite::ReferenceUnit(int unit) const {
    if (unit < 0 || unit >= UnitCount()) {
        throw ListIndexError(unit);
    }
    const KindGroups& groups = QuantityTable[static_cast<std::size_t>(menuIndex_)].kinds;
    int reference = 0;
    for (int g = 0; g < groups.count; ++g) {
        const int start = groups.starts[static_cast<std::size_t>(g)];
        if (unit >= start) {
            reference = start;
        }
    }
    return reference;
}

GasCaseOffer TUnite::GasCasesFor(int fromUnit, int toUnit) const {
    (void)fromUnit;
    (void)toUnit;
    return {};
}

AuxInputs TUnite::AuxInputsFor(int fromUnit, int toUnit, int gasCase) const {
    (void)fromUnit;
    (void)toUnit;
    (void)gasCase;
    return {};
}

bool TUnite::AuxValueUsable(AuxInput input, long double value) const {
    (void)input;
    // No density, molar mass, gas factor, relative density or absolute temperature of a real
    // state is 0 or below; the formulas divide by most of them.
    return value > 0;
}

void TUnite::SetAuxValue(AuxInput input, long double value) {
    (void)input;
    (void)value;
}

bool TUnite::SetAuxValues(const AuxInputs& needs, const AuxValues& values, const GasConditions& conditions) {
    SetGasConditions(conditions);
    for (int i = 0; i < needs.count; ++i) {
        if (!AuxValueUsable(needs.inputs[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    for (int i = 0; i < needs.count; ++i) {
        SetAuxValue(needs.inputs[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(i)]);
    }
    return true;
}

void TUnite::SetGasConditions(const GasConditions& conditions) {
    (void)conditions;
}

std::string TUnite::ConvertUnits(int fromUnit, int toUnit, int digits, long double value) {
    const long double v = CheckedSingleRange(value);
    const long double factorFrom = CheckedSingleRange(Factor(fromUnit));
    const long double factorTo = CheckedSingleRange(Factor(toUnit));
    if (KindCount() == 0) {
        return Convert(fromUnit, toUnit, digits, v, factorFrom, factorTo);
    }
    const int fromKind = Kind(fromUnit);
    const int toKind = Kind(toUnit);
    return Convert(fromKind, toKind, digits, v, factorFrom, factorTo);
}

long double TUnite::AuxValueInUnit0(int unit, long double value) {
    return ParseShownNumber(ConvertUnits(unit, 0, TextDigits, value));
}

void TUnite::StoreResult(long double r) {
    Result = CheckedSingleRange(r);
}

std::string TUnite::Convert(int fromIndex, int toIndex, int digits, long double value, long double factorFrom,
                            long double factorTo) {
    (void)fromIndex;
    (void)toIndex;
    StoreResult(CheckedDivide(factorFrom * value, factorTo));
    return FormatResult(digits);
}

std::string TUnite::FormatResult(int digits) const {
    return FormatNumber(digits, false, Result);
}

namespace {

template <class T>
std::unique_ptr<TUnite> Make() {
    return std::make_unique<T>();
}

using Maker = std::unique_ptr<TUnite> (*)();

template <class... Classes>
struct ClassList {
    // Each class at the menu position of its row of the quantity table.
    static constexpr std::array<Maker, QuantityTotal> Makers() {
        std::array<Maker, QuantityTotal> makers{};
        ((makers[static_cast<std::size_t>(Classes::TableRow)] = &Make<Classes>), ...);
        return makers;
    }
    static constexpr bool OneClassPerRow() {
        std::array<bool, QuantityTotal> taken{};
        ((taken[static_cast<std::size_t>(Classes::TableRow)] = true), ...);
        for (bool t : taken) {
            if (!t) {
                return false;
            }
        }
        return sizeof...(Classes) == QuantityTotal;
    }
};

#define VK_CLASS_IN_LIST(ClassName) ClassName,
using QuantityClasses =
    ClassList<VK_FACTOR_QUANTITIES(VK_CLASS_IN_LIST) TUnitTemp, TUnitDebL, TUnitDebG, TUnitVisc>;
#undef VK_CLASS_IN_LIST
static_assert(QuantityClasses::OneClassPerRow(), "every row of the quantity table has its own class");

constexpr std::array<Maker, QuantityTotal> Makers = QuantityClasses::Makers();

} // namespace

std::unique_ptr<TUnite> CreateQuantity(int menuIndex) {
    if (menuIndex < 0 || menuIndex >= static_cast<int>(Makers.size())) {
        throw ListIndexError(menuIndex);
    }
    return Makers[static_cast<std::size_t>(menuIndex)]();
}

std::unique_ptr<TUnite> CreateQuantity(int category, int quantity) {
    const int index = QuantityMenuIndex(category, quantity);
    if (index < 0) {
        throw ListIndexError(quantity);
    }
    return CreateQuantity(index);
}

std::unique_ptr<TUnite> CreateAuxQuantity(int slot) {
    if (slot < 1 || slot > 5) {
        throw ListIndexError(slot);
    }
    return CreateQuantity(slot <= 3 ? DensityQuantity : slot == 4 ? PressureQuantity : TemperatureQuantity);
}
