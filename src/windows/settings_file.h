#pragma once

#include "base/file_io.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

// The three values the program keeps from one run to the next, as the 6-byte file
// "velkoran.dat" holds them: letter, 32-bit little-endian digit count, hints byte.
struct SettingsValues {
    char LanguageLetter = 0;
    std::int32_t SignificantDigits = 4;
    bool HintsEnabled = false;
};

inline constexpr const char* SettingsFileName = "velkoran.dat";
inline constexpr std::size_t SettingsFileSize = 6;

// Overlays the bytes a settings file holds on values: a short file fills only what it has
// (a partly read integer keeps its other bytes), bytes after the sixth are ignored. Nothing
// is validated here; the hints byte counts as on when it is not 0.
void ReadSettingsBytes(std::span<const std::uint8_t> bytes, SettingsValues& values);

// The six bytes written for values; the hints byte is always 0 or 1.
std::array<std::uint8_t, SettingsFileSize> SettingsBytes(const SettingsValues& values);

// Reads the file at path into values. A missing or empty file changes nothing and counts as
// success; false when the file exists but cannot be read or is no regular file (a FIFO there
// never holds up the start-up), with values unchanged.
bool LoadSettingsFile(const std::string& path, SettingsValues& values);

// Writes values in one step (WriteFileAtomically), so a failure never leaves a half-written
// settings file, and says why it failed; nothing is thrown.
[[nodiscard]] FileWriteFailure SaveSettingsFile(const std::string& path, const SettingsValues& values);
