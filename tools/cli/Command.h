#pragma once
// A command of kestrova-cli: its name, its help, and what it does.

#include <string>
#include <vector>

namespace kestrova::cli {

// One way to call a command, as its help shows it.
struct Usage {
    std::string arguments;    // after the command's name; a '\n' continues them on a line of their own
    std::string description;  // lines of at most 70 characters, separated by '\n'
};

struct Command {
    const char* name;
    std::vector<Usage> usages;
    // args[0] is the command's name. Returns the exit code; throws Failure or UsageError.
    int (*run)(const std::vector<std::string>& args);
};

extern const Command kCreateUser;
extern const Command kCheck;
extern const Command kConvert;
extern const Command kGenerateHistory;
extern const Command kExport;
extern const Command kIntakeCopy;
extern const Command kExchangeWrite;
extern const Command kExchangeImport;
extern const Command kReport;
extern const Command kImport;

} // namespace kestrova::cli
