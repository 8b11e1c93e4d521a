#include "history/ChartData.h"

#include "base/Dates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrova::history {

int chartPointIndex(double position, std::size_t points) {
    if (points == 0) return -1;
    if (!std::isfinite(position)) position = 0;
    const double nearest = std::floor(position + 0.5);
    return static_cast<int>(std::clamp(nearest, 0.0, static_cast<double>(points - 1)));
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

std::vector<std::string> chartLabels(const std::vector<int>& days) {
    std::vector<std::string> out;
    out.reserve(days.size());
    for (int d : days) out.push_back(base::formatDay(d, base::DateStyle::Compact));
    return out;
}

} // namespace kestrova::history
