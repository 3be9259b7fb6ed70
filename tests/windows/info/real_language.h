#pragma once

#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// The program's own language files, as the build writes them next to the executable.
struct Language {
    const char* name;
    const char* fileName;
};

inline void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

inline constexpr Language French{"French", "TolvTextF"};
inline constexpr Language English{"English", "TolvTextE"};
inline constexpr Language Languages[] = {French, English};

// The directory of the built program, with its trailing '/'.
std::string BuiltProgramDir();

// Empties the store and fills it from the real file of language; fails the test when the file
// is missing or unusable.
void LoadRealLanguage(const Language& language);

// Each test runs with one real language file in the store and the program's images registered.
class RealLanguageTest : public testing::TestWithParam<Language> {
protected:
    void SetUp() override;
};

// A window shown modally that a failing test leaves open is closed after a while, innermost
// first, so the test ends instead of waiting for ever.
class ModalSafety {
public:
    ModalSafety();

private:
    QTimer timer_;
};
