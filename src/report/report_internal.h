#pragma once

#include "base/errors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

// Helpers shared by the report engine's own files (set-up, layout, replay, sinks); no caller of
// the engine needs them.

inline constexpr std::int32_t White = 0xFFFFFF;
inline constexpr std::int32_t ZoneHeader = 0;
inline constexpr std::int32_t ZoneFooter = 1;
inline constexpr std::int32_t ZoneBody = 2;

// The layout's rounding to whole points: the nearest whole number, a half-way value to the even
// neighbour (2.5 gives 2, 3.5 gives 4). Spacings, line widths and column widths all go through
// it, so one length rounds alike wherever it is laid out.
inline std::int32_t RoundEven(double x) {
    return static_cast<std::int32_t>(std::nearbyint(x));
}

// Positions are single precision: every sum is formed in double, then rounded to the nearest
// single-precision value as it is stored.
inline float RoundToSingle(double x) {
    return static_cast<float>(x);
}

template <typename T>
T& At(std::vector<T>& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw ListIndexError(index);
    }
    return list[static_cast<std::size_t>(index)];
}

// A plain loop: find_first_of looks each character up in the set with a call of its own.
inline bool HasBreak(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
}

// Calls each with every line of text split at CR LF, CR and LF; every break ends a line, so a
// trailing break adds an empty line.
template <typename Each>
void ForEachBrokenLine(std::string_view text, Each each) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            each(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    each(text.substr(start));
}
