/*
 * Each add helper writes one name row to a kind's header table, then numbered detail rows that
 * carry the same name as their link, taking each RecNo from nextRecNo so rows added one by one
 * keep distinct numbers. Values grow with the item's index, so the items of one call differ from
 * each other. rowsOf and countOf run any SQL through a prepared statement, and fingerprint uses
 * rowsOf on every table to flatten a whole file into text that tests compare before and after an
 * exchange.
 */
#pragma once
// Items of the four exchanged kinds written straight into a user or exchange file, and a
// fingerprint of a file's tables, for the exchange tests.

#include "store/Database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrova::test {

// A program with one exercise per day text given, in that order.
inline void addProgram(store::Database& db, const std::string& name, const std::vector<std::string>& days,
                       double startDate = 45000, std::int64_t ignoreDate = 1) {
    // The program's name goes into WeekNo of both tables; that shared value is what ties the plan
    // rows to this name row.
    db.insertRow("UserActivityWeekName", {"WeekNo", "StartDate", "IgnoreDate"}, {name, startDate, ignoreDate});
    int i = 0;
    for (const auto& day : days) {
        // Each day text gets its own row. Because i starts at 1, days[0] holds "Exercise 1"
        // lasting 31.5 and days[1] holds "Exercise 2" lasting 32.5.
        db.insertRow("UserActivityPlan",
                     {"RecNo", "WeekNo", "DayNo", "ActivityType", "Activity", "Duration", "Sets_Min", "Instructions"},
                     {db.nextRecNo("UserActivityPlan"), name, day, std::int64_t{2}, "Exercise " + std::to_string(++i),
                      30.5 + i, std::int64_t{3}, "Keep the back straight"});
    }
}

// A recipe with its method and `ingredients` ingredients, each with its own nutrient values.
inline void addRecipe(store::Database& db, const std::string& name, int ingredients,
                      const std::string& method = "Mix and bake.") {
    db.insertRow("UserRecipeName", {"RecipeNo", "RecipeMethod"}, {name, method});
    // Ingredient i has its values scaled by i. For i = 2 that is Kcal 200.5, Prot_g 7.0, VitC_mg
    // 0.25 and PortionSize_g 300. With zero or fewer ingredients only the name row is written.
    for (int i = 1; i <= ingredients; ++i)
        db.insertRow("UserFoodComposition",
                     {"RecNo", "RecipeNo", "Description", "Kcal", "Prot_g", "VitC_mg", "Portion", "PortionSize",
                      "PortionSize_g"},
                     {db.nextRecNo("UserFoodComposition"), name, "Ingredient " + std::to_string(i) + " of " + name,
                      100.25 * i, 3.5 * i, 0.125 * i, "cup", 1.5, 150.0 * i});
}

inline void addPlan(store::Database& db, const std::string& name, double menuDate, std::int64_t ignoreDate,
                    int items) {
    db.insertRow("UserMenuName", {"MenuNo", "MenuMethod", "MenuDate", "IgnoreDate"},
                 {name, "Plan notes", menuDate, ignoreDate});
    // MealCode runs from 1 to 6 and then starts again at 1: item 6 gets 6, and item 7 gets (7 - 1)
    // % 6 + 1 = 1.
    for (int i = 1; i <= items; ++i)
        db.insertRow("UserFoodMenu",
                     {"RecNo", "MenuNo", "MealCode", "MealName", "Description", "Kcal", "PortionSize_g", "Composition"},
                     {db.nextRecNo("UserFoodMenu"), name, std::int64_t{(i - 1) % 6 + 1}, "Lunch",
                      "Meal item " + std::to_string(i), 50.0 * i, 80.0, "Meal item " + std::to_string(i) + ": 80 g"});
}

inline void addFoods(store::Database& db, int count, const std::string& prefix = "Food") {
    // NDB_No starts at 90001, and Kcal_100g grows by 120.5 per food.
    for (int i = 1; i <= count; ++i)
        db.insertRow("UserFoods", {"RecNo", "NDB_No", "Description", "GI", "Kcal_100g", "Portion", "Portion_g"},
                     {db.nextRecNo("UserFoods"), std::int64_t{90000 + i}, prefix + " " + std::to_string(i), 55.0,
                      120.5 * i, "slice", 30.0});
}

inline std::vector<std::vector<std::string>> rowsOf(store::Database& db, const std::string& sql) {
    std::vector<std::vector<std::string>> out;
    auto st = db.prepare(sql);
    while (st.step()) {
        std::vector<std::string> row;
        // A NULL cell becomes the text "NULL", and every other cell is read back as text.
        for (int c = 0; c < st.columnCount(); ++c) row.push_back(st.isNull(c) ? "NULL" : st.text(c));
        out.push_back(std::move(row));
    }
    return out;
}

inline std::int64_t countOf(store::Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    // Gives the first column of the first row, or -1 when the query returns no row.
    return st.step() ? st.integer(0) : -1;
}

// Every table of the file with every row in row order: equal fingerprints, equal data.
inline std::string fingerprint(store::Database& db) {
    std::string out;
    for (const auto& table : db.tableNames()) {
        out += table + ":\n";
        for (const auto& row : rowsOf(db, "SELECT * FROM " + store::quoteIdentifier(table) + " ORDER BY rowid")) {
            // Each cell is followed by '|', and each row ends with a newline, so the row (1, "a")
            // becomes "1|a|\n".
            for (const auto& v : row) out += v + '|';
            out += '\n';
        }
    }
    return out;
}

} // namespace kestrova::test
