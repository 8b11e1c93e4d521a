/*
 * Produces the printed reports of the logged-in user's file. Each request is forwarded to the
 * reports library with the service's database handle. The intake and body state reports also pass
 * the profile as the profile store holds it at the time of the call. reportUser supplies the
 * heading data for any report that takes a ReportUser: for a named user, the name, the profile and
 * the reference values; with no user, an anonymous heading. Callers build the ReportUser once and
 * pass it into each report method.
 */
#include "session/PrintedReports.h"

#include "history/IntakeHistory.h"
#include "session/LoggedInUser.h"
#include "session/RunSettings.h"

namespace kestrova::session {

namespace rp = reports;
using MaybeReport = PrintedReports::MaybeReport;

// A named user's heading carries the profile and reference values together with the run's date and
// unit settings.
rp::ReportUser reportUser(const RunSettings& run, const LoggedInUser* user) {
    if (user)
        return rp::namedReportUser(user->name(), user->profile(), user->references(), run.today, run.settings.metric,
                                   run.settings.cholMmol);
    // Without a user, only the anonymous name, today's date, the metric choice and the mmol choice
    // are set. Every other field keeps its default.
    rp::ReportUser anonymous;
    anonymous.name = kAnonymousName;
    anonymous.today = run.today;
    anonymous.metric = run.settings.metric;
    anonymous.mmol = run.settings.cholMmol;
    return anonymous;
}

// Program sheets read only the file and the sheet options. They take no ReportUser, so they carry
// no user heading.
MaybeReport PrintedReports::programWeekReport(std::string_view program, const rp::SheetOptions& options,
                                              Messages& messages) {
    return rp::programWeekReport(db_, program, options, messages);
}
// The day is passed by name, together with its program.
MaybeReport PrintedReports::programDayReport(std::string_view program, std::string_view day,
                                             const rp::SheetOptions& options, Messages& messages) {
    return rp::programDayReport(db_, program, day, options, messages);
}

// showingIngredients is passed through unchanged to the reports library.
MaybeReport PrintedReports::foodListReport(bool showingIngredients, const rp::ReportUser& user, Messages& messages) {
    return rp::foodListReport(db_, showingIngredients, user, messages);
}
// The meal and the portion item are passed as the caller holds them, with the plan named, instead
// of being read back here.
MaybeReport PrintedReports::mealItemReport(std::string_view plan, const nutrition::Meal& meal,
                                           const nutrition::StoredPortion& item, const rp::ReportUser& user,
                                           Messages& messages) {
    return rp::mealItemReport(db_, plan, meal, item, user, messages);
}
MaybeReport PrintedReports::recipeReport(std::string_view recipe, const std::string& instructions,
                                         const rp::ReportUser& user, Messages& messages) {
    return rp::recipeReport(db_, recipe, instructions, user, messages);
}
MaybeReport PrintedReports::mealReport(std::string_view plan, const nutrition::Meal& meal, const rp::ReportUser& user,
                                       Messages& messages) {
    return rp::mealReport(db_, plan, meal, user, messages);
}
MaybeReport PrintedReports::mealPlanReport(std::string_view plan, const std::string& instructions, rp::PlanForm form,
                                           const rp::ReportUser& user, Messages& messages) {
    return rp::mealPlanReport(db_, plan, instructions, form, user, messages);
}

MaybeReport PrintedReports::intakeListReport(const history::HistoryPeriod& period, const rp::ReportUser& user,
                                             Messages& messages) {
    return rp::intakeListReport(db_, period, user, messages);
}
MaybeReport PrintedReports::intakeDailyReport(const history::HistoryPeriod& period, rp::DailyForm form,
                                              const rp::ReportUser& user, Messages& messages) {
    // The intake targets are derived anew on each call from profile_.profile(). A report therefore
    // follows the profile as saved at the time of printing, not as it stood when the service was
    // built.
    return rp::intakeDailyReport(db_, period, history::intakeTargets(profile_.profile()), form, user, messages);
}
MaybeReport PrintedReports::intakeAverageReport(const history::HistoryPeriod& period, const rp::ReportUser& user,
                                                Messages& messages) {
    // The average report uses the same targets as the daily report, so the two compare against the
    // same values.
    return rp::intakeAverageReport(db_, period, history::intakeTargets(profile_.profile()), user, messages);
}
MaybeReport PrintedReports::bodyStateHistoryReport(const history::HistoryPeriod& period, const rp::ReportUser& user,
                                                   Messages& messages) {
    // Body state reports get the whole profile rather than derived targets.
    return rp::bodyStateHistoryReport(db_, period, profile_.profile(), user, messages);
}
MaybeReport PrintedReports::bodyStateGraphsReport(const history::HistoryPeriod& period, const rp::ReportUser& user,
                                                  Messages& messages) {
    return rp::bodyStateGraphsReport(db_, period, profile_.profile(), user, messages);
}
MaybeReport PrintedReports::bodyStateProgressReport(const history::HistoryPeriod& period, const rp::ReportUser& user,
                                                    Messages& messages) {
    return rp::bodyStateProgressReport(db_, period, profile_.profile(), user, messages);
}
MaybeReport PrintedReports::energyThresholdReport(const history::HistoryPeriod& period, const rp::ReportUser& user,
                                                  Messages& messages) {
    // The energy threshold and exercise reports take no profile values, only the database, the
    // period and the heading.
    return rp::energyThresholdReport(db_, period, user, messages);
}
MaybeReport PrintedReports::exercisePeriodReport(const history::HistoryPeriod& period, const rp::ReportUser& user,
                                                 Messages& messages) {
    return rp::exercisePeriodReport(db_, period, user, messages);
}
// Unlike the others, this report takes a single int day instead of a HistoryPeriod, passed on
// unchanged.
MaybeReport PrintedReports::exerciseDayReport(int day, const rp::ReportUser& user, Messages& messages) {
    return rp::exerciseDayReport(db_, day, user, messages);
}

} // namespace kestrova::session
