#pragma once
// The daily energy threshold: the average daily intake at which the body weight would stay
// constant, from the intake and the body weight over the same period; and beside it an
// estimate of the energy really spent per day, from the intake and the trend of the body's
// tissue over every body state record of the period.

#include "base/MessageCatalogue.h"
#include "history/IntakeHistory.h"
#include "history/Periods.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::history {

inline constexpr const char* kInsufficientDataWarning = base::text::kInsufficientDataWarning.english;
inline constexpr const char* kInsufficientData = "Insufficient data";

// A body state record as the threshold reads it.
struct WeighIn {
    int day = 0;
    double weightKg = 0;
    double bodyFat = 0;   // percent, 0 when not recorded
};

struct ChangeText {
    std::string text;
    StatusColour colour = StatusColour::Highlight;
};

// The energy really spent per day: the mean intake less the energy of the tissue gained per
// day, with the trend's standard error. Shown only when the data carry it.
struct EnergyBalance {
    bool sufficient = false;
    bool bodyComposition = false;    // from fat and lean mass trends (body fat recorded)
    double expenditureKcal = 0;      // per day
    double standardErrorKcal = 0;
    double tissueKcalPerDay = 0;     // energy stored (+) or drawn (−) per day
    std::string text;                // "2450 to 2610 Calories (kCal)", or "Insufficient data"
};

// Energy of body tissue, kcal per kg.
inline constexpr double kKcalPerKgFat = 9440;
inline constexpr double kKcalPerKgLean = 1816;
inline constexpr double kKcalPerKgWeight = 7700;
// What the estimate needs.
inline constexpr int kBalanceMinDays = 21;
inline constexpr int kBalanceMinIntakeDays = 14;
inline constexpr double kBalanceMinIntakeShare = 0.70;
inline constexpr int kBalanceMinWeighIns = 6;
inline constexpr const char* kEnergyBalanceCaption = "Estimated Daily Energy Expenditure:";
inline constexpr const char* kEnergyBalanceNote =
    "An estimate from your own records: average intake less the energy of the body tissue gained or lost per "
    "day, taken from the trend of all weigh-ins of the period.";

EnergyBalance energyBalance(double meanIntakeKcal, int intakeDays, int calendarDays,
                            const std::vector<WeighIn>& weighIns, bool metric);

struct ThresholdResult {
    int calendarDays = 0;     // D
    int intakeDays = 0;       // N_I
    int bodyStateDays = 0;    // N_B
    IntakeAverage average;    // A = average.mean[Energy]
    double w1 = 0, w2 = 0, b1 = 0, b2 = 0;
    double thresholdKcal = 0;
    ChangeText weightChange;
    ChangeText bodyFatChange;
    std::string thresholdText;   // "2604 Calories (kCal)", "10938 kiloJoules (kJ)" or "Insufficient data"
    EnergyBalance balance;
};

// T = A − A × 100 × (W2 − W1) ÷ W1 ÷ D.
double energyThreshold(double averageKcal, double w1, double w2, int calendarDays);
std::string thresholdText(double averageKcal, double thresholdKcal, bool metric);
ChangeText weightChangeText(double w1, double w2, int calendarDays, bool metric);
ChangeText bodyFatChangeText(double b1, double b2, int calendarDays);

// The body state records of the period in date order.
std::vector<WeighIn> weighIns(store::Database& db, int dayFrom, int dayTo);

// Runs the calculation on the selected period. Fewer than two days with intake, or a missing
// start or end weight: the insufficient-data warning and nothing. A failing query: its
// table's warning and nothing. Sets the period's data days to the intake days.
std::optional<ThresholdResult> calculateEnergyThreshold(store::Database& db, HistoryPeriod& period, bool metric,
                                                        base::Messages& messages);

} // namespace kestrova::history
