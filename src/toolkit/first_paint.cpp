#include "toolkit/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class FirstPaintMarker : public QObject {
public:
    explicit FirstPaintMarker(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    // The filter sees the paint before the window handles it; the line follows once the event,
    // and the flush to the screen that comes with it, are done.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::fputs("first-paint\n", stdout);
                std::fflush(stdout);
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void MarkFirstPaintWhenAsked(QWidget* window) {
    if (window != nullptr && qEnvironmentVariableIsSet("VK_FIRST_PAINT_MARKER")) {
        new FirstPaintMarker(window);
    }
}
