#pragma once
// The history line charts as the screens and the printed reports both draw them: one point per
// row of the date list at its place in the list, each series one line through its recorded
// points in its colour, and under the points the dates of every k-th point ("ddMMMyy"), each
// label upright and whole.

#include "history/ChartData.h"

class QCategoryAxis;
class QChart;
class QValueAxis;

namespace kestrova::gui {

// Replaces the chart's series by one line per series of `data`, attached to `x` and `y`, with
// the points of each thinned to `columns` pixel columns; the points are marked while there are
// few. Sets the value axis' range and labels.
void drawHistoryLines(QChart* chart, QCategoryAxis* x, QValueAxis* y, const history::ChartData& data, int columns);
// Gives the lines drawHistoryLines made their points again, thinned to `columns` columns.
void refillHistoryLines(QChart* chart, const history::ChartData& data, int columns);

// Sets the axis' range and its labels for points on `days` across a plot `plotWidth` pixels
// wide; a label may reach `leftRoom` pixels before the plot's left edge and `rightRoom` beyond
// its right edge, no further.
void setPointAxis(QCategoryAxis* axis, const std::vector<int>& days, double plotWidth, double leftRoom, double rightRoom);

} // namespace kestrova::gui
