#include "gui/history/HistoryChart.h"

#include "gui/common/ChartColours.h"

#include <QCategoryAxis>
#include <QFontMetrics>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace kestrova::gui {

namespace {
// Series colours in order: the first series stands out, targets and references follow.
const QColor kSeriesColours[] = {QColor("#1d6497"), QColor("#2e9e48"), QColor("#d3202e"), QColor("#c98a00")};
constexpr int kMaxLabels = 8;
} // namespace

// The view is made with its chart: the default one it would make first costs as much again.
HistoryChart::HistoryChart(QWidget* parent, const QString& objectName) : QChartView(new QChart(), parent) {
    setObjectName(objectName);
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(180);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setMargins(QMargins(4, 4, 4, 4));
}

void HistoryChart::setData(const history::ChartData& data) {
    data_ = data;
    current_ = data_.points() == 0 ? 0 : std::clamp(current_, 0, static_cast<int>(data_.points()) - 1);
    // Only a chart on screen is drawn: the others of a page wait until they are shown.
    built_ = false;
    if (isVisible()) build();
}

void HistoryChart::showEvent(QShowEvent* event) {
    if (!built_) build();
    QChartView::showEvent(event);
}

void HistoryChart::build() {
    built_ = true;
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    c->setTitle(QString::fromStdString(data_.title));
    const int n = static_cast<int>(data_.points());

    auto* x = new QCategoryAxis();
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setRange(-0.5, std::max(0.5, n - 0.5));
    const int step = std::max(1, static_cast<int>(std::ceil(n / static_cast<double>(kMaxLabels))));
    for (int i = 0; i < n; i += step) x->append(QString::fromStdString(data_.pointLabels[static_cast<std::size_t>(i)]), i);

    auto* y = new QValueAxis();
    y->setTitleText(QString::fromStdString(data_.axisTitle));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);

    for (std::size_t s = 0; s < data_.series.size(); ++s) {
        auto* line = new QLineSeries();
        line->setName(QString::fromStdString(data_.series[s].name));
        line->setPointsVisible(data_.points() <= history::kMarkedPointsMax);
        const QColor nutrient = seriesColour(data_.series[s].name);
        QPen pen(nutrient.isValid() ? nutrient : kSeriesColours[s % 4]);
        pen.setWidth(s == 0 || nutrient.isValid() ? 2 : 1);
        line->setPen(pen);
        c->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    // The black line marks the day picked in the list: the legend names it.
    if (n > 0) {
        auto* marker = new QLineSeries();
        marker->setName(QStringLiteral("Selected Day"));
        marker->setPen(QPen(Qt::black, 2));
        c->addSeries(marker);
        marker->attachAxis(x);
        marker->attachAxis(y);
    }
    fillSeries();
    const history::AxisRange axis = history::valueAxis(data_);
    y->setRange(axis.low, axis.high);
    y->applyNiceNumbers();
    y->setLabelFormat(axis.decimals() == 0 ? "%.0f" : "%.1f");
    current_ = n == 0 ? 0 : std::clamp(current_, 0, n - 1);
    updateLabelAngle();
    viewport()->update();
}

int HistoryChart::plotColumns() const {
    // The widget's width less the value axis and the margins (the plot area itself is laid out
    // only later).
    return std::max(100, width() - 110);
}

void HistoryChart::fillSeries() {
    // A few points per pixel column at most: a long history costs no more to draw than the
    // chart has pixels, and a click still maps to the nearest day of the full list.
    columns_ = plotColumns();
    const auto lines = chart()->series();
    for (std::size_t s = 0; s < data_.series.size() && s < static_cast<std::size_t>(lines.size()); ++s) {
        QList<QPointF> points;
        for (const auto& p : history::thinnedSeries(data_.series[s].values, columns_)) points.append(QPointF(p.index, p.value));
        static_cast<QLineSeries*>(lines[static_cast<int>(s)])->replace(points);
    }
}

void HistoryChart::updateLabelAngle() {
    auto axes = chart()->axes(Qt::Horizontal);
    if (axes.isEmpty()) return;
    auto* x = static_cast<QCategoryAxis*>(axes.first());
    const int n = static_cast<int>(data_.points());
    if (n == 0) return;
    const int labelWidth = QFontMetrics(x->labelsFont()).horizontalAdvance(QStringLiteral("30Sep11")) + 12;
    // The plot takes the width less the value axis and the margins; one label every `step`
    // of the n points.
    const int plotWidth = std::max(0, width() - 110);
    const int step = std::max(1, static_cast<int>(std::ceil(n / static_cast<double>(kMaxLabels))));
    const int spacing = plotWidth * step / n;
    x->setLabelsAngle(spacing >= labelWidth ? 0 : -45);
}

void HistoryChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    updateLabelAngle();
    // Thinned for a narrower plot, a wider one would show too few points.
    const int columns = plotColumns();
    if (built_ && columns != columns_ && data_.points() > 2 * static_cast<std::size_t>(std::min(columns, columns_))) fillSeries();
}

void HistoryChart::setCurrent(int index) {
    if (data_.points() == 0) return;
    current_ = std::clamp(index, 0, static_cast<int>(data_.points()) - 1);
    viewport()->update();
}

int HistoryChart::indexAt(const QPoint& position) const {
    const QPointF inChart = chart()->mapFromScene(mapToScene(position));
    return history::chartPointIndex(chart()->mapToValue(inChart).x(), data_.points());
}

QPoint HistoryChart::positionOf(int index) const {
    const QPointF inChart = chart()->mapToPosition(QPointF(index, 0));
    QPointF p = mapFromScene(chart()->mapToScene(inChart));
    p.setY(mapFromScene(chart()->mapToScene(chart()->plotArea().center())).y());
    return p.toPoint();
}

void HistoryChart::mousePressEvent(QMouseEvent* event) {
    QChartView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || data_.points() == 0) return;
    const int index = indexAt(event->position().toPoint());
    if (index < 0) return;
    setCurrent(index);
    emit rowClicked(index);
}

void HistoryChart::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    const QRectF plot = chart()->plotArea();
    if (history::chartIsEmpty(data_)) {
        painter->save();
        painter->setPen(palette().color(QPalette::PlaceholderText));
        painter->drawText(chart()->mapRectToScene(plot), Qt::AlignCenter, QString::fromLatin1(history::kNoValuesNote));
        painter->restore();
    }
    if (data_.points() == 0) return;
    const QPointF at = chart()->mapToScene(chart()->mapToPosition(QPointF(current_, 0)));
    const QPointF top = chart()->mapToScene(plot.topLeft());
    const QPointF bottom = chart()->mapToScene(plot.bottomLeft());
    painter->save();
    painter->setPen(QPen(Qt::black, 2));
    painter->drawLine(QPointF(at.x(), top.y()), QPointF(at.x(), bottom.y()));
    painter->restore();
}

} // namespace kestrova::gui
