#include "gui/reports/ReportCharts.h"

#include "gui/common/ChartColours.h"
#include "gui/common/HistoryLines.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QLegend>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <algorithm>

namespace kestrova::gui {

namespace {

// Charts are laid out as on a screen of this resolution and then scaled onto the page.
constexpr double kChartDpi = 96;

QFont pixelFont(int pixels, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QChart* newChart() {
    auto* c = new QChart();
    c->setBackgroundVisible(false);
    c->setDropShadowEnabled(false);
    c->setAnimationOptions(QChart::NoAnimation);
    c->setMargins(QMargins(2, 2, 2, 2));
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->legend()->setFont(pixelFont(11));
    c->setTitleFont(pixelFont(12, true));
    return c;
}

} // namespace

QColor sliceColour(int slice) { return macroColour(static_cast<Macro>(((slice % 3) + 3) % 3)); }

ReportCharts::ReportCharts() : pie_(newChart()), slices_(new QPieSeries()), lines_(newChart()) {
    // A fixed scene size: the scene never measures its items to find it.
    for (QGraphicsScene* scene : {&pieScene_, &lineScene_}) scene->setSceneRect(QRectF(0, 0, 4000, 4000));
    pieScene_.addItem(pie_);
    lineScene_.addItem(lines_);
    pie_->legend()->hide();
    lines_->legend()->setAlignment(Qt::AlignBottom);
    // The three slices are kept and given new sizes for each pie.
    slices_->setPieSize(0.98);
    for (int i = 0; i < 3; ++i) {
        auto* slice = slices_->append(QString(), 1);
        slice->setColor(sliceColour(i));
        slice->setBorderColor(QColor("#5a6670"));
        slice->setBorderWidth(1);
    }
    pie_->addSeries(slices_);
}

ReportCharts::~ReportCharts() = default;

QSizeF ReportCharts::chartSize(const QRectF& target, double unitsPerInch) {
    return {target.width() / unitsPerInch * kChartDpi, target.height() / unitsPerInch * kChartDpi};
}

void ReportCharts::layOut(QChart* chart, const QSizeF& size) {
    if (chart->size() != size) chart->setGeometry(QRectF(QPointF(0, 0), size));
    // The chart lays itself out on posted events; settle them before drawing.
    QCoreApplication::sendPostedEvents();
    chart->layout()->activate();
}

void ReportCharts::render(QPainter& painter, QGraphicsScene& scene, QChart* chart, const QRectF& target,
                          double unitsPerInch) {
    const QSizeF size = chartSize(target, unitsPerInch);
    layOut(chart, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, QRectF(QPointF(0, 0), size), Qt::IgnoreAspectRatio);
    painter.restore();
}

void ReportCharts::paintPie(QPainter& painter, const reports::Pie& pie, const QRectF& target, double unitsPerInch) {
    const auto slices = slices_->slices();
    for (int i = 0; i < slices.size(); ++i) {
        const bool shown = static_cast<std::size_t>(i) < pie.slices.size();
        slices[i]->setValue(shown ? std::max(0.0, pie.slices[static_cast<std::size_t>(i)].percent) : 0);
    }
    render(painter, pieScene_, pie_, target, unitsPerInch);
}

void ReportCharts::paintLineChart(QPainter& painter, const history::ChartData& data, const QRectF& target,
                                  double unitsPerInch) {
    // A fresh chart for each: the items of removed axes would otherwise linger until the event
    // loop deletes them, and show through.
    delete lines_;
    lines_ = newChart();
    lines_->legend()->setAlignment(Qt::AlignBottom);
    lineScene_.addItem(lines_);
    lines_->setTitle(QString::fromStdString(data.title));
    auto* x = new QCategoryAxis();
    x->setLabelsFont(pixelFont(10));

    auto* y = new QValueAxis();
    y->setTitleText(QString::fromStdString(data.axisTitle));
    y->setTitleFont(pixelFont(11, true));
    y->setLabelsFont(pixelFont(10));
    lines_->addAxis(x, Qt::AlignBottom);
    lines_->addAxis(y, Qt::AlignLeft);

    // The lines of the screen's chart: the same points, thinned to the plot's columns alike.
    const QSizeF size = chartSize(target, unitsPerInch);
    drawHistoryLines(lines_, x, y, data, std::max(100, static_cast<int>(size.width()) - 110));
    // The date labels need the plot's width: the chart is laid out at its size first.
    layOut(lines_, size);
    const QRectF plot = lines_->plotArea();
    setPointAxis(x, data.days, plot.width(), 0, lines_->size().width() - plot.right() - 2);
    render(painter, lineScene_, lines_, target, unitsPerInch);
}

} // namespace kestrova::gui
