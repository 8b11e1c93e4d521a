// The detailed body state history and the body state progress: records of a period, values in
// every unit setting, the health indicators of a record, the statuses against the targets, the
// charts, and the comparison of the first and last record.

#include "base/Dates.h"
#include "history/BodyStateHistory.h"
#include "history/BodyStateProgress.h"
#include "session/AppState.h"
#include "store/Database.h"
#include "support/UserFileTests.h"
#include "users/UserProfile.h"
#include "support/LoggedIn.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

using namespace kestrova;
using history::BodyStateRecord;
using history::BodyUnits;
using history::ProgressOption;
using history::StatusColour;
using PV = users::ProfileValue;

namespace {

// Turns a calendar date into the day number kept in BodyStateRecord::day and in LoginDate.
int day(int y, int m, int d) { return base::dayNumber({y, m, d}); }

// Builds an in-memory record on day d from a map, without the database; values left out keep a
// fresh record's value, which the tests below treat as not recorded.
BodyStateRecord record(int d, std::map<PV, double> values) {
    BodyStateRecord r;
    r.day = d;
    for (const auto& [v, x] : values) r[v] = x;
    return r;
}

// BodyUnits pairs a metric flag for lengths and weights with an mmol flag for blood values;
// {false, true} below gives imperial lengths with mmol/l glucose.
const BodyUnits kMetric{true, false};
const BodyUnits kImperial{false, false};
const BodyUnits kMetricMmol{true, true};

} // namespace

// A body state value reads the same in the history as in the profile's box for that unit.
TEST(BodyStateValues, ShownAsTheProfileShowsThem) {
    // Checks each profile value against the profile page's boxes, so both places round and convert
    // alike.
    for (const auto& def : users::valueDefs()) {
        if (def.id == PV::Height) continue;  // the history shows metres in every setting
        users::UserProfile profile;
        // Whole values get 57 and the others 57.4567, so the box's rounding is exercised rather
        // than an exact value.
        profile[def.id] = def.kind == users::NumberKind::Whole ? 57 : 57.4567;
        const bool partnerUnit = def.conversion != users::Conversion::None;
        // For blood values the profile's Metric box shows mg/dl, matched by kImperial (mmol off),
        // and the partner box mmol/l, matched by kMetricMmol; for the others the Metric box goes
        // with kMetric and the partner box with kImperial.
        const bool blood = users::isBloodValue(def.conversion);
        SCOPED_TRACE(def.column);
        EXPECT_EQ(history::valueText(def.id, profile[def.id], blood ? kImperial : kMetric),
                  users::boxText(profile, def.id, users::Box::Metric));
        // Values without a conversion have no partner box, so only the Metric one is compared.
        if (partnerUnit) {
            EXPECT_EQ(history::valueText(def.id, profile[def.id], blood ? kMetricMmol : kImperial),
                      users::boxText(profile, def.id, users::Box::Partner));
        }
    }
}

// Checks the text and unit label of one value per kind and unit setting, then the split of a
// height into feet and inches.
TEST(BodyStateValues, TextsInEveryUnitSetting) {
    struct Case {
        PV value;
        double stored;
        BodyUnits units;
        std::string text;
        std::string unit;
    };
    // Each value has its own decimals: body fat 22.25 reads 22.3, leg press 140.4 reads 140, speed
    // time 12.345 reads 12.35, and cholesterol 200 mg/dl reads 5.2 mmol/l with one decimal.
    for (const Case& c : std::vector<Case>{
             {PV::Weight, 80, kImperial, "176.37", "lbs"},
             {PV::Weight, 72.5, kMetric, "72.50", "kg"},
             {PV::BodyFat, 22.25, kMetric, "22.3", "%"},
             {PV::Chest, 100, kImperial, "39.4", "inches"},
             {PV::Chest, 100, kMetric, "100.0", "cm"},
             {PV::BPUpper, 120, kMetric, "120", "mm Hg"},
             {PV::HR, 61, kImperial, "61", "bpm"},
             {PV::CholTotal, 200, kImperial, "200", "mg/dl"},
             {PV::CholTotal, 200, kMetricMmol, "5.2", "mmol/l"},
             {PV::CholTri, 150, kMetricMmol, "1.7", "mmol/l"},
             {PV::GlucFast, 90, BodyUnits{false, true}, "5.0", "mmol/l"},
             {PV::VO2max, 45.5, kMetric, "45.50", "ml/kg/min"},
             {PV::RM1BenchPress, 100, kImperial, "220", "lbs"},
             {PV::RM1LegPress, 140.4, kMetric, "140", "kg"},
             {PV::MaxSitups, 35, kMetric, "35", "reps"},
             {PV::FlexHam, 10, kImperial, "3.9", "inches"},
             {PV::SpeedTime, 12.345, kMetric, "12.35", "sec"},
             {PV::AnaerobicReps, 7.25, kMetric, "7.3", "units"},
             {PV::LongJump, 210, kImperial, "82.7", "inches"},
             {PV::AgilityTime, 9.8, kImperial, "9.80", "sec"},
             {PV::Age, 40, kMetric, "40", "years"},
         }) {
        EXPECT_EQ(history::valueText(c.value, c.stored, c.units), c.text) << history::caption(c.value);
        EXPECT_EQ(history::unitText(c.value, c.units), c.unit) << history::caption(c.value);
    }
    // Height in metres, feet and inches; inches that round to 12.0 make a whole foot.
    const auto h = history::heightTexts(1.75);
    EXPECT_EQ(h.metres, "1.75");
    EXPECT_EQ(h.feet, "5");
    EXPECT_EQ(h.inches, "8.9");
    // 1.8288 × 39.37 = 71.999856 inches: 5 feet and 11.999856, which reads 12.0 and so is shown as
    // 6 feet 0.0.
    const auto six = history::heightTexts(1.8288);
    EXPECT_EQ(six.feet, "6");
    EXPECT_EQ(six.inches, "0.0");
}

// Builds a one-record history for each case and checks every indicator text with kMetric units.
TEST(BodyStateValues, HealthIndicatorsOfARecordFollowTheProfileRules) {
    struct Case {
        std::map<PV, double> values;
        int gender;
        std::string bmi, note, lbm, whr, shape;
        double lbmPoint;
    };
    // The cases fix the rules: lean mass 80 × 0.75 = 60.00; BMI 70 / 1.75² = 22.86; a waist-hip
    // ratio of 0.80 is Pear and 0.81 Apple for gender 2, 0.90 Pear and 0.96 Apple for gender 1.
    // Without body fat lbm reads N/A but lbmShown is the weight, without weight it is 0; hips of
    // 0.5 give no ratio and the shape " N/A" with its leading space.
    for (const Case& c : std::vector<Case>{
             // No height: BMI "N/A" with the note; lean body mass still computed.
             {{{PV::Weight, 80}, {PV::BodyFat, 25}}, 1, "N/A", "Body height not specified", "60.00", "N/A", " N/A", 60},
             // Below 0.3 m no BMI is computed either, as on the profile page.
             {{{PV::Weight, 80}, {PV::Height, 0.29}}, 1, "N/A", "Body height not specified", "N/A", "N/A", " N/A", 80},
             {{{PV::Weight, 70}, {PV::Height, 1.75}, {PV::Waist, 80}, {PV::Hips, 100}}, 2, "22.86", "", "N/A", "0.80",
              "Pear", 70},
             {{{PV::Weight, 70}, {PV::Height, 1.75}, {PV::Waist, 81}, {PV::Hips, 100}}, 2, "22.86", "", "N/A", "0.81",
              "Apple", 70},
             {{{PV::Waist, 90}, {PV::Hips, 100}}, 1, "N/A", "Body height not specified", "N/A", "0.90", "Pear", 0},
             {{{PV::Waist, 96}, {PV::Hips, 100}}, 1, "N/A", "Body height not specified", "N/A", "0.96", "Apple", 0},
             {{{PV::Waist, 78}, {PV::Hips, 0.5}}, 2, "N/A", "Body height not specified", "N/A", "N/A", " N/A", 0},
         }) {
        const auto i = history::recordIndicators(record(1, c.values), c.gender, kMetric);
        EXPECT_EQ(i.bmi, c.bmi);
        EXPECT_EQ(i.bmiNote, c.note);
        EXPECT_EQ(i.lbm, c.lbm);
        EXPECT_EQ(i.whr, c.whr);
        EXPECT_EQ(i.shape, c.shape);
        EXPECT_DOUBLE_EQ(i.lbmShown, c.lbmPoint);
    }
    // In pounds.
    const auto lbs = history::recordIndicators(record(1, {{PV::Weight, 80}, {PV::BodyFat, 25}}), 1, kImperial);
    EXPECT_EQ(lbs.lbm, "132.28");
}

// Weight and body fat statuses of a single value against the user's target.
TEST(BodyStateValues, StatusesAgainstTheTargets) {
    struct Case {
        double value, target;
        bool metric;
        std::string text;
        StatusColour colour;
    };
    // Above the target is red, below green, equal highlighted; 72.5 − 70 = 2.5 kg is 2.5 × 2.20462
    // = 5.51 lbs. A zero target gives the not-specified text, a zero weight no status at all.
    for (const Case& c : std::vector<Case>{
             {72.5, 70, false, "Body Weight 5.51 lbs ABOVE Target Weight", StatusColour::Red},
             {72.5, 70, true, "Body Weight 2.50 kg ABOVE Target Weight", StatusColour::Red},
             {68.25, 70, true, "Body Weight 1.75 kg BELOW Target Weight", StatusColour::Green},
             {70, 70, false, "Body Weight EQUAL TO Target Weight", StatusColour::Highlight},
             {70, 0, true, "User target weight not specified", StatusColour::Highlight},
             // A record without a weight is not below the target: it has no status.
             {0, 70, true, "", StatusColour::None},
         }) {
        const auto s = history::weightStatus(c.value, c.target, c.metric);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.colour, c.colour) << c.text;
    }
    // bodyFatStatus takes no unit setting; its differences show one decimal, 25 − 20 as 5.0.
    for (const Case& c : std::vector<Case>{
             {25, 20, true, "Body Fat 5.0 % ABOVE Target Body Fat Percentage", StatusColour::Red},
             {18.5, 20, true, "Body Fat 1.5 % BELOW Target Body Fat Percentage", StatusColour::Green},
             {20, 20, true, "Body Fat EQUAL TO Target Body Fat Percentage", StatusColour::Highlight},
             {20, 0, true, "User target body fat percentage not specified", StatusColour::Highlight},
             {0, 20, true, "", StatusColour::None},
         }) {
        const auto s = history::bodyFatStatus(c.value, c.target);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.colour, c.colour) << c.text;
    }
}

// Two records on 1 and 8 Mar 2011; each chart series holds one value per record in the display
// units.
TEST(BodyStateCharts, OnePointPerRecordInTheDisplayUnits) {
    // The second record lacks height and body fat, which checks that a weight point needs neither.
    const std::vector<BodyStateRecord> records{
        record(day(2011, 3, 1), {{PV::Weight, 80}, {PV::Height, 1.75}, {PV::BodyFat, 25}, {PV::Chest, 100}}),
        record(day(2011, 3, 8), {{PV::Weight, 79}}),   // no height, no body fat
    };
    const history::BodyTargets targets{1, 75, 20};
    const auto weight = history::bodyStateChart(history::BodyChart::Weight, records, targets, kImperial);
    EXPECT_EQ(weight.title, "Body Weight Profile");
    EXPECT_EQ(weight.axisTitle, "Weight (lbs)");
    EXPECT_EQ(weight.days, (std::vector<int>{base::dayNumber({2011, 3, 1}), base::dayNumber({2011, 3, 8})}));
    // The weight chart has three series in this order: weight, the target weight repeated for each
    // record, and lean body mass.
    ASSERT_EQ(weight.series.size(), 3u);
    EXPECT_EQ(weight.series[0].name, "Weight");
    EXPECT_DOUBLE_EQ(weight.series[0].values[1], 79 * 2.20462);   // drawn without a height
    EXPECT_EQ(weight.series[1].name, "Target Weight");
    EXPECT_EQ(weight.series[1].values, (std::vector<double>{75 * 2.20462, 75 * 2.20462}));
    EXPECT_EQ(weight.series[2].name, "Lean Body Mass (LBM)");
    // The first record's lean mass, 80 × 0.75 = 60 kg, in pounds.
    EXPECT_DOUBLE_EQ(weight.series[2].values[0], 60 * 2.20462);
    EXPECT_DOUBLE_EQ(weight.series[2].values[1], 79 * 2.20462);   // without body fat: the weight

    const auto torso = history::bodyStateChart(history::BodyChart::Torso, records, targets, kImperial);
    EXPECT_EQ(torso.axisTitle, "Measures (inches)");
    EXPECT_EQ(torso.series[0].name, "Chest");
    EXPECT_DOUBLE_EQ(torso.series[0].values[0], 100 / 2.54);
    const auto chol = history::bodyStateChart(history::BodyChart::Cholesterol, records, targets, kMetricMmol);
    EXPECT_EQ(chol.axisTitle, "Cholesterol (mmol/l)");
    EXPECT_EQ(chol.series.size(), 4u);
    const auto flex = history::bodyStateChart(history::BodyChart::Flexibility, records, targets, kMetric);
    EXPECT_EQ(flex.series.front().name, "Ham & Back");
    EXPECT_EQ(flex.axisTitle, "Flexibility (cm)");
    // Every chart has a title and one value per record in each series.
    for (int c = 0; c < history::kBodyChartCount; ++c) {
        const auto data = history::bodyStateChart(static_cast<history::BodyChart>(c), records, targets, kMetric);
        EXPECT_FALSE(data.title.empty());
        for (const auto& s : data.series) EXPECT_EQ(s.values.size(), records.size()) << data.title;
    }
}

// A stored 0 is "not recorded": it has no point, so the line joins the recorded days instead
// of dropping to the axis; a chart with nothing recorded at all is empty (it shows its note).
TEST(BodyStateCharts, UnrecordedValuesHaveNoPoint) {
    // Three records with gaps: no weight or waist on 8 Mar, no chest on 15 Mar.
    const std::vector<BodyStateRecord> records{
        record(day(2011, 3, 1), {{PV::Weight, 80}, {PV::Chest, 100}, {PV::Waist, 80}}),
        record(day(2011, 3, 8), {{PV::Chest, 99}}),   // no weight, no waist
        record(day(2011, 3, 15), {{PV::Weight, 78}, {PV::Waist, 79}}),
    };
    struct Case {
        history::BodyChart chart;
        history::BodyTargets targets;
        std::size_t series;
        std::vector<std::size_t> pointsAt;
    };
    // Series indexes as used here: Weight chart 0 weight, 1 target, 2 lean mass; Torso 0 chest, 1
    // waist, 2 hips. A zero target leaves its target series without points, and lean mass needs a
    // weight.
    for (const Case& c : std::vector<Case>{
             {history::BodyChart::Weight, {1, 75, 20}, 0, {0, 2}},
             {history::BodyChart::Weight, {1, 75, 20}, 1, {0, 1, 2}},   // the target is set
             {history::BodyChart::Weight, {1, 0, 20}, 1, {}},           // no target weight
             {history::BodyChart::Weight, {1, 75, 20}, 2, {0, 2}},      // no lean mass without weight
             {history::BodyChart::BodyFat, {1, 75, 0}, 1, {}},
             {history::BodyChart::Torso, {1, 75, 20}, 0, {0, 1}},
             {history::BodyChart::Torso, {1, 75, 20}, 1, {0, 2}},
             {history::BodyChart::Torso, {1, 75, 20}, 2, {}},
         }) {
        const auto data = history::bodyStateChart(c.chart, records, c.targets, kMetric);
        ASSERT_LT(c.series, data.series.size());
        const auto& series = data.series[c.series];
        EXPECT_EQ(series.values.size(), records.size()) << series.name;
        std::vector<std::size_t> at;
        // chartPoints yields only values above zero, each with the index of its record, so the
        // collected indexes are the recorded days.
        for (const auto& p : history::chartPoints(series)) {
            at.push_back(p.index);
            EXPECT_GT(p.value, 0) << series.name;
        }
        EXPECT_EQ(at, c.pointsAt) << data.title << " / " << series.name;
    }
    // The axis spans only what was recorded: 99 to 100 cm, not down to 0.
    const auto torso = history::bodyStateChart(history::BodyChart::Torso, records, {1, 75, 20}, kMetric);
    // The torso values are chest 99–100 and waist 79–80, so a low bound above 70 shows that no
    // zero was taken into the axis.
    EXPECT_GT(history::valueAxis(torso).low, 70);
    EXPECT_FALSE(history::chartIsEmpty(torso));
    // No agility, cholesterol or glucose value is recorded in any record, so these charts are
    // empty, as is any chart of no records at all.
    for (auto chart : {history::BodyChart::Agility, history::BodyChart::Cholesterol, history::BodyChart::Glucose})
        EXPECT_TRUE(history::chartIsEmpty(history::bodyStateChart(chart, records, {1, 75, 20}, kMetric)));
    EXPECT_TRUE(history::chartIsEmpty(history::bodyStateChart(history::BodyChart::Weight, {}, {1, 75, 20}, kMetric)));
}

// Unlike the export fixture, writes only the named columns, by their table names, and every value
// as a double, even Age; other columns are left to the table.
struct BodyStateFile : test::LoggedInTest {
    std::int64_t rec = 1;
    void add(int d, std::map<std::string, double> values) {
        std::vector<std::string> columns{"RecNo", "LoginDate"};
        std::vector<store::Value> row;
        row.emplace_back(rec++);
        row.emplace_back(static_cast<std::int64_t>(d));
        for (const auto& [c, v] : values) {
            columns.push_back(c);
            row.emplace_back(v);
        }
        db->insertRow("UserWeightMeasureTracking", columns, row);
    }
};

// Inserted out of date order; the query must return only the days from 1 to 31 March inclusive,
// sorted by day, so 27 Feb and 1 Apr are dropped and 1 Mar comes before 20 Mar.
TEST_F(BodyStateFile, RecordsOfThePeriodInDateOrder) {
    add(day(2011, 3, 20), {{"Weight_kg", 78.5}, {"GlucExer_mg", 101}, {"AgilityTime", 9.5}});
    add(day(2011, 3, 1), {{"Weight_kg", 80}, {"Height_m", 1.75}, {"Age", 40}, {"FlexCalf_cm", 4.5}});
    add(day(2011, 2, 27), {{"Weight_kg", 81}});
    add(day(2011, 4, 1), {{"Weight_kg", 77}});
    const auto records = history::bodyStateRecords(*db, day(2011, 3, 1), day(2011, 3, 31));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].day, day(2011, 3, 1));
    // Table columns map back to profile values: Height_m to Height, FlexCalf_cm to FlexCalf,
    // GlucExer_mg to GlucExer.
    EXPECT_EQ(records[0][PV::Age], 40);
    EXPECT_EQ(records[0][PV::Height], 1.75);
    EXPECT_EQ(records[0][PV::FlexCalf], 4.5);
    EXPECT_EQ(records[1][PV::Weight], 78.5);
    EXPECT_EQ(records[1][PV::GlucExer], 101);
    EXPECT_EQ(records[1][PV::AgilityTime], 9.5);
    EXPECT_EQ(records[1][PV::Chest], 0);   // not recorded
    // Each record keeps the identity of the row it came from, distinct per record.
    EXPECT_NE(records[0].rowId, records[1].rowId);
    // Bounds between the two March records match nothing and give an empty vector, not an error.
    EXPECT_TRUE(history::bodyStateRecords(*db, day(2011, 3, 2), day(2011, 3, 19)).empty());
}

// ---------------------------------------------------------------- progress

namespace {
// Looks a row up by key and throws on an unknown key, so a misspelt key fails the test with its
// name instead of dereferencing null.
const history::ProgressRow& row(const history::BodyStateProgress& p, const std::string& key) {
    const auto* r = p.row(key);
    if (!r) throw std::runtime_error("no progress row " + key);
    return *r;
}
} // namespace

// Two records a month apart with the same height, so weight and BMI move together.
TEST(BodyStateProgress, WeightOverTheCalendarDaysOfThePeriod) {
    const history::BodyTargets targets{1, 0, 0};
    const std::vector<BodyStateRecord> records{record(day(2011, 3, 1), {{PV::Weight, 80.0}, {PV::Height, 1.75}}),
                                               record(day(2011, 3, 31), {{PV::Weight, 78.5}, {PV::Height, 1.75}})};
    // 80 → 78.5 kg is a loss of 1.50; per day 1.5 / 31 = 0.048, shown as 0.05.
    const auto metric = history::bodyStateProgress(records, 31, targets, kMetric);
    const auto& w = row(metric, "Weight");
    EXPECT_EQ(w.start, "80.00");
    EXPECT_EQ(w.end, "78.50");
    EXPECT_EQ(w.label, "Weight LOSS");
    EXPECT_EQ(w.progress, "1.50");
    EXPECT_EQ(w.colour, StatusColour::Green);
    EXPECT_EQ(metric.weightSummary.text, "Weight LOSS of 0.05 kg per day in 31 days");
    EXPECT_EQ(metric.weightSummary.colour, StatusColour::Green);
    // BMI 80 / 1.75² = 26.12 at the start and 78.5 / 3.0625 = 25.63 at the end, a loss of 0.49.
    EXPECT_EQ(row(metric, "BMI").label, "BMI LOSS");
    EXPECT_EQ(row(metric, "BMI").start, "26.12");
    EXPECT_EQ(row(metric, "BMI").progress, "0.49");
    EXPECT_EQ(row(metric, "TargetWeight").label, "Weight Compared to Target");
    EXPECT_EQ(row(metric, "TargetWeight").progress, "N/A");
    // Neither record has body fat, so lean mass cannot be compared.
    EXPECT_EQ(row(metric, "LBM").progress, "N/A");   // no body fat

    // In pounds: 1.5 × 2.20462 = 3.31, and 3.307 / 31 = 0.107 per day, shown as 0.11.
    const auto imperial = history::bodyStateProgress(records, 31, targets, kImperial);
    EXPECT_EQ(row(imperial, "Weight").progress, "3.31");
    EXPECT_EQ(imperial.weightSummary.text, "Weight LOSS of 0.11 lbs per day in 31 days");

    // The records are 30 days apart but the summary says 31 days: the day count is the argument,
    // not the span of the records. A gain of 0.6 kg is 0.6 / 31 = 0.019 per day, shown as 0.02, in
    // red.
    const auto gain = history::bodyStateProgress({records[1], record(day(2011, 4, 30), {{PV::Weight, 79.1}})}, 31,
                                                 targets, kMetric);
    EXPECT_EQ(row(gain, "Weight").label, "Weight GAIN");
    EXPECT_EQ(row(gain, "Weight").colour, StatusColour::Red);
    EXPECT_EQ(gain.weightSummary.text, "Weight GAIN of 0.02 kg per day in 31 days");
    // The end record has no height: its BMI cannot be computed.
    EXPECT_EQ(row(gain, "BMI").end, "N/A");
    EXPECT_EQ(row(gain, "BMI").note, "Body Height 0");
    EXPECT_EQ(row(gain, "BMI").progress, "N/A");
    EXPECT_EQ(row(gain, "BMI").colour, StatusColour::Highlight);
}

// Target rows of the progress, for weight and then for body fat and lean mass.
TEST(BodyStateProgress, AgainstTheTargetsAtTheEndDate) {
    struct Case {
        double end, target;
        std::string label, distance;
        StatusColour colour;
    };
    for (const Case& c : std::vector<Case>{
             // Equal to the target reads as at the target.
             {75, 75, "Weight AT Target at End Date", "0.00", StatusColour::Highlight},
             {76.25, 75, "Weight ABOVE Target at End Date", "1.25", StatusColour::Red},
             {74, 75, "Weight BELOW Target at End Date", "1.00", StatusColour::Green},
             {74, 0, "Weight Compared to Target", "N/A", StatusColour::Highlight},
         }) {
        // A start weight of 78 on day 1 and the case's end weight on day 11; the target row
        // compares the end weight only.
        const auto p = history::bodyStateProgress(
            {record(1, {{PV::Weight, 78}}), record(11, {{PV::Weight, c.end}})}, 11, {1, c.target, 0}, kMetric);
        const auto& t = row(p, "TargetWeight");
        EXPECT_EQ(t.label, c.label);
        EXPECT_EQ(t.progress, c.distance) << c.label;
        EXPECT_EQ(t.colour, c.colour) << c.label;
    }
    // Body fat, its target and lean body mass (which needs both weights and both body fats).
    const auto p = history::bodyStateProgress(
        {record(1, {{PV::Weight, 80}, {PV::BodyFat, 25}}), record(11, {{PV::Weight, 78}, {PV::BodyFat, 22.5}})}, 10,
        {1, 0, 22.5}, kMetric);
    EXPECT_EQ(row(p, "BodyFat").label, "Body Fat LOSS");
    EXPECT_EQ(row(p, "BodyFat").progress, "2.5");
    EXPECT_EQ(p.bodyFatSummary.text, "Body Fat LOSS of 0.25 % per day in 10 days");
    EXPECT_EQ(row(p, "TargetBodyFat").label, "Body Fat AT Target at End Date");
    EXPECT_EQ(row(p, "TargetBodyFat").end, "22.5");
    EXPECT_EQ(row(p, "TargetBodyFat").progress, "0.00");
    EXPECT_EQ(row(p, "LBM").start, "60.00");
    EXPECT_EQ(row(p, "LBM").end, "60.45");
    EXPECT_EQ(row(p, "LBM").label, "LBM GAIN");
    EXPECT_EQ(row(p, "LBM").colour, StatusColour::Red);

    // A start body fat of 0: body fat progress, its target row and lean mass have nothing to
    // compare, while the end body fat is still shown.
    const auto noFat = history::bodyStateProgress(
        {record(1, {{PV::Weight, 80}}), record(11, {{PV::Weight, 78}, {PV::BodyFat, 22.5}})}, 10, {1, 0, 20}, kMetric);
    EXPECT_EQ(row(noFat, "BodyFat").progress, "N/A");
    EXPECT_EQ(row(noFat, "BodyFat").end, "22.5");
    EXPECT_EQ(noFat.bodyFatSummary.text, "Zero Body Fat value/s found");
    EXPECT_EQ(row(noFat, "TargetBodyFat").progress, "N/A");
    EXPECT_EQ(row(noFat, "TargetBodyFat").label, "Body Fat Compared to Target");
    EXPECT_EQ(row(noFat, "LBM").start, "N/A");
}

// The start and end record differ in which values they hold, so each row must use only its own
// pair.
TEST(BodyStateProgress, EachParameterComparesItsOwnTwoValues) {
    const auto s = record(day(2011, 3, 1), {{PV::Weight, 80}, {PV::Waist, 90}, {PV::Hips, 100}, {PV::BPUpper, 130},
                                            {PV::BPLower, 85}, {PV::HR, 70}, {PV::CholTotal, 210}, {PV::CholHDL, 50},
                                            {PV::GlucFast, 95}, {PV::RM1BenchPress, 80}, {PV::RM1LegPress, 120},
                                            {PV::MaxPushups, 20}, {PV::SpeedTime, 14.5}, {PV::FlexHam, 10}});
    const auto e = record(day(2011, 3, 31), {{PV::Weight, 80}, {PV::Chest, 101}, {PV::Waist, 88}, {PV::Hips, 100},
                                             {PV::BPUpper, 126}, {PV::HR, 70}, {PV::CholTotal, 200}, {PV::CholHDL, 55},
                                             {PV::GlucFast, 95}, {PV::RM1BenchPress, 85}, {PV::RM1LegPress, 120},
                                             {PV::MaxPushups, 25}, {PV::SpeedTime, 14.25}, {PV::FlexHam, 12.5}});
    // Targets {2, 0, 0}: with this first field a waist-hip ratio of 0.90 reads Apple, which
    // recordIndicators with gender 1 calls Pear.
    const auto p = history::bodyStateProgress({s, e}, 31, {2, 0, 0}, kMetric);
    struct Case {
        std::string key, progress;
        StatusColour colour;
    };
    // In these cases up is red and down green; a value zero at either end gives "Zero value/s
    // found", and the cholesterol and glucose rows start their texts with a space.
    for (const Case& c : std::vector<Case>{
             {"Chest", "Zero value/s found", StatusColour::Highlight},   // recorded at the end only
             {"Waist", "LOSS of 2.0 cm", StatusColour::Green},
             {"Hips", "Unchanged", StatusColour::Highlight},
             // Diastolic missing once: both blood pressure rows have nothing to compare.
             {"BPUpper", "Zero value/s found", StatusColour::Highlight},
             {"BPLower", "Zero value/s found", StatusColour::Highlight},
             {"HR", "Unchanged", StatusColour::Highlight},
             {"CholTotal", " DOWN by 10 mg/dl", StatusColour::Green},
             {"CholHDL", " UP by 5 mg/dl", StatusColour::Red},
             {"CholLDL", " Zero value/s found", StatusColour::Highlight},
             {"GlucFast", "Unchanged", StatusColour::Highlight},
             {"GlucMeal", " Zero value/s found", StatusColour::Highlight},
             {"RM1BenchPress", "UP by 5 Kg", StatusColour::Red},
             {"RM1LegPress", "Unchanged", StatusColour::Highlight},
             {"MaxPushups", "UP by 5 reps", StatusColour::Red},
             {"SpeedTime", "DOWN by 0.25 sec", StatusColour::Green},
             {"FlexHam", "UP by 2.5 cm", StatusColour::Red},
             {"VO2max", "Zero value/s found", StatusColour::Highlight},
         }) {
        EXPECT_EQ(row(p, c.key).progress, c.progress) << c.key;
        EXPECT_EQ(row(p, c.key).colour, c.colour) << c.key;
    }
    // A zero start is still shown, in the value's own format.
    EXPECT_EQ(row(p, "Chest").start, "0.0");
    EXPECT_EQ(row(p, "Chest").end, "101.0");
    EXPECT_EQ(row(p, "WHR").start, "0.90");
    EXPECT_EQ(row(p, "BodyShape").start, "Apple");
    EXPECT_EQ(row(p, "BodyShape").end, "Apple");
    EXPECT_EQ(p.weightSummary.text, "Weight UNCHANGED in 31 days");
    EXPECT_EQ(row(p, "Weight").progress, "0.00");

    // The change between the converted values, with their decimals and units.
    const auto imperial = history::bodyStateProgress({s, e}, 31, {2, 0, 0}, BodyUnits{false, true});
    EXPECT_EQ(row(imperial, "Waist").progress, "LOSS of 0.8 inches");
    // 210 / 38.67 = 5.43 mmol/l, shown as 5.4.
    EXPECT_EQ(row(imperial, "CholTotal").start, "5.4");
    // 5.4 to 5.2 as shown: the change of the shown values.
    EXPECT_EQ(row(imperial, "CholTotal").end, "5.2");
    EXPECT_EQ(row(imperial, "CholTotal").progress, " DOWN by 0.2 mmol/l");
    EXPECT_EQ(row(imperial, "RM1BenchPress").progress, "UP by 11 lbs");
    EXPECT_EQ(row(imperial, "FlexHam").progress, "UP by 1.0 inches");
    // Each table has the Part's parameters.
    EXPECT_EQ(p.table(ProgressOption::Measures).size(), 12u);
    EXPECT_EQ(p.table(ProgressOption::Cardio).size(), 3u);
    EXPECT_EQ(p.table(ProgressOption::Cholesterol).size(), 4u);
    EXPECT_EQ(p.table(ProgressOption::Glucose).size(), 3u);
    EXPECT_EQ(p.table(ProgressOption::Fitness).size(), 16u);
}

// A verdict agrees with the two values it stands beside: values that read the same are no
// change, in the highlight colour; values that read differently are a gain or loss whose
// shown size is the difference of the shown values, never 0.0.
TEST(BodyStateProgress, AVerdictAgreesWithTheValuesAsShown) {
    // In each case one value changes between two records; the verdict must follow the values as
    // displayed, not the stored difference.
    struct Case {
        PV value;
        double from, to;
        BodyUnits units;
        std::string key, label, progress;
        StatusColour colour;
    };
    // Short names keep the case table narrow.
    const auto H = StatusColour::Highlight, R = StatusColour::Red, G = StatusColour::Green;
    for (const Case& c : std::vector<Case>{
             {PV::BodyFat, 20.0, 20.04, kMetric, "BodyFat", "Body Fat Progress", "0.0", H},
             {PV::BodyFat, 20.04, 20.0, kMetric, "BodyFat", "Body Fat Progress", "0.0", H},
             {PV::BodyFat, 20.0, 20.06, kMetric, "BodyFat", "Body Fat GAIN", "0.1", R},
             {PV::Weight, 80.0, 80.004, kMetric, "Weight", "Weight Progress", "0.00", H},
             {PV::Weight, 80.0, 79.996, kMetric, "Weight", "Weight Progress", "0.00", H},
             {PV::Weight, 80.0, 80.006, kMetric, "Weight", "Weight GAIN", "0.01", R},
             {PV::Weight, 80.0, 79.994, kMetric, "Weight", "Weight LOSS", "0.01", G},
             // 0.002 kg is 0.0044 lbs: nothing to show in pounds either.
             {PV::Weight, 80.0, 80.002, kImperial, "Weight", "Weight Progress", "0.00", H},
             {PV::Chest, 100.0, 100.04, kMetric, "Chest", "", "Unchanged", H},
             {PV::Chest, 100.0, 100.06, kMetric, "Chest", "", "GAIN of 0.1 cm", R},
             // 0.1 cm is 0.04 inches.
             {PV::Chest, 100.0, 100.1, kImperial, "Chest", "", "Unchanged", H},
             {PV::CholTotal, 200.0, 200.4, kMetric, "CholTotal", "", "Unchanged", H},
             // 1 mg/dl is 0.03 mmol/l: shown with one decimal, no change.
             {PV::CholTotal, 200.0, 201.0, kMetricMmol, "CholTotal", "", "Unchanged", H},
             // 5.25 mmol/l reads 5.2 like 5.17: unchanged; 5.28 reads 5.3.
             {PV::CholTotal, 200.0, 203.0, kMetricMmol, "CholTotal", "", "Unchanged", H},
             {PV::CholTotal, 200.0, 204.0, kMetricMmol, "CholTotal", "", " UP by 0.1 mmol/l", R},
             // 18.8 to 18.9 is a gain of 0.1 however small the stored change; 18.9 to 18.9 none,
             // however large.
             {PV::BodyFat, 18.84, 18.86, kMetric, "BodyFat", "Body Fat GAIN", "0.1", R},
             {PV::BodyFat, 18.86, 18.94, kMetric, "BodyFat", "Body Fat Progress", "0.0", H},
             {PV::BodyFat, 18.94, 18.86, kMetric, "BodyFat", "Body Fat Progress", "0.0", H},
             {PV::Waist, 87.04, 87.06, kMetric, "Waist", "", "GAIN of 0.1 cm", R},
             {PV::Waist, 87.06, 87.14, kMetric, "Waist", "", "Unchanged", H},
             {PV::Weight, 80.004, 80.006, kMetric, "Weight", "Weight GAIN", "0.01", R},
             {PV::Weight, 79.996, 80.004, kMetric, "Weight", "Weight Progress", "0.00", H},
             {PV::VO2max, 45.0, 45.004, kMetric, "VO2max", "", "Unchanged", H},
             {PV::VO2max, 45.0, 44.99, kMetric, "VO2max", "", "DOWN by 0.01 ml/kg/min", G},
         }) {
        // Both records carry a height of 1.75, so the BMI row can be computed and checked along
        // with the weight.
        const auto p = history::bodyStateProgress({record(1, {{c.value, c.from}, {PV::Height, 1.75}}),
                                                   record(31, {{c.value, c.to}, {PV::Height, 1.75}})},
                                                  31, {1, 0, 0}, c.units);
        const auto& r = row(p, c.key);
        const std::string trace = c.key + " " + std::to_string(c.from) + " to " + std::to_string(c.to);
        EXPECT_EQ(r.progress, c.progress) << trace;
        EXPECT_EQ(r.colour, c.colour) << trace;
        // Ties the verdict to the display: the start and end texts are equal exactly when the
        // colour is the highlight.
        EXPECT_EQ(r.start == r.end, c.colour == H) << trace << ": " << r.start << " and " << r.end;
        if (!c.label.empty()) {
            EXPECT_EQ(r.label, c.label) << trace;
        }
        if (c.value == PV::Weight && c.colour == H) {
            EXPECT_EQ(p.weightSummary.text, "Weight UNCHANGED in 31 days") << trace;
            // The BMI of a weight that did not change did not change either.
            EXPECT_EQ(row(p, "BMI").colour, H) << trace;
        }
        if (c.value == PV::BodyFat && c.colour == H) {
            EXPECT_EQ(p.bodyFatSummary.text, "Body Fat UNCHANGED in 31 days");
        }
    }
    // At a target within what the distance shows: at the target, not above or below it.
    const auto near = history::bodyStateProgress({record(1, {{PV::Weight, 78}, {PV::BodyFat, 25}}),
                                                  record(31, {{PV::Weight, 75.003}, {PV::BodyFat, 21.996}})},
                                                 31, {1, 75, 22}, kMetric);
    EXPECT_EQ(row(near, "TargetWeight").label, "Weight AT Target at End Date");
    EXPECT_EQ(row(near, "TargetWeight").colour, StatusColour::Highlight);
    EXPECT_EQ(row(near, "TargetBodyFat").label, "Body Fat AT Target at End Date");
    EXPECT_EQ(row(near, "TargetBodyFat").colour, StatusColour::Highlight);
}

// A single record: its recorded values compare as unchanged (HR here) and unrecorded ones as zero
// (Neck), and the summaries show the day count passed, 1.
TEST(BodyStateProgress, ASingleRecordOrNoneAtAll) {
    const auto one = history::bodyStateProgress({record(5, {{PV::Weight, 70}, {PV::BodyFat, 20}, {PV::HR, 60}})}, 1,
                                                {1, 0, 0}, kMetric);
    EXPECT_EQ(one.weightSummary.text, "Weight UNCHANGED in 1 days");
    EXPECT_EQ(one.bodyFatSummary.text, "Body Fat UNCHANGED in 1 days");
    EXPECT_EQ(row(one, "HR").progress, "Unchanged");
    EXPECT_EQ(row(one, "Neck").progress, "Zero value/s found");

    // With no records the start record is absent, the summaries and weight progress report zero or
    // N/A, and the start fields still hold zeros in their formats, "0.00" for weight.
    const auto none = history::bodyStateProgress({}, 7, {1, 70, 20}, kMetric);
    EXPECT_FALSE(none.first.has_value());
    EXPECT_EQ(none.weightSummary.text, "Zero Weight value/s found");
    EXPECT_EQ(row(none, "Weight").progress, "N/A");
    EXPECT_EQ(row(none, "BMI").start, "N/A");
    EXPECT_EQ(row(none, "CholTri").progress, " Zero value/s found");
    EXPECT_EQ(row(none, "AgilityTime").progress, "Zero value/s found");
    EXPECT_EQ(none.startFields.at(PV::Weight), "0.00");
}
