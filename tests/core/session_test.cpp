/*
 * Tests of the session layer: setting up a run, deciding the user file location and last user at
 * log-in, opening the food database, logging out with or without compaction, and writing the
 * profile row. Most tests build a Fixture, which makes a program folder and a home folder in a
 * temporary tree and runs setUpRun on a fresh AppState. They then call session functions with a
 * ScriptedMessages object that records every message shown and supplies scripted answers. Results
 * are checked through AppState fields, the .ksf settings files, and the user and food database
 * files on disk.
 */
#include "session/ProfileStore.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "session/UserFileAccess.h"
#include "history/GeneratedHistory.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/UserFile.h"
#include "store/VerifiedFiles.h"
#include "store/UserSchema.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/Slack.h"
#include "support/Unprivileged.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <thread>

using namespace kestrova;
namespace fs = std::filesystem;

namespace {

using test::put;
using test::slurp;

// Text that follows the folder path in the first-run inform message; the full expected message is
// "The folder\n", then the folder, then this tail.
const char* kFirstRunTail =
    "\nhas been selected as the Default User File Location.\n"
    "All user files will be saved in, and retrieved from,\n"
    "this location.\n"
    "\n"
    "This message is only displayed the first time you\n"
    "run Kestrova after installing, or if you deleted\n"
    "your currently selected Default User File location folder.";

// A program folder, a home folder and a state set up as at start-up.
struct Fixture {
    // Owns the temporary tree. It is declared before program and home, so it is built before they
    // are derived from it and removed only after the destructor body has run.
    test::TempDir dir;
    fs::path program = dir / "program";
    fs::path home = dir / "home";
    // State that every session call in a test reads and changes; setUpRun fills it in the
    // constructor.
    session::AppState s;
    // Records each message with its kind and text in shown, and hands out queued replies from
    // answers.
    test::ScriptedMessages messages;

    Fixture() {
        fs::create_directories(program);
        fs::create_directories(home);
        // The fixed date keeps date-dependent output stable, such as "Today is Monday, 5 September
        // 2011". The start-up test shows that with these arguments the settings folder is the
        // program folder itself.
        session::setUpRun(s, {program, home.string(), "", base::CivilDate{2011, 9, 5}});
    }
    // Some tests change the working directory into a folder inside dir. Moving to the system temp
    // folder before dir is removed keeps the process from sitting in a deleted folder. The
    // error_code overload keeps the destructor from throwing.
    ~Fixture() {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
    }
    // Writes FDB.db0 with a ZVersion table. With withVersion false the table has no row, which is
    // the "no ZVersion row" fatal case. The SR28 and 2016 values come back as foodDbVersion after
    // prepareLogin.
    void makeFoodDatabase(bool withVersion = true) {
        auto db = store::Database::create(program / "FDB.db0");
        db.executeScript("CREATE TABLE ZVersion (Version TEXT, CompletionDate TEXT)");
        if (withVersion) db.execute("INSERT INTO ZVersion VALUES (?, ?)", {std::string("SR28"), std::string("2016")});
    }
    // Reads from the state's settings folder, not from program. In a Fixture both are the same
    // folder, so tests also write settings through f.program.
    std::string ksf(const char* name) { return slurp(s.settingsFolder / name); }
};

} // namespace

// Edition 0 has an empty edition line and a bare version. Every other edition appends " - " and
// its line, for example 2 gives "6.05 - United Kingdom Edition".
TEST(SessionTexts, EditionAndLabels) {
    struct Case { int edition; const char* name; const char* line; const char* version; };
    const Case cases[] = {{0, "United States", "", "6.05"},
                          {1, "United States", "United States Edition", "6.05 - United States Edition"},
                          {2, "United Kingdom", "United Kingdom Edition", "6.05 - United Kingdom Edition"},
                          {3, "Australia", "Australia Edition", "6.05 - Australia Edition"},
                          {4, "South Africa", "South Africa Edition", "6.05 - South Africa Edition"}};
    for (const Case& c : cases) {
        session::AppState s;
        s.countryEdition = c.edition;
        EXPECT_EQ(store::editionName(c.edition), c.name);
        EXPECT_EQ(session::editionLine(c.edition), c.line);
        EXPECT_EQ(session::versionLabel(s), c.version);
    }
    session::AppState s;
    s.today = {2011, 9, 5};
    EXPECT_EQ(session::consoleCaption(s), "Kestrova V6.05");
    EXPECT_EQ(session::todayLabel(s), "Today is Monday, 5 September 2011");
    EXPECT_EQ(session::lastUserLabel("bob"), "Last User Log In: bob");
    // The console mode follows the flags: Welcome until begun is set, then NotLoggedIn, then
    // AnonymousLoggedIn once anonymous is set.
    EXPECT_EQ(s.consoleMode(), session::ConsoleMode::Welcome);
    s.begun = true;
    EXPECT_EQ(s.consoleMode(), session::ConsoleMode::NotLoggedIn);
    EXPECT_EQ(session::loggedInLabel(s), "Nobody currently logged in");
    s.anonymous = true;
    EXPECT_EQ(s.consoleMode(), session::ConsoleMode::AnonymousLoggedIn);
    EXPECT_EQ(session::loggedInLabel(s), "Current User: Anonymous");

    // Names in any script are shown in capitals.
    test::TempDir dir;
    // Upper-casing must go beyond ASCII: accented Latin, Cyrillic and Greek letters are expected
    // in capitals, while letters already capital stay as they are.
    const std::pair<const char*, const char*> names[] = {
        {"Mary Ann", "MARY ANN"}, {"Zoë Ørsted", "ZOË ØRSTED"}, {"Łucja Świątek", "ŁUCJA ŚWIĄTEK"},
        {"Мария Иванова", "МАРИЯ ИВАНОВА"}, {"Ἀθηνά", "ἈΘΗΝΆ"}};
    for (const auto& [name, shown] : names) {
        SCOPED_TRACE(name);
        test::logIn(s, dir.path(), name);
        // anonymous is still true from above, yet a logged-in user gives UserLoggedIn, so the user
        // takes precedence over the flag.
        EXPECT_EQ(s.consoleMode(), session::ConsoleMode::UserLoggedIn);
        EXPECT_EQ(session::loggedInLabel(s), std::string("Current User: ") + shown);
        // Clears the user so that the next name logs in on the same state from scratch.
        s.user.reset();
    }
}

// Start-up makes home/Kestrova/Users and writes the unit and detail settings. UsrDir.ksf is left
// for the first log-in to write.
TEST(SessionStartUp, CreatesDefaultUserFolderAndNormalisedSettings) {
    Fixture f;
    EXPECT_EQ(f.s.defaultUserFolder, f.home / "Kestrova" / "Users");
    EXPECT_TRUE(fs::is_directory(f.home / "Kestrova" / "Users"));
    EXPECT_EQ(f.s.settingsFolder, f.program);
    EXPECT_EQ(f.s.consoleMode(), session::ConsoleMode::Welcome);
    EXPECT_EQ(f.ksf("UsrDet.ksf"), "On\n");
    EXPECT_EQ(f.ksf("UsrUnits.ksf"), "0\n");
    EXPECT_FALSE(fs::exists(f.program / "UsrDir.ksf"));
    // Only the missing level is created; an existing Kestrova folder keeps its content.
    put(f.home / "Kestrova" / "keep.txt", "x");
    // Removes only the empty Users level. Recreating it must leave the parent folder, and keep.txt
    // in it, untouched.
    fs::remove(f.home / "Kestrova" / "Users");
    session::createDefaultUserFolder(f.s.defaultUserFolder);
    EXPECT_TRUE(fs::is_directory(f.home / "Kestrova" / "Users"));
    EXPECT_TRUE(fs::exists(f.home / "Kestrova" / "keep.txt"));
}

// A build runs beside its shipped files and keeps its settings there; an installed program
// finds them in <prefix>/share/kestrova and keeps its settings in the config folder, also
// when it could write to the tree (root, or a prefix in the home folder).
TEST(SessionStartUp, ProgramAndSettingsFolderOfABuildAndOfAnInstall) {
    // The build folder holds the key setting file and usr/share/kestrova holds the food database
    // file. The cases show that locateProgramFolder finds a folder by these files beside or above
    // the executable.
    test::TempDir dir;
    const fs::path build = dir / "build" / "bin";
    const fs::path usr = dir / "usr";
    fs::create_directories(build);
    fs::create_directories(usr / "bin");
    fs::create_directories(usr / "share" / "kestrova");
    fs::create_directories(dir / "nothing" / "bin");
    put(build / store::kKeySettingFile, "DatabaseKey=k\n");
    put(usr / "share" / "kestrova" / store::kFoodDatabaseFile, "");

    struct Case {
        const char* name;
        fs::path executableFolder;
        fs::path programFolder;  // empty: none found
        bool settingsInProgramFolder;
    };
    const Case cases[] = {
        {"build", build, build, true},
        {"installed", usr / "bin", usr / "share" / "kestrova", false},
        {"installed, reached through ..", usr / "share" / ".." / "bin", usr / "share" / "kestrova", false},
        {"neither", dir / "nothing" / "bin", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path program = session::locateProgramFolder(c.executableFolder);
        EXPECT_EQ(program, c.programFolder);
        // No program folder was found, so there is no run to set up for this case.
        if (program.empty()) continue;
        ASSERT_TRUE(session::isWritableFolder(program));
        const fs::path home = dir / (std::string("home-") + c.name);
        session::AppState s;
        // Passes a separate config folder. Only the build case keeps its settings in the program
        // folder; the installed cases write them to the config folder even though the share folder
        // can be written to.
        session::setUpRun(s, {program, home, home / "xdg" / "kestrova", base::CivilDate{2011, 9, 5}});
        const fs::path expected = c.settingsInProgramFolder ? program : home / "xdg" / "kestrova";
        EXPECT_EQ(s.settingsFolder, expected);
        EXPECT_EQ(slurp(expected / "UsrUnits.ksf"), "0\n");
        EXPECT_EQ(fs::exists(program / "UsrUnits.ksf"), c.settingsInProgramFolder);
    }
    // The same folder named by hand, with or without a trailing separator, is an installed one.
    for (const std::string& named : {(usr / "share" / "kestrova").string(), (usr / "share" / "kestrova").string() + "/"}) {
        SCOPED_TRACE(named);
        EXPECT_EQ(session::chooseSettingsFolder(named, dir / "h" / ".config" / "kestrova"), dir / "h" / ".config" / "kestrova");
    }
    // None of the runs above may have left settings in the installed share folder.
    EXPECT_FALSE(fs::exists(usr / "share" / "kestrova" / "UsrDet.ksf"));
}

TEST(SessionLogin, FirstRunSelectsDefaultFolderAndInformsOnce) {
    Fixture f;
    f.makeFoodDatabase();
    // Taken before log-in so the test can show that preparing the log-in leaves the working
    // directory as it was.
    const fs::path workingDirectory = fs::current_path();
    // The first log-in writes UsrDir.ksf with the default folder and UsrLogin.ksf with Anonymous,
    // then shows one inform message.
    ASSERT_TRUE(session::prepareLogin(f.s, f.messages));
    const std::string folder = (f.home / "Kestrova" / "Users").string();
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].kind, test::ScriptedMessages::Kind::Inform);
    EXPECT_EQ(f.messages.shown[0].text, "The folder\n" + folder + kFirstRunTail);
    EXPECT_EQ(f.ksf("UsrDir.ksf"), folder + "\n");
    EXPECT_EQ(f.ksf("UsrLogin.ksf"), "Anonymous\n");
    EXPECT_EQ(f.s.lastUserName, "Anonymous");
    EXPECT_EQ(f.s.userFileLocation, fs::path(folder));
    EXPECT_EQ(fs::current_path(), workingDirectory);
    EXPECT_EQ(f.s.foodDbVersion.version, "SR28");
    EXPECT_EQ(f.s.foodDbVersion.completionDate, "2016");
    // The food database stays open for the run: the next preparation uses the same one.
    const auto opened = f.s.foodDatabase;
    ASSERT_TRUE(opened);
    EXPECT_EQ(store::editionName(f.s.countryEdition), "United States");

    // The second log-in finds a valid location: no message.
    f.messages.shown.clear();
    // UsrDir.ksf now names an existing folder, so no first-run message is shown this time.
    ASSERT_TRUE(session::prepareLogin(f.s, f.messages));
    EXPECT_TRUE(f.messages.shown.empty());
    EXPECT_EQ(f.s.foodDatabase, opened);
}

TEST(SessionLogin, DefaultFolderRemovedSinceStartUpIsMadeAgain) {
    Fixture f;
    f.makeFoodDatabase();
    // Removes the whole tree made at start-up. prepareLogin must rebuild both levels and treat
    // this as a first run.
    fs::remove_all(f.home / "Kestrova");
    const fs::path workingDirectory = fs::current_path();
    ASSERT_TRUE(session::prepareLogin(f.s, f.messages));
    EXPECT_TRUE(fs::is_directory(f.home / "Kestrova" / "Users"));
    EXPECT_EQ(f.s.userFileLocation, f.home / "Kestrova" / "Users");
    EXPECT_EQ(fs::current_path(), workingDirectory);
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{session::firstRunMessage(f.s.defaultUserFolder)});
}

TEST(SessionLogin, LocationAndLastUserCases) {
    struct Case {
        const char* what;
        bool locationExists;
        // The "@" prefix is replaced by the location path and the rest is appended: "@//" gives
        // the path with two trailing separators, and "@/bob.kvu" gives the path of the user file
        // itself.
        std::string dirLine;    // "@" stands for the chosen location folder; "-": no UsrDir.ksf
        std::string loginLine;  // "-": no UsrLogin.ksf
        bool userFileExists;
        session::LocationCase expected;
    };
    // FirstRun falls back to the default folder and Anonymous. LastUserMissing keeps the location
    // but uses Anonymous. BothValid keeps both.
    const Case cases[] = {
        {"location deleted", false, "@", "bob", false, session::LocationCase::FirstRun},
        {"empty location line", true, "", "bob", true, session::LocationCase::FirstRun},
        {"last user file gone", true, "@", "bob", false, session::LocationCase::LastUserMissing},
        {"empty last user", true, "@", "", false, session::LocationCase::LastUserMissing},
        {"both valid", true, "@", "bob", true, session::LocationCase::BothValid},
        {"trailing separators", true, "@//", "bob", true, session::LocationCase::BothValid},
        {"no location file", true, "-", "bob", true, session::LocationCase::FirstRun},
        {"location names a file", true, "@/bob.kvu", "bob", true, session::LocationCase::FirstRun},
        {"no last user file", true, "@", "-", false, session::LocationCase::LastUserMissing},
        {"last user is a folder name", true, "@", "..", false, session::LocationCase::LastUserMissing},
        // A name with a path in it never names a user of the location, even where it reaches a file.
        {"last user with a path", true, "@", "../my users/bob", true, session::LocationCase::LastUserMissing},
        // Remembered in another letter case: the one file that matches it.
        {"last user in capitals", true, "@", "BOB", true, session::LocationCase::BothValid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        const fs::path location = f.dir / "my users";
        if (c.locationExists) fs::create_directories(location);
        if (c.userFileExists) put(location / "bob.kvu", "x");
        // rfind('@', 0) == 0 tests for a leading "@" only; "" and "-" pass through unchanged.
        const std::string dirLine =
            c.dirLine.rfind('@', 0) == 0 ? location.string() + c.dirLine.substr(1) : c.dirLine;
        if (c.dirLine != "-") put(f.program / "UsrDir.ksf", dirLine + "\n");
        if (c.loginLine != "-") put(f.program / "UsrLogin.ksf", c.loginLine + "\n");

        EXPECT_EQ(session::decideUserLocation(f.s, f.messages), c.expected);
        const bool firstRun = c.expected == session::LocationCase::FirstRun;
        const fs::path expectedLocation = firstRun ? f.s.defaultUserFolder : location;
        const std::string expectedUser = c.expected == session::LocationCase::BothValid ? "bob" : "Anonymous";
        // Comparing strings also checks that trailing separators are dropped: "@//" must be stored
        // as the bare location path.
        EXPECT_EQ(f.s.userFileLocation.string(), expectedLocation.string());
        EXPECT_EQ(f.s.lastUserName, expectedUser);
        // Both settings files are rewritten in every case, so a repaired location or user is
        // remembered for the next run.
        EXPECT_EQ(f.ksf("UsrDir.ksf"), expectedLocation.string() + "\n");
        // For "BOB" the stored name is "bob", the case of the matching file, not the remembered
        // spelling.
        EXPECT_EQ(f.ksf("UsrLogin.ksf"), expectedUser + "\n");
        if (firstRun) {
            ASSERT_EQ(f.messages.texts(), std::vector<std::string>{session::firstRunMessage(expectedLocation)});
        } else {
            EXPECT_TRUE(f.messages.shown.empty());
        }
    }
}

TEST(SessionLogin, KeySettingProblemsAreNamedInsteadOfADamagedFoodDatabase) {
    struct Case {
        store::KeySetting setting;
        const char* says;
    };
    const Case cases[] = {{store::KeySetting::FileMissing, "was not found"},
                          {store::KeySetting::NotAFile, "is not a file"},
                          {store::KeySetting::NoKey, "holds no \"DatabaseKey=\" line"}};
    for (const Case& c : cases) {
        Fixture f;
        f.makeFoodDatabase();
        // Set directly on the state after setUpRun, so prepareLogin reports the problem with the
        // key setting before it tries the food database.
        f.s.keySetting = c.setting;
        EXPECT_FALSE(session::prepareLogin(f.s, f.messages));
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].kind, test::ScriptedMessages::Kind::Error);
        // Each message names the full path of kestrova.conf in the program folder, so the user can
        // find the file to repair.
        EXPECT_NE(f.messages.shown[0].text.find((f.program / "kestrova.conf").string()), std::string::npos);
        EXPECT_NE(f.messages.shown[0].text.find(c.says), std::string::npos) << f.messages.shown[0].text;
    }
    // A key that does not open the food database.
    Fixture f;
    f.makeFoodDatabase();
    // The key is global to the store. It is put back straight after the failing call so that later
    // tests open their files with the right key.
    const std::string right = store::key();
    store::setKey("not the key");
    EXPECT_FALSE(session::prepareLogin(f.s, f.messages));
    store::setKey(right);
    // A database that the key cannot open is reported with kKeyDoesNotOpen, not with the
    // corrupted-database text.
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{session::kKeyDoesNotOpen});
}

TEST(SessionLogin, LastUserInAnotherCaseNeedsExactlyOneMatchingFile) {
    Fixture f;
    const fs::path location = f.dir / "users";
    fs::create_directories(location);
    put(location / "bob.kvu", "x");
    put(f.program / "UsrDir.ksf", location.string() + "\n");
    put(f.program / "UsrLogin.ksf", "BOB\n");
    // "BOB" matches bob.kvu without regard to case, and the file's spelling replaces the
    // remembered one.
    EXPECT_EQ(session::decideUserLocation(f.s, f.messages), session::LocationCase::BothValid);
    EXPECT_EQ(f.s.lastUserName, "bob");
    EXPECT_EQ(f.ksf("UsrLogin.ksf"), "bob\n");
    // Two files that match without regard to case: neither is guessed.
    put(location / "Bob.kvu", "x");
    // Rewritten because the call above stored "bob", which would now match exactly.
    put(f.program / "UsrLogin.ksf", "BOB\n");
    // Bob.kvu and bob.kvu both match "BOB", so neither is chosen and the user falls back to
    // Anonymous.
    EXPECT_EQ(session::decideUserLocation(f.s, f.messages), session::LocationCase::LastUserMissing);
    EXPECT_EQ(f.s.lastUserName, "Anonymous");
}

TEST(SessionLogin, LeftOversOfEndedRunsAreRemovedFromTheUserFolder) {
    Fixture f;
    f.makeFoodDatabase();
    const fs::path location = f.dir / "users";
    fs::create_directories(location);
    put(f.program / "UsrDir.ksf", location.string() + "\n");
    // A copy left by a compaction that was killed, with its journal, and a user's own files.
    const std::string leftOver = "bob.kvu.00c0ffee00c0ffee.kestrova-tmp";
    put(location / leftOver, "half a copy");
    put(location / (leftOver + "-journal"), "j");
    put(location / "bob.kvu", "x");
    // It contains kestrova-tmp but ends in .kvu, so it counts as a user file and must survive the
    // cleanup.
    put(location / "notes.kestrova-tmp.kvu", "a user with an odd name");
    ASSERT_TRUE(session::prepareLogin(f.s, f.messages));
    EXPECT_FALSE(fs::exists(location / leftOver));
    EXPECT_FALSE(fs::exists(location / (leftOver + "-journal")));
    EXPECT_TRUE(fs::exists(location / "bob.kvu"));
    EXPECT_TRUE(fs::exists(location / "notes.kestrova-tmp.kvu"));
}

TEST(SessionLogin, UnusableFoodDatabaseIsFatal) {
    struct Case { const char* what; void (*make)(Fixture&); const char* text; };
    // Used for a missing database file, for a missing or empty ZVersion table, and so on; only an
    // unreadable file gets the key message.
    const char* corrupted = "Food Database corrupted - \nPlease reinstall Kestrova.";
    const Case cases[] = {
        {"missing", [](Fixture&) {}, corrupted},
        // Undecipherable: damaged, or a wrong key; the message names both.
        {"not a database", [](Fixture& f) { put(f.program / "FDB.db0", std::string(4096, 'z')); },
         session::kKeyDoesNotOpen},
        {"no ZVersion row", [](Fixture& f) { f.makeFoodDatabase(false); }, corrupted},
        {"no ZVersion table", [](Fixture& f) { store::Database::create(f.program / "FDB.db0").close(); }, corrupted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.make(f);
        EXPECT_FALSE(session::prepareLogin(f.s, f.messages));
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].kind, test::ScriptedMessages::Kind::Error);
        EXPECT_EQ(f.messages.shown[0].text, c.text);
        // No UsrDir.ksf shows that the food database check stops the log-in before the location is
        // decided.
        EXPECT_FALSE(fs::exists(f.program / "UsrDir.ksf"));  // stops before the location step
    }
}

namespace {
// Sorted because directory_iterator gives no fixed order; the result can then be compared with a
// fixed list.
std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(SessionLogout, NamedUserFileIsCompactedAndClosed) {
    Fixture f;
    const fs::path location = f.dir / "users";
    fs::create_directories(location);
    // "TmpAnna" is a user like any other; Anna's log-out must not touch her file.
    const fs::path other = test::makeUserFile(location, "TmpAnna");
    const std::string otherBytes = slurp(other);
    // addSlack leaves free pages in the file, so the log-out has something to compact and the file
    // must shrink.
    test::addSlack(session::userDatabase(test::logIn(f.s, location, "Anna")));
    const fs::path file = location / "Anna.kvu";
    const auto before = fs::file_size(file);
    // The log-out must not change the working directory. The Fixture destructor moves out of
    // location again.
    fs::current_path(location);

    session::logOut(f.s, f.messages);

    EXPECT_TRUE(f.messages.shown.empty());
    EXPECT_LT(fs::file_size(file), before);
    EXPECT_EQ(slurp(other), otherBytes);
    // Only the two user files remain, so the compaction left no temporary copy or journal behind.
    EXPECT_EQ(folderEntries(location), (std::vector<std::string>{"Anna.kvu", "TmpAnna.kvu"}));
    auto db = store::Database::open(file, store::OpenMode::ReadOnly);
    auto st = db.prepare("SELECT Name FROM UserPersonalInfo");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), "Anna");
    EXPECT_EQ(f.s.consoleMode(), session::ConsoleMode::NotLoggedIn);
    EXPECT_FALSE(f.s.loggedIn());
    EXPECT_FALSE(f.s.user);
    EXPECT_EQ(fs::current_path(), fs::canonical(location)) << "the working directory stays where it was";
    // The file is free again for the next log-in.
    EXPECT_NO_THROW(store::UserFile::open(file));
}

// A log-out compacts only what gives back space: a file with nothing to compact stays in
// place, checked whole and remembered as verified, and no larger than a compacted copy would
// be; a file with free pages is copied, the progress told up to its end.
TEST(SessionLogout, CopiesTheFileOnlyWhenThereIsSomethingToCompact) {
    auto pragma = [](const fs::path& file, const std::string& what) {
        auto db = store::Database::open(file, store::OpenMode::ReadOnly);
        auto st = db.prepare("PRAGMA " + what);
        return st.step() ? st.integer(0) : -1;
    };
    // Returns 0 when stat fails. An unchanged inode shows the file was kept in place; a new inode
    // shows it was replaced.
    auto inode = [](const fs::path& file) {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    for (const bool slack : {false, true}) {
        SCOPED_TRACE(slack ? "free pages" : "nothing to compact");
        Fixture f;
        const fs::path location = f.dir / "users";
        fs::create_directories(location);
        {
            // A year of history, as the tool generates it.
            store::UserFile user = store::UserFile::open(test::makeUserFile(location, "Anna"));
            auto foods = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
            history::generateHistory(user.db(), foods, {2011, 9, 5}, 1);
        }
        auto& anna = test::logIn(f.s, location, "Anna");
        if (slack) test::addSlack(session::userDatabase(anna));
        const fs::path file = location / "Anna.kvu";
        const auto before = inode(file);
        std::vector<double> told;

        session::logOut(f.s, f.messages, [&](double share) { told.push_back(share); });

        EXPECT_TRUE(f.messages.shown.empty());
        EXPECT_FALSE(f.s.user);
        EXPECT_TRUE(store::unchangedSinceVerified(session::verifiedFilesRecord(f.s), file));
        // Either way, free pages must be at most about one percent of all pages after log-out.
        EXPECT_LE(pragma(file, "freelist_count"), pragma(file, "page_count") / 100);
        if (!slack) {
            // With nothing to compact, the file is not replaced and no progress is reported.
            EXPECT_EQ(inode(file), before);
            EXPECT_TRUE(told.empty());
            // Within a small share of what a full compaction would leave.
            const fs::path copy = f.dir / "copy.kvu";
            std::ofstream{copy};  // the engine attaches only a file that exists
            {
                auto db = store::Database::open(file);
                // The copy is attached with the same key, and sqlcipher_export writes all content
                // into it, making a freshly packed copy to size against.
                db.execute("ATTACH DATABASE ? AS compacted KEY ?", {copy.string(), store::key()});
                db.prepare("SELECT sqlcipher_export('compacted')").step();
                db.executeScript("DETACH DATABASE compacted");
            }
            // Two percent of room: the file left in place may be only slightly larger than a full
            // compaction would make it.
            EXPECT_LE(static_cast<double>(fs::file_size(file)), 1.02 * static_cast<double>(fs::file_size(copy)));
        } else {
            // The compacted copy replaced the file, so the inode changed.
            EXPECT_NE(inode(file), before);
            // Progress starts at 0, ends at 1, and never goes back, with at least those two
            // reports.
            ASSERT_GE(told.size(), 2u);
            EXPECT_EQ(told.front(), 0);
            EXPECT_EQ(told.back(), 1);
            EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        }
    }
}

// The log-out in halves, as the console runs it: the run is logged out at once while the file,
// handed over, stays locked against every other user of it until its closing, on a thread of
// its own, has compacted and closed it.
TEST(SessionLogout, TheFileIsHandedOverAndClosedOnAnotherThread) {
    Fixture f;
    const fs::path location = f.dir / "users";
    fs::create_directories(location);
    test::addSlack(session::userDatabase(test::logIn(f.s, location, "Anna")));
    const fs::path file = location / "Anna.kvu";
    const auto before = fs::file_size(file);

    // Ends the session at once: the state is logged out, while the file stays open in the returned
    // ClosingUser.
    session::ClosingUser closing = session::beginLogOut(f.s);
    EXPECT_EQ(f.s.consoleMode(), session::ConsoleMode::NotLoggedIn);
    EXPECT_FALSE(f.s.user);
    ASSERT_TRUE(closing.hasFile());
    // The handed-over file is still locked, so another open fails with UserFileInUse until close
    // runs.
    EXPECT_THROW(store::UserFile::open(file), store::UserFileInUse);

    bool closed = false;
    std::vector<double> told;
    // Join is called at once, so the captures by reference stay valid. close returns whether
    // compaction and closing succeeded.
    std::thread([&] { closed = closing.close([&](double share) { told.push_back(share); }); }).join();

    EXPECT_TRUE(closed);
    EXPECT_FALSE(closing.hasFile());
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 1);
    EXPECT_LT(fs::file_size(file), before);
    // After the closing on the other thread, the file is recorded as verified in the run's record,
    // as after a whole log-out.
    EXPECT_TRUE(store::unchangedSinceVerified(session::verifiedFilesRecord(f.s), file));
    EXPECT_NO_THROW(store::UserFile::open(file));
    // An anonymous log-out hands over nothing.
    f.s.anonymous = true;
    EXPECT_FALSE(session::beginLogOut(f.s).hasFile());
    EXPECT_FALSE(f.s.loggedIn());
}

TEST(SessionLogout, AnonymousCompactsNothing) {
    Fixture f;
    const fs::path location = f.dir / "users";
    fs::create_directories(location);
    const fs::path file = test::makeUserFile(location, "bob");
    const std::string bytes = slurp(file);
    f.s.userFileLocation = location;
    f.s.lastUserName = "bob";
    f.s.anonymous = true;

    session::logOut(f.s, f.messages);

    EXPECT_TRUE(f.messages.shown.empty());
    // An anonymous session never owned bob.kvu, so log-out leaves it byte for byte as it was.
    EXPECT_EQ(slurp(file), bytes);
    EXPECT_EQ(f.s.consoleMode(), session::ConsoleMode::NotLoggedIn);
    EXPECT_FALSE(f.s.loggedIn());
}

TEST(SessionLogout, CompactionFailureWarnsAndKeepsOriginal) {
    // A folder that takes no new file once the user is logged in: the compacted copy cannot
    // be made. Run as a user who owns the folder, for whom its permissions hold.
    test::TempDir dir;
    // Lets the unprivileged user reach the location inside the temporary folder.
    fs::permissions(dir.path(), fs::perms::all);
    const fs::path location = dir / "users";
    fs::create_directories(location);
    const fs::path file = test::makeUserFile(location, "bob");
    // The nobody user must own both, so that the write permission removed below is what stops it.
    for (const fs::path& p : {location, file}) ASSERT_EQ(chown(p.c_str(), test::kNobody, test::kNobody), 0);
    std::string bytes;
    // Runs the body as an unprivileged user, for whom folder permissions are enforced. The body
    // reports through its return value, 0 when all its checks hold, which is checked after it
    // returns.
    const int result = test::runUnprivileged([&] {
        Fixture f;
        test::addSlack(session::userDatabase(test::logIn(f.s, location, "bob")));  // a file with something to compact
        // Removed only after log-in, so the log-in itself works but the compacted copy cannot be
        // made beside the file.
        fs::permissions(location, fs::perms::owner_write, fs::perm_options::remove);
        session::logOut(f.s, f.messages);
        // Restored at once so the checks below and the removal of the temporary tree can go ahead.
        fs::permissions(location, fs::perms::owner_write, fs::perm_options::add);
        const bool warned = f.messages.texts() ==
                            std::vector<std::string>{"Automatic database compaction\ncould not be performed."} &&
                            f.messages.shown[0].kind == test::ScriptedMessages::Kind::Warn;
        const bool loggedOut = f.s.consoleMode() == session::ConsoleMode::NotLoggedIn && !f.s.user;
        // Nothing is left beside the file, and it opens as it was.
        const bool alone = folderEntries(location) == std::vector<std::string>{"bob.kvu"};
        return warned && loggedOut && alone ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    // The file left after the failed compaction still opens and holds the user's name.
    auto db = store::Database::open(file, store::OpenMode::ReadOnly);
    auto st = db.prepare("SELECT Name FROM UserPersonalInfo");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), "bob");
}

namespace {
// Opens its own read-only connection, so it sees what was written to the file rather than any
// profile held in memory.
double storedValue(const fs::path& file, const char* column) {
    auto db = store::Database::open(file, store::OpenMode::ReadOnly);
    auto st = db.prepare(std::string("SELECT ") + column + " FROM UserPersonalInfo");
    EXPECT_TRUE(st.step());
    return st.real(0);
}
// Reads the column that displayPrefField names for the preference, as an integer.
int storedPref(const fs::path& file, users::DisplayPref p) {
    auto db = store::Database::open(file, store::OpenMode::ReadOnly);
    auto st = db.prepare(std::string("SELECT ") + users::displayPrefField(p) + " FROM UserPersonalInfo");
    EXPECT_TRUE(st.step());
    return static_cast<int>(st.integer(0));
}
} // namespace

TEST(DisplayPreferences, EachChangeIsStoredAtOnceInTheLoggedInUsersFileOnly) {
    Fixture f;
    const fs::path location = f.dir / "users";
    fs::create_directories(location);
    const fs::path ann = test::makeUserFile(location, "ann");
    session::LoggedInUser& bob = test::logIn(f.s, location, "bob");

    for (const auto p : users::kAllDisplayPrefs) {
        SCOPED_TRACE(users::displayPrefField(p));
        // Each change is written to bob's file at once and also shows in the held display
        // preferences.
        ASSERT_TRUE(bob.profileStore().changeDisplayPref(p, 1, f.messages));
        EXPECT_EQ(storedPref(bob.filePath(), p), 1);
        EXPECT_EQ(bob.display()[p], 1);
        // ann's file is never touched by bob's changes: each of her preferences stays at 0.
        EXPECT_EQ(storedPref(ann, p), 0);
    }
    // Turning Measure back off changes only that preference: the others stay at 1.
    ASSERT_TRUE(bob.profileStore().changeDisplayPref(users::DisplayPref::Measure, 0, f.messages));
    EXPECT_EQ(storedPref(bob.filePath(), users::DisplayPref::Measure), 0);
    EXPECT_EQ(bob.display()[users::DisplayPref::Measure], 0);
    // The Measures group stays shown after Measure is turned off.
    EXPECT_TRUE(bob.profile().groupShown(users::Group::Measures));
    EXPECT_EQ(bob.display()[users::DisplayPref::Cardio], 1);
    EXPECT_TRUE(f.messages.shown.empty());
}

TEST(DisplayPreferences, DatabaseErrorLeavesTheProfileUnchanged) {
    Fixture f;
    const fs::path location = f.dir / "users";
    fs::create_directories(location);
    session::LoggedInUser& bob = test::logIn(f.s, location, "bob");
    ASSERT_TRUE(bob.profileStore().changeDisplayPref(users::DisplayPref::Chol, 1, f.messages));
    // The profile table goes, as in a damaged file: the UPDATE fails.
    session::userDatabase(bob).executeScript("DROP TABLE UserPersonalInfo");
    const users::DisplayPrefs before = bob.display();
    EXPECT_FALSE(bob.profileStore().changeDisplayPref(users::DisplayPref::Fitness, 1, f.messages));
    EXPECT_FALSE(bob.profileStore().changeDisplayPref(users::DisplayPref::Chol, 0, f.messages));
    // A refused write leaves the held preferences as they were, so memory and file do not drift
    // apart.
    EXPECT_EQ(bob.display(), before);
    // Each failed change shows its own error message, giving two identical texts.
    EXPECT_EQ(f.messages.texts(),
              (std::vector<std::string>(2, "Could not change the setting - \nThe user file may be corrupted.")));
}

// Every writer of the profile row goes through the user's profile store: the file first, then
// the held profile and the reference values that follow it. A write the file refuses changes
// neither.
TEST(ProfileStore, TheHeldProfileFollowsTheFileThroughEveryWriter) {
    using PV = users::ProfileValue;
    Fixture f;
    const fs::path location = f.dir / "users";
    fs::create_directories(location);
    session::LoggedInUser& kim = test::logIn(f.s, location, "kim");
    session::ProfileStore& store = kim.profileStore();

    struct Case {
        const char* writer;
        const char* column;
        // Called with false for the first write and true for the second, so a refused second write
        // could not be mistaken for a repeat of the first.
        std::function<bool(bool second)> write;   // the second write takes another value
        std::function<double(const users::UserProfile&)> held;
        // The value both the file column and the held profile must have after the first write.
        double first;
    };
    const Case cases[] = {
        {"profile page", "Age",
         [&](bool second) {
             users::UserProfile p = kim.profile();
             p.gender = 2;
             // The saved gender and age also decide the reference values checked after the loop.
             p[PV::Age] = second ? 20 : 70;
             return store.save(p, f.messages);
         },
         [](const users::UserProfile& p) { return p[PV::Age]; }, 70},
        {"body fat calculator", "BodyFat", [&](bool second) { return store.updateBodyFat(second ? 30 : 13.6149, f.messages); },
         [](const users::UserProfile& p) { return p[PV::BodyFat]; }, 13.6},
        {"fitness assessment", "LongJump_cm",
         [&](bool second) {
             // Counted as a success only for FitnessUpdate::Updated. The expected 203.2 differs
             // from the text passed, and the file and the held profile must agree on it.
             return store.updateFitnessParameter(14, second ? "90" : "80", false, f.messages) ==
                    utilities::FitnessUpdate::Updated;
         },
         [](const users::UserProfile& p) { return p[PV::LongJump]; }, 203.2},
        {"display preferences", "Display_Fitness",
         [&](bool second) { return store.changeDisplayPref(users::DisplayPref::Fitness, second ? 0 : 1, f.messages); },
         [](const users::UserProfile& p) { return static_cast<double>(p.display[users::DisplayPref::Fitness]); }, 1},
    };

    // Captured before any write, to show below that the saved gender and age changed the reference
    // values.
    const nutrition::DietaryReferenceSet young = kim.references();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        // Queues a yes for any confirmation a writer asks for.
        f.messages.answers = {true};
        ASSERT_TRUE(c.write(false));
        EXPECT_EQ(storedValue(kim.filePath(), c.column), c.first);
        EXPECT_EQ(c.held(kim.profile()), c.first);
    }
    // The reference values follow the saved gender and age.
    nutrition::DietaryReferenceSet older;
    nutrition::setDietaryReferences(older, 2, 70);
    EXPECT_NE(older, young);
    // The held reference values now equal a fresh set built for gender 2 and age 70.
    EXPECT_EQ(kim.references(), older);

    // From now on the file refuses every change of the profile row.
    session::userDatabase(kim).executeScript(
        "CREATE TRIGGER refuseUpdate BEFORE UPDATE ON UserPersonalInfo BEGIN SELECT RAISE(ABORT, 'no'); END;"
        "CREATE TRIGGER refuseInsert BEFORE INSERT ON UserPersonalInfo BEGIN SELECT RAISE(ABORT, 'no'); END;");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        // Clears both the recorded messages and the answers before each refused write.
        f.messages = {};
        f.messages.answers = {true};
        EXPECT_FALSE(c.write(true));
        // Neither the file nor the held profile takes the refused value; both keep the first
        // write.
        EXPECT_EQ(storedValue(kim.filePath(), c.column), c.first);
        EXPECT_EQ(c.held(kim.profile()), c.first);
        EXPECT_FALSE(f.messages.shown.empty());  // each says why
    }
    // The reference values also stay as the last successful save left them.
    EXPECT_EQ(kim.references(), older);
}
