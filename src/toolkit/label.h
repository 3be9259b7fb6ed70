#pragma once

#include "toolkit/spaced_text_label.h"

#include <functional>
#include <string>

// Left-aligned, its text at the top, unless told otherwise. Its height is never less than one line
// of its font.
class Label : public SpacedTextLabel {
public:
    explicit Label(QWidget* parent, const std::string& name = {});

    void SetBounds(int x, int y, int w, int h) override;
    using SpacedTextLabel::SetBounds;
    // An auto-sized label takes the width of its text at each SetText.
    void SetAutoSize(bool autoSize);
    // Makes the label clickable; the handler runs on a left click released over it.
    void OnClick(std::function<void()> handler);

protected:
    void TextChanged() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FitText();

    bool autoSize_ = false;
    bool pressed_ = false;
    std::function<void()> onClick_;
};
