// Food database: building FDB.db0 from the data tables, listing the largest sub group and
// filtering the largest food table by a search text.

#include "nutrition/FoodSearch.h"
#include "store/Database.h"
#include "nutrition/FoodRows.h"
#include "store/FoodDatabase.h"
#include "store/FoodDatabaseBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace kestrova;

const fs::path kProgramDir = KESTROVA_PROGRAM_DIR;
// The data tables sit beside this file's folder in the source tree.
const fs::path kDataDir = fs::path(__FILE__).parent_path().parent_path() / "data";

void loadKey() {
    if (!store::loadKeySetting(kProgramDir)) {
        std::fprintf(stderr, "no database key in %s\n", kProgramDir.c_str());
        std::exit(1);
    }
}

struct Largest {
    std::string table;
    std::string subGroup;
    std::int64_t rows = 0;
};

// The food group table with the most rows, and the sub group with the most rows anywhere.
std::pair<Largest, Largest> findLargest(store::FoodDatabase& db) {
    Largest table, subGroup;
    for (const auto& m : store::kMainGroupTables) {
        const std::string name(m.table);
        if (name.starts_with("1_") || !db.database().hasTable(name)) continue;
        auto count = db.database().prepare("SELECT count(*) FROM " + store::quoteIdentifier(name));
        count.step();
        if (count.integer(0) > table.rows) table = {name, "", count.integer(0)};
        auto groups = db.database().prepare("SELECT Subgroup, count(*) AS n FROM " + store::quoteIdentifier(name) +
                                            " GROUP BY Subgroup ORDER BY n DESC LIMIT 1");
        if (groups.step() && groups.integer(1) > subGroup.rows) subGroup = {name, groups.text(0), groups.integer(1)};
    }
    return {table, subGroup};
}

void BM_BuildFoodDatabase(benchmark::State& state) {
    loadKey();
    const fs::path out = fs::temp_directory_path() / ("kestrova-bench-" + std::to_string(::getpid()) + ".db0");
    for (auto _ : state) {
        const auto counts = store::buildFoodDatabase(kDataDir, out);
        benchmark::DoNotOptimize(counts.foods);
    }
    fs::remove(out);
}
BENCHMARK(BM_BuildFoodDatabase)->Unit(benchmark::kMillisecond);

void BM_ListLargestSubGroup(benchmark::State& state) {
    loadKey();
    auto db = store::FoodDatabase::openInProgramFolder(kProgramDir);
    const Largest largest = findLargest(db).second;
    state.SetLabel(largest.table + " / " + largest.subGroup);
    for (auto _ : state) {
        auto items = nutrition::foodItems(db, largest.table, largest.subGroup);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["rows"] = static_cast<double>(largest.rows);
}
BENCHMARK(BM_ListLargestSubGroup)->Unit(benchmark::kMicrosecond);

// The browser's search box: the table's descriptions are upper-cased once when the list is
// loaded, then every keystroke scans them.
void BM_FilterLargestTable(benchmark::State& state) {
    loadKey();
    auto db = store::FoodDatabase::openInProgramFolder(kProgramDir);
    const Largest largest = findLargest(db).first;
    std::vector<std::string> descriptions;
    for (const auto& item : nutrition::allFoodItems(db, largest.table)) descriptions.push_back(item.description);
    const nutrition::FoodSearch search(descriptions);
    state.SetLabel(largest.table);
    std::size_t kept = 0;
    for (auto _ : state) {
        for (const char* text : {"r", "ra", "raw", "lean", "lean only", "cooked, braised"}) {
            const auto rows = search.matches(text);
            kept = rows.size();
            benchmark::DoNotOptimize(rows.data());
        }
    }
    state.counters["rows"] = static_cast<double>(descriptions.size());
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_FilterLargestTable)->Unit(benchmark::kMicrosecond);

// Loading the largest table for the search box, including the upper-casing.
void BM_LoadAndIndexLargestTable(benchmark::State& state) {
    loadKey();
    auto db = store::FoodDatabase::openInProgramFolder(kProgramDir);
    const Largest largest = findLargest(db).first;
    state.SetLabel(largest.table);
    for (auto _ : state) {
        std::vector<std::string> descriptions;
        for (auto& item : nutrition::allFoodItems(db, largest.table)) descriptions.push_back(std::move(item.description));
        nutrition::FoodSearch search(descriptions);
        benchmark::DoNotOptimize(search.size());
    }
}
BENCHMARK(BM_LoadAndIndexLargestTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
