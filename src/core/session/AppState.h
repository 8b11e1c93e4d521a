#pragma once
// The run-wide state every screen reads: folders, who is logged in, today's date, the
// window position, the edition and the program settings.

#include "nutrition/DietaryReferences.h"
#include "base/Dates.h"
#include "users/UserProfile.h"

#include <array>
#include <filesystem>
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

// The six display preferences of the logged-in user: 0 shown, 1 hidden
// (Display_Nutri: 0 macro- and micro-nutrients, 1 macro-nutrients only).
struct DisplayPrefs {
    int nutri = 0;
    int measure = 0;
    int cardio = 0;
    int chol = 0;
    int gluc = 0;
    int fitness = 0;
    bool operator==(const DisplayPrefs&) const = default;
};

inline constexpr const char* kVersionText = "6.05";
inline constexpr const char* kProductName = "Kestrova";

struct AppState {
    std::filesystem::path programFolder;     // shipped files: FDB.db0, help texts, key setting
    std::filesystem::path settingsFolder;    // where the .ksf files live (program folder when writable)
    std::filesystem::path defaultUserFolder; // $HOME/Kestrova/Users
    std::filesystem::path userFileLocation;
    std::string lastUserName = "Anonymous";
    std::string userFileName;                // "<name>.kvu", empty when none
    std::string userName;
    bool loggedIn = false;
    bool userFileOpen = false;               // a named user is logged in
    ConsoleMode consoleMode = ConsoleMode::Welcome;
    base::CivilDate today;                  // fixed for the whole run
    int windowLeft = 0;
    int windowTop = 0;
    int countryEdition = 1;                  // 0 none, 1 US, 2 UK, 3 AU, 4 SA
    std::string versionText = kVersionText;
    std::string foodDbVersion;               // ZVersion.Version read at log-in
    std::string foodDbCompletionDate;
    DisplayPrefs display;
    ProgramSettings settings;
    users::UserProfile profile;              // the logged-in user's profile, loaded at log-in
    nutrition::DietaryReferenceSet references; // for the logged-in user; zero after an anonymous log-in

    std::filesystem::path foodDatabasePath() const { return programFolder / "FDB.db0"; }
    std::filesystem::path userFilePath() const { return userFileLocation / userFileName; }
};

} // namespace kestrova::session
