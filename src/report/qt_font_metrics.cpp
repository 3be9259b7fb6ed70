#include "report/qt_font_metrics.h"

#include "report/report_commands.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <charconv>

QtFontMetrics::QtFontMetrics() = default;
QtFontMetrics::~QtFontMetrics() = default;

std::string QtFontMetrics::FamilyOf(const std::string& family) {
    const QString f = QString::fromStdString(family).toLower();
    if (f == "helvetica" || f == "arial") {
        return "Liberation Sans";
    }
    return family;
}

QFont QtFontMetrics::FontOf(const std::string& descriptor) {
    const std::size_t dash = descriptor.find('-');
    const std::string family = descriptor.substr(0, dash);
    const std::string size = FontSizeText(descriptor);
    int points = 10;
    std::from_chars(size.data(), size.data() + size.size(), points);
    QFont font(QString::fromStdString(FamilyOf(family)));
    font.setPixelSize(std::max(1, PixelSizeOf(points)));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    const std::size_t colon = descriptor.find(':');
    if (colon != std::string::npos) {
        const QString attributes = QString::fromStdString(descriptor.substr(colon)).toLower();
        font.setBold(attributes.contains(":bold"));
        font.setItalic(attributes.contains(":italic"));
    }
    return font;
}

const QFontMetrics& QtFontMetrics::MetricsOf(const std::string& descriptor) {
    auto it = metrics_.find(descriptor);
    if (it == metrics_.end()) {
        it = metrics_.emplace(descriptor, std::make_unique<QFontMetrics>(FontOf(descriptor))).first;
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
