/*
 * Converts the three settings to and from their 6-byte layout, and reads or writes the settings
 * file. Loading reads at most six bytes and overlays them on values through ReadSettingsBytes;
 * saving builds the bytes with SettingsBytes and passes them to WriteFileAtomically.
 */
#include "windows/settings_file.h"

#include "base/byte_codec.h"
#include "base/file_io.h"

#include <algorithm>

void ReadSettingsBytes(std::span<const std::uint8_t> bytes, SettingsValues& values) {
    // Each read consumes the next bytes only if they are there. A 3-byte file, for example, sets
    // the letter and the digit count's two low bytes, and leaves the rest and the hints flag
    // untouched.
    ByteReader in(bytes);
    std::uint8_t byte = 0;
    if (in.Byte(byte)) {
        values.LanguageLetter = static_cast<char>(byte);
    }
    in.PartialInt32(values.SignificantDigits);
    if (in.Byte(byte)) {
        values.HintsEnabled = byte != 0;
    }
}

std::array<std::uint8_t, SettingsFileSize> SettingsBytes(const SettingsValues& values) {
    ByteWriter out;
    out.Byte(static_cast<std::uint8_t>(values.LanguageLetter))
        .Int32(values.SignificantDigits)
        .Byte(values.HintsEnabled ? 1 : 0);
    std::array<std::uint8_t, SettingsFileSize> bytes{};
    // The writer produces 1 + 4 + 1 = 6 bytes, which fill the array exactly.
    std::copy(out.Bytes().begin(), out.Bytes().end(), bytes.begin());
    return bytes;
}

bool LoadSettingsFile(const std::string& path, SettingsValues& values) {
    std::string bytes;
    // CutShort keeps the first six bytes of a longer file rather than refusing it.
    switch (ReadRegularFile(path, bytes, SettingsFileSize, LongerFile::CutShort)) {
    case FileReadOutcome::Missing:
        return true;
    case FileReadOutcome::NotRegular:
    case FileReadOutcome::AccessDenied:
    case FileReadOutcome::NotOpened:
    case FileReadOutcome::TooLarge:
    case FileReadOutcome::ReadFailed:
        return false;
    case FileReadOutcome::Read:
        break;
    }
    ReadSettingsBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), values);
    return true;
}

FileWriteFailure SaveSettingsFile(const std::string& path, const SettingsValues& values) {
    const auto bytes = SettingsBytes(values);
    return WriteFileAtomically(path,
                               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
