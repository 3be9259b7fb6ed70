#include "fixture_language.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace {

constexpr int PlainItems = 30;
constexpr int LaterItems = 12;
constexpr int GasCaseCount = 6;

// Rows of the table blocks, as many as the real files hold, by the block's first list.
struct TableRows {
    int firstList;
    int rows;
};
constexpr TableRows TableBlocks[] = {
    {MultiplesTextsList, 3},       {MultiplesTextsList + 1, 17},      {SIBaseTextsList, 9},
    {SIBaseTextsList + 1, 8},      {SIDerivedTextsList, 8},           {SIDerivedTextsList + 1, 47},
    {SISupplementaryTextsList, 8}, {SISupplementaryTextsList + 1, 7}, {SIInUseTextsList, 8},
    {SIInUseTextsList + 1, 7},     {SIAssociatedTextsList, 8},        {SIAssociatedTextsList + 1, 13},
    {NonSITextsList, 8},           {NonSITextsList + 1, 7},           {ConstantsTextsList, 9},
    {ConstantsTextsList + 1, 16},  {ConstantsSideFirstList, 53},
};

int OwnSize(int firstList) {
    if (firstList == CategoryNamesList) {
        return CategoryCount;
    }
    if (firstList >= QuantityNamesFirstList && firstList < QuantityNamesFirstList + CategoryCount) {
        return QuantityCount(firstList - QuantityNamesFirstList);
    }
    if (firstList == GasConditionsList) {
        return GasCaseCount;
    }
    if (firstList < QuantityTable[0].firstList) {
        return PlainItems;
    }
    for (const TableRows& table : TableBlocks) {
        if (table.firstList == firstList) {
            return table.rows;
        }
    }
    return LaterItems;
}

std::vector<FixtureUnit> DefaultUnits(const std::string& tag) {
    return {{tag + "u0", "1", "1", tag + "unit 0"}, {tag + "u1", "10", "1", tag + "unit 1"}};
}

} // namespace

std::vector<FixtureUnit> NumberedUnits(int count) {
    std::vector<FixtureUnit> units;
    for (int i = 0; i < count; ++i) {
        units.push_back({"u" + std::to_string(i), "1", "1", "unit " + std::to_string(i)});
    }
    return units;
}

std::string FixtureLanguageFile::Text(int list, int item) const {
    if (const auto given = texts.find({list, item}); given != texts.end()) {
        return given->second;
    }
    if (list == FileMenuList && item == 3) {
        return "-";
    }
    return tag + std::to_string(list) + "/" + std::to_string(item);
}

std::vector<std::uint8_t> FixtureLanguageFile::Bytes() const {
    LangBytes bytes;
    for (int block = 0; block < LanguageBlockCount; ++block) {
        std::vector<std::vector<std::string>> records;
        const int q = block - QuantityBlockBase;
        if (q >= 0 && q < QuantityTotal) {
            const auto given = units.find(q);
            const bool withKinds = QuantityAt(q).kindsList != NoKindsList;
            const std::vector<FixtureUnit> others =
                onlyGivenUnits ? std::vector<FixtureUnit>{} : DefaultUnits(tag);
            for (const FixtureUnit& u : given == units.end() ? others : given->second) {
                records.push_back({u.symbol, u.factor, u.status, u.name});
                if (withKinds) {
                    records.back().push_back(u.kind);
                }
            }
        } else {
            const BlockLists lists = LanguageBlock(block);
            const auto resized = listSizes.find(lists.first);
            const int count = resized == listSizes.end() ? OwnSize(lists.first) : resized->second;
            for (int item = 0; item < count; ++item) {
                std::vector<std::string> record;
                for (int s = 0; s < lists.count; ++s) {
                    record.push_back(Text(lists.first + s, item));
                }
                records.push_back(std::move(record));
            }
        }
        bytes.Block(records);
    }
    return bytes.Bytes();
}

void LoadFixtureLanguage(const FixtureLanguageFile& file) {
    CreateTextLists();
    ClearTextLists();
    ASSERT_TRUE(LoadLanguageBytes(file.Bytes()));
}

void LoadQuantities(const std::map<int, std::vector<FixtureUnit>>& units) {
    LoadFixtureLanguage({.units = units, .onlyGivenUnits = true});
}

FixtureLanguageFile LanguageFixture(char letter) {
    return {.tag = std::string{letter, ' '}};
}

std::vector<std::uint8_t> FixtureLanguage(char letter) {
    return LanguageFixture(letter).Bytes();
}

std::string FixtureText(char letter, int list, int item) {
    return LanguageFixture(letter).Text(list, item);
}

std::vector<std::uint8_t> FixtureLanguageWithShortMenus(char letter) {
    FixtureLanguageFile file = LanguageFixture(letter);
    for (int list = MenuBarList; list <= HelpMenuList; ++list) {
        file.listSizes[list] = 2;
    }
    return file.Bytes();
}

std::vector<std::uint8_t> FixtureLanguageWithListSize(char letter, int list, int items) {
    FixtureLanguageFile file = LanguageFixture(letter);
    file.listSizes[list] = items;
    return file.Bytes();
}

std::vector<std::uint8_t> FixtureLanguagePastTheBound(char letter) {
    std::vector<std::uint8_t> bytes = FixtureLanguage(letter);
    bytes.resize(MaxLanguageFileBytes + 1, 0);
    return bytes;
}
