// Log-in of a user file, from "Log In Selected User" to the console (profile page off): the
// session's work beside the bare statements it comes down to, in one connection, in the same run.

#include "session/AppState.h"
#include "session/Login.h"
#include "session/Settings.h"
#include "store/Database.h"
#include "store/UserSchema.h"
#include "store/VerifiedFiles.h"
#include "support/UserFiles.h"

#include <benchmark/benchmark.h>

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
void BM_Bare_TwentyYears(benchmark::State& state) { bare(state, 20); }

BENCHMARK(BM_LogIn_OneDay)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bare_OneDay)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LogIn_TwentyYears)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bare_TwentyYears)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LogIn_TwentyYears_CheckedWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
