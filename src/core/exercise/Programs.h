#pragma once
// Weekly exercise programs: one UserActivityWeekName row per program and the UserActivityPlan
// rows carrying its name. The list of programs, create, rename, copy a program or one day,
// delete, and the week start date. Every change runs in one transaction: it completes or
// leaves the file as it was. Names are bound as parameters, never written into SQL.

#include "base/MessageCatalogue.h"
#include "base/Dates.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::exercise {

// Program name boxes accept no more.
inline constexpr int kMaxProgramName = 40;

inline constexpr const char* kProgramListWarning = base::text::kProgramListWarning.english;
inline constexpr const char* kProgramAccessWarning = base::text::kProgramAccessWarning.english;
inline constexpr const char* kCopyProgramWarning = base::text::kCopyProgramWarning.english;
inline constexpr const char* kCopyDayWarning = base::text::kCopyDayWarning.english;
inline constexpr const char* kPlannerFileError = base::text::kPlannerFileError.english;
inline constexpr const char* kEmptyNameWarning = base::text::kEmptyNameWarning.english;
inline constexpr const char* kEmptyNewNameWarning = base::text::kEmptyNewNameWarning.english;
inline constexpr const char* kEmptyCopyNameWarning = base::text::kEmptyCopyNameWarning.english;
inline constexpr const char* kSameDayWarning = base::text::kSameDayWarning.english;
inline constexpr const char* kStartDateHelp =
    "*The start date is used for display on exercise program printouts. Select an appropriate week start date or "
    "check <No Start Date> to omit.";
inline constexpr const char* kNoStartDate = "No Start Date";

base::Message duplicateNameMessage(std::string_view name);
std::string duplicateNameWarning(std::string_view name);  // its English

// The one refresh behind every list of programs: the names in WeekNo order, each trimmed.
// Throws store::DbError.
std::vector<std::string> programNames(store::Database& db);
// The same, warning with the list's own text on failure.
std::optional<std::vector<std::string>> programNames(store::Database& db, base::Messages& messages);

enum class Outcome {
    Done,      // written
    Refused,   // the typed name (or the choice) was refused with a warning; nothing written
    Nothing,   // nothing to do, told so (an empty day to copy), or the user answered No
    Failed,    // the file failed; warned, nothing written
};

struct Result {
    Outcome outcome = Outcome::Failed;
    std::string name;    // the program's name as stored (trimmed)
    bool again = false;  // the user asked to do another one
};

// Reports the rows written so far of a copy and their number.
using Progress = std::function<void(int done, int total)>;

// A new empty program with "No Start Date" (the start date is the start-up date).
Result createProgram(store::Database& db, std::string_view typedName, const base::CivilDate& startUp,
                     base::Messages& messages);
// The program and all its exercises take the new name; history keeps the old one.
Result renameProgram(store::Database& db, std::string_view program, std::string_view typedName,
                     base::Messages& messages);
// A new program with the source's start date settings and copies of all its exercises.
Result copyProgram(store::Database& db, std::string_view source, std::string_view typedName,
                   base::Messages& messages, const Progress& progress = {});

struct ProgramDay {
    std::string program;
    std::string day;  // one of kDayTexts
};
// Appends copies of the source day's exercises, in their order, after the target day's own.
Result copyDay(store::Database& db, const ProgramDay& from, const ProgramDay& to, base::Messages& messages,
               const Progress& progress = {});
// Asks first; removes the program and its exercises; history stays.
Result deleteProgram(store::Database& db, std::string_view program, base::Messages& messages);

// ---- week start date ----

struct StartDate {
    double day = 0;        // StartDate, a day number
    bool inUse = false;    // IgnoreDate not 0
};
// Throws store::DbError; nothing when no such program.
std::optional<StartDate> readStartDate(store::Database& db, std::string_view program);

// What the planner's date controls show for a program.
struct StartDateView {
    base::CivilDate shown;
    bool pickerEnabled = false;
    bool noStartDate = true;
};
StartDateView startDateView(const StartDate& s, const base::CivilDate& startUp);
// The recording view's line: "dd mmm yyyy" or "No Start Date".
std::string startDateText(const StartDate& s);

// A picked date: StartDate = date, IgnoreDate = 1. Errors with the planner's text on failure.
bool setStartDate(store::Database& db, std::string_view program, const base::CivilDate& date,
                  base::Messages& messages);
// "No Start Date" set (IgnoreDate 0) or cleared (1). The stored date stays, so clearing the box
// brings back the date the user had chosen.
bool setNoStartDate(store::Database& db, std::string_view program, bool noStartDate, base::Messages& messages);

} // namespace kestrova::exercise
