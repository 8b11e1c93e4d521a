#include "history/ExerciseHistory.h"

#include "base/Dates.h"
#include "base/Numbers.h"
#include "exercise/Values.h"
#include "store/Database.h"

#include <cmath>

namespace kestrova::history {

namespace {
constexpr const char* kNA = " N/A";
} // namespace

std::vector<int> exerciseDays(store::Database& db, int dayFrom, int dayTo) {
    store::Statement st = db.prepare(
        "SELECT LoginDate FROM UserActivityTracking WHERE LoginDate >= ? AND LoginDate <= ? GROUP BY LoginDate "
        "ORDER BY LoginDate");
    st.bind(1, dayFrom).bind(2, dayTo);
    std::vector<int> out;
    while (st.step()) out.push_back(static_cast<int>(st.real(0)));
    return out;
}

namespace {

constexpr const char* kRecordColumns =
    "SELECT rowid, RecNo, LoginDate, WeekNo, DayNo, ActivityType, Activity, MuscleGroup, Duration, Intensity, "
    "HeartRate, FatigueLevel, Speed_kph, Distance_km, Sets, Reps, Weight_kg, Workload_kg FROM UserActivityTracking ";

std::vector<ExerciseRecord> readRecords(store::Statement& st) {
    std::vector<ExerciseRecord> out;
    while (st.step()) {
        ExerciseRecord r;
        r.rowId = st.integer(0);
        r.recNo = st.integer(1);
        r.day = static_cast<int>(st.real(2));
        r.program = st.text(3);
        r.dayText = st.text(4);
        r.type = static_cast<int>(st.integer(5));
        r.activity = st.text(6);
        r.muscleGroup = st.text(7);
        r.duration = st.real(8);
        r.intensity = static_cast<int>(st.integer(9));
        r.heartRate = static_cast<int>(st.integer(10));
        r.fatigue = static_cast<int>(st.integer(11));
        r.speedKph = st.real(12);
        r.distanceKm = st.real(13);
        r.sets = static_cast<int>(st.integer(14));
        r.reps = static_cast<int>(st.integer(15));
        r.weightKg = st.real(16);
        r.workloadKg = st.real(17);
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace

std::vector<ExerciseRecord> exercisesOn(store::Database& db, int day) {
    store::Statement st = db.prepare(std::string(kRecordColumns) + "WHERE LoginDate = ? ORDER BY RecNo");
    st.bind(1, day);
    return readRecords(st);
}

std::vector<ExerciseRecord> exercisesBetween(store::Database& db, int dayFrom, int dayTo) {
    store::Statement st =
        db.prepare(std::string(kRecordColumns) + "WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate, RecNo");
    st.bind(1, dayFrom).bind(2, dayTo);
    return readRecords(st);
}

std::string exerciseListTitle(int day) {
    return "Exercises Recorded on " + base::formatDay(day, base::DateStyle::DayMonYear);
}

ExerciseParameters exerciseParameters(const ExerciseRecord& r, bool metric) {
    using exercise::Box;
    ExerciseParameters p;
    p.type = exercise::typeName(r.type);
    p.muscleGroup = base::trimmed(r.muscleGroup).empty() ? kNA : r.muscleGroup;
    if (r.duration == 0) {
        p.hours = p.minutes = p.seconds = "N/A";
    } else {
        // Whole seconds first, so that 59.6 s of rest never shows as 60 s.
        const auto d = exercise::splitDuration(std::round(std::fabs(r.duration)));
        p.hours = base::fixed(d.hours, 0);
        p.minutes = base::fixed(d.minutes, 0);
        p.seconds = base::fixed(d.seconds, 0);
    }
    p.intensity = exercise::intensityName(r.intensity);
    p.fatigue = exercise::fatigueName(r.fatigue);
    p.heartRate = r.heartRate == 0 ? kNA : std::to_string(r.heartRate);
    p.speed = r.speedKph < 0.04 ? kNA : exercise::showBox(Box::Speed, r.speedKph, metric);
    p.distance = r.distanceKm < 0.001 ? kNA : exercise::showBox(Box::Distance, r.distanceKm, metric);
    p.sets = r.sets == 0 ? kNA : std::to_string(r.sets);
    p.reps = r.reps == 0 ? kNA : std::to_string(r.reps);
    p.weight = std::fabs(r.weightKg) < 0.04 ? kNA : exercise::showBox(Box::Weight, r.weightKg, metric);
    p.workload = std::fabs(r.workloadKg) < 0.04 ? kNA : exercise::showBox(Box::Weight, r.workloadKg, metric);
    p.shown = exercise::fieldsOf(r.type);
    return p;
}

} // namespace kestrova::history
