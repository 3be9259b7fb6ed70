#pragma once

#include "toolkit/spaced_text_label.h"

#include <string>

// A bevelled area with a text of its own; also a container for child widgets.
class Panel : public SpacedTextLabel {
public:
    explicit Panel(QWidget* parent, const std::string& name = {});

    void SetText(const std::string& text);
    std::string Text() const;
    void SetStyle(BevelStyle style);
    void SetAlignment(Align align);
    void SetLayout(Layout layout);
    void SetMargin(int margin);
    void SetWrapText(bool wrap);

private:
    void Realign();

    Align align_ = Align::Centre;
    Layout layout_ = Layout::Centre;
};
