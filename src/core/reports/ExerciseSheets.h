#pragma once
// The workout sheets of an exercise program (the week and one day), each exercise with its
// planned values followed by blank fields to fill in by hand; and the pieces of an exercise's
// lines that the history reports share.

#include "base/Messages.h"
#include "reports/Report.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::store { class Database; }

namespace kestrova::reports {

struct SheetOptions {
    std::string userName;
    bool metric = false;
    bool omitInstructions = false;   // the planner's "Omit Exercise Instructions on Prints"
};

// The week sheet of a program, or the sheet of one of its days ("Day 3 - Wednesday"). A file
// that cannot be read shows the planner's failure message and gives nothing.
std::optional<Report> programWeekReport(store::Database& db, std::string_view program, const SheetOptions& options,
                                        base::Messages& messages);
std::optional<Report> programDayReport(store::Database& db, std::string_view program, std::string_view day,
                                       const SheetOptions& options, base::Messages& messages);

// "1h 2m 5s" of a duration taken in whole seconds: the hours and minutes parts when at least 1,
// the seconds when not 0; each part followed by its letter, the hours and minutes parts by a blank.
std::string durationParts(double seconds);

// The day number (1 for Monday) of a day text: the digit at its fifth character.
int dayIndex(std::string_view dayText);

} // namespace kestrova::reports
