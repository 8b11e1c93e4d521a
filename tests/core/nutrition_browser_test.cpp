// The food browser's navigation without a window, on the real food database and a real user
// file: Select and Back between the levels and what each resets, the customized food list as
// the second source, the search and the current item, and what the page shows in each state.

#include "nutrition/Browser.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/UserSchema.h"
#include "support/UserFileTests.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace n = kestrova::nutrition;
namespace store = kestrova::store;
using F = n::FocusArea;

namespace {

// Fixture with the program's food database and, from the base fixture, a new user file db_.
// Browsers given db_ act for a named user; those given nullptr act for an anonymous one.
class BrowserTest : public kestrova::test::NewUserFileTest {
protected:
    void SetUp() override {
        fdb_.emplace(store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR));
        NewUserFileTest::SetUp();
    }
    // Adds a customized food row the way a copy would: 10 g carbohydrate per 100 g, a 50 g slice
    // as portion, and a single-item composition naming the description.
    void addCustomFood(std::int64_t recNo, const std::string& description, double kcal) {
        db_.execute("INSERT INTO UserFoods (RecNo, NDB_No, Description, GI, Kcal_100g, Carb_100g, Portion, "
                      "Portion_g, Composition) VALUES (?, 0, ?, 0, ?, 10, 'slice', 50, ?)",
                      {recNo, description, kcal, "Single Food Item:\n  " + description + "\n"});
    }
    // Main group -> sub group -> items, asserting each step.
    void walkTo(n::Browser& b, const char* mainGroup, const char* subGroup) {
        // A failed ASSERT here ends only this helper, so the calling test goes on at whatever
        // level was reached.
        b.enterArea(F::MainGroups);
        ASSERT_TRUE(b.selectMainGroup(mainGroup));
        ASSERT_TRUE(b.selectSubGroup(subGroup));
    }

    // Held in an optional so it can be built from the factory in SetUp, before the user file is
    // set up.
    std::optional<store::FoodDatabase> fdb_;
};

} // namespace

TEST_F(BrowserTest, SelectAndBackWalkTheLevelsAndResetWhatTheyLeave) {
    // Given the user file, this browser acts for a named user; false keeps the full nutrient view.
    n::Browser b(&*fdb_, 1, &db_, false);
    b.enter();
    EXPECT_EQ(b.browseLevel(), 0);
    EXPECT_EQ(b.focusArea(), F::MainGroups);

    // Level 1 shows the sub groups; the main group's display name picks its table, "FruitsJuices"
    // here.
    ASSERT_TRUE(b.selectMainGroup("Fruits and Juices"));
    EXPECT_EQ(b.browseLevel(), 1);
    EXPECT_EQ(b.focusArea(), F::SubGroups);
    EXPECT_EQ(b.foodTable(), "FruitsJuices");
    ASSERT_FALSE(b.subGroups().empty());
    // The sub group list opens with the entry that lists the whole table.
    EXPECT_EQ(b.subGroups().front(), "-- All Sub Groups --");

    ASSERT_TRUE(b.selectSubGroup("Apples"));
    EXPECT_EQ(b.browseLevel(), 2);
    EXPECT_EQ(b.focusArea(), F::FoodItems);
    EXPECT_EQ(b.listSource(), n::ListSource::FoodDatabase);
    ASSERT_FALSE(b.rows().empty());
    // The first row is current, shown for one portion unit, with its credit.
    EXPECT_EQ(b.currentRow(), 0);
    ASSERT_TRUE(b.portion());
    EXPECT_DOUBLE_EQ(b.quantity().units, 1);
    EXPECT_FALSE(b.creditNotice().empty());

    // A quantity typed, then another row: one portion unit again.
    b.enterQuantity(n::QuantityInput::Units, "3");
    EXPECT_DOUBLE_EQ(b.quantity().units, 3);
    // Moving to another row drops the typed 3 and shows one unit again, in grams equal to that
    // item's grams per unit.
    b.setCurrentRow(1);
    EXPECT_DOUBLE_EQ(b.quantity().units, 1);
    EXPECT_DOUBLE_EQ(b.portion()->quantity.grams, b.currentItem()->portion.gramsPerUnit);

    // A search that matches nothing leaves no rows and so no current item or portion; a matching
    // search brings rows back.
    b.setSearchText("zzzqqq");
    EXPECT_TRUE(b.rows().empty());
    EXPECT_EQ(b.currentItem(), nullptr);
    EXPECT_EQ(b.portion(), nullptr);
    b.setSearchText("raw");
    ASSERT_FALSE(b.rows().empty());

    // Back from the items: the sub groups again, items, search, credit and portion gone.
    b.back();
    // Back from the items clears everything level 2 held but keeps the sub group list.
    EXPECT_EQ(b.browseLevel(), 1);
    EXPECT_EQ(b.focusArea(), F::SubGroups);
    EXPECT_TRUE(b.rows().empty());
    EXPECT_TRUE(b.sourceItems().empty());
    EXPECT_TRUE(b.searchText().empty());
    EXPECT_TRUE(b.creditNotice().empty());
    EXPECT_EQ(b.portion(), nullptr);
    EXPECT_FALSE(b.subGroups().empty());

    // Back from the sub groups: the main groups; Back there does nothing.
    b.back();
    EXPECT_EQ(b.browseLevel(), 0);
    EXPECT_EQ(b.focusArea(), F::MainGroups);
    EXPECT_TRUE(b.subGroups().empty());
    // At level 0, Back changes nothing.
    b.back();
    EXPECT_EQ(b.browseLevel(), 0);
}

TEST_F(BrowserTest, MainGroupWithoutTableIsRefusedAndNothingChanges) {
    n::Browser b(&*fdb_, 1, nullptr, false);
    b.enter();
    ASSERT_TRUE(b.selectMainGroup("Beef"));
    b.back();
    // Beef was selected and left first, so this refusal shows the state Beef left, table and name
    // included, is kept.
    EXPECT_FALSE(b.selectMainGroup("Frozen Desserts"));
    EXPECT_EQ(b.browseLevel(), 0);
    EXPECT_EQ(b.focusArea(), F::MainGroups);
    EXPECT_EQ(b.foodTable(), "Beef");
    EXPECT_EQ(b.mainGroupName(), "Beef");
    // The name is the display name exactly.
    EXPECT_FALSE(b.selectMainGroup("beef"));
}

TEST_F(BrowserTest, CustomizedListIsTheSecondSourceOfANamedUserOnly) {
    addCustomFood(1, "Zucchini bake", 80);
    addCustomFood(2, "Apple crumble", 250);

    n::Browser anonymous(&*fdb_, 1, nullptr, false);
    anonymous.enter();
    // For an anonymous user the customized list's entry takes no focus and cannot be selected.
    anonymous.enterArea(F::CustomListEntry);
    EXPECT_EQ(anonymous.focusArea(), F::MainGroups);
    EXPECT_FALSE(anonymous.selectCustomList());
    EXPECT_FALSE(anonymous.view().customEntry);

    n::Browser b(&*fdb_, 1, &db_, false);
    b.enter();
    EXPECT_TRUE(b.view().customEntry);
    b.enterArea(F::CustomListEntry);
    EXPECT_EQ(b.view().selectCaption, "Go To Custom\nFood List");
    ASSERT_TRUE(b.selectCustomList());
    EXPECT_EQ(b.browseLevel(), 1);
    EXPECT_EQ(b.focusArea(), F::CustomItems);
    EXPECT_EQ(b.listSource(), n::ListSource::CustomList);
    ASSERT_EQ(b.rows().size(), 2u);
    // Rows are in description order, so Apple crumble (RecNo 2) is first and current, though
    // Zucchini bake was added first.
    EXPECT_EQ(b.currentItem()->description, "Apple crumble");
    // Customized items carry no credit notice, unlike the food database's rows.
    EXPECT_TRUE(b.creditNotice().empty());
    const auto v = b.view();
    EXPECT_TRUE(v.items);
    EXPECT_FALSE(v.subGroups);
    EXPECT_EQ(v.itemsTitle, "Food Items in Customized Food List");
    EXPECT_EQ(v.backCaption, "Go Back To\nMain Groups");

    // A change to the list shows on reloading, at the same level.
    addCustomFood(3, "Banana bread", 300);
    // Reloading reads the rows again without leaving the items level.
    ASSERT_TRUE(b.reloadCustomList());
    EXPECT_EQ(b.rows().size(), 3u);
    EXPECT_EQ(b.focusArea(), F::CustomItems);

    b.setShowingIngredients(true);
    // Back from the customized items goes to level 0 with focus on the list's entry, the source
    // back to the food database, and the ingredients view off.
    b.back();
    EXPECT_EQ(b.browseLevel(), 0);
    EXPECT_EQ(b.focusArea(), F::CustomListEntry);
    EXPECT_EQ(b.listSource(), n::ListSource::FoodDatabase);
    EXPECT_FALSE(b.showingIngredients());
    EXPECT_TRUE(b.rows().empty());
}

TEST_F(BrowserTest, EmptyOrUnreadableCustomizedList) {
    n::Browser b(&*fdb_, 1, &db_, false);
    b.enter();
    ASSERT_TRUE(b.selectCustomList());
    auto v = b.view();
    // An empty list still shows its print button, but disabled, with no item buttons and no
    // portion.
    EXPECT_TRUE(v.customEmpty);
    EXPECT_FALSE(v.itemButtonsEnabled);
    EXPECT_TRUE(v.listPrint);
    EXPECT_FALSE(v.listPrintEnabled);
    EXPECT_EQ(b.portion(), nullptr);
    b.back();

    // With the table gone the list cannot be read, and the refusal leaves the browser at level 0
    // on the food database.
    db_.execute("DROP TABLE UserFoods");
    EXPECT_FALSE(b.selectCustomList());
    EXPECT_EQ(b.browseLevel(), 0);
    EXPECT_EQ(b.listSource(), n::ListSource::FoodDatabase);
}

TEST_F(BrowserTest, WhatThePageShowsInEachState) {
    addCustomFood(1, "Zucchini bake", 80);
    // A description of spaces only; it sorts before "Zucchini bake" and serves the blank-row case.
    addCustomFood(2, "   ", 10);
    struct Case {
        const char* name;
        bool named;
        bool macroOnly;
        n::BrowserMode mode;
        bool custom;          // the customized list, otherwise Fruits and Juices / Apples
        bool deleteMode;
        bool ingredients;
        bool blankRow;        // the current row's description is blank
        // expected
        bool nutrients, micro, intake;
        n::CopyPanel copy;
        bool search, quantity, deletePanel, itemButtons;
        const char* back;
    };
    using C = n::CopyPanel;
    using M = n::BrowserMode;
    // Showing ingredients hides nutrients and intake, delete mode leaves only the delete panel and
    // an empty Back caption, and a blank current row disables the item buttons. The copy panel
    // follows the mode, or the customized list for a named user without one.
    const Case cases[] = {
        {"anonymous", false, false, M::None, false, false, false, false,
         true, true, false, C::None, true, true, false, true, "Go Back To\nSub Groups"},
        {"named, food database", true, false, M::None, false, false, false, false,
         true, true, true, C::CustomList, true, true, false, true, "Go Back To\nSub Groups"},
        {"macro-nutrients only", true, true, M::None, false, false, false, false,
         true, false, true, C::CustomList, true, true, false, true, "Go Back To\nSub Groups"},
        {"recipe mode", true, false, M::Recipe, false, false, false, false,
         true, true, true, C::Recipe, true, true, false, true, "Go Back To\nSub Groups"},
        {"meal plan mode, customized list", true, false, M::MealPlan, true, false, false, false,
         true, true, true, C::MealPlan, true, true, false, true, "Go Back To\nMain Groups"},
        {"customized list, no mode", true, false, M::None, true, false, false, false,
         true, true, true, C::None, true, true, false, true, "Go Back To\nMain Groups"},
        {"ingredients shown", true, false, M::None, true, false, true, false,
         false, false, false, C::None, true, true, false, true, "Go Back To\nMain Groups"},
        {"delete mode", true, false, M::Recipe, true, true, false, false,
         false, false, false, C::None, false, false, true, false, ""},
        {"blank description", true, false, M::None, true, false, false, true,
         true, true, true, C::None, true, true, false, false, "Go Back To\nMain Groups"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh browser; the two rows added above are shared by every named case.
        n::Browser b(&*fdb_, 1, c.named ? &db_ : nullptr, c.macroOnly);
        // enterInMode opens the browser with a mode and the name of what is open, such as a
        // recipe.
        if (c.mode == M::None)
            b.enter();
        else
            b.enterInMode(c.mode, "Sunday lunch");
        if (c.custom) {
            ASSERT_TRUE(b.selectCustomList());
            // Rows in description order: the blank one first.
            b.setCurrentRow(c.blankRow ? 0 : 1);
        } else {
            walkTo(b, "Fruits and Juices", "Apples");
        }
        // Delete mode and ingredients are set after the items level is reached, so the view is
        // read there.
        b.setDeleteMode(c.deleteMode);
        b.setShowingIngredients(c.ingredients);
        const auto v = b.view();
        EXPECT_TRUE(v.items);
        EXPECT_FALSE(v.mainGroups);
        EXPECT_TRUE(v.selectionPath);
        EXPECT_EQ(v.selectCaption, "");
        EXPECT_EQ(v.nutrients, c.nutrients);
        EXPECT_EQ(v.microNutrients, c.micro);
        EXPECT_EQ(v.intake, c.intake);
        EXPECT_EQ(v.copy, c.copy);
        EXPECT_EQ(v.search, c.search);
        EXPECT_EQ(v.quantity, c.quantity);
        EXPECT_EQ(v.deletePanel, c.deletePanel);
        EXPECT_EQ(v.itemButtonsEnabled, c.itemButtons);
        // The whole list prints from any current row, a blank one too, but not while deleting.
        EXPECT_EQ(v.listPrint, c.custom);
        EXPECT_EQ(v.listPrintEnabled, c.custom && !c.deleteMode);
        EXPECT_EQ(v.customButtons, c.custom);
        EXPECT_EQ(v.backCaption, c.back);
        // In delete mode Back does nothing.
        const int level = b.browseLevel();
        b.back();
        // Delete mode keeps the level; otherwise Back goes up one, from 1 on the customized list
        // or from 2 on the sub group's items.
        EXPECT_EQ(b.browseLevel(), c.deleteMode ? level : level - 1);
    }
}

TEST_F(BrowserTest, ModeLastsUntilTheFoodDatabaseIsEnteredOrClosed) {
    n::Browser b(&*fdb_, 1, &db_, false);
    b.enterInMode(n::BrowserMode::Recipe, "Pasta bake");
    EXPECT_EQ(b.browseLevel(), 0);
    walkTo(b, "Vegetables", "-- All Sub Groups --");
    b.back();
    // Back twice reaches level 0, yet the recipe mode and its name remain.
    b.back();
    EXPECT_EQ(b.mode(), n::BrowserMode::Recipe);
    EXPECT_EQ(b.openName(), "Pasta bake");
    // The level stays where the user left it while the mode lasts.
    walkTo(b, "Vegetables", "-- All Sub Groups --");
    // Renaming what is open changes neither the level nor the copy panel.
    b.setOpenName("Pasta bake II");
    EXPECT_EQ(b.browseLevel(), 2);
    EXPECT_EQ(b.view().copy, n::CopyPanel::Recipe);

    // close ends the mode and returns to level 0 with no rows.
    b.close();
    EXPECT_EQ(b.mode(), n::BrowserMode::None);
    EXPECT_EQ(b.browseLevel(), 0);
    EXPECT_TRUE(b.rows().empty());
    b.enterInMode(n::BrowserMode::MealPlan, "Monday");
    // enter() after enterInMode clears both the mode and the open name.
    b.enter();
    EXPECT_EQ(b.mode(), n::BrowserMode::None);
    EXPECT_TRUE(b.openName().empty());
}

TEST_F(BrowserTest, SubGroupNamesWithQuotesAreValuesNotStatement) {
    n::Browser b(&*fdb_, 1, nullptr, false);
    b.enter();
    ASSERT_TRUE(b.selectMainGroup("Beef"));
    // A name that would change a statement built as text lists nothing and harms nothing.
    ASSERT_TRUE(b.selectSubGroup("x\" OR \"1\"=\"1"));
    EXPECT_TRUE(b.rows().empty());
    b.back();
    // After Back, the all-sub-groups entry still lists Beef's whole table, so the quoted name was
    // matched as a plain value.
    ASSERT_TRUE(b.selectSubGroup("-- All Sub Groups --"));
    // More than 100 rows shows the table was read in full.
    EXPECT_GT(b.rows().size(), 100u);
}
