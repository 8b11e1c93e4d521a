#pragma once
// The charts of report pages, drawn with Qt Charts into a rectangle of a page: the
// macro-nutrient ratio pie and the dated line charts of the history reports. One chart object
// of each kind is kept and refilled, so that a report of hundreds of pies stays quick.

#include "history/ChartData.h"
#include "reports/Report.h"

#include <QColor>
#include <QGraphicsScene>
#include <QRectF>

class QPainter;
class QPieSeries;
class QChart;

namespace kestrova::gui {

// Net carbohydrate, protein and fat: the colours of the pies' slices, by the slice's place.
QColor sliceColour(int slice);

class ReportCharts {
public:
    ReportCharts();
    ~ReportCharts();
    ReportCharts(const ReportCharts&) = delete;
    ReportCharts& operator=(const ReportCharts&) = delete;

    // `target` is in the painter's coordinates; `unitsPerInch` says how large they are, so
    // that the chart's texts keep their size in print. The pie is drawn without its slice
    // texts, which the page prints beside it.
    void paintPie(QPainter& painter, const reports::Pie& pie, const QRectF& target, double unitsPerInch);
    void paintLineChart(QPainter& painter, const history::ChartData& data, const QRectF& target, double unitsPerInch);
    // The line chart last painted, as it was drawn (its series, axes and labels).
    const QChart* lineChart() const { return lines_; }

private:
    // The chart's size for a target, as laid out on screen; a chart laid out at a size.
    static QSizeF chartSize(const QRectF& target, double unitsPerInch);
    static void layOut(QChart* chart, const QSizeF& size);
    void render(QPainter& painter, QGraphicsScene& scene, QChart* chart, const QRectF& target, double unitsPerInch);

    // One scene per chart, so that drawing one never lays out the other.
    QGraphicsScene pieScene_;
    QGraphicsScene lineScene_;
    QChart* pie_;
    QPieSeries* slices_;
    QChart* lines_;
};

} // namespace kestrova::gui
