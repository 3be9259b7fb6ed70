/*
 * Tests the language-source compiler. Most cases copy the real source tree into a temporary
 * directory, make one text edit, run CompileLanguageSources, and expect an error starting
 * "lang/FILE:LINE: " followed by a message. Further tests cover a deleted quantity file and a unit
 * window over its row limit. A last test checks the bytes EncodeLanguage writes: each block's
 * record count, then each string as a 4-byte little-endian length followed by its bytes.
 */
#include "lang_compiler.h"
#include "temp_dir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings byte for byte; trunc replaces what the copy held.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A copy of the real sources with one edit: the text `from` in `file` becomes `to` (or the file
// is removed when `to` is null, or created when `from` is empty). Returns the line of the edit.
int EditedCopy(const fs::path& root, const std::string& file, const std::string& from, const char* to) {
    // Each call copies the whole tree, so every test gives it a fresh root from its own TempDir.
    fs::copy(VK_LANG_SOURCE_DIR, root / "lang", fs::copy_options::recursive);
    const fs::path path = root / "lang" / file;
    // A null replacement deletes the file; there is no line to report, so 0 is returned.
    if (to == nullptr) {
        fs::remove(path);
        return 0;
    }
    if (from.empty()) {
        WriteText(path, to);
        return 1;
    }
    std::string text = ReadText(path);
    const auto at = text.find(from);
    // A search text that is not found fails the test instead of compiling unedited sources.
    EXPECT_NE(at, std::string::npos) << from << " not in " << file;
    if (at == std::string::npos) {
        return 0;
    }
    text.replace(at, from.size(), to);
    WriteText(path, text);
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// One broken-source case, named for the test; from and to feed EditedCopy.
struct BrokenSource {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* message; // expected after "lang/FILE:LINE: "
    int line = 0;        // where the edit does not say it: the line of the fault in a new file
};

void PrintTo(const BrokenSource& c, std::ostream* out) {
    *out << c.name << ": \"" << c.from << "\" made \"" << c.to << "\" in " << c.file;
}

const BrokenSource BrokenSources[] = {
    {"FactorWithDecimalComma", "units/00_length.txt", "km | 1000 |", "km | 1000,0 |",
     "factor \"1000,0\" is not a number"},
    {"FactorZero", "units/00_length.txt", "cm | 0.01 |", "cm | 0 |",
     "factor \"0\" must be positive and finite"},
    {"FactorBeyondSingle", "units/00_length.txt", "pc | 3.08567758149E16 |", "pc | 1E39 |",
     "factor \"1E39\" is outside the single-precision range"},
    {"StatusSeven", "units/12_force.txt", "kN | 1000 | 2 |", "kN | 1000 | 7 |",
     "status code \"7\" is not one of 0 to 6"},
    {"UnitZeroNotOne", "units/12_force.txt", "N | 1 | 2 | newton", "N | 2 | 2 | newton",
     "unit 0 is the reference unit: factor 1"},
    {"LiquidVolumeMarkedMass", "units/28_liquid_flow.txt", "L/h [ρ2] | 1 | 4 | 2 |", "L/h [ρ2] | 1 | 4 | 1 |",
     "unit 8 must be of kind 2"},
    {"KindWithBlank", "units/29_gas_flow.txt", "Nm³/h | 1 | 4 | 2 |", "Nm³/h | 1 | 4 | 2 x |",
     "kind \"2 x\" is not one of 1 to 4"},
    {"KindReferenceNotOne", "units/32_viscosity.txt", "Pa·s | 1 | 2 | 2 |", "Pa·s | 10 | 2 | 2 |",
     "the first unit of a kind is its reference: factor 1"},
    {"TemperatureOutOfOrder", "units/07_temperature.txt", "°C | 1 | 2 |", "°Cx | 1 | 2 |",
     "temperature unit 1 must be °C"},
    {"TemperatureFactorUsed", "units/07_temperature.txt", "°F | 1 | 0 |", "°F | 1.8 | 0 |",
     "temperature factors are not used and are written \"1\""},
    {"PressureUnitZero", "units/27_pressure.txt", "Pa | 1 | 2 | pascal", "N/m² | 1 | 2 | pascal",
     "unit 0 of TUnitPres must be Pa"},
    {"BaseUnitZero", "units/44_electric_current.txt", "A | 1 | 1 | ampere", "mA0 | 1 | 1 | ampere",
     "unit 0 of TUnitCour must be A"},
    {"NameTwice", "units/00_length.txt", "| hectometre |", "| kilometre |",
     "a unit name is used twice in this quantity"},
    {"WrongClass", "units/05_solid_angle.txt", "quantity TUnitAngS", "quantity TUnitAngl",
     "quantity 5 is TUnitAngS, not TUnitAngl"},
    {"MissingSource", "units/05_solid_angle.txt", "| spat (sphère) | 4π", "| spat (sphère) | ",
     "the factor's source is missing"},
    {"QuantityListInTexts", "texts/en/zz.txt", "", "@list 30\nx | 1 | 1 | y\n",
     "list 30 belongs to a quantity: write it in lang/units"},
    {"NotFirstListOfBlock", "texts/en/zz.txt", "", "@list 25\n", "list 25 is not the first list of a block"},
    {"QuantityNamesInTexts", "texts/fr/zz.txt", "", "@list 9\n",
     "the quantity names come from the headings in lang/units"},
    {"BlockTwice", "texts/fr/zz.txt", "", "@list 8\n",
     "list 8 is already written in lang/texts/fr/units.txt:"},
    {"RecordWidth", "texts/en/units.txt", "Molar mass known | ", "Molar mass known ",
     "a record of this block has 2 strings, this line has 1"},
    {"UnclosedMultiline", "texts/en/zz.txt", "", "@list 297\n<<<\ntext\n", "<<< is not closed by >>>", 2},
    {"CheckFails", "checks.txt", "list 8 exactly 6", "list 8 exactly 7",
     "list 8 holds 6 items, exactly 7 needed (lang/texts/en/units.txt:"},
    {"SeparatorCheckReadsItsItem", "checks.txt", "item 1 3 \"-\"", "item 1 3 \"—\"",
     "list 1 item 3 is \"-\", not \"—\" (lang/texts/en/00_menus.txt:"},
    {"AtLeastCheck", "checks.txt", "list 16 atleast 11", "list 16 atleast 12",
     "list 16 holds 11 items, atleast 12 needed (lang/texts/en/01_calculator.txt:"},
    {"DerivedTableRows", "checks.txt", "list 258 exactly 47", "list 258 exactly 46",
     "list 258 holds 47 items, exactly 46 needed (lang/texts/en/03_tables.txt:"},
};

class CompilerRejects : public ::testing::TestWithParam<BrokenSource> {};

TEST_P(CompilerRejects, NamingFileAndLine) {
    const BrokenSource& c = GetParam();
    TempDir dir;
    const int line = EditedCopy(dir.Path(), c.file, c.from, c.to);
    std::vector<std::string> errors;
    CompileLanguageSources(dir.Path() / "lang", errors);
    const std::string expected =
        "lang/" + std::string(c.file) + ":" + std::to_string(c.line ? c.line : line) + ": " + c.message;
    bool found = false;
    for (const auto& error : errors) {
        // rfind at position 0 is a prefix test, so messages ending in a location, such as
        // "(lang/texts/en/units.txt:", match whatever line follows.
        found = found || error.rfind(expected, 0) == 0;
    }
    EXPECT_TRUE(found) << "expected " << expected << "\ngot " << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(Sources, CompilerRejects, ::testing::ValuesIn(BrokenSources),
                         [](const auto& info) { return std::string(info.param.name); });

// Removing quantity 54's file must give exactly one error, tied to the units directory rather than
// to a line.
TEST(Compiler, ReportsAMissingQuantityFile) {
    TempDir dir;
    EditedCopy(dir.Path(), "units/54_activity.txt", "", nullptr);
    std::vector<std::string> errors;
    CompileLanguageSources(dir.Path() / "lang", errors);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "lang/units: no file for quantity 54 (TUnitRAct)");
}

// Inserting 18 units before "cp" brings the quantity to 22, one more than its 21-row window
// allows.
TEST(Compiler, TooManyUnitsForAWindowWithoutScrollBar) {
    TempDir dir;
    std::string extra;
    for (int i = 0; i < 18; ++i) {
        extra += "x" + std::to_string(i) + " | 2 | 0 | extra " + std::to_string(i) + " | extra " +
                 std::to_string(i) + " | test\n";
    }
    EditedCopy(dir.Path(), "units/50_luminous_intensity.txt", "cp | 1 |", (extra + "cp | 1 |").c_str());
    std::vector<std::string> errors;
    CompileLanguageSources(dir.Path() / "lang", errors);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0],
              "lang/units/50_luminous_intensity.txt: this quantity's unit window has 21 rows: at most 21 "
              "units, it has 22");
}

TEST(Compiler, EncodesCountsAndCountedStrings) {
    LanguageData data;
    data.blocks[0] = {{"abc"}};
    data.blocks[24] = {{"", "é"}};
    const auto bytes = EncodeLanguage(data);
    // block 0: one record "abc"; block 24: one record of an empty string and two bytes of "é";
    // the other 110 blocks: a zero count each.
    std::vector<std::uint8_t> expected{1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'};
    // Blocks 1 to 23 are each a 4-byte zero count.
    for (int b = 1; b < 24; ++b) {
        expected.insert(expected.end(), {0, 0, 0, 0});
    }
    // Block 24: one record, an empty string as length 0, then "é" as length 2 and its two UTF-8
    // bytes.
    expected.insert(expected.end(), {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0xC3, 0xA9});
    for (int b = 25; b < LanguageBlockCount; ++b) {
        expected.insert(expected.end(), {0, 0, 0, 0});
    }
    EXPECT_EQ(bytes, expected);
}

} // namespace
