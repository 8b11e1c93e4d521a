// The detailed exercise history: days with exercises, a day's exercises in recording order and
// the parameters of an exercise as shown.

#include "base/Dates.h"
#include "history/ExerciseHistory.h"
#include "session/AppState.h"
#include "store/Database.h"
#include "support/UserFileTests.h"
#include "support/LoggedIn.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace kestrova;
using history::ExerciseRecord;

namespace {

// Converts a calendar date to the day number that the LoginDate column stores, so the tests can
// name days by their dates.
int day(int y, int m, int d) { return base::dayNumber({y, m, d}); }

// Fixture with a logged-in user file. add writes one exercise row that varies only in record
// number, day, program (stored in WeekNo), activity and type; every other measure is fixed.
struct ExerciseFile : test::LoggedInTest {
    void add(std::int64_t recNo, int d, const std::string& program, const std::string& activity, int type) {
        // Type 1 rows get an empty MuscleGroup and all other types get "Chest". Sets 3 and
        // workload 1800 are the values the Monday bench press checks read back.
        db->insertRow("UserActivityTracking",
                      {"RecNo", "ExRecNo", "LoginDate", "WeekNo", "DayNo", "ActivityType", "Activity", "MuscleGroup",
                       "Duration", "Intensity", "HeartRate", "FatigueLevel", "Speed_kph", "Distance_km", "Sets", "Reps",
                       "Weight_kg", "Workload_kg"},
                      {recNo, std::int64_t{1}, static_cast<std::int64_t>(d), program, std::string("Day 1 - Monday"),
                       static_cast<std::int64_t>(type), activity, std::string(type == 1 ? "" : "Chest"), 1800.0,
                       std::int64_t{2}, std::int64_t{140}, std::int64_t{1}, 10.0, 5.0, std::int64_t{3}, std::int64_t{10},
                       60.0, 1800.0});
    }
};

} // namespace

TEST_F(ExerciseFile, DaysAndTheExercisesOfADayInRecordingOrder) {
    const int mon = day(2011, 9, 5), wed = day(2011, 9, 7);
    add(7, mon, "Strength", "Bench Press", 2);
    add(3, mon, "Cardio Week", "Running", 1);   // another program, recorded earlier
    add(5, wed, "Strength", "Squat", 2);
    add(9, day(2011, 9, 20), "Strength", "Squat", 2);
    // The range ends on 10 Sep, so the squat on 20 Sep is left out. Monday appears once even
    // though it has two rows.
    EXPECT_EQ(history::exerciseDays(*db, mon, day(2011, 9, 10)), (std::vector<int>{mon, wed}));
    // Monday's rows come back in RecNo order, 3 before 7. Neither the order of insertion nor the
    // program changes this.
    const auto monday = history::exercisesOn(*db, mon);
    ASSERT_EQ(monday.size(), 2u);
    EXPECT_EQ(monday[0].activity, "Running");
    EXPECT_EQ(monday[0].program, "Cardio Week");
    EXPECT_EQ(monday[1].activity, "Bench Press");
    EXPECT_EQ(monday[1].recNo, 7);
    EXPECT_EQ(monday[1].setsMax, 3);
    EXPECT_EQ(monday[1].workloadKg, 1800);
    EXPECT_EQ(history::exerciseListTitle(mon), "Exercises Recorded on 05 Sep 2011");
}

TEST(ExerciseParameters, TextsThresholdsAndUnits) {
    ExerciseRecord cardio;
    cardio.type = 1;
    // 3725 s splits into 1 h, 2 min and 5 s.
    cardio.duration = exercise::splitDuration(3725);
    cardio.intensity = 3;
    cardio.fatigue = 4;
    cardio.heartRate = 150;
    cardio.speedKph = 10;
    cardio.distanceKm = 5;
    // false asks for non-metric units, so 10 km/h and 5 km show converted to miles as 6.2 and 3.1.
    auto p = history::exerciseParameters(cardio, false);
    EXPECT_EQ(p.type, "Cardiovascular Exercise");
    EXPECT_EQ((std::vector<std::string>{p.hours, p.minutes, p.seconds}), (std::vector<std::string>{"1", "2", "5"}));
    EXPECT_EQ(p.intensity, "Very High");
    EXPECT_EQ(p.fatigue, "Extreme");
    EXPECT_EQ(p.speed, "6.2");
    EXPECT_EQ(p.distance, "3.1");
    EXPECT_EQ(p.heartRate, "150");
    // Fields that a cardio record does not use read " N/A" with a leading blank. A weight record's
    // hours read "N/A" without one.
    EXPECT_EQ(p.muscleGroup, " N/A");
    EXPECT_EQ(p.setsMax, " N/A");
    EXPECT_TRUE(p.shown.duration && p.shown.speed && p.shown.distance && p.shown.heartRate);
    EXPECT_FALSE(p.shown.muscleGroup || p.shown.sets || p.shown.reps || p.shown.weight);
    EXPECT_EQ(history::exerciseParameters(cardio, true).speed, "10.0");

    // Fractions of a second never show as 60 s.
    cardio.duration = exercise::splitDuration(3659.6);
    // 3659.6 s is rounded to 3660 before the split. That gives 1 h 1 min 0 s rather than 1 h 0 min
    // 60 s.
    p = history::exerciseParameters(cardio, true);
    EXPECT_EQ((std::vector<std::string>{p.hours, p.minutes, p.seconds}), (std::vector<std::string>{"1", "1", "0"}));

    struct Case {
        double speed, distance, weight, workload;
        std::string speedText, distanceText, weightText, workloadText;
    };
    // Speed, weight and workload below 0.04, and distance below 0.001, count as not recorded and
    // show " N/A". At exactly those values the one-decimal text "0.0" appears instead.
    for (const Case& c : std::vector<Case>{
             {0.039, 0.0009, 0.039, 0.039, " N/A", " N/A", " N/A", " N/A"},
             {0.04, 0.001, 0.04, 0.04, "0.0", "0.0", "0.0", "0.0"},
             // No equipment weight, but a workload from an earlier recording: only the weight is N/A.
             {0, 0, 0, 20, " N/A", " N/A", " N/A", "20.0"},
         }) {
        ExerciseRecord w;
        w.type = 2;
        w.muscleGroup = "Chest";
        w.speedKph = c.speed;
        w.distanceKm = c.distance;
        w.weightKg = c.weight;
        w.workloadKg = c.workload;
        const auto q = history::exerciseParameters(w, true);
        EXPECT_EQ(q.speed, c.speedText);
        EXPECT_EQ(q.distance, c.distanceText);
        EXPECT_EQ(q.weight, c.weightText);
        EXPECT_EQ(q.workload, c.workloadText);
        EXPECT_EQ(q.hours, "N/A");
        EXPECT_EQ(q.heartRate, " N/A");
        EXPECT_EQ(q.muscleGroup, "Chest");
        EXPECT_TRUE(q.shown.muscleGroup && q.shown.sets && q.shown.reps && q.shown.weight);
        EXPECT_FALSE(q.shown.duration || q.shown.speed || q.shown.distance || q.shown.heartRate);
    }
    // Type 3 shows every parameter group. Its weight of 20 kg shows as 44.1 in non-metric units.
    ExerciseRecord custom;
    custom.type = 3;
    custom.weightKg = 20;
    custom.setsMin = custom.setsMax = 3;
    custom.repsMin = custom.repsMax = 12;
    const auto c = history::exerciseParameters(custom, false);
    EXPECT_EQ(c.type, "Custom-Defined Exercise");
    EXPECT_EQ(c.weight, "44.1");
    EXPECT_EQ(c.setsMax, "3");
    EXPECT_EQ(c.repsMax, "12");
    EXPECT_TRUE(c.shown.muscleGroup && c.shown.duration && c.shown.speed && c.shown.weight && c.shown.heartRate);
}
