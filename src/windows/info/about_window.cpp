#include "windows/info/about_window.h"

#include "quantities/text_store.h"
#include "toolkit/images.h"
#include "toolkit/modal_once.h"
#include "toolkit/palette.h"
#include "toolkit/program_dir.h"
#include "toolkit/widgets.h"
#include "windows/frames/frame_widgets.h"

#include <QPainter>

TF_Information* F_Information = nullptr;

namespace {

constexpr Bounds WindowBounds = {0, 0, 400, 300};
constexpr Bounds ProductTitleBounds = {100, 20, 270, 40};
// A height of 0 is one line of the label's font.
constexpr Bounds VersionLineBounds = {0, 90, 400, 0};
constexpr Bounds ToolkitCreditBounds = {0, 110, 400, 0};
constexpr Bounds CompilerCreditBounds = {0, 130, 400, 0};
constexpr Bounds DescriptionLineBounds = {0, 160, 400, 0};
constexpr Bounds UnitsLineBounds = {0, 200, 400, 20};
constexpr Bounds CloseButtonBounds = {150, 250, 100, DefaultHeight};
// The corner left free by the labels: a larger logo is cut to it rather than drawn under a text.
constexpr Bounds LogoRoom = {10, 10, 90, 80};

constexpr const char* ToolkitAddress = "https://www.qt.io";
constexpr const char* CompilerAddress = "https://gcc.gnu.org";

constexpr int AboutList = 7;

Label* CentredLine(QWidget* parent, const char* name, const Bounds& b, const char* font,
                   const std::string& text) {
    auto* label = new Label(parent, name);
    label->SetFontDesc(font);
    label->SetBounds(b);
    label->SetAlignment(Align::Centre);
    label->SetText(text);
    return label;
}

} // namespace

TF_Information::TF_Information() : Form("F_Information") {
    PlaceWindow(this, WindowBounds);
    SetTitle(TextItem(AboutList, 1));
    SetBackgroundColour(Palette::SandyBrown);
    Logo = LoadBmpFile(ProgramDir + "Velkoran_Logo.bmp");
    ProductTitle = CentredLine(this, "ProductTitle", ProductTitleBounds, "arial-30:bold", "VELKORAN");
    VersionLine = CentredLine(this, "VersionLine", VersionLineBounds, "arial-12:bold:italic", "Version 3.1");
    ToolkitCredit = CentredLine(this, "ToolkitCredit", ToolkitCreditBounds, "arial-10:bold:italic",
                                TextItem(AboutList, 4) + " - " + ToolkitAddress);
    CompilerCredit = CentredLine(this, "CompilerCredit", CompilerCreditBounds, "arial-10:bold:italic",
                                 TextItem(AboutList, 5) + " - " + CompilerAddress);
    DescriptionLine =
        CentredLine(this, "DescriptionLine", DescriptionLineBounds, "arial-12:bold", TextItem(AboutList, 2));
    UnitsLine = CentredLine(this, "UnitsLine", UnitsLineBounds, "arial-14:bold", TextItem(AboutList, 3));
    CloseButton =
        MakeCloseButton(this, "CloseButton", CloseButtonBounds, "stdimg.exit", [this] { CloseClick(); });
    CloseButton->SetText(TextItem(AboutList, 0));
}

// Qt has filled the background before this runs and paints the child widgets after it, so
// the logo lies under them.
void TF_Information::paintEvent(QPaintEvent* event) {
    Form::paintEvent(event);
    PaintLogo();
}

void TF_Information::PaintLogo() {
    if (Logo.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setClipRect(LogoRoom.x, LogoRoom.y, LogoRoom.w, LogoRoom.h);
    painter.drawPixmap(LogoRoom.x, LogoRoom.y, Logo);
}

void TF_Information::CloseClick() {
    Close();
}

void ShowAboutBox() {
    ShowModalOnce(F_Information);
}
