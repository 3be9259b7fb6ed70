#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// The program's own language files, as the build writes them next to the executables.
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

const Language& OtherLanguage(const Language& language);

// The directory of the built program, with its trailing '/': VK_BIN_DIR, which CTest sets, else
// the directory of the running test, where the build puts the language files too.
std::string BuiltProgramDir();

// Empties the text store and fills it from the real file of language; fails the test when the
// file is missing or unusable.
void LoadRealLanguage(const Language& language);

// Each test runs with the real file of TestLanguage() in the text store, which is freed when the
// suite ends.
class RealLanguageFixture : public testing::Test {
protected:
    static void TearDownTestSuite();
    void SetUp() override;

    virtual const Language& TestLanguage() const = 0;
    // Reloads the store from the other language's file, as a language switch does.
    void LoadOtherLanguage();
};

// The usual case: the language is the test's parameter (instantiate with VK_BOTH_LANGUAGES).
class RealLanguageTest : public RealLanguageFixture, public testing::WithParamInterface<Language> {
protected:
    const Language& TestLanguage() const override { return GetParam(); }
};

// Runs each test of Suite once with each real language file, named after the language.
#define VK_BOTH_LANGUAGES(Suite)                                                                             \
    INSTANTIATE_TEST_SUITE_P(BothLanguages, Suite, testing::ValuesIn(Languages),                             \
                             [](const testing::TestParamInfo<Language>& info) { return info.param.name; })
