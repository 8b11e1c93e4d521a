// Daily meal plans and intake recording on a real user file: the plan's date, meal items and
// their totals, copying meals and plans, and recording items and whole meals with their Undo.

#include "base/Dates.h"
#include "nutrition/Collections.h"
#include "nutrition/Intake.h"
#include "nutrition/MealPlans.h"
#include "nutrition/NutrientDisplay.h"
#include "store/Database.h"
#include "store/UserIndexes.h"
#include "store/UserSchema.h"
#include "support/UserFileTests.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace n = kestrova::nutrition;
namespace store = kestrova::store;
namespace base = kestrova::base;
using kestrova::test::ScriptedMessages;
using C = n::Collection;

namespace {

n::StoredPortion item(const std::string& description, double grams, double kcal) {
    n::StoredPortion p;
    p.description = description;
    for (std::size_t i = 0; i < n::kNutrientCount; ++i) p.values.amount[i] = static_cast<double>(i + 1) * grams / 100;
    p.values[n::Energy] = kcal;
    p.values.glycemicLoad = grams / 50;
    p.portionUnit = "serving";
    p.units = 1;
    p.grams = grams;
    p.composition = "Single Food Item:\n  " + description + "\n";
    return p;
}

const n::Meal& breakfast = n::kMeals[0];
const n::Meal& lunch = n::kMeals[2];

class PlansTest : public kestrova::test::NewUserFileTest {
protected:
    void create(const std::string& name) {
        ScriptedMessages quiet;
        ASSERT_EQ(n::createNamed(db_, C::MealPlans, name, today_, quiet), n::NameOutcome::Done);
    }
    void add(const std::string& plan, const n::Meal& meal, const n::StoredPortion& p) {
        ScriptedMessages quiet;
        ASSERT_TRUE(n::addMealItem(db_, plan, meal, p, quiet));
    }
    std::vector<n::StoredPortion> items(const std::string& plan, const n::Meal& meal) {
        ScriptedMessages quiet;
        return *n::mealItems(db_, plan, meal.code, quiet);
    }
    n::PlanDetails details(const std::string& plan) {
        ScriptedMessages quiet;
        return *n::openPlan(db_, plan, quiet);
    }
    std::vector<std::int64_t> intakeRecNos() {
        std::vector<std::int64_t> out;
        auto st = db_.prepare("SELECT RecNo FROM UserIntakeTracking ORDER BY RecNo");
        while (st.step()) out.push_back(st.integer(0));
        return out;
    }

    const double today_ = base::dayNumber({2011, 9, 5});
};

} // namespace

TEST(Meals, SixMealsWithTheirCodes) {
    const char* names[] = {"Breakfast", "Mid-Morning", "Lunch", "Mid-Afternoon", "Dinner", "Late-Night"};
    for (int code = 1; code <= 6; ++code) {
        EXPECT_EQ(n::mealOf(code).code, code);
        EXPECT_STREQ(n::mealOf(code).name, names[code - 1]);
    }
    EXPECT_EQ(n::mealOf(0).code, 1);
    EXPECT_EQ(n::mealItemsTitle(n::mealOf(4)), "Meal Items in MID-AFTERNOON");
}

TEST_F(PlansTest, NewPlanIsUndatedAndTheDateFollowsThePicker) {
    ScriptedMessages messages;
    ASSERT_EQ(n::createNamed(db_, C::MealPlans, "Monday", today_, messages), n::NameOutcome::Done);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Meal Plan MONDAY\nsuccessfully created!"});
    auto d = details("Monday");
    EXPECT_FALSE(d.dated);
    EXPECT_DOUBLE_EQ(d.date, today_);

    const double picked = base::dayNumber({2011, 3, 3});
    ASSERT_TRUE(n::setPlanDate(db_, "Monday", picked + 0.75, messages));
    d = details("Monday");
    EXPECT_TRUE(d.dated);
    EXPECT_DOUBLE_EQ(d.date, picked);
    ASSERT_TRUE(n::setPlanUndated(db_, "Monday", today_, messages));
    d = details("Monday");
    EXPECT_FALSE(d.dated);
    EXPECT_DOUBLE_EQ(d.date, today_);
    ASSERT_TRUE(n::setPlanDate(db_, "Monday", picked, messages));
    ASSERT_TRUE(n::setPlanUndated(db_, "Monday", today_, messages));
    ASSERT_TRUE(n::setPlanDated(db_, "Monday", messages));
    EXPECT_TRUE(details("Monday").dated);
    EXPECT_DOUBLE_EQ(details("Monday").date, today_);

    EXPECT_FALSE(n::setPlanDate(db_, "Tuesday", picked, messages));
    EXPECT_EQ(messages.texts().back(), "Could not open meal plan file. ");
}

// Two breakfast items, two lunch items, and Dinner (code 5) left empty, so there are sums per
// meal, per day and for an empty meal. Items of a meal come back ordered by description.
TEST_F(PlansTest, MealItemsTheirTotalsAndDeletion) {
    create("Monday");
    ScriptedMessages messages;
    // This is a direct call rather than the quiet helper, so that the confirmation text can be
    // checked.
    ASSERT_TRUE(n::addMealItem(db_, "Monday", breakfast, item("Oats", 40, 150), messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Currently selected food item \nadded to BREAKFAST\nin  MONDAY."});
    add("Monday", breakfast, item("Milk", 200, 100));
    add("Monday", lunch, item("Soup", 300, 200));
    // Bread is stored with no composition text. The read at 126 shows that such a row comes back
    // with a single-item text built from its description.
    n::StoredPortion noText = item("Bread", 50, 120);
    noText.composition.clear();
    add("Monday", lunch, noText);

    const auto b = items("Monday", breakfast);
    ASSERT_EQ(b.size(), 2u);
    // "Milk" sorts before "Oats", so the item added second is listed first.
    EXPECT_EQ(b[0].description, "Milk");   // description order
    EXPECT_EQ(b[0].mealCode, 1);
    EXPECT_EQ(b[0].mealName, "Breakfast");
    EXPECT_EQ(items("Monday", lunch)[0].composition, "Single Food Item:\n  Bread\n");

    // Breakfast is Oats 150 kcal plus Milk 100 kcal, and 40 g plus 200 g. For the third column
    // (factor 3) the sum is 3 × (40 + 200) / 100 = 3 × 2.4.
    auto meal = n::mealTotals(db_, "Monday", breakfast.code, messages);
    EXPECT_DOUBLE_EQ(meal->values[n::Energy], 250);
    EXPECT_DOUBLE_EQ(meal->grams, 240);
    EXPECT_DOUBLE_EQ(meal->values[n::Protein], 3 * 2.4);
    // The whole day sums all four items: 150 + 100 + 200 + 120 = 570 kcal, 40 + 200 + 300 + 50 =
    // 590 g, and a glycemic load of 590 / 50.
    auto day = n::dayTotals(db_, "Monday", messages);
    EXPECT_DOUBLE_EQ(day->values[n::Energy], 570);
    EXPECT_DOUBLE_EQ(day->grams, 590);
    EXPECT_DOUBLE_EQ(day->values.glycemicLoad, 590.0 / 50);
    // An empty meal: all 0, and no ratio chart.
    auto empty = n::mealTotals(db_, "Monday", 5, messages);
    // A meal with no rows still yields a totals object, not a failure, with every column at its
    // default zero.
    EXPECT_EQ(empty->values, n::NutrientValues{});
    EXPECT_DOUBLE_EQ(empty->grams, 0);
    EXPECT_TRUE(n::energyRatio(empty->values).zero);
    EXPECT_EQ(n::mealTotalsHeading(lunch, "Monday"), "LUNCH:\nMONDAY");
    EXPECT_EQ(n::dayTotalsHeading("Monday"), "ALL MEALS COMBINED:\nMONDAY");
    // The double space before the meal name is part of the expected text.
    EXPECT_EQ(n::mealEmptyText(n::mealOf(5), "Monday"), "No entries in  DINNER of MONDAY");

    messages.shown.clear();
    // The queued answer confirms the delete question. b[0] is Milk, so only Oats stays in
    // breakfast.
    messages.answers = {true};
    ASSERT_TRUE(n::deleteMealItem(db_, "Monday", breakfast, b[0].recNo, messages));
    EXPECT_EQ(messages.texts()[0], "The currently selected meal item will be deleted\nfrom the Meal BREAKFAST on  "
                                   "MONDAY.\n\nAre you sure you want to do this?");
    EXPECT_EQ(items("Monday", breakfast).size(), 1u);
    messages.answers = {true};
    // Only Monday's lunch is cleared. Breakfast keeps its remaining row.
    ASSERT_TRUE(n::deleteMealItems(db_, "Monday", lunch, messages));
    EXPECT_TRUE(items("Monday", lunch).empty());
    EXPECT_EQ(items("Monday", breakfast).size(), 1u);
}

// Each failure is reported with the step that failed and no other message: the insert itself, or
// finding the next record number beforehand.
TEST_F(PlansTest, AddingAMealItemWarnsWithTheStepThatFailed) {
    create("Monday");
    ScriptedMessages messages;
    // The row refused: the write warning.
    db_.executeScript("CREATE TRIGGER refuse BEFORE INSERT ON UserFoodMenu BEGIN SELECT RAISE(ABORT, 'full'); END;");
    EXPECT_FALSE(n::addMealItem(db_, "Monday", breakfast, item("Oats", 40, 150), messages));
    ASSERT_EQ(messages.texts().size(), 1u);
    // The check uses rfind at position 0 as a prefix test, because the database's own error text
    // follows the fixed wording.
    EXPECT_EQ(messages.texts()[0].rfind("Could not write food item to the meal plan table - \n", 0), 0u);
    // No next number to be had: the records warning, and no write is tried.
    messages.shown.clear();
    // With the table gone no next number can be read. Only the records message appears, which
    // shows the insert is never attempted.
    db_.execute("DROP TABLE UserFoodMenu");
    EXPECT_FALSE(n::addMealItem(db_, "Monday", breakfast, item("Oats", 40, 150), messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Could not open meal plan records. "});
}

// Monday breakfast holds two items and lunch one, so copies can go within one plan, across plans,
// and from an empty meal.
TEST_F(PlansTest, CopyingMeals) {
    create("Monday");
    create("Tuesday");
    add("Monday", breakfast, item("Oats", 40, 150));
    add("Monday", breakfast, item("Milk", 200, 100));
    add("Monday", lunch, item("Soup", 300, 200));
    ScriptedMessages messages;

    // Onto itself: refused. Breakfast onto Lunch of the same plan: added to what is there.
    EXPECT_EQ(n::copyMeal(db_, "Monday", breakfast, "Monday", breakfast, messages), n::NameOutcome::Refused);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"You cannot copy the same meal in \none daily meal plan onto itself."});
    messages.shown.clear();
    // The answer is "no" to the closing "copy another meal?" question, which yields Done. The
    // "yes" at 202 yields Again.
    messages.answers = {false};
    std::vector<std::pair<int, int>> counted;
    EXPECT_EQ(n::copyMeal(db_, "Monday", breakfast, "Monday", lunch, messages,
                          [&](int done, int total) { counted.emplace_back(done, total); }),
              n::NameOutcome::Done);
    // Progress is reported once as (0, total) before any row is copied and once after each row, so
    // two rows give three calls.
    EXPECT_EQ(counted, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Meal BREAKFAST\nof meal plan MONDAY\nsuccessfully copied to meal "
                                                         "LUNCH\nin meal plan MONDAY.\n\nDo you wish to copy another meal?"});
    // Lunch now holds its own Soup plus the two copied rows. Every row carries the target meal's
    // code and name, not the source's.
    const auto l = items("Monday", lunch);
    ASSERT_EQ(l.size(), 3u);
    for (const auto& row : l) {
        EXPECT_EQ(row.mealCode, 3);
        EXPECT_EQ(row.mealName, "Lunch");
    }
    EXPECT_EQ(items("Monday", breakfast).size(), 2u);

    // The source is found by its meal name, whatever code its rows carry.
    db_.execute("UPDATE UserFoodMenu SET MealCode = 6 WHERE MenuNo = 'Monday' AND MealName = 'Breakfast'");
    messages.answers = {true};
    EXPECT_EQ(n::copyMeal(db_, "Monday", breakfast, "Tuesday", n::mealOf(5), messages), n::NameOutcome::Again);
    EXPECT_EQ(items("Tuesday", n::mealOf(5)).size(), 2u);

    messages.shown.clear();
    // Tuesday's lunch was never filled, so the copy is refused before any question about copying
    // another.
    EXPECT_EQ(n::copyMeal(db_, "Tuesday", lunch, "Monday", lunch, messages), n::NameOutcome::Refused);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"The meal LUNCH\nin meal plan TUESDAY\ndoes not contain any food "
                                                         "items.\n\nThere is nothing to copy."});
}

// The copied plan gets the source's dated flag, date and meal items. Its instructions start empty,
// while the source keeps its own.
TEST_F(PlansTest, CopyingAPlanTakesItsDateAndItemsButNotItsInstructions) {
    create("Monday");
    add("Monday", breakfast, item("Oats", 40, 150));
    add("Monday", n::mealOf(6), item("Tea", 250, 2));
    ScriptedMessages messages;
    ASSERT_TRUE(n::setPlanDate(db_, "Monday", base::dayNumber({2011, 3, 3}), messages));
    ASSERT_TRUE(n::saveInstructions(db_, C::MealPlans, "Monday", "Eat slowly.", messages));
    messages.answers = {false};
    std::vector<std::pair<int, int>> counted;
    ASSERT_EQ(n::copyNamed(db_, C::MealPlans, "Monday", "Monday copy", messages,
                           [&](int done, int total) { counted.emplace_back(done, total); }),
              n::NameOutcome::Done);
    // Progress counts meal items across all meals of the plan: Oats and Tea make two.
    EXPECT_EQ(counted, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(messages.texts().back(), "Meal Plan MONDAY\nsuccessfully copied to MONDAY COPY.\n\nDo you wish to copy "
                                       "another meal plan?");
    const auto copy = details("Monday copy");
    EXPECT_TRUE(copy.dated);
    EXPECT_DOUBLE_EQ(copy.date, base::dayNumber({2011, 3, 3}));
    EXPECT_EQ(copy.method, "");
    EXPECT_EQ(details("Monday").method, "Eat slowly.");
    EXPECT_EQ(items("Monday copy", breakfast).size(), 1u);
    const auto tea = items("Monday copy", n::mealOf(6));
    ASSERT_EQ(tea.size(), 1u);
    EXPECT_EQ(tea[0].composition, "Single Food Item:\n  Tea\n");
    // Copied rows are numbered after the table's last RecNo. Monday's rows 1 and 2 become 3 and 4,
    // with Tea the later one.
    EXPECT_EQ(tea[0].recNo, 4);

    messages.answers = {false};
    // Renaming carries the meal items along, so they are found under the new plan name.
    ASSERT_EQ(n::renameNamed(db_, C::MealPlans, "Monday", "Sunday", messages), n::NameOutcome::Done);
    EXPECT_EQ(items("Sunday", breakfast).size(), 1u);
    // The first answer confirms the delete. The second declines "delete another", which gives
    // Done.
    messages.answers = {true, false};
    ASSERT_EQ(n::deleteNamed(db_, C::MealPlans, "Sunday", messages), n::NameOutcome::Done);
    EXPECT_EQ(messages.texts().back(), "Meal Plan SUNDAY\nsuccessfully deleted. \n\nDo you wish to delete another meal plan?");
    // Deleting a plan removes its meal items. The copy made earlier keeps its own rows.
    EXPECT_TRUE(items("Sunday", breakfast).empty());
    EXPECT_EQ(items("Monday copy", breakfast).size(), 1u);
}

// ---------------------------------------------------------------- intake

TEST_F(PlansTest, RecordingAnItemAndItsUndo) {
    // The recorder keeps undo information per place (Browser or MealPlan). Recording in one place
    // makes only that place undoable.
    n::IntakeRecorder recorder;
    ScriptedMessages messages;
    // 1.5 units of an item of 100 g per unit.
    n::FoodItem food;
    food.description = "Yoghurt, plain, whole milk, with a description longer than the one hundred and twenty characters "
                       "that the table declares, so that nothing may cut it";
    ASSERT_GT(food.description.size(), 120u);
    food.per100g[n::Energy] = 61;
    food.per100g[n::Protein] = 3.5;
    food.portion = {"cup", 100};
    // 1.5 units of a 100 g cup is 150 g. Energy is 61 × 1.5 = 91.5 kcal and protein is 3.5 × 1.5 =
    // 5.25 g, as checked at 274–276.
    const auto p = n::computePortion(food, 1.5);
    // The day carries a 0.6 time fraction. LoginDate is read back as the whole day at 271, and the
    // message shows only the date.
    const double day = base::dayNumber({2011, 3, 3}) + 0.6;   // any time of the day
    ASSERT_TRUE(recorder.recordItem(db_, n::IntakeRecorder::Place::Browser, n::portionOf(food, p), day, messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Currently selected food item added to\nintake history records for 03 Mar 2011."});
    EXPECT_TRUE(recorder.canUndo(n::IntakeRecorder::Place::Browser));
    EXPECT_FALSE(recorder.canUndo(n::IntakeRecorder::Place::MealPlan));
    auto st = db_.prepare("SELECT * FROM UserIntakeTracking");
    ASSERT_TRUE(st.step());
    // On an empty intake table the first record is numbered 1.
    EXPECT_EQ(st.integer("RecNo"), 1);
    EXPECT_DOUBLE_EQ(st.real("LoginDate"), base::dayNumber({2011, 3, 3}));
    EXPECT_EQ(st.text("Description"), food.description);
    EXPECT_DOUBLE_EQ(st.real("PortionSize"), 1.5);
    EXPECT_DOUBLE_EQ(st.real("PortionSize_g"), 150);
    EXPECT_DOUBLE_EQ(st.real("Kcal"), 91.5);
    EXPECT_DOUBLE_EQ(st.real("Prot_g"), 5.25);
    EXPECT_EQ(st.text("Portion"), "cup");
    // The intake query is replaced by a trivial one before the undo below writes to the same
    // table.
    st = db_.prepare("SELECT 1");

    messages.shown.clear();
    ASSERT_TRUE(recorder.undo(db_, n::IntakeRecorder::Place::Browser, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Last entry removed from \nintake history records."});
    // Undo deletes the recorded row and clears that place's undo, so a second undo would have
    // nothing to act on.
    EXPECT_TRUE(intakeRecNos().empty());
    EXPECT_FALSE(recorder.canUndo(n::IntakeRecorder::Place::Browser));

    // A meal item from the meal plan view, with its own texts.
    messages.shown.clear();
    // The MealPlan place uses "meal item" wording in its messages where Browser says "food item".
    ASSERT_TRUE(recorder.recordItem(db_, n::IntakeRecorder::Place::MealPlan, item("Soup", 300, 200),
                                    base::dayNumber({2011, 9, 5}), messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Currently selected meal item added to\nintake history records for 05 Sep 2011."});
    ASSERT_TRUE(recorder.undo(db_, n::IntakeRecorder::Place::MealPlan, messages));
    EXPECT_EQ(messages.texts().back(), "Last entry removed from \nintake history records.");
}

// A meal is written as one group of consecutive numbers. Undo removes exactly those numbers, not
// the highest rows in the table.
TEST_F(PlansTest, AWholeMealIsRecordedTogetherAndUndoneExactly) {
    // 40 rows of history before: the meal gets 41 to 43.
    for (int i = 1; i <= 40; ++i)
        db_.execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description) VALUES (?, 40000, 'old')",
                    {std::int64_t{i}});
    // Three breakfast items are stored in description order (Milk, Oats, Tea). They are recorded
    // in the order that list gives.
    create("Monday");
    add("Monday", breakfast, item("Oats", 40, 150));
    add("Monday", breakfast, item("Milk", 200, 100));
    add("Monday", breakfast, item("Tea", 250, 2));
    n::IntakeRecorder recorder;
    ScriptedMessages messages;
    const auto meal = items("Monday", breakfast);
    ASSERT_TRUE(recorder.recordMeal(db_, meal, today_, "Breakfast", "Monday", messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Currently selected meal added to\nintake history records for 05 Sep 2011."});
    // The MealPlan place remembers all three numbers from the one recordMeal call.
    EXPECT_EQ(recorder.lastRecNos(n::IntakeRecorder::Place::MealPlan), (std::vector<std::int64_t>{41, 42, 43}));
    auto st = db_.prepare("SELECT RecNo, Description, LoginDate FROM UserIntakeTracking WHERE RecNo > 40 ORDER BY RecNo");
    // The rows above 40, read in RecNo order, match the meal list item by item, each dated today_.
    for (const auto& row : meal) {   // in the order shown
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(1), row.description);
        EXPECT_DOUBLE_EQ(st.real(2), today_);
    }
    st = db_.prepare("SELECT 1");

    // A row written by anyone else since stays when the meal is undone.
    db_.execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description) VALUES (44, 40000, 'later')");
    messages.shown.clear();
    ASSERT_TRUE(recorder.undo(db_, n::IntakeRecorder::Place::MealPlan, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Last meal entries removed from \nintake history records."});
    auto expected = std::vector<std::int64_t>();
    for (int i = 1; i <= 40; ++i) expected.push_back(i);
    expected.push_back(44);
    EXPECT_EQ(intakeRecNos(), expected);
    // After the meal's undo the MealPlan place has nothing left to undo, so the second call
    // returns false.
    EXPECT_FALSE(recorder.undo(db_, n::IntakeRecorder::Place::MealPlan, messages));
}

// The next intake number comes from the largest RecNo. The query plan shows whether that lookup
// uses the RecNo index.
TEST_F(PlansTest, TheNextNumberIsFoundThroughTheRecNoIndex) {
    auto plan = [&] {
        // The last column of each EXPLAIN QUERY PLAN row holds the detail text that names any
        // index used.
        auto st = db_.prepare("EXPLAIN QUERY PLAN SELECT RecNo FROM \"UserIntakeTracking\" ORDER BY RecNo DESC LIMIT 1");
        std::string text;
        while (st.step()) text += st.text(st.columnCount() - 1) + "\n";
        return text;
    };
    const std::string index = "UserIntakeTracking_RecNo";
    // Dropping the index first shows that the plan only names it after ensureUserIndexes has run.
    db_.executeScript("DROP INDEX IF EXISTS " + index);
    EXPECT_EQ(plan().find(index), std::string::npos);
    ASSERT_TRUE(store::ensureUserIndexes(db_));
    // A repeated call still reports success and leaves the index as it is.
    EXPECT_TRUE(store::ensureUserIndexes(db_));   // a second time changes nothing
    EXPECT_NE(plan().find(index), std::string::npos) << plan();
    // Numbers still follow the last RecNo, whatever order the rows were written in.
    for (std::int64_t recNo : {7, 3, 12, 5})
        db_.execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description) VALUES (?, 40000, 'x')", {recNo});
    n::IntakeRecorder recorder;
    ScriptedMessages messages;
    ASSERT_TRUE(recorder.recordItem(db_, n::IntakeRecorder::Place::Browser, item("A", 1, 1), today_, messages));
    EXPECT_EQ(recorder.lastRecNos(n::IntakeRecorder::Place::Browser), std::vector<std::int64_t>{13});

    // A file without the intake table takes no index and says so.
    db_.execute("DROP TABLE UserIntakeTracking");
    // With no intake table the index cannot be created, and the call reports false.
    EXPECT_FALSE(store::ensureUserIndexes(db_));
}

// recordMeal with no items shows an informational message and records nothing. A meal that fails
// partway leaves no rows behind and no undo.
TEST_F(PlansTest, EmptyOrFailedMealRecordsNothingAndOffersNoUndo) {
    n::IntakeRecorder recorder;
    ScriptedMessages messages;
    EXPECT_FALSE(recorder.recordMeal(db_, {}, today_, "Dinner", "Monday", messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"The meal DINNER\nin meal plan MONDAY\ndoes not contain any food "
                                                         "items.\n\nThere is nothing to record."});
    EXPECT_EQ(messages.shown[0].kind, ScriptedMessages::Kind::Inform);
    EXPECT_FALSE(recorder.canUndo(n::IntakeRecorder::Place::MealPlan));

    // The third row fails: none of the meal stays.
    db_.executeScript("CREATE TRIGGER full BEFORE INSERT ON UserIntakeTracking WHEN NEW.RecNo = 3 BEGIN SELECT "
                      "RAISE(ABORT, 'disk full'); END;");
    messages.shown.clear();
    EXPECT_FALSE(recorder.recordMeal(db_, {item("A", 1, 1), item("B", 2, 2), item("C", 3, 3)}, today_, "Lunch",
                                     "Monday", messages));
    EXPECT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].rfind("Could not write intake history info to the table - \n", 0), 0u);
    EXPECT_TRUE(intakeRecNos().empty());
    EXPECT_FALSE(recorder.canUndo(n::IntakeRecorder::Place::MealPlan));

    // The intake table cannot be read: the place's own message, nothing recorded.
    db_.execute("DROP TABLE UserIntakeTracking");
    messages.shown.clear();
    // recordItem and recordMeal each report a missing table with their own wording, in call order.
    EXPECT_FALSE(recorder.recordItem(db_, n::IntakeRecorder::Place::Browser, item("A", 1, 1), today_, messages));
    EXPECT_FALSE(recorder.recordMeal(db_, {item("A", 1, 1)}, today_, "Lunch", "Monday", messages));
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Could not open intake history file. ", "Could not open intake history table. "}));
}
