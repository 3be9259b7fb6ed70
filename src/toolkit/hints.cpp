#include "toolkit/hints.h"

#include <QApplication>
#include <QEvent>

namespace {

bool hintsEnabled = true;

class HintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && !hintsEnabled) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void InstallFilterOnce() {
    static HintFilter* filter = nullptr;
    if (filter == nullptr && qApp != nullptr) {
        filter = new HintFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace

void SetHintsEnabled(bool enabled) {
    InstallFilterOnce();
    hintsEnabled = enabled;
}

bool HintsShown() {
    return hintsEnabled;
}
