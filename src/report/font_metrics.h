#pragma once

#include <string>
#include <string_view>

// Text measurement for the layout, the PDF pass and the preview, in whole points (pixels at the
// report's fixed 96 dots per inch). Fonts are named by their descriptor, e.g. "helvetica-10:bold".
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual int Ascent(const std::string& descriptor) = 0;
    // Ascent plus descent: the distance from one line's top to the next one's.
    virtual int Height(const std::string& descriptor) = 0;
    // Advance of the UTF-8 text, without kerning, rounded up to whole points: a text is never
    // measured narrower than it prints, nor wider than the sum of its parts' widths.
    virtual int TextWidth(const std::string& descriptor, std::string_view text) = 0;
};

// The pixel size a descriptor's point size is measured and set at.
inline constexpr int ReportDpi = 96;
inline int PixelSizeOf(int pointSize) {
    return pointSize * ReportDpi / 72;
}
