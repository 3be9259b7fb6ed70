#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

// The child of parent named name, found as the program names its widgets; a failure when it has
// none.
template <class W = QWidget>
W* Child(const QWidget* parent, const std::string& name) {
    W* w = parent->findChild<W*>(QString::fromStdString(name));
    EXPECT_NE(w, nullptr) << parent->objectName().toStdString() << " has no " << name;
    return w;
}
