/*
 * Checks the two reference-table windows, TF_Multiples and TF_Constantes, against the real
 * language file the fixture loads. Each expected text is looked up in the text store by list and
 * item and compared with what a label shows, along with fixed geometry. The fixture registers
 * stock images once per suite and holds a seam recorder, whose messages the scrolling and modal
 * tests expect to stay empty. Most tests build a window directly, while the modal test goes
 * through ShowConstantes and ShowMultiples, which must make, run and free the window held in its
 * global.
 */
#include "images/program_images.h"
#include "quantities/text_store.h"
#include "real_language.h"
#include "scroll_clicks.h"
#include "table_children.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/seam_recorder.h"
#include "toolkit/widgets.h"
#include "window_checks.h"
#include "windows/tables/constantes_window.h"
#include "windows/tables/multiples_window.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

namespace {

class ReferenceTables : public RealLanguageTest {
protected:
    static void SetUpTestSuite() { RegisterStockImages(); }

    // Compares all 22 visible side rows in both columns with items first to first+21 of lists 281
    // and 282, so with first at 31 the last row shows item 52.
    void ExpectSideRowsFrom(const TF_Constantes& w, int first) {
        for (int r = 0; r < 22; ++r) {
            for (int c = 0; c < 2; ++c) {
                EXPECT_EQ(w.SideRowLabels[c][r]->Text(), TextItem(281 + c, first + r)) << "side row " << r;
            }
        }
    }

    SeamRecorder seams;
};

// ---- Multiples.

TEST_P(ReferenceTables, MultiplesAlternateItemsBetweenTheTwoTablesUnderTheSameHeaders) {
    TF_Multiples w;
    EXPECT_EQ(w.objectName(), "F_Multiples");
    EXPECT_EQ(w.Title(), TextItem(249, 0));
    EXPECT_EQ(w.SubtitlePanel->Text(), TextItem(249, 0));
    EXPECT_EQ(w.TitlePanel->Text(), TextItem(249, 2));
    EXPECT_EQ(w.CloseButton->Text(), TextItem(249, 1));
    EXPECT_EQ(w.CloseButton->ImageName(), "wdrimg.Fermer");
    const char* sides[] = {"Left", "Right"};
    // t is 0 for the left table and 1 for the right; the right bevels are the same size, shifted
    // 504 pixels along.
    for (int t = 0; t < 2; ++t) {
        Bevel* headers = Child<Bevel>(&w, std::string(sides[t]) + "HeaderBevel");
        Bevel* rows = Child<Bevel>(&w, std::string(sides[t]) + "RowsBevel");
        ASSERT_TRUE(headers != nullptr && rows != nullptr);
        EXPECT_EQ(headers->geometry(), QRect(t == 0 ? 20 : 524, 100, 480, 70));
        EXPECT_EQ(rows->geometry(), QRect(t == 0 ? 20 : 524, 180, 480, 530));
        // 24 labels are 8 rows of 3 columns, so no extra label hides in a bevel.
        EXPECT_EQ(rows->findChildren<Label*>().size(), 24);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(Child<Label>(headers, "HeaderLabel" + std::to_string(c + 1))->Text(),
                      TextItem(250 + c, 0));
            // Rows alternate between the tables under shared headers: row r of the left table
            // holds item 2r+1 and of the right item 2r+2, so for r = 3 the left shows item 7 and
            // the right item 8, while item 0 is the header.
            for (int r = 0; r < 8; ++r) {
                const Label* label = Child<Label>(rows, RowName(r, c));
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->Text(), TextItem(250 + c, 2 * r + 1 + t))
                    << sides[t] << " " << RowName(r, c);
                // Rows start 50 pixels into the bevel and step 60, so row 7 sits at y 470.
                EXPECT_EQ(label->y(), 50 + 60 * r);
            }
        }
    }
}

TEST_P(ReferenceTables, MultiplesRunFromExaAtTheTopLeftToAttoAtTheBottomRight) {
    TF_Multiples w;
    // The first row of the left table and the last row of the right table are read by literal
    // label name, so the order is checked across both tables.
    EXPECT_EQ(Child<Label>(Child<Bevel>(&w, "LeftRowsBevel"), "Row0Column2")->Text(), "E");
    EXPECT_EQ(Child<Label>(Child<Bevel>(&w, "RightRowsBevel"), "Row7Column2")->Text(), "a");
    EXPECT_EQ(Child<Label>(Child<Bevel>(&w, "LeftRowsBevel"), "Row0Column3")->Text(), "10¹⁸");
    EXPECT_EQ(Child<Label>(Child<Bevel>(&w, "RightRowsBevel"), "Row7Column3")->Text(), "10⁻¹⁸");
}

// ---- Constants.

TEST_P(ReferenceTables, ConstantsMainRowsAreItemsZeroToFifteenUnderTheFixedHeaders) {
    TF_Constantes w;
    EXPECT_EQ(w.objectName(), "F_Constantes");
    EXPECT_EQ(w.Title(), TextItem(277, 0));
    EXPECT_EQ(w.TitlePanel->Text(), TextItem(277, 1));
    EXPECT_EQ(w.TitlePanel->geometry(), QRect(0, 0, 1024, 45));
    EXPECT_EQ(w.CloseButton->Text(), TextItem(277, 2));
    EXPECT_EQ(w.CloseButton->ImageName(), "wdrimg.Fermer");
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(w.HeaderLabels[c]->Text(), TextItem(277, 3 + c));
    }
    EXPECT_EQ(w.SideTitleLabel->Text(), TextItem(277, 6));
    EXPECT_EQ(w.SideHeaderLabels[0]->Text(), TextItem(277, 7));
    EXPECT_EQ(w.SideHeaderLabels[1]->Text(), TextItem(277, 8));
    // 48 labels are 16 rows of 3 columns, rows stepping 34 pixels from y 20, so row 15 sits at y
    // 530.
    EXPECT_EQ(w.RowsBevel->findChildren<Label*>().size(), 48);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 3; ++c) {
            const Label* label = Child<Label>(w.RowsBevel, RowName(r, c));
            ASSERT_NE(label, nullptr);
            // Unlike the multiples and the side table, the main rows start at item 0 of lists 278
            // to 280, because their headers come from list 277.
            EXPECT_EQ(label->Text(), TextItem(278 + c, r)) << RowName(r, c);
            EXPECT_EQ(label->y(), 20 + 34 * r);
        }
    }
}

TEST_P(ReferenceTables, EveryTextFitsItsLabelAndNoWidgetCoversAnother) {
    TF_Constantes constants;
    constants.Show();
    // Every side position from 0 to the bar's maximum of 30 is checked, since scrolling changes
    // the texts the side labels hold and so their sizes.
    for (int p = 0; p <= 30; ++p) {
        SCOPED_TRACE("side position " + std::to_string(p));
        constants.ScrollSideTable(p);
        ExpectLabelsHoldTheirTexts(&constants);
        ExpectNoWidgetCoversAnother(&constants);
    }
    TF_Multiples multiples;
    multiples.Show();
    ExpectLabelsHoldTheirTexts(&multiples);
    ExpectNoWidgetCoversAnother(&multiples);
}

TEST_P(ReferenceTables, ConstantsSideTableShowsElementsOneOnwardFromConstructionAndScrollsToElement52) {
    TF_Constantes w;
    w.Show();
    // 44 labels are the 22 visible rows of two columns, not one label per item.
    EXPECT_EQ(w.SideRowsBevel->findChildren<Label*>().size(), 44);
    ExpectSideRowsFrom(w, 1);
    ScrollBar* bar = w.SideScrollBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), w.SideRowsBevel);
    // The bar hangs on the side bevel's inner right edge, ending at x 204, over the full 570-pixel
    // height.
    EXPECT_EQ(bar->geometry(), QRect(204 - bar->width(), 0, bar->width(), 570));
    // With 22 rows shown, positions 0 to 30 show items 1 to 22 through 31 to 52; the slider is 22
    // of 53.
    EXPECT_EQ(bar->Max(), 30);
    EXPECT_DOUBLE_EQ(bar->SliderSize(), 22.0 / 53);
    ClickScrollArrow(bar, true);
    ExpectSideRowsFrom(w, 2);
    // 35 clicks exceed the 29 steps left, so the position must stop at the maximum 30 instead of
    // running past it.
    for (int i = 0; i < 35; ++i) {
        ClickScrollArrow(bar, true);
    }
    EXPECT_EQ(bar->Position(), 30);
    ExpectSideRowsFrom(w, 31);
    EXPECT_EQ(w.SideRowLabels[0][21]->Text(), TextItem(281, 52));
    // The last row's text must also begin with "52 ", so the item the code picks agrees with the
    // number the language file writes in the text.
    EXPECT_EQ(w.SideRowLabels[0][21]->Text().rfind("52 ", 0), 0u) << w.SideRowLabels[0][21]->Text();
    for (int i = 0; i < 35; ++i) {
        ClickScrollArrow(bar, false);
    }
    EXPECT_EQ(bar->Position(), 0);
    ExpectSideRowsFrom(w, 1);
    EXPECT_NE(w.SideRowLabels[0][0]->Text(), TextItem(281, 0)) << "the heading item is never a row";
    EXPECT_TRUE(seams.messages.empty());
}

// Each window is made for one showing, so it shows the language current when it is made.
TEST_P(ReferenceTables, ConstantsAndMultiplesMadeAfterASwitchShowTheNewLanguageTitlesIncluded) {
    // Texts are read before the switch, so the later inequality proves the new windows did not
    // keep the first language.
    const std::string constantsBefore = TextItem(277, 0);
    const std::string multiplesBefore = TextItem(249, 0);
    LoadOtherLanguage();
    TF_Constantes constants;
    TF_Multiples multiples;
    EXPECT_NE(constants.Title(), constantsBefore);
    EXPECT_EQ(constants.Title(), TextItem(277, 0));
    EXPECT_EQ(constants.RowLabels[0][0]->Text(), TextItem(278, 0));
    EXPECT_NE(multiples.Title(), multiplesBefore);
    EXPECT_EQ(multiples.Title(), TextItem(249, 0));
    EXPECT_EQ(multiples.TitlePanel->Text(), TextItem(249, 2));
}

// Pairs each show function with the object name its window must carry while it runs modally.
struct ModalCase {
    const char* name;
    void (*show)();
    const char* component;
};

const ModalCase ModalCases[] = {
    {"Constants", ShowConstantes, "F_Constantes"},
    {"Multiples", ShowMultiples, "F_Multiples"},
};

// The menu's work: made, shown modally in its global, closed by its button, then freed.
TEST_P(ReferenceTables, EachOnDemandWindowIsShownModallyAndFreedWhenItsCloseButtonIsClicked) {
    for (const ModalCase& c : ModalCases) {
        QPointer<Form> shown;
        bool modal = false;
        // A zero-delay timer fires inside the modal loop that c.show() starts, so the lambda sees
        // the running form, checks it and clicks its close button to end the loop; with no modal
        // form it returns and modal stays false.
        QTimer::singleShot(0, [&] {
            shown = Form::RunningModalForm();
            if (shown == nullptr) {
                return;
            }
            modal = shown->isVisible() && shown->isModal() && shown->objectName() == c.component &&
                    (c.show == ShowConstantes ? static_cast<Form*>(F_Constantes) : F_Multiples) == shown;
            QTest::mouseClick(shown->findChild<Button*>("CloseButton"), Qt::LeftButton);
        });
        c.show();
        EXPECT_TRUE(modal) << c.name;
        // QPointer turns null once the form is deleted, so this proves the window was freed after
        // closing; both globals must be back to null.
        EXPECT_TRUE(shown.isNull()) << c.name << " outlived its showing";
        EXPECT_EQ(F_Constantes, nullptr);
        EXPECT_EQ(F_Multiples, nullptr);
    }
    EXPECT_TRUE(seams.messages.empty());
}

VK_BOTH_LANGUAGES(ReferenceTables);

} // namespace
