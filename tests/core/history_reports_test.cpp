// The content of the history reports, built from a real user file: the period lines, the
// statuses and their colours, the sections the display preferences leave out, the charts.

#include "base/Dates.h"
#include "history/BodyStateHistory.h"
#include "history/ChartData.h"
#include "reports/HistoryReports.h"
#include "reports/NutrientBlock.h"
#include "store/Database.h"
#include "support/ReportContent.h"
#include "support/ScriptedMessages.h"
#include "support/UserFileTests.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using history::StatusColour;
using test::hasText;
using test::linesOf;
using test::valueOf;
using PV = users::ProfileValue;
namespace nu = nutrition;

// Same day-number helper as the period tests.
int day(int y, int m, int d) { return base::dayNumber({y, m, d}); }

// Walks blocks, then columns, then items, and keeps the cells of table rows only; the index checks
// below rely on this order.
std::vector<std::string> cellsOf(const reports::Report& r) {
    std::vector<std::string> out;
    for (const auto& b : r.blocks)
        for (const auto& column : b.columns)
            for (const auto& item : column)
                if (const auto* row = std::get_if<reports::TableRow>(&item))
                    for (const auto& c : row->cells) out.push_back(c);
    return out;
}

// The heading each block repeats at the top of a page that begins in it, block by block.
std::vector<std::string> continuedHeadings(const reports::Report& r) {
    // Blocks without a continued heading add nothing, so the list has one entry per block that has
    // one.
    std::vector<std::string> out;
    for (const auto& b : r.blocks)
        if (b.continued) out.push_back(b.continued->text);
    return out;
}

// Copies each line chart in the same block, column and item order as cellsOf.
std::vector<reports::LineChart> chartsOf(const reports::Report& r) {
    std::vector<reports::LineChart> out;
    for (const auto& b : r.blocks)
        for (const auto& column : b.columns)
            for (const auto& item : column)
                if (const auto* c = std::get_if<reports::LineChart>(&item)) out.push_back(*c);
    return out;
}

// ---------------------------------------------------------------- statuses

TEST(HistoryReportStatuses, DailyAndAverageEnergyAgainstRequirementAndTarget) {
    using R = history::EnergyReference;
    // intake stands for a day's total in the daily status and for the average in the average
    // status; both statuses share one colour.
    struct Case {
        double intake, reference;
        R which;
        bool metric;
        const char* daily;
        const char* average;
        StatusColour colour;
    };
    // Above is Red, below is Green, and equal or unset is Highlight. Metric shows the difference
    // in kJ: 2500 - 2000 = 500 kCal becomes 2100 kJ, the same factor of 4.2 that turns 2150 kCal
    // into 9030 kJ in the graphs. 2000.03 counts as equal, and a reference of 0 means not
    // specified.
    const Case cases[] = {
        {2150, 2000, R::Requirement, false, "Intake 150kCal ABOVE Daily Requirement",
         "Average Daily Intake 150 Calories (kCal) ABOVE Daily Energy Requirement", StatusColour::Red},
        {1800, 2000, R::Target, false, "Intake 200kCal BELOW Daily Target",
         "Average Daily Intake 200 Calories (kCal) BELOW Daily Intake Target", StatusColour::Green},
        {2500, 2000, R::Requirement, true, "Intake 2100kJ ABOVE Daily Requirement",
         "Average Daily Intake 2100 kJ ABOVE Daily Energy Requirement", StatusColour::Red},
        {2000.03, 2000, R::Requirement, false, "Intake EQUALS Daily Requirement",
         "Average Daily Intake EQUAL TO Daily Energy Requirement", StatusColour::Highlight},
        {2000, 2000, R::Requirement, true, "Intake EQUALS Requirement",
         "Average Daily Intake EQUAL TO Daily Energy Requirement", StatusColour::Highlight},
        {2000, 2000, R::Target, true, "Intake EQUALS Daily Target", "Average Daily Intake EQUAL TO Daily Intake Target",
         StatusColour::Highlight},
        {2000, 0, R::Requirement, false, "Daily Energy Requirement not specified", "No daily energy requirement specified",
         StatusColour::Highlight},
        {2000, 0, R::Target, true, "Daily Energy Intake Target not specified", "No daily intake target specified",
         StatusColour::Highlight},
    };
    for (const auto& c : cases) {
        const auto daily = reports::dailyEnergyStatus(c.intake, c.reference, c.which, c.metric);
        const auto average = reports::averageEnergyStatus(c.intake, c.reference, c.which, c.metric);
        EXPECT_EQ(daily.value, c.daily);
        EXPECT_EQ(average.value, c.average);
        EXPECT_EQ(daily.colour, c.colour) << c.daily;
        EXPECT_EQ(average.colour, c.colour) << c.average;
    }
}

TEST(HistoryReportStatuses, WeightAndBodyFatAgainstTheirTargets) {
    struct Case {
        double value, target;
        bool metric, weight;
        const char* text;
        StatusColour colour;
    };
    // Values are in kg, and imperial shows the difference in lbs, so 72 - 70 = 2 kg gives 4.41
    // lbs. Body fat differences keep one decimal: 21.5 - 20 = 1.5 %.
    const Case cases[] = {
        {72, 70, false, true, "4.41 lbs ABOVE Target", StatusColour::Red},
        {68.5, 70, true, true, "1.50 kg BELOW Target", StatusColour::Green},
        {70, 70, true, true, "Weight ON Target", StatusColour::Highlight},
        {70, 70, false, true, "ON Target", StatusColour::Highlight},
        {70, 0, true, true, "Target not specified", StatusColour::Highlight},
        // A weight or body fat that was not recorded has no status (not "BELOW" its target).
        {0, 70, true, true, "", StatusColour::None},
        {0, 20, true, false, "", StatusColour::None},
        {21.5, 20, true, false, "1.5 % ABOVE Target", StatusColour::Red},
        {20, 20, true, false, "ON Target", StatusColour::Highlight},
        {18, 0, true, false, "Target not specified", StatusColour::Highlight},
    };
    for (const auto& c : cases) {
        // Only the weight status takes the metric flag.
        const auto f = c.weight ? reports::weightStatusField(c.value, c.target, c.metric)
                                : reports::bodyFatStatusField(c.value, c.target);
        EXPECT_EQ(f.value, c.text) << c.value << " against " << c.target;
        EXPECT_EQ(f.colour, c.colour) << c.value << " against " << c.target;
    }
}

// ---------------------------------------------------------------- a user file with history

class HistoryReports : public test::LoggedInTest {
protected:
    // Logs in a named test user, whose profile and references user() builds on.
    HistoryReports() : LoggedInTest("Hanna") {}
    // Shared by all three insert helpers, so RecNo stays unique across tables within a test.
    std::int64_t rec = 1;

    // Protein is kcal / 40 g and fat is kcal / 45 g, with fixed vitamin C, a glycemic load of 4.5
    // and a portion of 1.5 cups of 150 g. The quantity cell (150 g / 5.29 oz) and the ratio test
    // depend on these values.
    void intake(int d, const std::string& description, double kcal, double carb, double fiber) {
        db->insertRow("UserIntakeTracking",
                      {"RecNo", "LoginDate", "Description", "Kcal", "Carb_g", "Fiber_g", "Prot_g", "Fat_g", "VitC_mg",
                       "GL_g", "Portion", "PortionSize", "PortionSize_g"},
                      {rec++, static_cast<std::int64_t>(d), description, kcal, carb, fiber, kcal / 40, kcal / 45, 30.0,
                       4.5, std::string("cup"), 1.5, 150.0});
    }
    // Height is always 1.8 m; a body fat or cholesterol of 0 stands for a value not recorded.
    void body(int d, double kg, double fat = 0, double chol = 0) {
        db->insertRow("UserWeightMeasureTracking", {"RecNo", "LoginDate", "Height_m", "Weight_kg", "BodyFat", "CholTotal_mg"},
                      {rec++, static_cast<std::int64_t>(d), 1.8, kg, fat, chol});
    }
    // Type 1 gets no muscle group, sets, reps or weight. The other types get Back and 3 sets of 10
    // reps at 40 kg, with a 1200 kg workload. Intensity 2 and fatigue 4 are fixed and read as High
    // and Extreme in the expected lines.
    void exercise(int d, int type, double seconds, double speed, double distance, int heartRate) {
        db->insertRow("UserActivityTracking",
                      {"RecNo", "ExRecNo", "LoginDate", "WeekNo", "DayNo", "ActivityType", "Activity", "MuscleGroup",
                       "Duration", "Intensity", "HeartRate", "FatigueLevel", "Speed_kph", "Distance_km", "Sets", "Reps",
                       "Weight_kg", "Workload_kg"},
                      {rec++, std::int64_t{1}, static_cast<std::int64_t>(d), std::string("Base"),
                       std::string("Day 1 - Monday"), static_cast<std::int64_t>(type), std::string("Row"),
                       std::string(type == 1 ? "" : "Back"), seconds, std::int64_t{2}, static_cast<std::int64_t>(heartRate),
                       std::int64_t{4}, speed, distance, std::int64_t{type == 1 ? 0 : 3},
                       std::int64_t{type == 1 ? 0 : 10}, type == 1 ? 0.0 : 40.0, type == 1 ? 0.0 : 1200.0});
    }
    // Selects the dates and marks the period valid directly, without a search or an evaluation.
    history::HistoryPeriod period(int from, int to) {
        history::HistoryPeriod p;
        p.select(from, to);
        p.valid = true;
        return p;
    }
    // Copies the profile and sets the Nutri display preference, then builds the report user for 10
    // Jan 2012 in the chosen units.
    reports::ReportUser user(bool metric = false, int nutri = 0) {
        users::UserProfile p = state.user->profile();
        p.display[users::DisplayPref::Nutri] = nutri;
        return reports::namedReportUser("Hanna", p, state.user->references(), {2012, 1, 10}, metric, false);
    }
};

// Milk on 29 Dec falls before the period. Two dates have intake, so Data Days is 2 of 4 calendar
// days.
TEST_F(HistoryReports, DetailedIntakeListByDateAndDescriptionOverAYearBreak) {
    intake(day(2012, 1, 2), "Oats", 300, 50, 8);
    intake(day(2011, 12, 30), "Tea", 2, 0.4, 0);
    intake(day(2011, 12, 30), "Beans", 200, 3, 9);   // more fiber than carbohydrate
    intake(day(2011, 12, 29), "Milk", 120, 12, 0);   // before the period
    const auto r = reports::intakeListReport(*db, period(day(2011, 12, 30), day(2012, 1, 2)), user(), messages);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, std::vector<std::string>{"DETAILED INTAKE HISTORY"});
    EXPECT_EQ(valueOf(*r, "From:"), "30 Dec 2011");
    EXPECT_EQ(valueOf(*r, "To:"), "02 Jan 2012");
    EXPECT_EQ(valueOf(*r, "Calendar Days:"), "4");
    EXPECT_EQ(valueOf(*r, "Data Days:"), "2");
    const auto lines = linesOf(*r);
    // The list caption comes first, then one heading per day that has intake.
    EXPECT_EQ(lines, (std::vector<std::string>{"Food Items Consumed:", "30 Dec 2011", "02 Jan 2012"}));
    const auto cells = cellsOf(*r);
    // Three items of nine cells each. Within a day, items follow their description, so Beans comes
    // before Tea although Tea was added first.
    ASSERT_EQ(cells.size(), 27u);
    EXPECT_EQ(cells[0], "Beans");
    EXPECT_EQ(cells[1], "Quantity: 1.50 x cup = 150g / 5.29 oz.");
    EXPECT_EQ(cells[2], "Energy: 200 Calories (kCal)");
    // Beans has 3 g carbohydrate and 9 g fiber, so net carb stops at 0.0 rather than going to -6.
    // Oats gives 50 - 8 = 42.0.
    EXPECT_EQ(cells[7], "Net Carb: 0.0 g");
    EXPECT_EQ(cells[8], "Glycemic Load: 4.5");
    EXPECT_EQ(cells[9], "Tea");
    EXPECT_EQ(cells[18], "Oats");
    EXPECT_EQ(cells[25], "Net Carb: 42.0 g");
    // Each item carries its day's heading, which a page that begins with it repeats.
    EXPECT_EQ(continuedHeadings(*r),
              (std::vector<std::string>{"30 Dec 2011 (continued)", "30 Dec 2011 (continued)", "02 Jan 2012 (continued)"}));

    // A period without intake.
    const auto none = reports::intakeListReport(*db, period(day(2011, 6, 1), day(2011, 6, 30)), user(), messages);
    // A period with no intake still yields a report.
    ASSERT_TRUE(none);
    EXPECT_EQ(valueOf(*none, "Data Days:"), "0");
    EXPECT_TRUE(hasText(*none, "The Intake List is empty"));
}

// 5 Sep totals 1500 + 650 = 2150 kCal, 150 above the 2000 requirement, and 6 Sep has 1800, 200
// below it. The second target is 0, so the intake target is not specified.
TEST_F(HistoryReports, ConsolidatedDailyIntakeStatusesAndGraphs) {
    intake(day(2011, 9, 5), "Pasta", 1500, 200, 10);
    intake(day(2011, 9, 5), "Sauce", 650, 20, 5);
    intake(day(2011, 9, 6), "Beans", 1800, 10, 30);
    const history::IntakeTargets targets{2000, 0, 50, 20, 30};
    const auto p = period(day(2011, 9, 5), day(2011, 9, 6));
    const auto r = reports::intakeDailyReport(*db, p, targets, reports::DailyForm::Days, user(false, 1), messages);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, (std::vector<std::string>{"INTAKE HISTORY: ", "CONSOLIDATED DAILY INTAKE"}));
    EXPECT_EQ(valueOf(*r, "Daily Energy Requirement:"), "2000 Calories(kCal)");
    EXPECT_EQ(valueOf(*r, "Daily Intake Target:"), "Not specified");
    const auto statuses = test::fieldsCaptioned(*r, "Energy Status:");
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0].value, "Intake 150kCal ABOVE Daily Requirement");
    EXPECT_EQ(statuses[0].colour, StatusColour::Red);
    EXPECT_EQ(statuses[1].value, "Intake 200kCal BELOW Daily Requirement");
    EXPECT_TRUE(hasText(*r, "Daily Energy Intake Target not specified"));
    // The Energy Intake line carries the first day's total.
    EXPECT_EQ(valueOf(*r, "Energy Intake:"), "2150 Calories (kCal)");
    // Macro-nutrients only: no vitamins or minerals.
    EXPECT_FALSE(hasText(*r, "Vitamin C:"));
    EXPECT_FALSE(hasText(*r, "Minerals:"));
    EXPECT_TRUE(hasText(*r, "Fatty Acids:"));

    // The graphs are metric: 2150 × 4.2 = 9030 kJ and 1800 × 4.2 = 7560 kJ. Net carb on 5 Sep is
    // (200 - 10) + (20 - 5) = 205 g.
    const auto g = reports::intakeDailyReport(*db, p, targets, reports::DailyForm::Graphs, user(true), messages);
    ASSERT_TRUE(g);
    const auto charts = chartsOf(*g);
    ASSERT_EQ(charts.size(), 3u);
    EXPECT_EQ(charts[0].data.title, "Daily Energy Intake Profile");
    EXPECT_EQ(charts[0].data.axisTitle, "Energy (kJ)");
    EXPECT_EQ(charts[0].data.days, (std::vector<int>{base::dayNumber({2011, 9, 5}), base::dayNumber({2011, 9, 6})}));
    EXPECT_EQ(charts[0].data.series[0].values, (std::vector<double>{9030, 7560}));
    EXPECT_EQ(charts[1].data.axisTitle, "Quantity (g)");
    // Net carbohydrate never below 0, also where fiber exceeds carbohydrate.
    EXPECT_EQ(charts[1].data.series[0].values, (std::vector<double>{205, 0}));
    EXPECT_EQ(charts[2].data.axisTitle, "Glycemic Load");
    EXPECT_TRUE(hasText(*g, "Recorded Intake History - Profile Graphs"));

    // Without the table the report is not built, and one message explains why.
    db->execute("DROP TABLE UserIntakeTracking");
    messages.shown.clear();
    EXPECT_FALSE(reports::intakeDailyReport(*db, p, targets, reports::DailyForm::Days, user(), messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Could not open Intake Monitoring file. "});
}

// Two days of 1000 kCal fall in a 30-day period. The average divides by the data days, giving 1000
// rather than 2000 / 30. With all three ratio targets at 0, the three ratio cells read as one
// sentence and the target pie is empty.
TEST_F(HistoryReports, AverageDailyIntakeRatioStatuses) {
    intake(day(2011, 9, 5), "Mix", 1000, 125, 0);
    intake(day(2011, 9, 9), "Mix", 1000, 125, 0);
    const auto p = period(day(2011, 9, 1), day(2011, 9, 30));
    const auto none = reports::intakeAverageReport(*db, p, {2000, 2000, 0, 0, 0}, user(), messages);
    ASSERT_TRUE(none);
    EXPECT_EQ(valueOf(*none, "Data Days:"), "2");
    EXPECT_EQ(valueOf(*none, "Calendar Days:"), "30");
    EXPECT_EQ(valueOf(*none, "Average Daily Energy Intake:"), "1000 Calories (kCal)");
    EXPECT_EQ(valueOf(*none, "Intake vs Requirement:"),
              "Average Daily Intake 1000 Calories (kCal) BELOW Daily Energy Requirement");
    EXPECT_EQ(valueOf(*none, "Net Carb"), "Macro-nutrient");
    EXPECT_EQ(valueOf(*none, "Protein"), "target energy ratio");
    EXPECT_EQ(valueOf(*none, "Fat"), "not specified");
    EXPECT_TRUE(hasText(*none, "Macro-Nutrients:"));
    const auto pies = test::piesOf(*none);
    ASSERT_EQ(pies.size(), 2u);
    EXPECT_EQ(pies[0].caption, "Average Daily Macro-Nutrient Energy Ratio:");
    EXPECT_EQ(pies[1].emptyText, "Not specified");

    // Shares: 4 × 125 = 500, 4 × 25 = 100, 9 × 22.2 = 200 kcal of 800: 62.5 / 12.5 / 25.
    const auto r = reports::intakeAverageReport(*db, p, {2000, 1000, 62.5, 20, 17.5}, user(), messages);
    ASSERT_TRUE(r);
    EXPECT_EQ(valueOf(*r, "Intake vs Target:"), "Average Daily Intake EQUAL TO Daily Intake Target");
    const auto net = test::fieldsCaptioned(*r, "Net Carb");
    ASSERT_EQ(net.size(), 1u);
    EXPECT_EQ(net[0].value, "EQUAL TO Target");
    // A protein share of 12.5 % against a 20 % target is 7.5 below and shows rounded as 8%; fat at
    // 25 % against 17.5 % likewise shows 8% ABOVE.
    EXPECT_EQ(valueOf(*r, "Protein"), "8% BELOW Target");
    // Falling below the protein target is Green.
    EXPECT_EQ(test::fieldsCaptioned(*r, "Protein")[0].colour, StatusColour::Green);
    EXPECT_EQ(valueOf(*r, "Fat"), "8% ABOVE Target");
}

// The first row is 72 kg with no body fat and 190 mg/dl cholesterol; the second is 70 kg with 24 %
// fat and 180 mg/dl. Targets of 70 kg and 20 % are set on a local profile copy passed to the
// report.
TEST_F(HistoryReports, BodyStateHistoryLeavesOutSwitchedOffSections) {
    body(day(2011, 9, 5), 72, 0, 190);
    body(day(2011, 9, 12), 70, 24, 180);
    users::UserProfile profile = state.user->profile();
    profile[PV::TargetWeight] = 70;
    profile[PV::TargetBodyFat] = 20;
    auto imperial = user(false);
    const auto p = period(day(2011, 9, 1), day(2011, 9, 30));
    const auto r = reports::bodyStateHistoryReport(*db, p, profile, imperial, messages);
    ASSERT_TRUE(r);
    EXPECT_EQ(valueOf(*r, "Data Days:"), "2");
    const auto weights = test::fieldsCaptioned(*r, "Weight Status:");
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_EQ(weights[0].value, "4.41 lbs ABOVE Target");
    EXPECT_EQ(weights[1].value, "ON Target");
    // 72 kg is 158.7 lbs; this line and those below use the first row's figures.
    EXPECT_EQ(valueOf(*r, "Body Weight:"), "158.7 lbs");
    const auto fats = test::fieldsCaptioned(*r, "Body Fat Status:");
    ASSERT_EQ(fats.size(), 2u);
    EXPECT_EQ(fats[0].value, "");   // no body fat recorded: no status
    EXPECT_EQ(fats[1].value, "4.0 % ABOVE Target");
    EXPECT_EQ(valueOf(*r, "Lean Body Mass:"), "Body fat not specified");
    // 72 / 1.8² = 22.22.
    EXPECT_EQ(valueOf(*r, "Body Mass Index:"), "22.22");
    // The 70 kg target shown as 154.3 lbs.
    EXPECT_EQ(valueOf(*r, "Target Weight:"), "154.3 lbs");
    EXPECT_EQ(valueOf(*r, "Serum Cholesterol:"), "Total: 190 mg/dl      HDL: 0 mg/dl      LDL: 0 mg/dl      Triglycerides: 0 mg/dl");

    // A Chol display preference of 1 drops the cholesterol section while the other sections
    // remain.
    profile.display[users::DisplayPref::Chol] = 1;
    const auto noChol = reports::bodyStateHistoryReport(*db, p, profile, imperial, messages);
    ASSERT_TRUE(noChol);
    EXPECT_TRUE(test::fieldsCaptioned(*noChol, "Serum Cholesterol:").empty());
    EXPECT_TRUE(hasText(*noChol, "Blood Glucose:"));

    // The graphs take the same profile, so cholesterol stays out, and a metric user for the axis
    // units.
    const auto graphs = reports::bodyStateGraphsReport(*db, p, profile, user(true), messages);
    ASSERT_TRUE(graphs);
    std::vector<std::string> axes;
    for (const auto& c : chartsOf(*graphs)) axes.push_back(c.data.axisTitle);
    EXPECT_EQ(axes.front(), "Weight (kg)");
    EXPECT_NE(std::find(axes.begin(), axes.end(), "1 Rep Max Weight (kg)"), axes.end());
    EXPECT_NE(std::find(axes.begin(), axes.end(), "Height/Distance (cm)"), axes.end());
    EXPECT_EQ(std::find(axes.begin(), axes.end(), "Cholesterol (mg/dl)"), axes.end());
}

// 80 to 78.5 kg is a loss of 1.50 kg that ends on the 78.5 kg target. Body fat is 25 at both ends,
// so it is unchanged, and it has no target.
TEST_F(HistoryReports, BodyStateProgressRewordsThePanel) {
    body(day(2011, 3, 1), 80.0, 25, 200);
    body(day(2011, 3, 31), 78.5, 25, 190);
    users::UserProfile profile = state.user->profile();
    profile[PV::TargetWeight] = 78.5;
    const auto r = reports::bodyStateProgressReport(*db, period(day(2011, 3, 1), day(2011, 3, 31)), profile, user(true),
                                                    messages);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, std::vector<std::string>{"BODY STATE PROGRESS"});
    const auto cells = cellsOf(*r);
    auto has = [&](const std::string& t) { return std::find(cells.begin(), cells.end(), t) != cells.end(); };
    EXPECT_TRUE(has("Weight LOSS of 1.50 kg"));
    EXPECT_TRUE(has("Weight ON Target Weight at End Date"));
    EXPECT_TRUE(has("Body Fat Unchanged"));
    EXPECT_TRUE(has("Not specified"));   // no target body fat
    // Total cholesterol goes from 200 to 190.
    EXPECT_TRUE(has("Total DOWN by 10 mg/dl"));
    EXPECT_TRUE(has("Zero value/s found"));
    EXPECT_TRUE(has("Parameter"));
    // 1.5 kg over 31 inclusive days is about 0.048, shown as 0.05 kg per day.
    EXPECT_EQ(valueOf(*r, "Weight Summary:"), "Average Daily Weight LOSS of 0.05 kg per day in 31 days");
    EXPECT_EQ(test::fieldsCaptioned(*r, "Weight Summary:")[0].colour, StatusColour::Green);
    EXPECT_EQ(valueOf(*r, "Body Fat Summary:"), "Body Fat UNCHANGED in 31 days");
}

TEST_F(HistoryReports, EnergyThresholdFromTheSameCalculation) {
    // Thirty days of 2500 kCal intake, plus two body rows of 80 and 79 kg with no body fat.
    for (int d = 0; d < 30; ++d) intake(day(2011, 9, 1) + d, "Day", 2500, 300, 10);
    body(day(2011, 9, 1), 80);
    body(day(2011, 9, 30), 79);
    const auto r = reports::energyThresholdReport(*db, period(day(2011, 9, 1), day(2011, 9, 30)), user(), messages);
    ASSERT_TRUE(r);
    EXPECT_EQ(valueOf(*r, "Intake Data Days:"), "30");
    EXPECT_EQ(valueOf(*r, "Body State Data Days:"), "2");
    EXPECT_EQ(valueOf(*r, "Average Daily Energy Threshold:"), "2604 Calories (kCal)");
    // 176.37 lbs to 174.16 lbs as two decimals show them.
    EXPECT_EQ(valueOf(*r, "Body Weight Change:"), "LOSS of 2.21 lbs    (0.07 lbs per day)");
    // Both body rows have a body fat of 0.
    EXPECT_EQ(valueOf(*r, "Body Fat Change:"), "Zero value/s found");
    EXPECT_EQ(valueOf(*r, "Average Daily Energy Intake:"), "2500 Calories (kCal)");
    EXPECT_TRUE(hasText(*r, reports::kThresholdNote));

    // One day of intake: the calculation's own warning and no report.
    messages.shown.clear();
    // 30 Sep to 5 Oct holds a single intake day, so no report comes back and one message is shown.
    EXPECT_FALSE(reports::energyThresholdReport(*db, period(day(2011, 9, 30), day(2011, 10, 5)), user(), messages));
    ASSERT_EQ(messages.shown.size(), 1u);
}

TEST_F(HistoryReports, ExerciseHistoryLinesByType) {
    // 3725 s is 1h 2m 5s.
    exercise(day(2011, 9, 5), 1, 3725, 0, 0, 0);
    // The weight-training row has no duration, so its lines show none.
    exercise(day(2011, 9, 5), 2, 0, 0, 0, 0);
    // In imperial, 10 km/h and 5 km show as 6.2 mph and 3.1 mi; the 40 kg equipment and 1200 kg
    // workload show as 88.2 and 2645.5 lbs.
    exercise(day(2011, 9, 7), 3, 600, 10, 5, 150);
    const auto r = reports::exercisePeriodReport(*db, period(day(2011, 9, 5), day(2011, 9, 11)), user(), messages);
    ASSERT_TRUE(r);
    EXPECT_EQ(valueOf(*r, "Data Days:"), "2");
    const std::vector<std::string> expected = {
        "Exercise Day: 05 Sep 2011",
        "Cardiovascular Exercise: Row",
        "Duration: 1h 2m 5s       Intensity: High",
        "Fatigue Level: Extreme",
        "Weight Training Exercise: Row",
        "Muscle Group: Back      Intensity: High",
        "Sets: 3      Reps: 10       Equipment Weight: 88.2lbs       Total Workload: 2645.5lbs       Fatigue Level: Extreme",
        "Exercise Day: 07 Sep 2011",
        "Custom-Defined Exercise: Row",
        "Muscle Group: Back      Duration: 10m        Intensity: High",
        "Heart Rate: 150bpm       Speed: 6.2mph      Distance: 3.1mi",
        "Sets: 3      Reps: 10       Equipment Weight: 88.2lbs       Total Workload: 2645.5lbs       Fatigue Level: Extreme",
    };
    EXPECT_EQ(linesOf(*r), expected);
    EXPECT_EQ(continuedHeadings(*r),
              (std::vector<std::string>{"Exercise Day: 05 Sep 2011 (continued)", "Exercise Day: 05 Sep 2011 (continued)",
                                        "Exercise Day: 07 Sep 2011 (continued)"}));

    // The one-day report is in metric, so speed and distance show as recorded.
    const auto d = reports::exerciseDayReport(*db, day(2011, 9, 7), user(true), messages);
    ASSERT_TRUE(d);
    EXPECT_EQ(test::headerLines(*d), std::vector<std::string>{"Exercise Date: 07 Sep 2011"});
    EXPECT_EQ(linesOf(*d)[2], "Heart Rate: 150bpm       Speed: 10.0km/h       Distance: 5.0km");
}

} // namespace
} // namespace kestrova

namespace kestrova {
namespace {

// fromZero axes run from 0 to 5 % above the highest value, so 2600 gives 2730. Other axes add a
// tenth of the spread on each side, so 70 to 80 gives 69 to 81. A low that would fall below 0
// stays at 0 unless a value is negative: 0 to 80 would give -8, and the axis starts at 0. Points
// equal to kNoPoint are ignored. Wide ranges such as 94 to 166 use no decimals, narrow ones such
// as 69 to 81 use one.
TEST(ChartValueAxis, AmountsFromZeroBodyValuesAroundTheirSpread) {
    const double gap = history::kNoPoint;
    struct Case {
        std::vector<double> values;
        bool fromZero;
        double low, high;
        int decimals;
    };
    const Case cases[] = {
        {{1800, 2600}, true, 0, 2730, 0},      // intake: from 0, 5 % above the highest
        {{0, 0}, true, 0, 1.05, 1},            // nothing eaten: still an axis
        {{70, 80}, false, 69, 81, 1},          // weights: a tenth of the spread around them
        {{0.5, 2}, false, 0.35, 2.15, 1},
        {{2, 2}, false, 1, 3, 1},              // one value: room of at least 1
        {{0.2, 0.3}, false, 0.19, 0.31, 1},
        {{-5, 5}, false, -6, 6, 1},            // values below 0 keep their room below
        {{100, 160}, false, 94, 166, 0},
        {{gap, 70, gap, 80}, false, 69, 81, 1},  // an unrecorded value does not pull the axis down
        {{0, 70, 0, 80}, false, 0, 88, 0},     // a 0 is a point
        {{gap, gap}, false, 0, 1, 1},          // nothing recorded: still an axis
    };
    // Each case is one series, and days gets one entry per value so both have equal length.
    for (const auto& c : cases) {
        history::ChartData data;
        data.fromZero = c.fromZero;
        data.series.push_back({"values", c.values});
        data.days.resize(c.values.size());
        const auto a = history::valueAxis(data);
        const std::string at = ::testing::PrintToString(c.values);
        // EXPECT_NEAR absorbs floating-point rounding in values such as 0.35.
        EXPECT_NEAR(a.low, c.low, 1e-9) << at;
        EXPECT_NEAR(a.high, c.high, 1e-9) << at;
        EXPECT_EQ(a.decimals(), c.decimals) << at;
    }
}

} // namespace
} // namespace kestrova
