// Profile rules without files: entry boxes and units, health indicators, diet and energy,
// the checks before a save, and the dietary reference values.

#include "nutrition/DietaryReferences.h"
#include "users/Diet.h"
#include "users/HealthIndicators.h"
#include "users/ProfileChecks.h"
#include "users/UserProfile.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace kestrova;
using namespace kestrova::users;
using PV = ProfileValue;

namespace {

// One expected read-back: the box to query and the exact string boxText must return for it.
struct Shown {
    Box box;
    std::string text;
};

// One accepted entry: the value and box the text goes into, the typed text, and what each listed
// box must show afterwards. page defaults to Profile; only the body-state cases change it, because
// the number of decimals shown depends on the page (1RM 100.4 shows "100" on Profile but "100.40"
// on BodyStateEntry).
struct EntryCase {
    const char* label;
    PV value;
    Box box;
    const char* typed;
    std::vector<Shown> shown;  // every box of the value after the entry
    Page page = Page::Profile;
};

// Test names and failure reports show the case's label, never the bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.label; }

class EntryConversion : public ::testing::TestWithParam<EntryCase> {};

// Each case starts from a fresh profile, so no earlier entry leaks into the boxes. The entry must
// be accepted, or ASSERT ends the case. Then every listed box is read back on the case's page, so
// one typed value checks both its stored metric form and its partner-unit form.
TEST_P(EntryConversion, StoresMetricAndShowsBothBoxes) {
    const auto& c = GetParam();
    UserProfile p = newUserProfile("x");
    ASSERT_TRUE(applyEntry(p, c.value, c.box, c.typed)) << c.label;
    for (const auto& s : c.shown) EXPECT_EQ(boxText(p, c.value, s.box, c.page), s.text) << c.label;
}

// Worked conversions in these cases: 70 kg shows 154.32 lbs, a factor of about 2.2046. 1.80 m is
// 70.87 in, split as 5 ft and 10.9 in, and 10 in gives 25.4 cm. A leading minus is dropped rather
// than refused ("-70" stores 70, "-42" stores 42), blanks around the number are ignored, and empty
// text stores zero. A heart rate of 300 still passes.
INSTANTIATE_TEST_SUITE_P(
    Units, EntryConversion,
    ::testing::Values(
        EntryCase{"kg", PV::Weight, Box::Metric, "70", {{Box::Metric, "70.00"}, {Box::Partner, "154.32"}}},
        EntryCase{"lbs", PV::Weight, Box::Partner, "154.32", {{Box::Metric, "70.00"}, {Box::Partner, "154.32"}}},
        EntryCase{"negative", PV::Weight, Box::Metric, "-70", {{Box::Metric, "70.00"}}},
        EntryCase{"blanks", PV::TargetWeight, Box::Metric, "  65.5 ", {{Box::Metric, "65.50"}, {Box::Partner, "144.40"}}},
        EntryCase{"empty", PV::BodyFat, Box::Metric, "", {{Box::Metric, "0.0"}}},
        EntryCase{"metres", PV::Height, Box::Metric, "1.80",
                  {{Box::Metric, "1.80"}, {Box::Partner, "5"}, {Box::Inches, "10.9"}}},
        EntryCase{"chol", PV::CholTotal, Box::Metric, "200", {{Box::Metric, "200"}, {Box::Partner, "5.2"}}},
        EntryCase{"tri", PV::CholTri, Box::Metric, "150", {{Box::Metric, "150"}, {Box::Partner, "1.7"}}},
        EntryCase{"glucose", PV::GlucFast, Box::Metric, "90", {{Box::Metric, "90"}, {Box::Partner, "5.0"}}},
        EntryCase{"mmol", PV::GlucMeal, Box::Partner, "5", {{Box::Metric, "90"}, {Box::Partner, "5.0"}}},
        EntryCase{"inches", PV::Waist, Box::Partner, "10", {{Box::Metric, "25.4"}, {Box::Partner, "10.0"}}},
        EntryCase{"whole age", PV::Age, Box::Metric, "-42", {{Box::Metric, "42"}}},
        EntryCase{"1RM profile", PV::RM1BenchPress, Box::Metric, "100.4", {{Box::Metric, "100"}, {Box::Partner, "221"}}},
        EntryCase{"1RM body state", PV::RM1BenchPress, Box::Metric, "100.4",
                  {{Box::Metric, "100.40"}, {Box::Partner, "221.34"}}, Page::BodyStateEntry},
        EntryCase{"agility profile", PV::AgilityTime, Box::Metric, "9.876", {{Box::Metric, "9.88"}}},
        EntryCase{"agility body state", PV::AgilityTime, Box::Metric, "9.876", {{Box::Metric, "9.9"}},
                  Page::BodyStateEntry},
        EntryCase{"heart rate at the limit", PV::HR, Box::Metric, "300", {{Box::Metric, "300"}}}),
    [](const auto& info) {
        // gtest parameter names may hold only letters, digits and underscores, so every other
        // character of the label becomes '_'; "1RM body state" names the case "1RM_body_state".
        std::string n = info.param.label;
        for (auto& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Feet and inches are two boxes for one stored height. After 5 ft and then 11 in, the metric value
// is (5*12+11)*0.0254 = 1.8034 m, shown rounded as "1.80", while the feet and inches boxes still
// read 5 and 11.0.
TEST(EntryConversion, FeetAndInchesGiveMetres) {
    UserProfile p = newUserProfile("x");
    ASSERT_TRUE(applyEntry(p, PV::Height, Box::Partner, "5"));
    ASSERT_TRUE(applyEntry(p, PV::Height, Box::Inches, "11"));
    EXPECT_EQ(boxText(p, PV::Height, Box::Metric), "1.80");
    EXPECT_NEAR(p[PV::Height], 1.8034, 1e-4);
    EXPECT_EQ(boxText(p, PV::Height, Box::Partner), "5");
    EXPECT_EQ(boxText(p, PV::Height, Box::Inches), "11.0");
}

// splitHeightAtLoad derives the feet field and the inches box from the stored metres: 1.80 m is
// 70.87 in, which gives 5 ft and 10.87 in, shown as "10.9".
TEST(EntryConversion, HeightSplitAtLoad) {
    UserProfile p = newUserProfile("x");
    p[PV::Height] = 1.80;
    splitHeightAtLoad(p);
    EXPECT_EQ(p.heightFeet, 5);
    EXPECT_EQ(boxText(p, PV::Height, Box::Inches), "10.9");
}

// Typed text that must be refused, with the exact warning expected; line breaks inside the warning
// are part of the compared text.
struct RefusedCase {
    const char* label;
    PV value;
    Box box;
    const char* typed;
    const char* warning;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.label; }

class EntryRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(EntryRefused, WarnsAndKeepsStoredValue) {
    const auto& c = GetParam();
    UserProfile p = newUserProfile("x");
    ASSERT_TRUE(applyEntry(p, PV::Height, Box::Metric, "1.75"));
    // Height is set first, then the value under test gets an accepted nonzero entry ("5" for
    // height, "7" otherwise; an Inches case writes the feet box instead). A refusal that cleared
    // or overwrote anything would therefore show in the comparisons below.
    ASSERT_TRUE(applyEntry(p, c.value, c.box == Box::Inches ? Box::Partner : c.box, c.value == PV::Height ? "5" : "7"));
    // The whole profile is copied so the checks can cover every stored value plus heightFeet and
    // heightInches, which are kept outside values.
    const UserProfile before = p;
    auto out = applyEntry(p, c.value, c.box, c.typed);
    // The result carries both an accepted flag and the warning text, and it also converts to bool,
    // as the ASSERT_TRUE calls above rely on.
    EXPECT_FALSE(out.accepted) << c.label;
    EXPECT_EQ(out.warning, c.warning) << c.label;
    EXPECT_EQ(p.values, before.values) << c.label;
    EXPECT_EQ(p.heightFeet, before.heightFeet);
    EXPECT_EQ(p.heightInches, before.heightInches);
}

// The cases show which rule fires: decimals where whole numbers are required, a fraction of a
// foot, inches of 12 or more, and values above a limit. The sign is dropped before checking, so
// "-12.5" inches and "-400" diastolic fail as 12.5 and 400, and the diastolic case gets "too high"
// rather than a number error.
INSTANTIATE_TEST_SUITE_P(
    Rules, EntryRefused,
    ::testing::Values(
        RefusedCase{"letters", PV::Weight, Box::Metric, "abc", "Invalid entry - only numbers allowed here."},
        RefusedCase{"two points", PV::Chest, Box::Partner, "1.2.3", "Invalid entry - only numbers allowed here."},
        RefusedCase{"whole with decimals", PV::Age, Box::Metric, "30.5",
                    "Invalid entry - only whole numbers\n(no decimals) allowed here."},
        RefusedCase{"reps with letters", PV::MaxPushups, Box::Metric, "12x",
                    "Invalid entry - only whole numbers\n(no decimals) allowed here."},
        RefusedCase{"feet fraction", PV::Height, Box::Partner, "5.5", "Invalid entry - only whole numbers allowed here."},
        RefusedCase{"inches 12", PV::Height, Box::Inches, "12", "Invalid entry - must be less than 12."},
        RefusedCase{"negative inches 12.5", PV::Height, Box::Inches, "-12.5", "Invalid entry - must be less than 12."},
        RefusedCase{"systolic", PV::BPUpper, Box::Metric, "301", "Invalid entry - value too high."},
        RefusedCase{"diastolic", PV::BPLower, Box::Metric, "-400", "Invalid entry - value too high."},
        RefusedCase{"heart rate", PV::HR, Box::Metric, "999", "Invalid entry - value too high."}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (auto& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// BMI is weight over height squared: 70/1.75² = 22.857. Below 0.3 m the result is 0 rather than a
// huge number, while 0.3 m itself still gives 70/0.09 = 777.78. Lean mass is weight less the fat
// share: 80*(1-0.25) = 60 kg, and 0 % fat leaves all 80. A hip measure of 0.5 gives a ratio of 0,
// while 78/100 gives 0.78.
TEST(HealthIndicators, FormulasAndGuards) {
    EXPECT_NEAR(bodyMassIndex(70, 1.75), 22.857, 1e-3);
    EXPECT_EQ(bodyMassIndex(70, 0.29), 0);
    EXPECT_NEAR(bodyMassIndex(70, 0.3), 777.78, 1e-2);
    EXPECT_DOUBLE_EQ(leanBodyMassKg(80, 25), 60);
    EXPECT_DOUBLE_EQ(leanBodyMassKg(80, 0), 80);
    EXPECT_EQ(waistHipRatio(78, 0.5), 0);
    EXPECT_DOUBLE_EQ(waistHipRatio(78, 100), 0.78);

    UserProfile p = newUserProfile("x");
    p[PV::Weight] = 80;
    p[PV::BodyFat] = 25;
    // healthIndicators reads the profile. Lean mass of 60 kg converts to 60*2.2046 = 132.28 lbs.
    // With waist and hips left at zero the shape is " N/A", leading space included.
    auto h = healthIndicators(p);
    EXPECT_NEAR(h.lbmLbs, 132.28, 5e-3);
    EXPECT_EQ(h.shape, " N/A");
}

TEST(HealthIndicators, BodyShapeByGender) {
    struct Case {
        double waist, hips;
        const char* man;
        const char* woman;
    };
    // For the man column, ratios up to 0.95 are Pear and 0.96 is Apple. For the woman column, 0.80
    // is still Pear while 0.90 and 0.95 are Apple. A ratio of 0, from a zero waist or a hip
    // measure of 0.5, gives " N/A" for both.
    for (const Case& c : {Case{78, 100, "Pear", "Pear"}, Case{90, 100, "Pear", "Apple"}, Case{96, 100, "Apple", "Apple"},
                          Case{95, 100, "Pear", "Apple"}, Case{80, 100, "Pear", "Pear"}, Case{50, 0.5, " N/A", " N/A"},
                          Case{0, 100, " N/A", " N/A"}}) {
        const double r = waistHipRatio(c.waist, c.hips);
        // bodyShape takes 1 for the man column and 2 for the woman column; the failure report
        // prints waist/hips to identify the case.
        EXPECT_EQ(bodyShape(r, 1), c.man) << c.waist << "/" << c.hips;
        EXPECT_EQ(bodyShape(r, 2), c.woman) << c.waist << "/" << c.hips;
    }
}

// A new profile starts at activity code 1 with 2000 kcal. Codes 1 to 3 set fixed values of 2000,
// 3000 and 4000 kcal and lock the box, and the kJ text is kcal*4.2, so 3000 gives 12600. Code 4
// clears the value to 0 and makes the box editable.
TEST(Diet, ActivityLevelsAndStoredCodes) {
    UserProfile p = newUserProfile("x");
    EXPECT_EQ(p.activeCode, 1);
    EXPECT_EQ(p.dailyActivityKcal, 2000);
    for (auto [code, kcal, kj] : {std::tuple{1, 2000.0, "8400"}, {2, 3000.0, "12600"}, {3, 4000.0, "16800"}}) {
        chooseActivityLevel(p, code);
        EXPECT_EQ(p.dailyActivityKcal, kcal);
        EXPECT_EQ(energyText(p.dailyActivityKcal, EnergyBox::Kj), kj);
        EXPECT_FALSE(activityEditable(p.activeCode));
    }
    chooseActivityLevel(p, 4);
    EXPECT_EQ(p.dailyActivityKcal, 0);
    EXPECT_TRUE(activityEditable(p.activeCode));

    // At load a fixed level wins over whatever number was stored; "Other" keeps its number.
    p.activeCode = 2;
    p.dailyActivityKcal = 1234;
    applyStoredCodes(p);
    EXPECT_EQ(p.dailyActivityKcal, 3000);
    p.activeCode = 4;
    p.dailyActivityKcal = 1234;
    applyStoredCodes(p);
    EXPECT_EQ(p.dailyActivityKcal, 1234);

    // Diet codes follow the same rule at load: fixed code 1 replaces the stray carb share of 1
    // with 60/20/20, while user code 4 keeps 50/30/20 as stored.
    p.dietCode = 1;
    p.percentCarb = 1;
    applyStoredCodes(p);
    EXPECT_EQ((std::tuple{p.percentCarb, p.percentProt, p.percentFat}), (std::tuple{60.0, 20.0, 20.0}));
    p.dietCode = 4;
    p.percentCarb = 50, p.percentProt = 30, p.percentFat = 20;
    applyStoredCodes(p);
    EXPECT_EQ((std::tuple{p.percentCarb, p.percentProt, p.percentFat}), (std::tuple{50.0, 30.0, 20.0}));
}

// Ratio codes 2 and 3 fill fixed shares, 20/50/30 and 34/33/33, each summing to 100. Code 4 only
// switches to user shares and leaves the current ones for editing. Cancelling that switch moves to
// code 5 with all three shares at zero.
TEST(Diet, RatioChoicesAndCancel) {
    UserProfile p = newUserProfile("x");
    chooseDietRatio(p, 2);
    EXPECT_EQ((std::tuple{p.percentCarb, p.percentProt, p.percentFat}), (std::tuple{20.0, 50.0, 30.0}));
    chooseDietRatio(p, 3);
    EXPECT_EQ((std::tuple{p.percentCarb, p.percentProt, p.percentFat}), (std::tuple{34.0, 33.0, 33.0}));
    chooseDietRatio(p, 4);  // the current shares are offered for editing
    EXPECT_EQ(p.dietCode, 4);
    EXPECT_EQ(p.percentCarb, 34.0);
    cancelUserRatio(p);
    EXPECT_EQ(p.dietCode, 5);
    EXPECT_EQ((std::tuple{p.percentCarb, p.percentProt, p.percentFat}), (std::tuple{0.0, 0.0, 0.0}));
}

// The stored value is in kcal whichever box is typed into. 10000 kJ / 4.2 = 2380.95, shown as
// "2381"; kcal are shown whole, so "-1800.4" loses its sign and shows "1800". Empty text stores 0.
// A refused entry leaves the earlier 1500 untouched, unlike the share entries below.
TEST(Diet, EnergyBoxes) {
    double kcal = 2000;
    EXPECT_EQ(energyText(kcal, EnergyBox::Kj), "8400");
    ASSERT_TRUE(applyEnergyEntry(kcal, EnergyBox::Kj, "10000"));
    EXPECT_EQ(energyText(kcal, EnergyBox::Kcal), "2381");
    ASSERT_TRUE(applyEnergyEntry(kcal, EnergyBox::Kcal, "-1800.4"));
    EXPECT_EQ(energyText(kcal, EnergyBox::Kcal), "1800");
    ASSERT_TRUE(applyEnergyEntry(kcal, EnergyBox::Kcal, ""));
    EXPECT_EQ(kcal, 0);
    kcal = 1500;
    auto bad = applyEnergyEntry(kcal, EnergyBox::Kj, "12 kJ");
    EXPECT_EQ(bad.warning, "Invalid entry - only numbers allowed here.");
    EXPECT_EQ(kcal, 1500);
}

// The share starts at 17 in each case, so the checks can tell an untouched share from one the
// entry set. Accepted text stores its value without the sign, empty stores 0, and every refused
// case here expects 0 along with its warning. 100 is accepted, 101 is not, and the warning
// expected for "33.5" differs between the Prot and Carb boxes.
TEST(Diet, ShareBoxesAndSums) {
    struct Case {
        ShareBox box;
        const char* typed;
        bool ok;
        double share;
        const char* warning;
    };
    for (const Case& c :
         {Case{ShareBox::Carb, "50", true, 50, ""}, Case{ShareBox::Prot, "-30", true, 30, ""},
          Case{ShareBox::Fat, "", true, 0, ""},
          Case{ShareBox::Prot, "33.5", false, 0, "Invalid entry - only numbers allowed here."},
          Case{ShareBox::Carb, "33.5", false, 0, "Invalid entry - only whole numbers\n(no decimals) allowed here."},
          Case{ShareBox::Fat, "101", false, 0, "Invalid entry - cannot be greater than 100."},
          Case{ShareBox::Carb, "100", true, 100, ""}}) {
        double share = 17;
        auto out = applyShareEntry(share, c.box, c.typed);
        EXPECT_EQ(out.accepted, c.ok) << c.typed;
        EXPECT_EQ(out.warning, c.warning) << c.typed;
        EXPECT_EQ(share, c.share) << c.typed;
    }
    // sharesWarning returns no value when the three shares sum to exactly 100, and otherwise one
    // of two texts: 90 is short, 110 exceeds. The last check guards against the two constants
    // being the same text.
    EXPECT_FALSE(sharesWarning(50, 30, 20));
    EXPECT_EQ(sharesWarning(50, 30, 10).value_or(""), kSharesShortWarning);
    EXPECT_EQ(sharesWarning(50, 40, 20).value_or(""), kSharesExceedWarning);
    EXPECT_NE(std::string(kSharesShortWarning), kSharesExceedWarning);
}

TEST(ProfileChecks, BloodPressurePair) {
    using BP = BloodPressureProblem;
    struct Case {
        double up, low;
        BP expected;
    };
    // Exactly one zero is a problem. Both zero counts as left blank, and equal values pass, so
    // LowerAboveUpper fires only when the lower value is strictly greater (80/120).
    for (const Case& c : {Case{120, 0, BP::OneZero}, Case{0, 80, BP::OneZero}, Case{0, 0, BP::None},
                          Case{120, 80, BP::None}, Case{80, 80, BP::None}, Case{80, 120, BP::LowerAboveUpper}})
        EXPECT_EQ(checkBloodPressure(c.up, c.low), c.expected) << c.up << "/" << c.low;

    // The warning text depends on the context. The profile text offers leaving both boxes blank,
    // while the body-state text asks for zeros in both; the last check keeps the two OneZero texts
    // apart.
    EXPECT_EQ(bloodPressureWarning(BP::OneZero, BloodPressureContext::Profile),
              "Either the Systolic (higher) or the Diastolic (lower)\nblood pressure value you entered is zero.\n\n"
              "Kestrova will clear both blood pressure input boxes - \nPlease enter the correct values, or leave them "
              "blank \nif you intend correcting them later.");
    EXPECT_EQ(bloodPressureWarning(BP::LowerAboveUpper, BloodPressureContext::BodyState),
              "The Diastolic (lower) blood pressure value cannot be\ngreater than the Systolic (higher) value.\n\n"
              "Kestrova will clear both blood pressure input boxes - \nPlease enter the correct values, or zeros for "
              "BOTH \nif you intend leaving them blank.");
    EXPECT_NE(bloodPressureWarning(BP::OneZero, BloodPressureContext::BodyState),
              bloodPressureWarning(BP::OneZero, BloodPressureContext::Profile));
}

// A fresh profile has every value at zero, so each checked value yields one line, in a fixed
// order. Body measures and fitness values each get one summary line rather than a line per value.
TEST(ProfileChecks, AllZeroNewProfileLines) {
    UserProfile p = newUserProfile("new");
    const std::vector<std::string> expected{
        "--- Age: 0 years\n",
        "--- Height: 0.00 m / 0 ft 0.0 in\n",
        "--- Weight: 0.00 kg / 0.00 lbs\n",
        "--- Target Weight: 0.00 kg / 0.00 lbs\n",
        "--- Body Fat: 0.0 % \n",
        "--- Target Body Fat: 0.0 % \n",
        "--- Body Measures: One or more have zero values\n",
        "--- Blood Pressure Systolic: 0 mm Hg \n",
        "--- Blood Pressure Diastolic: 0 mm Hg \n",
        "--- Resting Heart Rate: 0 bpm \n",
        "--- Serum Total Cholesterol: 0 mg/dl   / 0.0 mmol/l\n",
        "--- Serum HDL Cholesterol: 0 mg/dl   / 0.0 mmol/l\n",
        "--- Serum LDL Cholesterol: 0 mg/dl   / 0.0 mmol/l\n",
        "--- Serum Tri Cholesterol: 0 mg/dl   / 0.0 mmol/l\n",
        "--- Fasting Blood Glucose: 0 mg/dl   / 0.0 mmol/l\n",
        "--- Post Meal Blood Glucose: 0 mg/dl   / 0.0 mmol/l\n",
        "--- Random Blood Glucose: 0 mg/dl   / 0.0 mmol/l\n",
        "--- Fitness Indicators: One or more have zero values\n",
        "--- Target Daily Energy Intake: 0 Calories (kCal) / 0 kJ \n"};
    EXPECT_EQ(plausibilityLines(p), expected);

    // Switched-off groups are not asked about; the estimate of "Other" left at 0 is.
    p.display = DisplayPrefs{{0, 1, 1, 1, 1, 1}};
    chooseActivityLevel(p, 4);
    const std::vector<std::string> fewer{
        "--- Age: 0 years\n", "--- Height: 0.00 m / 0 ft 0.0 in\n", "--- Weight: 0.00 kg / 0.00 lbs\n",
        "--- Target Weight: 0.00 kg / 0.00 lbs\n", "--- Body Fat: 0.0 % \n", "--- Target Body Fat: 0.0 % \n",
        "--- Estimated Daily Energy Requirement: 0 Calories (kCal) / 0 kJ \n",
        "--- Target Daily Energy Intake: 0 Calories (kCal) / 0 kJ \n"};
    EXPECT_EQ(plausibilityLines(p), fewer);
}

TEST(ProfileChecks, ScopesOfTheLines) {
    UserProfile p = newUserProfile("x");
    // Measure and Fitness are switched off, so their zero values are not reported; with every
    // other value inside its scope, the list is empty.
    p.display[DisplayPref::Measure] = p.display[DisplayPref::Fitness] = 1;
    auto set = [&](PV v, double x) { p[v] = x; };
    set(PV::Age, 30), set(PV::Height, 1.8), set(PV::Weight, 80), set(PV::TargetWeight, 75), set(PV::BodyFat, 20),
        set(PV::TargetBodyFat, 15), set(PV::BPUpper, 120), set(PV::BPLower, 80), set(PV::HR, 60),
        set(PV::CholTotal, 200), set(PV::CholHDL, 50), set(PV::CholLDL, 100), set(PV::CholTri, 150),
        set(PV::GlucFast, 90), set(PV::GlucMeal, 120), set(PV::GlucExer, 100);
    p.dailyEnergyKcal = 2000;
    EXPECT_TRUE(plausibilityLines(p).empty());

    set(PV::Age, 121), set(PV::Weight, 300.5), set(PV::CholTotal, 700), set(PV::HR, 151);
    const std::vector<std::string> expected{"--- Age: 121 years\n", "--- Weight: 300.50 kg / 662.49 lbs\n",
                                            "--- Resting Heart Rate: 151 bpm \n",
                                            "--- Serum Total Cholesterol: 700 mg/dl   / 18.1 mmol/l\n"};
    EXPECT_EQ(plausibilityLines(p), expected);
    set(PV::Age, 5);
    EXPECT_EQ(plausibilityLines(p).front(), "--- Age: 5 years\n");
    set(PV::Age, 6);
    EXPECT_EQ(plausibilityLines(p).front(), "--- Weight: 300.50 kg / 662.49 lbs\n");
}

TEST(ProfileChecks, MessageAndWhenAsked) {
    // The message places the lines between a fixed lead-in and a tip. The last line is followed by
    // two more line breaks, and the text ends with the save question.
    const std::string m = plausibilityMessage({"--- Age: 0 years\n"});
    EXPECT_EQ(m,
              "The following values require confirmation because they\nare either zero or fall outside of what can "
              "generally be\nconsidered their usual scope:\n\n--- Age: 0 years\n\n\n"
              "TIP: If you don't intend using or monitoring certain parameters\n"
              "then it is better to turn their display off in your User Display\n"
              "Preferences. Kestrova won't bother you with confirmation of \n"
              "parameters of which the display is turned off, and you can always\n"
              "turn their display on again at any time. Alternatively, you may\n"
              "wish to make use of only a few of the total number of available\n"
              "parameters for e.g. body measures or fitness, in which case\n"
              "you simply leave those not used as zero. You can go ahead and accept\n"
              "(confirm) the values as they are now, or go back and make changes \n"
              "if necessary.\n\nDo you want to go ahead and save these values as they are now?");

    using R = EntryReason;
    struct Case {
        bool lines, atLogin;
        R reason;
        bool newUser, asked;
    };
    // Traced cases: with no lines the user is never asked. From the console the check is shown at
    // login or for a new user. Editing the profile asks even outside login. Recording a body state
    // asks only at login.
    for (const Case& c : {Case{false, true, R::Console, true, false}, Case{true, true, R::Console, false, true},
                          Case{true, false, R::Console, false, false}, Case{true, false, R::Console, true, true},
                          Case{true, false, R::EditProfile, false, true},
                          Case{true, false, R::RecordBodyState, false, false},
                          Case{true, true, R::RecordBodyState, false, true}})
        EXPECT_EQ(plausibilityAsked(c.lines, c.atLogin, c.reason, c.newUser), c.asked)
            << c.lines << c.atLogin << static_cast<int>(c.reason) << c.newUser;
}

// Genders 1 and 2 select the columns. Ages 13 and 14 straddle the switch to the adult group
// (protein goes from 28 to 38 for gender 2). Age 0 falls in the adult group, and ages 1 to 8 use
// the child group.
TEST(DietaryReferences, GenderAndAgeGroups) {
    using S = nutrition::DietaryReferenceSet;
    struct Case {
        int gender, age;
        S::Index index;
        double value;
    };
    for (const Case& c : {Case{2, 13, S::Protein, 28}, Case{2, 13, S::Manganese, 1.6}, Case{2, 14, S::Protein, 38},
                          Case{2, 14, S::Iron, 18}, Case{2, 14, S::Manganese, 1.8}, Case{1, 30, S::EnergyKcal, 2900},
                          Case{1, 30, S::EnergyKj, 12180}, Case{1, 0, S::Fiber, 38}, Case{2, 0, S::Iron, 18},
                          Case{1, 8, S::Iron, 10}, Case{2, 1, S::Copper, 0.44}, Case{1, 9, S::Phosphorus, 1250},
                          Case{1, 13, S::VitaminK, 60}, Case{2, 9, S::EnergyKcal, 2200}, Case{1, 14, S::VitaminD, 10}}) {
        S set;
        nutrition::setDietaryReferences(set, c.gender, c.age);
        EXPECT_DOUBLE_EQ(set[c.index], c.value) << c.gender << "/" << c.age << " #" << c.index;
    }

    // Children aged 5 get the same set for gender 1 and gender 2, and every entry of it is above
    // zero.
    S child1, child2;
    nutrition::setDietaryReferences(child1, 1, 5);
    nutrition::setDietaryReferences(child2, 2, 5);
    EXPECT_EQ(child1, child2);
    for (std::size_t i = 0; i < S::Count; ++i) EXPECT_GT(child1.values[i], 0) << i;

    // A gender other than 1 or 2 leaves the set exactly as the previous call filled it, so the
    // gender 2, age 40 values survive all three calls.
    S kept;
    nutrition::setDietaryReferences(kept, 2, 40);
    const S before = kept;
    for (int gender : {0, 3, -1}) {
        nutrition::setDietaryReferences(kept, gender, 10);
        EXPECT_EQ(kept, before) << gender;
    }
}

// The whole table, one nutrient a row as published: male 1-8, 9-13, 14+, female 1-8, 9-13,
// 14+. Each column is reached through an age inside its group.
TEST(DietaryReferences, WholeTable) {
    using S = nutrition::DietaryReferenceSet;
    // One nutrient index with its expected values, in the six-column order given above the test.
    struct Row {
        S::Index index;
        std::array<double, 6> columns;
    };
    // The kJ row is the kcal row times 4.2 in every column; for example, 2500 kcal gives 10500 kJ
    // and 2200 kcal gives 9240 kJ.
    const Row rows[] = {
        {S::EnergyKcal, {2000, 2500, 2900, 2000, 2200, 2200}},
        {S::EnergyKj, {8400, 10500, 12180, 8400, 9240, 9240}},
        {S::Carbohydrate, {130, 130, 130, 130, 130, 130}},
        {S::Protein, {15, 27, 46, 15, 28, 38}},
        {S::Fat, {35, 35, 35, 35, 35, 35}},
        {S::Fiber, {25, 31, 38, 25, 26, 26}},
        {S::LA, {7, 12, 17, 7, 10, 12}},
        {S::ALA, {0.9, 1.2, 1.6, 0.9, 1, 1.1}},
        {S::VitaminAIU, {1333, 2000, 3000, 1333, 2000, 2333}},
        {S::VitaminA, {400, 600, 900, 400, 600, 700}},
        {S::VitaminC, {25, 45, 90, 25, 45, 75}},
        {S::VitaminE, {7, 11, 15, 7, 11, 15}},
        {S::Thiamin, {0.6, 0.9, 1.2, 0.6, 0.9, 1.1}},
        {S::Riboflavin, {0.6, 0.9, 1.3, 0.6, 0.9, 1.1}},
        {S::Niacin, {8, 12, 16, 8, 12, 14}},
        {S::VitaminB6, {0.6, 1, 1.3, 0.6, 1, 1.3}},
        {S::VitaminK, {55, 60, 120, 55, 60, 90}},
        {S::VitaminD, {5, 5, 10, 5, 5, 5}},
        {S::Folate, {200, 300, 400, 200, 300, 400}},
        {S::VitaminB12, {1.2, 1.8, 2.4, 1.2, 1.8, 2.4}},
        {S::PantothenicAcid, {3, 4, 5, 3, 4, 5}},
        {S::Sodium, {1200, 1500, 1500, 1200, 1500, 1500}},
        {S::Calcium, {800, 1300, 1200, 800, 1300, 1200}},
        {S::Phosphorus, {500, 1250, 700, 500, 1250, 700}},
        {S::Magnesium, {130, 240, 400, 130, 240, 310}},
        {S::Potassium, {3800, 4500, 4700, 3800, 4500, 4700}},
        {S::Iron, {10, 8, 8, 10, 8, 18}},
        {S::Zinc, {5, 8, 11, 5, 8, 8}},
        {S::Copper, {0.44, 0.7, 0.9, 0.44, 0.7, 0.9}},
        {S::Selenium, {30, 40, 55, 30, 40, 55}},
        {S::Manganese, {1.5, 1.9, 2.3, 1.5, 1.6, 1.8}},
    };
    // One row per index, so an index added to the set without a row here fails this check before
    // any value is compared.
    ASSERT_EQ(std::size(rows), std::size_t(S::Count));
    struct Column {
        int gender;
        std::vector<int> ages;
    };
    // Each group is reached through its first, a middle and its last age. The adult columns also
    // take 99 and 0, because age 0 lands in the adult group.
    const Column columns[] = {{1, {1, 4, 8}},   {1, {9, 11, 13}}, {1, {14, 30, 99, 0}},
                              {2, {1, 4, 8}},   {2, {9, 11, 13}}, {2, {14, 30, 99, 0}}};
    for (std::size_t c = 0; c < std::size(columns); ++c) {
        for (int age : columns[c].ages) {
            S set;
            nutrition::setDietaryReferences(set, columns[c].gender, age);
            for (const Row& r : rows)
                EXPECT_DOUBLE_EQ(set[r.index], r.columns[c])
                    << "gender " << columns[c].gender << " age " << age << " value #" << r.index;
        }
    }
}

} // namespace
