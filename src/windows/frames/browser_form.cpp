#include "windows/frames/browser_form.h"

#include "toolkit/widgets.h"

namespace {

constexpr int BarHeight = 42;
constexpr Bounds ExitButtonBounds = {8, 8, 24, DefaultHeight};
constexpr int TitleLeft = 45, TitleTop = 8;

constexpr std::uint32_t WindowBackground = 0xFFFACD;
constexpr std::uint32_t BarBackground = 0xADD8E6;
constexpr std::uint32_t ExitBackground = 0xFF4500;

} // namespace

BrowserForm::BrowserForm(const std::string& name, const Bounds& bounds, int titleWidth) : Form(name) {
    SetBounds(bounds);
    SetSizeable(false);
    SetBackgroundColour(WindowBackground);
    CentreOnScreen();

    TitleBar = new Bevel(this, "TitleBar");
    TitleBar->SetBounds(0, 0, bounds.w, BarHeight);
    TitleBar->SetShape(BevelShape::Box);
    TitleBar->SetStyle(BevelStyle::Raised);
    TitleBar->SetBackgroundColour(BarBackground);

    ExitButton = new Button(TitleBar, "ExitButton");
    Place(ExitButton, ExitButtonBounds);
    ExitButton->SetImageName("stdimg.exit");
    ExitButton->SetBackgroundColour(ExitBackground);
    ExitButton->OnClick([this] { Close(); });

    TitleLabel = new Label(TitleBar, "TitleLabel");
    TitleLabel->SetBounds(TitleLeft, TitleTop, titleWidth, ExitButton->height());
    TitleLabel->SetLayout(Layout::Centre);
}
