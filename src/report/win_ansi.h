#pragma once

#include <string>
#include <string_view>

// The standard PDF fonts print Windows-1252 only (their /WinAnsiEncoding).

// UTF-8 to Windows-1252; what it cannot hold, and each invalid UTF-8 sequence, becomes "?".
std::string Utf8ToWinAnsi(std::string_view text);

// The UTF-8 text in the form the report measures, previews and prints: each character outside
// Windows-1252 becomes its printable form from one table (Ω -> "Ohm", ρ -> "rho", ′ -> "'",
// "mmH₂O" -> "mmH2O", a narrow no-break space -> a no-break space, a TAB -> a space); a run of
// superscripts that Windows-1252 cannot hold whole comes down to the line ("min⁻¹" -> "min-1",
// "cm⁻³" -> "cm-3"), after a digit behind a "^" ("10⁻⁴" -> "10^-4"), while "m²" and "m³" stay.
// Only a character that the table lacks, or an invalid UTF-8 sequence, becomes "?".
std::string PrintableText(std::string_view text);
