// The three utilities without a window: energy expenditure, skinfold body fat and the fitness
// assessment, with the profile updates on a logged-in user's real file.

#include "base/WebAddress.h"
#include "session/AppState.h"
#include "session/UserFileAccess.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "users/UserProfile.h"
#include "utilities/BodyFat.h"
#include "utilities/Energy.h"
#include "utilities/Fitness.h"
#include "utilities/ProfileUpdate.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace kestrova;
using namespace kestrova::utilities;
using test::ScriptedMessages;
using PV = users::ProfileValue;
namespace fs = std::filesystem;

namespace {

// A named user logged in on a real user file, as the console has it when the utilities open.
struct LoggedInFixture : ::testing::Test {
    // Temporary folder that holds both the settings folder and the users folder made in SetUp.
    test::TempDir dir;
    session::AppState state;
    ScriptedMessages messages;
    // Stays null until SetUp stores the address of the session's logged-in user; every fixture
    // test reaches the user's database through it.
    session::LoggedInUser* user = nullptr;

    // The settings and users folders must exist before the user file is made and the user logged
    // in, because both calls write into them.
    void SetUp() override {
        state.settingsFolder = dir / "settings";
        fs::create_directories(state.settingsFolder);
        fs::create_directories(dir / "users");
        users::UserProfile p = users::newUserProfile("kim");
        // Age, weight and body fat are set so tests can check them later: a failed body fat update
        // must leave 20, and a successful one must leave the weight at 80.
        p[PV::Age] = 30;
        p[PV::Weight] = 80;
        p[PV::BodyFat] = 20;
        test::makeUserFile(dir / "users", "kim", p);
        user = &test::logIn(state, dir / "users", "kim");
    }

    // A profile field as stored, read on the session's own connection.
    store::Value stored(const char* column) {
        // The column name is pasted into the SQL text, so only the literal column names written in
        // these tests are passed. Only the first row is read, and the check fails the test if the
        // table has no row.
        auto st = session::userDatabase(*user).prepare(std::string("SELECT ") + column + " FROM UserPersonalInfo");
        EXPECT_TRUE(st.step());
        return st.value(0);
    }
    // std::get throws if the value is held as an integer, so this helper is used only for columns
    // stored as reals.
    double storedReal(const char* column) { return std::get<double>(stored(column)); }

    // The UPDATE of the profile row fails from now on, as on a damaged or locked file.
    void refuseUpdates() {
        // The trigger lives in the user file itself, so every later UPDATE of UserPersonalInfo in
        // the test aborts, while SELECT and DELETE still work.
        session::userDatabase(*user).executeScript(
            "CREATE TRIGGER refuse BEFORE UPDATE ON UserPersonalInfo BEGIN SELECT RAISE(ABORT, 'no'); END");
    }
};

} // namespace

// ---------------------------------------------------------------- energy expenditure

TEST(EnergyExpenditure, ScalesByWeightAndDurationAndRoundsHalvesAwayFromZero) {
    // The input is rate × weight × factor in kJ; the factor stands for the duration.
    struct Case {
        double rate;      // kJ per kg per 10 minutes
        double weightKg;
        int factor;
        bool metric;
        const char* shown;
    };
    // Worked cases: 0.5 × 70 × 3 = 105 kJ, shown as "105" in metric or as 105 / 4.2 = 25 kcal.
    // Factor 2 gives 70 kJ, and 70 / 4.2 = 16.67 becomes "17". The last row, 0.05 × 70 × 3 = 10.5
    // kJ, is a tie that rounds up to "11".
    const Case cases[] = {
        {0.5, 70, 1, true, "35"},   {0.5, 70, 3, true, "105"},  {0.5, 70, 6, true, "210"},
        {0.5, 70, 1, false, "8"},   {0.5, 70, 3, false, "25"},  {0.5, 70, 6, false, "50"},
        {0.5, 70, 2, true, "70"},   {0.5, 70, 2, false, "17"},
        // Ties: 0.35 × 70 = 24.5 kJ; 0.03 × 70 = 2.1 kJ = 0.5 kcal (4.2, not 4.184).
        {0.35, 70, 1, true, "25"},  {0.03, 70, 1, false, "1"},  {0.05, 70, 3, true, "11"},
    };
    for (const auto& c : cases) {
        // Labels any failure with the inputs of the case that produced it.
        SCOPED_TRACE(testing::Message() << c.rate << " x " << c.weightKg << " x " << c.factor << " metric "
                                        << c.metric);
        // The energy is computed in kJ first; only the text step converts it to kcal and rounds to
        // a whole number.
        EXPECT_EQ(energyText(energyKj(c.rate, c.weightKg, c.factor), c.metric), c.shown);
    }
    EXPECT_STREQ(energyUnitCaption(true), "kJ");
    EXPECT_STREQ(energyUnitCaption(false), "Calories (kCal)");
}

TEST(EnergyExpenditure, WeightShownWithOneDecimalInTheSettingsUnit) {
    // 70 kg converts to about 154.32 lbs and is shown as "154.3". In metric the value keeps one
    // decimal even when it is whole.
    EXPECT_EQ(weightText(70, true), "70.0");
    EXPECT_EQ(weightText(70, false), "154.3");
    // 80.25 is exact in binary, so this is a true tie that rounds up to "80.3".
    EXPECT_EQ(weightText(80.25, true), "80.3");
    EXPECT_STREQ(weightUnit(true), "kg");
    EXPECT_STREQ(weightUnit(false), "lbs");
}

TEST(EnergyExpenditure, ActivitiesComeFromTheFoodDatabaseAndAFailureIsReported) {
    // Reads the food database shipped in the program folder, whose path comes from the
    // KESTROVA_PROGRAM_DIR macro.
    auto fdb = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
    ScriptedMessages m;
    // Each of the kEnergyCategories must give a non-empty list, and none may show a message.
    for (const auto category : kEnergyCategories) {
        const auto list = energyActivities(&fdb, category, m);
        ASSERT_TRUE(list);
        EXPECT_FALSE(list->empty());
    }
    EXPECT_TRUE(m.shown.empty());

    // No food database, and one without the energy table.
    EXPECT_FALSE(energyActivities(nullptr, EnergyCategory::Work, m));
    test::TempDir dir;
    // The file opens as a food database but has no energy table, so only the activity query fails.
    store::Database::create(dir / "FDB.db0").executeScript("CREATE TABLE ZVersion (Version TEXT)");
    auto broken = store::FoodDatabase::open(dir / "FDB.db0");
    EXPECT_FALSE(energyActivities(&broken, EnergyCategory::Sports, m));
    // Two identical errors, one from the null database and one from the broken file, in that
    // order.
    EXPECT_EQ(m.texts(), std::vector<std::string>(2, kEnergyTableError));
    EXPECT_EQ(m.shown[0].kind, ScriptedMessages::Kind::Error);
}

// ---------------------------------------------------------------- body fat

TEST(BodyFat, JacksonPollockAndSiriForMenAndWomen) {
    // The three skinfold sites are in mm, the weight passed below is always 80 kg, and the
    // percentage and lean mass are compared as one-decimal text.
    struct Case {
        const char* label;
        int gender;
        int age;
        std::array<double, 3> sites;
        bool metric;
        double density;
        const char* percent;
        const char* lean;
    };
    // Siri's percentage is 495 / density − 450, so 495 / 1.0676965 − 450 = 13.61, shown as "13.6".
    // The lean mass is then 80 × (1 − 0.136) = 69.12, shown as "69.1". In imperial it is 176.3696
    // × 0.864 = 152.38, shown as "152.4".
    const Case cases[] = {
        {"man", 1, 30, {10, 20, 15}, true, 1.0676965, "13.6", "69.1"},
        {"woman", 2, 40, {20, 25, 15}, true, 1.0426301, "24.8", "60.2"},
        // Imperial: the lean mass from the weight in lbs (176.3696), the same percentage.
        {"man imperial", 1, 30, {10, 20, 15}, false, 1.0676965, "13.6", "152.4"},
        {"woman imperial", 2, 40, {20, 25, 15}, false, 1.0426301, "24.8", "132.6"},
        // Any gender other than 1 is female.
        {"gender 0", 0, 40, {20, 25, 15}, true, 1.0426301, "24.8", "60.2"},
        {"80 mm accepted", 1, 30, {80, 80, 80}, true, 0.99541, "47.3", "42.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Fields in order: gender, age, weight, the three sites and the unit setting.
        const auto out = calculateBodyFat({c.gender, c.age, 80, c.sites, c.metric});
        ASSERT_TRUE(out.result);
        EXPECT_TRUE(out.warning.empty());
        // The tolerance is half a unit in the seventh decimal, matching the precision of the
        // expected densities.
        EXPECT_NEAR(out.result->density, c.density, 5e-8);
        EXPECT_EQ(percentText(out.result->percent), c.percent);
        EXPECT_EQ(percentText(out.result->leanMass), c.lean);
    }
    // The percentage is used rounded: 80 − 13.6 % of 80, not of 13.6149 %.
    const auto man = calculateBodyFat({1, 30, 80, {10, 20, 15}, true});
    // The percentage is kept already rounded to one decimal, not only shown that way.
    EXPECT_DOUBLE_EQ(man.result->percent, 13.6);
    EXPECT_DOUBLE_EQ(man.result->leanMass, 80 - 13.6 / 100 * 80);
}

TEST(BodyFat, SitesOutOfRangeAreListedInSiteOrderAndNothingIsComputed) {
    struct Case {
        int gender;
        std::array<double, 3> sites;
        std::vector<const char*> lines;
    };
    // 80 mm was accepted above but 80.1 is not, and zero is rejected too. Each bad site gets its
    // own line, named with the sites of that gender.
    const Case cases[] = {
        {1, {80.1, 20, 15}, {"--- Chest Skinfold value is zero or out of range\n"}},
        {1, {10, 0, 95}, {"--- Abdominal Skinfold value is zero or out of range\n",
                          "--- Thigh Skinfold value is zero or out of range\n"}},
        {2, {0, 0, 0}, {"--- Triceps Skinfold value is zero or out of range\n",
                        "--- Suprailiac Skinfold value is zero or out of range\n",
                        "--- Thigh Skinfold value is zero or out of range\n"}},
    };
    for (const auto& c : cases) {
        // Joins the expected lines into the single text the warning must contain.
        std::string lines;
        for (const char* l : c.lines) lines += l;
        // Age, weight and unit are fixed, so only the sites decide whether any are rejected.
        const auto out = calculateBodyFat({c.gender, 30, 80, c.sites, true});
        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.warning, "Body Fat calculation could not be performed because:\n\n" + lines +
                                   "\n\nPlease enter the correct skinfold value/s.");
    }
}

TEST(BodyFat, NoPercentageWithoutAPositiveDensity) {
    // An age the equations were never meant for drives the density to zero or below.
    const auto out = calculateBodyFat({1, 5000, 80, {10, 20, 15}, true});
    // A non-positive density yields neither a result nor a warning, so a caller has to test both.
    EXPECT_FALSE(out.result);
    EXPECT_TRUE(out.warning.empty());
}

TEST(BodyFat, SiteEntryTakesTheAbsoluteNumber) {
    // The result is optional: a minus sign is dropped, spaces around the number are accepted, and
    // a decimal comma or letters give no value.
    EXPECT_EQ(readSkinfold("-12"), 12.0);
    EXPECT_EQ(percentText(*readSkinfold("-12")), "12.0");
    EXPECT_EQ(readSkinfold(" 7.5 "), 7.5);
    EXPECT_FALSE(readSkinfold("7,5"));
    EXPECT_FALSE(readSkinfold("twelve"));
}

TEST(BodyFat, GenderTexts) {
    // Gender 1 is the male text; the site names also differ by gender.
    EXPECT_STREQ(genderText(1), "Male");
    EXPECT_STREQ(genderText(2), "Female");
    EXPECT_STREQ(skinfoldSites(1)[0], "Chest Skinfold");
    EXPECT_STREQ(skinfoldSites(2)[1], "Suprailiac Skinfold");
    EXPECT_NE(std::string(skinfoldLocations(1)), skinfoldLocations(2));
    // rfind with position 0 can only match at the start, so this checks that the female text
    // begins with the heading and the triceps entry.
    EXPECT_EQ(std::string(skinfoldLocations(2)).rfind("SKINFOLD LOCATIONS:\n   Triceps:", 0), 0u);
}

using BodyFatUpdate = LoggedInFixture;

// The raw percentage 13.6149 is written rounded to one decimal, to the file and to the in-memory
// profile.
TEST_F(BodyFatUpdate, WritesTheRoundedPercentageAfterYes) {
    users::UserProfile p = user->profile();
    // One scripted yes answers the confirmation; the Inform message that follows needs no answer.
    messages.answers = {true};
    ASSERT_TRUE(updateBodyFat(session::userDatabase(*user), p, 13.6149, messages));
    EXPECT_EQ(storedReal("BodyFat"), 13.6);
    EXPECT_EQ(p[PV::BodyFat], 13.6);
    EXPECT_EQ(p[PV::Weight], 80);  // the rest of the profile as it was
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  "Body Fat percentage will be updated to 13.6 % \nin your User Profile.\n\nDo you wish to proceed?",
                  "Body Fat percentage updated to 13.6% in your User Profile.\n\nThe system will present this value "
                  "by default when prompting\nyou for input the next time you do body state history recording."}));
    EXPECT_EQ(messages.shown[1].kind, ScriptedMessages::Kind::Inform);
}

TEST_F(BodyFatUpdate, NoOrAFailedUpdateLeavesFileAndProfile) {
    users::UserProfile p = user->profile();
    // On a no, only the question is shown and nothing is written.
    messages.answers = {false};
    EXPECT_FALSE(updateBodyFat(session::userDatabase(*user), p, 24.8, messages));
    EXPECT_EQ(messages.shown.size(), 1u);

    refuseUpdates();
    // Resets both the shown messages and the queued answers before the second attempt.
    messages = {};
    messages.answers = {true};
    EXPECT_FALSE(updateBodyFat(session::userDatabase(*user), p, 24.8, messages));
    EXPECT_EQ(messages.shown.back().kind, ScriptedMessages::Kind::Warn);
    EXPECT_EQ(messages.shown.back().text, kUpdateAccessWarning);
    // The trigger made the UPDATE abort, so the file keeps the 20 from SetUp.
    EXPECT_EQ(storedReal("BodyFat"), 20);
    EXPECT_EQ(p[PV::BodyFat], 20);
}

TEST_F(BodyFatUpdate, AFileWithoutItsProfileRowIsAFailureNotASuccess) {
    // With the row deleted, the UPDATE matches no row; this must be reported like a failed write,
    // with the same warning.
    session::userDatabase(*user).executeScript("DELETE FROM UserPersonalInfo");
    users::UserProfile p = user->profile();
    messages.answers = {true};
    EXPECT_FALSE(updateBodyFat(session::userDatabase(*user), p, 13.6, messages));
    EXPECT_EQ(messages.shown.back().text, kUpdateAccessWarning);
    // The in-memory profile keeps the 20 from SetUp, because the update is not applied to it after
    // a failure.
    EXPECT_EQ(p[PV::BodyFat], 20);
}

// ---------------------------------------------------------------- fitness assessment

TEST(FitnessAssessment, ShownAndStoredValuesPerRowAndUnitSetting) {
    // The row is an index into kFitnessParameters. The value is typed in the unit of the setting,
    // and the stored value is in metric.
    struct Case {
        std::size_t row;
        bool metric;
        const char* typed;
        const char* shown;
        double stored;
        const char* unit;
    };
    // Imperial weights are converted to kg, so 150.6 lbs is about 68.31 kg and is stored as a
    // whole 68. Reps round to a whole number, a minus sign is dropped, and surrounding spaces are
    // trimmed.
    const Case cases[] = {
        {14, false, "80", "80.0", 203.2, "inches"},   // inches × 2.54, then one decimal
        {1, false, "220", "220", 100, "lbs"},         // 99.79 kg stored as a whole 100
        {2, true, "150.6", "150.60", 151, "kg"},      // shown with two decimals, stored whole
        {2, false, "150.6", "150.60", 68, "lbs"},
        {3, true, "20.6", "21", 21, "reps"},
        {11, true, "-12.3", "12.30", 12.3, "seconds"},
        {0, true, " 45.678 ", "45.68", 45.68, "ml/kg/min"},
        {6, true, "12.25", "12.3", 12.3, "cm"},       // a half rounds away from zero
        {7, false, "4.5", "4.5", 11.4, "inches"},     // 11.43 cm
        {12, false, "7.25", "7.3", 7.3, "units"},     // no conversion for units
        {15, true, "9.995", "10.00", 10, "seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " typed " << c.typed);
        const auto& p = kFitnessParameters[c.row];
        const auto v = fitnessValue(p, c.typed, c.metric);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->shown, c.shown);
        EXPECT_DOUBLE_EQ(v->stored, c.stored);
        EXPECT_STREQ(typedUnit(p, c.metric), c.unit);
    }
    // Trailing letters make the whole text invalid, with no partial number.
    EXPECT_FALSE(fitnessValue(kFitnessParameters[0], "12a", true));
}

TEST(FitnessAssessment, SelectorTextsFollowTheUnitSetting) {
    std::vector<std::string> metric, imperial;
    for (const auto& p : kFitnessParameters) {
        // Each parameter's selector text is built once for each unit setting, so the two lists can
        // be compared row by row.
        metric.push_back(selectorText(p, true));
        imperial.push_back(selectorText(p, false));
    }
    EXPECT_EQ(metric[1], "1 Rep Max Bench Press (kg)");
    EXPECT_EQ(imperial[1], "1 Rep Max Bench Press (lbs)");
    EXPECT_EQ(metric[6], "Flexibility: Hamstring & Lower Back (cm)");
    EXPECT_EQ(imperial[14], "Standing Long Jump Distance (inches)");
    // Only the rows with a weight or a length differ.
    for (std::size_t i = 0; i < kFitnessParameters.size(); ++i)
        EXPECT_EQ(metric[i] == imperial[i], kFitnessParameters[i].conversion == FitnessConversion::None) << i;
}

using FitnessUpdateTest = LoggedInFixture;

// Each row writes its own field and no other, with the value bound in the field's type.
TEST_F(FitnessUpdateTest, EachRowWritesExactlyItsField) {
    // The column order has to follow the row order of kFitnessParameters, since row i is expected
    // to write columns[i].
    const std::array<const char*, 16> columns{
        "VO2max",      "RM1BenchPress_kg", "RM1LegPress_kg", "MaxPushups",   "MaxSitups",     "MaxSquats",
        "FlexHam_cm",  "FlexShoulder_cm",  "FlexTrunk_cm",   "FlexGroin_cm", "FlexCalf_cm",   "SpeedTime",
        "AnaerobicReps", "VertJump_cm",    "LongJump_cm",    "AgilityTime"};
    users::UserProfile p = user->profile();
    for (std::size_t row = 0; row < columns.size(); ++row) {
        SCOPED_TRACE(columns[row]);
        // Row r writes 10 + r as a whole metric number, so neither conversion nor rounding changes
        // it.
        const double typed = 10 + static_cast<double>(row);
        messages.answers = {true};
        ASSERT_EQ(updateFitnessParameter(session::userDatabase(*user), p, row, std::to_string(static_cast<int>(typed)), true, messages),
                  FitnessUpdate::Updated);
        // After writing row r, rows up to r hold their own values and later rows still hold 0. So
        // each write touched only its own column, and the new file's fitness fields start at 0.
        for (std::size_t other = 0; other < columns.size(); ++other) {
            const store::Value v = stored(columns[other]);
            // The value is read whether it came back as an integer or a real, because the column
            // type varies by row.
            const double value = std::holds_alternative<std::int64_t>(v) ? static_cast<double>(std::get<std::int64_t>(v))
                                                                          : std::get<double>(v);
            EXPECT_EQ(value, other <= row ? 10 + static_cast<double>(other) : 0.0) << columns[other];
        }
        // Only rows 3 to 5, the push-up, sit-up and squat counts, are stored as integers; the rest
        // are reals.
        const bool whole = row >= 3 && row <= 5;
        EXPECT_EQ(std::holds_alternative<std::int64_t>(stored(columns[row])), whole);
        // The in-memory profile gets the same value as the file.
        EXPECT_EQ(p[kFitnessParameters[row].value], typed);
    }
}

TEST_F(FitnessUpdateTest, MessagesUseTheTypedValueAndUnit) {
    users::UserProfile p = user->profile();
    messages.answers = {true};
    // 80 inches is stored as 80 × 2.54 = 203.2 cm, while both messages repeat the typed 80.0
    // inches.
    ASSERT_EQ(updateFitnessParameter(session::userDatabase(*user), p, 14, "80", false, messages), FitnessUpdate::Updated);
    EXPECT_EQ(storedReal("LongJump_cm"), 203.2);
    EXPECT_EQ(p[PV::LongJump], 203.2);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  "Standing Long Jump Distance will be updated to 80.0 inches\nin your User Profile.\n\nIs this "
                  "correct and do you wish to proceed?",
                  "Standing Long Jump Distance updated to 80.0 inches in your User Profile.\n\nThe system will "
                  "present this value by default when prompting\nyou for input the next time you do body state "
                  "history recording."}));

    messages = {};
    messages.answers = {true};
    ASSERT_EQ(updateFitnessParameter(session::userDatabase(*user), p, 1, "220", false, messages), FitnessUpdate::Updated);
    EXPECT_EQ(storedReal("RM1BenchPress_kg"), 100);
    // 48 is the length of the expected text: the typed 220 lbs is shown, while 100 kg was stored.
    EXPECT_EQ(messages.shown[0].text.substr(0, 48), "1 Rep Max Bench Press will be updated to 220 lbs");
}

TEST_F(FitnessUpdateTest, EmptyOrInvalidTextNoOrAFailureWriteNothing) {
    struct Case {
        const char* label;
        std::size_t row;
        const char* typed;
        bool answer;
        FitnessUpdate result;
        const char* lastMessage;
    };
    // The missing-value warning names the parameter differently from its selector text.
    const std::string missing = "You have not specified a value for the Hamstring and LBack Flexibility\nparameter "
                                "to be updated in your user profile\n\nPlease enter a value and try again.";
    const Case cases[] = {
        {"empty", 6, "   ", true, FitnessUpdate::Missing, missing.c_str()},
        {"no number", 6, "12cm", true, FitnessUpdate::NotANumber, users::kOnlyNumbersWarning},
        {"declined", 6, "12", false, FitnessUpdate::Declined, nullptr},
    };
    // Each case starts from a fresh profile and an empty message list with one scripted answer.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        users::UserProfile p = user->profile();
        messages = {};
        messages.answers = {c.answer};
        EXPECT_EQ(updateFitnessParameter(session::userDatabase(*user), p, c.row, c.typed, true, messages), c.result);
        // A declined update has no warning to check, so its message count is not tested.
        if (c.lastMessage) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].kind, ScriptedMessages::Kind::Warn);
            EXPECT_EQ(messages.shown[0].text, c.lastMessage);
        }
        // No case may have written the field, to the file or to the profile.
        EXPECT_EQ(storedReal("FlexHam_cm"), 0);
        EXPECT_EQ(p[PV::FlexHam], 0);
    }

    // With updates refused, even a valid confirmed value ends as Failed and leaves the profile's
    // push-ups at 0.
    refuseUpdates();
    users::UserProfile p = user->profile();
    messages = {};
    messages.answers = {true};
    EXPECT_EQ(updateFitnessParameter(session::userDatabase(*user), p, 3, "25", true, messages), FitnessUpdate::Failed);
    EXPECT_EQ(messages.shown.back().text, kUpdateAccessWarning);
    EXPECT_EQ(p[PV::MaxPushups], 0);
}

TEST(FitnessAssessment, OnlyWebPagesAreOpened) {
    // Every built-in fitness site address has to pass the web address check.
    for (const auto& site : kFitnessSites) EXPECT_TRUE(base::isWebAddress(site.address)) << site.address;
    struct Case {
        const char* address;
        bool web;
    };
    // The scheme is matched without regard to case and surrounding spaces are ignored. A scheme
    // with no host, any scheme other than http or https, an embedded space or a plain path is
    // rejected.
    const Case cases[] = {
        {"HTTPS://example.org/tests", true}, {"  http://example.org ", true}, {"http://", false},
        {"file:///etc/passwd", false},       {"javascript:alert(1)", false}, {"https://exa mple.org", false},
        {"/usr/bin/xterm", false},           {"mailto:a@b.c", false},
    };
    for (const auto& c : cases) EXPECT_EQ(base::isWebAddress(c.address), c.web) << c.address;
}
