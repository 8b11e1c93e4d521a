#include "store/UserFileConversion.h"

#include "base/Messages.h"
#include "store/Database.h"
#include "store/ExternalFile.h"
#include "store/UserSchema.h"

#include <cctype>
#include <functional>
#include <map>

namespace kestrova::store {

namespace {

// The file's tables and fields as the steps change them, so later steps see earlier ones.
class SchemaModel {
public:
    explicit SchemaModel(Database& db) {
        for (const auto& t : db.tableNames()) tables_[lower(t)] = db.columns(t);
    }
    bool hasTable(const std::string& t) const { return tables_.count(lower(t)) != 0; }
    bool hasField(const std::string& t, const std::string& f) const {
        auto it = tables_.find(lower(t));
        if (it == tables_.end()) return false;
        for (const auto& c : it->second)
            if (sameName(c.name, f)) return true;
        return false;
    }
    std::vector<ColumnInfo> columns(const std::string& t) const {
        auto it = tables_.find(lower(t));
        return it == tables_.end() ? std::vector<ColumnInfo>{} : it->second;
    }
    void setColumns(const std::string& t, std::vector<ColumnInfo> cols) { tables_[lower(t)] = std::move(cols); }
    void addField(const std::string& t, const std::string& f, const std::string& type) {
        tables_[lower(t)].push_back({f, type});
    }

private:
    static std::string lower(std::string s) {
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    std::map<std::string, std::vector<ColumnInfo>> tables_;
};

struct Step {
    std::string description;
    std::function<void(Database&)> apply;
};

Step executeStep(std::string sql) {
    return {sql, [sql](Database& db) { db.executeScript(sql); }};
}

// SQLite of this engine cannot drop a column: the table is rebuilt without it, rows kept.
// Known fields take the declared type of the current layout (the name keys become TEXT(40)).
Step dropColumnStep(SchemaModel& model, const std::string& table, const std::string& column) {
    const TableDef& current = userTable(table);
    std::vector<ColumnInfo> kept;
    for (const auto& c : model.columns(table)) {
        if (sameName(c.name, column)) continue;
        ColumnInfo k = c;
        for (const auto& f : current.fields)
            if (sameName(f.name, c.name)) k.declaredType = f.type;
        kept.push_back(k);
    }
    model.setColumns(table, kept);
    std::string createCols, names;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i) {
            createCols += ", ";
            names += ", ";
        }
        createCols += quoteIdentifier(kept[i].name) + " " + kept[i].declaredType;
        names += quoteIdentifier(kept[i].name);
    }
    const std::string tmp = "kestrova_rebuild_" + table;
    const std::string sql = "CREATE TABLE " + tmp + " ( " + createCols + " );\n" +
                            "INSERT INTO " + tmp + " (" + names + ") SELECT " + names + " FROM " +
                            quoteIdentifier(table) + ";\n" + "DROP TABLE " + quoteIdentifier(table) + ";\n" +
                            "ALTER TABLE " + tmp + " RENAME TO " + table + ";";
    return {"ALTER TABLE " + table + " DROP COLUMN " + column, [sql](Database& db) { db.executeScript(sql); }};
}

std::vector<Step> planSteps(Database& db) {
    SchemaModel model(db);
    std::vector<Step> steps;

    for (const char* t : {"UserRecipeName", "UserActivityPlan", "UserActivityTracking", "UserActivityWeekName"}) {
        if (!model.hasTable(t)) {
            const TableDef& def = userTable(t);
            steps.push_back(executeStep(def.createSql));
            std::vector<ColumnInfo> cols;
            for (const auto& f : def.fields) cols.push_back({f.name, f.type});
            model.setColumns(t, cols);
        }
    }

    // Old name tables carried a separate name column beside their key. Widening the keys
    // to TEXT(40) changes nothing this engine stores, so only the drop is a statement.
    const std::pair<const char*, const char*> nameColumns[] = {
        {"UserMenuName", "MenuName"}, {"UserActivityWeekName", "WeekName"}, {"UserRecipeName", "RecipeName"}};
    for (const auto& [table, column] : nameColumns)
        if (model.hasField(table, column)) steps.push_back(dropColumnStep(model, table, column));

    auto addField = [&](const std::string& table, const std::string& field, const std::string& type) {
        if (model.hasField(table, field)) return;
        steps.push_back(executeStep("ALTER TABLE " + table + " ADD " + field + " " + type));
        model.addField(table, field, type);
    };
    if (!model.hasField("UserMenuName", "MenuDate")) {
        addField("UserMenuName", "MenuDate", "DATETIME");
        addField("UserMenuName", "IgnoreDate", "INTEGER");
    }
    addField("UserMenuName", "MenuMethod", "MEMO");

    // Added fields, in the order of the current layout's history.
    auto typeOf = [](const std::string& table, const std::string& field) {
        for (const auto& f : userTable(table).fields)
            if (sameName(f.name, field)) return f.type;
        return std::string("FLOAT");
    };
    const std::vector<std::string> bodyFields = {
        "BPUpper", "BPLower", "HR", "CholTotal_mg", "CholHDL_mg", "CholLDL_mg", "CholTri_mg", "GlucFast_mg",
        "GlucMeal_mg", "GlucExer_mg", "VO2max", "RM1BenchPress_kg", "RM1LegPress_kg", "MaxPushups", "MaxSitups",
        "MaxSquats", "FlexShoulder_cm", "FlexTrunk_cm", "FlexHam_cm", "FlexGroin_cm", "FlexCalf_cm", "SpeedTime",
        "AnaerobicReps", "VertJump_cm", "LongJump_cm", "AgilityTime"};
    for (const auto& f : bodyFields) addField("UserPersonalInfo", f, typeOf("UserPersonalInfo", f));
    for (const char* f : {"Display_Nutri", "Display_Measure", "Display_Cardio", "Display_Chol", "Display_Gluc",
                          "Display_Fitness"})
        addField("UserPersonalInfo", f, "INTEGER");
    for (const char* f : {"GI", "NDB_No", "VitD_100g", "EPA_100g", "DHA_100g", "AA_100g", "LA_100g", "ALA_100g"})
        addField("UserFoods", f, typeOf("UserFoods", f));
    for (const char* t : {"UserIntakeTracking", "UserFoodComposition", "UserFoodMenu"})
        for (const char* f : {"GL_g", "VitD_mcg", "EPA_g", "DHA_g", "AA_g", "LA_g", "ALA_g"}) addField(t, f, "FLOAT");
    for (const auto& f : bodyFields) addField("UserWeightMeasureTracking", f, typeOf("UserWeightMeasureTracking", f));
    addField("UserActivityPlan", "Instructions", "MEMO");
    addField("UserActivityTracking", "Workload_kg", "FLOAT");
    return steps;
}

} // namespace

std::vector<std::string> plannedConversion(Database& db) {
    std::vector<std::string> out;
    for (const auto& s : planSteps(db)) out.push_back(s.description);
    return out;
}

ConversionResult convertUserFileQuiet(const std::filesystem::path& file) {
    ConversionResult result;
    if (ExternalCheck check = checkExternalFile(file); !check.ok) {
        result.error = check.problem;
        return result;
    }
    try {
        Database db = Database::open(file, OpenMode::ReadWrite);
        std::vector<Step> steps = planSteps(db);
        if (steps.empty()) {
            result.ok = true;
            return result;
        }
        Transaction tx(db);
        for (const auto& s : steps) s.apply(db);
        tx.commit();
        for (const auto& s : steps) result.steps.push_back(s.description);
        result.ok = true;
    } catch (const std::exception& e) {
        result.ok = false;
        result.steps.clear();
        result.error = e.what();
    }
    return result;
}

bool convertUserFile(const std::filesystem::path& file, base::Messages& messages) {
    ConversionResult r = convertUserFileQuiet(file);
    if (!r.ok) {
        messages.warn(kConversionFailedWarning);
        return false;
    }
    if (!r.steps.empty()) messages.inform(kConvertedMessage);
    return true;
}

} // namespace kestrova::store
