// The nutrition screen's work on a user file holding twenty years of history (over 150,000
// intake rows): recording a whole meal as intake, undoing it, and opening a daily meal plan or
// a recipe, each beside the bare statements it runs. The budget of each operation is 50 ms.
//
// A recording takes the next RecNo as the last one in RecNo order plus 1. The nutrition screen
// gives the intake table an index on RecNo when it opens (nutrition::ensureIntakeIndex); the
// benchmarks run on the file as the screen leaves it (index:1) and on a copy without that index
// (index:0), where that one read scans the whole history.

#include "base/Messages.h"
#include "nutrition/Collections.h"
#include "nutrition/Intake.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Recipes.h"
#include "store/Database.h"
#include "store/UserFile.h"
#include "support/UserFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kestrova;
namespace nu = kestrova::nutrition;

const base::CivilDate kToday{2026, 12, 2};   // the day after the generated history
const std::string kPlan = "Plan 10";
const std::string kRecipe = "Recipe 15";
constexpr int kMealCode = 3;                  // Lunch: five items

struct Quiet : base::Messages {
    void inform(const std::string&) override {}
    void warn(const std::string& t) override { std::fprintf(stderr, "warning: %s\n", t.c_str()); }
    void error(const std::string& t) override { std::fprintf(stderr, "error: %s\n", t.c_str()); }
    bool ask(const std::string&) override { return true; }
};

nu::StoredPortion portion(int i) {
    nu::StoredPortion p;
    p.description = "Food item " + std::to_string(i) + ", raw, with a description of usual length";
    for (std::size_t n = 0; n < nu::kNutrientCount; ++n) p.values.amount[n] = 0.37 * static_cast<double>(n + i);
    p.values.glycemicLoad = 4.2;
    p.portionUnit = "cup";
    p.units = 1.5;
    p.grams = 150;
    p.composition = nu::singleItemComposition(p.description);
    return p;
}

// The generated 20-year history, and thirty meal plans of six meals of five items and thirty
// recipes of eight ingredients, as a long-time user would have.
struct Fixture {
    std::optional<store::UserFile> file;
    std::int64_t intakeRows = 0;

    explicit Fixture(bool indexed) {
        const auto original = bench::userFileWithHistory("Eater", 20);
        auto path = original;
        if (!indexed) {
            path = original.parent_path() / "EaterWithoutIndex.kvu";
            std::filesystem::copy_file(original, path, std::filesystem::copy_options::overwrite_existing);
        }
        file.emplace(store::UserFile::open(path));
        store::Database& db = file->db();
        Quiet quiet;
        {
            auto count = db.prepare("SELECT COUNT(*) FROM UserIntakeTracking");
            count.step();
            intakeRows = count.integer(0);
        }
        // The copy has the plans, the recipes and the index of the screen's file; it drops the index.
        if (!indexed) {
            db.executeScript(std::string("DROP INDEX IF EXISTS ") + nu::kIntakeRecNoIndex);
            return;
        }
        if (!nu::ensureIntakeIndex(db)) std::exit(1);
        int item = 0;
        for (int p = 1; p <= 30; ++p) {
            const std::string plan = "Plan " + std::to_string(p);
            if (nu::createNamed(db, nu::Collection::MealPlans, plan, base::dayNumber(kToday), quiet) !=
                nu::NameOutcome::Done)
                std::exit(1);
            for (const auto& meal : nu::kMeals)
                for (int i = 0; i < 5; ++i) nu::addMealItem(db, plan, meal, portion(item++), quiet);
        }
        for (int r = 1; r <= 30; ++r) {
            const std::string recipe = "Recipe " + std::to_string(r);
            nu::createNamed(db, nu::Collection::Recipes, recipe, 0, quiet);
            for (int i = 0; i < 8; ++i) nu::addIngredient(db, recipe, portion(item++), quiet);
        }
    }
    store::Database& db() { return file->db(); }
};

// The file as the nutrition screen leaves it, or (indexed false) a copy without the RecNo
// index; the first is made first.
Fixture& fixture(bool indexed = true) {
    static Fixture screen(true);
    if (indexed) return screen;
    static Fixture withoutIndex(false);
    return withoutIndex;
}

void counters(benchmark::State& state) {
    state.counters["intake rows"] = static_cast<double>(fixture().intakeRows);
}

std::vector<nu::StoredPortion> lunch(store::Database& db) {
    Quiet quiet;
    auto items = nu::mealItems(db, kPlan, kMealCode, quiet);
    if (!items || items->empty()) std::exit(1);
    return *items;
}

// ---- recording a whole meal and undoing it ----

void BM_RecordWholeMeal(benchmark::State& state) {
    store::Database& db = fixture(state.range(0) != 0).db();
    const auto meal = lunch(db);
    const double day = base::dayNumber(kToday);
    Quiet quiet;
    nu::IntakeRecorder recorder;
    for (auto _ : state) {
        if (!recorder.recordMeal(db, meal, day, "Lunch", kPlan, quiet)) std::exit(1);
        state.PauseTiming();
        recorder.undo(db, nu::IntakeRecorder::Place::MealPlan, quiet);
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(meal.size());
    counters(state);
}
BENCHMARK(BM_RecordWholeMeal)->Arg(1)->Arg(0)->ArgName("index")->Unit(benchmark::kMillisecond);

void BM_UndoWholeMeal(benchmark::State& state) {
    store::Database& db = fixture(state.range(0) != 0).db();
    const auto meal = lunch(db);
    const double day = base::dayNumber(kToday);
    Quiet quiet;
    nu::IntakeRecorder recorder;
    for (auto _ : state) {
        state.PauseTiming();
        recorder.recordMeal(db, meal, day, "Lunch", kPlan, quiet);
        state.ResumeTiming();
        if (!recorder.undo(db, nu::IntakeRecorder::Place::MealPlan, quiet)) std::exit(1);
    }
    counters(state);
}
BENCHMARK(BM_UndoWholeMeal)->Arg(1)->Arg(0)->ArgName("index")->Unit(benchmark::kMillisecond);

// The statements of the recording, then of its undo, each in its own transaction.
void BM_RecordAndUndoBareStatements(benchmark::State& state) {
    store::Database& db = fixture(state.range(0) != 0).db();
    const auto meal = lunch(db);
    const double day = base::dayNumber(kToday);
    std::string insert = "INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, GL_g";
    std::string marks = "?, ?, ?, ?";
    for (const auto& n : nu::kNutrientSet) {
        insert += ", " + std::string(n.portionColumn);
        marks += ", ?";
    }
    insert += ", Portion, PortionSize, PortionSize_g) VALUES (" + marks + ", ?, ?, ?)";
    for (auto _ : state) {
        std::vector<std::pair<std::int64_t, std::int64_t>> rows;
        {
            store::Transaction tx(db);
            std::int64_t recNo = db.nextRecNo("UserIntakeTracking");
            auto st = db.prepare(insert);
            auto id = db.prepare("SELECT last_insert_rowid()");
            for (const auto& item : meal) {
                st.reset();
                st.bind(1, recNo).bind(2, day).bind(3, item.description).bind(4, item.values.glycemicLoad);
                int i = 5;
                for (double v : item.values.amount) st.bind(i++, v);
                st.bind(i, item.portionUnit).bind(i + 1, item.units).bind(i + 2, item.grams);
                st.run();
                id.reset();
                id.step();
                rows.emplace_back(id.integer(0), recNo++);
            }
            tx.commit();
        }
        {
            store::Transaction tx(db);
            auto del = db.prepare("DELETE FROM UserIntakeTracking WHERE rowid = ? AND RecNo = ?");
            for (auto [row, recNo] : rows) {
                del.reset();
                del.bind(1, row).bind(2, recNo);
                del.run();
            }
            tx.commit();
        }
    }
    counters(state);
}
BENCHMARK(BM_RecordAndUndoBareStatements)->Arg(1)->Arg(0)->ArgName("index")->Unit(benchmark::kMillisecond);

// The number the Part's statement would read ("SELECT * ... ORDER BY RecNo", the last row),
// alone: the part of a recording that grows with the history.
void BM_NextIntakeNumberBareStatement(benchmark::State& state) {
    store::Database& db = fixture(state.range(0) != 0).db();
    for (auto _ : state) benchmark::DoNotOptimize(db.nextRecNo("UserIntakeTracking"));
    counters(state);
}
BENCHMARK(BM_NextIntakeNumberBareStatement)->Arg(1)->Arg(0)->ArgName("index")->Unit(benchmark::kMillisecond);

// The one-time cost of the first opening of the nutrition screen on a file without the index.
void BM_CreateIntakeIndex(benchmark::State& state) {
    store::Database& db = fixture(false).db();
    for (auto _ : state) {
        if (!nu::ensureIntakeIndex(db)) state.SkipWithError("index not made");
        state.PauseTiming();
        db.executeScript(std::string("DROP INDEX ") + nu::kIntakeRecNoIndex);
        state.ResumeTiming();
    }
    counters(state);
}
BENCHMARK(BM_CreateIntakeIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- opening a meal plan or a recipe ----

// What the details view reads: the plan list of its selector, the plan's row, one meal's items.
void BM_OpenMealPlan(benchmark::State& state) {
    store::Database& db = fixture().db();
    Quiet quiet;
    for (auto _ : state) {
        auto names = nu::listNames(db, nu::Collection::MealPlans, quiet);
        auto plan = nu::openPlan(db, kPlan, quiet);
        auto items = nu::mealItems(db, kPlan, kMealCode, quiet);
        if (!names || !plan || !items) std::exit(1);
        benchmark::DoNotOptimize(items->data());
    }
    counters(state);
}
BENCHMARK(BM_OpenMealPlan)->Unit(benchmark::kMillisecond);

void BM_OpenMealPlanBareStatements(benchmark::State& state) {
    store::Database& db = fixture().db();
    for (auto _ : state) {
        auto names = db.prepare("SELECT DISTINCT MenuNo FROM UserMenuName ORDER BY MenuNo");
        while (names.step()) {
        }
        auto plan = db.prepare("SELECT * FROM UserMenuName WHERE MenuNo = ?");
        plan.bind(1, kPlan);
        while (plan.step()) {
        }
        auto items = db.prepare("SELECT * FROM UserFoodMenu WHERE MenuNo = ? AND MealCode = ? ORDER BY Description");
        items.bind(1, kPlan).bind(2, kMealCode);
        while (items.step()) {
        }
    }
    counters(state);
}
BENCHMARK(BM_OpenMealPlanBareStatements)->Unit(benchmark::kMillisecond);

void BM_OpenRecipe(benchmark::State& state) {
    store::Database& db = fixture().db();
    Quiet quiet;
    for (auto _ : state) {
        auto names = nu::listNames(db, nu::Collection::Recipes, quiet);
        auto recipe = nu::openRecipe(db, kRecipe, quiet);
        auto items = nu::recipeIngredients(db, kRecipe, quiet);
        if (!names || !recipe || !items) std::exit(1);
        benchmark::DoNotOptimize(items->data());
    }
    counters(state);
}
BENCHMARK(BM_OpenRecipe)->Unit(benchmark::kMillisecond);

void BM_OpenRecipeBareStatements(benchmark::State& state) {
    store::Database& db = fixture().db();
    for (auto _ : state) {
        auto names = db.prepare("SELECT DISTINCT RecipeNo FROM UserRecipeName ORDER BY RecipeNo");
        while (names.step()) {
        }
        auto recipe = db.prepare("SELECT * FROM UserRecipeName WHERE RecipeNo = ?");
        recipe.bind(1, kRecipe);
        while (recipe.step()) {
        }
        auto items = db.prepare("SELECT * FROM  UserFoodComposition WHERE RecipeNo = ? ORDER BY Description");
        items.bind(1, kRecipe);
        while (items.step()) {
        }
    }
    counters(state);
}
BENCHMARK(BM_OpenRecipeBareStatements)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
