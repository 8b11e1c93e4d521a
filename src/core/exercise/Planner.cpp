/*
 * Reads and changes the exercises planned for one program day, all kept in UserActivityPlan, where
 * the program is stored in WeekNo and the day in DayNo. Before any write, an edited entry passes
 * through tidy, completeRanges and validationLines, and a refusal is shown through Messages. Each
 * row is addressed by its rowid, and RecNo orders the exercises within their day.
 * UserActivityTracking refers to planned exercises by program, day and RecNo, so reordering swaps
 * both tables in one transaction. Each database failure is logged and, except in moveExercise,
 * reported as a warning or error.
 */
#include "exercise/Planner.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/Text.h"
#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "store/Database.h"

#include <exception>

#include <limits>

namespace kestrova::exercise {

namespace {

PlannedExercise readPlanned(const store::Statement& st) {
    PlannedExercise e;
    // rowid identifies the row in later updates and deletes; RecNo only gives its place in the
    // day.
    e.row = st.integer("rowid");
    e.recNo = st.integer("RecNo");
    e.program = st.text("WeekNo");
    e.day = st.text("DayNo");
    e.type = static_cast<int>(st.integer("ActivityType"));
    e.activity = st.text("Activity");
    e.muscleGroup = st.text("MuscleGroup");
    // The stored Duration is a single real number that splitDuration turns into the entry's
    // duration parts; joinDuration in entryValues makes the reverse step.
    e.duration = splitDuration(st.real("Duration"));
    e.intensity = static_cast<int>(st.integer("Intensity"));
    e.heartRate = static_cast<int>(st.integer("HeartRate"));
    e.speedKph = st.real("Speed_kph");
    e.distanceKm = st.real("Distance_km");
    e.setsMin = static_cast<int>(st.integer("Sets_Min"));
    e.setsMax = static_cast<int>(st.integer("Sets_Max"));
    e.repsMin = static_cast<int>(st.integer("Reps_Min"));
    e.repsMax = static_cast<int>(st.integer("Reps_Max"));
    e.weightKg = st.real("Weight_kg");
    e.instructions = st.text("Instructions");
    return e;
}

// The entry as it is saved: trimmed texts, no muscle group for a cardiovascular exercise.
void tidy(ExerciseEntry& e) {
    e.activity = base::trimmed(e.activity);
    e.instructions = base::trimmed(e.instructions);
    // A cardiovascular exercise is always saved with an empty muscle group, whatever the panel
    // still holds.
    e.muscleGroup = e.type == kCardio ? std::string() : base::trimmed(e.muscleGroup);
}

// The value fields in the order of valueColumns().
std::vector<store::Value> entryValues(const ExerciseEntry& e) {
    // Each int is widened to std::int64_t before it becomes a store::Value.
    auto whole = [](int v) { return store::Value(static_cast<std::int64_t>(v)); };
    // Yields 13 values whose order must match valueColumns() exactly, because addExercise and
    // modifyExercise pair them by position.
    return {e.activity,      e.muscleGroup,   joinDuration(e.duration), whole(e.intensity), whole(e.heartRate),
            e.speedKph,      e.distanceKm,    whole(e.setsMin),         whole(e.setsMax),   whole(e.repsMin),
            whole(e.repsMax), e.weightKg,     e.instructions};
}
const std::vector<std::string>& valueColumns() {
    static const std::vector<std::string> columns{"Activity", "MuscleGroup", "Duration",  "Intensity", "HeartRate",
                                                  "Speed_kph", "Distance_km", "Sets_Min", "Sets_Max",  "Reps_Min",
                                                  "Reps_Max", "Weight_kg",   "Instructions"};
    return columns;
}

// Completes the ranges and refuses an entry that cannot be saved.
bool ready(ExerciseEntry& e, base::Messages& messages) {
    // Trimming comes first, so an activity made only of blanks counts as empty, and ranges are
    // completed before the check, so a single typed bound is not refused.
    tidy(e);
    completeRanges(e);
    const auto lines = validationLines(e);
    if (lines.empty()) return true;
    // All reasons are shown together in one warning, and nothing is written.
    messages.warn(refusalText(lines));
    return false;
}

std::string programDay(std::string_view program, std::string_view day) {
    // Both parts are trimmed and put in capitals: " push a" and "mon " give "PUSH A: MON".
    return base::upper(base::trimmed(program)) + ": " + base::upper(base::trimmed(day));
}

} // namespace

std::vector<PlannedExercise> loadDay(store::Database& db, std::string_view program, std::string_view day) {
    // Only rows of the given program and day are read, ordered by RecNo so that list positions
    // follow the saved order.
    store::Statement st = db.prepare("SELECT rowid, * FROM UserActivityPlan WHERE WeekNo = ?1 AND DayNo = ?2 "
                                     "ORDER BY RecNo");
    // Trimmed like every writer here, so stray blanks in the arguments still find the saved rows.
    st.bind(1, base::trimmed(program)).bind(2, base::trimmed(day));
    std::vector<PlannedExercise> rows;
    while (st.step()) rows.push_back(readPlanned(st));
    return rows;
}

// Unlike the overload above, which lets exceptions through, this one tells failure (nullopt, after
// logging and showing kPlannerFileError) apart from a day without exercises (an empty vector).
std::optional<std::vector<PlannedExercise>> loadDay(store::Database& db, std::string_view program,
                                                    std::string_view day, base::Messages& messages) {
    try {
        return loadDay(db, program, day);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.error(kPlannerFileError);
        return std::nullopt;
    }
}

std::string dayListTitle(std::string_view day) { return "Exercise List for " + base::upper(base::trimmed(day)); }

std::string editTitle(int type, bool adding, std::string_view day) {
    // Any type other than cardio or weight training is titled "Custom".
    const char* kind = type == kCardio ? "Cardio" : type == kWeightTraining ? "Weight" : "Custom";
    // kCardio, adding, day " mon" gives "Add Cardio Exercise to MON".
    return std::string(adding ? "Add " : "Modify ") + kind + " Exercise " + (adding ? "to " : "in ") +
           base::upper(base::trimmed(day));
}

std::string_view editHelpTitle(int type) {
    if (type == kCardio) return "How to add or modify a cardiovascular exercise ";
    if (type == kWeightTraining) return "How to add or modify a weight training exercise ";
    return "How to add or modify a custom-defined exercise ";
}

ListButtons listButtons(int count, int selected) {
    ListButtons b;
    // With no exercises, the buttons stay as a default-built ListButtons.
    if (count <= 0) return b;
    // Modify, remove, remove-all and print depend only on there being exercises, not on a
    // selection.
    b.modify = b.remove = b.removeAll = b.print = true;
    const bool chosen = selected >= 0 && selected < count;
    // With count 3, selected 2 enables moveUp but not moveDown; an out-of-range selection such as
    // -1 enables neither.
    b.moveUp = count > 1 && chosen && selected > 0;
    b.moveDown = count > 1 && chosen && selected < count - 1;
    return b;
}

ExerciseDetails detailsOf(const PlannedExercise& e, bool metric) {
    return ExerciseDetails{shownEntry(e, metric, kPlannerDisplay), e.instructions};
}

// ---- the edit panel ----

ExerciseEntry newEntry(int type) {
    // Every field but the type keeps ExerciseEntry's default value.
    ExerciseEntry e;
    e.type = type;
    return e;
}

ExerciseEntry entryOf(const PlannedExercise& p) {
    ExerciseEntry e = p;
    // The muscle group is trimmed on the way into the panel, as tidy does on the way out.
    e.muscleGroup = base::trimmed(p.muscleGroup);
    return e;
}

void completeRanges(ExerciseEntry& e) {
    auto complete = [](int& lo, int& hi) {
        // When exactly one bound is 0 it takes the other's value: reps 0 to 12 become 12 to 12.
        // Two zeros, or two non-zero bounds even in the wrong order, are left for validationLines.
        if (lo == 0 && hi != 0) lo = hi;
        else if (hi == 0 && lo != 0) hi = lo;
    };
    complete(e.setsMin, e.setsMax);
    complete(e.repsMin, e.repsMax);
}

std::vector<std::string> validationLines(const ExerciseEntry& e) {
    // The English catalogue lines of every problem found; an empty list means the entry can be
    // saved.
    std::vector<std::string> lines;
    if (base::trimmed(e.activity).empty()) lines.emplace_back(base::text::kExerciseDescriptionEmptyLine.english);
    if (e.setsMin > e.setsMax) lines.emplace_back(base::text::kSetsExceedLine.english);
    if (e.repsMin > e.repsMax) lines.emplace_back(base::text::kRepsExceedLine.english);
    return lines;
}

base::Message refusalText(const std::vector<std::string>& lines) {
    // Each reason becomes its own Message in the "reasons" list argument, so a screen translates
    // every line together with the template.
    return base::Message(base::text::kExerciseRefusal).arg("reasons", std::vector<base::Message>(lines.begin(), lines.end()));
}

std::string refusalMessage(const std::vector<std::string>& lines) { return refusalText(lines).english(); }

std::optional<std::int64_t> addExercise(store::Database& db, std::string_view program, std::string_view day,
                                        ExerciseEntry entry, base::Messages& messages) {
    // An invalid entry is refused before the database is touched.
    if (!ready(entry, messages)) return std::nullopt;
    const std::string week = base::trimmed(program), dayText = base::trimmed(day);
    try {
        // The lookup of the day's highest RecNo and the insert run in one transaction, and the row
        // id is taken before the commit.
        store::Transaction tx(db);
        // The day's own highest RecNo: other days' numbers do not matter.
        store::Statement last = db.prepare("SELECT RecNo FROM UserActivityPlan WHERE WeekNo = ?1 AND DayNo = ?2 "
                                           "ORDER BY RecNo DESC LIMIT 1");
        last.bind(1, week).bind(2, dayText);
        // A day numbered up to the largest number keeps it for its further exercises.
        const std::int64_t recNo =
            last.step() ? std::min(last.integer(0), std::numeric_limits<std::int64_t>::max() - 1) + 1 : 1;
        // The four key columns come first, in the same order as the first four values below.
        std::vector<std::string> columns{"RecNo", "WeekNo", "DayNo", "ActivityType"};
        columns.insert(columns.end(), valueColumns().begin(), valueColumns().end());
        std::vector<store::Value> values{recNo, week, dayText, static_cast<std::int64_t>(entry.type)};
        const auto v = entryValues(entry);
        values.insert(values.end(), v.begin(), v.end());
        db.insertRow("UserActivityPlan", columns, values);
        const std::int64_t row = db.lastInsertRowId();
        tx.commit();
        return row;
    } catch (const std::exception& cause) {
        base::logCause(cause);
        // On any exception the commit is skipped, the cause is logged, kAddFailedWarning is shown
        // and nothing is returned.
        messages.warn(kAddFailedWarning);
        return std::nullopt;
    }
}

bool modifyExercise(store::Database& db, const PlannedExercise& exercise, ExerciseEntry entry,
                    base::Messages& messages) {
    // The stored type wins over the edited one, so tidy clears the muscle group by the exercise's
    // real type.
    entry.type = exercise.type;
    if (!ready(entry, messages)) return false;
    std::string sql = "UPDATE UserActivityPlan SET ";
    const auto& columns = valueColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += (i ? ", " : "") + columns[i] + " = ?" + std::to_string(i + 1);
    sql += " WHERE rowid = ?" + std::to_string(columns.size() + 1);
    try {
        store::Statement st = db.prepare(sql);
        const auto values = entryValues(entry);
        for (std::size_t i = 0; i < values.size(); ++i) st.bind(static_cast<int>(i + 1), values[i]);
        st.bind(static_cast<int>(values.size() + 1), exercise.row);
        st.run();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kModifyFailedWarning);
        return false;
    }
    // Returns true whenever no exception was thrown.
    return true;
}

bool deleteExercise(store::Database& db, const PlannedExercise& exercise, base::Messages& messages) {
    // Declining leaves the database untouched and returns false.
    if (!messages.ask(base::Message(base::text::kRemoveExerciseQuestion,
                                    {{"day", programDay(exercise.program, exercise.day)}})))
        return false;
    try {
        // The remaining RecNos are not renumbered; gaps do not disturb ORDER BY or addExercise's
        // highest-plus-one.
        db.execute("DELETE FROM UserActivityPlan WHERE rowid = ?1", {exercise.row});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kDeleteFailedWarning);
        return false;
    }
    return true;
}

bool deleteDay(store::Database& db, std::string_view program, std::string_view day, base::Messages& messages) {
    if (!messages.ask(base::Message(base::text::kRemoveAllExercisesQuestion, {{"day", programDay(program, day)}})))
        return false;
    try {
        // Removes every row of the trimmed program and day in one statement.
        db.execute("DELETE FROM UserActivityPlan WHERE WeekNo = ?1 AND DayNo = ?2",
                   {base::trimmed(program), base::trimmed(day)});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kDeleteDayFailedWarning);
        return false;
    }
    return true;
}

bool moveExercise(store::Database& db, const std::vector<PlannedExercise>& day, int index, bool up) {
    const int other = up ? index - 1 : index + 1;
    const int count = static_cast<int>(day.size());
    // Both the exercise and its neighbour must lie inside day, which is expected in the RecNo
    // order that loadDay returns; otherwise nothing is done and false is returned.
    if (index < 0 || index >= count || other < 0 || other >= count) return false;
    const PlannedExercise& a = day[static_cast<std::size_t>(index)];
    const PlannedExercise& b = day[static_cast<std::size_t>(other)];
    try {
        store::Transaction tx(db);
        // The two rows swap their RecNos, and the tracking update below must run in the same
        // transaction so history keeps pointing at the same exercises.
        db.execute("UPDATE UserActivityPlan SET RecNo = ?1 WHERE rowid = ?2", {b.recNo, a.row});
        db.execute("UPDATE UserActivityPlan SET RecNo = ?1 WHERE rowid = ?2", {a.recNo, b.row});
        // Recorded history names its planned exercise by program, day and RecNo.
        db.execute("UPDATE UserActivityTracking SET ExRecNo = CASE ExRecNo WHEN ?1 THEN ?2 ELSE ?1 END "
                   "WHERE WeekNo = ?3 AND DayNo = ?4 AND ExRecNo IN (?1, ?2)",
                   {a.recNo, b.recNo, a.program, a.day});
        tx.commit();
    } catch (const std::exception& cause) {
        // No message is shown here; the caller only gets false.
        base::logCause(cause);
        return false;
    }
    return true;
}

} // namespace kestrova::exercise
