/*
 * Imports intake or body state rows into a user file from a delimited export of Kestrova or
 * another tracker. Flags and options fill ImportOptions, and the source is checked to exist before
 * the user file is opened. planHistoryImportFile builds the whole plan without writing, and its
 * preview and refused rows are printed. Only then, unless --dry-run, runHistoryImport writes the
 * plan.
 */
#include "Arguments.h"
#include "Command.h"
#include "Tool.h"

#include "base/Text.h"
#include "history/HistoryImport.h"

#include <iostream>

namespace kestrova::cli {
namespace {

int importHistory(const std::vector<std::string>& args) {
    Arguments arguments(args, 2, "import needs a user file and the file to import");
    history::ImportOptions options;
    bool dryRun = false;
    arguments.flag("--dry-run", dryRun)
        .flag("--metric", options.metric)
        .flag("--keep-duplicates", [&options] { options.skipDuplicates = false; })
        .option("--kind",
                [&options](const std::string& value) {
                    // Returning false rejects the value; only these two words are taken.
                    if (value != "intake" && value != "body") return false;
                    options.kind = value == "intake" ? history::ImportKind::Intake : history::ImportKind::BodyState;
                    return true;
                })
        .option("--format",
                [&options](const std::string& value) {
                    const auto format = history::importFormatNamed(value);
                    if (format) options.format = *format;
                    // An unknown format name leaves options.format untouched and rejects the
                    // value.
                    return format.has_value();
                })
        .read();
    const std::string file = arguments[0], sourceFile = arguments[1];
    // Checked before the user file is opened, so a missing source fails without opening the user
    // file.
    requireFile(sourceFile);
    store::UserFile user = openCurrentUserFile(file);
    const history::ImportPlan plan = history::planHistoryImportFile(user.db(), sourceFile, options);
    if (!plan.problem.empty()) throw Failure(sourceFile + ": " + plan.problem);
    // Refused rows are left out here because the next loop prints each on standard error with its
    // line number.
    for (const auto& line : history::previewLines(plan))
        if (!line.starts_with("Refused: ")) std::cout << base::terminalText(line) << "\n";
    for (const auto& r : plan.refused) std::cerr << "refused: line " << r.line << ": " << base::terminalText(r.reason) << "\n";
    // When nothing would be written the command fails, naming duplicates as the reason when the
    // plan counted any.
    if (plan.toWrite() == 0)
        throw Failure(std::string("nothing to import from ") + sourceFile +
                      (plan.duplicates ? ": every row is in the history already" : ""));
    if (dryRun) return 0;
    const auto written = history::runHistoryImport(user.db(), plan, fs::path(sourceFile).filename().string(),
                                                   base::dayNumber(base::localToday()));
    std::cout << "Imported " << written.value_or(0) << (plan.kind == history::ImportKind::Intake ? " intake items" : " body state records")
              << " into " << file << ".\n";
    return 0;
}

} // namespace

const Command kImport{
    "import",
    {{"FILE SOURCE [--kind intake|body] [--format auto|kestrova|myfitnesspal|cronometer|loseit|macrofactor]\n"
      "[--metric] [--keep-duplicates] [--dry-run]",
      "import intake or body state history into FILE from SOURCE, a\n"
      "delimited text export of Kestrova or another tracker; prints the\n"
      "preview, and without --dry-run writes the rows in one transaction.\n"
      "Rows already in the history for their day are skipped unless\n"
      "--keep-duplicates; weights without a unit are pounds, kilograms\n"
      "with --metric"}},
    importHistory};

} // namespace kestrova::cli
