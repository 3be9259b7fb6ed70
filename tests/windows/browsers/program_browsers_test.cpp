// The browsers in the running program: made at start-up, reached from the menus and the
// calculator, re-labelled by the language switch, freed at shut-down.
#include "browser_fixture.h"
#include "quantities/unite.h"
#include "temp_dir.h"
#include "toolkit/program_dir.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/widgets.h"
#include "windows/browsers/categories_window.h"
#include "windows/browsers/category_window.h"
#include "windows/browsers/definition_window.h"
#include "windows/browsers/quantity_units_window.h"
#include "windows/browsers/unit_details_window.h"
#include "windows/calculator/calcul_window.h"
#include "windows/velkoran_window.h"

#include <cstring>
#include <filesystem>
#include <memory>

namespace {

class ProgramBrowsers : public testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        for (const char* file : {"TolvTextE", "TolvTextF"}) {
            std::filesystem::copy_file(ExecutableDir() + file, dir.File(file));
        }
        english = std::strcmp(GetParam().fileName, English.fileName) == 0;
        WriteBytes(dir.File("velkoran.dat"), {static_cast<std::uint8_t>(english ? 'E' : 'F'), 4, 0, 0, 0, 0});
        PreselectedUnit = 0;
        window = std::make_unique<TF_Velkoran>(dir.PathWithSeparator());
        ASSERT_TRUE(window->StartedOk());
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        ResetQuantityObjects();
    }

    // Opens menu-bar entry `entry` and clicks item `item` of its popup, as a user does.
    void ClickMenuItem(int entry, PopupMenu* menu, int item) {
        QMenuBar* bar = window->MenuBar;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[entry]).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->Item(item)).center());
    }

    TempDir dir;
    SeamRecorder seams;
    std::unique_ptr<TF_Velkoran> window;
    bool english = true;
};

TEST_P(ProgramBrowsers, ResidentFromStartUpToShutDown) {
    EXPECT_NE(F_Categories, nullptr);
    EXPECT_NE(F_Categorie, nullptr);
    EXPECT_NE(F_Grandeur, nullptr);
    EXPECT_NE(F_Unite, nullptr);
    EXPECT_NE(F_Definition, nullptr);
    window->close();
    EXPECT_EQ(F_Categories, nullptr);
    EXPECT_EQ(F_Categorie, nullptr);
    EXPECT_EQ(F_Grandeur, nullptr);
    EXPECT_EQ(F_Unite, nullptr);
    EXPECT_EQ(F_Definition, nullptr);
}

TEST_P(ProgramBrowsers, HelpCategoriesShowsTheCategoriesNotModally) {
    ClickMenuItem(8, window->HelpMenu, 2);
    ASSERT_TRUE(F_Categories->isVisible());
    EXPECT_FALSE(F_Categories->isModal());
    EXPECT_EQ(LabelText(F_Categories, "CategoryLabel1"), TextItem(8, 1));
}

TEST_P(ProgramBrowsers, LanguageSwitchReappliesTheCategoriesTexts) {
    const std::string title = F_Categories->Title();
    english ? window->SelectFrench() : window->SelectEnglish();
    EXPECT_EQ(F_Categories->Title(), title);
    EXPECT_EQ(LabelText(F_Categories, "TitleLabel"), TextItem(22, 2));
    EXPECT_EQ(LabelText(F_Categories, "CategoryLabel5"), TextItem(8, 5));
}

// The tour of a new user: Mechanics > energy, kW·h and F1, then the links.
TEST_P(ProgramBrowsers, FromTheCalculatorThroughEveryLink) {
    ClickMenuItem(2, window->CategoryMenus[1], 8);
    ASSERT_TRUE(F_Calcul->isVisible());
    auto* from = Child<ListBox>(F_Calcul, "FromList");
    ClickListRow(from, 6);
    QTest::keyClick(from, Qt::Key_F1);
    ASSERT_TRUE(F_Unite->isVisible());
    EXPECT_EQ(LabelText(F_Unite, "TitleLabel"), english ? "kilowatt hour" : "kilowattheure");
    EXPECT_EQ(LabelText(F_Unite, "SymbolLabel"), "kW·h");
    EXPECT_EQ(LabelText(F_Unite, "ValueLabel"), "3.6 E 6 J");
    EXPECT_EQ(LabelText(F_Unite, "StatusLabel"), TextItem(15, 22));

    ClickOn(Child(F_Unite, "QuantityLabel"));
    ASSERT_TRUE(F_Grandeur->isVisible());
    auto* bar = Child<ScrollBar>(F_Grandeur, "UnitScrollBar");
    EXPECT_TRUE(bar->isVisible());
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ClickOn(Child(F_Grandeur, "NameLabel5"));
    EXPECT_EQ(F_Unite->UnitIndex, 6);
    EXPECT_EQ(LabelText(F_Unite, "SymbolLabel"), "kW·h");

    ClickOn(Child(F_Unite, "CategoryLabel"));
    ASSERT_TRUE(F_Categorie->isVisible());
    EXPECT_EQ(LabelText(F_Categorie, "TitleLabel"), english ? "Mechanics and heat" : TextItem(8, 1));
    EXPECT_EQ(LabelText(F_Categorie, "QuantityLabel8"), TextItem(10, 8));

    ShowUnitDetails(0, 0, 0);
    ClickOn(Child(F_Unite, "BaseUnitLabel"));
    ASSERT_TRUE(F_Definition->isVisible());
    EXPECT_EQ(LabelText(F_Definition, "DefinitionLabel"), TextItem(283, 0));
    EXPECT_TRUE(seams.messages.empty());
}

VK_BOTH_LANGUAGES(ProgramBrowsers);

} // namespace
