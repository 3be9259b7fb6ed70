#include "windows/velkoran_window.h"

#include <QGuiApplication>
#include <QScreen>

TF_Velkoran::TF_Velkoran() {
    setObjectName("F_Velkoran");
    setWindowTitle("Velkoran");
    setFixedSize(1024, 768);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}
