// The yardstick of the start-up benchmark: Qt brought up and one empty window of the main
// window's size shown, finished by the same first-paint line as the program.
#include "toolkit/first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Velkoran");
    window.setFixedSize(1024, 768);
    MarkFirstPaintWhenAsked(&window);
    window.show();
    return QApplication::exec();
}
