#pragma once

#include "base/language_layout.h"
#include "quantities/aux_inputs.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A quantity: its units' symbols, factors, SI-status codes, names and (for liquid flow, gas flow
// and viscosity) kinds, copied from the text store when the object is made, and the result of its
// last conversion. The windows ask it what they show of a unit and which auxiliary inputs a pair
// of units needs, and none of them reads a quantity's lists from the text store; two choose by
// MenuIndex what is not the quantity's to say: the calculator its list heights and what its
// closing empties, the result sheet the order of its auxiliary lines.
class TUnite {
public:
    long double Result = 0;
    int Category = 0;
    int Quantity = 0;
    // One item per unit; item i of each describes unit i.
    std::vector<std::string> Symbols;
    std::vector<std::string> Factors;
    std::vector<std::string> StatusCodes;
    std::vector<std::string> Names;
    // The kind code of each unit as the language file writes it; empty without kinds.
    std::vector<std::string> Kinds;

    virtual ~TUnite();

    // Converts `value` between two units and returns the result text with `digits` significant
    // digits. The factor rule: value x factorFrom / factorTo. Throws DivisionByZeroError, or
    // FloatOverflowError for a result beyond the single-precision range, leaving Result as it
    // was. Liquid flow, gas flow and viscosity take the units' kinds in place of their indexes.
    virtual std::string Convert(int fromIndex, int toIndex, int digits, long double value,
                                long double factorFrom, long double factorTo);
    std::string FormatResult(int digits) const;

    // Converts `value` from fromUnit to toUnit with the units' own factors, handing Convert the
    // units' kinds where the quantity converts by kinds. A factor or kind text that is not a
    // number fails here, at the conversion of its unit (InvalidFloatError, InvalidIntegerError).
    std::string ConvertUnits(int fromUnit, int toUnit, int digits, long double value);
    // `value` in `unit` converted to unit 0 and rounded to 15 significant digits: an auxiliary
    // quantity's value as SetAuxValue receives it. The rounding is the one the result's text
    // makes, so that the value is the number that text shows.
    long double AuxValueInUnit0(int unit, long double value);

    // ---- Units. Each throws ListIndexError for a unit the quantity does not have.

    // The quantity's position in menu order, its row of the quantity table.
    int MenuIndex() const { return menuIndex_; }
    int UnitCount() const { return static_cast<int>(Names.size()); }
    // The value of one of the unit in its reference unit; InvalidFloatError for a text that is
    // not a number.
    long double Factor(int unit) const;
    // 0 to 6 as the file writes it; InvalidIntegerError for a text that is not an integer.
    int StatusCode(int unit) const;
    const std::string& Symbol(int unit) const;
    const std::string& Name(int unit) const;
    // The number of kinds, 0 for a quantity whose units have none.
    int KindCount() const;
    // Viscosity compares its kinds as texts; KindText is the text, Kind its strict integer value.
    const std::string& KindText(int unit) const;
    int Kind(int unit) const;
    // The unit whose factor is 1 and in which the unit's factor is given: unit 0, or for the
    // quantities with kinds the first unit of the unit's kind group, at the place the language
    // layout fixes for it.
    int ReferenceUnit(int unit) const;

    // True where 0 is a value to convert (temperature scales), not a missing one.
    virtual bool ConvertsZero() const { return false; }

    // ---- Auxiliary inputs.

    // The auxiliary quantities the conversions read: AuxQuantities 1 to this count (densities,
    // then the pressure and the temperature); 0 for a quantity that needs none.
    virtual int AuxQuantityCount() const { return 0; }
    // True where a pair of kinds is joined through a gas case chosen in the calculator.
    virtual bool TakesGasCase() const { return false; }
    // The gas cases with a formula for the pair; none for a quantity without gas cases.
    virtual GasCaseOffer GasCasesFor(int fromUnit, int toUnit) const;
    // The inputs a conversion from fromUnit to toUnit uses, with gas case gasCase (-1: none
    // chosen; read only where TakesGasCase). The kinds are read as Convert reads them.
    virtual AuxInputs AuxInputsFor(int fromUnit, int toUnit, int gasCase) const;
    // Hands over the value of an input: for Aux1 to Aux5 in its auxiliary quantity's unit 0
    // (AuxValueInUnit0), for the other three as typed. An input the quantity does not use sets
    // nothing; FloatOverflowError beyond the single-precision range.
    virtual void SetAuxValue(AuxInput input, long double value);
    // Hands over the gas condition chosen and the pressure box's state, then the values of every
    // input of `needs`, in its order; false, setting no value, where one is a value the conversion
    // cannot use under those conditions. A quantity without gas cases takes no notice of them.
    bool SetAuxValues(const AuxInputs& needs, const AuxValues& values, const GasConditions& conditions);

protected:
    // Whether the value of an input (as SetAuxValue receives it) is one the conversion can use,
    // under the conditions last handed over.
    virtual bool AuxValueUsable(AuxInput input, long double value) const;
    virtual void SetGasConditions(const GasConditions& conditions);

    // Copies the lists of quantity menuIndex from the text store.
    explicit TUnite(int menuIndex);

    // Stores r as the result; throws FloatOverflowError beyond the single-precision range.
    void StoreResult(long double r);

private:
    TUnite(int menuIndex, const QuantityLayout& row);

    int menuIndex_;
};

// a / b, throwing DivisionByZeroError for a zero divisor as the floating-point unit would.
long double CheckedDivide(long double a, long double b);
// r itself; throws FloatOverflowError beyond the single-precision range (±3.40282347e38), the
// range every value, factor and result of a conversion must keep.
long double CheckedSingleRange(long double r);

// A quantity converted by its factors alone. Each class finds its row of the quantity table by
// its own name.
#define VK_FACTOR_QUANTITY(ClassName)                                                                        \
    class ClassName : public TUnite {                                                                        \
    public:                                                                                                  \
        static constexpr int TableRow = QuantityOfClass(#ClassName);                                         \
        static_assert(TableRow >= 0, #ClassName " has a row in the quantity table");                         \
        ClassName() : TUnite(TableRow) {}                                                                    \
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

// A new auxiliary quantity for slot 1 to 5 of AuxQuantities: a density for 1 to 3, the pressure
// for 4, the temperature for 5; throws ListIndexError outside.
std::unique_ptr<TUnite> CreateAuxQuantity(int slot);

// The quantity open in the calculator, or none.
extern std::unique_ptr<TUnite> CurrentQuantity;
// The calculator's auxiliary quantities: 1..3 densities, 4 pressure, 5 temperature; slot 0 unused.
extern std::array<std::unique_ptr<TUnite>, 6> AuxQuantities;

// The four quantities with conversions of their own.
#include "quantities/gas_flow.h"
#include "quantities/liquid_flow.h"
#include "quantities/temperature.h"
#include "quantities/viscosity.h"
