#pragma once
// The detailed exercise history: the days of a period with exercises, the exercises of a day
// in the order they were recorded, and the parameters of an exercise as shown.

#include "base/MessageCatalogue.h"
#include "exercise/Scales.h"
#include "exercise/Values.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrova::store { class Database; }

namespace kestrova::history {

// Thrown (as store::DbError) by the queries below; screens show kExerciseTableFailure.
inline constexpr const char* kExerciseTableFailure = base::text::kHistoryTableWarning.english;
inline constexpr const char* kExerciseListEmpty = "The Exercise List is empty";

// Days of the period that have exercises, in date order.
std::vector<int> exerciseDays(store::Database& db, int dayFrom, int dayTo);

// One row of UserActivityTracking as stored: the values as performed (sets and reps one
// number each, min = max) with the date, the planned exercise's program and day, and the
// workload as it was saved.
struct ExerciseRecord : exercise::ExerciseEntry {
    std::int64_t rowId = 0;
    std::int64_t recNo = 0;
    int day = 0;
    std::string program;   // WeekNo
    std::string dayText;   // DayNo
    double workloadKg = 0;
};
// The exercises of one day in RecNo order.
std::vector<ExerciseRecord> exercisesOn(store::Database& db, int day);
// The exercises of a period by date, in RecNo order within a day.
std::vector<ExerciseRecord> exercisesBetween(store::Database& db, int dayFrom, int dayTo);
// "Exercises Recorded on 05 Sep 2011"
std::string exerciseListTitle(int day);

// What "Exercise Parameters" shows: speed from 0.04 km/h and distance from 0.001 km, and
// "N/A" (without a blank) in each duration part without a duration.
inline constexpr exercise::NotAvailableRule kHistoryDisplay{0.04, 0.001, "N/A"};

// What "Exercise Parameters" shows for an exercise (sets and reps done in setsMax and
// repsMax), and which of its fields its type uses.
struct ExerciseParameters : exercise::ShownEntry {
    std::string workload;        // 1 decimal in kg or lbs; " N/A" below 0.04 kg
    exercise::TypeFields shown;  // total workload goes with the equipment weight
};
ExerciseParameters exerciseParameters(const ExerciseRecord& record, bool metric);

} // namespace kestrova::history
