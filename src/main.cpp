#include <QApplication>

#include "windows/velkoran_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TF_Velkoran mainWindow;
    mainWindow.show();
    return app.exec();
}
