#include "scroll_clicks.h"

#include "toolkit/scroll_bar.h"

#include <QTest>

void ClickScrollArrow(ScrollBar* bar, bool down) {
    // The arrows are as long as the bar is wide, at either end.
    const int x = bar->width() / 2;
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, down ? bar->height() - x : x));
}
