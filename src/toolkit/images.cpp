#include "toolkit/images.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::int64_t MaxBitmapSide = 8192;
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

// A registered image keeps its checked bytes and is decoded when it is first asked for: the start-up
// registers every image and shows few of them. An image, not a pixmap: a static pixmap would
// outlive the application that owns its platform data.
struct Registered {
    std::vector<std::uint8_t> bmp;
    std::optional<QImage> image;
};

std::map<QString, Registered>& Registry() {
    static std::map<QString, Registered> registry;
    return registry;
}

QString Key(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
}

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return U16(b, at) | (U16(b, at + 2) << 16);
}

std::int32_t S32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(U32(b, at));
}

// What the headers of an uncompressed BMP say, every size and offset checked against the bytes.
struct BmpLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    std::uint32_t bpp = 0;
    std::uint32_t pixelOffset = 0;
    std::int64_t stride = 0;
    std::vector<QRgb> palette;
};

std::optional<BmpLayout> CheckBmp(std::span<const std::uint8_t> b) {
    if (b.size() < FileHeaderSize + 12 || b[0] != 'B' || b[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t pixelOffset = U32(b, 10);
    const std::uint32_t dibSize = U32(b, 14);
    if (dibSize < 12 || dibSize > b.size() - FileHeaderSize) {
        return std::nullopt;
    }
    const bool core = dibSize == 12;
    if (!core && dibSize < 40) {
        return std::nullopt;
    }
    const std::int64_t width = core ? U16(b, 18) : S32(b, 18);
    const std::int64_t rawHeight = core ? U16(b, 20) : S32(b, 22);
    const std::uint32_t planes = U16(b, core ? 22 : 26);
    const std::uint32_t bpp = U16(b, core ? 24 : 28);
    const std::uint32_t compression = core ? 0 : U32(b, 30);
    const std::uint32_t coloursUsed = core ? 0 : U32(b, 46);
    const bool topDown = rawHeight < 0;
    const std::int64_t height = topDown ? -rawHeight : rawHeight;
    if (width <= 0 || height <= 0 || width > MaxBitmapSide || height > MaxBitmapSide || planes != 1 ||
        compression != 0) {
        return std::nullopt;
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) {
        return std::nullopt;
    }

    std::vector<QRgb> palette;
    if (bpp <= 8) {
        const std::uint32_t maxColours = 1U << bpp;
        const std::uint32_t count = coloursUsed == 0 ? maxColours : coloursUsed;
        if (count > maxColours) {
            return std::nullopt;
        }
        const std::size_t entrySize = core ? 3 : 4;
        const std::size_t paletteStart = FileHeaderSize + dibSize;
        if (count * entrySize > b.size() - paletteStart) {
            return std::nullopt;
        }
        palette.resize(maxColours, qRgb(0, 0, 0));
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = paletteStart + i * entrySize;
            palette[i] = qRgb(b[at + 2], b[at + 1], b[at]);
        }
    }

    const std::int64_t stride = ((width * bpp + 31) / 32) * 4;
    if (pixelOffset < FileHeaderSize + dibSize || pixelOffset > b.size() ||
        stride * height > static_cast<std::int64_t>(b.size() - pixelOffset)) {
        return std::nullopt;
    }
    return BmpLayout{width, height, topDown, bpp, pixelOffset, stride, std::move(palette)};
}

// The pixels of bytes that CheckBmp accepted, the top-left colour made transparent.
QImage MaskedPixels(std::span<const std::uint8_t> b, const BmpLayout& bmp) {
    QImage image(static_cast<int>(bmp.width), static_cast<int>(bmp.height), QImage::Format_ARGB32);
    for (std::int64_t row = 0; row < bmp.height; ++row) {
        const std::size_t rowStart = bmp.pixelOffset + static_cast<std::size_t>(row * bmp.stride);
        const int y = static_cast<int>(bmp.topDown ? row : bmp.height - 1 - row);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int64_t x = 0; x < bmp.width; ++x) {
            QRgb colour = 0;
            if (bmp.bpp >= 24) {
                const std::size_t at = rowStart + static_cast<std::size_t>(x * (bmp.bpp / 8));
                colour = qRgb(b[at + 2], b[at + 1], b[at]);
            } else {
                const std::int64_t bit = x * bmp.bpp;
                const std::uint8_t byte = b[rowStart + static_cast<std::size_t>(bit / 8)];
                const int shift = 8 - static_cast<int>(bit % 8) - static_cast<int>(bmp.bpp);
                colour = bmp.palette[(byte >> shift) & ((1U << bmp.bpp) - 1)];
            }
            line[x] = colour;
        }
    }
    const QRgb transparent = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == transparent) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

std::optional<QImage> MaskedImage(std::span<const std::uint8_t> bmpBytes) {
    const std::optional<BmpLayout> bmp = CheckBmp(bmpBytes);
    if (!bmp) {
        return std::nullopt;
    }
    return MaskedPixels(bmpBytes, *bmp);
}

} // namespace

bool RegisterImage(const std::string& name, std::span<const std::uint8_t> bmpBytes) {
    if (!CheckBmp(bmpBytes)) {
        return false;
    }
    Registry()[Key(name)] = Registered{{bmpBytes.begin(), bmpBytes.end()}, std::nullopt};
    return true;
}

void RemoveImage(std::string_view name) {
    Registry().erase(Key(name));
}

QPixmap ImageFromBmp(std::span<const std::uint8_t> bmpBytes) {
    std::optional<QImage> image = MaskedImage(bmpBytes);
    return image ? QPixmap::fromImage(*image) : QPixmap();
}

QPixmap LoadBmpFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return ImageFromBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())));
}

QPixmap NamedImage(std::string_view name) {
    const auto found = Registry().find(Key(name));
    if (found == Registry().end()) {
        return {};
    }
    Registered& registered = found->second;
    if (!registered.image) {
        registered.image = MaskedImage(registered.bmp);
    }
    return registered.image ? QPixmap::fromImage(*registered.image) : QPixmap();
}

bool HasImage(std::string_view name) {
    return Registry().count(Key(name)) != 0;
}
