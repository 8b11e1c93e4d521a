// The daily energy threshold and the energy-balance estimate beside it.

#include "base/Dates.h"
#include "history/EnergyThreshold.h"
#include "session/AppState.h"
#include "store/Database.h"
#include "support/UserFileTests.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace kestrova;
using history::StatusColour;
using test::ScriptedMessages;

namespace {

// Checks the daily energy threshold and the figures around it. It covers the threshold formula and
// its kCal or kJ text, the weight and body fat change texts with their colours, the calculation
// over a selected period of a user's file, and the energy-balance estimate, which needs enough
// intake days and weigh-ins. The ThresholdFile fixture writes intake and body state rows straight
// into the logged-in test's database, and each calculation reads them back for the period it is
// given. Warnings land in the fixture's scripted messages. day turns a civil date into the day
// number stored as LoginDate.
int day(int y, int m, int d) { return base::dayNumber({y, m, d}); }

struct ThresholdFile : test::LoggedInTest {
    // Next RecNo for either table; intake and body bump the same counter, so numbers never repeat
    // across the two tables.
    std::int64_t rec = 1;

    // Writes one intake row of kcal on day d. The carbohydrate, protein and fat grams are fixed
    // fractions of kcal, and several rows on one day count as one intake day.
    void intake(int d, double kcal) {
        db->insertRow("UserIntakeTracking", {"RecNo", "LoginDate", "Kcal", "Carb_g", "Prot_g", "Fat_g"},
                      {rec++, static_cast<std::int64_t>(d), kcal, kcal / 8, kcal / 40, kcal / 45});
    }
    // Writes a body state row; a fat of 0 means no body fat was recorded, which the body fat
    // change reports as a zero value.
    void body(int d, double kg, double fat = 0) {
        db->insertRow("UserWeightMeasureTracking", {"RecNo", "LoginDate", "Weight_kg", "BodyFat"},
                      {rec++, static_cast<std::int64_t>(d), kg, fat});
    }
    // Selects from..to and then marks the period valid before it is handed to the calculation.
    history::HistoryPeriod period(int from, int to) {
        history::HistoryPeriod p;
        p.select(from, to);
        p.valid = true;
        return p;
    }
};

} // namespace

TEST(EnergyThreshold, FormulaAndItsTexts) {
    // The expected values fit A × (1 + 100·(W1−W2)/(W1·d)): 2500 × (1 + 100/2400) = 2604.17, 2200
    // × (1 − 140/1960) = 2042.86, and with no change T = A.
    EXPECT_NEAR(history::energyThreshold(2500, 80, 79, 30), 2604.1667, 1e-4);
    EXPECT_NEAR(history::energyThreshold(2200, 70, 71.4, 28), 2042.857, 1e-3);
    EXPECT_EQ(history::energyThreshold(2300, 75, 75, 10), 2300);
    // kJ is kCal times 4.2, rounded: 2604.1667 × 4.2 = 10937.5, shown as 10938.
    EXPECT_EQ(history::thresholdText(2500, 2604.1667, false), "2604 Calories (kCal)");
    EXPECT_EQ(history::thresholdText(2500, 2604.1667, true), "10938 kiloJoules (kJ)");
    EXPECT_EQ(history::thresholdText(2200, 2042.857, false), "2043 Calories (kCal)");
    EXPECT_EQ(history::thresholdText(0, 0, true), "Insufficient data");

    struct Case {
        double w1, w2;
        int d;
        bool metric;
        std::string text;
        StatusColour colour;
    };
    // Each case is a start and end weight over d days, the unit, and the expected text and colour:
    // a loss is green, a gain red, and no shown change highlighted.
    for (const Case& c : std::vector<Case>{
             {80, 79, 30, true, "LOSS of 1.00 kg   (0.03 kg per day)", StatusColour::Green},
             // 176.37 lbs to 174.16 lbs as shown.
             {80, 79, 30, false, "LOSS of 2.21 lbs    (0.07 lbs per day)", StatusColour::Green},
             {70, 71.4, 28, true, "GAIN of 1.40 kg   (0.05 kg per day)", StatusColour::Red},
             {70, 70, 28, false, "UNCHANGED", StatusColour::Highlight},
             // Too small for the text's two decimals: no change, not a red gain of 0.00.
             {70, 70.004, 28, true, "UNCHANGED", StatusColour::Highlight},
             {70, 69.999, 28, false, "UNCHANGED", StatusColour::Highlight},
             {70, 69.996, 28, true, "UNCHANGED", StatusColour::Highlight},
             {70, 70.006, 28, true, "GAIN of 0.01 kg   (0.00 kg per day)", StatusColour::Red},
             {70, 70.004, 28, false, "GAIN of 0.01 lbs    (0.00 lbs per day)", StatusColour::Red},
             // The weights as two decimals show them decide: 70.00 to 70.01 is a gain, 70.01 to
             // 70.01 none.
             {70.004, 70.006, 28, true, "GAIN of 0.01 kg   (0.00 kg per day)", StatusColour::Red},
             {70.006, 70.014, 28, true, "UNCHANGED", StatusColour::Highlight}}) {
        // In pounds the same small step can show: 70 kg is 154.32 lbs and 70.004 kg is 154.33 lbs,
        // so a change that reads UNCHANGED in kg is a gain of 0.01 lbs.
        const auto t = history::weightChangeText(c.w1, c.w2, c.d, c.metric);
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.colour, c.colour) << c.text;
    }
    // A zero at either end leaves the body fat change without figures.
    EXPECT_EQ(history::bodyFatChangeText(0, 22, 30).text, "Zero value/s found");
    EXPECT_EQ(history::bodyFatChangeText(25, 25, 30).text, "UNCHANGED");
    const auto fat = history::bodyFatChangeText(25, 23.5, 30);
    EXPECT_EQ(fat.text, "LOSS of 1.50 %   (0.05 % per day)");
    EXPECT_EQ(fat.colour, StatusColour::Green);
    EXPECT_EQ(history::bodyFatChangeText(20, 21, 10).colour, StatusColour::Red);
    const auto tiny = history::bodyFatChangeText(20, 20.004, 10);
    EXPECT_EQ(tiny.text, "UNCHANGED");
    EXPECT_EQ(tiny.colour, StatusColour::Highlight);
    EXPECT_EQ(history::bodyFatChangeText(20, 20.006, 10).text, "GAIN of 0.01 %   (0.00 % per day)");
    EXPECT_EQ(history::bodyFatChangeText(18.84, 18.87, 10).text, "GAIN of 0.03 %   (0.00 % per day)");
    // Rounded ends decide again: 18.836 and 18.844 both show 18.84, while 18.844 to 18.846 shows
    // 18.84 to 18.85.
    EXPECT_EQ(history::bodyFatChangeText(18.836, 18.844, 10).text, "UNCHANGED");
    EXPECT_EQ(history::bodyFatChangeText(18.844, 18.846, 10).text, "GAIN of 0.01 %   (0.00 % per day)");
}

// W1 and W2 are the first and last weigh-ins inside the period (80 and 79), and calendarDays
// counts its 30 days. The mean intake is taken over the 2 days with intake: 2000 + 500 on the
// first day and 2500 on the eleventh both make 2500.
TEST_F(ThresholdFile, CalculatesFromTheFirstAndLastRecordsOfThePeriodOverItsCalendarDays) {
    const int d1 = day(2012, 3, 1);
    body(d1 - 5, 90);           // before the period: not W1
    body(d1 + 1, 80);
    body(d1 + 15, 85, 20);
    body(d1 + 28, 79, 21);
    intake(d1, 2000);
    intake(d1, 500);
    intake(d1 + 10, 2500);
    auto p = period(d1, d1 + 29);
    auto r = history::calculateEnergyThreshold(*db, p, true, messages);
    ASSERT_TRUE(r) << (messages.shown.empty() ? "" : messages.shown[0].text);
    EXPECT_EQ(r->calendarDays, 30);
    EXPECT_EQ(r->intakeDays, 2);
    EXPECT_EQ(r->bodyStateDays, 3);
    // The calculation also stores on the period how many days carry intake.
    EXPECT_EQ(p.dataDays, 2);
    EXPECT_DOUBLE_EQ(r->average.mean[nutrition::Energy], 2500);
    EXPECT_EQ(r->w1, 80);
    EXPECT_EQ(r->w2, 79);
    EXPECT_EQ(r->thresholdText, "10938 kiloJoules (kJ)");
    EXPECT_EQ(r->weightChange.text, "LOSS of 1.00 kg   (0.03 kg per day)");
    // Body fat recorded only later in the period: the threshold stands, the body fat change does not.
    EXPECT_EQ(r->bodyFatChange.text, "Zero value/s found");
    // Two intake days are too few for the energy balance, so it stays insufficient even though no
    // warning is shown.
    EXPECT_FALSE(r->balance.sufficient);
    EXPECT_EQ(r->balance.text, "Insufficient data");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ThresholdFile, EdgeCasesOfThePeriod) {
    const int d1 = day(2012, 5, 1);
    intake(d1, 2400);
    body(d1 + 3, 70);
    // Intake on one day only: the warning even with weights present.
    auto p = period(d1, d1 + 9);
    // With intake on one day only there is no result, just a single warning.
    EXPECT_FALSE(history::calculateEnergyThreshold(*db, p, false, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{history::kInsufficientDataWarning});

    // A single body state record: W1 = W2, T = A.
    intake(d1 + 1, 2600);
    messages.shown.clear();
    // Intakes of 2400 and 2600 average 2500, and the one weigh-in serves as both W1 and W2, so T
    // equals A.
    auto r = history::calculateEnergyThreshold(*db, p, false, messages);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->thresholdText, "2500 Calories (kCal)");
    EXPECT_EQ(r->weightChange.text, "UNCHANGED");

    // No body state record in the period, or a zero end weight: the warning.
    auto early = period(d1, d1 + 2);
    // The only weigh-in, on the fourth day, lies outside this three-day period.
    EXPECT_FALSE(history::calculateEnergyThreshold(*db, early, false, messages));
    body(d1 + 9, 0);
    // A last weigh-in of 0 kg also refuses; messages were not cleared, so only the last text is
    // checked.
    EXPECT_FALSE(history::calculateEnergyThreshold(*db, p, false, messages));
    EXPECT_EQ(messages.texts().back(), history::kInsufficientDataWarning);
}

TEST_F(ThresholdFile, NoEnergyRecordedReadsInsufficientData) {
    const int d1 = day(2012, 5, 1);
    intake(d1, 0);
    intake(d1 + 1, 0);
    body(d1, 70);
    body(d1 + 1, 71);
    auto p = period(d1, d1 + 1);
    auto r = history::calculateEnergyThreshold(*db, p, true, messages);
    ASSERT_TRUE(r);
    // A result still comes back, but with zero intake the threshold text gives no figure.
    EXPECT_EQ(r->thresholdText, "Insufficient data");
}

TEST(EnergyBalance, FromTheTissueTrendNotTheEnds) {
    const int d1 = 41000;
    // 60 days, a steady loss of 0.05 kg a day under day-to-day water swings of ±1 kg; the first
    // weigh-in is high and the last low, so the two ends alone would give some 650 kcal a day.
    std::vector<history::WeighIn> records;
    for (int i = 0; i < 60; i += 3) {
        // Even steps get +1 kg of water and odd steps −1 kg. Day 0 weighs 91 and day 57 weighs
        // 86.15, so the two ends alone give 4.85 kg over 57 days, about 655 kcal a day at 7700
        // kcal per kg.
        const double water = (i / 3) % 2 ? -1.0 : 1.0;
        records.push_back({d1 + i, 90 - 0.05 * i + water, 0});
    }
    const auto b = history::energyBalance(2500, 60, 60, records, false);
    ASSERT_TRUE(b.sufficient);
    EXPECT_FALSE(b.bodyComposition);
    // The trend instead gives 0.05 kg a day, or 385 kcal a day drawn from tissue at 7700 kcal per
    // kg, which adds to the 2500 intake as expenditure.
    EXPECT_NEAR(b.tissueKcalPerDay, -0.05 * 7700, 60);
    EXPECT_NEAR(b.expenditureKcal, 2500 + 385, 60);
    EXPECT_GT(b.standardErrorKcal, 0);
    // With scatter about the trend, the text is a range around the estimate rather than one
    // figure.
    EXPECT_NE(b.text.find(" to "), std::string::npos);
    EXPECT_NE(b.text.find("Calories (kCal)"), std::string::npos);

    // With body fat on every weigh-in: fat and lean mass trends. 0.05 kg of fat a day lost,
    // lean mass unchanged: 472 kcal a day drawn from the body.
    std::vector<history::WeighIn> composed;
    for (int i = 0; i < 30; i += 2) {
        const double fat = 25 - 0.05 * i, lean = 60;
        composed.push_back({d1 + i, fat + lean, fat / (fat + lean) * 100});
    }
    const auto c = history::energyBalance(2000, 30, 30, composed, true);
    ASSERT_TRUE(c.sufficient);
    EXPECT_TRUE(c.bodyComposition);
    // Only fat changes, so −472 kcal comes from 0.05 kg of fat a day. The lines fit exactly,
    // giving a standard error of 0, and both ends of the range are 2472 × 4.2 = 10382 kJ.
    EXPECT_NEAR(c.tissueKcalPerDay, -472, 1e-6);
    EXPECT_NEAR(c.standardErrorKcal, 0, 1e-6);
    EXPECT_EQ(c.text, "10382 to 10382 kiloJoules (kJ)");
}

TEST(EnergyBalance, OnlyWhenTheDataCarryIt) {
    auto records = [](int n, int span) {
        std::vector<history::WeighIn> r;
        // Spreads n weigh-ins evenly over span days, each 0.1 kg lighter than the one before;
        // std::max keeps n = 1 from dividing by zero.
        for (int i = 0; i < n; ++i) r.push_back({41000 + i * span / std::max(1, n - 1), 80.0 - i * 0.1, 0});
        return r;
    };
    struct Case {
        const char* name;
        int intakeDays, calendarDays, weighIns;
        bool sufficient;
    };
    // The cases bracket each limit. 20 calendar days fail where 21 pass, 13 intake days fail where
    // 15 pass, 20 of 30 days (69%) fail where 21 (70%) pass, and 5 weigh-ins fail where 6 pass.
    for (const Case& c : std::vector<Case>{{"enough", 15, 21, 6, true},
                                           {"20 days", 20, 20, 6, false},
                                           {"13 intake days", 13, 21, 6, false},
                                           {"intake on 69% of 30 days", 20, 30, 8, false},
                                           {"intake on 70% of 30 days", 21, 30, 8, true},
                                           {"5 weigh-ins", 21, 21, 5, false}}) {
        // The weigh-ins span calendarDays − 1 days, so the first and last fall on the period's
        // first and last days.
        const auto b = history::energyBalance(2400, c.intakeDays, c.calendarDays, records(c.weighIns, c.calendarDays - 1),
                                              false);
        EXPECT_EQ(b.sufficient, c.sufficient) << c.name;
        if (!c.sufficient) {
            EXPECT_EQ(b.text, "Insufficient data") << c.name;
        }
    }
}
