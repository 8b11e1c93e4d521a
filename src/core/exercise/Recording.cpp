/*
 * Saving a performance runs in a fixed order: the duplicate check, then one outer transaction
 * holding the new UserActivityTracking row and, when asked, a nested program update, then the
 * follow-up message. usedValues zeroes the fields the exercise's type does not use, so the history
 * row and the raised plan see the same numbers. raisedPlan decides the new planned values, and
 * writePlanValues writes them. undoLastSave uses that same writer to put back the plan values
 * captured before the update.
 */
#include "exercise/Recording.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "exercise/Scales.h"
#include "store/Database.h"

#include <exception>

namespace kestrova::exercise {

namespace {

// The planned fields a program update may raise, in this order.
const char* const kRaisedColumns[] = {"Duration", "Intensity", "Speed_kph", "Distance_km", "Weight_kg",
                                      "Sets_Min", "Sets_Max",  "Reps_Min",  "Reps_Max"};

// The order here must match kRaisedColumns one for one, because writePlanValues binds element k to
// placeholder k+1. Duration is stored as total seconds, and the integer fields are widened to 64
// bits.
std::vector<store::Value> raisedValues(const PlannedExercise& p) {
    auto whole = [](int v) { return store::Value(static_cast<std::int64_t>(v)); };
    return {joinDuration(p.duration), whole(p.intensity), p.speedKph, p.distanceKm, p.weightKg,
            whole(p.setsMin), whole(p.setsMax), whole(p.repsMin), whole(p.repsMax)};
}

// Builds "UPDATE UserActivityPlan SET Duration = ?1, ..., Reps_Max = ?9 WHERE rowid = ?10", so the
// planned exercise's row is bound after the nine values.
void writePlanValues(store::Database& db, const PlannedExercise& p) {
    std::string sql = "UPDATE UserActivityPlan SET ";
    int i = 0;
    for (const char* c : kRaisedColumns) {
        sql += (i ? ", " : "") + std::string(c) + " = ?" + std::to_string(i + 1);
        ++i;
    }
    // When the loop ends, i equals the column count (9), so the row id takes the next placeholder
    // number.
    sql += " WHERE rowid = ?" + std::to_string(i + 1);
    store::Statement st = db.prepare(sql);
    const auto values = raisedValues(p);
    for (std::size_t k = 0; k < values.size(); ++k) st.bind(static_cast<int>(k + 1), values[k]);
    st.bind(i + 1, p.row);
    st.run();
}

// The values of fields the exercise's type does not use count as 0.
ExerciseEntry usedValues(const PlannedExercise& planned, ExerciseEntry p) {
    // Example: a cardio exercise has no sets, reps or weight, so those become 0 even if the user
    // typed them. Intensity, heart rate (when used) and fatigue pass through unchanged.
    const TypeFields f = fieldsOf(planned.type);
    if (!f.duration) p.duration = {};
    if (!f.speed) p.speedKph = 0;
    if (!f.distance) p.distanceKm = 0;
    if (!f.heartRate) p.heartRate = 0;
    if (!f.sets) p.setsMin = p.setsMax = 0;
    if (!f.reps) p.repsMin = p.repsMax = 0;
    if (!f.weight) p.weightKg = 0;
    return p;
}

} // namespace

// Ranges collapse to their upper end. A plan of 2–4 sets and 8–12 reps defaults to 4 sets and 12
// reps. Fatigue 0 is the first fatigue name.
ExerciseEntry defaultsFrom(const PlannedExercise& planned) {
    ExerciseEntry p = planned;
    p.instructions.clear();
    p.fatigue = 0;
    p.setsMin = p.setsMax = planned.setsMax;
    p.repsMin = p.repsMax = planned.repsMax;
    return p;
}

// Both counts are converted to double before multiplying, so large counts cannot overflow int.
// Example: 3 × 10 × 20 kg = 600.
double workloadKg(int sets, int reps, double weightKg) {
    return static_cast<double>(sets) * static_cast<double>(reps) * weightKg;
}

// Duration is compared as total seconds, but the three parts are copied over. Values are only ever
// raised, never lowered.
PlannedExercise raisedPlan(const PlannedExercise& planned, const ExerciseEntry& p) {
    PlannedExercise r = planned;
    const double duration = joinDuration(p.duration);
    if (duration > joinDuration(r.duration)) r.duration = p.duration;
    if (p.speedKph > r.speedKph) r.speedKph = p.speedKph;
    if (p.distanceKm > r.distanceKm) r.distanceKm = p.distanceKm;
    if (p.weightKg > r.weightKg) r.weightKg = p.weightKg;
    if (p.intensity > r.intensity) r.intensity = p.intensity;
    // Example: a plan of 8–12 reps with 14 done becomes 8–14. A plan of 10–10 with 12 done becomes
    // 12–12. Doing 12 or fewer leaves the plan unchanged.
    auto raise = [](int done, int& lo, int& hi) {
        if (done <= hi) return;
        if (lo == hi) lo = done;
        hi = done;
    };
    raise(p.setsMax, r.setsMin, r.setsMax);
    raise(p.repsMax, r.repsMin, r.repsMax);
    return r;
}

RecordResult recordExercise(store::Database& db, const std::vector<PlannedExercise>& day, int index,
                            const ExerciseEntry& done, const base::CivilDate& date, bool updateProgram,
                            base::Messages& messages) {
    RecordResult result;
    // An index outside the day returns the default Failed result, with no warning and nothing
    // written.
    if (index < 0 || index >= static_cast<int>(day.size())) return result;
    const PlannedExercise& planned = day[static_cast<std::size_t>(index)];
    const ExerciseEntry p = usedValues(planned, done);
    const std::int64_t loginDate = base::dayNumber(date);

    try {
        // A row counts as a duplicate when it matches program, day, ExRecNo, date and activity.
        // The check runs before any transaction, so answering No writes nothing.
        store::Statement st = db.prepare("SELECT 1 FROM UserActivityTracking WHERE WeekNo = ?1 AND DayNo = ?2 AND "
                                         "ExRecNo = ?3 AND LoginDate = ?4 AND Activity = ?5");
        st.bind(1, planned.program).bind(2, planned.day).bind(3, planned.recNo).bind(4, loginDate);
        st.bind(5, planned.activity);
        if (st.step() && !messages.ask(kDuplicateQuestion)) {
            result.kind = RecordResult::Kind::Declined;
            return result;
        }
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kHistoryTableWarning);
        return result;
    }

    UndoRecord undo;
    // The transaction is held in an optional so that it can be opened inside this try block and
    // committed in a later one.
    std::optional<store::Transaction> tx;
    try {
        tx.emplace(db);
        undo.recNo = db.nextRecNo("UserActivityTracking");
        // Sets and reps are stored from the max fields, and the workload is computed from the same
        // two numbers.
        db.insertRow("UserActivityTracking",
                     {"RecNo", "ExRecNo", "LoginDate", "WeekNo", "DayNo", "ActivityType", "Activity", "MuscleGroup",
                      "Duration", "Intensity", "HeartRate", "FatigueLevel", "Speed_kph", "Distance_km", "Sets", "Reps",
                      "Weight_kg", "Workload_kg"},
                     {undo.recNo, planned.recNo, loginDate, planned.program, planned.day,
                      static_cast<std::int64_t>(planned.type), planned.activity, planned.muscleGroup,
                      joinDuration(p.duration), static_cast<std::int64_t>(p.intensity),
                      static_cast<std::int64_t>(p.heartRate), static_cast<std::int64_t>(p.fatigue), p.speedKph,
                      p.distanceKm, static_cast<std::int64_t>(p.setsMax), static_cast<std::int64_t>(p.repsMax),
                      p.weightKg, workloadKg(p.setsMax, p.repsMax, p.weightKg)});
        // undoLastSave later deletes the row by this rowid.
        undo.row = db.lastInsertRowId();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kHistoryTableWarning);
        return result;
    }

    bool updateFailed = false;
    if (updateProgram) {
        try {
            // If this inner update fails, only updateFailed is set. The outer transaction still
            // commits the history row.
            store::Transaction update(db);  // a savepoint: its failure keeps the history row
            writePlanValues(db, raisedPlan(planned, p));
            update.commit();
            result.planUpdated = true;
            // planBefore is set only after the update commits, so an undo restores plan values
            // only when they were actually raised.
            undo.planBefore = planned;
        } catch (const std::exception& cause) {
            base::logCause(cause);
            updateFailed = true;
        }
    }
    try {
        tx->commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kHistoryTableWarning);
        // The program update was inside the outer transaction, so a failed outer commit also means
        // the plan was not updated.
        result.planUpdated = false;
        return result;
    }
    if (updateFailed) messages.warn(kPlanUpdateWarning);
    result.kind = RecordResult::Kind::Saved;
    result.undo = undo;

    auto recorded = [&](const base::MessageTemplate& t) {
        base::Message m(t, {{"date", base::formatDate(date, base::DateStyle::DayMonYear)}});
        return m.arg("updated", result.planUpdated ? std::vector<base::Message>{base::text::kProgramAlsoUpdatedLine}
                                                   : std::vector<base::Message>{});
    };
    // Example: with 3 exercises, index 2 has no next one, so the user is asked, showing the
    // program and day in upper case. The answer becomes exitRequested.
    if (index + 1 < static_cast<int>(day.size())) {
        result.next = index + 1;
        messages.inform(recorded(base::text::kExerciseRecordedNext));
    } else {
        result.exitRequested =
            messages.ask(recorded(base::text::kExerciseRecordedLast)
                             .arg("day", base::upper(base::trimmed(planned.program)) + ": " +
                                             base::upper(base::trimmed(planned.day))));
    }
    return result;
}

// The row delete and the plan restore share one transaction. On failure the user is warned and
// false is returned. Success is reported only after the commit.
bool undoLastSave(store::Database& db, const UndoRecord& undo, base::Messages& messages) {
    try {
        store::Transaction tx(db);
        db.execute("DELETE FROM UserActivityTracking WHERE rowid = ?1", {undo.row});
        if (undo.planBefore) writePlanValues(db, *undo.planBefore);
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kUndoFailedWarning);
        return false;
    }
    messages.inform(kUndoneMessage);
    return true;
}

} // namespace kestrova::exercise
