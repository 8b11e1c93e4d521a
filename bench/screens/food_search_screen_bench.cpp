// The food browser's search box on the abbreviated food list (every sub group, 3,404 items):
// one keystroke until the window has painted what changed, beside the filter alone over the
// same descriptions and the same texts, in the same run. Typing "chicken" and taking it back
// letter by letter, one keystroke an iteration.

#include "app/Modules.h"
#include "nutrition/FoodRows.h"
#include "nutrition/FoodSearch.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "store/FoodDatabase.h"
#include "support/Screens.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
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
    for (auto _ : state) {
        const std::size_t typed = textAfter(k).size(), before = k == 0 ? 0 : textAfter(k - 1).size();
        if (k % (2 * kWord.size()) == 0) QTest::keyClick(search, kWord[0]);
        else if (typed > before) QTest::keyClick(search, kWord[typed - 1]);
        else QTest::keyClick(search, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        ++k;
    }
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
    for (auto _ : state) benchmark::DoNotOptimize(search.matches(textAfter(k++)));
    state.counters["listed"] = static_cast<double>(search.size());
}

BENCHMARK(BM_SearchFilter_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchKeystroke_ToScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchKeystroke_WholeWindowPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Qt's first window (fonts, style) is not the keystroke's cost.
    return bench::runScreenBenchmarks(argc, argv, [] { openOnAbbreviatedList().reset(); });
}
