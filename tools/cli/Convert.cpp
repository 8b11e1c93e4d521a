#include "Arguments.h"
#include "Command.h"
#include "Tool.h"

#include "store/SafeFiles.h"
#include "store/UserFileConversion.h"
#include "store/UserIndexes.h"
#include "store/VerifiedFiles.h"

#include <iostream>

namespace kestrova::cli {
namespace {

int convert(const std::vector<std::string>& args) {
    Arguments arguments(args, 1, {});
    arguments.read();
    const fs::path file = arguments[0];
    store::UserFile user = openUserFile(file);
    if (!store::plannedConversion(user.db()).empty())
        if (const std::string why = store::readOnlyReason(file); !why.empty())
            throw Failure(file.string() + " needs converting but cannot be changed: " + why + "; it was left as it was");
    // Asked to put a file right, the tool looks at all of it even when no step is due (a due
    // conversion checks the whole file itself).
    if (store::plannedConversion(user.db()).empty())
        if (const std::string problem = store::wholeFileProblem(user.db()); !problem.empty())
            throw Failure(file.string() + " failed the integrity check and was left as it was: " + problem);
    store::ConversionResult r = store::convertUserFileQuiet(user.db());
    if (!r.ok) {
        std::cerr << "error: " << store::kConversionFailedWarning << " (" << r.error << ")\n"
                  << "The file was left as it was.\n";
        return 1;
    }
    if (r.steps.empty()) {
        // A file of an earlier build gets the indexes every file has now.
        if (store::userIndexesMissing(user.db())) {
            if (!store::ensureUserIndexes(user.db()))
                throw Failure(file.string() + ": the indexes cannot be made; the file was left as it was");
            std::cout << "The file has the current layout; its indexes and daily intake totals were made.\n";
            return 0;
        }
        std::cout << "The file has the current layout; nothing to do.\n";
        return 0;
    }
    for (const auto& s : r.steps) std::cout << s << "\n";
    std::cout << "Converted: " << r.steps.size() << " steps.\n";
    return 0;
}

} // namespace

const Command kConvert{"convert",
                       {{"FILE", "bring an older user file up to the current layout, with the\n"
                                 "indexes and daily intake totals every user file has"}},
                       convert};

} // namespace kestrova::cli
