#include "history/Exports.h"

#include "base/Messages.h"
#include "base/Numbers.h"
#include "store/Database.h"
#include "store/SafeFiles.h"
#include "store/UserSchema.h"

#include <charconv>
#include <cmath>

namespace kestrova::history {

namespace nu = nutrition;

namespace {

constexpr const char* kOverwrite = "user found in this location will be OVERWRITTEN without prompting.";
constexpr const char* kOverwriteSameUser = "the same user found in this location will be OVERWRITTEN without prompting.";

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
    std::string field;
    std::string header;
};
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

std::string dateField(const store::Value& v) {
    if (std::holds_alternative<std::monostate>(v)) return {};
    const double day = std::holds_alternative<std::int64_t>(v) ? static_cast<double>(std::get<std::int64_t>(v))
                       : std::holds_alternative<double>(v)     ? std::get<double>(v)
                                                               : std::nan("");
    if (!std::isfinite(day)) return exportField(v);
    return base::formatDay(day, base::DateStyle::DayMonYear);
}

// A field as the file holds it: a TAB, CR or LF would split its line or column, so it is
// written as a blank.
void appendField(std::string& out, std::string_view field) {
    for (char c : field) out += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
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
// engine gives them.
std::shared_ptr<ExportQuery> queryRows(store::Database& db, const std::string& sql, int dayFrom, int dayTo) {
    store::Statement st = db.prepare(sql);
    st.bind(1, dayFrom).bind(2, dayTo);
    return std::make_shared<ExportQuery>(std::move(st), true);
}

// Every line of a table, the query's as they are read, handed to `sink` a piece at a time.
template <typename Sink>
void writeLines(const ExportTable& table, std::string& piece, Sink&& sink) {
    appendLine(piece, table.header);
    for (const auto& row : table.rows) {
        appendLine(piece, row);
        sink();
    }
    if (table.query)
        while (table.query->hasRow()) {
            table.query->appendLineAndStep(piece);
            sink();
        }
}

// A column of the detailed body state export: its header and the expression that gives its
// value in the unit settings.
struct BodyColumn {
    std::string header;
    std::string sql;
};

std::vector<BodyColumn> bodyColumns(const BodyUnits& u) {
    using PV = ProfileValue;
    std::vector<BodyColumn> out;
    for (PV v : bodyStateExportOrder()) {
        const std::string field = users::valueDef(v).column;
        const std::string stem = fieldStem(v);
        const users::Conversion c = users::valueDef(v).conversion;
        BodyColumn col{field, field};
        switch (v) {
        case PV::Height:
            if (!u.metric) col = {"Height_in", "(Height_m * 39.37)"};
            break;
        case PV::BodyFat: col.header = "BodyFat_percent"; break;
        case PV::BPUpper: col.header = "BP_Systolic"; break;
        case PV::BPLower: col.header = "BP_Diastolic"; break;
        case PV::HR: col.header = "HeartRate_bpm "; break;   // the trailing blank is the header's
        case PV::CholTri:
            col = u.mmol ? BodyColumn{"Triglyceride_mmol", "(CholTri_mg / 88.57)"} : BodyColumn{"Triglyceride_mg", field};
            break;
        case PV::VO2max: col.header = "VO2Max"; break;
        case PV::MaxPushups: col.header = "Max_Pushups"; break;
        case PV::MaxSitups: col.header = "Max_Situps"; break;
        case PV::MaxSquats: col.header = "Max_Squats"; break;
        case PV::AnaerobicReps: col.header = "AnaerobicUnits"; break;
        case PV::RM1BenchPress:
        case PV::RM1LegPress: {
            const std::string name = v == PV::RM1BenchPress ? "OneRMBenchPress" : "OneRMLegPress";
            col = u.metric ? BodyColumn{name + "_kg", field} : BodyColumn{name + "_lbs", "(" + field + " * 2.20462)"};
            break;
        }
        default:
            if (c == users::Conversion::Mass && !u.metric) col = {stem + "_lbs", "(" + field + " * 2.20462)"};
            if (c == users::Conversion::Length && !u.metric) col = {stem + "_in", "(" + field + " / 2.54)"};
            if (c == users::Conversion::Cholesterol && u.mmol) col = {stem + "_mmol", "(" + field + " / 38.67)"};
            if (c == users::Conversion::Glucose && u.mmol) col = {stem + "_mmol", "(" + field + " / 18.00)"};
            break;
        }
        out.push_back(col);
    }
    return out;
}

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
    return location / (name + exportTexts(kind).suffix);
}

std::string exportConfirmation(ExportKind kind, const ExportTarget& t) {
    const ExportTexts& x = exportTexts(kind);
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
               "Do you wish to continue?";
    return std::string(x.intro) + base::upper(t.userName) + "\n" +
           "will be exported into a tab-delimited text file. This text file can afterwards" + "\n" +
           "directly be imported into spreadsheet and database application software " + "\n" +
           "such as Microsoft Excel or Access." + "\n" + "\n" + "This exported file will be named " +
           t.file(kind).filename().string() + "\n" +
           "and created in your default user file location which currently is set at" + "\n" + t.location.string() +
           "." + "\n" + "\n" + x.note1 + "\n" + x.note2 + "\n" + "\n" + "Do you wish to continue?";
}

std::string exportDone(ExportKind kind, const ExportTarget& t) {
    return std::string(exportTexts(kind).done) + base::upper(t.userName) + "\n" +
           "successfully exported to tab-delimited text file" + "\n" + t.file(kind).filename().string() + "\n" +
           "which can be found in your default user file location" + "\n" + t.location.string() + ".";
}

std::string exportEmpty(ExportKind kind, const ExportTarget& t) {
    const char* start = exportTexts(kind).emptyTable;
    if (kind == ExportKind::CustomFoodList)
        return std::string(start) + base::upper(t.userName) + "." + "\n" + "There is nothing to export.";
    return std::string(start ? start : "") + base::upper(t.userName) + "\n" + "is empty. There is nothing to export.";
}

std::string exportField(const store::Value& v) {
    if (std::holds_alternative<std::monostate>(v)) return {};
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    const double d = std::get<double>(v);
    if (!std::isfinite(d)) return {};
    if (d == 0) return "0";
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    if (s.find('e') == std::string::npos) return s;
    // Very large or very small: the same digits written out.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(d))));
    const int decimals = std::max(0, 14 - exponent);
    r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, decimals);
    return trimZeros(std::string(buf, r.ptr));
}

ExportQuery::ExportQuery(store::Statement statement, bool dated)
    : st_(std::move(statement)), dated_(dated), hasRow_(st_.step()) {}

void ExportQuery::appendLineAndStep(std::string& out) {
    const int columns = st_.columnCount();
    for (int c = 0; c < columns; ++c) {
        if (c) out += '\t';
        const store::Value v = st_.value(c);
        appendField(out, c == 0 && dated_ ? dateField(v) : exportField(v));
    }
    out += "\r\n";
    hasRow_ = st_.step();
}

std::string exportText(const ExportTable& table) {
    std::string out;
    writeLines(table, out, [] {});
    return out;
}

void writeExportFile(const std::filesystem::path& file, const std::string& text) { store::writeWholeFile(file, text); }

void writeExportFile(const std::filesystem::path& file, const ExportTable& table) {
    store::NewFileWriter out(file);
    writeLines(table, out.buffer(), [&out] { out.flushIfFull(); });
    out.commit(true);
}

bool runExport(ExportKind kind, const ExportTarget& target, const std::function<ExportTable()>& build,
               base::Messages& messages, ExportProgress* progress) {
    if (!messages.ask(exportConfirmation(kind, target))) return false;
    bool shown = false;
    try {
        const ExportTable table = build();
        if (table.empty() && exportTexts(kind).emptyTable) {
            messages.inform(exportEmpty(kind, target));
            return false;
        }
        if (progress) {
            progress->begin();
            shown = true;
        }
        writeExportFile(target.file(kind), table);
        if (progress) {
            progress->written();
            progress->end();
            shown = false;
        }
    } catch (const std::exception&) {
        if (shown) progress->end();
        messages.warn(exportTexts(kind).error);
        return false;
    }
    messages.inform(exportDone(kind, target));
    return true;
}

ExportTable intakeAllExport(store::Database& db, int dayFrom, int dayTo, bool metric) {
    ExportTable t;
    t.header = {"Intake_Date", "Description", "GL", metric ? "kJ" : "Kcal"};
    std::string sql = std::string("SELECT LoginDate, Description, GL_g, ") + (metric ? "(Kcal * 4.2)" : "Kcal");
    for (const auto& c : carbToManganese()) {
        t.header.push_back(c.header);
        sql += ", " + c.field;
    }
    for (const char* c : {"Portion", "PortionSize", "PortionSize_g"}) {
        t.header.push_back(c);
        sql += std::string(", ") + c;
    }
    sql += " FROM UserIntakeTracking WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate, RecNo";
    t.query = queryRows(db, sql, dayFrom, dayTo);
    return t;
}

ExportTable intakeDailyExport(store::Database& db, int dayFrom, int dayTo, bool metric) {
    ExportTable t;
    t.header = {"Intake_Date", metric ? "kJ" : "Kcal", "GL"};
    std::string sql = std::string("SELECT LoginDate, ") + (metric ? "(SUM(Kcal))*4.2" : "SUM(Kcal)") + ", SUM(GL_g)";
    for (const auto& c : carbToManganese()) {
        t.header.push_back(c.header);
        sql += ", SUM(" + c.field + ")";
    }
    sql += " FROM UserIntakeTracking WHERE LoginDate >= ? AND LoginDate <= ? GROUP BY LoginDate ORDER BY LoginDate";
    t.query = queryRows(db, sql, dayFrom, dayTo);
    return t;
}

ExportTable intakeAverageExport(const std::string& userName, const HistoryPeriod& period, const IntakeFields& fields,
                                bool metric) {
    ExportTable t;
    t.header = {"Name", "Start_Date", "End_Date", metric ? "kJ" : "Kcal", "GL"};
    std::vector<std::string> row{userName, base::formatDate(period.dateFrom(), base::DateStyle::DayMonYear),
                                 base::formatDate(period.dateTo(), base::DateStyle::DayMonYear), fields.energy,
                                 fields.glycemicLoad};
    for (std::size_t n = nu::Carbohydrate; n < nu::kNutrientCount; ++n) {
        t.header.push_back(carbToManganese()[n - nu::Carbohydrate].header);
        row.push_back(fields.nutrients[n]);
    }
    t.rows.push_back(std::move(row));
    return t;
}

std::vector<std::string> bodyStateHeader(const BodyUnits& units) {
    std::vector<std::string> out;
    for (const auto& c : bodyColumns(units)) out.push_back(c.header);
    return out;
}

ExportTable bodyStateAllExport(store::Database& db, int dayFrom, int dayTo, const BodyUnits& units) {
    ExportTable t;
    t.header = {"BodyState_Date", "Age"};
    std::string sql = "SELECT LoginDate, Age";
    for (const auto& c : bodyColumns(units)) {
        t.header.push_back(c.header);
        sql += ", " + c.sql;
    }
    sql += " FROM UserWeightMeasureTracking WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate, RecNo";
    t.query = queryRows(db, sql, dayFrom, dayTo);
    return t;
}

ExportTable bodyStateProgressExport(const std::string& userName, const HistoryPeriod& period,
                                    const BodyStateProgress& p, const BodyUnits& units) {
    using PV = ProfileValue;
    ExportTable t;
    t.header = {"Name", "Start_End_Date", "Age"};
    for (std::string h : bodyStateHeader(units)) {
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
        if (record) r = *record;
        const double height = r[PV::Height];
        std::vector<std::string> row{userName, base::formatDay(record ? record->day : periodDay, base::DateStyle::DayMonYear),
                                     base::fixed(r[PV::Age], 0),
                                     units.metric ? base::fixed(height, 2) : base::fixed(height / 0.0254, 1)};
        for (PV v : bodyStateExportOrder()) {
            if (v == PV::Height) continue;
            const auto f = fields.find(v);
            row.push_back(f == fields.end() ? std::string() : f->second);
        }
        t.rows.push_back(std::move(row));
    };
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
    sql += " FROM  UserFoods WHERE NDB_No = 0 ORDER BY Description";
    t.query = std::make_shared<ExportQuery>(db.prepare(sql), false);
    return t;
}

} // namespace kestrova::history
