// Values no file of this program holds, written by another client into a user file: huge,
// infinite and missing numbers, text in number fields, dates that are no day of the calendar.
// No analysis, chart, export or period fails or shows a broken value because of them.

#include "base/Dates.h"
#include "history/BodyStateHistory.h"
#include "history/ChartData.h"
#include "history/EnergyThreshold.h"
#include "history/Exports.h"
#include "history/IntakeHistory.h"
#include "history/Periods.h"
#include "nutrition/NutrientDisplay.h"
#include "store/Database.h"
#include "support/FileText.h"
#include "support/UserFileTests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kestrova;
namespace nu = nutrition;

namespace {

const int kDay = base::dayNumber({2011, 9, 5});
constexpr double kInf = std::numeric_limits<double>::infinity();

// A text that shows a value the program computed: no infinity or NaN spelt out, nothing empty
// where a number or "N/A" belongs.
bool readable(const std::string& text) {
    return !text.empty() && text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

struct OddValues : test::LoggedInTest {
    // Three sound days and, on the middle one, a row with the odd value in the given fields.
    void fill(const std::vector<std::string>& fields, const store::Value& odd) {
        for (int d = 0; d < 3; ++d)
            db->execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal, Carb_g, Prot_g, Fat_g, "
                        "Fiber_g, GL_g, PortionSize_g) VALUES (?, ?, 'Oats', 380, 60, 13, 7, 10, 20, 100)",
                        {std::int64_t{d + 1}, std::int64_t{kDay + d}});
        std::string names, marks;
        for (const auto& f : fields) names += ", " + f, marks += ", ?";
        store::Statement st = db->prepare("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description" + names +
                                          ") VALUES (9, ?, 'odd'" + marks + ")");
        st.bind(1, std::int64_t{kDay + 1});
        for (std::size_t i = 0; i < fields.size(); ++i) st.bind(static_cast<int>(i + 2), odd);
        st.run();
    }
};

} // namespace

TEST_F(OddValues, NoValueBreaksAnAnalysisChartOrExport) {
    struct Case {
        const char* what;
        store::Value value;
    };
    const Case cases[] = {
        {"1e308", 1e308},   {"-1e308", -1e308}, {"Inf", kInf}, {"-Inf", -kInf},
        {"NaN", std::nan("")}, {"text", std::string("lots")}, {"largest whole number", std::int64_t{9223372036854775807}},
    };
    const std::vector<std::vector<std::string>> fieldSets = {
        {"Carb_g"}, {"Kcal", "Carb_g", "Prot_g", "Fat_g", "Fiber_g", "GL_g", "PortionSize_g"}};
    for (const Case& c : cases)
        for (const auto& fields : fieldSets) {
            SCOPED_TRACE(std::string(c.what) + " in " + std::to_string(fields.size()) + " fields");
            db->executeScript("DELETE FROM UserIntakeTracking");
            fill(fields, c.value);
            // The same row twice: whole numbers too large to add up.
            db->executeScript("INSERT INTO UserIntakeTracking SELECT * FROM UserIntakeTracking WHERE RecNo = 9");

            std::vector<nu::EnergyRatio> ratios;
            for (const auto& item : history::intakeItemsOn(*db, kDay + 1)) {
                ratios.push_back(nu::energyRatio(item.values));
                EXPECT_TRUE(readable(history::quantityText(item))) << history::quantityText(item);
            }
            const auto days = history::dailyTotals(*db, kDay, kDay + 2);
            ASSERT_EQ(days.size(), 3u);
            const auto average = history::averageIntake(days);
            std::vector<nu::NutrientValues> shown{average.mean};
            for (const auto& d : days) shown.push_back(d.totals);
            for (const auto& v : shown) ratios.push_back(nu::energyRatio(v));
            for (const auto& r : ratios) {
                if (r.zero) continue;  // no pie: the zero or not-available text instead
                for (const auto& slice : nu::ratioSlices(r, true)) {
                    EXPECT_TRUE(std::isfinite(slice.percent) && slice.percent >= 0) << slice.text;
                    EXPECT_TRUE(readable(slice.text)) << slice.text;
                }
            }
            for (const auto& v : shown) {
                const auto fieldsShown = history::intakeFields(v, true);
                EXPECT_TRUE(readable(fieldsShown.energy)) << fieldsShown.energy;
                for (std::size_t n = 1; n < nu::kNutrientCount; ++n)
                    EXPECT_TRUE(readable(fieldsShown.nutrients[n])) << fieldsShown.nutrients[n];
                const history::IntakeTargets targets{2000, 1800, 50, 20, 30};
                const auto status = history::energyStatus(v[nu::Energy], 2000, history::EnergyReference::Requirement,
                                                          history::IntakeView::Daily, false);
                EXPECT_TRUE(readable(status.text())) << status.text();
                for (const auto& s : history::ratioStatuses(nu::energyRatio(v), targets, history::IntakeView::Daily))
                    EXPECT_TRUE(readable(s.text)) << s.text;
            }
            for (const auto chart : {history::IntakeChart::Energy, history::IntakeChart::MacroNutrients,
                                     history::IntakeChart::GlycemicLoad}) {
                const auto axis = history::valueAxis(history::intakeChart(chart, days, {2000, 1800, 50, 20, 30}, true));
                EXPECT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high) && axis.low < axis.high)
                    << axis.low << " " << axis.high;
            }
            // The exports write every row and never a spelt-out infinity.
            for (const auto& table : {history::intakeAllExport(*db, kDay, kDay + 2, true),
                                      history::intakeDailyExport(*db, kDay, kDay + 2, true)}) {
                EXPECT_FALSE(table.empty());
                const std::string text = history::exportText(table);
                EXPECT_EQ(text.find("inf"), std::string::npos);
                EXPECT_EQ(text.find("nan"), std::string::npos);
            }
            // The daily export, read from the daily totals where they hold the rows' sums, is
            // byte for byte the export summed from the rows themselves.
            for (const bool metric : {false, true}) {
                const std::string text = history::exportText(history::intakeDailyExport(*db, kDay, kDay + 2, metric));
                db->executeScript("SAVEPOINT rowsOnly; DROP TABLE UserIntakeDailyTotals");
                const std::string fromRows =
                    history::exportText(history::intakeDailyExport(*db, kDay, kDay + 2, metric));
                db->executeScript("ROLLBACK TO rowsOnly; RELEASE rowsOnly");
                EXPECT_EQ(text, fromRows);
            }
        }
}

// A row whose date is no day of the calendar (text, a blob, nothing, infinite, far off) is left
// out of the period, counted and named once, on the screen as in the exports; the period and
// every analysis go on over the readable rows.
TEST_F(OddValues, RowsWithAnUnreadableDateAreLeftOutAndNamedOnce) {
    for (int d = 0; d < 3; ++d)
        db->execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal) VALUES (?, ?, 'Oats', 380)",
                    {std::int64_t{d + 1}, std::int64_t{kDay + d}});
    for (const char* date : {"'yesterday'", "x'0102'", "NULL", "9e999", "-9e999", "1e300", "-100000", "3000000"})
        db->executeScript(std::string("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal) VALUES (7, ") +
                          date + ", 'odd', 1)");

    history::HistoryPeriod period;
    test::ScriptedMessages m;
    const auto panel = history::searchAvailablePeriod(*db, history::HistoryKind::Intake, {2026, 1, 1}, period, m);
    ASSERT_TRUE(panel);
    EXPECT_EQ(period.availableStart, kDay);
    EXPECT_EQ(period.availableEnd, kDay + 2);
    EXPECT_EQ(m.texts(), std::vector<std::string>{"8 intake records with an unreadable date were left out"});

    m.shown.clear();
    history::PeriodRequest request;
    request.pickerFrom = period.availableStart;
    request.pickerTo = period.availableEnd;
    EXPECT_TRUE(history::evaluateInfoPeriod(period, request, m).valid);
    EXPECT_TRUE(m.shown.empty());
    EXPECT_EQ(history::dailyTotals(*db, period.dayFrom, period.dayTo).size(), 3u);

    // The export says so after its done message.
    m.answers = {true};
    const history::ExportTarget target{dir.path(), "Anna"};
    ASSERT_TRUE(history::runExport(history::ExportKind::IntakeAll, target,
                                   [&] { return history::intakeAllExport(*db, period.dayFrom, period.dayTo, false); }, m));
    EXPECT_NE(m.shown.back().text.find("successfully exported"), std::string::npos);
    EXPECT_NE(m.shown.back().text.find("\n\n8 intake records with an unreadable date were left out."), std::string::npos);
    EXPECT_EQ(std::count(m.shown.back().text.begin(), m.shown.back().text.end(), '\n'), 6);
    const std::string file = test::slurp(target.file(history::ExportKind::IntakeAll));
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 4);  // header and the three readable rows

    // One record and two kinds read as such.
    EXPECT_EQ(history::unreadableDatesNote({1, 0, 0}), "1 intake record with an unreadable date was left out");
    EXPECT_EQ(history::unreadableDatesNote({2, 1, 0}),
              "2 intake records and 1 body state record with an unreadable date were left out");
    EXPECT_EQ(history::unreadableDatesNote({}), "");
}
