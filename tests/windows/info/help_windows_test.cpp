/*
 * Tests the help index and its topic pages in both real languages, with a fixture that keeps one
 * resident index in F_Aide for each test. The modal test nests event loops through zero-delay
 * timers. Inside the index's loop it clicks each topic, which runs the page's own loop. There a
 * timer queued by ReadAndClosePage records what the page shows and clicks the page's exit button,
 * returning control to the index, which is closed at the end. Other tests cover a page's
 * placeholder texts, the error raised for a topic out of range, and what a language switch changes
 * in the index and in a page.
 */
#include "base/errors.h"
#include "images/program_images.h"
#include "modal_safety.h"
#include "named_child.h"
#include "quantities/text_store.h"
#include "real_language.h"
#include "toolkit/widgets.h"
#include "windows/info/help_index_window.h"
#include "windows/info/help_page_window.h"

#include <QTest>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// The help texts start at this list: item 0 is the index title, items 1 to 11 name the topics, and
// topic t's text is item 0 of list HelpList + t.
constexpr int HelpList = 284;
constexpr int Topics = 11;
constexpr std::uint32_t Green = 0x008000;

// Splits a 0xRRGGBB value into its three bytes; for example, Green gives red 0, green 128 and blue
// 0.
QRgb Rgb(std::uint32_t rgb) {
    return qRgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

// The topic labels of the resident index are named TopicLabel1 to TopicLabel11.
Label* Topic(int t) {
    return Child<Label>(F_Aide, "TopicLabel" + std::to_string(t));
}

// What a user sees of the page a topic opened, read while the page's own loop runs.
struct PageSeen {
    bool shown = false;
    bool modal = false;
    QSize size;
    std::string title;
    std::string titleLabel;
    std::string text;
    QRect textGeometry;
    int textHeightNeeded = 0;
    QRgb textColour = 0;
    bool indexStillOpenBehind = false;
    // Read back in the index's loop once the page was closed.
    bool returnedToIndex = false;
    bool pageFreed = false;
};

void ReadAndClosePage(PageSeen* seen) {
    // The timer fires on the next event-loop turn, inside the page's modal loop. If no page exists
    // it does nothing, and shown stays false. The exit click comes last because it ends the page's
    // loop. seen must outlive the timer.
    QTimer::singleShot(0, [seen] {
        TF_PageAide* page = F_PageAide;
        if (page == nullptr) {
            return;
        }
        seen->shown = page->isVisible();
        seen->modal = Form::RunningModalForm() == page;
        seen->size = page->size();
        seen->title = page->Title();
        seen->titleLabel = Child<Label>(page, "TitleLabel")->Text();
        Label* text = Child<Label>(page, "TextLabel");
        seen->text = text->Text();
        seen->textGeometry = text->geometry();
        // The height the wrapped text needs at the label's width, later held against the label's
        // 220-pixel height.
        seen->textHeightNeeded = text->heightForWidth(text->width());
        seen->textColour = text->palette().color(QPalette::WindowText).rgb();
        seen->indexStillOpenBehind = F_Aide->isVisible();
        QTest::mouseClick(Child<Button>(page, "ExitButton"), Qt::LeftButton);
    });
}

// The resident index as the start-up makes it, freed at the end of the test.
class HeldHelpIndex {
public:
    // Creating the holder sets the global F_Aide; destroying it deletes the index and nulls the
    // pointer, so no later test sees a dangling index. Copying is deleted so the index is freed
    // only once.
    HeldHelpIndex() { F_Aide = new TF_Aide(); }
    ~HeldHelpIndex() {
        delete F_Aide;
        F_Aide = nullptr;
    }
    HeldHelpIndex(const HeldHelpIndex&) = delete;
    HeldHelpIndex& operator=(const HeldHelpIndex&) = delete;
};

class HelpWindows : public RealLanguageTest {
protected:
    void SetUp() override {
        RegisterStockImages();
        RealLanguageTest::SetUp();
        // The index is made after the language loads, so it reads that language's texts; TearDown
        // frees it before the next test.
        index_.emplace();
    }
    void TearDown() override { index_.reset(); }

private:
    std::optional<HeldHelpIndex> index_;
};

TEST_P(HelpWindows, IndexListsTheElevenTopicsInItsLanguage) {
    F_Aide->Show();
    EXPECT_EQ(F_Aide->size(), QSize(400, 400));
    EXPECT_FALSE(F_Aide->Sizeable());
    EXPECT_EQ(F_Aide->Title(), TextItem(HelpList, 0));
    EXPECT_EQ(Child<Bevel>(F_Aide, "TitleBar")->geometry(), QRect(0, 0, 400, 42));
    Button* close = Child<Button>(F_Aide, "ExitButton");
    EXPECT_EQ(close->geometry(), QRect(8, 8, 24, close->height()));
    EXPECT_EQ(close->Text(), "");
    EXPECT_FALSE(close->icon().isNull()) << "the stock exit image";
    Label* title = Child<Label>(F_Aide, "TitleLabel");
    EXPECT_EQ(title->Text(), TextItem(HelpList, 0));
    EXPECT_EQ(title->geometry(), QRect(45, 8, 350, close->height()));
    for (int t = 1; t <= Topics; ++t) {
        SCOPED_TRACE("topic " + std::to_string(t));
        Label* topic = Topic(t);
        EXPECT_EQ(topic->Text(), TextItem(HelpList, t));
        EXPECT_EQ(topic->Tag(), t);
        // Topic t sits at y = 30 + 30t, so topic 1 is at 60 and topic 11 at 360.
        EXPECT_EQ(topic->pos(), QPoint(50, 30 + 30 * t));
        EXPECT_EQ(topic->width(), 300);
        EXPECT_LE(topic->TextWidth(topic->Text()), topic->width());
        EXPECT_EQ(topic->palette().color(QPalette::WindowText).rgb(), Rgb(Green));
        EXPECT_TRUE(topic->isVisible());
    }
    F_Aide->Close();
}

TEST_P(HelpWindows, EveryTopicOpensItsPageAndCloseReturnsToTheIndex) {
    ModalSafety safety;
    // Entry 0 is unused, so seen[t] belongs to topic t.
    std::array<PageSeen, Topics + 1> seen{};
    bool indexWasModal = false;
    // Runs inside the index's modal loop, which ShowModal below starts.
    QTimer::singleShot(0, [&] {
        indexWasModal = Form::RunningModalForm() == F_Aide;
        for (int t = 1; t <= Topics; ++t) {
            PageSeen& page = seen[static_cast<std::size_t>(t)];
            ReadAndClosePage(&page);
            // The page's loop runs inside this click and ends with the page's close button.
            QTest::mouseClick(Topic(t), Qt::LeftButton);
            // Read once the click returns, that is after the page's loop has ended.
            page.returnedToIndex = F_Aide->isVisible() && Form::RunningModalForm() == F_Aide;
            page.pageFreed = F_PageAide == nullptr;
        }
        // Closing the index ends its loop, so ShowModal returns and the checks below run.
        QTest::mouseClick(Child<Button>(F_Aide, "ExitButton"), Qt::LeftButton);
    });
    F_Aide->ShowModal();

    EXPECT_TRUE(indexWasModal);
    for (int t = 1; t <= Topics; ++t) {
        SCOPED_TRACE("topic " + std::to_string(t));
        const PageSeen& page = seen[static_cast<std::size_t>(t)];
        ASSERT_TRUE(page.shown) << "no page opened";
        EXPECT_TRUE(page.modal);
        EXPECT_EQ(page.size, QSize(400, 300));
        EXPECT_EQ(page.title, TextItem(HelpList, t));
        EXPECT_EQ(page.titleLabel, TextItem(HelpList, t));
        EXPECT_EQ(page.text, TextItem(HelpList + t, 0));
        EXPECT_FALSE(page.text.empty());
        EXPECT_EQ(page.textGeometry, QRect(20, 60, 360, 220));
        EXPECT_GT(page.textHeightNeeded, 40) << "every page runs to several lines";
        EXPECT_LE(page.textHeightNeeded, 220) << "the page reads whole in its label";
        EXPECT_EQ(page.textColour, Rgb(Green));
        EXPECT_TRUE(page.indexStillOpenBehind);
        EXPECT_TRUE(page.returnedToIndex);
        EXPECT_TRUE(page.pageFreed);
    }
    EXPECT_FALSE(F_Aide->isVisible());
    ASSERT_NE(F_Aide, nullptr) << "the index is resident: closing only hides it";
    EXPECT_EQ(Topic(7)->Tag(), 7);
}

TEST_P(HelpWindows, PageShowsASpaceUntilShownAndKeepsItsTextForAnotherTopic) {
    TF_PageAide page;
    // Before any Show, the title label holds a single space and the text label is empty.
    EXPECT_EQ(page.TitleLabel->Text(), " ");
    EXPECT_EQ(page.TextLabel->Text(), "");
    page.Topic = 0;
    page.Show();
    EXPECT_EQ(page.Title(), TextItem(HelpList, 0));
    // Topic 0 still takes item 0 of HelpList as its title, but it has no page text.
    EXPECT_EQ(page.TextLabel->Text(), "") << "only topics 1 to 11 have a page";
    page.Close();
}

TEST_P(HelpWindows, TopicBeyondTheIndexRaisesTheListIndexErrorAndShowsNothing) {
    TF_PageAide page;
    page.Topic = 12;
    // Topic 12 lies past the eleven topics. Show throws ListIndexError before the page becomes
    // visible, and ShowHelpPage throws it too and leaves F_PageAide null.
    EXPECT_THROW(page.Show(), ListIndexError);
    EXPECT_FALSE(page.isVisible());
    EXPECT_THROW(ShowHelpPage(12), ListIndexError);
    EXPECT_EQ(F_PageAide, nullptr);
}

VK_BOTH_LANGUAGES(HelpWindows);

// The index takes its window title when it is made. LoadTexts then refreshes the title label and
// the topic labels and tags, but not the window title. The assertion makes sure the two languages'
// titles differ, so the check means something.
TEST(HelpLanguageSwitch, IndexTakesTheNewTopicsButKeepsItsWindowTitle) {
    LoadRealLanguage(French);
    const HeldHelpIndex index;
    const std::string frenchTitle = F_Aide->Title();
    LoadRealLanguage(English);
    ASSERT_NE(TextItem(HelpList, 0), frenchTitle);
    F_Aide->LoadTexts();
    EXPECT_EQ(F_Aide->Title(), frenchTitle);
    EXPECT_EQ(F_Aide->TitleLabel->Text(), TextItem(HelpList, 0));
    for (int t = 1; t <= Topics; ++t) {
        EXPECT_EQ(F_Aide->TopicLabels[static_cast<std::size_t>(t - 1)]->Text(), TextItem(HelpList, t));
        EXPECT_EQ(F_Aide->TopicLabels[static_cast<std::size_t>(t - 1)]->Tag(), t);
    }
}

// A page reads its texts again on each Show, so showing it after a language switch gives the new
// language's text and title.
TEST(HelpLanguageSwitch, PageShownAgainReadsTheNewLanguage) {
    LoadRealLanguage(French);
    TF_PageAide page;
    page.Topic = 3;
    page.Show();
    const std::string french = page.TextLabel->Text();
    LoadRealLanguage(English);
    page.Show();
    EXPECT_NE(page.TextLabel->Text(), french);
    EXPECT_EQ(page.TextLabel->Text(), TextItem(HelpList + 3, 0));
    EXPECT_EQ(page.Title(), TextItem(HelpList, 3));
    page.Close();
}

} // namespace
