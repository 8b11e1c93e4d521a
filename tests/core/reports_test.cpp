// The content of the profile, exercise program and nutrition reports, built from a real user
// file: captions, formats and the sections that come and go.

#include "base/Text.h"
#include "exercise/Planner.h"
#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "nutrition/Collections.h"
#include "nutrition/CustomFoods.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Portion.h"
#include "nutrition/Recipes.h"
#include "reports/ExerciseSheets.h"
#include "reports/NutrientBlock.h"
#include "reports/NutritionReports.h"
#include "reports/ProfileReport.h"
#include "shell/HelpText.h"
#include "store/Database.h"
#include "support/ReportContent.h"
#include "support/ScriptedMessages.h"
#include "support/UserFileTests.h"
#include "users/Diet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace kestrova {
namespace {

using test::hasText;
using test::headerLines;
using test::linesOf;
using test::piesOf;
using test::valueOf;
using users::ProfileValue;
namespace nu = nutrition;

// Builds the named user that most nutrition reports here share: age 30, reference values set from
// (1, 30) and the date 5 Sep 2011 that the reports print. The metric flag chooses kJ over kCal, as
// the food list shows, and nutri goes into the Nutri display preference, where 1 leaves only
// macro-nutrients in a food item report.
reports::ReportUser namedUser(const std::string& name, bool metric = false, int nutri = 0) {
    users::UserProfile p = users::newUserProfile(name);
    p[ProfileValue::Age] = 30;
    p.display[users::DisplayPref::Nutri] = nutri;
    nu::DietaryReferenceSet refs;
    nu::setDietaryReferences(refs, 1, 30);
    return reports::namedReportUser(name, p, refs, {2011, 9, 5}, metric, false);
}

// Matches a substring of any line, not a whole line, so a caption followed by its value still
// counts; the match is case-sensitive.
bool contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// ---------------------------------------------------------------- user profile

users::UserProfile fullProfile() {
    // Enters every value through the metric box, so the report's imperial figures are all derived.
    // Gender 2 prints as Female, activity level 2 as Moderate and diet ratio 1 gives a 60% net
    // carbohydrate slice.
    users::UserProfile p = users::newUserProfile("Anna");
    p.gender = 2;
    const std::pair<ProfileValue, const char*> typed[] = {
        {ProfileValue::Age, "34"},        {ProfileValue::Height, "1.68"},    {ProfileValue::Weight, "61.5"},
        {ProfileValue::BodyFat, "24"},    {ProfileValue::Chest, "90"},       {ProfileValue::Waist, "70"},
        {ProfileValue::Hips, "95"},       {ProfileValue::BPUpper, "118"},    {ProfileValue::BPLower, "76"},
        {ProfileValue::HR, "62"},         {ProfileValue::CholTotal, "190"},  {ProfileValue::CholTri, "120"},
        {ProfileValue::GlucFast, "90"},   {ProfileValue::VO2max, "41.5"},    {ProfileValue::RM1BenchPress, "40"},
        {ProfileValue::MaxPushups, "20"}, {ProfileValue::SpeedTime, "7.25"}, {ProfileValue::TargetWeight, "58"},
    };
    // The check sits inside the helper, so a rejected entry fails whichever test called it, but
    // the profile is still returned and used.
    for (const auto& [v, text] : typed) EXPECT_TRUE(users::applyEntry(p, v, users::Box::Metric, text));
    users::chooseActivityLevel(p, 2);
    users::chooseDietRatio(p, 1);
    p.dailyEnergyKcal = 1900;
    return p;
}

// Derived values, traced: BMI 61.5 / 1.68² = 21.79; lean mass 61.5 × (1 − 0.24) = 46.74 kg; waist
// to hips 70 / 95 = 0.74; energy 1900 × 4.2 = 7980 kJ. Upper arm and agility were never entered,
// so they print as zeros, while an unset target body fat prints "Not specified".
TEST(ProfileReport, PrintsEveryGroupInThePageFormats) {
    const auto r = reports::userProfileReport(fullProfile(), "Anna", {2011, 9, 5});
    EXPECT_EQ(r.title, std::vector<std::string>{"USER PROFILE"});
    EXPECT_EQ(r.forLine, "For: ANNA");
    EXPECT_EQ(valueOf(r, "Date:"), "05 Sep 2011");
    const std::pair<const char*, const char*> expected[] = {
        {"Gender:", "Female"},
        {"Age:", "34 years"},
        {"Height:", "1.68m     5ft 6.1inches"},
        {"Body Weight:", "61.50kg     135.58lbs"},
        {"Body Fat:", "24.0%"},
        {"Body Mass Index (BMI):", "21.79"},
        {"Lean Body Mass (LBM):", "46.74kg    103.04lbs"},
        {"Chest:", "90.0cm    35.4inches"},
        {"Upper Arm:", "0.0cm    0.0inches"},
        {"Waist/Hips Ratio:", "0.74"},
        {"Body Shape:", "Pear"},
        {"Blood Pressure:", "118 / 76mm Hg"},
        {"Resting Heart Rate:", "62bpm"},
        {"Total:", "190mg/dl    4.9mmol/l"},
        {"Triglycerides:", "120mg/dl    1.4mmol/l"},
        {"Fasting:", "90mg/dl    5.0mmol/l"},
        {"VO2Max:", "41.50ml/kg/min"},
        {"1 RM Bench Press:", "40kg    88lbs"},
        {"Upper Body: Max Pushups:", "20reps"},
        {"Sprint Time:", "7.25seconds"},
        {"Agility Time:", "0.00seconds"},
        {"Anaerobic Reps/Distance/Time:", "0.0units"},
        {"Target Weight:", "58.00kg     127.87lbs"},
        {"Target Body Fat:", "Not specified"},
        {"Target Daily Energy Intake:", "1900 Calories (kCal)    7980 kJ"},
        {"General Physical Activity Level:", "Moderate"},
        {"Daily Energy Requirement:", "3000 Calories (kCal)    12600 kJ"},
    };
    // Streaming the caption names the failing field, since the same EXPECT runs for all of them.
    for (const auto& [caption, value] : expected) EXPECT_EQ(valueOf(r, caption), value) << caption;
    for (const char* heading : {"Body Measures", "Cardiovascular", "Serum Cholesterol", "Blood Glucose", "Fitness Indicators"})
        EXPECT_TRUE(hasText(r, heading)) << heading;
    // The profile report carries exactly one pie, the target energy ratio. Its three slices run
    // from net carbohydrate, first, to fat, third.
    const auto pies = piesOf(r);
    ASSERT_EQ(pies.size(), 1u);
    EXPECT_EQ(pies[0].caption, "Target Macro-Nutrient Energy Ratio:");
    ASSERT_EQ(pies[0].slices.size(), 3u);
    EXPECT_EQ(pies[0].slices[0].text, "Net Carb");
    EXPECT_EQ(pies[0].slices[0].percent, 60);
    EXPECT_EQ(pies[0].slices[2].text, "Fat");
}

// Turning off every display group, clearing the ratio and zeroing the energy target leaves only
// the groups the report always prints. Zeroes and missing choices print as "Not specified" rather
// than as numbers.
TEST(ProfileReport, HiddenGroupsLeaveOnlyTheKeyValuesBodyMassAndTargets) {
    users::UserProfile p = fullProfile();
    // A preference of 1 hides its group; setting every entry in kAllDisplayPrefs hides all the
    // optional ones at once.
    for (auto pref : users::kAllDisplayPrefs) p.display[pref] = 1;
    users::chooseDietRatio(p, users::kNoSpecificRatio);
    p.dailyEnergyKcal = 0;
    const auto r = reports::userProfileReport(p, "Anna", {2011, 9, 5});
    for (const char* gone : {"Body Measures", "Cardiovascular", "Serum Cholesterol", "Blood Glucose",
                             "Fitness Indicators", "Chest:", "Blood Pressure:", "Fasting:", "VO2Max:"})
        EXPECT_FALSE(hasText(r, gone)) << gone;
    for (const char* kept : {"Key Parameters", "Body Mass", "Targets", "Daily Energy Requirement", "Body Weight:"})
        EXPECT_TRUE(hasText(r, kept)) << kept;
    EXPECT_EQ(valueOf(r, "Target Daily Energy Intake:"), "Not specified");
    const auto pies = piesOf(r);
    ASSERT_EQ(pies.size(), 1u);
    // With no ratio the pie is still emitted, but empty and carrying its own placeholder text, so
    // the pie count stays one.
    EXPECT_TRUE(pies[0].empty());
    EXPECT_EQ(pies[0].emptyText, "Not specified");
}

// ---------------------------------------------------------------- exercise program sheets

class ProgramSheets : public test::LoggedInTest {
protected:
    // Every test in this fixture runs against the logged-in user Walker. Its name is passed again
    // in each report's options.
    ProgramSheets() : LoggedInTest("Walker") {}
    void SetUp() override {
        LoggedInTest::SetUp();
        // Each test starts with an empty program "Base". Its week report shows no start date until
        // setStartDate is called, even though a date is passed here.
        ASSERT_EQ(exercise::createProgram(*db, "Base", {2011, 9, 5}, messages).outcome, exercise::Outcome::Done);
    }
    // Each entry must be accepted. On failure the last message is streamed, giving the planner's
    // reason.
    void add(const std::string& day, exercise::ExerciseEntry e) {
        ASSERT_TRUE(exercise::addExercise(*db, "Base", day, e, messages)) << messages.texts().back();
    }
    // The three options are the user's name, metric units and whether to omit the instructions. A
    // failed report is flagged but yields an empty Report, so later checks still run.
    reports::Report week(bool metric = true, bool omit = false) {
        auto r = reports::programWeekReport(*db, "Base", {"Walker", metric, omit}, messages);
        EXPECT_TRUE(r);
        return r.value_or(reports::Report{});
    }
};

// The expected lines show how the pieces are laid out. Equal set bounds print one number ("3"),
// unequal reps print "8 to 12", and intensity 2 prints High and 4 prints Maximum. Both Wednesday
// entries fall under one day heading in the order they were added.
TEST_F(ProgramSheets, LinesOfEachTypeWithTheirPiecesAndBlanks) {
    auto weights = exercise::newEntry(exercise::kWeightTraining);
    weights.activity = "Bench Press";
    weights.muscleGroup = "Chest";
    weights.setsMin = weights.setsMax = 3;
    weights.repsMin = 8;
    weights.repsMax = 12;
    weights.weightKg = 40;
    weights.intensity = 2;
    // The padding checks that the sheet trims instructions before printing them.
    weights.instructions = "  Slow down.  ";
    add("Day 1 - Monday", weights);
    auto cardio = exercise::newEntry(exercise::kCardio);
    cardio.activity = "Run";
    cardio.duration = {0, 30, 0};
    cardio.speedKph = 10;
    add("Day 3 - Wednesday", cardio);
    auto custom = exercise::newEntry(exercise::kCustom);
    custom.activity = "Plank";
    custom.duration = {1, 2, 5};
    custom.setsMax = 2;
    custom.intensity = 4;
    add("Day 3 - Wednesday", custom);

    const auto lines = linesOf(week());
    const std::vector<std::string> expected = {
        "Day 1 - Monday",
        "Weight Training Exercise: Bench Press",
        "Muscle Group: Chest      Intensity: High ________|",
        "Sets: 3 ____|      Reps: 8 to 12 ____|      Equipment Weight: 40.0kg ______|      Fatigue Level: (1-5) ____|",
        "Exercise Instructions:",
        "Slow down.",
        "Day 3 - Wednesday",
        "Cardiovascular Exercise: Run",
        "Duration: 30m  _______|      Intensity: Low _________|",
        "Speed: 10.0km/h ______|      Fatigue Level: (1-5) ____|",
        "Custom-Defined Exercise: Plank",
        "Duration: 1h 2m 5s _______|      Intensity: Maximum _____|",
        "Sets: 2 ____|      Fatigue Level: (1-5) ____|",
    };
    // Comparing the whole vector also checks that days with no entries print no heading at all.
    EXPECT_EQ(lines, expected);

    // Imperial units, and the instructions left out on request.
    const auto imperial = linesOf(week(false, true));
    // Traced conversions: 40 kg × 2.2046 = 88.2 lbs and 10 km/h ÷ 1.609 = 6.2 mph.
    EXPECT_TRUE(contains(imperial, "Equipment Weight: 88.2lbs ______|"));
    EXPECT_TRUE(contains(imperial, "Speed: 6.2mph ______|"));
    EXPECT_FALSE(contains(imperial, "Exercise Instructions:"));
}

// Setting a start date renames the title to WEEK, adds a start-date header line and dates each day
// heading. Day 3 falls two days after the 5 Sep start, so it is 07 Sep.
TEST_F(ProgramSheets, StartDateDatesTheDaysAndTheDaySheet) {
    auto e = exercise::newEntry(exercise::kCardio);
    e.activity = "Swim";
    add("Day 3 - Wednesday", e);
    auto undated = week();
    EXPECT_EQ(headerLines(undated), std::vector<std::string>{"EXERCISE PROGRAM: BASE"});
    EXPECT_EQ(linesOf(undated).front(), "Day 3 - Wednesday");

    ASSERT_TRUE(exercise::setStartDate(*db, "Base", {2011, 9, 5}, messages));
    const auto dated = week();
    EXPECT_EQ(dated.title, std::vector<std::string>{"EXERCISE PROGRAM: WEEK"});
    EXPECT_EQ(headerLines(dated), (std::vector<std::string>{"EXERCISE PROGRAM: BASE", "Week Start Date: 05 Sep 2011"}));
    EXPECT_EQ(linesOf(dated).front(), "Day 3 - Wednesday  07 Sep 2011");

    // The day sheet repeats the week headers and adds the day heading in upper case. Its lines
    // then start straight at the first exercise.
    const auto day = reports::programDayReport(*db, "Base", "Day 3 - Wednesday", {"Walker", true, false}, messages);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->title, std::vector<std::string>{"EXERCISE PROGRAM: DAY"});
    EXPECT_EQ(headerLines(*day), (std::vector<std::string>{"EXERCISE PROGRAM: BASE", "Week Start Date: 05 Sep 2011",
                                                           "DAY 3 - WEDNESDAY  07 Sep 2011"}));
    EXPECT_EQ(linesOf(*day).front(), "Cardiovascular Exercise: Swim");
}

TEST_F(ProgramSheets, AnUnreadableFileGivesThePlannerMessageAndNoReport) {
    // Dropping the plan table makes the planner's read fail. Clearing the shown messages first
    // lets the check expect exactly one message, the planner's file error.
    db->execute("DROP TABLE UserActivityPlan");
    messages.shown.clear();
    EXPECT_FALSE(reports::programWeekReport(*db, "Base", {"Walker", true, false}, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, exercise::kPlannerFileError);
}

TEST(ProgramSheetPieces, DurationsAndDays) {
    // Whole-minute and whole-hour durations keep a trailing space and skip zero lower parts: 3600
    // gives "1h ", not "1h 0m". A bare 45 seconds has no trailing space, and 3725 = 1 × 3600 + 2 ×
    // 60 + 5.
    const std::pair<double, const char*> durations[] = {{1800, "30m "}, {3725, "1h 2m 5s"}, {45, "45s"}, {3600, "1h "}};
    for (const auto& [seconds, text] : durations) EXPECT_EQ(reports::durationParts(seconds), text) << seconds;
    // The day number is read from the heading text, so Sunday is 7.
    EXPECT_EQ(reports::dayIndex("Day 3 - Wednesday"), 3);
    EXPECT_EQ(reports::dayIndex("Day 7 - Sunday"), 7);
}

// ---------------------------------------------------------------- nutrition reports

nu::CaptureRecord food(const std::string& description, double grams, double carb, double fiber, double gi) {
    // Builds a custom food per 100 g with fixed energy, protein and fat. grams is the weight of
    // one "bowl", which the food list report scales every value by.
    nu::CaptureRecord r;
    r.description = description;
    r.per100g[nu::Energy] = 200;
    r.per100g[nu::Carbohydrate] = carb;
    r.per100g[nu::Fiber] = fiber;
    r.per100g[nu::Protein] = 5;
    r.per100g[nu::TotalFat] = 2;
    r.gi = gi;
    r.portionUnit = "bowl";
    r.gramsPerUnit = grams;
    r.composition = "Single Food Item:\n  " + description + "\n";
    return r;
}

class UserFileReports : public test::NewUserFileTest {};

// Oats weigh 250 g per bowl, so its carbohydrate is 12 × 2.5 = 30.0 g and its energy 500 kCal =
// 2100 kJ. Bran's 100 g bowl stays at 200 kCal = 840 kJ, and valueOf reads that first item's
// field.
TEST_F(UserFileReports, FoodListReportComputesEachItemForOnePortionUnit) {
    nu::appendFood(db_, food("Oats", 250, 12, 2, 40));
    nu::appendFood(db_, food("Bran", 100, 3, 5, 50));
    test::ScriptedMessages messages;
    auto user = namedUser("Tester");
    const auto r = reports::foodListReport(db_, false, user, messages);
    ASSERT_TRUE(r);
    EXPECT_EQ(headerLines(*r), std::vector<std::string>{"Food Items in this Customized Food List:"});
    const auto items = test::fieldsCaptioned(*r, "Food Item:");
    ASSERT_EQ(items.size(), 2u);
    // Items come out sorted by description, so Bran precedes Oats even though Oats was added
    // first.
    EXPECT_EQ(items[0].value, "Bran");   // in description order
    const auto carbs = test::fieldsCaptioned(*r, "Carbohydrates:");
    const auto loads = test::fieldsCaptioned(*r, "Glycemic Load:");
    const auto weights = test::fieldsCaptioned(*r, "Portion Weight:");
    EXPECT_EQ(carbs[1].value, "30.0 g");
    EXPECT_EQ(loads[1].value, "10.0");   // 40 / 100 × (12 − 2) × 2.5
    EXPECT_EQ(weights[1].value, "250g / 8.82 oz.");
    // Bran's fiber (5) exceeds its carbohydrate (3), and the load is floored at 0.0 rather than
    // going negative.
    EXPECT_EQ(loads[0].value, "0.0");    // more fiber than carbohydrate
    EXPECT_EQ(valueOf(*r, "Energy:"), "200 Calories (kCal)");
    EXPECT_FALSE(hasText(*r, "Food Item Constituents:"));

    user.metric = true;
    // The second argument turns on the constituents section, taken from each record's composition
    // text.
    const auto metric = reports::foodListReport(db_, true, user, messages);
    ASSERT_TRUE(metric);
    EXPECT_EQ(valueOf(*metric, "Energy:"), "840 kJ");
    EXPECT_EQ(test::fieldsCaptioned(*metric, "Energy:")[1].value, "2100 kJ");
    EXPECT_TRUE(hasText(*metric, "Food Item Constituents:"));

    // With the custom food table gone the report is absent, and the last message is the custom
    // list failure.
    db_.execute("DROP TABLE UserFoods");
    EXPECT_FALSE(reports::foodListReport(db_, false, user, messages));
    EXPECT_EQ(messages.texts().back(), nu::kCustomListFailure);
}

// A 1.5 × 182 g portion is 273 g (9.63 oz). Fiber is 2.4 × 2.73 = 6.6 g and vitamin C 4.6 × 2.73 =
// 12.6 mg. A nutrient with no value, such as DHA, is still listed.
TEST(FoodItemReport, AnonymousMacroOnlyAndConstituents) {
    nu::FoodItem item;
    item.description = "Apples, raw";
    item.per100g[nu::Energy] = 52;
    item.per100g[nu::Carbohydrate] = 13.8;
    item.per100g[nu::Fiber] = 2.4;
    item.per100g[nu::VitaminC] = 4.6;
    item.gi = 38;
    item.portion = {"medium", 182};
    const auto shown = nu::computePortion(item, 1.5);

    // A default ReportUser has no name, so the report prints ANONYMOUS and gives no percentages of
    // reference values.
    reports::ReportUser anonymous;
    const auto r = reports::foodItemReport(item, shown, nu::ListSource::FoodDatabase, false, anonymous);
    EXPECT_EQ(r.forLine, "For: ANONYMOUS");
    EXPECT_EQ(headerLines(r), (std::vector<std::string>{"APPLES, RAW", "Energy and Nutrition Information:"}));
    EXPECT_EQ(linesOf(r)[0], "Portion Unit for this Food Item: medium  (182g / 6.42 oz. per medium)");
    EXPECT_EQ(linesOf(r)[1], "Food Quantity Selected:  1.50 x medium = 273 g / 9.63 oz.");
    EXPECT_EQ(valueOf(r, "Dietary Fiber:"), "6.6 g");   // no percentage without a named user
    EXPECT_EQ(valueOf(r, "Vitamin C:"), "12.6 mg");
    EXPECT_EQ(valueOf(r, "Glycemic Load:"), "11.8");   // 38 / 100 × (13.8 − 2.4) × 2.73
    EXPECT_TRUE(hasText(r, "Docohexaenoic (DHA):"));
    EXPECT_FALSE(hasText(r, "Food Item Constituents:"));

    // For a named user, fiber 6.552 g against the 38 g adequate intake for (1, 30) gives 17%.
    // Passing true adds the constituents, whose last two lines name the single database item.
    const auto named = reports::foodItemReport(item, shown, nu::ListSource::FoodDatabase, true, namedUser("Anna"));
    EXPECT_EQ(valueOf(named, "Dietary Fiber:"), "6.6 g (17% AI)");
    EXPECT_EQ(valueOf(named, "Vitamin C:"), "12.6 mg (14% RDA)");
    const auto lines = linesOf(named);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(*(lines.end() - 2), "Single Food Item:");
    EXPECT_EQ(lines.back(), "  Apples, raw");

    // Nutri preference 1 drops the vitamin and mineral groups but keeps the macro-nutrients, the
    // fatty acids and the one energy pie.
    const auto macro = reports::foodItemReport(item, shown, nu::ListSource::FoodDatabase, false, namedUser("Anna", false, 1));
    for (const char* gone : {"Vitamins:", "Vitamin C:", "Minerals:", "Iron:"}) EXPECT_FALSE(hasText(macro, gone)) << gone;
    for (const char* kept : {"Energy and Macro-Nutrients:", "Fatty Acids:", "Saturated:"}) EXPECT_TRUE(hasText(macro, kept)) << kept;
    EXPECT_EQ(piesOf(macro).size(), 1u);
}

// Energy is set equal to grams, so every stored portion carries 1 kCal per gram and totals can be
// traced straight from weights. Each portion is 1.5 cups with a fixed load of 2.
nu::StoredPortion portion(const std::string& description, double grams, double carb, double fiber) {
    nu::StoredPortion p;
    p.description = description;
    p.values[nu::Energy] = grams;
    p.values[nu::Carbohydrate] = carb;
    p.values[nu::Fiber] = fiber;
    p.values[nu::Protein] = 4;
    p.values[nu::TotalFat] = 1;
    p.values.glycemicLoad = 2;
    p.portionUnit = "cup";
    p.units = 1.5;
    p.grams = grams;
    return p;
}

// The plan gives breakfast Porridge and Milk (300 + 150 = 450 g) and gives meal 4, dinner, Beans
// (200 g), with more fiber than carbohydrate. All other meals stay empty.
class MealPlanReports : public test::NewUserFileTest {
protected:
    void SetUp() override {
        NewUserFileTest::SetUp();
        ASSERT_EQ(nu::createNamed(db_, nu::Collection::MealPlans, "Week A", 40791, messages), nu::NameOutcome::Done);
        ASSERT_TRUE(nu::addMealItem(db_, "Week A", nu::kMeals[0], portion("Porridge", 300, 40, 5), messages));
        ASSERT_TRUE(nu::addMealItem(db_, "Week A", nu::kMeals[0], portion("Milk", 150, 7, 0), messages));
        ASSERT_TRUE(nu::addMealItem(db_, "Week A", nu::kMeals[4], portion("Beans", 200, 3, 9), messages));
    }
    test::ScriptedMessages messages;
    reports::ReportUser user = namedUser("Tester");
};

TEST_F(MealPlanReports, FullPlanHasEveryMealBlockAndTheShortPlanNone) {
    // The full form yields one quantity field and one pie per meal, including empty ones, then a
    // pie for the whole plan. The notes text is printed last.
    const auto full = reports::mealPlanReport(db_, "Week A", "Soak the beans.", reports::PlanForm::Full, user, messages);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->title, std::vector<std::string>{"DAILY MEAL PLAN"});
    EXPECT_EQ(headerLines(*full), (std::vector<std::string>{"WEEK A", "Energy and Nutrition Information:"}));
    const auto lines = linesOf(*full);
    EXPECT_TRUE(contains(lines, "Breakfast:"));
    EXPECT_TRUE(contains(lines, "Dinner:"));
    // The lunch entry exists only as the upper-case "No meal item entries in LUNCH", which this
    // case-sensitive match on "Lunch:" does not hit.
    EXPECT_FALSE(contains(lines, "Lunch:"));
    const auto quantities = test::fieldsCaptioned(*full, "Total Meal Quantity:");
    const std::vector<std::string> expected = {"450g / 15.87 oz.",
                                               "No meal item entries in MID-MORNING",
                                               "No meal item entries in LUNCH",
                                               "No meal item entries in MID-AFTERNOON",
                                               "200g / 7.05 oz.",
                                               "No meal item entries in LATE-NIGHT"};
    ASSERT_EQ(quantities.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(quantities[i].value, expected[i]);
    const auto pies = piesOf(*full);
    // Pies run in meal order, indices 0 to 5, with the plan's pie last at index 6. Empty meals get
    // the "Macro-nutrients zero" placeholder.
    ASSERT_EQ(pies.size(), 7u);   // six meals and the plan
    for (std::size_t m : {1u, 2u, 3u, 5u}) EXPECT_EQ(pies[m].emptyText, "Macro-nutrients zero") << m;
    for (std::size_t m : {1u, 2u, 3u, 5u}) EXPECT_TRUE(pies[m].empty()) << m;
    // Dinner's fiber exceeds its carbohydrate: no net carbohydrate share.
    ASSERT_EQ(pies[4].slices.size(), 3u);
    EXPECT_EQ(pies[4].slices[0].percent, 0);
    EXPECT_EQ(pies[4].slices[0].text, "Net Carb (0 kCal)");
    // The plan total is 450 + 200 = 650 g. The first item fields belong to Milk, which sorts
    // before Porridge.
    EXPECT_EQ(valueOf(*full, "Total Meal Plan Quantity:"), "650g / 22.93 oz.");
    EXPECT_TRUE(hasText(*full, "Quantity by Portion Unit:"));
    EXPECT_EQ(valueOf(*full, "Quantity by Portion Unit:"), "1.50 x cup");
    EXPECT_EQ(valueOf(*full, "Quantity by Weight:"), "150g / 5.29 oz.");   // Milk before Porridge
    EXPECT_EQ(lines.back(), "Soak the beans.");

    // The short form keeps the items and the notes but drops the per-meal quantities and every
    // pie.
    const auto brief = reports::mealPlanReport(db_, "Week A", "Soak the beans.", reports::PlanForm::Short, user, messages);
    ASSERT_TRUE(brief);
    EXPECT_EQ(headerLines(*brief), (std::vector<std::string>{"WEEK A", "Meal Items Listing:"}));
    EXPECT_TRUE(test::fieldsCaptioned(*brief, "Total Meal Quantity:").empty());
    EXPECT_TRUE(piesOf(*brief).empty());
    EXPECT_EQ(linesOf(*brief).back(), "Soak the beans.");
}

TEST_F(MealPlanReports, PlanDateAndMealTitles) {
    const auto item = nu::mealItems(db_, "Week A", 1, messages)->front();
    // The heading follows the meal passed in, lunch, even though the item itself was read from the
    // plan's stored items.
    const auto undated = reports::mealItemReport(db_, "Week A", nu::kMeals[2], item, user, messages);
    ASSERT_TRUE(undated);
    EXPECT_EQ(headerLines(*undated),
              (std::vector<std::string>{"LUNCH on WEEK A", "MILK", "Energy and Nutrition Information:"}));
    EXPECT_EQ(linesOf(*undated).front(), "Meal Item Quantity: 1.50 x cup = 150 g / 5.29 oz. ");

    // Only after a date is set does the meal report print a plan-date header line. Its total here
    // is written with a space before the unit, unlike the full plan.
    ASSERT_TRUE(nu::setPlanDate(db_, "Week A", 40791, messages));
    const auto dated = reports::mealReport(db_, "Week A", nu::kMeals[0], user, messages);
    ASSERT_TRUE(dated);
    EXPECT_EQ(dated->title, std::vector<std::string>{"DAILY MEAL PLAN: MEAL DETAILS"});
    EXPECT_EQ(headerLines(*dated), (std::vector<std::string>{"BREAKFAST of WEEK A", "Energy and Nutrition Information:",
                                                             "Meal Plan Date: 05 Sep 2011"}));
    EXPECT_EQ(valueOf(*dated, "Total Meal Quantity:"), "450 g / 15.87 oz.");
    EXPECT_TRUE(hasText(*dated, "MEAL ITEMS IN BREAKFAST:"));

    // An unknown plan gives no report, and the last message is the plan access failure.
    EXPECT_FALSE(reports::mealReport(db_, "No Such Plan", nu::kMeals[0], user, messages));
    EXPECT_EQ(messages.texts().back(), nu::kPlanAccessFailure);
}

// The recipe lists ingredients by description, so Carrots comes first. Its totals add up: 300 +
// 150 = 450 g, and so 450 kCal, plus fiber of 8 + 3 = 11 g, 29% of the 38 g intake.
TEST_F(UserFileReports, RecipeReportListsIngredientsInstructionsAndTotals) {
    test::ScriptedMessages messages;
    ASSERT_EQ(nu::createNamed(db_, nu::Collection::Recipes, "Soup", 40791, messages), nu::NameOutcome::Done);
    ASSERT_TRUE(nu::addIngredient(db_, "Soup", portion("Lentils", 300, 20, 8), messages));
    ASSERT_TRUE(nu::addIngredient(db_, "Soup", portion("Carrots", 150, 10, 3), messages));
    const auto r = reports::recipeReport(db_, "Soup", "Simmer.", namedUser("Tester"), messages);
    ASSERT_TRUE(r);
    EXPECT_EQ(headerLines(*r), (std::vector<std::string>{"Recipe: SOUP", "Energy and Nutrition Information:"}));
    EXPECT_EQ(linesOf(*r)[0], "Recipe Ingredients:");
    EXPECT_EQ(linesOf(*r)[1], "Carrots");
    EXPECT_EQ(valueOf(*r, "Total Recipe Quantity by Weight:"), "450 g / 15.87 oz.");
    EXPECT_EQ(valueOf(*r, "Energy:"), "450 Calories (kCal)");
    EXPECT_EQ(valueOf(*r, "Dietary Fiber:"), "11.0 g (29% AI)");
    EXPECT_TRUE(hasText(*r, "TOTAL ENERGY AND NUTRIENTS FOR RECIPE: "));
    EXPECT_TRUE(hasText(*r, "Simmer."));

    // The ingredient report needs no file. It builds its headers from the recipe name and the
    // portion alone.
    const auto ingredient = reports::recipeIngredientReport("Soup", portion("Lentils", 300, 20, 8), namedUser("Tester"));
    EXPECT_EQ(headerLines(ingredient),
              (std::vector<std::string>{"Recipe: SOUP", "LENTILS", "Energy and Nutrition Information:"}));
    EXPECT_EQ(linesOf(ingredient).front(), "Ingredient Quantity: 1.50 x cup = 300 g / 10.58 oz. ");
}

// Texts of 10 MB in the file (descriptions, a composition, a recipe's instructions) print as
// far as a list shows them, the instructions to their own bound: a report never carries a
// whole text of any length.
TEST_F(UserFileReports, LongTextsPrintShortenedAsTheListsShowThem) {
    // 10 << 20 gives a text of 10,485,760 characters, which goes into the description,
    // composition, ingredient and instructions.
    const std::string huge(10 << 20, 'w');
    nu::CaptureRecord big = food("Big " + huge, 100, 3, 1, 40);
    big.composition = "Composite:\n" + huge;
    nu::appendFood(db_, big);
    test::ScriptedMessages messages;
    ASSERT_EQ(nu::createNamed(db_, nu::Collection::Recipes, "Soup", 40791, messages), nu::NameOutcome::Done);
    ASSERT_TRUE(nu::addIngredient(db_, "Soup", portion("Lentils " + huge, 300, 20, 8), messages));
    const auto list = reports::foodListReport(db_, true, namedUser("Tester"), messages);
    const auto recipe = reports::recipeReport(db_, "Soup", "Simmer " + huge, namedUser("Tester"), messages);
    ASSERT_TRUE(list && recipe);
    const std::string listShown = base::startOfText("Big " + huge);
    // The list's item field equals startOfText with its default bound. The instructions are cut at
    // kNoteCharacters, and every text stays within three characters of that bound.
    EXPECT_EQ(test::fieldsCaptioned(*list, "Food Item:").at(0).value, listShown);
    EXPECT_TRUE(hasText(*recipe, base::startOfText("Simmer " + huge, reports::kNoteCharacters)));
    for (const auto* r : {&*list, &*recipe})
        for (const auto& text : reports::reportTexts(*r))
            EXPECT_LE(text.size(), reports::kNoteCharacters + 3) << text.substr(0, 40);
}

TEST(DietaryAllowancesReport, PrintsEveryValueWithItsLabelWhateverTheDisplay) {
    // Arguments (1, 30) give a male aged 30 with a 38 g fiber intake. Nutri preference 1 is passed
    // but hides nothing here, and Lycopene, which has no reference value, is not listed.
    const auto r = reports::dietaryAllowancesReport(1, 30, namedUser("Anna", false, 1));
    EXPECT_EQ(valueOf(r, "Date:"), "05 Sep 2011");
    EXPECT_EQ(valueOf(r, "Name:"), "Anna");
    EXPECT_EQ(valueOf(r, "Gender:"), "Male");
    EXPECT_EQ(valueOf(r, "Age:"), "30 years");
    EXPECT_EQ(valueOf(r, "Dietary Fiber:"), "38 g/day (AI)");
    for (const char* caption : {"Vitamin C:", "Manganese:", "Linolenic (ALA):"}) EXPECT_NE(valueOf(r, caption), "<none>");
    EXPECT_FALSE(hasText(r, "Lycopene:"));
    // The note sends the reader to the guide's chapter on the nutrition screen, by its own title.
    std::string note;
    // The note's lines are joined with spaces, so a chapter citation wrapped across lines still
    // matches.
    for (const auto& line : linesOf(r)) note += line + " ";
    // Matches "Chapter", a number, a colon and the title up to the closing parenthesis. Exactly
    // one citation is expected, and it must equal a caption in kGuideChapters.
    const std::regex cited("Chapter \\d+: [^)]*");
    std::vector<std::string> chapters;
    for (auto it = std::sregex_iterator(note.begin(), note.end(), cited); it != std::sregex_iterator(); ++it)
        chapters.push_back(it->str());
    ASSERT_EQ(chapters, std::vector<std::string>{"Chapter 12: My Nutrition"});
    EXPECT_TRUE(std::any_of(shell::kGuideChapters.begin(), shell::kGuideChapters.end(),
                            [&](const shell::GuideChapter& c) { return chapters[0] == c.caption; }));
}

} // namespace
} // namespace kestrova
