#pragma once
// The run-wide state every screen reads: folders, who is logged in, today's date, the
// window position, the edition and the program settings.

#include "base/Dates.h"
#include "session/LoggedInUser.h"
#include "store/FoodDatabase.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace kestrova::session {

enum class ConsoleMode { Welcome, NotLoggedIn, UserLoggedIn, AnonymousLoggedIn };

// Program settings kept in the one-line settings files of the program folder.
struct ProgramSettings {
    bool metric = false;          // UsrUnits.ksf: 0 imperial, 1 metric
    bool cholMmol = false;        // UsrChol.ksf: 0 mg/dl, 1 mmol/l
    bool paperA4 = false;         // UsrPpr.ksf: 0 Letter, 1 A4
    bool profileAtLogin = true;   // UsrDet.ksf: "On" / "Off"
    bool maximised = false;       // UsrWin.ksf: 0 normal, 1 maximised
    std::string smtpServer;       // UsrSMTP.ksf
    std::string emailFrom;        // UsrEMF.ksf
    std::string emailTo;          // UsrEMT.ksf
};

inline constexpr const char* kVersionText = "6.05";
inline constexpr const char* kProductName = "Kestrova";
// The name shown and remembered for a log-in without a user file.
inline constexpr const char* kAnonymousName = "Anonymous";

struct AppState {
    std::filesystem::path programFolder;     // shipped files: FDB.db0, help texts, key setting
    std::filesystem::path settingsFolder;    // where the .ksf files live (program folder when writable)
    std::filesystem::path defaultUserFolder; // $HOME/Kestrova/Users
    std::filesystem::path userFileLocation;
    std::string lastUserName = kAnonymousName;
    base::CivilDate today;                  // fixed for the whole run
    int windowLeft = 0;
    int windowTop = 0;
    int countryEdition = 1;                  // 0 none, 1 US, 2 UK, 3 AU, 4 SA
    std::string versionText = kVersionText;
    ProgramSettings settings;

    // How the database key setting was read at start-up.
    store::KeySetting keySetting = store::KeySetting::Loaded;
    // The food database, opened once for the run by the first log-in preparation.
    std::shared_ptr<store::FoodDatabase> foodDatabase;
    store::FoodDatabaseVersion foodDbVersion;

    // The named user logged in, or nobody.
    std::unique_ptr<LoggedInUser> user;
    bool anonymous = false;                  // logged in anonymously
    bool begun = false;                      // "Begin" has left the welcome page

    bool loggedIn() const { return user || anonymous; }
    ConsoleMode consoleMode() const {
        if (user) return ConsoleMode::UserLoggedIn;
        if (anonymous) return ConsoleMode::AnonymousLoggedIn;
        return begun ? ConsoleMode::NotLoggedIn : ConsoleMode::Welcome;
    }
    std::filesystem::path foodDatabasePath() const { return programFolder / "FDB.db0"; }
};

} // namespace kestrova::session
