// Recipes on a real user file: names (create, copy, rename, delete, each whole or not at
// all), ingredients and their quantity changes, instructions, totals and the composite item.

#include "nutrition/Collections.h"
#include "nutrition/FoodRows.h"
#include "nutrition/NutrientDisplay.h"
#include "nutrition/Recipes.h"
#include "store/Database.h"
#include "store/UserSchema.h"
#include "support/UserFileTests.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace n = kestrova::nutrition;
namespace store = kestrova::store;
using kestrova::test::ScriptedMessages;
using C = n::Collection;

namespace {

// A portion whose every column has its own value (scale × (column + 1)), so that a value
// read or summed into the wrong column shows.
n::StoredPortion portion(const std::string& description, double grams, double kcal, double scale = 1) {
    // Each column gets scale × (column + 1), with energy and glycemic load overwritten. Two
    // portions with different scales therefore add into sums that show any column mix-up.
    n::StoredPortion p;
    p.description = description;
    for (std::size_t i = 0; i < n::kNutrientCount; ++i) p.values.amount[i] = scale * static_cast<double>(i + 1);
    p.values[n::Energy] = kcal;
    p.values.glycemicLoad = 0.5 * scale;
    p.portionUnit = "cup";
    p.units = 1;
    p.grams = grams;
    return p;
}

class RecipesTest : public kestrova::test::NewUserFileTest {
protected:
    void create(const std::string& name) {
        ScriptedMessages quiet;
        ASSERT_EQ(n::createNamed(db_, C::Recipes, name, 40000, quiet), n::NameOutcome::Done);
    }
    void add(const std::string& recipe, const n::StoredPortion& p) {
        ScriptedMessages quiet;
        ASSERT_TRUE(n::addIngredient(db_, recipe, p, quiet));
    }
    std::vector<n::StoredPortion> ingredients(const std::string& recipe) {
        ScriptedMessages quiet;
        // A failed read marks the test failed but returns an empty list, so the calling check
        // still runs.
        auto rows = n::recipeIngredients(db_, recipe, quiet);
        EXPECT_TRUE(rows);
        return rows ? *rows : std::vector<n::StoredPortion>{};
    }
    std::vector<std::string> names() {
        ScriptedMessages quiet;
        return *n::listNames(db_, C::Recipes, quiet);
    }
    // Reads the first column of the first row. Used only with COUNT queries, which always return
    // one row.
    std::int64_t count(const char* sql) {
        auto st = db_.prepare(sql);
        st.step();
        return st.integer(0);
    }

};

} // namespace

TEST_F(RecipesTest, CreateRefusesEmptyAndTakenNames) {
    ScriptedMessages messages;
    // Surrounding spaces are trimmed and the inner quotes and apostrophe kept. The message shows
    // the name in upper case.
    EXPECT_EQ(n::createNamed(db_, C::Recipes, "  Mum's \"best\" stew ", 40000, messages), n::NameOutcome::Done);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Recipe MUM'S \"BEST\" STEW\nsuccessfully created!"});
    EXPECT_EQ(names(), std::vector<std::string>{"Mum's \"best\" stew"});

    messages.shown.clear();
    // A name of only spaces counts as empty. The duplicate check compares against the trimmed
    // stored name.
    EXPECT_EQ(n::createNamed(db_, C::Recipes, "   ", 40000, messages), n::NameOutcome::Refused);
    EXPECT_EQ(n::createNamed(db_, C::Recipes, "Mum's \"best\" stew", 40000, messages), n::NameOutcome::Refused);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"The recipe name cannot be empty.",
                                        "There is already a recipe with the \ndescriptive name MUM'S \"BEST\" "
                                        "STEW\nin existence - \n\nPlease choose another name."}));
    EXPECT_EQ(names().size(), 1u);

    ScriptedMessages quiet;
    // Names are listed per collection: the recipe just created does not appear among meal plans.
    EXPECT_EQ(n::listNames(db_, C::MealPlans, quiet)->size(), 0u);
    EXPECT_EQ(std::string(n::emptyListText(C::Recipes)), "The list is empty - there are no recipes in this user file.");
}

TEST_F(RecipesTest, CopyTakesInstructionsAndEveryIngredientOrNothing) {
    create("Stew");
    add("Stew", portion("Beef", 200, 300));
    add("Stew", portion("Carrot", 100, 40));
    create("Soup");
    add("Soup", portion("Leek", 80, 25));   // RecNo 3: copies continue after the table's last
    ScriptedMessages messages;
    // The instructions are trimmed on save. The copy at 497 reads back "Brown the beef." without
    // the padding or trailing blank lines.
    ASSERT_TRUE(n::saveInstructions(db_, C::Recipes, "Stew", "  Brown the beef.\n\n", messages));

    messages.answers = {false};
    std::vector<std::pair<int, int>> counted;
    const n::Progress tally = [&](int done, int total) { counted.emplace_back(done, total); };
    // " Stew II " is trimmed like a created name. Two ingredients give progress calls (0,2),
    // (1,2), (2,2).
    EXPECT_EQ(n::copyNamed(db_, C::Recipes, "Stew", " Stew II ", messages, tally), n::NameOutcome::Done);
    EXPECT_EQ(counted, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(messages.texts().back(),
              "Recipe STEW\nsuccessfully copied to STEW II.\n\nDo you wish to copy another recipe?");
    const auto copy = ingredients("Stew II");
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0].description, "Beef");
    // Copied ingredients are numbered after the table's last RecNo (Leek's 3), so Beef and Carrot
    // become 4 and 5.
    EXPECT_EQ(copy[0].recNo, 4);
    EXPECT_EQ(copy[1].recNo, 5);
    // The copied row keeps every nutrient column of the source portion.
    EXPECT_EQ(copy[0].values, portion("Beef", 200, 300).values);
    EXPECT_DOUBLE_EQ(copy[0].grams, 200);
    ScriptedMessages quiet;
    EXPECT_EQ(n::openRecipe(db_, "Stew II", quiet)->method, "Brown the beef.");
    EXPECT_EQ(ingredients("Stew").size(), 2u);

    // A failure on the second ingredient leaves no copy at all.
    db_.executeScript("CREATE TRIGGER refuse BEFORE INSERT ON UserFoodComposition WHEN NEW.Description = 'Carrot' "
                      "AND NEW.RecipeNo = 'Stew III' BEGIN SELECT RAISE(ABORT, 'full'); END;");
    messages.shown.clear();
    counted.clear();
    // Progress stops after the first row. The new name and its Beef row are both gone afterwards,
    // as 508–509 check.
    EXPECT_EQ(n::copyNamed(db_, C::Recipes, "Stew", "Stew III", messages, tally), n::NameOutcome::Failed);
    EXPECT_EQ(counted, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Could not copy the recipe - \nThe user file may be corrupted."});
    EXPECT_EQ(names(), (std::vector<std::string>{"Soup", "Stew", "Stew II"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM UserFoodComposition WHERE RecipeNo = 'Stew III'"), 0);

    messages.shown.clear();
    // An empty name and an existing name are both refused. Only the first message is checked here.
    EXPECT_EQ(n::copyNamed(db_, C::Recipes, "Stew", "", messages), n::NameOutcome::Refused);
    EXPECT_EQ(n::copyNamed(db_, C::Recipes, "Stew", "Soup", messages), n::NameOutcome::Refused);
    EXPECT_EQ(messages.texts()[0], "The copied recipe name cannot be empty.");
}

TEST_F(RecipesTest, RenameMovesIngredientsAndDeleteRemovesBoth) {
    create("Stew");
    add("Stew", portion("Beef", 200, 300));
    create("Soup");
    ScriptedMessages messages;
    messages.answers = {true};
    // The queued "yes" answers "rename another recipe?", so the result is Again rather than Done.
    EXPECT_EQ(n::renameNamed(db_, C::Recipes, "Stew", "Hotpot", messages), n::NameOutcome::Again);
    EXPECT_EQ(messages.texts().back(),
              "Recipe STEW\nsuccessfully renamed to HOTPOT.\n\nDo you wish to rename another recipe?");
    EXPECT_EQ(names(), (std::vector<std::string>{"Hotpot", "Soup"}));
    EXPECT_EQ(ingredients("Hotpot").size(), 1u);
    // After the rename no ingredient rows remain under the old name.
    EXPECT_TRUE(ingredients("Stew").empty());
    messages.shown.clear();
    EXPECT_EQ(n::renameNamed(db_, C::Recipes, "Hotpot", "Soup", messages), n::NameOutcome::Refused);
    EXPECT_EQ(n::renameNamed(db_, C::Recipes, "Hotpot", " ", messages), n::NameOutcome::Refused);
    EXPECT_EQ(messages.texts().back(), "The new recipe name cannot be empty.");

    messages.shown.clear();
    messages.answers = {false};
    // Answering "no" to the permanent-delete question returns Declined and leaves the recipe and
    // its ingredients.
    EXPECT_EQ(n::deleteNamed(db_, C::Recipes, "Hotpot", messages), n::NameOutcome::Declined);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Recipe HOTPOT\nwill be permanently deleted. There is no "
                                                         "undo afterwards.\n\nAre you sure you want to do this?"});
    // The first answer confirms the delete. The second declines "delete another", which gives
    // Done.
    messages.answers = {true, false};
    EXPECT_EQ(n::deleteNamed(db_, C::Recipes, "Hotpot", messages), n::NameOutcome::Done);
    EXPECT_EQ(messages.texts().back(), "Recipe HOTPOT\nsuccessfully deleted. \n\nDo you wish to delete another recipe?");
    EXPECT_EQ(names(), std::vector<std::string>{"Soup"});
    // Deleting the recipe also removes its ingredient rows. Soup had none, so the table ends
    // empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM UserFoodComposition"), 0);
}

TEST_F(RecipesTest, IngredientsAreAddedDeletedAndChangedInQuantity) {
    create("Stew");
    ScriptedMessages messages;
    n::StoredPortion beef = portion("Beef", 30, 60);
    ASSERT_TRUE(n::addIngredient(db_, "Stew", beef, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Currently selected food item \nadded to recipe."});
    // An ingredient stored with 0 g, used below for the case where no scaling factor exists.
    add("Stew", portion("Carrot", 0, 0));
    auto rows = ingredients("Stew");
    ASSERT_EQ(rows.size(), 2u);

    // 30 g to 45 g: every value times 1.5 and 1.5 units.
    n::QuantityChange change(rows[0]);
    EXPECT_EQ(change.storedQuantityText(), "1.00  X cup");
    EXPECT_EQ(change.enter(n::QuantityInput::Grams, "45").warning, std::nullopt);
    EXPECT_EQ(change.texts().units, "1.50");
    // The stored values scale by new grams over old grams: 45 / 30 = 1.5, applied to units, every
    // column and glycemic load.
    ASSERT_TRUE(n::changeItemQuantity(db_, C::Recipes, rows[0].recNo, change.pendingGrams(), messages));
    const auto scaled = ingredients("Stew")[0];
    EXPECT_DOUBLE_EQ(scaled.grams, 45);
    EXPECT_DOUBLE_EQ(scaled.units, 1.5);
    for (std::size_t i = 0; i < n::kNutrientCount; ++i)
        EXPECT_DOUBLE_EQ(scaled.values.amount[i], 1.5 * beef.values.amount[i]) << i;
    EXPECT_DOUBLE_EQ(scaled.values.glycemicLoad, 1.5 * beef.values.glycemicLoad);

    // A stored weight of 0 gives no factor: nothing is changed.
    n::QuantityChange zero(rows[1]);
    EXPECT_FALSE(zero.changeable());
    // With a stored weight of 0 the call still succeeds but changes nothing, and the row stays at
    // 0 g.
    ASSERT_TRUE(n::changeItemQuantity(db_, C::Recipes, rows[1].recNo, 50, messages));
    EXPECT_DOUBLE_EQ(ingredients("Stew")[1].grams, 0);

    // One ingredient, then all; the recipe stays.
    messages.shown.clear();
    messages.answers = {true};
    ASSERT_TRUE(n::deleteIngredient(db_, "Stew", rows[1].recNo, messages));
    EXPECT_EQ(messages.texts()[0],
              "The currently selected ingredient will be\nremoved from Stew.\n\nAre you sure you want to do this?");
    EXPECT_EQ(ingredients("Stew").size(), 1u);
    // Declining the question returns false and keeps the last ingredient. Only the confirmed call
    // at 585 clears it.
    messages.answers = {false};
    EXPECT_FALSE(n::deleteAllIngredients(db_, "Stew", messages));
    messages.answers = {true};
    ASSERT_TRUE(n::deleteAllIngredients(db_, "Stew", messages));
    EXPECT_TRUE(ingredients("Stew").empty());
    EXPECT_EQ(names(), std::vector<std::string>{"Stew"});
    // The double space before the recipe name is part of the expected text.
    EXPECT_EQ(n::recipeEmptyText("Stew"), "No entries in  STEW");
}

// Each failure is reported with the step that failed and no other message: the insert itself, or
// finding the next record number beforehand.
TEST_F(RecipesTest, AddingAnIngredientWarnsWithTheStepThatFailed) {
    create("Stew");
    ScriptedMessages messages;
    // The row refused: the write warning.
    db_.executeScript("CREATE TRIGGER refuse BEFORE INSERT ON UserFoodComposition BEGIN SELECT RAISE(ABORT, 'full'); END;");
    EXPECT_FALSE(n::addIngredient(db_, "Stew", portion("Beef", 200, 300), messages));
    ASSERT_EQ(messages.texts().size(), 1u);
    // The check uses rfind at position 0 as a prefix test, because the database's own error text
    // follows the fixed wording.
    EXPECT_EQ(messages.texts()[0].rfind("Could not write food item in the recipe table - \n", 0), 0u);
    // No next number to be had: the records warning, and no write is tried.
    messages.shown.clear();
    // With the table gone no next number can be read. Only the records message appears, which
    // shows the insert is never attempted.
    db_.execute("DROP TABLE UserFoodComposition");
    EXPECT_FALSE(n::addIngredient(db_, "Stew", portion("Beef", 200, 300), messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Could not open recipe records. "});
}

TEST(QuantityChangeRules, InputsFollowTheirRules) {
    n::StoredPortion row;
    row.portionUnit = "slice";
    row.units = 2;
    // Every case converts through this row's 60 g / 2 units = 30 g per unit.
    row.grams = 60;   // 30 g per unit
    struct Case {
        n::QuantityInput input;
        const char* typed;
        const char* warning;
        double grams;
        bool focusGrams;
    };
    const char* zero = "The value you specify cannot be zero or empty.";
    const char* invalid = "Invalid entry - only numbers allowed here.";
    const Case cases[] = {
        {n::QuantityInput::Units, "3", nullptr, 90, false},
        {n::QuantityInput::Units, "-1", nullptr, 30, false},
        {n::QuantityInput::Grams, "45.5", nullptr, 45.5, false},
        {n::QuantityInput::Ounces, "2", nullptr, 2 * 28.3496, false},
        {n::QuantityInput::Grams, "", zero, 60, false},
        {n::QuantityInput::Units, "0", zero, 60, false},
        {n::QuantityInput::Ounces, "two", invalid, 60, false},
    };
    for (const Case& c : cases) {
        n::QuantityChange change(row);
        // The case is entered after a pending 10 g, so a refusal shows up as the reset to 60 g.
        change.enter(n::QuantityInput::Grams, "10");   // a pending change the refusal undoes
        const auto entry = change.enter(c.input, c.typed);
        EXPECT_EQ(entry.warning.value_or(""), c.warning ? c.warning : "") << c.typed;
        EXPECT_DOUBLE_EQ(change.pendingGrams(), c.grams) << c.typed;
        EXPECT_EQ(entry.focusGrams, c.focusGrams) << c.typed;
    }
    n::QuantityChange change(row);
    EXPECT_EQ(change.texts().grams, "60.0");
    // Grams show one decimal. 60 / 28.3496 ≈ 2.116 oz shows as "2.12".
    EXPECT_EQ(change.texts().ounces, "2.12");
    EXPECT_EQ(change.storedQuantityText(), "2.00  X slice");

    // A stored quantity that shows as 0.00 units: the grams input takes the focus.
    row.units = 0.001;
    row.grams = 0.03;
    n::QuantityChange tiny(row);
    EXPECT_TRUE(tiny.enter(n::QuantityInput::Units, "0").focusGrams);
    EXPECT_FALSE(tiny.enter(n::QuantityInput::Grams, "0").focusGrams);
}

TEST_F(RecipesTest, InstructionsAreTrimmedAndEmptyIsStoredEmpty) {
    create("Stew");
    ScriptedMessages messages;
    // The saved text comes back trimmed of outer blank lines and spaces, with the inner line break
    // kept.
    EXPECT_EQ(*n::saveInstructions(db_, C::Recipes, "Stew", "\n  Simmer.\nServe hot.  \n", messages),
              "Simmer.\nServe hot.");
    EXPECT_EQ(*n::saveInstructions(db_, C::Recipes, "Stew", " \n\t \n", messages), "");
    EXPECT_EQ(n::openRecipe(db_, "Stew", messages)->method, "");
    // An unknown recipe returns no result and gives the table message, the only message this test
    // produces.
    EXPECT_FALSE(n::saveInstructions(db_, C::Recipes, "No such", "x", messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Could not open recipe table. "});
}

// Stew has Beef at scale 1 and Carrot at scale 10. Leek belongs to Other at scale 100, so if its
// values appeared the sums would be wrong.
TEST_F(RecipesTest, TotalsSumEveryColumnInItsPlace) {
    create("Stew");
    create("Other");
    add("Stew", portion("Beef", 200, 300, 1));
    add("Stew", portion("Carrot", 100, 100, 10));
    add("Other", portion("Leek", 80, 25, 100));
    ScriptedMessages messages;
    const auto totals = n::recipeTotals(db_, "Stew", messages);
    ASSERT_TRUE(totals);
    // Grams are 200 + 100 and energy 300 + 100. Each later column is (1 + 10) × (column + 1).
    // Glycemic load is 0.5 + 5.
    EXPECT_DOUBLE_EQ(totals->grams, 300);
    EXPECT_DOUBLE_EQ(totals->values[n::Energy], 400);
    // The loop starts at column 1 because column 0 is energy, which is checked against 400 above.
    for (std::size_t i = 1; i < n::kNutrientCount; ++i)
        EXPECT_DOUBLE_EQ(totals->values.amount[i], 11.0 * static_cast<double>(i + 1)) << i;
    EXPECT_DOUBLE_EQ(totals->values.glycemicLoad, 5.5);
    // An empty recipe sums to 0 everywhere.
    create("Empty");
    // A recipe with no ingredients still yields totals, all zero, and the energy ratio reports
    // zero.
    const auto none = n::recipeTotals(db_, "Empty", messages);
    EXPECT_EQ(none->values, n::NutrientValues{});
    EXPECT_TRUE(n::energyRatio(none->values).zero);
    EXPECT_EQ(n::recipeTotalsHeading("Stew"), "RECIPE:\nSTEW");
}

TEST_F(RecipesTest, SavedAsACompositeItemOfTheCustomizedList) {
    create("Stew");
    add("Stew", portion("Beef, ground, 85% lean meat / 15% fat, patty, cooked, broiled", 200, 300));
    add("Stew", portion("Carrots, raw", 100, 100));
    ScriptedMessages messages;
    // "150.9" is entered as 150 g: the fraction is dropped.
    n::CompositeInput input{"  Beef stew ", "bowl", *n::compositeGramsEntry("150.9")};
    EXPECT_DOUBLE_EQ(input.grams, 150);
    ASSERT_TRUE(n::saveComposite(db_, "Stew", input, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Recipe saved as a composite food item\nin the customized "
                                                         "food list."});
    const auto list = n::readCustomFoodList(db_);
    ASSERT_EQ(list.size(), 1u);
    const auto& item = list[0];
    EXPECT_EQ(item.description, "Beef stew");
    // The saved item gets food number 0 and record 1 as the first entry of the empty customized
    // list.
    EXPECT_EQ(item.ndbNo, 0);
    EXPECT_EQ(item.recNo, 1);
    // The per-100 g energy is total energy over total weight: 400 kcal / 300 g × 100 ≈ 133.33.
    EXPECT_NEAR(item.per100g[n::Energy], 133.3333333333, 1e-9);
    EXPECT_EQ(item.portion.unit, "bowl");
    EXPECT_DOUBLE_EQ(item.portion.gramsPerUnit, 150);
    // One portion of 150 g: half the recipe.
    EXPECT_NEAR(n::computePortion(item, 1).portion[n::Energy], 200, 1e-9);
    // Each ingredient is listed with its share of one portion: 200 g × 150 / 300 = 100 g (3.5 oz)
    // and 100 g × 150 / 300 = 50 g (1.8 oz). The unit weight is 150 g ≈ 5.3 oz.
    EXPECT_EQ(item.composition,
              "Composite Food Item: \nPortion Unit Weight = 150g / 5.3 oz. containing: \n"
              "  Beef, ground, 85% lean meat / 15% fat, patty, cooked, broiled\n         100g / 3.5 oz. per portion unit \n"
              "  Carrots, raw\n         50g / 1.8 oz. per portion unit \n");
    EXPECT_TRUE(n::isComposite(item.composition));
}

// The cases show GI = glycemic load × 100 / |carbohydrate − fiber|: 15 × 100 / 30 = 50 and 1 × 100
// / 4 = 25. A zero net carbohydrate gives 0.
TEST(CompositeRules, GlycemicIndexFromTheTotals) {
    struct Case {
        double carb, fiber, gl, gi;
    };
    const Case cases[] = {
        {40, 10, 15, 50},
        {0, 0, 0, 0},      // meat and oil: no net carbohydrate, GI 0 rather than a failure
        {5, 5, 0, 0},
        {2, 6, 1, 25},     // more fiber than carbohydrate: the absolute difference
        {0.3, 0.1 + 0.2, 0.2, 0},   // equal sums that differ by rounding only: no net carbohydrate
    };
    for (const Case& c : cases) {
        n::PortionTotals t;
        t.values[n::Carbohydrate] = c.carb;
        t.values[n::Fiber] = c.fiber;
        t.values.glycemicLoad = c.gl;
        t.grams = 200;
        const auto item = n::compositeItem(t, {"X", "cup", 100}, {});
        EXPECT_DOUBLE_EQ(item.gi, c.gi) << c.carb << "/" << c.fiber;
        EXPECT_TRUE(std::isfinite(item.gi));
    }
}

TEST(CompositeRules, WeightInputsAndChecks) {
    // A negative entry loses its sign and its fraction. An empty entry counts as 0 and non-numeric
    // text gives no value.
    EXPECT_EQ(n::compositeGramsEntry("-150.9"), std::optional<double>(150));
    EXPECT_EQ(n::compositeGramsEntry(""), std::optional<double>(0));
    EXPECT_EQ(n::compositeGramsEntry("abc"), std::nullopt);
    EXPECT_DOUBLE_EQ(*n::compositeOuncesEntry("5.3"), 5.3 * 28.3496);
    // All failed checks are listed in one message. The second value is the index of the first
    // failing field: 0 description, 1 unit, 2 weight.
    const auto problem = n::checkComposite({"", " ", 0});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->first, "This entry cannot be saved because:\n\n--- Food Description cannot be empty\n--- Portion "
                              "Unit cannot be empty\n--- Portion Weight cannot be zero\n\n\nPlease enter the "
                              "appropriate information.");
    EXPECT_EQ(problem->second, 0);
    EXPECT_EQ(n::checkComposite({"Stew", "", 150})->second, 1);
    EXPECT_EQ(n::checkComposite({"Stew", "bowl", 0})->second, 2);
    EXPECT_FALSE(n::checkComposite({"Stew", "bowl", 150}));
}

TEST_F(RecipesTest, RecipeWithoutWeightIsNotSaved) {
    create("Empty");
    ScriptedMessages messages;
    // The empty recipe has no total weight, so saving fails and nothing is added to the customized
    // list.
    EXPECT_FALSE(n::saveComposite(db_, "Empty", {"Nothing", "bowl", 100}, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Could not save recipe. "});
    EXPECT_TRUE(n::readCustomFoodList(db_).empty());
}
