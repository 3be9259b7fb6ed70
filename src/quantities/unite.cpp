#include "quantities/unite.h"

#include "base/errors.h"
#include "quantities/number_format.h"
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

float CheckedSingle(long double r) {
    // Written so that a NaN fails too: it only comes from an overflow further up.
    if (!(std::fabs(r) <= static_cast<long double>(FLT_MAX))) {
        throw FloatOverflowError();
    }
    return static_cast<float>(r);
}

TUnite::TUnite(int menuIndex) : TUnite(QuantityAt(menuIndex)) {}

TUnite::TUnite(const QuantityLayout& row)
    : Category(row.category), Quantity(row.position), Symbols(TextListItems(row.firstList)),
      Factors(TextListItems(row.firstList + 1)), StatusCodes(TextListItems(row.firstList + 2)),
      Names(TextListItems(row.firstList + 3)) {}

TUnite::~TUnite() = default;

void TUnite::StoreResult(long double r) {
    Result = CheckedSingle(r);
}

std::string TUnite::Convert(int fromIndex, int toIndex, int digits, float value, float factorFrom,
                            float factorTo) {
    (void)fromIndex;
    (void)toIndex;
    const long double product = static_cast<long double>(factorFrom) * static_cast<long double>(value);
    StoreResult(CheckedDivide(product, static_cast<long double>(factorTo)));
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
        ((makers[static_cast<std::size_t>(Classes::MenuIndex)] = &Make<Classes>), ...);
        return makers;
    }
    static constexpr bool OneClassPerRow() {
        std::array<bool, QuantityTotal> taken{};
        ((taken[static_cast<std::size_t>(Classes::MenuIndex)] = true), ...);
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
