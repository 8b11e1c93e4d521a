// The food browser's per-keystroke search on the largest food table, and the work done when
// the current item changes (portion computation and every display text).

#include "nutrition/FoodSearch.h"
#include "nutrition/NutrientDisplay.h"
#include "nutrition/Portion.h"
#include "store/Database.h"
#include "nutrition/FoodRows.h"
#include "store/FoodDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace n = kestrova::nutrition;
namespace store = kestrova::store;

namespace {

// Every item of the food table with the most rows, as the browser lists "-- All Sub Groups --".
const std::vector<n::FoodItem>& largestTable() {
    static const std::vector<n::FoodItem> items = [] {
        auto fdb = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
        std::vector<n::FoodItem> best;
        auto consider = [&](std::string_view table) {
            auto rows = n::allFoodItems(fdb, table);
            if (rows.size() > best.size()) best = std::move(rows);
        };
        for (const auto& g : store::kMainGroupTables)
            if (fdb.database().hasTable(g.table)) consider(g.table);
        for (const auto t : store::kRestaurantTables)
            if (fdb.database().hasTable(t)) consider(t);
        return best;
    }();
    return items;
}

// The abbreviated list (3,404 foods), where everyday searches happen.
const std::vector<n::FoodItem>& abbreviatedList() {
    static const std::vector<n::FoodItem> items = [] {
        auto fdb = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
        return n::allFoodItems(fdb, "1_AbbreviatedFoodList");
    }();
    return items;
}

std::vector<std::string> descriptions(const std::vector<n::FoodItem>& items) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const auto& i : items) out.push_back(i.description);
    return out;
}

// Typing "chicken" one letter at a time: one filter per keystroke.
void BM_SearchTypingOnLargestTable(benchmark::State& state) {
    const n::FoodSearch search(descriptions(largestTable()));
    const std::string word = "chicken";
    std::size_t kept = 0;
    for (auto _ : state) {
        for (std::size_t len = 1; len <= word.size(); ++len) {
            auto rows = search.matches(std::string_view(word).substr(0, len));
            kept = rows.size();
            benchmark::DoNotOptimize(rows.data());
        }
    }
    state.counters["rows"] = static_cast<double>(search.size());
    state.counters["kept"] = static_cast<double>(kept);
    state.counters["keystrokes/s"] =
        benchmark::Counter(static_cast<double>(word.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SearchTypingOnLargestTable)->Unit(benchmark::kMicrosecond);

// Typing natural phrases one letter at a time in the abbreviated list: from the first blank on
// every word is matched on its own. The budget is 16 ms a keystroke with the repaint of the
// list; "time/keystroke" is the filter's share.
void BM_SearchTypingPhrasesInAbbreviatedList(benchmark::State& state) {
    const n::FoodSearch search(descriptions(abbreviatedList()));
    const std::vector<std::string> phrases = {"white rice", "french fries", "chicken breast", "whole wheat bread",
                                              "CRÈME fraîche"};
    std::size_t keystrokes = 0, kept = 0;
    for (const auto& p : phrases) keystrokes += p.size();
    for (auto _ : state) {
        for (const auto& phrase : phrases)
            for (std::size_t len = 1; len <= phrase.size(); ++len) {
                auto rows = search.matches(std::string_view(phrase).substr(0, len));
                kept += rows.size();
                benchmark::DoNotOptimize(rows.data());
            }
    }
    benchmark::DoNotOptimize(kept);
    state.counters["rows"] = static_cast<double>(search.size());
    state.counters["time/keystroke"] = benchmark::Counter(
        static_cast<double>(keystrokes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchTypingPhrasesInAbbreviatedList)->Unit(benchmark::kMicrosecond);

// Preparing the search when a sub group is listed (upper-casing every description once).
void BM_SearchPrepareLargestTable(benchmark::State& state) {
    const auto texts = descriptions(largestTable());
    for (auto _ : state) {
        n::FoodSearch search(texts);
        benchmark::DoNotOptimize(search.size());
    }
    state.counters["rows"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_SearchPrepareLargestTable)->Unit(benchmark::kMicrosecond);

// Moving through the list: each new current item is computed for one portion unit and every
// line of the nutrient panels, the glycemic load and the ratio slices are formatted.
void BM_RecomputeOnItemChange(benchmark::State& state) {
    const auto& items = largestTable();
    n::DietaryReferenceSet refs;
    n::setDietaryReferences(refs, 1, 30);
    const n::DisplayContext context{state.range(0) != 0, &refs};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto p = n::computePortion(items[i], 1.0);
        auto lines = n::nutrientLines(p.portion, context);
        auto gl = n::glycemicLoadText(p.portion.glycemicLoad);
        auto slices = n::ratioSlices(n::energyRatio(p.portion, p.per100g), context.metric);
        auto q = n::quantityTexts(p.quantity);
        benchmark::DoNotOptimize(lines.data());
        benchmark::DoNotOptimize(gl.data());
        benchmark::DoNotOptimize(slices.data());
        benchmark::DoNotOptimize(q.units.data());
        i = (i + 1) % items.size();
    }
}
BENCHMARK(BM_RecomputeOnItemChange)->Arg(0)->Arg(1)->ArgName("metric");

} // namespace

int main(int argc, char** argv) {
    if (!store::loadKeySetting(KESTROVA_PROGRAM_DIR)) {
        std::fprintf(stderr, "no database key in %s\n", KESTROVA_PROGRAM_DIR);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
