#include "quantities/number_format.h"

#include "base/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks the decimal grammar from `pos` to the end and gives the text that from_chars takes.
// Returns false when anything is left over or a part lacks its digits.
bool ScanDecimal(std::string_view text, std::size_t pos, std::string_view& number, bool& negative) {
    negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t start = pos;
    std::size_t digits = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
        ++digits;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            ++pos;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        std::size_t exponentDigits = 0;
        while (pos < text.size() && IsDigit(text[pos])) {
            ++pos;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    if (pos != text.size()) {
        return false;
    }
    number = text.substr(start);
    return true;
}

// Whether a grammar-checked decimal text that from_chars found out of range is large rather
// than tiny: its decimal exponent decides, from_chars leaving the value untouched in both cases.
bool BeyondLargest(std::string_view number) {
    long long exponent = 0;
    const auto mark = number.find_first_of("eE");
    if (mark != std::string_view::npos) {
        std::string_view e = number.substr(mark + 1);
        if (!e.empty() && e.front() == '+') {
            e.remove_prefix(1);
        }
        // Clamped: a longer exponent changes nothing but could overflow the count.
        bool negative = !e.empty() && e.front() == '-';
        if (negative) {
            e.remove_prefix(1);
        }
        for (char c : e) {
            exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
        }
        if (negative) {
            exponent = -exponent;
        }
        number = number.substr(0, mark);
    }
    long long position = 0;
    bool seenPoint = false;
    for (char c : number) {
        if (c == '.') {
            seenPoint = true;
        } else if (c != '0') {
            return position + exponent > 0;
        } else if (seenPoint) {
            --position;
        }
        if (!seenPoint && c != '.') {
            ++position;
        }
    }
    return false;
}

// A grammar-checked unsigned decimal text; false when it lies beyond the extended range.
// A value too small for the range reads as 0.
bool ConvertDecimal(std::string_view number, bool negative, long double& value) {
    long double magnitude = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (end != number.data() + number.size()) {
        return false;
    }
    if (ec == std::errc::result_out_of_range) {
        if (BeyondLargest(number)) {
            return false;
        }
        magnitude = 0;
    } else if (ec != std::errc()) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

long double PowerOfTen(int e) {
    long double p = 1;
    long double base = 10;
    while (e > 0) {
        if (e & 1) {
            p *= base;
        }
        base *= base;
        e >>= 1;
    }
    return p;
}

std::string IntText(int value) {
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return std::string(buffer, end);
}

} // namespace

std::int32_t RepeatedProduct(std::int32_t a, std::int32_t b) {
    if (b <= 1) {
        return b;
    }
    // Wraps as the 32-bit original does instead of overflowing into undefined behaviour.
    std::uint32_t product = 1;
    for (std::int32_t i = b; i > 1; --i) {
        product *= static_cast<std::uint32_t>(a);
    }
    return static_cast<std::int32_t>(product);
}

std::int32_t Pow10(std::int32_t n) {
    return RepeatedProduct(10, n);
}

long double RoundDigits(int n, long double x) {
    const long double p = static_cast<long double>(Pow10(n));
    return std::trunc(x * p + 0.5L) / p;
}

bool IsDigitOrDot(char c) {
    return c == '.' || IsDigit(c);
}

void DeleteLastChar(std::string& text) {
    if (!text.empty()) {
        text.pop_back();
    }
}

std::string FormatFixed(int digits, int decimals, long double x) {
    (void)digits; // only sets a minimum field width, and the blanks are trimmed again
    std::string sign;
    if (!(x >= 0)) {
        sign = "-";
        x = -x;
    }
    int d = decimals < 0 ? 0 : decimals;
    if (x > 0 && x < 1) {
        long double copy = x;
        while (copy < 1) {
            copy *= 10;
            ++d;
        }
    }
    char small[96];
    std::string text;
    auto [end, ec] = std::to_chars(small, small + sizeof small, x, std::chars_format::fixed, d);
    if (ec == std::errc()) {
        text.assign(small, end);
    } else {
        // The integer part of the largest extended value has 4933 digits.
        text.assign(static_cast<std::size_t>(d) + 4940, '\0');
        const auto large =
            std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::fixed, d);
        if (large.ec != std::errc()) {
            return sign + "0";
        }
        text.resize(static_cast<std::size_t>(large.ptr - text.data()));
    }
    const auto point = text.find('.');
    if (point != std::string::npos && point + 1 != text.size()) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return sign + text;
}

std::string FormatNumber(int digits, bool forceExponent, long double x) {
    const int n = digits < 1 ? 1 : digits;
    if (std::isnan(x)) {
        return "NaN";
    }
    bool negative = false;
    if (!(x >= 0)) {
        negative = true;
        x = -x;
    }
    if (std::isinf(x)) {
        return negative ? "-INF" : "INF";
    }
    std::string text;
    if (x == 0) {
        text = FormatFixed(n, n, 0);
    } else {
        const int d = n - 1;
        int e = 0;
        if (x < 1) {
            while (x < 1) {
                x *= 10;
                ++e;
            }
            if (RoundDigits(n, x) == 10) {
                x = 1;
                --e;
            }
            x = ParseNumber(FormatFixed(n, d, x));
            const bool exponentForm = forceExponent || e > 6;
            if (!exponentForm) {
                for (int i = 0; i < e; ++i) {
                    x /= 10;
                }
            }
            text = FormatFixed(n, d, x);
            if (exponentForm) {
                text += " E-" + IntText(e);
            }
        } else {
            while (x >= 10) {
                x /= 10;
                ++e;
            }
            if (RoundDigits(n, x) == 10) {
                x = 1;
                ++e;
            }
            x = ParseNumber(FormatFixed(n, d, x));
            const bool exponentForm = forceExponent || e > 6;
            if (!exponentForm) {
                for (int i = 0; i < e; ++i) {
                    x *= 10;
                }
            }
            text = FormatFixed(n, d, x);
            if (exponentForm) {
                text += " E " + IntText(e);
            }
        }
    }
    return negative ? "-" + text : text;
}

long double ParseNumber(std::string_view text) {
    if (text.size() > 255) {
        return 0;
    }
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    std::string_view number;
    bool negative = false;
    long double value = 0;
    if (!ScanDecimal(text, pos, number, negative) || !ConvertDecimal(number, negative, value)) {
        return 0;
    }
    return value;
}

long double ParseShownNumber(std::string_view text) {
    std::size_t mark = text.find(" E-");
    bool negativeExponent = true;
    if (mark == std::string_view::npos) {
        mark = text.find(" E ");
        negativeExponent = false;
    }
    if (mark == std::string_view::npos) {
        return ParseNumber(text);
    }
    const std::string_view exponentText = text.substr(mark + 3);
    int exponent = 0;
    const auto [end, ec] =
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (exponentText.empty() || !IsDigit(exponentText.front()) || ec != std::errc() ||
        end != exponentText.data() + exponentText.size() || exponent > 5000) {
        return 0;
    }
    const long double mantissa = ParseNumber(text.substr(0, mark));
    // Dividing by an exact power of ten keeps 1.2345 E-7 as close as a plain text would be.
    const long double scale = PowerOfTen(exponent);
    return negativeExponent ? mantissa / scale : mantissa * scale;
}

long double StrToFloatStrict(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t')) {
        ++first;
    }
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) {
        --last;
    }
    std::string_view number;
    bool negative = false;
    long double value = 0;
    if (!ScanDecimal(text.substr(0, last), first, number, negative) ||
        !ConvertDecimal(number, negative, value)) {
        throw InvalidFloatError(text);
    }
    return value;
}

int StrToIntStrict(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw InvalidIntegerError(text);
    }
    return value;
}
