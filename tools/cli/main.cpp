// kestrova-cli: user files from the command line, for people who script and for us.

#include "Arguments.h"
#include "Command.h"
#include "Tool.h"

#include "base/Log.h"
#include "base/Text.h"
#include "session/Session.h"
#include "store/VerifiedFiles.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace kestrova;
using namespace kestrova::cli;

namespace {

// This order is the order of the general help and of the name lookup.
const Command* const kCommands[] = {&kCreateUser, &kCheck,         &kConvert,        &kGenerateHistory, &kExport,
                                    &kIntakeCopy, &kExchangeWrite, &kExchangeImport, &kReport,          &kImport};

constexpr const char* kGlobalOptions = "kestrova-cli [--program-folder DIR] [--verbose]";
// 25 characters precede each description, matching the hand-aligned --help and --verbose lines of
// generalUsage.
constexpr std::size_t kDescriptionColumn = 25;

// Always gives at least one line: an empty text gives one empty line, and a trailing newline an
// empty last line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out(1);
    for (const char c : text)
        if (c == '\n') out.emplace_back();
        else out.back() += c;
    return out;
}

// "  NAME ARGUMENTS" and the description from column 25, beside the arguments when there is room.
std::string usageBlock(const Command& command, const Usage& usage) {
    const std::string lead = std::string("  ") + command.name + " ";
    std::string out;
    for (const auto& line : lines(usage.arguments)) out += (out.empty() ? lead : std::string(lead.size(), ' ')) + line + "\n";
    const auto description = lines(usage.description);
    std::size_t first = 0;
    // out holds every argument line with its newline, so the description shares the line only for
    // a single argument line of at most 22 characters, leaving at least three spaces; a
    // 12-character line gets 13.
    if (out.size() + 1 < kDescriptionColumn) {
        out.pop_back();
        out += std::string(kDescriptionColumn - out.size(), ' ') + description[0] + "\n";
        first = 1;
    }
    for (std::size_t i = first; i < description.size(); ++i) out += std::string(kDescriptionColumn, ' ') + description[i] + "\n";
    return out;
}

std::string generalUsage() {
    std::string out = std::string("Usage: ") + kGlobalOptions + " COMMAND ARGS\n\nCommands:\n";
    for (const Command* command : kCommands)
        for (const auto& usage : command->usages) out += usageBlock(*command, usage);
    return out +
           "  --help                 show this text; COMMAND --help shows the help of one command\n"
           "  --verbose              also print on stderr why an operation failed (the program's log)\n"
           "\n"
           "The database key is read from kestrova.conf in the program folder (the folder of this\n"
           "program, or ../share/kestrova beside it when installed, unless --program-folder is\n"
           "given) or from KESTROVA_DB_KEY.\n";
}

// One command's help: each way to call it, and what it does.
std::string commandHelp(const Command& command) {
    std::string out;
    for (const auto& usage : command.usages) {
        if (!out.empty()) out += "\n";
        // Only the first argument line carries the Usage lead; the rest are indented by eight
        // spaces.
        std::string lead = std::string("Usage: ") + kGlobalOptions + " " + command.name + " ";
        for (const auto& line : lines(usage.arguments)) {
            out += lead + line + "\n";
            lead = std::string(8, ' ');
        }
        out += "\n";
        for (const auto& line : lines(usage.description)) out += "  " + line + "\n";
    }
    return out;
}

const Command* commandNamed(const std::string& name) {
    for (const Command* command : kCommands)
        if (name == command->name) return command;
    return nullptr;
}

bool isHelp(const std::string& word) { return word == "--help" || word == "-h"; }

fs::path executableFolder() {
    std::error_code ec;
    // Linux's link to the running executable; when it cannot be read, the current folder is used.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    programFolder = session::locateProgramFolder(executableFolder());
    if (programFolder.empty()) programFolder = executableFolder();
    // Removes a leading --verbose and adds a log sink copying each log line to standard error;
    // called twice so --verbose may come before or after --program-folder.
    const auto takeVerbose = [&args] {
        if (args.empty() || args[0] != "--verbose") return;
        args.erase(args.begin());
        base::addLogSink([](base::LogLevel level, const std::string& line) {
            std::cerr << base::logLevelName(level) << ": " << line << '\n';
        });
    };
    takeVerbose();
    if (args.size() >= 2 && args[0] == "--program-folder") {
        programFolder = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    takeVerbose();
    if (args.empty() || isHelp(args[0])) {
        std::cout << generalUsage();
        // No words at all is a usage error with exit code 2; an explicit --help succeeds.
        return args.empty() ? 2 : 0;
    }
    const Command* command = commandNamed(args[0]);
    // A command's help needs no database key.
    if (command && args.size() >= 2 && isHelp(args[1])) {
        std::cout << commandHelp(*command);
        return 0;
    }
    // Exit code 3 means no key could be loaded; this check precedes the unknown-command test.
    if (const auto setting = store::readKeySetting(programFolder); setting != store::KeySetting::Loaded) {
        // The screens' message, on one line.
        std::string problem;
        // Newlines become single spaces, never doubling one already there or leading the text.
        for (const char c : session::keySettingProblem(setting, programFolder))
            if (c != '\n') problem += c;
            else if (!problem.empty() && problem.back() != ' ') problem += ' ';
        std::cerr << "error: " << problem << " (KESTROVA_DB_KEY is not set either)\n";
        return 3;
    }
    try {
        // Any UsageError, from here or from run, prints the general usage with exit code 2.
        if (!command) throw UsageError(args[0]);
        return command->run(args);
    } catch (const UsageError&) {
        std::cerr << "error: unknown command or wrong arguments: " << base::terminalText(args[0]) << "\n\n"
                  << generalUsage();
        return 2;
    } catch (const Failure& e) {
        std::cerr << "error: " << base::terminalText(e.what()) << "\n";
    } catch (const fs::filesystem_error& e) {
        std::cerr << "error: " << e.code().message() << ": " << base::terminalText(e.path1().string()) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "error: " << base::terminalText(e.what()) << "\n";
    }
    // Every caught Failure or exception ends with exit code 1.
    return 1;
}
