#include "toolkit/string_grid.h"

#include "base/errors.h"
#include "toolkit/fonts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

StringGrid::StringGrid(QWidget* parent, const std::string& name) : Widget<QTableWidget>(parent) {
    SetName(name);
    SetFontDesc("#Label1");
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The top row is the scroll bar's value only while the view scrolls by whole rows.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's minimum would widen a narrow spacer column.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ApplyRowHeight();
    connect(this, &QTableWidget::clicked, this, [this] { RunHandler(onClick_); });
}

void StringGrid::SetColumnCount(int count) {
    setColumnCount(std::max(0, count));
}

void StringGrid::SetRowCount(int count) {
    setRowCount(std::max(0, count));
}

void StringGrid::CheckColumn(int column) const {
    if (column < 0 || column >= columnCount()) {
        throw ListIndexError(column);
    }
}

void StringGrid::CheckRow(int row) const {
    if (row < 0 || row >= rowCount()) {
        throw ListIndexError(row);
    }
}

void StringGrid::SetColumnWidth(int column, int width) {
    CheckColumn(column);
    setColumnWidth(column, width);
}

int StringGrid::ColumnWidth(int column) const {
    CheckColumn(column);
    return columnWidth(column);
}

void StringGrid::SetHeaderRow(bool shown) {
    horizontalHeader()->setVisible(shown);
}

bool StringGrid::HeaderRow() const {
    return !horizontalHeader()->isHidden();
}

void StringGrid::SetHeaderText(int column, const std::string& text) {
    CheckColumn(column);
    QTableWidgetItem* item = horizontalHeaderItem(column);
    if (item == nullptr) {
        setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromStdString(text)));
    } else {
        item->setText(QString::fromStdString(text));
    }
}

std::string StringGrid::HeaderText(int column) const {
    CheckColumn(column);
    const QTableWidgetItem* item = horizontalHeaderItem(column);
    return item != nullptr ? item->text().toStdString() : std::string();
}

void StringGrid::SetHeaderFontDesc(std::string_view desc) {
    horizontalHeader()->setFont(FontFromDescriptor(desc));
}

void StringGrid::SetGridLines(bool shown) {
    setShowGrid(shown);
}

void StringGrid::SetRowSelect(bool wholeRow) {
    setSelectionBehavior(wholeRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    const int row = FocusRow();
    if (row >= 0) {
        SetFocusRow(row);
    }
}

void StringGrid::SetRowHeight(int height) {
    rowHeight_ = std::max(1, height);
    ApplyRowHeight();
}

int StringGrid::RowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void StringGrid::ApplyRowHeight() {
    const int height = rowHeight_ > 0 ? rowHeight_ : QFontMetrics(font()).height() + 4;
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
}

void StringGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        ApplyRowHeight();
    }
}

void StringGrid::SetScrollBars(ScrollBars bars) {
    const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void StringGrid::SetCell(int column, int row, const std::string& text) {
    CheckColumn(column);
    CheckRow(row);
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        setItem(row, column, new QTableWidgetItem(QString::fromStdString(text)));
    } else {
        cell->setText(QString::fromStdString(text));
    }
}

std::string StringGrid::Cell(int column, int row) const {
    CheckColumn(column);
    CheckRow(row);
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text().toStdString() : std::string();
}

void StringGrid::SetFocusRow(int row) {
    if (row == -1) {
        selectionModel()->clear();
        return;
    }
    CheckRow(row);
    const int column = std::clamp(currentColumn(), 0, std::max(0, columnCount() - 1));
    const QModelIndex index = model()->index(row, column);
    selectionModel()->setCurrentIndex(
        index,
        QItemSelectionModel::ClearAndSelect |
            (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
    LayOutNow();
    scrollTo(index);
}

int StringGrid::FocusRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

int StringGrid::FocusColumn() const {
    return FocusRow() >= 0 ? currentIndex().column() : -1;
}

void StringGrid::SetTopRow(int row) {
    CheckRow(row);
    LayOutNow();
    verticalScrollBar()->setValue(row);
}

int StringGrid::TopRow() const {
    return rowCount() > 0 ? verticalScrollBar()->value() : 0;
}

int StringGrid::VisibleRowCount() const {
    const int height = RowHeight();
    return height > 0 ? viewport()->height() / height : 0;
}

void StringGrid::LayOutNow() {
    executeDelayedItemsLayout();
    updateGeometries();
}

void StringGrid::BeginUpdate() {
    if (updateDepth_++ == 0) {
        setUpdatesEnabled(false);
    }
}

void StringGrid::EndUpdate() {
    if (updateDepth_ > 0 && --updateDepth_ == 0) {
        setUpdatesEnabled(true);
    }
}

void StringGrid::OnClick(std::function<void()> handler) {
    onClick_ = std::move(handler);
}

void StringGrid::OnDoubleClick(std::function<void()> handler) {
    onDoubleClick_ = std::move(handler);
}

void StringGrid::OnKeyPress(std::function<void(int, bool&)> handler) {
    onKeyPress_ = std::move(handler);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (RunKeyHandler(this, onKeyPress_, event)) {
        event->accept();
        return;
    }
    if (FocusRow() < 0 && currentIndex().isValid()) {
        // From no focused row the first move lands on row 0, not past it.
        selectionModel()->clearCurrentIndex();
    }
    QTableWidget::keyPressEvent(event);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        RunHandler(onDoubleClick_);
    }
}

// As in the list box: Ctrl+click would unselect the focused row and leave none chosen.
QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QTableWidget::selectionCommand(index, event);
    return flags.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : flags;
}
