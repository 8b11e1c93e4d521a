/*
 * Turns chart data into what is drawn: the marked points of a series, the value axis range, the
 * date labels under the points and the point a horizontal position picks. recordedPoint turns a
 * stored 0 into NaN, and every function here skips non-finite values, so such a day leaves a gap
 * in the line and does not move the axis. pointAxis measures each label through the caller's
 * labelWidth at most once.
 */
#include "history/ChartData.h"

#include "base/Dates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

namespace kestrova::history {

int chartPointIndex(double position, std::size_t points) {
    if (points == 0) return -1;
    // A NaN or infinite position counts as 0, so it picks the first point.
    if (!std::isfinite(position)) position = 0;
    // Halves round upward: 2.5 gives 3, 2.49 gives 2, and -0.7 gives -1, which the clamp turns
    // into 0.
    const double nearest = std::floor(position + 0.5);
    return static_cast<int>(std::clamp(nearest, 0.0, static_cast<double>(points - 1)));
}

std::vector<ChartPoint> thinnedSeries(const std::vector<double>& values, int columns) {
    std::vector<ChartPoint> out;
    const std::size_t n = values.size();
    if (columns < 1) columns = 1;
    // With 10 values over 5 columns every finite value is kept; from 11 values on, thinning
    // starts.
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
        // `end` lies outside the column, so it marks "nothing found yet".
        std::size_t low = end, high = end;
        for (std::size_t i = start; i < end; ++i) {
            if (!std::isfinite(values[i])) continue;
            // Strict comparisons keep the earliest index among equal extremes.
            if (low == end || values[i] < values[low]) low = i;
            if (high == end || values[i] > values[high]) high = i;
        }
        if (low != end) {
            // The two points are pushed in index order so that the output stays sorted by index.
            const std::size_t first = std::min(low, high), second = std::max(low, high);
            out.push_back({static_cast<int>(first), values[first]});
            // A column with one finite value, or with all values equal, gives a single point.
            if (second != first) out.push_back({static_cast<int>(second), values[second]});
        }
        start = end;
    }
    return out;
}

// Any other stored value passes on the shown value, which may be in another unit.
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

AxisRange valueAxis(const ChartData& data) {
    double lo = 0, hi = 0;
    bool any = false;
    for (const auto& series : data.series)
        for (const double v : series.values) {
            if (!std::isfinite(v)) continue;
            // The first finite value sets both bounds; later ones widen them.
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
        // Values 2 to 10 give lo 0, hi 10 and the range 0 to 10.5. With no finite values the range
        // is 0 to 1.05.
        return {lo, hi + (hi / 2 - lo / 2) * 0.1};
    }
    // Values 70 to 80 give a pad of 1, so the range is 69 to 81. A lone 80 gives a pad of 4, so
    // the range is 76 to 84.
    const double pad = hi > lo ? (hi / 2 - lo / 2) * 0.2 : std::max(1.0, std::fabs(hi) * 0.05);
    // Values that are never negative keep the axis at 0 or above.
    return {lo >= 0 ? std::max(0.0, lo - pad) : lo - pad, hi + pad};
}

PointAxis pointAxis(const std::vector<int>& days, double width, const std::function<double(const std::string&)>& labelWidth,
                    double leftRoom, double rightRoom) {
    PointAxis axis;
    const int n = static_cast<int>(days.size());
    axis.high = std::max(1, n) - 0.5;
    if (n == 0) return axis;
    width = std::max(width, 1.0);
    const double perPoint = width / n;
    // Labels of similar length recur: each is measured once.
    std::unordered_map<int, std::pair<std::string, double>> measured;
    // The returned reference stays valid because inserting into an unordered_map never moves its
    // elements.
    const auto label = [&](int i) -> const std::pair<std::string, double>& {
        auto it = measured.find(i);
        if (it == measured.end()) {
            std::string text = base::formatDay(days[static_cast<std::size_t>(i)], base::DateStyle::Compact);
            const double w = labelWidth(text);
            it = measured.emplace(i, std::make_pair(std::move(text), w)).first;
        }
        return it->second;
    };
    // Neighbouring labels k points apart need k · perPoint of at least half of each; the
    // first label alone bounds k from below.
    int k = std::max(1, static_cast<int>(std::floor(label(0).second / 2 / perPoint)));
    for (;; ++k) {
        // k can reach n or more, and then only the first label fits in the axis.
        if (k >= n) break;
        bool apart = true;
        // With those 60 px labels, k = 3 fails (30 < 60) and so does every k up to 5. At k = 6, 60
        // ≥ 60 and the loop stops.
        for (int i = k; i < n && apart; i += k) apart = k * perPoint >= (label(i - k).second + label(i).second) / 2;
        if (apart) break;
    }
    axis.step = k;
    // The first label whose left half stays within the room, then every k-th; a last one that
    // would reach out on the right is left out.
    const auto fits = [&](int i, bool left) {
        // Point i's centre lies (i + 0.5) · perPoint pixels from the axis start.
        const double centre = (i + 0.5) * perPoint, half = label(i).second / 2;
        return left ? centre - half >= -leftRoom : centre + half <= width + rightRoom;
    };
    int first = 0;
    while (first < std::min(k, n) - 1 && !fits(first, true)) ++first;
    // When even the last candidate overhangs on the left, the axis gets no labels at all.
    if (!fits(first, true)) return axis;
    for (int i = first; i < n; i += k)
        if (fits(i, false)) axis.labels.push_back({i, label(i).first});
    return axis;
}

} // namespace kestrova::history
