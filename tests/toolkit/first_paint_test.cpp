/*
 * Checks that MarkFirstPaintWhenAsked prints a single "first-paint" line on standard output after
 * a window's first paint, and only while VK_FIRST_PAINT_MARKER is set.
 */
#include "toolkit/first_paint.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string OutputOfShowing(bool asked) {
    if (asked) {
        qputenv("VK_FIRST_PAINT_MARKER", "1");
    } else {
        qunsetenv("VK_FIRST_PAINT_MARKER");
    }
    testing::internal::CaptureStdout();
    {
        Form window("F_Marked");
        window.SetBounds(0, 0, 300, 200);
        MarkFirstPaintWhenAsked(&window);
        window.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        // The forced repaint after the first one checks that the line is printed only once.
        window.update();
        QTest::qWait(50);
        window.Close();
    }
    // Clearing the variable afterwards keeps later tests from printing the marker.
    qunsetenv("VK_FIRST_PAINT_MARKER");
    return testing::internal::GetCapturedStdout();
}

TEST(FirstPaintMarker, OneLineAfterTheFirstPaintOnlyWhenAsked) {
    EXPECT_EQ(OutputOfShowing(true), "first-paint\n");
    EXPECT_EQ(OutputOfShowing(false), "");
}

} // namespace
