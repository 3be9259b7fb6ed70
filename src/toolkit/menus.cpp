#include "toolkit/menus.h"

#include "base/errors.h"
#include "toolkit/colours.h"
#include "toolkit/handler.h"

#include <QActionEvent>
#include <QShowEvent>

namespace {

QString BackgroundSheet(const char* widget, std::uint32_t rgb) {
    return QStringLiteral("%1 { background-color: #%2; }")
        .arg(QLatin1String(widget))
        .arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QAction* At(const std::vector<QAction*>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        throw ListIndexError(index);
    }
    return items[static_cast<std::size_t>(index)];
}

// A submenu's title is what its item shows; both are kept the same.
void SetActionText(QAction* action, const std::string& text) {
    if (QMenu* menu = action->menu()) {
        menu->setTitle(MenuText(text));
    }
    action->setText(MenuText(text));
}

} // namespace

QString MenuText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return shown;
}

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {
    if (HasMenuPalette()) {
        setPalette(MenuPalette());
    }
}

QAction* PopupMenu::AddItem(const std::string& text, std::function<void()> handler) {
    QAction* action = nullptr;
    if (text == "-") {
        action = addSeparator();
    } else {
        action = addAction(MenuText(text));
        if (handler) {
            connect(action, &QAction::triggered, this, Guarded(std::move(handler)));
        }
    }
    items_.push_back(action);
    return action;
}

QAction* PopupMenu::AddSubMenu(const std::string& text, PopupMenu* subMenu) {
    subMenu->setTitle(MenuText(text));
    QAction* action = addMenu(subMenu);
    items_.push_back(action);
    return action;
}

QAction* PopupMenu::Item(int index) const {
    return At(items_, index);
}

void PopupMenu::SetItemText(int index, const std::string& text) {
    QAction* action = Item(index);
    if (!action->isSeparator()) {
        SetActionText(action, text);
    }
}

void PopupMenu::SetItemChecked(int index, bool checked) {
    QAction* action = Item(index);
    action->setCheckable(true);
    action->setChecked(checked);
}

void PopupMenu::SetBackgroundColour(std::uint32_t rgb) {
    const bool waiting = background_.has_value();
    background_ = rgb;
    if (isVisible()) {
        PutBackground();
    } else if (!waiting) {
        connect(
            this, &QMenu::aboutToShow, this, [this] { PutBackground(); }, Qt::SingleShotConnection);
    }
}

void PopupMenu::PutBackground() {
    if (!background_) {
        return;
    }
    // A sheet that gives the menu a background fills a highlighted item with that background
    // too, unless the item has a rule of its own: it keeps the highlight colours menus are given.
    const QPalette colours = MenuPalette();
    setStyleSheet(
        BackgroundSheet("QMenu", *background_) +
        QStringLiteral(" QMenu::item:selected { background-color: %1; color: %2; }")
            .arg(colours.color(QPalette::Highlight).name(), colours.color(QPalette::HighlightedText).name()));
    background_.reset();
}

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent) {
    setNativeMenuBar(false);
    if (HasMenuPalette()) {
        setPalette(MenuPalette());
    }
}

QAction* MainMenuBar::AddMenu(const std::string& text, PopupMenu* menu) {
    menu->setTitle(MenuText(text));
    QAction* action = addMenu(menu);
    items_.push_back(action);
    return action;
}

QAction* MainMenuBar::Item(int index) const {
    return At(items_, index);
}

void MainMenuBar::SetItemText(int index, const std::string& text) {
    SetActionText(Item(index), text);
}

void MainMenuBar::SetBackgroundColour(std::uint32_t rgb) {
    setStyleSheet(BackgroundSheet("QMenuBar", rgb));
}

// Qt lays every title out as high as the tallest, and a title holding a glyph of a taller
// fallback font is taller: a bar left lower than its titles puts every one of them into the
// overflow menu. Measuring the bar costs as much as laying out all its titles, so a bar that
// is not shown is measured once, when it shows.
void MainMenuBar::FitToTitles() {
    if (!isVisible()) {
        fitPending_ = true;
        return;
    }
    fitPending_ = false;
    setGeometry(0, 0, parentWidget()->width(), sizeHint().height());
}

void MainMenuBar::actionEvent(QActionEvent* event) {
    QMenuBar::actionEvent(event);
    FitToTitles();
}

void MainMenuBar::changeEvent(QEvent* event) {
    QMenuBar::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitToTitles();
    }
}

void MainMenuBar::showEvent(QShowEvent* event) {
    QMenuBar::showEvent(event);
    if (fitPending_) {
        FitToTitles();
    }
}
