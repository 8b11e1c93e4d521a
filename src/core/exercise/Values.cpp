/*
 * Converts between typed box text and the stored metric ExerciseEntry in both directions, and
 * builds read-only display texts. readBox parses and validates a box's text and converts it to
 * metric. applyEntry stores the result only when no warning was raised. entryText and the
 * unit-text helpers go the other way, from stored value to display unit. shownEntry applies a
 * NotAvailableRule on top of those texts.
 */
#include "exercise/Values.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Units.h"
#include "exercise/Scales.h"

#include <climits>
#include <cmath>

namespace kestrova::exercise {

// Example: 3725.5 s gives 1 h, then trunc(125.5 / 60) = 2 min, then 5.5 s. Because the parts are
// truncated toward zero, a negative input gives negative parts that still join back to the same
// value.
DurationParts splitDuration(double seconds) {
    DurationParts d;
    d.hours = std::trunc(seconds / 3600);
    d.minutes = std::trunc((seconds - d.hours * 3600) / 60);
    d.seconds = seconds - d.hours * 3600 - d.minutes * 60;
    return d;
}

double joinDuration(const DurationParts& d) { return d.hours * 3600 + d.minutes * 60 + d.seconds; }

namespace {

bool wholeBox(EntryBox box) {
    switch (box) {
    case EntryBox::HeartRate:
    case EntryBox::SetsMin:
    case EntryBox::SetsMax:
    case EntryBox::RepsMin:
    case EntryBox::RepsMax:
    case EntryBox::Sets:
    case EntryBox::Reps: return true;
    default: return false;
    }
}

// The value a box reads, metric; nothing with the box's warning.
std::optional<double> readBox(EntryBox box, std::string_view text, bool metric, std::string& warning) {
    // Whole-number boxes reject text that does not parse and any magnitude above INT_MAX. A
    // negative number is stored as positive, so "-12" becomes 12.
    if (wholeBox(box)) {
        const auto v = base::parseWhole(text);
        // The fields are 32-bit integers in the file.
        if (!v || std::llabs(*v) > INT_MAX) {
            warning = kNoDecimalsWarning;
            return std::nullopt;
        }
        return static_cast<double>(std::llabs(*v));
    }
    const auto v = base::parseDecimal(text);
    if (!v) {
        // Hours and minutes get the whole-numbers warning, even though a decimal would have been
        // accepted and truncated.
        warning = (box == EntryBox::Hours || box == EntryBox::Minutes) ? kWholeNumbersWarning : kNumbersOnlyWarning;
        return std::nullopt;
    }
    const double value = std::fabs(*v);
    switch (box) {
    case EntryBox::Hours:
    // Example: "2.7" in the Hours box stores 2. Seconds keep their fraction.
    case EntryBox::Minutes: return std::trunc(value);
    case EntryBox::Speed:
    case EntryBox::Distance: return metric ? value : units::milesToKm(value);
    case EntryBox::Weight: return metric ? value : units::lbsToKg(value);
    default: return value;
    }
}

std::string whole(int v) { return std::to_string(v); }

} // namespace

std::optional<std::string> applyEntry(ExerciseEntry& e, EntryBox box, std::string_view text, bool metric) {
    std::string warning;
    const auto value = readBox(box, text, metric, warning);
    // Returning here, before the switch, is what leaves the entry unchanged on a warning.
    if (!value) return warning;
    // count is only used by the whole-number boxes, whose value readBox has already limited to the
    // int range.
    const int count = static_cast<int>(*value);
    switch (box) {
    case EntryBox::Hours: e.duration.hours = *value; break;
    case EntryBox::Minutes: e.duration.minutes = *value; break;
    case EntryBox::Seconds: e.duration.seconds = *value; break;
    case EntryBox::Speed: e.speedKph = *value; break;
    case EntryBox::Distance: e.distanceKm = *value; break;
    case EntryBox::Weight: e.weightKg = *value; break;
    case EntryBox::HeartRate: e.heartRate = count; break;
    case EntryBox::SetsMin: e.setsMin = count; break;
    case EntryBox::SetsMax: e.setsMax = count; break;
    case EntryBox::RepsMin: e.repsMin = count; break;
    case EntryBox::RepsMax: e.repsMax = count; break;
    // Sets and Reps describe what was done, so both ends of the range take the one number.
    case EntryBox::Sets: e.setsMin = e.setsMax = count; break;
    case EntryBox::Reps: e.repsMin = e.repsMax = count; break;
    }
    return std::nullopt;
}

std::string entryText(const ExerciseEntry& e, EntryBox box, bool metric) {
    switch (box) {
    case EntryBox::Hours: return base::fixed(e.duration.hours, 0);
    case EntryBox::Minutes: return base::fixed(e.duration.minutes, 0);
    case EntryBox::Seconds: return base::fixed(e.duration.seconds, 0);
    case EntryBox::Speed: return speedText(e.speedKph, metric);
    case EntryBox::Distance: return distanceText(e.distanceKm, metric);
    case EntryBox::Weight: return weightText(e.weightKg, metric);
    case EntryBox::HeartRate: return whole(e.heartRate);
    case EntryBox::SetsMin: return whole(e.setsMin);
    case EntryBox::SetsMax:
    // Sets and Reps show the max field, the same field that recording stores.
    case EntryBox::Sets: return whole(e.setsMax);
    case EntryBox::RepsMin: return whole(e.repsMin);
    case EntryBox::RepsMax:
    case EntryBox::Reps: return whole(e.repsMax);
    }
    return {};
}

std::string speedText(double kph, bool metric) { return base::fixed(metric ? kph : units::kmToMiles(kph), 1); }
std::string distanceText(double km, bool metric) { return base::fixed(metric ? km : units::kmToMiles(km), 1); }
std::string weightText(double kg, bool metric) { return base::fixed(metric ? kg : units::kgToLbs(kg), 1); }

std::string_view speedUnit(bool metric) { return metric ? "km/h" : "mph"; }
std::string_view distanceUnit(bool metric) { return metric ? "km" : "miles"; }
std::string_view weightUnit(bool metric) { return metric ? "kg" : "lbs"; }

std::string shownWeight(double kg, bool metric) {
    return std::fabs(kg) < 0.04 ? std::string(base::kNotAvailableField) : weightText(kg, metric);
}

ShownEntry shownEntry(const ExerciseEntry& e, bool metric, const NotAvailableRule& rule) {
    const std::string na = base::kNotAvailableField;
    // A count of 0 shows as not available.
    const auto count = [&na](int v) { return v == 0 ? na : whole(v); };
    ShownEntry s;
    s.type = typeName(e.type);
    const std::string group = base::trimmed(e.muscleGroup);
    s.muscleGroup = group.empty() ? na : group;
    const double duration = joinDuration(e.duration);
    // Only an exact zero total counts as no duration; in that case all three parts show the rule's
    // text.
    if (duration == 0) {
        s.hours = s.minutes = s.seconds = rule.noDuration;
    } else {
        // The duration is rounded to whole seconds before splitting. Example: 3599.6 s rounds to
        // 3600 and shows as 1, 0, 0.
        const DurationParts p = splitDuration(std::round(std::fabs(duration)));
        s.hours = base::fixed(p.hours, 0);
        s.minutes = base::fixed(p.minutes, 0);
        s.seconds = base::fixed(p.seconds, 0);
    }
    s.intensity = intensityName(e.intensity);
    s.fatigue = fatigueName(e.fatigue);
    // Values below the rule's thresholds show as not available; at or above them, the value is
    // converted to the display unit.
    s.speed = e.speedKph < rule.speedBelowKph ? na : speedText(e.speedKph, metric);
    s.distance = e.distanceKm < rule.distanceBelowKm ? na : distanceText(e.distanceKm, metric);
    s.heartRate = count(e.heartRate);
    s.setsMin = count(e.setsMin);
    s.setsMax = count(e.setsMax);
    s.repsMin = count(e.repsMin);
    s.repsMax = count(e.repsMax);
    s.weight = shownWeight(e.weightKg, metric);
    return s;
}

} // namespace kestrova::exercise
