// The exercise screen's work on a user file holding twenty years of history: loading a program
// day in the planner, saving a recording (with its program update) and undoing it, each beside
// the bare statements it runs. The budget of each operation is 50 ms.

#include "base/Messages.h"
#include "exercise/Planner.h"
#include "exercise/Programs.h"
#include "exercise/Recording.h"
#include "exercise/Scales.h"
#include "history/GeneratedHistory.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/UserFile.h"
#include "users/ProfileStore.h"
#include "users/UserProfile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace ex = kestrova::exercise;
using namespace kestrova;

const base::CivilDate kLastDay{2011, 9, 5};        // a Monday: the history ends here
const base::CivilDate kRecordingDay{2011, 9, 12};  // the next Monday, not yet recorded
const std::string kProgram = "Generated Week";     // the program the generated history names
const std::string kMonday = "Day 1 - Monday";

struct Quiet : base::Messages {
    void inform(const std::string&) override {}
    void warn(const std::string& t) override { std::fprintf(stderr, "warning: %s\n", t.c_str()); }
    void error(const std::string& t) override { std::fprintf(stderr, "error: %s\n", t.c_str()); }
    bool ask(const std::string&) override { return true; }
};

// A user file with twenty years of generated history, the program it names planned for every
// day, and twenty more programs of a full week each, as a long-time user would have.
struct Fixture {
    fs::path folder;
    std::optional<store::UserFile> file;
    std::int64_t exerciseRows = 0;

    Fixture() {
        if (!store::loadKeySetting(KESTROVA_PROGRAM_DIR)) {
            std::fprintf(stderr, "no database key in %s\n", KESTROVA_PROGRAM_DIR);
            std::exit(1);
        }
        folder = fs::temp_directory_path() / ("kestrova-exercise-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        Quiet quiet;
        file = users::createUserWithProfile(folder / "Walker.kvu", users::newUserProfile("Walker"), "Walker", quiet);
        if (!file) std::exit(1);
        store::Database& db = file->db();
        auto foods = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
        exerciseRows = history::generateHistory(db, foods, kLastDay, 20).exerciseRows;

        for (int p = 0; p <= 20; ++p) {
            const std::string name = p == 0 ? kProgram : "Program " + std::to_string(p);
            if (p > 0) ex::createProgram(db, name, kLastDay, quiet);
            for (auto day : ex::kDayTexts) {
                for (int i = 0; i < 6; ++i) {
                    ex::ExerciseEntry e = ex::newEntry(i % 3 + 1);
                    e.activity = "Exercise " + std::to_string(i + 1);
                    e.muscleGroup = "Chest";
                    e.duration = ex::splitDuration(1800);
                    e.setsMin = e.setsMax = 3;
                    e.repsMin = e.repsMax = 10;
                    e.weightKg = 40;
                    e.instructions = "Keep the back straight and breathe out on the effort.";
                    ex::addExercise(db, name, day, e, quiet);
                }
            }
        }
    }
    ~Fixture() {
        file.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    store::Database& db() { return file->db(); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void counters(benchmark::State& state) {
    state.counters["history rows"] = static_cast<double>(fixture().exerciseRows);
}

// ---- loading a program day ----

void BM_LoadProgramDay(benchmark::State& state) {
    store::Database& db = fixture().db();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto start = ex::readStartDate(db, kProgram);
        auto day = ex::loadDay(db, kProgram, kMonday);
        rows = day.size();
        benchmark::DoNotOptimize(start);
        benchmark::DoNotOptimize(day.data());
    }
    state.counters["exercises"] = static_cast<double>(rows);
    counters(state);
}
BENCHMARK(BM_LoadProgramDay)->Unit(benchmark::kMillisecond);

void BM_LoadProgramDayBareStatements(benchmark::State& state) {
    store::Database& db = fixture().db();
    for (auto _ : state) {
        auto program = db.prepare("SELECT * FROM UserActivityWeekName WHERE WeekNo = ?1");
        program.bind(1, kProgram);
        while (program.step()) {
        }
        auto day = db.prepare("SELECT rowid, * FROM UserActivityPlan WHERE WeekNo = ?1 AND DayNo = ?2 ORDER BY RecNo");
        day.bind(1, kProgram).bind(2, kMonday);
        while (day.step()) {
        }
    }
    counters(state);
}
BENCHMARK(BM_LoadProgramDayBareStatements)->Unit(benchmark::kMillisecond);

// ---- saving a recording and undoing it ----

// The second exercise of the day, performed with one set more than planned and the program
// update asked for: the duplicate test, the history row and the plan update all run.
ex::RecordResult save(store::Database& db, const std::vector<ex::PlannedExercise>& day) {
    Quiet quiet;
    ex::ExerciseEntry p = ex::defaultsFrom(day[1]);
    p.setsMin = p.setsMax = p.setsMax + 1;
    return ex::recordExercise(db, day, 1, p, kRecordingDay, true, quiet);
}

void undo(store::Database& db, const ex::RecordResult& r) {
    Quiet quiet;
    if (!r.undo || !ex::undoLastSave(db, *r.undo, quiet)) std::exit(1);
}

void BM_SaveRecording(benchmark::State& state) {
    store::Database& db = fixture().db();
    const auto day = ex::loadDay(db, kProgram, kMonday);
    for (auto _ : state) {
        const auto r = save(db, day);
        state.PauseTiming();
        undo(db, r);
        state.ResumeTiming();
    }
    counters(state);
}
BENCHMARK(BM_SaveRecording)->Unit(benchmark::kMillisecond);

void BM_UndoLastSave(benchmark::State& state) {
    store::Database& db = fixture().db();
    const auto day = ex::loadDay(db, kProgram, kMonday);
    for (auto _ : state) {
        state.PauseTiming();
        const auto r = save(db, day);
        state.ResumeTiming();
        undo(db, r);
    }
    counters(state);
}
BENCHMARK(BM_UndoLastSave)->Unit(benchmark::kMillisecond);

// The statements of a save, then of its undo, each in its own transaction as the operations run
// them.
void BM_SaveAndUndoBareStatements(benchmark::State& state) {
    store::Database& db = fixture().db();
    const auto day = ex::loadDay(db, kProgram, kMonday);
    const ex::PlannedExercise& e = day[1];
    const std::int64_t date = base::dayNumber(kRecordingDay);
    for (auto _ : state) {
        std::int64_t row = 0;
        {
            store::Transaction tx(db);
            auto duplicate = db.prepare("SELECT 1 FROM UserActivityTracking WHERE WeekNo = ?1 AND DayNo = ?2 AND "
                                        "ExRecNo = ?3 AND LoginDate = ?4 AND Activity = ?5");
            duplicate.bind(1, e.program).bind(2, e.day).bind(3, e.recNo).bind(4, date).bind(5, e.activity);
            duplicate.step();
            const std::int64_t recNo = db.nextRecNo("UserActivityTracking");
            db.execute("INSERT INTO UserActivityTracking (RecNo, ExRecNo, LoginDate, WeekNo, DayNo, ActivityType, "
                       "Activity, MuscleGroup, Duration, Intensity, HeartRate, FatigueLevel, Speed_kph, Distance_km, "
                       "Sets, Reps, Weight_kg, Workload_kg) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                       "?13, ?14, ?15, ?16, ?17, ?18)",
                       {recNo, e.recNo, date, e.program, e.day, std::int64_t{e.type}, e.activity, e.muscleGroup,
                        ex::joinDuration(e.duration), std::int64_t{0}, std::int64_t{0}, std::int64_t{0}, 0.0, 0.0, std::int64_t{4},
                        std::int64_t{10}, 40.0, 1600.0});
            auto id = db.prepare("SELECT last_insert_rowid()");
            id.step();
            row = id.integer(0);
            db.execute("UPDATE UserActivityPlan SET Sets_Min = 3, Sets_Max = 3 WHERE rowid = ?1", {e.row});
            tx.commit();
        }
        {
            store::Transaction tx(db);
            db.execute("DELETE FROM UserActivityTracking WHERE rowid = ?1", {row});
            db.execute("UPDATE UserActivityPlan SET Sets_Min = 3, Sets_Max = 3 WHERE rowid = ?1", {e.row});
            tx.commit();
        }
    }
    counters(state);
}
BENCHMARK(BM_SaveAndUndoBareStatements)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
