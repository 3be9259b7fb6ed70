#include "toolkit/list_box.h"

#include "base/errors.h"
#include "toolkit/text_baseline.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Qt centres each row's text by the height of its own line and sets it on that line's ascent, so
// that a row with a glyph from a taller fallback font (d⁻¹) stands a pixel off the plain rows.
// The style draws the row without its text, and the text is then drawn where Qt draws a plain
// row's, in the colours Qt gives it.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        const QWidget* view = row.widget;
        const QStyle* style = view != nullptr ? view->style() : QApplication::style();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &row, view);
        const QString text = row.text;
        row.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, view);
        if (text.isEmpty()) {
            return;
        }
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        // Where Qt puts a line of the font's own glyphs: centred by its height, rounded.
        const int plainHeight = qRound(QFontMetricsF(row.font).height());
        const QRect line = QStyle::alignedRect(row.direction, row.displayAlignment,
                                               QSize(textRect.width() - 2 * margin, plainHeight),
                                               textRect.adjusted(margin, 0, -margin, 0));
        QPalette::ColorGroup group = QPalette::Disabled;
        if (row.state & QStyle::State_Enabled) {
            group = row.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
        }
        QPalette palette = row.palette;
        palette.setCurrentColorGroup(group);
        painter->save();
        painter->setFont(row.font);
        // Item views draw a disabled row's text in the disabled colour only, never etched.
        DrawLineOnBaseline(*painter, *style, line, row.displayAlignment, palette, true,
                           QFontMetrics(row.font).elidedText(text, row.textElideMode, line.width()),
                           row.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
        painter->restore();
    }
};

} // namespace

ListBox::ListBox(QWidget* parent, const std::string& name) : Widget<QListWidget>(parent) {
    SetName(name);
    SetFontDesc("#List");
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(this));
}

void ListBox::SetItems(const std::vector<std::string>& items) {
    clear();
    for (const std::string& item : items) {
        addItem(QString::fromStdString(item));
    }
    rowHeight_ = 0;
    EqualiseRows(0);
}

void ListBox::AddItem(const std::string& item) {
    addItem(QString::fromStdString(item));
    EqualiseRows(count() - 1);
}

void ListBox::Clear() {
    clear();
    rowHeight_ = 0;
}

// Qt lays every row out at the size of one of them; a text that falls back to another font for
// a glyph (gₙ, d⁻¹) makes its row a pixel taller than the rest, and a list sized by a plain row
// then hides part of its last row behind a scroll bar.
void ListBox::EqualiseRows(int first) {
    const int before = rowHeight_;
    for (int i = first; i < count(); ++i) {
        const QSize natural = sizeHintForIndex(indexFromItem(item(i)));
        item(i)->setSizeHint(natural);
        rowHeight_ = std::max(rowHeight_, natural.height());
    }
    for (int i = rowHeight_ == before ? first : 0; i < count(); ++i) {
        item(i)->setSizeHint({item(i)->sizeHint().width(), rowHeight_});
    }
}

int ListBox::RowHeight() const {
    if (rowHeight_ > 0) {
        return rowHeight_;
    }
    QStyleOptionViewItem plainRow;
    initViewItemOption(&plainRow);
    plainRow.features |= QStyleOptionViewItem::HasDisplay;
    plainRow.text = QStringLiteral("m");
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &plainRow, QSize(), this).height();
}

std::string ListBox::Item(int index) const {
    if (index < 0 || index >= count()) {
        throw ListIndexError(index);
    }
    return item(index)->text().toStdString();
}

std::vector<std::string> ListBox::Items() const {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i) {
        items.push_back(item(i)->text().toStdString());
    }
    return items;
}

void ListBox::SetFocusItem(int index) {
    if (index < -1 || index >= count()) {
        throw ListIndexError(index);
    }
    setCurrentRow(index);
    if (index >= 0) {
        scrollToItem(item(index));
    }
}

int ListBox::FocusItem() const {
    // Qt makes the first row current, unselected, when a list without one takes the keyboard
    // focus: that row is nobody's choice.
    const QListWidgetItem* current = currentItem();
    return current != nullptr && current->isSelected() ? currentRow() : -1;
}

void ListBox::OnSelect(std::function<void()> handler) {
    onSelect_ = std::move(handler);
}

void ListBox::OnKeyPress(std::function<void(int, bool&)> handler) {
    onKeyPress_ = std::move(handler);
}

void ListBox::OnDoubleClick(std::function<void()> handler) {
    onDoubleClick_ = std::move(handler);
}

void ListBox::RunSelect() {
    RunHandler(onSelect_);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (RunKeyHandler(this, onKeyPress_, event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (FocusItem() >= 0) {
            RunSelect();
        }
        return;
    }
    const int before = FocusItem();
    if (before < 0 && currentRow() >= 0) {
        // From no focused item the first move lands on the first row, not past it.
        setCurrentRow(-1);
    }
    QListWidget::keyPressEvent(event);
    if (FocusItem() != before && FocusItem() >= 0) {
        RunSelect();
    }
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr) {
        RunSelect();
    }
}

// Qt lets Ctrl+click and Ctrl+Space unselect the single selected row, with no select signal;
// the program would then show a result for a unit no longer chosen. A row is only ever replaced.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    return flags.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : flags;
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr) {
        RunHandler(onDoubleClick_);
    }
}
