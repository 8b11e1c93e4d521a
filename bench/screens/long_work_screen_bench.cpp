// How the windows answer during the long work of a log-in and a log-out on the 20-year user
// file, pressed through the screens: the log-out of a user whose first two years of intake were
// deleted (the file is compacted), and the first log-in of the file as an earlier build left it
// (indexes and daily totals made). While the work runs a timer asks the window for a repaint
// every 10 ms, as an animation would; the counters are the longest time between two turns of
// the event loop and between two paints of the window, over the press, in milliseconds (the
// longest of the iterations).

#include "app/FormMain.h"
#include "base/Dates.h"
#include "gui/common/MessageBox.h"
#include "gui/users/FormLogin.h"
#include "session/AppState.h"
#include "session/Login.h"
#include "session/LoginService.h"
#include "session/Session.h"
#include "store/Database.h"
#include "store/UserIndexes.h"
#include "support/Screens.h"
#include "support/UserFiles.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace kestrova;
using bench::child;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct NoMessages : base::Messages {
    void inform(const std::string&) override {}
    void warn(const std::string& t) override { std::fprintf(stderr, "%s\n", t.c_str()); std::abort(); }
    void error(const std::string& t) override { warn(t); }
    bool ask(const std::string&) override { return true; }
};

// The longest times between event-loop turns and between paints of `window` while it lives.
class Gaps : public QObject {
public:
    explicit Gaps(QWidget* window) : window_(window) {
        auto* dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { note(lastTurn_, loop_); });
        window->installEventFilter(this);
        connect(&ask_, &QTimer::timeout, window, [window] { window->update(); });
        ask_.start(10);
    }
    double loopMs() const { return ms(loop_); }
    double paintMs() const { return ms(paint_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) note(lastPaint_, paint_);
        return false;
    }

private:
    static double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
    void note(Clock::time_point& last, Clock::duration& longest) {
        const auto now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    }
    QWidget* window_;
    QTimer ask_;
    const Clock::time_point start_ = Clock::now();
    Clock::time_point lastTurn_ = start_, lastPaint_ = start_;
    Clock::duration loop_{}, paint_{};
};

void report(benchmark::State& state, double loop, double paint) {
    state.counters["longestLoopGapMs"] = loop;
    state.counters["longestPaintGapMs"] = paint;
}

// A program folder of the run's own (the console writes its settings there).
const fs::path& programFolder() {
    static const fs::path folder = [] {
        const fs::path f = bench::benchFolder() / "program";
        fs::create_directories(f);
        for (const char* shipped : {"kestrova.conf", "FDB.db0"})
            fs::copy_file(fs::path(KESTROVA_PROGRAM_DIR) / shipped, f / shipped, fs::copy_options::overwrite_existing);
        return f;
    }();
    return folder;
}

session::AppState newState(const fs::path& location) {
    session::AppState s;
    s.programFolder = programFolder();
    s.userFileLocation = location;
    s.settingsFolder = bench::benchFolder();
    s.settings.profileAtLogin = false;
    s.today = bench::kHistoryLastDay;
    return s;
}

// A copy of the 20-year file as "<name>.kvu".
fs::path copyOf20Years(const std::string& name) {
    const fs::path file = bench::benchFolder() / (name + ".kvu");
    fs::copy_file(bench::userFileWithHistory("history20", 20), file, fs::copy_options::overwrite_existing);
    return file;
}

void BM_LogOut_Compaction_Answering(benchmark::State& state) {
    double loop = 0, paint = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path file = copyOf20Years("logout");
        {
            store::Database db = store::Database::open(file);
            const int last = base::dayNumber(bench::kHistoryLastDay);
            db.execute("DELETE FROM UserIntakeTracking WHERE LoginDate <= ?", {std::int64_t{last - 18 * 365}});
            db.execute("DELETE FROM UserIntakeDailyTotals WHERE LoginDate <= ?", {std::int64_t{last - 18 * 365}});
        }
        session::AppState s = newState(file.parent_path());
        gui::FormMain console(s, session::RunEnvironment{programFolder(), bench::benchFolder().string(), "",
                                                         bench::kHistoryLastDay});
        NoMessages messages;
        session::LoginSession login(s);
        if (!login.logInExistingUser("logout", messages) || login.saveProfile(messages) != session::SaveResult::Saved)
            std::abort();
        console.showConsoleMode();
        console.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        {
            Gaps gaps(&console);
            child<QPushButton>(&console, "AdvGlowButtonLogout")->click();
            loop = std::max(loop, gaps.loopMs());
            paint = std::max(paint, gaps.paintMs());
        }
        state.PauseTiming();
        if (s.user || gui::MessageBox::shownTexts().size()) std::abort();
        state.ResumeTiming();
    }
    report(state, loop, paint);
}

void BM_FirstLogIn_EarlierBuildsFile_Answering(benchmark::State& state) {
    double loop = 0, paint = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path file = copyOf20Years("first");
        {
            store::Database db = store::Database::open(file);
            db.executeScript("DROP TABLE UserIntakeDailyTotals");
            for (const auto& index : store::kUserIndexes) db.executeScript("DROP INDEX IF EXISTS " + std::string(index.name));
        }
        session::AppState s = newState(file.parent_path());
        s.lastUserName = "first";
        gui::FormLogin screen(session::LoginService(s), nullptr);
        screen.showLogInOptions();
        screen.showUserList();
        QCoreApplication::processEvents();
        gui::MessageBox::clearShown();
        state.ResumeTiming();
        {
            Gaps gaps(&screen);
            child<QPushButton>(&screen, "AdvGlowButtonLoginSelectedUser")->click();
            loop = std::max(loop, gaps.loopMs());
            paint = std::max(paint, gaps.paintMs());
        }
        state.PauseTiming();
        // The note, and nothing else.
        if (!s.user || gui::MessageBox::shownTexts().size() != 1) std::abort();
        s.user.reset();
        state.ResumeTiming();
    }
    report(state, loop, paint);
}

BENCHMARK(BM_LogOut_Compaction_Answering)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FirstLogIn_EarlierBuildsFile_Answering)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::runScreenBenchmarks(argc, argv, [] {
        if (!store::loadKeySetting(KESTROVA_PROGRAM_DIR)) std::abort();
        // Messages are recorded, never shown: a box would wait for a press.
        gui::MessageBox::setTestMode(true);
        bench::userFileWithHistory("history20", 20);
    });
}
