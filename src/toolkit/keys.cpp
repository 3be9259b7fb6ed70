#include "toolkit/keys.h"

#include <QKeyEvent>

int ToolkitKeyCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_F1:
        return KeyF1;
    case Qt::Key_Return:
        return KeyReturn;
    case Qt::Key_Enter:
        return KeyKeypadEnter;
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Right:
        return KeyRight;
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() == 1 && text.at(0).isPrint()) {
        return text.at(0).unicode();
    }
    return 0x01000000 + (event.key() & 0x00FFFFFF);
}
