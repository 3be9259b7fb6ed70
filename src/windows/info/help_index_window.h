#pragma once

#include "base/language_layout.h"
#include "windows/frames/browser_form.h"

#include <array>

// The help index: resident, shown modally from the help menu. A click on one of its eleven
// topics opens that topic's page, modally inside the index's own loop.
class TF_Aide : public BrowserForm {
public:
    TF_Aide();

    // Re-applies the title label and the topic labels after a language switch; the window
    // title keeps the language of construction.
    void LoadTexts() override;

    // Topic t (1 to 11) is TopicLabels[t - 1], with Tag t.
    std::array<Label*, HelpTopicCount> TopicLabels{};

private:
    void TopicClick(const Label* sender);
};

// The resident help index from start-up to shut-down; nullptr otherwise.
extern TF_Aide* F_Aide;
