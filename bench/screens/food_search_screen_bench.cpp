// The food browser's searches and the eaten groups, keystroke or press until the window has
// painted what changed, each beside the core work alone in the same run:
// - the search box of the abbreviated food list (every sub group, 3,404 items), beside the
//   filter alone over the same descriptions and texts; "chicken" typed and taken back letter by
//   letter, one keystroke an iteration;
// - on the 20-year user file with 400 customized foods: the first page's search over every
//   food (8,789 + 400) the same way, beside the word search alone over the same foods;
//   "Recently Eaten" and "Often Eaten" opened from the sub group list, beside the reading of
//   their rows alone and the plain grouped statements; and a week of intake (84 items) copied
//   from the detailed intake list to a day, from the press of "Copy" in its dialog until the
//   list shows the day, beside the core copy alone.

#include "app/Modules.h"
#include "base/Dates.h"
#include "gui/common/MessageBox.h"
#include "nutrition/EatenFoods.h"
#include "nutrition/FoodCatalogue.h"
#include "nutrition/FoodRows.h"
#include "nutrition/FoodSearch.h"
#include "nutrition/IntakeCopies.h"
#include "session/AppState.h"
#include "session/LoggedInUser.h"
#include "session/Session.h"
#include "session/UserFileAccess.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/IntakeTotals.h"
#include "support/LoggedIn.h"
#include "support/Screens.h"
#include "support/UserFiles.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kestrova;
using bench::child;

constexpr const char* kMainGroup = "ABBREVIATED USDA FOOD LIST";
constexpr const char* kTable = "1_AbbreviatedFoodList";
const std::string kWord = "chicken";

// The search text after keystroke k of the cycle: the word typed, then erased.
std::string textAfter(std::size_t k) {
    const std::size_t n = kWord.size();
    k %= 2 * n;
    return kWord.substr(0, k < n ? k + 1 : 2 * n - 1 - k);
}

session::AppState& anonymous() {
    static session::AppState* s = [] {
        auto* state = new session::AppState();
        state->programFolder = KESTROVA_PROGRAM_DIR;
        state->countryEdition = 1;
        state->anonymous = true;
        if (!store::loadKeySetting(KESTROVA_PROGRAM_DIR) || !session::openFoodDatabase(*state)) std::abort();
        return state;
    }();
    return *s;
}

// Counts the paints of a widget: a keystroke whose list was not painted measured nothing.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The time of each iteration, for the median and the 90th percentile beside the mean.
// On a machine shared with other work the thread's own processor time tells the work apart
// from the waiting: both are given.
struct Spread {
    std::vector<double> ms, cpuMs;
    std::chrono::steady_clock::time_point started;
    double cpuStarted = 0;
    static double threadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    void start() {
        started = std::chrono::steady_clock::now();
        cpuStarted = threadCpuMs();
    }
    void stop() {
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        cpuMs.push_back(threadCpuMs() - cpuStarted);
    }
    static void put(benchmark::State& state, std::vector<double>& v, const std::string& name) {
        if (v.empty()) return;
        std::sort(v.begin(), v.end());
        state.counters["median " + name] = v[v.size() / 2];
        state.counters["p90 " + name] = v[std::min(v.size() - 1, v.size() * 9 / 10)];
    }
    void report(benchmark::State& state) {
        put(state, ms, "ms");
        put(state, cpuMs, "cpu ms");
    }
};

// The nutrition screen as the console opens it, browsed by keyboard to every sub group of the
// abbreviated list, painted.
std::unique_ptr<QDialog> openOnAbbreviatedList() {
    std::unique_ptr<QDialog> form(gui::createModuleScreen(gui::Module::Nutrition, anonymous(), nullptr));
    if (!form) std::abort();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) std::abort();
    auto* mains = child<QListWidget>(form.get(), "DBGridMainGroups");
    const auto found = mains->findItems(QString::fromLatin1(kMainGroup), Qt::MatchExactly);
    if (found.isEmpty()) std::abort();
    mains->setCurrentItem(found.first());
    mains->setFocus();
    QTest::keyClick(mains, Qt::Key_Return);
    auto* subs = child<QListWidget>(form.get(), "DBGridSubGroups");
    subs->setCurrentRow(0);  // every sub group
    subs->setFocus();
    QTest::keyClick(subs, Qt::Key_Return);
    QCoreApplication::processEvents();
    form->grab();
    return form;
}

// What the user waits for: the key pressed in the search box, then the window's own repaint of
// what changed (the posted update request is handled by processEvents on this platform).
void BM_SearchKeystroke_ToScreen(benchmark::State& state) {
    auto form = openOnAbbreviatedList();
    auto* search = child<QLineEdit>(form.get(), "EditSearch");
    auto* items = child<QListView>(form.get(), "DBGridFoodItems");
    const int listed = items->model()->rowCount();
    search->setFocus();
    QCoreApplication::processEvents();
    PaintCounter counter;
    items->viewport()->installEventFilter(&counter);
    std::size_t k = 0;
    Spread spread;
    for (auto _ : state) {
        spread.start();
        const std::size_t typed = textAfter(k).size(), before = k == 0 ? 0 : textAfter(k - 1).size();
        if (k % (2 * kWord.size()) == 0) QTest::keyClick(search, kWord[0]);
        else if (typed > before) QTest::keyClick(search, kWord[typed - 1]);
        else QTest::keyClick(search, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        spread.stop();
        ++k;
    }
    spread.report(state);
    if (search->text().toStdString() != textAfter(k - 1)) state.SkipWithError("the typed text went astray");
    if (counter.paints < static_cast<int>(k)) state.SkipWithError("the list was not painted on every keystroke");
    state.counters["listed"] = listed;
    state.counters["paints/key"] = static_cast<double>(counter.paints) / static_cast<double>(k);
}

// The same keystrokes with the whole window painted afterwards, as a screenshot paints it.
void BM_SearchKeystroke_WholeWindowPainted(benchmark::State& state) {
    auto form = openOnAbbreviatedList();
    auto* search = child<QLineEdit>(form.get(), "EditSearch");
    std::size_t k = 0;
    for (auto _ : state) {
        search->setText(QString::fromStdString(textAfter(k++)));
        QCoreApplication::processEvents();
        form->grab();
    }
}

std::vector<std::string> abbreviatedDescriptions() {
    std::vector<std::string> out;
    for (auto& item : nutrition::allFoodItems(*anonymous().foodDatabase, kTable)) out.push_back(std::move(item.description));
    return out;
}

// The baseline: the core filter alone over the same descriptions, the same texts.
void BM_SearchFilter_Baseline(benchmark::State& state) {
    const nutrition::FoodSearch search(abbreviatedDescriptions());
    std::size_t k = 0;
    Spread spread;
    for (auto _ : state) {
        spread.start();
        benchmark::DoNotOptimize(search.matches(textAfter(k++)));
        spread.stop();
    }
    spread.report(state);
    state.counters["listed"] = static_cast<double>(search.size());
}

BENCHMARK(BM_SearchFilter_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchKeystroke_ToScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchKeystroke_WholeWindowPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the 20-year user: the first page's search, the eaten groups, a week copied

constexpr std::size_t kCustomFoods = 400;

// The 20-year user with 400 customized foods copied from the food database.
session::AppState& loggedIn() {
    static session::AppState& s = [] () -> session::AppState& {
        session::AppState& state = bench::loggedInWithHistory();
        bench::NoMessages messages;
        const auto foods = nutrition::databaseFoods(*state.foodDatabase, 1);
        for (std::size_t i = 0; i < kCustomFoods; ++i)
            if (!state.user->foods().copyToCustomList(foods[i * 21].item, messages)) std::abort();
        return state;
    }();
    return s;
}

store::Database& userDb() { return session::userDatabase(*loggedIn().user); }

// The nutrition screen of the logged-in user on the food database's first page, painted.
std::unique_ptr<QDialog> openFirstPage() {
    std::unique_ptr<QDialog> form(gui::createModuleScreen(gui::Module::Nutrition, loggedIn(), nullptr));
    if (!form) std::abort();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) std::abort();
    child<QPushButton>(form.get(), "AdvGlowButtonFoodDatabase")->click();
    QCoreApplication::processEvents();
    form->grab();
    return form;
}

// A keystroke in the first page's search over every food, until the found foods are painted;
// the first letter typed before timing, so that every food is read.
void BM_FirstPageKeystroke_ToScreen(benchmark::State& state) {
    auto form = openFirstPage();
    auto* search = child<QLineEdit>(form.get(), "EditFoodSearch");
    auto* found = child<QListView>(form.get(), "DBGridFoundFoods");
    search->setFocus();
    QTest::keyClick(search, kWord[0]);
    QCoreApplication::processEvents();
    PaintCounter counter;
    found->viewport()->installEventFilter(&counter);
    // Each keystroke from the first letter on: the word typed, then erased back to its first letter.
    const std::size_t n = kWord.size();
    std::size_t k = 0;
    Spread spread;
    for (auto _ : state) {
        spread.start();
        const std::size_t step = k++ % (2 * n - 2);
        if (step < n - 1) QTest::keyClick(search, kWord[step + 1]);
        else QTest::keyClick(search, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        spread.stop();
    }
    spread.report(state);
    if (counter.paints < static_cast<int>(k)) state.SkipWithError("the found foods were not painted on every keystroke");
    state.counters["foods"] = static_cast<double>(nutrition::databaseFoods(*loggedIn().foodDatabase, 1).size() +
                                                  kCustomFoods);
    state.counters["paints/key"] = static_cast<double>(counter.paints) / static_cast<double>(k);
}

// The baseline: the word search alone over the same foods, the same texts.
void BM_FirstPageSearch_Baseline(benchmark::State& state) {
    const nutrition::FoodCatalogue catalogue(nutrition::customFoods(userDb()),
                                             nutrition::databaseFoods(*loggedIn().foodDatabase, 1));
    const std::size_t n = kWord.size();
    std::size_t k = 0;
    Spread spread;
    for (auto _ : state) {
        spread.start();
        const std::size_t step = k++ % (2 * n - 2);
        const std::size_t length = step < n - 1 ? step + 2 : 2 * n - 2 - step;
        benchmark::DoNotOptimize(catalogue.matches(kWord.substr(0, length)).size());
        spread.stop();
    }
    spread.report(state);
    state.counters["foods"] = static_cast<double>(catalogue.size());
}

// How long the screen is held by one slice of reading the foods for the search once the first
// page shows: each pass of the event loop from the page shown until every food is read (the
// first pass, which also lays out and paints the page, apart).
void BM_FirstPageFoodsReadInSlices(benchmark::State& state) {
    double firstPass = 0, longest = 0;
    int slices = 0;
    for (auto _ : state) {
        std::unique_ptr<QDialog> form(gui::createModuleScreen(gui::Module::Nutrition, loggedIn(), nullptr));
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get())) std::abort();
        child<QPushButton>(form.get(), "AdvGlowButtonFoodDatabase")->click();
        for (int pass = 0; pass < 200; ++pass) {
            const auto t0 = std::chrono::steady_clock::now();
            QCoreApplication::processEvents();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (pass == 0) firstPass = std::max(firstPass, ms);
            else longest = std::max(longest, ms);
            if (ms > 1) ++slices;
        }
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["first pass ms"] = firstPass;
    state.counters["longest later pass ms"] = longest;
    state.counters["passes over 1 ms"] = static_cast<double>(slices) / static_cast<double>(state.iterations());
}

// "Recently Eaten" (row 0), "Often Eaten" (1) or, as the baseline, an ordinary sub group (3)
// opened from the sub group list until its foods are painted; Back is not timed.
void BM_EatenGroupOpened_ToScreen(benchmark::State& state) {
    std::unique_ptr<QDialog> form = openFirstPage();
    auto* mains = child<QListWidget>(form.get(), "DBGridMainGroups");
    mains->setCurrentItem(mains->findItems(QStringLiteral("Vegetables"), Qt::MatchExactly).first());
    mains->setFocus();
    QTest::keyClick(mains, Qt::Key_Return);
    auto* subs = child<QListWidget>(form.get(), "DBGridSubGroups");
    auto* items = child<QListView>(form.get(), "DBGridFoodItems");
    QCoreApplication::processEvents();
    // Rows 0 and 1 are the eaten groups; the baseline opens the first sub group of the main
    // group's own (past "-- All Sub Groups --"), the same page without the intake history.
    const int row = static_cast<int>(state.range(0));
    const char* expected = row == 0 ? nutrition::kRecentlyEaten : row == 1 ? nutrition::kOftenEaten : nullptr;
    if (expected && subs->item(row)->text() != QLatin1String(expected)) std::abort();
    PaintCounter counter;
    items->viewport()->installEventFilter(&counter);
    int opened = 0, shown = 0;
    Spread spread;
    for (auto _ : state) {
        spread.start();
        subs->setCurrentRow(row);
        subs->setFocus();
        QTest::keyClick(subs, Qt::Key_Return);
        QCoreApplication::processEvents();
        spread.stop();
        state.PauseTiming();
        if (items->model()->rowCount() == 0 || !items->isVisible()) std::abort();
        shown = items->model()->rowCount();
        ++opened;
        QTest::keyClick(items, Qt::Key_Escape);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    spread.report(state);
    if (counter.paints < opened) state.SkipWithError("the foods were not painted at every opening");
    state.counters["foods"] = shown;
}

// The rows of the two groups read alone (what the press starts with), and the plain grouped
// statements giving the same foods over the whole history.
void BM_EatenGroupRows_Core(benchmark::State& state) {
    const int today = base::dayNumber(bench::kHistoryLastDay);
    Spread spread;
    for (auto _ : state) {
        spread.start();
        benchmark::DoNotOptimize(state.range(0) == 0 ? nutrition::recentlyEaten(userDb(), today).size()
                                                     : nutrition::oftenEaten(userDb(), today).size());
        spread.stop();
    }
    spread.report(state);
}

void BM_EatenGroupsBareGrouped_Baseline(benchmark::State& state) {
    const int today = base::dayNumber(bench::kHistoryLastDay);
    Spread spread;
    for (auto _ : state) {
        spread.start();
        auto st = state.range(0) == 0
                      ? userDb().prepare("SELECT Description, MAX(LoginDate) AS Last FROM UserIntakeTracking "
                                         "WHERE LoginDate <= ? GROUP BY Description ORDER BY Last DESC LIMIT 50")
                      : userDb().prepare("SELECT Description, COUNT(*) AS Times FROM UserIntakeTracking WHERE "
                                         "LoginDate > ? - 90 AND LoginDate <= ? GROUP BY Description ORDER BY Times "
                                         "DESC LIMIT 50");
        st.bind(1, today);
        if (state.range(0) != 0) st.bind(2, today);
        while (st.step()) {
        }
        spread.stop();
    }
    spread.report(state);
}

// ---- a week copied from the detailed intake list

constexpr int kWeekItems = 84;
const int kSourceDay = base::dayNumber(bench::kHistoryLastDay) - 3;
const int kTargetDay = base::dayNumber(bench::kHistoryLastDay);

// The day to copy from holds a week of intake: the 84 items of the seven days before it.
void prepareWeekDay() {
    static const bool done = [] {
        store::Database& db = userDb();
        std::vector<std::int64_t> ids;
        auto st = db.prepare("SELECT rowid FROM UserIntakeTracking WHERE LoginDate = ? ORDER BY RecNo LIMIT 12");
        for (int d = 4; ids.size() < kWeekItems && d < 60; ++d) {
            st.reset();
            st.bind(1, kSourceDay - d);
            while (st.step() && ids.size() < kWeekItems) ids.push_back(st.integer(0));
        }
        if (ids.size() != kWeekItems) std::abort();
        {
            store::Transaction tx(db);
            db.execute("DELETE FROM UserIntakeTracking WHERE LoginDate = ?", {static_cast<double>(kSourceDay)});
            store::refreshIntakeTotals(db, kSourceDay, kSourceDay);
            tx.commit();
        }
        nutrition::copyIntakeRows(db, ids, kSourceDay);
        return true;
    }();
    (void)done;
}

// The copies go again between iterations, with the totals of their day.
void removeRowsAfter(std::int64_t lastRowId) {
    store::Database& db = userDb();
    store::Transaction tx(db);
    db.execute("DELETE FROM UserIntakeTracking WHERE rowid > ?", {lastRowId});
    store::refreshIntakeTotals(db, kTargetDay, kTargetDay);
    tx.commit();
}

std::int64_t lastRowId() {
    auto st = userDb().prepare("SELECT MAX(rowid) FROM UserIntakeTracking");
    st.step();
    return st.integer(0);
}

// From the press of "Copy" in the dialog (the whole day of 84 items, to the history's last
// day, the question answered Yes) until the list shows the copies' day, painted.
void BM_CopyWeek_ToScreen(benchmark::State& state) {
    prepareWeekDay();
    gui::MessageBox::setTestMode(true);
    std::unique_ptr<QDialog> form(gui::createModuleScreen(gui::Module::Results, loggedIn(), nullptr));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) std::abort();
    child<QPushButton>(form.get(), "AdvGlowButtonIntakeTracking")->click();
    QCoreApplication::processEvents();
    const base::CivilDate first = base::civilDate(kSourceDay - 20), last = bench::kHistoryLastDay;
    child<QDateEdit>(form.get(), "DateTimePickerDateFrom")->setDate(QDate(first.year, first.month, first.day));
    child<QDateEdit>(form.get(), "DateTimePickerDateTo")->setDate(QDate(last.year, last.month, last.day));
    QCoreApplication::processEvents();
    child<QPushButton>(form.get(), "AdvGlowButtonIntake1")->click();
    QCoreApplication::processEvents();
    auto* dates = child<QListView>(form.get(), "ListIntakeDates");
    auto* items = child<QListView>(form.get(), "ListIntakeItems");
    auto* copy = child<QPushButton>(form.get(), "AdvGlowButtonIntakeCopy");
    const QString source = QString::fromStdString(base::formatDay(kSourceDay, base::DateStyle::DayMonYear));
    const QString target = QString::fromStdString(base::formatDay(kTargetDay, base::DateStyle::DayMonYear));
    const std::int64_t before = lastRowId();
    int shownItems = 0;
    Spread spread;
    for (auto _ : state) {
        state.PauseTiming();
        int sourceRow = -1;
        for (int r = 0; r < dates->model()->rowCount(); ++r)
            if (dates->model()->index(r, 0).data().toString() == source) sourceRow = r;
        if (sourceRow < 0) std::abort();
        dates->setCurrentIndex(dates->model()->index(sourceRow, 0));
        QCoreApplication::processEvents();
        if (items->model()->rowCount() != kWeekItems) std::abort();
        gui::MessageBox::clearShown();
        gui::MessageBox::queueAnswer(true);
        std::chrono::steady_clock::time_point pressed;
        QTimer::singleShot(0, [&pressed] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != "FormCopyToDate") std::abort();
            child<QDateEdit>(dialog, "DateTimePickerCopyTo")
                ->setDate(QDate(bench::kHistoryLastDay.year, bench::kHistoryLastDay.month, bench::kHistoryLastDay.day));
            child<QRadioButton>(dialog, "RadioButtonCopyDay")->setChecked(true);
            pressed = std::chrono::steady_clock::now();
            child<QPushButton>(dialog, "AdvGlowButtonCopyAccept")->click();
        });
        copy->click();
        QCoreApplication::processEvents();
        const auto shown = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(shown - pressed).count());
        spread.ms.push_back(std::chrono::duration<double, std::milli>(shown - pressed).count());
        if (dates->currentIndex().data().toString() != target) std::abort();
        shownItems = items->model()->rowCount();
        removeRowsAfter(before);
        state.ResumeTiming();
    }
    spread.report(state);
    state.counters["items shown"] = shownItems;
    state.counters["copied"] = kWeekItems;
}

// The core copy alone: the same 84 rows to the same day, in one transaction with its totals.
void BM_CopyWeekCore_Baseline(benchmark::State& state) {
    prepareWeekDay();
    std::vector<std::int64_t> ids;
    auto st = userDb().prepare("SELECT rowid FROM UserIntakeTracking WHERE LoginDate = ? ORDER BY RecNo");
    st.bind(1, kSourceDay);
    while (st.step()) ids.push_back(st.integer(0));
    if (ids.size() != kWeekItems) std::abort();
    const std::int64_t before = lastRowId();
    Spread spread;
    for (auto _ : state) {
        spread.start();
        benchmark::DoNotOptimize(nutrition::copyIntakeRows(userDb(), ids, kTargetDay).size());
        spread.stop();
        state.PauseTiming();
        removeRowsAfter(before);
        state.ResumeTiming();
    }
    spread.report(state);
}

BENCHMARK(BM_FirstPageSearch_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstPageKeystroke_ToScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstPageFoodsReadInSlices)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_EatenGroupsBareGrouped_Baseline)->Arg(0)->Arg(1)->ArgName("often")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EatenGroupRows_Core)->Arg(0)->Arg(1)->ArgName("often")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EatenGroupOpened_ToScreen)->Arg(0)->Arg(1)->Arg(3)->ArgName("row")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyWeekCore_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyWeek_ToScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

} // namespace

int main(int argc, char** argv) {
    // Qt's first window (fonts, style) is not the keystroke's cost.
    // The 20-year user is made at the first benchmark that needs it, before its timing.
    return bench::runScreenBenchmarks(argc, argv, [] { openOnAbbreviatedList().reset(); });
}
