/*
 * Forwards each ExercisePrograms member to the exercise function of the same name, passing the
 * held database reference first and the caller's other arguments in their original order. The
 * class keeps no state besides that reference, so every result, message and thrown error comes
 * from the exercise functions themselves. Arguments taken by value (the entries) are moved on
 * rather than copied again.
 */
#include "session/ExercisePrograms.h"

namespace kestrova::session {

namespace ex = exercise;

std::optional<std::vector<std::string>> ExercisePrograms::programNames(Messages& messages) {
    return ex::programNames(db_, messages);
}
ex::Result ExercisePrograms::createProgram(std::string_view typedName, const base::CivilDate& startUp,
                                           Messages& messages) {
    return ex::createProgram(db_, typedName, startUp, messages);
}
ex::Result ExercisePrograms::renameProgram(std::string_view program, std::string_view typedName, Messages& messages) {
    return ex::renameProgram(db_, program, typedName, messages);
}
// The progress callback object is forwarded by reference; when the caller omits it, the header's
// default supplies an empty Progress.
ex::Result ExercisePrograms::copyProgram(std::string_view source, std::string_view typedName, Messages& messages,
                                         const Progress& progress) {
    return ex::copyProgram(db_, source, typedName, messages, progress);
}
// Both days are passed by const reference; which day is read and which is written follows the
// order from, to.
ex::Result ExercisePrograms::copyDay(const ex::ProgramDay& from, const ex::ProgramDay& to, Messages& messages,
                                     const Progress& progress) {
    return ex::copyDay(db_, from, to, messages, progress);
}
ex::Result ExercisePrograms::deleteProgram(std::string_view program, Messages& messages) {
    return ex::deleteProgram(db_, program, messages);
}

std::optional<ex::StartDate> ExercisePrograms::readStartDate(std::string_view program) {
    return ex::readStartDate(db_, program);
}
bool ExercisePrograms::setStartDate(std::string_view program, const base::CivilDate& date, Messages& messages) {
    return ex::setStartDate(db_, program, date, messages);
}
bool ExercisePrograms::setNoStartDate(std::string_view program, bool noStartDate, Messages& messages) {
    return ex::setNoStartDate(db_, program, noStartDate, messages);
}

// This overload takes no Messages sink and fails by throwing (the header names store::DbError).
// The overload below takes a sink and returns an optional instead, so callers choose between
// exception and optional handling.
std::vector<ex::PlannedExercise> ExercisePrograms::loadDay(std::string_view program, std::string_view day) {
    return ex::loadDay(db_, program, day);
}
std::optional<std::vector<ex::PlannedExercise>> ExercisePrograms::loadDay(std::string_view program,
                                                                          std::string_view day, Messages& messages) {
    return ex::loadDay(db_, program, day, messages);
}
// The entry arrives by value and is moved into ex::addExercise. The returned integer is passed
// back unchanged, and an empty optional is the callee's signal that nothing was added.
std::optional<std::int64_t> ExercisePrograms::addExercise(std::string_view program, std::string_view day,
                                                          ex::ExerciseEntry entry, Messages& messages) {
    return ex::addExercise(db_, program, day, std::move(entry), messages);
}
bool ExercisePrograms::modifyExercise(const PlannedExercise& exercise, ex::ExerciseEntry entry, Messages& messages) {
    return ex::modifyExercise(db_, exercise, std::move(entry), messages);
}
bool ExercisePrograms::deleteExercise(const PlannedExercise& exercise, Messages& messages) {
    return ex::deleteExercise(db_, exercise, messages);
}
bool ExercisePrograms::deleteDay(std::string_view program, std::string_view day, Messages& messages) {
    return ex::deleteDay(db_, program, day, messages);
}
// Neither index nor up is checked here. Whether index lies inside day, and what happens at either
// end, is decided by ex::moveExercise. This is the only planner mutator without a Messages sink,
// so the bool is its only report.
bool ExercisePrograms::moveExercise(const std::vector<PlannedExercise>& day, int index, bool up) {
    return ex::moveExercise(db_, day, index, up);
}

// Unlike addExercise and modifyExercise, the done entry is taken by const reference and not moved.
// updateProgram is forwarded as given.
ex::RecordResult ExercisePrograms::recordExercise(const std::vector<PlannedExercise>& day, int index,
                                                  const ex::ExerciseEntry& done, const base::CivilDate& date,
                                                  bool updateProgram, Messages& messages) {
    return ex::recordExercise(db_, day, index, done, date, updateProgram, messages);
}
// The UndoRecord is the caller's own copy of what to reverse, handed through unchanged.
bool ExercisePrograms::undoLastSave(const ex::UndoRecord& undo, Messages& messages) {
    return ex::undoLastSave(db_, undo, messages);
}

} // namespace kestrova::session
