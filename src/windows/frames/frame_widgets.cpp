#include "windows/frames/frame_widgets.h"

#include "toolkit/form.h"
#include "toolkit/palette.h"
#include "toolkit/widgets.h"

void PlaceWindow(Form* window, const Bounds& b) {
    window->SetBounds(b);
    window->SetSizeable(false);
    window->CentreOnScreen();
}

Panel* MakePanel(QWidget* parent, const std::string& name, const Bounds& b, BevelStyle style,
                 std::uint32_t colour) {
    auto* panel = new Panel(parent, name);
    panel->SetBounds(b);
    panel->SetStyle(style);
    panel->SetAlignment(Align::Centre);
    panel->SetLayout(Layout::Centre);
    panel->SetMargin(2);
    panel->SetBackgroundColour(colour);
    return panel;
}

Bevel* MakeBoxBevel(QWidget* parent, const std::string& name, const Bounds& b, BevelStyle style,
                    std::uint32_t colour) {
    auto* bevel = new Bevel(parent, name);
    bevel->SetBounds(b);
    bevel->SetShape(BevelShape::Box);
    bevel->SetStyle(style);
    bevel->SetBackgroundColour(colour);
    return bevel;
}

Label* MakeLeftLabel(QWidget* parent, const std::string& name, const Bounds& b) {
    auto* label = new Label(parent, name);
    label->SetBounds(b);
    label->SetAlignment(Align::Left);
    label->SetLayout(Layout::Top);
    return label;
}

FileGrid* MakeFileList(QWidget* parent, const std::string& name, const Bounds& b, const char* mask,
                       const std::string& directory) {
    auto* list = new FileGrid(parent, name);
    list->SetBounds(b);
    list->SetFontDesc("arial-10");
    list->SetHeaderFontDesc("arial-10");
    list->SetMask(mask);
    list->SetDirectory(directory);
    list->Refresh();
    return list;
}

Button* MakeImageButton(QWidget* parent, const std::string& name, const Bounds& b, const char* image) {
    auto* button = new Button(parent, name);
    button->SetBounds(b);
    button->SetImageName(image);
    return button;
}

Button* MakeCloseButton(QWidget* parent, const std::string& name, const Bounds& b, const char* image,
                        std::function<void()> click) {
    Button* button = MakeImageButton(parent, name, b, image);
    button->SetBackgroundColour(Palette::OrangeRed);
    button->OnClick(std::move(click));
    return button;
}
