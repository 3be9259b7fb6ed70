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

TUnite::TUnite(int category, int quantity, int firstList)
    : Category(category), Quantity(quantity), Symbols(TextListItems(firstList)),
      Factors(TextListItems(firstList + 1)), StatusCodes(TextListItems(firstList + 2)),
      Names(TextListItems(firstList + 3)) {}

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

constexpr std::array<int, 6> QuantitiesPerCategory{6, 21, 7, 16, 2, 3};

template <class T>
std::unique_ptr<TUnite> Make() {
    return std::make_unique<T>();
}

using Maker = std::unique_ptr<TUnite> (*)();

// Menu order, which is also the order of the quantities' blocks in the language file.
constexpr std::array<Maker, 55> Makers{
    Make<TUnitLong>, Make<TUnitSurf>, Make<TUnitVolL>, Make<TUnitVolS>, Make<TUnitAngl>, Make<TUnitAngS>,
    Make<TUnitMass>, Make<TUnitTemp>, Make<TUnitTime>, Make<TUnitVite>, Make<TUnitVAng>, Make<TUnitAcce>,
    Make<TUnitForc>, Make<TUnitCoup>, Make<TUnitEner>, Make<TUnitEMas>, Make<TUnitEVol>, Make<TUnitPuis>,
    Make<TUnitFlTh>, Make<TUnitCdTh>, Make<TUnitRaTh>, Make<TUnitFluE>, Make<TUnitEntr>, Make<TUnitCThM>,
    Make<TUnitIsTh>, Make<TUnitReTh>, Make<TUnitPerm>, Make<TUnitPres>, Make<TUnitDebL>, Make<TUnitDebG>,
    Make<TUnitDebV>, Make<TUnitMVol>, Make<TUnitVisc>, Make<TUnitConc>, Make<TUnitFreq>, Make<TUnitCham>,
    Make<TUnitQuan>, Make<TUnitDens>, Make<TUnitRMas>, Make<TUnitRVol>, Make<TUnitMMag>, Make<TUnitMFlu>,
    Make<TUnitMChp>, Make<TUnitMInd>, Make<TUnitCour>, Make<TUnitTens>, Make<TUnitResi>, Make<TUnitCond>,
    Make<TUnitIndu>, Make<TUnitCapa>, Make<TUnitLumi>, Make<TUnitEcla>, Make<TUnitDosE>, Make<TUnitDosA>,
    Make<TUnitRAct>,
};

} // namespace

int QuantityCount(int category) {
    if (category < 0 || category >= static_cast<int>(QuantitiesPerCategory.size())) {
        return 0;
    }
    return QuantitiesPerCategory[static_cast<std::size_t>(category)];
}

int QuantityMenuIndex(int category, int quantity) {
    if (quantity < 0 || quantity >= QuantityCount(category)) {
        return -1;
    }
    int index = quantity;
    for (int c = 0; c < category; ++c) {
        index += QuantityCount(c);
    }
    return index;
}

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
