#include "windows/settings_file.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cstring>

namespace {

QString PathText(const std::string& path) {
    return QString::fromStdString(path);
}

} // namespace

void ReadSettingsBytes(std::span<const std::uint8_t> bytes, SettingsValues& values) {
    if (!bytes.empty()) {
        values.LanguageLetter = static_cast<char>(bytes[0]);
    }
    if (bytes.size() > 1) {
        auto digits = static_cast<std::uint32_t>(values.SignificantDigits);
        const std::size_t available = std::min<std::size_t>(bytes.size() - 1, 4);
        for (std::size_t i = 0; i < available; ++i) {
            digits &= ~(std::uint32_t{0xFF} << (8 * i));
            digits |= std::uint32_t{bytes[1 + i]} << (8 * i);
        }
        values.SignificantDigits = static_cast<std::int32_t>(digits);
    }
    if (bytes.size() > 5) {
        values.HintsEnabled = bytes[5] != 0;
    }
}

std::array<std::uint8_t, SettingsFileSize> SettingsBytes(const SettingsValues& values) {
    const auto digits = static_cast<std::uint32_t>(values.SignificantDigits);
    return {static_cast<std::uint8_t>(values.LanguageLetter),
            static_cast<std::uint8_t>(digits & 0xFF),
            static_cast<std::uint8_t>((digits >> 8) & 0xFF),
            static_cast<std::uint8_t>((digits >> 16) & 0xFF),
            static_cast<std::uint8_t>((digits >> 24) & 0xFF),
            static_cast<std::uint8_t>(values.HintsEnabled ? 1 : 0)};
}

bool LoadSettingsFile(const std::string& path, SettingsValues& values) {
    QFile file(PathText(path));
    if (!file.exists()) {
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    std::array<std::uint8_t, SettingsFileSize> bytes{};
    const qint64 got = file.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    if (got < 0) {
        return false;
    }
    ReadSettingsBytes(std::span<const std::uint8_t>(bytes.data(), static_cast<std::size_t>(got)), values);
    return true;
}

bool SaveSettingsFile(const std::string& path, const SettingsValues& values) {
    QSaveFile file(PathText(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto bytes = SettingsBytes(values);
    if (file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) !=
        static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
