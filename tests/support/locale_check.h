#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A locale run proves nothing if the French locale silently failed to load: when the run asks
// for a decimal comma, insist on having one before any test runs.
inline bool DecimalCommaAsExpected() {
    if (std::getenv("VK_EXPECT_DECIMAL_COMMA") == nullptr) {
        return true;
    }
    const char* point = std::localeconv()->decimal_point;
    if (std::strcmp(point, ",") != 0) {
        std::fprintf(stderr, "the French locale is not active (decimal point \"%s\")\n", point);
        return false;
    }
    return true;
}
