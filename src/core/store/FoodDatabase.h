#pragma once
// The shared, read-only food database FDB.db0 in the program folder: main food groups per
// country edition, one food table per main group, credits, version, the exercise catalogue
// and the energy expenditure table. Table names used in SQL come only from the fixed lists
// below, never from data or input.

#include "base/FoodCatalogue.h"
#include "store/Database.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::store {

inline constexpr std::string_view kFoodDatabaseFile = "FDB.db0";

// Placeholder sub groups: one row in every food table, sorting before every real sub group,
// which lets the browser list all items of a main group at once.
inline constexpr std::string_view kAllSubGroups = "-- All Sub Groups --";
inline constexpr std::string_view kAllBrands = "-- All Brands --";

// Display name of a main group and the food table it maps to.
struct MainGroupTable {
    std::string_view displayName;
    std::string_view table;
};

// "RESTAURANTS" maps to the restaurant table of the edition (see foodTableFor).
inline constexpr std::string_view kRestaurantsDisplayName = "RESTAURANTS";

inline constexpr std::array<MainGroupTable, 33> kMainGroupTables{{
    {"ABBREVIATED USDA FOOD LIST", "1_AbbreviatedFoodList"},
    {"SOUTH AFRICAN BRANDS", "1_SABrands"},
    {"AUSTRALIA BRANDS", "1_AUBrands"},
    {"UNITED KINGDOM BRANDS", "1_UKBrands"},
    {"UNITED STATES BRANDS", "1_USBrands"},
    {"AUSNUT SE 3 FOODS", "1_AUSNUTSE3"},
    {"NUTTAB 2006 FOODS", "1_NUTTAB2006"},
    {"ATKINS FOODS", "1_AtkinsProductsRecipes"},
    {"Baby Foods", "BabyFoods"},
    {"Baked Products", "BakedProducts"},
    {"Beef", "Beef"},
    {"Beverages", "Beverages"},
    {"Breakfast Cereals", "BreakfastCereals"},
    {"Cereal Grains and Pasta", "CerealGrainsPasta"},
    {"Dairy and Egg", "DairyEgg"},
    {"Fast Foods", "FastFoods"},
    {"Fats and Oils", "FatsOils"},
    {"Fish and Seafood", "FishSeafood"},
    {"Fruits and Juices", "FruitsJuices"},
    {"Game Meat", "Game"},
    {"Lamb", "Lamb"},
    {"Legumes", "Legumes"},
    {"Meals", "Meals"},
    {"Nuts and Seeds", "NutsSeeds"},
    {"Pork", "Pork"},
    {"Poultry", "Poultry"},
    {"Sausages and Luncheon Meats", "SausagesLuncheonMeats"},
    {"Snacks", "Snacks"},
    {"Soups, Sauces and Gravies", "SoupsSaucesGravies"},
    {"Spices and Herbs", "SpicesHerbs"},
    {"Sweets", "Sweets"},
    {"Veal", "Veal"},
    {"Vegetables", "Vegetables"},
}};

inline constexpr std::array<std::string_view, 4> kRestaurantTables{
    "Restaurants_US", "Restaurants_UK", "Restaurants_AU", "Restaurants_SA"};
inline constexpr std::array<std::string_view, 4> kMainGroupListTables{
    "MainFoodGroups_US", "MainFoodGroups_UK", "MainFoodGroups_AU", "MainFoodGroups_SA"};

// Country editions 1 to 4; 0 (and anything unknown) behaves as 1.
int normalEdition(int edition);
// "United States", "United Kingdom", "Australia" or "South Africa".
std::string_view editionName(int edition);
// "US", "UK", "AU" or "SA": the suffix of the edition's main group and restaurant tables.
std::string_view editionSuffix(int edition);
std::string_view mainGroupListTable(int edition);

// The food table of a main group display name: exact, case-sensitive comparison of the whole
// name. A name outside the fixed list has no table.
std::optional<std::string_view> foodTableFor(std::string_view displayName, int edition);
// True for every table name the mapping can give (of any edition).
bool isFoodTable(std::string_view table);
// Brand lists ("1_..Brands") carry "-- All Brands --" as their placeholder.
bool isBrandList(std::string_view table);
std::string_view placeholderOf(std::string_view table);

using base::CatalogueExercise;
using base::EnergyActivity;
using base::FoodDatabaseVersion;
using base::MuscleGroup;

struct MainGroup {
    std::string name;          // Maingroup
    std::int64_t number = 0;   // MaingroupNo
};

struct FoodCredit {
    std::string notice;
    std::string webAddress;
};

// Read side of FDB.db0. Every query binds its values; a table argument must be one of the
// fixed food tables (std::invalid_argument otherwise). Failures of the engine throw DbError.
class FoodDatabase {
public:
    // Opens read-only with the database key (loaded beforehand with loadKeySetting).
    static FoodDatabase open(const std::filesystem::path& file);
    static FoodDatabase openInProgramFolder(const std::filesystem::path& programFolder) {
        return open(programFolder / kFoodDatabaseFile);
    }

    FoodDatabaseVersion version();
    // The main group list of an edition in MaingroupNo order.
    std::vector<MainGroup> mainGroups(int edition);

    // Distinct sub groups in ascending order; the placeholder comes first.
    std::vector<std::string> subGroups(std::string_view table);
    // The rows of one sub group by description; the placeholder sub group (after trimming
    // blanks) gives every row of the table by sub group and description.
    Statement itemsQuery(std::string_view table, std::string_view subGroup);
    // Every row of the table without the placeholder row, by sub group and description.
    Statement allItemsQuery(std::string_view table);
    // The rows of the table of exactly these descriptions (at most kNamedItemsAtOnce), without
    // the placeholder row.
    Statement itemsNamedQuery(std::string_view table, const std::vector<std::string>& descriptions);
    static constexpr std::size_t kNamedItemsAtOnce = 500;

    std::optional<FoodCredit> credit(std::string_view key);

    // Cardiovascular exercises of the catalogue by name.
    std::vector<CatalogueExercise> cardioExercises();
    // Muscle groups of weight training (type 2) or custom exercises (type 3), in
    // MuscleGroupType order.
    std::vector<MuscleGroup> muscleGroups(int exerciseType);
    // Weight-training exercises of a muscle group in ExerciseNo order.
    std::vector<CatalogueExercise> exercisesOf(std::string_view muscleGroup);
    // The catalogue instructions of one exercise of a group.
    std::optional<std::string> instructions(std::string_view muscleGroup, std::string_view exercise);

    // Activities of an energy category (1 sedentary, 2 work, 3 sports and recreation) in
    // RecordNo order.
    std::vector<EnergyActivity> energyActivities(int category);

    Database& database() { return db_; }

private:
    explicit FoodDatabase(Database db) : db_(std::move(db)) {}
    Database db_;
};

} // namespace kestrova::store
