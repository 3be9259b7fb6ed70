/*
 * Fills the text store from a real language file next to the test executable: the lists are
 * created once per suite, cleared and reloaded before each test, and freed after the suite.
 */
#include "real_language.h"

#include "quantities/text_store.h"
#include "toolkit/program_dir.h"

void RealLanguageTest::SetUpTestSuite() {
    CreateTextLists();
}

void RealLanguageTest::TearDownTestSuite() {
    FreeTextLists();
}

void RealLanguageTest::SetUp() {
    Load(LanguageFile());
}

void RealLanguageTest::LoadOtherLanguage() {
    // Any file name other than TolvTextE switches to TolvTextE.
    Load(std::string(LanguageFile()) == "TolvTextE" ? "TolvTextF" : "TolvTextE");
}

void RealLanguageTest::Load(const std::string& fileName) {
    ClearTextLists();
    LanguageFilePath = ExecutableDir() + fileName;
    ASSERT_TRUE(LoadLanguageFile()) << LanguageFilePath;
    ASSERT_GT(TextCount(0), 0) << LanguageFilePath << " is missing or empty";
}
