/*
 * Tests the unit details window, reached through the global F_Unite. With the real language files
 * in both languages it opens every unit of every quantity and checks its lines. It also checks
 * that the value line ends in the right reference symbol, the temperature formulas, where the
 * base-unit marker appears, that the title and captions keep the start-up language, the links to
 * the quantity, category and definition windows, and that no two children overlap. A second suite
 * loads a synthetic file with odd factors and status codes and checks that a failed read throws
 * before any line changes.
 */
#include "base/errors.h"
#include "browser_fixture.h"
#include "fixture_language.h"
#include "toolkit/widgets.h"
#include "windows/browsers/category_window.h"
#include "windows/browsers/definition_window.h"
#include "windows/browsers/quantity_units_window.h"
#include "windows/browsers/unit_details_window.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

// These seven labels change with the unit; LinesShown captures them together as a snapshot to
// compare.
const char* const Lines[] = {"TitleLabel", "StatusLabel",   "BaseUnitLabel", "SymbolLabel",
                             "ValueLabel", "QuantityLabel", "CategoryLabel"};

std::map<std::string, std::string> LinesShown() {
    std::map<std::string, std::string> shown;
    for (const char* name : Lines) {
        shown[name] = LabelText(F_Unite, name);
    }
    return shown;
}

void Open(int category, int quantity, int unit) {
    ShowUnitDetails(category, quantity, unit);
    // Failing here returns only from Open; the calling test keeps running with the failure
    // recorded.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(F_Unite));
}

bool IsBase(int category, int quantity) {
    // The six (category, quantity) pairs that count as base quantities.
    const std::pair<int, int> base[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {3, 10}, {4, 0}};
    return std::find(std::begin(base), std::end(base), std::pair{category, quantity}) != std::end(base);
}

class UnitDetails : public RealLanguage {
protected:
    void SetUp() override {
        RealLanguage::SetUp();
        windows.emplace();
    }
    std::optional<BrowserWindows> windows;
};

TEST_P(UnitDetails, EveryUnitOfEveryQuantityOpensItsDetails) {
    for (const auto& [category, quantity] : AllQuantities()) {
        const int first = FirstList(category, quantity);
        for (int unit = 0; unit < TextCount(first + 3); ++unit) {
            SCOPED_TRACE(testing::Message()
                         << "quantity " << category << "," << quantity << " unit " << unit);
            // An exception from one unit is recorded as a failure, and the loop moves on to the
            // next unit.
            try {
                Open(category, quantity, unit);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            EXPECT_EQ(LabelText(F_Unite, "TitleLabel"), TextItem(first + 3, unit));
            EXPECT_EQ(LabelText(F_Unite, "SymbolLabel"), TextItem(first, unit));
            // Quantity names come from list 9 + category, and category names from list 8.
            EXPECT_EQ(LabelText(F_Unite, "QuantityLabel"), TextItem(9 + category, quantity));
            EXPECT_EQ(LabelText(F_Unite, "CategoryLabel"), TextItem(8, category));
            EXPECT_NE(LabelText(F_Unite, "ValueLabel"), "");
            EXPECT_NE(LabelText(F_Unite, "StatusLabel"), "");
        }
    }
    EXPECT_TRUE(seams.messages.empty());
}

struct ValueCase {
    const char* what;
    int category;
    int quantity;
    int unit;
    const char* number; // nullptr: the number is not checked
    int reference;      // the unit whose symbol ends the line
};

// The reference of a unit that has kinds is the first unit of its kind. For example, liquid flow
// units 8 to 30 all end in unit 8's symbol.
const ValueCase ValueCases[] = {
    {"metre, factor 1: its own symbol", 0, 0, 0, "1 E 0", 0},
    {"kilowatt hour in joules", 1, 8, 6, "3.6 E 6", 0},
    {"liquid flow, last unit of the mass kind", 2, 1, 7, nullptr, 0},
    {"liquid flow, first unit of the second kind", 2, 1, 8, "1 E 0", 8},
    {"liquid flow, last unit of the second kind", 2, 1, 30, nullptr, 8},
    {"liquid flow, first unit of the third kind", 2, 1, 31, "1 E 0", 31},
    {"gas flow, last unit of the normal kind", 2, 2, 12, nullptr, 7},
    {"gas flow, first unit of the standard kind", 2, 2, 23, "1 E 0", 23},
    {"viscosity, last kinematic unit", 2, 5, 6, nullptr, 0},
    {"viscosity, first dynamic unit", 2, 5, 7, "1 E 0", 7},
};

TEST_P(UnitDetails, ValueLineIsTheFactorInTheReferenceUnit) {
    for (const ValueCase& c : ValueCases) {
        SCOPED_TRACE(c.what);
        Open(c.category, c.quantity, c.unit);
        const std::string value = LabelText(F_Unite, "ValueLabel");
        // The expected tail is a space followed by the reference unit's symbol, read from the
        // quantity's symbol list.
        const std::string reference = " " + TextItem(FirstList(c.category, c.quantity), c.reference);
        // The line must be longer than the tail, so a number stands before it.
        ASSERT_GT(value.size(), reference.size()) << value;
        EXPECT_EQ(value.substr(value.size() - reference.size()), reference) << value;
        if (c.number != nullptr) {
            EXPECT_EQ(value.substr(0, value.size() - reference.size()), c.number);
        }
    }
}

TEST_P(UnitDetails, TemperatureShowsTheFormulaOfItsScale) {
    // The five temperature units each show a formula that ends in K, from kelvin itself to scales
    // with an offset and a scale factor.
    const char* formulas[] = {"1 K", "+273.15 K", "((-32)*5/9)+273.15 K", "(*5/9) K", "(*1.25)+273.15 K"};
    for (int unit = 0; unit < 5; ++unit) {
        Open(1, 1, unit);
        EXPECT_EQ(LabelText(F_Unite, "ValueLabel"), formulas[unit]) << unit;
    }
}

// The marker stands for unit 0 of the six base quantities only, and goes with the next unit.
TEST_P(UnitDetails, BaseUnitMarkerOnlyForUnitZeroOfTheBaseQuantities) {
    for (const auto& [category, quantity] : AllQuantities()) {
        for (int unit : {0, 1}) {
            Open(category, quantity, unit);
            // The marker text is list 253 item 2; any other unit, or any quantity that is not a
            // base quantity, leaves the line empty.
            const std::string expected = unit == 0 && IsBase(category, quantity) ? TextItem(253, 2) : "";
            EXPECT_EQ(LabelText(F_Unite, "BaseUnitLabel"), expected)
                << "quantity " << category << "," << quantity << " unit " << unit;
        }
    }
}

TEST_P(UnitDetails, WindowTitleAndCaptionsKeepTheStartUpLanguage) {
    // The texts are read before the other language is loaded. Afterwards the unit lines follow the
    // new store while the title and captions do not.
    const std::string title = TextItem(23, 0);
    const std::string captions[] = {TextItem(23, 1), TextItem(23, 2), TextItem(23, 3), TextItem(23, 4)};
    LoadOtherLanguage();
    Open(1, 8, 6);
    EXPECT_EQ(F_Unite->Title(), title);
    const char* names[] = {"SymbolCaption", "ValueCaption", "QuantityCaption", "CategoryCaption"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(LabelText(F_Unite, names[i]), captions[i]);
    }
    EXPECT_EQ(LabelText(F_Unite, "TitleLabel"), TextItem(85, 6));
    EXPECT_EQ(LabelText(F_Unite, "CategoryLabel"), TextItem(8, 1));
}

TEST_P(UnitDetails, QuantityLineOpensTheUnitsOfTheQuantity) {
    struct Case {
        int category, quantity, height;
    };
    // n * 25 + 65, at most 590.
    const int time = TextCount(FirstList(1, 2) + 3);
    // Energy reaches the 590 cap, temperature's five units give 5 * 25 + 65 = 190, and time is
    // worked out from its real unit count.
    for (const Case& c :
         {Case{1, 8, 590}, Case{1, 2, std::min(time * 25 + 65, 590)}, Case{1, 1, 5 * 25 + 65}}) {
        Open(c.category, c.quantity, 0);
        ClickOn(Child(F_Unite, "QuantityLabel"));
        ASSERT_TRUE(F_Grandeur->isVisible());
        EXPECT_EQ(F_Grandeur->Category, c.category);
        EXPECT_EQ(F_Grandeur->Quantity, c.quantity);
        EXPECT_EQ(F_Grandeur->size(), QSize(700, c.height)) << c.category << "," << c.quantity;
        EXPECT_EQ(QuantityFormHeight, c.height);
    }
}

TEST_P(UnitDetails, CategoryLineOpensTheCategory) {
    Open(2, 4, 3);
    ClickOn(Child(F_Unite, "CategoryLabel"));
    ASSERT_TRUE(F_Categorie->isVisible());
    EXPECT_EQ(F_Categorie->Category, 2);
    // Category 2 is expected to hold 7 quantities, which gives 7 * 25 + 70 = 245.
    EXPECT_EQ(F_Categorie->size(), QSize(400, 7 * 25 + 70));
    EXPECT_EQ(LabelText(F_Categorie, "TitleLabel"), TextItem(8, 2));
}

// The marker's whole area is active, also while it is empty: a base quantity shows its
// definition whatever the unit, another quantity leaves the window as it was.
TEST_P(UnitDetails, MarkerShowsTheDefinitionNotModally) {
    // Unit 3 of a base quantity shows no marker, yet clicking the empty line still opens the
    // definition, here item 1 of list 283.
    Open(1, 0, 3);
    ASSERT_EQ(LabelText(F_Unite, "BaseUnitLabel"), "");
    ClickOn(Child(F_Unite, "BaseUnitLabel"));
    ASSERT_TRUE(F_Definition->isVisible());
    EXPECT_FALSE(F_Definition->isModal());
    EXPECT_EQ(LabelText(F_Definition, "TitleLabel"), TextItem(255, 2));
    EXPECT_EQ(LabelText(F_Definition, "DefinitionLabel"), TextItem(283, 1));
    // Quantity (0, 1) is not a base quantity, so its click leaves the open definition unchanged.
    Open(0, 1, 0);
    ClickOn(Child(F_Unite, "BaseUnitLabel"));
    EXPECT_TRUE(F_Definition->isVisible());
    EXPECT_EQ(LabelText(F_Definition, "TitleLabel"), TextItem(255, 2));
}

TEST_P(UnitDetails, NoLineCoversAnother) {
    Open(0, 0, 0);
    // The title bar and the ten lines.
    const QList<QWidget*> lines = F_Unite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Only direct children are counted: the title bar and the ten line labels.
    ASSERT_EQ(lines.size(), 11);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            EXPECT_FALSE(lines[i]->geometry().intersects(lines[j]->geometry()))
                << lines[i]->objectName().toStdString() << " and " << lines[j]->objectName().toStdString();
        }
    }
    EXPECT_EQ(Child(F_Unite, "StatusLabel")->width(), 200);
}

VK_BOTH_LANGUAGES(UnitDetails);

// ---- Factors, codes and failures the real files do not have.

class SyntheticUnitDetails : public testing::Test {
protected:
    static void TearDownTestSuite() { FreeTextLists(); }
    void SetUp() override {
        // All five units belong to quantity menu 0; unit 4's status code is not a number.
        LoadFixtureLanguage({.units = {{0,
                                        {{"m", "1", "1", "metre"},
                                         {"X", "1234.5678", "0", "ex"},
                                         {"Y", "abc", "6", "why"},
                                         {"Z", "1", "7", "seven"},
                                         {"B", "1", "x", "bad code"}}}}});
        windows.emplace();
    }
    std::optional<BrowserWindows> windows;
    SeamRecorder seams;
};

TEST_F(SyntheticUnitDetails, FactorsAndStatusCodes) {
    struct Case {
        int unit;
        const char* value;
        const char* status;
        int code;
    };
    // Code 7 has no text: the status line keeps the one before.
    const Case cases[] = {{0, "1 E 0 m", "15/19", 1},
                          {1, "1.23457 E 3 m", "15/25", 0},
                          {2, "0 m", "15/24", 6},
                          {3, "1 E 0 m", "15/24", 7}};
    for (const Case& c : cases) {
        Open(0, 0, c.unit);
        EXPECT_EQ(LabelText(F_Unite, "ValueLabel"), c.value) << c.unit;
        EXPECT_EQ(LabelText(F_Unite, "StatusLabel"), c.status) << c.unit;
        EXPECT_EQ(F_Unite->StatusCode, c.code) << c.unit;
    }
}

// Every line is read before any is shown: a failed read leaves the unit shown before whole.
TEST_F(SyntheticUnitDetails, FailedReadLeavesThePreviousUnitWhole) {
    // Unit 1 is shown first, so the snapshot holds valid lines.
    Open(0, 0, 1);
    const auto before = LinesShown();
    // Unit 4's status "x" throws InvalidIntegerError, unit 5 lies past the five units, and
    // category 6 has no list, so both throw ListIndexError.
    EXPECT_THROW(ShowUnitDetails(0, 0, 4), InvalidIntegerError);
    EXPECT_EQ(LinesShown(), before);
    EXPECT_THROW(ShowUnitDetails(0, 0, 5), ListIndexError);
    EXPECT_EQ(LinesShown(), before);
    EXPECT_THROW(ShowUnitDetails(6, 0, 0), ListIndexError);
    EXPECT_EQ(LinesShown(), before);
}

} // namespace
