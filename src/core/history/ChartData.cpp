#include "history/ChartData.h"

#include "base/Dates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrova::history {

int chartPointIndex(double day, const std::vector<int>& days) {
    if (days.empty()) return -1;
    if (!std::isfinite(day)) day = days.front();
    // The first point at or after the day, then whichever of it and the one before is nearer.
    const auto after = std::lower_bound(days.begin(), days.end(), day, [](int d, double x) { return d < x; });
    if (after == days.begin()) return 0;
    if (after == days.end()) return static_cast<int>(days.size()) - 1;
    const auto before = after - 1;
    const auto index = (day - *before < *after - day) ? before : after;
    return static_cast<int>(index - days.begin());
}

std::vector<ChartPoint> thinnedSeries(const std::vector<double>& values, int columns) {
    std::vector<ChartPoint> out;
    const std::size_t n = values.size();
    if (columns < 1) columns = 1;
    if (n <= 2 * static_cast<std::size_t>(columns)) {
        for (std::size_t i = 0; i < n; ++i)
            if (std::isfinite(values[i])) out.push_back({static_cast<int>(i), values[i]});
        return out;
    }
    out.reserve(2 * static_cast<std::size_t>(columns));
    std::size_t start = 0;
    for (int c = 0; c < columns; ++c) {
        // Column c holds the indices from n·c/columns up to, not including, n·(c+1)/columns.
        const std::size_t end = n * static_cast<std::size_t>(c + 1) / static_cast<std::size_t>(columns);
        std::size_t low = end, high = end;
        for (std::size_t i = start; i < end; ++i) {
            if (!std::isfinite(values[i])) continue;
            if (low == end || values[i] < values[low]) low = i;
            if (high == end || values[i] > values[high]) high = i;
        }
        if (low != end) {
            const std::size_t first = std::min(low, high), second = std::max(low, high);
            out.push_back({static_cast<int>(first), values[first]});
            if (second != first) out.push_back({static_cast<int>(second), values[second]});
        }
        start = end;
    }
    return out;
}

double recordedPoint(double stored, double shown) { return stored == 0 ? kNoPoint : shown; }

std::vector<ChartPoint> chartPoints(const ChartSeries& series) {
    std::vector<ChartPoint> out;
    out.reserve(series.values.size());
    for (std::size_t i = 0; i < series.values.size(); ++i)
        if (std::isfinite(series.values[i])) out.push_back({static_cast<int>(i), series.values[i]});
    return out;
}

bool chartIsEmpty(const ChartData& data) {
    for (const auto& s : data.series)
        for (const double v : s.values)
            if (std::isfinite(v)) return false;
    return true;
}

AxisRange valueAxis(const ChartData& data, bool skipZeros) {
    double lo = 0, hi = 0;
    bool any = false;
    for (const auto& series : data.series)
        for (const double v : series.values) {
            if (!std::isfinite(v) || (skipZeros && v == 0)) continue;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
    // Halves keep differences and paddings of the largest values finite.
    constexpr double kLimit = std::numeric_limits<double>::max() / 4;
    lo = std::clamp(lo, -kLimit, kLimit);
    hi = std::clamp(hi, -kLimit, kLimit);
    if (data.fromZero) {
        lo = std::min(lo, 0.0);
        if (hi <= lo) hi = lo + 1;
        return {lo, hi + (hi / 2 - lo / 2) * 0.1};
    }
    const double pad = hi > lo ? (hi / 2 - lo / 2) * 0.2 : std::max(1.0, std::fabs(hi) * 0.05);
    // Values that are never negative keep the axis at 0 or above.
    return {lo >= 0 ? std::max(0.0, lo - pad) : lo - pad, hi + pad};
}

namespace {

enum class StepUnit { Day, Month, Year };
struct DateStep {
    StepUnit unit;
    int count;
    // The fewest days one step spans.
    int shortest() const { return unit == StepUnit::Day ? count : unit == StepUnit::Month ? 28 * count : 365 * count; }
};
// Shortest first. Steps of 7 and 14 days fall on Mondays.
constexpr DateStep kDateSteps[] = {
    {StepUnit::Day, 1},    {StepUnit::Day, 2},    {StepUnit::Day, 7},     {StepUnit::Day, 14},   {StepUnit::Month, 1},
    {StepUnit::Month, 2},  {StepUnit::Month, 3},  {StepUnit::Month, 6},   {StepUnit::Year, 1},   {StepUnit::Year, 2},
    {StepUnit::Year, 5},   {StepUnit::Year, 10},  {StepUnit::Year, 20},   {StepUnit::Year, 50},  {StepUnit::Year, 100},
};
// Day 2 (1 January 1900) is a Monday.
constexpr int kAMonday = 2;

int floorMod(int a, int b) { return ((a % b) + b) % b; }

// The tick days of a step from `first` to `last`.
std::vector<int> tickDays(int first, int last, DateStep step) {
    std::vector<int> out;
    if (step.unit == StepUnit::Day) {
        const int anchor = step.count >= 7 ? kAMonday : 0;
        for (int d = first + floorMod(anchor - first, step.count); d <= last; d += step.count) out.push_back(d);
        return out;
    }
    base::CivilDate at = base::civilDate(first);
    at.day = 1;
    if (step.unit == StepUnit::Month) {
        int month = at.year * 12 + at.month - 1;
        month += floorMod(-month, step.count);
        for (;; month += step.count) {
            const int d = base::dayNumber({month / 12, month % 12 + 1, 1});
            if (d > last) break;
            if (d >= first) out.push_back(d);
        }
        return out;
    }
    for (int year = at.year + floorMod(-at.year, step.count);; year += step.count) {
        const int d = base::dayNumber({year, 1, 1});
        if (d > last) break;
        if (d >= first) out.push_back(d);
    }
    return out;
}

base::DateStyle labelStyle(DateStep step, bool crossesYears) {
    switch (step.unit) {
    case StepUnit::Day: return crossesYears ? base::DateStyle::DayMonShortYear : base::DateStyle::DayMon;
    case StepUnit::Month: return crossesYears ? base::DateStyle::MonYear : base::DateStyle::DayMon;
    case StepUnit::Year: break;
    }
    return base::DateStyle::Year;
}

} // namespace

DateAxis dateAxis(const std::vector<int>& days, double width, const std::function<double(const std::string&)>& labelWidth,
                  double rightRoom) {
    DateAxis axis;
    if (days.empty()) return axis;
    const int first = days.front(), last = days.back();
    axis.low = first - 0.5;
    axis.high = last + 0.5;
    const double perDay = std::max(width, 1.0) / (axis.high - axis.low);
    std::vector<DateTick> ticks;
    for (const DateStep& step : kDateSteps) {
        // A step that would need more ticks than the axis has pixels cannot fit.
        if ((last - first) / step.shortest() > width) continue;
        const std::vector<int> at = tickDays(first, last, step);
        const bool crosses = !at.empty() && base::civilDate(at.front()).year != base::civilDate(at.back()).year;
        const base::DateStyle style = labelStyle(step, crosses);
        ticks.clear();
        double widest = 0;
        for (const int d : at) {
            ticks.push_back({d, base::formatDay(d, style)});
            widest = std::max(widest, labelWidth(ticks.back().label));
        }
        if (step.shortest() * perDay >= widest) break;
    }
    // A label centred on its tick keeps its right half inside the chart.
    while (!ticks.empty() && (ticks.back().day - axis.low) * perDay + labelWidth(ticks.back().label) / 2 > width + rightRoom)
        ticks.pop_back();
    axis.ticks = std::move(ticks);
    return axis;
}

} // namespace kestrova::history
