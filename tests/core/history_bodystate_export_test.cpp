// The body state exports and the customized food list export, byte for byte against files
// written out by hand from the column tables.

#include "base/Dates.h"
#include "history/BodyStateHistory.h"
#include "history/BodyStateProgress.h"
#include "history/Exports.h"
#include "session/AppState.h"
#include "store/Database.h"
#include "support/UserFileTests.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

using namespace kestrova;
using history::BodyUnits;
using history::ExportKind;
using test::ScriptedMessages;
using PV = users::ProfileValue;

namespace {

// Turns a calendar date into the day number that the tests store in LoginDate and pass as period
// bounds.
int day(int y, int m, int d) { return base::dayNumber({y, m, d}); }

// Joins the fields with tabs and ends the line with CRLF, the form every expected export line is
// built from; {"a", "b"} gives "a\tb\r\n" and an empty list gives just "\r\n".
std::string line(const std::vector<std::string>& fields) {
    std::string s;
    for (std::size_t i = 0; i < fields.size(); ++i) s += (i ? "\t" : "") + fields[i];
    return s + "\r\n";
}

// Logged-in fixture whose export target is the test directory with the user name "Anna"; the
// expected file names and messages show that name upper-cased as ANNA.
struct Exports : test::LoggedInTest {
    history::ExportTarget target;
    // Next RecNo, shared by the body state and food inserts so every inserted row gets its own
    // number.
    std::int64_t rec = 1;

    void SetUp() override {
        LoggedInTest::SetUp();
        // Set only after the base fixture's SetUp has run, so it takes the directory that fixture
        // prepared.
        target = {dir.path(), "Anna"};
    }
    // A body state record as the body state page writes it: every field, 0 where not given.
    void body(int d, std::map<PV, double> values) {
        // Builds the column list and the row side by side, so the n-th name always matches the
        // n-th value; columns follow bodyStateQueryOrder and take their names from valueDef.
        std::vector<std::string> columns{"RecNo", "LoginDate"};
        std::vector<store::Value> row{rec++, static_cast<std::int64_t>(d)};
        for (PV v : history::bodyStateQueryOrder()) {
            columns.emplace_back(users::valueDef(v).column);
            const double x = values.count(v) ? values[v] : 0.0;
            // Whole-number values are stored as 64-bit integers and the others as doubles; the
            // cast truncates, so 40.0 becomes 40 and a fraction given for a whole field would be
            // lost.
            if (users::valueDef(v).kind == users::NumberKind::Whole) row.emplace_back(static_cast<std::int64_t>(x));
            else row.emplace_back(x);
        }
        db->insertRow("UserWeightMeasureTracking", columns, row);
    }
    // Clears the messages so front() and back() in the checks refer to this run only, and scripts
    // a single yes for the confirmation prompt; the result is runExport's, which the tests expect
    // to be false when there is nothing to export.
    bool run(ExportKind kind, const std::function<history::ExportTable()>& build) {
        messages.shown.clear();
        messages.answers = {true};
        return history::runExport(kind, target, build, messages);
    }
    // The 5 Sep 2011 record both export tests begin with; its values reappear converted in the
    // expected lines, e.g. weight 80 kg as 176.3696 lbs (80 × 2.20462) and height 1.75 m as
    // 68.8975 in (1.75 × 39.37).
    void firstRecord() {
        body(day(2011, 9, 5), {{PV::Age, 40}, {PV::Height, 1.75}, {PV::Weight, 80}, {PV::BodyFat, 22.5}, {PV::Chest, 100},
                               {PV::BPUpper, 120}, {PV::BPLower, 80}, {PV::HR, 60}, {PV::CholTotal, 200},
                               {PV::CholTri, 150}, {PV::GlucFast, 90}, {PV::VO2max, 45.5}, {PV::RM1BenchPress, 100},
                               {PV::MaxPushups, 30}, {PV::FlexHam, 10}, {PV::SpeedTime, 12.5}, {PV::AnaerobicReps, 7},
                               {PV::AgilityTime, 9.8}});
    }
};

// Forty-one tab-separated column names in the order of the row fields; "HeartRate_bpm " keeps its
// trailing space, and since the comparison is byte for byte it must stay.
const char* const kImperialHeader =
    "BodyState_Date\tAge\tHeight_in\tWeight_lbs\tBodyFat_percent\tChest_in\tWaist_in\tHips_in\tUpperArm_in\t"
    "ForeArm_in\tUpperLeg_in\tLowerLeg_in\tNeck_in\tWrists_in\tAnkles_in\tBP_Systolic\tBP_Diastolic\t"
    "HeartRate_bpm \tCholTotal_mg\tCholHDL_mg\tCholLDL_mg\tTriglyceride_mg\tGlucFast_mg\tGlucMeal_mg\tGlucExer_mg\t"
    "VO2Max\tOneRMBenchPress_lbs\tOneRMLegPress_lbs\tMax_Pushups\tMax_Situps\tMax_Squats\tFlexShoulder_in\t"
    "FlexTrunk_in\tFlexHam_in\tFlexGroin_in\tFlexCalf_in\tSpeedTime\tAnaerobicUnits\tVertJump_in\tLongJump_in\t"
    "AgilityTime\r\n";

// The same 41 columns with metric lengths and weights and mmol blood values, expected when both
// BodyUnits flags are true.
const char* const kMetricMmolHeader =
    "BodyState_Date\tAge\tHeight_m\tWeight_kg\tBodyFat_percent\tChest_cm\tWaist_cm\tHips_cm\tUpperArm_cm\t"
    "ForeArm_cm\tUpperLeg_cm\tLowerLeg_cm\tNeck_cm\tWrists_cm\tAnkles_cm\tBP_Systolic\tBP_Diastolic\t"
    "HeartRate_bpm \tCholTotal_mmol\tCholHDL_mmol\tCholLDL_mmol\tTriglyceride_mmol\tGlucFast_mmol\tGlucMeal_mmol\t"
    "GlucExer_mmol\tVO2Max\tOneRMBenchPress_kg\tOneRMLegPress_kg\tMax_Pushups\tMax_Situps\tMax_Squats\t"
    "FlexShoulder_cm\tFlexTrunk_cm\tFlexHam_cm\tFlexGroin_cm\tFlexCalf_cm\tSpeedTime\tAnaerobicUnits\tVertJump_cm\t"
    "LongJump_cm\tAgilityTime\r\n";

} // namespace

// The period 1–20 Sep keeps the first two records; the first export is imperial with mg/dl, the
// second metric with mmol/l over 5 Sep alone, and the third covers days with no record.
TEST_F(Exports, DetailedBodyStateImperialAndMetricMmol) {
    firstRecord();
    body(day(2011, 9, 9), {{PV::Age, 40}, {PV::Weight, 79.5}, {PV::Waist, 25.4}});
    body(day(2011, 9, 30), {{PV::Weight, 70}});   // outside the period
    ASSERT_TRUE(run(ExportKind::BodyStateAll,
                    [&] { return history::bodyStateAllExport(*db, day(2011, 9, 1), day(2011, 9, 20), {false, false}); }));
    // Every column of the 9 Sep record starts as "0", as the export writes unrecorded values; only
    // the recorded ones are then set by index (0 date, 1 age, 3 weight, 6 waist).
    std::vector<std::string> second(41, "0");
    second[0] = "09 Sep 2011";
    second[1] = "40";
    second[3] = "175.26729";   // 79.5 × 2.20462
    second[6] = "10";          // waist 25.4 cm
    // The full-precision numbers are the stored values converted: chest 100 cm / 2.54 =
    // 39.3700787401575 in, FlexHam 10 / 2.54 = 3.93700787401575, bench press 100 × 2.20462 =
    // 220.462 lbs.
    const std::string imperial =
        std::string(kImperialHeader) +
        line({"05 Sep 2011", "40", "68.8975", "176.3696", "22.5", "39.3700787401575", "0", "0", "0", "0", "0", "0", "0",
              "0", "0", "120", "80", "60", "200", "0", "0", "150", "90", "0", "0", "45.5", "220.462", "0", "30", "0", "0",
              "0", "0", "3.93700787401575", "0", "0", "12.5", "7", "0", "0", "9.8"}) +
        line(second);
    EXPECT_EQ(test::slurp(dir / "ANNA_BODYSTATE_ALL.TXT"), imperial);
    // The prompt is the first message of the run; only its first 45 characters are checked, the
    // title line with the upper-cased name.
    EXPECT_EQ(messages.shown.front().text.substr(0, 45), "Detailed body state history for user ANNA\nwil");

    // The same kind of export again: the scripted answer is yes once more, so the file is
    // overwritten and holds only this single record.
    ASSERT_TRUE(run(ExportKind::BodyStateAll,
                    [&] { return history::bodyStateAllExport(*db, day(2011, 9, 5), day(2011, 9, 5), {true, true}); }));
    // Metric values are written as stored (1.75, 80, 100), while blood values are converted: 200
    // mg/dl / 38.67 = 5.17196793379881, triglycerides 150 / 88.57 = 1.69357570283392, glucose 90 /
    // 18 = 5.
    EXPECT_EQ(test::slurp(dir / "ANNA_BODYSTATE_ALL.TXT"),
              std::string(kMetricMmolHeader) +
                  line({"05 Sep 2011", "40", "1.75", "80", "22.5", "100", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                        "120", "80", "60", "5.17196793379881", "0", "0", "1.69357570283392", "5", "0", "0", "45.5",
                        "100", "0", "30", "0", "0", "0", "0", "10", "0", "0", "12.5", "7", "0", "0", "9.8"}));

    // A period without records: the empty-data information and the earlier file stays.
    ASSERT_FALSE(run(ExportKind::BodyStateAll,
                     [&] { return history::bodyStateAllExport(*db, day(2011, 9, 10), day(2011, 9, 20), {true, true}); }));
    // The last message is the empty-table notice, shown instead of a success notice.
    EXPECT_EQ(messages.shown.back().text, "The body state history table for user ANNA\nis empty. There is nothing to export.");
    // The file still begins with the metric mmol header, so the previous run's content was left in
    // place.
    EXPECT_TRUE(test::slurp(dir / "ANNA_BODYSTATE_ALL.TXT").starts_with(kMetricMmolHeader));
}

// Two full records, 5 and 20 Sep, inside 1–30 Sep; the progress export writes the start and end
// record, each with its own date, in imperial units and mg/dl.
TEST_F(Exports, ProgressWritesThePanelFieldsWithTheDatesOfTheirRecords) {
    firstRecord();
    body(day(2011, 9, 20), {{PV::Age, 41}, {PV::Height, 1.76}, {PV::Weight, 78.5}, {PV::BodyFat, 21}, {PV::Chest, 99},
                            {PV::BPUpper, 118}, {PV::BPLower, 78}, {PV::HR, 58}, {PV::CholTotal, 190},
                            {PV::CholTri, 140}, {PV::GlucFast, 88}, {PV::VO2max, 46}, {PV::RM1BenchPress, 105},
                            {PV::MaxPushups, 32}, {PV::FlexHam, 11}, {PV::SpeedTime, 12.25}, {PV::AnaerobicReps, 8},
                            {PV::AgilityTime, 9.5}});
    // select fills dayFrom, dayTo and calendarDays, which the record query and the progress both
    // take.
    history::HistoryPeriod period;
    period.select(day(2011, 9, 1), day(2011, 9, 30));
    const BodyUnits units{false, false};
    // The progress is computed once from the period's records and calendar days and then handed to
    // the export builder, which is given the same units.
    const auto progress = history::bodyStateProgress(history::bodyStateRecords(*db, period.dayFrom, period.dayTo),
                                                     period.calendarDays, {1, 75, 20}, units);
    ASSERT_TRUE(run(ExportKind::BodyStateProgress,
                    [&] { return history::bodyStateProgressExport("Anna", period, progress, units); }));
    // Unlike the detailed export, this header starts with Name and Start_End_Date and spells out
    // GlucoseFast, GlucoseMeal and GlucoseExercise.
    const std::string header =
        "Name\tStart_End_Date\tAge\tHeight_in\tWeight_lbs\tBodyFat_percent\tChest_in\tWaist_in\tHips_in\tUpperArm_in\t"
        "ForeArm_in\tUpperLeg_in\tLowerLeg_in\tNeck_in\tWrists_in\tAnkles_in\tBP_Systolic\tBP_Diastolic\t"
        "HeartRate_bpm \tCholTotal_mg\tCholHDL_mg\tCholLDL_mg\tTriglyceride_mg\tGlucoseFast_mg\tGlucoseMeal_mg\t"
        "GlucoseExercise_mg\tVO2Max\tOneRMBenchPress_lbs\tOneRMLegPress_lbs\tMax_Pushups\tMax_Situps\tMax_Squats\t"
        "FlexShoulder_in\tFlexTrunk_in\tFlexHam_in\tFlexGroin_in\tFlexCalf_in\tSpeedTime\tAnaerobicUnits\t"
        "VertJump_in\tLongJump_in\tAgilityTime\r\n";
    // Values appear with display decimals rather than full precision: height 1.76 × 39.37 = 69.29
    // reads 69.3, bench press 105 × 2.20462 = 231.48 reads 231, FlexHam 11 / 2.54 = 4.33 reads
    // 4.3; unrecorded decimal fields read 0.0 and whole ones 0.
    EXPECT_EQ(test::slurp(dir / "ANNA_BODYSTATE_PROG.TXT"),
              header +
                  line({"Anna", "05 Sep 2011", "40", "68.9", "176.37", "22.5", "39.4", "0.0", "0.0", "0.0", "0.0", "0.0",
                        "0.0", "0.0", "0.0", "0.0", "120", "80", "60", "200", "0", "0", "150", "90", "0", "0", "45.50",
                        "220", "0", "30", "0", "0", "0.0", "0.0", "3.9", "0.0", "0.0", "12.50", "7.0", "0.0", "0.0",
                        "9.80"}) +
                  line({"Anna", "20 Sep 2011", "41", "69.3", "173.06", "21.0", "39.0", "0.0", "0.0", "0.0", "0.0", "0.0",
                        "0.0", "0.0", "0.0", "0.0", "118", "78", "58", "190", "0", "0", "140", "88", "0", "0", "46.00",
                        "231", "0", "32", "0", "0", "0.0", "0.0", "4.3", "0.0", "0.0", "12.25", "8.0", "0.0", "0.0",
                        "9.50"}));

    // mmol/l and metric; a period without records writes its own dates and zero fields.
    const BodyUnits mmol{true, true};
    // 25–27 Sep has no records; the 3 passed below is the day count of this period, both ends
    // included.
    history::HistoryPeriod empty;
    empty.select(day(2011, 9, 25), day(2011, 9, 27));
    // With no records and targets {1, 0, 0} the progress still carries start and end rows, all
    // zero.
    const auto none = history::bodyStateProgress({}, 3, {1, 0, 0}, mmol);
    ASSERT_TRUE(run(ExportKind::BodyStateProgress, [&] { return history::bodyStateProgressExport("Anna", empty, none, mmol); }));
    const std::string text = test::slurp(dir / "ANNA_BODYSTATE_PROG.TXT");
    EXPECT_NE(text.find("\tGlucoseFast_mmol\tGlucoseMeal_mmol\tGlucoseExercise_mmol\t"), std::string::npos);
    // The start row takes the period's first date and the end row its last, since no record
    // supplies one.
    EXPECT_NE(text.find("\r\nAnna\t25 Sep 2011\t0\t0.00\t0.00\t0.0\t"), std::string::npos);
    EXPECT_NE(text.find("\r\nAnna\t27 Sep 2011\t0\t0.00\t0.00\t0.0\t"), std::string::npos);
    // A stretch of zero fields as these units write them: whole fields as 0 and decimal ones as
    // 0.0 or 0.00.
    EXPECT_NE(text.find("\t0\t0\t0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.00\t0\t0\t0\t0\t0\t0.0"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\n"));
}

namespace {

const char* const kFoodListHeader =
    "Description\tGI\tKcal_100g\tCarb_100g\tProt_100g\tFat_100g\tFiber_100g\tSugar_100g\tWater_100g\tSatFat_100g\t"
    "MonoUnsatFat_100g\tPolyUnsatFat_100g\tChol_100g\tEPA_100g\tDHA_100g\tAA_100g\tLA_100g\tALA_100g\tVitAIU_100g\t"
    "VitA_100g\tVitC_100g\tVitE_100g\tThiamin_100g\tRiboflavin_100g\tNiacin_100g\tVitB6_100g\tVitK_100g\tVitD_100g\t"
    "Folate_100g\tVitB12_100g\tPantoAcid_100g\tACarot_100g\tBCarot_100g\tBCrypto_100g\tLycopene_100g\tLutZea_100g\t"
    "Sodium_100g\tCalcium_100g\tPhosphorus_100g\tMagnesium_100g\tPotassium_100g\tIron_100g\tZinc_100g\tCopper_100g\t"
    "Selenium_100g\tManganese_100g\tPortion\tPortion_g\r\n";

} // namespace

// Self-captured items are those stored with NDB_No 0; an item with a food database number counts
// as copied and is left out.
TEST_F(Exports, CustomizedFoodListOnlySelfCapturedItemsPer100g) {
    // Each inserted item has GI 55, a 60 g "slice" portion and a Composition with an embedded
    // CRLF; Composition is not a column of kFoodListHeader, so it never reaches the file.
    auto food = [&](std::int64_t ndb, const std::string& description, double kcal, double carb, double sodium) {
        db->insertRow("UserFoods",
                      {"RecNo", "NDB_No", "Description", "GI", "Kcal_100g", "Carb_100g", "Sodium_100g", "Portion",
                       "Portion_g", "Composition"},
                      {rec++, ndb, description, 55.0, kcal, carb, sodium, std::string("slice"), 60.0,
                       std::string("flour\r\nsugar")});
    };
    // Copied from the food database only: nothing to export.
    food(1009, "Cheese, cheddar", 403, 1.28, 621);
    // A file from an earlier export, so the checks below can show that a run with nothing to
    // export does not touch it.
    test::put(dir / "ANNA_CUST_FOODLIST.TXT", "earlier");
    EXPECT_FALSE(run(ExportKind::CustomFoodList, [&] { return history::customFoodListExport(*db); }));
    EXPECT_EQ(messages.shown.back().text,
              "No self-captured food items in the customized food list \nof user ANNA.\nThere is nothing to export.");
    EXPECT_EQ(test::slurp(dir / "ANNA_CUST_FOODLIST.TXT"), "earlier");

    food(0, "Banana bread", 326, 54.6, 0);
    food(0, "Almond cake", 410.5, 50.25, 120);   // a recipe saved as a composite item
    // The file lists Almond cake before Banana bread, although Banana bread was inserted first.
    ASSERT_TRUE(run(ExportKind::CustomFoodList, [&] { return history::customFoodListExport(*db); }));
    // Builds the 48 expected fields of one item; uncaptured columns are empty strings, unlike the
    // body state exports which write 0, and the stored doubles 55.0 and 60.0 appear as "55" and
    // "60".
    auto item = [](const std::string& description, const std::string& kcal, const std::string& carb,
                   const std::string& sodium) {
        std::vector<std::string> f{description, "55", kcal, carb};
        for (int i = 0; i < 32; ++i) f.emplace_back();   // Prot_100g .. LutZea_100g: not captured
        f.push_back(sodium);
        // Calcium_100g through Manganese_100g, nine empty fields.
        for (int i = 0; i < 9; ++i) f.emplace_back();
        f.emplace_back("slice");
        f.emplace_back("60");
        return f;
    };
    EXPECT_EQ(test::slurp(dir / "ANNA_CUST_FOODLIST.TXT"),
              std::string(kFoodListHeader) + line(item("Almond cake", "410.5", "50.25", "120")) +
                  line(item("Banana bread", "326", "54.6", "0")));
    // Exactly two messages: the confirmation prompt and the success notice.
    ASSERT_EQ(messages.shown.size(), 2u);
    // The prompt names the file and quotes the target directory's path, so the expectation splices
    // in dir.path().
    EXPECT_EQ(messages.shown[0].text,
              "All SELF-CAPTURED food items in the customized food list of user\nANNA\nwill be exported to a "
              "tab-delimited text file. \nPlease note that food items copied from the main food database into the "
              "\ncustomized food list will NOT be exported - only those that have been captured\nfrom scratch using "
              "Kestrova, as well as recipes saved as composite food items.\n\nThe exported text file can afterwards "
              "directly be imported into spreadsheet and \ndatabase application software such as Microsoft Excel or "
              "Access.\n\nThis exported file will be named ANNA_CUST_FOODLIST.TXT\nand created in your default user "
              "file location which currently is set at\n" +
                  dir.path().string() +
                  ".\n\nPLEASE NOTE: Any previously exported customized food list text file from\nthe same user found in "
                  "this location will be OVERWRITTEN without prompting.\n\nDo you wish to continue?");
    EXPECT_EQ(messages.shown[1].text, "The customized food list of user ANNA\nsuccessfully exported to tab-delimited "
                                      "text file\nANNA_CUST_FOODLIST.TXT\nwhich can be found in your default user file "
                                      "location\n" +
                                          dir.path().string() + ".");
}
