#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

// The child of parent named name, a failure when it has none.
template <class W>
W* Child(QWidget* parent, const std::string& name) {
    W* w = parent->findChild<W*>(QString::fromStdString(name));
    EXPECT_NE(w, nullptr) << parent->objectName().toStdString() << " has no " << name;
    return w;
}

// The name of a table's label in row r (from 0) and column c (from 0).
inline std::string RowName(int r, int c) {
    return "Row" + std::to_string(r) + "Column" + std::to_string(c + 1);
}
