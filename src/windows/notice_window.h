#pragma once

#include "toolkit/form.h"
#include "toolkit/widgets.h"

// Shown by the start-up, modally, when neither language file is beside the program: the
// only window whose texts are fixed in the program, in French and in English.
class TF_Avertissement : public Form {
public:
    TF_Avertissement();

    Panel* FrenchPanel = nullptr;
    Panel* EnglishPanel = nullptr;
    Button* CloseButton = nullptr;

private:
    void CloseClick();
};

// The notice while the start-up waits for it; nullptr otherwise.
extern TF_Avertissement* F_Avertissement;
