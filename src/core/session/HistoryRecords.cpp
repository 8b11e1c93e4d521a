/*
 * Forwards each HistoryRecords member to a history function on the held database, with
 * nutrition::copyIntakeAsked for intake copies. Most members use the function of the same name.
 * The exceptions are planImport, runImport and copyIntake, which call planHistoryImportFile,
 * runHistoryImport and copyIntakeAsked. Reads that take no Messages sink let errors propagate;
 * deletion, copying, period search and threshold calculation report through messages.
 */
#include "session/HistoryRecords.h"

namespace kestrova::session {

namespace hi = history;

// period is a non-const reference, so the search can change the caller's period as well as return
// the panel.
std::optional<hi::SelectionPanel> HistoryRecords::searchAvailablePeriod(hi::HistoryKind kind,
                                                                        const base::CivilDate& today,
                                                                        hi::HistoryPeriod& period,
                                                                        Messages& messages) {
    return hi::searchAvailablePeriod(db_, kind, today, period, messages);
}
// Days are plain integers here, and the range is dayFrom to dayTo as given.
std::vector<int> HistoryRecords::intakeDates(int dayFrom, int dayTo) { return hi::intakeDates(db_, dayFrom, dayTo); }
std::vector<hi::IntakeItem> HistoryRecords::intakeItemsOn(int day) { return hi::intakeItemsOn(db_, day); }
std::vector<hi::DailyTotals> HistoryRecords::dailyTotals(int dayFrom, int dayTo) {
    return hi::dailyTotals(db_, dayFrom, dayTo);
}
std::vector<hi::BodyStateRecord> HistoryRecords::bodyStateRecords(int dayFrom, int dayTo) {
    return hi::bodyStateRecords(db_, dayFrom, dayTo);
}
std::vector<int> HistoryRecords::exerciseDays(int dayFrom, int dayTo) { return hi::exerciseDays(db_, dayFrom, dayTo); }
std::vector<hi::ExerciseRecord> HistoryRecords::exercisesOn(int day) { return hi::exercisesOn(db_, day); }
// period is also passed by non-const reference, so the calculation may adjust it.
std::optional<hi::ThresholdResult> HistoryRecords::calculateEnergyThreshold(hi::HistoryPeriod& period, bool metric,
                                                                            Messages& messages) {
    return hi::calculateEnergyThreshold(db_, period, metric, messages);
}

// metric selects the units of the produced table; writing the table out is not done here.
hi::ExportTable HistoryRecords::intakeAllExport(int dayFrom, int dayTo, bool metric) {
    return hi::intakeAllExport(db_, dayFrom, dayTo, metric);
}
hi::ExportTable HistoryRecords::intakeDailyExport(int dayFrom, int dayTo, bool metric) {
    return hi::intakeDailyExport(db_, dayFrom, dayTo, metric);
}
hi::ExportTable HistoryRecords::bodyStateAllExport(int dayFrom, int dayTo, const hi::BodyUnits& units) {
    return hi::bodyStateAllExport(db_, dayFrom, dayTo, units);
}
// Takes no range: the export covers the whole customized food list.
hi::ExportTable HistoryRecords::customFoodListExport() { return hi::customFoodListExport(db_); }

// The name differs from its target: planning calls history::planHistoryImportFile, which reads the
// file at path.
hi::ImportPlan HistoryRecords::planImport(const std::string& path, const hi::ImportOptions& options,
                                          const hi::ImportProgress& progress) {
    return hi::planHistoryImportFile(db_, path, options, progress);
}
// Runs a plan made by planImport. source and today are passed through, and the count returned
// comes from history::runHistoryImport.
std::optional<std::size_t> HistoryRecords::runImport(const hi::ImportPlan& plan, const std::string& source, int today,
                                                     const hi::ImportProgress& progress) {
    return hi::runHistoryImport(db_, plan, source, today, progress);
}
std::optional<hi::ImportRecord> HistoryRecords::lastImport() { return hi::lastImport(db_); }
// Returns a count rather than a bool, so zero is a possible outcome.
std::size_t HistoryRecords::undoLastImport() { return hi::undoLastImport(db_); }
std::size_t HistoryRecords::daysWithUnmeasuredNutrients(int dayFrom, int dayTo) {
    return hi::daysWithUnmeasuredNutrients(db_, dayFrom, dayTo);
}

hi::DeleteOutcome HistoryRecords::deleteHistory(const hi::DeleteRequest& request, Messages& messages) {
    return hi::deleteHistory(db_, request, messages);
}

// The copy goes through nutrition::copyIntakeAsked, the variant that asks first, not a history
// function.
nutrition::CopyOutcome HistoryRecords::copyIntake(const std::vector<std::int64_t>& rowIds, int toDay,
                                                  Messages& messages) {
    return nutrition::copyIntakeAsked(db_, rowIds, toDay, messages);
}

} // namespace kestrova::session
