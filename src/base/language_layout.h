#pragma once

#include <array>
#include <string_view>

// The layout of a language file by name: which text lists each block fills, the lists the
// program reads, and the 55 quantities with their lists. The text store, the quantity classes,
// the openers, the language compiler and the tests take their list numbers from here.

// A language file is 112 blocks, which fill the 298 text lists in list order.
inline constexpr int LanguageBlockCount = 112;
inline constexpr int TextListCount = 298;

// ---- Text lists the program reads, by role.
inline constexpr int MenuBarList = 0;
inline constexpr int FileMenuList = 1;
inline constexpr int LanguageMenuList = 2;
inline constexpr int TablesMenuList = 4;
inline constexpr int SIMenuList = 5;
inline constexpr int HelpMenuList = 6;
inline constexpr int AboutTextsList = 7;
inline constexpr int CategoryNamesList = 8;
// List QuantityNamesFirstList + c: the names of category c's quantities, in menu order.
inline constexpr int QuantityNamesFirstList = 9;
// Captions and messages (0 to 18), then the SI-status texts (StatusTextItem).
inline constexpr int CalculatorTextsList = 15;
// The item of CalculatorTextsList that names SI-status code 0 to 6, in the calculator's status
// panel and in the unit details: item 25 for code 0, 18 + c for code c.
constexpr int StatusTextItem(int code) {
    return code == 0 ? 25 : 18 + code;
}
inline constexpr int CalculatorHintsList = 16;
inline constexpr int ResultSheetTextsList = 17;
// Its items after the captions: a save failed, then why (the file is damaged in one of three
// ways, the disk is full, the old file could not be read, the new one not written).
inline constexpr int SheetNotSavedItem = 8;
inline constexpr int SheetEndsInsideRecordItem = 9;
inline constexpr int SheetImpossibleRecordCountItem = 10;
inline constexpr int SheetImpossibleAuxCountItem = 11;
inline constexpr int SheetNoSpaceItem = 12;
inline constexpr int SheetNotReadItem = 13;
inline constexpr int SheetNotWrittenItem = 14;
// Further reasons a file fails for, which the results-file manager, the PDF export and the
// settings give with the sheet's.
inline constexpr int FileMissingItem = 15;
inline constexpr int NotRegularFileItem = 16;
inline constexpr int AccessDeniedItem = 17;
inline constexpr int ReadOnlyFileSystemItem = 18;
inline constexpr int NotCreatedItem = 19;
inline constexpr int NotReplacedItem = 20;
inline constexpr int MoreThanItsCountItem = 21;
inline constexpr int TooLargeItem = 22;
inline constexpr int LinkToNothingItem = 23;
inline constexpr int ResultSheetHintsList = 18;
inline constexpr int ResultsManagerTextsList = 19;
// Its items after the captions: the manager's messages, the PDF export's and that of the settings
// not written at quit, each followed by the file's path.
inline constexpr int NoReportItem = 5;
inline constexpr int PdfNotWrittenItem = 6;
inline constexpr int PdfNoViewerItem = 7;
inline constexpr int PdfReplaceItem = 8;
inline constexpr int NotDeletedItem = 9;
inline constexpr int SettingsNotSavedItem = 10;
inline constexpr int ResultsManagerHintsList = 20;
inline constexpr int AllUnitsTextsList = 21;
inline constexpr int CategoriesTextsList = 22;
inline constexpr int UnitDetailsTextsList = 23;
// Item m of each: the gas condition of gas case m, and the case's description.
inline constexpr int GasConditionsList = 24;
inline constexpr int GasCaseTextsList = 25;
// Each table: a list of fixed texts, then its columns, one item per row.
inline constexpr int MultiplesTextsList = 249;
inline constexpr int SIBaseTextsList = 253;
inline constexpr int SIDerivedTextsList = 257;
inline constexpr int SISupplementaryTextsList = 261;
inline constexpr int SIInUseTextsList = 265;
inline constexpr int SIAssociatedTextsList = 269;
inline constexpr int NonSITextsList = 273;
inline constexpr int ConstantsTextsList = 277;
inline constexpr int ConstantsSideFirstList = 281;
inline constexpr int DefinitionTextsList = 283;
// Item 0 the index's title, items 1 to 11 the topics; list HelpIndexList + t holds topic t's page.
inline constexpr int HelpIndexList = 284;
inline constexpr int HelpTopicCount = 11;

// ---- Blocks.

// The lists one block fills, first .. first + count - 1; a record holds one string of each.
struct BlockLists {
    int first;
    int count;
};

// Quantity q fills block QuantityBlockBase + q.
inline constexpr int QuantityBlockBase = 25;

// ---- The quantities, in menu order (also the order of their blocks).

inline constexpr int QuantityTotal = 55;
inline constexpr int CategoryCount = 6;
inline constexpr int NoKindsList = -1;

// The kind groups of a quantity whose units carry kinds: the units are stored grouped by kind,
// group g (kind g + 1, viscosity's two groups in either order) starting at unit starts[g]. The
// first unit of a group is the reference of its factors.
struct KindGroups {
    int count = 0;
    std::array<int, 4> starts{};
};

struct QuantityLayout {
    int category;
    // The quantity's item in its category menu and in list QuantityNamesFirstList + category.
    int position;
    std::string_view className;
    // Symbols; firstList + 1 the factors, + 2 the SI-status codes, + 3 the names.
    int firstList;
    // The kind of each unit, or NoKindsList.
    int kindsList;
    // The units-of-one-quantity window scrolls through 21 rows: at least 21 units; else at most 21.
    bool scrolls;
    // The symbol unit 0 must carry where the program relies on it (base units, the units the
    // auxiliary values are handed over in); empty for any.
    std::string_view unit0Symbol;
    KindGroups kinds;
};

inline constexpr bool Scrolls = true;
inline constexpr bool Rows21 = false;

// clang-format off
inline constexpr std::array<QuantityLayout, QuantityTotal> QuantityTable{{
    // category, position, class, first list, kinds list, unit window, unit 0, kind groups
    {0, 0, "TUnitLong", 26, NoKindsList, Scrolls, "m", {}},
    {0, 1, "TUnitSurf", 30, NoKindsList, Scrolls, "", {}},
    {0, 2, "TUnitVolL", 34, NoKindsList, Scrolls, "", {}},
    {0, 3, "TUnitVolS", 38, NoKindsList, Rows21, "", {}},
    {0, 4, "TUnitAngl", 42, NoKindsList, Rows21, "", {}},
    {0, 5, "TUnitAngS", 46, NoKindsList, Rows21, "", {}},
    {1, 0, "TUnitMass", 50, NoKindsList, Scrolls, "kg", {}},
    {1, 1, "TUnitTemp", 54, NoKindsList, Rows21, "K", {}},
    {1, 2, "TUnitTime", 58, NoKindsList, Rows21, "s", {}},
    {1, 3, "TUnitVite", 62, NoKindsList, Rows21, "", {}},
    {1, 4, "TUnitVAng", 66, NoKindsList, Rows21, "", {}},
    {1, 5, "TUnitAcce", 70, NoKindsList, Rows21, "", {}},
    {1, 6, "TUnitForc", 74, NoKindsList, Rows21, "", {}},
    {1, 7, "TUnitCoup", 78, NoKindsList, Rows21, "", {}},
    {1, 8, "TUnitEner", 82, NoKindsList, Scrolls, "", {}},
    {1, 9, "TUnitEMas", 86, NoKindsList, Rows21, "", {}},
    {1, 10, "TUnitEVol", 90, NoKindsList, Rows21, "", {}},
    {1, 11, "TUnitPuis", 94, NoKindsList, Scrolls, "", {}},
    {1, 12, "TUnitFlTh", 98, NoKindsList, Scrolls, "", {}},
    {1, 13, "TUnitCdTh", 102, NoKindsList, Rows21, "", {}},
    {1, 14, "TUnitRaTh", 106, NoKindsList, Rows21, "", {}},
    {1, 15, "TUnitFluE", 110, NoKindsList, Rows21, "", {}},
    {1, 16, "TUnitEntr", 114, NoKindsList, Rows21, "", {}},
    {1, 17, "TUnitCThM", 118, NoKindsList, Rows21, "", {}},
    {1, 18, "TUnitIsTh", 122, NoKindsList, Rows21, "", {}},
    {1, 19, "TUnitReTh", 126, NoKindsList, Rows21, "", {}},
    {1, 20, "TUnitPerm", 130, NoKindsList, Rows21, "", {}},
    {2, 0, "TUnitPres", 134, NoKindsList, Scrolls, "Pa", {}},
    {2, 1, "TUnitDebL", 138, 142, Scrolls, "", {3, {0, 8, 31}}},
    {2, 2, "TUnitDebG", 143, 147, Scrolls, "", {4, {0, 7, 13, 23}}},
    {2, 3, "TUnitDebV", 148, NoKindsList, Rows21, "", {}},
    {2, 4, "TUnitMVol", 152, NoKindsList, Scrolls, "kg/m³", {}},
    {2, 5, "TUnitVisc", 156, 160, Rows21, "", {2, {0, 7}}},
    {2, 6, "TUnitConc", 161, NoKindsList, Rows21, "", {}},
    {3, 0, "TUnitFreq", 165, NoKindsList, Rows21, "", {}},
    {3, 1, "TUnitCham", 169, NoKindsList, Rows21, "", {}},
    {3, 2, "TUnitQuan", 173, NoKindsList, Rows21, "", {}},
    {3, 3, "TUnitDens", 177, NoKindsList, Rows21, "", {}},
    {3, 4, "TUnitRMas", 181, NoKindsList, Rows21, "", {}},
    {3, 5, "TUnitRVol", 185, NoKindsList, Rows21, "", {}},
    {3, 6, "TUnitMMag", 189, NoKindsList, Rows21, "", {}},
    {3, 7, "TUnitMFlu", 193, NoKindsList, Rows21, "", {}},
    {3, 8, "TUnitMChp", 197, NoKindsList, Rows21, "", {}},
    {3, 9, "TUnitMInd", 201, NoKindsList, Rows21, "", {}},
    {3, 10, "TUnitCour", 205, NoKindsList, Rows21, "A", {}},
    {3, 11, "TUnitTens", 209, NoKindsList, Rows21, "", {}},
    {3, 12, "TUnitResi", 213, NoKindsList, Rows21, "", {}},
    {3, 13, "TUnitCond", 217, NoKindsList, Rows21, "", {}},
    {3, 14, "TUnitIndu", 221, NoKindsList, Rows21, "", {}},
    {3, 15, "TUnitCapa", 225, NoKindsList, Rows21, "", {}},
    {4, 0, "TUnitLumi", 229, NoKindsList, Rows21, "cd", {}},
    {4, 1, "TUnitEcla", 233, NoKindsList, Rows21, "", {}},
    {5, 0, "TUnitDosE", 237, NoKindsList, Rows21, "", {}},
    {5, 1, "TUnitDosA", 241, NoKindsList, Rows21, "", {}},
    {5, 2, "TUnitRAct", 245, NoKindsList, Rows21, "", {}},
}};
// clang-format on

// The menu position of the quantity of a class, -1 for a name no quantity has.
constexpr int QuantityOfClass(std::string_view className) {
    for (int q = 0; q < QuantityTotal; ++q) {
        if (QuantityTable[static_cast<std::size_t>(q)].className == className) {
            return q;
        }
    }
    return -1;
}

// The quantities the program handles by name.
inline constexpr int TemperatureQuantity = QuantityOfClass("TUnitTemp");
inline constexpr int PressureQuantity = QuantityOfClass("TUnitPres");
inline constexpr int LiquidFlowQuantity = QuantityOfClass("TUnitDebL");
inline constexpr int GasFlowQuantity = QuantityOfClass("TUnitDebG");
inline constexpr int DensityQuantity = QuantityOfClass("TUnitMVol");
inline constexpr int ViscosityQuantity = QuantityOfClass("TUnitVisc");

// The number of lists quantity q fills: four, and its kinds.
constexpr int QuantityListCount(const QuantityLayout& q) {
    return q.kindsList == NoKindsList ? 4 : 5;
}

// The number of quantities of category 0..5 (6, 21, 7, 16, 2, 3); 0 outside.
constexpr int QuantityCount(int category) {
    int count = 0;
    for (const QuantityLayout& q : QuantityTable) {
        count += q.category == category ? 1 : 0;
    }
    return count;
}

// The menu position of the position'th quantity of a category, -1 when there is none.
constexpr int QuantityMenuIndex(int category, int position) {
    for (int q = 0; q < QuantityTotal; ++q) {
        const QuantityLayout& row = QuantityTable[static_cast<std::size_t>(q)];
        if (row.category == category && row.position == position) {
            return q;
        }
    }
    return -1;
}

// Row q of the quantity table, 0..54; throws ListIndexError outside.
const QuantityLayout& QuantityAt(int q);
// The first list (symbols) of quantity q; throws ListIndexError outside 0..54.
int QuantityFirstList(int q);
// The lists block 0..111 fills; throws ListIndexError outside.
BlockLists LanguageBlock(int block);
