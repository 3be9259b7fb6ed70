/*
 * Supplies the shared setup for the result-sheet tests. A fixture language file is built with unit
 * tables for a few quantities and one quantity name, and every other quantity gets no units. Each
 * test loads it in SetUp and points the program directory at its own fresh temp dir. TearDown
 * drops every quantity object and clears the program directory, and the text lists are freed once,
 * after the whole suite. Contents snapshots the directory so a test can compare it before and
 * after an action.
 */
#include "sheet_fixture.h"

#include "fixture_language.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "toolkit/program_dir.h"
#include "windows/openers.h"
#include "windows/results/result_sheet.h"

#include <filesystem>

namespace {

// The units of quantity q; the other quantities have none.
std::vector<FixtureUnit> SheetUnits(int q) {
    if (q == Length) {
        return {{"m", "1", "1", "metre"}, {"mm", "0.001", "1", "millimetre"}};
    }
    if (q == DensityQuantity) {
        return {{"kg/m³", "1", "1", "kilogram per cubic metre"},
                {"g/cm³", "1000", "2", "gram per cubic centimetre"}};
    }
    if (q == PressureQuantity) {
        return {{"Pa", "1", "1", "pascal"}, {"bar", "100000", "5", "bar"}};
    }
    if (q == TemperatureQuantity) {
        return {{"K", "1", "1", "kelvin"},
                {"°C", "1", "2", "degree Celsius"},
                {"°F", "1", "0", "degree Fahrenheit"},
                {"°R", "1", "0", "degree Rankine"},
                {"°Ré", "1", "0", "degree Réaumur"}};
    }
    if (q == LiquidFlowQuantity) {
        // Rows here carry a fifth text, the kind named in the comment below. The first four rows
        // give kinds 1 to 3; the last two give texts the sheet cannot use.
        return {{"kg/s", "1", "1", "kilogram per second", "1"},
                {"t/h", "0.2777777778", "4", "tonne per hour", "1"},
                {"m³/s", "1", "1", "cubic metre per second", "2"},
                {"kmol/s", "1", "1", "kilomole per second", "3"},
                // Kind texts the sheet cannot use.
                {"L/s", "0.001", "4", "litre per second", "x"},
                {"m³/h", "1", "4", "cubic metre per hour", "7"}};
    }
    if (q == GasFlowQuantity) {
        return {{"kg/s", "1", "1", "kilogram per second", "1"},
                {"Nm³/s", "1", "0", "normal cubic metre per second", "2"},
                {"m³/s", "1", "1", "cubic metre per second", "3"},
                {"Sm³/s", "1", "0", "standard cubic metre per second", "4"}};
    }
    if (q == ViscosityQuantity) {
        // The last unit's kind is written with a blank before it.
        return {{"Pa·s", "1", "2", "pascal second", "1"},
                {"m²/s", "1", "1", "square metre per second", "2"},
                {"cP", "0.001", "6", "centipoise", "1"},
                {"P", "0.1", "6", "poise", " 1"}};
    }
    // Any other quantity gets an empty list and so has no units in the fixture language.
    return {};
}

// The fixture language with the units above, quantity 0 of category 0 named "Length".
FixtureLanguageFile SheetFixture() {
    // Only this one text is set explicitly; every other text comes from FixtureLanguageFile
    // itself.
    FixtureLanguageFile file{.texts = {{{QuantityNamesFirstList, 0}, "Length"}}};
    // Every quantity from 0 to QuantityTotal - 1 gets an entry, most of them empty.
    for (int q = 0; q < QuantityTotal; ++q) {
        file.units[q] = SheetUnits(q);
    }
    return file;
}

} // namespace

std::string FixtureItem(int list, int item) {
    // Reads a default-constructed FixtureLanguageFile, not the one SheetFixture builds.
    return FixtureLanguageFile{}.Text(list, item);
}

std::string SheetCaption(int item) {
    // The caption is the calculator-texts item with one space put in front of it.
    return " " + FixtureItem(CalculatorTextsList, item);
}

const Bytes LengthRecordFile = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,
                                0x4C, 0x65, 0x6E, 0x67, 0x74, 0x68, 0x01, 0x00, 0x00, 0x00, 0x63, 0x10,
                                0x00, 0x00, 0x00, 0x20, 0x35, 0x20, 0x6D, 0x20, 0x20, 0x3D, 0x20, 0x20,
                                0x35, 0x30, 0x30, 0x30, 0x20, 0x6D, 0x6D, 0x00, 0x00, 0x00, 0x00};

Bytes LengthRecordBytes() {
    // Drops the first four bytes, the count that precedes the record in the file.
    return Bytes(LengthRecordFile.begin() + 4, LengthRecordFile.end());
}

void SheetTest::TearDownTestSuite() {
    // Runs once after every test of the suite, so the text lists are loaded and freed per test but
    // released for good only here.
    FreeTextLists();
}

void SheetTest::SetUp() {
    // The language is loaded first, then the program directory is pointed at this test's empty
    // temp dir. The results file name is cleared so no test starts with a name left by an earlier
    // one.
    LoadFixtureLanguage(SheetFixture());
    SetProgramDir(dir.PathWithSeparator());
    ResultsFileName.clear();
}

void SheetTest::TearDown() {
    // Resetting the current quantity and each auxiliary one leaves no quantity object for the next
    // test, as the class comment promises.
    CurrentQuantity.reset();
    for (auto& aux : AuxQuantities) {
        aux.reset();
    }
    SetProgramDir("");
}

void SheetTest::MakeQuantities(int q) {
    // QuantityAt maps the menu position q to the category and position that CreateQuantityObjects
    // takes.
    CreateQuantityObjects(QuantityAt(q).category, QuantityAt(q).position);
}

std::vector<std::pair<std::string, Bytes>> SheetTest::Contents() const {
    std::vector<std::pair<std::string, Bytes>> contents;
    for (const std::string& name : dir.Names()) {
        const std::filesystem::path path = dir.File(name);
        // Entries that are not regular files, such as subdirectories, are recorded with empty
        // contents, so for them only the name counts in a comparison.
        contents.emplace_back(name, std::filesystem::is_regular_file(path) ? ReadBytes(path) : Bytes{});
    }
    return contents;
}
