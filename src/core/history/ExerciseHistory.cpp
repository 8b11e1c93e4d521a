/*
 * Reads exercise rows of UserActivityTracking for one day or a period and turns them into the
 * values the history screens show. Both row queries share one column list, kRecordColumns, and one
 * reader, readRecords, so the column positions the reader uses must follow that list's order.
 * Dates come back as reals and are cut to whole day numbers.
 */
#include "history/ExerciseHistory.h"

#include "base/Dates.h"
#include "store/Database.h"

namespace kestrova::history {

std::vector<int> exerciseDays(store::Database& db, int dayFrom, int dayTo) {
    // GROUP BY gives each day once, however many exercises it holds; both bounds are inclusive.
    store::Statement st = db.prepare(
        "SELECT LoginDate FROM UserActivityTracking WHERE LoginDate >= ? AND LoginDate <= ? GROUP BY LoginDate "
        "ORDER BY LoginDate");
    st.bind(1, dayFrom).bind(2, dayTo);
    std::vector<int> out;
    while (st.step()) out.push_back(static_cast<int>(st.real(0)));
    return out;
}

namespace {

// The trailing blank lets a WHERE clause be appended directly.
constexpr const char* kRecordColumns =
    "SELECT rowid, RecNo, LoginDate, WeekNo, DayNo, ActivityType, Activity, MuscleGroup, Duration, Intensity, "
    "HeartRate, FatigueLevel, Speed_kph, Distance_km, Sets, Reps, Weight_kg, Workload_kg FROM UserActivityTracking ";

std::vector<ExerciseRecord> readRecords(store::Statement& st) {
    std::vector<ExerciseRecord> out;
    while (st.step()) {
        ExerciseRecord r;
        // Each index here is the column's position in kRecordColumns; adding or reordering a
        // column means renumbering from that point on.
        r.rowId = st.integer(0);
        r.recNo = st.integer(1);
        // The date is read as a real and truncated toward zero to a day number.
        r.day = static_cast<int>(st.real(2));
        r.program = st.text(3);
        r.dayText = st.text(4);
        r.type = static_cast<int>(st.integer(5));
        r.activity = st.text(6);
        r.muscleGroup = st.text(7);
        r.duration = exercise::splitDuration(st.real(8));
        r.intensity = static_cast<int>(st.integer(9));
        r.heartRate = static_cast<int>(st.integer(10));
        r.fatigue = static_cast<int>(st.integer(11));
        r.speedKph = st.real(12);
        r.distanceKm = st.real(13);
        // The table keeps one performed number, so the range collapses to min = max.
        r.setsMin = r.setsMax = static_cast<int>(st.integer(14));
        r.repsMin = r.repsMax = static_cast<int>(st.integer(15));
        r.weightKg = st.real(16);
        r.workloadKg = st.real(17);
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace

std::vector<ExerciseRecord> exercisesOn(store::Database& db, int day) {
    // RecNo order is the order in which the exercises were recorded.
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
    // Speed, distance and duration follow kHistoryDisplay, the workload comes from the saved
    // value, and the shown fields depend only on the type.
    return ExerciseParameters{exercise::shownEntry(r, metric, kHistoryDisplay),
                              exercise::shownWeight(r.workloadKg, metric), exercise::fieldsOf(r.type)};
}

} // namespace kestrova::history
