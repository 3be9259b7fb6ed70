#include "text_ink.h"
#include "toolkit/fonts.h"
#include "toolkit/menus.h"
#include "window_checks.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

// A window of the main window's width, its bar of nine titles in the interface's menu font,
// placed by the bar itself.
class MenuBarTitles : public testing::Test {
protected:
    void SetUp() override {
        window.resize(1024, 200);
        bar = new MainMenuBar(&window);
        bar->setFont(FontFromDescriptor("#Menu"));
        for (int i = 0; i < 9; ++i) {
            bar->AddMenu("Menu " + std::to_string(i), new PopupMenu(bar));
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    MainMenuBar* bar = nullptr;
};

TEST_F(MenuBarTitles, TheBarSitsAtTheTopOverTheWindowsWidth) {
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 1024, bar->sizeHint().height()));
    ExpectEveryTitleInTheBar(bar);
}

// Qt sets a title as high as the tallest font serving one of its glyphs, and lays every title
// out that high; a bar left at the height of the plain titles then has room for none of them.
TEST_F(MenuBarTitles, ATitleRelabelledWithAGlyphOfATallerFontLeavesEveryTitleInTheBar) {
    struct Case {
        const char* name;
        const char* title;
    };
    const Case cases[] = {
        {"a sign the interface font lacks", "Débit ≙ 1"},
        {"the replacement character of a damaged file", "D\uFFFDbit"},
    };
    const QFont font = bar->font();
    ASSERT_EQ(QFontInfo(font).family(), "Liberation Sans");
    const int plainHeight = bar->height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<qreal> fallback = FallbackAscent(font, QString::fromUtf8(c.title));
        ASSERT_TRUE(fallback.has_value()) << "the interface font serves " << c.title << " itself now";
        ASSERT_GT(*fallback, QFontMetricsF(font).ascent()) << "no taller font serves " << c.title;
        bar->SetItemText(4, c.title);
        EXPECT_GT(bar->height(), plainHeight);
        ExpectEveryTitleInTheBar(bar);
        bar->SetItemText(4, "Menu 4");
        EXPECT_EQ(bar->height(), plainHeight) << "the bar follows its titles back";
        ExpectEveryTitleInTheBar(bar);
    }
}

// Titles given while the window is hidden are fitted when it shows.
TEST_F(MenuBarTitles, TitlesGivenWhileHiddenAreFittedWhenTheWindowShows) {
    window.hide();
    bar->AddMenu("Aide ≙", new PopupMenu(bar));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(bar->height(), bar->sizeHint().height());
    ExpectEveryTitleInTheBar(bar);
}

} // namespace
