#include "program_fixture.h"
#include "toolkit/label.h"
#include "windows/calculator/calcul_window.h"
#include "windows/resident_windows.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

template <std::size_t N>
std::ptrdiff_t PlaceIn(const std::array<std::string_view, N>& order, std::string_view name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
}

TEST(ResidentWindows, StandInTheStartUpOrderAndTheSwitchInItsOwn) {
    std::ptrdiff_t last = -1;
    for (const ResidentWindow& window : ResidentWindows()) {
        const std::ptrdiff_t place = PlaceIn(ResidentWindowOrder, window.Name);
        EXPECT_GT(place, last) << window.Name;
        last = place;
    }
    last = -1;
    for (const ResidentWindow* window : WindowsReloadedBySwitch()) {
        const std::ptrdiff_t place = PlaceIn(LanguageSwitchOrder, window->Name);
        EXPECT_LT(place, static_cast<std::ptrdiff_t>(LanguageSwitchOrder.size())) << window->Name;
        EXPECT_GT(place, last) << window->Name;
        last = place;
    }
    EXPECT_FALSE(WindowsReloadedBySwitch().empty());
}

class ResidentWindowsOfTheProgram : public ProgramTest {
protected:
    void SetUp() override { StartWithBothLanguages(); }

    static std::string InputCaption() { return F_Calcul->findChild<Label*>("InputCaption")->Text(); }
};

TEST_F(ResidentWindowsOfTheProgram, EachExistsUnderItsNameFromTheStartUpToTheShutDown) {
    for (const ResidentWindow& window : ResidentWindows()) {
        ASSERT_NE(window.Held(), nullptr) << window.Name;
        // The definition window's component name is spelled "F_Definiton".
        const std::string_view component = window.Name == "F_Definition" ? "F_Definiton" : window.Name;
        EXPECT_EQ(window.Held()->objectName().toStdString(), component);
        EXPECT_FALSE(window.Held()->isVisible()) << window.Name << " waits to be opened";
    }
    EXPECT_TRUE(CloseMainWindow());
    for (const ResidentWindow& window : ResidentWindows()) {
        EXPECT_EQ(window.Held(), nullptr) << window.Name;
    }
}

TEST_F(ResidentWindowsOfTheProgram, TheSwitchReappliesTheTextsOfTheWindowTheGlobalHoldsNow) {
    EXPECT_EQ(InputCaption(), FixtureText('F', 15, 0));
    // As the list of all units does: a fresh calculator replaces the resident one.
    CreateCalculator();
    window->LanguageMenu->Item(1)->trigger();
    EXPECT_EQ(InputCaption(), FixtureText('E', 15, 0));
    window->LanguageMenu->Item(0)->trigger();
    EXPECT_EQ(InputCaption(), FixtureText('F', 15, 0));
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_EQ(F_Calcul, nullptr) << "the replacement is freed at shut-down";
}

// Qt polishes a new widget in the event loop's first pass, before the main window's first paint;
// the hidden resident windows wait for their first showing, and every widget they hold is then
// polished by the style (a button's hover highlight is part of what that gives).
TEST_F(ResidentWindowsOfTheProgram, EachIsPolishedWhenFirstShownAndNotBefore) {
    QCoreApplication::processEvents();
    for (const ResidentWindow& resident : ResidentWindows()) {
        Form* form = resident.Held();
        ASSERT_NE(form, nullptr) << resident.Name;
        EXPECT_FALSE(form->testAttribute(Qt::WA_WState_Polished)) << resident.Name;
        form->show();
        for (const QWidget* widget : form->findChildren<QWidget*>()) {
            EXPECT_TRUE(widget->testAttribute(Qt::WA_WState_Polished))
                << resident.Name << ": " << widget->objectName().toStdString() << " "
                << widget->metaObject()->className();
        }
        form->hide();
    }
}

} // namespace
