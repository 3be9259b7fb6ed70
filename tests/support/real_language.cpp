#include "real_language.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"

#include <cstdlib>
#include <filesystem>

const Language& OtherLanguage(const Language& language) {
    return std::string(language.fileName) == French.fileName ? English : French;
}

std::string BuiltProgramDir() {
    if (const char* dir = std::getenv("VK_BIN_DIR"); dir != nullptr && *dir != '\0') {
        return std::string(dir) + "/";
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string() + "/";
}

void LoadRealLanguage(const Language& language) {
    CreateTextLists();
    ClearTextLists();
    const std::string dir = BuiltProgramDir();
    ASSERT_FALSE(dir.empty()) << "VK_BIN_DIR names the directory of the language files";
    LanguageFilePath = dir + language.fileName;
    ASSERT_TRUE(LoadLanguageFile()) << LanguageFilePath;
    ASSERT_GT(TextCount(MenuBarList), 0) << LanguageFilePath << " is missing or empty";
}

void RealLanguageFixture::TearDownTestSuite() {
    FreeTextLists();
}

void RealLanguageFixture::SetUp() {
    LoadRealLanguage(TestLanguage());
}

void RealLanguageFixture::LoadOtherLanguage() {
    LoadRealLanguage(OtherLanguage(TestLanguage()));
}
