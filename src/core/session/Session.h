#pragma once
// The run and its log-in state: start-up set-up of folders and settings, the preparation
// before the user directory screen opens, and log-out with compaction of the user file.

#include "base/MessageCatalogue.h"
#include "session/AppState.h"
#include "base/Messages.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace kestrova::session {

inline constexpr const char* kFoodDatabaseCorrupted = base::text::kFoodDatabaseCorrupted.english;
// The key setting was not usable, or does not open the food database: what is wrong, instead
// of a damaged food database.
std::string keySettingProblem(base::KeySetting setting, const std::filesystem::path& programFolder);
// A food database the key does not open is damaged, or the key is wrong: both are said.
inline constexpr const char* kKeyDoesNotOpen = base::text::kKeyDoesNotOpen.english;
inline constexpr const char* kCompactionFailed = base::text::kCompactionFailed.english;
inline constexpr const char* kNobodyLoggedIn = "Nobody currently logged in";

// Edition texts: the edition's name ("United States"), the splash line
// ("United States Edition", empty for 0) and the console's version label.
std::string editionName(int countryEdition);
std::string editionLine(int countryEdition);
std::string versionLabel(const RunSettings& s);          // "6.05 - United States Edition"
std::string consoleCaption(const RunSettings& s);        // "Kestrova V6.05"
std::string todayLabel(const RunSettings& s);            // "Today is Monday, 5 September 2011"
std::string lastUserLabel(const std::string& lastUser);  // "Last User Log In: <name>"
std::string loggedInLabel(const AppState& s);            // per console mode
std::string userLabel(const LoggedInUser& user);         // "Current User: <NAME>"

// What the run starts from; the program's start-up fills it from the command line and the
// platform's standard folders.
struct RunEnvironment {
    std::filesystem::path programFolder;
    std::filesystem::path home;          // the user's home folder
    std::filesystem::path configFolder;  // the user's settings folder for the program; empty: none
    base::CivilDate today;
};

// The folder of the shipped files (FDB.db0, the key setting, the help texts) for an
// executable in `executableFolder`: that folder itself in a build, or ../share/kestrova beside
// it when installed. Empty when neither holds them.
std::filesystem::path locateProgramFolder(const std::filesystem::path& executableFolder);

// <home>/Kestrova/Users
std::filesystem::path defaultUserFolder(const std::filesystem::path& home);
// Creates the folder and its parent in two steps where missing; failures are not reported.
void createDefaultUserFolder(const std::filesystem::path& folder);

// Start-up, before anything else: how the database key setting of the program folder reads
// (the key itself is loaded for the run when it is usable).
void readKeySetting(AppState& s, const std::filesystem::path& programFolder);

// Console set-up: program folder, default user folder (created), settings folder, Today,
// the program settings read and rewritten normalised, ConsoleMode Welcome.
void setUpRun(AppState& s, const RunEnvironment& env);

// Log-in preparation, first: opens the food database for the rest of the run (once) and reads
// its first ZVersion row into s. False when the file is missing, cannot be opened with the
// key, or has no readable row.
bool openFoodDatabase(AppState& s);
// The fatal text for a food database that openFoodDatabase() could not open.
std::string foodDatabaseProblem(const AppState& s);

enum class LocationCase { FirstRun, LastUserMissing, BothValid };
std::string firstRunMessage(const std::filesystem::path& folder);
// Log-in preparation, then: decides the user-file location and the last user, rewrites
// UsrDir.ksf and UsrLogin.ksf, and shows the first-run message when the location was not valid.
LocationCase decideUserLocation(AppState& s, base::Messages& messages);

// The whole log-in preparation up to the user directory screen: food database version,
// location and last user, left-overs of ended processes removed from the location. The
// working directory is never changed: every file is named by its full path. On a food database failure shows the fatal error and returns false; the
// caller then ends the program.
bool prepareLogin(AppState& s, base::Messages& messages);

// The file of a user logging out, handed over from the run: compacted when that gives back
// more than a small share of it and closed as one its next log-in may trust
// (store::UserFile::closeVerified, which reports the share done to `progress`). Nothing of
// the run is touched, so a screen may run it on a thread of its own.
class ClosingUser {
public:
    ClosingUser() = default;
    ClosingUser(std::unique_ptr<LoggedInUser> user, std::filesystem::path record);
    ClosingUser(ClosingUser&&) noexcept;
    ClosingUser& operator=(ClosingUser&&) noexcept;
    ~ClosingUser();
    // Whether there is a file to close (an anonymous log-out has none).
    bool hasFile() const { return user_ != nullptr; }
    // False when the compaction failed: the file is then as it was, and closed all the same.
    bool close(const std::function<void(double)>& progress = {});

private:
    std::unique_ptr<LoggedInUser> user_;
    std::filesystem::path record_;
};

// Log-out, first half: the not-logged-in state at once, the named user's file handed over
// (from here nothing in the run reaches it).
ClosingUser beginLogOut(AppState& s);
// Both halves on this thread: the warning on a failed compaction, the log-out goes on.
void logOut(AppState& s, base::Messages& messages, const std::function<void(double)>& progress = {});

} // namespace kestrova::session
