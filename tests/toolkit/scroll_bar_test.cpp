/*
 * Drives ScrollBar under a real style. The fixture builds a bar with positions 0 to 29, a page of
 * 17 and a slider sized to 17/47 of its track. It records each position the scroll handler reports
 * and checks that the handler sees the bar already moved. ProbedBar asks the style for each
 * sub-control's rectangle, so clicks land on the arrows, track and slider where they are painted,
 * and the slider's share of the groove can be measured. The tests click, drag, turn the wheel and
 * set values from code, then compare the positions with the recorded handler calls.
 */
#include "toolkit/form.h"
#include "toolkit/scroll_bar.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Reads where the style puts the parts of the bar, as it paints them.
class ProbedBar : public ScrollBar {
public:
    using ScrollBar::ScrollBar;

    // Fills the style option from the bar's current state, the same data painting uses, so the
    // rectangle follows any range or slider-size change made before the call.
    QRect Part(QStyle::SubControl part) const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
    }
    QPoint Centre(QStyle::SubControl part) const { return Part(part).center(); }
};

// The derived SI table's bar: 46 rows, 17 of them shown.
class RowsBar : public testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(0, 0, 200, 600);
        bar = new ProbedBar(&form, "RowsScrollBar");
        bar->SetBounds(100, 0, DefaultWidth, 530);
        bar->SetMin(0);
        // With 46 rows and 17 shown, the top row runs from 0 to 46 − 17 = 29.
        bar->SetMax(29);
        bar->SetPosition(0);
        bar->SetSliderSize(17.0 / 47.0);
        bar->SetPageSize(17);
        bar->OnScroll([this](int position) {
            seen.push_back(position);
            // Checking inside the handler proves the order: the position is stored before the
            // handler runs.
            EXPECT_EQ(bar->Position(), position) << "the handler reads the new position";
        });
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override { form.Close(); }

    void ClickOn(QStyle::SubControl part) { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->Centre(part)); }
    void Wheel(int delta) {
        const QPointF at = bar->rect().center();
        QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &event);
    }
    // Ratio of slider height to groove height in pixels. The tests allow 0.004 of slack for
    // rounding to whole pixels.
    double SliderShare() const {
        return static_cast<double>(bar->Part(QStyle::SC_ScrollBarSlider).height()) /
               bar->Part(QStyle::SC_ScrollBarGroove).height();
    }

    Form form{"F_Bar"};
    ProbedBar* bar = nullptr;
    std::vector<int> seen;
};

TEST_F(RowsBar, TheSliderCoversTheShareOfTheTrackItWasGiven) {
    EXPECT_EQ(bar->width(), bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar));
    EXPECT_EQ(bar->width(), bar->DefaultBarWidth());
    EXPECT_NEAR(SliderShare(), 17.0 / 47.0, 0.004);
    // The share last given by SetSliderSize holds whether the maximum changes before or after it.
    bar->SetSliderSize(22.0 / 53.0);
    bar->SetMax(30);
    EXPECT_NEAR(SliderShare(), 22.0 / 53.0, 0.004);
    bar->SetMax(19);
    bar->SetSliderSize(20.0 / 40.0);
    EXPECT_NEAR(SliderShare(), 0.5, 0.004);
    // Setting the size or the range from code runs no handler.
    EXPECT_TRUE(seen.empty());
}

TEST_F(RowsBar, ArrowsMoveOnePositionAndTheTrackAPage) {
    ClickOn(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(bar->Position(), 1);
    ClickOn(QStyle::SC_ScrollBarAddPage);
    // A page click adds the page size: 1 + 17 = 18. The next click would reach 35 and is clamped
    // to 29.
    EXPECT_EQ(bar->Position(), 18);
    ClickOn(QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(bar->Position(), 29) << "never past the maximum";
    ClickOn(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(bar->Position(), 29);
    ClickOn(QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(bar->Position(), 28);
    ClickOn(QStyle::SC_ScrollBarSubPage);
    // A page back subtracts 17: 28 − 17 = 11.
    EXPECT_EQ(bar->Position(), 11);
    EXPECT_EQ(seen, (std::vector<int>{1, 18, 29, 28, 11})) << "a click that moves nothing runs nothing";
}

TEST_F(RowsBar, DraggingTheSliderGoesThroughWholePositions) {
    const QPoint start = bar->Centre(QStyle::SC_ScrollBarSlider);
    const int travel =
        bar->Part(QStyle::SC_ScrollBarGroove).height() - bar->Part(QStyle::SC_ScrollBarSlider).height();
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 4; ++step) {
        // Moves in four steps to half the travel, so the handler can be seen firing on each whole
        // position passed and never repeating one.
        QTest::mouseMove(bar, start + QPoint(0, travel * step / 8));
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(0, travel / 2));
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(bar->Position(), 15, 1) << "half the travel is half the range";
    EXPECT_EQ(seen.back(), bar->Position());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "each position once";
    // value() counts in thousandths of a position (position 20 reads 20000 below), so a remainder
    // of zero means the drag ended on a whole position.
    EXPECT_EQ(bar->value() % 1000, 0) << "the slider rests on the position it shows";
}

TEST_F(RowsBar, TheWheelMovesThreePositions) {
    // A delta of −120 is one notch down, and one notch moves three positions.
    Wheel(-120);
    EXPECT_EQ(bar->Position(), 3);
    Wheel(120);
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_EQ(seen, (std::vector<int>{3, 0}));
}

TEST_F(RowsBar, TheProgramMovesTheBarWithoutRunningTheHandler) {
    bar->SetPosition(20);
    EXPECT_EQ(bar->Position(), 20);
    EXPECT_EQ(bar->value(), 20 * 1000);
    bar->SetPosition(99);
    EXPECT_EQ(bar->Position(), 29);
    bar->SetMax(12);
    EXPECT_EQ(bar->Position(), 12) << "a smaller maximum pulls the position back";
    bar->SetMax(-5);
    EXPECT_EQ(bar->Max(), 0) << "the maximum stays at or above the minimum";
    EXPECT_EQ(bar->Position(), 0);
    bar->SetMax(29);
    // Raising the minimum to 5 pulls position 0 up to 5. Code changes still record nothing in
    // seen.
    bar->SetMin(5);
    EXPECT_EQ(bar->Position(), 5);
    EXPECT_TRUE(seen.empty());
    ClickOn(QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(bar->Position(), 5) << "never below the minimum";
}

TEST_F(RowsBar, WithoutASliderSizeTheSliderFollowsThePage) {
    bar->SetSliderSize(0);
    // With no slider size, the slider follows the page as in a plain QScrollBar: 29 / (29 + 29)
    // gives half the groove. One page click from 0 then lands on the maximum, 29.
    bar->SetPageSize(29);
    EXPECT_NEAR(SliderShare(), 0.5, 0.004);
    ClickOn(QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(bar->Position(), 29);
}

} // namespace
