#pragma once

#include <gtest/gtest.h>
#include <string>

// The text store filled from one of the real language files next to the test (TolvTextE or
// TolvTextF, as LanguageFile names it), as the program loads it.
class RealLanguageTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    virtual const char* LanguageFile() const = 0;
    // Reloads the store from the other language's file, as a language switch does.
    void LoadOtherLanguage();
    // Reloads the store from fileName.
    static void Load(const std::string& fileName);
};
