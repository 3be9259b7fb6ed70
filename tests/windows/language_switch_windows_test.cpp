// The language switch on the program's own language files, with every resident window built and
// most of them open: what a user reads in each, before the switch, after it and after switching
// back.
#include "base/language_layout.h"
#include "program_fixture.h"
#include "quantities/text_store.h"
#include "scroll_clicks.h"
#include "toolkit/widgets.h"
#include "widget_input.h"
#include "window_checks.h"
#include "windows/browsers/base_unit_definitions.h"
#include "windows/browsers/categories_window.h"
#include "windows/browsers/category_window.h"
#include "windows/browsers/unit_details_window.h"
#include "windows/calculator/calcul_window.h"
#include "windows/info/help_index_window.h"
#include "windows/list_units_window.h"
#include "windows/resident_windows.h"
#include "windows/tables/si_table_data.h"
#include "windows/tables/si_table_window.h"
#include "windows/tables/table_widgets.h"

#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int GasFlowPosition = QuantityTable[GasFlowQuantity].position;
constexpr int GasFlowCategory = QuantityTable[GasFlowQuantity].category;
constexpr int GasFlowNames = QuantityTable[GasFlowQuantity].firstList + 3;
// The category the category window shows during the switch.
constexpr int OpenCategory = 1;
// The derived table stands this many rows down during the switch.
constexpr int DerivedRowsScrolled = 5;
constexpr int HelpIndexEntry = 0, UnitListEntry = 1, CategoriesEntry = 2;

char Other(char letter) {
    return letter == 'F' ? 'E' : 'F';
}

// After a switch, a text either shows the new language at once or keeps the one it had.
enum class After { Follows, Keeps };
enum class Read { Text, Hint };

// A text that a user reads: widget (by name; empty for the title bar) of the resident window the
// global window holds, and the text-store item it shows.
struct ShownCase {
    std::string window;
    std::string widget;
    int list;
    int item;
    After after;
    Read read = Read::Text;
};

std::string Describe(const ShownCase& c) {
    return c.window + " " + (c.widget.empty() ? "title bar" : c.widget) +
           (c.read == Read::Hint ? " hint" : "") + " (list " + std::to_string(c.list) + " item " +
           std::to_string(c.item) + ")";
}

std::string Shown(const ShownCase& c) {
    const Form* form = ResidentNamed(c.window);
    if (form == nullptr) {
        ADD_FAILURE() << c.window << " holds no window";
        return {};
    }
    return c.read == Read::Hint ? ShownHint(form, c.widget) : ShownText(form, c.widget);
}

void AddCalculatorCases(std::vector<ShownCase>& cases) {
    const std::pair<const char*, int> captions[] = {
        {"InputCaption", 0},      {"ToCaption", 1},
        {"ExitButton", 2},        {"PrintButton", 3},
        {"DigitsPanel", 4},       {"DigitsRadio3", 5},
        {"DigitsRadio4", 6},      {"DigitsRadio5", 7},
        {"DigitsRadio6", 8},      {"AuxCaption1", 9},
        {"AuxValueCaption1", 9},  {"AuxCaption3", 10},
        {"AuxValueCaption3", 10}, {"AuxCaption2", 11},
        {"AuxValueCaption2", 11}, {"AuxCaption4", 12},
        {"AuxValueCaption4", 12}, {"AuxCaption5", 13},
        {"AuxValueCaption5", 13}, {"MolarMassCaption", 16},
        {"GasFactorCaption", 17}, {"RelativeDensityCaption", 18},
    };
    for (const auto& [widget, item] : captions) {
        cases.push_back({"F_Calcul", widget, CalculatorTextsList, item, After::Follows});
    }
    const std::pair<const char*, int> hints[] = {
        {"InputEdit", 0},        {"FromList", 1},
        {"ToList", 2},           {"DigitsPanel", 3},
        {"DigitsRadio3", 3},     {"DigitsRadio6", 3},
        {"PrintButton", 4},      {"ExitButton", 5},
        {"AuxList1", 6},         {"AuxList5", 6},
        {"AuxEdit1", 7},         {"AuxEdit4", 7},
        {"MolarMassEdit", 8},    {"RelativeDensityEdit", 8},
        {"GasConditionList", 9},
    };
    for (const auto& [widget, item] : hints) {
        cases.push_back({"F_Calcul", widget, CalculatorHintsList, item, After::Follows, Read::Hint});
    }
    cases.push_back({"F_Calcul", "PressureBox", CalculatorHintsList, 10, After::Keeps, Read::Hint});
    // Until the box is next toggled.
    cases.push_back({"F_Calcul", "PressureBox", CalculatorTextsList, 15, After::Keeps});
    // Until a quantity is opened again.
    cases.push_back(
        {"F_Calcul", "", QuantityNamesFirstList + GasFlowCategory, GasFlowPosition, After::Keeps});
}

void AddSITableCases(std::vector<ShownCase>& cases, int derivedPosition) {
    for (const SITableInfo& info : AllSITables()) {
        const std::string window = info.componentName;
        const int fixed = info.fixedList;
        cases.push_back({window, "", fixed, SubtitleItem, After::Keeps});
        cases.push_back({window, "SubtitlePanel", fixed, SubtitleItem, After::Follows});
        cases.push_back({window, "TitlePanel", fixed, TitleItem, After::Follows});
        cases.push_back({window, "CloseButton", fixed, CloseItem(info), After::Follows});
        for (int j = 0; j < 5; ++j) {
            cases.push_back({window, "NavigationButton" + std::to_string(j), fixed, NavigationItem(info) + j,
                             After::Follows});
        }
        if (info.definitionButtons) {
            for (int n = 1; n <= static_cast<int>(BaseUnitDefinitions.size()); ++n) {
                cases.push_back(
                    {window, "DefinitionButton" + std::to_string(n), fixed, DefinitionItem, After::Follows});
            }
        }
        const int position = info.table == SITable::Derive ? derivedPosition : 0;
        for (int c = 1; c <= 3; ++c) {
            cases.push_back({window, "HeaderLabel" + std::to_string(c), fixed + c, 0, After::Keeps});
            for (int r = 0; r < info.shownRows; ++r) {
                cases.push_back({window, RowLabelName(r, c), fixed + c, position + r + 1, After::Follows});
            }
        }
    }
}

void AddBrowserCases(std::vector<ShownCase>& cases) {
    cases.push_back({"F_Aide", "", HelpIndexList, 0, After::Keeps});
    cases.push_back({"F_Aide", "TitleLabel", HelpIndexList, 0, After::Follows});
    for (int t = 1; t <= HelpTopicCount; ++t) {
        cases.push_back({"F_Aide", "TopicLabel" + std::to_string(t), HelpIndexList, t, After::Follows});
    }
    cases.push_back({"F_Categories", "", CategoriesTextsList, 2, After::Keeps});
    cases.push_back({"F_Categories", "TitleLabel", CategoriesTextsList, 2, After::Follows});
    for (int i = 0; i < CategoryCount; ++i) {
        cases.push_back(
            {"F_Categories", "CategoryLabel" + std::to_string(i), CategoryNamesList, i, After::Follows});
    }
    // Until it is shown again.
    cases.push_back({"F_Categorie", "", CategoryNamesList, OpenCategory, After::Keeps});
    cases.push_back({"F_Categorie", "TitleLabel", CategoryNamesList, OpenCategory, After::Keeps});

    cases.push_back({"F_ListeUnites", "", AllUnitsTextsList, 0, After::Keeps});
    cases.push_back({"F_ListeUnites", "TitlePanel", AllUnitsTextsList, 0, After::Follows});
    cases.push_back({"F_ListeUnites", "CloseButton", AllUnitsTextsList, 1, After::Follows});
    cases.push_back({"F_ListeUnites", "SearchLabel", AllUnitsTextsList, 6, After::Keeps});
    // Until it is shown again.
    const char* const headers[] = {"NameHeader", "SymbolHeader", "CategoryHeader", "QuantityHeader"};
    for (int h = 0; h < 4; ++h) {
        cases.push_back({"F_ListeUnites", headers[h], AllUnitsTextsList, 2 + h, After::Keeps});
    }

    cases.push_back({"F_Unite", "", UnitDetailsTextsList, 0, After::Keeps});
    const char* const captions[] = {"SymbolCaption", "ValueCaption", "QuantityCaption", "CategoryCaption"};
    for (int k = 0; k < 4; ++k) {
        cases.push_back({"F_Unite", captions[k], UnitDetailsTextsList, 1 + k, After::Keeps});
    }
    cases.push_back({"F_Definition", "", SIBaseTextsList, 2, After::Keeps});
}

class SwitchWithEveryWindow : public ProgramTest, public testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        QObject::connect(&safety, &QTimer::timeout, [] { Form::CloseRunningModalForm(); });
        safety.start(20000);
        StartWithRealLanguages(GetParam());
        BuildEveryWindow();
    }

    // What a user opens before switching: the calculator on gas flow with the details of its
    // first unit, every SI table (the derived one scrolled), the categories with a category,
    // the list of all units, and the help index, opened and closed.
    void BuildEveryWindow() {
        OpenGasFlow();
        QTest::keyClick(F_Calcul->FromList, Qt::Key_F1);
        ASSERT_TRUE(F_Unite->isVisible());
        for (int t = 0; t < SITableCount; ++t) {
            window->SIMenu->Item(t)->trigger();
        }
        for (int click = 0; click < DerivedRowsScrolled; ++click) {
            ClickScrollArrow(F_SIDerive->RowsScrollBar, true);
        }
        ASSERT_EQ(F_SIDerive->RowsPosition(), DerivedRowsScrolled);
        window->HelpMenu->Item(CategoriesEntry)->trigger();
        QTest::mouseClick(F_Categories->CategoryLabels[OpenCategory], Qt::LeftButton);
        ASSERT_TRUE(F_Categorie->isVisible());
        window->HelpMenu->Item(UnitListEntry)->trigger();
        ASSERT_TRUE(F_ListeUnites->isVisible());
        ShowHelpIndex([] {});
    }

    void OpenGasFlow() {
        window->CategoryMenus[GasFlowCategory]->Item(GasFlowPosition)->trigger();
        ASSERT_TRUE(F_Calcul->isVisible());
    }

    // Shows the help index from its menu item; whileShown runs in its modal loop, then it is closed.
    void ShowHelpIndex(std::function<void()> whileShown) {
        QTimer::singleShot(0, [whileShown] {
            if (F_Aide != nullptr && F_Aide->isVisible()) {
                whileShown();
                QTest::mouseClick(F_Aide->ExitButton, Qt::LeftButton);
            }
        });
        window->HelpMenu->Item(HelpIndexEntry)->trigger();
        EXPECT_FALSE(F_Aide->isVisible());
    }

    // Switches from the language submenu; the menus read the new language at once.
    void SwitchTo(char letter) {
        window->LanguageMenu->Item(letter == 'F' ? 0 : 1)->trigger();
        ASSERT_EQ(LanguageLetter, letter);
        EXPECT_TRUE(seams.messages.empty());
        EXPECT_EQ(window->LanguageMenu->Item(0)->isChecked(), letter == 'F');
        EXPECT_EQ(window->LanguageMenu->Item(1)->isChecked(), letter == 'E');
        const std::pair<const QWidget*, int> menus[] = {{window->MenuBar, MenuBarList},
                                                        {window->LanguageMenu, LanguageMenuList},
                                                        {window->TablesMenu, TablesMenuList},
                                                        {window->SIMenu, SIMenuList},
                                                        {window->HelpMenu, HelpMenuList}};
        for (const auto& [menu, list] : menus) {
            const QList<QAction*> items = menu->actions();
            ASSERT_EQ(items.size(), TextCount(list)) << menu->objectName().toStdString();
            for (int i = 0; i < TextCount(list); ++i) {
                EXPECT_EQ(items[i]->text().toStdString(), TextItem(list, i))
                    << menu->objectName().toStdString();
            }
        }
    }

    // No text cut and no widget over another in any resident window.
    static void ExpectEveryResidentWindowWhole() {
        for (const ResidentWindow& resident : ResidentWindows()) {
            SCOPED_TRACE(std::string(resident.Name));
            ASSERT_NE(resident.Held(), nullptr);
            ExpectNoTextIsCut(resident.Held());
            ExpectNoWidgetCoversAnother(resident.Held());
        }
    }

    QTimer safety;
};

TEST_P(SwitchWithEveryWindow, EachTextFollowsTheNewLanguageOrKeepsItsOwnAndSwitchingBackRestoresIt) {
    const char start = GetParam();
    std::vector<ShownCase> cases;
    AddCalculatorCases(cases);
    AddSITableCases(cases, F_SIDerive->RowsPosition());
    AddBrowserCases(cases);

    std::vector<std::string> before;
    for (const ShownCase& c : cases) {
        before.push_back(TextItem(c.list, c.item));
        EXPECT_EQ(Shown(c), before.back()) << Describe(c) << " before the switch";
    }

    SwitchTo(Other(start));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ShownCase& c = cases[i];
        const std::string& now = TextItem(c.list, c.item);
        if (c.after == After::Keeps) {
            EXPECT_NE(now, before[i]) << Describe(c) << " reads the same in both languages and shows nothing";
        }
        EXPECT_EQ(Shown(c), c.after == After::Follows ? now : before[i])
            << Describe(c) << " after the switch";
    }
    ExpectEveryResidentWindowWhole();

    SwitchTo(start);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Shown(cases[i]), before[i]) << Describe(cases[i]) << " after switching back";
    }
    ExpectEveryResidentWindowWhole();
}

TEST_P(SwitchWithEveryWindow, WhatKeepsItsTextFollowsAtItsNextShowingAndTheLetterIsSavedAtTheEnd) {
    const char start = GetParam();
    const std::string oldUnitName = TextItem(GasFlowNames, 2);
    const std::string oldListTitle = TextItem(AllUnitsTextsList, 0);
    const std::string oldSearchLabel = TextItem(AllUnitsTextsList, 6);
    const std::string oldHelpTitle = TextItem(HelpIndexList, 0);
    SwitchTo(Other(start));

    // The calculator works on the units its quantity copied, until a quantity is opened again.
    ClickRow(F_Calcul->FromList, 2);
    EXPECT_EQ(F_Calcul->UnitNamePanel->Text(), oldUnitName);
    OpenGasFlow();
    EXPECT_EQ(F_Calcul->Title(), TextItem(QuantityNamesFirstList + GasFlowCategory, GasFlowPosition));
    ClickRow(F_Calcul->FromList, 2);
    EXPECT_EQ(F_Calcul->UnitNamePanel->Text(), TextItem(GasFlowNames, 2));
    EXPECT_NE(TextItem(GasFlowNames, 2), oldUnitName);

    // The pressure box shows its caption of the new language once it is toggled.
    F_Calcul->InputEdit->setFocus();
    QTest::keyClicks(F_Calcul->InputEdit, "1");
    ClickRow(F_Calcul->ToList, 13);
    for (int row = 0; row < F_Calcul->GasConditionList->ItemCount() && !F_Calcul->PressureBox->isVisible();
         ++row) {
        ClickRow(F_Calcul->GasConditionList, row);
    }
    ASSERT_TRUE(F_Calcul->PressureBox->isVisible()) << "no gas condition asks for the pressure";
    for (int toggle = 0; toggle < 2; ++toggle) {
        QTest::mouseClick(F_Calcul->PressureBox, Qt::LeftButton, {},
                          QPoint(8, F_Calcul->PressureBox->height() / 2));
    }
    EXPECT_EQ(F_Calcul->PressureBox->Text(), TextItem(CalculatorTextsList, 15));
    ExpectNoTextIsCut(F_Calcul);

    QTest::mouseClick(F_Categories->CategoryLabels[OpenCategory], Qt::LeftButton);
    EXPECT_EQ(F_Categorie->Title(), TextItem(CategoryNamesList, OpenCategory));
    EXPECT_EQ(F_Categorie->TitleLabel->Text(), TextItem(CategoryNamesList, OpenCategory));

    QTest::mouseClick(F_ListeUnites->CloseButton, Qt::LeftButton);
    window->HelpMenu->Item(UnitListEntry)->trigger();
    EXPECT_EQ(F_ListeUnites->NameHeader->Text(), TextItem(AllUnitsTextsList, 2));
    EXPECT_EQ(F_ListeUnites->Title(), oldListTitle);
    EXPECT_EQ(F_ListeUnites->SearchLabel->Text(), oldSearchLabel);
    ExpectNoTextIsCut(F_ListeUnites);

    std::string helpTitleBar, helpTitleLabel;
    ShowHelpIndex([&] {
        helpTitleBar = F_Aide->Title();
        helpTitleLabel = F_Aide->TitleLabel->Text();
    });
    EXPECT_EQ(helpTitleBar, oldHelpTitle);
    EXPECT_EQ(helpTitleLabel, TextItem(HelpIndexList, 0));

    ASSERT_TRUE(CloseMainWindow());
    ASSERT_TRUE(Settings().has_value());
    EXPECT_EQ(Settings()->at(0), static_cast<std::uint8_t>(Other(start)));
}

INSTANTIATE_TEST_SUITE_P(StartedIn, SwitchWithEveryWindow, testing::Values('F', 'E'),
                         [](const auto& info) { return info.param == 'F' ? "French" : "English"; });

} // namespace
