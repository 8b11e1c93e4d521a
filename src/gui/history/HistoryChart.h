#pragma once
// A live line chart of a history: one point per row of a date list, standing at its day; a
// click selects the row under the pointer, and a black vertical line two pixels wide marks the
// current row after every redraw. The intake, body state and exercise pages all use it.

#include "history/ChartData.h"

#include <QChartView>

namespace kestrova::gui {

class HistoryChart : public QChartView {
    Q_OBJECT
public:
    HistoryChart(QWidget* parent, const QString& objectName);

    // Rebuilds the chart from its data (when it is next shown, if hidden); the current row is kept.
    void setData(const history::ChartData& data);
    // Marks a row (redraws the marker only).
    void setCurrent(int index);
    int current() const { return current_; }
    std::size_t points() const { return data_.points(); }
    const history::ChartData& data() const { return data_; }

    // The row under a position of this widget: the nearest index, halves upward, within the rows.
    int indexAt(const QPoint& position) const;
    // Where the marker of a row stands, in this widget's coordinates (for tests).
    QPoint positionOf(int index) const;

signals:
    // A click chose a row.
    void rowClicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    // Axes and series from data_.
    void build();
    // The date ticks for the plot's present width.
    void updateDateAxis();
    double dayOf(int index) const;
    // The plot's width in pixels, and the series' points thinned to it.
    int plotColumns() const;
    void fillSeries();
    history::ChartData data_;
    int current_ = 0;
    int columns_ = 0;
    double labelledWidth_ = 0;
    bool built_ = true;
};

} // namespace kestrova::gui
