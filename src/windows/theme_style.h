#pragma once

#include "toolkit/palette.h"

#include <QProxyStyle>
#include <cstdint>

// The keyboard focus of lists, edits, buttons, radio buttons and check boxes: navy stands out at
// 3:1 or more against every background a focusable control has here, the red close buttons
// included.
inline constexpr std::uint32_t FocusFrameColour = Palette::Navy;
inline constexpr int FocusFrameWidth = 2;

// The application's style: Fusion, drawn with the theme's palette, with two things of its own
// that Fusion draws too faintly on these colours.
// - A highlighted menu-bar entry is drawn with the bar's own Highlight and HighlightedText
//   colours (the popup menus keep theirs through their style sheet, toolkit menus.h).
// - The keyboard focus of a list, an edit, a push button, a radio button or a check box is a
//   solid frame FocusFrameWidth pixels wide in FocusFrameColour: round the whole list, edit or
//   button, round the caption of a radio button or check box (its indicator stays clear). Fusion's
//   own faint focus marks are left out, and so is the frame round a list's current row: the
//   frame round the list shows the focus.
class ThemeStyle : public QProxyStyle {
public:
    ThemeStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // A list's frame is as wide as the focus frame, so that its rows never cover the focus frame.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // Qt's own menus take the menus' palette as they are polished, as the toolkit's take it when
    // they are made.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    // A scroll bar is drawn in the scroll-bar colour, unless it or a widget it stands in sets its
    // background or base.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    // Every menu bar asks for the icon of the button it shows when its entries overflow its width,
    // which Qt reads from image files; the icon is the same, read when it is first drawn.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
