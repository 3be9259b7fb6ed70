#pragma once

#include "windows/frames/browser_form.h"

// One help page, made for one topic of the help index and freed when closed. Every showing
// reads its title and text anew from the text store.
class TF_PageAide : public BrowserForm {
public:
    TF_PageAide();

    Label* TextLabel = nullptr;
    // 1 to 11, set by the opener before the page is shown.
    int Topic = 0;

protected:
    void FormShow() override;
};

// The help page while it is shown; nullptr otherwise.
extern TF_PageAide* F_PageAide;

// Makes the page of topic, shows it modally and frees it once closed.
void ShowHelpPage(int topic);
