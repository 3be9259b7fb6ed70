#pragma once

#include <QPointer>
#include <QWidget>
#include <QtTest/QTest>

// A double click as the window system delivers it: press, release, double click, release.
// QTest::mouseDClick alone sends only the double-click event and then counts the button as held
// until a release of that button, so a test that stops there hands a held button to whatever
// comes next (a scroll bar ignores a press while another button is down).
inline void MouseDoubleClick(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QPointer<QWidget> target = widget;
    QTest::mouseClick(widget, button, {}, at);
    QTest::mouseDClick(widget, button, {}, at);
    // The double click may have closed the window it landed on; the release then reaches no one.
    if (target != nullptr) {
        QTest::mouseRelease(target, button, {}, at);
    } else {
        QTestPrivate::qtestMouseButtons.setFlag(button, false);
    }
}
