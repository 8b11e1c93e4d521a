/*
 * Builds a user database from the current schema of six tables: each CREATE TABLE statement leaves
 * out a fixed list of fields and narrows TEXT(40) columns to TEXT(20). One script then fills it
 * with sample rows and adds two hand-declared name tables.
 */
#include "support/OldLayoutFile.h"

#include "store/Database.h"
#include "store/UserSchema.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace kestrova::store;

namespace kestrova::test {

// A file in the layout of an early version: the current tables without the fields added
// since, name tables with separate name columns, no exercise tables.
void writeOldLayoutFile(const std::filesystem::path& file) {
    // Names are matched exactly against each schema field, so a name in this list is dropped from
    // every one of the six tables that has it.
    const std::vector<std::string> addedLater = {
        "BPUpper", "BPLower", "HR", "CholTotal_mg", "CholHDL_mg", "CholLDL_mg", "CholTri_mg", "GlucFast_mg",
        "GlucMeal_mg", "GlucExer_mg", "VO2max", "RM1BenchPress_kg", "RM1LegPress_kg", "MaxPushups", "MaxSitups",
        "MaxSquats", "FlexShoulder_cm", "FlexTrunk_cm", "FlexHam_cm", "FlexGroin_cm", "FlexCalf_cm", "SpeedTime",
        "AnaerobicReps", "VertJump_cm", "LongJump_cm", "AgilityTime", "Display_Nutri", "Display_Measure",
        "Display_Cardio", "Display_Chol", "Display_Gluc", "Display_Fitness", "GI", "NDB_No", "VitD_100g", "EPA_100g",
        "DHA_100g", "AA_100g", "LA_100g", "ALA_100g", "GL_g", "VitD_mcg", "EPA_g", "DHA_g", "AA_g", "LA_g", "ALA_g"};
    Database db = Database::create(file);
    for (const char* table : {"UserPersonalInfo", "UserFoods", "UserIntakeTracking", "UserWeightMeasureTracking",
                              "UserFoodComposition", "UserFoodMenu"}) {
        std::string sql = std::string("CREATE TABLE ") + table + " ( ";
        // The flag keeps a comma out before the first kept column: fields Name, BPUpper, Gender
        // give "( Name T1, Gender T2 )".
        bool first = true;
        for (const auto& f : userTable(table).fields) {
            if (std::find(addedLater.begin(), addedLater.end(), f.name) != addedLater.end()) continue;
            // Only the exact type string TEXT(40) is narrowed; every other type is copied as the
            // schema gives it.
            sql += (first ? "" : ", ") + f.name + " " + (f.type == "TEXT(40)" ? "TEXT(20)" : f.type);
            first = false;
        }
        // Each table's statement runs on its own, before the next table is built.
        db.executeScript(sql + " )");
    }
    // The recipe key holds double quotes inside its single-quoted literal, and the menu name row
    // shares the key 'Workday' with the UserFoodMenu row.
    db.executeScript(
        "INSERT INTO UserPersonalInfo (Name, Gender, Age, Weight_kg, Height_m, Waist_cm, ActiveCode, DietCode) "
        "VALUES ('bob', 1, 41, 82.5, 1.8, 90, 2, 3);"
        "INSERT INTO UserFoods (RecNo, Description, Kcal_100g, Portion, Portion_g, Composition) "
        "VALUES (1, 'Porridge', 68, 'cup', 234, 'oats, water');"
        "INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal) VALUES (1, 40791, 'Porridge', 159);"
        "INSERT INTO UserWeightMeasureTracking (RecNo, LoginDate, Weight_kg, BodyFat) VALUES (1, 40790, 83, 21.5);"
        "INSERT INTO UserFoodMenu (RecNo, MenuNo, MealCode, Description) VALUES (1, 'Workday', 1, 'Porridge');"
        "CREATE TABLE UserRecipeName ( RecipeNo TEXT(20), RecipeName TEXT(40), RecipeMethod MEMO );"
        "INSERT INTO UserRecipeName VALUES ('Stew \"special\"', 'Old name', 'Simmer for an hour.');"
        "CREATE TABLE UserMenuName ( MenuNo TEXT(20), MenuName TEXT(40) );"
        "INSERT INTO UserMenuName VALUES ('Workday', 'Old menu name');");
}

} // namespace kestrova::test
