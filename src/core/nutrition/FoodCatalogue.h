#pragma once
// Every food a user can pick, wherever it is listed: each food of the food database once, in
// the main group (list) and sub group it belongs to, and the user's customized foods. The one
// search box of the browser's first page searches it, and the foods of the intake history are
// found again in it by their descriptions.

#include "nutrition/FoodSearch.h"
#include "nutrition/NutrientValues.h"

#include <chrono>
#include <cstddef>
#include <memory>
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
    // Foods with their word search and the order of their descriptions, made once: the
    // food database's part is shared by every catalogue made while the browser is open.
    struct Part {
        Part() = default;
        // `folded`: the descriptions already folded (FoodSearch::fold), or empty.
        explicit Part(std::vector<PlacedFood> foods, std::vector<std::string> folded = {});
        std::vector<PlacedFood> foods;
        FoodSearch search;
        std::vector<std::size_t> byDescription;   // positions sorted by description
    };

    FoodCatalogue() = default;
    FoodCatalogue(std::vector<PlacedFood> custom, std::vector<PlacedFood> database);
    FoodCatalogue(std::vector<PlacedFood> custom, std::shared_ptr<const Part> database);

    std::size_t size() const { return custom_->foods.size() + database_->foods.size(); }
    // The food at a catalogue position (customized ones first).
    const PlacedFood& at(std::size_t position) const;
    // Positions of the foods the search text keeps, in catalogue order (see FoodSearch).
    std::vector<std::size_t> matches(std::string_view searchText) const;
    // The foods of exactly this description, customized first.
    std::vector<const PlacedFood*> named(std::string_view description) const;

private:
    std::shared_ptr<const Part> custom_ = std::make_shared<Part>(), database_ = std::make_shared<Part>();
};

// Reads every food of the edition's food database a slice at a time, so that a screen can read
// them between the user's keystrokes instead of at the first one.
class DatabaseFoodsReader {
public:
    // Throws store::DbError when the main groups cannot be read.
    DatabaseFoodsReader(store::FoodDatabase& fdb, int edition);
    ~DatabaseFoodsReader();
    DatabaseFoodsReader(const DatabaseFoodsReader&) = delete;
    DatabaseFoodsReader& operator=(const DatabaseFoodsReader&) = delete;

    // Reads on for about `budget` (at least a few rows); true once every food is read and
    // ordered. Throws store::DbError.
    bool readFor(std::chrono::nanoseconds budget);
    // After readFor() gave true: the foods as databaseFoods() gives them, or as a catalogue part.
    std::vector<PlacedFood> takeFoods();
    std::shared_ptr<const FoodCatalogue::Part> takePart();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Only the foods of these descriptions, found in the food database (each placed as
// databaseFoods() places it) and in the user's customized food list (null: none): what the
// foods of the intake history need, without reading every food. Throws store::DbError.
FoodCatalogue namedFoods(store::FoodDatabase* fdb, int edition, store::Database* userFile,
                         const std::vector<std::string>& descriptions);

} // namespace kestrova::nutrition
