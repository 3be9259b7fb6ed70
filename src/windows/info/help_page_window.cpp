#include "windows/info/help_page_window.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "toolkit/widgets.h"
#include "toolkit/modal_once.h"

TF_PageAide* F_PageAide = nullptr;

namespace {

constexpr Bounds WindowBounds = {0, 0, 400, 300};
constexpr int TitleWidth = 350;
constexpr Bounds TextLabelBounds = {20, 60, 360, 220};

} // namespace

TF_PageAide::TF_PageAide() : BrowserForm("F_PageAide", WindowBounds, TitleWidth) {
    TitleLabel->SetText(" ");
    TextLabel = new Label(this, "TextLabel");
    TextLabel->SetBounds(TextLabelBounds);
    TextLabel->SetAlignment(Align::Left);
    TextLabel->SetLayout(Layout::Top);
    TextLabel->SetWrapText(true);
    TextLabel->SetTextColour(LinkColour);
}

void TF_PageAide::FormShow() {
    const std::string& title = TextItem(HelpIndexList, Topic);
    SetTitle(title);
    TitleLabel->SetText(title);
    if (Topic >= 1 && Topic <= HelpTopicCount) {
        TextLabel->SetText(TextItem(HelpIndexList + Topic, 0));
    }
}

void ShowHelpPage(int topic) {
    ShowModalOnce<TF_PageAide>(F_PageAide, [topic](TF_PageAide& page) { page.Topic = topic; });
}
