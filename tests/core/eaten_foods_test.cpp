// The foods the browser offers before any group: the user's recently and often eaten foods,
// read from the intake rows and found again in the food database or the customized food list
// (a renamed and a deleted customized food are told as gone), and the one search over every
// food of both lists.

#include "base/Dates.h"
#include "nutrition/Browser.h"
#include "nutrition/EatenFoods.h"
#include "nutrition/FoodCatalogue.h"
#include "nutrition/FoodRows.h"
#include "nutrition/Intake.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "support/ScriptedMessages.h"
#include "support/UserFileTests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>

using namespace kestrova;
namespace n = nutrition;

namespace {

const int kToday = base::dayNumber({2026, 12, 14});

class EatenFoodsTest : public test::NewUserFileTest {
protected:
    void SetUp() override {
        fdb_.emplace(store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR));
        NewUserFileTest::SetUp();
    }
    void addCustomFood(std::int64_t recNo, const std::string& description, double kcal, const char* unit = "cup",
                       double grams = 60) {
        db_.execute("INSERT INTO UserFoods (RecNo, NDB_No, Description, GI, Kcal_100g, Carb_100g, Portion, "
                    "Portion_g, Composition) VALUES (?, 0, ?, 0, ?, 10, ?, ?, ?)",
                    {recNo, description, kcal, std::string(unit), grams, "Captured by hand: " + description});
    }
    // Records `grams` of a food of `kcalPer100g`, as the browser would.
    void eat(int day, const std::string& description, double kcalPer100g, double grams, double units,
             const std::string& unit = "cup") {
        n::StoredPortion p;
        p.description = description;
        p.values[n::Energy] = kcalPer100g * grams / 100;
        p.portionUnit = unit;
        p.units = units;
        p.grams = grams;
        test::ScriptedMessages quiet;
        ASSERT_TRUE(recorder_.recordItem(db_, n::IntakeRecorder::Place::Browser, p, day, quiet));
    }
    // The history of the fixture: a renamed and a deleted customized food among foods of the
    // database, one eaten too long ago to count as often, one recorded for a day to come.
    void eatForAFewMonths() {
        addCustomFood(1, "Granola, homemade", 450);
        addCustomFood(2, "Smoothie, green", 60);
        addCustomFood(3, "Oat porridge", 70, "bowl", 250);
        eat(kToday - 100, "Bananas, raw", 89, 118, 1, "medium");
        eat(kToday - 30, "Granola, homemade", 450, 120, 2);
        eat(kToday - 30, "Carrots, raw", 41, 61, 1, "medium");
        eat(kToday - 10, "Smoothie, green", 60, 250, 1);
        eat(kToday - 10, "Carrots, raw", 41, 122, 2, "medium");
        eat(kToday - 1, "Oat porridge", 70, 375, 1.5, "bowl");
        eat(kToday - 1, "Carrots, raw", 41, 100, 1.64, "medium");
        eat(kToday + 2, "Rice, white, long-grain, regular, enriched, cooked", 130, 158, 1);
        db_.execute("UPDATE UserFoods SET Description = 'Granola, honey' WHERE RecNo = 1");
        db_.execute("DELETE FROM UserFoods WHERE RecNo = 2");
    }
    std::vector<std::string> descriptions(const std::vector<n::EatenFood>& foods) {
        std::vector<std::string> out;
        for (const auto& f : foods) out.push_back(f.description);
        return out;
    }

    std::optional<store::FoodDatabase> fdb_;
    n::IntakeRecorder recorder_;
};

} // namespace

TEST_F(EatenFoodsTest, RecentAndOftenEatenComeFromTheIntakeRows) {
    eatForAFewMonths();
    const auto recent = n::recentlyEaten(db_, kToday);
    EXPECT_EQ(descriptions(recent), (std::vector<std::string>{"Carrots, raw", "Oat porridge", "Smoothie, green",
                                                              "Granola, homemade", "Bananas, raw"}));
    // The last recording's quantity.
    EXPECT_DOUBLE_EQ(recent[0].grams, 100);
    EXPECT_DOUBLE_EQ(recent[1].units, 1.5);
    EXPECT_EQ(recent[1].portionUnit, "bowl");

    const auto often = n::oftenEaten(db_, kToday);
    EXPECT_EQ(descriptions(often),
              (std::vector<std::string>{"Carrots, raw", "Oat porridge", "Smoothie, green", "Granola, homemade"}));
    EXPECT_EQ(often[0].count, 3);
    EXPECT_EQ(often[1].count, 1);

    // The limits: the last two foods, the one most often eaten.
    EXPECT_EQ(descriptions(n::recentlyEaten(db_, kToday, 2)), (std::vector<std::string>{"Carrots, raw", "Oat porridge"}));
    EXPECT_EQ(descriptions(n::oftenEaten(db_, kToday, 90, 1)), std::vector<std::string>{"Carrots, raw"});
    // Another program adds rows: the lists follow them at once.
    db_.execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal) VALUES (99, ?, 'Tea', 2)",
                {static_cast<double>(kToday)});
    EXPECT_EQ(n::recentlyEaten(db_, kToday).front().description, "Tea");
}

TEST_F(EatenFoodsTest, TheBrowserOpensEachFoodFromItsListWithItsLastPortionOrTellsItGone) {
    eatForAFewMonths();
    n::Browser b(&*fdb_, 1, &db_, false);
    b.setToday(kToday);
    b.enter();
    ASSERT_TRUE(b.selectMainGroup("Vegetables"));
    EXPECT_EQ(b.eatenGroups(), (std::vector<std::string>{"Recently Eaten", "Often Eaten"}));
    ASSERT_TRUE(b.selectSubGroup("Recently Eaten"));
    EXPECT_EQ(b.gathered(), n::GatheredList::RecentlyEaten);
    EXPECT_EQ(b.view().itemsTitle, "Food Items in Food Sub Group RECENTLY EATEN");
    ASSERT_EQ(b.rows().size(), 5u);

    struct Expected {
        const char* description;
        bool custom;
        const char* place;
        bool gone;
        double grams;
    };
    const Expected expected[] = {
        {"Carrots, raw", false, "Vegetables - Carrots", false, 100},
        {"Oat porridge", true, "My Customized Food List", false, 375},
        {"Smoothie, green", false, "", true, 0},
        {"Granola, homemade", false, "", true, 0},
        {"Bananas, raw", false, "Fruits and Juices - Bananas and plantains", false, 118},
    };
    for (int row = 0; row < 5; ++row) {
        const Expected& e = expected[row];
        SCOPED_TRACE(e.description);
        b.setCurrentRow(row);
        ASSERT_EQ(b.currentRow(), row);
        EXPECT_EQ(b.currentItem()->description, e.description);
        const n::GatheredRow* g = b.gatheredRow(row);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->custom, e.custom);
        EXPECT_EQ(g->place, e.place);
        EXPECT_EQ(b.customAt(row), e.custom);
        const n::BrowserView v = b.view();
        if (e.gone) {
            EXPECT_EQ(b.currentGone(), n::kSourceGone);
            EXPECT_EQ(b.portion(), nullptr);
            EXPECT_FALSE(b.currentStoredPortion());
            EXPECT_FALSE(v.itemButtonsEnabled);
            continue;
        }
        EXPECT_TRUE(b.currentGone().empty());
        ASSERT_TRUE(b.portion());
        // The portion last used, in the food's own units.
        EXPECT_DOUBLE_EQ(b.quantity().grams, e.grams);
        EXPECT_DOUBLE_EQ(b.quantity().units, e.grams / b.currentItem()->portion.gramsPerUnit);
        EXPECT_DOUBLE_EQ(b.portion()->portion[n::Energy], b.currentItem()->per100g[n::Energy] * e.grams / 100);
        EXPECT_TRUE(v.itemButtonsEnabled);
        // A customized food is recorded with its own composition, has no credit and is no
        // food to copy to the customized list.
        const auto stored = b.currentStoredPortion();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->composition,
                  e.custom ? "Captured by hand: " + std::string(e.description) : n::singleItemComposition(e.description));
        EXPECT_EQ(v.copy, e.custom ? n::CopyPanel::None : n::CopyPanel::CustomList);
        EXPECT_EQ(v.credit, !e.custom);
    }
    // Another row and back: the last portion again, not one unit.
    b.setCurrentRow(0);
    EXPECT_DOUBLE_EQ(b.quantity().grams, 100);

    // Back goes to the sub groups; Often Eaten gives the counts.
    b.back();
    EXPECT_EQ(b.focusArea(), n::FocusArea::SubGroups);
    EXPECT_EQ(b.gathered(), n::GatheredList::None);
    ASSERT_TRUE(b.selectSubGroup("Often Eaten"));
    ASSERT_EQ(b.rows().size(), 4u);
    EXPECT_EQ(b.gatheredRow(0)->count, 3);
    EXPECT_EQ(b.itemAtRow(0)->description, "Carrots, raw");
    // The search of the item list works on them as on any list.
    b.setSearchText("porr");
    ASSERT_EQ(b.rows().size(), 1u);
    EXPECT_EQ(b.currentItem()->description, "Oat porridge");
    EXPECT_TRUE(b.customAt(0));

    // An ordinary sub group afterwards has nothing gathered about it.
    b.back();
    ASSERT_TRUE(b.selectSubGroup("Carrots"));
    EXPECT_EQ(b.gathered(), n::GatheredList::None);
    EXPECT_EQ(b.gatheredRow(0), nullptr);
    EXPECT_DOUBLE_EQ(b.quantity().units, 1);
}

TEST_F(EatenFoodsTest, AnonymousUsersHaveNoEatenGroups) {
    n::Browser b(&*fdb_, 1, nullptr, false);
    b.enter();
    ASSERT_TRUE(b.selectMainGroup("Vegetables"));
    EXPECT_TRUE(b.eatenGroups().empty());
    b.selectSubGroup("Recently Eaten");
    EXPECT_EQ(b.gathered(), n::GatheredList::None);
    EXPECT_TRUE(b.rows().empty());
}

TEST_F(EatenFoodsTest, AFoodOfTwoListsIsTheOneWhoseEnergyTheRecordingShows) {
    // A customized copy of a database food, its energy changed.
    addCustomFood(1, "Carrots, raw", 30, "medium", 61);
    const n::FoodCatalogue catalogue(n::customFoods(db_), n::databaseFoods(*fdb_, 1));
    ASSERT_EQ(catalogue.named("Carrots, raw").size(), 2u);
    struct Case {
        double kcal, grams;
        bool custom;
    };
    for (const Case c : {Case{41 * 0.61, 61, false}, Case{30 * 1.22, 122, true}, Case{99, 61, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(c.kcal);
        n::EatenFood eaten;
        eaten.description = "Carrots, raw";
        eaten.kcal = c.kcal;
        eaten.grams = c.grams;
        const n::PlacedFood* source = n::sourceOf(eaten, catalogue);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->custom, c.custom);
    }
    n::EatenFood unknown;
    unknown.description = "Carrots, boiled in wine";
    EXPECT_EQ(n::sourceOf(unknown, catalogue), nullptr);
}

TEST_F(EatenFoodsTest, FoodsLookedUpByDescriptionArePlacedAsAmongAllFoods) {
    // A customized copy of a database food, foods of the lists across kinds, and names no list
    // holds (one of them the start of a real one).
    addCustomFood(1, "Carrots, raw", 30, "medium", 61);
    addCustomFood(2, "Oat porridge", 70, "bowl", 250);
    const n::FoodCatalogue all(n::customFoods(db_), n::databaseFoods(*fdb_, 1));
    std::vector<std::string> names = {"Carrots, raw", "Oat porridge", "Rice, white, long-grain, regular, enriched, cooked",
                                      "Bananas, raw", "Carrots", "No such food at all"};
    // The first food of the abbreviated list and of a brand list, whatever their names are.
    names.push_back(n::allFoodItems(*fdb_, "1_USBrands").front().description);
    names.push_back(n::allFoodItems(*fdb_, "1_AbbreviatedFoodList").front().description);

    const n::FoodCatalogue named = n::namedFoods(&*fdb_, 1, &db_, names);
    std::size_t found = 0;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto expected = all.named(name);
        const auto got = named.named(name);
        ASSERT_EQ(got.size(), expected.size());
        found += got.size();
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i]->custom, expected[i]->custom);
            EXPECT_EQ(n::placeText(*got[i]), n::placeText(*expected[i]));
            EXPECT_EQ(got[i]->item.ndbNo, expected[i]->item.ndbNo);
            EXPECT_DOUBLE_EQ(got[i]->item.per100g[n::Energy], expected[i]->item.per100g[n::Energy]);
            EXPECT_EQ(got[i]->item.portion.unit, expected[i]->item.portion.unit);
        }
    }
    // Nothing but the foods of these names.
    EXPECT_EQ(named.size(), found);
    EXPECT_GE(found, 6u);
    // Anonymous: the database's only; no database: the customized list's only.
    EXPECT_EQ(n::namedFoods(&*fdb_, 1, nullptr, {"Carrots, raw"}).named("Carrots, raw").size(), 1u);
    EXPECT_EQ(n::namedFoods(nullptr, 1, &db_, {"Carrots, raw"}).named("Carrots, raw").size(), 1u);
}

TEST_F(EatenFoodsTest, TheFoodsOfTheSearchAreReadInSlicesAndASearchTypedMeanwhileFindsThemAll) {
    const auto all = n::databaseFoods(*fdb_, 1);
    // Slices of a few rows each: many of them, and the same foods in the same order.
    n::DatabaseFoodsReader reader(*fdb_, 1);
    int slices = 1;
    while (!reader.readFor(std::chrono::nanoseconds(1))) ++slices;
    EXPECT_GT(slices, 10);
    const auto sliced = reader.takeFoods();
    ASSERT_EQ(sliced.size(), all.size());
    for (std::size_t i = 0; i < all.size(); i += 97) {
        EXPECT_EQ(sliced[i].item.description, all[i].item.description);
        EXPECT_EQ(n::placeText(sliced[i]), n::placeText(all[i]));
    }

    // The browser reads them between events; the eaten groups do not wait for them, and a
    // search typed before they are all read finds every food.
    eatForAFewMonths();
    n::Browser b(&*fdb_, 1, &db_, false);
    b.setToday(kToday);
    b.enter();
    EXPECT_EQ(b.readFoods(std::chrono::nanoseconds(1)), n::Browser::FoodsRead::Reading);
    ASSERT_TRUE(b.selectMainGroup("Vegetables"));
    ASSERT_TRUE(b.selectSubGroup("Recently Eaten"));
    EXPECT_EQ(b.rows().size(), 5u);
    b.back();
    b.back();
    EXPECT_EQ(b.readFoods(std::chrono::nanoseconds(1)), n::Browser::FoodsRead::Reading);
    ASSERT_TRUE(b.setFoodSearch("carrots"));
    std::size_t expected = 0;
    for (const auto& f : all)
        if (n::FoodSearch::matches(f.item.description, "carrots")) ++expected;
    EXPECT_EQ(b.foundRows().size(), expected);
    EXPECT_EQ(b.readFoods(std::chrono::nanoseconds(1)), n::Browser::FoodsRead::Done);
}

TEST_F(EatenFoodsTest, EveryDatabaseFoodOnceInTheGroupOfItsKind) {
    const auto foods = n::databaseFoods(*fdb_, 1);
    EXPECT_EQ(foods.size(), 8789u);
    std::set<std::int64_t> numbers;
    for (const auto& f : foods) {
        EXPECT_TRUE(numbers.insert(f.item.ndbNo).second) << f.item.description;
        // Never the lists that run across kinds.
        EXPECT_NE(f.listName, "ABBREVIATED USDA FOOD LIST") << f.item.description;
        EXPECT_NE(f.listName, "UNITED STATES BRANDS") << f.item.description;
        EXPECT_FALSE(f.custom);
    }
    const auto carrots = std::find_if(foods.begin(), foods.end(), [](const n::PlacedFood& f) {
        return f.item.description == "Carrots, raw";
    });
    ASSERT_NE(carrots, foods.end());
    EXPECT_EQ(n::placeText(*carrots), "Vegetables - Carrots");
    EXPECT_DOUBLE_EQ(carrots->item.per100g[n::Energy], 41);
}

TEST_F(EatenFoodsTest, TheFirstPageSearchFindsFoodsOfBothListsWithTheWordSearch) {
    addCustomFood(1, "Rice, white, Grandma's pudding", 150);
    addCustomFood(2, "Oat porridge", 70);
    n::Browser b(&*fdb_, 1, &db_, false);
    b.enter();
    EXPECT_TRUE(b.view().foodSearch);
    EXPECT_FALSE(b.view().found);

    ASSERT_TRUE(b.setFoodSearch("white rice"));
    const auto& found = b.foundRows();
    ASSERT_GT(found.size(), 5u);
    // The customized food first, then the database's; both words in any order in each.
    EXPECT_EQ(b.foundFood(0)->item.description, "Rice, white, Grandma's pudding");
    EXPECT_EQ(n::placeText(*b.foundFood(0)), "My Customized Food List");
    std::size_t expected = 1;
    for (const auto& f : n::databaseFoods(*fdb_, 1))
        if (n::FoodSearch::matches(f.item.description, "white rice")) ++expected;
    EXPECT_EQ(found.size(), expected);
    for (int row = 1; row < static_cast<int>(found.size()); ++row) {
        EXPECT_FALSE(b.foundFood(row)->custom);
        EXPECT_NE(n::placeText(*b.foundFood(row)).find(" - "), std::string::npos);
    }
    const n::BrowserView v = b.view();
    EXPECT_TRUE(v.found);
    EXPECT_FALSE(v.mainGroups);
    EXPECT_FALSE(v.customEntry);
    // Select opens the picked food, not the main group hidden under the results.
    EXPECT_EQ(v.selectCaption, "Go To Picked\nFood Item");

    // Opening a found food: the found foods as the item list, that one current; Back returns
    // to them with the search kept.
    const std::string second = b.foundFood(1)->item.description;
    ASSERT_TRUE(b.openFound(1));
    EXPECT_EQ(b.browseLevel(), 2);
    EXPECT_EQ(b.gathered(), n::GatheredList::Found);
    EXPECT_EQ(b.currentItem()->description, second);
    EXPECT_EQ(b.rows().size(), found.size());
    EXPECT_EQ(b.view().itemsTitle, "Food Items Found for \"WHITE RICE\"");
    EXPECT_EQ(b.view().backCaption, "Go Back To\nFoods Found");
    ASSERT_TRUE(b.portion());
    EXPECT_DOUBLE_EQ(b.quantity().units, 1);
    b.setCurrentRow(0);
    EXPECT_TRUE(b.customAt(0));
    EXPECT_EQ(b.view().copy, n::CopyPanel::None);
    b.back();
    EXPECT_EQ(b.browseLevel(), 0);
    EXPECT_EQ(b.focusArea(), n::FocusArea::MainGroups);
    EXPECT_EQ(b.foodSearchText(), "white rice");
    EXPECT_TRUE(b.view().found);

    // A food added to the customized list is found by the next search.
    ASSERT_TRUE(b.setFoodSearch(""));
    EXPECT_TRUE(b.view().mainGroups);
    addCustomFood(3, "Porridge, white rice congee", 50);
    EXPECT_EQ(b.view().selectCaption, "Go To Picked\nMain Group");
    ASSERT_TRUE(b.setFoodSearch("no food is called this"));
    EXPECT_TRUE(b.view().found);
    EXPECT_EQ(b.view().selectCaption, "");
    ASSERT_TRUE(b.setFoodSearch("congee"));
    ASSERT_GE(b.foundRows().size(), 1u);
    EXPECT_EQ(b.foundFood(0)->item.description, "Porridge, white rice congee");
    EXPECT_FALSE(b.openFound(static_cast<int>(b.foundRows().size())));

    // Anonymous: the database's foods only.
    n::Browser anonymous(&*fdb_, 1, nullptr, false);
    anonymous.enter();
    ASSERT_TRUE(anonymous.setFoodSearch("white rice"));
    EXPECT_EQ(anonymous.foundRows().size(), expected - 1);
}
