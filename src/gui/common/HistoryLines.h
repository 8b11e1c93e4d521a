#pragma once
// The date axis of the history line charts, on screen and on paper: the points stand at their
// days, the ticks on whole days, weeks, months or years, labelled upright and whole.

#include <QCategoryAxis>

#include <vector>

namespace kestrova::gui {

// Sets the axis' range and labelled ticks for points on `days` across a plot `plotWidth` pixels
// wide; a label may reach `rightRoom` pixels beyond the plot's right edge, no further.
void setDateAxis(QCategoryAxis* axis, const std::vector<int>& days, double plotWidth, double rightRoom);

} // namespace kestrova::gui
