#pragma once
// The detailed exercise history: the days of a period with exercises, the exercises of a day
// in the order they were recorded, and the parameters of an exercise as shown.

#include "exercise/Scales.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrova::store { class Database; }

namespace kestrova::history {

// Thrown (as store::DbError) by the queries below; screens show kExerciseTableFailure.
inline constexpr const char* kExerciseTableFailure = "Could not open exercise history table. ";
inline constexpr const char* kExerciseListEmpty = "The Exercise List is empty";

// Days of the period that have exercises, in date order.
std::vector<int> exerciseDays(store::Database& db, int dayFrom, int dayTo);

// One row of UserActivityTracking as stored (metric, seconds).
struct ExerciseRecord {
    std::int64_t rowId = 0;
    std::int64_t recNo = 0;
    int day = 0;
    std::string program;   // WeekNo
    std::string dayText;   // DayNo
    int type = 0;
    std::string activity;
    std::string muscleGroup;
    double duration = 0;
    int intensity = 0;
    int heartRate = 0;
    int fatigue = 0;
    double speedKph = 0;
    double distanceKm = 0;
    int sets = 0;
    int reps = 0;
    double weightKg = 0;
    double workloadKg = 0;
};
// The exercises of one day in RecNo order.
std::vector<ExerciseRecord> exercisesOn(store::Database& db, int day);
// The exercises of a period by date, in RecNo order within a day.
std::vector<ExerciseRecord> exercisesBetween(store::Database& db, int dayFrom, int dayTo);
// "Exercises Recorded on 05 Sep 2011"
std::string exerciseListTitle(int day);

// What "Exercise Parameters" shows for an exercise, and which of its fields its type uses.
struct ExerciseParameters {
    std::string type;
    std::string muscleGroup;             // " N/A" when none
    std::string hours, minutes, seconds; // "N/A" each without a duration
    std::string intensity;
    std::string speed;                   // 1 decimal in km/h or mph; " N/A" below 0.04 km/h
    std::string distance;                // 1 decimal in km or miles; " N/A" below 0.001 km
    std::string heartRate;               // " N/A" when 0
    std::string fatigue;
    std::string sets, reps;              // " N/A" when 0
    std::string weight, workload;        // 1 decimal in kg or lbs; " N/A" below 0.04 kg
    exercise::TypeFields shown;          // total workload goes with the equipment weight
};
ExerciseParameters exerciseParameters(const ExerciseRecord& record, bool metric);

} // namespace kestrova::history
