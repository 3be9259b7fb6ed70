/*
 * Drives the calculator window through its widgets as a user would, then checks what it shows.
 * Each test loads a fixture language with a few units per quantity, creates the window, and
 * replays steps: opening a quantity, clicking list rows, typing into edits, clicking digit radios
 * and the pressure box. The window is read back through its named children, which include the
 * result panel, the print button, the status panel, widget positions and parse counts. Open and
 * the fixture set the shared globals F_Calcul, CurrentQuantity, AuxQuantities and PreselectedUnit,
 * and TearDown resets them. SeamRecorder collects the messages that would appear as dialogs, so a
 * test can require that none appeared.
 */
#include "fixture_language.h"
#include "named_child.h"
#include "parse_counts.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "real_language.h"
#include "toolkit/program_dir.h"
#include "toolkit/seam_recorder.h"
#include "toolkit/widgets.h"
#include "widget_input.h"
#include "windows/calculator/calcul_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Menu positions of the quantities the fixture fills.
constexpr int Length = QuantityOfClass("TUnitLong"), Volume = QuantityOfClass("TUnitVolL"),
              Mass = QuantityOfClass("TUnitMass"), Temperature = TemperatureQuantity,
              Pressure = PressureQuantity, LiquidFlow = LiquidFlowQuantity, GasFlow = GasFlowQuantity,
              Density = DensityQuantity, Viscosity = ViscosityQuantity;

// Units for the fixture, by quantity menu position. The first field is the symbol and the fourth
// the name shown in UnitNamePanel. The second is the factor, so 1 km = 1000 m and 1 ft = 0.3048 m.
// The third field selects what StatusPanel shows. In flow and viscosity units a fifth field groups
// units into the kinds that the scripts convert between.
std::vector<FixtureUnit> Units(int q) {
    switch (q) {
    case Length:
        return {{"m", "1", "1", "metre"}, {"km", "1000", "0", "kilometre"}, {"ft", "0.3048", "6", "foot"}};
    case Temperature:
        return {{"K", "1", "1", "kelvin"},
                {"°C", "1", "2", "degree Celsius"},
                {"°F", "1", "4", "degree Fahrenheit"},
                {"°R", "1", "4", "degree Rankine"},
                {"°Ré", "1", "5", "degree Réaumur"}};
    case Pressure:
        return {
            {"Pa", "1", "1", "pascal"}, {"bar", "100000", "3", "bar"}, {"kPa", "1000", "2", "kilopascal"}};
    case LiquidFlow:
        return {{"kg/s", "1", "1", "kilogram per second", "1"},
                {"t/h", "0.2777777778", "4", "tonne per hour", "1"},
                {"m³/s", "1", "1", "cubic metre per second", "2"},
                {"L/s", "0.001", "4", "litre per second", "2"},
                {"kmol/s", "1", "1", "kilomole per second", "3"}};
    case GasFlow:
        return {{"kg/s", "1", "1", "kilogram per second", "1"},
                {"Nm³/s", "1", "4", "normal cubic metre per second", "2"},
                {"m³/s", "1", "1", "cubic metre per second", "3"},
                {"Sm³/s", "1", "4", "standard cubic metre per second", "4"},
                {"L/s", "0.001", "4", "litre per second", "3"}};
    case Density:
        return {{"kg/m³", "1", "1", "kilogram per cubic metre"},
                {"g/cm³", "1000", "2", "gram per cubic centimetre"}};
    case Viscosity:
        return {{"Pa·s", "1", "1", "pascal second", "1"},
                {"m²/s", "1", "1", "square metre per second", "2"},
                {"cP", "0.001", "4", "centipoise", "1"}};
    case Volume:
    case Mass: {
        std::vector<FixtureUnit> units;
        // Volume gets 10 units and Mass 40, named u0, u1 and so on, with factors 1 to n. Mass
        // therefore has more rows than its lists show, which lets the scrolling tests run.
        int count = q == Volume ? 10 : 40;
        for (int i = 0; i < count; ++i) {
            std::string s = "u" + std::to_string(i);
            units.push_back({s, std::to_string(i + 1), "1", "unit " + s});
        }
        return units;
    }
    // Quantities not listed get no units in the fixture; only the RealLanguage tests open them
    // with units.
    default:
        return {};
    }
}

// The fixture language with the units above and no others; the tag tells two languages apart.
void LoadFixture(const std::string& tag) {
    // Every quantity's slot is filled, with an empty vector where Units has none, so nothing from
    // an earlier load stays behind. Captions come out as the tag followed by section/index, as the
    // tests expect (e.g. "en:15/0").
    FixtureLanguageFile file{.tag = tag};
    for (int q = 0; q < QuantityTotal; ++q) {
        file.units[q] = Units(q);
    }
    LoadFixtureLanguage(file);
}

// Looks up a child of F_Calcul by object name and type; every helper below goes through it, so
// they all read the current window.
template <class W>
W* Find(const char* name) {
    return Child<W>(F_Calcul, name);
}

ListBox* List(const char* name) {
    return Find<ListBox>(name);
}
FloatEdit* EditOf(const char* name) {
    return Find<FloatEdit>(name);
}
std::string Text(const char* name) {
    // Reads a label's text as UTF-8 bytes, which is how the expected strings with °, ³ and · are
    // written.
    return Find<QLabel>(name)->text().toStdString();
}
std::string Result() {
    return Text("ResultPanel");
}
// Scripts expect this button to be enabled exactly when a conversion result is shown.
bool Printable() {
    return Find<QWidget>("PrintButton")->isEnabled();
}
bool Shown(const char* name) {
    return Find<QWidget>(name)->isVisible();
}
// Vertical position within F_Calcul, in pixels; layout tests compare it with fixed values.
int Top(const char* name) {
    return Find<QWidget>(name)->y();
}
QColor Background(const char* name) {
    // The Window palette role carries the status panel's background colour, which follows the
    // selected unit.
    return Find<QWidget>(name)->palette().color(QPalette::Window);
}

// The opener's part: the quantity objects, the title, the set-up.
void Open(int q) {
    CurrentQuantity = CreateQuantity(q);
    // Clearing every slot first means auxiliaries from a previously opened quantity do not survive
    // into one that needs fewer.
    for (auto& aux : AuxQuantities) {
        aux.reset();
    }
    for (int slot = 1; slot <= CurrentQuantity->AuxQuantityCount(); ++slot) {
        AuxQuantities[static_cast<std::size_t>(slot)] = CreateAuxQuantity(slot);
    }
    F_Calcul->SetTitle("quantity " + std::to_string(q));
    F_Calcul->SetupForQuantity();
    // Waiting for exposure makes geometry and visibility valid before any click or position check.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(F_Calcul));
}

void ClickRadio(const char* name) {
    auto* radio = Find<QWidget>(name);
    // Clicks 8 pixels in from the left edge at half height, not at the widget's centre.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

// Each value maps to exactly one widget action in Perform.
enum class Op { Opening, From, To, Value, Digits, Condition, AuxUnit, Aux, Molar, Factor, Relative, Box };
// n is the quantity for Opening, the row for From, To and Condition, the digit count for Digits,
// and the slot (1 to 5) for AuxUnit and Aux. For AuxUnit the row comes from text.
struct Step {
    Op op;
    int n = 0;
    std::string text = {};
};

void Perform(const Step& s) {
    // Indexed by slot number, so entry 0 only pads; scripts use slots 1 to 5.
    static const char* auxEdits[] = {"", "AuxEdit1", "AuxEdit2", "AuxEdit3", "AuxEdit4", "AuxEdit5"};
    static const char* auxLists[] = {"", "AuxList1", "AuxList2", "AuxList3", "AuxList4", "AuxList5"};
    switch (s.op) {
    case Op::Opening:
        Open(s.n);
        break;
    case Op::From:
        ClickRow(List("FromList"), s.n);
        break;
    case Op::To:
        ClickRow(List("ToList"), s.n);
        break;
    case Op::Value:
        TypeInto(EditOf("InputEdit"), s.text);
        break;
    case Op::Digits:
        // Builds the radio's object name from the count, e.g. Digits 6 clicks "DigitsRadio6".
        ClickRadio(("DigitsRadio" + std::to_string(s.n)).c_str());
        break;
    case Op::Condition:
        ClickRow(List("GasConditionList"), s.n);
        break;
    case Op::AuxUnit:
        // The row is parsed from text, e.g. {AuxUnit, 5, "1"} clicks row 1 of AuxList5.
        ClickRow(List(auxLists[s.n]), std::stoi(s.text));
        break;
    case Op::Aux:
        TypeInto(EditOf(auxEdits[s.n]), s.text);
        break;
    case Op::Molar:
        TypeInto(EditOf("MolarMassEdit"), s.text);
        break;
    case Op::Factor:
        TypeInto(EditOf("GasFactorEdit"), s.text);
        break;
    case Op::Relative:
        TypeInto(EditOf("RelativeDensityEdit"), s.text);
        break;
    // The pressure box is clicked like a radio, near its left edge.
    // PressureBoxCaptionFollowsItsState shows that one click switches it to the absolute-pressure
    // caption.
    case Op::Box: {
        auto* box = Find<QWidget>("PressureBox");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        break;
    }
    }
}

// Fixture shared by every test in this file. Text lists live for the whole suite, and the window
// and quantity objects live for one test.
class Calculator : public testing::Test {
protected:
    // Created once, before any window, because CreateCalculator and LoadFixture run against them
    // in every test.
    static void SetUpTestSuite() { CreateTextLists(); }
    static void TearDownTestSuite() { FreeTextLists(); }

    // Each test starts from the empty-tag fixture with unit 0 preselected, so opening a quantity
    // focuses the first From row, then creates the window.
    void SetUp() override {
        LoadFixture("");
        PreselectedUnit = 0;
        CreateCalculator();
    }
    // The window is freed before the quantity objects, and all are reset so the next test opens
    // against empty globals.
    void TearDown() override {
        FreeCalculator();
        CurrentQuantity.reset();
        for (auto& aux : AuxQuantities) {
            aux.reset();
        }
    }

    // Records each message the code under test would show; tests read its title and text.
    SeamRecorder seams;
};

// ---- The conversions, from the user's clicks and keys to the text shown.

struct Script {
    // Also used as the generated test name, so it must be a valid and unique identifier.
    const char* name;
    std::vector<Step> steps;
    // Expected ResultPanel text after the last step; empty means no conversion is shown.
    std::string result;
    bool printable;
};

// gtest prints parameters through this overload instead of dumping the struct's bytes.
void PrintTo(const Script& c, std::ostream* out) {
    *out << c.name << ": " << std::to_string(c.steps.size()) << " steps, then \"" << c.result << "\" shown";
}

using enum Op;

// Gas flow, actual volume to normal volume of 1, by the actual state (T, P, Z), then the steps.
std::vector<Step> ActualToNormalByState(std::vector<Step> steps) {
    // Gas flow from unit 2 (m³/s) to unit 1 (Nm³/s), value 1, gas condition row 2; the given steps
    // are appended to fill in the state.
    std::vector<Step> all{{Opening, GasFlow}, {From, 2}, {To, 1}, {Value, 0, "1"}, {Condition, 2}};
    all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

// The same by an absolute pressure of 1 bar, at 0 °C, with a gas factor of 1.
std::vector<Step> ByStateAbsolute() {
    // The box is clicked before any state value, switching pressure to absolute. Then AuxList5
    // takes 273.15 in its unit 0, the gas factor is 1 and AuxList4 takes 100000 in its unit 0. The
    // expected 0.9869 matches 100000/101325 ≈ 0.98692 at four digits.
    return ActualToNormalByState({{Box},
                                  {AuxUnit, 5, "0"},
                                  {Aux, 5, "273.15"},
                                  {Factor, 0, "1"},
                                  {AuxUnit, 4, "0"},
                                  {Aux, 4, "100000"}});
}

// Liquid flow from kind 2 to kind 3, both densities given.
const std::vector<Step> LiquidBothDensities{{Opening, LiquidFlow}, {From, 2},         {To, 4},
                                            {Value, 0, "5"},       {AuxUnit, 2, "0"}, {Aux, 2, "2000"},
                                            {AuxUnit, 1, "0"},     {Aux, 1, "4000"}};

// Each script runs in a fresh window with four significant digits by default. 1 m to ft is
// 1/0.3048 = 3.28084…, so it shows "3.281" at four digits, "3.28084" at six and "3.28" at three.
// "1,5" loses its comma and becomes 15 km, shown as "15000". 1234567 stays plain as "1235000",
// while 12345678 becomes "1.235 E 7" and 9999999 rounds up to "1 E 7". In the gas scripts without
// Box, pressure is relative: −50000 gives 51325/101325 ≈ "0.5065", and −101325 (vacuum) shows
// nothing. 1 g/cm³ equals 1000 in unit 0 because of the g/cm³ factor of 1000.
const Script Scripts[] = {
    {"KilometreToMetre", {{Opening, Length}, {From, 1}, {To, 0}, {Value, 0, "1"}}, "1000", true},
    {"ValueTypedBeforeTheUnits", {{Opening, Length}, {Value, 0, "1"}, {From, 1}, {To, 0}}, "1000", true},
    // No language set-up has told the toolkit French: the comma is dropped as in English.
    {"CommaOutsideFrenchIsDropped",
     {{Opening, Length}, {From, 1}, {To, 0}, {Value, 0, "1,5"}},
     "15000",
     true},
    {"MetreToFootFourDigits", {{Opening, Length}, {From, 0}, {To, 2}, {Value, 0, "1"}}, "3.281", true},
    {"MetreToFootSixDigits",
     {{Opening, Length}, {From, 0}, {To, 2}, {Value, 0, "1"}, {Digits, 6}},
     "3.28084",
     true},
    {"MetreToFootThreeDigits",
     {{Opening, Length}, {From, 0}, {To, 2}, {Value, 0, "1"}, {Digits, 6}, {Digits, 3}},
     "3.28",
     true},
    {"ExponentForm", {{Opening, Length}, {From, 0}, {To, 0}, {Value, 0, "12345678"}}, "1.235 E 7", true},
    {"RoundsUpToAPowerOfTen", {{Opening, Length}, {From, 0}, {To, 0}, {Value, 0, "9999999"}}, "1 E 7", true},
    {"SevenDigitsPlain", {{Opening, Length}, {From, 0}, {To, 0}, {Value, 0, "1234567"}}, "1235000", true},
    {"TrailingPointConvertsTheNumber",
     {{Opening, Length}, {From, 1}, {To, 0}, {Value, 0, "12."}},
     "12000",
     true},
    {"ZeroEmptiesTheResult",
     {{Opening, Length}, {From, 1}, {To, 0}, {Value, 0, "1"}, {Value, 0, "0"}},
     "",
     false},
    {"ZeroTypedBeforeTheUnits", {{Opening, Length}, {Value, 0, "0"}, {From, 1}, {To, 0}}, "", false},
    {"MinusAloneEmptiesTheResult", {{Opening, Length}, {From, 1}, {To, 0}, {Value, 0, "-"}}, "", false},
    {"ClearedValue", {{Opening, Length}, {From, 1}, {To, 0}, {Value, 0, "1"}, {Value, 0, ""}}, "", false},
    {"NoToUnit", {{Opening, Length}, {From, 1}, {Value, 0, "1"}}, "", false},
    {"DigitsResetByTheNextQuantity",
     {{Opening, Length}, {Digits, 6}, {Opening, Length}, {From, 0}, {To, 2}, {Value, 0, "1"}},
     "3.281",
     true},
    {"CelsiusToFahrenheit", {{Opening, Temperature}, {From, 1}, {To, 2}, {Value, 0, "100"}}, "212", true},
    {"ZeroCelsiusToKelvin", {{Opening, Temperature}, {From, 1}, {To, 0}, {Value, 0, "0"}}, "273.2", true},
    {"ZeroCelsiusToKelvinFiveDigits",
     {{Opening, Temperature}, {From, 1}, {To, 0}, {Value, 0, "0"}, {Digits, 5}},
     "273.15",
     true},
    {"ZeroKelvinToCelsius", {{Opening, Temperature}, {From, 0}, {To, 1}, {Value, 0, "0"}}, "-273.2", true},
    {"KelvinToCelsiusIsExactlyZero",
     {{Opening, Temperature}, {From, 0}, {To, 1}, {Value, 0, "273.15"}},
     "0",
     true},
    {"RankineToReaumurIsExactlyZero",
     {{Opening, Temperature}, {From, 3}, {To, 4}, {Value, 0, "491.67"}},
     "0",
     true},
    {"CelsiusToReaumur", {{Opening, Temperature}, {From, 1}, {To, 4}, {Value, 0, "100"}}, "80", true},
    {"TieRoundsUp", {{Opening, Length}, {From, 0}, {To, 0}, {Value, 0, "1234.5"}}, "1235", true},
    {"TieRoundsUpAtThreeDigits",
     {{Opening, Length}, {From, 0}, {To, 0}, {Value, 0, "1.125"}, {Digits, 3}},
     "1.13",
     true},
    {"TemperatureMinusAlone",
     {{Opening, Temperature}, {From, 1}, {To, 0}, {Value, 0, "-5"}, {Value, 0, "-"}},
     "",
     false},
    {"TemperatureMinusPoint", {{Opening, Temperature}, {From, 1}, {To, 0}, {Value, 0, "-."}}, "", false},
    {"ViscositySameKind", {{Opening, Viscosity}, {From, 0}, {To, 2}, {Value, 0, "3"}}, "3000", true},
    {"ViscosityWithoutDensity", {{Opening, Viscosity}, {From, 0}, {To, 1}, {Value, 0, "3"}}, "", false},
    {"ViscosityDensityNeedsAUnit",
     {{Opening, Viscosity}, {From, 0}, {To, 1}, {Value, 0, "3"}, {Aux, 1, "1000"}},
     "",
     false},
    {"ViscosityKind1To2",
     {{Opening, Viscosity}, {From, 0}, {To, 1}, {Value, 0, "3"}, {AuxUnit, 1, "0"}, {Aux, 1, "1000"}},
     "3000",
     true},
    {"ViscosityKind2To1",
     {{Opening, Viscosity}, {From, 1}, {To, 0}, {Value, 0, "3"}, {AuxUnit, 1, "0"}, {Aux, 1, "1000"}},
     "0.003",
     true},
    {"ViscosityDensityInAnotherUnit",
     {{Opening, Viscosity}, {From, 0}, {To, 1}, {Value, 0, "3"}, {AuxUnit, 1, "1"}, {Aux, 1, "1"}},
     "3000",
     true},
    {"ViscosityZeroDensityTypedLast",
     {{Opening, Viscosity}, {From, 0}, {To, 1}, {Value, 0, "3"}, {AuxUnit, 1, "0"}, {Aux, 1, "0"}},
     "",
     false},
    {"ViscosityNegativeDensity",
     {{Opening, Viscosity}, {From, 0}, {To, 1}, {Value, 0, "3"}, {AuxUnit, 1, "0"}, {Aux, 1, "-1000"}},
     "",
     false},
    {"ViscosityZeroDensityThenNewValue",
     {{Opening, Viscosity},
      {From, 0},
      {To, 1},
      {Value, 0, "3"},
      {AuxUnit, 1, "0"},
      {Aux, 1, "0"},
      {Value, 0, "4"}},
     "",
     false},
    {"LiquidKind1To2",
     {{Opening, LiquidFlow}, {From, 0}, {To, 2}, {Value, 0, "5"}, {AuxUnit, 2, "0"}, {Aux, 2, "2000"}},
     "2.5",
     true},
    {"LiquidNegativeDensity",
     {{Opening, LiquidFlow}, {From, 0}, {To, 2}, {Value, 0, "5"}, {AuxUnit, 2, "0"}, {Aux, 2, "-800"}},
     "",
     false},
    {"LiquidKind2To1",
     {{Opening, LiquidFlow}, {From, 2}, {To, 0}, {Value, 0, "5"}, {AuxUnit, 2, "0"}, {Aux, 2, "2000"}},
     "10",
     true},
    {"LiquidKind2To3NeedsBothDensities",
     {{Opening, LiquidFlow}, {From, 2}, {To, 4}, {Value, 0, "5"}, {AuxUnit, 2, "0"}, {Aux, 2, "2000"}},
     "",
     false},
    {"LiquidKind2To3", LiquidBothDensities, "2.5", true},
    {"GasNormalToStandardAtOnce", {{Opening, GasFlow}, {From, 1}, {To, 3}, {Value, 0, "1"}}, "1.057", true},
    {"GasNeedsACondition", {{Opening, GasFlow}, {From, 0}, {To, 2}, {Value, 0, "10"}}, "", false},
    {"GasActualDensity",
     {{Opening, GasFlow},
      {From, 0},
      {To, 2},
      {Value, 0, "10"},
      {Condition, 2},
      {AuxUnit, 1, "0"},
      {Aux, 1, "2"}},
     "5",
     true},
    {"GasMolarMass",
     {{Opening, GasFlow}, {From, 0}, {To, 1}, {Value, 0, "1"}, {Condition, 3}, {Molar, 0, "28.96"}},
     "0.774",
     true},
    {"GasRelativeDensity",
     {{Opening, GasFlow}, {From, 0}, {To, 1}, {Value, 0, "1"}, {Condition, 5}, {Relative, 0, "1"}},
     "0.774",
     true},
    {"GasNegativeMolarMass",
     {{Opening, GasFlow}, {From, 0}, {To, 1}, {Value, 0, "1"}, {Condition, 3}, {Molar, 0, "-28.96"}},
     "",
     false},
    {"GasNegativeRelativeDensity",
     {{Opening, GasFlow}, {From, 0}, {To, 1}, {Value, 0, "1"}, {Condition, 5}, {Relative, 0, "-1"}},
     "",
     false},
    {"GasZeroMolarMass",
     {{Opening, GasFlow}, {From, 0}, {To, 1}, {Value, 0, "1"}, {Condition, 3}, {Molar, 0, "0"}},
     "",
     false},
    {"GasAbsolutePressure", ByStateAbsolute(), "0.9869", true},
    {"GasAbsolutePressureZero",
     ActualToNormalByState(
         {{Box}, {AuxUnit, 5, "0"}, {Aux, 5, "273.15"}, {Factor, 0, "1"}, {AuxUnit, 4, "0"}, {Aux, 4, "0"}}),
     "", false},
    {"GasRelativePressureZeroTypedLast",
     ActualToNormalByState(
         {{AuxUnit, 5, "1"}, {Aux, 5, "0"}, {Factor, 0, "1"}, {AuxUnit, 4, "0"}, {Aux, 4, "0"}}),
     "1", true},
    {"GasCelsiusZeroTypedLast",
     ActualToNormalByState(
         {{AuxUnit, 4, "0"}, {Aux, 4, "0"}, {Factor, 0, "1"}, {AuxUnit, 5, "1"}, {Aux, 5, "0"}}),
     "1", true},
    {"GasNegativeAbsolutePressure",
     ActualToNormalByState(
         {{Box}, {AuxUnit, 5, "0"}, {Aux, 5, "273.15"}, {Factor, 0, "1"}, {AuxUnit, 4, "0"}, {Aux, 4, "-5"}}),
     "", false},
    {"GasRelativePressureOfVacuum",
     ActualToNormalByState(
         {{AuxUnit, 5, "0"}, {Aux, 5, "273.15"}, {Factor, 0, "1"}, {AuxUnit, 4, "0"}, {Aux, 4, "-101325"}}),
     "", false},
    {"GasRelativePressureAboveVacuum",
     ActualToNormalByState(
         {{AuxUnit, 5, "0"}, {Aux, 5, "273.15"}, {Factor, 0, "1"}, {AuxUnit, 4, "0"}, {Aux, 4, "-50000"}}),
     "0.5065", true},
    {"GasNegativeGasFactor",
     ActualToNormalByState(
         {{AuxUnit, 5, "0"}, {Aux, 5, "273.15"}, {Factor, 0, "-1"}, {AuxUnit, 4, "0"}, {Aux, 4, "0"}}),
     "", false},
    {"GasAbsoluteZeroInCelsius",
     ActualToNormalByState(
         {{AuxUnit, 4, "0"}, {Aux, 4, "0"}, {Factor, 0, "1"}, {AuxUnit, 5, "1"}, {Aux, 5, "-273.15"}}),
     "", false},
    {"GasBelowAbsoluteZero",
     ActualToNormalByState(
         {{AuxUnit, 4, "0"}, {Aux, 4, "0"}, {Factor, 0, "1"}, {AuxUnit, 5, "1"}, {Aux, 5, "-300"}}),
     "", false},
    {"GasZeroKelvin",
     ActualToNormalByState(
         {{AuxUnit, 4, "0"}, {Aux, 4, "0"}, {Factor, 0, "1"}, {AuxUnit, 5, "0"}, {Aux, 5, "0"}}),
     "", false},
};

// Runs one Script per test instance on the Calculator fixture.
class Conversion : public Calculator, public testing::WithParamInterface<Script> {};

TEST_P(Conversion, ShowsTheResultOfTheInputs) {
    for (const Step& step : GetParam().steps) {
        // Steps run in script order; several scripts differ only in that order, e.g. the value
        // typed before or after the units.
        Perform(step);
        // Stops the script as soon as a step, such as Open's exposure wait, has asserted and
        // failed.
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(Result(), GetParam().result);
    EXPECT_EQ(Printable(), GetParam().printable);
    // gtest evaluates the streamed message only when the check fails, so front() is reached only
    // when a message exists.
    EXPECT_TRUE(seams.messages.empty()) << seams.messages.front().text;
}

// Names each instance after its script so a failure names the scenario.
INSTANTIATE_TEST_SUITE_P(Scripts, Conversion, testing::ValuesIn(Scripts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A keystroke reads and parses each value typed once: the edit's text is read once, the
// number it holds parsed once, and an auxiliary value in its unit 0 made once.

struct Keystroke {
    // Test name of the case.
    const char* name;
    std::vector<Step> steps;
    // The edit a digit is typed at the end of, then what that conversion parsed.
    const char* edit;
    // Expected ResultPanel text after one '0' is appended to the edit named just above.
    std::string result;
    // Expected count of typed texts parsed as numbers during that single keystroke.
    int typedTexts;
    // Expected count of values in unit 0 read back from their texts during that keystroke.
    int valuesInUnit0;
};

void PrintTo(const Keystroke& c, std::ostream* out) {
    *out << c.name;
}

// Viscosity from unit 0 to unit 1 with a density of 100 in AuxList1's unit 0; the keystroke turns
// the value 3 into 30, shown as "3000".
const std::vector<Step> ViscosityWithDensity{{Opening, Viscosity}, {From, 0},         {To, 1},
                                             {Value, 0, "3"},      {AuxUnit, 1, "0"}, {Aux, 1, "100"}};

// Appending '0' multiplies the edited number by ten. km "1" becomes "10", giving 10000 m. The
// liquid value 5 becomes 50, doubling the earlier 2.5 shown by LiquidKind2To3 into 25 as the
// 10-fold value of the earlier result is halved by the changed density ratio shown. The gas factor
// 1 becomes 10, dividing 0.9869 to 0.09869. The gas case parses four texts (value, temperature,
// factor, pressure) and reads back two unit-0 values.
const Keystroke Keystrokes[] = {
    {"FactorQuantity", {{Opening, Length}, {From, 1}, {To, 0}, {Value, 0, "1"}}, "InputEdit", "10000", 1, 0},
    {"ViscosityValue", ViscosityWithDensity, "InputEdit", "3000", 2, 1},
    {"ViscosityDensity", ViscosityWithDensity, "AuxEdit1", "3000", 2, 1},
    {"ViscosityDensityWithoutItsUnit",
     {{Opening, Viscosity}, {From, 0}, {To, 1}, {Value, 0, "3"}, {Aux, 1, "100"}},
     "InputEdit",
     "",
     1,
     0},
    {"LiquidFlowBothDensities", LiquidBothDensities, "InputEdit", "25", 3, 2},
    {"GasActualState", ByStateAbsolute(), "GasFactorEdit", "0.09869", 4, 2},
};

// Runs one Keystroke per instance on the Calculator fixture.
class KeystrokeParses : public Calculator, public testing::WithParamInterface<Keystroke> {};

TEST_P(KeystrokeParses, EachValueTypedOnce) {
    const Keystroke& c = GetParam();
    for (const Step& step : c.steps) {
        Perform(step);
        ASSERT_FALSE(HasFatalFailure());
    }
    // The edit is focused and its cursor moved to the end without selecting, so the key click
    // appends rather than replaces.
    FloatEdit* edit = EditOf(c.edit);
    edit->setFocus();
    edit->end(false);
    // Counts are reset only after the setup steps, so they cover the one keystroke alone.
    ResetParseCounts();
    QTest::keyClick(edit, Qt::Key_0);
    // Taken before Result() and the checks, so reading the panel cannot add to the counts.
    const ParseCounts parses = CountedParses();
    EXPECT_EQ(Result(), c.result);
    EXPECT_EQ(parses.numbers, c.typedTexts) << "typed texts parsed";
    EXPECT_EQ(parses.shownNumbers, c.valuesInUnit0) << "values in unit 0 read back from their texts";
}

INSTANTIATE_TEST_SUITE_P(Keystrokes, KeystrokeParses, testing::ValuesIn(Keystrokes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What the window shows around the conversion.

TEST_F(Calculator, MenuOpeningShowsThePreselectedFirstUnitOnly) {
    // With the fixture's preselection 0, only the From list gets a focused row. With no To unit
    // there is no result, and the four-digit radio starts checked.
    Open(Length);
    EXPECT_EQ(F_Calcul->Title(), "quantity 0");
    EXPECT_EQ(List("FromList")->FocusItem(), 0);
    EXPECT_EQ(List("ToList")->FocusItem(), -1);
    EXPECT_EQ(Text("FromSymbolPanel"), "m");
    EXPECT_EQ(Text("UnitNamePanel"), "metre");
    EXPECT_EQ(Text("StatusPanel"), "15/19");
    EXPECT_EQ(Background("StatusPanel"), QColor(0x00FF00));
    EXPECT_EQ(Result(), "");
    EXPECT_FALSE(Printable());
    EXPECT_TRUE(Find<QRadioButton>("DigitsRadio4")->isChecked());
    // A sample of the gas-flow and auxiliary widgets, all hidden for a quantity without
    // auxiliaries.
    for (const char* name :
         {"GasConditionList", "AuxCaption1", "AuxList3", "AuxValueCaption2", "AuxEdit4", "AuxSymbol5",
          "PressureBox", "MolarMassEdit", "GasFactorCaption", "RelativeDensityEdit"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
}

TEST_F(Calculator, StatusColourAndTextFollowTheSelectedUnit) {
    struct Row {
        int unit;
        std::uint32_t colour;
        const char* text;
    };
    // Each To row sets the status panel's colour and text and the To symbol; row order 1, 0, 2
    // shows the panel follows each new pick, not only the first.
    Open(Length);
    for (Row row : {Row{1, 0xFF0000, "15/25"}, Row{0, 0x00FF00, "15/19"}, Row{2, 0xFF00FF, "15/24"}}) {
        ClickRow(List("ToList"), row.unit);
        EXPECT_EQ(Background("StatusPanel"), QColor(row.colour)) << row.unit;
        EXPECT_EQ(Text("StatusPanel"), row.text);
        EXPECT_EQ(Text("ToSymbolPanel"), Units(Length)[static_cast<std::size_t>(row.unit)].symbol);
    }
}

// 1 km to m gives 1000. Down moves To to km, giving "1". End moves it to ft, giving 1000/0.3048 =
// 3280.8…, shown as "3281".
TEST_F(Calculator, KeyboardMovesSelectLikeClicks) {
    Open(Length);
    ClickRow(List("FromList"), 1);
    ClickRow(List("ToList"), 0);
    TypeInto(EditOf("InputEdit"), "1");
    ASSERT_EQ(Result(), "1000");
    ListBox* to = List("ToList");
    to->setFocus();
    QTest::keyClick(to, Qt::Key_Down);
    EXPECT_EQ(Text("ToSymbolPanel"), "km");
    EXPECT_EQ(Text("UnitNamePanel"), "kilometre");
    EXPECT_EQ(Result(), "1");
    QTest::keyClick(to, Qt::Key_End);
    EXPECT_EQ(Text("ToSymbolPanel"), "ft");
    EXPECT_EQ(Result(), "3281");
}

// Qt makes the first row current, unselected, when a list without a current row takes the
// keyboard focus (Tab, or the window coming back to the front): no unit the user chose.
TEST_F(Calculator, KeyboardFocusAloneChoosesNoUnit) {
    Open(Length);
    ClickRow(List("FromList"), 1);
    ListBox* to = List("ToList");
    to->setFocus(Qt::TabFocusReason);
    // Lets Qt deliver the focus-in event before the checks, which is when it makes a row current.
    QCoreApplication::processEvents();
    ASSERT_TRUE(to->hasFocus());
    TypeInto(EditOf("InputEdit"), "1");
    // -1 means no row is focused, so no To unit counts as chosen despite the focus.
    EXPECT_EQ(to->FocusItem(), -1);
    EXPECT_EQ(Result(), "");
    EXPECT_FALSE(Printable());
    to->setFocus(Qt::TabFocusReason);
    // A real key move does choose: Down lands on row 0 (m), and 1 km converts to "1000".
    QTest::keyClick(to, Qt::Key_Down);
    EXPECT_EQ(to->FocusItem(), 0);
    EXPECT_EQ(Text("ToSymbolPanel"), "m");
    EXPECT_EQ(Result(), "1000");
}

TEST_F(Calculator, FloatEditKeepsTheTypedTextWithoutGrouping) {
    Open(Length);
    TypeInto(EditOf("InputEdit"), "1234567.5");
    // The edit's text keeps the typed digits with no digit grouping inserted.
    EXPECT_EQ(EditOf("InputEdit")->Text(), "1234567.5");
}

TEST_F(Calculator, DensityCaptionsShowTheirSecondLine) {
    // The long tag makes every caption long enough to wrap; a second CreateCalculator builds the
    // window with these texts.
    LoadFixture("Masse volumique normale (0 °C ; 1,013 25 bar) ");
    CreateCalculator();
    for (const char* name : {"AuxCaption1", "AuxCaption2", "AuxCaption3"}) {
        auto* caption = Find<QLabel>(name);
        // The first check proves the caption needs more than one line; the second proves it was
        // given the full height for those lines.
        ASSERT_GT(caption->heightForWidth(caption->width()), caption->fontMetrics().height()) << name;
        EXPECT_GE(caption->height(), caption->heightForWidth(caption->width())) << name;
    }
}

TEST_F(Calculator, ValueEditKeepsTheColourOfTheOtherEdits) {
    Open(Viscosity);
    QColor edit = Find<QWidget>("InputEdit")->palette().color(QPalette::Base);
    // 0xF5DEB3 is the status panel's colour with no unit shown (see
    // BottomBarNamesNoUnitThatIsGone).
    EXPECT_NE(edit, QColor(0xF5DEB3));
    EXPECT_EQ(edit, Find<QWidget>("AuxEdit1")->palette().color(QPalette::Base));
}

// Opening gas flow disables the six-digit button, and opening another quantity afterwards enables
// it again.
TEST_F(Calculator, SixDigitButtonOnlyOutsideGasFlow) {
    Open(GasFlow);
    EXPECT_FALSE(Find<QWidget>("DigitsRadio6")->isEnabled());
    Open(Length);
    EXPECT_TRUE(Find<QWidget>("DigitsRadio6")->isEnabled());
}

TEST_F(Calculator, ListHeightsInRows) {
    Open(Length);
    ListBox* from = List("FromList");
    // Row height measured once on Length's From list and used for every quantity below.
    int rh = from->sizeHintForRow(0);
    struct Row {
        int quantity;
        const char* list;
        int rows;
    };
    // Heights are set per quantity and list, not by unit count alone. Volume's 10 units get 10
    // rows, Mass's 40 units get 25, and LiquidFlow's five units get 22. Each list adds 4 pixels to
    // its rows.
    const Row rows[] = {
        {Volume, "FromList", 10},     {Mass, "ToList", 25},         {LiquidFlow, "FromList", 22},
        {LiquidFlow, "AuxList1", 11}, {LiquidFlow, "AuxList2", 11}, {Viscosity, "AuxList1", 15},
        {GasFlow, "FromList", 13},    {GasFlow, "AuxList5", 5},
    };
    for (const Row& row : rows) {
        Open(row.quantity);
        EXPECT_EQ(List(row.list)->height(), row.rows * rh + 4) << row.quantity << " " << row.list;
    }
}

TEST_F(Calculator, FarPreselectedUnitIsFocusedAndScrolledIntoView) {
    // Row 30 of Mass's 40 units lies beyond the first screenful of 25 rows, so opening must scroll
    // to show it.
    PreselectedUnit = 30;
    Open(Mass);
    ListBox* from = List("FromList");
    EXPECT_EQ(from->FocusItem(), 30);
    EXPECT_EQ(Text("FromSymbolPanel"), "u30");
    // The list cannot leave its last row empty: it ends at the last unit.
    EXPECT_EQ(from->verticalScrollBar()->value(), from->verticalScrollBar()->maximum());
    // Only the rectangle of row 30 is checked, so any scroll position that shows it whole passes.
    EXPECT_TRUE(from->viewport()->rect().contains(from->visualItemRect(from->item(30))));
    // A preselection past the last unit focuses the last row (Length has three units, so row 2),
    // and -1 focuses none.
    PreselectedUnit = 99;
    Open(Length);
    EXPECT_EQ(List("FromList")->FocusItem(), 2);
    PreselectedUnit = -1;
    Open(Length);
    EXPECT_EQ(List("FromList")->FocusItem(), -1);
    EXPECT_EQ(Text("FromSymbolPanel"), "");
}

// The bottom bar speaks only of units on screen: no unit of the last quantity once none is
// chosen.
TEST_F(Calculator, BottomBarNamesNoUnitThatIsGone) {
    Open(Length);
    ClickRow(List("ToList"), 2);
    ASSERT_EQ(Text("UnitNamePanel"), "foot");
    ASSERT_EQ(Text("StatusPanel"), "15/24");
    // With no preselection, the reopened quantity has no unit chosen, so both panels empty and
    // take the no-unit colour.
    PreselectedUnit = -1;
    Open(Length);
    EXPECT_EQ(Text("UnitNamePanel"), "");
    EXPECT_EQ(Text("StatusPanel"), "");
    EXPECT_EQ(Background("StatusPanel"), QColor(0xF5DEB3));
}

// A gas condition names itself where unit names stand; the status panel keeps the SI status it
// showed, also that of a density unit whose input the new condition hides.
TEST_F(Calculator, AGasConditionNamesItselfAndLeavesTheStatusShown) {
    Open(GasFlow);
    TypeInto(EditOf("InputEdit"), "10");
    ClickRow(List("ToList"), 4);
    ASSERT_EQ(Text("StatusPanel"), "15/22");
    // Picking a condition puts the condition's own text in UnitNamePanel and leaves the status
    // panel's text unchanged, though its colour changes.
    ClickRow(List("GasConditionList"), 2); // the actual density alone
    EXPECT_EQ(Text("UnitNamePanel"), "25/2");
    EXPECT_EQ(Text("StatusPanel"), "15/22");
    EXPECT_EQ(Background("StatusPanel"), QColor(0xFFFF00));

    // Picking g/cm³ in the density list takes over both the name and the status panels.
    ClickRow(List("AuxList1"), 1);
    ASSERT_EQ(Text("UnitNamePanel"), "gram per cubic centimetre");
    ASSERT_EQ(Text("StatusPanel"), "15/20");
    // Condition 0 hides the density list, yet the panel keeps the g/cm³ status it had.
    ClickRow(List("GasConditionList"), 0); // the normal density, the state and the gas factor
    EXPECT_FALSE(Shown("AuxList1"));
    EXPECT_EQ(Text("UnitNamePanel"), "25/0");
    EXPECT_EQ(Text("StatusPanel"), "15/20");
    EXPECT_EQ(Background("StatusPanel"), QColor(0x00FFFF));
}

TEST_F(Calculator, AuxiliaryInputShownAgainShowsItsUnit) {
    Open(Viscosity);
    TypeInto(EditOf("InputEdit"), "3");
    ClickRow(List("FromList"), 0);
    ClickRow(List("ToList"), 1);
    ClickRow(List("AuxList1"), 1);
    ASSERT_EQ(Text("AuxSymbol1"), "g/cm³");
    // Hiding the density input must not drop its chosen unit: the symbol and focused row come back
    // as they were.
    ClickRow(List("ToList"), 2); // the same kind: the density input goes
    ASSERT_FALSE(Shown("AuxSymbol1"));
    ClickRow(List("ToList"), 1);
    ASSERT_TRUE(Shown("AuxSymbol1"));
    EXPECT_EQ(Text("AuxSymbol1"), "g/cm³");
    EXPECT_EQ(List("AuxList1")->FocusItem(), 1);
}

TEST_F(Calculator, NewQuantityShowsBothUnitListsFromTheirFirstRow) {
    Open(Mass);
    for (const char* name : {"FromList", "ToList"}) {
        // Scrolls both lists to their last Mass unit so the reopening has a scroll position to
        // undo.
        ListBox* list = List(name);
        list->scrollToItem(list->item(39));
        ASSERT_GT(list->verticalScrollBar()->value(), 0) << name;
    }
    Open(Mass);
    for (const char* name : {"FromList", "ToList"}) {
        QScrollBar* bar = List(name)->verticalScrollBar();
        EXPECT_EQ(bar->value(), 0) << name;
    }
    // The reset scroll must not cost the From list its preselected row.
    EXPECT_EQ(List("FromList")->FocusItem(), 0);
}

TEST_F(Calculator, PressureBoxKeepsAGapFromItsCaption) {
    Open(GasFlow);
    TypeInto(EditOf("InputEdit"), "1");
    ClickRow(List("FromList"), 2);
    ClickRow(List("ToList"), 1);
    ClickRow(List("GasConditionList"), 2);
    auto* caption = Find<QLabel>("AuxValueCaption4");
    auto* box = Find<QCheckBox>("PressureBox");
    ASSERT_TRUE(caption->isVisible() && box->isVisible());
    // Caption and box share a row and the caption text is right-aligned, so the gap is measured
    // from the caption's text edge.
    ASSERT_EQ(caption->y(), box->y());
    ASSERT_TRUE(caption->alignment() & Qt::AlignRight);
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    // Right edge of the caption's contents, exclusive: contentsRect().right() is inclusive, hence
    // the +1.
    const int textRight = caption->x() + caption->contentsRect().right() + 1;
    // At least 4 pixels between the end of the caption and the left edge of the checkbox
    // indicator.
    EXPECT_GE(box->x() + indicator.left() - textRight, 4);
}

// Lists the layout keeps as they are are not lengthened to fill the room they have; a list is
// only shortened where it would run over the input below it.
TEST_F(Calculator, UnchangedGasLayoutsKeepTheirListHeights) {
    Open(GasFlow);
    // Heights before any layout change, for comparison after the condition is picked.
    const int density = List("AuxList1")->height();
    const int pressure = List("AuxList4")->height();
    TypeInto(EditOf("InputEdit"), "1");
    ClickRow(List("FromList"), 0);
    ClickRow(List("ToList"), 1);
    ClickRow(List("GasConditionList"), 2); // the actual density with the actual state
    ASSERT_TRUE(Shown("AuxList1"));
    ASSERT_TRUE(Shown("AuxList4"));
    EXPECT_EQ(List("AuxList1")->height(), density);
    EXPECT_EQ(List("AuxList4")->height(), pressure);

    // To m³/s with condition 2 shows the density list alone, where it takes 23 rows.
    ClickRow(List("ToList"), 2);
    ClickRow(List("GasConditionList"), 2); // the actual density alone, in 23 rows
    const int rh = List("FromList")->sizeHintForRow(0);
    ASSERT_EQ(List("AuxList1")->height(), 23 * rh + 4);
    // Back to Nm³/s, the pressure inputs sit below the density list, so it must end above
    // AuxCaption4 but no shorter than needed.
    ClickRow(List("ToList"), 1);
    ClickRow(List("GasConditionList"), 2);
    EXPECT_LE(List("AuxList1")->y() + List("AuxList1")->height(), Top("AuxCaption4"));
    EXPECT_GT(List("AuxList1")->height(), density) << "shortened to its room, no further";
    EXPECT_EQ(List("AuxList4")->height(), pressure);
}

TEST_F(Calculator, ViscosityDensityInputAppearsForDifferentKinds) {
    Open(Viscosity);
    TypeInto(EditOf("InputEdit"), "3");
    ClickRow(List("FromList"), 0);
    ClickRow(List("ToList"), 2);
    EXPECT_FALSE(Shown("AuxList1"));
    ClickRow(List("ToList"), 1);
    EXPECT_TRUE(Shown("AuxList1"));
    // Absolute positions in pixels within the window; any layout change moves these numbers.
    EXPECT_EQ(Top("AuxCaption1"), 56);
    EXPECT_EQ(Top("AuxList1"), 96);
    EXPECT_EQ(Top("AuxEdit1"), 680);
    EXPECT_EQ(Top("AuxValueCaption1"), 680);
}

TEST_F(Calculator, LiquidFlowInputsFollowTheUnitPair) {
    Open(LiquidFlow);
    TypeInto(EditOf("InputEdit"), "5");
    ClickRow(List("FromList"), 0);
    ClickRow(List("ToList"), 4);
    EXPECT_TRUE(Shown("AuxList1"));
    EXPECT_FALSE(Shown("AuxList2"));
    ClickRow(List("AuxList1"), 1);
    // A density unit and value given for the kind-1-to-3 pair, to see which of them outlive the
    // pair change below.
    TypeInto(EditOf("AuxEdit1"), "3");
    ClickRow(List("ToList"), 2);
    EXPECT_FALSE(Shown("AuxList1"));
    // The pair change hides the density list and clears its value, but keeps its unit, as the last
    // check shows.
    EXPECT_EQ(EditOf("AuxEdit1")->Text(), "");
    EXPECT_TRUE(Shown("AuxList2"));
    EXPECT_EQ(Top("AuxList2"), 96);
    // From kmol/s to m³/s needs both lists, so AuxEdit1 and AuxList2 move down to make room.
    ClickRow(List("FromList"), 4);
    EXPECT_EQ(Top("AuxEdit1"), 648);
    EXPECT_EQ(Top("AuxCaption2"), 386);
    EXPECT_EQ(Top("AuxList2"), 426);
    EXPECT_EQ(Top("AuxEdit2"), 680);
    EXPECT_EQ(List("AuxList1")->FocusItem(), 1);
}

TEST_F(Calculator, GasConditionsOfMassToActualVolume) {
    Open(GasFlow);
    ClickRow(List("FromList"), 0);
    ClickRow(List("ToList"), 2);
    TypeInto(EditOf("InputEdit"), "10");
    ListBox* conditions = List("GasConditionList");
    ASSERT_TRUE(conditions->isVisible());
    EXPECT_EQ(conditions->y(), 410);
    // This pair offers five conditions, with "24/4" left out. None is chosen, so nothing is
    // printable yet.
    EXPECT_EQ(conditions->Items(), (std::vector<std::string>{"24/0", "24/1", "24/2", "24/3", "24/5"}));
    EXPECT_EQ(conditions->FocusItem(), -1);
    EXPECT_FALSE(Printable());

    ClickRow(conditions, 2);
    EXPECT_EQ(Text("UnitNamePanel"), "25/2");
    EXPECT_TRUE(Shown("AuxList1"));
    EXPECT_EQ(List("AuxList1")->height(), 23 * List("FromList")->sizeHintForRow(0) + 4);
    EXPECT_FALSE(Shown("AuxList4"));
    EXPECT_FALSE(Shown("GasFactorEdit"));
    ClickRow(List("AuxList1"), 1);
    TypeInto(EditOf("AuxEdit1"), "2");

    // Condition 0 shows temperature, pressure, gas factor and AuxList3 inputs at these positions,
    // with the density list hidden.
    ClickRow(conditions, 0);
    for (auto [name, top] : std::initializer_list<std::pair<const char*, int>>{{"AuxCaption3", 56},
                                                                               {"AuxList3", 96},
                                                                               {"AuxEdit3", 584},
                                                                               {"AuxCaption4", 318},
                                                                               {"AuxList4", 340},
                                                                               {"PressureBox", 616},
                                                                               {"AuxCaption5", 560},
                                                                               {"AuxList5", 582},
                                                                               {"AuxEdit5", 648},
                                                                               {"GasFactorEdit", 680},
                                                                               {"GasFactorCaption", 680}}) {
        EXPECT_TRUE(Shown(name)) << name;
        EXPECT_EQ(Top(name), top) << name;
    }
    EXPECT_FALSE(Shown("AuxList1"));

    ClickRow(conditions, 2);
    // Returning to condition 2 shows the density input with its unit kept but its typed value
    // cleared.
    EXPECT_EQ(EditOf("AuxEdit1")->Text(), "");
    EXPECT_EQ(List("AuxList1")->FocusItem(), 1);
}

TEST_F(Calculator, NoVisibleListRunsOverAnotherInput) {
    Open(GasFlow);
    TypeInto(EditOf("InputEdit"), "1");
    ClickRow(List("FromList"), 0);
    ClickRow(List("ToList"), 2);
    ClickRow(List("GasConditionList"), 2); // the actual density alone, in a 23-row list
    ASSERT_TRUE(Shown("AuxList1"));
    ClickRow(List("ToList"), 1);
    ClickRow(List("GasConditionList"), 2); // the same list above the pressure and temperature
    ASSERT_TRUE(Shown("AuxList1"));
    ASSERT_TRUE(Shown("AuxList4"));
    std::vector<QWidget*> shown;
    // Only direct children are compared, since positions of nested widgets are relative to their
    // own parents.
    for (QWidget* w : F_Calcul->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible()) {
            shown.push_back(w);
        }
    }
    for (QWidget* a : shown) {
        for (QWidget* b : shown) {
            // Pairs are checked only when at least one side is a ListBox, so overlaps between two
            // labels or edits are not tested.
            if (a != b && (dynamic_cast<ListBox*>(a) || dynamic_cast<ListBox*>(b))) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " over " << b->objectName().toStdString();
            }
        }
    }
}

TEST_F(Calculator, PressureBoxCaptionFollowsItsState) {
    Open(GasFlow);
    TypeInto(EditOf("InputEdit"), "1");
    ClickRow(List("FromList"), 2);
    ClickRow(List("ToList"), 1);
    // For m³/s to Nm³/s only three conditions are offered, so row 2 is the one shown as "24/4".
    EXPECT_EQ(List("GasConditionList")->Items(), (std::vector<std::string>{"24/0", "24/2", "24/4"}));
    ClickRow(List("GasConditionList"), 2);
    EXPECT_EQ(Top("AuxList4"), 78);
    EXPECT_EQ(List("AuxList4")->height(), 18 * List("FromList")->sizeHintForRow(0) + 4);
    EXPECT_EQ(Top("AuxEdit4"), 616);
    EXPECT_EQ(Top("PressureBox"), 616);
    auto* box = Find<QCheckBox>("PressureBox");
    EXPECT_EQ(box->text().toStdString(), "15/15");
    // Perform is reused for a single Box step; the caption switches and the window reports the box
    // as checked.
    Perform({Box});
    EXPECT_EQ(box->text().toStdString(), "15/14");
    EXPECT_TRUE(F_Calcul->PressureBoxChecked());
}

TEST_F(Calculator, SetupWhileVisibleHidesInputsAndKeepsThePlace) {
    Open(Viscosity);
    ClickRow(List("FromList"), 0);
    ClickRow(List("ToList"), 2);
    TypeInto(EditOf("InputEdit"), "3");
    ASSERT_EQ(Result(), "3000");
    ClickRow(List("ToList"), 1);
    ASSERT_TRUE(Shown("AuxList1"));
    ClickRow(List("AuxList1"), 0);
    TypeInto(EditOf("AuxEdit1"), "1000");
    ASSERT_EQ(Result(), "3000");
    // The window stays visible while Open sets up the next quantity; its position must not move.
    QPoint place = F_Calcul->pos();
    Open(Length);
    EXPECT_FALSE(Shown("AuxList1"));
    EXPECT_EQ(Result(), "");
    EXPECT_FALSE(Printable());
    EXPECT_EQ(F_Calcul->pos(), place);
    EXPECT_EQ(F_Calcul->Title(), "quantity 0");
    // The typed input text survives the new quantity, though no result is shown without units.
    EXPECT_EQ(EditOf("InputEdit")->Text(), "3");
}

// The exit button frees the quantity objects; opened again, the quantity shows the same pair's
// density input with the unit chosen before, and the value typed but for viscosity, whose exit
// empties it.
TEST_F(Calculator, ExitThenTheSamePairShowsTheDensityChosenBefore) {
    struct Case {
        const char* name;
        int quantity;
        int from, to;
        std::string densityAfter;
        bool converts;
    };
    const Case cases[] = {
        {"liquid flow keeps the value", LiquidFlow, 0, 4, "2", true},
        {"viscosity empties it", Viscosity, 0, 1, "", false},
    };
    // Each case runs the same flow; SCOPED_TRACE labels failures with the case name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.quantity);
        ClickRow(List("FromList"), c.from);
        ClickRow(List("ToList"), c.to);
        TypeInto(EditOf("InputEdit"), "5");
        ClickRow(List("AuxList1"), 1);
        TypeInto(EditOf("AuxEdit1"), "2");
        const std::string before = Result();
        ASSERT_NE(before, "");
        auto* exit = Find<QWidget>("ExitButton");
        // The exit button hides the window and frees the current quantity object.
        QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
        ASSERT_FALSE(F_Calcul->isVisible());
        ASSERT_EQ(CurrentQuantity, nullptr);

        Open(c.quantity);
        // Reopening after exit focuses no From row, so both units are clicked again.
        EXPECT_EQ(List("FromList")->FocusItem(), -1);
        ClickRow(List("FromList"), c.from);
        ClickRow(List("ToList"), c.to);
        ASSERT_TRUE(Shown("AuxList1"));
        EXPECT_EQ(List("AuxList1")->FocusItem(), 1);
        EXPECT_EQ(Text("AuxSymbol1"), "g/cm³");
        EXPECT_EQ(EditOf("AuxEdit1")->Text(), c.densityAfter);
        EXPECT_EQ(Result(), c.converts ? before : "");
        EXPECT_EQ(Printable(), c.converts);
        // Restores the fixture's preselection of row 0 before the next case.
        PreselectedUnit = 0;
    }
}

TEST_F(Calculator, LanguageSwitchReappliesCaptionsButNotUnitsOrPressureCaption) {
    Open(Length);
    // The tag makes every reloaded text start with "en:", showing which texts LoadTexts reapplied.
    LoadFixture("en:");
    F_Calcul->LoadTexts();
    EXPECT_EQ(Text("InputCaption"), "en:15/0");
    EXPECT_EQ(Text("AuxCaption1"), "en:15/9");
    EXPECT_EQ(Find<QRadioButton>("DigitsRadio6")->text().toStdString(), "en:15/8");
    EXPECT_EQ(Find<QPushButton>("ExitButton")->text().toStdString(), "en:15/2");
    EXPECT_EQ(Find<QWidget>("InputEdit")->toolTip().toStdString(), "en:16/0");
    // The visible box caption keeps its old text, while the caption array it is drawn from holds
    // the new one.
    EXPECT_EQ(Find<QCheckBox>("PressureBox")->text().toStdString(), "15/15");
    EXPECT_EQ(List("FromList")->Item(0), "m");
    EXPECT_EQ(PressureBoxCaptions[0], "en:15/14");
}

TEST_F(Calculator, FailedConversionEmptiesTheResultBeforeTheDialog) {
    Open(Length);
    ClickRow(List("FromList"), 0);
    ClickRow(List("ToList"), 0);
    TypeInto(EditOf("InputEdit"), "1");
    ASSERT_EQ(Result(), "1");
    // 39 nines overflow during the conversion; the result must already be empty when the message
    // is recorded.
    TypeInto(EditOf("InputEdit"), std::string(39, '9'));
    EXPECT_EQ(Result(), "");
    EXPECT_FALSE(Printable());
    // Exactly one message, so the failure is reported once, not once per repaint or retry.
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].title, "An unexpected error occurred.");
    EXPECT_EQ(seams.messages[0].text, "Floating point overflow");
}

TEST_F(Calculator, TheConditionListFillsTheGasConditionMapAndTheSelectionReadsIt) {
    Open(GasFlow);
    ClickRow(List("FromList"), 0);
    ClickRow(List("ToList"), 1);
    // No condition is picked yet, so no gas case is selected.
    EXPECT_EQ(F_Calcul->SelectedGasCase(), -1);
    ClickRow(List("GasConditionList"), 4);
    EXPECT_EQ(F_Calcul->SelectedGasCase(), 4);
    // For this pair the map lists the cases in order, so list row 4 reads back as case 4.
    EXPECT_EQ(GasConditionMap, (std::array<std::int32_t, 6>{0, 1, 2, 3, 4, 5}));
}

// ---- The real language files, as the program loads them.

class RealLanguage : public Calculator, public testing::WithParamInterface<Language> {
protected:
    // Replaces Calculator::SetUp to load a real language file instead of the fixture; TearDown and
    // the suite set-up are inherited unchanged.
    void SetUp() override {
        LoadRealLanguage(GetParam());
        PreselectedUnit = 0;
        CreateCalculator();
    }
};

TEST_P(RealLanguage, EveryQuantityConvertsItsFirstUnitToEveryUnit) {
    for (int q = 0; q < QuantityTotal; ++q) {
        Open(q);
        ASSERT_FALSE(HasFatalFailure());
        ListBox* to = List("ToList");
        ASSERT_GT(to->ItemCount(), 0) << q;
        TypeInto(EditOf("InputEdit"), "1");
        // Quantities with auxiliary inputs give no result without them, so they are checked only
        // for the absence of messages.
        bool special = CurrentQuantity->AuxQuantityCount() > 0;
        for (int unit = 0; unit < to->ItemCount(); ++unit) {
            ClickRow(to, unit);
            if (!special) {
                EXPECT_NE(Result(), "") << "quantity " << q << " unit " << unit;
            }
        }
        // Checked per quantity so a failure names the quantity whose conversions recorded a
        // message; front() runs only on failure.
        ASSERT_TRUE(seams.messages.empty()) << "quantity " << q << ": " << seams.messages.front().text;
    }
}

// Rows whose symbol takes a glyph from a fallback font (gₙ, d⁻¹) are as tall as the tallest:
// a list sized for all its units shows them all.
TEST_P(RealLanguage, EveryListOfFewerThan25UnitsShowsEveryRowWhole) {
    for (int q = 0; q < QuantityTotal; ++q) {
        Open(q);
        ASSERT_FALSE(HasFatalFailure());
        QCoreApplication::processEvents();
        for (const char* name : {"FromList", "ToList"}) {
            ListBox* list = List(name);
            // Lists of 25 or more units are taller than their rows can show, so they are meant to
            // scroll and are skipped.
            if (list->ItemCount() >= 25) {
                continue;
            }
            // The first row's height is the reference every other row must match.
            const int rowHeight = list->visualItemRect(list->item(0)).height();
            for (int row = 0; row < list->ItemCount(); ++row) {
                const QRect rect = list->visualItemRect(list->item(row));
                EXPECT_EQ(rect.height(), rowHeight) << name << " " << list->Item(row);
                EXPECT_TRUE(list->viewport()->rect().contains(rect)) << name << " " << list->Item(row);
            }
            EXPECT_FALSE(list->verticalScrollBar()->isVisible()) << name << " of " << list->Item(0);
        }
    }
}

// The macro supplies the Language parameters these tests run with.
VK_BOTH_LANGUAGES(RealLanguage);

} // namespace
