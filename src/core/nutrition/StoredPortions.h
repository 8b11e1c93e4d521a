#pragma once
// Stored portions: the rows of the three portion tables (intake history, recipe ingredients,
// meal plan items), each a food item's description, quantity and the nutrients of that
// quantity. Reading and writing them, their totals, and the change of a stored quantity.

#include "base/MessageCatalogue.h"
#include "nutrition/NutrientValues.h"
#include "nutrition/Portion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::store {
class Database;
class Statement;
} // namespace kestrova::store

namespace kestrova::nutrition {

enum class PortionTable { Intake, RecipeIngredients, MealItems };

// "UserIntakeTracking", "UserFoodComposition", "UserFoodMenu".
std::string_view tableName(PortionTable table);

struct StoredPortion {
    std::int64_t recNo = 0;
    std::string description;
    NutrientValues values;       // of the portion, with its glycemic load
    std::string portionUnit;     // Portion
    double units = 0;            // PortionSize
    double grams = 0;            // PortionSize_g
    // Meal plan items only.
    int mealCode = 0;
    std::string mealName;
    std::string composition;
};

// The portion of a browser item as it is copied or recorded: the description as listed, the
// current portion values and quantity.
StoredPortion portionOf(const FoodItem& item, const PortionNutrients& portion);

// "Single Food Item:\n  " + description + "\n".
std::string singleItemComposition(std::string_view description);

// Reads the portion columns of every row of a statement, in its order (columns by name).
std::vector<StoredPortion> readPortions(store::Statement& statement);

// Appends one row. `owner` is the RecipeNo or MenuNo (ignored for intake); `loginDate` the
// whole day number of an intake row.
void insertPortion(store::Database& db, PortionTable table, std::int64_t recNo, const StoredPortion& row,
                   std::string_view owner = {}, double loginDate = 0);

// The sums of the per-portion columns and of the weights of a set of rows.
struct PortionTotals {
    NutrientValues values;   // glycemic load = the summed GL_g
    double grams = 0;        // the summed PortionSize_g
};
// Reads the 46 values of a SUM row by position: the 44 nutrients, GL_g, PortionSize_g.
PortionTotals readTotals(store::Statement& sumRow);
// "SELECT SUM(Kcal), ..., SUM(GL_g), SUM(PortionSize_g) FROM  <table> WHERE " + where.
std::string totalsStatement(PortionTable table, std::string_view where);

// ---------------------------------------------------------------- changing a stored quantity

inline constexpr const char* kQuantityZeroWarning = base::text::kQuantityZeroWarning.english;

// The change-quantity panel of a recipe ingredient or meal item: three inputs (portion
// units, grams, ounces) over a pending weight that starts as the stored one.
class QuantityChange {
public:
    explicit QuantityChange(const StoredPortion& row);

    // The stored quantity: units + "  X " + unit, weight (1 decimal), ounces (2 decimals).
    std::string storedQuantityText() const;
    std::string storedGramsText() const;
    std::string storedOuncesText() const;

    // Texts of the three inputs for the pending weight: units 2 decimals, grams 1, ounces 2.
    QuantityTexts texts() const;

    struct Entry {
        std::optional<std::string> warning;
        bool focusGrams = false;   // the grams input takes the focus instead of the one left
    };
    // An input left: blank counts as 0, the value is taken as positive; 0 or no number warns
    // and returns the pending weight to the stored one.
    Entry enter(QuantityInput input, std::string_view text);

    double pendingGrams() const { return pending_; }
    // A stored weight of 0 has no factor to scale by: such a row cannot change its quantity.
    bool changeable() const;

private:
    double storedUnits_;
    double storedGrams_;
    std::string unit_;
    double gramsPerUnit_;   // 0 when the stored units are 0
    double pending_;
};

// Scales a stored row to `newGrams`: every nutrient and the glycemic load by newGrams / the
// stored weight, PortionSize by the same factor, PortionSize_g := newGrams. Throws
// store::DbError when the row cannot be written; does nothing for a stored weight of 0.
void scaleStoredPortion(store::Database& db, PortionTable table, std::int64_t recNo, double newGrams);

} // namespace kestrova::nutrition
