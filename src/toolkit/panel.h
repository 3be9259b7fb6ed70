#pragma once

#include "toolkit/spaced_text_label.h"

#include <string>

// A bevelled area with a text of its own, centred both ways unless told otherwise; also a
// container for child widgets.
class Panel : public SpacedTextLabel {
public:
    explicit Panel(QWidget* parent, const std::string& name = {});

    void SetStyle(BevelStyle style);
    void SetMargin(int margin);
};
