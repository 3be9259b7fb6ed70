#include "toolkit/wait_cursor.h"

#include <QApplication>
#include <QCursor>

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
    Restore();
}

void WaitCursor::Restore() {
    if (shown_) {
        shown_ = false;
        QApplication::restoreOverrideCursor();
    }
}
