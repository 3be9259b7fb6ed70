#include "locale_check.h"

#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Take the environment's locale as Qt does at start-up, so a number that follows it shows.
    std::setlocale(LC_ALL, "");
    if (!DecimalCommaAsExpected()) {
        return 2;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
