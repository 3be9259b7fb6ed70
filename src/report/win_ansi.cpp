/*
 * Turns UTF-8 text into what the standard PDF fonts can print. DecodeUtf8At reads one code point
 * strictly. WinAnsiByte maps a code point to its Windows-1252 byte: as it stands for ASCII and
 * 0xA0–0xFF, and through the High table for 0x80–0x9F. AppendWinAnsi and Utf8ToWinAnsi build those
 * bytes, with "?" for whatever is missing. PrintableText works one step earlier: it stays in UTF-8
 * and rewrites each character outside Windows-1252 from one sorted table, whose order is checked
 * at compile time.
 */
#include "report/win_ansi.h"

#include <algorithm>

namespace {

// Windows-1252 bytes 0x80..0x9F by Unicode code point; the five holes stay unmapped.
struct HighEntry {
    char32_t Code;
    unsigned char Byte;
};
// Searched from the front by WinAnsiByte, entry by entry.
constexpr HighEntry High[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
    {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
};

bool InWinAnsi(char32_t code) {
    return WinAnsiByte(code) >= 0;
}

// Plain ASCII, as every report text but a few is, without a TAB: it prints as it stands.
bool IsAsIs(char c) {
    // A TAB is not as-is because the table prints it as a space.
    return c != '\t' && static_cast<unsigned char>(c) < 0x80;
}

} // namespace

// The caller must pass i below text.size(): the lead byte is read without a check.
std::pair<char32_t, std::size_t> DecodeUtf8At(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) {
        return {c, 1};
    }
    std::size_t need = 0;
    char32_t code = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    // C0 and C1 would only encode ASCII again in two bytes, so they start no sequence.
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
        code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        code = c & 0x0F;
        // After E0, a second byte below A0 would be an overlong form. After ED, one above 9F would
        // encode a surrogate.
        lo = c == 0xE0 ? 0xA0 : 0x80;
        hi = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        code = c & 0x07;
        // F0 needs at least 90 to avoid an overlong form. F4 allows at most 8F, which keeps the
        // code at or below 0x10FFFF.
        lo = c == 0xF0 ? 0x90 : 0x80;
        hi = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {InvalidCode, 1};
    }
    std::size_t k = 1;
    for (; k <= need; ++k) {
        // A sequence cut off by the end of the text is invalid too.
        if (i + k >= text.size()) {
            break;
        }
        const unsigned char t = byte(i + k);
        const unsigned char low = k == 1 ? lo : 0x80;
        const unsigned char high = k == 1 ? hi : 0xBF;
        if (t < low || t > high) {
            break;
        }
        code = (code << 6) | (t & 0x3F);
    }
    // The count covers the lead byte and the continuation bytes that were good, so the next decode
    // starts at the byte that broke the sequence. Example: a text ending in E2 82 gives
    // {InvalidCode, 2}.
    if (k <= need) {
        return {InvalidCode, k};
    }
    // Example: E2 82 AC gives 0x02, then 0x82, then (0x82 << 6) | 0x2C = 0x20AC, in 3 bytes.
    return {code, need + 1};
}

int WinAnsiByte(char32_t code) {
    // Below 0x80 and from 0xA0 to 0xFF, Windows-1252 and Unicode share their values.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<int>(code);
    }
    for (const HighEntry& e : High) {
        if (e.Code == code) {
            return e.Byte;
        }
    }
    return -1;
}

namespace {

// The printable form of each character that the language files, the unit symbols and the
// results' comments may hold and Windows-1252 cannot: Greek letters by name (Ω is the ohm here,
// μ the micro sign), spaces and dashes by their nearest Windows-1252 kin, subscripts and
// superscripts on the line. Superscripts are marked: they are converted as a run (see
// PrintableText). Sorted by code point.
struct Printable {
    char32_t Code;
    std::string_view Form;
    bool Superscript = false;
};
// Find looks entries up with lower_bound, so each new entry must keep code points strictly
// increasing. The static_assert below rejects a table out of order or with a duplicate. Each form
// is itself UTF-8 whose characters Windows-1252 holds.
constexpr Printable Table[] = {
    {0x0009, " "},       {0x00B2, "2", true}, {0x00B3, "3", true}, {0x00B9, "1", true}, {0x0391, "Alpha"},
    {0x0392, "Beta"},    {0x0393, "Gamma"},   {0x0394, "Delta"},   {0x0395, "Epsilon"}, {0x0396, "Zeta"},
    {0x0397, "Eta"},     {0x0398, "Theta"},   {0x0399, "Iota"},    {0x039A, "Kappa"},   {0x039B, "Lambda"},
    {0x039C, "Mu"},      {0x039D, "Nu"},      {0x039E, "Xi"},      {0x039F, "Omicron"}, {0x03A0, "Pi"},
    {0x03A1, "Rho"},     {0x03A3, "Sigma"},   {0x03A4, "Tau"},     {0x03A5, "Upsilon"}, {0x03A6, "Phi"},
    {0x03A7, "Chi"},     {0x03A8, "Psi"},     {0x03A9, "Ohm"},     {0x03B1, "alpha"},   {0x03B2, "beta"},
    {0x03B3, "gamma"},   {0x03B4, "delta"},   {0x03B5, "epsilon"}, {0x03B6, "zeta"},    {0x03B7, "eta"},
    {0x03B8, "theta"},   {0x03B9, "iota"},    {0x03BA, "kappa"},   {0x03BB, "lambda"},  {0x03BC, "µ"},
    {0x03BD, "nu"},      {0x03BE, "xi"},      {0x03BF, "omicron"}, {0x03C0, "pi"},      {0x03C1, "rho"},
    {0x03C2, "sigma"},   {0x03C3, "sigma"},   {0x03C4, "tau"},     {0x03C5, "upsilon"}, {0x03C6, "phi"},
    {0x03C7, "chi"},     {0x03C8, "psi"},     {0x03C9, "omega"},   {0x03D1, "theta"},   {0x03D5, "phi"},
    {0x03F5, "epsilon"}, {0x2002, " "},       {0x2003, " "},       {0x2004, " "},       {0x2005, " "},
    {0x2006, " "},       {0x2007, "\u00A0"},  {0x2008, " "},       {0x2009, " "},       {0x200A, " "},
    {0x200B, ""},        {0x2010, "-"},       {0x2011, "-"},       {0x2012, "\u2013"},  {0x2015, "\u2014"},
    {0x202F, "\u00A0"},  {0x2032, "'"},       {0x2033, "\""},      {0x2034, "'''"},     {0x2044, "/"},
    {0x205F, " "},       {0x2060, ""},        {0x2070, "0", true}, {0x2071, "i", true}, {0x2074, "4", true},
    {0x2075, "5", true}, {0x2076, "6", true}, {0x2077, "7", true}, {0x2078, "8", true}, {0x2079, "9", true},
    {0x207A, "+", true}, {0x207B, "-", true}, {0x207C, "=", true}, {0x207D, "(", true}, {0x207E, ")", true},
    {0x207F, "n", true}, {0x2080, "0"},       {0x2081, "1"},       {0x2082, "2"},       {0x2083, "3"},
    {0x2084, "4"},       {0x2085, "5"},       {0x2086, "6"},       {0x2087, "7"},       {0x2088, "8"},
    {0x2089, "9"},       {0x208A, "+"},       {0x208B, "-"},       {0x208C, "="},       {0x208D, "("},
    {0x208E, ")"},       {0x2090, "a"},       {0x2091, "e"},       {0x2092, "o"},       {0x2093, "x"},
    {0x2095, "h"},       {0x2096, "k"},       {0x2097, "l"},       {0x2098, "m"},       {0x2099, "n"},
    {0x209A, "p"},       {0x209B, "s"},       {0x209C, "t"},       {0x2103, "°C"},      {0x2109, "°F"},
    {0x2116, "No"},      {0x2126, "Ohm"},     {0x212A, "K"},       {0x212B, "Å"},       {0x2212, "-"},
    {0x2215, "/"},       {0x2217, "*"},       {0x2219, "·"},       {0x2248, "~"},       {0x2259, "="},
    {0x2260, "/="},      {0x2264, "<="},      {0x2265, ">="},      {0x22C5, "·"},       {0xFEFF, ""},
};

constexpr bool Sorted() {
    for (std::size_t i = 1; i < std::size(Table); ++i) {
        if (Table[i - 1].Code >= Table[i].Code) {
            return false;
        }
    }
    return true;
}
static_assert(Sorted(), "the printable forms are looked up by halving");

// Returns null for a code point the table lacks.
const Printable* Find(char32_t code) {
    const auto it = std::lower_bound(std::begin(Table), std::end(Table), code,
                                     [](const Printable& p, char32_t c) { return p.Code < c; });
    return it != std::end(Table) && it->Code == code ? it : nullptr;
}

bool IsSuperscript(char32_t code) {
    const Printable* p = Find(code);
    return p != nullptr && p->Superscript;
}

} // namespace

// ASCII bytes are copied one at a time, with escaping. Any other byte starts a decode: its code
// point's byte, or "?" when Windows-1252 lacks it or the sequence is invalid, since InvalidCode
// maps to -1.
void AppendWinAnsi(std::string& out, std::string_view text, bool escape) {
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            if (escape && (c == '(' || c == ')' || c == '\\')) {
                out += '\\';
            }
            out += c;
            ++i;
            continue;
        }
        const auto [code, length] = DecodeUtf8At(text, i);
        const int byte = WinAnsiByte(code);
        out += byte < 0 ? '?' : static_cast<char>(byte);
        // The decode's length skips a broken sequence as one character, so it gives a single "?".
        i += length;
    }
}

std::string Utf8ToWinAnsi(std::string_view text) {
    std::string out;
    // Without escaping, the output is never longer than the input: each character, of however many
    // bytes, becomes one byte.
    out.reserve(text.size());
    AppendWinAnsi(out, text, false);
    return out;
}

bool IsPrintableAsIs(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsAsIs);
}

// A text that is all as-is is returned copied. Otherwise the as-is prefix is copied unchanged, and
// decoding starts at the first other byte.
std::string PrintableText(std::string_view text) {
    const auto asIs =
        static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), IsAsIs) - text.begin());
    if (asIs == text.size()) {
        return std::string(text);
    }
    std::string out(text.substr(0, asIs));
    out.reserve(text.size() + 8);
    for (std::size_t i = asIs; i < text.size();) {
        const auto [code, length] = DecodeUtf8At(text, i);
        if (code != InvalidCode && IsSuperscript(code)) {
            // "m²" stays as it is, "min⁻¹" and "10¹⁵" come down to the line whole: a run half
            // raised, "10¹5", would read as another number.
            std::size_t end = i;
            bool whole = true;
            std::string plain;
            // Collects the whole run of superscripts and their forms on the line.
            while (end < text.size()) {
                const auto [c, n] = DecodeUtf8At(text, end);
                if (c == InvalidCode || !IsSuperscript(c)) {
                    break;
                }
                // Only ¹, ² and ³ among the superscripts are in Windows-1252, so a run that holds
                // any other comes down to the line whole.
                whole = whole && InWinAnsi(c);
                plain += Find(c)->Form;
                end += n;
            }
            if (whole) {
                out.append(text.substr(i, end - i));
            } else {
                // The caret goes only after a digit. Example: "10⁻⁴" gives "10^-4", while "cm⁻³"
                // gives "cm-3".
                if (!out.empty() && out.back() >= '0' && out.back() <= '9') {
                    out += '^';
                }
                out += plain;
            }
            i = end;
            continue;
        }
        if (code == InvalidCode) {
            out += '?';
        } else if (const Printable* p = Find(code)) {
            out += p->Form;
        } else if (InWinAnsi(code)) {
            // A character Windows-1252 holds keeps its original UTF-8 bytes, because this output
            // is still UTF-8.
            out.append(text.substr(i, length));
        } else {
            out += '?';
        }
        i += length;
    }
    return out;
}
