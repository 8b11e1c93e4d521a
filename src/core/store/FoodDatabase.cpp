/*
 * Answers the read queries on the food database. Country editions map onto fixed four-entry table
 * lists, and every query on a food table passes through checkedFoodTable, so only names from
 * kMainGroupTables or kRestaurantTables are quoted into SQL. All values are bound as parameters.
 * The placeholder sub group rows are ordered first in sub group lists and left out of the
 * all-items and named-items queries. readExercise turns ZExercise rows into CatalogueExercise
 * values for the catalogue queries.
 */
#include "store/FoodDatabase.h"

#include "base/Text.h"

#include <algorithm>
#include <stdexcept>

namespace kestrova::store {

namespace {


// The quoted name of a fixed food table; anything else is refused before it reaches SQL.
std::string checkedFoodTable(std::string_view table) {
    // The isFoodTable check comes before quoting, so an unknown name throws std::invalid_argument
    // and never reaches prepare.
    if (!isFoodTable(table)) throw std::invalid_argument("not a food table: " + std::string(table));
    return quoteIdentifier(table);
}

// Reads by column name from a SELECT * row, so the statement must already be on a row: step() has
// returned true.
CatalogueExercise readExercise(const Statement& st) {
    CatalogueExercise e;
    e.type = static_cast<int>(st.integer("ExerciseType"));
    e.exercise = st.text("Exercise");
    e.muscleGroupType = static_cast<int>(st.integer("MuscleGroupType"));
    e.muscleGroup = st.text("MuscleGroup");
    e.exerciseNo = static_cast<int>(st.integer("ExerciseNo"));
    e.instructions = st.text("Instructions");
    return e;
}

} // namespace

// Example: 3 stays 3, while 0 or 5 become 1, so normalEdition(edition) - 1 is always a valid index
// 0 to 3 into the four-entry arrays.
int normalEdition(int edition) { return edition >= 1 && edition <= 4 ? edition : 1; }

std::string_view editionName(int edition) {
    static constexpr std::array<std::string_view, 4> names{"United States", "United Kingdom", "Australia",
                                                           "South Africa"};
    return names[normalEdition(edition) - 1];
}

std::string_view editionSuffix(int edition) {
    static constexpr std::array<std::string_view, 4> suffixes{"US", "UK", "AU", "SA"};
    return suffixes[normalEdition(edition) - 1];
}

// Indexed the same way as editionName.
std::string_view mainGroupListTable(int edition) { return kMainGroupListTables[normalEdition(edition) - 1]; }

std::optional<std::string_view> foodTableFor(std::string_view displayName, int edition) {
    // Only the restaurant table depends on the edition; every other display name gives the same
    // table in all editions, found by a linear scan.
    if (displayName == kRestaurantsDisplayName) return kRestaurantTables[normalEdition(edition) - 1];
    for (const auto& m : kMainGroupTables)
        if (m.displayName == displayName) return m.table;
    return std::nullopt;
}

// True for the restaurant table of any edition, not only the current one.
bool isFoodTable(std::string_view table) {
    return std::any_of(kMainGroupTables.begin(), kMainGroupTables.end(),
                       [&](const MainGroupTable& m) { return m.table == table; }) ||
           std::find(kRestaurantTables.begin(), kRestaurantTables.end(), table) != kRestaurantTables.end();
}

bool isBrandList(std::string_view table) {
    // Example: "1_USBrands" is a brand list, while "1_AbbreviatedFoodList" is not and so gets
    // kAllSubGroups as its placeholder.
    return table.starts_with("1_") && table.ends_with("Brands");
}

std::string_view placeholderOf(std::string_view table) { return isBrandList(table) ? kAllBrands : kAllSubGroups; }

FoodDatabase FoodDatabase::open(const std::filesystem::path& file) {
    return FoodDatabase(Database::open(file, OpenMode::ReadOnly));
}

FoodDatabaseVersion FoodDatabase::version() {
    // Only the first row is read; an empty version table throws DbError.
    Statement st = db_.prepare("SELECT * FROM ZVersion ");
    if (!st.step()) throw DbError("the version table is empty");
    return {st.text("Version"), st.text("CompletionDate")};
}

std::vector<MainGroup> FoodDatabase::mainGroups(int edition) {
    // The list table name comes from the fixed array and is quoted, never taken from input.
    Statement st = db_.prepare("SELECT * FROM " + quoteIdentifier(mainGroupListTable(edition)) +
                               " ORDER BY MaingroupNo");
    std::vector<MainGroup> groups;
    while (st.step()) groups.push_back({st.text("Maingroup"), st.integer("MaingroupNo")});
    return groups;
}

// Lists sort without regard to case ("Abbott" before "ARBY'S", "bio-familia" among the B's),
// the exact text breaking ties so the order is fixed; the placeholder rows stay first.
std::vector<std::string> FoodDatabase::subGroups(std::string_view table) {
    // "Subgroup NOT IN (?1, ?2)" is 0 for placeholder rows and 1 for others, so placeholders sort
    // first. Then case-insensitive order, then the exact text, so "abc" and "ABC" keep a fixed
    // order. DISTINCT collapses repeated sub groups.
    Statement st = db_.prepare("SELECT DISTINCT Subgroup FROM " + checkedFoodTable(table) +
                               " ORDER BY Subgroup NOT IN (?1, ?2), Subgroup COLLATE NOCASE, Subgroup");
    st.bind(1, kAllSubGroups).bind(2, kAllBrands);
    std::vector<std::string> names;
    while (st.step()) names.push_back(st.text(0));
    return names;
}

Statement FoodDatabase::itemsQuery(std::string_view table, std::string_view subGroup) {
    // Trimming only serves the placeholder comparison. The untrimmed subGroup is bound below, so a
    // real sub group must match exactly, blanks included.
    const std::string name = base::trimmed(subGroup);
    // A placeholder name is passed on to allItemsQuery, which leaves out the placeholder row
    // itself.
    if (name == kAllSubGroups || name == kAllBrands) return allItemsQuery(table);
    Statement st = db_.prepare("SELECT * FROM " + checkedFoodTable(table) + " WHERE Subgroup = ?1 "
                               "ORDER BY Description COLLATE NOCASE, Description");
    st.bind(1, subGroup);
    return st;
}

Statement FoodDatabase::allItemsQuery(std::string_view table) {
    Statement st = db_.prepare("SELECT * FROM " + checkedFoodTable(table) +
                               " WHERE Subgroup NOT IN (?1, ?2) ORDER BY Subgroup COLLATE NOCASE, Subgroup, "
                               "Description COLLATE NOCASE, Description");
    st.bind(1, kAllSubGroups).bind(2, kAllBrands);
    return st;
}

Statement FoodDatabase::itemsNamedQuery(std::string_view table, const std::vector<std::string>& descriptions) {
    // An empty list or more than 500 descriptions throws; the descriptions use parameters ?3
    // onward.
    if (descriptions.empty() || descriptions.size() > kNamedItemsAtOnce)
        throw std::invalid_argument("between 1 and 500 descriptions at once");
    // Example: three descriptions give "?3, ?4, ?5", and descriptions[0..2] are bound to 3, 4 and
    // 5 below.
    std::string list = "?3";
    for (std::size_t i = 1; i < descriptions.size(); ++i) list += ", ?" + std::to_string(i + 3);
    Statement st = db_.prepare("SELECT * FROM " + checkedFoodTable(table) + " WHERE Subgroup NOT IN (?1, ?2) AND " +
                               "Description IN (" + list + ")");
    st.bind(1, kAllSubGroups).bind(2, kAllBrands);
    for (std::size_t i = 0; i < descriptions.size(); ++i) st.bind(static_cast<int>(i + 3), descriptions[i]);
    return st;
}

std::optional<FoodCredit> FoodDatabase::credit(std::string_view key) {
    Statement st = db_.prepare("SELECT * FROM ZCredit WHERE Credit = ?1");
    st.bind(1, key);
    // No matching key gives nullopt; only the first matching row is used.
    if (!st.step()) return std::nullopt;
    return FoodCredit{st.text("CreditNotice"), st.text("WebAddress")};
}

std::vector<CatalogueExercise> FoodDatabase::cardioExercises() {
    Statement st = db_.prepare("SELECT * FROM ZExercise WHERE ExerciseType = 1 ORDER BY Exercise");
    std::vector<CatalogueExercise> out;
    while (st.step()) out.push_back(readExercise(st));
    return out;
}

std::vector<MuscleGroup> FoodDatabase::muscleGroups(int exerciseType) {
    // The order is by MuscleGroupType alone, so groups sharing a type come back in no fixed order
    // among themselves.
    Statement st = db_.prepare("SELECT DISTINCT MuscleGroupType, MuscleGroup FROM ZExercise "
                               "WHERE ExerciseType = ?1 ORDER BY MuscleGroupType");
    st.bind(1, exerciseType);
    std::vector<MuscleGroup> out;
    while (st.step()) out.push_back({static_cast<int>(st.integer(0)), st.text(1)});
    return out;
}

std::vector<CatalogueExercise> FoodDatabase::exercisesOf(std::string_view muscleGroup) {
    Statement st = db_.prepare("SELECT * FROM ZExercise WHERE ExerciseType = 2 AND MuscleGroup = ?1 "
                               "ORDER BY ExerciseNo");
    st.bind(1, muscleGroup);
    std::vector<CatalogueExercise> out;
    while (st.step()) out.push_back(readExercise(st));
    return out;
}

std::optional<std::string> FoodDatabase::instructions(std::string_view muscleGroup, std::string_view exercise) {
    // There is no ExerciseType filter here; the first row matching both group and exercise gives
    // the text.
    Statement st = db_.prepare("SELECT * FROM ZExercise WHERE MuscleGroup = ?1 AND Exercise = ?2");
    st.bind(1, muscleGroup).bind(2, exercise);
    if (!st.step()) return std::nullopt;
    return st.text("Instructions");
}

std::vector<EnergyActivity> FoodDatabase::energyActivities(int category) {
    // Rows come back in RecordNo order; KjKg10Min is read as a real number.
    Statement st = db_.prepare("SELECT * FROM ZEnergyBurn WHERE CategoryNo = ?1 ORDER BY RecordNo");
    st.bind(1, category);
    std::vector<EnergyActivity> out;
    while (st.step())
        out.push_back({static_cast<int>(st.integer("RecordNo")), st.text("Activity"), st.real("KjKg10Min")});
    return out;
}

} // namespace kestrova::store
