#pragma once

#include "named_child.h"
#include "quantities/text_store.h"
#include "real_language.h"
#include "toolkit/seam_recorder.h"

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The five resident browser windows, made as the start-up makes them and freed when it ends.
struct BrowserWindows {
    BrowserWindows();
    ~BrowserWindows();
    BrowserWindows(const BrowserWindows&) = delete;
    BrowserWindows& operator=(const BrowserWindows&) = delete;
};

// A browser test on each real language file, the seams recorded.
class RealLanguage : public RealLanguageTest {
protected:
    SeamRecorder seams;
};

// The first text list of quantity `quantity` of `category` (its symbols).
int FirstList(int category, int quantity);

// Every quantity as (category, quantity within the category), in menu order.
std::vector<std::pair<int, int>> AllQuantities();

inline std::string LabelText(const QWidget* window, const char* name) {
    const QLabel* label = Child<QLabel>(window, name);
    return label == nullptr ? std::string() : label->text().toStdString();
}

// Frees CurrentQuantity and the auxiliary quantities, as a fresh process holds them.
void ResetQuantityObjects();

class ListBox;
// A click, or a double-click, on a row of a list, scrolled into view first.
void ClickListRow(ListBox* list, int row, bool doubleClick = false);

// A left click in the middle of the widget, as a user makes it.
inline void ClickOn(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
