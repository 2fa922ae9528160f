#include "app/StatusTexts.h"

QString FormatTicks(int32_t tick) { return QString::asprintf("%6d ticks", tick); }

QString PopulationText(int population, int period) {
    QString text = QStringLiteral("%1 cells").arg(population, 5);
    if (period > 0) text += QStringLiteral(", period %1").arg(period);
    return text;
}
