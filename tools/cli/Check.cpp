/*
 * Runs the check command on its single operand. It opens the user file and fails on any integrity
 * problem. It then prints each table with its row count and declared fields, and tells whether a
 * conversion is due.
 */
#include "Arguments.h"
#include "Command.h"
#include "Tool.h"

#include "store/Database.h"
#include "store/UserFileConversion.h"
#include "store/UserIndexes.h"
#include "store/VerifiedFiles.h"

#include <iostream>

namespace kestrova::cli {
namespace {

int check(const std::vector<std::string>& args) {
    // No missing text, so a missing FILE shows the general usage.
    Arguments arguments(args, 1, {});
    arguments.read();
    const fs::path file = arguments[0];
    store::UserFile user = openUserFile(file);
    store::Database& db = user.db();
    if (const std::string problem = store::wholeFileProblem(db); !problem.empty())
        throw Failure(file.string() + " failed the integrity check: " + problem);
    std::cout << "Integrity check: ok\n";
    for (const auto& table : db.tableNames()) {
        // The table name is read from the file itself, so it is quoted as an identifier before it
        // goes into the statement.
        store::Statement st = db.prepare("SELECT count(*) FROM " + store::quoteIdentifier(table));
        st.step();
        std::cout << table << " (" << st.integer(0) << " rows)\n";
        for (const auto& c : db.columns(table)) std::cout << "    " << c.name << " " << c.declaredType << "\n";
    }
    const auto steps = store::plannedConversion(db);
    // A file with no steps due but missing indexes gets its own line, because convert still has
    // work to do on it.
    if (steps.empty() && store::userIndexesMissing(db)) {
        std::cout << "Conversion: the file has the current layout; convert makes its indexes and daily intake totals\n";
    } else if (steps.empty()) {
        std::cout << "Conversion: not needed, the file has the current layout\n";
    } else {
        std::cout << "Conversion: due (" << steps.size() << " steps)\n";
        for (const auto& s : steps) std::cout << "    " << s << "\n";
    }
    return 0;
}

} // namespace

const Command kCheck{"check",
                     {{"FILE", "open FILE with the key, run the integrity check, list its tables\n"
                               "and fields, and tell whether it needs converting"}},
                     check};

} // namespace kestrova::cli
