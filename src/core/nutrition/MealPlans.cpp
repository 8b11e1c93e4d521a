#include "nutrition/MealPlans.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "store/Database.h"

#include <cmath>

namespace kestrova::nutrition {

namespace {
constexpr const char* kAddFailure =
    "Could not write food item to the meal plan table - \nThis is not a usual error and could indicate a "
    "variety\nof problems ranging from space on your hard disk or user \npermissions in your operating "
    "system.\nPlease rectify any external problems and try running\nKestrova again.";

std::string mealOnPlan(const Meal& meal, std::string_view plan) {
    return "from the Meal " + base::upper(meal.name) + " on  " + base::upper(plan) + ".";
}
} // namespace

const Meal& mealOf(int code) { return code >= 1 && code <= 6 ? kMeals[static_cast<std::size_t>(code - 1)] : kMeals[0]; }

std::optional<PlanDetails> openPlan(store::Database& db, std::string_view nameIn, base::Messages& messages) {
    try {
        auto st = db.prepare("SELECT * FROM UserMenuName WHERE MenuNo = ?");
        st.bind(1, base::trimmed(nameIn));
        if (!st.step()) throw store::DbError("no such plan");
        return PlanDetails{st.text("MenuNo"), st.text("MenuMethod"), st.real("MenuDate"),
                           st.integer("IgnoreDate") != 0};
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kPlanAccessFailure);
        return std::nullopt;
    }
}

std::optional<std::vector<StoredPortion>> mealItems(store::Database& db, std::string_view plan, int mealCode,
                                                    base::Messages& messages, const char* failure) {
    try {
        auto st = db.prepare("SELECT * FROM UserFoodMenu WHERE MenuNo = ? AND MealCode = ? ORDER BY Description");
        st.bind(1, plan).bind(2, mealCode);
        return readPortions(st);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(failure);
        return std::nullopt;
    }
}

std::string mealItemsTitle(const Meal& meal) { return "Meal Items in " + base::upper(meal.name); }

std::string mealEmptyText(const Meal& meal, std::string_view plan) {
    return "No entries in  " + base::upper(meal.name) + " of " + base::upper(plan);
}

namespace {
bool updatePlanRow(store::Database& db, std::string_view plan, const char* sql, std::initializer_list<store::Value> values,
                   base::Messages& messages) {
    try {
        auto st = db.prepare(sql);
        int i = 1;
        for (const auto& v : values) st.bind(i++, v);
        st.bind(i, plan);
        st.run();
        if (db.changes() == 0) throw store::DbError("no such plan");
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kPlanDateFailure);
        return false;
    }
    return true;
}
} // namespace

bool setPlanDate(store::Database& db, std::string_view plan, double day, base::Messages& messages) {
    return updatePlanRow(db, plan, "UPDATE UserMenuName SET MenuDate = ?, IgnoreDate = 1 WHERE MenuNo = ?",
                         {std::floor(day)}, messages);
}

bool setPlanUndated(store::Database& db, std::string_view plan, double today, base::Messages& messages) {
    return updatePlanRow(db, plan, "UPDATE UserMenuName SET MenuDate = ?, IgnoreDate = 0 WHERE MenuNo = ?",
                         {std::floor(today)}, messages);
}

bool setPlanDated(store::Database& db, std::string_view plan, base::Messages& messages) {
    return updatePlanRow(db, plan, "UPDATE UserMenuName SET IgnoreDate = 1 WHERE MenuNo = ?", {}, messages);
}

bool addMealItem(store::Database& db, std::string_view plan, const Meal& meal, StoredPortion portion,
                 base::Messages& messages) {
    portion.mealCode = meal.code;
    portion.mealName = meal.name;
    if (portion.composition.empty()) portion.composition = singleItemComposition(portion.description);
    std::int64_t recNo = 0;
    try {
        recNo = db.nextRecNo("UserFoodMenu");
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn("Could not open meal plan records. ");
        return false;
    }
    try {
        store::Transaction tx(db);
        insertPortion(db, PortionTable::MealItems, recNo, portion, plan);
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kAddFailure);
        return false;
    }
    messages.inform("Currently selected food item \nadded to " + base::upper(meal.name) + "\n" + "in  " +
                    base::upper(plan) + ".");
    return true;
}

bool deleteMealItem(store::Database& db, std::string_view plan, const Meal& meal, std::int64_t recNo,
                    base::Messages& messages) {
    if (!messages.ask("The currently selected meal item will be deleted\n" + mealOnPlan(meal, plan) + "\n" + "\n" +
                      "Are you sure you want to do this?"))
        return false;
    try {
        db.execute("DELETE FROM UserFoodMenu WHERE RecNo = ? AND MenuNo = ?", {recNo, std::string(plan)});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn("Could not delete the meal item.\nThe user file could be read-only - \n(Maybe copied from CD?).");
        return false;
    }
    return true;
}

bool deleteMealItems(store::Database& db, std::string_view plan, const Meal& meal, base::Messages& messages) {
    if (!messages.ask("All meal item entries will be deleted\n" + mealOnPlan(meal, plan) + "\n" + "\n" +
                      "Are you sure you want to do this?"))
        return false;
    try {
        db.execute("DELETE FROM UserFoodMenu WHERE MenuNo = ? AND MealCode = ?",
                   {std::string(plan), std::int64_t{meal.code}});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(
            "Could not delete the meal items.\nThe user file could be read-only - \n(Maybe copied from CD?).");
        return false;
    }
    return true;
}

std::optional<PortionTotals> mealTotals(store::Database& db, std::string_view plan, int mealCode,
                                        base::Messages& messages) {
    try {
        auto st = db.prepare(totalsStatement(PortionTable::MealItems, "MenuNo = ? AND MealCode = ?"));
        st.bind(1, plan).bind(2, mealCode);
        return readTotals(st);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kPlanTotalsFailure);
        return std::nullopt;
    }
}

std::optional<PortionTotals> dayTotals(store::Database& db, std::string_view plan, base::Messages& messages) {
    try {
        auto st = db.prepare(totalsStatement(PortionTable::MealItems, "MenuNo = ?"));
        st.bind(1, plan);
        return readTotals(st);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kPlanTotalsFailure);
        return std::nullopt;
    }
}

std::string mealTotalsHeading(const Meal& meal, std::string_view plan) {
    return base::upper(meal.name) + ":" + "\n" + base::upper(plan);
}

std::string dayTotalsHeading(std::string_view plan) { return "ALL MEALS COMBINED:\n" + base::upper(plan); }

NameOutcome copyMeal(store::Database& db, std::string_view sourcePlanIn, const Meal& sourceMeal,
                     std::string_view targetPlanIn, const Meal& targetMeal, base::Messages& messages,
                     const Progress& progress) {
    const std::string sourcePlan = base::trimmed(sourcePlanIn);
    const std::string targetPlan = base::trimmed(targetPlanIn);
    if (sourcePlan == targetPlan && sourceMeal.code == targetMeal.code) {
        messages.warn("You cannot copy the same meal in \none daily meal plan onto itself.");
        return NameOutcome::Refused;
    }
    std::vector<StoredPortion> rows;
    try {
        auto st = db.prepare("SELECT * FROM UserFoodMenu WHERE MenuNo = ? AND MealName = ? ORDER BY RecNo");
        st.bind(1, sourcePlan).bind(2, sourceMeal.name);
        rows = readPortions(st);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kPlanAccessFailure);
        return NameOutcome::Failed;
    }
    if (rows.empty()) {
        messages.inform("The meal " + base::upper(sourceMeal.name) + "\n" + "in meal plan " + base::upper(sourcePlan) +
                        "\n" + "does not contain any food items." + "\n" + "\n" + "There is nothing to copy.");
        return NameOutcome::Refused;
    }
    try {
        store::Transaction tx(db);
        store::RecNoSequence recNo(db, "UserFoodMenu");
        const int total = static_cast<int>(rows.size());
        int done = 0;
        if (progress) progress(0, total);
        for (auto row : rows) {
            row.mealCode = targetMeal.code;
            row.mealName = targetMeal.name;
            insertPortion(db, PortionTable::MealItems, recNo.next(), row, targetPlan);
            if (progress) progress(++done, total);
        }
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn("Could not copy the meal - \nThe user file may be corrupted.");
        return NameOutcome::Failed;
    }
    return messages.ask("Meal " + base::upper(sourceMeal.name) + "\n" + "of meal plan " + base::upper(sourcePlan) +
                        "\n" + "successfully copied to meal " + base::upper(targetMeal.name) + "\n" +
                        "in meal plan " + base::upper(targetPlan) + "." + "\n" + "\n" +
                        "Do you wish to copy another meal?")
               ? NameOutcome::Again
               : NameOutcome::Done;
}

} // namespace kestrova::nutrition
