#pragma once
// An open recipe: its instructions and ingredients, adding an ingredient from the browser,
// deleting ingredients, the recipe totals and saving the whole recipe as a composite item of
// the customized food list. Names, copies and renames are in Collections.h.

#include "base/MessageCatalogue.h"
#include "nutrition/Collections.h"
#include "nutrition/CustomFoods.h"
#include "nutrition/StoredPortions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::nutrition {

inline constexpr const char* kRecipeOptionsTitle = "Recipe Options";
inline constexpr const char* kRecipeDetailsTitle = "Recipe Details";
inline constexpr const char* kRecipeIngredientsTitle = "Recipe Ingredients";
inline constexpr const char* kAddToRecipeCaption = "Copy this Food Item as Ingredient to Recipe ->";
inline constexpr const char* kRecipeAccessFailure = base::text::kRecipeAccessFailure.english;
inline constexpr const char* kRecipeIngredientsFailure = base::text::kRecipeIngredientsFailure.english;
inline constexpr const char* kRecipeTotalsTitle = "Total Energy and Nutrient values for Recipe";
inline constexpr const char* kRecipeTotalsQuantity = "Total Recipe";
inline constexpr const char* kCompositePageTitle = "Save Recipe as a Composite Food Item";
inline constexpr const char* kRecipeSavedAsComposite = base::text::kRecipeSavedAsComposite.english;

struct RecipeDetails {
    std::string name;     // as stored
    std::string method;   // the instructions
};

// The recipe's row; nothing after the access failure warning.
std::optional<RecipeDetails> openRecipe(store::Database& db, std::string_view name, base::Messages& messages);
// Its ingredients in description order; nothing after the failure warning.
std::optional<std::vector<StoredPortion>> recipeIngredients(store::Database& db, std::string_view name,
                                                            base::Messages& messages);
// "No entries in  " + the name in upper case.
std::string recipeEmptyText(std::string_view name);

// Appends the browser's current portion as an ingredient and reports it.
bool addIngredient(store::Database& db, std::string_view recipe, const StoredPortion& portion,
                   base::Messages& messages);
// After the question, the one ingredient (by RecNo) or every ingredient of the recipe.
// False when declined or failed.
bool deleteIngredient(store::Database& db, std::string_view recipe, std::int64_t recNo, base::Messages& messages);
bool deleteAllIngredients(store::Database& db, std::string_view recipe, base::Messages& messages);

// The sums of the recipe's ingredients (46 values read by position); nothing after the warning.
std::optional<PortionTotals> recipeTotals(store::Database& db, std::string_view recipe, base::Messages& messages);
// "RECIPE:\n" + the name in upper case.
std::string recipeTotalsHeading(std::string_view name);

// ---------------------------------------------------------------- composite food item

struct CompositeInput {
    std::string description;
    std::string portionUnit;
    double grams = 0;   // weight per portion unit
};

// The weight inputs: grams take the whole part of the number (then its absolute value),
// ounces are converted without dropping the fraction. Nothing when the text is no number.
std::optional<double> compositeGramsEntry(std::string_view text);
std::optional<double> compositeOuncesEntry(std::string_view text);

// Problems of the inputs: focus 0 the name, 1 the unit, 2 the grams.
std::optional<std::pair<base::Message, int>> checkComposite(const CompositeInput& input);

// The composition text of a composite item: W the weight per portion unit, T the total
// weight, each ingredient's share of W by its weight.
std::string compositeComposition(double w, double t, const std::vector<StoredPortion>& ingredientsByRecNo);

// Per-100 g values of a recipe of total weight T, and its GI: total glycemic load × 100 /
// |carbohydrate − fiber|, 0 when the recipe has no net carbohydrate.
FoodItem compositeItem(const PortionTotals& totals, const CompositeInput& input,
                       const std::vector<StoredPortion>& ingredientsByRecNo);

// Checks the inputs, computes the totals and appends the composite item to UserFoods.
bool saveComposite(store::Database& db, std::string_view recipe, const CompositeInput& input,
                   base::Messages& messages);

} // namespace kestrova::nutrition
