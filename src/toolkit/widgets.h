#pragma once

#include "toolkit/bounds.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Thin subclasses of Qt widgets with the properties the windows set. Geometry is in pixels
// relative to the parent; fonts are descriptors (fonts.h). Every handler given to an On...
// setter runs through the handler guard, so a window's handlers may throw.

enum class Align { Left, Centre, Right };
enum class Layout { Top, Centre, Bottom };
enum class BevelStyle { Raised, Lowered };
enum class BevelShape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine, Spacer };

// As a height in SetBounds: the widget's own height (one line of its font + 8 for buttons
// and edits).
inline constexpr int DefaultHeight = -1;

void ApplyBackgroundColour(QWidget* widget, std::uint32_t rgb);
void ApplyTextColour(QWidget* widget, std::uint32_t rgb);
void ApplyFontDesc(QWidget* widget, std::string_view desc);
void ApplyHint(QWidget* widget, const std::string& hint);
// Width in pixels of text in the widget's font.
int TextWidthOf(const QWidget* widget, const std::string& text);
// One line of the widget's font + 8 pixels.
int DefaultHeightOf(const QWidget* widget);

// The properties every toolkit widget shares.
template <class Base>
class Widget : public Base {
public:
    using Base::Base;

    virtual void SetBounds(int x, int y, int w, int h) {
        this->setGeometry(x, y, w, h == DefaultHeight ? DefaultHeightOf(this) : h);
    }
    void SetBounds(const Bounds& b) { SetBounds(b.x, b.y, b.w, b.h); }
    void SetName(const std::string& name) { this->setObjectName(QString::fromStdString(name)); }
    void SetHint(const std::string& hint) { ApplyHint(this, hint); }
    std::string Hint() const { return this->toolTip().toStdString(); }
    void SetBackgroundColour(std::uint32_t rgb) { ApplyBackgroundColour(this, rgb); }
    void SetTextColour(std::uint32_t rgb) { ApplyTextColour(this, rgb); }
    void SetFontDesc(std::string_view desc) { ApplyFontDesc(this, desc); }
    int TextWidth(const std::string& text) const { return TextWidthOf(this, text); }
    // A free integer for the program, e.g. a label's index in a row of clickable labels.
    void SetTag(int tag) { tag_ = tag; }
    int Tag() const { return tag_; }

private:
    int tag_ = 0;
};

// Font "#Label1" unless given another. Its height is never less than one line of its font.
class Label : public Widget<QLabel> {
public:
    explicit Label(QWidget* parent, const std::string& name = {});

    void SetBounds(int x, int y, int w, int h) override;
    void SetText(const std::string& text);
    std::string Text() const;
    // An auto-sized label takes the width of its text at each SetText.
    void SetAutoSize(bool autoSize);
    void SetAlignment(Align align);
    void SetLayout(Layout layout);
    void SetWrapText(bool wrap);
    // Makes the label clickable; the handler runs on a left click released over it.
    void OnClick(std::function<void()> handler);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Realign();
    void FitText();

    bool autoSize_ = false;
    Align align_ = Align::Left;
    Layout layout_ = Layout::Top;
    bool pressed_ = false;
    std::function<void()> onClick_;
};

// A bevelled area with a text of its own; also a container for child widgets.
class Panel : public Widget<QLabel> {
public:
    explicit Panel(QWidget* parent, const std::string& name = {});

    void SetText(const std::string& text);
    std::string Text() const;
    void SetStyle(BevelStyle style);
    void SetAlignment(Align align);
    void SetLayout(Layout layout);
    void SetMargin(int margin);
    void SetWrapText(bool wrap);

private:
    void Realign();

    Align align_ = Align::Centre;
    Layout layout_ = Layout::Centre;
};

// A frame without text, used as a bar or a box around other widgets.
class Bevel : public Widget<QFrame> {
public:
    explicit Bevel(QWidget* parent, const std::string& name = {});

    void SetShape(BevelShape shape);
    void SetStyle(BevelStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BevelShape shape_ = BevelShape::Box;
    BevelStyle style_ = BevelStyle::Raised;
};

class Button : public Widget<QPushButton> {
public:
    explicit Button(QWidget* parent, const std::string& name = {});

    void SetText(const std::string& text);
    std::string Text() const;
    // The named image (images.h) shown left of the text; an unknown name shows none.
    void SetImageName(const std::string& name);
    std::string ImageName() const { return imageName_; }
    void OnClick(std::function<void()> handler);

private:
    std::string imageName_;
};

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
    // Shrinks the height, at each SetBounds, to a whole number of rows.
    void SetAutoHeight(bool autoHeight);
    void SetBounds(int x, int y, int w, int h) override;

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

    bool autoHeight_ = false;
    std::function<void()> onSelect_;
    std::function<void(int, bool&)> onKeyPress_;
    std::function<void()> onDoubleClick_;
};

// A one-line edit. OnChange runs at every change of the text, by the user or by SetText.
class Edit : public Widget<QLineEdit> {
public:
    explicit Edit(QWidget* parent, const std::string& name = {});

    void SetText(const std::string& text);
    std::string Text() const;
    // An edit that does not take the keyboard focus, neither by click nor by Tab.
    void SetTakesFocus(bool takesFocus);
    void OnChange(std::function<void()> handler);
    // Runs first for every key (key codes of keys.h); setting consumed drops the key.
    void OnKeyPress(std::function<void(int key, bool& consumed)> handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString lastText_;
    std::function<void()> onChange_;
    std::function<void(int, bool&)> onKeyPress_;
};

// Accepts only digits, one leading minus and one decimal point '.', whatever the locale;
// never thousands separators. Typed or pasted characters outside that are dropped.
class FloatEdit : public Edit {
public:
    explicit FloatEdit(QWidget* parent, const std::string& name = {});

    // ParseNumber of the text: 0 when it holds no number ("", "-", ".").
    long double Value() const;
};

// Accepts only digits and one leading minus.
class IntegerEdit : public Edit {
public:
    explicit IntegerEdit(QWidget* parent, const std::string& name = {});

    // Throws InvalidIntegerError when the text is not an integer of the int range.
    int Value() const;
    void SetValue(int value);
};

// OnChange runs at every change of Checked, by the user or by SetChecked.
class CheckBox : public Widget<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent, const std::string& name = {});

    void SetText(const std::string& text);
    std::string Text() const;
    void SetChecked(bool checked);
    bool Checked() const { return isChecked(); }
    void OnChange(std::function<void()> handler);
};

// The radio buttons of one parent with one group index form a group: checking one unchecks
// the others, and the button that becomes unchecked reports its change before the one that
// becomes checked. OnChange runs at every change of Checked, also by SetChecked.
class RadioButton : public Widget<QRadioButton> {
public:
    explicit RadioButton(QWidget* parent, const std::string& name = {});

    void SetText(const std::string& text);
    std::string Text() const;
    void SetChecked(bool checked);
    bool Checked() const { return isChecked(); }
    void SetGroupIndex(int index) { groupIndex_ = index; }
    int GroupIndex() const { return groupIndex_; }
    void OnChange(std::function<void()> handler);

protected:
    void nextCheckState() override;

private:
    int groupIndex_ = 0;
    std::function<void()> onChange_;
};
