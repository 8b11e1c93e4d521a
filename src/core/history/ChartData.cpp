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

std::vector<std::string> chartLabels(const std::vector<int>& days) {
    std::vector<std::string> out;
    out.reserve(days.size());
    for (int d : days) out.push_back(base::formatDay(d, base::DateStyle::Compact));
    return out;
}

} // namespace kestrova::history
