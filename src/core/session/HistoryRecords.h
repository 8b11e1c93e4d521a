#pragma once
// The logged-in user's history: the reads behind the history screen's analyses, the tables of
// its exports (written to the user-file location the user logged in from) and the deletions.
// Each operation is the history rule of the same name on the user's file; the reads throw
// store::DbError as those do.

#include "history/BodyStateHistory.h"
#include "history/Deletion.h"
#include "history/EnergyThreshold.h"
#include "history/ExerciseHistory.h"
#include "history/Exports.h"
#include "history/HistoryImport.h"
#include "history/IntakeHistory.h"
#include "history/Periods.h"
#include "nutrition/IntakeCopies.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::session {

class HistoryRecords {
public:
    using Messages = base::Messages;

    // Where the user's exports go: the user-file location and the user's name.
    history::ExportTarget exportTarget() const { return {location_, userName_}; }

    // ---- periods and analyses
    std::optional<history::SelectionPanel> searchAvailablePeriod(history::HistoryKind kind,
                                                                 const base::CivilDate& today,
                                                                 history::HistoryPeriod& period, Messages& messages);
    std::vector<int> intakeDates(int dayFrom, int dayTo);
    std::vector<history::IntakeItem> intakeItemsOn(int day);
    std::vector<history::DailyTotals> dailyTotals(int dayFrom, int dayTo);
    std::vector<history::BodyStateRecord> bodyStateRecords(int dayFrom, int dayTo);
    std::vector<int> exerciseDays(int dayFrom, int dayTo);
    std::vector<history::ExerciseRecord> exercisesOn(int day);
    std::optional<history::ThresholdResult> calculateEnergyThreshold(history::HistoryPeriod& period, bool metric,
                                                                     Messages& messages);

    // ---- export tables
    history::ExportTable intakeAllExport(int dayFrom, int dayTo, bool metric);
    history::ExportTable intakeDailyExport(int dayFrom, int dayTo, bool metric);
    history::ExportTable bodyStateAllExport(int dayFrom, int dayTo, const history::BodyUnits& units);
    history::ExportTable customFoodListExport();

    // ---- imports from delimited text files (throw store::DbError when the file cannot be written)
    history::ImportPlan planImport(const std::string& path, const history::ImportOptions& options,
                                   const history::ImportProgress& progress = {});
    std::optional<std::size_t> runImport(const history::ImportPlan& plan, const std::string& source, int today,
                                         const history::ImportProgress& progress = {});
    std::optional<history::ImportRecord> lastImport();
    std::size_t undoLastImport();
    std::size_t daysWithUnmeasuredNutrients(int dayFrom, int dayTo);

    // ---- deletion
    history::DeleteOutcome deleteHistory(const history::DeleteRequest& request, Messages& messages);

    // ---- copies: the intake rows `rowIds` to the day `toDay`, asked first
    nutrition::CopyOutcome copyIntake(const std::vector<std::int64_t>& rowIds, int toDay, Messages& messages);

private:
    friend class LoggedInUser;
    HistoryRecords(store::Database& db, const std::filesystem::path& location, const std::string& userName)
        : db_(db), location_(location), userName_(userName) {}
    store::Database& db_;
    const std::filesystem::path& location_;
    const std::string& userName_;
};

} // namespace kestrova::session
