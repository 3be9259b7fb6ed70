#include "windows/frames/browser_form.h"

#include "toolkit/widgets.h"
#include "windows/frames/frame_widgets.h"

namespace {

constexpr int BarHeight = 42;
constexpr Bounds ExitButtonBounds = {8, 8, 24, DefaultHeight};
constexpr int TitleLeft = 45, TitleTop = 8;

} // namespace

BrowserForm::BrowserForm(const std::string& name, const Bounds& bounds, int titleWidth) : Form(name) {
    PlaceWindow(this, bounds);
    SetBackgroundColour(Palette::LemonChiffon);

    TitleBar =
        MakeBoxBevel(this, "TitleBar", {0, 0, bounds.w, BarHeight}, BevelStyle::Raised, Palette::LightBlue);
    ExitButton =
        MakeCloseButton(TitleBar, "ExitButton", ExitButtonBounds, "stdimg.exit", [this] { Close(); });

    TitleLabel = new Label(TitleBar, "TitleLabel");
    TitleLabel->SetBounds(TitleLeft, TitleTop, titleWidth, ExitButton->height());
    TitleLabel->SetLayout(Layout::Centre);
}
