#include "report/qt_font_metrics.h"

#include "toolkit/qt_font_of.h"

#include <QFontMetrics>
#include <QString>

QtFontMetrics::QtFontMetrics() = default;
QtFontMetrics::~QtFontMetrics() = default;

const QFontMetrics& QtFontMetrics::MetricsOf(const std::string& descriptor) {
    auto it = metrics_.find(descriptor);
    if (it == metrics_.end()) {
        it = metrics_.emplace(descriptor, std::make_unique<QFontMetrics>(ReportFont(descriptor))).first;
    }
    return *it->second;
}

int QtFontMetrics::Ascent(const std::string& descriptor) {
    return MetricsOf(descriptor).ascent();
}

int QtFontMetrics::Height(const std::string& descriptor) {
    return MetricsOf(descriptor).height();
}

int QtFontMetrics::TextWidth(const std::string& descriptor, std::string_view text) {
    return MetricsOf(descriptor)
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
