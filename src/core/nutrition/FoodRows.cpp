#include "nutrition/FoodRows.h"

#include "store/Database.h"
#include "store/FoodDatabase.h"

namespace kestrova::nutrition {

FoodRowReader::FoodRowReader(const store::Statement& s)
    : recNo_(s.columnIndex("RecNo")), ndbNo_(s.columnIndex("NDB_No")), subgroup_(s.columnIndex("Subgroup")),
      description_(s.columnIndex("Description")), gi_(s.columnIndex("GI")), portion_(s.columnIndex("Portion")),
      portionG_(s.columnIndex("Portion_g")), credit_(s.columnIndex("Credit")),
      composition_(s.columnIndex("Composition")) {
    for (std::size_t i = 0; i < kNutrientCount; ++i) nutrient_[i] = s.columnIndex(kNutrientSet[i].per100gColumn);
}

FoodItem FoodRowReader::read(const store::Statement& row) const {
    auto text = [&](int col) { return col < 0 ? std::string() : row.text(col); };
    auto real = [&](int col) { return col < 0 ? 0.0 : row.real(col); };
    auto whole = [&](int col) { return col < 0 ? std::int64_t{0} : row.integer(col); };
    FoodItem item;
    item.recNo = whole(recNo_);
    item.ndbNo = whole(ndbNo_);
    item.subgroup = text(subgroup_);
    item.description = text(description_);
    item.gi = real(gi_);
    for (std::size_t i = 0; i < kNutrientCount; ++i) item.per100g.amount[i] = real(nutrient_[i]);
    item.portion = {text(portion_), real(portionG_)};
    item.credit = text(credit_);
    item.composition = text(composition_);
    return item;
}

std::vector<FoodItem> readFoodItems(store::Statement& statement) {
    std::vector<FoodItem> items;
    const FoodRowReader reader(statement);
    while (statement.step()) items.push_back(reader.read(statement));
    return items;
}

std::vector<FoodItem> foodItems(store::FoodDatabase& fdb, std::string_view table, std::string_view subGroup) {
    auto statement = fdb.itemsQuery(table, subGroup);
    return readFoodItems(statement);
}

std::vector<FoodItem> allFoodItems(store::FoodDatabase& fdb, std::string_view table) {
    auto statement = fdb.allItemsQuery(table);
    return readFoodItems(statement);
}

std::vector<FoodItem> readCustomFoodList(store::Database& userFile) {
    auto statement = userFile.prepare("SELECT * FROM  UserFoods ORDER BY Description");
    return readFoodItems(statement);
}

} // namespace kestrova::nutrition
