#include "windows/theme_style.h"

#include "toolkit/colours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QIconEngine>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <functional>
#include <memory>
#include <optional>

namespace {

void DrawFocusFrame(QPainter* painter, const QRect& r) {
    const QColor colour = Rgb(FocusFrameColour);
    const int w = FocusFrameWidth;
    painter->fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
    painter->fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
    painter->fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), colour);
    painter->fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), colour);
}

bool HasFocus(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) != 0;
}

// The option's palette with the highlight colours of the menu bar that draws it: the style
// sheet that gives the bar its background puts the application's in the option.
QPalette MenuItemPalette(const QStyleOption* option, const QWidget* widget) {
    QPalette palette = option->palette;
    const QPalette own = widget != nullptr ? widget->palette() : MenuPalette();
    palette.setBrush(QPalette::Highlight, own.highlight());
    palette.setBrush(QPalette::HighlightedText, own.highlightedText());
    return palette;
}

// Where the focus frame of a button goes: round the whole push button; round the caption of a
// radio button or check box, a little clear of Qt's own focus rectangle, within the widget.
QRect ButtonFocusFrame(const QStyle* style, QStyle::ControlElement element, const QStyleOptionButton* button,
                       const QWidget* widget) {
    if (element == QStyle::CE_PushButton) {
        return button->rect;
    }
    const QStyle::SubElement focusRect =
        element == QStyle::CE_RadioButton ? QStyle::SE_RadioButtonFocusRect : QStyle::SE_CheckBoxFocusRect;
    return style->subElementRect(focusRect, button, widget).adjusted(-1, -2, 2, 2).intersected(button->rect);
}

// Whether the widget's palette takes the role from itself or from a widget it stands in, as Qt
// resolves palettes: a window takes nothing from its parent unless it asks to (a combo box's
// popup does), a widget with a style sheet takes nothing from its parent and gives nothing to
// its children.
bool RoleSetOnOrAbove(const QWidget* widget, QPalette::ColorRole role) {
    if (widget->palette().isBrushSet(QPalette::Active, role)) {
        return true;
    }
    const auto inherits = [](const QWidget* w) {
        return (!w->isWindow() || w->testAttribute(Qt::WA_WindowPropagation)) &&
               !w->testAttribute(Qt::WA_StyleSheet);
    };
    const QWidget* child = widget;
    while (inherits(child)) {
        const QWidget* parent = child->parentWidget();
        if (parent == nullptr || parent->testAttribute(Qt::WA_StyleSheet)) {
            return false;
        }
        if (parent->palette().isBrushSet(QPalette::Active, role)) {
            return true;
        }
        child = parent;
    }
    return false;
}

// A scroll bar draws with the scroll-bar colour as its background and base, as a palette given to
// its class would: where the bar or a widget it stands in sets one of those roles, that wins.
// Drawn so, the colour costs the widgets made at start-up nothing, and follows any later change.
bool GiveScrollBarColour(QPalette& palette, const QWidget* bar) {
    const QColor colour = ApplicationColour(ClScrollBar);
    if (!colour.isValid()) {
        return false;
    }
    bool given = false;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) {
        if (!RoleSetOnOrAbove(bar, role)) {
            palette.setColor(role, colour);
            given = true;
        }
    }
    return given;
}

// Qt's own menus take the menus' palette, as the toolkit's do; a menu without a parent is the
// one a combo box makes to read the palette its popup list takes, which has always been the
// combo's own.
bool TakesMenuPalette(const QWidget* widget) {
    if (widget->testAttribute(Qt::WA_SetPalette)) {
        return false;
    }
    if (qobject_cast<const QMenuBar*>(widget) != nullptr) {
        return true;
    }
    return qobject_cast<const QMenu*>(widget) != nullptr && widget->parentWidget() != nullptr;
}

// An icon read when something first asks it for a size or a picture. Copies share the reading.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> read)
        : icon_(std::make_shared<Deferred>(Deferred{std::move(read), std::nullopt})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    struct Deferred {
        std::function<QIcon()> read;
        std::optional<QIcon> icon;
    };

    const QIcon& Icon() {
        if (!icon_->icon) {
            icon_->icon = icon_->read();
        }
        return *icon_->icon;
    }

    std::shared_ptr<Deferred> icon_;
};

} // namespace

ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractItemView*>(widget) != nullptr) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit && HasFocus(option) &&
        qobject_cast<const QLineEdit*>(widget) != nullptr) {
        DrawFocusFrame(painter, option->rect);
    }
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    switch (element) {
    case CE_MenuBarItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); item != nullptr) {
            QStyleOptionMenuItem own(*item);
            own.palette = MenuItemPalette(option, widget);
            QProxyStyle::drawControl(element, &own, painter, widget);
            return;
        }
        break;
    case CE_PushButton:
    case CE_RadioButton:
    case CE_CheckBox:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button != nullptr && HasFocus(option)) {
            QStyleOptionButton unfocused(*button);
            unfocused.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &unfocused, painter, widget);
            DrawFocusFrame(painter, ButtonFocusFrame(this, element, button, widget));
            return;
        }
        break;
    case CE_ShapedFrame:
        QProxyStyle::drawControl(element, option, painter, widget);
        if (HasFocus(option) && qobject_cast<const QAbstractItemView*>(widget) != nullptr) {
            DrawFocusFrame(painter, option->rect);
        }
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractItemView*>(widget) != nullptr) {
        return FocusFrameWidth;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QIcon ThemeStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // A style that replaces this one deletes it: a menu bar made before then draws no icon.
    const QPointer<QStyle> base(baseStyle());
    return QIcon(new DeferredIconEngine([base, icon] { return base ? base->standardIcon(icon) : QIcon(); }));
}

void ThemeStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (TakesMenuPalette(widget)) {
        widget->setPalette(MenuPalette());
    }
}

void ThemeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (control == CC_ScrollBar && widget != nullptr) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar != nullptr) {
            QStyleOptionSlider coloured(*bar);
            if (GiveScrollBarColour(coloured.palette, widget)) {
                QProxyStyle::drawComplexControl(control, &coloured, painter, widget);
                return;
            }
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
