/*
 * Keeps each program setting as one line in its own small file in the settings folder, with
 * AppState holding the live values. At start-up chooseSettingsFolder picks the folder, and
 * loadAndNormaliseSettings reads each file through readFirstLine, maps the text to a value, then
 * writes every value back through settingText and writeSetting. Later changes from the console,
 * the e-mail panel or the window go into AppState first and are written at once. An empty settings
 * folder makes settingPath empty, so every read gives the default and every write returns false.
 * The language setting works from a folder path alone, not from AppState.
 */
#include "session/Settings.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "store/SafeFiles.h"
#include "store/VerifiedFiles.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace kestrova::session {

namespace fs = std::filesystem;

const char* settingFileName(SettingFile f) {
    switch (f) {
    case SettingFile::UsrDir: return "UsrDir.ksf";
    case SettingFile::UsrLogin: return "UsrLogin.ksf";
    case SettingFile::UsrDet: return "UsrDet.ksf";
    case SettingFile::UsrPpr: return "UsrPpr.ksf";
    case SettingFile::UsrUnits: return "UsrUnits.ksf";
    case SettingFile::UsrChol: return "UsrChol.ksf";
    case SettingFile::UsrWin: return "UsrWin.ksf";
    case SettingFile::UsrSMTP: return "UsrSMTP.ksf";
    case SettingFile::UsrEMF: return "UsrEMF.ksf";
    case SettingFile::UsrEMT: return "UsrEMT.ksf";
    }
    return "";
}

fs::path verifiedFilesRecord(const AppState& s) {
    return s.settingsFolder.empty() ? fs::path() : s.settingsFolder / store::kVerifiedFilesRecord;
}

std::optional<std::string> readFirstLine(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Read no further than the longest line a setting can have, and one byte more.
    std::string head(kSettingLineLimit + 2, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer sets eof and failbit, which is normal here; only bad() is a
    // read error. gcount then gives the bytes actually read.
    if (in.bad()) return std::nullopt;
    head.resize(static_cast<std::size_t>(in.gcount()));
    // With no newline, substr takes the whole buffer, so a one-line file without a line ending
    // still reads. An empty file gives an empty line, not nothing.
    const std::size_t end = head.find('\n');
    std::string line = head.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A first line past the limit is no setting this program wrote: damaged.
    if (line.size() > kSettingLineLimit) return std::nullopt;
    return line;
}

bool writeLine(const fs::path& file, const std::string& line) {
    // A complete new file replaces the old one in one rename: a write cut short (a full
    // disk) leaves the previous line, never a truncated one such as half a folder path.
    try {
        store::writeWholeFile(file, line + '\n');
        return true;
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return false;
    }
}

// Both compare exactly, with no trimming: " 1" reads as false, and start-up then rewrites it as
// "0". A missing file is false for the 0/1 files but true for On/Off.
bool readZeroOne(const std::optional<std::string>& line) { return line && *line == "1"; }
bool readOnOff(const std::optional<std::string>& line) { return !line || *line == "On"; }

// This is the inverse of the read mappings, so a value written here reads back unchanged. UsrDet
// alone is stored as On/Off, and the other switches as 1/0.
std::string settingText(const AppState& s, SettingFile f) {
    const auto zeroOne = [](bool v) { return std::string(v ? "1" : "0"); };
    switch (f) {
    case SettingFile::UsrDir: return s.userFileLocation.string();
    case SettingFile::UsrLogin: return s.lastUserName;
    case SettingFile::UsrDet: return s.settings.profileAtLogin ? "On" : "Off";
    case SettingFile::UsrPpr: return zeroOne(s.settings.paperA4);
    case SettingFile::UsrUnits: return zeroOne(s.settings.metric);
    case SettingFile::UsrChol: return zeroOne(s.settings.cholMmol);
    case SettingFile::UsrWin: return zeroOne(s.settings.maximised);
    case SettingFile::UsrSMTP: return s.settings.smtpServer;
    case SettingFile::UsrEMF: return s.settings.emailFrom;
    case SettingFile::UsrEMT: return s.settings.emailTo;
    }
    return {};
}

bool writeSetting(const AppState& s, SettingFile f) {
    const std::filesystem::path file = settingPath(s, f);
    // An empty path stops before settingText runs, so a run without a settings folder writes
    // nothing.
    return !file.empty() && writeLine(file, settingText(s, f));
}

void changeSetting(AppState& s, SettingFile f, bool on) {
    switch (f) {
    case SettingFile::UsrUnits: s.settings.metric = on; break;
    case SettingFile::UsrChol: s.settings.cholMmol = on; break;
    case SettingFile::UsrPpr: s.settings.paperA4 = on; break;
    case SettingFile::UsrDet: s.settings.profileAtLogin = on; break;
    default: return;  // the others are no console switch
    }
    // The write result is ignored. If it fails, the new value still holds in AppState for the rest
    // of the run.
    writeSetting(s, f);
}

void changeMailSetting(AppState& s, SettingFile f, std::string_view text) {
    std::string* field = nullptr;
    switch (f) {
    case SettingFile::UsrSMTP: field = &s.settings.smtpServer; break;
    case SettingFile::UsrEMF: field = &s.settings.emailFrom; break;
    case SettingFile::UsrEMT: field = &s.settings.emailTo; break;
    default: return;  // the others are no e-mail text
    }
    *field = base::trimmed(text);
    writeSetting(s, f);
}

namespace {
// Only two or three letters a to z pass; "EN" and "en-GB" fail.
bool isLanguageCode(const std::string& code) {
    return (code.size() == 2 || code.size() == 3) &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}
} // namespace

std::string readLanguageSetting(const fs::path& settingsFolder) {
    if (settingsFolder.empty()) return {};
    // A missing file gives "", which fails the code check and so means following the desktop.
    const std::string code = base::trimmed(readFirstLine(settingsFolder / kLanguageSettingFile).value_or(""));
    return isLanguageCode(code) ? code : std::string();
}

bool writeLanguageSetting(const fs::path& settingsFolder, const std::string& code) {
    // An empty code is accepted and stored as a blank line. Any other text must pass the same
    // check the reader uses.
    if (settingsFolder.empty() || !(code.empty() || isLanguageCode(code))) return false;
    return writeLine(settingsFolder / kLanguageSettingFile, code);
}

int WindowPlace::left() const { return state_->windowLeft; }
int WindowPlace::top() const { return state_->windowTop; }
bool WindowPlace::maximised() const { return state_->settings.maximised; }

// The position is kept only in AppState; no settings file is written for it.
void WindowPlace::moveTo(int left, int top) {
    state_->windowLeft = left;
    state_->windowTop = top;
}

void WindowPlace::setMaximised(bool maximised) {
    // An unchanged flag returns early, so repeated calls do not rewrite UsrWin.
    if (maximised == state_->settings.maximised) return;
    state_->settings.maximised = maximised;
    writeSetting(*state_, SettingFile::UsrWin);
}

void loadAndNormaliseSettings(AppState& s) {
    // Without a settings folder every line is nothing: profileAtLogin becomes true, the other
    // switches false and the texts empty.
    auto line = [&](SettingFile f) { return readFirstLine(settingPath(s, f)); };
    ProgramSettings& p = s.settings;
    p.profileAtLogin = readOnOff(line(SettingFile::UsrDet));
    p.paperA4 = readZeroOne(line(SettingFile::UsrPpr));
    p.metric = readZeroOne(line(SettingFile::UsrUnits));
    p.cholMmol = readZeroOne(line(SettingFile::UsrChol));
    p.maximised = readZeroOne(line(SettingFile::UsrWin));
    p.smtpServer = base::trimmed(line(SettingFile::UsrSMTP).value_or(""));
    p.emailFrom = base::trimmed(line(SettingFile::UsrEMF).value_or(""));
    p.emailTo = base::trimmed(line(SettingFile::UsrEMT).value_or(""));
    // Writing back normalises the files. For example, UsrPpr holding "yes" reads as false and is
    // rewritten "0", and a missing UsrDet is created as "On".
    for (SettingFile f : kAllSettingFiles)
        if (f != SettingFile::UsrDir && f != SettingFile::UsrLogin) writeSetting(s, f);
}

bool isWritableFolder(const fs::path& folder) {
    std::error_code ec;
    // The folder needs write permission to create files and search permission to reach them.
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool isInstalledProgramFolder(const fs::path& folder) {
    fs::path p = folder.lexically_normal();
    // For "/usr/share/kestrova/" the normal form ends in an empty filename. Stepping up gives
    // "kestrova" with parent "share", so the folder counts as installed.
    if (p.filename().empty()) p = p.parent_path();  // a trailing separator
    return p.filename() == "kestrova" && p.parent_path().filename() == "share";
}

fs::path chooseSettingsFolder(const fs::path& programFolder, const fs::path& configFolder) {
    // A writable build folder wins; an installed folder is never chosen, even when it is writable.
    if (!isInstalledProgramFolder(programFolder) && isWritableFolder(programFolder)) return programFolder;
    if (configFolder.empty()) return {};
    store::makePrivateFolders(configFolder);  // failure is not reported: reads then give defaults
    return configFolder;
}

} // namespace kestrova::session
