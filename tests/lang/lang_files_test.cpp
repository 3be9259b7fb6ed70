#include "base/language_layout.h"
#include "base/number_format.h"
#include "quantities/liquid_flow.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "quantities/viscosity.h"
#include "real_language.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int LiquidFlow = LiquidFlowQuantity, GasFlow = GasFlowQuantity, Viscosity = ViscosityQuantity,
              Temperature = TemperatureQuantity;

std::vector<std::string> List(int list) {
    std::vector<std::string> items;
    for (int i = 0; i < TextCount(list); ++i) {
        items.push_back(TextItem(list, i));
    }
    return items;
}

// The kind each unit must carry, from the fixed positions the unit-details window reads.
int ExpectedKind(int q, int unit, int firstViscosityKind) {
    const KindGroups& groups = QuantityAt(q).kinds;
    int kind = 1;
    for (int g = 1; g < groups.count; ++g) {
        if (unit >= groups.starts[static_cast<std::size_t>(g)]) {
            kind = g + 1;
        }
    }
    if (q == Viscosity) {
        return kind == 1 ? firstViscosityKind : 3 - firstViscosityKind;
    }
    return kind;
}

class LanguageFiles : public RealLanguageTest {};

TEST_P(LanguageFiles, HoldWhatTheProgramReads) {
    for (int c = 0; c < CategoryCount; ++c) {
        EXPECT_EQ(TextCount(QuantityNamesFirstList + c), QuantityCount(c))
            << "quantity names of category " << c;
    }
    EXPECT_EQ(TextCount(CategoryNamesList), CategoryCount);
    EXPECT_EQ(TextCount(GasConditionsList), 6);
    EXPECT_EQ(TextCount(GasCaseTextsList), 6);
    for (int q = 0; q < QuantityTotal; ++q) {
        SCOPED_TRACE("quantity " + std::to_string(q));
        const QuantityLayout& layout = QuantityAt(q);
        const int f = layout.firstList;
        const bool kinds = layout.kindsList != NoKindsList;
        const int n = TextCount(f + 3);
        ASSERT_GT(n, 0);
        for (int l = f; l < f + QuantityListCount(layout); ++l) {
            EXPECT_EQ(TextCount(l), n) << "list " << l;
        }
        if (layout.scrolls) {
            EXPECT_GE(n, 21);
        } else {
            EXPECT_LE(n, 21);
        }
        const auto names = List(f + 3);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
            << "names not unique";
        const int firstViscosityKind = kinds ? std::atoi(TextItem(layout.kindsList, 0).c_str()) : 0;
        for (int u = 0; u < n; ++u) {
            const std::string& factor = TextItem(f + 1, u);
            const long double value = StrToFloatStrict(factor);
            EXPECT_TRUE(std::isfinite(value) && value > 0) << "unit " << u << " factor " << factor;
            const std::string& status = TextItem(f + 2, u);
            EXPECT_TRUE(status.size() == 1 && status[0] >= '0' && status[0] <= '6')
                << "unit " << u << " " << status;
            if (kinds) {
                EXPECT_EQ(TextItem(layout.kindsList, u),
                          std::to_string(ExpectedKind(q, u, firstViscosityKind)))
                    << "unit " << u;
            }
        }
    }
    const std::vector<std::string> scales{"K", "°C", "°F", "°R", "°Ré"};
    EXPECT_EQ(List(QuantityFirstList(Temperature)), scales);
    EXPECT_EQ(List(QuantityFirstList(Temperature) + 1), std::vector<std::string>(5, "1"));
    for (const QuantityLayout& layout : QuantityTable) {
        if (!layout.unit0Symbol.empty()) {
            EXPECT_EQ(TextItem(layout.firstList, 0), layout.unit0Symbol) << layout.className;
        }
    }
}

VK_BOTH_LANGUAGES(LanguageFiles);

TEST(LanguageFilesAgree, SameUnitsInBothLanguages) {
    std::vector<std::vector<std::string>> english;
    LoadRealLanguage(English);
    for (int q = 0; q < QuantityTotal; ++q) {
        const int f = QuantityFirstList(q);
        english.push_back(List(f + 1));
        english.push_back(List(f + 2));
    }
    LoadRealLanguage(French);
    for (int q = 0; q < QuantityTotal; ++q) {
        const int f = QuantityFirstList(q);
        EXPECT_EQ(List(f + 1), english[2 * q]) << "factors of quantity " << q;
        EXPECT_EQ(List(f + 2), english[2 * q + 1]) << "status codes of quantity " << q;
    }
}

// Symbols never write a subscript with an underscore, and the day is d in both languages: t/d,
// m³/d, d⁻¹, never j.
TEST_P(LanguageFiles, SymbolsFollowTheConventions) {
    const std::regex daySymbolJ(R"((^|[/ (0-9])j($|[ )\[]|\xE2\x81\xBB))");
    for (int q = 0; q < QuantityTotal; ++q) {
        for (const std::string& symbol : List(QuantityFirstList(q))) {
            EXPECT_EQ(symbol.find('_'), std::string::npos) << "quantity " << q << ": " << symbol;
            EXPECT_FALSE(std::regex_search(symbol, daySymbolJ)) << "quantity " << q << ": " << symbol;
        }
    }
    const auto time = List(QuantityFirstList(8));
    EXPECT_NE(std::find(time.begin(), time.end(), "d"), time.end()) << "the day";
}

bool EndsANumber(const std::string& text, std::size_t end) {
    static const std::vector<std::string> endings = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "⁰",
                                                     "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹", "…"};
    for (const std::string& ending : endings) {
        if (end >= ending.size() && text.compare(end - ending.size(), ending.size(), ending) == 0) {
            return true;
        }
    }
    return false;
}

// The word after position start, up to a blank or the punctuation that may follow a symbol.
std::string WordAt(const std::string& text, std::size_t start) {
    std::string word = text.substr(start, text.find(' ', start) - start);
    for (const char* stop : {"\u202F", "\u00A0", ",", ";", ":", ")", "."}) {
        word = word.substr(0, word.find(stop));
    }
    return word;
}

// French writes the typographic apostrophe, a no-break space before ":", and a narrow no-break
// space before ";" and between a number and its unit symbol, so that a line never wraps ahead
// of its punctuation or between a number and its unit. Every French text is checked, captions,
// tables and help pages as well as the unit data; the side table's element rows ("1 H") hold no
// quantities.
TEST(LanguageFilesFrench, TextsFollowFrenchTypography) {
    LoadRealLanguage(French);
    std::set<std::string> symbols;
    for (int q = 0; q < QuantityTotal; ++q) {
        for (const std::string& symbol : List(QuantityFirstList(q))) {
            symbols.insert(symbol);
        }
    }
    const std::string noBreak = "\u00A0", narrowNoBreak = "\u202F";
    for (int list = 0; list < TextListCount; ++list) {
        if (list == 281 || list == 282) {
            continue;
        }
        for (const std::string& text : List(list)) {
            const auto where = [&] { return "list " + std::to_string(list) + ": " + text; };
            EXPECT_EQ(text.find('\''), std::string::npos) << where();
            for (std::size_t i = text.find(':'); i != std::string::npos; i = text.find(':', i + 1)) {
                EXPECT_TRUE(i >= noBreak.size() &&
                            text.compare(i - noBreak.size(), noBreak.size(), noBreak) == 0)
                    << "no U+00A0 before ':' in " << where();
            }
            for (std::size_t i = text.find(';'); i != std::string::npos; i = text.find(';', i + 1)) {
                EXPECT_TRUE(i >= narrowNoBreak.size() &&
                            text.compare(i - narrowNoBreak.size(), narrowNoBreak.size(), narrowNoBreak) == 0)
                    << "no U+202F before ';' in " << where();
            }
            for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
                if (EndsANumber(text, i)) {
                    EXPECT_EQ(symbols.count(WordAt(text, i + 1)), 0u)
                        << "a plain space between a number and \"" << WordAt(text, i + 1) << "\" in "
                        << where();
                }
            }
        }
    }
}

int UnitIndex(int q, const std::string& symbol) {
    const auto symbols = List(QuantityFirstList(q));
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (symbols[i] == symbol) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << "no unit " << symbol << " in quantity " << q;
    return 0;
}

struct KnownValue {
    const char* name;
    int quantity;
    const char* from;
    const char* to;
    long double value;
    long double expected;
};

void PrintTo(const KnownValue& c, std::ostream* out) {
    *out << c.name << ": " << c.from << " to " << c.to << " in quantity " << std::to_string(c.quantity);
}

// Values from NIST SP 811 (2008) and the SI Brochure, each reached through the program's factors.
const KnownValue KnownValueTable[] = {
    {"MileInMetres", 0, "mi", "m", 1, 1609.344L},
    {"UsSurveyFootIs1200Over3937Metre", 0, "ft (US)", "m", 1, 1200.0L / 3937},
    {"NauticalMileInFeet", 0, "nmi", "ft", 1, 6076.11548556L},
    {"AcreInSquareFeet", 1, "ac", "ft²", 1, 43560},
    {"UsGallonInLitres", 2, "gal (US)", "L", 1, 3.785411784L},
    {"ImperialPintInUsFluidOunces", 2, "pt (UK)", "fl oz (US)", 1, 19.2151988081L},
    {"PoundInKilograms", 6, "lb", "kg", 1, 0.45359237L},
    {"TroyOunceInGrams", 6, "oz t", "g", 1, 31.1034768L},
    {"DayInMinutes", 8, "d", "min", 1, 1440},
    {"KnotInKilometresPerHour", 9, "kn", "km/h", 1, 1.852L},
    {"StandardGravityInMetresPerSecondSquared", 11, "gₙ", "m/s²", 1, 9.80665L},
    {"PoundForceInNewtons", 12, "lbf", "N", 1, 4.4482216152605L},
    {"BtuItInJoules", 14, "BtuIT", "J", 1, 1055.05585262L},
    {"FifteenDegreeCalorieInJoules", 14, "cal15", "J", 1, 4.1858L},
    {"EcThermIsHundredThousandIsoBtu", 14, "thm (EC)", "J", 1, 1E5L * 1055.06L},
    {"KilowattHourInMegajoules", 14, "kW·h", "MJ", 1, 3.6L},
    {"HorsepowerInWatts", 17, "hp", "W", 1, 745.69987158227022L},
    {"AtmosphereInPascals", 27, "atm", "Pa", 1, 101325},
    {"KgfPerSquareCentimetreInPascals", 27, "at", "Pa", 1, 98066.5L},
    {"PsiInKilopascals", 27, "psi", "kPa", 1, 6.89475729317L},
    {"AtmosphereInTorr", 27, "atm", "Torr", 1, 760},
    {"PoundPerCubicFootInKgPerCubicMetre", 31, "lb/ft³", "kg/m³", 1, 16.0184633740L},
    {"GaussInTesla", 43, "G", "T", 1, 1E-4L},
    {"VonKlitzingConstantInOhms", 46, "RK", "Ω", 1, 25812.80745930L},
    {"CurieInBecquerels", 54, "Ci", "Bq", 1, 3.7E10L},
};

class KnownValues : public ::testing::TestWithParam<KnownValue> {};

// Converts as the calculator does, with the units' own factors and, for the quantities that
// convert by kind, their kinds.
long double ConvertUnits(TUnite& quantity, long double value, int fromUnit, int toUnit) {
    quantity.ConvertUnits(fromUnit, toUnit, 6, value);
    return quantity.Result;
}

TEST_P(KnownValues, ConvertThroughTheQuantityClass) {
    const KnownValue& c = GetParam();
    LoadRealLanguage(English);
    const int from = UnitIndex(c.quantity, c.from);
    const int to = UnitIndex(c.quantity, c.to);
    const int f = QuantityFirstList(c.quantity);
    const long double exact =
        StrToFloatStrict(TextItem(f + 1, from)) * c.value / StrToFloatStrict(TextItem(f + 1, to));
    EXPECT_NEAR(static_cast<double>(exact / c.expected), 1.0, 1e-9)
        << "factors give " << static_cast<double>(exact);
    auto quantity = CreateQuantity(c.quantity);
    const long double result = ConvertUnits(*quantity, c.value, from, to);
    EXPECT_NEAR(static_cast<double>(result / c.expected), 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, KnownValues, ::testing::ValuesIn(KnownValueTable),
                         [](const auto& info) { return std::string(info.param.name); });

struct CompositeFactor {
    const char* name;
    int quantity;
    const char* symbol;
    long double scale;
    int quantity1;
    const char* symbol1;
    int quantity2; // -1: the unit is scale times the first unit alone
    const char* symbol2;
};

void PrintTo(const CompositeFactor& c, std::ostream* out) {
    *out << c.name << ": " << c.symbol << " from " << c.symbol1;
    if (c.symbol2 != nullptr) {
        *out << " and " << c.symbol2;
    }
}

// Units defined exactly from units of other quantities, whose product has a finite decimal
// form: their factors must be written in full, not rounded to 12 digits.
const CompositeFactor CompositeFactorTable[] = {
    {"OunceForceIsSixteenthOfPoundForce", 12, "ozf", 1.0L / 16, 12, "lbf", -1, nullptr},
    {"PoundForceFootTorque", 13, "lbf·ft", 1, 12, "lbf", 0, "ft"},
    {"PoundForceInchTorque", 13, "lbf·in", 1, 12, "lbf", 0, "in"},
    {"OunceForceInchTorque", 13, "ozf·in", 1, 12, "ozf", 0, "in"},
    {"KipFootTorque", 13, "kip·ft", 1, 12, "kip", 0, "ft"},
    {"FootPoundForceEnergy", 14, "ft·lbf", 1, 12, "lbf", 0, "ft"},
    {"HorsepowerIs550FootPoundForcePerSecond", 17, "hp", 550, 14, "ft·lbf", -1, nullptr},
    {"HorsepowerHour", 14, "hp·h", 1, 17, "hp", 8, "h"},
    {"FootPoundForcePerMinute", 17, "ft·lbf/min", 1.0L / 60, 14, "ft·lbf", -1, nullptr},
    {"StatohmFromSpeedOfLight", 46, "statΩ", 1E-5L, 9, "c", 9, "c"},
    {"StathenryFromSpeedOfLight", 48, "statH", 1E-5L, 9, "c", 9, "c"},
    {"StatohmCentimetre", 39, "statΩ·cm", 1, 46, "statΩ", 0, "cm"},
};

long double Factor(int q, const char* symbol) {
    return StrToFloatStrict(TextItem(QuantityFirstList(q) + 1, UnitIndex(q, symbol)));
}

class CompositeFactors : public ::testing::TestWithParam<CompositeFactor> {};

TEST_P(CompositeFactors, AgreeWithTheirPartsToTheLastDigit) {
    const CompositeFactor& c = GetParam();
    LoadRealLanguage(English);
    long double expected = c.scale * Factor(c.quantity1, c.symbol1);
    if (c.quantity2 >= 0) {
        expected *= Factor(c.quantity2, c.symbol2);
    }
    const long double written = Factor(c.quantity, c.symbol);
    EXPECT_NEAR(static_cast<double>(written / expected - 1), 0.0, 1e-15)
        << TextItem(QuantityFirstList(c.quantity) + 1, UnitIndex(c.quantity, c.symbol));
}

INSTANTIATE_TEST_SUITE_P(Table, CompositeFactors, ::testing::ValuesIn(CompositeFactorTable),
                         [](const auto& info) { return std::string(info.param.name); });

struct StatusCase {
    const char* name;
    int quantity;
    const char* symbol;
    const char* status;
};

void PrintTo(const StatusCase& c, std::ostream* out) {
    *out << c.name << ": " << c.symbol << " has status code " << c.status;
}

// One example of each code, and units formed with an accepted or temporarily accepted unit,
// which take that unit's code as km/h and mbar do.
const StatusCase StatusTable[] = {
    {"MetreIsBase", 0, "m", "1"},
    {"NewtonIsDerived", 12, "N", "2"},
    {"RadianIsSupplementary", 4, "rad", "3"},
    {"HectareIsAccepted", 1, "ha", "4"},
    {"KilometrePerHourIsAccepted", 9, "km/h", "4"},
    {"SquareDegreeIsAccepted", 5, "deg²", "4"},
    {"BarIsTemporarilyAccepted", 27, "bar", "5"},
    {"MillimetreOfMercuryIsTemporarilyAccepted", 27, "mmHg", "5"},
    {"CentimetreOfMercuryTakesTheCodeOfMmHg", 27, "cmHg", "5"},
    {"InchOfMercuryIsOutsideTheSi", 27, "inHg", "0"},
    {"SquareNauticalMileIsTemporarilyAccepted", 1, "nmi²", "5"},
    {"KnotPerSecondIsTemporarilyAccepted", 11, "kn/s", "5"},
    {"GaussIsCgs", 43, "G", "6"},
    {"InchIsOutsideTheSi", 0, "in", "0"},
};

class StatusCodes : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusCodes, FollowTheSiClasses) {
    const StatusCase& c = GetParam();
    LoadRealLanguage(English);
    EXPECT_EQ(TextItem(QuantityFirstList(c.quantity) + 2, UnitIndex(c.quantity, c.symbol)), c.status);
}

INSTANTIATE_TEST_SUITE_P(Table, StatusCodes, ::testing::ValuesIn(StatusTable),
                         [](const auto& info) { return std::string(info.param.name); });

// The lists of the quantities' factors, status codes and kinds hold numbers, not prose.
bool HoldsUnitData(int list) {
    for (int q = 0; q < QuantityTotal; ++q) {
        const int f = QuantityFirstList(q);
        if (list > f && list < f + QuantityListCount(QuantityAt(q)) && list != f + 3) {
            return true;
        }
    }
    return false;
}

// The units the table of associated units shows: its symbol column without the header.
std::vector<std::string> AssociatedTableSymbols() {
    std::vector<std::string> symbols = List(SIAssociatedTextsList + 3);
    symbols.erase(symbols.begin());
    return symbols;
}

bool Contains(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The symbols a compound symbol is made of: nmi² of nmi, kn/s of kn and s.
std::vector<std::string> SymbolParts(const std::string& symbol) {
    const std::regex marks("/|·|²|³|\\(|\\)");
    std::vector<std::string> parts;
    for (auto it = std::sregex_token_iterator(symbol.begin(), symbol.end(), marks, -1);
         it != std::sregex_token_iterator(); ++it) {
        if (it->length() > 0) {
            parts.push_back(it->str());
        }
    }
    return parts;
}

bool IsPowerOfTen(long double ratio) {
    const long double exponent = std::log10(ratio);
    return std::fabs(exponent - std::round(exponent)) < 1e-9L;
}

// Status 5 marks the units accepted for a time; the table of associated units must show each
// of them, and the units formed with them (mbar, cmHg, kn/s, nmi², µCi) take their code.
TEST_P(LanguageFiles, AssociatedTableShowsEveryUnitAcceptedForATime) {
    const std::vector<std::string> table = AssociatedTableSymbols();
    ASSERT_EQ(table.size(), 12u);
    for (int q = 0; q < QuantityTotal; ++q) {
        const int f = QuantityFirstList(q);
        const auto symbols = List(f);
        for (int u = 0; u < TextCount(f); ++u) {
            if (TextItem(f + 2, u) != "5") {
                continue;
            }
            const std::string& symbol = symbols[static_cast<std::size_t>(u)];
            bool covered = Contains(table, symbol);
            for (const std::string& part : SymbolParts(symbol)) {
                covered = covered || (part != symbol && Contains(table, part));
            }
            for (int listed = 0; listed < TextCount(f) && !covered; ++listed) {
                covered = Contains(table, symbols[static_cast<std::size_t>(listed)]) &&
                          IsPowerOfTen(StrToFloatStrict(TextItem(f + 1, u)) /
                                       StrToFloatStrict(TextItem(f + 1, listed)));
            }
            EXPECT_TRUE(covered) << "quantity " << q << ": " << symbol << " is accepted for a time";
        }
    }
}

// The other way round: a unit of the table that the converter has is accepted there, for use
// with the SI or for a time (rad is also the radian's symbol, hence "some unit").
TEST_P(LanguageFiles, AssociatedTableShowsOnlyAcceptedUnits) {
    for (const std::string& symbol : AssociatedTableSymbols()) {
        bool found = false, accepted = false;
        for (int q = 0; q < QuantityTotal; ++q) {
            const int f = QuantityFirstList(q);
            for (int u = 0; u < TextCount(f); ++u) {
                if (TextItem(f, u) == symbol) {
                    found = true;
                    accepted = accepted || TextItem(f + 2, u) == "4" || TextItem(f + 2, u) == "5";
                }
            }
        }
        EXPECT_TRUE(!found || accepted) << symbol;
    }
}

// English writes the revolution r, as in r/s; "tr" is the French tour.
TEST(LanguageFilesEnglish, SymbolsUseNoFrenchAbbreviation) {
    LoadRealLanguage(English);
    const std::regex tour(R"((^|[/·( ])tr($|[/·) ]))");
    for (int q = 0; q < QuantityTotal; ++q) {
        for (const std::string& symbol : List(QuantityFirstList(q))) {
            EXPECT_FALSE(std::regex_search(symbol, tour)) << "quantity " << q << ": " << symbol;
        }
    }
    const auto angles = List(QuantityFirstList(4));
    EXPECT_TRUE(Contains(angles, "r")) << "the revolution";
}

struct SubscriptCase {
    const char* name;
    int list;
    const char* symbol;
    const char* onTheLine;
};

void PrintTo(const SubscriptCase& c, std::ostream* out) {
    *out << c.name << " " << c.symbol;
}

constexpr int ConstantSymbolsList = ConstantsTextsList + 2;

// Constants used as units, and the constants of the table, write the subscripts that Unicode
// has as subscripts; the report prints them on the line.
const SubscriptCase SubscriptTable[] = {
    {"HartreeEnergy", QuantityFirstList(14), "Eₕ", "Eh"},
    {"StandardGravity", QuantityFirstList(11), "gₙ", "gn"},
    {"MagneticFluxQuantum", QuantityFirstList(41), "Φ₀", "Φ0"},
    {"ElectronMass", ConstantSymbolsList, "mₑ", "me"},
    {"ProtonMass", ConstantSymbolsList, "mₚ", "mp"},
    {"VacuumPermeability", ConstantSymbolsList, "μ₀", "μ0"},
    {"VacuumPermittivity", ConstantSymbolsList, "ε₀", "ε0"},
};

class Subscripts : public ::testing::TestWithParam<std::tuple<Language, SubscriptCase>> {};

TEST_P(Subscripts, AreWrittenAsSubscripts) {
    const SubscriptCase& c = std::get<1>(GetParam());
    LoadRealLanguage(std::get<0>(GetParam()));
    const auto symbols = List(c.list);
    EXPECT_TRUE(Contains(symbols, c.symbol)) << "list " << c.list;
    EXPECT_FALSE(Contains(symbols, c.onTheLine)) << "list " << c.list;
}

INSTANTIATE_TEST_SUITE_P(Table, Subscripts,
                         ::testing::Combine(::testing::ValuesIn(Languages),
                                            ::testing::ValuesIn(SubscriptTable)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// A prefixed name is one word (millibar, kilooersted), as the SI Brochure writes it; a hyphen
// stays only inside one unit's name (kilogram-force).
TEST_P(LanguageFiles, PrefixedNamesAreOneWord) {
    const std::regex hyphenated(
        "(^|[ (/])(yotta|zetta|exa|peta|péta|tera|téra|giga|mega|méga|kilo|hecto|deca|"
        "déca|deka|deci|déci|centi|milli|micro|nano|pico|femto|atto|zepto|yocto)-");
    for (int q = 0; q < QuantityTotal; ++q) {
        for (const std::string& name : List(QuantityFirstList(q) + 3)) {
            EXPECT_FALSE(std::regex_search(name, hyphenated)) << "quantity " << q << ": " << name;
        }
    }
}

// The British thermal unit is spelled Btu, as in its symbols, in every name that uses it.
TEST_P(LanguageFiles, BritishThermalUnitHasOneSpelling) {
    int named = 0;
    for (int q = 0; q < QuantityTotal; ++q) {
        for (const std::string& name : List(QuantityFirstList(q) + 3)) {
            EXPECT_EQ(name.find("BTU"), std::string::npos) << "quantity " << q << ": " << name;
            named += name.find("Btu") != std::string::npos;
        }
    }
    EXPECT_GT(named, 20);
}

// French prose writes decimals with a comma and groups digits by three (86 400, 0,000 001, and
// 365,2425 with four); a point stays only where a page quotes the calculator's own "1.5 E-9".
// The file menu's "Velkoran 3.1" is a name.
TEST(LanguageFilesFrench, NumbersTakeTheCommaAndGroupTheirDigits) {
    LoadRealLanguage(French);
    const std::regex ungrouped(R"(\d{5,})");
    const std::regex point(R"(\d\.\d)");
    const std::regex displayed(R"(\d\.\d+ E-?\d+)");
    for (int list = 0; list < TextListCount; ++list) {
        if (list == FileMenuList || HoldsUnitData(list)) {
            continue;
        }
        for (const std::string& text : List(list)) {
            EXPECT_FALSE(std::regex_search(text, ungrouped)) << "list " << list << ": " << text;
            EXPECT_FALSE(std::regex_search(std::regex_replace(text, displayed, ""), point))
                << "list " << list << ": " << text;
        }
    }
}

// The numbers of a text, with French grouping blanks taken out and its decimal comma read as a
// point: "1,013 25 bar" and "1.01325 bar" give the same 1.01325.
std::multiset<std::string> NumbersOf(const std::string& text) {
    const std::regex groupBlank("(\\d)\u202F(?=\\d)");
    const std::regex decimalComma(R"((\d),(?=\d))");
    const std::string plain =
        std::regex_replace(std::regex_replace(text, groupBlank, "$1"), decimalComma, "$1.");
    std::multiset<std::string> numbers;
    const std::regex number(R"(\d+(\.\d+)?)");
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), number); it != std::sregex_iterator();
         ++it) {
        numbers.insert(it->str());
    }
    return numbers;
}

int Paragraphs(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// The two languages' help pages say the same: as many paragraphs, the same numbers.
TEST(LanguageFilesAgree, HelpPagesSayTheSame) {
    LoadRealLanguage(English);
    std::vector<std::string> english;
    for (int t = 1; t <= HelpTopicCount; ++t) {
        english.push_back(TextItem(HelpIndexList + t, 0));
    }
    LoadRealLanguage(French);
    for (int t = 1; t <= HelpTopicCount; ++t) {
        const std::string& french = TextItem(HelpIndexList + t, 0);
        const std::string& page = english[static_cast<std::size_t>(t - 1)];
        EXPECT_EQ(Paragraphs(french), Paragraphs(page)) << "topic " << t;
        EXPECT_EQ(NumbersOf(french), NumbersOf(page)) << "topic " << t << "\n" << page << "\n" << french;
    }
}

TEST(KnownValuesSpecial, HundredCelsiusIsTwoHundredTwelveFahrenheit) {
    LoadRealLanguage(French);
    auto temperature = CreateQuantity(Temperature);
    EXPECT_EQ(temperature->ConvertUnits(UnitIndex(Temperature, "°C"), UnitIndex(Temperature, "°F"), 6, 100),
              "212");
    EXPECT_EQ(temperature->Result, 212);
}

// The references of the kinds must fit the densities the formulas take: a litre of water
// (1000 kg/m³) weighs a kilogram, a centistokes of water is a millipascal second.
TEST(KnownValuesSpecial, LiquidFlowKindsShareOneTimeBase) {
    LoadRealLanguage(English);
    auto flow = CreateQuantity(LiquidFlow);
    auto& liquid = dynamic_cast<TUnitDebL&>(*flow);
    liquid.SetDensity2("1000");
    const int from = UnitIndex(LiquidFlow, "t/h");
    const int to = UnitIndex(LiquidFlow, "m³/h [ρ2]");
    EXPECT_NEAR(static_cast<double>(ConvertUnits(liquid, 3, from, to)), 3.0, 1e-12);
}

TEST(KnownValuesSpecial, ViscosityKindsMeetThroughKgPerCubicMetre) {
    LoadRealLanguage(English);
    auto quantity = CreateQuantity(Viscosity);
    auto& viscosity = dynamic_cast<TUnitVisc&>(*quantity);
    viscosity.SetDensity("1000");
    const int from = UnitIndex(Viscosity, "cSt");
    const int to = UnitIndex(Viscosity, "mPa·s");
    EXPECT_NEAR(static_cast<double>(ConvertUnits(viscosity, 1, from, to)), 1.0, 1e-12);
}

// Normal and standard volumes meet through the two reference temperatures alone: the kind-2
// and kind-4 references must both be cubic metres on the time base of the factors.
TEST(KnownValuesSpecial, NormalToStandardGasVolume) {
    LoadRealLanguage(English);
    auto flow = CreateQuantity(GasFlow);
    const int from = UnitIndex(GasFlow, "Nm³/h");
    const int to = UnitIndex(GasFlow, "Sm³/d");
    // 1/24, the factor of a day in hours, is written to 12 digits.
    EXPECT_NEAR(static_cast<double>(ConvertUnits(*flow, 1, from, to)), 24 * 288.71 / 273.15, 1e-9);
}

} // namespace
