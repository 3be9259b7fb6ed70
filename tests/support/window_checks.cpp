#include "window_checks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

std::string NameOf(const QWidget* w) {
    return w->objectName().toStdString() + " " + w->metaObject()->className();
}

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

// The widest line of a text in the widget's font.
int TextWidth(const QWidget* widget, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QChar('\n'))) {
        widest = std::max(widest, QFontMetrics(widget->font()).horizontalAdvance(line));
    }
    return widest;
}

void ExpectLabelHoldsItsText(const QLabel* label) {
    if (!label->wordWrap()) {
        const QRect room = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
        EXPECT_LE(TextWidth(label, label->text()), room.width())
            << NameOf(label) << " cuts \"" << label->text().toStdString() << "\"";
        return;
    }
    EXPECT_LE(label->heightForWidth(label->width()), label->height())
        << NameOf(label) << " is too low for the lines of \"" << label->text().toStdString() << "\"";
}

void ExpectButtonHoldsItsText(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.rect = button->rect();
    int needed = TextWidth(button, button->text());
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (!button->icon().isNull()) {
        // Qt's push button puts its icon 4 pixels before the text.
        needed += button->iconSize().width() + 4;
    }
    const int room = button->style()->subElementRect(contents, &option, button).width();
    EXPECT_LE(needed, room) << NameOf(button) << " cuts \"" << button->text().toStdString() << "\"";
}

} // namespace

void ExpectNoWidgetCoversAnother(const QWidget* window) {
    CheckChildren(window);
}

void ExpectLabelsHoldTheirTexts(const QWidget* window) {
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

void ExpectNoTextIsCut(const QWidget* window) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            ExpectLabelHoldsItsText(label);
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            ExpectButtonHoldsItsText(button);
        }
    }
}

void ExpectEveryTitleInTheBar(const QMenuBar* bar) {
    const auto* overflow = bar->findChild<const QToolButton*>("qt_menubar_ext_button");
    ASSERT_NE(overflow, nullptr);
    EXPECT_FALSE(overflow->isVisible());
    for (QAction* action : bar->actions()) {
        const QRect title = bar->actionGeometry(action);
        EXPECT_FALSE(title.isEmpty()) << action->text().toStdString();
        EXPECT_TRUE(bar->rect().contains(title))
            << action->text().toStdString() << " at y " << title.y() << ", " << title.height()
            << " high, in a bar " << bar->height() << " high";
    }
}
