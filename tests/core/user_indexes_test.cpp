// The indexes and daily intake totals of a user file: every file the program and the tool make
// has them, no log-in of such a file makes any, a file without them gets them once, and the
// totals give the rows' own sums through every write of the program and after changes made
// behind its back.

#include "base/NutrientSet.h"
#include "history/Deletion.h"
#include "history/GeneratedHistory.h"
#include "history/IntakeHistory.h"
#include "nutrition/Intake.h"
#include "session/AppState.h"
#include "session/Login.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "session/UserFileAccess.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/IntakeTotals.h"
#include "store/UserFile.h"
#include "store/UserFileConversion.h"
#include "store/UserIndexes.h"
#include "store/UserSchema.h"
#include "store/VerifiedFiles.h"
#include "support/CommandRun.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/OldLayoutFile.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <sys/wait.h>

using namespace kestrova;
using test::ScriptedMessages;
namespace fs = std::filesystem;

namespace {

constexpr base::CivilDate kLastDay{2011, 9, 5};
constexpr int kSep1 = 40787, kSep5 = 40791;

// Each index and the totals table with its root page: one made anew gets another page.
std::map<std::string, std::int64_t> aids(store::Database& db) {
    std::map<std::string, std::int64_t> out;
    store::Statement st =
        db.prepare("SELECT name, rootpage FROM sqlite_master WHERE type = 'index' OR name = 'UserIntakeDailyTotals'");
    while (st.step()) out[st.text(0)] = st.integer(1);
    return out;
}

void expectEveryAid(store::Database& db) {
    for (const auto& index : store::kUserIndexes) {
        store::Statement st = db.prepare("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?");
        st.bind(1, std::string(index.name));
        ASSERT_TRUE(st.step()) << index.name;
        EXPECT_EQ(st.text(0), store::createIndexSql(index));
    }
    EXPECT_TRUE(store::hasIntakeTotals(db));
}

// Every day of the rows as the history's grouped query sums them: LoginDate, count, the sum of
// the record numbers, then the sums of the nutrient set's columns and GL_g.
using Sums = std::vector<std::vector<store::Value>>;
std::string nutrientList(bool summed) {
    std::string out;
    for (const auto& n : base::kNutrientSet)
        out += std::string(", ") + (summed ? "SUM(" : "") + std::string(n.portionColumn) + (summed ? ")" : "");
    return out + (summed ? ", SUM(GL_g)" : ", GL_g");
}
Sums read(store::Database& db, const std::string& sql) {
    Sums out;
    store::Statement st = db.prepare(sql);
    while (st.step()) {
        out.emplace_back();
        for (int c = 0; c < st.columnCount(); ++c) out.back().push_back(st.value(c));
    }
    return out;
}
Sums rowSums(store::Database& db) {
    return read(db, "SELECT LoginDate, count(*), SUM(RecNo)" + nutrientList(true) +
                        " FROM UserIntakeTracking GROUP BY LoginDate ORDER BY LoginDate");
}
Sums storedTotals(store::Database& db) {
    return read(db, "SELECT LoginDate, Items, RecNoSum" + nutrientList(false) +
                        " FROM UserIntakeDailyTotals ORDER BY LoginDate");
}

// What the history's analyses get, beside the rows' own sums in the same form.
void expectAnalysesSumTheRows(store::Database& db, int from, int to) {
    const auto got = history::dailyTotals(db, from, to);
    std::vector<std::pair<int, std::vector<double>>> expected, actual;
    store::Statement st = db.prepare("SELECT LoginDate" + nutrientList(true) +
                                     " FROM UserIntakeTracking WHERE LoginDate >= ? AND LoginDate <= ? "
                                     "GROUP BY LoginDate ORDER BY LoginDate");
    st.bind(1, from).bind(2, to);
    while (st.step()) {
        std::vector<double> v;
        for (int c = 1; c < st.columnCount(); ++c) v.push_back(st.real(c));
        expected.emplace_back(static_cast<int>(st.real(0)), v);
    }
    for (const auto& d : got) {
        std::vector<double> v(d.totals.amount.begin(), d.totals.amount.end());
        v.push_back(d.totals.glycemicLoad);
        actual.emplace_back(d.day, v);
    }
    EXPECT_EQ(actual, expected);
}

nutrition::StoredPortion food(const std::string& description, double kcal, double carb) {
    nutrition::StoredPortion p;
    p.description = description;
    p.values.amount[nutrition::Energy] = kcal;
    p.values.amount[nutrition::Carbohydrate] = carb;
    p.values.glycemicLoad = carb / 10;
    p.portionUnit = "cup";
    p.units = 1;
    p.grams = 100;
    return p;
}

using test::quoted;
using CliRun = test::CommandRun;
CliRun cli(const std::string& args) { return test::runCli(args); }

// A file as an earlier build left it: no indexes, no totals.
void dropAids(const fs::path& file) {
    store::Database db = store::Database::open(file);
    for (const auto& [name, page] : aids(db))
        db.executeScript(name == store::kIntakeTotalsTable ? "DROP TABLE " + name : "DROP INDEX IF EXISTS " + name);
}

void generate(const fs::path& file, int years) {
    store::UserFile user = store::UserFile::open(file);
    auto foods = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
    history::generateHistory(user.db(), foods, kLastDay, years);
}

} // namespace

TEST(UserIndexes, EveryFileTheProgramOrTheToolMakesHasThem) {
    test::TempDir dir;
    const struct Case {
        const char* what;
        std::function<fs::path()> make;
    } cases[] = {
        {"a new user's file", [&] { return test::makeUserFile(dir.path(), "new"); }},
        {"a new user's file made by the tool",
         [&] {
             EXPECT_EQ(cli("create-user " + quoted(dir.path()) + " tool").exitCode, 0);
             return dir / "tool.kvu";
         }},
        {"a converted file of an early layout",
         [&] {
             test::writeOldLayoutFile(dir / "old.kvu");
             store::UserFile user = store::UserFile::open(dir / "old.kvu");
             EXPECT_TRUE(store::convertUserFileQuiet(user.db()).ok);
             return dir / "old.kvu";
         }},
        {"a file of an early layout converted by the tool",
         [&] {
             test::writeOldLayoutFile(dir / "oldtool.kvu");
             EXPECT_EQ(cli("convert " + quoted(dir / "oldtool.kvu")).exitCode, 0);
             return dir / "oldtool.kvu";
         }},
        {"a generated history in a file without them",
         [&] {
             const fs::path file = test::makeUserFile(dir.path(), "generated");
             dropAids(file);
             generate(file, 1);
             return file;
         }},
        {"a history generated by the tool in a file without them",
         [&] {
             const fs::path file = test::makeUserFile(dir.path(), "toolgenerated");
             dropAids(file);
             EXPECT_EQ(cli("generate-history " + quoted(file) + " --years 1 --end 2011-09-05").exitCode, 0);
             return file;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = c.make();
        store::Database db = store::Database::open(file, store::OpenMode::ReadOnly);
        expectEveryAid(db);
        EXPECT_EQ(storedTotals(db), rowSums(db));
    }
}

TEST(UserIndexes, NoLogInOfAFileThisVersionMadeMakesAny) {
    test::TempDir dir;
    const fs::path file = test::makeUserFile(dir.path(), "anna");
    generate(file, 1);
    std::map<std::string, std::int64_t> before;
    {
        store::Database db = store::Database::open(file, store::OpenMode::ReadOnly);
        before = aids(db);
    }
    session::AppState state;
    for (int round = 0; round < 2; ++round) {
        test::logIn(state, dir.path(), "anna");
        EXPECT_EQ(aids(session::userDatabase(*state.user)), before);
        state.user.reset();
    }
}

TEST(UserIndexes, AFileWithoutThemGetsThemOnceWithANoteForALongHistory) {
    test::TempDir dir;
    session::AppState state;
    state.userFileLocation = dir.path();
    const struct Case {
        const char* what;
        int rows;
        bool note;
    } cases[] = {{"a short history", 200, false}, {"a long history", 60000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = std::to_string(c.rows);
        const fs::path file = test::makeUserFile(dir.path(), name);
        {
            store::Database db = store::Database::open(file);
            db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                       "INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal) "
                       "SELECT i, 40000 + i / 20, 'Bread', i % 300 FROM n",
                       {std::int64_t{c.rows}});
            // An earlier build's index on the intake dates lacks the energy the check reads.
            db.executeScript("DROP TABLE UserIntakeDailyTotals; DROP INDEX UserIntakeTracking_LoginDate; "
                             "CREATE INDEX UserIntakeTracking_LoginDate ON UserIntakeTracking (LoginDate, RecNo)");
        }
        std::map<std::string, std::int64_t> made;
        for (int round = 0; round < 2; ++round) {
            ScriptedMessages messages;
            session::LoginSession login(state);
            // The share done, heard after the note (the screen shows it in place of a window
            // that does not answer); with each value, how many messages were shown by then.
            std::vector<std::pair<double, std::size_t>> heard;
            ASSERT_TRUE(login.logInExistingUser(name, messages, [&](double share) {
                heard.emplace_back(share, messages.shown.size());
            }));
            const bool noted = !messages.shown.empty() && messages.shown.front().text == store::kPreparingHistoryNote;
            EXPECT_EQ(noted, c.note && round == 0) << round;
            if (noted) {
                ASSERT_GE(heard.size(), 3u);
                EXPECT_EQ(heard.front(), std::make_pair(0.0, std::size_t{1}));
                EXPECT_EQ(heard.back().first, 1.0);
                EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
            } else {
                EXPECT_TRUE(heard.empty()) << heard.size() << " values heard";
            }
            store::Database db = store::Database::open(file, store::OpenMode::ReadOnly);
            if (round == 0) {
                expectEveryAid(db);
                EXPECT_EQ(storedTotals(db), rowSums(db));
                made = aids(db);
            } else {
                EXPECT_EQ(aids(db), made);  // nothing made a second time
            }
            login.cancel();
        }
    }
}

// The work of a first log-in holds the whole file in the connection's cache, and gives the
// memory back afterwards: the cache goes back to its usual size.
TEST(UserIndexes, TheWholeFileIsCachedOnlyWhileTheyAreMade) {
    test::TempDir dir;
    const fs::path file = test::makeUserFile(dir.path(), "cache");
    store::Database db = store::Database::open(file);
    const auto cacheSize = [&] {
        store::Statement st = db.prepare("PRAGMA cache_size");
        return st.step() ? st.integer(0) : 0;
    };
    const std::int64_t usual = cacheSize();
    const auto fileKiB = [&] {
        store::Statement pages = db.prepare("PRAGMA page_count"), size = db.prepare("PRAGMA page_size");
        pages.step();
        size.step();
        return pages.integer(0) * size.integer(0) / 1024;
    }();
    for (const bool wanted : {false, true}) {
        SCOPED_TRACE(wanted ? "wanted" : "not wanted");
        {
            store::WholeFileCache cache(db, wanted);
            if (wanted) EXPECT_LE(cacheSize(), -fileKiB);  // negative: KiB
            else EXPECT_EQ(cacheSize(), usual);
        }
        EXPECT_EQ(cacheSize(), usual);
    }
}

TEST(UserIndexes, TheToolTellsOfMissingOnesAndConvertMakesThem) {
    test::TempDir dir;
    const fs::path file = test::makeUserFile(dir.path(), "earlier");
    dropAids(file);
    EXPECT_NE(cli("check " + quoted(file)).output.find("convert makes its indexes and daily intake totals"),
              std::string::npos);
    const CliRun converted = cli("convert " + quoted(file));
    EXPECT_EQ(converted.exitCode, 0) << converted.output;
    EXPECT_NE(converted.output.find("its indexes and daily intake totals were made"), std::string::npos);
    {
        store::Database db = store::Database::open(file, store::OpenMode::ReadOnly);
        expectEveryAid(db);
    }
    EXPECT_NE(cli("convert " + quoted(file)).output.find("nothing to do"), std::string::npos);
    EXPECT_NE(cli("check " + quoted(file)).output.find("Conversion: not needed"), std::string::npos);
}

// The program's own writes keep the totals in the same transaction as the rows.
TEST(IntakeTotals, FollowEveryIntakeWriteAndDeletionOfTheProgram) {
    test::TempDir dir;
    session::AppState state;
    store::Database& db = session::userDatabase(test::logIn(state, dir.path(), "anna"));
    nutrition::IntakeRecorder recorder;
    using Place = nutrition::IntakeRecorder::Place;
    auto rowId = [&](const std::string& description) {
        store::Statement st = db.prepare("SELECT rowid FROM UserIntakeTracking WHERE Description = ?");
        st.bind(1, description);
        return st.step() ? st.integer(0) : std::int64_t{-1};
    };
    auto erase = [&](history::DeleteScope scope, int day, std::int64_t row = 0) {
        ScriptedMessages m;
        m.answers = {true};
        history::deleteHistory(db, {history::DeleteKind::Intake, scope, day, row}, m);
    };
    const struct Step {
        const char* what;
        std::function<void()> run;
    } steps[] = {
        {"an item", [&] { ScriptedMessages m; recorder.recordItem(db, Place::Browser, food("Toast", 250, 30), kSep1, m); }},
        {"a meal",
         [&] {
             ScriptedMessages m;
             recorder.recordMeal(db, {food("Egg", 80, 1), food("Juice", 110, 26), food("Tea", 2, 0)}, kSep1 + 1,
                                 "Breakfast", "Plan", m);
         }},
        {"items on other days",
         [&] {
             ScriptedMessages m;
             for (int d = 0; d < 5; ++d) recorder.recordItem(db, Place::Browser, food("Soup " + std::to_string(d), 90, 12), kSep1 + d, m);
         }},
        {"the meal undone", [&] { ScriptedMessages m; recorder.undo(db, Place::MealPlan, m); }},
        {"the last item undone", [&] { ScriptedMessages m; recorder.undo(db, Place::Browser, m); }},
        {"one item deleted", [&] { erase(history::DeleteScope::Item, kSep1, rowId("Toast")); }},
        {"a date deleted", [&] { erase(history::DeleteScope::Date, kSep1 + 2); }},
        {"the dates before deleted", [&] { erase(history::DeleteScope::Prior, kSep1 + 1); }},
        {"all deleted", [&] { erase(history::DeleteScope::All, 0); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.run();
        EXPECT_EQ(storedTotals(db), rowSums(db));
        expectAnalysesSumTheRows(db, kSep1, kSep5);
    }
    EXPECT_TRUE(rowSums(db).empty());
}

// Another program (or an earlier build) writes the rows without knowing the totals: the next
// analysis still sums the rows, and the totals are put right.
TEST(IntakeTotals, AChangeMadeBehindTheProgramsBackIsFoundAndPutRight) {
    const struct Case {
        const char* what;
        const char* sql;
    } cases[] = {
        {"a row added", "INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal, Carb_g) "
                        "VALUES (9, 40788, 'Cake', 400, 50)"},
        {"a row deleted", "DELETE FROM UserIntakeTracking WHERE Description = 'Egg'"},
        {"a day moved", "UPDATE UserIntakeTracking SET LoginDate = 40790 WHERE Description = 'Rice'"},
        {"an energy changed", "UPDATE UserIntakeTracking SET Kcal = 95 WHERE Description = 'Rice'"},
        {"only a carbohydrate changed", "UPDATE UserIntakeTracking SET Carb_g = 60 WHERE Description = 'Rice'"},
        {"only a day's fat total changed", "UPDATE UserIntakeDailyTotals SET Fat_g = 500 WHERE LoginDate = 40789"},
        // An earlier build's undo of the last item and a new one on the same day: the new row
        // gets the same record number and row id.
        {"the last row replaced",
         "DELETE FROM UserIntakeTracking WHERE RecNo = 4; INSERT INTO UserIntakeTracking "
         "(RecNo, LoginDate, Description, Kcal, Carb_g, GL_g) VALUES (4, 40789, 'Pasta', 350, 70, 7)"},
        {"a day's totals lost", "DELETE FROM UserIntakeDailyTotals WHERE LoginDate = 40788"},
        {"a day's totals twice", "INSERT INTO UserIntakeDailyTotals SELECT * FROM UserIntakeDailyTotals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        session::AppState state;
        store::Database& db = session::userDatabase(test::logIn(state, dir.path(), "anna"));
        nutrition::IntakeRecorder recorder;
        ScriptedMessages m;
        recorder.recordMeal(db, {food("Egg", 80, 1), food("Rice", 200, 45)}, kSep1 + 1, "Lunch", "Plan", m);
        recorder.recordItem(db, nutrition::IntakeRecorder::Place::Browser, food("Bread", 150, 28), kSep1 + 2, m);
        recorder.recordItem(db, nutrition::IntakeRecorder::Place::Browser, food("Apple", 52, 14), kSep1 + 2, m);
        expectAnalysesSumTheRows(db, kSep1, kSep5);

        // The other program's own connection, which the session's lock does not stop.
        store::Database::open(dir / "anna.kvu").executeScript(c.sql);
        expectAnalysesSumTheRows(db, kSep1, kSep5);
        EXPECT_EQ(storedTotals(db), rowSums(db));

        // A file that cannot be written is summed from its rows and left as it is.
        store::Database::open(dir / "anna.kvu").executeScript("UPDATE UserIntakeTracking SET Kcal = Kcal + 1");
        state.user.reset();
        store::Database readOnly = store::Database::open(dir / "anna.kvu", store::OpenMode::ReadOnly);
        const Sums stale = storedTotals(readOnly);
        EXPECT_NE(stale, rowSums(readOnly));
        expectAnalysesSumTheRows(readOnly, kSep1, kSep5);
        EXPECT_EQ(storedTotals(readOnly), stale);
    }
}

// A file exactly as the program or the tool left it is trusted without comparing every value;
// one changed since by another program, in any value, is compared in full at its next use, at
// a log-in as by the tool.
TEST(IntakeTotals, AnOutsideChangeOfAnyValueBeforeTheNextUseIsFound) {
    test::TempDir dir;
    session::AppState state;
    state.settingsFolder = dir / "settings";
    fs::create_directories(state.settingsFolder);
    const fs::path file = dir / "anna.kvu";
    {
        store::Database& db = session::userDatabase(test::logIn(state, dir.path(), "anna"));
        nutrition::IntakeRecorder recorder;
        ScriptedMessages m;
        recorder.recordMeal(db, {food("Egg", 80, 1), food("Rice", 200, 45)}, kSep1 + 1, "Lunch", "Plan", m);
        recorder.recordItem(db, nutrition::IntakeRecorder::Place::Browser, food("Bread", 150, 28), kSep1 + 2, m);
        expectAnalysesSumTheRows(db, kSep1, kSep5);
        ScriptedMessages quiet;
        session::logOut(state, quiet);
        ASSERT_TRUE(store::unchangedSinceVerified(session::verifiedFilesRecord(state), file));
    }
    store::Database::open(file).executeScript("UPDATE UserIntakeTracking SET Carb_g = 60 WHERE Description = 'Rice'");
    {
        store::Database& db = session::userDatabase(test::logIn(state, dir.path(), "anna"));
        expectAnalysesSumTheRows(db, kSep1, kSep5);
        EXPECT_EQ(storedTotals(db), rowSums(db));
        ScriptedMessages quiet;
        session::logOut(state, quiet);
    }

    // The tool's export of the average, of a file it generated and so trusts; then the same
    // after another program changed one carbohydrate value.
    const fs::path generated = dir / "Ben.kvu";
    test::makeUserFile(dir.path(), "Ben");
    ASSERT_EQ(cli("generate-history " + quoted(generated) + " --years 1 --end 2011-09-05").exitCode, 0);
    const fs::path average = dir / "BEN_INTAKE_AVG.TXT";
    ASSERT_EQ(cli("export " + quoted(generated) + " intake-avg").exitCode, 0);
    const std::string before = test::slurp(average);
    store::Database::open(generated).executeScript(
        "UPDATE UserIntakeTracking SET Carb_g = Carb_g + 500 WHERE RecNo = (SELECT MIN(RecNo) FROM UserIntakeTracking)");
    const CliRun after = cli("export " + quoted(generated) + " intake-avg");
    ASSERT_EQ(after.exitCode, 0) << after.output;
    EXPECT_NE(test::slurp(average), before);
    store::Database db = store::Database::open(generated);
    EXPECT_EQ(storedTotals(db), rowSums(db));
}
