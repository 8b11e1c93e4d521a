#pragma once
// Tab-delimited exports of the history: the file named after the user in the user-file
// location, the messages of each kind, the text (header and data lines joined by TAB, every
// line ended by CR LF) and its writing, which replaces an earlier file only once the new one
// is complete.

#include "history/BodyStateProgress.h"
#include "history/IntakeHistory.h"
#include "history/Periods.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Statement; }

namespace kestrova::history {

enum class ExportKind { IntakeAll, IntakeDaily, IntakeAverage, BodyStateAll, BodyStateProgress, CustomFoodList };

struct ExportTexts {
    const char* suffix;     // "_INTAKE_ALL.TXT"
    const char* intro;      // start of the confirmation
    const char* note1;
    const char* note2;
    const char* done;       // start of the done message
    const char* error;      // warning on any failure
    const char* emptyTable; // "The intake history table for user " (query exports)
};
// The customized food list has a confirmation and an empty-data text of its own; its intro
// and notes are empty.
const ExportTexts& exportTexts(ExportKind kind);

// Where an export goes: the user-file location and the user's name as stored.
struct ExportTarget {
    std::filesystem::path location;
    std::string userName;
    std::filesystem::path file(ExportKind kind) const;   // location / NAME + suffix
};

// A user of the location whose name differs from the target's only in letter case, when the
// export's file exists already (it may hold that user's export); empty otherwise.
std::string sharedExportOwner(ExportKind kind, const ExportTarget& target);

std::string exportConfirmation(ExportKind kind, const ExportTarget& target);
std::string exportDone(ExportKind kind, const ExportTarget& target);
std::string exportEmpty(ExportKind kind, const ExportTarget& target);

// The rows of a query export, still in the database: read one at a time while the file is
// written, so that no export holds its rows in memory. The first row is read when the query
// is made (whether there is any decides the empty-data case). Read once.
class ExportQuery {
public:
    // `dated`: the first column is a day number, written as a date.
    ExportQuery(store::Statement statement, bool dated);
    ~ExportQuery();
    bool hasRow() const { return hasRow_; }
    // Appends the current row as a line of the file and moves to the next row.
    void appendLineAndStep(std::string& out);

private:
    std::unique_ptr<store::Statement> st_;
    bool dated_;
    bool hasRow_;
};

// The whole content of an export file: the header, the rows held in memory, then those of the
// query, if any.
struct ExportTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::shared_ptr<ExportQuery> query = {};
    // Rows of the table left out for their unreadable date (see unreadableDatesNote), told
    // after the done message; empty when none were.
    std::string note = {};
    bool empty() const { return rows.empty() && !(query && query->hasRow()); }
};

// Header and rows joined by TAB, each line ended by CR LF. A TAB, CR or LF inside a field
// would split its line or column, so it is written as a blank, and so is a NUL; bytes that are
// no UTF-8 are written as U+FFFD. The rows of a query are read (and so used up) here.
std::string exportText(const ExportTable& table);

// Writes the text beside the target and renames it over the target. Throws on failure; an
// earlier file stays as it was. A file an export must not replace (a user file of that name,
// a file in use, no regular file: store::replacementRefusal) is refused with
// store::ReplacementRefused, whose text names the file and why.
void writeExportFile(const std::filesystem::path& file, const std::string& text);
// The same for a table, written as its rows are read: the same bytes as exportText(table).
void writeExportFile(const std::filesystem::path& file, const ExportTable& table);

// What a screen shows while an export runs: the progress panel goes up before the file is
// written, waits after it, and comes down before the done message (or the error).
class ExportProgress {
public:
    virtual ~ExportProgress() = default;
    virtual void begin() = 0;
    virtual void written() = 0;
    virtual void end() = 0;
};

// The sequence of every export: the confirmation (No: nothing happens), the table (a query
// export without rows: the empty-data information, no file), the progress, the file, the
// done message; any failure from the query on: the export's warning, no done message. True
// when the file was written.
bool runExport(ExportKind kind, const ExportTarget& target, const std::function<ExportTable()>& build,
               base::Messages& messages, ExportProgress* progress = nullptr);

// The detailed intake history: one line per row of the period, a day's rows in record order,
// energy in kJ when metric.
ExportTable intakeAllExport(store::Database& db, int dayFrom, int dayTo, bool metric);
// The consolidated daily intake history: one line per day with intake.
ExportTable intakeDailyExport(store::Database& db, int dayFrom, int dayTo, bool metric);
// The average daily intake: the name as stored, the period's dates and the fields as shown.
ExportTable intakeAverageExport(const std::string& userName, const HistoryPeriod& period, const IntakeFields& fields,
                                bool metric);

// The detailed body state history: one line per record of the period, the values converted by
// the query to the unit settings (inches from metres × 39.37, pounds, mmol/l).
ExportTable bodyStateAllExport(store::Database& db, int dayFrom, int dayTo, const BodyUnits& units);
// The header names of the 39 columns after Age of the detailed body state export.
std::vector<std::string> bodyStateHeader(const BodyUnits& units);
// The body state progress: the name as stored and two lines, start and end, each with the
// date of the record its values come from (the period's dates when it has no record), that
// record's age and height (metres, or metres ÷ 0.0254 in inches) and the fields as the
// progress tables show them.
ExportTable bodyStateProgressExport(const std::string& userName, const HistoryPeriod& period,
                                    const BodyStateProgress& progress, const BodyUnits& units);
// The self-captured items of the customized food list (NDB_No 0) with their stored per-100 g
// values, energy in kcal whatever the settings.
ExportTable customFoodListExport(store::Database& db);

} // namespace kestrova::history
