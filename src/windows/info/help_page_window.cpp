#include "windows/info/help_page_window.h"

#include "quantities/text_store.h"
#include "toolkit/widgets.h"
#include "windows/info/modal_once.h"

TF_PageAide* F_PageAide = nullptr;

namespace {

constexpr int WindowHeight = 300;
constexpr Bounds TextLabelBounds = {20, 60, 360, 220};

constexpr std::uint32_t TextColour = 0x008000;

// Item t of this list titles topic t; list HelpList + t holds its page in item 0.
constexpr int HelpList = 284;
constexpr int FirstTopic = 1;
constexpr int LastTopic = 11;

} // namespace

TF_PageAide::TF_PageAide() : HelpWindow("F_PageAide", WindowHeight) {
    TitleLabel->SetText(" ");
    TextLabel = new Label(this, "TextLabel");
    TextLabel->SetBounds(TextLabelBounds);
    TextLabel->SetAlignment(Align::Left);
    TextLabel->SetLayout(Layout::Top);
    TextLabel->SetWrapText(true);
    TextLabel->SetTextColour(TextColour);
}

void TF_PageAide::FormShow() {
    const std::string& title = TextItem(HelpList, Topic);
    SetTitle(title);
    TitleLabel->SetText(title);
    if (Topic >= FirstTopic && Topic <= LastTopic) {
        TextLabel->SetText(TextItem(HelpList + Topic, 0));
    }
}

void ShowHelpPage(int topic) {
    ShowModalOnce<TF_PageAide>(F_PageAide, [topic](TF_PageAide& page) { page.Topic = topic; });
}
