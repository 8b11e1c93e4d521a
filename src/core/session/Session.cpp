/*
 * Runs the start-up and log-in sequence on the shared AppState. setUpRun fixes folders, date and
 * settings. prepareLogin then opens the food database once for the run and settles the user-file
 * location and last user, rewriting both settings files. Log-out is split so that beginLogOut
 * empties the run's user at once and ClosingUser::close compacts and closes the handed-over file.
 * The file also builds the display texts and turns a failed database open into the message shown.
 */
#include "session/Session.h"

#include "base/Log.h"
#include "session/Settings.h"
#include "store/Database.h"
#include "store/SafeFiles.h"
#include "store/FoodDatabase.h"
#include "base/Numbers.h"
#include "users/UserDirectory.h"

#include <algorithm>
#include <system_error>

namespace kestrova::session {

namespace fs = std::filesystem;

std::string editionName(int edition) { return std::string(store::editionName(edition)); }

std::string editionLine(int edition) {
    // Only editions 1 to 4 have a line; 0 or any out-of-range value gives empty text, and
    // versionLabel then shows the bare version.
    if (edition < 1 || edition > 4) return {};
    return std::string(store::editionName(edition)) + " Edition";
}

std::string versionLabel(const RunSettings& s) {
    const std::string line = editionLine(s.countryEdition);
    return line.empty() ? s.versionText : s.versionText + " - " + line;
}

std::string consoleCaption(const RunSettings& s) { return std::string(kProductName) + " V" + s.versionText; }

std::string todayLabel(const RunSettings& s) { return "Today is " + base::formatDate(s.today, base::DateStyle::LongDate); }

std::string lastUserLabel(const std::string& lastUser) { return "Last User Log In: " + lastUser; }

std::string loggedInLabel(const AppState& s) {
    // Only UserLoggedIn dereferences s.user, so that mode must come with a user object.
    switch (s.consoleMode()) {
    case ConsoleMode::UserLoggedIn: return userLabel(*s.user);
    case ConsoleMode::AnonymousLoggedIn: return std::string("Current User: ") + kAnonymousName;
    default: return kNobodyLoggedIn;
    }
}

std::string userLabel(const LoggedInUser& user) { return "Current User: " + base::upper(user.name()); }

void readKeySetting(AppState& s, const fs::path& programFolder) { s.keySetting = store::readKeySetting(programFolder); }

fs::path locateProgramFolder(const fs::path& executableFolder) {
    std::error_code ec;
    // The executable's own folder is tried before ../share/kestrova. The first folder holding
    // either the key setting or the food database wins, and an error from exists() counts as not
    // found.
    for (const fs::path& candidate : {executableFolder, executableFolder.parent_path() / "share" / "kestrova"})
        if (fs::exists(candidate / store::kKeySettingFile, ec) || fs::exists(candidate / store::kFoodDatabaseFile, ec))
            return fs::weakly_canonical(candidate, ec);
    return {};
}

fs::path defaultUserFolder(const fs::path& home) { return home / "Kestrova" / "Users"; }

void createDefaultUserFolder(const fs::path& folder) {
    // Two steps, each for the owner only: the user files are private.
    std::error_code ec;
    // For the default path the grandparent is the home folder; when it is not an existing folder,
    // nothing is created.
    if (!fs::is_directory(folder.parent_path().parent_path(), ec)) return;
    store::makePrivateFolders(folder.parent_path());
    store::makePrivateFolders(folder);
}

void setUpRun(AppState& s, const RunEnvironment& env) {
    s.programFolder = env.programFolder;
    s.defaultUserFolder = defaultUserFolder(env.home);
    createDefaultUserFolder(s.defaultUserFolder);
    s.settingsFolder = chooseSettingsFolder(env.programFolder, env.configFolder);
    s.today = env.today;
    // A temporary file of a run that was killed (a settings line, an export in plain text) goes
    // at the next start, from the settings folder and from the user-file location it names.
    if (!s.settingsFolder.empty()) store::removeLeftovers(s.settingsFolder);
    // The location line is used as stored, before the settings are normalised; a missing or empty
    // line removes nothing.
    if (const auto location = readFirstLine(settingPath(s, SettingFile::UsrDir)); location && !location->empty())
        store::removeLeftovers(fs::path(*location));
    loadAndNormaliseSettings(s);
    s.begun = false;
}

std::string keySettingProblem(store::KeySetting setting, const fs::path& programFolder) {
    const std::string file = (programFolder / store::kKeySettingFile).string();
    switch (setting) {
    case store::KeySetting::Loaded: return {};
    case store::KeySetting::FileMissing:
        return "The database key setting is missing -\n" + file + "\nwas not found.\n\nPlease reinstall Kestrova.";
    case store::KeySetting::NotAFile:
        return "The database key setting cannot be read -\n" + file + "\nis not a file.\n\nPlease reinstall Kestrova.";
    case store::KeySetting::Unreadable:
        return "The database key setting cannot be read -\n" + file +
               "\ncould not be opened.\n\nPlease check its permissions or reinstall Kestrova.";
    case store::KeySetting::NoKey:
        return "The database key setting is empty -\n" + file +
               "\nholds no \"DatabaseKey=\" line with a key.\n\nPlease reinstall Kestrova.";
    }
    return {};
}

std::string foodDatabaseProblem(const AppState& s) {
    if (s.keySetting != store::KeySetting::Loaded) return keySettingProblem(s.keySetting, s.programFolder);
    std::error_code ec;
    // A missing, non-regular or empty file is reported as corrupted without trying the key.
    if (!fs::is_regular_file(s.foodDatabasePath(), ec) || fs::file_size(s.foodDatabasePath(), ec) == 0)
        return kFoodDatabaseCorrupted;
    try {
        // A key that opens the file but finds no version row: the file itself is at fault.
        store::Database::open(s.foodDatabasePath(), store::OpenMode::ReadOnly);
        return kFoodDatabaseCorrupted;
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return kKeyDoesNotOpen;
    }
}

bool openFoodDatabase(AppState& s) {
    try {
        // Opened once per run: a later call reuses the shared database and only re-reads its
        // version.
        if (!s.foodDatabase)
            s.foodDatabase = std::make_shared<store::FoodDatabase>(store::FoodDatabase::open(s.foodDatabasePath()));
        s.foodDbVersion = s.foodDatabase->version();
        return true;
    } catch (const std::exception& cause) {
        base::logCause(cause);
        // A failure, including one in version(), leaves no database behind, so the next call tries
        // the open again.
        s.foodDatabase.reset();
        return false;
    }
}

std::string firstRunMessage(const fs::path& folder) {
    return "The folder\n" + folder.string() +
           "\nhas been selected as the Default User File Location.\n"
           "All user files will be saved in, and retrieved from,\n"
           "this location.\n"
           "\n"
           "This message is only displayed the first time you\n"
           "run Kestrova after installing, or if you deleted\n"
           "your currently selected Default User File location folder.";
}

LocationCase decideUserLocation(AppState& s, base::Messages& messages) {
    std::error_code ec;
    const auto dirLine = readFirstLine(settingPath(s, SettingFile::UsrDir));
    const bool locationValid = dirLine && !dirLine->empty() && fs::is_directory(fs::path(*dirLine), ec);
    // With no usable location, the run falls back to the default folder and forgets the last user,
    // and both settings are written at once so a later start reads the default folder back.
    if (!locationValid) {
        // The default folder may have gone since start-up; the location chosen now must exist.
        createDefaultUserFolder(s.defaultUserFolder);
        s.userFileLocation = s.defaultUserFolder;
        s.lastUserName = kAnonymousName;
        writeSetting(s, SettingFile::UsrDir);
        writeSetting(s, SettingFile::UsrLogin);
        messages.inform(firstRunMessage(s.userFileLocation));
        return LocationCase::FirstRun;
    }
    // The location is kept without a trailing separator, as every path built on it expects.
    std::string location = *dirLine;
    while (location.size() > 1 && location.back() == '/') location.pop_back();
    s.userFileLocation = fs::path(location);
    const auto userLine = readFirstLine(settingPath(s, SettingFile::UsrLogin));
    // A name holding a path would reach a file outside the location; it is no user of it. A
    // name remembered in another letter case means the one file whose name matches it.
    std::string lastUser;
    if (userLine && users::isSafeEntryName(*userLine)) {
        if (fs::exists(s.userFileLocation / (*userLine + users::kUserFileExtension), ec)) {
            lastUser = *userLine;
        } else {
            const auto names = users::listUsers(s.userFileLocation);
            // A listed name matches when indexOfUser finds the remembered name at position 0 of a
            // one-name list.
            const auto same = [&](const std::string& n) { return users::indexOfUser({n}, *userLine) == 0; };
            // With no matching file, or several, the last user stays empty and falls back to
            // Anonymous.
            if (std::count_if(names.begin(), names.end(), same) == 1) lastUser = *std::find_if(names.begin(), names.end(), same);
        }
    }
    const bool userValid = !lastUser.empty();
    s.lastUserName = userValid ? lastUser : std::string(kAnonymousName);
    // Both settings are rewritten even when they are valid, so the stored lines become the trimmed
    // location and the checked name.
    writeSetting(s, SettingFile::UsrDir);
    writeSetting(s, SettingFile::UsrLogin);
    return userValid ? LocationCase::BothValid : LocationCase::LastUserMissing;
}

bool prepareLogin(AppState& s, base::Messages& messages) {
    // The key setting is checked first, so a bad key is never tried against the file; either
    // failure shows the problem text and stops the log-in.
    if (s.keySetting != store::KeySetting::Loaded || !openFoodDatabase(s)) {
        messages.error(foodDatabaseProblem(s));
        return false;
    }
    decideUserLocation(s, messages);
    // Leftovers are removed from the location just decided, which may differ from the one cleaned
    // at start-up.
    store::removeLeftovers(s.userFileLocation);
    return true;
}

ClosingUser::ClosingUser(std::unique_ptr<LoggedInUser> user, fs::path record)
    : user_(std::move(user)), record_(std::move(record)) {}
ClosingUser::ClosingUser(ClosingUser&&) noexcept = default;
ClosingUser& ClosingUser::operator=(ClosingUser&&) noexcept = default;
ClosingUser::~ClosingUser() = default;

bool ClosingUser::close(const std::function<void(double)>& progress) {
    // With no file to compact, whether after an anonymous log-out or a previous close, the call
    // counts as success.
    if (!user_) return true;
    // The file as it is left now (a compacted copy, or the file itself when there was
    // nothing to compact) is remembered as one its next log-in may trust.
    const bool closed = user_->compactAndClose(record_, progress);
    // The user is released even after a failed compaction, so a file is closed at most once.
    user_.reset();
    return closed;
}

ClosingUser beginLogOut(AppState& s) {
    // The record path is taken now, so close() needs nothing from the run.
    ClosingUser closing(std::move(s.user), verifiedFilesRecord(s));
    s.anonymous = false;
    s.begun = true;
    return closing;
}

void logOut(AppState& s, base::Messages& messages, const std::function<void(double)>& progress) {
    // The temporary ClosingUser is closed on this thread; a failed compaction only warns, and the
    // log-out stands.
    if (!beginLogOut(s).close(progress)) messages.warn(kCompactionFailed);
}

} // namespace kestrova::session
