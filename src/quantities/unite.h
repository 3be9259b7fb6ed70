#pragma once

#include "base/language_layout.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// A quantity: its units' symbols, factors, SI-status codes and names, copied from the text store
// when the object is made, and the result of its last conversion.
class TUnite {
public:
    float Result = 0;
    int Category = 0;
    int Quantity = 0;
    std::vector<std::string> Symbols;
    std::vector<std::string> Factors;
    std::vector<std::string> StatusCodes;
    std::vector<std::string> Names;

    virtual ~TUnite();

    // Converts `value` between two units and returns the result text with `digits` significant
    // digits. The factor rule: value x factorFrom / factorTo. Throws DivisionByZeroError or
    // FloatOverflowError, leaving Result as it was.
    virtual std::string Convert(int fromIndex, int toIndex, int digits, float value, float factorFrom,
                                float factorTo);
    std::string FormatResult(int digits) const;

protected:
    // Copies the symbols, factors, codes and names of quantity menuIndex from the text store.
    explicit TUnite(int menuIndex);

    // Stores r as the single-precision result; throws FloatOverflowError when it does not fit.
    void StoreResult(long double r);

private:
    explicit TUnite(const QuantityLayout& row);
};

// a / b, throwing DivisionByZeroError for a zero divisor as the floating-point unit would.
long double CheckedDivide(long double a, long double b);
// r as single precision; throws FloatOverflowError beyond its range.
float CheckedSingle(long double r);

// A quantity converted by its factors alone. Each class finds its row of the quantity table by
// its own name.
#define VK_FACTOR_QUANTITY(ClassName)                                                                        \
    class ClassName : public TUnite {                                                                        \
    public:                                                                                                  \
        static constexpr int MenuIndex = QuantityOfClass(#ClassName);                                        \
        static_assert(MenuIndex >= 0, #ClassName " has a row in the quantity table");                        \
        ClassName() : TUnite(MenuIndex) {}                                                                   \
    };

// The 51 quantities converted by factors, by category; the other four have classes of their own.
// clang-format off
#define VK_FACTOR_QUANTITIES(X)                                                                   \
    X(TUnitLong) X(TUnitSurf) X(TUnitVolL) X(TUnitVolS) X(TUnitAngl) X(TUnitAngS)                 \
    X(TUnitMass) X(TUnitTime) X(TUnitVite) X(TUnitVAng) X(TUnitAcce) X(TUnitForc) X(TUnitCoup)    \
    X(TUnitEner) X(TUnitEMas) X(TUnitEVol) X(TUnitPuis) X(TUnitFlTh) X(TUnitCdTh) X(TUnitRaTh)    \
    X(TUnitFluE) X(TUnitEntr) X(TUnitCThM) X(TUnitIsTh) X(TUnitReTh) X(TUnitPerm)                 \
    X(TUnitPres) X(TUnitDebV) X(TUnitMVol) X(TUnitConc)                                           \
    X(TUnitFreq) X(TUnitCham) X(TUnitQuan) X(TUnitDens) X(TUnitRMas) X(TUnitRVol) X(TUnitMMag)    \
    X(TUnitMFlu) X(TUnitMChp) X(TUnitMInd) X(TUnitCour) X(TUnitTens) X(TUnitResi) X(TUnitCond)    \
    X(TUnitIndu) X(TUnitCapa)                                                                     \
    X(TUnitLumi) X(TUnitEcla)                                                                     \
    X(TUnitDosE) X(TUnitDosA) X(TUnitRAct)
// clang-format on

VK_FACTOR_QUANTITIES(VK_FACTOR_QUANTITY)

#undef VK_FACTOR_QUANTITY

// A new object of quantity menuIndex, 0..54 in menu order; throws ListIndexError outside.
std::unique_ptr<TUnite> CreateQuantity(int menuIndex);
// A new object of the quantity'th quantity of a category; throws ListIndexError outside.
std::unique_ptr<TUnite> CreateQuantity(int category, int quantity);

// The quantity open in the calculator, or none.
extern std::unique_ptr<TUnite> CurrentQuantity;
// The calculator's auxiliary quantities: 1..3 densities, 4 pressure, 5 temperature; slot 0 unused.
extern std::array<std::unique_ptr<TUnite>, 6> AuxQuantities;

// The four quantities with conversions of their own.
#include "quantities/gas_flow.h"
#include "quantities/liquid_flow.h"
#include "quantities/temperature.h"
