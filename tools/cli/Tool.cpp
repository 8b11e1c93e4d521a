/*
 * Implements what every kestrova-cli command shares: the two message sinks, opening a user file,
 * narrowing a history period, and the not-found sentence. openCurrentUserFile wraps openUserFile,
 * which clears leftovers, requires the file, opens it, optionally checks it whole and maps each
 * opening error to its own Failure. programFolder, set by main before any command runs, is read
 * here to find the food database, the key setting and the settings folder.
 */
#include "Tool.h"

#include "base/Text.h"
#include "session/Settings.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/SafeFiles.h"
#include "store/UserFileConversion.h"
#include "store/VerifiedFiles.h"

#include <cstdlib>
#include <iostream>

namespace kestrova::cli {

// Empty until main sets it; every path built from it below depends on that.
fs::path programFolder;

void ConsoleMessages::inform(const std::string& t) { std::cout << base::terminalText(t) << "\n"; }
void ConsoleMessages::warn(const std::string& t) { std::cerr << "warning: " << base::terminalText(t) << "\n"; }
void ConsoleMessages::error(const std::string& t) { std::cerr << "error: " << base::terminalText(t) << "\n"; }
bool ConsoleMessages::ask(const std::string& t) {
    // No one can answer here, so every question is shown on standard error and answered No.
    std::cerr << base::terminalText(t) << "\n(answered No: no questions are asked here)\n";
    return false;
}

// Turns each newline into a space, drops leading spaces, collapses runs of spaces and trims the
// end: "Saved.\n\n  Done \n" gives "Saved. Done".
std::string ToolMessages::oneLine(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const char d = c == '\n' ? ' ' : c;
        if (d == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += d;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return base::terminalText(out);
}
void ToolMessages::inform(const std::string& t) { std::cout << oneLine(t) << "\n"; }
void ToolMessages::warn(const std::string& t) {
    // A warning is printed as an error, and warned lets the command tell afterwards that one was
    // given.
    std::cerr << "error: " << oneLine(t) << "\n";
    warned = true;
}
// Errors go through warn, so they set warned too.
void ToolMessages::error(const std::string& t) { warn(t); }
bool ToolMessages::ask(const std::string& t) {
    const bool yes = !answers.empty() && answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    // A question answered No is the closing one ("... imported successfully. Do you wish to
    // import more?"): its statement is the result.
    if (!yes) std::cout << oneLine(t.substr(0, t.rfind("\n\n"))) << "\n";
    return yes;
}

namespace {

// A file the key does not open: either the key is wrong (then it opens the food database
// neither) or the file is damaged or no database of ours.
std::string keyOrFileProblem(const fs::path& file) {
    try {
        // Opened only as a probe of the key: if the food database opens, the key is good and the
        // user file is at fault.
        store::Database::open(programFolder / store::kFoodDatabaseFile, store::OpenMode::ReadOnly);
    } catch (const std::exception&) {
        return file.string() + " cannot be opened with the database key, and neither can the food database " +
               (programFolder / store::kFoodDatabaseFile).string() + ": the database key set in " +
               (programFolder / store::kKeySettingFile).string() + " (or in KESTROVA_DB_KEY) is wrong";
    }
    return file.string() + " cannot be opened as a user file: it is damaged, or it is not a Kestrova user file "
                           "(the database key does not read it)";
}

} // namespace

void requireFile(const fs::path& file) {
    std::error_code ec;
    // The error code keeps this from throwing; any failure falls to the reason below.
    if (fs::is_regular_file(file, ec)) return;
    const std::string why = store::unreachableFileReason(file);
    throw Failure(why.empty() ? file.string() + " is not a file" : why + ": " + file.string());
}

// Kept in the settings folder the program would choose here, beside the same configuration folder.
fs::path verifiedRecord() {
    const char* home = std::getenv("HOME");
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    fs::path config;
    // XDG_CONFIG_HOME counts only when absolute; otherwise HOME/.config is used, and with neither
    // the configuration path stays empty.
    if (xdg && fs::path(xdg).is_absolute()) config = fs::path(xdg) / "kestrova";
    else if (home && *home) config = fs::path(home) / ".config" / "kestrova";
    const fs::path folder = session::chooseSettingsFolder(programFolder, config);
    return folder.empty() ? fs::path() : folder / store::kVerifiedFilesRecord;
}

store::UserFile openUserFile(const fs::path& file, bool wholeFile, const fs::path& record) {
    std::error_code ec;
    // A temporary file of a killed run beside it (a plain-text export half written) goes now.
    store::removeLeftovers(fs::absolute(file, ec).parent_path());
    requireFile(file);
    try {
        store::UserFile user = store::UserFile::open(file);
        if (wholeFile)
            if (const std::string problem = user.checkUnlessAsLeft(record); !problem.empty())
                throw Failure(file.string() + " failed the integrity check and was left as it was: " + problem);
        if (const std::string why = store::userFileProblem(user.db(), false); !why.empty())
            throw Failure(file.string() + " is not a Kestrova user file: " + why);
        return user;
    } catch (const store::UserFileInUse&) {
        throw Failure(file.string() + " is in use by another copy of Kestrova or kestrova-cli");
    } catch (const store::DbError& e) {
        if (e.code() == 26)  // the engine's "file is not a database": the key or the file
            throw Failure(keyOrFileProblem(file));
        throw Failure(file.string() + " cannot be opened as a user file: " + e.what());
    }
}

store::UserFile openCurrentUserFile(const fs::path& file, const fs::path& record) {
    store::UserFile user = openUserFile(file, true, record);
    if (!store::plannedConversion(user.db()).empty())
        throw Failure(file.string() + " has an older layout: run convert first");
    return user;
}

history::HistoryPeriod selectedPeriod(store::Database& db, history::HistoryKind kind,
                                      const std::optional<base::CivilDate>& from,
                                      const std::optional<base::CivilDate>& to, base::Messages& messages) {
    history::HistoryPeriod period;
    if (!history::searchAvailablePeriod(db, kind, base::localToday(), period, messages))
        throw Failure(std::string("the ") + history::historyTable(kind) + " history cannot be read");
    // With no history of the kind, the period goes back unnarrowed for the caller to test.
    if (!period.available) return period;
    history::PeriodRequest request;
    // A missing end takes the available one: day 500 with no --to and availableEnd 620 asks for
    // days 500 to 620.
    request.pickerFrom = from ? base::dayNumber(*from) : period.availableStart;
    request.pickerTo = to ? base::dayNumber(*to) : period.availableEnd;
    if (request.pickerFrom > request.pickerTo) throw Failure("--from must not be later than --to");
    history::evaluateInfoPeriod(period, request, messages);
    return period;
}

Failure noSuchItem(const std::string& noun, const std::string& typed, std::size_t maxName, const std::string& where) {
    const auto characters = base::utf8Characters(base::trimmed(typed));
    // Characters, not bytes, are counted after trimming; a name utf8Characters cannot count is
    // never called too long.
    if (characters && characters->size() > maxName)
        return Failure("the name " + typed + " is too long: the name of a " + noun + " has at most " +
                       std::to_string(maxName) + " characters");
    return Failure("no " + noun + " named " + typed + (where.empty() ? "" : " in " + where));
}

} // namespace kestrova::cli
