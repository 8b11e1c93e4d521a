#pragma once
// The exercises of one program day (UserActivityPlan rows): loading, the read-only display
// with its " N/A" rules, the values of the edit panel, adding, modifying, deleting and moving.

#include "base/MessageCatalogue.h"
#include "exercise/Values.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::exercise {

inline constexpr const char* kDayEmptyNote = "The exercise list for the selected day is empty";
inline constexpr const char* kAddFailedWarning = base::text::kAddFailedWarning.english;
inline constexpr const char* kModifyFailedWarning = base::text::kModifyFailedWarning.english;
inline constexpr const char* kDeleteFailedWarning = base::text::kDeleteFailedWarning.english;
inline constexpr const char* kDeleteDayFailedWarning = base::text::kDeleteDayFailedWarning.english;

// One planned exercise as stored: its values and its place in the program.
struct PlannedExercise : ExerciseEntry {
    std::int64_t row = 0;    // the file's own row id: which row this is, whatever its RecNo
    std::int64_t recNo = 0;  // order within the day
    std::string program;     // WeekNo
    std::string day;         // DayNo
};

// What the planner's read-only display shows: speed and distance from the first value above
// 0, and " N/A" in each duration part without a duration.
inline constexpr NotAvailableRule kPlannerDisplay{std::numeric_limits<double>::denorm_min(),
                                                  std::numeric_limits<double>::denorm_min(), " N/A"};

// The day's exercises in RecNo order. Throws store::DbError.
std::vector<PlannedExercise> loadDay(store::Database& db, std::string_view program, std::string_view day);
// The same, with the planner's error on failure.
std::optional<std::vector<PlannedExercise>> loadDay(store::Database& db, std::string_view program,
                                                    std::string_view day, base::Messages& messages);

// "Exercise List for " + DAY.
std::string dayListTitle(std::string_view day);
// The list's column title while the edit panel is open: "Add Cardio Exercise to " + DAY,
// "Modify Weight Exercise in " + DAY, ...
std::string editTitle(int type, bool adding, std::string_view day);
// Help heading of the edit panel: "How to add or modify a cardiovascular exercise " ...
std::string_view editHelpTitle(int type);

// Which list buttons work for a list of `count` rows with row `selected` (-1 none) selected.
struct ListButtons {
    bool modify = false, remove = false, removeAll = false, moveUp = false, moveDown = false, print = false;
};
ListButtons listButtons(int count, int selected);

// The texts of the read-only display of an exercise.
struct ExerciseDetails : ShownEntry {
    std::string instructions;
};
ExerciseDetails detailsOf(const PlannedExercise& e, bool metric);

// ---- the edit panel ----

// The edit panel holds an ExerciseEntry, metric and unrounded. Boxes of values not typed in
// keep what was loaded, so a value shown rounded or converted is saved as it was.
ExerciseEntry newEntry(int type);
// The entry of a planned exercise: its values, the muscle group trimmed as its selector lists it.
ExerciseEntry entryOf(const PlannedExercise& e);

// A zero minimum takes the maximum and a zero maximum the minimum, for sets and for reps.
void completeRanges(ExerciseEntry& e);
// The lines of the refusal, empty when the entry can be saved (after completeRanges).
std::vector<std::string> validationLines(const ExerciseEntry& e);
base::Message refusalText(const std::vector<std::string>& lines);
std::string refusalMessage(const std::vector<std::string>& lines);  // its English

// Completes, validates and appends the entry at the end of the day (RecNo = the day's highest
// plus 1). Returns the new row's id, or nothing after the refusal or the warning.
std::optional<std::int64_t> addExercise(store::Database& db, std::string_view program, std::string_view day,
                                        ExerciseEntry entry, base::Messages& messages);
// Completes, validates and writes the entry's values into the exercise; its RecNo, program,
// day and type stay.
bool modifyExercise(store::Database& db, const PlannedExercise& exercise, ExerciseEntry entry,
                    base::Messages& messages);

// Asks, then removes the one exercise. True when removed.
bool deleteExercise(store::Database& db, const PlannedExercise& exercise, base::Messages& messages);
// Asks, then removes every exercise of the day. True when removed.
bool deleteDay(store::Database& db, std::string_view program, std::string_view day, base::Messages& messages);

// Swaps the RecNo of day[index] with its neighbour's (the previous one for up). History rows
// of the day that point at either exercise are swapped with them, so that each still points
// at the exercise it was recorded from. Returns false when there is no neighbour or the file
// fails (the order then stays as it was).
bool moveExercise(store::Database& db, const std::vector<PlannedExercise>& day, int index, bool up);

} // namespace kestrova::exercise
