#include "sheet_fixture.h"

#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "results/ui/result_sheet.h"
#include "toolkit/program_dir.h"
#include "windows/openers.h"

#include <filesystem>

namespace {

// The records of quantity q's block: symbol, factor, SI-status code, name and, where the quantity
// has them, the kind.
std::vector<std::vector<std::string>> UnitRecords(int q) {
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
    return {};
}

std::vector<std::vector<std::string>> Items(int list, int count) {
    std::vector<std::vector<std::string>> records;
    for (int i = 0; i < count; ++i) {
        records.push_back({SheetText(list, i)});
    }
    return records;
}

} // namespace

std::string SheetText(int list, int item) {
    return std::to_string(list) + "/" + std::to_string(item);
}

const Bytes LengthRecordFile = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,
                                0x4C, 0x65, 0x6E, 0x67, 0x74, 0x68, 0x01, 0x00, 0x00, 0x00, 0x63, 0x10,
                                0x00, 0x00, 0x00, 0x20, 0x35, 0x20, 0x6D, 0x20, 0x20, 0x3D, 0x20, 0x20,
                                0x35, 0x30, 0x30, 0x30, 0x20, 0x6D, 0x6D, 0x00, 0x00, 0x00, 0x00};

Bytes LengthRecordBytes() {
    return Bytes(LengthRecordFile.begin() + 4, LengthRecordFile.end());
}

std::vector<std::uint8_t> SheetLanguage() {
    LangBytes bytes;
    bytes.EmptyBlocks(QuantityNamesFirstList);
    for (int c = 0; c < CategoryCount; ++c) {
        std::vector<std::vector<std::string>> names = Items(QuantityNamesFirstList + c, QuantityCount(c));
        if (c == 0) {
            names[0] = {"Length"};
        }
        bytes.Block(names);
    }
    bytes.Block(Items(CalculatorTextsList, 26))
        .Block(Items(CalculatorHintsList, 11))
        .Block(Items(ResultSheetTextsList, ResultSheetTextCount))
        .Block(Items(ResultSheetHintsList, 6))
        .EmptyBlocks(GasConditionsList - ResultSheetHintsList - 1);
    std::vector<std::vector<std::string>> conditions;
    for (int i = 0; i < 6; ++i) {
        conditions.push_back({SheetText(GasConditionsList, i), SheetText(GasCaseTextsList, i)});
    }
    bytes.Block(conditions);
    for (int q = 0; q < QuantityTotal; ++q) {
        bytes.Block(UnitRecords(q));
    }
    return bytes.EmptyBlocks(LanguageBlockCount - QuantityBlockBase - QuantityTotal).Bytes();
}

void SheetTest::SetUpTestSuite() {
    CreateTextLists();
}

void SheetTest::TearDownTestSuite() {
    FreeTextLists();
}

void SheetTest::SetUp() {
    ClearTextLists();
    ASSERT_TRUE(LoadLanguageBytes(SheetLanguage()));
    SetProgramDir(dir.PathWithSeparator());
    ResultsFileName.clear();
}

void SheetTest::TearDown() {
    CurrentQuantity.reset();
    for (auto& aux : AuxQuantities) {
        aux.reset();
    }
    SetProgramDir("");
}

void SheetTest::MakeQuantities(int q) {
    CreateQuantityObjects(QuantityAt(q).category, QuantityAt(q).position);
}

std::vector<std::pair<std::string, Bytes>> SheetTest::Contents() const {
    std::vector<std::pair<std::string, Bytes>> contents;
    for (const std::string& name : dir.Names()) {
        const std::filesystem::path path = dir.File(name);
        contents.emplace_back(name, std::filesystem::is_regular_file(path) ? ReadBytes(path) : Bytes{});
    }
    return contents;
}
