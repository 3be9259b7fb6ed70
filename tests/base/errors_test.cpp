#include "base/errors.h"

#include <gtest/gtest.h>

TEST(Errors, MessagesNameWhatFailed) {
    struct Case {
        const char* name;
        std::string message;
        const char* expected;
    };
    const Case cases[] = {
        {"list index", ListIndexError(7).what(), "List index (7) out of bounds"},
        {"negative list index", ListIndexError(-1).what(), "List index (-1) out of bounds"},
        {"integer", InvalidIntegerError("abc").what(), "\"abc\" is an invalid integer"},
        {"float", InvalidFloatError("1,5").what(), "\"1,5\" is an invalid float"},
        {"open", FileOpenError("/x/TolvTextF").what(), "Unable to open file \"/x/TolvTextF\""},
        {"create", FileCreateError("velkoran.tmp").what(), "Unable to create file \"velkoran.tmp\""},
        {"read", StreamReadError().what(), "Stream read error"},
        {"write", StreamWriteError().what(), "Stream write error"},
        {"division", DivisionByZeroError().what(), "Division by zero"},
        {"overflow", FloatOverflowError().what(), "Floating point overflow"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.message, c.expected) << c.name;
    }
}
