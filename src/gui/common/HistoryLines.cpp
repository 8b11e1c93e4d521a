#include "gui/common/HistoryLines.h"

#include "gui/common/ChartColours.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace kestrova::gui {

namespace {

// The room the chart keeps on either side of an axis label.
constexpr double kLabelPadding = 4;

QList<QPointF> linePoints(const history::ChartSeries& series, int columns) {
    QList<QPointF> points;
    for (const auto& p : history::thinnedSeries(series.values, columns)) points.append(QPointF(p.index, p.value));
    return points;
}

} // namespace

void drawHistoryLines(QChart* chart, QCategoryAxis* x, QValueAxis* y, const history::ChartData& data, int columns) {
    chart->removeAllSeries();
    for (std::size_t s = 0; s < data.series.size(); ++s) {
        auto* line = new QLineSeries();
        line->setName(QString::fromStdString(data.series[s].name));
        // A lone value between unrecorded ones shows as its mark.
        line->setPointsVisible(data.points() <= history::kMarkedPointsMax);
        QPen pen(seriesColour(data.series[s].name, s));
        pen.setWidth(s == 0 || isMacroSeries(data.series[s].name) ? 2 : 1);
        line->setPen(pen);
        line->replace(linePoints(data.series[s], columns));
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    const history::AxisRange axis = history::valueAxis(data);
    y->setRange(axis.low, axis.high);
    y->applyNiceNumbers();
    y->setLabelFormat(axis.decimals() == 0 ? "%.0f" : "%.1f");
}

void refillHistoryLines(QChart* chart, const history::ChartData& data, int columns) {
    const auto lines = chart->series();
    for (std::size_t s = 0; s < data.series.size() && s < static_cast<std::size_t>(lines.size()); ++s)
        static_cast<QLineSeries*>(lines[static_cast<int>(s)])->replace(linePoints(data.series[s], columns));
}

void setPointAxis(QCategoryAxis* axis, const std::vector<int>& days, double plotWidth, double leftRoom, double rightRoom) {
    const QFontMetricsF metrics(axis->labelsFont());
    // Two average characters between neighbouring labels.
    const double gap = 2 * metrics.averageCharWidth();
    const auto measure = [&](const std::string& label) {
        return metrics.horizontalAdvance(QString::fromStdString(label)) + gap;
    };
    // The chart gives each label no more than the axis' width shared among the labels and one
    // more (less its padding) and elides a longer one: the labels grow further apart until
    // they fit that share as well.
    history::PointAxis points;
    double widest = 0;
    for (double apart = 0;; apart += gap) {
        points = history::pointAxis(
            days, plotWidth, [&](const std::string& label) { return measure(label) + apart; }, leftRoom + gap / 2,
            rightRoom + gap / 2);
        widest = 0;
        for (const auto& label : points.labels)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(label.label)));
        const double share = plotWidth / static_cast<double>(points.labels.size() + 1) - 2 * kLabelPadding;
        if (points.labels.size() <= 1 || widest <= share) break;
    }
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    axis->setLabelsAngle(0);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(points.low);
    axis->setRange(points.low, points.high);
    for (const history::PointLabel& label : points.labels) axis->append(QString::fromStdString(label.label), label.index);
}

} // namespace kestrova::gui
