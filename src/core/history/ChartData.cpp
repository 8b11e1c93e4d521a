#include "history/ChartData.h"

#include "base/Dates.h"

#include <algorithm>
#include <cmath>

namespace kestrova::history {

int chartPointIndex(double position, std::size_t points) {
    if (points == 0) return -1;
    if (!std::isfinite(position)) position = 0;
    const double nearest = std::floor(position + 0.5);
    return static_cast<int>(std::clamp(nearest, 0.0, static_cast<double>(points - 1)));
}

ValueAxis valueAxis(double lo, double hi, bool fromZero) {
    ValueAxis a;
    if (fromZero) {
        lo = std::min(lo, 0.0);
        if (hi <= lo) hi = lo + 1;
        a.low = lo;
        a.high = hi * 1.05;
    } else {
        const double pad = hi > lo ? (hi - lo) * 0.1 : std::max(1.0, std::fabs(hi) * 0.05);
        a.low = lo >= 0 ? std::max(0.0, lo - pad) : lo - pad;
        a.high = hi + pad;
    }
    a.decimals = hi - lo >= 20 ? 0 : 1;
    return a;
}

std::vector<std::string> chartLabels(const std::vector<int>& days) {
    std::vector<std::string> out;
    out.reserve(days.size());
    for (int d : days) out.push_back(base::formatDay(d, base::DateStyle::Compact));
    return out;
}

} // namespace kestrova::history
