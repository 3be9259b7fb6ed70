#pragma once

#include "toolkit/widget.h"

#include <QPushButton>
#include <functional>
#include <string>

class Button : public Widget<QPushButton> {
public:
    explicit Button(QWidget* parent, const std::string& name = {});

    void SetText(const std::string& text);
    std::string Text() const;
    // The named image (images.h) shown left of the text; an unknown name shows none.
    void SetImageName(const std::string& name);
    std::string ImageName() const { return imageName_; }
    // For a button without text: the image stands this many pixels inside the frame at the
    // left instead of in the middle. Negative (the default) centres it.
    void SetImageMargin(int margin);
    void OnClick(std::function<void()> handler);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string imageName_;
    int imageMargin_ = -1;
};
