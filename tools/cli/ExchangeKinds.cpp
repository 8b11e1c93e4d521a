/*
 * Keeps the table of the four exchangeable kinds. Each entry holds its command-line word, its
 * noun, a function giving its store::ExchangeKind, and a name lister for kinds that are exchanged
 * item by item. The food list has no lister.
 */
#include "ExchangeKinds.h"

#include "Tool.h"

#include "exercise/ProgramExchange.h"
#include "exercise/Programs.h"
#include "nutrition/Collections.h"
#include "nutrition/NutritionExchange.h"

namespace kestrova::cli {
namespace {

std::vector<std::string> recipeNames(store::Database& db) {
    ToolMessages quiet;
    auto names = nutrition::listNames(db, nutrition::Collection::Recipes, quiet);
    // A null result from listNames becomes a Failure, so callers get either the names or an
    // exception.
    if (!names) throw Failure("the recipes cannot be read");
    return *names;
}

std::vector<std::string> mealPlanNames(store::Database& db) {
    ToolMessages quiet;
    auto names = nutrition::listNames(db, nutrition::Collection::MealPlans, quiet);
    if (!names) throw Failure("the daily meal plans cannot be read");
    return *names;
}

// Lambdas without captures convert to the plain function pointers that ToolKind holds.
const ToolKind kToolKinds[] = {
    {"programs", "exercise program", exercise::programExchange, exercise::programNames},
    {"recipes", "recipe", [] () -> const store::ExchangeKind& {
         return nutrition::nutritionExchange(nutrition::ExchangeItems::Recipes); }, recipeNames},
    {"meal-plans", "daily meal plan", [] () -> const store::ExchangeKind& {
         return nutrition::nutritionExchange(nutrition::ExchangeItems::MealPlans); }, mealPlanNames},
    {"food-list", "customized food list", [] () -> const store::ExchangeKind& {
         return nutrition::nutritionExchange(nutrition::ExchangeItems::FoodList); }, nullptr},
};

} // namespace

const ToolKind& toolKind(const std::string& word) {
    for (const auto& k : kToolKinds)
        if (word == k.word) return k;
    // Words are matched exactly, so "Recipes" is unknown.
    throw Failure("unknown kind: " + word + " (programs, recipes, meal-plans, food-list)");
}

std::optional<std::string> itemArgument(const ToolKind& kind, const std::string& arg) {
    if (arg == "--all") return std::nullopt;
    // For a kind without a lister, a name is refused before any file is opened.
    if (!kind.names) throw Failure(std::string("the ") + kind.noun + " is always exchanged whole: give --all");
    return arg;
}

bool endsWith(const std::string& s, std::string_view tail) {
    // The name must be strictly longer than the tail, so a name that is only ".kxf" does not count
    // as ending in it.
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace kestrova::cli
