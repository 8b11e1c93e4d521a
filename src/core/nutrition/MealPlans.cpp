/*
 * Meal plan operations on the UserMenuName and UserFoodMenu tables: opening a plan, listing,
 * adding, deleting and totalling a meal's items, setting the plan's date fields, and copying one
 * meal's items to another meal or plan. Meals are addressed by a code from 1 to 6 that mealOf maps
 * onto kMeals. Every operation catches exceptions itself, logs the cause, shows a warning and
 * returns false, an empty optional or NameOutcome::Failed. Writes of several rows run in a
 * store::Transaction. Deletions ask the user first and do nothing when the answer is no.
 */
#include "nutrition/MealPlans.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "store/Database.h"

#include <cmath>

namespace kestrova::nutrition {

namespace {
base::Message mealOnPlan(const base::MessageTemplate& text, const Meal& meal, std::string_view plan) {
    return {text, {{"meal", base::upper(meal.name)}, {"plan", base::upper(plan)}}};
}
} // namespace

// Codes outside 1..6 fall back to the first meal: 3 gives kMeals[2], while 0 or 7 give kMeals[0].
const Meal& mealOf(int code) { return code >= 1 && code <= 6 ? kMeals[static_cast<std::size_t>(code - 1)] : kMeals[0]; }

// The name is trimmed before lookup. A missing plan is thrown as a DbError, so it takes the same
// warning path as a database failure.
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

// The caller chooses the warning text; the items come back sorted by description.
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
// The values are bound to placeholders 1..n and the plan name to placeholder n + 1, so every SQL
// text passed here must have the MenuNo placeholder last. For setPlanDate the day goes to 1 and
// the plan to 2. When no row was changed, a DbError is thrown so that an unknown plan gets the
// same kPlanDateFailure warning.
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
    // The day is floored before it is stored, and IgnoreDate is set to 1.
    return updatePlanRow(db, plan, "UPDATE UserMenuName SET MenuDate = ?, IgnoreDate = 1 WHERE MenuNo = ?",
                         {std::floor(day)}, messages);
}

bool setPlanUndated(store::Database& db, std::string_view plan, double today, base::Messages& messages) {
    // Stores the floored `today` as MenuDate and sets IgnoreDate to 0.
    return updatePlanRow(db, plan, "UPDATE UserMenuName SET MenuDate = ?, IgnoreDate = 0 WHERE MenuNo = ?",
                         {std::floor(today)}, messages);
}

bool setPlanDated(store::Database& db, std::string_view plan, base::Messages& messages) {
    // Only the flag changes; MenuDate keeps whatever it held.
    return updatePlanRow(db, plan, "UPDATE UserMenuName SET IgnoreDate = 1 WHERE MenuNo = ?", {}, messages);
}

// The portion is taken by value and is given the target meal's code and name. A portion without a
// composition gets one built from its own description.
bool addMealItem(store::Database& db, std::string_view plan, const Meal& meal, StoredPortion portion,
                 base::Messages& messages) {
    portion.mealCode = meal.code;
    portion.mealName = meal.name;
    if (portion.composition.empty()) portion.composition = singleItemComposition(portion.description);
    std::int64_t recNo = 0;
    // The record number is fetched outside the transaction and has its own warning, separate from
    // the one for the insert below.
    try {
        recNo = db.nextRecNo("UserFoodMenu");
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kMealPlanRecordsWarning);
        return false;
    }
    try {
        store::Transaction tx(db);
        insertPortion(db, PortionTable::MealItems, recNo, portion, plan);
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kMealPlanAddFailure);
        return false;
    }
    messages.inform(mealOnPlan(base::text::kMealItemAdded, meal, plan));
    return true;
}

bool deleteMealItem(store::Database& db, std::string_view plan, const Meal& meal, std::int64_t recNo,
                    base::Messages& messages) {
    // A declined question returns false without a message; a successful delete also shows no
    // message.
    if (!messages.ask(mealOnPlan(base::text::kDeleteMealItemQuestion, meal, plan)))
        return false;
    try {
        // The row is matched by record number and plan together, so a record number from another
        // plan deletes nothing.
        db.execute("DELETE FROM UserFoodMenu WHERE RecNo = ? AND MenuNo = ?", {recNo, std::string(plan)});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kDeleteMealItemWarning);
        return false;
    }
    return true;
}

bool deleteMealItems(store::Database& db, std::string_view plan, const Meal& meal, base::Messages& messages) {
    if (!messages.ask(mealOnPlan(base::text::kDeleteMealItemsQuestion, meal, plan)))
        return false;
    try {
        // Removes every item of the meal's code in the plan.
        db.execute("DELETE FROM UserFoodMenu WHERE MenuNo = ? AND MealCode = ?",
                   {std::string(plan), std::int64_t{meal.code}});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kDeleteMealItemsWarning);
        return false;
    }
    return true;
}

// Totals come from the shared totals statement, filtered to one meal of the plan; dayTotals below
// uses the same statement for all meals of the plan.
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
    // The names are compared after trimming, so " Week 1" and "Week 1" count as the same plan and
    // are refused for the same meal code.
    if (sourcePlan == targetPlan && sourceMeal.code == targetMeal.code) {
        messages.warn(base::text::kSameMealWarning);
        return NameOutcome::Refused;
    }
    std::vector<StoredPortion> rows;
    try {
        // The source items are selected by meal name, not code, and in RecNo order, so the copies
        // keep the order in which the items were added.
        auto st = db.prepare("SELECT * FROM UserFoodMenu WHERE MenuNo = ? AND MealName = ? ORDER BY RecNo");
        st.bind(1, sourcePlan).bind(2, sourceMeal.name);
        rows = readPortions(st);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kPlanAccessFailure);
        return NameOutcome::Failed;
    }
    if (rows.empty()) {
        messages.inform(mealOnPlan(base::text::kMealEmptyNothingToCopy, sourceMeal, sourcePlan));
        return NameOutcome::Refused;
    }
    try {
        store::Transaction tx(db);
        // The new record numbers come from one sequence inside the transaction, one per copied
        // row.
        store::RecNoSequence recNo(db, "UserFoodMenu");
        const int total = static_cast<int>(rows.size());
        int done = 0;
        // Progress is reported as (0, total) first and then after each row, ending at (total,
        // total).
        if (progress) progress(0, total);
        // Each row is a copy that is moved onto the target meal; the source rows are not changed.
        for (auto row : rows) {
            row.mealCode = targetMeal.code;
            row.mealName = targetMeal.name;
            insertPortion(db, PortionTable::MealItems, recNo.next(), row, targetPlan);
            if (progress) progress(++done, total);
        }
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kCopyMealWarning);
        return NameOutcome::Failed;
    }
    // After a successful copy the user is asked whether to go on: yes gives Again, no gives Done.
    return messages.ask(mealOnPlan(base::text::kMealCopiedQuestion, sourceMeal, sourcePlan)
                            .arg("targetMeal", base::upper(targetMeal.name))
                            .arg("targetPlan", base::upper(targetPlan)))
               ? NameOutcome::Again
               : NameOutcome::Done;
}

} // namespace kestrova::nutrition
