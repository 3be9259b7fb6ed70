#pragma once

#include "toolkit/bounds.h"
#include "toolkit/widget.h"

#include <cstdint>
#include <functional>
#include <string>

class Bevel;
class Button;
class FileGrid;
class Form;
class Label;
class Panel;
class QWidget;

// The pieces the program's windows are built of, each as every window draws it.

// The window at its fixed bounds, not sizeable, centred on the screen.
void PlaceWindow(Form* window, const Bounds& b);
// A panel whose text stands centred both ways, 2 pixels inside its bevel, on colour.
Panel* MakePanel(QWidget* parent, const std::string& name, const Bounds& b, BevelStyle style,
                 std::uint32_t colour);
// A box bevel filled with colour.
Bevel* MakeBoxBevel(QWidget* parent, const std::string& name, const Bounds& b, BevelStyle style,
                    std::uint32_t colour);
// A left-aligned label with its text at the top; a height of 0 is one line of its font.
Label* MakeLeftLabel(QWidget* parent, const std::string& name, const Bounds& b);
// The files of directory whose names match mask, in one column of "arial-10", read once.
FileGrid* MakeFileList(QWidget* parent, const std::string& name, const Bounds& b, const char* mask,
                       const std::string& directory);
// A button showing the named image.
Button* MakeImageButton(QWidget* parent, const std::string& name, const Bounds& b, const char* image);
// The orange-red button with an image that closes a window: click runs when it is pressed.
Button* MakeCloseButton(QWidget* parent, const std::string& name, const Bounds& b, const char* image,
                        std::function<void()> click);
