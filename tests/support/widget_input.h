#pragma once

#include "toolkit/widgets.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>

// A left click on row `row` of a shown list, scrolled into view first, as a user picks it.
inline void ClickRow(ListBox* list, int row) {
    ASSERT_TRUE(list->isVisible());
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Replaces what a shown edit holds by text, typed key by key; an empty text erases it.
inline void TypeInto(FloatEdit* edit, const std::string& text) {
    ASSERT_TRUE(edit->isVisible());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.empty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(edit, QString::fromStdString(text));
    }
}
