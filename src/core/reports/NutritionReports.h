#pragma once
// The nutrition reports: a food item, the customized food list, a recipe ingredient, a meal
// item, the dietary allowances, a recipe, one meal and a daily meal plan. Each prints what its
// screen shows; those that read the user file show the screen's failure message when it
// cannot be read, and give nothing.

#include "base/Messages.h"
#include "nutrition/Browser.h"
#include "nutrition/MealPlans.h"
#include "nutrition/StoredPortions.h"
#include "reports/Report.h"
#include "reports/ReportUser.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::store { class Database; }

namespace kestrova::reports {

// The browser's current item as the screen shows it: its portion and quantity, the portion's
// nutrients, and its constituents while "View Ingredients" is on. `source` says whether the
// item is from the customized food list (its composition) or the food database.
Report foodItemReport(const nutrition::FoodItem& item, const nutrition::PortionNutrients& shown,
                      nutrition::ListSource source, bool showingIngredients, const ReportUser& user);

// Every item of the customized food list, computed for one portion unit; the constituents
// under each while "View Ingredients" is on.
std::optional<Report> foodListReport(store::Database& db, bool showingIngredients, const ReportUser& user,
                                     base::Messages& messages);

// The ingredient selected in the open recipe.
Report recipeIngredientReport(std::string_view recipe, const nutrition::StoredPortion& ingredient,
                              const ReportUser& user);

// The item selected in a meal of the open plan; the plan's date is read from the user file.
std::optional<Report> mealItemReport(store::Database& db, std::string_view plan, const nutrition::Meal& meal,
                                     const nutrition::StoredPortion& item, const ReportUser& user,
                                     base::Messages& messages);

// The dietary reference values page: the user's values for `gender` and `age` as shown.
Report dietaryAllowancesReport(int gender, int age, const ReportUser& user);

// The open recipe with its ingredients, `instructions` (the instructions box as shown) and
// its totals.
std::optional<Report> recipeReport(store::Database& db, std::string_view recipe, const std::string& instructions,
                                   const ReportUser& user, base::Messages& messages);

// One meal of the open plan with its items and totals.
std::optional<Report> mealReport(store::Database& db, std::string_view plan, const nutrition::Meal& meal,
                                 const ReportUser& user, base::Messages& messages);

// The whole plan: its items by meal and the instructions; the full form adds the totals of
// every meal and of the plan.
enum class PlanForm { Full, Short };
std::optional<Report> mealPlanReport(store::Database& db, std::string_view plan, const std::string& instructions,
                                     PlanForm form, const ReportUser& user, base::Messages& messages);

// "LUNCH on WEEK A" (meal item) and "LUNCH of WEEK A" (meal).
std::string mealOnPlanTitle(const nutrition::Meal& meal, std::string_view plan);
std::string mealOfPlanTitle(const nutrition::Meal& meal, std::string_view plan);

inline constexpr const char* kDietaryAllowanceNotes[] = {
    "1. The nutrient and energy standards known as Recommended Dietary Allowances (RDA) are in the process of "
    "being revised by the nutrition professional community. The new recommendations are called Dietary Reference "
    "Intakes (DRI) and comprise sets of goals for average daily nutrient and energy intake. These include the new "
    "Recommended Dietary Allowances (RDA) and Adequate Intake (AI).",
    "2. RDA and AI values are influenced by gender and age, and the values displayed provide for both these user "
    "parameters. The applicable DRI values (RDA or AI) are shown in brackets after displayed values. In addition, "
    "an intake standard for Total Fat, called the Acceptable Macro-nutrient Distribution Range (AMDR), is shown for "
    "Total Fat values.",
    "PLEASE NOTE: The displayed DRI values are guidelines for average daily intake over a period of time, and NOT "
    "necessarily requirements for each and every day. See the Kestrova User Guide (Chapter 12: My Nutrition) for "
    "more information.",
};

} // namespace kestrova::reports
