#pragma once
// Builds FDB.db0 from the project's data tables (data/*.tsv, written by tools/fdbconvert.py
// and the hand-written exercise catalogue). Run at build time by kestrova-fdb-build.

#include "store/Database.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kestrova::store {

// A data table that is missing, malformed or inconsistent with the fixed table lists: a store
// failure like any other.
class FoodDataError : public DbError {
public:
    explicit FoodDataError(const std::string& what) : DbError(what) {}
};

struct FoodDatabaseBuildCounts {
    int foods = 0;        // rows of the food group tables, placeholders not counted
    int listRows = 0;     // rows of the abbreviated and brand lists, placeholders not counted
    int exercises = 0;
    int energyRows = 0;
};

// Writes a complete new database encrypted with the current key (see loadKeySetting) beside
// `output` and renames it over `output` only when everything succeeded.
FoodDatabaseBuildCounts buildFoodDatabase(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& output);

} // namespace kestrova::store
