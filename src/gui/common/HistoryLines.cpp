#include "gui/common/DateAxis.h"

#include "history/ChartData.h"

#include <QFontMetricsF>

namespace kestrova::gui {

void setDateAxis(QCategoryAxis* axis, const std::vector<int>& days, double plotWidth, double rightRoom) {
    const QFontMetricsF metrics(axis->labelsFont());
    // Two average characters between neighbouring labels.
    const double gap = 2 * metrics.averageCharWidth();
    const auto measure = [&](const std::string& label) {
        return metrics.horizontalAdvance(QString::fromStdString(label)) + gap;
    };
    const history::DateAxis dates = history::dateAxis(days, plotWidth, measure, rightRoom + gap / 2);
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    axis->setLabelsAngle(0);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(dates.low);
    axis->setRange(dates.low, dates.high);
    for (const history::DateTick& tick : dates.ticks) axis->append(QString::fromStdString(tick.label), tick.day);
}

} // namespace kestrova::gui
