#include "store/UserFileConversion.h"

#include "base/Messages.h"
#include "base/Numbers.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"
#include "store/UserFile.h"
#include "store/UserIndexes.h"
#include "store/UserSchema.h"

#include <cctype>
#include <algorithm>
#include <functional>
#include <map>

namespace kestrova::store {

namespace {

// The file's tables and fields as the steps change them, so later steps see earlier ones.
// Names read from the file are only ever compared with the program's own names.
class SchemaModel {
public:
    explicit SchemaModel(Database& db) {
        for (const auto& t : db.tableNames()) {
            std::vector<std::string> names;
            for (auto& c : db.columns(t)) {
                names.push_back(std::move(c.name));
                types_[key(t, names.back())] = c.declaredType;
            }
            tables_[base::lowerAscii(t)] = std::move(names);
        }
    }
    bool hasTable(const std::string& t) const { return tables_.count(base::lowerAscii(t)) != 0; }
    bool hasField(const std::string& t, const std::string& f) const {
        auto it = tables_.find(base::lowerAscii(t));
        if (it == tables_.end()) return false;
        for (const auto& c : it->second)
            if (sameName(c, f)) return true;
        return false;
    }
    // The declared type as the file states it, for comparison only.
    std::string declaredType(const std::string& t, const std::string& f) const {
        auto it = types_.find(key(t, f));
        return it == types_.end() ? std::string() : it->second;
    }
    void setFields(const std::string& t, const std::vector<FieldDef>& fields) {
        std::vector<std::string> names;
        for (const auto& f : fields) {
            names.push_back(f.name);
            types_[key(t, f.name)] = f.type;
        }
        tables_[base::lowerAscii(t)] = std::move(names);
    }
    void addField(const std::string& t, const std::string& f, const std::string& type) {
        tables_[base::lowerAscii(t)].push_back(f);
        types_[key(t, f)] = type;
    }

private:
    static std::string key(const std::string& t, const std::string& f) { return base::lowerAscii(t) + "." + base::lowerAscii(f); }
    std::map<std::string, std::vector<std::string>> tables_;
    std::map<std::string, std::string> types_;
};

struct Step {
    std::string description;
    std::function<void(Database&)> apply;
};

// A statement of the program's own text.
Step executeStep(std::string sql) {
    return {sql, [sql](Database& db) { db.executeScript(sql); }};
}

// Rebuilds a table in the current layout, keeping its rows: every field of the program's
// own definition with its declared type (so the name keys take TEXT(40)), filled from the
// fields of the same name the file has; fields the program does not know are not kept. This
// engine cannot drop a column or change a declared type otherwise.
Step rebuildStep(SchemaModel& model, const std::string& table, std::string description) {
    const TableDef& def = userTable(table);
    std::string kept;
    for (const auto& f : def.fields)
        if (model.hasField(table, f.name)) kept += (kept.empty() ? "" : ", ") + f.name;
    model.setFields(table, def.fields);
    const std::string tmp = "kestrova_rebuild";
    std::string create = def.createSql;
    create.replace(create.find(def.name), def.name.size(), tmp);
    const std::string sql = "DROP TABLE IF EXISTS " + tmp + ";\n" + create + ";\n" + "INSERT INTO " + tmp + " (" +
                            kept + ") SELECT " + kept + " FROM " + def.name + ";\n" + "DROP TABLE " + def.name +
                            ";\n" + "ALTER TABLE " + tmp + " RENAME TO " + def.name + ";";
    return {std::move(description), [sql](Database& db) { db.executeScript(sql); }};
}

// A name key that an earlier conversion left with a numeric type held names such as "007"
// as the number 7, which the rebuild made the text "7". Where no name is that text and exactly
// one name of the name table reads as that number, the row gets its name back.
Step restoreNamesStep(const std::string& items, const std::string& names, const std::string& key) {
    const std::string sameNumber = "n." + key + " GLOB '[0-9]*' AND CAST(n." + key + " AS INTEGER) = CAST(" + items +
                                   "." + key + " AS INTEGER)";
    const std::string sql = "UPDATE " + items + " SET " + key + " = (SELECT n." + key + " FROM " + names + " n WHERE " +
                            sameNumber + ") WHERE " + key + " GLOB '[0-9]*' AND NOT EXISTS (SELECT 1 FROM " + names +
                            " n WHERE n." + key + " = " + items + "." + key + ") AND (SELECT count(*) FROM " + names +
                            " n WHERE " + sameNumber + ") = 1";
    return {"restore the names in " + items + "." + key, [sql](Database& db) { db.executeScript(sql); }};
}

// Body fields of the first layout; the others came later.
bool originalBodyField(const std::string& name) {
    return name == "BodyFat" || (name.ends_with("_cm") && !name.starts_with("Flex") && name != "VertJump_cm" &&
                                 name != "LongJump_cm");
}

std::string fieldType(const std::string& table, const std::string& field) {
    for (const auto& f : userTable(table).fields)
        if (sameName(f.name, field)) return f.type;
    throw DbError("no field " + field + " in " + table);
}

// The name tables, their former name column, and the tables whose key holds their names.
struct NameFamily {
    const char* nameTable;
    const char* nameColumn;
    const char* key;
    std::vector<const char*> itemTables;
};
const std::vector<NameFamily>& nameFamilies() {
    static const std::vector<NameFamily> families = {
        {"UserMenuName", "MenuName", "MenuNo", {"UserFoodMenu"}},
        {"UserActivityWeekName", "WeekName", "WeekNo", {"UserActivityPlan", "UserActivityTracking"}},
        {"UserRecipeName", "RecipeName", "RecipeNo", {"UserFoodComposition"}},
    };
    return families;
}

bool isTextKey(const std::string& declaredType) { return base::upper(declaredType) == "TEXT(40)"; }

// The fields later versions added, table by table, in the order of the layout's history;
// every other field of a table has been there from its first layout on.
const std::vector<std::pair<std::string, std::string>>& laterFields() {
    static const auto list = [] {
        std::vector<std::pair<std::string, std::string>> v{
            {"UserMenuName", "MenuDate"}, {"UserMenuName", "IgnoreDate"}, {"UserMenuName", "MenuMethod"}};
        for (const auto& f : bodyStateFields())
            if (!originalBodyField(f.name)) v.emplace_back("UserPersonalInfo", f.name);
        for (const auto& f : userTable("UserPersonalInfo").fields)
            if (f.name.starts_with("Display_")) v.emplace_back("UserPersonalInfo", f.name);
        for (const char* f : {"GI", "NDB_No", "VitD_100g", "EPA_100g", "DHA_100g", "AA_100g", "LA_100g", "ALA_100g"})
            v.emplace_back("UserFoods", f);
        for (const char* t : {"UserIntakeTracking", "UserFoodComposition", "UserFoodMenu"})
            for (const char* f : {"GL_g", "VitD_mcg", "EPA_g", "DHA_g", "AA_g", "LA_g", "ALA_g"}) v.emplace_back(t, f);
        for (const auto& f : bodyStateFields())
            if (!originalBodyField(f.name)) v.emplace_back("UserWeightMeasureTracking", f.name);
        v.emplace_back("UserActivityPlan", "Instructions");
        v.emplace_back("UserActivityTracking", "Workload_kg");
        return v;
    }();
    return list;
}

bool isLaterField(const std::string& table, const std::string& field) {
    const auto& later = laterFields();
    return std::any_of(later.begin(), later.end(),
                       [&](const auto& p) { return sameName(p.first, table) && sameName(p.second, field); });
}

std::vector<Step> planSteps(Database& db) {
    SchemaModel model(db);
    std::vector<Step> steps;

    for (const char* t : {"UserRecipeName", "UserActivityPlan", "UserActivityTracking", "UserActivityWeekName"}) {
        if (!model.hasTable(t)) {
            const TableDef& def = userTable(t);
            steps.push_back(executeStep(def.createSql));
            model.setFields(t, def.fields);
        }
    }

    // Old name tables carried a separate name column beside their key: the name table loses
    // it and every table of the family gets its key as TEXT(40). A file converted by an
    // earlier build may still hold a key of another type; it is rebuilt the same way.
    for (const auto& family : nameFamilies()) {
        std::vector<std::string> tables{family.nameTable};
        tables.insert(tables.end(), family.itemTables.begin(), family.itemTables.end());
        const bool dropName = model.hasField(family.nameTable, family.nameColumn);
        for (const auto& t : tables) {
            if (!model.hasTable(t) || !model.hasField(t, family.key)) continue;
            const bool nameTable = t == family.nameTable;
            if (dropName && nameTable) {
                steps.push_back(rebuildStep(model, t, "ALTER TABLE " + t + " DROP COLUMN " + family.nameColumn));
            } else if (dropName || !isTextKey(model.declaredType(t, family.key))) {
                steps.push_back(rebuildStep(model, t, "ALTER TABLE " + t + " ALTER " + family.key + " TEXT(40)"));
                if (!dropName && !nameTable) steps.push_back(restoreNamesStep(t, family.nameTable, family.key));
            }
        }
    }

    for (const auto& [table, field] : laterFields()) {
        if (model.hasField(table, field)) continue;
        const std::string type = fieldType(table, field);
        steps.push_back(executeStep("ALTER TABLE " + table + " ADD " + field + " " + type));
        model.addField(table, field, type);
    }
    return steps;
}

} // namespace

std::string notAUserFile(Database& db) {
    const std::vector<std::string> names = db.tableNames();
    auto has = [&](const std::string& table) {
        for (const auto& n : names)
            if (sameName(n, table)) return true;
        return false;
    };
    for (const auto& def : userTables()) {
        const bool createdByConversion = def.name == "UserRecipeName" || def.name == "UserActivityPlan" ||
                                         def.name == "UserActivityTracking" || def.name == "UserActivityWeekName";
        if (!has(def.name)) {
            if (createdByConversion) continue;
            return "the table " + def.name + " is missing";
        }
        const auto columns = db.columns(def.name);
        for (const auto& f : def.fields) {
            if (isLaterField(def.name, f.name)) continue;
            bool found = false;
            for (const auto& c : columns) found = found || sameName(c.name, f.name);
            if (!found) return "the table " + def.name + " has no field " + f.name;
        }
    }
    return {};
}

std::string userFileProblem(Database& db, bool wholeFile) {
    if (wholeFile)
        if (std::string problem = wholeFileProblem(db); !problem.empty()) return problem;
    if (std::string why = notAUserFile(db); !why.empty()) return why;
    // Every log-in reads the profile's row; a file without it was never completed.
    if (!db.prepare("SELECT 1 FROM UserPersonalInfo LIMIT 1").step()) return "the table UserPersonalInfo holds no row";
    return {};
}

std::vector<std::string> plannedConversion(Database& db) {
    std::vector<std::string> out;
    for (const auto& s : planSteps(db)) out.push_back(s.description);
    return out;
}

ConversionResult convertUserFileQuiet(Database& db) {
    ConversionResult result;
    try {
        if (std::string why = notAUserFile(db); !why.empty()) {
            result.error = "not a user file: " + why;
            return result;
        }
        std::vector<Step> steps = planSteps(db);
        if (steps.empty()) {
            result.ok = true;
            return result;
        }
        // A file written by an earlier version comes from outside this program's own writes:
        // it is checked whole before anything changes it.
        if (const std::string problem = wholeFileProblem(db); !problem.empty()) {
            result.error = problem;
            return result;
        }
        Transaction tx(db);
        for (const auto& s : steps) s.apply(db);
        // A rebuilt table lost its indexes, and totals summed over other fields are no longer
        // the rows': both are made anew with the steps.
        db.executeScript(std::string("DROP TABLE IF EXISTS ") + kIntakeTotalsTable);
        if (!ensureUserIndexes(db)) throw DbError("the indexes cannot be made");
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

bool convertUserFile(Database& db, base::Messages& messages) {
    ConversionResult r = convertUserFileQuiet(db);
    if (!r.ok) {
        messages.warn(kConversionFailedWarning);
        return false;
    }
    if (!r.steps.empty()) messages.inform(kConvertedMessage);
    return true;
}

} // namespace kestrova::store
