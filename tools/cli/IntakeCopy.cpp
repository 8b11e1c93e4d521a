/*
 * Copies every intake item recorded on one day of a user file to another day. The --from and --to
 * values pass through the same day parser, and the file is opened at the current layout.
 * copyIntakeDay then writes the copies. A database error and an empty source day each end the
 * command with a sentence saying nothing was copied.
 */
#include "Arguments.h"
#include "Command.h"
#include "Tool.h"

#include "nutrition/IntakeCopies.h"
#include "store/Database.h"

#include <iostream>

namespace kestrova::cli {
namespace {

int copyIntake(const std::vector<std::string>& args) {
    Arguments arguments(args, 1, "intake-copy needs a user file and --from YYYY-MM-DD");
    std::optional<base::CivilDate> from;
    base::CivilDate to = base::localToday();
    // Only days the history can show.
    const auto shownDay = [](auto& out) {
        return [&out](const std::string& value) {
            base::CivilDate d;
            if (!base::parseIsoDate(value, d) || !base::isShownDay(base::dayNumber(d))) return false;
            out = d;
            return true;
        };
    };
    arguments.option("--from", shownDay(from)).option("--to", shownDay(to))
        .read();
    // Only --from is required; --to keeps today when absent.
    if (!from) throw Failure("intake-copy needs --from YYYY-MM-DD");
    const fs::path file = arguments[0];
    store::UserFile user = openCurrentUserFile(file);
    const int fromDay = base::dayNumber(*from), toDay = base::dayNumber(to);
    std::vector<nutrition::WrittenRow> written;
    try {
        written = nutrition::copyIntakeDay(user.db(), fromDay, toDay);
    } catch (const store::DbError& e) {
        // The write error becomes a Failure, so main prints it as one sentence with exit code 1.
        throw Failure(file.string() + " cannot be written: " + e.what() + "; nothing was copied");
    }
    // An empty result means the source day held no intake.
    if (written.empty()) throw Failure("no intake is recorded on " + base::formatDate(*from, base::DateStyle::DayMonYear) +
                                          " in " + file.string() + ": nothing was copied");
    std::cout << "Copied " << written.size() << (written.size() == 1 ? " intake item from " : " intake items from ")
              << base::formatDate(*from, base::DateStyle::DayMonYear) << " to "
              << base::formatDate(to, base::DateStyle::DayMonYear) << ".\n";
    return 0;
}

} // namespace

const Command kIntakeCopy{"intake-copy",
                          {{"FILE --from YYYY-MM-DD [--to YYYY-MM-DD]",
                            "copy every intake item of the day --from to the day --to (today\n"
                            "by default) in one transaction, and print how many were copied"}},
    copyIntake};

} // namespace kestrova::cli
