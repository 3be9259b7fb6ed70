#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The standard PDF fonts print Windows-1252 only (their /WinAnsiEncoding).

inline constexpr char32_t InvalidCode = 0xFFFFFFFF;
// The code point whose UTF-8 sequence starts at text[i], and the bytes it takes: InvalidCode for a
// byte that starts no sequence or a sequence broken off early (one character however far it got).
std::pair<char32_t, std::size_t> DecodeUtf8At(std::string_view text, std::size_t i);
// The Windows-1252 byte of a code point, or -1 when Windows-1252 lacks it.
int WinAnsiByte(char32_t code);

// UTF-8 to Windows-1252; what it cannot hold, and each invalid UTF-8 sequence, becomes "?".
std::string Utf8ToWinAnsi(std::string_view text);
// Utf8ToWinAnsi appended to out; with escape, each "(", ")" and backslash gets a backslash before
// it, as EscapePdfText gives them (an ASCII byte is never part of a longer UTF-8 sequence, so
// escaping before or while converting makes the same bytes).
void AppendWinAnsi(std::string& out, std::string_view text, bool escape);

// The UTF-8 text in the form the report measures, previews and prints: each character outside
// Windows-1252 becomes its printable form from one table (Ω -> "Ohm", ρ -> "rho", ′ -> "'",
// "mmH₂O" -> "mmH2O", a narrow no-break space -> a no-break space, a TAB -> a space); a run of
// superscripts that Windows-1252 cannot hold whole comes down to the line ("min⁻¹" -> "min-1",
// "cm⁻³" -> "cm-3"), after a digit behind a "^" ("10⁻⁴" -> "10^-4"), while "m²" and "m³" stay.
// Only a character that the table lacks, or an invalid UTF-8 sequence, becomes "?".
std::string PrintableText(std::string_view text);
// True when PrintableText(text) is text itself: plain ASCII without a TAB.
bool IsPrintableAsIs(std::string_view text);
