#pragma once

#include <QTimer>

// A window shown modally that a failing test leaves open is closed after a while, innermost
// first, so the test ends instead of waiting for ever.
class ModalSafety {
public:
    ModalSafety();

private:
    QTimer timer_;
};
