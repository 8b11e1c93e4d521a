#pragma once
// The nutrition screen's kinds of exchange: the customized food list (UserFoods, always whole,
// no names), recipes (UserRecipeName and their UserFoodComposition ingredients) and daily meal
// plans (UserMenuName and their UserFoodMenu items), with the texts of their exchange panels
// and import views. Items carry their own nutrient values, so an import needs nothing else
// from the source.

#include "base/ExchangeKinds.h"

namespace kestrova::nutrition {

enum class ExchangeItems { FoodList, Recipes, MealPlans };

const base::ExchangeKind& nutritionExchange(ExchangeItems items);

} // namespace kestrova::nutrition
