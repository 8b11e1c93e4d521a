/*
 * Checks the one-line settings files: how start-up loading reads each file, maps its first line to
 * a value and rewrites it, how a single setting is written, what a failed write or an unreadable
 * path leaves behind, the line-length limit, and which folder holds the settings. Each test builds
 * a fresh temporary folder and an AppState pointing at it, puts file contents there, calls the
 * session functions and compares both the in-memory settings and the bytes on disk. FileSizeLimit
 * simulates a full disk by lowering the process's file-size limit around one write.
 */
#include "session/Settings.h"
#include "support/FileText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/resource.h>

using namespace kestrova;
using session::SettingFile;

namespace {

using test::put;
using test::slurp;

// Both folders point at the test's temporary folder, so any settings file a call reads or writes
// lands there whichever of the two folders it uses.
session::AppState stateIn(const std::filesystem::path& folder) {
    session::AppState s;
    s.programFolder = folder;
    s.settingsFolder = folder;
    return s;
}

} // namespace

// One row per file content: how it reads and what the start-up rewrite leaves in the file.
struct NormaliseCase {
    SettingFile file;
    std::optional<std::string> content;  // nothing: the file is missing
    // The expected value after loading: settingText must return it as is, and the file must hold
    // it plus one newline.
    std::string rewritten;
};

// "UsrDet_missing", "UsrUnits_2": readable and the same in every build.
std::string caseName(const NormaliseCase& c) {
    // The part of the file name before the first dot plus an underscore, then the content with
    // each non-alphanumeric byte as '_': UsrDet.ksf with "On\r\n" gives UsrDet_On__. Missing and
    // empty content get their own words, since both would otherwise end at the bare underscore.
    std::string name = session::settingFileName(c.file);
    name = name.substr(0, name.find('.')) + "_";
    if (!c.content) return name + "missing";
    if (c.content->empty()) return name + "empty";
    for (char ch : *c.content) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}
// googletest finds this by argument lookup and prints the case name in failure messages instead of
// the struct's raw bytes.
void PrintTo(const NormaliseCase& c, std::ostream* os) { *os << caseName(c); }

class SettingsNormalise : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(SettingsNormalise, ReadsMapsAndRewrites) {
    test::TempDir dir;
    const NormaliseCase& c = GetParam();
    auto s = stateIn(dir.path());
    if (c.content) put(dir / session::settingFileName(c.file), *c.content);
    session::loadAndNormaliseSettings(s);
    // The rewrite ends the file with a single newline whatever line end it found: "On\r\n" comes
    // back as "On\n", and a bare "1" gains one.
    EXPECT_EQ(slurp(dir / session::settingFileName(c.file)), c.rewritten + "\n");
    EXPECT_EQ(session::settingText(s, c.file), c.rewritten);
}

// Only the first line counts, and a CR before its LF is dropped. UsrDet is On for the exact,
// case-sensitive On, and a missing file also gives On while an empty one gives Off; the numeric
// files give 0 for 2, A4 or a leading space; the text files lose spaces and tabs around the value.
// The row index ends each test name so names stay unique.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsNormalise,
    ::testing::Values(
        NormaliseCase{SettingFile::UsrDet, std::nullopt, "On"}, NormaliseCase{SettingFile::UsrDet, "On\n", "On"},
        NormaliseCase{SettingFile::UsrDet, "Off\n", "Off"}, NormaliseCase{SettingFile::UsrDet, "", "Off"},
        NormaliseCase{SettingFile::UsrDet, "on\n", "Off"}, NormaliseCase{SettingFile::UsrDet, "On\r\n", "On"},
        NormaliseCase{SettingFile::UsrUnits, std::nullopt, "0"}, NormaliseCase{SettingFile::UsrUnits, "1\n", "1"},
        NormaliseCase{SettingFile::UsrUnits, "2\n", "0"}, NormaliseCase{SettingFile::UsrUnits, "", "0"},
        NormaliseCase{SettingFile::UsrUnits, "1\nextra\n", "1"},
        NormaliseCase{SettingFile::UsrChol, "1", "1"}, NormaliseCase{SettingFile::UsrChol, " 1\n", "0"},
        NormaliseCase{SettingFile::UsrPpr, "1\n", "1"}, NormaliseCase{SettingFile::UsrPpr, "A4\n", "0"},
        NormaliseCase{SettingFile::UsrWin, "1\n", "1"}, NormaliseCase{SettingFile::UsrWin, std::nullopt, "0"},
        NormaliseCase{SettingFile::UsrSMTP, "  smtp.example.org \n", "smtp.example.org"},
        NormaliseCase{SettingFile::UsrEMF, std::nullopt, ""},
        NormaliseCase{SettingFile::UsrEMT, "\tme@example.org\n", "me@example.org"}),
    [](const auto& info) { return caseName(info.param) + "_" + std::to_string(info.index); });

// UsrDir is given content and must come back byte for byte, newline included; UsrLogin, absent at
// start, must stay absent; every other file is created. With their files missing, profileAtLogin
// reads as true and metric as false.
TEST(Settings, StartUpWritesEightFilesAndLeavesLocationFilesAlone) {
    test::TempDir dir;
    auto s = stateIn(dir.path());
    put(dir / "UsrDir.ksf", "/somewhere/else\n");
    session::loadAndNormaliseSettings(s);
    for (SettingFile f : session::kAllSettingFiles) {
        if (f == SettingFile::UsrDir) continue;
        const bool written = f != SettingFile::UsrLogin;
        EXPECT_EQ(std::filesystem::exists(dir / session::settingFileName(f)), written) << session::settingFileName(f);
    }
    EXPECT_EQ(slurp(dir / "UsrDir.ksf"), "/somewhere/else\n");
    EXPECT_TRUE(s.settings.profileAtLogin);
    EXPECT_FALSE(s.settings.metric);
}

TEST(Settings, WriteSettingReplacesWholeFileWithCurrentValue) {
    test::TempDir dir;
    auto s = stateIn(dir.path());
    // The stale second line must vanish: writing replaces the file with the current value and one
    // newline, 1 for metric and Off for a cleared profileAtLogin; the user name is stored with
    // both quote kinds as typed.
    put(dir / "UsrUnits.ksf", "0\nold second line\n");
    s.settings.metric = true;
    EXPECT_TRUE(session::writeSetting(s, SettingFile::UsrUnits));
    EXPECT_EQ(slurp(dir / "UsrUnits.ksf"), "1\n");
    s.settings.profileAtLogin = false;
    EXPECT_TRUE(session::writeSetting(s, SettingFile::UsrDet));
    EXPECT_EQ(slurp(dir / "UsrDet.ksf"), "Off\n");
    s.lastUserName = "O'Brien \"Bob\"";
    EXPECT_TRUE(session::writeSetting(s, SettingFile::UsrLogin));
    EXPECT_EQ(session::readFirstLine(dir / "UsrLogin.ksf"), std::optional<std::string>("O'Brien \"Bob\""));
}

namespace {
// Lets no file of this process grow beyond `bytes` while it lives: a full disk in miniature.
class FileSizeLimit {
public:
    // Only the soft limit rlim_cur changes and the hard limit stays, so the destructor can restore
    // the old value without privilege. A write past the soft limit raises SIGXFSZ, whose default
    // action ends the process; with the signal ignored, the write fails with an error instead,
    // which is what writeSetting must meet.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit comes back before the handler, so the signal stays ignored while the small limit
    // still holds.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};
} // namespace

// Each new value is longer than the 4-byte limit, so the write must fail; writeSetting must then
// return false, leave the old content whole and leave no other entry in the folder.
TEST(Settings, FailedWriteKeepsThePreviousContent) {
    struct Case {
        SettingFile file;
        const char* before;
        void (*change)(session::AppState&);
    };
    const Case cases[] = {
        {SettingFile::UsrDir, "/home/ann/my users\n",
         [](session::AppState& s) { s.userFileLocation = "/a/much/longer/folder/than/fits/on/this/disk"; }},
        {SettingFile::UsrLogin, "mary ann\n", [](session::AppState& s) { s.lastUserName = "Anonymous"; }},
        {SettingFile::UsrSMTP, "smtp.example.org\n",
         [](session::AppState& s) { s.settings.smtpServer = "mail.some-other-provider.example.net"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(session::settingFileName(c.file));
        test::TempDir dir;
        auto s = stateIn(dir.path());
        put(dir / session::settingFileName(c.file), c.before);
        c.change(s);
        bool written;
        {
            // The braces end the limit before the checks and before the next case's put, which
            // would otherwise fail too.
            FileSizeLimit full(4);
            written = session::writeSetting(s, c.file);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(slurp(dir / session::settingFileName(c.file)), c.before);
        // Nothing half-written is left beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
}

TEST(Settings, ErrorsGiveDefaultsAndNeverThrow) {
    test::TempDir dir;
    // A folder where a settings file should be: unreadable and unwritable.
    std::filesystem::create_directory(dir / "UsrDet.ksf");
    std::filesystem::create_directory(dir / "UsrUnits.ksf");
    auto s = stateIn(dir.path());
    // Set to the non-default so the test sees that loading replaced it with the default instead of
    // keeping it.
    s.settings.metric = true;
    EXPECT_EQ(session::readFirstLine(dir / "UsrDet.ksf"), std::nullopt);
    EXPECT_NO_THROW(session::loadAndNormaliseSettings(s));
    EXPECT_TRUE(s.settings.profileAtLogin);  // unreadable reads as "On"
    EXPECT_FALSE(s.settings.metric);
    EXPECT_FALSE(session::writeSetting(s, SettingFile::UsrUnits));
    // A settings folder that does not exist at all.
    auto gone = stateIn(dir / "no" / "such" / "folder");
    EXPECT_NO_THROW(session::loadAndNormaliseSettings(gone));
    EXPECT_TRUE(gone.settings.profileAtLogin);
}

// A settings file far longer than any setting (60 MB of server name) is damaged: it reads as
// missing, gives the default, and the start-up rewrite puts the default in its place.
TEST(Settings, AnOverlongSettingIsDamagedAndGivesTheDefault) {
    test::TempDir dir;
    const std::string limit(session::kSettingLineLimit, 's');
    // 60 << 20 is 62,914,560 bytes, with no line break at all.
    put(dir / "UsrSMTP.ksf", std::string(60 << 20, 'x'));
    put(dir / "UsrEMF.ksf", limit + "\r\n");                 // the longest line that is kept
    put(dir / "UsrEMT.ksf", limit + "t\nfriend@example.org\n");  // one byte too long
    put(dir / "UsrUnits.ksf", "1" + std::string(8000, ' '));
    EXPECT_EQ(session::readFirstLine(dir / "UsrSMTP.ksf"), std::nullopt);
    EXPECT_EQ(session::readFirstLine(dir / "UsrEMF.ksf"), limit);
    EXPECT_EQ(session::readFirstLine(dir / "UsrEMT.ksf"), std::nullopt);
    auto s = stateIn(dir.path());
    s.settings.metric = true;
    session::loadAndNormaliseSettings(s);
    EXPECT_EQ(s.settings.smtpServer, "");
    EXPECT_EQ(s.settings.emailFrom, limit);
    EXPECT_EQ(s.settings.emailTo, "");
    EXPECT_FALSE(s.settings.metric);
    // The damaged file is rewritten with the empty default, which leaves just the newline.
    EXPECT_EQ(slurp(dir / "UsrSMTP.ksf"), "\n");
}

// The program folder is chosen only when it can take files. Otherwise the user folder is returned
// and created along with its missing parent; an empty user folder gives an empty path.
TEST(Settings, SettingsFolderIsProgramFolderOnlyWhenWritable) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "prog");
    EXPECT_EQ(session::chooseSettingsFolder(dir / "prog", dir / "xdg" / "kestrova"), dir / "prog");

    // A program folder that cannot take files (here: it is not a folder): the user's settings
    // folder, made where missing; without one, no settings folder at all.
    put(dir / "notafolder", "x");
    EXPECT_EQ(session::chooseSettingsFolder(dir / "notafolder", dir / "xdg" / "kestrova"), dir / "xdg" / "kestrova");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "kestrova"));
    EXPECT_EQ(session::chooseSettingsFolder(dir / "notafolder", {}), std::filesystem::path());
}
