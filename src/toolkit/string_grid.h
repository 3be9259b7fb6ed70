#pragma once

#include "toolkit/widget.h"

#include <QTableWidget>
#include <functional>
#include <string>
#include <string_view>

enum class ScrollBars { None, Horizontal, Vertical, Both };

// A grid of text cells, read-only for the user, addressed column first: Cell(column, row).
// Rows count from 0 below the optional header row, which stands above them and never scrolls.
// The focused row is -1 until the user or SetFocusRow picks one; a row Qt makes current when the
// grid takes the keyboard focus is nobody's choice and does not count. Clicks and the arrow and
// paging keys move the focus; the first key from no focused row lands on row 0.
class StringGrid : public Widget<QTableWidget> {
public:
    explicit StringGrid(QWidget* parent, const std::string& name = {});

    void SetColumnCount(int count);
    int ColumnCount() const { return columnCount(); }
    // New rows are empty; rows cut off lose their texts.
    void SetRowCount(int count);
    int RowCount() const { return rowCount(); }
    // Throws ListIndexError for a column the grid does not have.
    void SetColumnWidth(int column, int width);
    int ColumnWidth(int column) const;
    // Off at first.
    void SetHeaderRow(bool shown);
    bool HeaderRow() const;
    void SetHeaderText(int column, const std::string& text);
    std::string HeaderText(int column) const;
    void SetHeaderFontDesc(std::string_view desc);
    // On at first.
    void SetGridLines(bool shown);
    // A click or a key then selects the whole row, not one cell. Off at first.
    void SetRowSelect(bool wholeRow);
    // Every row has this height; at first one line of the grid's font + 4.
    void SetRowHeight(int height);
    int RowHeight() const;
    // Which scroll bars may show when the cells do not fit; Both at first.
    void SetScrollBars(ScrollBars bars);

    // Throw ListIndexError for a cell outside the grid.
    void SetCell(int column, int row, const std::string& text);
    std::string Cell(int column, int row) const;

    // -1 removes the focus. Scrolls the row into view; no handler runs. Throws ListIndexError
    // for any other row the grid does not have.
    void SetFocusRow(int row);
    int FocusRow() const;
    // The column of the focused cell, -1 with no focused row.
    int FocusColumn() const;
    // The first row shown. The grid never scrolls past its last row, so a row near the end
    // lands as high as the rows after it allow. Throws ListIndexError for a row it does not have.
    void SetTopRow(int row);
    int TopRow() const;
    // Rows that fit wholly in the view.
    int VisibleRowCount() const;

    // Painting stops until the matching EndUpdate, which repaints once: fill the cells between
    // the two. Pairs nest.
    void BeginUpdate();
    void EndUpdate();

    // A left click released over the cell it was pressed on, after the focus moved there.
    void OnClick(std::function<void()> handler);
    // A left double-click on a cell, after the focus moved there.
    void OnDoubleClick(std::function<void()> handler);
    // Runs first for every key (key codes of keys.h); setting consumed skips the grid's own
    // handling of the key.
    void OnKeyPress(std::function<void(int key, bool& consumed)> handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void CheckColumn(int column) const;
    void CheckRow(int row) const;
    void ApplyRowHeight();
    // Lays out what Qt would lay out at the next event, so the scroll range fits the rows now.
    void LayOutNow();

    int updateDepth_ = 0;
    int rowHeight_ = 0;
    std::function<void()> onClick_;
    std::function<void()> onDoubleClick_;
    std::function<void(int, bool&)> onKeyPress_;
};
