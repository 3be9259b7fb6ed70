#include "base/number_format.h"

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
// than tiny, from_chars leaving the value untouched in both cases. The decimal place of the first
// significant digit decides, with the exponent added: a factor may spell thousands of digits
// out, leading zeros included, with no exponent at all.
bool BeyondLargest(std::string_view number) {
    // Clamped far beyond any text's length: a longer exponent changes nothing but could
    // overflow the sum.
    constexpr long long ExponentLimit = 1'000'000'000'000'000LL;
    long long exponent = 0;
    const auto mark = number.find_first_of("eE");
    if (mark != std::string_view::npos) {
        std::string_view e = number.substr(mark + 1);
        if (!e.empty() && e.front() == '+') {
            e.remove_prefix(1);
        }
        bool negative = !e.empty() && e.front() == '-';
        if (negative) {
            e.remove_prefix(1);
        }
        for (char c : e) {
            exponent = std::min(exponent * 10 + (c - '0'), ExponentLimit);
        }
        if (negative) {
            exponent = -exponent;
        }
        number = number.substr(0, mark);
    }
    const std::size_t point = number.find('.');
    const std::string_view integer = number.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    // 0 for the units, 1 for the tens, -1 for the tenths.
    long long place = 0;
    if (const std::size_t first = integer.find_first_not_of('0'); first != std::string_view::npos) {
        place = static_cast<long long>(integer.size() - first) - 1;
    } else if (const std::size_t first = fraction.find_first_not_of('0'); first != std::string_view::npos) {
        place = -static_cast<long long>(first) - 1;
    } else {
        return false;
    }
    return place + exponent >= 0;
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

std::string IntText(int value) {
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return std::string(buffer, end);
}

// A positive finite magnitude as decimal digits: digits[0].digits[1..] x 10^exponent, without
// trailing zeros.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

void DropTrailingZeros(Decimal& d) {
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
}

// Keeps `count` significant digits (at least 1), a tie rounding away from zero.
void RoundDecimal(Decimal& d, int count) {
    const std::size_t keep = static_cast<std::size_t>(std::max(count, 1));
    if (d.digits.size() <= keep) {
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        std::size_t i = keep;
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[--i] = '0';
        }
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    DropTrailingZeros(d);
}

// x > 0, finite, rounded to TextDigits significant digits.
Decimal ToDecimal(long double x) {
    // Five digits beyond TextDigits, so that their own rounding cannot make a tie.
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, TextDigits + 4);
    (void)ec;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t mark = text.find('e');
    Decimal d;
    for (char c : text.substr(0, mark)) {
        if (c != '.') {
            d.digits += c;
        }
    }
    std::string_view e = text.substr(mark + 1);
    const bool negative = e.front() == '-';
    e.remove_prefix(1);
    std::from_chars(e.data(), e.data() + e.size(), d.exponent);
    if (negative) {
        d.exponent = -d.exponent;
    }
    RoundDecimal(d, TextDigits);
    DropTrailingZeros(d);
    return d;
}

// d written without an exponent: its integer digits, then its fraction if it has one.
std::string PlainText(const Decimal& d) {
    std::string text;
    if (d.exponent < 0) {
        text = "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    } else {
        const std::size_t integerDigits = static_cast<std::size_t>(d.exponent) + 1;
        if (d.digits.size() <= integerDigits) {
            text = d.digits + std::string(integerDigits - d.digits.size(), '0');
        } else {
            text = d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
        }
    }
    return text;
}

// The texts of a value that is not finite; FormatNumber never receives one from a conversion.
bool NotFinite(long double x, std::string& text) {
    if (std::isnan(x)) {
        text = "NaN";
        return true;
    }
    if (std::isinf(x)) {
        text = x < 0 ? "-INF" : "INF";
        return true;
    }
    return false;
}

} // namespace

std::int32_t RepeatedProduct(std::int32_t a, std::int32_t b) {
    if (b <= 1) {
        return b;
    }
    // Multiplied as unsigned 32-bit numbers: a power beyond the int32 range wraps round, defined,
    // where a signed product would be undefined behaviour. No caller asks for more than 10 digits.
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
    std::string text;
    if (NotFinite(x, text)) {
        return text;
    }
    const std::string sign = x < 0 ? "-" : "";
    x = std::fabs(x);
    if (x == 0) {
        return "0";
    }
    Decimal d = ToDecimal(x);
    const int d0 = decimals < 0 ? 0 : decimals;
    // Below 1 one more decimal per leading zero, so the value keeps 1 + decimals digits.
    const int significant = d.exponent < 0 ? 1 + d0 : d.exponent + 1 + d0;
    RoundDecimal(d, significant);
    return sign + PlainText(d);
}

std::string FormatNumber(int digits, bool forceExponent, long double x) {
    const int n = digits < 1 ? 1 : digits;
    std::string text;
    if (NotFinite(x, text)) {
        return text;
    }
    const bool negative = x < 0;
    x = std::fabs(x);
    if (x == 0) {
        return "0";
    }
    Decimal d = ToDecimal(x);
    // A value below 1 keeps the negative exponent sign even when it rounds up to 1: "1 E-0".
    const bool belowOne = d.exponent < 0;
    RoundDecimal(d, n);
    const int e = belowOne ? -d.exponent : d.exponent;
    if (forceExponent || e > 6) {
        text = d.digits.substr(0, 1);
        if (d.digits.size() > 1) {
            text += "." + d.digits.substr(1);
        }
        text += (belowOne ? " E-" : " E ") + IntText(e);
    } else {
        text = PlainText(d);
    }
    return negative ? "-" + text : text;
}

long double ParseNumber(std::string_view text) {
    // The limit counts the "0" that a leading "." is read with.
    const std::size_t length = text.size() + (!text.empty() && text.front() == '.' ? 1 : 0);
    if (length > 255) {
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
    // Read as one decimal text, so that 1.2345 E-7 is as close as 0.00000012345 would be.
    std::string number(text.substr(0, mark));
    if (number.find_first_of("eE") != std::string::npos) {
        return 0;
    }
    number += negativeExponent ? "e-" : "e";
    number += exponentText;
    return ParseNumber(number);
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
