// Intake history: the detailed list, the daily totals, the average over the days with intake,
// the statuses against requirement and targets, and the charts' data, on real user files.

#include "base/Dates.h"
#include "base/Numbers.h"
#include "history/ChartData.h"
#include "store/UserIndexes.h"
#include "history/IntakeHistory.h"
#include "session/AppState.h"
#include "store/Database.h"
#include "support/UserFileTests.h"
#include "support/LoggedIn.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace kestrova;
using history::StatusColour;
namespace nu = nutrition;

namespace {

int day(int y, int m, int d) { return base::dayNumber({y, m, d}); }

// Inserts one UserIntakeTracking row for loginDate with a fixed portion of 1.5 cups weighing 150
// g, plus one column per entry of values. Columns and row grow together, so the map's key order
// does not matter; tests choose recNo explicitly to check ordering by record number.
void addIntake(store::Database& db, int loginDate, std::int64_t recNo, const std::string& description,
               const std::map<std::string, double>& values) {
    std::vector<std::string> columns{"RecNo", "LoginDate", "Description", "Portion", "PortionSize", "PortionSize_g"};
    std::vector<store::Value> row{recNo, static_cast<std::int64_t>(loginDate)};
    row.emplace_back(description);
    row.emplace_back(std::string("cup"));
    row.emplace_back(1.5);
    row.emplace_back(150.0);
    for (const auto& [field, value] : values) {
        columns.push_back(field);
        row.push_back(value);
    }
    db.insertRow("UserIntakeTracking", columns, row);
}

// Each IntakeFile test works on the user file that the logged-in fixture opened, reached through
// db.
struct IntakeFile : test::LoggedInTest {};

} // namespace

// Rows are inserted out of date and record order on purpose: dates must come back sorted with each
// day once, and a day's items sorted by RecNo, so Milk (1) precedes Bread (3). The row on 9 Sep
// lies outside d1..d2 and must not appear.
TEST_F(IntakeFile, DetailedListGivesTheDatesAndADaysItemsInRecordOrder) {
    const int d1 = day(2011, 9, 5), d2 = day(2011, 9, 7);
    addIntake(*db, d2, 4, "Apple", {{"Kcal", 52}});
    addIntake(*db, d1, 3, "Bread", {{"Kcal", 80}});
    addIntake(*db, d1, 1, "Milk", {{"Kcal", 60}, {"VitC_mg", 1.25}, {"GL_g", 2.5}});
    addIntake(*db, day(2011, 9, 9), 5, "Outside", {{"Kcal", 1}});

    EXPECT_EQ(history::intakeDates(*db, d1, d2), (std::vector<int>{d1, d2}));
    const auto items = history::intakeItemsOn(*db, d1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].description, "Milk");
    EXPECT_EQ(items[1].description, "Bread");
    EXPECT_EQ(items[0].values[nu::VitaminC], 1.25);
    EXPECT_EQ(items[0].values.glycemicLoad, 2.5);
    // 1.5 is shown with two decimals, and the 150 g is also given in ounces: 150 / 28.35 ≈ 5.29.
    EXPECT_EQ(history::quantityText(items[0]), "1.50 X cup = 150 g  5.29 oz.");
}

TEST_F(IntakeFile, DailyTotalsRowHasThe47ColumnsOfTheConsolidatedQuery) {
    // Every nutrient gets its own value so that a column out of place shows.
    std::map<std::string, double> a, b;
    // k numbers the nutrients in set order, so each column's total is a distinct multiple of 1.5 +
    // 0.25 and a shifted column cannot match by chance.
    int k = 1;
    for (const auto& n : nu::kNutrientSet) {
        a[std::string(n.portionColumn)] = k * 1.5;
        b[std::string(n.portionColumn)] = k * 0.25;
        ++k;
    }
    // GL_g gets its own values in addition to the loop's, so the last query column is checked too.
    a["GL_g"] = 7;
    b["GL_g"] = 0.5;
    const int d1 = day(2011, 9, 5);
    addIntake(*db, d1, 1, "A", a);
    addIntake(*db, d1, 2, "B", b);
    // Only A is logged on d1 + 3, and nothing on d1 + 1 or d1 + 2, so the query yields two groups;
    // its hard-coded bounds 40791 and 40794 must equal d1 and d1 + 3 for the rows to line up.
    addIntake(*db, d1 + 3, 3, "A", a);

    // The consolidated query as the history screen always wrote it, run on the same rows.
    store::Statement st = db->prepare(
        "SELECT LoginDate, SUM(Kcal), (SUM(Kcal))*4.2, SUM(Carb_g), SUM(Prot_g), SUM(Fat_g), SUM(Fiber_g), "
        "SUM(Sugar_g), SUM(Water_g), SUM(SatFat_g), SUM(MonoUnsatFat_g), SUM(PolyUnsatFat_g), SUM(Chol_mg), "
        "SUM(EPA_g), SUM(DHA_g), SUM(AA_g), SUM(LA_g), SUM(ALA_g), SUM(VitAIU_IU), SUM(VitA_mcg), SUM(VitC_mg), "
        "SUM(VitE_mcg), SUM(Thiamin_mg), SUM(Riboflavin_mg), SUM(Niacin_mg), SUM(VitB6_mg), SUM(VitK_mcg), "
        "SUM(VitD_mcg), SUM(Folate_mcg), SUM(VitB12_mcg), SUM(PantoAcid_mg), SUM(ACarot_mcg), SUM(BCarot_mcg), "
        "SUM(BCrypto_mcg), SUM(Lycopene_mcg), SUM(LutZea_mcg), SUM(Sodium_mg), SUM(Calcium_mg), "
        "SUM(Phosphorus_mg), SUM(Magnesium_mg), SUM(Potassium_mg), SUM(Iron_mg), SUM(Zinc_mg), SUM(Copper_mg), "
        "SUM(Selenium_mcg), SUM(Manganese_mg), SUM(GL_g) FROM UserIntakeTracking WHERE LoginDate >= 40791 "
        "AND LoginDate <= 40794 GROUP BY LoginDate ORDER BY LoginDate");
    // Each totals entry is compared with the next query row, column by column, in the query's
    // order: column 2 is the energy sum times 4.2.
    const auto totals = history::dailyTotals(*db, d1, d1 + 3);
    ASSERT_EQ(totals.size(), 2u);
    for (const auto& t : totals) {
        ASSERT_TRUE(st.step());
        ASSERT_EQ(st.columnCount(), 47);
        const auto row = t.row();
        for (int c = 0; c < 47; ++c) EXPECT_DOUBLE_EQ(row[static_cast<std::size_t>(c)], st.real(c)) << "column " << c;
    }
    // The query must have no row that dailyTotals lacks.
    EXPECT_FALSE(st.step());
}

TEST_F(IntakeFile, AverageDividesByTheDaysWithIntakeNotTheCalendarDays) {
    const int first = day(2012, 4, 1);
    // Ten meals every third day fall within the 30 days; Kcal runs from 2000 to 2900, so the mean
    // is 24500 / 10 = 2450, whereas dividing by 30 calendar days would give about 817.
    for (int i = 0; i < 10; ++i) addIntake(*db, first + i * 3, i + 1, "Meal", {{"Kcal", 2000 + 100.0 * i}, {"Fiber_g", 20}});
    const auto days = history::dailyTotals(*db, first, first + 29);
    const auto avg = history::averageIntake(days);
    EXPECT_EQ(avg.dataDays, 10);
    EXPECT_DOUBLE_EQ(avg.mean[nu::Energy], 2450);
    EXPECT_DOUBLE_EQ(avg.mean[nu::Fiber], 20);
    // With no days there are zero data days.
    EXPECT_EQ(history::averageIntake({}).dataDays, 0);
}

TEST(IntakeStatus, EnergyAgainstRequirementAndTarget) {
    using history::EnergyReference;
    using history::IntakeView;
    // One row per status case: intake and reference in kcal, which reference and view, whether
    // units are metric, and the three expected lines, colour and reference field text.
    struct Case {
        double intake, reference;
        EnergyReference which;
        IntakeView view;
        bool metric;
        std::array<std::string, 3> lines;
        StatusColour colour;
        std::string field;
    };
    const std::vector<Case> cases{
        {2500, 2000, EnergyReference::Requirement, IntakeView::Daily, true,
         {"Daily Energy Intake", "2100 kJ ABOVE", "Daily Requirement."}, StatusColour::Red, "8400"},
        {1500, 2000, EnergyReference::Target, IntakeView::Average, false,
         {"Average Daily Energy Intake", "500 Calories (kCal) BELOW", "Daily Intake Target."}, StatusColour::Green,
         "2000"},
        {2000.03, 2000, EnergyReference::Requirement, IntakeView::Daily, false,
         {"Daily Energy Intake", "EQUAL TO", "Daily Requirement."}, StatusColour::Highlight, "2000"},
        {2000.05, 2000, EnergyReference::Requirement, IntakeView::Daily, false,
         {"Daily Energy Intake", "0 Calories (kCal) ABOVE", "Daily Requirement."}, StatusColour::Red, "2000"},
        {2500, 0, EnergyReference::Requirement, IntakeView::Daily, true,
         {"No activity-related", "daily energy requirement", "specified by user."}, StatusColour::Highlight, ""},
        {2500, 0, EnergyReference::Target, IntakeView::Average, false,
         {"No daily", "energy intake target", "specified by user."}, StatusColour::Highlight, ""},
    };
    // Traces: 2500 against 2000 in metric is 500 × 4.2 = 2100 kJ above, shown Red with the
    // reference as 8400; a 0.03 difference still counts as equal, while 0.05 already counts as
    // above although its text rounds to 0; a reference of 0 means none was set and leaves the
    // field empty.
    for (const auto& c : cases) {
        const auto s = history::energyStatus(c.intake, c.reference, c.which, c.view, c.metric);
        EXPECT_EQ(s.lines, c.lines) << c.intake << " / " << c.reference;
        EXPECT_EQ(s.colour, c.colour) << c.intake << " / " << c.reference;
        EXPECT_EQ(s.referenceField, c.field) << c.intake << " / " << c.reference;
    }
}

TEST(IntakeStatus, MacroNutrientRatioAgainstTheTarget) {
    using history::IntakeView;
    // The second to fourth values are the carbohydrate, protein and fat shares that the status
    // texts compare with targets 50, 20 and 30; the rest stay zero.
    nu::EnergyRatio close{false, 50.02, 19.98, 30, 0, 0, 0};
    nu::EnergyRatio off{false, 55.4, 14.5, 30.1, 0, 0, 0};
    nu::EnergyRatio zero{};
    // The first two target fields are the energy requirement and intake target, unused here; the
    // last three are the macro-nutrient percentages.
    const history::IntakeTargets targets{0, 0, 50, 20, 30};
    const history::IntakeTargets none{};
    auto texts = [](const std::array<history::RatioStatus, 3>& s) {
        return std::vector<std::string>{s[0].text, s[1].text, s[2].text};
    };
    EXPECT_EQ(texts(history::ratioStatuses(close, targets, IntakeView::Daily)),
              (std::vector<std::string>{"Net Carbohydrate: ON Target", "Protein: ON Target", "Fat: ON Target"}));
    // 55.4 − 50 = 5.4 gives "5% ABOVE" in Red, 20 − 14.5 = 5.5 gives "6% BELOW" in Green, and 30.1
    // − 30 = 0.1 is already off target, shown as "0% ABOVE".
    const auto s = history::ratioStatuses(off, targets, IntakeView::Daily);
    EXPECT_EQ(texts(s), (std::vector<std::string>{"Net Carbohydrate: 5% ABOVE Target", "Protein: 6% BELOW Target",
                                                  "Fat: 0% ABOVE Target"}));
    EXPECT_EQ(s[0].colour, StatusColour::Red);
    EXPECT_EQ(s[1].colour, StatusColour::Green);
    EXPECT_EQ(texts(history::ratioStatuses(zero, targets, IntakeView::Daily)),
              (std::vector<std::string>{"Zero carbohydrate intake", "Zero protein intake", "Zero fat intake"}));
    // The average has no zero-intake row: all shares are 0 against the targets.
    EXPECT_EQ(texts(history::ratioStatuses(zero, targets, IntakeView::Average)),
              (std::vector<std::string>{"Net Carbohydrate: 50% BELOW Target", "Protein: 20% BELOW Target",
                                        "Fat: 30% BELOW Target"}));
    // Without targets every line says so, whatever the shares.
    EXPECT_EQ(texts(history::ratioStatuses(close, none, IntakeView::Average)),
              std::vector<std::string>(3, "No target macro-nutrient ratio"));
    // The target pie is empty only when no ratio target is set; its second slice is protein.
    EXPECT_TRUE(history::targetPie(none).empty);
    EXPECT_FALSE(history::targetPie(targets).empty);
    EXPECT_EQ(history::targetPie(targets).slices[1].text, "Protein");
}

TEST_F(IntakeFile, AFoodItemsRatioAndPieLabels) {
    addIntake(*db, day(2011, 9, 5), 1, "Item", {{"Kcal", 100}, {"Carb_g", 10}, {"Prot_g", 5}, {"Fat_g", 5}});
    const auto item = history::intakeItemsOn(*db, day(2011, 9, 5)).at(0);
    // With 4 kcal per gram of carbohydrate and protein and 9 per gram of fat, the item has 40 + 20
    // + 45 = 105 kcal of macro-nutrients, so the shares are 40/105 = 38.1, 20/105 = 19.0 and
    // 45/105 = 42.9.
    const auto ratio = nu::energyRatio(item.values);
    EXPECT_EQ(base::fixed(ratio.netCarbPercent, 1), "38.1");
    EXPECT_EQ(base::fixed(ratio.proteinPercent, 1), "19.0");
    EXPECT_EQ(base::fixed(ratio.fatPercent, 1), "42.9");
    // The pie labels carry those shares as whole numbers 38, 19 and 43.
    const auto slices = nu::ratioSlices(ratio, false);
    EXPECT_EQ(slices[0].text, "Net Carb (38 kCal)");
    EXPECT_EQ(slices[1].text, "Protein (19 kCal)");
    EXPECT_EQ(slices[2].text, "Fat (43 kCal)");
}

TEST_F(IntakeFile, ChartsHaveOnePointPerDayAndNetCarbohydrateNeverBelowZero) {
    const int d1 = day(2011, 9, 5);
    // Bran has more fiber (12 g) than carbohydrate (10 g), so its net carbohydrate would be −2 and
    // must be charted as 0; Rice gives 80 − 5 = 75.
    addIntake(*db, d1, 1, "Bran", {{"Kcal", 500}, {"Carb_g", 10}, {"Fiber_g", 12}, {"Prot_g", 3}, {"GL_g", 4}});
    addIntake(*db, d1 + 2, 2, "Rice", {{"Kcal", 700}, {"Carb_g", 80}, {"Fiber_g", 5}, {"Fat_g", 2}, {"GL_g", 30}});
    const auto days = history::dailyTotals(*db, d1, d1 + 2);
    // A requirement of 2000 kcal and an intake target of 1800 kcal, with no ratio targets.
    const history::IntakeTargets targets{2000, 1800, 0, 0, 0};

    // In metric the values are kJ at 4.2 per kcal: 500 → 2100 and 700 → 2940, target 1800 → 7560
    // and requirement 2000 → 8400; d1 + 1 has no intake and so no point.
    const auto energy = history::intakeChart(history::IntakeChart::Energy, days, targets, true);
    EXPECT_EQ(energy.title, "Daily Energy Profile");
    EXPECT_EQ(energy.axisTitle, "Energy (kJ)");
    EXPECT_EQ(energy.days, (std::vector<int>{day(2011, 9, 5), day(2011, 9, 7)}));
    ASSERT_EQ(energy.series.size(), 3u);
    EXPECT_EQ(energy.series[0].name, "Energy Intake");
    EXPECT_EQ(energy.series[0].values, (std::vector<double>{2100, 2940}));
    EXPECT_EQ(energy.series[1].name, "Intake Target");
    EXPECT_EQ(energy.series[1].values, (std::vector<double>{7560, 7560}));
    EXPECT_EQ(energy.series[2].name, "Energy Requirement");
    EXPECT_EQ(energy.series[2].values, (std::vector<double>{8400, 8400}));
    EXPECT_EQ(history::intakeChart(history::IntakeChart::Energy, days, targets, false).axisTitle, "Energy (kCal)");
    // A target or requirement that is not specified draws no line at 0: its series stays empty.
    const auto unspecified = history::intakeChart(history::IntakeChart::Energy, days, {2000, 0, 0, 0, 0}, false);
    EXPECT_EQ(unspecified.series[2].values, (std::vector<double>{2000, 2000}));
    EXPECT_TRUE(history::chartPoints(unspecified.series[1]).empty());

    const auto macro = history::intakeChart(history::IntakeChart::MacroNutrients, days, targets, false);
    EXPECT_EQ(macro.axisTitle, "Intake (g)");
    EXPECT_EQ(macro.series[0].name, "Net Carbohydrate");
    // Series order is net carbohydrate, protein, fat in grams; days without a nutrient get 0.
    EXPECT_EQ(macro.series[0].values, (std::vector<double>{0, 75}));
    EXPECT_EQ(macro.series[1].values, (std::vector<double>{3, 0}));
    EXPECT_EQ(macro.series[2].values, (std::vector<double>{0, 2}));

    const auto gl = history::intakeChart(history::IntakeChart::GlycemicLoad, days, targets, false);
    EXPECT_EQ(gl.title, "Daily Glycemic Load Profile");
    EXPECT_EQ(gl.series[0].values, (std::vector<double>{4, 30}));
}

// A click's horizontal position is a point index: the nearest whole index, halves upward,
// kept within the points, whatever days the points stand for.
TEST(HistoryChart, AClickSelectsTheNearestPoint) {
    struct Case {
        double x;
        std::size_t points;
        int index;
    };
    // Cases: 2.5 rounds up to 3 and 0.5 to 1, −0.5 rounds up to 0; −0.7 and 4.6 round to −1 and 5
    // and are clamped to 0 and 4; with one point every x is 0, with none the index is −1, and NaN
    // maps to 0.
    const double nan = std::nan("");
    for (const Case& c : std::vector<Case>{{2.5, 5, 3}, {2.49, 5, 2}, {0.5, 5, 1}, {-0.5, 5, 0}, {-0.7, 5, 0},
                                           {4.6, 5, 4}, {99, 5, 4}, {0.2, 1, 0}, {-3, 1, 0}, {1, 0, -1}, {nan, 5, 0}})
        EXPECT_EQ(history::chartPointIndex(c.x, c.points), c.index) << c.x << " of " << c.points;
}

// The labels under the points: the date of every k-th point as "ddMMMyy", k the smallest step
// at which neighbouring labels stand apart, starting at the first point whose label fits on
// the left, and without a last label that would reach out on the right. Labels here take 7
// pixels a character and 14 beside them: 63 pixels each.
TEST(HistoryChart, PointLabelsAreTheDatesOfEveryKthPointThatFit) {
    // Each seven-character date label measures 7 × 7 + 14 = 63 pixels, half of it 31.5 on each
    // side of its point.
    const auto measure = [](const std::string& label) { return 7.0 * static_cast<double>(label.size()) + 14; };
    const auto everyDay = [](int from, int to) {
        std::vector<int> out;
        for (int d = from; d <= to; ++d) out.push_back(d);
        return out;
    };
    using L = history::PointLabel;
    const std::vector<int> september = everyDay(day(2011, 9, 1), day(2011, 9, 30));
    struct Case {
        const char* what;
        std::vector<int> days;
        double width, leftRoom, rightRoom;
        int step;
        std::vector<L> labels;
    };
    // For September, 600 / 30 = 20 pixels a point; step 3 gives 60 < 63 and step 4 gives 80, so k
    // = 4. Point 0's label would start at 10 − 31.5 < 0, point 2's at 50 − 31.5 = 18.5, so labels
    // start at 2. With 40 pixels of left room they start at 0, and point 28 ends at 570 + 31.5 =
    // 601.5, past 600, so it needs the 2 pixels of right room.
    const Case cases[] = {
        {"records far apart stand side by side, each labelled", {day(2011, 9, 1), day(2011, 9, 2), day(2011, 11, 20)}, 600, 0,
         0, 1, {{0, "01Sep11"}, {1, "02Sep11"}, {2, "20Nov11"}}},
        {"a month: every fourth day from the first whose label fits", september, 600, 0, 0, 4,
         {{2, "03Sep11"}, {6, "07Sep11"}, {10, "11Sep11"}, {14, "15Sep11"}, {18, "19Sep11"}, {22, "23Sep11"},
          {26, "27Sep11"}}},
        {"room on the left: from the first day; the last would reach out", september, 600, 40, 0, 4,
         {{0, "01Sep11"}, {4, "05Sep11"}, {8, "09Sep11"}, {12, "13Sep11"}, {16, "17Sep11"}, {20, "21Sep11"},
          {24, "25Sep11"}}},
        {"room on both sides: the last too", september, 600, 40, 2, 4,
         {{0, "01Sep11"}, {4, "05Sep11"}, {8, "09Sep11"}, {12, "13Sep11"}, {16, "17Sep11"}, {20, "21Sep11"},
          {24, "25Sep11"}, {28, "29Sep11"}}},
        {"a week over New Year", everyDay(day(2011, 12, 28), day(2012, 1, 3)), 600, 0, 0, 1,
         {{0, "28Dec11"}, {1, "29Dec11"}, {2, "30Dec11"}, {3, "31Dec11"}, {4, "01Jan12"}, {5, "02Jan12"}, {6, "03Jan12"}}},
        {"one day", {day(2011, 9, 5)}, 300, 0, 0, 1, {{0, "05Sep11"}}},
        {"narrower than a label", {day(2011, 9, 5)}, 50, 0, 0, 1, {}},
    };
    // Every point owns a unit-wide slot centred on its index, so the axis runs from −0.5 to n −
    // 0.5 whatever the labels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const history::PointAxis axis = history::pointAxis(c.days, c.width, measure, c.leftRoom, c.rightRoom);
        EXPECT_EQ(axis.low, -0.5);
        EXPECT_EQ(axis.high, static_cast<double>(c.days.size()) - 0.5);
        EXPECT_EQ(axis.step, c.step);
        EXPECT_EQ(axis.labels, c.labels);
    }
    // No days give no labels.
    EXPECT_TRUE(history::pointAxis({}, 600, measure, 0, 0).labels.empty());

    // Twenty years on 600 pixels: the smallest step whose labels stand apart, every label the
    // date of its point, none reaching out.
    const std::vector<int> years = everyDay(day(1992, 1, 1), day(2011, 12, 31));
    // 7305 days on 600 pixels give about 0.082 pixel a point, so the smallest step spanning 63
    // pixels is 768, since 63 × 7305 / 600 = 767.03.
    const history::PointAxis axis = history::pointAxis(years, 600, measure, 0, 0);
    const double perPoint = 600.0 / static_cast<double>(years.size());
    EXPECT_GE(axis.step * perPoint, 63);
    EXPECT_LT((axis.step - 1) * perPoint, 63);
    ASSERT_GE(axis.labels.size(), 8u);
    for (std::size_t i = 0; i < axis.labels.size(); ++i) {
        const L& l = axis.labels[i];
        EXPECT_EQ(l.label, base::formatDay(years[static_cast<std::size_t>(l.index)], base::DateStyle::Compact));
        if (i > 0) {
            EXPECT_EQ(l.index - axis.labels[i - 1].index, axis.step);
        }
        // Each label's centre lies at (index + 0.5) pixels per point, and its 31.5-pixel halves
        // must stay within 0..600.
        EXPECT_GE((l.index + 0.5) * perPoint - 31.5, 0);
        EXPECT_LE((l.index + 0.5) * perPoint + 31.5, 600);
    }
}

// A long series drawn into few pixel columns keeps each column's lowest and highest value at
// their own indices, in order, and leaves out unrecorded values; a short one stays whole.
TEST(HistoryChart, ALongSeriesIsThinnedToItsPeaksPerColumn) {
    using P = history::ChartPoint;
    const double gap = std::nan("");
    struct Case {
        const char* what;
        std::vector<double> values;
        int columns;
        std::vector<P> points;
    };
    // Values are split into equal runs per column; each run keeps its minimum and maximum in index
    // order, one point when they are equal (as in the all-5 column), none for a run of gaps. A
    // series no longer than two points per column is kept whole, minus gaps.
    const Case cases[] = {
        {"short: every value", {5, gap, 7, 1}, 2, {{0, 5}, {2, 7}, {3, 1}}},
        {"peak and trough in one column", {3, 9, 4, 1, 5, 5, 6, 2}, 2, {{1, 9}, {3, 1}, {6, 6}, {7, 2}}},
        {"trough before peak", {3, 1, 4, 9, 5, 5, 5, 5}, 2, {{1, 1}, {3, 9}, {4, 5}}},
        {"a column of gaps only", {gap, gap, gap, 4, 8, 2}, 2, {{4, 8}, {5, 2}}},
        {"one column", {2, 8, 3, 0, 7}, 1, {{1, 8}, {3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(history::thinnedSeries(c.values, c.columns), c.points);
    }
    // Twenty years into 800 columns: at most two points a column, the extremes kept.
    std::vector<double> days(7305);
    // The sine keeps values between 1700 and 2300, so the planted 9000 and −50 are extremes of
    // their columns and must survive.
    for (std::size_t i = 0; i < days.size(); ++i) days[i] = 2000 + 300 * std::sin(static_cast<double>(i) * 0.37);
    days[4321] = 9000;
    days[17] = -50;
    const auto thin = history::thinnedSeries(days, 800);
    // Two points a column at most: 2 × 800.
    EXPECT_LE(thin.size(), 1600u);
    EXPECT_TRUE(std::is_sorted(thin.begin(), thin.end(), [](const P& a, const P& b) { return a.index < b.index; }));
    EXPECT_NE(std::find(thin.begin(), thin.end(), P{4321, 9000}), thin.end());
    EXPECT_NE(std::find(thin.begin(), thin.end(), P{17, -50}), thin.end());
    // Every kept point must carry the value at its own index, not a column aggregate.
    for (const P& p : thin) EXPECT_EQ(p.value, days[static_cast<std::size_t>(p.index)]);
}

TEST_F(IntakeFile, LogInCreatesTheHistoryIndexesAndTheAnalysesUseThem) {
    // The user file of the fixture was opened by a log-in.
    for (const auto& index : store::kUserIndexes) {
        const std::string name(index.name);
        store::Statement st = db->prepare("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?");
        st.bind(1, name);
        // count(*) always yields a row, so the step's result is not checked.
        st.step();
        EXPECT_EQ(st.integer(0), 1) << name;
    }
    // ensureUserIndexes must still report success when all indexes already exist.
    EXPECT_TRUE(store::ensureUserIndexes(*db));  // a second time changes nothing
    // The bounds 1 and 2 do not matter: the plan depends on the schema and indexes, not on the
    // rows.
    store::Statement plan = db->prepare(
        "EXPLAIN QUERY PLAN SELECT LoginDate, SUM(Kcal) FROM UserIntakeTracking WHERE LoginDate >= 1 AND "
        "LoginDate <= 2 GROUP BY LoginDate ORDER BY LoginDate");
    std::string details;
    while (plan.step()) details += plan.text(plan.columnCount() - 1) + "\n";
    EXPECT_NE(details.find("UserIntakeTracking_LoginDate"), std::string::npos) << details;
}
