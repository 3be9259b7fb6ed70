#pragma once

#include "quantities/text_store.h"
#include "toolkit/seams.h"

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

// The real language files, as the build writes them beside the tests; each test runs once with
// the English and once with the French file.
class RealLanguage : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { CreateTextLists(); }
    static void TearDownTestSuite() { FreeTextLists(); }

    void SetUp() override { Load(GetParam()); }
    // Empties the store and fills it from fileName, beside the test.
    static void Load(const char* fileName);
    // The file of the other language.
    const char* OtherLanguage() const;

    SeamRecorder seams;
};

// Names the instantiation after the file: TolvTextE, TolvTextF.
#define VK_BOTH_LANGUAGES(Suite)                                                                             \
    INSTANTIATE_TEST_SUITE_P(BothLanguages, Suite, testing::Values("TolvTextE", "TolvTextF"),                \
                             [](const auto& info) { return std::string(info.param); })

// The child named `name` of window; the test fails when there is none.
template <class W = QWidget>
W* Child(const QWidget* window, const char* name) {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline std::string LabelText(const QWidget* window, const char* name) {
    const QLabel* label = Child<QLabel>(window, name);
    return label == nullptr ? std::string() : label->text().toStdString();
}

// A left click in the middle of the widget, as a user makes it.
inline void ClickOn(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
