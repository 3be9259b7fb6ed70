/*
 * Tests Form's show, close and modal behaviour through a subclass that counts calls to its
 * FormShow and FormClose hooks. The subclass also records whether the form was already visible
 * when FormShow ran. ShowModal is tested with a zero-delay timer that fires inside the modal loop
 * and either closes the form or sets a result. Other tests cover resident versus deleted forms on
 * close, fixed size with centring, and clicks on the form's own area.
 */
#include "toolkit/form.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class CountingForm : public Form {
public:
    CountingForm() : Form("F_Counting") { SetBounds(0, 0, 300, 200); }
    int shows = 0;
    int closes = 0;
    bool visibleDuringShowHandler = false;

protected:
    void FormShow() override {
        ++shows;
        // On the first show this records false, since the hook runs before the form becomes
        // visible.
        visibleDuringShowHandler = isVisible();
    }
    void FormClose() override { ++closes; }
};

TEST(Form, ShowRunsTheShowHandlerAtEveryShowingAlsoWhenVisible) {
    CountingForm form;
    form.Show();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.shows, 1);
    EXPECT_FALSE(form.visibleDuringShowHandler);
    form.Show();
    form.Show();
    EXPECT_EQ(form.shows, 3);
    EXPECT_TRUE(form.visibleDuringShowHandler);
    form.Close();
    form.Show();
    EXPECT_EQ(form.shows, 4);
    form.Close();
}

TEST(Form, ShowModalReturnsWhenTheFormClosesWithItsResult) {
    struct Case {
        const char* name;
        bool useModalResult;
        int expected;
    };
    const Case cases[] = {{"closed", false, 0}, {"modal result", true, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingForm form;
        bool wasRunning = false;
        // The timer fires from inside ShowModal's event loop, the only point where
        // RunningModalForm can name this form.
        QTimer::singleShot(0, &form, [&] {
            wasRunning = Form::RunningModalForm() == &form && form.RunningModal();
            if (c.useModalResult) {
                form.SetModalResult(7);
            } else {
                form.Close();
            }
        });
        // Closing gives 0, while SetModalResult(7) ends the loop with 7. Both run FormClose
        // exactly once.
        EXPECT_EQ(form.ShowModal(), c.expected);
        EXPECT_TRUE(wasRunning);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.shows, 1);
        EXPECT_EQ(form.closes, 1);
        EXPECT_EQ(Form::RunningModalForm(), nullptr);
    }
}

TEST(Form, ClosingAResidentFormHidesItAndOtherwiseDeletesIt) {
    auto* resident = new CountingForm;
    auto* transient = new CountingForm;
    transient->SetResident(false);
    QPointer<Form> residentAlive(resident);
    QPointer<Form> transientAlive(transient);
    resident->Show();
    transient->Show();
    resident->Close();
    transient->Close();
    // Close on a non-resident form schedules a deferred delete. Delivering the posted
    // DeferredDelete events makes that deletion happen before the QPointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(residentAlive.isNull());
    EXPECT_FALSE(resident->isVisible());
    EXPECT_TRUE(transientAlive.isNull());
    resident->Show();
    EXPECT_TRUE(resident->isVisible());
    // The resident form survives Close, so the test deletes it by hand.
    delete resident;
}

TEST(Form, NotSizeableKeepsItsBoundsAndCentresOnTheScreen) {
    Form form("F_Fixed");
    form.SetBounds(0, 0, 1024, 768);
    form.SetSizeable(false);
    form.CentreOnScreen();
    EXPECT_EQ(form.objectName(), QStringLiteral("F_Fixed"));
    // A form that is not sizeable pins its minimum and maximum size to its bounds, and a later
    // SetBounds moves both.
    EXPECT_EQ(form.minimumSize(), QSize(1024, 768));
    EXPECT_EQ(form.maximumSize(), QSize(1024, 768));
    form.SetBounds(0, 0, 400, 300);
    EXPECT_EQ(form.maximumSize(), QSize(400, 300));
    form.CentreOnScreen();
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // One pixel of slack allows for rounding when the centre is worked out.
    EXPECT_LE(std::abs(form.geometry().center().x() - centre.x()), 1);
    EXPECT_LE(std::abs(form.geometry().center().y() - centre.y()), 1);
}

TEST(Form, AClickOnTheFormsOwnAreaRunsItsClickHandler) {
    Form form("F_Main");
    form.SetBounds(0, 0, 300, 200);
    QWidget child(&form);
    child.setGeometry(0, 0, 100, 30);
    int clicks = 0;
    form.OnClick([&] { ++clicks; });
    form.Show();
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(150, 150));
    QTest::mouseClick(&child, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&form, Qt::RightButton, {}, QPoint(150, 150));
    // Only the left click on the form's own area counts; the click on the child and the right
    // click are not counted.
    EXPECT_EQ(clicks, 1);
    form.Close();
}

} // namespace
