#pragma once
// The ten one-line settings files. Reading never fails (a missing or unreadable file gives
// the default) and writing never stops the program: errors are swallowed on purpose.

#include "session/AppState.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::session {

enum class SettingFile { UsrDir, UsrLogin, UsrDet, UsrPpr, UsrUnits, UsrChol, UsrWin, UsrSMTP, UsrEMF, UsrEMT };

inline constexpr SettingFile kAllSettingFiles[] = {
    SettingFile::UsrDir,  SettingFile::UsrLogin, SettingFile::UsrDet,  SettingFile::UsrPpr,  SettingFile::UsrUnits,
    SettingFile::UsrChol, SettingFile::UsrWin,   SettingFile::UsrSMTP, SettingFile::UsrEMF, SettingFile::UsrEMT};

// "UsrDir.ksf", ...
const char* settingFileName(SettingFile f);
// Empty without a settings folder (a run that never set one up, as the tools and benchmarks):
// a setting must not land in whatever the current directory is.
inline std::filesystem::path settingPath(const AppState& s, SettingFile f) {
    return s.settingsFolder.empty() ? std::filesystem::path() : s.settingsFolder / settingFileName(f);
}

// The record of user files verified at their last log-out (see store/VerifiedFiles.h); empty
// without a settings folder, so that every log-in then checks its file.
std::filesystem::path verifiedFilesRecord(const AppState& s);

// The longest first line a settings file may have (a folder path, a server or an address);
// a longer one is damaged and reads as a missing file.
inline constexpr std::size_t kSettingLineLimit = 4096;
// First line without its line ending; nothing when the file is missing or unreadable or its
// first line is longer than kSettingLineLimit. Reads at most that much of the file.
std::optional<std::string> readFirstLine(const std::filesystem::path& file);
// Replaces the whole file with one line, through a complete new file renamed over it.
// False on failure, the old content then unchanged (callers normally ignore it).
bool writeLine(const std::filesystem::path& file, const std::string& line);

// Mapping of a first line (nothing = missing or unreadable) to its value.
bool readZeroOne(const std::optional<std::string>& line);  // "1" -> true, anything else -> false
bool readOnOff(const std::optional<std::string>& line);    // missing -> true, "On" -> true, else false

// The text the file holds for the value now in AppState.
std::string settingText(const AppState& s, SettingFile f);
// Writes the value now in AppState to its file at once.
bool writeSetting(const AppState& s, SettingFile f);
// The console's change of a program setting that is on or off (UsrUnits, UsrChol, UsrPpr,
// UsrDet): held in the run and written to its file at once.
void changeSetting(AppState& s, SettingFile f, bool on);
// The e-mail panel's change of the outgoing mail server or an address (UsrSMTP, UsrEMF,
// UsrEMT): held without outer blanks and written to its file at once.
void changeMailSetting(AppState& s, SettingFile f, std::string_view text);

// The language of the screens, kept in "UsrLang.ksf" of the settings folder: empty follows the
// desktop, else a language code ("en", "es"). Read before the first window exists, so a change
// counts from the next start; anything but two or three small letters reads as empty.
inline constexpr const char* kLanguageSettingFile = "UsrLang.ksf";
std::string readLanguageSetting(const std::filesystem::path& settingsFolder);
// Writes the code (empty: follow the desktop) at once; false when there is no settings folder
// or the write failed.
bool writeLanguageSetting(const std::filesystem::path& settingsFolder, const std::string& code);

// Start-up: reads the eight program-settings files into s.settings and rewrites them
// normalised (e-mail texts trimmed). UsrDir/UsrLogin are left to the log-in preparation.
void loadAndNormaliseSettings(AppState& s);

// Where the settings files live: the program folder of a build run when it is writable;
// for an installed program (whose files a package owns and an upgrade replaces, even when
// root could write there) or a read-only folder the user's settings folder for the program
// (created for its owner only when missing); empty when there is none.
std::filesystem::path chooseSettingsFolder(const std::filesystem::path& programFolder,
                                           const std::filesystem::path& configFolder);
bool isWritableFolder(const std::filesystem::path& folder);
// A program folder <prefix>/share/kestrova, as installed beside <prefix>/bin.
bool isInstalledProgramFolder(const std::filesystem::path& folder);

} // namespace kestrova::session
