// Log-out of a user with a 20-year history (the benchmarks' shared file): with nothing to
// compact and with free pages left by deleted history (the file is compacted), of a file the
// log-in found as the last log-out left it and of one copied in from elsewhere, beside the bare
// statements it comes down to, in the same run.

#include "base/Messages.h"
#include "session/AppState.h"
#include "session/Login.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "store/Database.h"
#include "store/VerifiedFiles.h"
#include "support/UserFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace kestrova;
namespace fs = std::filesystem;

struct NoMessages : base::Messages {
    void inform(const std::string&) override {}
    void warn(const std::string&) override { std::abort(); }
    void error(const std::string&) override { std::abort(); }
    bool ask(const std::string&) override { return true; }
};

// A fresh copy of the 20-year file, as "logout.kvu"; with `freed`, its first two years of
// intake deleted, as the history screen deletes them, which leaves about a tenth of it free.
fs::path freshCopy(bool freed) {
    const fs::path source = bench::userFileWithHistory("history20", 20);
    const fs::path copy = bench::benchFolder() / "logout.kvu";
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
    if (freed) {
        store::Database db = store::Database::open(copy);
        const int last = base::dayNumber(bench::kHistoryLastDay);
        db.execute("DELETE FROM UserIntakeTracking WHERE LoginDate <= ?", {std::int64_t{last - 18 * 365}});
        db.execute("DELETE FROM UserIntakeDailyTotals WHERE LoginDate <= ?", {std::int64_t{last - 18 * 365}});
    }
    return copy;
}

// `asLeft`: the copy is remembered as the last log-out left it, so that its log-in trusts it and
// its log-out has nothing to look at again; otherwise it is one copied in from elsewhere,
// checked whole at log-in, whose totals the log-out compares.
void logOut(benchmark::State& state, bool freed, bool asLeft) {
    session::AppState s;
    s.settingsFolder = bench::benchFolder();
    s.settings.profileAtLogin = false;
    NoMessages messages;
    int steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path file = freshCopy(freed);
        if (asLeft) store::rememberVerified(session::verifiedFilesRecord(s), file);
        s.userFileLocation = file.parent_path();
        session::LoginSession login(s);
        if (!login.logInExistingUser(file.stem().string(), messages) || login.saveProfile(messages) != session::SaveResult::Saved)
            state.SkipWithError("log-in refused");
        state.ResumeTiming();
        session::logOut(s, messages, [&](double) { ++steps; });
    }
    state.counters["progressSteps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}

// What a log-out with free pages comes down to: the export into a new file, its check and the
// rename.
void bareCompaction(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path file = freshCopy(true);
        const fs::path copy = file.string() + ".copy";
        fs::remove(copy);
        std::ofstream{copy};  // the engine attaches only a file that exists
        store::Database db = store::Database::open(file);
        state.ResumeTiming();
        db.execute("ATTACH DATABASE ? AS compacted KEY ?", {copy.string(), store::key()});
        db.prepare("SELECT sqlcipher_export('compacted')").step();
        db.prepare("PRAGMA compacted.quick_check").step();
        db.executeScript("DETACH DATABASE compacted");
        db.close();
        fs::rename(copy, file);
    }
}

// What a log-out with nothing to compact comes down to: the whole-file check.
void bareCheck(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path file = freshCopy(false);
        store::Database db = store::Database::open(file);
        state.ResumeTiming();
        db.prepare("PRAGMA quick_check").step();
    }
}

void BM_LogOut_NothingToCompact(benchmark::State& state) { logOut(state, false, false); }
void BM_LogOut_NothingToCompactAsLeft(benchmark::State& state) { logOut(state, false, true); }
void BM_BareCheck(benchmark::State& state) { bareCheck(state); }
void BM_LogOut_FreePages(benchmark::State& state) { logOut(state, true, false); }
void BM_LogOut_FreePagesAsLeft(benchmark::State& state) { logOut(state, true, true); }
void BM_BareCompaction(benchmark::State& state) { bareCompaction(state); }

BENCHMARK(BM_LogOut_NothingToCompact)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LogOut_NothingToCompactAsLeft)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_BareCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LogOut_FreePages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LogOut_FreePagesAsLeft)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BareCompaction)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
