#pragma once

#include "fixture_language.h"
#include "temp_dir.h"
#include "toolkit/seams.h"
#include "windows/velkoran_window.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A program directory of its own for each test, the seams recorded, and the program's
// globals as a fresh process holds them.
class ProgramTest : public testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    void PutLanguage(char letter) {
        WriteBytes(dir.File(letter == 'E' ? "TolvTextE" : "TolvTextF"), FixtureLanguage(letter));
    }
    void PutSettings(const Bytes& bytes) { WriteBytes(dir.File("velkoran.dat"), bytes); }
    std::optional<Bytes> Settings() const;

    // Constructs the main window as the program does, with dir as the program directory.
    TF_Velkoran& Start();
    // Both fixture files present, no settings file: the program starts in French.
    void StartWithBothLanguages();
    // Closes the main window through its close box; true when it announced the end.
    bool CloseMainWindow();

    TempDir dir;
    SeamRecorder seams;
    std::unique_ptr<TF_Velkoran> window;
    std::unique_ptr<QSignalSpy> closedSpy;
};
