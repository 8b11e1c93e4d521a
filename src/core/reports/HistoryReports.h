#pragma once
// The history reports: the intake reports (detailed list, a consumed food item, consolidated
// daily intake with and without its graph pages, average daily intake), the body state
// reports (history, profile graphs, progress), the daily energy threshold, and the exercise
// history of a period or a day. Each is built from the analysis its history panel shows over
// the selected period, and shows the screen's failure message, giving nothing, when the user
// file cannot be read.

#include "base/MessageCatalogue.h"
#include "base/Messages.h"
#include "history/IntakeHistory.h"
#include "history/Periods.h"
#include "reports/Report.h"
#include "reports/ReportUser.h"
#include "users/UserProfile.h"

#include <optional>
#include <string>

namespace kestrova::store { class Database; }

namespace kestrova::reports {

// The period lines of a history report: "From:", "To:", "Calendar Days:", "Data Days:".
void periodHeader(Report& report, const history::HistoryPeriod& period, int dataDays,
                  const char* dataDaysCaption = "Data Days:");

// ---------------------------------------------------------------- intake

// Every food item of the period, by date and by description within a day.
std::optional<Report> intakeListReport(store::Database& db, const history::HistoryPeriod& period, const ReportUser& user,
                                       base::Messages& messages);
// One item of the detailed list as its panel shows it.
Report intakeFoodItemReport(const history::IntakeItem& item, const ReportUser& user);
// One block per day with its nutrients, ratio pie and energy statuses; the graph form prints the
// three daily charts instead. `targets` are the profile's requirement, target and ratio.
enum class DailyForm { Days, Graphs };
std::optional<Report> intakeDailyReport(store::Database& db, const history::HistoryPeriod& period,
                                        const history::IntakeTargets& targets, DailyForm form, const ReportUser& user,
                                        base::Messages& messages);
// The average daily intake of the period against the requirement, the target and the ratio.
std::optional<Report> intakeAverageReport(store::Database& db, const history::HistoryPeriod& period,
                                          const history::IntakeTargets& targets, const ReportUser& user,
                                          base::Messages& messages);

// "Intake 150kCal ABOVE Daily Requirement", "Intake EQUALS Daily Target", ... with its colour.
Field dailyEnergyStatus(double intakeKcal, double referenceKcal, history::EnergyReference reference, bool metric);
// "Average Daily Intake 150 Calories (kCal) ABOVE Daily Energy Requirement", ...
Field averageEnergyStatus(double intakeKcal, double referenceKcal, history::EnergyReference reference, bool metric);

inline constexpr const char* kDailyTotalsFailure = base::text::kDailyTotalsFailure.english;

// ---------------------------------------------------------------- body state

// `profile` gives the age, gender and height of the key parameters and the targets.
std::optional<Report> bodyStateHistoryReport(store::Database& db, const history::HistoryPeriod& period,
                                             const users::UserProfile& profile, const ReportUser& user,
                                             base::Messages& messages);
std::optional<Report> bodyStateGraphsReport(store::Database& db, const history::HistoryPeriod& period,
                                            const users::UserProfile& profile, const ReportUser& user,
                                            base::Messages& messages);
std::optional<Report> bodyStateProgressReport(store::Database& db, const history::HistoryPeriod& period,
                                              const users::UserProfile& profile, const ReportUser& user,
                                              base::Messages& messages);

// "4.41 lbs ABOVE Target", "Weight ON Target", "Target not specified"; none without a weight.
Field weightStatusField(double weightKg, double targetKg, bool metric);
Field bodyFatStatusField(double bodyFat, double targetBodyFat);

inline constexpr const char* kBodyStateFailure = base::text::kBodyStateFailure.english;

// ---------------------------------------------------------------- energy threshold

// Runs the threshold calculation on the period (its warnings when the data do not allow it).
std::optional<Report> energyThresholdReport(store::Database& db, const history::HistoryPeriod& period,
                                            const ReportUser& user, base::Messages& messages);

inline constexpr const char* kThresholdNote =
    "PLEASE NOTE: The terms Daily Energy Threshold, Daily Energy Requirement and Daily Metabolic Rate all refer to "
    "the same concept - the average daily energy intake quantity (food consumption) which equals your average daily "
    "energy expenditure (energy burning), to maintain a constant body weight with no losses or gains. A minimum "
    "period of 2 weeks of continuous intake- and body weight history is required for Kestrova to calculate a "
    "sufficiently representative and accurate result.";

// ---------------------------------------------------------------- exercise history

std::optional<Report> exercisePeriodReport(store::Database& db, const history::HistoryPeriod& period,
                                           const ReportUser& user, base::Messages& messages);
// The exercises of one day (a day number).
std::optional<Report> exerciseDayReport(store::Database& db, int day, const ReportUser& user, base::Messages& messages);

} // namespace kestrova::reports
