#pragma once
// What a history line chart shows: one point per row of a date list, in list order, each
// labelled with its date as "ddMMMyy", and one or more named series over those points. The
// screens draw it; the reports print the same data.

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace kestrova::history {

struct ChartSeries {
    std::string name;
    std::vector<double> values;   // one per point
};

struct ChartData {
    std::string title;
    std::string axisTitle;                 // left axis
    std::vector<int> days;                 // the day number of each point, in list order
    std::vector<ChartSeries> series;
    // The value axis starts at 0 (amounts eaten); otherwise it spans the values (body values,
    // whose changes would vanish beside the distance to 0).
    bool fromZero = true;
    std::size_t points() const { return days.size(); }
};

// The value axis of a chart: over the finite values of every series only (a non-finite value
// is left out of the chart: no point is drawn for it), from 0 when fromZero, otherwise
// padded by a tenth of the values' spread, never below 0 for values that are never negative;
// always a finite, non-empty range, however large the values.
struct AxisRange {
    double low = 0;
    double high = 1;
    // Labels without decimals over a span of 20 or more.
    int decimals() const { return high - low >= 20 ? 0 : 1; }
};
AxisRange valueAxis(const ChartData& data);

// A stored 0 means "not recorded": such a value has no point, so that a line never drops to
// the axis for a day nothing was measured. Screens and printed charts draw the same points.
inline constexpr double kNoPoint = std::numeric_limits<double>::quiet_NaN();
double recordedPoint(double stored, double shown);

struct ChartPoint {
    int index;   // the point's place among the chart's points
    double value;
    bool operator==(const ChartPoint&) const = default;
};
// The points of a series that have a value, in order; the others are left out of the line.
std::vector<ChartPoint> chartPoints(const ChartSeries& series);
// True when no series has a single point: the chart shows kNoValuesNote instead of lines.
bool chartIsEmpty(const ChartData& data);
inline constexpr const char* kNoValuesNote = "No values recorded in this period";
// Up to this many points each point is marked, so that a lone value between gaps is seen.
inline constexpr std::size_t kMarkedPointsMax = 31;

// The point under a horizontal position given in point indices: the nearest whole index
// (halves upward), kept within 0 .. points − 1. -1 when there are no points.
int chartPointIndex(double position, std::size_t points);

// The points of a series worth drawing across `columns` pixel columns: every finite value while
// there are at most two per column; beyond that, in each column the lowest and the highest (the
// earlier first when both differ), so peaks stay while a long history draws as few points as the
// chart has pixels. Indices stay those of the full series, so a click still maps to its day.
std::vector<ChartPoint> thinnedSeries(const std::vector<double>& values, int columns);

// The labels under a chart's points: the date of every k-th point as "ddMMMyy", k the smallest
// step at which neighbouring labels stand apart (every point's date while there is room).
// Point i stands at i on an axis from -0.5 to points - 0.5. The labels start at the first
// point, or at the first of the next k - 1 whose label reaches no more than `leftRoom`
// pixels before the axis' start; a last label that would reach more than `rightRoom` beyond
// its end is left out. No label is cut.
struct PointLabel {
    int index;
    std::string label;
    bool operator==(const PointLabel&) const = default;
};
struct PointAxis {
    double low = -0.5;
    double high = 0.5;
    int step = 1;   // k
    std::vector<PointLabel> labels;
};
// `width`: the axis' length in pixels; `labelWidth`: the pixels a label needs, room beside it
// included.
PointAxis pointAxis(const std::vector<int>& days, double width, const std::function<double(const std::string&)>& labelWidth,
                    double leftRoom, double rightRoom);

} // namespace kestrova::history
