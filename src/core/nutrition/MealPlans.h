#pragma once
// An open daily meal plan: its six meals, the plan's date, adding, changing and deleting
// meal items, meal and day totals, and copying one meal into another. Names, copies of whole
// plans and renames are in Collections.h.

#include "base/MessageCatalogue.h"
#include "nutrition/Collections.h"
#include "nutrition/StoredPortions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::nutrition {

struct Meal {
    int code;            // MealCode 1..6
    const char* name;    // MealName
};
inline constexpr std::array<Meal, 6> kMeals{{
    {1, "Breakfast"}, {2, "Mid-Morning"}, {3, "Lunch"}, {4, "Mid-Afternoon"}, {5, "Dinner"}, {6, "Late-Night"},
}};
// The meal of a code; Breakfast for a code outside 1..6.
const Meal& mealOf(int code);

inline constexpr const char* kPlanOptionsTitle = "Daily Meal Plan Options";
inline constexpr const char* kPlanDetailsTitle = "Daily Meal Plan Details";
inline constexpr const char* kAddToPlanCaption = "Copy this Food Item to Meal Plan ->";
inline constexpr const char* kPlanAccessFailure = base::text::kPlanAccessFailure.english;
inline constexpr const char* kPlanItemsFailure = base::text::kPlanItemsFailure.english;
inline constexpr const char* kPlanDateFailure = base::text::kPlanDateFailure.english;
inline constexpr const char* kPlanTotalsFailure = base::text::kPlanTotalsFailure.english;
inline constexpr const char* kPlanReloadFailure = base::text::kPlanReloadFailure.english;
inline constexpr const char* kMealTotalsTitle = "Meal Totals";
inline constexpr const char* kDayTotalsTitle = "Daily Meal Plan Totals";

struct PlanDetails {
    std::string name;
    std::string method;
    double date = 0;       // MenuDate
    bool dated = false;    // IgnoreDate not 0
};

// The plan's row; nothing after the access failure warning.
std::optional<PlanDetails> openPlan(store::Database& db, std::string_view name, base::Messages& messages);
// The items of one meal (by MealCode) in description order; nothing after the warning.
std::optional<std::vector<StoredPortion>> mealItems(store::Database& db, std::string_view plan, int mealCode,
                                                    base::Messages& messages,
                                                    const char* failure = kPlanItemsFailure);
// "Meal Items in " + the meal in upper case.
std::string mealItemsTitle(const Meal& meal);
// "No entries in  " + MEAL + " of " + PLAN.
std::string mealEmptyText(const Meal& meal, std::string_view plan);

// The date of a plan: a picked day dates it; "Do not assign a date" stores today and no
// date; clearing that keeps the stored day and dates the plan. False after the warning.
bool setPlanDate(store::Database& db, std::string_view plan, double day, base::Messages& messages);
bool setPlanUndated(store::Database& db, std::string_view plan, double today, base::Messages& messages);
bool setPlanDated(store::Database& db, std::string_view plan, base::Messages& messages);

// Appends the browser's current portion to a meal and reports it. `composition` is the
// customized item's text, or empty for a food database item (a single item's text then).
bool addMealItem(store::Database& db, std::string_view plan, const Meal& meal, StoredPortion portion,
                 base::Messages& messages);
bool deleteMealItem(store::Database& db, std::string_view plan, const Meal& meal, std::int64_t recNo,
                    base::Messages& messages);
bool deleteMealItems(store::Database& db, std::string_view plan, const Meal& meal, base::Messages& messages);

// Sums of one meal (by MealCode) or of the whole plan; nothing after the warning.
std::optional<PortionTotals> mealTotals(store::Database& db, std::string_view plan, int mealCode,
                                        base::Messages& messages);
std::optional<PortionTotals> dayTotals(store::Database& db, std::string_view plan, base::Messages& messages);
// MEAL + ":\n" + PLAN, and "ALL MEALS COMBINED:\n" + PLAN.
std::string mealTotalsHeading(const Meal& meal, std::string_view plan);
std::string dayTotalsHeading(std::string_view plan);

// Copies the items of a meal (found by MealName) into another meal of the same or another
// plan; the copies take the target's code and name. Refused onto itself.
NameOutcome copyMeal(store::Database& db, std::string_view sourcePlan, const Meal& sourceMeal,
                     std::string_view targetPlan, const Meal& targetMeal, base::Messages& messages,
                     const Progress& progress = {});

} // namespace kestrova::nutrition
