#include "browser_fixture.h"

#include "toolkit/program_dir.h"

#include <cstring>

void RealLanguage::Load(const char* fileName) {
    ClearTextLists();
    LanguageFilePath = ExecutableDir() + fileName;
    ASSERT_TRUE(LoadLanguageFile()) << LanguageFilePath;
    ASSERT_GT(TextCount(0), 0) << LanguageFilePath << " is missing or empty";
}

const char* RealLanguage::OtherLanguage() const {
    return std::strcmp(GetParam(), "TolvTextE") == 0 ? "TolvTextF" : "TolvTextE";
}
