// A person's user file survives a crash at any point of every operation that writes it, and a
// second copy of the program never writes to it at the same time. Each operation runs in a
// child process that ends abruptly (as kill -9 would) at one chosen point of the store: before
// or after a statement, a commit or a rename; the files are then checked as the next run of the
// program finds them.

#include "base/Dates.h"
#include "exercise/Planner.h"
#include "exercise/Programs.h"
#include "exercise/Recording.h"
#include "exercise/Scales.h"
#include "history/Deletion.h"
#include "history/HistoryImport.h"
#include "nutrition/Collections.h"
#include "nutrition/Intake.h"
#include "nutrition/IntakeCopies.h"
#include "nutrition/Recipes.h"
#include "session/AppState.h"
#include "session/Login.h"
#include "session/Session.h"
#include "session/UserFileAccess.h"
#include "store/CrashPoints.h"
#include "store/IntakeTotals.h"
#include "store/Database.h"
#include "store/SafeFiles.h"
#include "store/UserFile.h"
#include "store/UserFileConversion.h"
#include "store/UserSchema.h"
#include "store/Exchange.h"
#include "exercise/ProgramExchange.h"
#include "nutrition/NutritionExchange.h"
#include "support/ExchangeItems.h"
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
#include <thread>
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

// The first log-in of a file an earlier build left without indexes and daily totals makes
// them, and an intake recording refreshes its day's totals: a crash anywhere leaves all of
// them or none, and totals that are there always match the rows.
TEST(CrashSafety, IndexesOfAnEarlierBuildsFileAndAnIntakeRecording) {
    test::TempDir dir;
    const fs::path file = test::makeUserFile(dir.path(), "dana");
    {
        store::Database db = store::Database::open(file);
        db.executeScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                         "INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal, Carb_g) "
                         "SELECT i, 40700 + i / 10, 'Bread', 80 + i, i / 7.0 FROM n");
        db.executeScript("DROP TABLE UserIntakeDailyTotals");
        store::Statement st = db.prepare("SELECT name FROM sqlite_master WHERE type = 'index'");
        std::vector<std::string> names;
        while (st.step()) names.push_back(st.text(0));
        for (const auto& n : names) db.executeScript("DROP INDEX " + n);
    }
    const std::string original = test::slurp(file);
    auto totalsMatch = [](store::Database& db) {
        const std::string sums = "SELECT LoginDate, count(*), SUM(RecNo), SUM(Kcal), SUM(Carb_g) FROM "
                                 "UserIntakeTracking GROUP BY LoginDate ORDER BY LoginDate";
        const std::string kept = "SELECT LoginDate, Items, RecNoSum, Kcal, Carb_g FROM UserIntakeDailyTotals "
                                 "ORDER BY LoginDate";
        store::Statement a = db.prepare(sums), b = db.prepare(kept);
        for (;;) {
            const bool ra = a.step(), rb = b.step();
            if (ra != rb) return false;
            if (!ra) return true;
            for (int c = 0; c < 5; ++c)
                if (a.value(c) != b.value(c)) return false;
        }
    };
    const int points = crashAtEveryPoint(
        [&] {
            auto s = stateIn(dir.path());
            auto& dana = test::logIn(s, dir.path(), "dana");
            nutrition::StoredPortion bread;
            bread.description = "Bread";
            bread.values.amount[nutrition::Energy] = 120;
            nutrition::IntakeRecorder recorder;
            test::ScriptedMessages m;
            if (!recorder.recordItem(session::userDatabase(dana), nutrition::IntakeRecorder::Place::Browser, bread, 40710, m))
                throw std::runtime_error("not recorded");
        },
        [&](int) {
            expectSoundUserFile(dir.path(), "dana", {"dana"});
            store::UserFile user = store::UserFile::open(file);
            const auto indexes = scalar(user.db(), "SELECT count(*) FROM sqlite_master WHERE type = 'index'");
            const bool totals = user.db().hasTable("UserIntakeDailyTotals");
            EXPECT_TRUE((indexes == 0 && !totals) || (indexes == 7 && totals)) << indexes << " " << totals;
            if (totals) {
                EXPECT_TRUE(totalsMatch(user.db()));
            }
            user.close();
            test::put(file, original);  // the next trial starts from the earlier build's file again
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
        ASSERT_TRUE(users::writeBodyStateRecord(session::userDatabase(ann), ann.profile(), {2011, 9, 4}, m));
        ASSERT_TRUE(users::writeBodyStateRecord(session::userDatabase(ann), ann.profile(), {2011, 9, 5}, m));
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
        test::addSlack(session::userDatabase(carl));
        test::ScriptedMessages m;
        ASSERT_TRUE(users::writeBodyStateRecord(session::userDatabase(carl), carl.profile(), {2011, 9, 5}, m));
        s.user.reset();
    }
    // On this thread, and as the console does it: the file handed over to a thread of its own.
    for (const bool ownThread : {false, true}) {
        SCOPED_TRACE(ownThread ? "on a thread of its own" : "on the log-in's thread");
        const int points = crashAtEveryPoint(
            [&] {
                auto child = stateIn(dir.path());
                // Something to compact in every trial, also after a trial that completed its copy.
                test::addSlack(session::userDatabase(test::logIn(child, dir.path(), "carl")));
                test::ScriptedMessages m;
                if (ownThread) {
                    session::ClosingUser closing = session::beginLogOut(child);
                    bool closed = false;
                    std::thread([&] { closed = closing.close(); }).join();
                    if (!closed) throw std::runtime_error("compaction failed");
                } else {
                    session::logOut(child, m);
                }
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

namespace {

// Every row of every table of the program's schema, in row order: two files with the same
// fingerprint hold the same data.
std::string fingerprint(store::Database& db) {
    std::string out;
    for (const auto& table : store::userTables()) {
        out += table.name + ":\n";
        auto st = db.prepare("SELECT * FROM " + table.name + " ORDER BY rowid");
        while (st.step()) {
            for (int c = 0; c < st.columnCount(); ++c) out += (st.isNull(c) ? std::string("NULL") : st.text(c)) + '|';
            out += '\n';
        }
    }
    return out;
}

nutrition::StoredPortion portion(const std::string& description, double grams) {
    nutrition::StoredPortion p;
    p.description = description;
    for (std::size_t i = 0; i < nutrition::kNutrientCount; ++i)
        p.values.amount[i] = static_cast<double>(i + 1) * grams / 100;
    p.portionUnit = "serving";
    p.units = 1;
    p.grams = grams;
    p.composition = "Single Food Item:\n  " + description + "\n";
    return p;
}

const std::string kMonday(exercise::kDayTexts[0]);
const double kDay = base::dayNumber({2011, 9, 5});

// A user with intake history, a recipe and a program of three exercises.
void fillHistoryAndPlans(store::Database& db) {
    test::ScriptedMessages m;
    nutrition::IntakeRecorder intake;
    for (int d = 0; d < 4; ++d)
        for (const char* food : {"Oats", "Milk", "Apple"})
            if (!intake.recordItem(db, nutrition::IntakeRecorder::Place::Browser, portion(food, 100), kDay - d, m))
                FAIL() << "intake not recorded";
    ASSERT_EQ(nutrition::createNamed(db, nutrition::Collection::Recipes, "Soup", kDay, m), nutrition::NameOutcome::Done);
    for (const char* food : {"Leek", "Potato", "Stock"}) ASSERT_TRUE(nutrition::addIngredient(db, "Soup", portion(food, 150), m));
    ASSERT_EQ(exercise::createProgram(db, "Base", {2011, 9, 5}, m).outcome, exercise::Outcome::Done);
    for (const char* name : {"Press", "Row", "Squat"}) {
        exercise::ExerciseEntry e = exercise::newEntry(exercise::kWeightTraining);
        e.activity = name;
        e.muscleGroup = "Chest";
        e.setsMin = e.setsMax = 3;
        e.repsMin = e.repsMax = 10;
        e.weightKg = 20;
        ASSERT_TRUE(exercise::addExercise(db, "Base", kMonday, e, m));
    }
}

struct WritingOperation {
    const char* name;
    std::function<bool(store::Database&, test::ScriptedMessages&)> run;
};

// Runs `operation` once on fay's file (first put back to `original`) to see what `look` finds
// before and after it, then crashes it at every point: each crash leaves a sound file on which
// `look` finds all of the change or none of it, and some crashes leave each.
void expectWholeOrAbsentAtEveryCrash(const fs::path& folder, const std::string& original,
                                     const std::function<void()>& operation,
                                     const std::function<std::string(store::Database&)>& look) {
    const fs::path file = folder / "fay.kvu";
    test::put(file, original);
    const auto found = [&] {
        store::UserFile user = store::UserFile::open(file);
        return look(user.db());
    };
    const std::string before = found();
    operation();
    const std::string after = found();
    ASSERT_NE(before, after);
    test::put(file, original);

    int crashes = 0;
    int whole = 0;
    const int points = crashAtEveryPoint(operation, [&](int) {
        ++crashes;
        expectSoundUserFile(folder, "fay", {"fay"});
        const std::string now = found();
        EXPECT_TRUE(now == before || now == after) << "a part of the change survived the crash";
        if (now == after) ++whole;
        // A journal still beside the file was found not hot by the opens above (its header
        // never became valid); it belongs to this trial, not to the next.
        fs::remove(folder / "fay.kvu-journal");
        test::put(file, original);
    });
    // A crash before the commit leaves nothing, after it everything.
    EXPECT_GT(points, 3);
    EXPECT_GT(whole, 0);
    EXPECT_LT(whole, crashes);
}

} // namespace

// Each change that writes more than one statement is found after a crash at any of its points
// either whole or not at all, and the rest of the file is as it was.
TEST(CrashSafety, EveryMultiStatementChangeIsWholeOrAbsent) {
    test::TempDir dir;
    test::makeUserFile(dir.path(), "fay");
    const fs::path file = dir / "fay.kvu";
    {
        store::UserFile user = store::UserFile::open(file);
        fillHistoryAndPlans(user.db());
        ASSERT_FALSE(HasFatalFailure());
    }
    const std::string original = test::slurp(file);

    using C = nutrition::Collection;
    const WritingOperation operations[] = {
        {"record a whole meal",
         [](store::Database& db, test::ScriptedMessages& m) {
             nutrition::IntakeRecorder r;
             return r.recordMeal(db, {portion("Bread", 60), portion("Cheese", 30), portion("Tomato", 80)}, kDay,
                                 "Lunch", "Week", m);
         }},
        {"copy a recipe",
         [](store::Database& db, test::ScriptedMessages& m) {
             return nutrition::copyNamed(db, C::Recipes, "Soup", "Soup Again", m) == nutrition::NameOutcome::Done;
         }},
        {"rename a recipe",
         [](store::Database& db, test::ScriptedMessages& m) {
             return nutrition::renameNamed(db, C::Recipes, "Soup", "Leek Soup", m) == nutrition::NameOutcome::Done;
         }},
        {"copy a program",
         [](store::Database& db, test::ScriptedMessages& m) {
             return exercise::copyProgram(db, "Base", "Base Copy", m).outcome == exercise::Outcome::Done;
         }},
        {"copy a day",
         [](store::Database& db, test::ScriptedMessages& m) {
             const exercise::ProgramDay from{"Base", kMonday}, to{"Base", std::string(exercise::kDayTexts[1])};
             return exercise::copyDay(db, from, to, m).outcome == exercise::Outcome::Done;
         }},
        {"delete a program",
         [](store::Database& db, test::ScriptedMessages& m) {
             m.answers = {true};
             return exercise::deleteProgram(db, "Base", m).outcome == exercise::Outcome::Done;
         }},
        {"record an exercise and raise the program",
         [](store::Database& db, test::ScriptedMessages& m) {
             const auto day = exercise::loadDay(db, "Base", kMonday);
             exercise::ExerciseEntry p = exercise::defaultsFrom(day.at(0));
             p.weightKg = 25;
             const auto r = exercise::recordExercise(db, day, 0, p, {2011, 9, 5}, true, m);
             return r.kind == exercise::RecordResult::Kind::Saved && r.planUpdated;
         }},
        {"copy a day's intake to another day",
         [](store::Database& db, test::ScriptedMessages&) {
             return nutrition::copyIntakeDay(db, static_cast<int>(kDay) - 1, static_cast<int>(kDay) + 1).size() > 1;
         }},
        {"delete the intake history up to a date",
         [](store::Database& db, test::ScriptedMessages& m) {
             m.answers = {true};
             const history::DeleteRequest request{history::DeleteKind::Intake, history::DeleteScope::Prior,
                                                  static_cast<int>(kDay) - 1, 0};
             return history::deleteHistory(db, request, m) == history::DeleteOutcome::Deleted;
         }},
    };

    for (const WritingOperation& op : operations) {
        SCOPED_TRACE(op.name);
        expectWholeOrAbsentAtEveryCrash(dir.path(), original, [&] {
            store::UserFile user = store::UserFile::open(file);
            test::ScriptedMessages m;
            if (!op.run(user.db(), m))
                throw std::runtime_error("the operation failed" + (m.shown.empty() ? std::string() : ": " + m.shown.back().text));
        }, fingerprint);
    }
}

// An import from a tracker's file, and the removal of the last import, are found after a crash
// at any of their points whole or not at all: the rows, the daily totals and the record of the
// import together.
TEST(CrashSafety, AHistoryImportAndItsRemovalAreWholeOrAbsent) {
    test::TempDir dir;
    test::makeUserFile(dir.path(), "fay");
    const fs::path file = dir / "fay.kvu";
    const std::string text = "Date,Food Name,Calories,Protein (g)\n2011-09-05,Oats,150,5\n2011-09-06,\"Rice, white\",206,4\n";
    auto import = [&](store::Database& db) {
        const auto plan = history::planHistoryImport(db, text, {});
        if (!plan.problem.empty() || !history::runHistoryImport(db, plan, "log.csv", static_cast<int>(kDay)))
            throw std::runtime_error("the import failed");
    };
    {
        store::UserFile user = store::UserFile::open(file);
        fillHistoryAndPlans(user.db());
        ASSERT_FALSE(HasFatalFailure());
    }
    // The tables beside the eleven too: the totals and the record of imports.
    const auto everything = [](store::Database& db) {
        std::string out = fingerprint(db);
        for (const std::string table : {store::kIntakeTotalsTable, history::kImportsTable}) {
            out += table + ":\n";
            if (!db.hasTable(table)) continue;
            auto st = db.prepare("SELECT * FROM " + table + " ORDER BY rowid");
            while (st.step())
                for (int c = 0; c < st.columnCount(); ++c) out += (st.isNull(c) ? std::string("NULL") : st.text(c)) + '|';
        }
        return out;
    };
    for (const bool removal : {false, true}) {
        SCOPED_TRACE(removal ? "removal" : "import");
        if (removal) {
            store::UserFile user = store::UserFile::open(file);
            import(user.db());
        }
        expectWholeOrAbsentAtEveryCrash(dir.path(), test::slurp(file), [&] {
            store::UserFile user = store::UserFile::open(file);
            if (removal) {
                if (history::undoLastImport(user.db()) != 2) throw std::runtime_error("nothing removed");
            } else {
                import(user.db());
            }
        }, everything);
    }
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
        users::saveProfileRow(session::userDatabase(eve), eve.profile(), "eve", m);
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
    EXPECT_EQ(scalar(session::userDatabase(*s.user), "SELECT count(*) FROM UserPersonalInfo"), 1);
}

namespace {

const store::ExchangeKind& recipeExchange() {
    return nutrition::nutritionExchange(nutrition::ExchangeItems::Recipes);
}

// A write of all of the user's recipes into "<name>.kxf" of the folder, answering Yes.
void writeRecipes(const fs::path& folder, const std::string& user, const std::string& name) {
    store::UserFile file = store::UserFile::open(users::userFilePath(folder, user));
    test::ScriptedMessages m;
    m.answers = {true};
    if (store::writeExchangeFile(file.db(), recipeExchange(), {folder, name, std::nullopt, user}, m).outcome !=
        store::ExchangeOutcome::Done)
        throw std::runtime_error("not written");
}

// Every recipe of the exchange file "<source>.kxf" imported into the user's file.
void importRecipes(const fs::path& folder, const std::string& user, const std::string& source) {
    store::UserFile file = store::UserFile::open(users::userFilePath(folder, user));
    test::ScriptedMessages m;
    m.answers = {true, false};
    const auto picked = store::openImportSource(recipeExchange(), folder / (source + ".kxf"),
                                                store::SourceType::ExchangeFile, m);
    if (!picked || store::importAll(file.db(), *picked, user, m).outcome != store::ExchangeOutcome::Done)
        throw std::runtime_error("not imported");
}

std::string fileFingerprint(const fs::path& file) {
    store::Database db = store::Database::open(file, store::OpenMode::ReadOnly);
    return test::fingerprint(db);
}

} // namespace

TEST(CrashSafety, ExchangeFileWriteLeavesTheOldFileOrTheWholeNewOne) {
    test::TempDir dir;
    test::makeUserFile(dir.path(), "gus");
    {
        store::UserFile gus = store::UserFile::open(dir / "gus.kvu");
        test::addRecipe(gus.db(), "Cake", 2);
        test::addProgram(gus.db(), "Week", {"Day 1 - Monday"});
        test::ScriptedMessages m;
        ASSERT_EQ(store::writeExchangeFile(gus.db(), exercise::programExchange(), {dir.path(), "Shared", {}, "gus"}, m)
                      .outcome,
                  store::ExchangeOutcome::Done);
        test::addRecipe(gus.db(), "Soup", 1);
    }
    // What a whole write gives: into a new file, and into the file holding the programs.
    writeRecipes(dir.path(), "gus", "Reference");
    const std::string whole = fileFingerprint(dir / "Reference.kxf");
    fs::remove(dir / "Reference.kxf");
    const std::string shared = test::slurp(dir / "Shared.kxf");
    const std::string sharedBefore = fileFingerprint(dir / "Shared.kxf");
    writeRecipes(dir.path(), "gus", "Shared");
    const std::string sharedAfter = fileFingerprint(dir / "Shared.kxf");
    ASSERT_NE(sharedAfter, sharedBefore);
    test::put(dir / "Shared.kxf", shared);
    const std::string gusBefore = fileFingerprint(dir / "gus.kvu");

    const int points = crashAtEveryPoint(
        [&] {
            writeRecipes(dir.path(), "gus", "New");
            writeRecipes(dir.path(), "gus", "Shared");
        },
        [&](int) {
            expectSoundUserFile(dir.path(), "gus", {"gus"});
            EXPECT_EQ(fileFingerprint(dir / "gus.kvu"), gusBefore);
            if (fs::exists(dir / "New.kxf")) {
                EXPECT_EQ(fileFingerprint(dir / "New.kxf"), whole);
            }
            const std::string now = fileFingerprint(dir / "Shared.kxf");
            EXPECT_TRUE(now == sharedBefore || now == sharedAfter) << now;
            EXPECT_EQ(store::listExchangeFiles(dir.path()).names.size(), fs::exists(dir / "New.kxf") ? 2u : 1u);
            fs::remove(dir / "New.kxf");
            test::put(dir / "Shared.kxf", shared);
        });
    EXPECT_GT(points, 20);
}

TEST(CrashSafety, ImportIsWholeOrAbsentAndTheSourceUntouched) {
    test::TempDir dir;
    test::makeUserFile(dir.path(), "hal");
    test::makeUserFile(dir.path(), "ida");
    {
        store::UserFile ida = store::UserFile::open(dir / "ida.kvu");
        test::addRecipe(ida.db(), "Cake", 3);
        test::addRecipe(ida.db(), "Bread", 2);
        store::UserFile hal = store::UserFile::open(dir / "hal.kvu");
        test::addRecipe(hal.db(), "Pie", 2);
    }
    writeRecipes(dir.path(), "ida", "Ida");
    const std::string source = test::slurp(dir / "Ida.kxf");
    const std::string hal = test::slurp(dir / "hal.kvu");
    const std::string before = fileFingerprint(dir / "hal.kvu");
    importRecipes(dir.path(), "hal", "Ida");
    const std::string after = fileFingerprint(dir / "hal.kvu");
    ASSERT_NE(after, before);
    test::put(dir / "hal.kvu", hal);

    const int points = crashAtEveryPoint(
        [&] { importRecipes(dir.path(), "hal", "Ida"); },
        [&](int) {
            // The next log-in rolls back what the crash left unfinished.
            expectSoundUserFile(dir.path(), "hal", {"hal", "ida"});
            const std::string now = fileFingerprint(dir / "hal.kvu");
            EXPECT_TRUE(now == before || now == after) << now;
            EXPECT_EQ(test::slurp(dir / "Ida.kxf"), source);
            test::put(dir / "hal.kvu", hal);
            fs::remove(dir / "hal.kvu-journal");
        });
    EXPECT_GT(points, 10);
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
            users::writeBodyStateRecord(session::userDatabase(finn), finn.profile(), {2011, 9, day}, m);
        (void)!write(ready[1], "x", 1);
        char c;
        (void)!read(done[0], &c, 1);
        for (int day = 21; day <= 30; ++day)
            users::writeBodyStateRecord(session::userDatabase(finn), finn.profile(), {2011, 9, day}, m);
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
    EXPECT_EQ(scalar(session::userDatabase(finn), "SELECT count(*) FROM UserWeightMeasureTracking"), 30);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}
