/*
 * Exercises the report preview window TF_Visu on reports built in memory. It covers navigation
 * through pages and sections by buttons and typed numbers, the tool bar's captions and enabled
 * buttons, the images the window registers while it exists, and how FitPage sizes and places the
 * page widget in its scroll area. It also covers digit grouping per interface language and the
 * modal run through ShowPreview. PreviewTest::Build writes a report whose pages each read "s.p"
 * and opens a window on it, and the helpers find children by object name. PageTexts paints the
 * current page onto a RecordingCanvas, so checks read the shown text without comparing pixels.
 */
#include "images/program_images.h"
#include "recording_canvas.h"
#include "windows/preview/page_fit.h"
#include "windows/preview/preview_window.h"
#include "toolkit/qt_font_metrics.h"
#include "report/report.h"
#include "toolkit/images.h"
#include "toolkit/interface_language.h"
#include "toolkit/paint_box.h"
#include "toolkit/widgets.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A finished report whose sections hold the given page counts; each page reads "s.p" (section,
// page in section). Sections marked landscape lie on their side, so their paper differs.
struct SectionSpec {
    // With 0, the loop writes no text for the section.
    int pages;
    // When true, the section is added with 1 as AddSection's last argument.
    bool landscape = false;
};

class PreviewTest : public testing::Test {
protected:
    // Each section gets its own font and line spacing. Only the second and later pages of a
    // section call NewPage, so a section's first page takes its text directly after AddSection.
    void Build(const std::vector<SectionSpec>& sections) {
        report = std::make_unique<T_Report>(metrics);
        report->StartDocument(0, 0, 0, 'F', false);
        for (std::size_t s = 0; s < sections.size(); ++s) {
            report->AddSection(20, 10, 10, 10, 0, sections[s].landscape ? 1 : 0);
            const std::int32_t font = report->AddFont("helvetica-9", 0);
            const std::int32_t spacing = report->AddLineSpacing(0, 0, 0.5);
            for (int p = 1; p <= sections[s].pages; ++p) {
                if (p > 1) {
                    report->NewPage();
                }
                report->WritePageText(-2, -2, std::to_string(s + 1) + "." + std::to_string(p), 0, font,
                                      spacing, -1, -1);
            }
        }
        report->FinishDocument();
        // The window keeps a reference to *report, so the report must outlive it; the navigation
        // test resets the window before each rebuild.
        window = std::make_unique<TF_Visu>(*report);
        window->Show();
    }
    // Tests that reset the window themselves leave nothing to close here.
    void TearDown() override {
        if (window) {
            window->Close();
        }
    }

    template <class W>
    W* Find(const char* name) const {
        // When no child of type W has that name, a failure naming it is recorded and null is
        // returned.
        W* widget = window->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    std::string Text(const char* label) const { return Find<Label>(label)->Text(); }
    std::string EditText(const char* edit) const { return Find<IntegerEdit>(edit)->Text(); }
    bool Enabled(const char* widget) const { return Find<QWidget>(widget)->isEnabled(); }
    void Click(const char* button) { QTest::mouseClick(Find<Button>(button), Qt::LeftButton); }
    // Selecting all and deleting empties the edit before typing. Qt::Key_unknown types the text
    // without any closing key.
    void Type(const char* edit, const char* text, Qt::Key end = Qt::Key_Return) {
        IntegerEdit* e = Find<IntegerEdit>(edit);
        e->selectAll();
        e->del();
        QTest::keyClicks(e, text);
        if (end != Qt::Key_unknown) {
            QTest::keyClick(e, end);
        }
    }
    // What the page widget draws now.
    std::vector<std::string> PageTexts() const {
        RecordingCanvas canvas;
        report->PaintPage(canvas);
        return canvas.texts;
    }

    QtFontMetrics metrics;
    std::unique_ptr<T_Report> report;
    std::unique_ptr<TF_Visu> window;
};

// One step of a user: a click on a button, or a number typed into an edit and ended by a key
// (Enter unless told).
struct Step {
    // The object name of the button or edit.
    const char* widget;
    // Left null for a click.
    const char* typed = nullptr;
    Qt::Key end = Qt::Key_Return;
};

// What the preview shows afterwards; the six navigation buttons as "first previous next last
// previous-section next-section", 1 for enabled.
struct Shown {
    const char* pageEdit;
    const char* sectionEdit;
    const char* pageInSection;
    const char* sectionPages;
    // The order is that of NavigationButtons: "001100" on the first of five pages means first and
    // previous disabled, next and last enabled, and both section buttons disabled.
    const char* buttons;
    const char* pageText;
};

// This order sets the position of each digit in Shown::buttons.
const char* const NavigationButtons[] = {"FirstButton", "PreviousButton",    "NextButton",
                                         "LastButton",  "PrevSectionButton", "NextSectionButton"};

struct NavigationCase {
    const char* name;
    std::vector<SectionSpec> sections;
    std::vector<Step> steps;
    Shown shown;
};

class PreviewNavigation : public PreviewTest {
protected:
    // The steps run in order; then the two edits, the two labels, the buttons string and the
    // single drawn text are compared.
    void Check(const NavigationCase& c) {
        SCOPED_TRACE(c.name);
        for (const Step& step : c.steps) {
            if (step.typed == nullptr) {
                Click(step.widget);
            } else {
                Type(step.widget, step.typed, step.end);
            }
        }
        EXPECT_EQ(EditText("PageEdit"), c.shown.pageEdit);
        EXPECT_EQ(EditText("SectionEdit"), c.shown.sectionEdit);
        EXPECT_EQ(Text("PageInSectionLabel"), c.shown.pageInSection);
        EXPECT_EQ(Text("SectionPagesLabel"), c.shown.sectionPages);
        std::string buttons;
        for (const char* name : NavigationButtons) {
            buttons += Enabled(name) ? '1' : '0';
        }
        EXPECT_EQ(buttons, c.shown.buttons);
        const std::vector<std::string> texts = PageTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], c.shown.pageText);
    }
};

// Typed numbers are clamped, so 0, nothing and -4 give page 1, while 99 and an overflowing number
// give the last page. With sections of 2 and 3 pages, a typed 4 is page 4 − 2 = 2 of section 2.
// Without Return or Enter, the edit shows the typed 3 while the page stays at 1.
const NavigationCase NavigationCases[] = {
    // One section of five pages: the page buttons and the typed page number.
    {"opens on page 1 of 5, first and previous disabled", {{5}}, {}, {"1", "1", "1", "5", "001100", "1.1"}},
    {"next goes to page 2: all four page buttons",
     {{5}},
     {{"NextButton"}},
     {"2", "1", "2", "5", "111100", "1.2"}},
    {"last goes to page 5: next and last disabled",
     {{5}},
     {{"LastButton"}},
     {"5", "1", "5", "5", "110000", "1.5"}},
    {"previous from the last page",
     {{5}},
     {{"LastButton"}, {"PreviousButton"}},
     {"4", "1", "4", "5", "111100", "1.4"}},
    {"first from page 3",
     {{5}},
     {{"NextButton"}, {"NextButton"}, {"FirstButton"}},
     {"1", "1", "1", "5", "001100", "1.1"}},
    {"a typed 3 and Enter", {{5}}, {{"PageEdit", "3"}}, {"3", "1", "3", "5", "111100", "1.3"}},
    {"the keypad's Enter too",
     {{5}},
     {{"PageEdit", "4", Qt::Key_Enter}},
     {"4", "1", "4", "5", "111100", "1.4"}},
    {"0 shows page 1 and puts 1 in the edit",
     {{5}},
     {{"LastButton"}, {"PageEdit", "0"}},
     {"1", "1", "1", "5", "001100", "1.1"}},
    {"nothing typed shows page 1",
     {{5}},
     {{"LastButton"}, {"PageEdit", ""}},
     {"1", "1", "1", "5", "001100", "1.1"}},
    {"a negative number shows page 1",
     {{5}},
     {{"LastButton"}, {"PageEdit", "-4"}},
     {"1", "1", "1", "5", "001100", "1.1"}},
    {"a number above the total shows the last page",
     {{5}},
     {{"PageEdit", "99"}},
     {"5", "1", "5", "5", "110000", "1.5"}},
    {"a number beyond any integer counts as above the total",
     {{5}},
     {{"PageEdit", "99999999999"}},
     {"5", "1", "5", "5", "110000", "1.5"}},
    {"a number without Enter changes nothing",
     {{5}},
     {{"PageEdit", "3", Qt::Key_Tab}},
     {"3", "1", "1", "5", "001100", "1.1"}},
    // Sections of two and three pages.
    {"opens on section 1, page 1", {{2}, {3}}, {}, {"1", "1", "1", "2", "001101", "1.1"}},
    {"next crosses into section 2",
     {{2}, {3}},
     {{"NextButton"}, {"NextButton"}},
     {"3", "2", "1", "3", "111110", "2.1"}},
    {"previous crosses back to the last page of section 1",
     {{2}, {3}},
     {{"NextButton"}, {"NextButton"}, {"PreviousButton"}},
     {"2", "1", "2", "2", "111101", "1.2"}},
    {"a typed 4 selects section 2, its page 2",
     {{2}, {3}},
     {{"PageEdit", "4"}},
     {"4", "2", "2", "3", "111110", "2.2"}},
    {"next section goes to its first page",
     {{2}, {3}},
     {{"NextSectionButton"}},
     {"3", "2", "1", "3", "111110", "2.1"}},
    {"previous section from section 2",
     {{2}, {3}},
     {{"LastButton"}, {"PrevSectionButton"}},
     {"1", "1", "1", "2", "001101", "1.1"}},
    {"last page: previous section only", {{2}, {3}}, {{"LastButton"}}, {"5", "2", "3", "3", "110010", "2.3"}},
    {"a typed section 2 and Enter",
     {{2}, {3}},
     {{"SectionEdit", "2"}},
     {"3", "2", "1", "3", "111110", "2.1"}},
    {"a section number above the count",
     {{2}, {3}},
     {{"SectionEdit", "7"}},
     {"3", "2", "1", "3", "111110", "2.1"}},
    {"a section number below 1",
     {{2}, {3}},
     {{"LastButton"}, {"SectionEdit", "0"}},
     {"1", "1", "1", "2", "001101", "1.1"}},
    // Three sections of one page: on the middle one every button is enabled.
    {"the middle section of three", {{1}, {1}, {1}}, {{"NextButton"}}, {"2", "2", "1", "1", "111111", "2.1"}},
    {"the last of three sections",
     {{1}, {1}, {1}},
     {{"NextSectionButton"}, {"NextSectionButton"}},
     {"3", "3", "1", "1", "110010", "3.1"}},
};

// All cases share one test. Resetting the window after each case releases it before Build replaces
// the report it refers to.
TEST_F(PreviewNavigation, MovesThroughPagesAndSectionsAsEachCaseShows) {
    for (const NavigationCase& c : NavigationCases) {
        Build(c.sections);
        Check(c);
        window.reset();
    }
}

// With one page, no button is enabled and the edits take no focus. Keys sent straight to an edit
// still leave "1" in it.
TEST_F(PreviewTest, OnePageOfOneSectionDisablesEveryNavigationButtonAndBothEdits) {
    Build({{1}});
    EXPECT_EQ(Text("PageTotalLabel"), "1");
    EXPECT_EQ(EditText("PageEdit"), "1");
    EXPECT_EQ(EditText("SectionEdit"), "1");
    EXPECT_EQ(Text("SectionCountLabel"), "1");
    EXPECT_EQ(Text("PageInSectionLabel"), "1");
    EXPECT_EQ(Text("SectionPagesLabel"), "1");
    for (const char* name : NavigationButtons) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    for (const char* name : {"PageEdit", "SectionEdit"}) {
        IntegerEdit* edit = Find<IntegerEdit>(name);
        EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus) << name;
        QTest::keyClicks(edit, "7");
        EXPECT_EQ(edit->Text(), "1") << name;
    }
}

// Print and Printer stay disabled while Stop and PDF work, and clicking Stop leaves the preview
// open.
TEST_F(PreviewTest, ShowsItsFixedEnglishCaptionsAndKeepsPrintAndPrinterDisabled) {
    Build({{5}});
    EXPECT_EQ(window->objectName(), "F_Visu");
    EXPECT_EQ(window->Title(), "Preview");
    EXPECT_FALSE(window->Sizeable());
    const std::pair<const char*, const char*> captions[] = {
        {"PageLabel", "Page"},        {"PageOfLabel", "of"},          {"PageTotalLabel", "5"},
        {"SectionLabel", "Section"},  {"SectionOfLabel", "of"},       {"SectionCountLabel", "1"},
        {"SectionPageLabel", "Page"}, {"PageInSectionOfLabel", "of"},
    };
    for (const auto& [name, text] : captions) {
        EXPECT_EQ(Text(name), text) << name;
    }
    EXPECT_FALSE(Enabled("PrintButton"));
    EXPECT_FALSE(Enabled("PrinterButton"));
    EXPECT_TRUE(Enabled("StopButton"));
    EXPECT_TRUE(Enabled("PdfButton"));
    Click("StopButton");
    EXPECT_TRUE(window->isVisible());
    // The labels beside an edit stand at its height, none over another widget of its panel.
    for (const char* panel : {"PagePanel", "SectionPanel"}) {
        const auto children =
            Find<QWidget>(panel)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget* a : children) {
            for (const QWidget* b : children) {
                // Every ordered pair of direct children is compared, skipping a widget against
                // itself.
                EXPECT_TRUE(a == b || !a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " covers " << b->objectName().toStdString();
            }
        }
    }
}

// The six images exist only between the window's construction and its destruction by
// window.reset(); the printer image is 20 pixels square and the navigation image 16.
TEST_F(PreviewTest, RegistersItsSixImagesOnlyWhileItExists) {
    const char* names[] = {"repimg.Last", "repimg.Printer", "repimg.Precedent",
                           "repimg.Stop", "repimg.Next",    "repimg.First"};
    for (const char* name : names) {
        EXPECT_FALSE(HasImage(name)) << name;
    }
    Build({{1}});
    for (const char* name : names) {
        EXPECT_TRUE(HasImage(name)) << name;
    }
    EXPECT_EQ(NamedImage("repimg.Printer").size(), QSize(20, 20));
    EXPECT_EQ(NamedImage("repimg.Next").size(), QSize(16, 16));
    EXPECT_FALSE(Find<Button>("NextButton")->icon().isNull());
    window.reset();
    for (const char* name : names) {
        EXPECT_FALSE(HasImage(name)) << name;
    }
}

// The offscreen screen (800 × 800) leaves an A4 page too high for the room below the tool bar.
TEST_F(PreviewTest, OnAScreenTooSmallThePageScrollsBelowTheToolBar) {
    // The guards check the premise. For an 800 × 800 screen, w is 798 and h is 734, leaving 684
    // pixels below the 50-pixel tool bar: less than the portrait height 842, and still above 595 +
    // 20, so the landscape page fits down beside a horizontal bar.
    Build({{2}, {1, true}});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const int w = screen.width() - 2;
    const int h = screen.height() - 66;
    ASSERT_LT(h - 50, 842);
    ASSERT_LT(w, 842);
    ASSERT_GT(h - 50 - 20, 595);
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    EXPECT_EQ(window->size(), QSize(w, h));
    EXPECT_EQ(Find<QWidget>("ToolBar")->geometry(), QRect(0, 0, w, 50));
    auto* area = Find<QScrollArea>("PageArea");
    EXPECT_EQ(area->geometry(), QRect(0, 50, w, h - 50));
    auto* page = Find<PaintBox>("PreviewPage");
    EXPECT_EQ(page->size(), QSize(595, 842));
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_EQ(page->y(), 0);
    // The page is centred across the viewport, which the vertical bar narrows, and stands at the
    // top.
    EXPECT_EQ(page->x(), (area->viewport()->width() - 595) / 2);
    // Scrolled to the bottom, the page's foot shows and its top stays under the bar, never over it.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // After scrolling to the maximum, the page's bottom edge lands on the window's bottom edge, h.
    EXPECT_EQ(page->mapTo(window.get(), QPoint(0, page->height())).y(), h);
    // The tool bar stays above the scrolled page, so the point (20, 20) still finds the Exit
    // button.
    EXPECT_EQ(window->childAt(20, 20), Find<QWidget>("ExitButton"));

    // The arrow buttons re-fit the page to the landscape section's paper: too wide here, it
    // scrolls across and is centred down the room above the horizontal bar.
    Click("LastButton");
    EXPECT_EQ(page->size(), QSize(842, 595));
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
    const int bar = area->horizontalScrollBar()->height();
    // The page is centred down the room left below the tool bar once the horizontal bar takes its
    // height: 50 + (h − 50 − bar − 595) / 2.
    EXPECT_EQ(page->mapTo(window.get(), QPoint(0, 0)), QPoint(0, (h - 50 - bar - 595) / 2 + 50));
    // A typed page number repaints without re-fitting.
    Type("PageEdit", "1");
    EXPECT_EQ(page->size(), QSize(842, 595));
    EXPECT_EQ(PageTexts(), std::vector<std::string>{"1.1"});
}

// Sections of portrait, landscape and portrait A4: every button that goes into another section
// re-fits the page to that section's paper, where the area below the tool bar places it.
TEST_F(PreviewTest, EveryButtonIntoAnotherSectionReFitsThePageToItsPaper) {
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        const char* pageText;
        bool landscape;
    };
    const Case cases[] = {
        {"next section into the landscape one", {"NextSectionButton"}, "2.1", true},
        {"next section out of it", {"NextSectionButton", "NextSectionButton"}, "3.1", false},
        {"previous section into it", {"LastButton", "PrevSectionButton"}, "2.1", true},
        {"previous section out of it", {"NextSectionButton", "PrevSectionButton"}, "1.1", false},
        {"next page across into it", {"NextButton", "NextButton"}, "2.1", true},
        {"previous page across out of it", {"NextButton", "NextButton", "PreviousButton"}, "1.2", false},
    };
    Build({{2}, {1, true}, {1}});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* area = Find<QScrollArea>("PageArea");
    auto* page = Find<PaintBox>("PreviewPage");
    // The style's scroll-bar thickness plays the part that Bar plays in the FitPage tests, so the
    // expected places follow the running screen and style.
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on the first, portrait page, so every click sequence leaves from the
        // same layout.
        Click("FirstButton");
        ASSERT_EQ(page->size(), QSize(595, 842));
        for (const char* button : c.clicks) {
            Click(button);
        }
        EXPECT_EQ(PageTexts(), std::vector<std::string>{c.pageText});
        const QSize paper = c.landscape ? QSize(842, 595) : QSize(595, 842);
        EXPECT_EQ(page->size(), paper);
        const PageFit fit = FitPage(area->width(), area->height(), paper.width(), paper.height(), bar);
        EXPECT_EQ(page->pos(), QPoint(fit.left, fit.top));
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), fit.horizontalBar);
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), fit.verticalBar);
    }
}

// The PDF button's image stands at the left inside its frame; the other buttons centre theirs.
TEST_F(PreviewTest, ThePdfButtonsImageHasNoMargin) {
    // The stock images are registered only when absent, so a registration made by an earlier test
    // is kept.
    if (!HasImage("stdimg.Adobe_pdf")) {
        RegisterStockImages();
    }
    Build({{1}});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The first column of the image's red band (its row 8), in the button's pixels.
    const auto bandStart = [this](const char* name) {
        auto* button = Find<Button>(name);
        const QImage image = button->grab().toImage();
        const int y = (button->height() - 16) / 2 + 8;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(0xFF, 0, 0)) {
                return x;
            }
        }
        return -1;
    };
    auto* pdf = Find<Button>("PdfButton");
    QStyleOptionButton option;
    option.initFrom(pdf);
    // The PDF image starts right after the frame width. The same image on Stop starts at (26 − 16)
    // / 2 = 5, which is centred in a 26-pixel width.
    EXPECT_EQ(bandStart("PdfButton"), pdf->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, pdf));
    Find<Button>("StopButton")->SetImageName("stdimg.Adobe_pdf");
    EXPECT_EQ(bandStart("StopButton"), (26 - 16) / 2);
}

TEST_F(PreviewTest, ThePageWidgetDrawsTheReportsCurrentPage) {
    Build({{2}});
    auto* page = Find<PaintBox>("PreviewPage");
    // Lists each row holding at least one pixel darker than mid-grey.
    const auto inkRows = [&] {
        const QImage image = page->grab().toImage();
        std::vector<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    rows.push_back(y);
                    break;
                }
            }
        }
        return rows;
    };
    const QImage first = page->grab().toImage();
    // The point (300, 400) lies in blank paper and stays white.
    EXPECT_EQ(first.pixel(300, 400), qRgb(255, 255, 255));
    const std::vector<int> rows = inkRows();
    ASSERT_FALSE(rows.empty());
    // "1.1" stands in the area's first line, 10 mm (28 points) from the top.
    EXPECT_GE(rows.front(), 28);
    // The ink stays within 14 rows below the 28-point margin.
    EXPECT_LE(rows.back(), 28 + 14);
    Click("NextButton");
    // The next page's different text changes the grabbed image.
    EXPECT_NE(page->grab().toImage(), first);
}

// The narrow no-break space that groups French digits, in UTF-8.
#define NNBSP "\u202F"

// 10000 pages: the first total of five digits.
class LongPreview : public PreviewTest {
protected:
    // Ten thousand pages give the first total with five digits.
    static constexpr int Pages = 10000;
    void SetUp() override { Build({{Pages}}); }
    void TearDown() override {
        // Restores interface language 0 so that later tests do not inherit the language the last
        // case set.
        SetInterfaceLanguage(0);
        PreviewTest::TearDown();
    }
};

TEST_F(LongPreview, ThePageAndSectionEditsGroupTheirDigitsWithTheInterfacesSeparator) {
    struct Case {
        const char* name;
        char language;
        Step step;
        const char* pageEdit;
        const char* pageText;
    };
    const Case cases[] = {
        {"English: the last page", 'E', {"LastButton"}, "10,000", "1.10000"},
        {"English: below a thousand", 'E', {"PageEdit", "999"}, "999", "1.999"},
        {"English: a grouped number typed", 'E', {"PageEdit", "1,234"}, "1,234", "1.1234"},
        {"English: typed without grouping", 'E', {"PageEdit", "4321"}, "4,321", "1.4321"},
        {"French: the last page", 'F', {"LastButton"}, "10" NNBSP "000", "1.10000"},
        {"French: typed without grouping", 'F', {"PageEdit", "4321"}, "4" NNBSP "321", "1.4321"},
        {"French: a comma is no separator", 'F', {"PageEdit", "1,234"}, "1" NNBSP "234", "1.1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its language and returns to the first page before acting.
        SetInterfaceLanguage(c.language);
        Click("FirstButton");
        if (c.step.typed == nullptr) {
            Click(c.step.widget);
        } else {
            Type(c.step.widget, c.step.typed);
        }
        // English groups with a comma and French with a narrow no-break space. A typed "1,234"
        // reaches page 1234 in both languages, though the French edit then shows its own
        // separator.
        EXPECT_EQ(EditText("PageEdit"), c.pageEdit);
        EXPECT_EQ(PageTexts(), std::vector<std::string>{c.pageText});
        EXPECT_EQ(EditText("SectionEdit"), "1");
    }
}

TEST_F(PreviewTest, TheSectionEditGroupsItsDigitsToo) {
    // A thousand one-page sections make the section number and the page number equal, 1,000 at the
    // end.
    Build(std::vector<SectionSpec>(1000, SectionSpec{1}));
    Click("LastButton");
    EXPECT_EQ(EditText("SectionEdit"), "1,000");
    EXPECT_EQ(EditText("PageEdit"), "1,000");
    Click("FirstButton");
    ASSERT_EQ(EditText("SectionEdit"), "1");
    // The grouped section number is read as 1000, and the page drawn is that section's first.
    Type("SectionEdit", "1,000");
    EXPECT_EQ(EditText("SectionEdit"), "1,000");
    EXPECT_EQ(PageTexts(), std::vector<std::string>{"1000.1"});
}

// "10000" is wider than the 30 pixels of the total: the label grows to the left, inside its
// panel and over none of its neighbours.
TEST_F(LongPreview, AFiveDigitTotalIsShownWholeAndCoversNothing) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* total = Find<Label>("PageTotalLabel");
    EXPECT_EQ(total->Text(), "10000");
    // Guards the premise that "10000" is wider than the 30-pixel label.
    ASSERT_GT(total->TextWidth("10000"), 30);
    EXPECT_GE(total->contentsRect().width(), total->TextWidth("10000"));
    auto* panel = Find<QWidget>("PagePanel");
    // The label grows yet stays inside the panel's frame.
    EXPECT_TRUE(panel->contentsRect().contains(total->geometry())) << "inside the panel's frame";
    const auto children = panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* other : children) {
        EXPECT_TRUE(other == total || !other->geometry().intersects(total->geometry()))
            << "covers " << other->objectName().toStdString();
    }
}

// ShowPreview becomes the report's preview handler.
TEST(Preview, ShowPreviewRunsModallyAsTheReportsHandlerAndFreesTheWindow) {
    QtFontMetrics metrics;
    T_Report report(metrics);
    report.SetPreviewHandler(ShowPreview);
    report.StartDocument(0, 0, 0, 'E', true);
    report.AddSection(20, 10, 10, 10, 0, 0);
    report.WritePageText(-2, -2, "only page", 0, report.AddFont("helvetica-9", 0),
                         report.AddLineSpacing(0, 0, 0), -1, -1);
    bool seen = false;
    // Queued before FinishDocument, the timer fires inside the preview's modal loop. There it
    // finds F_Visu showing this very report modally, then clicks Exit to end the loop. An ASSERT
    // failing here leaves only the lambda.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(F_Visu, nullptr);
        seen = F_Visu->isVisible() && F_Visu->RunningModal() && &F_Visu->Report == &report;
        QTest::mouseClick(F_Visu->ExitButton, Qt::LeftButton);
    });
    report.FinishDocument();
    EXPECT_TRUE(seen);
    // Once FinishDocument returns, F_Visu is null and the Stop image is unregistered, so the
    // window was destroyed and not merely hidden.
    EXPECT_EQ(F_Visu, nullptr);
    EXPECT_FALSE(HasImage("repimg.Stop"));
}

} // namespace
