#include "report/qt_font_metrics.h"

#include "toolkit/qt_font_of.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <cmath>

// Whole pixels for the line height and ascent the layout has always used; the exact advances for
// widths, whose sum over a line is what the line prints.
struct QtFontMetrics::Measures {
    explicit Measures(const QFont& font) : Whole(font), Exact(font) {}
    QFontMetrics Whole;
    QFontMetricsF Exact;
};

QtFontMetrics::QtFontMetrics() = default;
QtFontMetrics::~QtFontMetrics() = default;

const QtFontMetrics::Measures& QtFontMetrics::MeasuresOf(const std::string& descriptor) {
    auto it = measures_.find(descriptor);
    if (it == measures_.end()) {
        it = measures_.emplace(descriptor, std::make_unique<Measures>(ReportFont(descriptor))).first;
    }
    return *it->second;
}

int QtFontMetrics::Ascent(const std::string& descriptor) {
    return MeasuresOf(descriptor).Whole.ascent();
}

int QtFontMetrics::Height(const std::string& descriptor) {
    return MeasuresOf(descriptor).Whole.height();
}

int QtFontMetrics::TextWidth(const std::string& descriptor, std::string_view text) {
    const qreal advance =
        MeasuresOf(descriptor)
            .Exact.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return static_cast<int>(std::ceil(advance));
}
