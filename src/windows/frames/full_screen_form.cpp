#include "windows/frames/full_screen_form.h"

#include "toolkit/palette.h"
#include "toolkit/widgets.h"
#include "windows/frames/frame_widgets.h"

namespace {

constexpr Bounds WindowBounds{0, 0, 1024, 768};
constexpr Bounds BottomBevelBounds{0, 725, 1024, 42};
constexpr Bounds CloseButtonBounds{900, 9, 100, DefaultHeight};

constexpr const char* TitleFont = "arial-16:bold";
constexpr const char* SubtitleFont = "arial-15:bold";

} // namespace

FullScreenForm::FullScreenForm(const std::string& name, int titleHeight) : Form(name) {
    PlaceWindow(this, WindowBounds);
    TitlePanel = MakePanel(this, "TitlePanel", {0, 0, WindowBounds.w, titleHeight}, BevelStyle::Raised,
                           Palette::Wheat);
    TitlePanel->SetFontDesc(TitleFont);
}

void FullScreenForm::AddSubtitlePanel(std::uint32_t colour) {
    const Bounds b{0, TitlePanel->height() + 1, TitlePanel->width(), TitlePanel->height()};
    SubtitlePanel = MakePanel(this, "SubtitlePanel", b, BevelStyle::Raised, colour);
    SubtitlePanel->SetFontDesc(SubtitleFont);
}

void FullScreenForm::AddBottomBar() {
    BottomBevel = MakeBoxBevel(this, "BottomBevel", BottomBevelBounds, BevelStyle::Raised, Palette::Wheat);
}

void FullScreenForm::AddCloseButton(const char* image, std::function<void()> click) {
    CloseButton = MakeCloseButton(BottomBevel, "CloseButton", CloseButtonBounds, image, std::move(click));
}
