#include "gui/history/HistoryChart.h"

#include "gui/common/HistoryLines.h"
#include "gui/common/Translation.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace kestrova::gui {

// The view is made with its chart: the default one it would make first costs as much again.
HistoryChart::HistoryChart(QWidget* parent, const QString& objectName) : QChartView(new QChart(), parent) {
    setObjectName(objectName);
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(180);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    // The date labels follow the plot's width once the chart has laid it out.
    connect(chart(), &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        if (built_ && std::abs(plot.width() - labelledWidth_) >= 1) updateDateAxis();
    });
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
    c->setTitle(QString::fromStdString(data_.title));
    const int n = static_cast<int>(data_.points());

    // The axes stay from one build to the next: the labels of a removed axis would stay drawn
    // until the event loop deletes its items.
    auto* x = qobject_cast<QCategoryAxis*>(c->axes(Qt::Horizontal).value(0));
    auto* y = qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0));
    if (!x) {
        x = new QCategoryAxis();
        c->addAxis(x, Qt::AlignBottom);
    }
    if (!y) {
        y = new QValueAxis();
        c->addAxis(y, Qt::AlignLeft);
    }
    y->setTitleText(QString::fromStdString(data_.axisTitle));
    // A few points per pixel column at most: a long history costs no more to draw than the
    // chart has pixels, and a click still maps to the nearest point of the full list.
    columns_ = plotColumns();
    drawHistoryLines(c, x, y, data_, columns_);
    // The black line marks the day picked in the list: the legend names it.
    if (n > 0) {
        auto* marker = new QLineSeries();
        marker->setName(Tr::tr("Selected Day"));
        marker->setPen(QPen(Qt::black, 2));
        c->addSeries(marker);
        marker->attachAxis(x);
        marker->attachAxis(y);
    }
    current_ = n == 0 ? 0 : std::clamp(current_, 0, n - 1);
    updateDateAxis();
    viewport()->update();
}

int HistoryChart::plotColumns() const {
    // The widget's width less the value axis and the margins (the plot area itself is laid out
    // only later).
    return std::max(100, width() - 110);
}

void HistoryChart::updateDateAxis() {
    auto axes = chart()->axes(Qt::Horizontal);
    if (axes.isEmpty()) return;
    // Before the first layout the plot takes the width less the value axis and the margins.
    const QRectF plot = chart()->plotArea();
    const bool laidOut = plot.width() > 0;
    labelledWidth_ = laidOut ? plot.width() : 0;
    const double plotWidth = laidOut ? plot.width() : std::max(100, width() - 110);
    // A label may reach into the chart's right margin, short of its edge; on the left the value
    // axis' labels stand beside the plot, so it stays within the plot.
    const double rightRoom = laidOut ? chart()->size().width() - plot.right() - 2 : 0;
    setPointAxis(static_cast<QCategoryAxis*>(axes.first()), data_.days, plotWidth, 0, std::max(0.0, rightRoom));
}

void HistoryChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // Thinned for a narrower plot, a wider one would show too few points.
    const int columns = plotColumns();
    if (built_ && columns != columns_ && data_.points() > 2 * static_cast<std::size_t>(std::min(columns, columns_))) {
        columns_ = columns;
        refillHistoryLines(chart(), data_, columns_);
    }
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
