#pragma once

#include "report/report_commands.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// Drawing orders in PDF page space (points, origin bottom left), made by the report's PDF pass.

// The numbers before the texts, so that a long report's records hold no padding.
struct TPdfTexte {
    std::int32_t Page = 0;
    std::int32_t FontIndex = 0; // negative: keep the font and colour before it
    float X = 0;
    float Y = 0; // baseline
    float Width = 0;
    std::int32_t Colour = 0;
    // Both kept by the report that made the record (T_Report::PdfElements), valid as long as it
    // lives.
    std::string_view Size;
    std::string_view Text;
};

struct TPdfRect {
    std::int32_t Page = 0;
    float LineWidth = 0;
    float X = 0;
    float Y = 0; // bottom edge
    float Height = 0;
    float Width = 0;
    std::int32_t Colour = 0;
    bool Fill = false;
    bool Stroke = false;
    std::int32_t DashStyle = 0;
};

struct TPdfLine {
    std::int32_t Page = 0;
    float LineWidth = 0;
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    std::int32_t Colour = 0;
    std::int32_t DashStyle = 0;
};

struct TPdfSurf {
    std::int32_t Page = 0;
    T_Points Points;
    std::int32_t Colour = 0;
};

using TPdfElement = std::variant<TPdfTexte, TPdfRect, TPdfLine, TPdfSurf>;

inline std::int32_t ElementPage(const TPdfElement& element) {
    return std::visit([](const auto& e) { return e.Page; }, element);
}
