#include "windows/notice_window.h"

#include "toolkit/palette.h"
#include "windows/frames/frame_widgets.h"

TF_Avertissement* F_Avertissement = nullptr;

namespace {

constexpr Bounds WindowBounds = {0, 0, 600, 300};
constexpr Bounds FrenchPanelBounds = {10, 10, 285, 260};
constexpr Bounds EnglishPanelBounds = {305, 10, 285, 260};
constexpr Bounds CloseButtonBounds = {550, 272, 24, DefaultHeight};

constexpr const char* FrenchText = "Pour faire fonctionner Velkoran en français, placez le fichier "
                                   "\"TolvTextF\" dans le même répertoire que l'exécutable";
constexpr const char* EnglishText = "To get Velkoran running in English, put the file \"TolvTextE\" "
                                    "in the same directory as the executable";

Panel* MessagePanel(QWidget* parent, const char* name, const Bounds& b, const char* text) {
    auto* panel = new Panel(parent, name);
    panel->SetBounds(b);
    panel->SetStyle(BevelStyle::Raised);
    panel->SetAlignment(Align::Left);
    panel->SetLayout(Layout::Top);
    panel->SetMargin(10);
    panel->SetWrapText(true);
    panel->SetBackgroundColour(Palette::LemonChiffon);
    panel->SetText(text);
    return panel;
}

} // namespace

TF_Avertissement::TF_Avertissement() : Form("F_Avertissement") {
    PlaceWindow(this, WindowBounds);
    SetTitle("Velkoran");
    SetBackgroundColour(Palette::Bisque);
    FrenchPanel = MessagePanel(this, "FrenchPanel", FrenchPanelBounds, FrenchText);
    EnglishPanel = MessagePanel(this, "EnglishPanel", EnglishPanelBounds, EnglishText);
    CloseButton =
        MakeCloseButton(this, "CloseButton", CloseButtonBounds, "stdimg.exit", [this] { CloseClick(); });
}

void TF_Avertissement::CloseClick() {
    Close();
}
