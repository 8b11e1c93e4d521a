// Log-in of a user file, from "Log In Selected User" to the console (profile page off): the
// session's work beside the bare statements it comes down to, in one connection, in the same
// run. A later log-in finds the file as its last log-out left it; the first log-in of a file
// made by generate-history (a copy no log-out has seen) checks it whole and builds no index,
// beside the first log-in of the same file as an earlier build left it, without indexes, and
// what that log-in adds (the indexes and the daily totals) done bare in the sqlcipher shell.

#include "session/AppState.h"
#include "session/Login.h"
#include "session/Settings.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"
#include "store/UserIndexes.h"
#include "store/UserSchema.h"
#include "store/VerifiedFiles.h"
#include "support/UserFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace kestrova;

struct NoMessages : base::Messages {
    void inform(const std::string&) override {}
    void warn(const std::string&) override { std::abort(); }
    void error(const std::string&) override { std::abort(); }
    bool ask(const std::string&) override { return true; }
};

// `asLeft`: the file is as the last log-out left it (its verified compaction remembered), the
// usual case; otherwise it is checked whole first, as a file changed or copied in from elsewhere.
void logIn(benchmark::State& state, int years, bool asLeft) {
    const auto file = bench::userFileWithHistory("history" + std::to_string(years), years);
    session::AppState s;
    s.userFileLocation = file.parent_path();
    s.settingsFolder = bench::benchFolder();
    s.settings.profileAtLogin = false;
    NoMessages messages;
    const auto remember = [&] {
        if (asLeft) store::rememberVerified(session::verifiedFilesRecord(s), file);
        else store::forgetVerified(session::verifiedFilesRecord(s), file);
    };
    remember();
    for (auto _ : state) {
        session::LoginSession login(s);
        if (!login.logInExistingUser(file.stem().string(), messages)) state.SkipWithError("log-in refused");
        if (login.saveProfile(messages) != session::SaveResult::Saved) state.SkipWithError("not saved");
        state.PauseTiming();
        s.user.reset();  // log-out without its compaction, which is not part of a log-in
        remember();      // what that compaction would remember
        state.ResumeTiming();
    }
}

// The first log-in of a copy of the 20-year file; `earlierBuild`: without its indexes and totals.
std::filesystem::path earlierBuildsCopy();

void firstLogIn(benchmark::State& state, bool earlierBuild) {
    const auto source = bench::userFileWithHistory("history20", 20);
    const auto file = bench::benchFolder() / "first.kvu";
    session::AppState s;
    s.userFileLocation = file.parent_path();
    s.settingsFolder = bench::benchFolder();
    s.settings.profileAtLogin = false;
    NoMessages messages;
    for (auto _ : state) {
        state.PauseTiming();
        s.user.reset();
        if (earlierBuild) earlierBuildsCopy();
        else std::filesystem::copy_file(source, file, std::filesystem::copy_options::overwrite_existing);
        state.ResumeTiming();
        session::LoginSession login(s);
        if (!login.logInExistingUser(file.stem().string(), messages)) state.SkipWithError("log-in refused");
        if (login.saveProfile(messages) != session::SaveResult::Saved) state.SkipWithError("not saved");
    }
    s.user.reset();
}

// A copy of the 20-year file as an earlier build left it, without its indexes and totals.
std::filesystem::path earlierBuildsCopy() {
    const auto source = bench::userFileWithHistory("history20", 20);
    const auto file = bench::benchFolder() / "first.kvu";
    std::filesystem::copy_file(source, file, std::filesystem::copy_options::overwrite_existing);
    store::Database db = store::Database::open(file);
    db.executeScript("DROP TABLE UserIntakeDailyTotals");
    for (const auto& index : store::kUserIndexes) db.executeScript("DROP INDEX IF EXISTS " + std::string(index.name));
    return file;
}

// What the first log-in of an earlier build's file adds, bare, in the sqlcipher shell (another
// process, as another program would do it): opened with the key, the seven indexes and the
// daily totals made from the rows in one transaction.
void BM_Bare_FirstLogIn_Shell(benchmark::State& state) {
    std::string columns, sums;
    for (const auto& c : store::intakeTotalColumns()) {
        columns += ", " + c;
        sums += ", SUM(" + c + ")";
    }
    std::string sql = "BEGIN;\n" + store::intakeTotalsCreateSql() + ";\n";
    for (const auto& index : store::kUserIndexes) sql += store::createIndexSql(index) + ";\n";
    sql += std::string("INSERT INTO ") + store::kIntakeTotalsTable + " (LoginDate, Items, RecNoSum" + columns +
           ") SELECT LoginDate, count(*), SUM(RecNo)" + sums +
           " FROM UserIntakeTracking WHERE LoginDate >= -1e308 AND LoginDate <= 1e308 GROUP BY LoginDate ORDER BY LoginDate;\n"
           "COMMIT;\n";
    std::string key = store::key();
    for (std::size_t i = key.find('\''); i != std::string::npos; i = key.find('\'', i + 2)) key.insert(i, "'");
    for (auto _ : state) {
        state.PauseTiming();
        const auto file = earlierBuildsCopy();
        state.ResumeTiming();
        FILE* shell = popen(("sqlcipher -batch '" + file.string() + "' > /dev/null").c_str(), "w");
        if (!shell) state.SkipWithError("no sqlcipher shell");
        const std::string input = "PRAGMA key = '" + key + "';\n" + sql;
        std::fwrite(input.data(), 1, input.size(), shell);
        if (pclose(shell) != 0) state.SkipWithError("the shell failed");
    }
}

// What a log-in comes down to in SQL: open with the key, read the table and field lists (is it a
// user file, is a conversion due), read the profile row, replace it in one transaction.
void bare(benchmark::State& state, int years) {
    const auto file = bench::userFileWithHistory("history" + std::to_string(years), years);
    for (auto _ : state) {
        store::Database db = store::Database::open(file);
        for (const auto& t : db.tableNames()) benchmark::DoNotOptimize(db.columns(t));
        std::vector<store::Value> row;
        {
            auto st = db.prepare("SELECT * FROM UserPersonalInfo");
            st.step();
            for (int i = 0; i < st.columnCount(); ++i) row.push_back(st.value(i));
        }
        std::string marks;
        for (std::size_t i = 0; i < row.size(); ++i) marks += i ? ", ?" : "?";
        store::Transaction tx(db);
        db.execute("DELETE FROM UserPersonalInfo");
        auto insert = db.prepare("INSERT INTO UserPersonalInfo VALUES (" + marks + ")");
        for (std::size_t i = 0; i < row.size(); ++i) insert.bind(static_cast<int>(i + 1), row[i]);
        insert.run();
        tx.commit();
    }
}

void BM_LogIn_OneDay(benchmark::State& state) { logIn(state, 0, true); }
void BM_Bare_OneDay(benchmark::State& state) { bare(state, 0); }
void BM_LogIn_TwentyYears(benchmark::State& state) { logIn(state, 20, true); }
void BM_LogIn_TwentyYears_CheckedWhole(benchmark::State& state) { logIn(state, 20, false); }
void BM_FirstLogIn_TwentyYears(benchmark::State& state) { firstLogIn(state, false); }
void BM_FirstLogIn_TwentyYears_EarlierBuildsFile(benchmark::State& state) { firstLogIn(state, true); }
void BM_Bare_TwentyYears(benchmark::State& state) { bare(state, 20); }

BENCHMARK(BM_LogIn_OneDay)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bare_OneDay)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LogIn_TwentyYears)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bare_TwentyYears)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LogIn_TwentyYears_CheckedWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstLogIn_TwentyYears)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FirstLogIn_TwentyYears_EarlierBuildsFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Bare_FirstLogIn_Shell)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
