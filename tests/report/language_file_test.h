#pragma once

#include "quantities/text_store.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

// A test of the texts of one real language file, named by the test's parameter ("TolvTextE",
// "TolvTextF"), loaded from the build's directory (VK_BIN_DIR) into the text lists.
class LanguageFileTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const char* dir = std::getenv("VK_BIN_DIR");
        ASSERT_NE(dir, nullptr) << "VK_BIN_DIR names the directory of the language files";
        CreateTextLists();
        ClearTextLists();
        LanguageFilePath = std::string(dir) + "/" + GetParam();
        ASSERT_TRUE(LoadLanguageFile()) << LanguageFilePath;
        ASSERT_GT(TextCount(QuantityFirstList(0)), 0) << LanguageFilePath << " is missing or empty";
    }
    void TearDown() override { FreeTextLists(); }
};
