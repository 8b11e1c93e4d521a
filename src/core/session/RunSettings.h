#pragma once
// The run's settings as screens read them: folders, today's date, the edition, the program
// settings of the settings files and the window placement; and the window place, the one part
// of them that full-size screens change.

#include "base/ConfigFile.h"
#include "base/Dates.h"

#include <filesystem>
#include <string>

namespace kestrova::session {

struct AppState;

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

// The run's settings: set up at start (setUpRun, main). Afterwards screens read them through a
// const reference; only the console changes a program setting (changeSetting in Settings.h)
// and full-size screens the window placement (WindowPlace).
struct RunSettings {
    std::filesystem::path programFolder;     // shipped files: FDB.db0, help texts, key setting
    std::filesystem::path settingsFolder;    // where the .ksf files live (program folder when writable)
    std::filesystem::path defaultUserFolder; // $HOME/Kestrova/Users
    base::CivilDate today;                  // fixed for the whole run
    int windowLeft = 0;
    int windowTop = 0;
    int countryEdition = 1;                  // 0 none, 1 US, 2 UK, 3 AU, 4 SA
    std::string versionText = kVersionText;
    ProgramSettings settings;
    // How the database key setting was read at start-up.
    base::KeySetting keySetting = base::KeySetting::Loaded;

    std::filesystem::path foodDatabasePath() const { return programFolder / "FDB.db0"; }
};

// Where full-size screens stand: the position they share and whether they are maximised
// (UsrWin.ksf). A handle on the run for the screens, which change nothing else of it.
class WindowPlace {
public:
    explicit WindowPlace(AppState& state) : state_(&state) {}

    int left() const;
    int top() const;
    bool maximised() const;
    // The position of a normal window, shared by the next screen that opens.
    void moveTo(int left, int top);
    // Kept, and written to its settings file at once, when it changes.
    void setMaximised(bool maximised);

private:
    AppState* state_;
};

} // namespace kestrova::session
