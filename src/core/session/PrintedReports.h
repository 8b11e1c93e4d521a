#pragma once
// The logged-in user's printed reports that read the user file: the exercise program sheets,
// the food list, recipe, meal plan and meal item reports, and the history reports over a
// selected period. Each operation is the report builder of the same name on the user's file;
// the history reports take the targets and body values from the profile held for the session.
// A file that cannot be read shows the screen's failure message and gives no report. Reports
// of what a screen shows without reading the file (the profile page, a food item, an
// ingredient, the reference values, a consumed food item) are built from reports/ directly.

#include "base/Messages.h"
#include "history/Periods.h"
#include "nutrition/MealPlans.h"
#include "nutrition/StoredPortions.h"
#include "reports/ExerciseSheets.h"
#include "reports/HistoryReports.h"
#include "reports/NutritionReports.h"
#include "reports/Report.h"
#include "reports/ReportUser.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::store { class Database; }

namespace kestrova::session {

struct RunSettings;
class LoggedInUser;
class ProfileStore;

// Who a report is for in this run: the logged-in user with the profile's display preferences
// and reference values, or anonymous work without one; the run's date and unit settings.
reports::ReportUser reportUser(const RunSettings& run, const LoggedInUser* user);

class PrintedReports {
public:
    using Messages = base::Messages;
    using MaybeReport = std::optional<reports::Report>;

    // ---- exercise program sheets
    MaybeReport programWeekReport(std::string_view program, const reports::SheetOptions& options, Messages& messages);
    MaybeReport programDayReport(std::string_view program, std::string_view day, const reports::SheetOptions& options,
                                 Messages& messages);

    // ---- nutrition
    MaybeReport foodListReport(bool showingIngredients, const reports::ReportUser& user, Messages& messages);
    MaybeReport mealItemReport(std::string_view plan, const nutrition::Meal& meal, const nutrition::StoredPortion& item,
                               const reports::ReportUser& user, Messages& messages);
    MaybeReport recipeReport(std::string_view recipe, const std::string& instructions, const reports::ReportUser& user,
                             Messages& messages);
    MaybeReport mealReport(std::string_view plan, const nutrition::Meal& meal, const reports::ReportUser& user,
                           Messages& messages);
    MaybeReport mealPlanReport(std::string_view plan, const std::string& instructions, reports::PlanForm form,
                               const reports::ReportUser& user, Messages& messages);

    // ---- history over a selected period
    MaybeReport intakeListReport(const history::HistoryPeriod& period, const reports::ReportUser& user,
                                 Messages& messages);
    MaybeReport intakeDailyReport(const history::HistoryPeriod& period, reports::DailyForm form,
                                  const reports::ReportUser& user, Messages& messages);
    MaybeReport intakeAverageReport(const history::HistoryPeriod& period, const reports::ReportUser& user,
                                    Messages& messages);
    MaybeReport bodyStateHistoryReport(const history::HistoryPeriod& period, const reports::ReportUser& user,
                                       Messages& messages);
    MaybeReport bodyStateGraphsReport(const history::HistoryPeriod& period, const reports::ReportUser& user,
                                      Messages& messages);
    MaybeReport bodyStateProgressReport(const history::HistoryPeriod& period, const reports::ReportUser& user,
                                        Messages& messages);
    MaybeReport energyThresholdReport(const history::HistoryPeriod& period, const reports::ReportUser& user,
                                      Messages& messages);
    MaybeReport exercisePeriodReport(const history::HistoryPeriod& period, const reports::ReportUser& user,
                                     Messages& messages);
    // The exercises of one day (a day number).
    MaybeReport exerciseDayReport(int day, const reports::ReportUser& user, Messages& messages);

private:
    friend class LoggedInUser;
    PrintedReports(store::Database& db, const ProfileStore& profile) : db_(db), profile_(profile) {}
    store::Database& db_;
    const ProfileStore& profile_;
};

} // namespace kestrova::session
