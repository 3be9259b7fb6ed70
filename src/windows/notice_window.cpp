#include "windows/notice_window.h"

TF_Avertissement* F_Avertissement = nullptr;

namespace {

constexpr Bounds WindowBounds = {0, 0, 600, 300};
constexpr Bounds FrenchPanelBounds = {10, 10, 285, 260};
constexpr Bounds EnglishPanelBounds = {305, 10, 285, 260};
constexpr Bounds CloseButtonBounds = {550, 272, 24, DefaultHeight};

constexpr std::uint32_t Background = 0xFFE4C4;
constexpr std::uint32_t PanelBackground = 0xFFFACD;
constexpr std::uint32_t CloseBackground = 0xFF4500;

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
    panel->SetBackgroundColour(PanelBackground);
    panel->SetText(text);
    return panel;
}

} // namespace

TF_Avertissement::TF_Avertissement() : Form("F_Avertissement") {
    SetBounds(WindowBounds);
    SetTitle("Velkoran");
    SetSizeable(false);
    SetBackgroundColour(Background);
    CentreOnScreen();
    FrenchPanel = MessagePanel(this, "FrenchPanel", FrenchPanelBounds, FrenchText);
    EnglishPanel = MessagePanel(this, "EnglishPanel", EnglishPanelBounds, EnglishText);
    CloseButton = new Button(this, "CloseButton");
    CloseButton->SetBounds(CloseButtonBounds);
    CloseButton->SetBackgroundColour(CloseBackground);
    CloseButton->SetImageName("stdimg.exit");
    CloseButton->OnClick([this] { CloseClick(); });
}

void TF_Avertissement::CloseClick() {
    Close();
}
