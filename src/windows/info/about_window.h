#pragma once

#include "toolkit/form.h"

#include <QPixmap>

class Button;
class Label;

// The about box: made by the file menu, shown modally, freed when closed. Its logo is read
// from the program directory each time the box is made.
class TF_Information : public Form {
public:
    TF_Information();

    // Null when the logo file is missing or no sound bitmap: the box then shows without it.
    QPixmap Logo;
    Label* ProductTitle = nullptr;
    Label* VersionLine = nullptr;
    Label* ToolkitCredit = nullptr;
    Label* CompilerCredit = nullptr;
    Label* DescriptionLine = nullptr;
    Label* UnitsLine = nullptr;
    Button* CloseButton = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintLogo();
    void CloseClick();
};

// The about box while it is shown; nullptr otherwise.
extern TF_Information* F_Information;

// Makes the about box, shows it modally and frees it once closed.
void ShowAboutBox();
