#include "toolkit/keys.h"

#include <QKeyEvent>

int ToolkitKeyCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_F1:
        return kKeyF1;
    case Qt::Key_Return:
        return kKeyReturn;
    case Qt::Key_Enter:
        return kKeyKeypadEnter;
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Down:
        return kKeyDown;
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Right:
        return kKeyRight;
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() == 1 && text.at(0).isPrint()) {
        return text.at(0).unicode();
    }
    return 0x01000000 + (event.key() & 0x00FFFFFF);
}
