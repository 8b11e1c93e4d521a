/*
 * Manages exercise programs: each name is a WeekNo row in UserActivityWeekName, and its exercises
 * are UserActivityPlan rows carrying the same WeekNo. Every operation trims the names it is given.
 * It reports refusals, failures and outcomes through base::Messages and returns a Result with an
 * Outcome, the name acted on and whether the user asked to go again. Changes that touch several
 * rows run in a store::Transaction committed only after every statement succeeds. Exceptions are
 * caught, logged and turned into a warning, so no operation here throws except the plain
 * programNames.
 */
#include "exercise/Programs.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "exercise/Scales.h"
#include "store/Database.h"

#include <cstdint>
#include <exception>

namespace kestrova::exercise {

namespace {

// The fields of an exercise that a copy takes over unchanged.
const std::vector<std::string>& copiedColumns() {
    // Order matters: exerciseRows reads values in this order, and appendCopies puts them after
    // RecNo and WeekNo, which leaves DayNo at index 2.
    static const std::vector<std::string> columns{"DayNo",     "ActivityType", "Activity",    "MuscleGroup",
                                                  "Duration",  "Intensity",    "HeartRate",   "Speed_kph",
                                                  "Distance_km", "Sets_Min",   "Sets_Max",    "Reps_Min",
                                                  "Reps_Max",  "Weight_kg",    "Instructions"};
    // Built once on first use; callers get a reference, not a copy.
    return columns;
}

// True when any row has exactly this WeekNo; one row read is enough.
bool nameInUse(store::Database& db, const std::string& name) {
    store::Statement st = db.prepare("SELECT 1 FROM UserActivityWeekName WHERE WeekNo = ?1");
    st.bind(1, name);
    return st.step();
}

// The exercise rows of a program, or of one of its days, in RecNo order: each the copied
// fields' values exactly as stored.
std::vector<std::vector<store::Value>> exerciseRows(store::Database& db, const std::string& program,
                                                    const std::string* day) {
    // ?2 is added and bound only for a single day; a whole program takes all its days.
    std::string sql = "SELECT * FROM UserActivityPlan WHERE WeekNo = ?1";
    if (day) sql += " AND DayNo = ?2";
    sql += " ORDER BY RecNo";
    store::Statement st = db.prepare(sql);
    st.bind(1, program);
    if (day) st.bind(2, *day);
    std::vector<std::vector<store::Value>> rows;
    while (st.step()) {
        std::vector<store::Value> row;
        // Only the copied columns are kept, so the source's RecNo and WeekNo are dropped and
        // replaced in appendCopies.
        for (const auto& c : copiedColumns()) row.push_back(st.value(c));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Appends the rows under the program name (and day, when given) with RecNo from the table's
// highest onwards, so that they follow whatever the day already holds.
void appendCopies(store::Database& db, const std::vector<std::vector<store::Value>>& rows, const std::string& program,
                  const std::string* day, const Progress& progress) {
    store::RecNoSequence recNo(db, "UserActivityPlan");
    std::vector<std::string> columns{"RecNo", "WeekNo"};
    columns.insert(columns.end(), copiedColumns().begin(), copiedColumns().end());
    const int total = static_cast<int>(rows.size());
    int done = 0;
    // Progress starts at 0 of total and advances after each inserted row; an empty list still
    // reports 0 of 0 once.
    if (progress) progress(0, total);
    for (const auto& row : rows) {
        // Layout is RecNo, WeekNo, then the 15 copied values, so index 2 is DayNo.
        std::vector<store::Value> values{recNo.next(), program};
        values.insert(values.end(), row.begin(), row.end());
        // A whole-program copy keeps each row's own day; a day copy moves every row to the target
        // day.
        if (day) values[2] = *day;  // DayNo
        db.insertRow("UserActivityPlan", columns, values);
        if (progress) progress(++done, total);
    }
}

// Refusals and failures both warn and return with the again flag false; they differ only in
// Outcome.
Result refused(std::string name, const base::Message& warning, base::Messages& messages) {
    messages.warn(warning);
    return {Outcome::Refused, std::move(name), false};
}

Result failed(std::string name, const char* warning, base::Messages& messages) {
    messages.warn(warning);
    return {Outcome::Failed, std::move(name), false};
}

} // namespace

// The name is upper-cased before it fills the message.
base::Message duplicateNameMessage(std::string_view name) {
    return {base::text::kDuplicateProgramWarning, {{"name", base::upper(name)}}};
}

// The English text of the same duplicate-name message.
std::string duplicateNameWarning(std::string_view name) { return duplicateNameMessage(name).english(); }

// Sorts by WeekNo as stored, then trims each name; database errors propagate.
std::vector<std::string> programNames(store::Database& db) {
    store::Statement st = db.prepare("SELECT * FROM UserActivityWeekName ORDER BY WeekNo");
    std::vector<std::string> names;
    while (st.step()) names.push_back(base::trimmed(st.text("WeekNo")));
    return names;
}

// Converts any exception from the plain overload into a logged cause, a warning and nullopt.
std::optional<std::vector<std::string>> programNames(store::Database& db, base::Messages& messages) {
    try {
        return programNames(db);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kProgramListWarning);
        return std::nullopt;
    }
}

// An empty trimmed name is refused before the database is touched. A new program stores the
// start-up day and IgnoreDate 0; since readStartDate treats 0 as not in use, it starts without a
// start date.
Result createProgram(store::Database& db, std::string_view typedName, const base::CivilDate& startUp,
                     base::Messages& messages) {
    std::string name = base::trimmed(typedName);
    if (name.empty()) return refused(name, kEmptyNameWarning, messages);
    try {
        store::Transaction tx(db);
        // Returns before commit, so nothing is inserted.
        if (nameInUse(db, name)) return refused(name, duplicateNameMessage(name), messages);
        db.insertRow("UserActivityWeekName", {"WeekNo", "StartDate", "IgnoreDate"},
                     {name, static_cast<std::int64_t>(base::dayNumber(startUp)), std::int64_t{0}});
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return failed(name, kProgramAccessWarning, messages);
    }
    messages.inform(base::Message(base::text::kProgramCreated, {{"program", base::upper(name)}}));
    return {Outcome::Done, name, false};
}

// Both tables are renamed inside one transaction so the exercises follow their program. Renaming
// "Week A" to "Week A" is refused as a duplicate, because nameInUse finds the old row.
Result renameProgram(store::Database& db, std::string_view program, std::string_view typedName,
                     base::Messages& messages) {
    const std::string old = base::trimmed(program);
    std::string name = base::trimmed(typedName);
    if (name.empty()) return refused(name, kEmptyNewNameWarning, messages);
    try {
        store::Transaction tx(db);
        if (nameInUse(db, name)) return refused(name, duplicateNameMessage(name), messages);
        db.execute("UPDATE UserActivityWeekName SET WeekNo = ?1 WHERE WeekNo = ?2", {name, old});
        db.execute("UPDATE UserActivityPlan SET WeekNo = ?1 WHERE WeekNo = ?2", {name, old});
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return failed(name, kProgramAccessWarning, messages);
    }
    // Asked only after a committed rename; the answer is returned as the again flag.
    const bool again = messages.ask(base::Message(base::text::kProgramRenamedQuestion,
                                                 {{"program", base::upper(old)}, {"name", base::upper(name)}}));
    return {Outcome::Done, name, again};
}

Result copyProgram(store::Database& db, std::string_view source, std::string_view typedName,
                   base::Messages& messages, const Progress& progress) {
    // Optional so the transaction outlives the first try block and can be committed in the second.
    const std::string from = base::trimmed(source);
    std::string name = base::trimmed(typedName);
    if (name.empty()) return refused(name, kEmptyCopyNameWarning, messages);
    // One transaction: a copy that fails part-way leaves neither the new program nor any of
    // its exercises behind.
    std::optional<store::Transaction> tx;
    try {
        tx.emplace(db);
        if (nameInUse(db, name)) return refused(name, duplicateNameMessage(name), messages);
        store::Statement st = db.prepare("SELECT * FROM UserActivityWeekName WHERE WeekNo = ?1");
        st.bind(1, from);
        // A missing source program is reported like any access failure.
        if (!st.step()) throw store::DbError("no such program");
        // StartDate and IgnoreDate are copied as stored, so the copy has the same start-date
        // state.
        const store::Value start = st.value("StartDate");
        const store::Value ignore = st.value("IgnoreDate");
        db.insertRow("UserActivityWeekName", {"WeekNo", "StartDate", "IgnoreDate"}, {name, start, ignore});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return failed(name, kProgramAccessWarning, messages);
    }
    // Failures while copying exercises get kCopyProgramWarning, distinct from the access warning
    // of the name step.
    try {
        appendCopies(db, exerciseRows(db, from, nullptr), name, nullptr, progress);
        tx->commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return failed(name, kCopyProgramWarning, messages);
    }
    const bool again = messages.ask(base::Message(base::text::kProgramCopiedQuestion,
                                                 {{"program", base::upper(from)}, {"name", base::upper(name)}}));
    return {Outcome::Done, name, again};
}

// Compares after trimming, so " Week A "/"Monday" and "Week A"/"Monday" count as the same day and
// are refused. Rows are read before any transaction. An empty source day ends with Nothing.
// Otherwise the copies follow the target day's existing rows.
Result copyDay(store::Database& db, const ProgramDay& from, const ProgramDay& to, base::Messages& messages,
               const Progress& progress) {
    const std::string source = base::trimmed(from.program), sourceDay = base::trimmed(from.day);
    const std::string target = base::trimmed(to.program), targetDay = base::trimmed(to.day);
    if (source == target && sourceDay == targetDay) return refused(target, kSameDayWarning, messages);
    std::vector<std::vector<store::Value>> rows;
    try {
        rows = exerciseRows(db, source, &sourceDay);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return failed(target, kProgramAccessWarning, messages);
    }
    if (rows.empty()) {
        messages.inform(base::Message(base::text::kDayEmptyNothingToCopy,
                                      {{"day", base::upper(sourceDay)}, {"program", base::upper(source)}}));
        return {Outcome::Nothing, target, false};
    }
    try {
        store::Transaction tx(db);
        appendCopies(db, rows, target, &targetDay, progress);
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return failed(target, kCopyDayWarning, messages);
    }
    const bool again = messages.ask(base::Message(base::text::kDayCopiedQuestion, {{"day", base::upper(sourceDay)},
                                                                                   {"program", base::upper(source)},
                                                                                   {"targetDay", base::upper(targetDay)},
                                                                                   {"target", base::upper(target)}}));
    return {Outcome::Done, target, again};
}

// Nothing is touched unless the user confirms. The name row and all its exercises are then removed
// together.
Result deleteProgram(store::Database& db, std::string_view program, base::Messages& messages) {
    const std::string name = base::trimmed(program);
    if (!messages.ask(base::Message(base::text::kDeleteProgramQuestion, {{"program", base::upper(name)}})))
        return {Outcome::Nothing, name, false};
    try {
        store::Transaction tx(db);
        db.execute("DELETE FROM UserActivityWeekName WHERE WeekNo = ?1", {name});
        db.execute("DELETE FROM UserActivityPlan WHERE WeekNo = ?1", {name});
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return failed(name, kProgramAccessWarning, messages);
    }
    const bool again = messages.ask(base::Message(base::text::kProgramDeletedQuestion, {{"program", base::upper(name)}}));
    return {Outcome::Done, name, again};
}

// ---- week start date ----

std::optional<StartDate> readStartDate(store::Database& db, std::string_view program) {
    store::Statement st = db.prepare("SELECT * FROM UserActivityWeekName WHERE WeekNo = ?1");
    st.bind(1, base::trimmed(program));
    // An unknown program yields nullopt rather than a default date.
    if (!st.step()) return std::nullopt;
    // A nonzero IgnoreDate means the stored date is in use.
    return StartDate{st.date("StartDate"), st.integer("IgnoreDate") != 0};
}

// An unused date shows the start-up date instead, with both flags reversed.
StartDateView startDateView(const StartDate& s, const base::CivilDate& startUp) {
    if (s.inUse) return {base::civilDate(s.day), true, false};
    return {startUp, false, true};
}

std::string startDateText(const StartDate& s) {
    return s.inUse ? base::formatDay(s.day, base::DateStyle::DayMonYear) : std::string(kNoStartDate);
}

// Setting a date also writes IgnoreDate 1, which puts it in use. Failures go to messages.error,
// not warn.
bool setStartDate(store::Database& db, std::string_view program, const base::CivilDate& date,
                  base::Messages& messages) {
    try {
        db.execute("UPDATE UserActivityWeekName SET StartDate = ?1, IgnoreDate = 1 WHERE WeekNo = ?2",
                   {static_cast<std::int64_t>(base::dayNumber(date)), base::trimmed(program)});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.error(kPlannerFileError);
        return false;
    }
    return true;
}

// The flag is inverted on write: noStartDate true stores IgnoreDate 0, false stores 1. A name
// matching no row changes nothing and still returns true.
bool setNoStartDate(store::Database& db, std::string_view program, bool noStartDate, base::Messages& messages) {
    try {
        db.execute("UPDATE UserActivityWeekName SET IgnoreDate = ?1 WHERE WeekNo = ?2",
                   {std::int64_t{noStartDate ? 0 : 1}, base::trimmed(program)});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.error(kPlannerFileError);
        return false;
    }
    return true;
}

} // namespace kestrova::exercise
