#include "windows/info/help_window.h"

#include "toolkit/widgets.h"

namespace {

constexpr int WindowWidth = 400;
constexpr Bounds TopBarBounds = {0, 0, WindowWidth, 42};
constexpr Bounds CloseButtonBounds = {8, 8, 24, DefaultHeight};
// As high as the close button, whatever height its font gives it.
constexpr Bounds TitleLabelBounds = {45, 8, 350, 0};

constexpr std::uint32_t Background = 0xFFFACD;
constexpr std::uint32_t BarBackground = 0xADD8E6;
constexpr std::uint32_t CloseBackground = 0xFF4500;

} // namespace

HelpWindow::HelpWindow(const std::string& name, int height) : Form(name) {
    SetBounds(0, 0, WindowWidth, height);
    SetSizeable(false);
    SetBackgroundColour(Background);
    CentreOnScreen();

    TopBar = new Bevel(this, "TopBar");
    TopBar->SetBounds(TopBarBounds);
    TopBar->SetShape(BevelShape::Box);
    TopBar->SetStyle(BevelStyle::Raised);
    TopBar->SetBackgroundColour(BarBackground);

    CloseButton = new Button(TopBar, "CloseButton");
    CloseButton->SetBounds(CloseButtonBounds);
    CloseButton->SetBackgroundColour(CloseBackground);
    CloseButton->SetImageName("stdimg.exit");
    CloseButton->OnClick([this] { CloseClick(); });

    TitleLabel = new Label(TopBar, "TitleLabel");
    TitleLabel->SetBounds(TitleLabelBounds.x, TitleLabelBounds.y, TitleLabelBounds.w, CloseButton->height());
    TitleLabel->SetAlignment(Align::Left);
    TitleLabel->SetLayout(Layout::Centre);
}

void HelpWindow::CloseClick() {
    Close();
}
