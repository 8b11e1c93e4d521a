/*
 * Turns food-table rows into FoodItems: FoodRowReader looks up each column's index by name once
 * per statement, and read() takes one row, giving empty text or 0 for columns the statement lacks.
 * The helpers prepare a query and read every row. readCustomFoodListShown selects only the starts
 * of long texts and sorts by those starts. It then re-sorts each run of equal starts that holds a
 * cut one, asking the engine to compare the whole descriptions.
 */
#include "nutrition/FoodRows.h"

#include "store/Database.h"
#include "store/FoodDatabase.h"

#include <algorithm>
#include <cstdint>

namespace kestrova::nutrition {

FoodRowReader::FoodRowReader(const store::Statement& s)
    : recNo_(s.columnIndex("RecNo")), ndbNo_(s.columnIndex("NDB_No")), subgroup_(s.columnIndex("Subgroup")),
      description_(s.columnIndex("Description")), gi_(s.columnIndex("GI")), portion_(s.columnIndex("Portion")),
      portionG_(s.columnIndex("Portion_g")), credit_(s.columnIndex("Credit")),
      composition_(s.columnIndex("Composition")) {
    // Nutrient columns are looked up by their per-100g names, in nutrient set order.
    for (std::size_t i = 0; i < kNutrientCount; ++i) nutrient_[i] = s.columnIndex(kNutrientSet[i].per100gColumn);
}

FoodItem FoodRowReader::read(const store::Statement& row) const {
    // A negative index stands for a column the statement lacks.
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
    // The reader is built before the first step, from the statement's result columns.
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

std::vector<FoodItem> readCustomFoodListShown(store::Database& userFile, std::size_t listCharacters,
                                              std::size_t noteCharacters) {
    // The same start expression is both selected and sorted on, so rows come ordered by exactly
    // what the list shows.
    const std::string description = store::textStartSql("Description", listCharacters);
    std::string sql = "SELECT rowid AS ListRow, " + store::textCutSql("Description", listCharacters) + " AS Cut, " +
                      description + " AS Description, " + store::textStartSql("Portion", listCharacters) +
                      " AS Portion, " + store::textStartSql("Composition", noteCharacters) +
                      " AS Composition, RecNo, NDB_No, GI, Portion_g";
    for (const auto& n : kNutrientSet) sql += ", " + store::quoteIdentifier(n.per100gColumn);
    // Sorted by the starts, never by whole texts, which the engine would hold all at once.
    auto statement = userFile.prepare(sql + " FROM UserFoods ORDER BY " + description + ", rowid");
    const FoodRowReader reader(statement);
    struct Row {
        std::int64_t rowid;
        bool cut;
    };
    std::vector<FoodItem> items;
    std::vector<Row> rows;
    while (statement.step()) {
        items.push_back(reader.read(statement));
        // Kept beside each item: its rowid, to reach the whole description later, and the Cut
        // column as a flag.
        rows.push_back({statement.integer(0), statement.integer(1) != 0});
    }
    // Descriptions that differ only beyond their starts: ordered by their whole texts, compared
    // by the engine one pair at a time.
    auto whole = userFile.prepare("SELECT (SELECT Description FROM UserFoods WHERE rowid = ?1) < "
                                  "(SELECT Description FROM UserFoods WHERE rowid = ?2)");
    // Resets and rebinds the one prepared comparison on each call; a step that yields no row
    // counts as not before.
    const auto before = [&](std::size_t a, std::size_t b) {
        whole.reset();
        whole.bind(1, rows[a].rowid).bind(2, rows[b].rowid);
        return whole.step() && whole.integer(0) != 0;
    };
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    bool reordered = false;
    for (std::size_t from = 0; from < items.size();) {
        std::size_t to = from + 1;
        bool cut = rows[from].cut;
        while (to < items.size() && items[to].description == items[from].description) cut |= rows[to++].cut;
        // Example: three rows shown with the same start, one of them cut, are sorted by their
        // whole texts; a lone row, or a run with none cut, keeps the rowid order.
        if (cut && to - from > 1) {
            std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(from), order.begin() + static_cast<std::ptrdiff_t>(to),
                             before);
            reordered = true;
        }
        from = to;
    }
    // When no run was re-sorted, the items are returned as read.
    if (!reordered) return items;
    std::vector<FoodItem> sorted;
    sorted.reserve(items.size());
    for (const std::size_t i : order) sorted.push_back(std::move(items[i]));
    return sorted;
}

} // namespace kestrova::nutrition
