// Importing ten years of a Cronometer-style servings export (110,000 rows of 80 columns) into a
// new user: reading and checking the file into the preview, and the whole import (preview, rows
// written in one transaction, daily totals), each with the peak of the process's memory; beside
// them Python's csv module reading the same file, in a process of its own, which reports its
// own peak.

#include "history/HistoryImport.h"
#include "store/IntakeTotals.h"
#include "store/UserSchema.h"
#include "support/Memory.h"
#include "support/UserFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>

using namespace kestrova;
namespace kb = kestrova::bench;

namespace {

constexpr int kRows = 110000;

// Six leading columns, 55 nutrients of Cronometer's own names and 19 it writes that we have no
// field for (amino acids and the like): 80 in all.
const std::vector<std::string>& nutrientHeaders() {
    static const std::vector<std::string> h = [] {
        std::vector<std::string> out = {
            "Protein (g)", "Carbs (g)", "Fat (g)", "Fiber (g)", "Sugars (g)", "Water (g)", "Saturated (g)",
            "Monounsaturated (g)", "Polyunsaturated (g)", "Cholesterol (mg)", "Vitamin A (\xC2\xB5g)",
            "Vitamin C (mg)", "Vitamin E (mg)", "B1 (Thiamine) (mg)", "B2 (Riboflavin) (mg)", "B3 (Niacin) (mg)",
            "B6 (Pyridoxine) (mg)", "Vitamin K (\xC2\xB5g)", "Vitamin D (IU)", "Folate (\xC2\xB5g)",
            "B12 (Cobalamin) (\xC2\xB5g)", "B5 (Pantothenic Acid) (mg)", "Alpha-carotene (\xC2\xB5g)",
            "Beta-carotene (\xC2\xB5g)", "Beta-cryptoxanthin (\xC2\xB5g)", "Lycopene (\xC2\xB5g)",
            "Lutein+Zeaxanthin (\xC2\xB5g)", "Sodium (mg)", "Calcium (mg)", "Phosphorus (mg)", "Magnesium (mg)",
            "Potassium (mg)", "Iron (mg)", "Zinc (mg)", "Copper (mg)", "Selenium (\xC2\xB5g)", "Manganese (mg)",
            "EPA (g)", "DHA (g)", "ALA (g)", "LA (g)", "AA (g)"};
        const char* others[] = {"Alcohol (g)", "Caffeine (mg)", "Starch (g)", "Added Sugars (g)", "Net Carbs (g)",
                                "Trans-Fats (g)", "Omega-3 (g)", "Omega-6 (g)", "Cystine (g)", "Histidine (g)",
                                "Isoleucine (g)", "Leucine (g)", "Lysine (g)", "Methionine (g)",
                                "Phenylalanine (g)", "Threonine (g)", "Tryptophan (g)", "Tyrosine (g)", "Valine (g)",
                                "Choline (mg)", "Chromium (\xC2\xB5g)", "Fluoride (\xC2\xB5g)", "Iodine (\xC2\xB5g)",
                                "Molybdenum (\xC2\xB5g)", "Retinol (\xC2\xB5g)", "Vitamin B7 (\xC2\xB5g)",
                                "Oxalate (mg)", "Phytosterol (mg)", "Betaine (mg)", "Glycine (g)", "Proline (g)",
                                "Serine (g)"};
        for (const char* o : others)
            if (out.size() < 74) out.emplace_back(o);
        return out;
    }();
    return h;
}

const std::filesystem::path& exportFile() {
    static const std::filesystem::path file = [] {
        const auto path = kb::benchFolder() / "servings.csv";
        std::ofstream out(path, std::ios::binary);
        out << "Day,Time,Group,Food Name,Amount,Energy (kcal)";
        for (const auto& h : nutrientHeaders()) out << ',' << h;
        out << '\n';
        std::mt19937 random(7);
        std::uniform_real_distribution<double> amount(0, 40);
        const int firstDay = base::dayNumber({2016, 12, 2});
        char buf[64];
        for (int i = 0; i < kRows; ++i) {
            const auto d = base::civilDate(firstDay + i / 30);
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
            out << buf << ",12:00,Lunch,\"Food " << (i % 997) << ", cooked\",1.00 serving,";
            std::snprintf(buf, sizeof buf, "%.2f", 50 + amount(random) * 10);
            out << buf;
            for (std::size_t c = 0; c < nutrientHeaders().size(); ++c) {
                if ((i + c) % 11 == 0) {
                    out << ',';
                    continue;
                }
                std::snprintf(buf, sizeof buf, ",%.3f", amount(random));
                out << buf;
            }
            out << '\n';
        }
        return path;
    }();
    return file;
}

std::filesystem::path emptyUser(int n) {
    return kb::userFileWithHistory("Import" + std::to_string(n), 0);
}

void BM_ImportPreview(benchmark::State& state) {
    const auto file = exportFile().string();
    auto user = store::UserFile::open(emptyUser(0));
    long peak = 0, before = 0;
    for (auto _ : state) {
        before = kb::residentKiB();
        kb::resetPeak();
        const auto plan = history::planHistoryImportFile(user.db(), file, {});
        if (plan.toWrite() != kRows) state.SkipWithError(plan.problem.c_str());
        peak = std::max(peak, kb::peakKiB());
    }
    state.counters["peakMiB"] = peak / 1024.0;
    state.counters["beforeMiB"] = before / 1024.0;
}

void BM_ImportWhole(benchmark::State& state) {
    const auto file = exportFile().string();
    static int n = 1;   // a new user for every run, across repetitions
    long peak = 0, before = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto user = store::UserFile::open(emptyUser(n++));
        state.ResumeTiming();
        before = kb::residentKiB();
        kb::resetPeak();
        const auto plan = history::planHistoryImportFile(user.db(), file, {});
        const auto written = history::runHistoryImport(user.db(), plan, "servings.csv", 47000);
        if (!written || *written != kRows) state.SkipWithError("not every row was imported");
        peak = std::max(peak, kb::peakKiB());
    }
    state.counters["peakMiB"] = peak / 1024.0;
    state.counters["beforeMiB"] = before / 1024.0;
}

// The bare engine writing the same number of rows of 47 values in one transaction, for scale.
void BM_BareInserts(benchmark::State& state) {
    static int n = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        auto user = store::UserFile::open(emptyUser(n++));
        state.ResumeTiming();
        store::Database& db = user.db();
        store::Transaction tx(db);
        std::string names = "RecNo, LoginDate, Description, Portion", marks = "?, ?, ?, ?";
        for (const auto& c : store::portionNutrientFields()) {
            names += ", " + c;
            marks += ", ?";
        }
        auto st = db.prepare("INSERT INTO UserIntakeTracking (" + names + ") VALUES (" + marks + ")");
        for (int i = 0; i < kRows; ++i) {
            st.bind(1, i + 1).bind(2, 42706 + i / 30).bind(3, "Food, cooked").bind(4, "1.00 serving");
            for (int c = 0; c < 45; ++c) st.bind(5 + c, 1.5 * c);
            st.run();
            st.reset();
        }
        store::refreshIntakeTotals(db);
        tx.commit();
    }
}

// Python's csv module over the same file: every row read into a list of its fields, as our
// reader does, and the process's peak memory reported by the process itself.
void BM_PythonCsvModule(benchmark::State& state) {
    const auto file = exportFile().string();
    const std::string command =
        "python3 -c \"import csv,sys,resource\n"
        "rows=0\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    for r in csv.reader(f): rows+=1\n"
        "print(rows, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)\" '" + file + "'";
    double peakKiB = 0;
    for (auto _ : state) {
        FILE* p = popen(command.c_str(), "r");
        long rows = 0, kib = 0;
        if (!p || std::fscanf(p, "%ld %ld", &rows, &kib) != 2 || rows != kRows + 1) state.SkipWithError("python failed");
        if (p) pclose(p);
        peakKiB = static_cast<double>(kib);
    }
    state.counters["peakMiB"] = peakKiB / 1024.0;
}

// The 90th percentile of the repetitions, beside the median Google Benchmark gives.
double p90(const std::vector<double>& v) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s.empty() ? 0 : s[static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(s.size()))) - 1];
}

} // namespace

BENCHMARK(BM_ImportPreview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7)
    ->ComputeStatistics("p90", p90);
BENCHMARK(BM_ImportWhole)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7)
    ->ComputeStatistics("p90", p90);
BENCHMARK(BM_BareInserts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7)
    ->ComputeStatistics("p90", p90);
BENCHMARK(BM_PythonCsvModule)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7)
    ->ComputeStatistics("p90", p90);

BENCHMARK_MAIN();
