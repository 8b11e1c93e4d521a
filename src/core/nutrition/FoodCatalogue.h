#pragma once
// Every food a user can pick, wherever it is listed: each food of the food database once, in
// the main group (list) and sub group it belongs to, and the user's customized foods. The one
// search box of the browser's first page searches it, and the foods of the intake history are
// found again in it by their descriptions.

#include "nutrition/FoodSearch.h"
#include "nutrition/NutrientValues.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::store {
class Database;
class FoodDatabase;
} // namespace kestrova::store

namespace kestrova::nutrition {

// A food and where it is listed.
struct PlacedFood {
    FoodItem item;
    bool custom = false;      // the customized food list (else the food database)
    std::string listName;     // the main group's name, or "My Customized Food List"
};

// "Vegetables - Carrots" or "My Customized Food List".
std::string placeText(const PlacedFood& food);

// Each food of the edition's food database once, in description order. A food listed in a
// group of its kind and in a list across kinds (the abbreviated list, a brand list) is given in
// the group of its kind. Throws store::DbError.
std::vector<PlacedFood> databaseFoods(store::FoodDatabase& fdb, int edition);
// The user's customized foods in description order. Throws store::DbError.
std::vector<PlacedFood> customFoods(store::Database& userFile);

// The foods of both, customized first, and the word search over them.
class FoodCatalogue {
public:
    FoodCatalogue() = default;
    FoodCatalogue(std::vector<PlacedFood> custom, std::vector<PlacedFood> database);

    const std::vector<PlacedFood>& foods() const { return foods_; }
    std::size_t size() const { return foods_.size(); }
    // Positions of the foods the search text keeps, in catalogue order (see FoodSearch).
    std::vector<std::size_t> matches(std::string_view searchText) const { return search_.matches(searchText); }
    // The foods of exactly this description, customized first.
    std::vector<const PlacedFood*> named(std::string_view description) const;

private:
    std::vector<PlacedFood> foods_;
    FoodSearch search_;
    std::vector<std::size_t> byDescription_;   // positions sorted by description
};

} // namespace kestrova::nutrition
