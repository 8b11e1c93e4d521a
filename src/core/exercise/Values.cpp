#include "exercise/Values.h"

#include "base/Numbers.h"
#include "base/Units.h"

#include <climits>
#include <cmath>

namespace kestrova::exercise {

BoxEntry readBox(Box box, std::string_view text, bool metric) {
    BoxEntry out;
    if (box == Box::HeartRate || box == Box::Count) {
        const auto v = base::parseWhole(text);
        // The fields are 32-bit integers in the file.
        if (!v || std::llabs(*v) > INT_MAX) {
            out.warning = kNoDecimalsWarning;
            return out;
        }
        out.accepted = true;
        out.value = static_cast<double>(std::llabs(*v));
        return out;
    }
    const auto v = base::parseDecimal(text);
    if (!v) {
        out.warning = (box == Box::Hours || box == Box::Minutes) ? kWholeNumbersWarning : kNumbersOnlyWarning;
        return out;
    }
    double value = std::fabs(*v);
    switch (box) {
    case Box::Hours:
    case Box::Minutes: value = std::trunc(value); break;
    case Box::Speed:
    case Box::Distance:
        if (!metric) value = units::milesToKm(value);
        break;
    case Box::Weight:
        if (!metric) value = units::lbsToKg(value);
        break;
    default: break;
    }
    out.accepted = true;
    out.value = value;
    return out;
}

std::string showBox(Box box, double value, bool metric) {
    switch (box) {
    case Box::Speed:
    case Box::Distance: return base::fixed(metric ? value : units::kmToMiles(value), 1);
    case Box::Weight: return base::fixed(metric ? value : units::kgToLbs(value), 1);
    default: return base::fixed(value, 0);
    }
}

std::string_view speedUnit(bool metric) { return metric ? "km/h" : "mph"; }
std::string_view distanceUnit(bool metric) { return metric ? "km" : "miles"; }
std::string_view weightUnit(bool metric) { return metric ? "kg" : "lbs"; }

DurationParts splitDuration(double seconds) {
    DurationParts d;
    d.hours = std::trunc(seconds / 3600);
    d.minutes = std::trunc((seconds - d.hours * 3600) / 60);
    d.seconds = seconds - d.hours * 3600 - d.minutes * 60;
    return d;
}

double joinDuration(const DurationParts& d) { return d.hours * 3600 + d.minutes * 60 + d.seconds; }

} // namespace kestrova::exercise
