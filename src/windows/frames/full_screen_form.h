#pragma once

#include "toolkit/form.h"

#include <cstdint>
#include <functional>
#include <string>

class Bevel;
class Button;
class Panel;

// The frame of the windows that fill the screen (the SI tables, the constants, the multiples,
// the list of all units, the result sheet, the results-file manager): 1024 × 768, centred, not
// sizeable; a raised wheat title panel across the top, its text centred in "arial-16:bold"; a
// raised wheat bar across the bottom with the close button at its right.
//
// The constructor makes the title panel. The window's constructor makes the rest in the order of
// its focus chain, which decides the widget that has the focus when the window shows:
//   AddSubtitlePanel(colour) if it has one, its own widgets, AddBottomBar(), then the widgets it
//   puts on the bar and AddCloseButton(image, click) in the window's own order (the list of all
//   units makes its close button first: its search box takes the button's top and height).
class FullScreenForm : public Form {
public:
    Panel* TitlePanel = nullptr;
    // None in a window without one.
    Panel* SubtitlePanel = nullptr;
    Bevel* BottomBevel = nullptr;
    Button* CloseButton = nullptr;

protected:
    // titleHeight: the title panel's; the constants' is taller than the others' 42.
    explicit FullScreenForm(const std::string& name, int titleHeight = 42);

    // Under the title panel, as wide and as high, its text in "arial-15:bold" on colour.
    void AddSubtitlePanel(std::uint32_t colour);
    void AddBottomBar();
    // The close button on the bar, with its image; click runs when it is pressed.
    void AddCloseButton(const char* image, std::function<void()> click);
};
