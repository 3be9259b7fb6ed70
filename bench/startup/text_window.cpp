// The second yardstick of the start-up benchmark: the least a program whose first paint shows
// text pays. Qt brought up, one window of the main window's size with a menu bar of nine menus
// and one label, finished by the same first-paint line as the program. Qt's own fonts and style:
// what it measures is the first text drawn, whatever the font.
#include "toolkit/first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Velkoran");
    window.setFixedSize(1024, 768);
    for (const char* title : {"Fichier", "Espace", "Mécanique", "Fluides", "Électricité", "Lumière",
                              "Rayonnements", "Tables", "Aide"}) {
        window.menuBar()->addMenu(QString::fromUtf8(title));
    }
    window.setCentralWidget(new QLabel(QString::fromUtf8("Conversion d’unités"), &window));
    MarkFirstPaintWhenAsked(&window);
    window.show();
    return QApplication::exec();
}
