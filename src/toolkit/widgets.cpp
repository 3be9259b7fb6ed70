#include "toolkit/widgets.h"

#include "base/errors.h"
#include "quantities/number_format.h"
#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/handler.h"
#include "toolkit/images.h"
#include "toolkit/keys.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QValidator>
#include <algorithm>
#include <charconv>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Runs a copy: a handler may replace itself, or delete its widget, while it runs.
void RunHandler(const std::function<void()>& handler) {
    if (handler) {
        const std::function<void()> copy = handler;
        RunGuarded(copy);
    }
}

// Runs the key handler; true when it consumed the key or deleted the widget.
bool RunKeyHandler(QWidget* widget, const std::function<void(int, bool&)>& handler, QKeyEvent* event) {
    if (!handler) {
        return false;
    }
    QPointer<QWidget> alive(widget);
    const std::function<void(int, bool&)> copy = handler;
    const int key = ToolkitKeyCode(*event);
    bool consumed = false;
    RunGuarded([&] { copy(key, consumed); });
    return consumed || alive.isNull();
}

Qt::Alignment Horizontal(Align align) {
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

Qt::Alignment Vertical(Layout layout) {
    switch (layout) {
    case Layout::Centre:
        return Qt::AlignVCenter;
    case Layout::Bottom:
        return Qt::AlignBottom;
    case Layout::Top:
        break;
    }
    return Qt::AlignTop;
}

QFrame::Shadow ShadowOf(BevelStyle style) {
    return style == BevelStyle::Raised ? QFrame::Raised : QFrame::Sunken;
}

// Drops every character that cannot stand in a number instead of refusing the whole input, so
// pasting "1,5" gives "15" rather than nothing.
class NumberFilter : public QValidator {
public:
    NumberFilter(bool allowPoint, QObject* parent) : QValidator(parent), allowPoint_(allowPoint) {}

    State validate(QString& input, int& pos) const override {
        QString kept;
        int keptPos = 0;
        bool hasPoint = false;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            bool keep = false;
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                keep = true;
            } else if (c == QLatin1Char('-')) {
                keep = kept.isEmpty();
            } else if (c == QLatin1Char('.') && allowPoint_) {
                keep = !hasPoint;
                hasPoint = hasPoint || keep;
            }
            if (keep) {
                kept.append(c);
                if (i < pos) {
                    ++keptPos;
                }
            }
        }
        input = kept;
        pos = keptPos;
        return Acceptable;
    }

private:
    bool allowPoint_;
};

} // namespace

void ApplyBackgroundColour(QWidget* widget, std::uint32_t rgb) {
    QPalette pal = widget->palette();
    const QColor colour = ColourOf(rgb);
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Button, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

// The disabled group keeps the application's, so a disabled control still greys out.
void ApplyTextColour(QWidget* widget, std::uint32_t rgb) {
    QPalette pal = widget->palette();
    const QColor colour = ColourOf(rgb);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, colour);
        pal.setColor(group, QPalette::Text, colour);
        pal.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(pal);
}

void ApplyFontDesc(QWidget* widget, std::string_view desc) {
    widget->setFont(FontFromDescriptor(desc));
}

void ApplyHint(QWidget* widget, const std::string& hint) {
    widget->setToolTip(Q(hint));
}

int TextWidthOf(const QWidget* widget, const std::string& text) {
    return QFontMetrics(widget->font()).horizontalAdvance(Q(text));
}

int DefaultHeightOf(const QWidget* widget) {
    return QFontMetrics(widget->font()).height() + 8;
}

// ---- Label

Label::Label(QWidget* parent, const std::string& name) : Widget<QLabel>(parent) {
    SetName(name);
    setFont(FontFromDescriptor("#Label1"));
    setTextFormat(Qt::PlainText);
    Realign();
}

void Label::SetBounds(int x, int y, int w, int h) {
    const int lineHeight = QFontMetrics(font()).height();
    setGeometry(x, y, w, std::max(h, lineHeight));
    FitText();
}

void Label::SetText(const std::string& text) {
    setText(Q(text));
    FitText();
}

std::string Label::Text() const {
    return text().toStdString();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitText();
}

void Label::SetAlignment(Align align) {
    align_ = align;
    Realign();
}

void Label::SetLayout(Layout layout) {
    layout_ = layout;
    Realign();
}

void Label::SetWrapText(bool wrap) {
    setWordWrap(wrap);
}

void Label::OnClick(std::function<void()> handler) {
    onClick_ = std::move(handler);
}

void Label::Realign() {
    setAlignment(Horizontal(align_) | Vertical(layout_));
}

void Label::FitText() {
    if (autoSize_ && !wordWrap()) {
        resize(QFontMetrics(font()).horizontalAdvance(text()) + 2 * margin(), height());
    }
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = onClick_ && event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        RunHandler(onClick_);
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

// ---- Panel

Panel::Panel(QWidget* parent, const std::string& name) : Widget<QLabel>(parent) {
    SetName(name);
    setFont(FontFromDescriptor("#Label1"));
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Panel);
    setLineWidth(1);
    SetStyle(BevelStyle::Raised);
    Realign();
}

void Panel::SetText(const std::string& text) {
    setText(Q(text));
}

std::string Panel::Text() const {
    return text().toStdString();
}

void Panel::SetStyle(BevelStyle style) {
    setFrameShadow(ShadowOf(style));
}

void Panel::SetAlignment(Align align) {
    align_ = align;
    Realign();
}

void Panel::SetLayout(Layout layout) {
    layout_ = layout;
    Realign();
}

void Panel::SetMargin(int margin) {
    setMargin(margin);
}

void Panel::SetWrapText(bool wrap) {
    setWordWrap(wrap);
}

void Panel::Realign() {
    setAlignment(Horizontal(align_) | Vertical(layout_));
}

// ---- Bevel

Bevel::Bevel(QWidget* parent, const std::string& name) : Widget<QFrame>(parent) {
    SetName(name);
    SetShape(BevelShape::Box);
}

void Bevel::SetShape(BevelShape shape) {
    shape_ = shape;
    switch (shape) {
    case BevelShape::Box:
        setFrameShape(QFrame::Panel);
        break;
    case BevelShape::Frame:
        setFrameShape(QFrame::Box);
        break;
    default:
        setFrameShape(QFrame::NoFrame);
        break;
    }
    setFrameShadow(ShadowOf(style_));
    update();
}

void Bevel::SetStyle(BevelStyle style) {
    style_ = style;
    setFrameShadow(ShadowOf(style));
    update();
}

void Bevel::paintEvent(QPaintEvent* event) {
    if (frameShape() != QFrame::NoFrame || shape_ == BevelShape::Spacer) {
        QFrame::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor first = style_ == BevelStyle::Raised ? light : dark;
    const QColor second = style_ == BevelStyle::Raised ? dark : light;
    const QRect r = rect();
    auto line = [&](QPoint a, QPoint b, QPoint offset) {
        painter.setPen(first);
        painter.drawLine(a, b);
        painter.setPen(second);
        painter.drawLine(a + offset, b + offset);
    };
    switch (shape_) {
    case BevelShape::TopLine:
        line(r.topLeft(), r.topRight(), QPoint(0, 1));
        break;
    case BevelShape::BottomLine:
        line(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1), QPoint(0, 1));
        break;
    case BevelShape::LeftLine:
        line(r.topLeft(), r.bottomLeft(), QPoint(1, 0));
        break;
    case BevelShape::RightLine:
        line(r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0), QPoint(1, 0));
        break;
    default:
        break;
    }
}

// ---- Button

Button::Button(QWidget* parent, const std::string& name) : Widget<QPushButton>(parent) {
    SetName(name);
    setFont(FontFromDescriptor("#Label1"));
    setAutoDefault(false);
}

void Button::SetText(const std::string& text) {
    setText(Q(text));
}

std::string Button::Text() const {
    return text().toStdString();
}

void Button::SetImageName(const std::string& name) {
    imageName_ = name;
    const QPixmap image = NamedImage(name);
    setIcon(QIcon(image));
    if (!image.isNull()) {
        setIconSize(image.size());
    }
}

void Button::OnClick(std::function<void()> handler) {
    disconnect(this, &QPushButton::clicked, nullptr, nullptr);
    if (handler) {
        connect(this, &QPushButton::clicked, this, [h = std::move(handler)] { RunHandler(h); });
    }
}

// ---- ListBox

ListBox::ListBox(QWidget* parent, const std::string& name) : Widget<QListWidget>(parent) {
    SetName(name);
    setFont(FontFromDescriptor("#List"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void ListBox::SetItems(const std::vector<std::string>& items) {
    clear();
    for (const std::string& item : items) {
        addItem(Q(item));
    }
}

void ListBox::AddItem(const std::string& item) {
    addItem(Q(item));
}

void ListBox::Clear() {
    clear();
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

void ListBox::SetAutoHeight(bool autoHeight) {
    autoHeight_ = autoHeight;
}

void ListBox::SetBounds(int x, int y, int w, int h) {
    if (h == DefaultHeight) {
        h = DefaultHeightOf(this);
    }
    if (autoHeight_) {
        const int rowHeight = count() > 0 ? sizeHintForRow(0) : QFontMetrics(font()).height() + 2;
        const int frame = 2 * frameWidth();
        if (rowHeight > 0) {
            h = std::max(1, (h - frame) / rowHeight) * rowHeight + frame;
        }
    }
    setGeometry(x, y, w, h);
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

// ---- Edits

Edit::Edit(QWidget* parent, const std::string& name) : Widget<QLineEdit>(parent) {
    SetName(name);
    setFont(FontFromDescriptor("#Edit1"));
    // The number filter may hand back the text unchanged with a change signal; only real
    // changes run the handler.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        if (now != lastText_) {
            lastText_ = now;
            RunHandler(onChange_);
        }
    });
}

void Edit::SetText(const std::string& text) {
    setText(Q(text));
}

std::string Edit::Text() const {
    return text().toStdString();
}

void Edit::SetTakesFocus(bool takesFocus) {
    setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
}

void Edit::OnChange(std::function<void()> handler) {
    onChange_ = std::move(handler);
}

void Edit::OnKeyPress(std::function<void(int, bool&)> handler) {
    onKeyPress_ = std::move(handler);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (RunKeyHandler(this, onKeyPress_, event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

FloatEdit::FloatEdit(QWidget* parent, const std::string& name) : Edit(parent, name) {
    setValidator(new NumberFilter(true, this));
}

long double FloatEdit::Value() const {
    return ParseNumber(Text());
}

IntegerEdit::IntegerEdit(QWidget* parent, const std::string& name) : Edit(parent, name) {
    setValidator(new NumberFilter(false, this));
}

int IntegerEdit::Value() const {
    const std::string text = Text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw InvalidIntegerError(text);
    }
    return value;
}

void IntegerEdit::SetValue(int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetText(std::string(buffer, result.ptr));
}

// ---- CheckBox and RadioButton

CheckBox::CheckBox(QWidget* parent, const std::string& name) : Widget<QCheckBox>(parent) {
    SetName(name);
    setFont(FontFromDescriptor("#Label1"));
}

void CheckBox::SetText(const std::string& text) {
    setText(Q(text));
}

std::string CheckBox::Text() const {
    return text().toStdString();
}

void CheckBox::SetChecked(bool checked) {
    setChecked(checked);
}

void CheckBox::OnChange(std::function<void()> handler) {
    disconnect(this, &QCheckBox::toggled, nullptr, nullptr);
    if (handler) {
        connect(this, &QCheckBox::toggled, this, [h = std::move(handler)] { RunHandler(h); });
    }
}

RadioButton::RadioButton(QWidget* parent, const std::string& name) : Widget<QRadioButton>(parent) {
    SetName(name);
    setFont(FontFromDescriptor("#Label1"));
    // Qt's own exclusivity checks the new button before it unchecks the old one; the group
    // is kept here instead, in the order the program relies on.
    setAutoExclusive(false);
    connect(this, &QRadioButton::toggled, this, [this] { RunHandler(onChange_); });
}

void RadioButton::SetText(const std::string& text) {
    setText(Q(text));
}

std::string RadioButton::Text() const {
    return text().toStdString();
}

void RadioButton::SetChecked(bool checked) {
    if (!checked || isChecked()) {
        setChecked(checked);
        return;
    }
    if (QWidget* parent = parentWidget()) {
        for (RadioButton* other : parent->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (other != this && other->groupIndex_ == groupIndex_ && other->isChecked()) {
                other->setChecked(false);
            }
        }
    }
    setChecked(true);
}

void RadioButton::OnChange(std::function<void()> handler) {
    onChange_ = std::move(handler);
}

void RadioButton::nextCheckState() {
    if (!isChecked()) {
        SetChecked(true);
    }
}
