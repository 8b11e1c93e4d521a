// The history screen on the 20-year user file, click to screen: the screen opened as the
// console opens it, beside an empty window of the same size in the common look and the
// utilities screen opened the same way; and an analysis pressed until its page is on screen,
// beside the core call the page makes, in the same run: alone, and right after each press in
// the same situation (pressed again and again, or once on a freshly opened screen after the
// user's pick of a period).
//
// On screen means the pass of the event loop that lays out, paints and flushes the window.
// After each timed run the window's image on the (offscreen) screen is compared with a fresh
// rendering of every widget, so a paint left for later would stop the benchmark instead of
// going untimed.

#include "app/Modules.h"
#include "base/Dates.h"
#include "gui/common/Widgets.h"
#include "session/AppState.h"
#include "session/HistoryRecords.h"
#include "session/LoggedInUser.h"
#include "session/Login.h"
#include "session/Session.h"
#include "support/LoggedIn.h"
#include "support/Screens.h"
#include "support/UserFiles.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <time.h>
#include <vector>

namespace {

using namespace kestrova;
using bench::child;

// The 20-year user logged in once for the run, today the history's last day.
session::AppState& loggedIn() { return bench::loggedInWithHistory(); }

// Twenty years but the first month of the generated history, which ends on kHistoryLastDay.
constexpr base::CivilDate kFirst{2007, 1, 1};

// What the user waits for after an action: the event loop's pass that handles it to the end.
void settle() { QCoreApplication::processEvents(); }

// Stops the run when the window on screen is not yet what its widgets draw: a measure that
// ended before the last paint.
void checkOnScreen(QWidget* window) {
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown != drawn) {
        std::fprintf(stderr, "%s is not fully painted after the measured pass\n", qPrintable(window->objectName()));
        std::abort();
    }
}

// A window shown, exposed and painted.
std::unique_ptr<QDialog> onScreen(QDialog* window) {
    std::unique_ptr<QDialog> form(window);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) std::abort();
    settle();
    return form;
}

std::unique_ptr<QDialog> openScreen(gui::Module module = gui::Module::Results) {
    return onScreen(gui::createModuleScreen(module, loggedIn(), nullptr));
}

// The screen's selection page of a kind over its whole available period.
void selectWholePeriod(QDialog* form, const char* kindButton) {
    child<QPushButton>(form, kindButton)->click();
    QCoreApplication::processEvents();
    auto* from = child<QDateEdit>(form, "DateTimePickerDateFrom");
    auto* to = child<QDateEdit>(form, "DateTimePickerDateTo");
    const base::CivilDate first = kFirst, last = bench::kHistoryLastDay;
    from->setDate(QDate(first.year, first.month, first.day));
    to->setDate(QDate(last.year, last.month, last.day));
    QCoreApplication::processEvents();
}

// Opening until painted; closing is not timed.
void timeOpening(benchmark::State& state, const std::function<std::unique_ptr<QDialog>()>& open) {
    for (auto _ : state) {
        auto form = open();
        state.PauseTiming();
        checkOnScreen(form.get());
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_OpenHistoryScreen(benchmark::State& state) {
    timeOpening(state, [] { return openScreen(); });
}
// Baselines: the bare window the screen is drawn in, and a small screen of the console.
void BM_OpenEmptyWindow(benchmark::State& state) {
    timeOpening(state, [] {
        auto* window = new QDialog();
        gui::applyCommonLook(window);
        window->resize(gui::kScreenWidth, gui::kScreenHeight);
        return onScreen(window);
    });
}
void BM_OpenUtilitiesScreen(benchmark::State& state) {
    timeOpening(state, [] { return openScreen(gui::Module::Utilities); });
}

// A freshly opened screen with the whole period of a kind picked, as the user leaves it to
// press an analysis: the event loop has had its passes meanwhile, as it has in the seconds a
// user takes to pick two dates. They are run back to back here, not spread over seconds, so
// that the processor is as busy as for the other measures.
std::unique_ptr<QDialog> periodPicked(const char* kindButton) {
    auto form = openScreen();
    selectWholePeriod(form.get(), kindButton);
    for (int pass = 0; pass < 20; ++pass) QCoreApplication::processEvents();
    return form;
}

// Milliseconds `work` takes.
double msOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The core call a page makes, timed right after each timed press in the same situation (the
// machine's speed drifts over seconds): its mean as "baseline_ms", and the mean of each press
// over the call beside it as "x_baseline".
struct Beside {
    std::function<void()> call;
    double ms = 0, ratio = 0;
    void add(double pressMs) {
        const double callMs = msOf(call);
        ms += callMs;
        ratio += pressMs / callMs;
    }
    void report(benchmark::State& state) const {
        const double n = static_cast<double>(state.iterations());
        state.counters["baseline_ms"] = ms / n;
        state.counters["x_baseline"] = ratio / n;
    }
};

// An analysis button of the selection page pressed, until the page it opens is painted.
void analysisToScreen(benchmark::State& state, const char* kindButton, const char* analysisButton, Beside beside) {
    auto form = periodPicked(kindButton);
    auto* press = child<QPushButton>(form.get(), analysisButton);
    for (auto _ : state) {
        const double pressMs = msOf([&] {
            press->click();
            settle();
        });
        state.PauseTiming();
        beside.add(pressMs);
        state.ResumeTiming();
    }
    checkOnScreen(form.get());
    beside.report(state);
}

// The same, pressed once on a freshly opened screen; the core call is timed on another freshly
// opened screen with the same period picked.
void firstAnalysisToScreen(benchmark::State& state, const char* kindButton, const char* analysisButton,
                           Beside beside) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = periodPicked(kindButton);
        auto* press = child<QPushButton>(form.get(), analysisButton);
        state.ResumeTiming();
        const double pressMs = msOf([&] {
            press->click();
            settle();
        });
        state.PauseTiming();
        checkOnScreen(form.get());
        form.reset();
        QCoreApplication::processEvents();
        form = periodPicked(kindButton);
        beside.add(pressMs);
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    beside.report(state);
}

const int kFrom = base::dayNumber(kFirst);
const int kTo = base::dayNumber(bench::kHistoryLastDay);

Beside bodyStateQuery() {
    return {[] { benchmark::DoNotOptimize(loggedIn().user->history().bodyStateRecords(kFrom, kTo)); }};
}
Beside dailyTotals() {
    return {[] { benchmark::DoNotOptimize(loggedIn().user->history().dailyTotals(kFrom, kTo)); }};
}

void BM_BodyStateDetailed_ToScreen(benchmark::State& state) {
    analysisToScreen(state, "AdvGlowButtonWeightTracking", "AdvGlowButtonWeight1", bodyStateQuery());
}
void BM_BodyStateDetailed_FirstToScreen(benchmark::State& state) {
    firstAnalysisToScreen(state, "AdvGlowButtonWeightTracking", "AdvGlowButtonWeight1", bodyStateQuery());
}
void BM_BodyStateDetailed_Query(benchmark::State& state) {
    const auto query = bodyStateQuery().call;
    for (auto _ : state) query();
}
void BM_DailyIntake_ToScreen(benchmark::State& state) {
    analysisToScreen(state, "AdvGlowButtonIntakeTracking", "AdvGlowButtonIntake2", dailyTotals());
}
void BM_DailyIntake_FirstToScreen(benchmark::State& state) {
    firstAnalysisToScreen(state, "AdvGlowButtonIntakeTracking", "AdvGlowButtonIntake2", dailyTotals());
}
void BM_DailyIntake_Analysis(benchmark::State& state) {
    const auto analysis = dailyTotals().call;
    for (auto _ : state) analysis();
}

// Milliseconds of processor time this thread spends on `work`: on a shared machine the wall
// time of a short pass is mostly other processes' turns.
double cpuMsOf(const std::function<void()>& work) {
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

// A kind picked on a freshly opened screen: the press until the kind's panel is painted, then
// each pass of the event loop while the kind's result pages are built behind it, which is how
// long a press made meanwhile would wait. The longest pass of each pick gives the median and
// p90, in wall time ("longest_pass_ms", "longest_pass_p90_ms") and in this thread's processor
// time ("longest_pass_cpu_ms", "longest_pass_cpu_p90_ms"); "press_ms" is the mean of the presses.
void pickKind(benchmark::State& state, const char* kindButton) {
    std::vector<double> longest, longestCpu;
    double pressed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = openScreen();
        auto* button = child<QPushButton>(form.get(), kindButton);
        state.ResumeTiming();
        pressed += msOf([&] {
            button->click();
            settle();
        });
        double worst = 0, worstCpu = 0;
        // More passes than the kind has parts to build: the last ones find nothing to do.
        for (int pass = 0; pass < 16; ++pass) {
            double cpu = 0;
            worst = std::max(worst, msOf([&] { cpu = cpuMsOf(settle); }));
            worstCpu = std::max(worstCpu, cpu);
        }
        state.PauseTiming();
        longest.push_back(worst);
        longestCpu.push_back(worstCpu);
        checkOnScreen(form.get());
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const auto at = [](std::vector<double> v, double share) {
        std::sort(v.begin(), v.end());
        return v[static_cast<std::size_t>(share * static_cast<double>(v.size() - 1))];
    };
    state.counters["press_ms"] = pressed / static_cast<double>(longest.size());
    state.counters["longest_pass_ms"] = at(longest, 0.5);
    state.counters["longest_pass_p90_ms"] = at(longest, 0.9);
    state.counters["longest_pass_cpu_ms"] = at(longestCpu, 0.5);
    state.counters["longest_pass_cpu_p90_ms"] = at(longestCpu, 0.9);
}
void BM_PickIntakeKind(benchmark::State& state) { pickKind(state, "AdvGlowButtonIntakeTracking"); }
void BM_PickBodyStateKind(benchmark::State& state) { pickKind(state, "AdvGlowButtonWeightTracking"); }

BENCHMARK(BM_OpenHistoryScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_OpenEmptyWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_OpenUtilitiesScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_BodyStateDetailed_Query)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BodyStateDetailed_ToScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BodyStateDetailed_FirstToScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_DailyIntake_Analysis)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DailyIntake_ToScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DailyIntake_FirstToScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PickIntakeKind)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_PickBodyStateKind)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    return bench::runScreenBenchmarks(argc, argv, [] {
        // The file made and the user logged in before any timing; the first analysis compares
        // the daily totals of the freshly generated file with its rows once, as the first after
        // any outside change would.
        loggedIn().user->history().dailyTotals(kFrom, kTo);
        // Qt's first window (fonts, style) is not the screen's cost.
        openScreen().reset();
    });
}
