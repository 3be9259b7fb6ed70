#pragma once

#include "toolkit/bounds.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QKeyEvent;

// What every toolkit widget shares. Geometry is in pixels relative to the parent; fonts are
// descriptors (fonts.h). Every handler given to an On... setter runs through the handler guard,
// so a window's handlers may throw.

enum class Align { Left, Centre, Right };
enum class Layout { Top, Centre, Bottom };
enum class BevelStyle { Raised, Lowered };

// As a height in SetBounds: the widget's own height (one line of its font + 8 for buttons
// and edits).
inline constexpr int DefaultHeight = -1;
// As a width in SetBounds, where a widget has one of its own (a scroll bar's): that width.
inline constexpr int DefaultWidth = -1;

void ApplyBackgroundColour(QWidget* widget, std::uint32_t rgb);
void ApplyTextColour(QWidget* widget, std::uint32_t rgb);
void ApplyFontDesc(QWidget* widget, std::string_view desc);
void ApplyHint(QWidget* widget, const std::string& hint);
// Width in pixels of text in the widget's font.
int TextWidthOf(const QWidget* widget, const std::string& text);
// One line of the widget's font + 8 pixels.
int DefaultHeightOf(const QWidget* widget);
Qt::Alignment AlignmentOf(Align align, Layout layout);

// Runs a copy of the handler, guarded: a handler may replace itself, or delete its widget,
// while it runs.
void RunHandler(const std::function<void()>& handler);
// Runs a key handler (key codes of keys.h) on the event; true when it consumed the key or
// deleted the widget, so the caller must not touch the widget any more.
bool RunKeyHandler(QWidget* widget, const std::function<void(int key, bool& consumed)>& handler,
                   QKeyEvent* event);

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
