/*
 * Tests the window that lists one quantity's units, reached through the global F_Grandeur. A
 * synthetic language file gives six quantities 4, 10, 20, 21, 30 or 40 numbered units, keyed by
 * their menu index. The helpers open the window the way a user does, from a category window's
 * quantity line or from the unit details' quantity line, read rows through label names built from
 * a kind and a row number, and step the scroll bar one click at a time. The tests check the height
 * each opener gives, how rows fill, that blank rows open nothing, how a scroll position maps a row
 * to a unit, the scroll range, the reset to the top on every show, and the layout. A second suite
 * walks every quantity of the real files in both languages and opens each one's last unit.
 */
#include "browser_fixture.h"
#include "fixture_language.h"
#include "toolkit/scroll_bar.h"
#include "windows/browsers/category_window.h"
#include "windows/browsers/quantity_units_window.h"
#include "windows/browsers/unit_details_window.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// Looked up anew on each call, so it refers to the F_Grandeur of the current test.
ScrollBar* Bar() {
    return Child<ScrollBar>(F_Grandeur, "UnitScrollBar");
}

// The label name is the kind, then "Label", then the row, so ("Name", 3) reads "NameLabel3".
std::string Row(const char* kind, int row) {
    return LabelText(F_Grandeur, (std::string(kind) + "Label" + std::to_string(row)).c_str());
}

QWidget* RowLabel(const char* kind, int row) {
    return Child(F_Grandeur, (std::string(kind) + "Label" + std::to_string(row)).c_str());
}

// A click on the down arrow, as often as it takes.
void ScrollDown(int steps) {
    for (int i = 0; i < steps; ++i) {
        Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
}

// The category window's quantity line, as a user clicks it.
void OpenFromCategory(int category, int quantity) {
    // The row is clicked like any label, so the link behaviour is tested rather than a direct call
    // to the opener.
    ShowCategoryWindow(category);
    ClickOn(Child(F_Categorie, ("QuantityLabel" + std::to_string(quantity)).c_str()));
    ASSERT_TRUE(F_Grandeur->isVisible());
}

// The unit details' quantity line, as a user clicks it.
void OpenFromDetails(int category, int quantity) {
    ShowUnitDetails(category, quantity, 0);
    ClickOn(Child(F_Unite, "QuantityLabel"));
    ASSERT_TRUE(F_Grandeur->isVisible());
}

// Menu positions and places of the quantities the synthetic file fills.
struct Place {
    int menu;
    int category;
    int quantity;
};
// The unit counts are chosen around the 20 rows shown whole: Time fills them exactly, VolumeFlow
// has one more, and Length scrolls by 20.
constexpr Place SolidVolume{3, 0, 3}, PlaneAngle{4, 0, 4}, Time{8, 1, 2}, VolumeFlow{30, 2, 3},
    Energy{14, 1, 8}, Length{0, 0, 0};

class QuantityUnits : public testing::Test {
protected:
    // The text lists outlive the single tests and are freed once, after the whole suite.
    static void TearDownTestSuite() { FreeTextLists(); }
    void SetUp() override {
        LoadFixtureLanguage({.units = {{SolidVolume.menu, NumberedUnits(4)},
                                       {PlaneAngle.menu, NumberedUnits(10)},
                                       {Time.menu, NumberedUnits(20)},
                                       {VolumeFlow.menu, NumberedUnits(21)},
                                       {Energy.menu, NumberedUnits(30)},
                                       {Length.menu, NumberedUnits(40)}}});
        // The windows are built only after the language has been loaded into the store.
        windows.emplace();
    }
    std::optional<BrowserWindows> windows;
    SeamRecorder seams;
};

TEST_F(QuantityUnits, EachOpenerGivesItsHeight) {
    struct Case {
        const char* what;
        Place place;
        bool fromCategory;
        int height;
    };
    // Height is units * 25 plus 60 from the category, or plus 65 from the details, capped at 560
    // and 590. For example, 20 units from the category give 20 * 25 + 60 = 560, and 21 from the
    // details give 21 * 25 + 65 = 590.
    const Case cases[] = {
        {"4 units from the category: 4 * 25 + 60", SolidVolume, true, 160},
        {"10 units from the category", PlaneAngle, true, 310},
        {"20 units from the category, at the cap", Time, true, 560},
        {"21 units from the category, capped", VolumeFlow, true, 560},
        {"4 units from the details: 4 * 25 + 65", SolidVolume, false, 165},
        {"10 units from the details", PlaneAngle, false, 315},
        {"21 units from the details, at the cap", VolumeFlow, false, 590},
        {"30 units from the details, capped", Energy, false, 590},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fromCategory ? OpenFromCategory(c.place.category, c.place.quantity)
                       : OpenFromDetails(c.place.category, c.place.quantity);
        EXPECT_EQ(F_Grandeur->size(), QSize(700, c.height));
        EXPECT_EQ(QuantityFormHeight, c.height);
        // The quantity names sit in list 9 + category, at the quantity's index.
        EXPECT_EQ(F_Grandeur->Title(), TextItem(9 + c.place.category, c.place.quantity));
        EXPECT_EQ(LabelText(F_Grandeur, "TitleLabel"), F_Grandeur->Title());
    }
}

TEST_F(QuantityUnits, ShortListHasARowPerUnitAndEmptyRowsBelow) {
    OpenFromCategory(Time.category, Time.quantity);
    // Twenty units fit the rows, so no scroll bar appears.
    EXPECT_FALSE(Bar()->isVisible());
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(Row("Name", row), "unit " + std::to_string(row));
        EXPECT_EQ(Row("Symbol", row), "u" + std::to_string(row));
    }
    // A row below the last unit exists and stays blank.
    EXPECT_EQ(Row("Name", 20), "");
    EXPECT_EQ(Row("Symbol", 20), "");
}

TEST_F(QuantityUnits, EmptyRowOpensNothing) {
    OpenFromDetails(SolidVolume.category, SolidVolume.quantity);
    // The details are closed first, so a later visible window can only come from the click.
    F_Unite->Close();
    EXPECT_EQ(Row("Name", 4), "");
    // SolidVolume has units 0 to 3 only, so row 4 is the first blank one.
    ClickOn(RowLabel("Name", 4));
    EXPECT_FALSE(F_Unite->isVisible());
    EXPECT_TRUE(seams.messages.empty());
    // The symbol label of a filled row is a link too, opening its unit.
    ClickOn(RowLabel("Symbol", 3));
    EXPECT_TRUE(F_Unite->isVisible());
    EXPECT_EQ(F_Unite->UnitIndex, 3);
}

// A language file cut inside a unit's record, after its symbol: the symbol has no name, so its
// row stays blank and a click on it opens nothing.
TEST_F(QuantityUnits, AUnitCutShortOfItsNameLeavesABlankRowThatOpensNothing) {
    // Only the fourth unit's symbol is replaced, so the search below finds a string that occurs
    // once.
    std::vector<FixtureUnit> units = NumberedUnits(4);
    units[3].symbol = "symbol without a name";
    std::vector<std::uint8_t> bytes =
        FixtureLanguageFile{.units = {{PlaneAngle.menu, units}}, .onlyGivenUnits = true}.Bytes();
    const std::string marker = units[3].symbol;
    const auto cut = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    ASSERT_NE(cut, bytes.end());
    // Everything after the symbol is dropped, so the file ends just after unit 3's symbol.
    bytes.erase(cut + static_cast<long>(marker.size()), bytes.end());
    ClearTextLists();
    // The load reports failure but keeps what it read: four symbols (list first) and three names
    // (list first + 3).
    ASSERT_FALSE(LoadLanguageBytes(bytes));
    const int first = FirstList(PlaneAngle.category, PlaneAngle.quantity);
    ASSERT_EQ(TextCount(first), 4);
    ASSERT_EQ(TextCount(first + 3), 3);

    // The window is shown directly with a height of 200, since no opener can reach a truncated
    // quantity.
    ShowQuantityUnits(PlaneAngle.category, PlaneAngle.quantity, 200);
    EXPECT_EQ(Row("Name", 2), "unit 2");
    EXPECT_EQ(Row("Name", 3), "");
    EXPECT_EQ(Row("Symbol", 3), "");
    // Neither label of the nameless unit's row opens anything, and no message is raised.
    ClickOn(RowLabel("Symbol", 3));
    ClickOn(RowLabel("Name", 3));
    EXPECT_FALSE(F_Unite->isVisible());
    EXPECT_TRUE(seams.messages.empty());
}

TEST_F(QuantityUnits, ScrolledRowOpensThePositionPlusTheRow) {
    OpenFromCategory(Length.category, Length.quantity);
    ASSERT_TRUE(Bar()->isVisible());
    // Each case starts from the top and steps down `position` times; the unit opened is position +
    // row, so 7 + 3 = 10, 12 + 0 = 12 and 0 + 19 = 19.
    for (const auto& [position, row, kind] : {std::tuple{7, 3, "Name"}, {12, 0, "Symbol"}, {0, 19, "Name"}}) {
        Bar()->triggerAction(QAbstractSlider::SliderToMinimum);
        ScrollDown(position);
        EXPECT_EQ(Row("Name", 0), "unit " + std::to_string(position));
        ClickOn(RowLabel(kind, row));
        ASSERT_TRUE(F_Unite->isVisible());
        EXPECT_EQ(F_Unite->UnitIndex, position + row);
        EXPECT_EQ(LabelText(F_Unite, "TitleLabel"), "unit " + std::to_string(position + row));
        EXPECT_EQ(F_Unite->Category, Length.category);
        EXPECT_EQ(F_Unite->Quantity, Length.quantity);
    }
}

// The rows show 20 units whole; the scroll goes far enough to bring the last one into them.
TEST_F(QuantityUnits, ScrollReachesTheLastUnit) {
    OpenFromCategory(Length.category, Length.quantity);
    // With 40 units and 20 rows the maximum is 20, and the slider covers 20 / 40 = 0.5 of the
    // track.
    EXPECT_EQ(Bar()->Max(), 40 - 20);
    EXPECT_DOUBLE_EQ(Bar()->SliderSize(), 20.0 / 40);
    // A hundred steps stop at the maximum of 20.
    ScrollDown(100);
    EXPECT_EQ(Bar()->Position(), 20);
    // At position 20, row 19 shows unit 39, the last one, and row 20 has nothing left to show.
    EXPECT_EQ(Row("Name", 19), "unit 39");
    EXPECT_EQ(Row("Name", 20), "");
    ClickOn(RowLabel("Name", 19));
    EXPECT_EQ(F_Unite->UnitIndex, 39);
}

TEST_F(QuantityUnits, TwentyOneUnitsFillEveryRowAndScrollToTheLast) {
    OpenFromCategory(VolumeFlow.category, VolumeFlow.quantity);
    for (int row = 0; row < TF_Grandeur::Rows; ++row) {
        EXPECT_EQ(Row("Name", row), "unit " + std::to_string(row));
    }
    ASSERT_TRUE(Bar()->isVisible());
    // With 21 units the maximum is 21 - 20 = 1, so five steps stop at 1 and row 19 shows unit 20.
    ScrollDown(5);
    EXPECT_EQ(Row("Name", 19), "unit 20");
}

TEST_F(QuantityUnits, EveryShowStartsAtTheTop) {
    OpenFromCategory(Length.category, Length.quantity);
    ScrollDown(5);
    // Opening again, even from the other opener, resets the position to 0.
    OpenFromDetails(Length.category, Length.quantity);
    EXPECT_EQ(Bar()->Position(), 0);
    EXPECT_EQ(Row("Name", 0), "unit 0");
    ScrollDown(5);
    // Time has no scroll bar; if a position of 5 were kept from Length, row 0 would open unit 5.
    OpenFromCategory(Time.category, Time.quantity);
    ClickOn(RowLabel("Name", 0));
    EXPECT_EQ(F_Unite->UnitIndex, 0) << "a position left from a long list shifts no row";
}

TEST_F(QuantityUnits, RowsAreGreenLinksAtTheirPlaces) {
    OpenFromCategory(Time.category, Time.quantity);
    for (int row : {0, 20}) {
        // Rows are 25 pixels apart from y = 15, so row 20 sits at y = 515.
        EXPECT_EQ(RowLabel("Name", row)->geometry().topLeft(), QPoint(20, 15 + 25 * row));
        EXPECT_EQ(RowLabel("Symbol", row)->geometry().topLeft(), QPoint(540, 15 + 25 * row));
        // Every row's name is drawn in the same green, 0x008000.
        EXPECT_EQ(RowLabel("Name", row)->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x00));
    }
    const QWidget* list = Child(F_Grandeur, "ListBevel");
    EXPECT_EQ(list->geometry(), QRect(1, 43, 698, 516));
    // The bar lies along the bevel's inner right edge and takes its whole height of 516.
    EXPECT_EQ(Bar()->geometry().right(), list->width() - 1);
    EXPECT_EQ(Bar()->height(), 516);
}

// ---- The real files.

class QuantityUnitsOfTheRealFiles : public RealLanguage {
protected:
    void SetUp() override {
        RealLanguage::SetUp();
        // As in the synthetic suite, the windows are built after the language is loaded.
        windows.emplace();
    }
    std::optional<BrowserWindows> windows;
};

TEST_P(QuantityUnitsOfTheRealFiles, EveryUnitCanBeReachedAndOpened) {
    for (const auto& [category, quantity] : AllQuantities()) {
        SCOPED_TRACE(testing::Message() << "quantity " << category << "," << quantity);
        const int first = FirstList(category, quantity);
        // The unit count is taken from the names list, at first + 3.
        const int count = TextCount(first + 3);
        OpenFromCategory(category, quantity);
        const bool scrolls = count > 20;
        EXPECT_EQ(Bar()->isVisible(), scrolls);
        if (scrolls) {
            // Stepping `count` times is always enough to reach the maximum, where the position
            // stops.
            ScrollDown(count);
        }
        const int position = Bar()->Position();
        // The last unit's row is count - 1 - position; for example, 40 units at position 20 give
        // row 19.
        const int lastRow = count - 1 - position;
        ASSERT_LT(lastRow, 20);
        // Names come from list first + 3 and symbols from list first, at the last unit's index.
        EXPECT_EQ(Row("Name", lastRow), TextItem(first + 3, count - 1));
        EXPECT_EQ(Row("Symbol", lastRow), TextItem(first, count - 1));
        ClickOn(RowLabel("Name", lastRow));
        ASSERT_TRUE(F_Unite->isVisible());
        EXPECT_EQ(LabelText(F_Unite, "TitleLabel"), TextItem(first + 3, count - 1));
    }
    EXPECT_TRUE(seams.messages.empty());
}

VK_BOTH_LANGUAGES(QuantityUnitsOfTheRealFiles);

} // namespace
