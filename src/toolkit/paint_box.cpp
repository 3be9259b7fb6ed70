#include "toolkit/paint_box.h"

#include "toolkit/handler.h"
#include "toolkit/qpainter_canvas.h"

#include <QPainter>
#include <exception>

PaintBox::PaintBox(QWidget* parent, const std::string& name) : Widget<QWidget>(parent) {
    SetName(name);
}

void PaintBox::OnPaint(std::function<void(Canvas&)> handler) {
    onPaint_ = std::move(handler);
    update();
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (!onPaint_) {
        return;
    }
    std::exception_ptr failure;
    {
        QPainter painter(this);
        QPainterCanvas canvas(painter);
        try {
            onPaint_(canvas);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        onPaint_ = nullptr;
        RunGuarded([&] { std::rethrow_exception(failure); });
    }
}
