#pragma once
// The fixed scales of the exercise subsystem: the seven day texts of a program week, the three
// kinds of exercise, the intensity and fatigue names, and which values each kind uses.

#include <array>
#include <string_view>

namespace kestrova::exercise {

// The day texts, also the stored DayNo of every exercise of that day.
inline constexpr std::array<std::string_view, 7> kDayTexts{
    "Day 1 - Monday", "Day 2 - Tuesday", "Day 3 - Wednesday", "Day 4 - Thursday",
    "Day 5 - Friday", "Day 6 - Saturday", "Day 7 - Sunday"};

// ActivityType values.
inline constexpr int kCardio = 1;
inline constexpr int kWeightTraining = 2;
inline constexpr int kCustom = 3;

inline constexpr std::array<std::string_view, 3> kTypeNames{
    "Cardiovascular Exercise", "Weight Training Exercise", "Custom-Defined Exercise"};
inline constexpr std::array<std::string_view, 5> kIntensityNames{"Low", "Medium", "High", "Very High", "Maximum"};
inline constexpr std::array<std::string_view, 5> kFatigueNames{"Low", "Medium", "High", "Very High", "Extreme"};

// Empty for a value outside the scale (a row written by something else).
std::string_view typeName(int type);
std::string_view intensityName(int intensity);
std::string_view fatigueName(int fatigue);

// The values an exercise of a type uses, in the planner and in recording alike. A type
// outside 1..3 uses all of them, as a custom exercise does.
struct TypeFields {
    bool muscleGroup = false;
    bool duration = false;   // hours, minutes, seconds
    bool speed = false;
    bool distance = false;
    bool heartRate = false;
    bool sets = false;
    bool reps = false;
    bool weight = false;
};
TypeFields fieldsOf(int type);

} // namespace kestrova::exercise
