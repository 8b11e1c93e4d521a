/*
 * Turns stored type, intensity and fatigue numbers into names, and maps each exercise type to the
 * fields it uses.
 */
#include "exercise/Scales.h"

namespace kestrova::exercise {

namespace {
template <std::size_t N>
std::string_view nameIn(const std::array<std::string_view, N>& names, int index) {
    // Any out-of-range index gives an empty view instead of reading past the table.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
    return names[static_cast<std::size_t>(index)];
}
} // namespace

// Types are numbered from 1, so type 1 maps to index 0. Intensity and fatigue are used as indexes
// directly.
std::string_view typeName(int type) { return nameIn(kTypeNames, type - 1); }
std::string_view intensityName(int intensity) { return nameIn(kIntensityNames, intensity); }
std::string_view fatigueName(int fatigue) { return nameIn(kFatigueNames, fatigue); }

// Cardio drops muscle group, sets, reps and weight. Weight training drops duration, speed,
// distance and heart rate.
TypeFields fieldsOf(int type) {
    const bool cardio = type == kCardio;
    const bool weight = type == kWeightTraining;
    TypeFields f;
    f.muscleGroup = !cardio;
    f.duration = f.speed = f.distance = f.heartRate = !weight;
    f.sets = f.reps = f.weight = !cardio;
    return f;
}

} // namespace kestrova::exercise
