/*
 * Builds the tab-delimited exports of a user's history: detailed, daily and average intake,
 * detailed and progress body state, and the self-captured custom foods, together with their
 * question, empty and done messages. Each builder returns an ExportTable whose header and fixed
 * rows are written first, followed by the rows of an optional ExportQuery that is read one row at
 * a time while the file is written. runExport asks first, then builds the table, checks it for
 * emptiness and writes it through writeExportFile. Unit conversions are bound as SQL parameters
 * from ?3 on, in the order converted produces their expressions.
 */
#include "history/Exports.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Units.h"
#include "history/ExportField.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"
#include "store/SafeFiles.h"
#include "store/UserSchema.h"
#include "users/UserDirectory.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kestrova::history {

namespace nu = nutrition;

namespace {

constexpr const char* kOverwrite = "user found in this location will be OVERWRITTEN without prompting.";
constexpr const char* kOverwriteSameUser = "the same user found in this location will be OVERWRITTEN without prompting.";

// exportTexts indexes this array by the ExportKind value, so the entries must stay in the enum's
// order. Per entry: file suffix, question intro, two note lines, done text, error text, empty
// text. A null empty text makes runExport skip the emptiness check. The food list has no intro or
// notes because exportConfirmation writes its question in full.
constexpr ExportTexts kTexts[] = {
    {"_INTAKE_ALL.TXT", "The detailed intake history for user ",
     "PLEASE NOTE: Any previously exported detailed intake history from the same", kOverwrite,
     "The detailed intake history for user ",
     "An error occurred while processing.\nCould not export detailed intake history. ",
     "The intake history table for user "},
    {"_INTAKE_DAILY.TXT", "Consolidated daily intake history for user ",
     "PLEASE NOTE: Any previously exported consolidated daily intake history from the same", kOverwrite,
     "The consolidated daily intake history for user ",
     "An error occurred while processing.\nCould not export consolidated daily intake history. ",
     "The intake history table for user "},
    {"_INTAKE_AVG.TXT", "The average daily intake history for user ",
     "PLEASE NOTE: Any previously exported average daily intake history from", kOverwriteSameUser,
     "The average daily intake history for user ",
     "An error occurred while processing.\nCould not export average daily intake history. ", nullptr},
    {"_BODYSTATE_ALL.TXT", "Detailed body state history for user ",
     "PLEASE NOTE: Any previously exported detailed body state history from the same", kOverwrite,
     "Detailed body state history for user ", "An error occurred while processing.\nCould not export body state history. ",
     "The body state history table for user "},
    {"_BODYSTATE_PROG.TXT", "The body state progress summary for user ",
     "PLEASE NOTE: Any previously exported body state progress summary from", kOverwriteSameUser,
     "The body state progress summary for user ",
     "An error occurred while processing.\nCould not export body state progress summary. ", nullptr},
    {"_CUST_FOODLIST.TXT", nullptr, nullptr, nullptr, "The customized food list of user ",
     "An error occurred while processing.\nCould not export the customized food list. ",
     "No self-captured food items in the customized food list \nof user "},
};

// The per-portion nutrient columns from Carb_g to Manganese_mg, with the export's header name.
struct Column {
    // The stored per-portion column, used in the SELECT.
    std::string field;
    // The name written in the export's first line.
    std::string header;
};
// The list is built once, on the first call. Each header equals its column name except VitAIU_IU,
// which is written as VitA_IU.
const std::vector<Column>& carbToManganese() {
    static const std::vector<Column> columns = [] {
        std::vector<Column> c;
        for (std::size_t n = nu::Carbohydrate; n < nu::kNutrientCount; ++n) {
            const std::string field(nu::kNutrientSet[n].portionColumn);
            c.push_back({field, field == "VitAIU_IU" ? "VitA_IU" : field});
        }
        return c;
    }();
    return columns;
}

// Null gives an empty field. A whole or real number is formatted as a day, while a text becomes
// NaN, fails the finiteness test and is written by exportField as it stands. An infinite real
// takes the same path and comes out empty.
std::string dateField(const store::Value& v) {
    if (std::holds_alternative<std::monostate>(v)) return {};
    const double day = std::holds_alternative<std::int64_t>(v) ? static_cast<double>(std::get<std::int64_t>(v))
                       : std::holds_alternative<double>(v)     ? std::get<double>(v)
                                                               : std::nan("");
    if (!std::isfinite(day)) return exportField(v);
    return base::formatDay(day, base::DateStyle::DayMonYear);
}

// A field as the file holds it: a TAB, CR or LF would split its line or column, so it is
// written as a blank, and so is a NUL; bytes that are no UTF-8 become U+FFFD.
void appendField(std::string& out, std::string_view field) {
    // Bytes below 0x80 are already valid UTF-8, so pure ASCII skips the repairing copy.
    const bool ascii = std::all_of(field.begin(), field.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::string valid = ascii ? std::string() : base::validUtf8(field);
    for (char c : ascii ? field : std::string_view(valid))
        out += (c == '\t' || c == '\r' || c == '\n' || c == '\0') ? ' ' : c;
}

// Fields joined by TAB, ended by CR LF.
void appendLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '\t';
        appendField(out, fields[i]);
    }
    out += "\r\n";
}

// The rows of a period's query, still to be read: the first column a date, the others as the
// engine gives them. The period is bound to ?1 and ?2, the unit factors of the query's columns
// to ?3 on.
std::shared_ptr<ExportQuery> queryRows(store::Database& db, const std::string& sql, int dayFrom, int dayTo,
                                       const std::vector<double>& factors = {}) {
    // ?1 and ?2 hold the period, so the first factor goes to ?3, which matches the numbering
    // converted gives its expressions.
    store::Statement st = db.prepare(sql);
    st.bind(1, dayFrom).bind(2, dayTo);
    for (std::size_t i = 0; i < factors.size(); ++i) st.bind(static_cast<int>(i) + 3, factors[i]);
    // dated = true makes the first column print as a date. The constructor already steps to the
    // first row.
    return std::make_shared<ExportQuery>(std::move(st), true);
}

// Every line of a table, the query's as they are read, handed to `sink` a piece at a time.
template <typename Sink>
void writeLines(const ExportTable& table, std::string& piece, Sink&& sink) {
    // The header is written even when no row follows. sink runs after each line, so the file
    // writer can flush the piece before it grows large.
    appendLine(piece, table.header);
    for (const auto& row : table.rows) {
        appendLine(piece, row);
        sink();
    }
    // Query rows come after any fixed rows. Each call writes the current row and steps, so hasRow
    // turns false after the last one.
    if (table.query)
        while (table.query->hasRow()) {
            table.query->appendLineAndStep(piece);
            sink();
        }
}

// A stored field in another unit: the field multiplied (or divided) by a factor of base/Units.h,
// bound as the query's next parameter.
std::string converted(const std::string& field, char op, double factor, std::vector<double>& factors) {
    // The parameter number is taken after the push: the first factor becomes ?3, the second ?4.
    // The parentheses keep the operation together inside the SELECT list.
    factors.push_back(factor);
    return "(" + field + " " + op + " ?" + std::to_string(factors.size() + 2) + ")";
}

// A column of the detailed body state export: its header and the expression that gives its
// value in the unit settings.
struct BodyColumn {
    std::string header;
    std::string sql;
};

// The columns, their unit factors added to `factors` in the order of the expressions.
std::vector<BodyColumn> bodyColumns(const BodyUnits& u, std::vector<double>& factors) {
    using PV = ProfileValue;
    // Kilograms are multiplied into pounds, while blood values are divided by the milligrams per
    // millimole of their kind.
    const auto lbs = [&](const std::string& field) { return converted(field, '*', units::kLbsPerKg, factors); };
    const auto mmol = [&](const std::string& field, units::BloodValue kind) {
        return converted(field, '/', units::mgPerMmol(kind), factors);
    };
    std::vector<BodyColumn> out;
    for (PV v : bodyStateExportOrder()) {
        const std::string field = users::valueDef(v).column;
        const std::string stem = fieldStem(v);
        const users::Conversion c = users::valueDef(v).conversion;
        // By default the header and the expression are the stored column, unchanged.
        BodyColumn col{field, field};
        switch (v) {
        case PV::Height:
            // Metric keeps Height_m; otherwise the column becomes inches, with its own header.
            if (!u.metric) col = {"Height_in", converted("Height_m", '*', units::kExportInchesPerMetre, factors)};
            break;
        case PV::BodyFat: col.header = "BodyFat_percent"; break;
        case PV::BPUpper: col.header = "BP_Systolic"; break;
        case PV::BPLower: col.header = "BP_Diastolic"; break;
        case PV::HR: col.header = "HeartRate_bpm "; break;   // the trailing blank is the header's
        case PV::CholTri:
            // Triglycerides get a unit in the header in both settings, and their value is
            // converted only for mmol.
            col = u.mmol ? BodyColumn{"Triglyceride_mmol", mmol(field, units::BloodValue::Triglycerides)}
                         : BodyColumn{"Triglyceride_mg", field};
            break;
        case PV::VO2max: col.header = "VO2Max"; break;
        case PV::MaxPushups: col.header = "Max_Pushups"; break;
        case PV::MaxSitups: col.header = "Max_Situps"; break;
        case PV::MaxSquats: col.header = "Max_Squats"; break;
        case PV::AnaerobicReps: col.header = "AnaerobicUnits"; break;
        case PV::RM1BenchPress:
        case PV::RM1LegPress: {
            const std::string name = v == PV::RM1BenchPress ? "OneRMBenchPress" : "OneRMLegPress";
            // The one-rep maxima always carry a unit suffix, kg or lbs, whatever the setting.
            col = u.metric ? BodyColumn{name + "_kg", field} : BodyColumn{name + "_lbs", lbs(field)};
            break;
        }
        default:
            // Other values are renamed and converted by their conversion kind. Metric mass and
            // length, and blood values in mg, keep the stored column and name.
            if (c == users::Conversion::Mass && !u.metric) col = {stem + "_lbs", lbs(field)};
            if (c == users::Conversion::Length && !u.metric)
                col = {stem + "_in", converted(field, '/', units::kCmPerInch, factors)};
            if ((c == users::Conversion::Cholesterol || c == users::Conversion::Glucose) && u.mmol)
                col = {stem + "_mmol", mmol(field, users::bloodKind(c))};
            break;
        }
        out.push_back(col);
    }
    return out;
}

// Only a number with a point loses zeros, so "100" stays as it is: "1.500" becomes "1.5" and
// "2.000" becomes "2".
std::string trimZeros(std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

} // namespace

const ExportTexts& exportTexts(ExportKind kind) { return kTexts[static_cast<int>(kind)]; }

std::filesystem::path ExportTarget::file(ExportKind kind) const {
    // The name is a user name the log-in accepted (no separators); only its last part is
    // used all the same, so an export never lands outside the location.
    const std::string name = std::filesystem::path(base::upper(userName)).filename().string();
    // The upper-cased name plus the kind's suffix, for example USER_INTAKE_ALL.TXT.
    return location / (name + exportTexts(kind).suffix);
}

std::string sharedExportOwner(ExportKind kind, const ExportTarget& t) {
    std::error_code ec;
    // symlink_status also counts a link whose target is gone. If the status cannot be read, the
    // result counts as absent, so no note is shown.
    if (!std::filesystem::exists(std::filesystem::symlink_status(t.file(kind), ec))) return {};
    // Empty when no other user's name matches apart from letter case.
    return users::userOfSameName(t.location, t.userName);
}

namespace {
// Two users whose names differ only in letter case share an export's name: the question names
// the file the other may have written before it is replaced.
std::string sharedNameNote(ExportKind kind, const ExportTarget& t) {
    const std::string other = sharedExportOwner(kind, t);
    // Nothing is added to the question when there is no such other user.
    if (other.empty()) return {};
    return "PLEASE NOTE: " + t.file(kind).filename().string() + " already exists and may hold an export of user\n" +
           other + ", whose name differs from " + t.userName + " only in letter case.\nThat file will be replaced.\n\n";
}
} // namespace

std::string exportConfirmation(ExportKind kind, const ExportTarget& t) {
    const ExportTexts& x = exportTexts(kind);
    // The food list has its own wording because its texts have no intro or notes. The shared-name
    // note always comes right before the final question.
    if (kind == ExportKind::CustomFoodList)
        return "All SELF-CAPTURED food items in the customized food list of user\n" + base::upper(t.userName) + "\n" +
               "will be exported to a tab-delimited text file. " + "\n" +
               "Please note that food items copied from the main food database into the " + "\n" +
               "customized food list will NOT be exported - only those that have been captured" + "\n" +
               "from scratch using Kestrova, as well as recipes saved as composite food items." + "\n" + "\n" +
               "The exported text file can afterwards directly be imported into spreadsheet and " + "\n" +
               "database application software such as Microsoft Excel or Access." + "\n" + "\n" +
               "This exported file will be named " + t.file(kind).filename().string() + "\n" +
               "and created in your default user file location which currently is set at" + "\n" +
               t.location.string() + "." + "\n" + "\n" +
               "PLEASE NOTE: Any previously exported customized food list text file from" + "\n" +
               "the same user found in this location will be OVERWRITTEN without prompting." + "\n" + "\n" +
               sharedNameNote(kind, t) + "Do you wish to continue?";
    // Each other kind uses its intro, then the file name and location, then its two note lines.
    return std::string(x.intro) + base::upper(t.userName) + "\n" +
           "will be exported into a tab-delimited text file. This text file can afterwards" + "\n" +
           "directly be imported into spreadsheet and database application software " + "\n" +
           "such as Microsoft Excel or Access." + "\n" + "\n" + "This exported file will be named " +
           t.file(kind).filename().string() + "\n" +
           "and created in your default user file location which currently is set at" + "\n" + t.location.string() +
           "." + "\n" + "\n" + x.note1 + "\n" + x.note2 + "\n" + "\n" + sharedNameNote(kind, t) +
           "Do you wish to continue?";
}

std::string exportDone(ExportKind kind, const ExportTarget& t) {
    return std::string(exportTexts(kind).done) + base::upper(t.userName) + "\n" +
           "successfully exported to tab-delimited text file" + "\n" + t.file(kind).filename().string() + "\n" +
           "which can be found in your default user file location" + "\n" + t.location.string() + ".";
}

std::string exportEmpty(ExportKind kind, const ExportTarget& t) {
    // The food list's text ends with the name and a full stop. The others say "is empty", and the
    // null check keeps kinds without an empty text from building a string from a null pointer.
    const char* start = exportTexts(kind).emptyTable;
    if (kind == ExportKind::CustomFoodList)
        return std::string(start) + base::upper(t.userName) + "." + "\n" + "There is nothing to export.";
    return std::string(start ? start : "") + base::upper(t.userName) + "\n" + "is empty. There is nothing to export.";
}

std::string exportField(const store::Value& v) {
    // The order of the checks matters: null and whole numbers come first, then text, so only a
    // real reaches the formatting below.
    if (std::holds_alternative<std::monostate>(v)) return {};
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    const double d = std::get<double>(v);
    // Infinity and NaN give an empty field. Zero, including negative zero, gives "0".
    if (!std::isfinite(d)) return {};
    if (d == 0) return "0";
    // The buffer holds the longest fixed output: 309 digits for the largest double, or about 340
    // characters for the smallest denormal.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    if (s.find('e') == std::string::npos) return s;
    // Very large or very small: the same digits written out.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(d))));
    // The decimals keep 15 significant digits. Example: 1.5e-7 gives exponent -7 and 21 decimals,
    // which trimZeros shortens to 0.00000015; 1e20 gives 0 decimals, so "100000000000000000000".
    const int decimals = std::max(0, 14 - exponent);
    r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, decimals);
    return trimZeros(std::string(buf, r.ptr));
}

ExportQuery::ExportQuery(store::Statement statement, bool dated)
    : st_(std::make_unique<store::Statement>(std::move(statement))), dated_(dated), hasRow_(st_->step()) {}

ExportQuery::~ExportQuery() = default;

void ExportQuery::appendLineAndStep(std::string& out) {
    const int columns = st_->columnCount();
    for (int c = 0; c < columns; ++c) {
        if (c) out += '\t';
        const store::Value v = st_->value(c);
        // Only a dated query turns its first column into a date. The food list is not dated, so
        // its Description is written as text.
        appendField(out, c == 0 && dated_ ? dateField(v) : exportField(v));
    }
    out += "\r\n";
    // The row is written before the step, because the step moves st_ to the next row or past the
    // end.
    hasRow_ = st_->step();
}

std::string exportText(const ExportTable& table) {
    std::string out;
    // The whole text is built in memory, with no flushing.
    writeLines(table, out, [] {});
    return out;
}

void writeExportFile(const std::filesystem::path& file, const std::string& text) {
    // The check happens before the writer opens anything.
    store::checkReplaceable(file);
    store::NewFileWriter out(file);
    out.append(text);
    // Again: the name may have been given another file while this one was written.
    store::checkReplaceable(file);
    // The commit comes only after both checks.
    out.commit(true);
}

void writeExportFile(const std::filesystem::path& file, const ExportTable& table) {
    store::checkReplaceable(file);
    store::NewFileWriter out(file);
    // Lines go straight into the writer's buffer, and it flushes whenever that buffer is full.
    writeLines(table, out.buffer(), [&out] { out.flushIfFull(); });
    store::checkReplaceable(file);
    out.commit(true);
}

bool runExport(ExportKind kind, const ExportTarget& target, const std::function<ExportTable()>& build,
               base::Messages& messages, ExportProgress* progress) {
    // A declined question returns false before anything is built.
    if (!messages.ask(exportConfirmation(kind, target))) return false;
    bool shown = false;
    std::string note;
    try {
        const ExportTable table = build();
        note = table.note;
        // The emptiness check applies only to kinds with an empty text; the average and progress
        // exports are written even without rows.
        if (table.empty() && exportTexts(kind).emptyTable) {
            messages.inform(exportEmpty(kind, target));
            return false;
        }
        if (progress) {
            progress->begin();
            // shown makes sure a failed write closes the progress display once, and only if it was
            // opened.
            shown = true;
        }
        writeExportFile(target.file(kind), table);
        if (progress) {
            progress->written();
            progress->end();
            shown = false;
        }
    } catch (const store::ReplacementRefused& refused) {
        base::logCause(refused);
        if (shown) progress->end();
        // A refused replacement shows its own message. Any other failure, whether in building or
        // writing, shows the kind's generic error.
        messages.warn(refused.what());
        return false;
    } catch (const std::exception& cause) {
        base::logCause(cause);
        if (shown) progress->end();
        messages.warn(exportTexts(kind).error);
        return false;
    }
    // The note about unreadable dates, if any, follows the done message after a blank line.
    messages.inform(exportDone(kind, target) + (note.empty() ? "" : "\n\n" + note + "."));
    return true;
}

ExportTable intakeAllExport(store::Database& db, int dayFrom, int dayTo, bool metric) {
    ExportTable t;
    t.header = {"Intake_Date", "Description", "GL", metric ? "kJ" : "Kcal"};
    std::vector<double> factors;
    // In metric the Kcal column is multiplied by the kJ factor, bound as ?3.
    std::string sql = std::string("SELECT LoginDate, Description, GL_g, ") +
                      (metric ? converted("Kcal", '*', units::kKjPerKcal, factors) : "Kcal");
    for (const auto& c : carbToManganese()) {
        t.header.push_back(c.header);
        sql += ", " + c.field;
    }
    // The portion columns follow the nutrients, in the header and in the SELECT alike.
    for (const char* c : {"Portion", "PortionSize", "PortionSize_g"}) {
        t.header.push_back(c);
        sql += std::string(", ") + c;
    }
    sql += " FROM UserIntakeTracking WHERE LoginDate >= ?1 AND LoginDate <= ?2 ORDER BY LoginDate, RecNo";
    t.query = queryRows(db, sql, dayFrom, dayTo, factors);
    t.note = unreadableDatesNote(unreadableDates(db, HistoryKind::Intake));
    return t;
}

namespace {

// A day's total as the daily export's own query adds it up, in floating point, and multiplied
// by `factor`: the engine adds whole numbers exactly and gives a whole number, which as a
// double is the same sum while it is exactly one. Nothing for a value that query would not
// give (a whole number beyond that range, a text).
std::optional<store::Value> summedReal(const store::Value& v, double factor) {
    // Every whole number from -2^53 to 2^53 is exact as a double.
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    if (std::holds_alternative<std::monostate>(v)) return v;
    // A real passes through, multiplied only when the factor is not 1.
    if (const auto* d = std::get_if<double>(&v)) return factor == 1 ? *d : *d * factor;
    if (const auto* i = std::get_if<std::int64_t>(&v); i && *i >= -kExact && *i <= kExact)
        return factor == 1 ? static_cast<double>(*i) : static_cast<double>(*i) * factor;
    return std::nullopt;
}

// The daily export's rows from the daily totals kept beside the intake rows, checked against
// them first: the same fields the rows' query gives, without reading every row. False when the
// totals cannot be used; `t` then has no rows.
bool dailyRowsFromTotals(store::Database& db, int dayFrom, int dayTo, bool metric, ExportTable& t) {
    // The totals' columns: LoginDate, the nutrient set from energy on, then the glycemic load.
    const int glycemicLoad = static_cast<int>(nu::kNutrientCount) + 1;
    // Once one value cannot match, the later days are skipped and every row already built is
    // dropped.
    bool exact = true;
    const bool read = store::readCheckedIntakeTotals(db, dayFrom, dayTo, [&](const store::Statement& day) {
        if (!exact) return;
        std::vector<std::string> row{dateField(day.value(0))};
        row.reserve(nu::kNutrientCount + 2);
        const auto add = [&](int column, double factor) {
            const auto v = summedReal(day.value(column), factor);
            if (!v) exact = false;
            row.push_back(v ? exportField(*v) : std::string());
        };
        // The order here matches the header: energy (column 1, in kJ for metric), then the
        // glycemic load, then nutrient n from column n + 1.
        add(1, metric ? units::kKjPerKcal : 1);
        add(glycemicLoad, 1);
        for (std::size_t n = nu::Carbohydrate; n < nu::kNutrientCount; ++n) add(static_cast<int>(n) + 1, 1);
        t.rows.push_back(std::move(row));
    });
    // A failed check or an inexact value makes the caller fall back to its SUM query.
    if (read && exact) return true;
    t.rows.clear();
    return false;
}

} // namespace

ExportTable intakeDailyExport(store::Database& db, int dayFrom, int dayTo, bool metric) {
    ExportTable t;
    t.header = {"Intake_Date", metric ? "kJ" : "Kcal", "GL"};
    for (const auto& c : carbToManganese()) t.header.push_back(c.header);
    // The note is set before either path, so it holds for both.
    t.note = unreadableDatesNote(unreadableDates(db, HistoryKind::Intake));
    if (dailyRowsFromTotals(db, dayFrom, dayTo, metric, t)) return t;
    // Each value is added as a floating-point number: whole numbers too large to add up give an
    // infinite sum (an empty field), never a failed export; a day without any value stays empty.
    const auto sum = [](const std::string& field) { return "SUM(" + field + " * 1.0)"; };
    std::vector<double> factors;
    std::string sql = std::string("SELECT LoginDate, ") +
                      (metric ? converted(sum("Kcal"), '*', units::kKjPerKcal, factors) : sum("Kcal")) + ", " +
                      sum("GL_g");
    for (const auto& c : carbToManganese()) sql += ", " + sum(c.field);
    // GROUP BY gives one line per day.
    sql += " FROM UserIntakeTracking WHERE LoginDate >= ?1 AND LoginDate <= ?2 GROUP BY LoginDate ORDER BY LoginDate";
    t.query = queryRows(db, sql, dayFrom, dayTo, factors);
    return t;
}

ExportTable intakeAverageExport(const std::string& userName, const HistoryPeriod& period, const IntakeFields& fields,
                                bool metric) {
    ExportTable t;
    t.header = {"Name", "Start_Date", "End_Date", metric ? "kJ" : "Kcal", "GL"};
    // The single row comes from values computed by the caller; there is no query.
    std::vector<std::string> row{userName, base::formatDate(period.dateFrom(), base::DateStyle::DayMonYear),
                                 base::formatDate(period.dateTo(), base::DateStyle::DayMonYear), fields.energy,
                                 fields.glycemicLoad};
    for (std::size_t n = nu::Carbohydrate; n < nu::kNutrientCount; ++n) {
        // The header takes position n - Carbohydrate in carbToManganese, while the field takes
        // index n of the caller's nutrient array.
        t.header.push_back(carbToManganese()[n - nu::Carbohydrate].header);
        row.push_back(fields.nutrients[n]);
    }
    t.rows.push_back(std::move(row));
    return t;
}

std::vector<std::string> bodyStateHeader(const BodyUnits& units) {
    std::vector<std::string> out;
    // The factors are thrown away; only the headers are used.
    std::vector<double> factors;
    for (const auto& c : bodyColumns(units, factors)) out.push_back(c.header);
    return out;
}

ExportTable bodyStateAllExport(store::Database& db, int dayFrom, int dayTo, const BodyUnits& units) {
    ExportTable t;
    t.header = {"BodyState_Date", "Age"};
    // LoginDate and Age come first, matching the first two header names.
    std::string sql = "SELECT LoginDate, Age";
    std::vector<double> factors;
    for (const auto& c : bodyColumns(units, factors)) {
        t.header.push_back(c.header);
        sql += ", " + c.sql;
    }
    sql += " FROM UserWeightMeasureTracking WHERE LoginDate >= ?1 AND LoginDate <= ?2 ORDER BY LoginDate, RecNo";
    // The factors collected by bodyColumns are bound in the order their expressions appear.
    t.query = queryRows(db, sql, dayFrom, dayTo, factors);
    t.note = unreadableDatesNote(unreadableDates(db, HistoryKind::BodyState));
    return t;
}

ExportTable bodyStateProgressExport(const std::string& userName, const HistoryPeriod& period,
                                    const BodyStateProgress& p, const BodyUnits& u) {
    using PV = ProfileValue;
    ExportTable t;
    t.header = {"Name", "Start_End_Date", "Age"};
    // The header comes from bodyStateHeader, so its units follow the same settings as the detailed
    // export.
    for (std::string h : bodyStateHeader(u)) {
        // The glucose columns have names of their own here.
        if (h.starts_with("Gluc")) {
            for (auto [from, to] : {std::pair{"GlucFast", "GlucoseFast"}, std::pair{"GlucMeal", "GlucoseMeal"},
                                    std::pair{"GlucExer", "GlucoseExercise"}})
                if (h.starts_with(from)) h = to + h.substr(std::char_traits<char>::length(from));
        }
        t.header.push_back(h);
    }
    auto line = [&](const std::optional<BodyStateRecord>& record, int periodDay,
                    const std::map<ProfileValue, std::string>& fields) {
        BodyStateRecord r;
        // A missing record leaves a default one, and the date then falls back to the period's own
        // day.
        if (record) r = *record;
        const double height = r[PV::Height];
        std::vector<std::string> row{userName, base::formatDay(record ? record->day : periodDay, base::DateStyle::DayMonYear),
                                     base::fixed(r[PV::Age], 0),
                                     u.metric ? base::fixed(height, 2) : base::fixed(units::metresToInches(height), 1)};
        for (PV v : bodyStateExportOrder()) {
            // Height is already in the row; each other value comes from the caller's fields, and a
            // missing one stays empty.
            if (v == PV::Height) continue;
            const auto f = fields.find(v);
            row.push_back(f == fields.end() ? std::string() : f->second);
        }
        t.rows.push_back(std::move(row));
    };
    // There are two rows: the first record of the period, then the last.
    line(p.first, period.dayFrom, p.startFields);
    line(p.last, period.dayTo, p.endFields);
    return t;
}

ExportTable customFoodListExport(store::Database& db) {
    ExportTable t;
    // The list's own fields from Description to Portion_g, as the file names them.
    for (const auto& f : store::userTable("UserFoods").fields)
        if (f.name != "RecNo" && f.name != "NDB_No" && f.name != "Composition") t.header.push_back(f.name);
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < t.header.size(); ++i) sql += (i ? ", " : "") + t.header[i];
    // NDB_No = 0 picks the items captured in Kestrova itself, as the question tells the user.
    sql += " FROM  UserFoods WHERE NDB_No = 0 ORDER BY Description";
    // The query is not dated and has no parameters, because the list has no period.
    t.query = std::make_shared<ExportQuery>(db.prepare(sql), false);
    return t;
}

} // namespace kestrova::history
