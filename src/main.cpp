#include "toolkit/dialogs.h"
#include "toolkit/first_paint.h"
#include "toolkit/handler.h"
#include "toolkit/program_dir.h"
#include "windows/velkoran_window.h"

#include <QApplication>
#include <exception>

namespace {

int RunApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        F_Velkoran = new TF_Velkoran(ExecutableDir());
    } catch (const std::exception& e) {
        ShowError("Velkoran", e.what());
        return 1;
    }
    // The main window's closing ends the program, even while another window is still open.
    QObject::connect(F_Velkoran, &TF_Velkoran::Closed, &app, &QCoreApplication::quit);
    MarkFirstPaintWhenAsked(F_Velkoran);
    int result = 0;
    RunGuarded([&] {
        F_Velkoran->Show();
        result = QApplication::exec();
    });
    delete F_Velkoran;
    F_Velkoran = nullptr;
    return result;
}

} // namespace

int main(int argc, char** argv) {
    return RunApplication(argc, argv);
}
