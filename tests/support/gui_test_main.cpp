#include "locale_check.h"

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Every test starts with no mouse button held. QTest keeps the buttons it pressed from one test
// to the next: one left held (a mouseDClick without its release) would turn the next test's
// clicks into presses with another button down. The test that left it fails, by name.
class NoButtonLeftHeld : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        if (QTestPrivate::qtestMouseButtons != Qt::NoButton) {
            ADD_FAILURE() << "the test ends with a mouse button held (0x" << std::hex
                          << QTestPrivate::qtestMouseButtons.toInt()
                          << "): end a double click with its release (MouseDoubleClick)";
            QTestPrivate::qtestMouseButtons = Qt::NoButton;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv); // sets the C locale from the environment
    if (!DecimalCommaAsExpected()) {
        return 2;
    }
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new NoButtonLeftHeld);
    return RUN_ALL_TESTS();
}
