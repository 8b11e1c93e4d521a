#pragma once
// Importing intake and body state history from delimited text files: our own detailed intake
// and body state exports (so that an export is a backup), and the exports of other trackers
// (MyFitnessPal, Cronometer, Lose It!, MacroFactor). A file is recognised by its header row and
// read into a plan first: the preview shows what would be written, what is refused and why,
// and which rows are already in the history; nothing is written until the plan is imported,
// in one transaction with the daily intake totals. The last import can be removed again.
//
// A nutrient the source does not carry is left empty (null) in the imported rows, never
// written as a measured 0; the glycemic load of an item from another tracker is 0, as for a
// food without a glycemic index.

#include "base/DelimitedText.h"
#include "history/BodyStateHistory.h"
#include "history/ImportMapping.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::store { class Database; }

namespace kestrova::history {

enum class ImportKind { Intake, BodyState };
// Mapped: any other intake file, its columns chosen by the user (ImportOptions::mapping).
enum class ImportFormat { Auto, Kestrova, MyFitnessPal, Cronometer, LoseIt, MacroFactor, Mapped };

// "auto", "kestrova", "myfitnesspal", "cronometer", "loseit", "macrofactor".
std::optional<ImportFormat> importFormatNamed(std::string_view name);

struct ImportOptions {
    std::optional<ImportKind> kind;            // what the caller asks for; the file decides when unset
    ImportFormat format = ImportFormat::Auto;  // Auto: recognised from the header row
    // The unit of a weight column that names none (MyFitnessPal's Measurement Summary): the
    // user's unit setting, kilograms when metric, else pounds.
    bool metric = false;
    bool skipDuplicates = true;
    base::DelimitedLimits limits = {};
    // An intake file read through the columns the user chose, whatever its header.
    std::optional<ColumnMapping> mapping;
    // Reads no more than this many records when not 0: the first rows as they will be stored,
    // while a mapping is being chosen.
    std::size_t recordLimit = 0;
};

struct RefusedRow {
    std::size_t line = 0;
    std::string reason;
};

// One row to be written (its stored values, in the order of ImportPlan::columns, beside it).
struct PlannedRow {
    std::size_t line = 0;
    int day = 0;
    std::string description;   // intake
    std::string portion;       // intake; null when !hasPortion
    bool hasPortion = false;
    bool duplicate = false;    // equal to a row the history holds already for that day
};

// One of the first records as it will be stored, or why it is refused.
struct SampleRow {
    PlannedRow row;
    std::vector<double> values;     // the stored values of ImportPlan::columns, NaN for null; when accepted
    std::string refused;            // the reason, when refused
    bool leftOut = false;           // no history (an exercise row)
};

// What the import reads again: a file, unchanged since it was planned, or a text kept with the plan.
struct ImportSource {
    std::string path;
    std::shared_ptr<const std::string> text;
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
};

// A plan keeps no rows: the import reads the source again, row by row, and writes what the
// plan counted, so that neither the file nor its rows are ever held whole.
struct ImportPlan {
    std::string problem;            // why nothing can be read (then only the header fields below are set)
    bool cancelled = false;         // the reading was cancelled (problem says so)
    // The file's header, its first records as read, and whether the file is an intake file of
    // no export we know, which a mapping of its columns can read.
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> firstRecords;
    bool needsMapping = false;
    ImportKind kind = ImportKind::Intake;
    ImportFormat format = ImportFormat::Kestrova;
    std::string formatText;         // "MyFitnessPal Nutrition Summary"
    std::vector<std::string> columns;   // the numeric fields written, from the user file's own lists
    std::size_t records = 0;            // data records read
    std::size_t accepted = 0;           // rows that can be written (those already in the history among them)
    std::vector<RefusedRow> refused;
    std::size_t duplicates = 0;
    bool skipDuplicates = true;
    std::size_t leftOut = 0;            // rows the source holds that are no history (exercise)
    std::string leftOutWhat;            // "exercise rows"
    std::vector<std::string> carried;   // captions of the nutrients (or body values) the file carries
    std::vector<std::string> missing;   // intake: the nutrients it does not carry
    std::vector<std::string> notes;
    int firstDay = 0, lastDay = 0;
    std::size_t days = 0;               // days with rows to write
    std::vector<SampleRow> sample;      // the first records (kSampleRows), as they will be stored
    ImportOptions options;
    ImportSource source;

    // The rows that the import writes.
    std::size_t toWrite() const { return accepted - (skipDuplicates ? duplicates : 0); }
};

inline constexpr std::size_t kSampleRows = 12;

// Called now and then with the work done and the whole (bytes of the file while reading, rows
// while writing); false from it cancels.
using ImportProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Reads the text (a whole file) into a plan, against the history `db` holds already.
ImportPlan planHistoryImport(store::Database& db, std::string_view text, const ImportOptions& options,
                             const ImportProgress& progress = {});
// The same for a file, read whole when it is within the limits.
ImportPlan planHistoryImportFile(store::Database& db, const std::string& path, const ImportOptions& options,
                                 const ImportProgress& progress = {});

// The preview: format, rows, days, period, nutrients carried and missing, notes, and every
// refused row with its line and reason, one per line.
std::vector<std::string> previewLines(const ImportPlan& plan);

// How an import is remembered for its removal, beside the history tables (see the README).
inline constexpr const char* kImportsTable = "UserHistoryImports";
struct ImportRecord {
    std::int64_t number = 0;
    int importDay = 0;              // the day it was made
    ImportKind kind = ImportKind::Intake;
    std::string source;             // the file's name
    std::int64_t items = 0;
};

// Writes the plan's rows in one transaction (record numbers following the table's own, the
// daily intake totals of the days refreshed) and remembers the import. The source is read
// again; a file changed since its plan is refused (std::runtime_error) and nothing written. Cancelled through
// `progress`, the file stays as it was. Returns the rows written, or nothing when cancelled.
// Throws store::DbError.
std::optional<std::size_t> runHistoryImport(store::Database& db, const ImportPlan& plan, const std::string& source,
                                            int today, const ImportProgress& progress = {});

// The import that can be removed: the last one made, while its rows are still those it wrote.
std::optional<ImportRecord> lastImport(store::Database& db);
// "Remove the import of 14 Dec 2026 (2,314 items)".
std::string undoCaption(const ImportRecord& record);
// Removes the rows of the last import in one transaction (with the totals of their days) and
// forgets it; returns the rows removed. Throws store::DbError.
std::size_t undoLastImport(store::Database& db);

// Days from `from` to `to` with intake rows that carry no vitamins and minerals (imported from
// a source without them).
std::size_t daysWithUnmeasuredNutrients(store::Database& db, int from, int to);
std::string unmeasuredNutrientsNote(std::size_t days);

} // namespace kestrova::history
