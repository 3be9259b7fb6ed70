#pragma once

#include "toolkit/bounds.h"
#include "toolkit/form.h"
#include "toolkit/palette.h"

#include <cstdint>
#include <string>

class Bevel;
class Button;
class Label;

// The look the browser windows (categories, category, units of one quantity, unit details,
// definition) and the help windows share: a light-yellow window, not sizeable, centred, with a raised
// light-blue bar across its top holding an exit button, which closes (hides) the window, and a title label.
class BrowserForm : public Form {
public:
    Bevel* TitleBar = nullptr;
    Button* ExitButton = nullptr;
    Label* TitleLabel = nullptr;

protected:
    // titleWidth is the title label's width.
    BrowserForm(const std::string& name, const Bounds& bounds, int titleWidth);
};

// The green of every clickable line of these windows.
inline constexpr std::uint32_t LinkColour = Palette::Green;
