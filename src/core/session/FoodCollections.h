/*
 * Declares a facade that only LoggedInUser can build, holding a reference to that user's database
 * without owning it, so the database must outlive it. The aliases let screens use the nutrition
 * types without qualification. Every progress parameter defaults to an empty Progress, and
 * mealItems defaults its failure text to nutrition::kPlanItemsFailure.
 */
#pragma once
// The logged-in user's foods: the customized food list, recipes and daily meal plans. Each
// operation is the nutrition rule of the same name on the user's file.

#include "nutrition/Collections.h"
#include "nutrition/CustomFoods.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Recipes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::session {

class FoodCollections {
public:
    using Messages = base::Messages;
    using Collection = nutrition::Collection;
    using NameOutcome = nutrition::NameOutcome;
    using StoredPortion = nutrition::StoredPortion;
    using PortionTotals = nutrition::PortionTotals;
    using Meal = nutrition::Meal;
    using Progress = nutrition::Progress;

    // ---- the customized food list
    bool copyToCustomList(const nutrition::FoodItem& item, Messages& messages);
    // record is the captured data for a new food; saveChangedFood below takes the same type plus
    // the record number to replace.
    bool saveNewFood(const nutrition::CaptureRecord& record, Messages& messages);
    bool saveChangedFood(std::int64_t recNo, const nutrition::CaptureRecord& record, Messages& messages);
    // The result is nutrition::DeleteOutcome, not the NameOutcome used for named collections.
    nutrition::DeleteOutcome deleteFoods(const std::vector<std::int64_t>& recNos, Messages& messages);

    // ---- recipes and meal plans by name
    std::optional<std::vector<std::string>> listNames(Collection c, Messages& messages);
    // today supplies the current day as a double for the new recipe or plan.
    NameOutcome createNamed(Collection c, std::string_view name, double today, Messages& messages);
    NameOutcome copyNamed(Collection c, std::string_view source, std::string_view newName, Messages& messages,
                          const Progress& progress = {});
    // Renames within one collection; oldName must name an existing entry there.
    NameOutcome renameNamed(Collection c, std::string_view oldName, std::string_view newName, Messages& messages);
    NameOutcome deleteNamed(Collection c, std::string_view name, Messages& messages);
    std::optional<std::string> saveInstructions(Collection c, std::string_view name, std::string_view text,
                                                Messages& messages);
    // Acts on either collection, selected by c, so one call changes items of both recipes and
    // plans.
    bool changeItemQuantity(Collection c, std::int64_t recNo, double newGrams, Messages& messages);

    // ---- a recipe
    std::optional<nutrition::RecipeDetails> openRecipe(std::string_view name, Messages& messages);
    std::optional<std::vector<StoredPortion>> recipeIngredients(std::string_view name, Messages& messages);
    bool addIngredient(std::string_view recipe, const StoredPortion& portion, Messages& messages);
    bool deleteIngredient(std::string_view recipe, std::int64_t recNo, Messages& messages);
    bool deleteAllIngredients(std::string_view recipe, Messages& messages);
    // An empty optional means the totals could not be produced.
    std::optional<PortionTotals> recipeTotals(std::string_view recipe, Messages& messages);
    bool saveComposite(std::string_view recipe, const nutrition::CompositeInput& input, Messages& messages);

    // ---- a meal plan
    std::optional<nutrition::PlanDetails> openPlan(std::string_view name, Messages& messages);
    // failure is a C string pointer that must stay valid for the whole call.
    std::optional<std::vector<StoredPortion>> mealItems(std::string_view plan, int mealCode, Messages& messages,
                                                        const char* failure = nutrition::kPlanItemsFailure);
    bool setPlanDate(std::string_view plan, double day, Messages& messages);
    // Unlike setPlanDated, this needs today as well as the plan name.
    bool setPlanUndated(std::string_view plan, double today, Messages& messages);
    bool setPlanDated(std::string_view plan, Messages& messages);
    bool addMealItem(std::string_view plan, const Meal& meal, StoredPortion portion, Messages& messages);
    bool deleteMealItem(std::string_view plan, const Meal& meal, std::int64_t recNo, Messages& messages);
    bool deleteMealItems(std::string_view plan, const Meal& meal, Messages& messages);
    // Totals for one meal by code; dayTotals below covers the whole plan.
    std::optional<PortionTotals> mealTotals(std::string_view plan, int mealCode, Messages& messages);
    std::optional<PortionTotals> dayTotals(std::string_view plan, Messages& messages);
    // Source and target plans may be the same or different, and each is paired with its own Meal.
    NameOutcome copyMeal(std::string_view sourcePlan, const Meal& sourceMeal, std::string_view targetPlan,
                         const Meal& targetMeal, Messages& messages, const Progress& progress = {});

private:
    friend class LoggedInUser;
    // The private constructor is reachable only through the friend declaration above.
    explicit FoodCollections(store::Database& db) : db_(db) {}
    // Because this is a reference member, copy assignment is implicitly deleted.
    store::Database& db_;
};

} // namespace kestrova::session
