// The profile row and body state records in real user files, the log-in session, and the
// user directory operations on a temporary user-file location.

#include "history/Exports.h"
#include "session/AppState.h"
#include "session/Settings.h"
#include "session/UserLocation.h"
#include "store/Database.h"
#include "base/Numbers.h"
#include "store/UserFile.h"
#include "store/UserFileConversion.h"
#include "store/UserSchema.h"
#include "store/VerifiedFiles.h"
#include "session/Session.h"
#include "support/FileText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "session/Login.h"
#include "users/ProfileStore.h"
#include "users/UserDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <list>
#include <sys/stat.h>

using namespace kestrova;
using namespace kestrova::users;
using namespace kestrova::session;
using kestrova::test::ScriptedMessages;
using kestrova::test::TempDir;
using PV = ProfileValue;
namespace fs = std::filesystem;

namespace {

// Reads only the first line of a settings or user file. When readFirstLine yields nothing, the
// result is "<missing>", so an absent file fails an equality check with a readable value instead
// of throwing.
std::string firstLine(const fs::path& file) { return session::readFirstLine(file).value_or("<missing>"); }

// Opens the file read-only for one query, steps once and returns column 0 of the first row as an
// integer. This serves both COUNT(*) and single-value queries. Fractional values are scaled inside
// the SQL first, as with Weight_kg * 10, so the integer read stays exact.
std::int64_t count(const fs::path& file, const std::string& sql) {
    auto db = store::Database::open(file, store::OpenMode::ReadOnly);
    auto st = db.prepare(sql);
    st.step();
    return st.integer(0);
}

// A profile with a distinct value in every field.
UserProfile fullProfile(const std::string& name) {
    // Starts from the program's new-user defaults, then overwrites every field so each one can be
    // told apart after a round trip.
    UserProfile p = newUserProfile(name);
    p.gender = 2;
    double x = 1.25;
    for (const auto& d : valueDefs()) {
        // x starts at 1.25 and rises by 1.5 per definition. Whole kinds get floor(x * 3) and real
        // kinds get x itself. The first definition gives 3 or 1.25, the second (x = 2.75) gives 8
        // or 2.75. Since x * 3 grows by 4.5 each step, no two whole values collide.
        p[d.id] = d.kind == NumberKind::Whole ? std::floor(x * 3) : x;
        x += 1.5;
    }
    p.activeCode = 4;
    p.dailyActivityKcal = 2750.5;
    p.dietCode = 4;
    p.percentCarb = 50, p.percentProt = 30, p.percentFat = 20;
    p.dailyEnergyKcal = 1800;
    // Alternating flags, so a swapped or shifted display column shows up as a mismatch.
    p.display = DisplayPrefs{{1, 0, 1, 0, 1, 0}};
    return p;
}

// Each test gets a fresh temporary folder holding a settings folder and a user-file location. The
// settings folder is where the log-in and location files such as UsrLogin.ksf and UsrDir.ksf are
// written.
class UserFiles : public ::testing::Test {
protected:
    TempDir dir;
    session::AppState state;
    ScriptedMessages messages;

    void SetUp() override {
        // Both folders must exist before any session code runs. Saves and log-ins write settings
        // files and user files into them without creating the folders.
        state.settingsFolder = dir / "settings";
        state.userFileLocation = dir / "users";
        fs::create_directories(state.settingsFolder);
        fs::create_directories(state.userFileLocation);
        // The profile page at log-in is on by default. Tests that need the immediate-save path
        // switch it off themselves.
        state.settings.profileAtLogin = true;
    }
    // Joins the name as given with the .kvu extension, so a test's expected path matches the file
    // the program creates for that user.
    fs::path userFile(const std::string& name) { return state.userFileLocation / (name + ".kvu"); }

    // A connection to a file for one call, as a session holds it.
    std::list<store::Database> connections;
    // A std::list keeps earlier elements in place when new ones are added, so each returned
    // reference stays valid while later calls open more connections. Each call opens a separate
    // connection, so a save and a following load go through different handles.
    store::Database& db(const fs::path& file) { return connections.emplace_back(store::Database::open(file)); }

    // Creates a user through the session, as the new-user page does, answering Yes.
    void createUser(const std::string& name, const UserProfile* values = nullptr) {
        // Goes through startNewUser and saveProfile rather than writing the file directly, so the
        // file has the same tables and defaults as one made by the program. An ASSERT failure here
        // only returns from this helper.
        LoginSession s(state);
        ASSERT_TRUE(s.startNewUser(name, {}, messages));
        if (values) {
            // The copied profile keeps the new user's name. Otherwise the name stored in
            // fullProfile would be written into the row.
            s.profile = *values;
            s.profile.name = name;
        }
        // Queued before the save because a new user's save always asks for confirmation, and
        // without a Yes nothing is written.
        messages.answers = {true};
        ASSERT_EQ(s.saveProfile(messages), SaveResult::Saved);
        // Clears the logged-in user so the calling test starts with nobody logged in, as after a
        // log-out.
        state.user.reset();  // and logged out again
    }
};

TEST_F(UserFiles, ProfileRowRoundTripsEveryField) {
    const auto file = userFile("ann");
    ASSERT_TRUE(store::createUserFile(file, messages));
    const UserProfile p = fullProfile("ann");
    // Writes through one connection and reads back through a second, so the load sees only what
    // was committed to the file.
    ASSERT_TRUE(saveProfileRow(db(file), p, "ann", messages));

    UserProfile back;
    ASSERT_TRUE(loadProfile(db(file), back, messages));
    EXPECT_EQ(back.name, "ann");
    EXPECT_EQ(back.gender, 2);
    // Compares every value definition; the column name is streamed so a failure says which field
    // did not survive.
    for (const auto& d : valueDefs()) EXPECT_DOUBLE_EQ(back[d.id], p[d.id]) << d.column;
    EXPECT_EQ(back.activeCode, 4);
    EXPECT_DOUBLE_EQ(back.dailyActivityKcal, 2750.5);
    EXPECT_EQ(back.dietCode, 4);
    EXPECT_EQ((std::tuple{back.percentCarb, back.percentProt, back.percentFat}), (std::tuple{50.0, 30.0, 20.0}));
    EXPECT_DOUBLE_EQ(back.dailyEnergyKcal, 1800);
    EXPECT_EQ(back.display.values, (std::array{1, 0, 1, 0, 1, 0}));
    // A clean round trip shows no message at all, neither warning nor error.
    EXPECT_TRUE(messages.shown.empty());

    // Whole values are INTEGER in the file.
    auto db = store::Database::open(file, store::OpenMode::ReadOnly);
    // SQLite's typeof() reports the stored class of each value. Whole values are stored as
    // "integer", and Weight_kg stays "real" even though fullProfile gives it a fractional number.
    auto st = db.prepare("SELECT typeof(Age), typeof(MaxSquats), typeof(Weight_kg) FROM UserPersonalInfo");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), "integer");
    EXPECT_EQ(st.text(1), "integer");
    EXPECT_EQ(st.text(2), "real");
}

TEST_F(UserFiles, SaveReplacesTheOneRow) {
    const auto file = userFile("bob");
    ASSERT_TRUE(store::createUserFile(file, messages));
    UserProfile p = fullProfile("bob");
    ASSERT_TRUE(saveProfileRow(db(file), p, "bob", messages));
    // Only the weight changes between the two saves, so the second save's row is recognisable by
    // 91.
    p[PV::Weight] = 91;
    ASSERT_TRUE(saveProfileRow(db(file), p, "bob", messages));
    // The second save replaces the first row instead of adding one, so the table still holds a
    // single row.
    EXPECT_EQ(count(file, "SELECT COUNT(*) FROM UserPersonalInfo"), 1);
    EXPECT_EQ(count(file, "SELECT Weight_kg FROM UserPersonalInfo"), 91);
}

TEST_F(UserFiles, FailedInsertKeepsTheOldRow) {
    const auto file = userFile("carl");
    ASSERT_TRUE(store::createUserFile(file, messages));
    UserProfile p = fullProfile("carl");
    p[PV::Weight] = 70;
    // The saved weight of 70 is the value that must survive the failed save below.
    ASSERT_TRUE(saveProfileRow(db(file), p, "carl", messages));
    {
        auto db = store::Database::open(file);
        // A BEFORE INSERT trigger that aborts makes every insert into the profile table fail,
        // which forces the save's write step to fail.
        db.executeScript("CREATE TRIGGER refuse BEFORE INSERT ON UserPersonalInfo BEGIN SELECT RAISE(ABORT, 'no'); END");
    }
    p[PV::Weight] = 99;
    // The failing save reports false and shows exactly one message, kWriteProfileError.
    EXPECT_FALSE(saveProfileRow(db(file), p, "carl", messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kWriteProfileError});
    // One row with weight 70 remains. The failed save neither added a row nor lost the old one.
    EXPECT_EQ(count(file, "SELECT COUNT(*) FROM UserPersonalInfo"), 1);
    EXPECT_EQ(count(file, "SELECT Weight_kg FROM UserPersonalInfo"), 70);
}

TEST_F(UserFiles, SaveWithoutAProfileTableShowsTheAccessError) {
    ScriptedMessages m;
    const auto file = userFile("x");
    // A file that is a database but lacks the profile table. The temporary Database from create()
    // is closed at the end of the statement, before the save opens its own connection.
    store::Database::create(file).executeScript("CREATE TABLE UserFoods ( RecNo INTEGER )");
    EXPECT_FALSE(saveProfileRow(db(file), fullProfile("x"), "x", m));
    // Exactly one message, of kind Error and with kAccessError as its text, distinguishes a
    // missing table from a failed write.
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0].kind, ScriptedMessages::Kind::Error);
    EXPECT_EQ(m.shown[0].text, kAccessError);
    // A new user whose file cannot be made leaves nothing that would block the name.
    const auto blocked = dir.path() / "no-such-folder" / "dora.kvu";
    // The parent folder does not exist, so the file cannot be created. The call reports false and
    // leaves no file at that path.
    EXPECT_FALSE(createUserWithProfile(blocked, newUserProfile("dora"), "dora", m));
    EXPECT_FALSE(fs::exists(blocked));
}

TEST_F(UserFiles, FilesThatCannotBeReadAtLogInWarnTwiceAndLogNobodyIn) {
    // Plain text under a user file name: something that is not a database at all.
    std::ofstream(userFile("garbage")) << "not a database";
    // A valid user file with no profile row, as createUserFile leaves it before any profile is
    // saved.
    ASSERT_TRUE(store::createUserFile(userFile("empty"), messages));  // no profile row
    // A complete user whose file brought a trigger along: the log-in's first write would set it off.
    ASSERT_TRUE(store::createUserFile(userFile("trudy"), messages));
    ASSERT_TRUE(saveProfileRow(db(userFile("trudy")), fullProfile("trudy"), "trudy", messages));
    // Added through a separate connection after the profile is saved. The AFTER DELETE trigger
    // would empty the intake history if a log-in deleted the profile row to rewrite it.
    store::Database::open(userFile("trudy"))
        .executeScript("CREATE TRIGGER wipe AFTER DELETE ON UserPersonalInfo BEGIN DELETE FROM UserIntakeTracking; END");
    struct Case {
        const char* name;
        std::vector<std::string> warnings;
    };
    // All four failures, from a missing file to a file carrying a trigger, give the same two
    // warnings in the same order.
    const Case cases[] = {
        {"nobody", {store::kConversionFailedWarning, kOpenUserFileWarning}},
        {"garbage", {store::kConversionFailedWarning, kOpenUserFileWarning}},
        {"empty", {store::kConversionFailedWarning, kOpenUserFileWarning}},
        {"trudy", {store::kConversionFailedWarning, kOpenUserFileWarning}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bytes are kept only for files that exist. "nobody" has no file, so its empty
        // snapshot skips the unchanged-file check.
        const std::string before = fs::exists(userFile(c.name)) ? kestrova::test::slurp(userFile(c.name)) : "";
        ScriptedMessages m;
        LoginSession s(state);
        // Each case uses a fresh message recorder and session, so warnings from one case cannot
        // leak into the next.
        EXPECT_FALSE(s.logInExistingUser(c.name, m));
        EXPECT_EQ(m.texts(), c.warnings);
        // After a failed log-in nobody is logged in: state.user stays empty.
        EXPECT_FALSE(state.user);
        if (!before.empty()) {
            // A refused log-in leaves an existing file byte for byte as it was.
            EXPECT_EQ(kestrova::test::slurp(userFile(c.name)), before);
        }
    }
}

// No log-in writes a file that fails the whole-file check or is no user file by the rule the
// tool uses too. A file as the program left it after a verified compaction is trusted; one
// changed since, or copied in, is checked first.
TEST_F(UserFiles, ADamagedFileIsNeverLoggedInOrWritten) {
    // Makes a user through the program, then adds 400 intake rows in one transaction. The
    // 60-character descriptions make the file far larger than 1500 bytes, so a byte that far from
    // the end exists.
    auto withHistory = [&](const std::string& name) {
        createUser(name, nullptr);
        store::Database db = store::Database::open(userFile(name));
        store::Transaction tx(db);
        for (int i = 1; i <= 400; ++i)
            db.execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal) VALUES (?, ?, ?, 100)",
                       {std::int64_t{i}, std::int64_t{40000 + i / 4}, std::string(60, 'a' + i % 26)});
        tx.commit();
    };
    // Flips one bit of a single byte, so the file keeps its size and only a check of its content
    // can notice.
    auto flipByteNearTheEnd = [&](const std::string& name) {
        std::string bytes = kestrova::test::slurp(userFile(name));
        bytes[bytes.size() - 1500] ^= 0x10;
        kestrova::test::put(userFile(name), bytes);
    };
    withHistory("flipped");
    flipByteNearTheEnd("flipped");
    withHistory("nointake");
    // A user file missing one of its tables.
    store::Database::open(userFile("nointake")).executeScript("DROP TABLE UserIntakeTracking");
    withHistory("noprofile");
    // A user file whose profile row is gone while the rest of the file is intact.
    store::Database::open(userFile("noprofile")).executeScript("DELETE FROM UserPersonalInfo");

    // With the profile page off, an existing user's console log-in goes on to save at once. This
    // makes a refused write the thing under check.
    state.settings.profileAtLogin = false;
    for (const char* name : {"flipped", "nointake", "noprofile"}) {
        SCOPED_TRACE(name);
        const std::string before = kestrova::test::slurp(userFile(name));
        ScriptedMessages m;
        LoginSession s(state);
        EXPECT_FALSE(s.logInExistingUser(name, m));
        // Each kind of damage gives the same conversion-failed and open-file warnings as the
        // unreadable files above.
        EXPECT_EQ(m.texts(), (std::vector<std::string>{store::kConversionFailedWarning, kOpenUserFileWarning}));
        EXPECT_FALSE(state.user);
        // Compared with EXPECT_TRUE rather than EXPECT_EQ so a failure prints the short note
        // instead of both file contents.
        EXPECT_TRUE(kestrova::test::slurp(userFile(name)) == before) << "the file was written";
        // No SQLite rollback journal is left beside the file, so no write was begun on it.
        EXPECT_FALSE(fs::exists(userFile(name).string() + "-journal"));
    }

    // A verified log-out remembers the file; damage done since is found all the same, even
    // when it keeps the size.
    withHistory("vera");
    {
        // Log-in, save and log-out run in this order so the verified-files record holds the file
        // as the program left it.
        LoginSession s(state);
        ASSERT_TRUE(s.logInExistingUser("vera", messages));
        ASSERT_EQ(s.saveProfile(messages), SaveResult::Saved);
        session::logOut(state, messages);
    }
    // The record now matches the file, so a later log-in could skip the whole-file check.
    ASSERT_TRUE(store::unchangedSinceVerified(verifiedFilesRecord(state), userFile("vera")));
    flipByteNearTheEnd("vera");
    // The one-bit change keeps the size but no longer matches what was remembered.
    EXPECT_FALSE(store::unchangedSinceVerified(verifiedFilesRecord(state), userFile("vera")));
    ScriptedMessages m;
    LoginSession s(state);
    EXPECT_FALSE(s.logInExistingUser("vera", m));
    // The changed file is checked again and refused like any damaged file.
    EXPECT_EQ(m.texts(), (std::vector<std::string>{store::kConversionFailedWarning, kOpenUserFileWarning}));
}

// The record of verified files: only the very file remembered passes; anything else about it,
// or about the record, means "check".
TEST(VerifiedFiles, OnlyTheFileAsRememberedPasses) {
    TempDir dir;
    // The record lives in the settings folder under the name given by store::kVerifiedFilesRecord.
    const fs::path record = dir / "settings" / store::kVerifiedFilesRecord;
    fs::create_directories(record.parent_path());
    const fs::path file = dir / "a.kvu";
    kestrova::test::put(file, "first content");
    kestrova::test::put(dir / "b.kvu", "other");

    EXPECT_FALSE(store::unchangedSinceVerified(record, file));  // no record yet
    store::rememberVerified(record, file);
    store::rememberVerified(record, dir / "b.kvu");
    EXPECT_TRUE(store::unchangedSinceVerified(record, file));
    EXPECT_TRUE(store::unchangedSinceVerified(record, dir / "b.kvu"));
    // An empty record path answers false rather than failing, so a session without a settings
    // folder always checks.
    EXPECT_FALSE(store::unchangedSinceVerified(fs::path(), file));  // no settings folder

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // A snapshot of the record holding both files. Each case restores it so every change starts
    // from the same known record.
    const std::string remembered = kestrova::test::slurp(record);
    const Case cases[] = {
        {"rewritten in place with the same size", [&] { kestrova::test::put(file, "FIRST content"); }},
        {"replaced by a copy", [&] {
             fs::copy_file(file, dir / "copy", fs::copy_options::overwrite_existing);
             fs::rename(dir / "copy", file);
         }},
        {"record garbled", [&] { kestrova::test::put(record, remembered.substr(0, remembered.size() / 2) + "x\n"); }},
        {"record gone", [&] { fs::remove(record); }},
        {"forgotten", [&] { store::forgetVerified(record, file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is remembered again after restoring the record, because an earlier case may
        // have rewritten the file itself. The ASSERT then confirms the starting point before each
        // change.
        kestrova::test::put(record, remembered);
        store::rememberVerified(record, file);
        ASSERT_TRUE(store::unchangedSinceVerified(record, file));
        c.change();
        EXPECT_FALSE(store::unchangedSinceVerified(record, file));
    }
    // Forgetting one file keeps the others.
    kestrova::test::put(record, remembered);
    store::forgetVerified(record, file);
    // Forgetting a.kvu leaves the entry for b.kvu in place.
    EXPECT_TRUE(store::unchangedSinceVerified(record, dir / "b.kvu"));

    // Remembered again as the record already has it, or forgotten when it holds no such file
    // (a read-only command's close), the record is not written anew: the same file, untouched.
    store::rememberVerified(record, file);
    // POSIX stat before and after. An unchanged inode and modification time show the record was
    // neither replaced nor rewritten in place.
    struct stat before {}, after {};
    ASSERT_EQ(::stat(record.c_str(), &before), 0);
    store::rememberVerified(record, file);
    // never.kvu was never remembered, so there is nothing to forget and nothing is written.
    store::forgetVerified(record, dir / "never.kvu");
    ASSERT_EQ(::stat(record.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // Both entries still pass, so the no-op calls lost nothing from the record.
    EXPECT_TRUE(store::unchangedSinceVerified(record, file));
    EXPECT_TRUE(store::unchangedSinceVerified(record, dir / "b.kvu"));
}

// User names are one name without regard to case, in any script: a second user so named
// would share the first one's exports. Invisible format characters are refused like control
// characters. A pair made outside the program still logs in, and its exports say which file
// they replace.
TEST_F(UserFiles, NamesDifferingOnlyInCaseOrByInvisibleCharactersAreRefused) {
    // Two existing users, one with a plain name and one whose name begins with a non-ASCII letter,
    // so the case rule is tried beyond ASCII.
    createUser("anna");
    createUser("\xC3\xA4lva");  // älva
    struct Case {
        const char* typed;
        const char* warning;
    };
    const Case cases[] = {
        {"Anna", kUserExistsWarning},
        {"ANNA", kUserExistsWarning},
        {"\xC3\x84LVA", kUserExistsWarning},  // ÄLVA
        {"ann\xE2\x80\xAE" "a", kInvalidUserNameWarning},   // U+202E right-to-left override
        {"bob\xE2\x80\x8B", kInvalidUserNameWarning},       // U+200B zero width space
        {"\xEF\xBB\xBF" "carl", kInvalidUserNameWarning},   // a byte-order mark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedMessages m;
        // A refused name comes back as an empty string, along with exactly one warning.
        EXPECT_EQ(acceptNewUserName(state.userFileLocation, c.typed, m), "");
        EXPECT_EQ(m.texts(), std::vector<std::string>{c.warning});
        bool again = false;
        ScriptedMessages copyMessages;
        // Copying an existing user to a refused name fails with the same warning, so the copy
        // applies the same name rule as a new user.
        EXPECT_EQ(copyUserFile(state.userFileLocation, "anna", state.userFileLocation, c.typed, copyMessages, again),
                  CopyResult::Refused);
        EXPECT_EQ(copyMessages.texts(), std::vector<std::string>{c.warning});
    }
    // The refused attempts left no file behind; the listing holds only the two users made above.
    EXPECT_EQ(listUsers(state.userFileLocation), (std::vector<std::string>{"anna", "\xC3\xA4lva"}));

    // A pair copied in from elsewhere: both listed, both log in; an export over the other's
    // file names it in the question.
    fs::copy_file(userFile("anna"), userFile("Anna"));
    EXPECT_EQ(listUsers(state.userFileLocation), (std::vector<std::string>{"Anna", "anna", "\xC3\xA4lva"}));
    // Two export targets in the same location whose names differ only in case.
    const history::ExportTarget upper{state.userFileLocation, "Anna"}, lower{state.userFileLocation, "anna"};
    const auto kind = history::ExportKind::IntakeAverage;
    // With no export file for "anna" yet, the question for "Anna" carries no replacement note.
    EXPECT_EQ(history::exportConfirmation(kind, upper).find("PLEASE NOTE: ANNA_INTAKE_AVG.TXT already exists"),
              std::string::npos);  // nothing to replace yet
    // Writing anna's export file makes the question for Anna name that file and the other user.
    kestrova::test::put(lower.file(kind), "anna's export");
    const std::string question = history::exportConfirmation(kind, upper);
    EXPECT_NE(question.find("PLEASE NOTE: ANNA_INTAKE_AVG.TXT already exists and may hold an export of user\nanna, "
                            "whose name differs from Anna only in letter case.\nThat file will be replaced.\n\n"
                            "Do you wish to continue?"),
              std::string::npos)
        << question;
    ScriptedMessages m;
    // Answering No to the question stops the export: runExport returns false and anna's export
    // keeps its text.
    m.answers = {false};
    EXPECT_FALSE(history::runExport(kind, upper, [] { return history::ExportTable{{"Name"}, {{"Anna"}}, {}}; }, m));
    EXPECT_EQ(kestrova::test::slurp(lower.file(kind)), "anna's export");
    // Both files of the pair still log in under their own names.
    for (const char* name : {"Anna", "anna"}) {
        LoginSession s(state);
        EXPECT_TRUE(s.logInExistingUser(name, messages)) << name;
    }
}

TEST_F(UserFiles, BodyStateOneRowPerDate) {
    const auto file = userFile("dora");
    ASSERT_TRUE(store::createUserFile(file, messages));
    UserProfile p = fullProfile("dora");
    // Two neighbouring days. dayNumber turns each into the integer stored in LoginDate, which the
    // queries below select on.
    const base::CivilDate day{2011, 9, 5}, other{2011, 9, 4};
    const auto dayNo = std::to_string(base::dayNumber(day));
    const auto otherNo = std::to_string(base::dayNumber(other));

    p[PV::Weight] = 71;
    ASSERT_TRUE(writeBodyStateRecord(db(file), p, day, messages));
    // The first record on a date gets RecNo 1.
    EXPECT_EQ(count(file, "SELECT RecNo FROM UserWeightMeasureTracking"), 1);
    // The date's only record replaced: still one row, with a higher RecNo.
    p[PV::Weight] = 70;
    ASSERT_TRUE(writeBodyStateRecord(db(file), p, day, messages));
    EXPECT_EQ(count(file, "SELECT COUNT(*) FROM UserWeightMeasureTracking"), 1);
    // Rewriting a date deletes its row and inserts a new one, so RecNo moves from 1 to 2 while the
    // count stays 1.
    EXPECT_EQ(count(file, "SELECT RecNo FROM UserWeightMeasureTracking"), 2);
    EXPECT_EQ(count(file, "SELECT Weight_kg FROM UserWeightMeasureTracking"), 70);
    p[PV::Weight] = 68;
    // Another date adds a row with RecNo 3 and leaves the first date's row alone.
    ASSERT_TRUE(writeBodyStateRecord(db(file), p, other, messages));
    p[PV::Weight] = 69.5;
    p[PV::BPUpper] = 130;
    // The first date again: its row is replaced a second time and gets RecNo 4, carrying 69.5 kg
    // and an upper pressure of 130.
    ASSERT_TRUE(writeBodyStateRecord(db(file), p, day, messages));

    EXPECT_EQ(count(file, "SELECT COUNT(*) FROM UserWeightMeasureTracking WHERE LoginDate = " + dayNo), 1);
    EXPECT_EQ(count(file, "SELECT RecNo FROM UserWeightMeasureTracking WHERE LoginDate = " + dayNo), 4);
    // Weight_kg of 69.5 is read as 695 so the integer helper returns it exactly.
    EXPECT_EQ(count(file, "SELECT Weight_kg * 10 FROM UserWeightMeasureTracking WHERE LoginDate = " + dayNo), 695);
    EXPECT_EQ(count(file, "SELECT BPUpper FROM UserWeightMeasureTracking WHERE LoginDate = " + dayNo), 130);
    EXPECT_EQ(count(file, "SELECT RecNo FROM UserWeightMeasureTracking WHERE LoginDate = " + otherNo), 3);
    EXPECT_EQ(count(file, "SELECT Weight_kg FROM UserWeightMeasureTracking WHERE LoginDate = " + otherNo), 68);
    // Age and height come from the profile with the rest.
    EXPECT_EQ(count(file, "SELECT Age FROM UserWeightMeasureTracking WHERE LoginDate = " + dayNo),
              static_cast<std::int64_t>(p[PV::Age]));
    // Each successful write shows one confirmation naming its own date, in the order the writes
    // happened.
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Body state history record saved \nfor 05 Sep 2011.",
                                        "Body state history record saved \nfor 05 Sep 2011.",
                                        "Body state history record saved \nfor 04 Sep 2011.",
                                        "Body state history record saved \nfor 05 Sep 2011."}));
}

TEST_F(UserFiles, FailedBodyStateWriteLeavesHistory) {
    const auto file = userFile("eve");
    ASSERT_TRUE(store::createUserFile(file, messages));
    UserProfile p = fullProfile("eve");
    const base::CivilDate day{2012, 1, 31};
    // The date's first record is written before the trigger exists.
    ASSERT_TRUE(writeBodyStateRecord(db(file), p, day, messages));
    {
        auto db = store::Database::open(file);
        db.executeScript(
            "CREATE TRIGGER refuse BEFORE INSERT ON UserWeightMeasureTracking BEGIN SELECT RAISE(ABORT, 'no'); END");
    }
    // Clears the earlier confirmation so only the failure's message is compared.
    messages.shown.clear();
    // The second write on the same date would replace the first record, but the trigger aborts its
    // insert.
    EXPECT_FALSE(writeBodyStateRecord(db(file), p, day, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kWriteHistoryWarning});
    // The delete of the date's earlier record went back with the failed insert.
    EXPECT_EQ(count(file, "SELECT COUNT(*) FROM UserWeightMeasureTracking"), 1);
}

// ---- the log-in session ----

TEST_F(UserFiles, NewUserCreatesFileWithOneProfileRow) {
    LoginSession s(state);
    NewUserChoices choices;
    // Choices for the new user's display. With glucose off, the confirmation question leaves out
    // the glucose section.
    choices.macroNutrientsOnly = true;
    choices.glucose = false;
    // Leading and trailing spaces are trimmed from the typed name.
    ASSERT_TRUE(s.startNewUser("  Anna Lee  ", choices, messages));
    EXPECT_EQ(s.userName(), "Anna Lee");
    // The session is marked as a new user; this is what makes its save ask first.
    EXPECT_EQ(s.mark, LoginMark::NewUser);
    EXPECT_FALSE(fs::exists(userFile("Anna Lee")));  // created only by the save
    EXPECT_FALSE(fs::exists(state.userFileLocation / "Anna Lee.tmp"));

    // A new user is always asked to confirm the all-zero profile; No saves nothing.
    state.settings.profileAtLogin = false;
    EXPECT_EQ(s.saveProfile(messages), SaveResult::Declined);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, ScriptedMessages::Kind::Ask);
    // The question's text omits the fasting blood glucose part because glucose was not chosen.
    EXPECT_EQ(messages.shown[0].text.find("--- Fasting Blood Glucose"), std::string::npos);
    EXPECT_FALSE(fs::exists(userFile("Anna Lee")));

    messages.answers = {true};
    ASSERT_EQ(s.saveProfile(messages), SaveResult::Saved);
    const auto file = userFile("Anna Lee");
    auto db = store::Database::open(file, store::OpenMode::ReadOnly);
    // The new file holds twelve tables.
    EXPECT_EQ(db.tableNames().size(), 12u);  // the eleven and the daily intake totals
    db.close();
    EXPECT_EQ(count(file, "SELECT COUNT(*) FROM UserPersonalInfo"), 1);
    // Two 0/1 display flags read in one query: 11 means both Display_Nutri and Display_Gluc are 1.
    EXPECT_EQ(count(file, "SELECT Display_Nutri * 10 + Display_Gluc FROM UserPersonalInfo"), 11);
    // Defaults written by the save for a new user: 2000 activity kcal and diet code 5.
    EXPECT_EQ(count(file, "SELECT DailyActivityKcal FROM UserPersonalInfo"), 2000);
    EXPECT_EQ(count(file, "SELECT DietCode FROM UserPersonalInfo"), 5);

    // A successful first save also logs the user in and sets the console mode.
    EXPECT_TRUE(state.loggedIn());
    ASSERT_TRUE(state.user);
    EXPECT_EQ(state.consoleMode(), session::ConsoleMode::UserLoggedIn);
    EXPECT_EQ(state.user->name(), "Anna Lee");
    EXPECT_EQ(state.user->fileName(), "Anna Lee.kvu");
    EXPECT_EQ(state.lastUserName, "Anna Lee");
    // The log-in file's first line holds the last user's name, so it is set by the save as well.
    EXPECT_EQ(firstLine(state.settingsFolder / "UsrLogin.ksf"), "Anna Lee");
    EXPECT_EQ(state.user->display()[DisplayPref::Nutri], 1);
    EXPECT_EQ(state.user->display()[DisplayPref::Gluc], 1);
    EXPECT_EQ(state.user->display()[DisplayPref::Measure], 0);
    // Male, age 0: the adult man's values.
    EXPECT_EQ(state.user->references()[nutrition::DietaryReferenceSet::EnergyKcal], 2900);
    // The session holds the file: nobody else may write to it meanwhile.
    EXPECT_THROW(store::UserFile::open(file), store::UserFileInUse);
}

TEST_F(UserFiles, ExistingUserLogInByEntryReason) {
    UserProfile values = fullProfile("fred");
    values[PV::BPUpper] = 120, values[PV::BPLower] = 80;
    // Blood pressure is set to a valid pair, so later log-ins and saves do not stop on the
    // pressure check.
    createUser("fred", &values);
    messages.shown.clear();

    using R = EntryReason;
    struct Case {
        R reason;
        bool atLogin;
        AfterLoad expected;
    };
    // Reason and profile-page setting choose the step after loading. A console log-in shows the
    // profile when the page is on and saves at once when it is off; EditProfile shows the profile
    // even with the page off; RecordBodyState goes to the body state page.
    for (const Case& c : {Case{R::Console, true, AfterLoad::ShowProfile}, Case{R::Console, false, AfterLoad::SaveAtOnce},
                          Case{R::EditProfile, false, AfterLoad::ShowProfile},
                          Case{R::RecordBodyState, true, AfterLoad::ShowBodyState}}) {
        state.settings.profileAtLogin = c.atLogin;
        LoginSession s(state);
        s.reason = c.reason;
        ASSERT_TRUE(s.logInExistingUser("fred", messages));
        EXPECT_EQ(s.afterLoad(), c.expected);
        // Loading fills both the saved profile and the pending copy that entry pages edit.
        EXPECT_EQ(s.profile[PV::Weight], values[PV::Weight]);
        EXPECT_EQ(s.pending[PV::Weight], values[PV::Weight]);
    }

    // With the profile page off the save runs at once and never asks, even with odd values.
    state.settings.profileAtLogin = false;
    LoginSession s(state);
    ASSERT_TRUE(s.logInExistingUser("fred", messages));
    // An age of 0 would be odd on the profile page; with the page off the save goes ahead without
    // a question.
    s.profile[PV::Age] = 0;
    EXPECT_EQ(s.saveProfile(messages), SaveResult::Saved);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(state.user->references()[nutrition::DietaryReferenceSet::Iron], 18);  // woman, age 0
}

TEST_F(UserFiles, RenamedFileLogsInUnderItsFileName) {
    // The file is renamed outside the program, so the name inside it no longer matches.
    createUser("bob");
    fs::rename(userFile("bob"), userFile("robert"));
    LoginSession s(state);
    ASSERT_TRUE(s.logInExistingUser("robert", messages));
    // The user name comes from the file name, not from the Name column.
    EXPECT_EQ(s.userName(), "robert");
    messages.answers = {true};
    // One Yes is queued in case the save asks before writing the profile row.
    ASSERT_EQ(s.saveProfile(messages), SaveResult::Saved);
    auto db = store::Database::open(userFile("robert"), store::OpenMode::ReadOnly);
    auto st = db.prepare("SELECT Name FROM UserPersonalInfo");
    ASSERT_TRUE(st.step());
    // The save writes the file name into the Name column, bringing the row in line with the file.
    EXPECT_EQ(st.text(0), "robert");
    EXPECT_EQ(state.user->name(), "robert");
}

TEST_F(UserFiles, SaveStopsOnBloodPressurePair) {
    createUser("gus");
    LoginSession s(state);
    ASSERT_TRUE(s.logInExistingUser("gus", messages));
    messages.shown.clear();
    // A pair with one side zero: upper 120 and lower 0.
    s.profile[PV::BPUpper] = 120;
    s.profile[PV::BPLower] = 0;
    s.profile[PV::Weight] = 77;
    // The save stops before writing: it returns BloodPressureCleared, shows the profile wording of
    // the OneZero warning and zeroes both sides.
    EXPECT_EQ(s.saveProfile(messages), SaveResult::BloodPressureCleared);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{bloodPressureWarning(BloodPressureProblem::OneZero,
                                                                             BloodPressureContext::Profile)});
    EXPECT_EQ(s.profile[PV::BPUpper], 0);
    EXPECT_EQ(s.profile[PV::BPLower], 0);
    // The weight of 77 was never written; the file still holds the all-zero profile's weight.
    EXPECT_EQ(count(userFile("gus"), "SELECT Weight_kg FROM UserPersonalInfo"), 0);  // nothing saved
}

TEST_F(UserFiles, RecordBodyStateUpdatesProfileAndHistory) {
    UserProfile values = fullProfile("hana");
    values[PV::BPUpper] = 120, values[PV::BPLower] = 80;
    createUser("hana", &values);
    state.settings.profileAtLogin = false;
    const base::CivilDate day{2011, 9, 5};

    LoginSession s(state);
    s.reason = EntryReason::RecordBodyState;
    ASSERT_TRUE(s.logInExistingUser("hana", messages));
    messages.shown.clear();
    // A Partner entry is converted before it reaches the pending copy: 154.32 / 2.20462 gives
    // about 69.998 kg.
    ASSERT_TRUE(applyEntry(s.pending, PV::Weight, Box::Partner, "154.32"));
    EXPECT_NE(s.profile[PV::Weight], s.pending[PV::Weight]);  // the profile waits for the save
    // Recording the body state saves the pending values to the profile row and the logged-in
    // profile as well as to the history.
    ASSERT_EQ(s.recordBodyState(day, messages), SaveResult::Saved);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Body state history record saved \nfor 05 Sep 2011."});
    EXPECT_NEAR(state.user->profile()[PV::Weight], 69.998, 1e-3);

    auto db = store::Database::open(userFile("hana"), store::OpenMode::ReadOnly);
    for (const char* sql : {"SELECT Weight_kg FROM UserPersonalInfo", "SELECT Weight_kg FROM UserWeightMeasureTracking"}) {
        auto st = db.prepare(sql);
        ASSERT_TRUE(st.step());
        // The profile row and the history record both hold the converted weight to within 1e-9.
        EXPECT_NEAR(st.real(0), 154.32 / 2.20462, 1e-9) << sql;
    }

    // The body state page words the pair warning its own way and saves nothing.
    messages.shown.clear();
    // A second session on the same user, to check the body state page's own warning.
    LoginSession again(state);
    again.reason = EntryReason::RecordBodyState;
    ASSERT_TRUE(again.logInExistingUser("hana", messages));
    // Lower 90 above upper 70: a different problem from a zero side.
    again.pending[PV::BPUpper] = 70;
    again.pending[PV::BPLower] = 90;
    // The record stops, the body state wording of the LowerAboveUpper warning is shown, the
    // pending pressure is cleared, and the history keeps its single row.
    EXPECT_EQ(again.recordBodyState(day, messages), SaveResult::BloodPressureCleared);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{bloodPressureWarning(BloodPressureProblem::LowerAboveUpper,
                                                                             BloodPressureContext::BodyState)});
    EXPECT_EQ(again.pending[PV::BPUpper], 0);
    EXPECT_EQ(count(userFile("hana"), "SELECT COUNT(*) FROM UserWeightMeasureTracking"), 1);
}

// A record that cannot be written leaves the history as it was, but the profile row is
// already saved: the logged-in profile must match the file, and another try succeeds.
TEST_F(UserFiles, FailedRecordStillUpdatesTheLoggedInProfile) {
    UserProfile values = fullProfile("ivy");
    values[PV::BPUpper] = 120, values[PV::BPLower] = 80, values[PV::Weight] = 60;
    createUser("ivy", &values);
    state.settings.profileAtLogin = false;
    const base::CivilDate day{2011, 9, 5};
    LoginSession s(state);
    s.reason = EntryReason::RecordBodyState;
    // The log-in happens first because a file that already carries a trigger is refused at log-in.
    ASSERT_TRUE(s.logInExistingUser("ivy", messages));
    // A file with a trigger is refused at log-in; this one is added behind the session's back.
    store::Database::open(userFile("ivy"))
        .executeScript(
            "CREATE TRIGGER refuse BEFORE INSERT ON UserWeightMeasureTracking BEGIN SELECT RAISE(ABORT, 'no'); END");
    messages.shown.clear();
    // A metric entry goes into the pending copy unchanged: 58 kg.
    ASSERT_TRUE(applyEntry(s.pending, PV::Weight, Box::Metric, "58"));
    // The history insert fails, so the record reports Failed with kWriteHistoryWarning.
    EXPECT_EQ(s.recordBodyState(day, messages), SaveResult::Failed);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kWriteHistoryWarning});
    // The history stays empty, but the profile row already holds 58.
    EXPECT_EQ(count(userFile("ivy"), "SELECT COUNT(*) FROM UserWeightMeasureTracking"), 0);
    EXPECT_EQ(count(userFile("ivy"), "SELECT Weight_kg FROM UserPersonalInfo"), 58);
    // The logged-in profile follows the file's 58 instead of keeping the old 60.
    EXPECT_EQ(state.user->profile()[PV::Weight], 58);
    EXPECT_EQ(state.user->name(), "ivy");

    store::Database::open(userFile("ivy")).executeScript("DROP TRIGGER refuse");
    messages.shown.clear();
    // Once the trigger is dropped, the same session records again without logging in anew.
    EXPECT_EQ(s.recordBodyState(day, messages), SaveResult::Saved);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Body state history record saved \nfor 05 Sep 2011."});
    // The retry rewrites the profile row and still leaves exactly one.
    EXPECT_EQ(count(userFile("ivy"), "SELECT COUNT(*) FROM UserPersonalInfo"), 1);
    EXPECT_EQ(count(userFile("ivy"), "SELECT Weight_kg FROM UserWeightMeasureTracking"), 58);
}

TEST_F(UserFiles, AnonymousLogIn) {
    LoginSession s(state);
    // An anonymous log-in counts as logged in without a user, so state.user stays empty.
    s.logInAnonymously();
    EXPECT_TRUE(state.loggedIn());
    EXPECT_FALSE(state.user);
    EXPECT_EQ(session::loggedInLabel(state), "Current User: Anonymous");
    EXPECT_EQ(state.lastUserName, "Anonymous");
    EXPECT_EQ(state.consoleMode(), session::ConsoleMode::AnonymousLoggedIn);
    // "Anonymous" is written as the last user, just like a named user's name.
    EXPECT_EQ(firstLine(state.settingsFolder / "UsrLogin.ksf"), "Anonymous");
}

// ---- the user directory ----

TEST_F(UserFiles, ListSortedWithoutRegardToCase) {
    // Three user files, one name capitalised, to check a case-blind sort.
    for (const char* n : {"bob", "carl", "Anna"}) std::ofstream(userFile(n)) << "x";
    // Files without the extension, a bare ".kvu" with no name part, and a folder ending in .kvu
    // are all left out of the list.
    std::ofstream(state.userFileLocation / "notes.txt") << "x";
    std::ofstream(state.userFileLocation / ".kvu") << "x";
    fs::create_directory(state.userFileLocation / "folder.kvu");
    const auto users = listUsers(state.userFileLocation);
    EXPECT_EQ(users, (std::vector<std::string>{"Anna", "bob", "carl"}));
    // indexOfUser ignores case: "BOB" finds bob at index 1, and an absent name gives -1.
    EXPECT_EQ(indexOfUser(users, "BOB"), 1);
    EXPECT_EQ(indexOfUser(users, "anna"), 0);
    EXPECT_EQ(indexOfUser(users, "Anonymous"), -1);
    // The boolean picks the label: with users present it names the location, otherwise it says
    // none were found.
    EXPECT_EQ(locationLabel(state.userFileLocation, true),
              "Location of user files: \n" + state.userFileLocation.string());
    // The trailing slash is dropped from the shown path.
    EXPECT_EQ(locationLabel(dir / "empty/", false), "No users found in \n" + (dir / "empty").string());
    // A location that does not exist gives an empty list instead of an error.
    EXPECT_TRUE(listUsers(dir / "missing").empty());
}

TEST_F(UserFiles, NewUserNameChecks) {
    std::ofstream(userFile("bob")) << "x";
    // An unrelated .tmp file that must survive the name checks.
    std::ofstream(state.userFileLocation / "tom.tmp") << "keep";
    struct Case {
        const char* typed;
        const char* warning;  // nullptr: accepted
    };
    // Blank, existing, padded-existing, path-like and dot names are each refused with one warning.
    // "tom" is accepted although tom.tmp exists, and "Bob" clashes with bob.
    for (const Case& c : {Case{"   ", kEmptyUserNameWarning}, Case{"bob", kUserExistsWarning},
                          Case{" bob ", kUserExistsWarning}, Case{"../evil", kInvalidUserNameWarning},
                          Case{"a/b", kInvalidUserNameWarning}, Case{"..", kInvalidUserNameWarning},
                          Case{".", kInvalidUserNameWarning}, Case{"x\\y", kInvalidUserNameWarning},
                          // Names are one name without regard to case.
                          Case{"tom", nullptr}, Case{"Bob", kUserExistsWarning}}) {
        messages.shown.clear();
        const std::string name = acceptNewUserName(state.userFileLocation, c.typed, messages);
        if (c.warning) {
            EXPECT_TRUE(name.empty()) << c.typed;
            EXPECT_EQ(messages.texts(), std::vector<std::string>{c.warning}) << c.typed;
        } else {
            // An accepted name comes back trimmed, with no message.
            EXPECT_EQ(name, base::trimmed(c.typed));
            EXPECT_TRUE(messages.shown.empty()) << c.typed;
        }
    }
    // A name with an embedded NUL byte, built with an explicit length so the string keeps all
    // three bytes.
    const std::string withNul("a\0b", 3);
    EXPECT_TRUE(acceptNewUserName(state.userFileLocation, withNul, messages).empty());
    // Nothing was made outside the location, no probe left behind, someone's file untouched.
    EXPECT_FALSE(fs::exists(dir / "evil.tmp"));
    EXPECT_FALSE(fs::exists(state.userFileLocation / "Bob.tmp"));
    EXPECT_EQ(firstLine(state.userFileLocation / "tom.tmp"), "keep");
    // The temporary folder still holds only the settings and users folders.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST_F(UserFiles, CopyGoesToTheLocationAndNeverOverwrites) {
    const fs::path other = dir / "other";
    fs::create_directory(other);
    std::ofstream(other / "ann.kvu") << "ann's file";
    std::ofstream(userFile("bob")) << "bob's file";
    bool again = false;

    // The Yes answers the closing "copy another user?" question and sets again to true.
    messages.answers = {true};
    // The copy goes into the location under the trimmed target name.
    EXPECT_EQ(copyUserFile(other, "ann", state.userFileLocation, "  annie ", messages, again), CopyResult::Copied);
    EXPECT_TRUE(again);
    EXPECT_EQ(firstLine(userFile("annie")), "ann's file");
    // The confirmation shows both names in upper case.
    EXPECT_EQ(messages.texts().back(),
              "User ANN\nhas been successfully copied to\nANNIE.\n\nDo you wish to copy another user?");

    struct Case {
        const char* typed;
        const char* warning;
    };
    // An empty name, an existing user, a path out of the location and ".." are each refused with
    // one warning, and nothing is copied.
    for (const Case& c : {Case{"", kEmptyUserNameWarning}, Case{"bob", kUserExistsWarning},
                          Case{"../ann2", kInvalidUserNameWarning}, Case{"..", kInvalidUserNameWarning}}) {
        messages.shown.clear();
        EXPECT_EQ(copyUserFile(other, "ann", state.userFileLocation, c.typed, messages, again), CopyResult::Refused);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.warning}) << c.typed;
    }
    // bob's file keeps its content, and nothing was copied beside the location.
    EXPECT_EQ(firstLine(userFile("bob")), "bob's file");
    EXPECT_FALSE(fs::exists(dir / "ann2.kvu"));

    // A source that cannot be read gives the invalid-name warning and leaves no target.
    messages.shown.clear();
    // A source user with no file gives the invalid-name warning rather than a separate one.
    EXPECT_EQ(copyUserFile(other, "ghost", state.userFileLocation, "newghost", messages, again), CopyResult::Refused);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kInvalidUserNameWarning});
    EXPECT_FALSE(fs::exists(userFile("newghost")));
}

TEST_F(UserFiles, DeleteUserMakesLastUserAnonymous) {
    std::ofstream(userFile("bob")) << "x";
    state.lastUserName = "bob";
    // Starts true so the test can see the final No reset it.
    bool again = true;

    // No to the delete question: the file stays and Declined is returned.
    messages.answers = {false};
    EXPECT_EQ(deleteUser(state, "bob", messages, again), DeleteResult::Declined);
    EXPECT_TRUE(fs::exists(userFile("bob")));
    EXPECT_EQ(messages.texts().front(), deleteUserQuestion("bob"));
    EXPECT_EQ(deleteUserQuestion("bob"),
              "User  BOB\nwill be permanently deleted.\n\nAll information including:\n      Personal Profile Details\n"
              "      Customized Food List\n      Recipes\n      Meal Plans\n      Exercise Plans\n      Intake "
              "history\n      Body state history and\n      Exercise history\nfor this user will be erased.\n\nAre you "
              "sure you want to do this?");

    messages.shown.clear();
    // Yes to delete, then No to "delete another user?", which sets again to false.
    messages.answers = {true, false};
    EXPECT_EQ(deleteUser(state, "bob", messages, again), DeleteResult::Deleted);
    EXPECT_FALSE(again);
    EXPECT_FALSE(fs::exists(userFile("bob")));
    // Deleting the last user's file makes "Anonymous" the last user, both in state and in the
    // log-in file.
    EXPECT_EQ(state.lastUserName, "Anonymous");
    EXPECT_EQ(firstLine(state.settingsFolder / "UsrLogin.ksf"), "Anonymous");
    EXPECT_EQ(messages.texts().back(), "User BOB\nhas been successfully deleted.\n\nDo you wish to delete another user?");

    messages.shown.clear();
    // A name with no file gives NoFile and shows no message.
    EXPECT_EQ(deleteUser(state, "bob", messages, again), DeleteResult::NoFile);
    std::ofstream(dir / "outside.kvu") << "x";
    // A path leading outside the location is treated as no such user, and the file there is kept.
    EXPECT_EQ(deleteUser(state, "../outside", messages, again), DeleteResult::NoFile);
    EXPECT_TRUE(fs::exists(dir / "outside.kvu"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UserFiles, LocationAndFolders) {
    const fs::path base = dir / "base";
    fs::create_directory(base);

    // Surrounding spaces are trimmed from the folder name. The created path is returned, and a
    // refusal returns an empty path.
    const fs::path made = createFolder(base, " Kids ", messages);
    EXPECT_EQ(made, base / "Kids");
    EXPECT_TRUE(fs::is_directory(made));
    struct Case {
        const char* typed;
        std::string warning;
    };
    // An empty name, an existing folder (the warning includes the base path), and names that climb
    // or nest each give one warning.
    for (const Case& c : {Case{"", kEmptyFolderNameWarning},
                          Case{"Kids", "Folder name already exists in\n" + base.string() + ".\n\nPlease choose another name."},
                          Case{"../up", kCreateFolderWarning}, Case{"..", kCreateFolderWarning},
                          Case{"a/b", kCreateFolderWarning}}) {
        messages.shown.clear();
        EXPECT_TRUE(createFolder(base, c.typed, messages).empty()) << c.typed;
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.warning}) << c.typed;
    }
    EXPECT_FALSE(fs::exists(dir / "up"));

    messages.shown.clear();
    const fs::path workingDirectory = fs::current_path();
    // Choosing a location writes it to UsrDir.ksf and resets the last user to Anonymous.
    acceptUserFileLocation(state, made, messages);
    EXPECT_EQ(state.userFileLocation, made);
    EXPECT_EQ(firstLine(state.settingsFolder / "UsrDir.ksf"), made.string());
    EXPECT_EQ(firstLine(state.settingsFolder / "UsrLogin.ksf"), "Anonymous");
    // The process working directory is not changed by choosing a location.
    EXPECT_EQ(fs::current_path(), workingDirectory);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Default user file location set to\n" + made.string() + "."});

    // A folder that is not empty stays.
    std::ofstream(made / "x.kvu") << "x";
    messages.shown.clear();
    messages.answers = {true};
    // The delete is confirmed but fails because the folder holds a file; the file stays.
    EXPECT_EQ(deleteFolder(state, made, messages), DeleteFolderResult::Failed);
    EXPECT_EQ(messages.texts().back(),
              "Folder not empty, or\noperating system permission refusal.\n\nCannot delete\n" + made.string() + ".");
    EXPECT_TRUE(fs::exists(made / "x.kvu"));

    messages.answers = {false};
    fs::remove(made / "x.kvu");
    // With the folder empty, a No still keeps it.
    EXPECT_EQ(deleteFolder(state, made, messages), DeleteFolderResult::Declined);
    EXPECT_TRUE(fs::exists(made));

    // Deleting the location's own folder makes its parent the location.
    messages.shown.clear();
    messages.answers = {true};
    // The folder being deleted is the current location, so the location moves to its parent and a
    // second message reports the new location.
    EXPECT_EQ(deleteFolder(state, made, messages), DeleteFolderResult::Deleted);
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(state.userFileLocation, base);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"The selected folder\n" + made.string() +
                                            "\nwill be deleted only if it is empty - \n\nDo you want to proceed?",
                                        "Default user file location set to\n" + base.string() + "."}));

    messages.shown.clear();
    messages.answers = {true};
    // The root folder is refused with kRootFolderWarning even after a Yes.
    EXPECT_EQ(deleteFolder(state, "/", messages), DeleteFolderResult::Root);
    EXPECT_EQ(messages.texts().back(), kRootFolderWarning);
    fs::current_path(dir.path());
}

} // namespace
