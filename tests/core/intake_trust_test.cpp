// Every figure of the intake history, on screen, in reports and in exports, is the figure of the
// intake rows, whatever another program did to the user file and whenever: while the program
// had it open and idle, while it was closed, and while the log-out was putting it away. A file
// is remembered as one its next log-in may trust only when its daily totals were compared with
// the rows after the last change another program made.

#include "base/NutrientSet.h"
#include "history/IntakeHistory.h"
#include "nutrition/Intake.h"
#include "reports/HistoryReports.h"
#include "reports/ReportUser.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "session/UserFileAccess.h"
#include "store/Database.h"
#include "store/VerifiedFiles.h"
#include "support/CommandRun.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/Slack.h"
#include "support/SqlShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kestrova;
using test::ScriptedMessages;
namespace fs = std::filesystem;

namespace {

constexpr int kFirstDay = 40787;  // 1 Sep 2011
constexpr int kDays = 3;
constexpr int kLastDay = kFirstDay + kDays - 1;

// An item whose every nutrient value is set, and differs from item to item.
nutrition::StoredPortion item(int n) {
    nutrition::StoredPortion p;
    p.description = "Food " + std::to_string(n);
    for (std::size_t k = 0; k < nutrition::kNutrientCount; ++k) p.values.amount[k] = 10 + n * 3.25 + static_cast<double>(k);
    p.values.glycemicLoad = 1 + n * 0.5;
    p.portionUnit = "cup";
    p.units = 1;
    p.grams = 100;
    return p;
}

// The intake rows' columns summed per day, in the grouped query's own terms.
std::string summedColumns() {
    std::string out;
    for (const auto& n : base::kNutrientSet) out += ", SUM(" + std::string(n.portionColumn) + ")";
    return out + ", SUM(GL_g)";
}

using DayFigures = std::vector<std::pair<int, std::vector<double>>>;

// Each row of `sql`: a day, then its figures.
DayFigures readDays(store::Database& db, const std::string& sql) {
    DayFigures out;
    store::Statement st = db.prepare(sql);
    while (st.step()) {
        std::vector<double> v;
        for (int c = 1; c < st.columnCount(); ++c) v.push_back(st.real(c));
        out.emplace_back(static_cast<int>(st.real(0)), v);
    }
    return out;
}

DayFigures rowSums(store::Database& db) {
    return readDays(db, "SELECT LoginDate" + summedColumns() + " FROM UserIntakeTracking GROUP BY LoginDate ORDER BY LoginDate");
}

DayFigures storedTotals(store::Database& db) {
    std::string columns;
    for (const auto& n : base::kNutrientSet) columns += ", " + std::string(n.portionColumn);
    return readDays(db, "SELECT LoginDate" + columns + ", GL_g FROM UserIntakeDailyTotals ORDER BY LoginDate");
}

DayFigures analysed(store::Database& db) {
    DayFigures out;
    for (const auto& d : history::dailyTotals(db, kFirstDay - 10, kLastDay + 10)) {
        std::vector<double> v(d.totals.amount.begin(), d.totals.amount.end());
        v.push_back(d.totals.glycemicLoad);
        out.emplace_back(d.day, v);
    }
    return out;
}

// A user with three days of intake, written by the program, and left by a log-out as a file
// its next log-in trusts.
struct Trial {
    test::TempDir dir;
    session::AppState state;
    fs::path file = dir / "anna.kvu";

    Trial() {
        state.settingsFolder = dir / "settings";
        fs::create_directories(state.settingsFolder);
        logIn();
        nutrition::IntakeRecorder recorder;
        ScriptedMessages m;
        for (int d = 0; d < kDays; ++d)
            recorder.recordMeal(db(), {item(3 * d), item(3 * d + 1), item(3 * d + 2)}, kFirstDay + d, "Lunch", "Plan", m);
        logOut();
        EXPECT_TRUE(remembered());
    }

    store::Database& db() { return session::userDatabase(*state.user); }
    void logIn() { test::logIn(state, dir.path(), "anna"); }
    void logOut(const std::function<void(double)>& progress = {}) {
        ScriptedMessages m;
        session::logOut(state, m, progress);
        EXPECT_TRUE(m.shown.empty()) << m.texts().front();
    }
    bool remembered() { return store::unchangedSinceVerified(session::verifiedFilesRecord(state), file); }
    // Another program's own connection, which the session's lock does not stop.
    void outside(const std::string& sql) { store::Database::open(file).executeScript(sql); }

    // A file the record vouches for holds the rows' own totals.
    void expectRememberedWithTheRowsTotals() {
        EXPECT_TRUE(remembered());
        store::Database read = store::Database::open(file, store::OpenMode::ReadOnly);
        EXPECT_EQ(storedTotals(read), rowSums(read));
    }
    // Logged in: the analyses' daily figures are the rows' sums, every column of every day.
    void expectAnalysesAreTheRows() { EXPECT_EQ(analysed(db()), rowSums(db())); }
};

// A copy of the user's file without its daily totals, of the same name in a folder of its own:
// every analysis of it sums the rows.
fs::path rowsOnlyCopy(Trial& t) {
    const fs::path folder = t.dir / "rows-only";
    fs::create_directories(folder);
    const fs::path copy = folder / t.file.filename();
    fs::copy_file(t.file, copy, fs::copy_options::overwrite_existing);
    store::Database::open(copy).executeScript("DROP TABLE UserIntakeDailyTotals");
    return copy;
}

// The tool's exports of the average and the daily intake of the user's file, byte for byte the
// same exports of a copy without the daily totals.
void expectTheToolsExportsAreTheRows(Trial& t) {
    const fs::path rowsOnly = rowsOnlyCopy(t);
    const struct {
        const char* arguments;
        const char* file;
    } exports[] = {{"intake-avg", "ANNA_INTAKE_AVG.TXT"},
                   {"intake-daily", "ANNA_INTAKE_DAILY.TXT"},
                   {"intake-daily --metric --from 2011-09-02", "ANNA_INTAKE_DAILY.TXT"}};
    for (const auto& e : exports) {
        SCOPED_TRACE(e.arguments);
        for (const fs::path& f : {t.file, rowsOnly}) {
            const auto run = test::runCli("export " + test::quoted(f) + " " + e.arguments);
            EXPECT_EQ(run.exitCode, 0) << run.output;
        }
        EXPECT_EQ(test::slurp(t.dir / e.file), test::slurp(rowsOnly.parent_path() / e.file));
    }
}

// Logged in: what the screens, the reports and the tool show from the daily totals is what a
// copy of the file without them shows.
void expectEveryFigureIsTheRows(Trial& t) {
    t.expectAnalysesAreTheRows();
    store::Database rowsOnly = store::Database::open(rowsOnlyCopy(t));

    const auto days = history::dailyTotals(t.db(), kFirstDay, kLastDay);
    const auto expectedDays = history::dailyTotals(rowsOnly, kFirstDay, kLastDay);
    const history::IntakeTargets targets{2000, 1800, 50, 20, 30};
    for (const auto chart : {history::IntakeChart::Energy, history::IntakeChart::MacroNutrients,
                             history::IntakeChart::GlycemicLoad}) {
        const auto got = history::intakeChart(chart, days, targets, false);
        const auto expected = history::intakeChart(chart, expectedDays, targets, false);
        ASSERT_EQ(got.series.size(), expected.series.size());
        for (std::size_t s = 0; s < got.series.size(); ++s) EXPECT_EQ(got.series[s].values, expected.series[s].values);
    }
    const auto average = history::intakeFields(history::averageIntake(days).mean, true);
    const auto expectedAverage = history::intakeFields(history::averageIntake(expectedDays).mean, true);
    EXPECT_EQ(average.nutrients, expectedAverage.nutrients);
    EXPECT_EQ(average.energy, expectedAverage.energy);

    history::HistoryPeriod period;
    period.select(kFirstDay, kLastDay);
    period.valid = true;
    const auto user = reports::namedReportUser("Anna", t.state.user->profile(), t.state.user->references(),
                                               {2011, 9, 10}, false, false);
    ScriptedMessages m;
    using Build = std::function<std::optional<reports::Report>(store::Database&)>;
    const Build builds[] = {
        [&](store::Database& db) { return reports::intakeDailyReport(db, period, targets, reports::DailyForm::Days, user, m); },
        [&](store::Database& db) { return reports::intakeDailyReport(db, period, targets, reports::DailyForm::Graphs, user, m); },
        [&](store::Database& db) { return reports::intakeAverageReport(db, period, targets, user, m); },
    };
    for (const auto& build : builds) {
        const auto got = build(t.db());
        const auto expected = build(rowsOnly);
        ASSERT_TRUE(got && expected);
        EXPECT_EQ(reports::reportTexts(*got), reports::reportTexts(*expected));
    }
    rowsOnly.close();

    // The tool, on the file as the log-out leaves it.
    t.logOut();
    expectTheToolsExportsAreTheRows(t);
    t.logIn();
}

} // namespace

// What another program does to the file, and when; then the next log-out and log-in.
TEST(IntakeTrust, EveryFigureIsTheRowsAfterAnotherProgramsChange) {
    enum class When {
        OpenAndIdle,   // between the program's log-in and its log-out
        Closed,        // before a log-in at which nothing is analysed
        AtTheRename,   // the moment a log-out's compacted copy has taken the file's name
    };
    const struct Case {
        const char* what;
        When when;
        std::function<void(Trial&)> change;
    } cases[] = {
        {"the shell raises a carbohydrate by 2,000 g", When::OpenAndIdle,
         [](Trial& t) {
             test::sqlShell(t.dir.path(), t.file, "UPDATE UserIntakeTracking SET Carb_g = Carb_g + 2000 WHERE RecNo = 2;");
         }},
        {"a row deleted", When::OpenAndIdle,
         [](Trial& t) { t.outside("DELETE FROM UserIntakeTracking WHERE RecNo = 5"); }},
        {"a row deleted and another written with its record number, its energy and its day", When::OpenAndIdle,
         [](Trial& t) {
             t.outside("UPDATE UserIntakeTracking SET RecNo = 100 WHERE RecNo = 6; "
                       "INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal, Fat_g, GL_g) "
                       "SELECT 6, LoginDate, 'Cake', Kcal, 80, 9 FROM UserIntakeTracking WHERE RecNo = 100; "
                       "DELETE FROM UserIntakeTracking WHERE RecNo = 100");
         }},
        {"a day moved to another date", When::OpenAndIdle,
         [](Trial& t) { t.outside("UPDATE UserIntakeTracking SET LoginDate = LoginDate + 5 WHERE LoginDate = 40788"); }},
        {"a protein changed while the file was closed", When::Closed,
         [](Trial& t) { t.outside("UPDATE UserIntakeTracking SET Prot_g = 900 WHERE RecNo = 1"); }},
        {"a fat changed as the compacted copy took the file's name", When::AtTheRename,
         [](Trial& t) { t.outside("UPDATE UserIntakeTracking SET Fat_g = 700 WHERE RecNo = 3"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trial t;
        switch (c.when) {
        case When::OpenAndIdle:
            t.logIn();
            c.change(t);
            t.logOut();
            break;
        case When::Closed:
            c.change(t);
            t.logIn();
            t.logOut();
            break;
        case When::AtTheRename:
            t.logIn();
            test::addSlack(t.db());
            t.logOut([&](double share) {
                if (share == 1) c.change(t);
            });
            break;
        }
        {
            // The file is left as one to trust only with the rows' own totals.
            const bool trusted = t.remembered();
            store::Database read = store::Database::open(t.file, store::OpenMode::ReadOnly);
            if (trusted) {
                EXPECT_EQ(storedTotals(read), rowSums(read));
            }
            // Only a change after the log-out's last look leaves it untrusted.
            EXPECT_EQ(trusted, c.when != When::AtTheRename);
        }
        t.logIn();
        expectEveryFigureIsTheRows(t);
        t.logOut();
    }
}

// The tool, too, leaves a file as one its next use trusts only with the rows' own totals, even
// after a command that never read them: its export of every item, or a report of the intake
// list, after a change made while the file was closed, and then its exports of the average and
// the daily intake.
TEST(IntakeTrust, TheToolLeavesTrustedOnlyTheRowsTotals) {
    for (const std::string command : {"export FILE intake-all", "report FILE intake-list --pdf PDF"}) {
        SCOPED_TRACE(command);
        Trial t;
        t.outside("UPDATE UserIntakeTracking SET Sodium_mg = 9000 WHERE RecNo = 4");
        std::string line = command;
        line.replace(line.find("FILE"), 4, test::quoted(t.file));
        if (const auto pdf = line.find("PDF"); pdf != std::string::npos) line.replace(pdf, 3, test::quoted(t.dir / "list.pdf"));
        const auto run = test::runCli(line);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        {
            store::Database read = store::Database::open(t.file, store::OpenMode::ReadOnly);
            EXPECT_EQ(storedTotals(read), rowSums(read));
        }
        expectTheToolsExportsAreTheRows(t);
    }
}

// The change of any one column by another program, while the program is open and idle: the
// log-out puts the totals right before it remembers the file, and the next log-in's analyses
// give the rows' sums of every column.
TEST(IntakeTrust, AChangeOfAnyOneColumnIsFound) {
    Trial t;
    std::vector<std::string> columns;
    for (const auto& n : base::kNutrientSet) columns.emplace_back(n.portionColumn);
    columns.emplace_back(base::kGlycemicLoadColumn);
    for (const auto& column : columns) {
        SCOPED_TRACE(column);
        t.logIn();
        t.outside("UPDATE UserIntakeTracking SET " + column + " = " + column + " + 2000 WHERE RecNo = 8");
        t.logOut();
        t.expectRememberedWithTheRowsTotals();
        t.logIn();
        t.expectAnalysesAreTheRows();
        t.logOut();
    }
}
