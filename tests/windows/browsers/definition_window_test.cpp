/*
 * Tests the definition window against each real language file. F_Definition is given a (category,
 * quantity) pair and shows that pair's title and definition text. For a pair with no definition it
 * keeps what it showed before. Each case names the list item used for the title and the items
 * joined to form the text. The last test drives the modal variant from a zero-delay timer, because
 * ShowDefinitionModal returns only once its window closes. It then checks that the modal window is
 * freed and that the resident window takes over the pair.
 */
#include "browser_fixture.h"
#include "toolkit/widgets.h"
#include "windows/browsers/definition_window.h"

#include <QPointer>
#include <QTimer>
#include <vector>

namespace {

// The text items are joined with no separator, so the ampere case expects items 3 and 4 run
// together.
struct DefinitionCase {
    const char* unit;
    int category;
    int quantity;
    int titleItem;
    std::vector<int> textItems;
};

// Title: the SI base table's unit column (list 255); text: the definitions (list 283).
const std::vector<DefinitionCase> Definitions = {
    {"metre", 0, 0, 1, {0}},
    {"kilogram", 1, 0, 2, {1}},
    {"second", 1, 2, 3, {2}},
    {"ampere, two items joined with nothing between", 3, 10, 4, {3, 4}},
    {"kelvin", 1, 1, 5, {5}},
    {"candela", 4, 0, 6, {6}},
    {"mole, which has no quantity here", 6, 0, 7, {7}},
};

std::string DefinitionText(const DefinitionCase& c) {
    std::string text;
    for (int item : c.textItems) {
        text += TextItem(283, item);
    }
    return text;
}

class DefinitionWindow : public RealLanguage {
protected:
    void SetUp() override {
        RealLanguage::SetUp();
        CreateDefinitionWindow();
    }
    void TearDown() override { FreeDefinitionWindow(); }

    // The pair is set before Show, so the window is already showing that pair's labels when it is
    // exposed.
    static void ShowPair(TF_Definition* window, int category, int quantity) {
        window->SetPair(category, quantity);
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
};

TEST_P(DefinitionWindow, EachPairShowsItsTitleAndText) {
    for (const DefinitionCase& c : Definitions) {
        SCOPED_TRACE(c.unit);
        ShowPair(F_Definition, c.category, c.quantity);
        EXPECT_EQ(LabelText(F_Definition, "TitleLabel"), TextItem(255, c.titleItem));
        EXPECT_EQ(LabelText(F_Definition, "DefinitionLabel"), DefinitionText(c));
    }
    EXPECT_TRUE(seams.messages.empty());
}

TEST_P(DefinitionWindow, PairWithoutDefinitionKeepsWhatWasShown) {
    ShowPair(F_Definition, 0, 1);
    // Pair (0, 1) has no definition, so when it is shown first both labels are still empty.
    EXPECT_EQ(LabelText(F_Definition, "TitleLabel"), "");
    EXPECT_EQ(LabelText(F_Definition, "DefinitionLabel"), "");
    ShowPair(F_Definition, 0, 0);
    // Pairs without a definition, including categories −1 and 7 outside the range, leave the
    // labels from (0, 0) in place.
    for (const auto& [category, quantity] : {std::pair{0, 1}, {6, 1}, {-1, 0}, {7, 0}}) {
        ShowPair(F_Definition, category, quantity);
        EXPECT_EQ(LabelText(F_Definition, "TitleLabel"), TextItem(255, 1)) << category << "," << quantity;
        EXPECT_EQ(LabelText(F_Definition, "DefinitionLabel"), TextItem(283, 0));
    }
}

TEST_P(DefinitionWindow, TitleBarKeepsTheLanguageOfConstructionTheLinesFollowTheStore) {
    const std::string title = TextItem(253, 2);
    EXPECT_EQ(F_Definition->objectName(), "F_Definiton");
    EXPECT_EQ(F_Definition->Title(), title);
    LoadOtherLanguage();
    ShowPair(F_Definition, 1, 1);
    // The title text read before the language switch is kept, while the labels come from the store
    // as it is loaded now.
    EXPECT_EQ(F_Definition->Title(), title);
    EXPECT_EQ(LabelText(F_Definition, "TitleLabel"), TextItem(255, 5));
    EXPECT_EQ(LabelText(F_Definition, "DefinitionLabel"), TextItem(283, 5));
}

TEST_P(DefinitionWindow, FixedWindowWithWrappedTextBelowTheBar) {
    ShowPair(F_Definition, 0, 0);
    EXPECT_EQ(F_Definition->size(), QSize(400, 250));
    EXPECT_FALSE(F_Definition->Sizeable());
    auto* text = Child<QLabel>(F_Definition, "DefinitionLabel");
    // The text fills the window below the 42-pixel title bar with 20-pixel side margins: 20 + 360
    // + 20 = 400.
    EXPECT_EQ(text->geometry(), QRect(20, 60, 360, 170));
    EXPECT_TRUE(text->wordWrap());
    EXPECT_EQ(Child(F_Definition, "TitleLabel")->geometry().topLeft(), QPoint(45, 8));
    EXPECT_EQ(Child(F_Definition, "TitleBar")->geometry(), QRect(0, 0, 400, 42));
}

TEST_P(DefinitionWindow, ExitButtonHidesTheResidentWindow) {
    QPointer<TF_Definition> window = F_Definition;
    ShowPair(window, 0, 0);
    ClickOn(Child(window, "ExitButton"));
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
}

// The SI base table's definition buttons: a window of their own in the language of the moment,
// modal, freed when it closes; the resident window then stands for the same pair.
TEST_P(DefinitionWindow, ModalWindowIsFreedAndTheResidentOneTakesItsPair) {
    QPointer<TF_Definition> resident = F_Definition;
    ShowPair(resident, 0, 0);
    ClickOn(Child(resident, "ExitButton"));
    LoadOtherLanguage();
    QPointer<TF_Definition> modal;
    bool ran = false;
    // The zero-delay timer fires once the event loop turns, which here is inside
    // ShowDefinitionModal. This lets the test inspect the modal window and close it, so the call
    // below can return.
    QTimer::singleShot(0, [&] {
        ran = true;
        modal = F_Definition;
        if (modal.isNull() || modal == resident) {
            ADD_FAILURE() << "F_Definition holds no window of its own while the modal one runs";
            // Closing the modal loop even on failure keeps the test from hanging.
            Form::CloseRunningModalForm();
            return;
        }
        EXPECT_TRUE(modal->isModal());
        EXPECT_EQ(modal->Title(), TextItem(253, 2));
        EXPECT_EQ(LabelText(modal, "TitleLabel"), TextItem(255, 7));
        EXPECT_EQ(LabelText(modal, "DefinitionLabel"), TextItem(283, 7));
        ClickOn(Child(modal, "ExitButton"));
        Form::CloseRunningModalForm();
    });
    // Pair (6, 0) uses title item 7 and text item 7 in the table above, shown in the language
    // loaded after the exit.
    ShowDefinitionModal(6, 0);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(modal.isNull()) << "the modal window is freed when it closes";
    // Once the modal window is gone, F_Definition points at the resident window again.
    ASSERT_EQ(F_Definition, resident.data());
    EXPECT_FALSE(resident->isVisible());
    EXPECT_EQ(resident->Category, 6);
    EXPECT_EQ(resident->Quantity, 0);
    resident->Show();
    EXPECT_EQ(LabelText(resident, "DefinitionLabel"), TextItem(283, 7));
}

VK_BOTH_LANGUAGES(DefinitionWindow);

} // namespace
