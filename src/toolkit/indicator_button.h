#pragma once

#include "toolkit/widget.h"

#include <QString>
#include <string>

// Room that a check box or radio button gives its indicator beside the text.
inline constexpr int IndicatorRoom = 24;

// What check boxes and radio buttons share: a caption beside an indicator, and a width that can
// follow the caption. Font "#Label1".
template <class Base>
class IndicatorButton : public Widget<Base> {
public:
    using Widget<Base>::Widget;

    void SetBounds(int x, int y, int w, int h) override {
        Widget<Base>::SetBounds(x, y, w, h);
        FitText();
    }
    using Widget<Base>::SetBounds;
    void SetText(const std::string& text) {
        this->setText(QString::fromStdString(text));
        FitText();
    }
    std::string Text() const { return this->text().toStdString(); }
    // An auto-sized button is as wide as its text and IndicatorRoom, at each SetText: a caption
    // that changes with the language is never cut.
    void SetAutoSize(bool autoSize) {
        autoSize_ = autoSize;
        FitText();
    }
    bool AutoSize() const { return autoSize_; }

private:
    void FitText() {
        if (autoSize_) {
            this->resize(this->TextWidth(Text()) + IndicatorRoom, this->height());
        }
    }

    bool autoSize_ = false;
};
