/*
 * Adds a generated history of intake, body state and exercise records to a user file from the
 * command line. The options fill years, seed and end day, and the user file is opened through
 * RecordedUse. The food database from the program folder then feeds generateHistory. The file is
 * closed as verified only after the rows are written, and the three row counts are printed last.
 */
#include "Arguments.h"
#include "Command.h"
#include "Tool.h"

#include "base/Numbers.h"
#include "history/GeneratedHistory.h"
#include "store/FoodDatabase.h"

#include <iostream>

namespace kestrova::cli {
namespace {

int generate(const std::vector<std::string>& args) {
    // Zero marks --years as not given: its parser accepts only 1 to 100, so the value stays zero
    // exactly when the option is missing.
    int years = 0;
    unsigned seed = 1;
    base::CivilDate end = base::localToday();
    const std::string needsYears = "generate-history needs --years N (1 to 100)";
    Arguments arguments(args, 1, {});
    arguments
        .option("--years",
                [&years](const std::string& value) {
                    const auto number = base::parseWhole(value);
                    if (!number || *number <= 0 || *number > 100) return false;
                    years = static_cast<int>(*number);
                    return true;
                })
        .option("--seed",
                [&seed](const std::string& value) {
                    const auto number = base::parseWhole(value);
                    if (!number || *number < 0) return false;
                    seed = static_cast<unsigned>(*number);
                    return true;
                })
        .option("--end", [&end](const std::string& value) { return base::parseIsoDate(value, end); })
        .lastWordMeans(needsYears)
        .read();
    if (years == 0) throw Failure(needsYears);
    RecordedUse user(arguments[0]);
    store::FoodDatabase foods = store::FoodDatabase::openInProgramFolder(programFolder);
    const auto counts = history::generateHistory(user.db(), foods, end, years, seed);
    // Called only after generation returned, so a throw above skips closing the file as verified.
    user.done();
    std::cout << "Added " << counts.intakeRows << " intake rows, " << counts.bodyStateRows
              << " body state records and " << counts.exerciseRows << " exercise records.\n";
    return 0;
}

} // namespace

const Command kGenerateHistory{
    "generate-history",
    {{"FILE --years N [--end YYYY-MM-DD] [--seed S]",
      "add a realistic history of N years ending today (or on the\n"
      "given day) to a user file, for demonstrations and benchmarks"}},
    generate};

} // namespace kestrova::cli
