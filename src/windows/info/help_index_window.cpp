#include "windows/info/help_index_window.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "toolkit/widgets.h"
#include "windows/info/help_page_window.h"

TF_Aide* F_Aide = nullptr;

namespace {

constexpr Bounds WindowBounds = {0, 0, 400, 400};
constexpr int TitleWidth = 350;
// Topic t stands at (TopicLeft, TopicTopStep * (t + 1)): the first one 60 px down, clear of the bar.
constexpr int TopicLeft = 50;
constexpr int TopicTopStep = 30;
constexpr int TopicWidth = 300;

} // namespace

TF_Aide::TF_Aide() : BrowserForm("F_Aide", WindowBounds, TitleWidth) {
    SetTitle(TextItem(HelpIndexList, 0));
    for (int t = 1; t <= static_cast<int>(TopicLabels.size()); ++t) {
        auto* label = new Label(this, "TopicLabel" + std::to_string(t));
        label->SetBounds(TopicLeft, TopicTopStep * (t + 1), TopicWidth, 0);
        label->SetTextColour(LinkColour);
        label->SetTag(t);
        label->OnClick([this, label] { TopicClick(label); });
        TopicLabels[static_cast<std::size_t>(t - 1)] = label;
    }
    LoadTexts();
}

void TF_Aide::LoadTexts() {
    TitleLabel->SetText(TextItem(HelpIndexList, 0));
    for (Label* label : TopicLabels) {
        label->SetText(TextItem(HelpIndexList, label->Tag()));
    }
}

void TF_Aide::TopicClick(const Label* sender) {
    ShowHelpPage(sender->Tag());
}
