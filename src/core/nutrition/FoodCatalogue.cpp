#include "nutrition/FoodCatalogue.h"

#include "nutrition/Browser.h"
#include "nutrition/FoodRows.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"

#include <algorithm>
#include <set>

namespace kestrova::nutrition {

std::string placeText(const PlacedFood& food) {
    if (food.custom || food.item.subgroup.empty()) return food.listName;
    return food.listName + " - " + food.item.subgroup;
}

std::vector<PlacedFood> databaseFoods(store::FoodDatabase& fdb, int edition) {
    // The groups of one kind of food first ("1_" lists run across them), so that a food in both
    // is placed where its kind is.
    std::vector<std::pair<std::string, std::string_view>> groups;  // name, table
    for (const auto& g : fdb.mainGroups(edition))
        if (const auto table = store::foodTableFor(g.name, edition)) groups.emplace_back(g.name, *table);
    std::stable_partition(groups.begin(), groups.end(), [](const auto& g) { return !g.second.starts_with("1_"); });
    std::vector<PlacedFood> out;
    std::set<std::int64_t> numbers;
    std::set<std::string_view> tables;
    for (const auto& [name, table] : groups) {
        if (!tables.insert(table).second) continue;
        for (auto& item : allFoodItems(fdb, table)) {
            if (item.ndbNo != 0 && !numbers.insert(item.ndbNo).second) continue;
            out.push_back({std::move(item), false, name});
        }
    }
    // By description as a reader sorts (letter case and accents aside), each folded once.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) keys.emplace_back(FoodSearch::fold(out[i].item.description), i);
    std::stable_sort(keys.begin(), keys.end());
    std::vector<PlacedFood> sorted;
    sorted.reserve(out.size());
    for (const auto& k : keys) sorted.push_back(std::move(out[k.second]));
    return sorted;
}

std::vector<PlacedFood> customFoods(store::Database& userFile) {
    std::vector<PlacedFood> out;
    for (auto& item : readCustomFoodList(userFile)) out.push_back({std::move(item), true, kCustomListEntry});
    return out;
}

FoodCatalogue::FoodCatalogue(std::vector<PlacedFood> custom, std::vector<PlacedFood> database)
    : foods_(std::move(custom)) {
    foods_.insert(foods_.end(), std::make_move_iterator(database.begin()), std::make_move_iterator(database.end()));
    std::vector<std::string> descriptions;
    descriptions.reserve(foods_.size());
    for (const auto& f : foods_) descriptions.push_back(f.item.description);
    search_.assign(descriptions);
    byDescription_.resize(foods_.size());
    for (std::size_t i = 0; i < foods_.size(); ++i) byDescription_[i] = i;
    std::stable_sort(byDescription_.begin(), byDescription_.end(), [this](std::size_t a, std::size_t b) {
        return foods_[a].item.description < foods_[b].item.description;
    });
}

std::vector<const PlacedFood*> FoodCatalogue::named(std::string_view description) const {
    auto lo = std::lower_bound(byDescription_.begin(), byDescription_.end(), description,
                               [this](std::size_t i, std::string_view d) { return foods_[i].item.description < d; });
    std::vector<const PlacedFood*> out;
    for (; lo != byDescription_.end() && foods_[*lo].item.description == description; ++lo) out.push_back(&foods_[*lo]);
    return out;
}

} // namespace kestrova::nutrition
