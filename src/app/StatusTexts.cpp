#include "app/StatusTexts.h"

#include <cstdio>
#include <string_view>

std::string FormatTicks(int32_t tick) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%6d ticks\n", tick);
    return buf;
}

QString PopulationText(int population, int period) {
    QString text = QStringLiteral("%1 cells").arg(population, 5);
    if (period > 0) text += QStringLiteral(", period %1").arg(period);
    return text;
}

QString PaneText(const std::string& text) {
    std::string_view v(text);
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.remove_suffix(1);
    return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}
