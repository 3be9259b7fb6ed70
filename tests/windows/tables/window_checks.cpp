/*
 * Layout checks shared by the table window tests. ExpectNoWidgetCoversAnother walks the widget
 * tree: within each parent, every pair of visible child widgets must have non-intersecting
 * geometries, and each child is then checked the same way. ExpectLabelsHoldTheirTexts compares
 * each non-empty label's size with its sizeHint. Failures name the widgets by object name and
 * class.
 */
#include "window_checks.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

std::string NameOf(const QWidget* w) {
    return w->objectName().toStdString() + " " + w->metaObject()->className();
}

// Geometries are in the parent's coordinates, so only siblings are compared with each other;
// hidden widgets and separate windows are left out. With n children, every one of the n(n−1)/2
// pairs is tested.
void CheckChildren(const QWidget* parent) {
    QList<const QWidget*> children;
    for (const QObject* o : parent->children()) {
        if (const auto* w = qobject_cast<const QWidget*>(o);
            w != nullptr && !w->isHidden() && !w->isWindow()) {
            children.push_back(w);
        }
    }
    for (qsizetype i = 0; i < children.size(); ++i) {
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                << "in " << NameOf(parent) << ": " << NameOf(children[i]) << " and " << NameOf(children[j]);
        }
        CheckChildren(children[i]);
    }
}

} // namespace

void ExpectNoWidgetCoversAnother(const QWidget* window) {
    CheckChildren(window);
}

void ExpectLabelsHoldTheirTexts(const QWidget* window) {
    // findChildren searches recursively by default, so labels nested at any depth are checked;
    // labels with empty text are skipped because there is nothing to measure.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        const QSize needed = label->sizeHint();
        EXPECT_GE(label->height(), needed.height())
            << NameOf(label) << " \"" << label->text().toStdString() << "\"";
        EXPECT_GE(label->width(), needed.width())
            << NameOf(label) << " \"" << label->text().toStdString() << "\"";
    }
}
