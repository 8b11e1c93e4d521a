#pragma once
// The values of an exercise, and the one set of rules for reading and showing them: the rules
// of each entry box, duration in hours, minutes and seconds, the units of the imperial
// setting, and when a read-only display shows " N/A". Stored values are always metric and
// unrounded; what a box or a display shows is rounded and in the display unit.

#include "base/MessageCatalogue.h"
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::exercise {

inline constexpr const char* kNumbersOnlyWarning = base::text::kNumbersOnlyWarning.english;
inline constexpr const char* kWholeNumbersWarning = base::text::kWholeNumbersWarning.english;
inline constexpr const char* kNoDecimalsWarning = base::text::kNoDecimalsWarning.english;

struct DurationParts {
    double hours = 0;    // whole
    double minutes = 0;  // whole
    double seconds = 0;  // the rest, unrounded
};
// Splits seconds so that joinDuration() gives exactly the same value back.
DurationParts splitDuration(double seconds);
double joinDuration(const DurationParts& d);

// One exercise's values, metric and unrounded: a planned exercise, what the edit panel holds,
// what was done as the recording view holds it, and a recorded history row. The duration is
// kept in its three parts as typed (each box keeps what the others do not change). A plan
// gives sets and repetitions as ranges; what was done is one number of each, min = max.
struct ExerciseEntry {
    int type = 0;              // ActivityType
    std::string activity;
    std::string muscleGroup;
    std::string instructions;  // planned exercises only
    DurationParts duration;
    int intensity = 0;
    int fatigue = 0;           // what was done only
    int heartRate = 0;
    double speedKph = 0;
    double distanceKm = 0;
    int setsMin = 0, setsMax = 0;
    int repsMin = 0, repsMax = 0;
    double weightKg = 0;
};

// The numeric boxes of the planner's edit panel and of the recording view. Hours and minutes
// take any number and keep its whole part; seconds any number; speed, distance and weight any
// number in the display unit; heart rate, sets and reps whole numbers only. Sets and Reps are
// the one number of what was done (both ends of the range).
enum class EntryBox {
    Hours, Minutes, Seconds, Speed, Distance, HeartRate, SetsMin, SetsMax, RepsMin, RepsMax, Sets, Reps, Weight
};

// Reads a typed text into the entry: outer blanks removed, empty is 0, a negative number
// counts as positive; speed, distance and weight are converted from the display unit. On a
// warning (returned) nothing changes.
std::optional<std::string> applyEntry(ExerciseEntry& e, EntryBox box, std::string_view text, bool metric);
// The text a box shows for the entry's value: duration parts, heart rate, sets and reps whole;
// speed, distance and weight with one decimal in the display unit.
std::string entryText(const ExerciseEntry& e, EntryBox box, bool metric);

// Speed, distance and weight with one decimal in the display unit.
std::string speedText(double kph, bool metric);
std::string distanceText(double km, bool metric);
std::string weightText(double kg, bool metric);

// Display units.
std::string_view speedUnit(bool metric);     // "km/h" or "mph"
std::string_view distanceUnit(bool metric);  // "km" or "miles"
std::string_view weightUnit(bool metric);    // "kg" or "lbs"

// When a read-only display shows not-available in place of a value. Every display reads an
// empty muscle group, a heart rate, sets or reps of 0 and a weight below 0.04 kg (either sign)
// as not available; the planner and the history differ in the smallest speed and distance
// they show and in the text of the three duration parts without a duration.
struct NotAvailableRule {
    double speedBelowKph;
    double distanceBelowKm;
    const char* noDuration;
};

// The texts of a read-only display: " N/A" by the rule, otherwise as entryText() shows the
// value; the duration parts from the duration rounded to whole seconds, so that 59.6 s of rest
// never shows as 60 s. The type, intensity and fatigue as their names.
struct ShownEntry {
    std::string type, muscleGroup, hours, minutes, seconds, intensity, fatigue, speed, distance, heartRate;
    std::string setsMin, setsMax, repsMin, repsMax, weight;
};
ShownEntry shownEntry(const ExerciseEntry& e, bool metric, const NotAvailableRule& rule);
// A weight, or a workload, as a display shows it: " N/A" below 0.04 kg.
std::string shownWeight(double kg, bool metric);

} // namespace kestrova::exercise
