// Reports over the benchmarks' generated 20-year user file (with its LoginDate indexes, as a
// log-in leaves it), to which an exercise program, a
// recipe, a daily meal plan and a customized food list of some 520 items (about 100 Letter
// pages) are added: the food list built and written as PDF beside the bare SQL that reads it,
// and the opening of each report's preview up to its first page beside the preview of a
// one-line report.

#include "base/Dates.h"
#include "exercise/Planner.h"
#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "gui/history/HistoryChart.h"
#include "gui/reports/FormPrintPreview.h"
#include "gui/reports/ReportPages.h"
#include "nutrition/Collections.h"
#include "nutrition/CustomFoods.h"
#include "nutrition/DietaryReferences.h"
#include "nutrition/FoodRows.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Portion.h"
#include "nutrition/Recipes.h"
#include "history/IntakeHistory.h"
#include "reports/ExerciseSheets.h"
#include "reports/HistoryReports.h"
#include "reports/NutritionReports.h"
#include "reports/ProfileReport.h"
#include "store/Database.h"
#include "store/UserFile.h"
#include "store/UserIndexes.h"
#include "support/Memory.h"
#include "support/UserFiles.h"
#include "users/ProfileStore.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace store = kestrova::store;
namespace nu = kestrova::nutrition;
namespace reports = kestrova::reports;
namespace gui = kestrova::gui;
using namespace kestrova;

namespace {

// The number of customized foods that build appends to the user file. The food list reports and
// the bare SQL read all of them, so their timings grow with it.
constexpr int kFoodListItems = 520;

// Message sink for the library calls. It drops information, prints warnings and errors to stderr
// so a failed setup step still shows, and answers yes to every question so no step waits on a
// prompt.
struct Quiet : base::Messages {
    void inform(const std::string&) override {}
    void warn(const std::string& t) override { std::fprintf(stderr, "%s\n", t.c_str()); }
    void error(const std::string& t) override { std::fprintf(stderr, "%s\n", t.c_str()); }
    bool ask(const std::string&) override { return true; }
};

// Builds a stored portion whose every nutrient scales with its grams as grams × (0.01 + 0.001 ×
// index), so 80 g gives 0.8 for nutrient 0 and 1.6 for nutrient 10. Energy and glycemic load are
// then set on their own: 80 g gives energy 112 and glycemic load 2.
nu::StoredPortion portion(const std::string& description, double grams) {
    nu::StoredPortion p;
    p.description = description;
    for (std::size_t i = 0; i < nu::kNutrientCount; ++i) p.values.amount[i] = grams * (0.01 + 0.001 * i);
    // Set after the loop so it overrides the loop's value for the Energy slot.
    p.values[nu::Energy] = grams * 1.4;
    p.values.glycemicLoad = grams / 40;
    p.portionUnit = "serving";
    p.units = 1;
    p.grams = grams;
    return p;
}

// State shared by every benchmark. The file is optional because it can only be opened inside
// build, and user is derived from profile, so build must fill profile first.
struct Fixture {
    std::optional<store::UserFile> file;
    users::UserProfile profile;
    reports::ReportUser user;
    nu::FoodItem foodItem;
};

// Fills the fixture in dependency order. It opens the user file, indexes it, then adds the
// program, recipe, meal plan and foods before the profile and report user are read from it.
void build(Fixture& x) {
    x.file = store::UserFile::open(bench::userFileWithHistory("reports20", 20));
    store::Database& db = x.file->db();
    // Its LoginDate indexes, as a log-in leaves them.
    store::ensureUserIndexes(db);
    Quiet q;
    // The program must exist and have its start date before any exercise is added to it.
    exercise::createProgram(db, "Strength", {2026, 11, 30}, q);
    exercise::setStartDate(db, "Strength", {2026, 11, 30}, q);
    // Three entries per day text, the first cardio and the other two weight training, so each
    // day's sheet has both kinds.
    for (const auto day : exercise::kDayTexts)
        for (int i = 0; i < 3; ++i) {
            auto e = exercise::newEntry(i == 0 ? exercise::kCardio : exercise::kWeightTraining);
            e.activity = "Exercise " + std::to_string(i + 1);
            e.setsMin = 3;
            e.setsMax = 4;
            e.repsMin = 8;
            e.repsMax = 12;
            e.weightKg = 40;
            e.instructions = "Steady and controlled, full range of motion.";
            exercise::addExercise(db, "Strength", day, e, q);
        }
    nu::createNamed(db, nu::Collection::Recipes, "Stew", base::dayNumber({2026, 11, 30}), q);
    // Eight ingredients of 80 to 87 g, so the ingredient preview below always finds one at
    // front().
    for (int i = 0; i < 8; ++i) nu::addIngredient(db, "Stew", portion("Ingredient " + std::to_string(i), 80 + i), q);
    nu::createNamed(db, nu::Collection::MealPlans, "Plan", base::dayNumber({2026, 11, 30}), q);
    // i % 6 cycles through the first six meals, giving each of them two of the twelve items.
    for (int i = 0; i < 12; ++i)
        nu::addMealItem(db, "Plan", nu::kMeals[static_cast<std::size_t>(i % 6)], portion("Item " + std::to_string(i), 100), q);
    // One transaction around the 520 appends makes them a single commit rather than one per row.
    store::Transaction tx(db);
    for (int i = 0; i < kFoodListItems; ++i) {
        nu::CaptureRecord r;
        // Numbering from 1000 keeps every description at four digits: 1000 to 1519. Sorting by
        // description therefore keeps insertion order.
        r.description = "Customized food " + std::to_string(1000 + i);
        // The per-100 g values cycle with different periods. For example, i = 299 gives energy 399
        // and i = 300 wraps back to 100.
        r.per100g[nu::Energy] = 100 + i % 300;
        r.per100g[nu::Carbohydrate] = 10 + i % 40;
        r.per100g[nu::Fiber] = i % 6;
        r.per100g[nu::Protein] = 2 + i % 20;
        r.per100g[nu::TotalFat] = 1 + i % 15;
        r.gi = 30 + i % 50;
        r.portionUnit = "cup";
        r.gramsPerUnit = 100 + i % 150;
        r.composition = "Single Food Item:\n  " + r.description + "\n";
        nu::appendFood(db, r);
    }
    tx.commit();
    users::loadProfile(db, x.profile, q);
    nu::DietaryReferenceSet refs;
    nu::setDietaryReferences(refs, x.profile.gender, 40);
    x.user = reports::namedReportUser("reports20", x.profile, refs, {2026, 12, 1}, false, false);
    // Keeps the first customized food for the single-item preview; the list holds 520 rows, so
    // front() has an element.
    x.foodItem = nu::readCustomFoodList(db).front();
}

// Lazily builds the shared fixture once. The comma expression runs build(f) during the one-time
// initialisation of the local static, and later calls return the same object.
Fixture& fixture() {
    static Fixture f;
    static const bool built = (build(f), true);
    (void)built;
    return f;
}

// Shorthand for the fixture's database, building the fixture first if needed.
store::Database& db() { return fixture().file->db(); }

void BM_FoodList100Pages_BuiltAndWrittenAsPdf(benchmark::State& state) {
    // The process id in the name keeps concurrent runs from writing to the same temporary PDF.
    const QString out = QDir::temp().filePath(QStringLiteral("kestrova-bench-foodlist-%1.pdf").arg(::getpid()));
    int pages = 0;
    for (auto _ : state) {
        Quiet q;
        const auto report = reports::foodListReport(db(), false, fixture().user, q);
        const gui::ReportPages laid(*report, gui::Paper::Letter);
        if (!laid.writePdf(out)) state.SkipWithError("the PDF could not be written");
        // Only the last iteration's page count is kept and reported as a counter.
        pages = laid.pageCount();
    }
    // Removed after the loop, so only the final write remains to be deleted.
    QFile::remove(out);
    state.counters["pages"] = pages;
}

// Every column of every customized food, as the report reads them.
void BM_FoodList_BareSql(benchmark::State& state) {
    for (auto _ : state) {
        // Preparing the statement inside the loop times its compilation along with the reads.
        auto st = db().prepare("SELECT * FROM UserFoods ORDER BY Description");
        double sum = 0;
        // Every column of every row is fetched as a number and summed, text columns included. The
        // sum exists only so DoNotOptimize keeps the reads from being optimised away.
        while (st.step())
            for (int c = 0; c < st.columnCount(); ++c) sum += st.real(c);
        benchmark::DoNotOptimize(sum);
    }
}

// The preview of a report up to its first page: the report built from the user file, laid out
// on pages and its first page drawn in the window.
void openPreview(benchmark::State& state, const std::function<std::optional<reports::Report>()>& build) {
    // Each iteration builds a fresh report, because FormPrintPreview takes it by move.
    for (auto _ : state) {
        auto report = build();
        // A builder that yields no report ends the benchmark with an error instead of timing an
        // empty preview.
        if (!report) {
            state.SkipWithError("no report");
            break;
        }
        gui::FormPrintPreview preview(std::move(*report), gui::Paper::Letter, QDir::tempPath());
        // Passing the current page to DoNotOptimize keeps construction and the first page from
        // being discarded as unused.
        benchmark::DoNotOptimize(preview.currentPage());
    }
}

void BM_Preview_OneLineReport(benchmark::State& state) {
    // Built in memory without touching the database, so this timing is the preview's own fixed
    // cost.
    openPreview(state, [] {
        reports::Report r;
        r.title = {"REPORT"};
        r.block().text("One line.");
        return std::optional(r);
    });
}

// One options object built once and shared by both program sheet previews.
const reports::SheetOptions& sheet() {
    static const reports::SheetOptions s{"reports20", false, false};
    return s;
}

void BM_Preview_Profile(benchmark::State& state) {
    openPreview(state, [] { return std::optional(reports::userProfileReport(fixture().profile, "reports20", {2026, 12, 1})); });
}
void BM_Preview_ProgramWeek(benchmark::State& state) {
    openPreview(state, [] {
        Quiet q;
        return reports::programWeekReport(db(), "Strength", sheet(), q);
    });
}
void BM_Preview_ProgramDay(benchmark::State& state) {
    openPreview(state, [] {
        Quiet q;
        // kDayTexts[2] is the third day; build gave every day the same three exercises, so any day
        // has a full sheet.
        return reports::programDayReport(db(), "Strength", exercise::kDayTexts[2], sheet(), q);
    });
}
void BM_Preview_FoodItem(benchmark::State& state) {
    openPreview(state, [] {
        const auto& item = fixture().foodItem;
        // The item comes from the fixture rather than the database, so only the report and the
        // preview are timed.
        return std::optional(reports::foodItemReport(item, nu::computePortion(item, 1.5), nu::ListSource::CustomList, true,
                                                     fixture().user));
    });
}
void BM_Preview_FoodList(benchmark::State& state) {
    openPreview(state, [] {
        Quiet q;
        return reports::foodListReport(db(), false, fixture().user, q);
    });
}
void BM_Preview_RecipeIngredient(benchmark::State& state) {
    openPreview(state, [] {
        Quiet q;
        // Reads the recipe's ingredients on each iteration, so the database read counts in this
        // preview's time.
        const auto ingredients = nu::recipeIngredients(db(), "Stew", q);
        return std::optional(reports::recipeIngredientReport("Stew", ingredients->front(), fixture().user));
    });
}
void BM_Preview_MealItem(benchmark::State& state) {
    openPreview(state, [] {
        Quiet q;
        const auto items = nu::mealItems(db(), "Plan", 1, q);
        // items->front() is one of the plan items build added, with kMeals[0] as its meal.
        return reports::mealItemReport(db(), "Plan", nu::kMeals[0], items->front(), fixture().user, q);
    });
}
void BM_Preview_DietaryAllowances(benchmark::State& state) {
    openPreview(state, [] { return std::optional(reports::dietaryAllowancesReport(1, 40, fixture().user)); });
}
void BM_Preview_Recipe(benchmark::State& state) {
    openPreview(state, [] {
        Quiet q;
        return reports::recipeReport(db(), "Stew", "Simmer.", fixture().user, q);
    });
}
void BM_Preview_Meal(benchmark::State& state) {
    openPreview(state, [] {
        Quiet q;
        return reports::mealReport(db(), "Plan", nu::kMeals[0], fixture().user, q);
    });
}
void BM_Preview_MealPlanFull(benchmark::State& state) {
    openPreview(state, [] {
        Quiet q;
        return reports::mealPlanReport(db(), "Plan", "Eat well.", reports::PlanForm::Full, fixture().user, q);
    });
}
void BM_Preview_MealPlanShort(benchmark::State& state) {
    openPreview(state, [] {
        Quiet q;
        return reports::mealPlanReport(db(), "Plan", "Eat well.", reports::PlanForm::Short, fixture().user, q);
    });
}

// ---------------------------------------------------------------- history reports

history::HistoryPeriod lastDays(int days) {
    history::HistoryPeriod p;
    const int last = base::dayNumber(bench::kHistoryLastDay);
    p.select(last - days + 1, last);
    p.valid = true;
    return p;
}

void BM_IntakeListOneYear_BuiltAndWrittenAsPdf(benchmark::State& state) {
    const QString out = QDir::temp().filePath(QStringLiteral("kestrova-bench-intake-%1.pdf").arg(::getpid()));
    int pages = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        Quiet q;
        // One year of intake as a list report, laid out on Letter pages and written as PDF.
        const auto report = reports::intakeListReport(db(), lastDays(365), fixture().user, q);
        const gui::ReportPages laid(*report, gui::Paper::Letter);
        if (!laid.writePdf(out)) state.SkipWithError("the PDF could not be written");
        pages = laid.pageCount();
        // The number of blocks in the report is reported beside the page count as a second size
        // measure.
        rows = report->blocks.size();
    }
    QFile::remove(out);
    state.counters["pages"] = pages;
    state.counters["blocks"] = static_cast<double>(rows);
}

// The screen's consolidated daily intake of the whole history: its analysis, and its energy
// chart drawn as the panel shows it.
void BM_IntakeDaily20Years_ScreenAnalysisAndChart(benchmark::State& state) {
    for (auto _ : state) {
        // 7305 days is twenty years of 365 days plus five leap days, which takes the range back to
        // the start of the generated history. Both calls return the same range.
        const auto days = history::dailyTotals(db(), lastDays(7305).dayFrom, lastDays(7305).dayTo);
        // Parentless and resized to match the 600 × 300 image, so render draws the whole chart
        // into it.
        gui::HistoryChart chart(nullptr, QStringLiteral("Chart"));
        chart.resize(600, 300);
        chart.setData(history::intakeChart(history::IntakeChart::Energy, days,
                                           history::intakeTargets(fixture().profile), false));
        QImage image(600, 300, QImage::Format_RGB32);
        // The painter is declared after the image, so it is destroyed first and ends painting
        // before the image goes away.
        QPainter painter(&image);
        chart.render(&painter);
    }
}

// The report of the same written as a PDF file, as `kestrova-cli report` writes it: pages per
// second, and the peak memory of the work beside the process's own before it.
void BM_IntakeDaily20Years_WrittenAsPdf(benchmark::State& state) {
    const QString out = QDir::temp().filePath(QStringLiteral("kestrova-bench-daily-%1.pdf").arg(::getpid()));
    int pages = 0;
    long before = 0, peak = 0;
    for (auto _ : state) {
        // The baseline is read before the peak is reset, so before_MiB is the process's size
        // before the work starts.
        before = bench::residentKiB();
        bench::resetPeak();
        Quiet q;
        const auto report = reports::intakeDailyReport(db(), lastDays(7305), history::intakeTargets(fixture().profile),
                                                       reports::DailyForm::Days, fixture().user, q);
        const gui::ReportPages laid(*report, gui::Paper::Letter);
        if (!laid.writePdf(out)) state.SkipWithError("the PDF could not be written");
        pages = laid.pageCount();
        // The highest peak over all iterations is kept; registration fixes a single iteration.
        peak = std::max(peak, bench::peakKiB());
    }
    QFile::remove(out);
    state.counters["pages"] = pages;
    // kIsRate divides the total pages over all iterations by the elapsed time; for example, 800
    // pages in 4 s reports 200 per second.
    state.counters["pages_per_s"] = benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    // The memory helpers return KiB; dividing by 1024 reports MiB.
    state.counters["before_MiB"] = static_cast<double>(before) / 1024;
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
}

// The report of the same: built, laid out and its first page shown in the preview.
void BM_IntakeDaily20Years_Preview(benchmark::State& state) {
    // The whole twenty-year daily report is built and laid out, but only its first page is drawn.
    openPreview(state, [] {
        Quiet q;
        return reports::intakeDailyReport(db(), lastDays(7305), history::intakeTargets(fixture().profile),
                                          reports::DailyForm::Days, fixture().user, q);
    });
}

} // namespace

// Times are in milliseconds and measured as wall-clock time, so time spent writing files and
// painting counts as well as CPU time.
BENCHMARK(BM_IntakeListOneYear_BuiltAndWrittenAsPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IntakeDaily20Years_ScreenAnalysisAndChart)->Unit(benchmark::kMillisecond)->UseRealTime();
// Held to one iteration, so the memory counters describe a single build and write of the
// twenty-year report.
BENCHMARK(BM_IntakeDaily20Years_WrittenAsPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_IntakeDaily20Years_Preview)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FoodList100Pages_BuiltAndWrittenAsPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FoodList_BareSql)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_OneLineReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_Profile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_ProgramWeek)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_ProgramDay)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_FoodItem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_FoodList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_RecipeIngredient)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_MealItem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_DietaryAllowances)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_Recipe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_Meal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_MealPlanFull)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_MealPlanShort)->Unit(benchmark::kMillisecond)->UseRealTime();

// The preview is a window and charts need the application object: offscreen, no display.
int main(int argc, char** argv) {
    // Set before QApplication is constructed, since the platform plugin is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before benchmark::Initialize; both read the command-line arguments.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    fixture();   // the user file is made before any timing
    // Runs only the benchmarks selected by any filter given on the command line.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
