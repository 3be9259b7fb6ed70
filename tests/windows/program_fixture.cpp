#include "program_fixture.h"

#include "windows/calculator/calcul_window.h"
#include "quantities/unite.h"

#include <filesystem>

ProgramTest::ProgramTest() {
    LanguageLetter = 0;
    HintsEnabled = false;
    PreselectedUnit = 0;
    CurrentQuantity.reset();
    for (auto& aux : AuxQuantities) {
        aux.reset();
    }
}

ProgramTest::~ProgramTest() {
    window.reset();
    CurrentQuantity.reset();
    for (auto& aux : AuxQuantities) {
        aux.reset();
    }
}

std::optional<Bytes> ProgramTest::Settings() const {
    if (!std::filesystem::exists(dir.File("velkoran.dat"))) {
        return std::nullopt;
    }
    return ReadBytes(dir.File("velkoran.dat"));
}

TF_Velkoran& ProgramTest::Start() {
    window = std::make_unique<TF_Velkoran>(dir.PathWithSeparator());
    closedSpy = std::make_unique<QSignalSpy>(window.get(), &TF_Velkoran::Closed);
    window->Show();
    return *window;
}

void ProgramTest::StartWithBothLanguages() {
    PutLanguage('F');
    PutLanguage('E');
    Start();
    ASSERT_TRUE(window->StartedOk());
}

bool ProgramTest::CloseMainWindow() {
    window->close();
    return closedSpy->count() == 1;
}
