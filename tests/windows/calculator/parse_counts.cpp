#include "parse_counts.h"

#include <string_view>

namespace {

ParseCounts counts;

} // namespace

// The names the linker's --wrap gives the parsers and their wrappers: __real_X is base's
// function X, and every call to X from another object file reaches __wrap_X.
long double RealParseNumber(std::string_view text) __asm__(
    "__real__Z11ParseNumberSt17basic_string_viewIcSt11char_traitsIcEE");
long double RealParseShownNumber(std::string_view text) __asm__(
    "__real__Z16ParseShownNumberSt17basic_string_viewIcSt11char_traitsIcEE");
long double CountedParseNumber(std::string_view text) __asm__(
    "__wrap__Z11ParseNumberSt17basic_string_viewIcSt11char_traitsIcEE");
long double CountedParseShownNumber(std::string_view text) __asm__(
    "__wrap__Z16ParseShownNumberSt17basic_string_viewIcSt11char_traitsIcEE");

long double CountedParseNumber(std::string_view text) {
    ++counts.numbers;
    return RealParseNumber(text);
}

long double CountedParseShownNumber(std::string_view text) {
    ++counts.shownNumbers;
    return RealParseShownNumber(text);
}

ParseCounts CountedParses() {
    return counts;
}

void ResetParseCounts() {
    counts = {};
}
