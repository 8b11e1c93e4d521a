/*
 * Forwards each FoodCollections member to the nutrition function of the same name, passing the
 * held database reference first. The members fall into four groups that share that one reference
 * and no other state. The first edits the customized food list, and the second works on named
 * recipes or meal plans selected by a Collection value. The last two edit the contents of a single
 * recipe and of a single meal plan. Portions taken by value are moved on instead of copied.
 */
#include "session/FoodCollections.h"

namespace kestrova::session {

namespace nu = nutrition;

// item is a food from outside the user's list; it is copied in and not moved.
bool FoodCollections::copyToCustomList(const nu::FoodItem& item, Messages& messages) {
    return nu::copyToCustomList(db_, item, messages);
}
bool FoodCollections::saveNewFood(const nu::CaptureRecord& record, Messages& messages) {
    return nu::saveNewFood(db_, record, messages);
}
// recNo picks which stored food to overwrite with record.
bool FoodCollections::saveChangedFood(std::int64_t recNo, const nu::CaptureRecord& record, Messages& messages) {
    return nu::saveChangedFood(db_, recNo, record, messages);
}
// The whole batch of record numbers goes in one call, and DeleteOutcome, rather than a bool,
// carries the result.
nu::DeleteOutcome FoodCollections::deleteFoods(const std::vector<std::int64_t>& recNos, Messages& messages) {
    return nu::deleteFoods(db_, recNos, messages);
}

// The Collection argument decides whether recipe names or meal plan names are listed, so one
// function serves both.
std::optional<std::vector<std::string>> FoodCollections::listNames(Collection c, Messages& messages) {
    return nu::listNames(db_, c, messages);
}
// today is a day held as a double, the same form as the day values the plan date setters take.
nu::NameOutcome FoodCollections::createNamed(Collection c, std::string_view name, double today, Messages& messages) {
    return nu::createNamed(db_, c, name, today, messages);
}
// The copy keeps the source untouched and creates newName; progress defaults to empty in the
// header.
nu::NameOutcome FoodCollections::copyNamed(Collection c, std::string_view source, std::string_view newName,
                                           Messages& messages, const Progress& progress) {
    return nu::copyNamed(db_, c, source, newName, messages, progress);
}
nu::NameOutcome FoodCollections::renameNamed(Collection c, std::string_view oldName, std::string_view newName,
                                             Messages& messages) {
    return nu::renameNamed(db_, c, oldName, newName, messages);
}
nu::NameOutcome FoodCollections::deleteNamed(Collection c, std::string_view name, Messages& messages) {
    return nu::deleteNamed(db_, c, name, messages);
}
// The returned string is passed straight back from nutrition::saveInstructions; an empty optional
// is its failure signal.
std::optional<std::string> FoodCollections::saveInstructions(Collection c, std::string_view name,
                                                             std::string_view text, Messages& messages) {
    return nu::saveInstructions(db_, c, name, text, messages);
}
// recNo selects the item within collection c, and newGrams is its new quantity in grams.
bool FoodCollections::changeItemQuantity(Collection c, std::int64_t recNo, double newGrams, Messages& messages) {
    return nu::changeItemQuantity(db_, c, recNo, newGrams, messages);
}

// Opening a recipe reads its details only; the ingredient list comes separately from
// recipeIngredients.
std::optional<nu::RecipeDetails> FoodCollections::openRecipe(std::string_view name, Messages& messages) {
    return nu::openRecipe(db_, name, messages);
}
std::optional<std::vector<nu::StoredPortion>> FoodCollections::recipeIngredients(std::string_view name,
                                                                                 Messages& messages) {
    return nu::recipeIngredients(db_, name, messages);
}
// The portion is taken by const reference here, while addMealItem takes its portion by value and
// moves it.
bool FoodCollections::addIngredient(std::string_view recipe, const StoredPortion& portion, Messages& messages) {
    return nu::addIngredient(db_, recipe, portion, messages);
}
bool FoodCollections::deleteIngredient(std::string_view recipe, std::int64_t recNo, Messages& messages) {
    return nu::deleteIngredient(db_, recipe, recNo, messages);
}
// Removes every ingredient of the recipe in one call, unlike deleteIngredient, which removes one
// record number.
bool FoodCollections::deleteAllIngredients(std::string_view recipe, Messages& messages) {
    return nu::deleteAllIngredients(db_, recipe, messages);
}
std::optional<nu::PortionTotals> FoodCollections::recipeTotals(std::string_view recipe, Messages& messages) {
    return nu::recipeTotals(db_, recipe, messages);
}
// The composite input is forwarded unchanged; what is saved for the recipe is decided by
// nutrition::saveComposite.
bool FoodCollections::saveComposite(std::string_view recipe, const nu::CompositeInput& input, Messages& messages) {
    return nu::saveComposite(db_, recipe, input, messages);
}

std::optional<nu::PlanDetails> FoodCollections::openPlan(std::string_view name, Messages& messages) {
    return nu::openPlan(db_, name, messages);
}
// The failure text is passed through, so a caller can swap the default kPlanItemsFailure message
// for its own wording.
std::optional<std::vector<nu::StoredPortion>> FoodCollections::mealItems(std::string_view plan, int mealCode,
                                                                         Messages& messages, const char* failure) {
    return nu::mealItems(db_, plan, mealCode, messages, failure);
}
// setPlanDate, setPlanUndated and setPlanDated are separate calls; only setPlanUndated also needs
// the current day.
bool FoodCollections::setPlanDate(std::string_view plan, double day, Messages& messages) {
    return nu::setPlanDate(db_, plan, day, messages);
}
bool FoodCollections::setPlanUndated(std::string_view plan, double today, Messages& messages) {
    return nu::setPlanUndated(db_, plan, today, messages);
}
bool FoodCollections::setPlanDated(std::string_view plan, Messages& messages) {
    return nu::setPlanDated(db_, plan, messages);
}
// The portion is moved into nutrition::addMealItem, which avoids a second copy.
bool FoodCollections::addMealItem(std::string_view plan, const Meal& meal, StoredPortion portion,
                                  Messages& messages) {
    return nu::addMealItem(db_, plan, meal, std::move(portion), messages);
}
bool FoodCollections::deleteMealItem(std::string_view plan, const Meal& meal, std::int64_t recNo,
                                     Messages& messages) {
    return nu::deleteMealItem(db_, plan, meal, recNo, messages);
}
bool FoodCollections::deleteMealItems(std::string_view plan, const Meal& meal, Messages& messages) {
    return nu::deleteMealItems(db_, plan, meal, messages);
}
// Totals take a plain meal code, whereas the item edits above take a Meal value.
std::optional<nu::PortionTotals> FoodCollections::mealTotals(std::string_view plan, int mealCode,
                                                             Messages& messages) {
    return nu::mealTotals(db_, plan, mealCode, messages);
}
std::optional<nu::PortionTotals> FoodCollections::dayTotals(std::string_view plan, Messages& messages) {
    return nu::dayTotals(db_, plan, messages);
}
// Copying a meal yields a NameOutcome, the same result type as the copies by name.
nu::NameOutcome FoodCollections::copyMeal(std::string_view sourcePlan, const Meal& sourceMeal,
                                          std::string_view targetPlan, const Meal& targetMeal, Messages& messages,
                                          const Progress& progress) {
    return nu::copyMeal(db_, sourcePlan, sourceMeal, targetPlan, targetMeal, messages, progress);
}

} // namespace kestrova::session
