#include "toolkit/widget.h"

#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/handler.h"
#include "toolkit/keys.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <vector>

namespace {

enum class ColourUse { Background, Text };

// A window gives hundreds of widgets one of a few colours over the same palette: each palette
// is made once and shared. The palettes widgets have come and go with the widgets, so the store
// is emptied when full. A colour identifier is looked up first: its colour may change.
QPalette Coloured(const QPalette& base, std::uint32_t rgb, ColourUse use) {
    struct Made {
        QPalette base;
        QColor colour;
        ColourUse use;
        QPalette palette;
    };
    static std::vector<Made> made;
    const QColor colour = ColourOf(rgb);
    for (const Made& m : made) {
        if (m.colour == colour && m.use == use && m.base.resolveMask() == base.resolveMask() &&
            m.base == base) {
            return m.palette;
        }
    }
    QPalette pal = base;
    if (use == ColourUse::Background) {
        pal.setColor(QPalette::Window, colour);
        pal.setColor(QPalette::Base, colour);
        pal.setColor(QPalette::Button, colour);
    } else {
        // The disabled group keeps the application's, so a disabled control still greys out.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(group, QPalette::WindowText, colour);
            pal.setColor(group, QPalette::Text, colour);
            pal.setColor(group, QPalette::ButtonText, colour);
        }
    }
    constexpr std::size_t Kept = 64;
    if (made.size() == Kept) {
        made.clear();
    }
    made.push_back({base, colour, use, pal});
    return pal;
}

} // namespace

void ApplyBackgroundColour(QWidget* widget, std::uint32_t rgb) {
    widget->setPalette(Coloured(widget->palette(), rgb, ColourUse::Background));
    widget->setAutoFillBackground(true);
}

void ApplyTextColour(QWidget* widget, std::uint32_t rgb) {
    widget->setPalette(Coloured(widget->palette(), rgb, ColourUse::Text));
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
