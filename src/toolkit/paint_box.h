#pragma once

#include "report/canvas.h"
#include "toolkit/widget.h"

#include <QWidget>
#include <functional>
#include <string>

// An area that draws nothing of its own: at every paint its handler draws on it through the
// report's Canvas interface (toolkit/qpainter_canvas.h), one pixel to a point. The background
// colour, when set, is filled first.
class PaintBox : public Widget<QWidget> {
public:
    explicit PaintBox(QWidget* parent, const std::string& name = {});

    // A handler that throws is reported once through the handler guard, after the painting has
    // ended, and is not called again until OnPaint gives one anew: it would fail at every
    // repaint, and the error dialog itself makes the box repaint.
    void OnPaint(std::function<void(Canvas&)> handler);
    // Asks for a paint soon.
    void Invalidate() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(Canvas&)> onPaint_;
};
