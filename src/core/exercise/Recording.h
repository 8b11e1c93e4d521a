#pragma once
// Recording what was done: one UserActivityTracking row per exercise performed, taken from the
// planned exercise with the values as performed; optionally raising the planned values the
// performance exceeded; and undoing the last save, the program update included.

#include "base/MessageCatalogue.h"
#include "base/Dates.h"
#include "exercise/Planner.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::exercise {

inline constexpr const char* kHistoryTableWarning = base::text::kHistoryTableWarning.english;
inline constexpr const char* kPlannerTableError = base::text::kPlannerTableError.english;
inline constexpr const char* kPlanUpdateWarning = base::text::kPlanUpdateWarning.english;
inline constexpr const char* kUndoFailedWarning = base::text::kUndoFailedWarning.english;
inline constexpr const char* kUndoneMessage = base::text::kUndoneMessage.english;
inline constexpr const char* kDuplicateQuestion = base::text::kDuplicateQuestion.english;
inline constexpr const char* kChooseProgramTitle = "Please select Exercise Program to record";

// What was done is an ExerciseEntry of the planned exercise's values as performed: one
// number of sets and of reps (min = max), and the fatigue.

// The planned values as defaults: sets the planned maximum, reps the planned maximum,
// fatigue "Low".
ExerciseEntry defaultsFrom(const PlannedExercise& planned);

// Sets × reps × equipment weight, kg.
double workloadKg(int sets, int reps, double weightKg);

// The planned exercise after the program update: durations, speed, distance, weight and
// intensity raised where the performance exceeded them; sets and reps raise the maximum, and
// the minimum with it when the two were equal. Heart rate and the rest stay.
PlannedExercise raisedPlan(const PlannedExercise& planned, const ExerciseEntry& done);

// What "Undo Last Save" takes back: the history row, and the planned values the same save
// raised.
struct UndoRecord {
    std::int64_t row = 0;    // the history row's row id
    std::int64_t recNo = 0;  // its RecNo
    std::optional<PlannedExercise> planBefore;
};

struct RecordResult {
    enum class Kind { Saved, Declined, Failed } kind = Kind::Failed;
    bool planUpdated = false;
    std::optional<UndoRecord> undo;  // when saved
    int next = -1;                   // the exercise to select next (-1: stay)
    bool exitRequested = false;      // the last exercise was saved and the user chose to exit
};

// Saves the performance of day[index] for the date: the duplicate question, the history row,
// the optional program update, then the move to the next exercise or the last-exercise
// question. The history row and the update are written together; an update that fails warns
// and leaves the history row saved without it.
RecordResult recordExercise(store::Database& db, const std::vector<PlannedExercise>& day, int index,
                            const ExerciseEntry& done, const base::CivilDate& date, bool updateProgram,
                            base::Messages& messages);

// Removes the saved history row and puts back the planned values its save raised, together.
bool undoLastSave(store::Database& db, const UndoRecord& undo, base::Messages& messages);

} // namespace kestrova::exercise
