/*
 * Declares a facade that only LoggedInUser can build, through the private constructor and the
 * friend declaration. It holds a reference to that user's database and does not own it, so the
 * database must outlive every ExercisePrograms made from it. Program operations return
 * exercise::Result, start-date setters and planner edits return bool, and the loads and additions
 * return optionals.
 */
#pragma once
// The logged-in user's exercise programs: the program list and its operations, the planner's
// days and exercises, and the recording of what was done. Each operation is the exercise rule
// of the same name on the user's file.

#include "exercise/Planner.h"
#include "exercise/Programs.h"
#include "exercise/Recording.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::session {

class ExercisePrograms {
public:
    using Messages = base::Messages;
    using Result = exercise::Result;
    using Progress = exercise::Progress;
    using PlannedExercise = exercise::PlannedExercise;

    // ---- programs
    std::optional<std::vector<std::string>> programNames(Messages& messages);
    // startUp is handed to exercise::createProgram as the new program's initial date.
    Result createProgram(std::string_view typedName, const base::CivilDate& startUp, Messages& messages);
    // program names the existing program and typedName is the new name as the user typed it.
    Result renameProgram(std::string_view program, std::string_view typedName, Messages& messages);
    // The default argument {} lets callers that show no progress omit the callback.
    Result copyProgram(std::string_view source, std::string_view typedName, Messages& messages,
                       const Progress& progress = {});
    // Copies between two ProgramDay values, which may belong to different programs; progress
    // defaults to empty as for copyProgram.
    Result copyDay(const exercise::ProgramDay& from, const exercise::ProgramDay& to, Messages& messages,
                   const Progress& progress = {});
    Result deleteProgram(std::string_view program, Messages& messages);

    // ---- the week start date; reads throw store::DbError
    std::optional<exercise::StartDate> readStartDate(std::string_view program);
    // Both start-date setters report through Messages and a bool, whereas readStartDate takes no
    // sink and throws.
    bool setStartDate(std::string_view program, const base::CivilDate& date, Messages& messages);
    // noStartDate is forwarded as given, so one call both sets and clears the flag.
    bool setNoStartDate(std::string_view program, bool noStartDate, Messages& messages);

    // ---- the planner
    // Throws store::DbError.
    std::vector<PlannedExercise> loadDay(std::string_view program, std::string_view day);
    // Same read as the throwing loadDay above, but failures yield an empty optional and go through
    // messages.
    std::optional<std::vector<PlannedExercise>> loadDay(std::string_view program, std::string_view day,
                                                        Messages& messages);
    // On success the returned integer is whatever exercise::addExercise yields for the new
    // exercise.
    std::optional<std::int64_t> addExercise(std::string_view program, std::string_view day,
                                            exercise::ExerciseEntry entry, Messages& messages);
    // exercise identifies the planned row to change; entry holds its new values and is moved on.
    bool modifyExercise(const PlannedExercise& exercise, exercise::ExerciseEntry entry, Messages& messages);
    bool deleteExercise(const PlannedExercise& exercise, Messages& messages);
    bool deleteDay(std::string_view program, std::string_view day, Messages& messages);
    // index counts positions within day, and up picks the direction.
    bool moveExercise(const std::vector<PlannedExercise>& day, int index, bool up);

    // ---- recording
    exercise::RecordResult recordExercise(const std::vector<PlannedExercise>& day, int index,
                                          const exercise::ExerciseEntry& done, const base::CivilDate& date,
                                          bool updateProgram, Messages& messages);
    // Reverses what an earlier recordExercise saved, as described by the given UndoRecord.
    bool undoLastSave(const exercise::UndoRecord& undo, Messages& messages);

private:
    // Only LoggedInUser may construct this type, which ties each instance to one logged-in user's
    // database.
    friend class LoggedInUser;
    explicit ExercisePrograms(store::Database& db) : db_(db) {}
    // Because this is a reference member, copy assignment is implicitly deleted; copy construction
    // still aliases the same database.
    store::Database& db_;
};

} // namespace kestrova::session
