#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every number text of the program uses '.' as its decimal point, whatever the locale.

// The most significant digits a number text holds. Arithmetic on decimal texts leaves binary
// leftovers far below them (0.1 + 0.2, 273.15 as a binary number): every number is rounded to
// this many digits first, so that those leftovers never decide a digit shown, or a tie.
inline constexpr int TextDigits = 15;

// x rounded to `digits` significant digits without trailing zeros; plain decimal for decimal
// exponents -6..6, else "m E e" / "m E-e" (always when forceExponent, except for zero). x is
// first rounded to TextDigits significant digits, and a tie rounds away from zero.
std::string FormatNumber(int digits, bool forceExponent, long double x);
// x with `decimals` decimals (one more per leading zero below 1), trailing zeros removed; rounded
// as FormatNumber rounds.
std::string FormatFixed(int digits, int decimals, long double x);
// The number a decimal text denotes; 0 for anything that is not one.
long double ParseNumber(std::string_view text);
// A text as FormatNumber writes it, plain or in the exponent form; 0 for anything else.
long double ParseShownNumber(std::string_view text);
// The strict conversion that reads a unit's factor: optional blanks around, sign, digits with
// '.', exponent; throws InvalidFloatError carrying the text otherwise, so a bad factor in a
// language file is named instead of converting as 0.
long double StrToFloatStrict(std::string_view text);
// The strict integer conversion: an optional minus and decimal digits, nothing else, within the
// int range; throws InvalidIntegerError carrying the text otherwise.
int StrToIntStrict(std::string_view text);

// Int(x * Pow10(n) + 0.5) / Pow10(n), Int truncating toward zero.
long double RoundDigits(int n, long double x);
// 10^(n-1) for n >= 1.
std::int32_t Pow10(std::int32_t n);
// a * RepeatedProduct(a, b - 1) for b > 1, else b.
std::int32_t RepeatedProduct(std::int32_t a, std::int32_t b);
bool IsDigitOrDot(char c);
// Removes the last character of a non-empty text.
void DeleteLastChar(std::string& text);
