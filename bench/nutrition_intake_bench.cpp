// The nutrition screen's work on a user file holding twenty years of history (over 150,000
// intake rows): recording a whole meal as intake, undoing it, opening a daily meal plan or a
// recipe, copying a week of intake to a day, and the Recently Eaten and Often Eaten groups,
// each beside the bare statements it runs. The budget of each operation is 50 ms (30 ms for
// the two groups).
//
// A recording takes the next RecNo as the last one in RecNo order plus 1. A log-in gives the
// intake table an index on RecNo (store::ensureUserIndexes); the
// benchmarks run on the file as a log-in leaves it (index:1) and on a copy without that index
// (index:0), where that one read scans the whole history.

#include "base/Messages.h"
#include "nutrition/Browser.h"
#include "nutrition/Collections.h"
#include "nutrition/EatenFoods.h"
#include "nutrition/FoodCatalogue.h"
#include "nutrition/Intake.h"
#include "nutrition/IntakeCopies.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Recipes.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/IntakeTotals.h"
#include "store/UserIndexes.h"
#include "store/UserFile.h"
#include "store/UserSchema.h"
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
            db.executeScript(std::string("DROP INDEX IF EXISTS ") + std::string("UserIntakeTracking_RecNo"));
            return;
        }
        if (!store::ensureUserIndexes(db)) std::exit(1);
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
        if (!store::ensureUserIndexes(db)) state.SkipWithError("index not made");
        state.PauseTiming();
        db.executeScript(std::string("DROP INDEX ") + std::string("UserIntakeTracking_RecNo"));
        state.ResumeTiming();
    }
    counters(state);
}
BENCHMARK(BM_CreateIntakeIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- copying intake to another day, and the foods eaten lately ----

// The 84 items of the last week of the history (twelve a day), as the detailed list passes them.
std::vector<std::int64_t> weekOfItems(store::Database& db) {
    std::vector<std::int64_t> ids;
    auto st = db.prepare("SELECT rowid FROM UserIntakeTracking WHERE LoginDate = ? ORDER BY RecNo LIMIT 12");
    for (int d = 0; ids.size() < 84 && d < 60; ++d) {
        st.reset();
        st.bind(1, base::dayNumber(bench::kHistoryLastDay) - d);
        while (st.step() && ids.size() < 84) ids.push_back(st.integer(0));
    }
    if (ids.size() != 84) std::exit(1);
    return ids;
}

// The copies go again between iterations, with the totals of their day.
void removeCopies(store::Database& db, const std::vector<nu::WrittenRow>& rows, int day) {
    store::Transaction tx(db);
    for (const auto& r : rows) db.execute("DELETE FROM UserIntakeTracking WHERE rowid = ?", {r.rowId});
    store::refreshIntakeTotals(db, day, day);
    tx.commit();
}

void BM_CopyWeekOfIntake(benchmark::State& state) {
    store::Database& db = fixture().db();
    const auto ids = weekOfItems(db);
    const int today = base::dayNumber(kToday);
    for (auto _ : state) {
        const auto written = nu::copyIntakeRows(db, ids, today);
        state.PauseTiming();
        removeCopies(db, written, today);
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(ids.size());
    counters(state);
}
BENCHMARK(BM_CopyWeekOfIntake)->Unit(benchmark::kMillisecond);

// The same rows copied by one bare INSERT ... SELECT of the same columns, in one transaction,
// without the record order, the next number or the totals.
void BM_CopyWeekBareStatement(benchmark::State& state) {
    store::Database& db = fixture().db();
    const auto ids = weekOfItems(db);
    const int today = base::dayNumber(kToday);
    std::string columns;
    for (const auto& f : store::userTable("UserIntakeTracking").fields)
        if (f.name != "RecNo" && f.name != "LoginDate") columns += ", " + f.name;
    const std::string sql = "INSERT INTO UserIntakeTracking (RecNo, LoginDate" + columns + ") SELECT RecNo + 1000000, ?" +
                            columns + " FROM UserIntakeTracking WHERE rowid = ?";
    for (auto _ : state) {
        std::vector<nu::WrittenRow> written;
        {
            store::Transaction tx(db);
            auto st = db.prepare(sql);
            for (const auto id : ids) {
                st.reset();
                st.bind(1, today).bind(2, id);
                st.run();
                written.push_back({db.lastInsertRowId(), 0});
            }
            tx.commit();
        }
        state.PauseTiming();
        removeCopies(db, written, today);
        state.ResumeTiming();
    }
    counters(state);
}
BENCHMARK(BM_CopyWeekBareStatement)->Unit(benchmark::kMillisecond);

void BM_RecentlyEaten(benchmark::State& state) {
    store::Database& db = fixture().db();
    for (auto _ : state) benchmark::DoNotOptimize(nu::recentlyEaten(db, base::dayNumber(kToday)).size());
    counters(state);
}
BENCHMARK(BM_RecentlyEaten)->Unit(benchmark::kMillisecond);

void BM_OftenEaten(benchmark::State& state) {
    store::Database& db = fixture().db();
    for (auto _ : state) benchmark::DoNotOptimize(nu::oftenEaten(db, base::dayNumber(kToday)).size());
    counters(state);
}
BENCHMARK(BM_OftenEaten)->Unit(benchmark::kMillisecond);

// The plain statements that give the two lists' foods over the whole history: each food's last
// day, and the counts of the 90 days, grouped by the engine.
void BM_EatenBareQueries(benchmark::State& state) {
    store::Database& db = fixture().db();
    const int today = base::dayNumber(kToday);
    for (auto _ : state) {
        auto recent = db.prepare("SELECT Description, MAX(LoginDate) AS Last FROM UserIntakeTracking "
                                 "WHERE LoginDate <= ? GROUP BY Description ORDER BY Last DESC LIMIT 50");
        recent.bind(1, today);
        while (recent.step()) {
        }
        auto often = db.prepare("SELECT Description, COUNT(*) AS Times FROM UserIntakeTracking WHERE LoginDate > ? "
                                "AND LoginDate <= ? GROUP BY Description ORDER BY Times DESC LIMIT 50");
        often.bind(1, today - 90).bind(2, today);
        while (often.step()) {
        }
    }
    counters(state);
}
BENCHMARK(BM_EatenBareQueries)->Unit(benchmark::kMillisecond);

// Both groups as the browser opens them: the rows, then each food found again among the
// 8,789 foods of the database (read once, kept by the browser) and the customized list.
void BM_EatenGroupsOpened(benchmark::State& state) {
    store::Database& db = fixture().db();
    static auto fdb = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
    nu::Browser browser(&fdb, 1, &db, false);
    browser.setToday(base::dayNumber(kToday));
    browser.enter();
    if (!browser.selectMainGroup("Vegetables") || !browser.selectSubGroup(nu::kRecentlyEaten)) std::exit(1);
    browser.back();
    for (auto _ : state) {
        if (!browser.selectSubGroup(nu::kRecentlyEaten)) std::exit(1);
        browser.back();
        if (!browser.selectSubGroup(nu::kOftenEaten)) std::exit(1);
        benchmark::DoNotOptimize(browser.rows().size());
        browser.back();
    }
    counters(state);
}
BENCHMARK(BM_EatenGroupsOpened)->Unit(benchmark::kMillisecond);

// The browser's one-time reading of every food of the database (at its first search or group).
void BM_ReadAllDatabaseFoods(benchmark::State& state) {
    static auto fdb = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
    for (auto _ : state) benchmark::DoNotOptimize(nu::databaseFoods(fdb, 1).size());
}
BENCHMARK(BM_ReadAllDatabaseFoods)->Unit(benchmark::kMillisecond);

// A keystroke of the first page's search over the 8,789 foods and 400 customized foods, beside
// the word search alone over the same descriptions.
void BM_FirstPageSearchKeystroke(benchmark::State& state) {
    static const auto foods = [] {
        auto fdb = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
        auto database = nu::databaseFoods(fdb, 1);
        std::vector<nu::PlacedFood> custom;
        for (int i = 0; i < 400; ++i) custom.push_back({database[static_cast<std::size_t>(i) * 21].item, true, "custom"});
        return nu::FoodCatalogue(std::move(custom), std::move(database));
    }();
    const std::string word = "chicken";
    std::size_t k = 0;
    for (auto _ : state) {
        const std::size_t n = k++ % word.size() + 1;
        benchmark::DoNotOptimize(foods.matches(word.substr(0, n)).size());
    }
    state.counters["foods"] = static_cast<double>(foods.size());
}
BENCHMARK(BM_FirstPageSearchKeystroke)->Unit(benchmark::kMillisecond);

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
