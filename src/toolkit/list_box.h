#pragma once

#include "toolkit/widget.h"

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

// A list of text items with one focused item (-1 for none). The program moves the focus with
// SetFocusItem without running the select handler; the user's click, Return, keypad Enter and
// the arrow and paging keys that move the focus run it.
class ListBox : public Widget<QListWidget> {
public:
    explicit ListBox(QWidget* parent, const std::string& name = {});

    void SetItems(const std::vector<std::string>& items);
    void AddItem(const std::string& item);
    void Clear();
    int ItemCount() const { return count(); }
    // Throws ListIndexError for an index the list does not have.
    std::string Item(int index) const;
    std::vector<std::string> Items() const;
    // -1 removes the focus. Throws ListIndexError for any other index out of range.
    void SetFocusItem(int index);
    int FocusItem() const;
    // The height of every row: the tallest item's, so that no row is cut and a list of n rows
    // is n times this plus its frame; one line of plain text while the list is empty.
    int RowHeight() const;

    void OnSelect(std::function<void()> handler);
    // Runs first for every key (key codes of keys.h); setting consumed skips the list's own
    // handling of the key.
    void OnKeyPress(std::function<void(int key, bool& consumed)> handler);
    void OnDoubleClick(std::function<void()> handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void RunSelect();
    // Gives the rows from first on their own width and every row the tallest row's height.
    void EqualiseRows(int first);

    std::function<void()> onSelect_;
    std::function<void(int, bool&)> onKeyPress_;
    std::function<void()> onDoubleClick_;
    int rowHeight_ = 0;
};
