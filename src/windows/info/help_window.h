#pragma once

#include "toolkit/form.h"

#include <string>

class Bevel;
class Button;
class Label;

// What the help index and a help page share: a light-yellow window 400 pixels wide, not
// resizable, with a light-blue bar across its top holding the close button and the title label.
class HelpWindow : public Form {
public:
    Bevel* TopBar = nullptr;
    Button* CloseButton = nullptr;
    Label* TitleLabel = nullptr;

protected:
    HelpWindow(const std::string& name, int height);

private:
    void CloseClick();
};
