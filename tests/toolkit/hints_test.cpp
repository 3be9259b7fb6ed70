/*
 * Checks that SetHintsEnabled(false) keeps any QEvent::ToolTip from reaching a widget, and that
 * HintsShown reports the current switch.
 */
#include "toolkit/hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class ToolTipProbe : public QWidget {
public:
    int toolTipEvents = 0;

protected:
    // Counts ToolTip events and reports them handled, so no real tooltip appears during the test.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            ++toolTipEvents;
            return true;
        }
        return QWidget::event(e);
    }
};

TEST(Hints, ATooltipEventReachesNoWidgetWhileHintsAreOff) {
    struct Case {
        bool enabled;
        int reached;
    };
    // Off, on, then off again, so that switching back is checked as well.
    const Case cases[] = {{false, 0}, {true, 1}, {false, 0}};
    for (const Case& c : cases) {
        ToolTipProbe probe;
        probe.setToolTip(QStringLiteral("hint"));
        SetHintsEnabled(c.enabled);
        EXPECT_EQ(HintsShown(), c.enabled);
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(&probe, &help);
        EXPECT_EQ(probe.toolTipEvents, c.reached) << "hints " << c.enabled;
    }
    // Hints are turned back on so later tests start with the default.
    SetHintsEnabled(true);
}

} // namespace
