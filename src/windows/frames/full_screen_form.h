#pragma once

#include "toolkit/form.h"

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
// The constructor makes the title panel; the window's constructor then makes its own widgets
// and the bar and its close button where they come in its focus order:
//   AddBottomBar();  (widgets on the bar)  AddCloseButton(image, click);
class FullScreenForm : public Form {
public:
    Panel* TitlePanel = nullptr;
    Bevel* BottomBevel = nullptr;
    Button* CloseButton = nullptr;

protected:
    // titleHeight: the title panel's; the constants' is taller than the others' 42.
    explicit FullScreenForm(const std::string& name, int titleHeight = 42);

    void AddBottomBar();
    // The close button on the bar, with its image; click runs when it is pressed.
    void AddCloseButton(const char* image, std::function<void()> click);
};
