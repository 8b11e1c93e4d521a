// The intake analyses of the history screen over a generated 20-year user file (some 150,000
// intake rows), each beside the bare SQL statement it runs, in the same run: the consolidated
// daily and the average intake over the whole history and over its last year, month and week
// (read from the daily totals kept beside the rows, after their check), and the detailed intake
// export, with the peak of the process's memory during it. The user file is the benchmarks'
// shared 20-year file, with the indexes and totals every file made by this version has.

#include "base/Dates.h"
#include "support/Memory.h"
#include "support/UserFiles.h"
#include "history/Exports.h"
#include "store/UserIndexes.h"
#include "history/IntakeHistory.h"
#include "store/Database.h"
#include "store/UserFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace store = kestrova::store;
namespace history = kestrova::history;
namespace base = kestrova::base;

namespace {

struct Fixture {
    std::optional<store::UserFile> file;
    std::int64_t intakeRows = 0;
    int first = 0, last = 0;
};

void build(Fixture& x) {
    x.file = store::UserFile::open(kestrova::bench::userFileWithHistory("history20", 20));
    store::ensureUserIndexes(x.file->db());
    auto rows = x.file->db().prepare("SELECT count(*) FROM UserIntakeTracking");
    rows.step();
    x.intakeRows = rows.integer(0);
    x.last = base::dayNumber(kestrova::bench::kHistoryLastDay);
    x.first = x.last - static_cast<int>(std::lround(20 * 365.25)) + 1;
}

Fixture& fixture() {
    static Fixture f;
    static const bool built = (build(f), true);
    (void)built;
    return f;
}

store::Database& db() { return fixture().file->db(); }

// The first day of a period of `days` days ending on the history's last day.
int periodStart(std::int64_t days) { return std::max(fixture().first, fixture().last - static_cast<int>(days) + 1); }

// The consolidated daily query as the history screen always wrote it, every column read.
std::string bareDailySql(int from, int to, bool noIndex) {
    return std::string(
               "SELECT LoginDate, SUM(Kcal), (SUM(Kcal))*4.2, SUM(Carb_g), SUM(Prot_g), SUM(Fat_g), SUM(Fiber_g), "
               "SUM(Sugar_g), SUM(Water_g), SUM(SatFat_g), SUM(MonoUnsatFat_g), SUM(PolyUnsatFat_g), SUM(Chol_mg), "
               "SUM(EPA_g), SUM(DHA_g), SUM(AA_g), SUM(LA_g), SUM(ALA_g), SUM(VitAIU_IU), SUM(VitA_mcg), "
               "SUM(VitC_mg), SUM(VitE_mcg), SUM(Thiamin_mg), SUM(Riboflavin_mg), SUM(Niacin_mg), SUM(VitB6_mg), "
               "SUM(VitK_mcg), SUM(VitD_mcg), SUM(Folate_mcg), SUM(VitB12_mcg), SUM(PantoAcid_mg), "
               "SUM(ACarot_mcg), SUM(BCarot_mcg), SUM(BCrypto_mcg), SUM(Lycopene_mcg), SUM(LutZea_mcg), "
               "SUM(Sodium_mg), SUM(Calcium_mg), SUM(Phosphorus_mg), SUM(Magnesium_mg), SUM(Potassium_mg), "
               "SUM(Iron_mg), SUM(Zinc_mg), SUM(Copper_mg), SUM(Selenium_mcg), SUM(Manganese_mg), SUM(GL_g) "
               "FROM UserIntakeTracking ") +
           (noIndex ? "NOT INDEXED " : "") + "WHERE LoginDate >= " + std::to_string(from) +
           " AND LoginDate <= " + std::to_string(to) + " GROUP BY LoginDate ORDER BY LoginDate";
}

// Steps a statement through the engine's own API, reading every column as a number.
std::int64_t bareRun(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db().handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) std::abort();
    std::int64_t rows = 0;
    double sink = 0;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) sink += sqlite3_column_double(st, c);
        ++rows;
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(sink);
    return rows;
}

void BM_DailyIntake(benchmark::State& state) {
    std::size_t days = 0;
    for (auto _ : state) {
        const auto totals = history::dailyTotals(db(), periodStart(state.range(0)), fixture().last);
        days = totals.size();
        benchmark::DoNotOptimize(totals.data());
    }
    state.counters["days"] = static_cast<double>(days);
    state.counters["intakeRows"] = static_cast<double>(fixture().intakeRows);
}

void BM_DailyIntakeBareSql(benchmark::State& state) {
    const std::string sql = bareDailySql(periodStart(state.range(0)), fixture().last, false);
    std::int64_t days = 0;
    for (auto _ : state) days = bareRun(sql);
    state.counters["days"] = static_cast<double>(days);
}

// The same statement made to read the whole table, as without the LoginDate index.
void BM_DailyIntakeBareSqlWithoutIndex(benchmark::State& state) {
    const std::string sql = bareDailySql(periodStart(state.range(0)), fixture().last, true);
    std::int64_t days = 0;
    for (auto _ : state) days = bareRun(sql);
    state.counters["days"] = static_cast<double>(days);
}

// The average daily intake: the daily totals, their mean and every text the panel shows.
void BM_AverageIntake(benchmark::State& state) {
    for (auto _ : state) {
        const auto average = history::averageIntake(history::dailyTotals(db(), periodStart(state.range(0)), fixture().last));
        auto fields = history::intakeFields(average.mean, true);
        const auto ratio = kestrova::nutrition::energyRatio(average.mean);
        const auto status = history::energyStatus(average.mean[kestrova::nutrition::Energy], 2000,
                                                  history::EnergyReference::Requirement, history::IntakeView::Average,
                                                  true);
        benchmark::DoNotOptimize(fields.energy.data());
        benchmark::DoNotOptimize(ratio.fatPercent);
        benchmark::DoNotOptimize(status.lines.data());
    }
}

// The detailed intake export of the whole history, its rows written to the file as they are
// read, and the file put in place; with the memory resident before it and its peak during it.
void BM_DetailedIntakeExport(benchmark::State& state) {
    namespace kb = kestrova::bench;
    const history::ExportTarget target{kb::benchFolder(), "Bench"};
    const auto file = target.file(history::ExportKind::IntakeAll);
    long before = 0, peak = 0;
    for (auto _ : state) {
        before = kb::residentKiB();
        kb::resetPeak();
        history::writeExportFile(file, history::intakeAllExport(db(), fixture().first, fixture().last, true));
        peak = std::max(peak, kb::peakKiB());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    state.counters["residentBeforeMiB"] = before / 1024.0;
    state.counters["peakMiB"] = peak / 1024.0;
    state.counters["peakToBefore"] = before ? static_cast<double>(peak) / before : 0;
}

// The same export with the whole text held in memory before the file is written.
void BM_DetailedIntakeExportHeldWhole(benchmark::State& state) {
    namespace kb = kestrova::bench;
    const history::ExportTarget target{kb::benchFolder(), "Bench"};
    long before = 0, peak = 0;
    for (auto _ : state) {
        before = kb::residentKiB();
        kb::resetPeak();
        const auto text = history::exportText(history::intakeAllExport(db(), fixture().first, fixture().last, true));
        history::writeExportFile(target.file(history::ExportKind::IntakeAll), text);
        peak = std::max(peak, kb::peakKiB());
    }
    state.counters["residentBeforeMiB"] = before / 1024.0;
    state.counters["peakMiB"] = peak / 1024.0;
    state.counters["peakToBefore"] = before ? static_cast<double>(peak) / before : 0;
}

void BM_DetailedIntakeExportBareSql(benchmark::State& state) {
    const std::string sql =
        "SELECT LoginDate, Description, GL_g, (Kcal * 4.2), Carb_g, Prot_g, Fat_g, Fiber_g, Sugar_g, Water_g, "
        "SatFat_g, MonoUnsatFat_g, PolyUnsatFat_g, Chol_mg, EPA_g, DHA_g, AA_g, LA_g, ALA_g, VitAIU_IU, VitA_mcg, "
        "VitC_mg, VitE_mcg, Thiamin_mg, Riboflavin_mg, Niacin_mg, VitB6_mg, VitK_mcg, VitD_mcg, Folate_mcg, "
        "VitB12_mcg, PantoAcid_mg, ACarot_mcg, BCarot_mcg, BCrypto_mcg, Lycopene_mcg, LutZea_mcg, Sodium_mg, "
        "Calcium_mg, Phosphorus_mg, Magnesium_mg, Potassium_mg, Iron_mg, Zinc_mg, Copper_mg, Selenium_mcg, "
        "Manganese_mg, Portion, PortionSize, PortionSize_g FROM  UserIntakeTracking WHERE LoginDate >= " +
        std::to_string(fixture().first) + " AND LoginDate <= " + std::to_string(fixture().last) +
        " ORDER BY LoginDate";
    std::int64_t rows = 0;
    for (auto _ : state) rows = bareRun(sql);
    state.counters["rows"] = static_cast<double>(rows);
}

// The one-time cost for a file made by an earlier build, without the indexes and totals: all
// made anew in one transaction (no file this version makes needs it).
void BM_CreateHistoryIndexes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& index : store::kUserIndexes)
            db().executeScript("DROP INDEX IF EXISTS " + std::string(index.name));
        db().executeScript("DROP TABLE IF EXISTS UserIntakeDailyTotals");
        state.ResumeTiming();
        if (!store::ensureUserIndexes(db())) state.SkipWithError("indexes not made");
    }
}

// The argument: the days of the period, which ends on the history's last day (7305: all 20 years).
BENCHMARK(BM_DailyIntake)->Arg(7305)->Arg(365)->Arg(30)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyIntakeBareSql)->Arg(7305)->Arg(365)->Arg(30)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyIntakeBareSqlWithoutIndex)->Arg(7305)->Arg(365)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AverageIntake)->Arg(7305)->Arg(365)->Arg(30)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailedIntakeExport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DetailedIntakeExportHeldWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DetailedIntakeExportBareSql)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateHistoryIndexes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (!store::loadKeySetting(KESTROVA_PROGRAM_DIR)) {
        std::fprintf(stderr, "no database key in %s\n", KESTROVA_PROGRAM_DIR);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
