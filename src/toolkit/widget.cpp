#include "toolkit/widget.h"

#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/handler.h"
#include "toolkit/keys.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>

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

// A widget that already inherits the font keeps inheriting it: setting it sends a font change
// through the widget, and a window builds hundreds. The trap: a font given to a widget after its
// children exist reaches those that inherit it.
void ApplyFontDesc(QWidget* widget, std::string_view desc) {
    const QFont font = FontFromDescriptor(desc);
    if (widget->testAttribute(Qt::WA_SetFont) || widget->font() != font) {
        widget->setFont(font);
    }
}

void ApplyHint(QWidget* widget, const std::string& hint) {
    widget->setToolTip(QString::fromStdString(hint));
}

int TextWidthOf(const QWidget* widget, const std::string& text) {
    return QFontMetrics(widget->font()).horizontalAdvance(QString::fromStdString(text));
}

int DefaultHeightOf(const QWidget* widget) {
    return QFontMetrics(widget->font()).height() + 8;
}

Qt::Alignment AlignmentOf(Align align, Layout layout) {
    Qt::Alignment result = Qt::AlignLeft;
    if (align == Align::Centre) {
        result = Qt::AlignHCenter;
    } else if (align == Align::Right) {
        result = Qt::AlignRight;
    }
    if (layout == Layout::Centre) {
        return result | Qt::AlignVCenter;
    }
    return result | (layout == Layout::Bottom ? Qt::AlignBottom : Qt::AlignTop);
}

void RunHandler(const std::function<void()>& handler) {
    if (handler) {
        const std::function<void()> copy = handler;
        RunGuarded(copy);
    }
}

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
