#pragma once
// Reading and showing the values of an exercise: the rules of each entry box, duration in
// hours, minutes and seconds, and the units of the imperial setting. Stored values are
// always metric and unrounded; what a box shows is rounded and in the display unit.

#include <string>
#include <string_view>

namespace kestrova::exercise {

inline constexpr const char* kNumbersOnlyWarning = "Invalid entry - only numbers allowed here.";
inline constexpr const char* kWholeNumbersWarning = "Invalid entry - only whole numbers allowed here.";
inline constexpr const char* kNoDecimalsWarning = "Invalid entry - only whole numbers\n(no decimals) allowed here.";

// The kinds of entry box. Hours and minutes take any number and keep its whole part; seconds
// any number; speed, distance and weight any number in the display unit; heart rate, sets and
// reps whole numbers only.
enum class Box { Hours, Minutes, Seconds, Speed, Distance, Weight, HeartRate, Count };

struct BoxEntry {
    bool accepted = false;
    double value = 0;      // metric; the absolute value of what was typed
    std::string warning;   // when refused
};

// Reads a typed text: outer blanks removed, empty is 0, a negative number counts as positive;
// speed, distance and weight are converted from the display unit.
BoxEntry readBox(Box box, std::string_view text, bool metric);

// The text a box shows for a stored value: duration parts, heart rate, sets and reps whole;
// speed, distance and weight with one decimal in the display unit.
std::string showBox(Box box, double value, bool metric);

// Display units.
std::string_view speedUnit(bool metric);     // "km/h" or "mph"
std::string_view distanceUnit(bool metric);  // "km" or "miles"
std::string_view weightUnit(bool metric);    // "kg" or "lbs"

struct DurationParts {
    double hours = 0;    // whole
    double minutes = 0;  // whole
    double seconds = 0;  // the rest, unrounded
};
// Splits seconds so that joinDuration() gives exactly the same value back.
DurationParts splitDuration(double seconds);
double joinDuration(const DurationParts& d);

} // namespace kestrova::exercise
