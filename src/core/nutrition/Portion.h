#pragma once
// The nutrients of a chosen quantity of a food item, and the rules of the three quantity
// inputs (portion units, grams, ounces).

#include "base/MessageCatalogue.h"
#include "nutrition/NutrientValues.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::nutrition {

inline constexpr const char* kZeroQuantityWarning = base::text::kZeroQuantityWarning.english;
inline constexpr const char* kInvalidNumberWarning = base::text::kNumbersOnlyWarning.english;

// The per-100 g values of an item with its glycemic load per 100 g (GI / 100 × net carbohydrate).
NutrientValues perHundredGrams(const FoodItem& item);

// A portion weight of 0 (possible in data from elsewhere) has no meaningful unit: such an
// item is always shown as one portion unit weighing 100 g, i.e. with its values per 100 g.
bool hasPortionWeight(const PortionDefinition& portion);

// units portion units of the portion; the zero-weight rule above applies.
PortionQuantity quantityOfUnits(const PortionDefinition& portion, double units);

struct PortionNutrients {
    NutrientValues per100g;    // with the glycemic load per 100 g
    NutrientValues portion;    // per100g × grams / 100, unrounded
    PortionDefinition definition;
    PortionQuantity quantity;
};

// The portion computation for a quantity given in portion units.
PortionNutrients computePortion(const FoodItem& item, double units);
// The same for a quantity already settled by an entry.
PortionNutrients computePortion(const FoodItem& item, const PortionQuantity& quantity);

enum class QuantityInput { Units, Grams, Ounces };

struct QuantityEntry {
    PortionQuantity quantity;               // always valid and non-zero afterwards
    std::optional<std::string> warning;     // zero or not a number
    bool refocus = false;                   // not a number: the focus returns to the input
};

// Reads what was typed into one of the three inputs. Blank counts as 0, a negative number
// as its absolute value; 0 warns and falls back to one unit (units input) or one portion
// weight (grams, ounces); text that is no number warns and resets to one portion unit.
QuantityEntry enterQuantity(QuantityInput input, std::string_view text, const PortionDefinition& portion);

// The texts of the three inputs: units 2 decimals, grams 0, ounces 2.
struct QuantityTexts {
    std::string units;
    std::string grams;
    std::string ounces;
};
QuantityTexts quantityTexts(const PortionQuantity& quantity);

// The weight of one portion unit: grams with 0 decimals (up to 2 under one gram) and ounces
// with 2.
struct UnitWeightTexts {
    std::string grams;
    std::string ounces;
};
UnitWeightTexts unitWeightTexts(const PortionDefinition& portion);
// "Portion Unit for this Food Item: cup  (240g / 8.47 oz. per cup)"
std::string portionUnitLine(const PortionDefinition& portion);

} // namespace kestrova::nutrition
