#include "toolkit/qt_font_metrics.h"

#include "base/font_descriptor.h"
#include "report/win_ansi.h"
#include "toolkit/fonts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Qt adds advances in 26.6 fixed point.
constexpr std::int64_t Units = 64;
constexpr std::int32_t Unmeasured = -1;
// A character whose advance is not a whole number of units, or that Qt may lay out by its
// neighbours: its texts are measured whole.
constexpr std::int32_t NotAdditive = -2;

int CeilUnits(std::int64_t units) {
    return static_cast<int>((units + Units - 1) / Units);
}

} // namespace

QFont ReportFont(std::string_view descriptor) {
    const FontDescriptor d = ParseFontDescriptor(descriptor);
    QFont font = QtFontOf(d);
    const double points = d.Points().value_or(DefaultFontPoints);
    font.setPixelSize(std::max(1, static_cast<int>(points * ReportDpi / 72)));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Whole pixels for the line height and ascent, since the layout stacks a text's lines in whole
// pixels (its text height is a count of lines times an integer height); the exact advances for
// widths, whose sum over a line is what the line prints.
struct QtFontMetrics::Measures {
    explicit Measures(const QFont& font) : Whole(font), Exact(font) { Advances.fill(Unmeasured); }
    QFontMetrics Whole;
    QFontMetricsF Exact;
    // By Windows-1252 byte: the character's advance in units once measured.
    std::array<std::int32_t, 256> Advances;

    std::int32_t Advance(int byte, char32_t code) {
        std::int32_t& a = Advances[static_cast<std::size_t>(byte)];
        if (a == Unmeasured) {
            a = NotAdditive;
            if (byte >= 0x20 && byte != 0x7F) {
                const double units = Exact.horizontalAdvance(QString::fromUcs4(&code, 1)) * Units;
                if (units >= 0 && units == std::floor(units) && units < 1e6) {
                    a = static_cast<std::int32_t>(units);
                }
            }
        }
        return a;
    }
};

QtFontMetrics::QtFontMetrics() = default;
QtFontMetrics::~QtFontMetrics() = default;

QtFontMetrics::Measures& QtFontMetrics::MeasuresOf(const std::string& descriptor) {
    if (last_ != nullptr && *lastDescriptor_ == descriptor) {
        return *last_;
    }
    auto it = measures_.find(descriptor);
    if (it == measures_.end()) {
        it = measures_.emplace(descriptor, std::make_unique<Measures>(ReportFont(descriptor))).first;
    }
    lastDescriptor_ = &it->first;
    last_ = it->second.get();
    return *last_;
}

int QtFontMetrics::Ascent(const std::string& descriptor) {
    return MeasuresOf(descriptor).Whole.ascent();
}

int QtFontMetrics::Height(const std::string& descriptor) {
    return MeasuresOf(descriptor).Whole.height();
}

int QtFontMetrics::WholeTextWidth(const std::string& descriptor, std::string_view text) {
    const qreal advance =
        MeasuresOf(descriptor)
            .Exact.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return static_cast<int>(std::ceil(advance));
}

int QtFontMetrics::TextWidth(const std::string& descriptor, std::string_view text) {
    Measures& m = MeasuresOf(descriptor);
    std::int64_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (code >= 0x80) {
            std::tie(code, length) = DecodeUtf8At(text, i);
        }
        const int byte = WinAnsiByte(code);
        const std::int32_t a = byte < 0 ? NotAdditive : m.Advance(byte, code);
        if (a == NotAdditive) {
            return WholeTextWidth(descriptor, text);
        }
        units += a;
        i += length;
    }
    return CeilUnits(units);
}
