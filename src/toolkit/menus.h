#pragma once

#include <QMenu>
#include <QMenuBar>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A popup menu whose items are addressed by their position in the order they were added,
// separators included. An item whose text is "-" becomes a separator with no action.
// Handlers run through the toolkit's handler guard, so no exception reaches Qt.
class PopupMenu : public QMenu {
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    // Adds an item at the next position; handler may be empty (an item that does nothing).
    QAction* AddItem(const std::string& text, std::function<void()> handler = {});
    // Adds an item that opens subMenu; the popup menu keeps subMenu's ownership with Qt's
    // parent-child rule when subMenu was created with this menu as its parent.
    QAction* AddSubMenu(const std::string& text, PopupMenu* subMenu);

    int ItemCount() const { return static_cast<int>(items_.size()); }
    // Throws ListIndexError for a position the menu does not have.
    QAction* Item(int index) const;
    // A separator stays a separator whatever text it is given.
    void SetItemText(int index, const std::string& text);
    // The item becomes checkable; Qt's own toggling on a click is overridden by what the
    // handler sets afterwards.
    void SetItemChecked(int index, bool checked);
    // The colour is seen once the menu pops up, and the style sheet that gives it is put on then:
    // a sheet costs as much as building the menu.
    void SetBackgroundColour(std::uint32_t rgb);

private:
    void PutBackground();

    std::vector<QAction*> items_;
    std::optional<std::uint32_t> background_;
};

// The menu bar across the top of a form. Never the platform's global menu bar: the bar
// belongs to the window and sits at (0, 0) over its full width, as high as its titles ask,
// whenever they or its font change.
class MainMenuBar : public QMenuBar {
public:
    explicit MainMenuBar(QWidget* parent);

    QAction* AddMenu(const std::string& text, PopupMenu* menu);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    QAction* Item(int index) const;
    void SetItemText(int index, const std::string& text);
    void SetBackgroundColour(std::uint32_t rgb);

protected:
    void actionEvent(QActionEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitToTitles();

    std::vector<QAction*> items_;
    bool fitPending_ = true;
};

// The text as a menu shows it: '&' would otherwise mark a keyboard shortcut and vanish.
QString MenuText(const std::string& text);
