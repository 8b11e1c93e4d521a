#include "history/Exports.h"

#include "base/Messages.h"
#include "base/Numbers.h"
#include "store/Database.h"
#include "store/SafeFiles.h"

#include <charconv>
#include <cmath>
#include <fstream>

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

// Rows of a query: the first column a date, the others as the engine gives them.
std::vector<std::vector<std::string>> queryRows(store::Database& db, const std::string& sql, int dayFrom, int dayTo) {
    store::Statement st = db.prepare(sql);
    st.bind(1, dayFrom).bind(2, dayTo);
    std::vector<std::vector<std::string>> rows;
    const int columns = st.columnCount();
    while (st.step()) {
        std::vector<std::string> row;
        row.reserve(static_cast<std::size_t>(columns));
        row.push_back(dateField(st.value(0)));
        for (int c = 1; c < columns; ++c) row.push_back(exportField(st.value(c)));
        rows.push_back(std::move(row));
    }
    return rows;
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

std::string exportText(const ExportTable& table) {
    std::string out;
    auto line = [&out](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) out += '\t';
            for (char c : fields[i]) out += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
        }
        out += "\r\n";
    };
    line(table.header);
    for (const auto& row : table.rows) line(row);
    return out;
}

void writeExportFile(const std::filesystem::path& file, const std::string& text) {
    store::TempFile temp(file);
    {
        std::ofstream out(temp.path(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) throw store::DbError("cannot write " + temp.path().string());
    }
    temp.commit(file, true);
}

bool runExport(ExportKind kind, const ExportTarget& target, const std::function<ExportTable()>& build,
               base::Messages& messages, ExportProgress* progress) {
    if (!messages.ask(exportConfirmation(kind, target))) return false;
    bool shown = false;
    try {
        const ExportTable table = build();
        if (table.rows.empty() && exportTexts(kind).emptyTable) {
            messages.inform(exportEmpty(kind, target));
            return false;
        }
        if (progress) {
            progress->begin();
            shown = true;
        }
        writeExportFile(target.file(kind), exportText(table));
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
    t.rows = queryRows(db, sql, dayFrom, dayTo);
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
    t.rows = queryRows(db, sql, dayFrom, dayTo);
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

} // namespace kestrova::history
