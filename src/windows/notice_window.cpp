#include "windows/notice_window.h"

TF_Avertissement* F_Avertissement = nullptr;

namespace {

struct Bounds {
    int x, y, w, h;
};

constexpr Bounds kWindow = {0, 0, 600, 300};
constexpr Bounds kFrenchPanel = {10, 10, 285, 260};
constexpr Bounds kEnglishPanel = {305, 10, 285, 260};
constexpr Bounds kCloseButton = {550, 272, 24, kDefaultHeight};

constexpr std::uint32_t kBackground = 0xFFE4C4;
constexpr std::uint32_t kPanelBackground = 0xFFFACD;
constexpr std::uint32_t kCloseBackground = 0xFF4500;

constexpr const char* kFrenchText = "Pour faire fonctionner Velkoran en français, placez le fichier "
                                    "\"TolvTextF\" dans le même répertoire que l'exécutable";
constexpr const char* kEnglishText = "To get Velkoran running in English, put the file \"TolvTextE\" "
                                     "in the same directory as the executable";

Panel* MessagePanel(QWidget* parent, const char* name, const Bounds& b, const char* text) {
    auto* panel = new Panel(parent, name);
    panel->SetBounds(b.x, b.y, b.w, b.h);
    panel->SetStyle(BevelStyle::Raised);
    panel->SetAlignment(Align::Left);
    panel->SetLayout(Layout::Top);
    panel->SetMargin(10);
    panel->SetWrapText(true);
    panel->SetBackgroundColour(kPanelBackground);
    panel->SetText(text);
    return panel;
}

} // namespace

TF_Avertissement::TF_Avertissement() : Form("F_Avertissement") {
    SetBounds(kWindow.x, kWindow.y, kWindow.w, kWindow.h);
    SetTitle("Velkoran");
    SetSizeable(false);
    SetBackgroundColour(kBackground);
    CentreOnScreen();
    FrenchPanel = MessagePanel(this, "FrenchPanel", kFrenchPanel, kFrenchText);
    EnglishPanel = MessagePanel(this, "EnglishPanel", kEnglishPanel, kEnglishText);
    CloseButton = new Button(this, "CloseButton");
    CloseButton->SetBounds(kCloseButton.x, kCloseButton.y, kCloseButton.w, kCloseButton.h);
    CloseButton->SetBackgroundColour(kCloseBackground);
    CloseButton->SetImageName("stdimg.exit");
    CloseButton->OnClick([this] { CloseClick(); });
}

void TF_Avertissement::CloseClick() {
    Close();
}
