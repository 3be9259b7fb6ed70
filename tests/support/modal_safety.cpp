#include "modal_safety.h"

#include "toolkit/form.h"

ModalSafety::ModalSafety() {
    QObject::connect(&timer_, &QTimer::timeout, [] { Form::CloseRunningModalForm(); });
    timer_.start(10000);
}
