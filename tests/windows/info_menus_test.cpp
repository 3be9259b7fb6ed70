#include "program_fixture.h"
#include "toolkit/widgets.h"
#include "windows/info/about_window.h"
#include "windows/info/help_index_window.h"
#include "windows/info/help_page_window.h"

#include <QTest>
#include <QTimer>
#include <functional>

namespace {

constexpr int FileEntry = 0, HelpEntry = 8;
constexpr int AboutItem = 2, HelpIndexItem = 0;

// A window a failing test leaves open is closed after a while, so the test ends.
void CloseModalWindowsLater(QTimer* safety) {
    QObject::connect(safety, &QTimer::timeout, [] { Form::CloseRunningModalForm(); });
    safety->start(10000);
}

class InfoMenus : public ProgramTest {
protected:
    void SetUp() override {
        StartWithBothLanguages();
        CloseModalWindowsLater(&safety);
    }

    // Opens menu-bar entry `entry` and clicks item `item` of its popup, as a user does. The
    // window the item shows modally runs its loop inside the click: whileShown runs in that loop.
    void ClickMenuItem(int entry, PopupMenu* menu, int item, const std::function<void()>& whileShown) {
        QMenuBar* bar = window->MenuBar;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[entry]).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTimer::singleShot(0, whileShown);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->Item(item)).center());
    }

    QTimer safety;
};

struct HelpSeen {
    bool indexModal = false;
    std::string firstTopic;
    bool pageModal = false;
    std::string pageTitle;
    std::string pageText;
    bool backInIndex = false;
};

TEST_F(InfoMenus, HelpIndexItemShowsTheResidentIndexWhoseTopicsOpenTheirPages) {
    TF_Aide* resident = F_Aide;
    ASSERT_NE(resident, nullptr) << "made at start-up";
    HelpSeen seen;
    ClickMenuItem(HelpEntry, window->HelpMenu, HelpIndexItem, [&seen] {
        if (F_Aide == nullptr) {
            return;
        }
        seen.indexModal = F_Aide->isVisible() && Form::RunningModalForm() == F_Aide;
        seen.firstTopic = F_Aide->TopicLabels[0]->Text();
        QTimer::singleShot(0, [&seen] {
            if (F_PageAide == nullptr) {
                return;
            }
            seen.pageModal = F_PageAide->isVisible() && Form::RunningModalForm() == F_PageAide;
            seen.pageTitle = F_PageAide->Title();
            seen.pageText = F_PageAide->TextLabel->Text();
            QTest::mouseClick(F_PageAide->ExitButton, Qt::LeftButton);
        });
        QTest::mouseClick(F_Aide->TopicLabels[3], Qt::LeftButton);
        seen.backInIndex = F_PageAide == nullptr && Form::RunningModalForm() == F_Aide;
        QTest::mouseClick(F_Aide->ExitButton, Qt::LeftButton);
    });

    EXPECT_TRUE(seen.indexModal);
    EXPECT_EQ(seen.firstTopic, FixtureText('F', 284, 1));
    EXPECT_TRUE(seen.pageModal);
    EXPECT_EQ(seen.pageTitle, FixtureText('F', 284, 4));
    EXPECT_EQ(seen.pageText, FixtureText('F', 288, 0));
    EXPECT_TRUE(seen.backInIndex);
    EXPECT_EQ(F_Aide, resident) << "kept between showings";
    EXPECT_FALSE(F_Aide->isVisible());
    EXPECT_TRUE(seams.messages.empty());
}

TEST_F(InfoMenus, AboutItemShowsTheAboutBoxAndFreesItWhenClosed) {
    bool modal = false;
    std::string title;
    std::string credit;
    ClickMenuItem(FileEntry, window->FileMenu, AboutItem, [&] {
        if (F_Information == nullptr) {
            return;
        }
        modal = F_Information->isVisible() && Form::RunningModalForm() == F_Information;
        title = F_Information->Title();
        credit = F_Information->ToolkitCredit->Text();
        QTest::mouseClick(F_Information->CloseButton, Qt::LeftButton);
    });

    EXPECT_TRUE(modal);
    EXPECT_EQ(title, FixtureText('F', 7, 1));
    EXPECT_EQ(credit, FixtureText('F', 7, 4) + " - https://www.qt.io");
    EXPECT_EQ(F_Information, nullptr);
    EXPECT_TRUE(seams.messages.empty());
}

TEST_F(InfoMenus, LanguageSwitchRelabelsTheIndexButNotItsTitleBar) {
    window->LanguageMenu->Item(1)->trigger();
    EXPECT_EQ(F_Aide->TitleLabel->Text(), FixtureText('E', 284, 0));
    for (int t = 1; t <= 11; ++t) {
        EXPECT_EQ(F_Aide->TopicLabels[static_cast<std::size_t>(t - 1)]->Text(), FixtureText('E', 284, t));
    }
    EXPECT_EQ(F_Aide->Title(), FixtureText('F', 284, 0));
}

} // namespace
