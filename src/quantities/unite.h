#pragma once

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
    // Copies text lists firstList .. firstList + 3 (symbols, factors, codes, names).
    TUnite(int category, int quantity, int firstList);

    // Stores r as the single-precision result; throws FloatOverflowError when it does not fit.
    void StoreResult(long double r);
};

// a / b, throwing DivisionByZeroError for a zero divisor as the floating-point unit would.
long double CheckedDivide(long double a, long double b);
// r as single precision; throws FloatOverflowError beyond its range.
float CheckedSingle(long double r);

#define VK_FACTOR_QUANTITY(ClassName, category, quantity, firstList)                                         \
    class ClassName : public TUnite {                                                                        \
    public:                                                                                                  \
        ClassName() : TUnite(category, quantity, firstList) {}                                               \
    };

VK_FACTOR_QUANTITY(TUnitLong, 0, 0, 26)
VK_FACTOR_QUANTITY(TUnitSurf, 0, 1, 30)
VK_FACTOR_QUANTITY(TUnitVolL, 0, 2, 34)
VK_FACTOR_QUANTITY(TUnitVolS, 0, 3, 38)
VK_FACTOR_QUANTITY(TUnitAngl, 0, 4, 42)
VK_FACTOR_QUANTITY(TUnitAngS, 0, 5, 46)
VK_FACTOR_QUANTITY(TUnitMass, 1, 0, 50)
VK_FACTOR_QUANTITY(TUnitTime, 1, 2, 58)
VK_FACTOR_QUANTITY(TUnitVite, 1, 3, 62)
VK_FACTOR_QUANTITY(TUnitVAng, 1, 4, 66)
VK_FACTOR_QUANTITY(TUnitAcce, 1, 5, 70)
VK_FACTOR_QUANTITY(TUnitForc, 1, 6, 74)
VK_FACTOR_QUANTITY(TUnitCoup, 1, 7, 78)
VK_FACTOR_QUANTITY(TUnitEner, 1, 8, 82)
VK_FACTOR_QUANTITY(TUnitEMas, 1, 9, 86)
VK_FACTOR_QUANTITY(TUnitEVol, 1, 10, 90)
VK_FACTOR_QUANTITY(TUnitPuis, 1, 11, 94)
VK_FACTOR_QUANTITY(TUnitFlTh, 1, 12, 98)
VK_FACTOR_QUANTITY(TUnitCdTh, 1, 13, 102)
VK_FACTOR_QUANTITY(TUnitRaTh, 1, 14, 106)
VK_FACTOR_QUANTITY(TUnitFluE, 1, 15, 110)
VK_FACTOR_QUANTITY(TUnitEntr, 1, 16, 114)
VK_FACTOR_QUANTITY(TUnitCThM, 1, 17, 118)
VK_FACTOR_QUANTITY(TUnitIsTh, 1, 18, 122)
VK_FACTOR_QUANTITY(TUnitReTh, 1, 19, 126)
VK_FACTOR_QUANTITY(TUnitPerm, 1, 20, 130)
VK_FACTOR_QUANTITY(TUnitPres, 2, 0, 134)
VK_FACTOR_QUANTITY(TUnitDebV, 2, 3, 148)
VK_FACTOR_QUANTITY(TUnitMVol, 2, 4, 152)
VK_FACTOR_QUANTITY(TUnitConc, 2, 6, 161)
VK_FACTOR_QUANTITY(TUnitFreq, 3, 0, 165)
VK_FACTOR_QUANTITY(TUnitCham, 3, 1, 169)
VK_FACTOR_QUANTITY(TUnitQuan, 3, 2, 173)
VK_FACTOR_QUANTITY(TUnitDens, 3, 3, 177)
VK_FACTOR_QUANTITY(TUnitRMas, 3, 4, 181)
VK_FACTOR_QUANTITY(TUnitRVol, 3, 5, 185)
VK_FACTOR_QUANTITY(TUnitMMag, 3, 6, 189)
VK_FACTOR_QUANTITY(TUnitMFlu, 3, 7, 193)
VK_FACTOR_QUANTITY(TUnitMChp, 3, 8, 197)
VK_FACTOR_QUANTITY(TUnitMInd, 3, 9, 201)
VK_FACTOR_QUANTITY(TUnitCour, 3, 10, 205)
VK_FACTOR_QUANTITY(TUnitTens, 3, 11, 209)
VK_FACTOR_QUANTITY(TUnitResi, 3, 12, 213)
VK_FACTOR_QUANTITY(TUnitCond, 3, 13, 217)
VK_FACTOR_QUANTITY(TUnitIndu, 3, 14, 221)
VK_FACTOR_QUANTITY(TUnitCapa, 3, 15, 225)
VK_FACTOR_QUANTITY(TUnitLumi, 4, 0, 229)
VK_FACTOR_QUANTITY(TUnitEcla, 4, 1, 233)
VK_FACTOR_QUANTITY(TUnitDosE, 5, 0, 237)
VK_FACTOR_QUANTITY(TUnitDosA, 5, 1, 241)
VK_FACTOR_QUANTITY(TUnitRAct, 5, 2, 245)

#undef VK_FACTOR_QUANTITY

// Number of quantities of category 0..5 (6, 21, 7, 16, 2, 3); 0 outside.
int QuantityCount(int category);
// A new object of quantity menuIndex, 0..54 in menu order; throws ListIndexError outside.
std::unique_ptr<TUnite> CreateQuantity(int menuIndex);
// A new object of the quantity'th quantity of a category; throws ListIndexError outside.
std::unique_ptr<TUnite> CreateQuantity(int category, int quantity);
// The menu position of (category, quantity), -1 when there is none.
int QuantityMenuIndex(int category, int quantity);

// The quantity open in the calculator, or none.
extern std::unique_ptr<TUnite> CurrentQuantity;
// The calculator's auxiliary quantities: 1..3 densities, 4 pressure, 5 temperature; slot 0 unused.
extern std::array<std::unique_ptr<TUnite>, 6> AuxQuantities;

// The four quantities with conversions of their own.
#include "quantities/gas_flow.h"
#include "quantities/liquid_flow.h"
#include "quantities/temperature.h"
