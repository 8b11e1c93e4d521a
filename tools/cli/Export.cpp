/*
 * Runs export. It maps the kind word to an ExportKind and reads the optional --from, --to and
 * --metric. It works out the period of the intake history and builds the table of that kind. It
 * refuses to replace an export that may belong to a user whose name differs only in letter case,
 * then writes the file beside the user file. An empty period or an empty table both end with the
 * same "nothing to export" failure.
 */
#include "Arguments.h"
#include "Command.h"
#include "Tool.h"

#include "history/Exports.h"
#include "history/IntakeHistory.h"
#include "store/SafeFiles.h"

#include <iostream>

namespace kestrova::cli {
namespace {

int exportHistory(const std::vector<std::string>& args) {
    static const std::pair<const char*, history::ExportKind> kKinds[] = {
        {"intake-all", history::ExportKind::IntakeAll},
        {"intake-daily", history::ExportKind::IntakeDaily},
        {"intake-avg", history::ExportKind::IntakeAverage}};
    // The kind is checked before read, so an unknown kind is reported as such before any option is
    // looked at.
    Arguments arguments(args, 2, "export needs a user file and a kind (intake-all, intake-daily, intake-avg)");
    const history::ExportKind* kind = nullptr;
    for (const auto& [name, k] : kKinds)
        if (arguments[1] == name) kind = &k;
    if (!kind) throw Failure("unknown export kind: " + arguments[1] + " (intake-all, intake-daily, intake-avg)");
    std::optional<base::CivilDate> from, to;
    bool metric = false;
    // Options come only after the two operands; a repeated --from or --to keeps its last value,
    // since each one overwrites the optional.
    arguments.flag("--metric", metric).date("--from", from).date("--to", to).read();

    const fs::path file = arguments[0];
    RecordedUse user(file);
    ConsoleMessages messages;
    // The user's name is the file's name, as at log-in.
    const history::ExportTarget target{fs::absolute(file).parent_path(), file.stem().string()};
    history::HistoryPeriod period = selectedPeriod(user.db(), history::HistoryKind::Intake, from, to, messages);
    const std::string nothing = "nothing to export: the intake history of " + target.userName + " has no rows" +
                                (from || to ? " in the period given" : "");
    // An invalid period, as for a history with no rows in the range, fails with the same message
    // as an empty table.
    if (!period.valid) throw Failure(nothing);

    history::ExportTable table;
    if (*kind == history::ExportKind::IntakeAll) {
        table = history::intakeAllExport(user.db(), period.dayFrom, period.dayTo, metric);
    } else if (*kind == history::ExportKind::IntakeDaily) {
        table = history::intakeDailyExport(user.db(), period.dayFrom, period.dayTo, metric);
    } else {
        // When the period has no data days, empty fields are written instead of a mean.
        const auto average = history::averageIntake(history::dailyTotals(user.db(), period.dayFrom, period.dayTo));
        table = history::intakeAverageExport(target.userName, period,
                                             average.dataDays ? history::intakeFields(average.mean, metric)
                                                              : history::emptyIntakeFields(),
                                             metric);
    }
    if (table.empty()) throw Failure(nothing);
    // The tool asks no question, so it replaces no file another user may have written.
    if (const std::string other = history::sharedExportOwner(*kind, target); !other.empty())
        throw Failure(target.file(*kind).string() + " exists and may hold an export of user " + other +
                      ", whose name differs only in letter case; it was left as it was");
    // A refused replacement keeps the store's own message; any other error gets the file's path in
    // front of it.
    try {
        history::writeExportFile(target.file(*kind), table);
    } catch (const store::ReplacementRefused& e) {
        throw Failure(e.what());
    } catch (const std::exception& e) {
        throw Failure(target.file(*kind).string() + " cannot be written: " + e.what());
    }
    // Reached only when every step above has succeeded; a throw leaves done uncalled.
    user.done();
    std::cout << history::exportDone(*kind, target) << "\n";
    return 0;
}

} // namespace

const Command kExport{"export",
                      {{"FILE KIND [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--metric]",
                        "write the tab-delimited export of KIND (intake-all, intake-daily,\n"
                        "intake-avg) beside FILE, as the history screen does, over the\n"
                        "period given (by default all of the history); energy in kJ with\n"
                        "--metric, else in kcal"}},
    exportHistory};

} // namespace kestrova::cli
