#pragma once

#include "fixture_language.h"
#include "real_language.h"
#include "temp_dir.h"
#include "toolkit/seam_recorder.h"
#include "windows/velkoran_window.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The resident window the global of that name holds now, nullptr when none.
Form* ResidentNamed(std::string_view name);
// What a user reads on the child widget of window named widget: a label's, panel's or button's
// text; with an empty name the window's title bar. Fails the test for a widget that is not there.
std::string ShownText(const Form* window, const std::string& widget);
// The tool tip of the child widget of window named widget.
std::string ShownHint(const Form* window, const std::string& widget);

// A program directory of its own for each test, the seams recorded, and the program's
// globals as a fresh process holds them.
class ProgramTest : public testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    void PutLanguage(char letter) {
        WriteBytes(dir.File(letter == 'E' ? "TolvTextE" : "TolvTextF"), FixtureLanguage(letter));
    }
    // The program's own file of language, as the build writes it, in the program directory.
    void PutRealLanguage(const Language& language);
    void PutSettings(const Bytes& bytes) { WriteBytes(dir.File("velkoran.dat"), bytes); }
    std::optional<Bytes> Settings() const;

    // Constructs the main window as the program does, with dir as the program directory.
    TF_Velkoran& Start();
    // Both fixture files present, no settings file: the program starts in French.
    void StartWithBothLanguages();
    // The program's own two language files present, and a settings file that chooses letter.
    void StartWithRealLanguages(char letter);
    // Closes the main window through its close box; true when it announced the end.
    bool CloseMainWindow();

    TempDir dir;
    SeamRecorder seams;
    std::unique_ptr<TF_Velkoran> window;
    std::unique_ptr<QSignalSpy> closedSpy;
};
