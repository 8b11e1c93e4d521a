#pragma once
// Reading food items from the rows of a food table or of UserFoods (the same per-100 g
// column names), and the customized food list of a user file.

#include "nutrition/NutrientValues.h"

#include <array>
#include <cstddef>
#include <vector>

#include <string_view>

namespace kestrova::store {
class Database;
class FoodDatabase;
class Statement;
} // namespace kestrova::store

namespace kestrova::nutrition {

// Resolves the column positions once per statement (names without regard to case), so that
// reading thousands of rows does not look names up again. Columns a table lacks read as empty.
class FoodRowReader {
public:
    explicit FoodRowReader(const store::Statement& statement);
    FoodItem read(const store::Statement& row) const;

private:
    int recNo_, ndbNo_, subgroup_, description_, gi_, portion_, portionG_, credit_, composition_;
    std::array<int, kNutrientCount> nutrient_{};
};

// Every row of a statement, in its order.
std::vector<FoodItem> readFoodItems(store::Statement& statement);

// Items of a food table's sub group (every item for the placeholder sub group), and every
// item of a food table; see store::FoodDatabase for the order.
std::vector<FoodItem> foodItems(store::FoodDatabase& fdb, std::string_view table, std::string_view subGroup);
std::vector<FoodItem> allFoodItems(store::FoodDatabase& fdb, std::string_view table);

// The customized food list ("SELECT * FROM  UserFoods ORDER BY Description"). Throws
// store::DbError when the table cannot be read.
std::vector<FoodItem> readCustomFoodList(store::Database& userFile);
// The same list with each text read only as far as it is shown (store::textStartSql): the
// description and the portion unit up to `listCharacters`, the composition up to
// `noteCharacters`, in the same order. For printing a list whose texts may be of any length.
std::vector<FoodItem> readCustomFoodListShown(store::Database& userFile, std::size_t listCharacters,
                                              std::size_t noteCharacters);

} // namespace kestrova::nutrition
