#pragma once

#include "toolkit/widget.h"

#include <QFrame>
#include <string>

enum class BevelShape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine, Spacer };

// The shadow of Qt's frame that draws a style: a bevel's, a panel's.
QFrame::Shadow FrameShadowOf(BevelStyle style);

// A frame without text, used as a bar or a box around other widgets.
class Bevel : public Widget<QFrame> {
public:
    explicit Bevel(QWidget* parent, const std::string& name = {});

    void SetShape(BevelShape shape);
    void SetStyle(BevelStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyFrame();

    BevelShape shape_ = BevelShape::Box;
    BevelStyle style_ = BevelStyle::Raised;
};
