#pragma once
// A live line chart of a history: one point per row of a date list, in list order; a click
// selects the row under the pointer (the nearest point), and a black vertical line two pixels
// wide marks the current row after every redraw. The intake and body state pages use it.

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
    // The date labels for the plot's present width.
    void updateDateAxis();
    // The plot's width in pixels, to which the series' points are thinned.
    int plotColumns() const;
    history::ChartData data_;
    int current_ = 0;
    int columns_ = 0;
    double labelledWidth_ = 0;
    bool built_ = true;
};

} // namespace kestrova::gui
