// A person's user file survives a crash at any point of every operation that writes it, and a
// second copy of the program never writes to it at the same time. Each operation runs in a
// child process that ends abruptly (as kill -9 would) at one chosen point of the store: before
// or after a statement, a commit or a rename; the files are then checked as the next run of the
// program finds them.

#include "session/AppState.h"
#include "session/Login.h"
#include "session/Session.h"
#include "store/CrashPoints.h"
#include "store/Database.h"
#include "store/SafeFiles.h"
#include "store/UserFile.h"
#include "store/UserFileConversion.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/OldLayoutFile.h"
#include "support/ScriptedMessages.h"
#include "support/Slack.h"
#include "support/TempDir.h"
#include "users/ProfileStore.h"
#include "users/UserDirectory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace kestrova;
namespace fs = std::filesystem;

namespace {

// Runs `operation` in a child process with the n-th store point armed, for n = 1, 2, ... until
// the operation completes before reaching it, and calls `check` after every crash. Returns the
// number of points crashed at.
int crashAtEveryPoint(const std::function<void()>& operation, const std::function<void(int point)>& check) {
    for (int n = 1; n < 2000; ++n) {
        const pid_t pid = fork();
        if (pid == 0) {
            store::crash::arm(n);
            try {
                operation();
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status)) {
            ADD_FAILURE() << "the child ended by a signal at point " << n;
            return n;
        }
        if (WEXITSTATUS(status) == 0) return n - 1;
        if (WEXITSTATUS(status) != store::crash::kExitCode) {
            ADD_FAILURE() << "the operation failed (exit " << WEXITSTATUS(status) << ") with point " << n << " armed";
            return n;
        }
        SCOPED_TRACE("crashed at point " + std::to_string(n));
        check(n);
        if (::testing::Test::HasFatalFailure()) return n;
    }
    ADD_FAILURE() << "the operation never completed";
    return 0;
}

std::int64_t scalar(store::Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    return st.step() ? st.integer(0) : -1;
}

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What the next run finds: the file opens read-write (no lock-out), is sound, is a user file,
// and the folder lists exactly the expected users; left-overs of the ended process are removed
// by the next log-in preparation and nothing else is.
void expectSoundUserFile(const fs::path& folder, const std::string& name, const std::vector<std::string>& users) {
    const fs::path file = users::userFilePath(folder, name);
    store::UserFile user = store::UserFile::open(file);
    EXPECT_EQ(store::wholeFileProblem(user.db()), "");
    EXPECT_EQ(store::notAUserFile(user.db()), "");
    user.close();
    EXPECT_EQ(users::listUsers(folder), users);
    store::removeLeftovers(folder);
    for (const auto& e : entries(folder)) EXPECT_FALSE(store::isTempFileName(e)) << e;
}

session::AppState stateIn(const fs::path& folder) {
    session::AppState s;
    s.userFileLocation = folder;
    s.settingsFolder = folder / "settings";
    fs::create_directories(s.settingsFolder);
    s.settings.profileAtLogin = false;
    return s;
}

} // namespace

TEST(CrashSafety, ConversionOfAnOlderFile) {
    test::TempDir dir;
    const fs::path file = dir / "bob.kvu";
    test::writeOldLayoutFile(file);
    const std::string original = test::slurp(file);
    const int points = crashAtEveryPoint(
        [&] {
            auto s = stateIn(dir.path());
            test::ScriptedMessages m;
            session::LoginSession login(s);
            if (!login.logInExistingUser("bob", m)) throw std::runtime_error("log-in refused");
        },
        [&](int) {
            expectSoundUserFile(dir.path(), "bob", {"bob"});
            // Converted whole or not at all, every row kept.
            store::UserFile user = store::UserFile::open(file);
            const auto steps = store::plannedConversion(user.db());
            EXPECT_TRUE(steps.empty() || steps.size() > 40) << steps.size();
            for (const char* table : {"UserFoods", "UserIntakeTracking", "UserFoodMenu", "UserWeightMeasureTracking",
                                      "UserPersonalInfo", "UserRecipeName", "UserMenuName"})
                EXPECT_EQ(scalar(user.db(), std::string("SELECT count(*) FROM ") + table), 1) << table;
            user.close();
            test::put(file, original);  // the next trial starts from the older file again
        });
    EXPECT_GT(points, 10);
}

TEST(CrashSafety, ProfileSaveAndBodyStateRecord) {
    test::TempDir dir;
    auto s = stateIn(dir.path());
    {
        users::UserProfile p = users::newUserProfile("ann");
        p[users::ProfileValue::Weight] = 70;
        test::makeUserFile(dir.path(), "ann", p);
        auto& ann = test::logIn(s, dir.path(), "ann");
        test::ScriptedMessages m;
        ASSERT_TRUE(users::writeBodyStateRecord(ann.db(), ann.profile(), {2011, 9, 4}, m));
        ASSERT_TRUE(users::writeBodyStateRecord(ann.db(), ann.profile(), {2011, 9, 5}, m));
        s.user.reset();
    }
    const int points = crashAtEveryPoint(
        [&] {
            auto child = stateIn(dir.path());
            test::ScriptedMessages m;
            session::LoginSession login(child);
            login.reason = users::EntryReason::RecordBodyState;
            if (!login.logInExistingUser("ann", m)) throw std::runtime_error("log-in refused");
            login.pending[users::ProfileValue::Weight] = 80;
            if (login.recordBodyState({2011, 9, 5}, m) != session::SaveResult::Saved) throw std::runtime_error("not saved");
        },
        [&](int) {
            expectSoundUserFile(dir.path(), "ann", {"ann"});
            store::UserFile user = store::UserFile::open(dir / "ann.kvu");
            store::Database& db = user.db();
            EXPECT_EQ(scalar(db, "SELECT count(*) FROM UserPersonalInfo"), 1);
            const auto weight = scalar(db, "SELECT Weight_kg FROM UserPersonalInfo");
            EXPECT_TRUE(weight == 70 || weight == 80) << weight;
            // The other day's record is untouched; the day holds exactly one record.
            EXPECT_EQ(scalar(db, "SELECT count(*) FROM UserWeightMeasureTracking WHERE LoginDate = 40790"), 1);
            EXPECT_EQ(scalar(db, "SELECT count(*) FROM UserWeightMeasureTracking WHERE LoginDate = 40791"), 1);
            // Put the weight back, so every trial starts alike.
            db.execute("UPDATE UserPersonalInfo SET Weight_kg = 70");
        });
    EXPECT_GT(points, 5);
}

TEST(CrashSafety, CompactionAtLogOut) {
    test::TempDir dir;
    auto s = stateIn(dir.path());
    test::makeUserFile(dir.path(), "TmpCarl");  // a user whose name looks like a copy
    {
        auto& carl = test::logIn(s, dir.path(), "carl");
        test::addSlack(carl.db());
        test::ScriptedMessages m;
        ASSERT_TRUE(users::writeBodyStateRecord(carl.db(), carl.profile(), {2011, 9, 5}, m));
        s.user.reset();
    }
    const int points = crashAtEveryPoint(
        [&] {
            auto child = stateIn(dir.path());
            test::logIn(child, dir.path(), "carl");
            test::ScriptedMessages m;
            session::logOut(child, m);
            if (!m.shown.empty()) throw std::runtime_error("compaction failed");
        },
        [&](int) {
            expectSoundUserFile(dir.path(), "carl", {"carl", "TmpCarl"});
            store::UserFile user = store::UserFile::open(dir / "carl.kvu");
            EXPECT_EQ(scalar(user.db(), "SELECT count(*) FROM UserWeightMeasureTracking"), 1);
            EXPECT_EQ(scalar(user.db(), "SELECT count(*) FROM UserPersonalInfo"), 1);
        });
    EXPECT_GT(points, 3);
}

TEST(CrashSafety, CreationOfANewUser) {
    test::TempDir dir;
    const int points = crashAtEveryPoint(
        [&] { test::makeUserFile(dir.path(), "dora"); },
        [&](int) {
            // Either no file of that name at all, or a complete one with its profile row.
            const fs::path file = dir / "dora.kvu";
            if (fs::exists(file)) {
                expectSoundUserFile(dir.path(), "dora", {"dora"});
                store::UserFile user = store::UserFile::open(file);
                EXPECT_EQ(scalar(user.db(), "SELECT count(*) FROM UserPersonalInfo"), 1);
                user.close();
                fs::remove(file);
            } else {
                EXPECT_TRUE(users::listUsers(dir.path()).empty());
                store::removeLeftovers(dir.path());
                EXPECT_TRUE(entries(dir.path()).empty());
            }
            // The name is free for the next try.
            test::ScriptedMessages m;
            EXPECT_EQ(users::acceptNewUserName(dir.path(), "dora", m), "dora");
        });
    EXPECT_GT(points, 5);
}

TEST(CrashSafety, ACrashedWriteNeverLocksTheOwnerOut) {
    // A crash inside the profile save leaves a journal beside the file; the next log-in and
    // the command-line check both go on as if nothing had happened.
    test::TempDir dir;
    auto s = stateIn(dir.path());
    test::makeUserFile(dir.path(), "eve");
    const pid_t pid = fork();
    if (pid == 0) {
        auto child = stateIn(dir.path());
        auto& eve = test::logIn(child, dir.path(), "eve");
        store::crash::arm(4);  // after the first write of the next save, before its commit
        test::ScriptedMessages m;
        users::saveProfileRow(eve.db(), eve.profile(), "eve", m);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), store::crash::kExitCode);
    ASSERT_TRUE(fs::exists(dir / "eve.kvu-journal"));

    FILE* p = popen((std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli check '" + (dir / "eve.kvu").string() + "' 2>&1")
                        .c_str(),
                    "r");
    ASSERT_TRUE(p);
    std::string out;
    std::array<char, 512> buf;
    while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
    EXPECT_EQ(pclose(p), 0) << out;
    EXPECT_NE(out.find("Integrity check: ok"), std::string::npos) << out;
    EXPECT_NO_THROW(test::logIn(s, dir.path(), "eve"));
    EXPECT_EQ(scalar(s.user->db(), "SELECT count(*) FROM UserPersonalInfo"), 1);
}

TEST(SecondCopy, AFileInUseIsRefusedAndNoWriteIsLost) {
    test::TempDir dir;
    test::makeUserFile(dir.path(), "finn");
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // The first copy: logged in, writing, then logging out (compaction) when told.
        auto s = stateIn(dir.path());
        auto& finn = test::logIn(s, dir.path(), "finn");
        test::ScriptedMessages m;
        for (int day = 1; day <= 20; ++day)
            users::writeBodyStateRecord(finn.db(), finn.profile(), {2011, 9, day}, m);
        (void)!write(ready[1], "x", 1);
        char c;
        (void)!read(done[0], &c, 1);
        for (int day = 21; day <= 30; ++day)
            users::writeBodyStateRecord(finn.db(), finn.profile(), {2011, 9, day}, m);
        session::logOut(s, m);
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);

    // The second copy is told the file is in use, and writes nothing.
    auto s = stateIn(dir.path());
    test::ScriptedMessages m;
    session::LoginSession login(s);
    EXPECT_FALSE(login.logInExistingUser("finn", m));
    EXPECT_EQ(m.texts(), std::vector<std::string>{store::kUserFileInUse});
    EXPECT_FALSE(s.user);
    FILE* p = popen((std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli convert '" + (dir / "finn.kvu").string() + "' 2>&1")
                        .c_str(),
                    "r");
    std::string out;
    std::array<char, 512> buf;
    while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
    EXPECT_NE(pclose(p), 0);
    EXPECT_NE(out.find("in use"), std::string::npos) << out;

    ASSERT_EQ(write(done[1], "x", 1), 1);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Every record the first copy saved is there, through its compaction.
    auto& finn = test::logIn(s, dir.path(), "finn");
    EXPECT_EQ(scalar(finn.db(), "SELECT count(*) FROM UserWeightMeasureTracking"), 30);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}
