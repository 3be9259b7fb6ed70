#pragma once

#include "toolkit/spaced_text_label.h"

#include <functional>
#include <string>

// Font "#Label1" unless given another. Its height is never less than one line of its font.
class Label : public SpacedTextLabel {
public:
    explicit Label(QWidget* parent, const std::string& name = {});

    void SetBounds(int x, int y, int w, int h) override;
    using SpacedTextLabel::SetBounds;
    void SetText(const std::string& text);
    std::string Text() const;
    // An auto-sized label takes the width of its text at each SetText.
    void SetAutoSize(bool autoSize);
    void SetAlignment(Align align);
    void SetLayout(Layout layout);
    void SetWrapText(bool wrap);
    // Makes the label clickable; the handler runs on a left click released over it.
    void OnClick(std::function<void()> handler);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Realign();
    void FitText();

    bool autoSize_ = false;
    Align align_ = Align::Left;
    Layout layout_ = Layout::Top;
    bool pressed_ = false;
    std::function<void()> onClick_;
};
