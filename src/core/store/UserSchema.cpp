/*
 * Describes the eleven tables of a user file and creates a new file from them. Field lists are put
 * together from shared blocks (body state, per-portion nutrients, per-100 g nutrients, the portion
 * tail), and buildTables assembles each table in creation order. A table given no CREATE text gets
 * one from its fields. Each list is built once on first use and kept in a function-local static,
 * so callers all share the same objects. createUserFile builds a complete file under a temporary
 * name inside one transaction and puts it at its final name only after the commit, then opens it.
 */
#include "store/UserSchema.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/NutrientSet.h"
#include "store/Database.h"
#include "store/SafeFiles.h"
#include "store/UserIndexes.h"

#include <stdexcept>

namespace kestrova::store {

namespace {

// Keeps the list's order, which becomes the column order of the CREATE statement.
std::vector<FieldDef> fields(std::initializer_list<std::pair<const char*, const char*>> list) {
    std::vector<FieldDef> out;
    for (auto& [n, t] : list) out.push_back({n, t});
    return out;
}

void append(std::vector<FieldDef>& to, const std::vector<FieldDef>& more) { to.insert(to.end(), more.begin(), more.end()); }

// For table "T" with A INTEGER and B FLOAT this gives "CREATE TABLE T ( A INTEGER, B FLOAT )",
// with a space inside each parenthesis.
std::string createStatement(const std::string& table, const std::vector<FieldDef>& fs) {
    std::string sql = "CREATE TABLE " + table + " ( ";
    for (std::size_t i = 0; i < fs.size(); ++i) {
        if (i) sql += ", ";
        sql += fs[i].name + " " + fs[i].type;
    }
    return sql + " )";
}

// "Carb_g" -> "Carb": the per-100 g columns of UserFoods are the stems with "_100g".
std::string stem(std::string_view portionColumn) {
    // Only the last underscore counts, so "A_B_g" gives "A_B"; a name with no underscore is kept
    // whole.
    auto pos = portionColumn.rfind('_');
    return std::string(pos == std::string_view::npos ? portionColumn : portionColumn.substr(0, pos));
}

std::vector<FieldDef> portionBlock() {
    std::vector<FieldDef> out;
    // Includes GL_g, so the intake, recipe and menu tables carry a column that the per-100 g block
    // of UserFoods lacks.
    for (const auto& f : portionNutrientFields()) out.push_back({f, "FLOAT"});
    return out;
}

std::vector<FieldDef> per100gBlock() {
    std::vector<FieldDef> out;
    // Walks the nutrient set directly rather than portionNutrientFields, so GL_g has no per-100 g
    // counterpart.
    for (const auto& n : base::kNutrientSet) out.push_back({stem(n.portionColumn) + "_100g", "FLOAT"});
    return out;
}

} // namespace

const std::vector<FieldDef>& bodyStateFields() {
    // Built on the first call and kept for the life of the program; both the profile and the body
    // state history append this same list, so their columns stay in the same order.
    static const std::vector<FieldDef> list = fields({{"BPUpper", "INTEGER"}, {"BPLower", "INTEGER"}, {"HR", "INTEGER"},
                   {"CholTotal_mg", "FLOAT"}, {"CholHDL_mg", "FLOAT"}, {"CholLDL_mg", "FLOAT"}, {"CholTri_mg", "FLOAT"},
                   {"GlucFast_mg", "FLOAT"}, {"GlucMeal_mg", "FLOAT"}, {"GlucExer_mg", "FLOAT"},
                   {"Chest_cm", "FLOAT"}, {"Waist_cm", "FLOAT"}, {"Hips_cm", "FLOAT"}, {"UpperArm_cm", "FLOAT"},
                   {"ForeArm_cm", "FLOAT"}, {"UpperLeg_cm", "FLOAT"}, {"LowerLeg_cm", "FLOAT"}, {"Neck_cm", "FLOAT"},
                   {"Wrists_cm", "FLOAT"}, {"Ankles_cm", "FLOAT"}, {"BodyFat", "FLOAT"}, {"VO2max", "FLOAT"},
                   {"RM1BenchPress_kg", "FLOAT"}, {"RM1LegPress_kg", "FLOAT"}, {"MaxPushups", "INTEGER"},
                   {"MaxSitups", "INTEGER"}, {"MaxSquats", "INTEGER"}, {"FlexShoulder_cm", "FLOAT"},
                   {"FlexTrunk_cm", "FLOAT"}, {"FlexHam_cm", "FLOAT"}, {"FlexGroin_cm", "FLOAT"},
                   {"FlexCalf_cm", "FLOAT"}, {"SpeedTime", "FLOAT"}, {"AnaerobicReps", "FLOAT"},
                   {"VertJump_cm", "FLOAT"}, {"LongJump_cm", "FLOAT"}, {"AgilityTime", "FLOAT"}});
    return list;
}

namespace {

std::vector<TableDef> buildTables() {
    std::vector<TableDef> t;

    // The profile's columns are these identity fields, then the body state block, then the targets
    // and display switches.
    auto personal = fields({{"Name", "TEXT(30)"}, {"Gender", "INTEGER"}, {"Age", "INTEGER"}, {"Weight_kg", "FLOAT"},
                            {"TargetWeight_kg", "FLOAT"}, {"Height_m", "FLOAT"}});
    append(personal, bodyStateFields());
    append(personal, fields({{"TargetBodyFat", "FLOAT"}, {"ActiveCode", "INTEGER"}, {"DietCode", "INTEGER"},
                             {"PercentCarb", "FLOAT"}, {"PercentProt", "FLOAT"}, {"PercentFat", "FLOAT"},
                             {"DailyActivityKcal", "FLOAT"}, {"DailyEnergyKcal", "FLOAT"},
                             {"Display_Nutri", "INTEGER"}, {"Display_Measure", "INTEGER"},
                             {"Display_Cardio", "INTEGER"}, {"Display_Chol", "INTEGER"}, {"Display_Gluc", "INTEGER"},
                             {"Display_Fitness", "INTEGER"}}));
    // An empty third member makes the closing loop generate the CREATE text from the fields.
    t.push_back({"UserPersonalInfo", personal, ""});

    auto foods = fields({{"RecNo", "INTEGER"}, {"NDB_No", "INTEGER"}, {"Description", "TEXT(120)"}, {"GI", "FLOAT"}});
    append(foods, per100gBlock());
    append(foods, fields({{"Portion", "TEXT(30)"}, {"Portion_g", "FLOAT"}, {"Composition", "MEMO"}}));
    t.push_back({"UserFoods", foods, ""});

    // The shared tail follows the nutrient block in the intake, composition and menu tables.
    const auto portionTail = fields({{"Portion", "TEXT(30)"}, {"PortionSize", "FLOAT"}, {"PortionSize_g", "FLOAT"}});

    auto intake = fields({{"RecNo", "INTEGER"}, {"LoginDate", "DATETIME"}, {"Description", "TEXT(120)"}});
    append(intake, portionBlock());
    append(intake, portionTail);
    t.push_back({"UserIntakeTracking", intake, ""});

    auto weight = fields({{"RecNo", "INTEGER"}, {"LoginDate", "DATETIME"}, {"Age", "INTEGER"}, {"Height_m", "FLOAT"},
                          {"Weight_kg", "FLOAT"}});
    append(weight, bodyStateFields());
    t.push_back({"UserWeightMeasureTracking", weight, ""});

    auto composition = fields({{"RecNo", "INTEGER"}, {"RecipeNo", "TEXT(40)"}, {"Description", "TEXT(120)"}});
    append(composition, portionBlock());
    append(composition, portionTail);
    t.push_back({"UserFoodComposition", composition, ""});

    auto menu = fields({{"RecNo", "INTEGER"}, {"MenuNo", "TEXT(40)"}, {"MealCode", "INTEGER"},
                        {"MealName", "TEXT(15)"}, {"Description", "TEXT(120)"}});
    append(menu, portionBlock());
    append(menu, portionTail);
    append(menu, fields({{"Composition", "MEMO"}}));
    t.push_back({"UserFoodMenu", menu, ""});

    // A nonempty third member is used as the stored CREATE text in place of a generated one.
    // UserMenuName's text has double spaces that createStatement would not produce, so it must not
    // be rebuilt from the fields.
    t.push_back({"UserRecipeName", fields({{"RecipeNo", "TEXT(40)"}, {"RecipeMethod", "MEMO"}}),
                 "CREATE TABLE UserRecipeName ( RecipeNo TEXT(40), RecipeMethod MEMO )"});
    t.push_back({"UserMenuName",
                 fields({{"MenuNo", "TEXT(40)"}, {"MenuMethod", "MEMO"}, {"MenuDate", "DATETIME"},
                         {"IgnoreDate", "INTEGER"}}),
                 "CREATE TABLE UserMenuName ( MenuNo TEXT(40),  MenuMethod MEMO,  MenuDate DATETIME, IgnoreDate "
                 "INTEGER )"});

    t.push_back({"UserActivityPlan",
                 fields({{"RecNo", "INTEGER"}, {"WeekNo", "TEXT(40)"}, {"DayNo", "TEXT(20)"},
                         {"ActivityType", "INTEGER"}, {"Activity", "TEXT(80)"}, {"MuscleGroup", "TEXT(30)"},
                         {"Duration", "FLOAT"}, {"Intensity", "INTEGER"}, {"HeartRate", "INTEGER"},
                         {"Speed_kph", "FLOAT"}, {"Distance_km", "FLOAT"}, {"Sets_Min", "INTEGER"},
                         {"Sets_Max", "INTEGER"}, {"Reps_Min", "INTEGER"}, {"Reps_Max", "INTEGER"},
                         {"Weight_kg", "FLOAT"}, {"Instructions", "MEMO"}}),
                 ""});
    t.push_back({"UserActivityWeekName",
                 fields({{"WeekNo", "TEXT(40)"}, {"StartDate", "DATETIME"}, {"IgnoreDate", "INTEGER"}}),
                 "CREATE TABLE UserActivityWeekName ( WeekNo TEXT(40), StartDate DATETIME, IgnoreDate INTEGER )"});
    t.push_back({"UserActivityTracking",
                 fields({{"RecNo", "INTEGER"}, {"ExRecNo", "INTEGER"}, {"LoginDate", "DATETIME"},
                         {"WeekNo", "TEXT(40)"}, {"DayNo", "TEXT(20)"}, {"ActivityType", "INTEGER"},
                         {"Activity", "TEXT(80)"}, {"MuscleGroup", "TEXT(30)"}, {"Duration", "FLOAT"},
                         {"Intensity", "INTEGER"}, {"HeartRate", "INTEGER"}, {"FatigueLevel", "INTEGER"},
                         {"Speed_kph", "FLOAT"}, {"Distance_km", "FLOAT"}, {"Sets", "INTEGER"}, {"Reps", "INTEGER"},
                         {"Weight_kg", "FLOAT"}, {"Workload_kg", "FLOAT"}}),
                 ""});

    // Runs after every table has been pushed, so each entry leaves here with its CREATE text.
    for (auto& table : t)
        if (table.createSql.empty()) table.createSql = createStatement(table.name, table.fields);
    return t;
}

} // namespace

const std::vector<std::string>& portionNutrientFields() {
    // Built once: "GL_g" first, then each nutrient's portion column in the set's order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out{"GL_g"};
        for (const auto& n : base::kNutrientSet) out.emplace_back(n.portionColumn);
        return out;
    }();
    return names;
}

const std::vector<TableDef>& userTables() {
    static const std::vector<TableDef> tables = buildTables();
    return tables;
}

const TableDef& userTable(const std::string& name) {
    // A linear search by sameName; an unknown name throws out_of_range instead of returning a
    // default.
    for (const auto& t : userTables())
        if (sameName(t.name, name)) return t;
    throw std::out_of_range("no user table " + name);
}

void createUserTables(Database& db) {
    // Tables are made first, since the indexes that follow name them.
    for (const auto& t : userTables()) db.executeScript(t.createSql);
    createUserIndexes(db);
}

std::optional<UserFile> createUserFile(const std::filesystem::path& path, base::Messages& messages,
                                       const std::function<bool(Database&)>& fill) {
    std::error_code ec;
    // Uses symlink_status, so a symbolic link at the name counts as taken even when it is
    // dangling, and nothing is created through it.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        messages.warn(kCreateFileWarning);
        return std::nullopt;
    }
    try {
        // Built whole under a temporary name, so that a crash or a failure part-way never
        // leaves a half-made file that blocks the name.
        std::optional<TempFile> temp;
        Database db;
        try {
            // Any failure in making the temporary file or the database gets the file warning
            // rather than the tables warning.
            temp.emplace(path);
            db = Database::create(temp->path());
        } catch (const std::exception& cause) {
            base::logCause(cause);
            messages.warn(kCreateFileWarning);
            return std::nullopt;
        }
        try {
            // When fill returns false, this returns before commit and adds no warning of its own,
            // because fill has already given its message.
            Transaction tx(db);
            createUserTables(db);
            if (fill && !fill(db)) return std::nullopt;
            tx.commit();
        } catch (const std::exception& cause) {
            base::logCause(cause);
            messages.warn(kCreateTablesWarning);
            return std::nullopt;
        }
        // The connection is closed before the temporary file is moved to its final name.
        db.close();
        try {
            temp->commit(path, false);
        } catch (const std::exception& cause) {
            base::logCause(cause);
            messages.warn(kCreateFileWarning);
            return std::nullopt;
        }
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kCreateFileWarning);
        return std::nullopt;
    }
    try {
        // Opened again by its final name. A failure here gives the connect warning, not a creation
        // warning, since the file now exists.
        return UserFile::open(path);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kConnectWarning);
        return std::nullopt;
    }
}

} // namespace kestrova::store
