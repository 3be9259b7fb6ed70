#include "toolkit/wait_cursor.h"

#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The cursor the whole program shows over its windows: no override is the windows' own.
bool Waiting() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

TEST(WaitCursor, ShowsForItsScopeAndIsGivenBackAfterIt) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitCursor wait;
        EXPECT_TRUE(Waiting());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WaitCursor, AnExceptionLeavingTheScopeGivesItBack) {
    try {
        WaitCursor wait;
        ASSERT_TRUE(Waiting());
        throw std::runtime_error("the report failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Restored early, the end of its scope leaves alone a cursor that another piece of the program
// set meanwhile.
TEST(WaitCursor, RestoredBeforeTheEndItGivesBackOnlyItsOwn) {
    {
        WaitCursor wait;
        wait.Restore();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
