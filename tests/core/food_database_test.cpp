// The generated food database FDB.db0 and the builder that writes it.

#include "nutrition/FoodRows.h"
#include "nutrition/FoodSearch.h"
#include "base/NutrientSet.h"
#include "nutrition/Portion.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/FoodDatabaseBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kestrova;
using nutrition::FoodItem;
using store::FoodDatabase;

const fs::path kProgramDir = KESTROVA_PROGRAM_DIR;

// SR28 holds 8,789 food descriptions (FOOD_DES.txt).
constexpr std::size_t kSr28Foods = 8789;

const std::vector<std::string> kGroupTables = {
    "BabyFoods", "BakedProducts", "Beef", "Beverages", "BreakfastCereals", "CerealGrainsPasta", "DairyEgg",
    "FastFoods", "FatsOils", "FishSeafood", "FruitsJuices", "Game", "Lamb", "Legumes", "Meals", "NutsSeeds",
    "Pork", "Poultry", "Restaurants_US", "SausagesLuncheonMeats", "Snacks", "SoupsSaucesGravies", "SpicesHerbs",
    "Sweets", "Veal", "Vegetables"};
const std::vector<std::string> kListTables = {"1_AbbreviatedFoodList", "1_USBrands"};

std::vector<std::string> allFoodTables() {
    std::vector<std::string> t = kGroupTables;
    t.insert(t.end(), kListTables.begin(), kListTables.end());
    return t;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The list order of sub groups and items: letters compared without regard to case, the exact
// text breaking ties.
std::string folded(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
bool listOrder(const std::string& a, const std::string& b) {
    return std::make_pair(folded(a), a) < std::make_pair(folded(b), b);
}

int sentences(const std::string& text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?') && (i + 1 == text.size() || text[i + 1] == ' ')) ++n;
    return n;
}

class FoodDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(store::loadKeySetting(kProgramDir));
        db_.emplace(FoodDatabase::openInProgramFolder(kProgramDir));
    }
    static void TearDownTestSuite() { db_.reset(); }
    void SetUp() override { ASSERT_TRUE(store::loadKeySetting(kProgramDir)); }

    static FoodDatabase& db() { return *db_; }

    static std::int64_t count(const std::string& sql, std::initializer_list<store::Value> params = {}) {
        auto st = db().database().prepare(sql);
        st.bindAll(params);
        st.step();
        return st.integer(0);
    }

    static std::optional<FoodItem> food(const std::string& table, std::int64_t ndb) {
        auto st = db().database().prepare("SELECT * FROM " + store::quoteIdentifier(table) + " WHERE NDB_No = ?1");
        st.bind(1, ndb);
        auto items = nutrition::readFoodItems(st);
        if (items.size() != 1) return std::nullopt;
        return items.front();
    }

    static inline std::optional<FoodDatabase> db_;
};

TEST_F(FoodDatabaseTest, HoldsEveryTableWithItsColumnsAndTypes) {
    std::vector<store::ColumnInfo> foodColumns = {
        {"NDB_No", "INTEGER"}, {"Subgroup", "TEXT"}, {"Description", "TEXT"}, {"GI", "FLOAT"}};
    for (const auto& n : nutrition::kNutrientSet) foodColumns.push_back({std::string(n.per100gColumn), "FLOAT"});
    foodColumns.insert(foodColumns.end(), {{"Portion", "TEXT"}, {"Portion_g", "FLOAT"}, {"Credit", "TEXT"}});

    const std::vector<store::ColumnInfo> mainGroupColumns = {{"Maingroup", "TEXT"}, {"MaingroupNo", "INTEGER"}};
    const std::map<std::string, std::vector<store::ColumnInfo>> expected = {
        {"MainFoodGroups_US", mainGroupColumns},
        {"MainFoodGroups_UK", mainGroupColumns},
        {"MainFoodGroups_AU", mainGroupColumns},
        {"MainFoodGroups_SA", mainGroupColumns},
        {"ZCredit", {{"Credit", "TEXT"}, {"CreditNotice", "TEXT"}, {"WebAddress", "TEXT"}}},
        {"ZVersion", {{"Version", "TEXT"}, {"CompletionDate", "TEXT"}}},
        {"ZExercise",
         {{"ExerciseType", "INTEGER"}, {"Exercise", "TEXT"}, {"MuscleGroupType", "INTEGER"},
          {"MuscleGroup", "TEXT"}, {"ExerciseNo", "INTEGER"}, {"Instructions", "TEXT"}}},
        {"ZEnergyBurn", {{"CategoryNo", "INTEGER"}, {"RecordNo", "INTEGER"}, {"Activity", "TEXT"}, {"KjKg10Min", "FLOAT"}}},
    };

    auto check = [&](const std::string& table, const std::vector<store::ColumnInfo>& want) {
        const auto got = db().database().columns(table);
        ASSERT_EQ(got.size(), want.size()) << table;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].name, want[i].name) << table << " column " << i;
            EXPECT_EQ(got[i].declaredType, want[i].declaredType) << table << "." << want[i].name;
        }
    };
    for (const auto& t : allFoodTables()) check(t, foodColumns);
    for (const auto& [t, cols] : expected) check(t, cols);

    // Nothing else: a table the program does not know would be dead weight or a leftover.
    const auto foodTables = allFoodTables();
    std::set<std::string> known(foodTables.begin(), foodTables.end());
    for (const auto& [t, cols] : expected) known.insert(t);
    for (const auto& t : db().database().tableNames()) EXPECT_TRUE(known.count(t)) << "unexpected table " << t;
}

TEST_F(FoodDatabaseTest, PlaceholderIsInEveryFoodTableSortsFirstAndIsNeverAnItem) {
    for (const auto& table : allFoodTables()) {
        SCOPED_TRACE(table);
        const std::string placeholder(store::placeholderOf(table));
        EXPECT_EQ(count("SELECT count(*) FROM " + store::quoteIdentifier(table) + " WHERE Subgroup = ?1",
                        {placeholder}),
                  1);

        const auto subs = db().subGroups(table);
        ASSERT_GE(subs.size(), 2u);
        EXPECT_EQ(subs.front(), placeholder);
        EXPECT_TRUE(std::is_sorted(subs.begin() + 1, subs.end(), listOrder));
        EXPECT_EQ(std::adjacent_find(subs.begin(), subs.end(),
                                     [](const std::string& a, const std::string& b) { return folded(a) == folded(b); }),
                  subs.end())
            << "sub groups repeat (or differ only in case)";

        const auto all = nutrition::allFoodItems(db(), table);
        EXPECT_EQ(static_cast<std::int64_t>(all.size()),
                  count("SELECT count(*) FROM " + store::quoteIdentifier(table)) - 1);
        for (const auto& item : all) EXPECT_NE(item.subgroup, placeholder) << item.description;
        EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const FoodItem& a, const FoodItem& b) {
            if (a.subgroup != b.subgroup) return listOrder(a.subgroup, b.subgroup);
            return listOrder(a.description, b.description);
        }));

        // Choosing the placeholder in the list (possibly padded) lists the whole table.
        EXPECT_EQ(nutrition::foodItems(db(), table, " " + placeholder + " ").size(), all.size());
        const auto one = nutrition::foodItems(db(), table, subs[1]);
        ASSERT_FALSE(one.empty());
        for (const auto& item : one) EXPECT_EQ(item.subgroup, subs[1]);
    }
    EXPECT_EQ(db().subGroups("1_USBrands").front(), "-- All Brands --");
    EXPECT_EQ(db().subGroups("Beef").front(), "-- All Sub Groups --");
}

TEST_F(FoodDatabaseTest, KnownFoodsCarryTheirSourceValuesAndPortions) {
    struct Case {
        std::int64_t ndb;
        std::string table, description;
        double kcal, fat, carb, water;
        std::string portion;
        double portionGrams;
    };
    const std::vector<Case> cases = {
        {1001, "DairyEgg", "Butter, salted", 717, 81.11, 0.06, 15.87, "pat (1\" sq, 1/3\" high)", 5},
        {9003, "FruitsJuices", "Apples, raw, with skin", 52, 0.17, 13.81, 85.56, "medium (3\" dia)", 182},
        {9040, "FruitsJuices", "Bananas, raw", 89, 0.33, 22.84, 74.91, "medium (7\" to 7-7/8\" long)", 118},
        {11124, "Vegetables", "Carrots, raw", 41, 0.24, 9.58, 88.29, "medium", 61},
        {20045, "CerealGrainsPasta", "Rice, white, long-grain, regular, enriched, cooked", 130, 0.28, 28.17, 68.44,
         "cup", 158},
        {1012, "DairyEgg", "Cheese, cottage, creamed, large or small curd", 98, 4.30, 3.38, 79.79,
         "cup, large curd (not packed)", 210},
        // No measure at all: 100 g.
        {35001, "Meals", "Agutuk, fish/berry with seal oil (Alaskan ice cream) (Alaska Native)", 353, 31.80, 13.40,
         47.30, "100 g", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const auto item = food(c.table, c.ndb);
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(item->description, c.description);
        EXPECT_DOUBLE_EQ(item->per100g[nutrition::Energy], c.kcal);
        EXPECT_DOUBLE_EQ(item->per100g[nutrition::TotalFat], c.fat);
        EXPECT_DOUBLE_EQ(item->per100g[nutrition::Carbohydrate], c.carb);
        EXPECT_DOUBLE_EQ(item->per100g[nutrition::Water], c.water);
        EXPECT_EQ(item->portion.unit, c.portion);
        EXPECT_DOUBLE_EQ(item->portion.gramsPerUnit, c.portionGrams);
        const auto credit = db().credit(item->credit);
        ASSERT_TRUE(credit.has_value());
        EXPECT_NE(credit->notice.find("USDA"), std::string::npos);
        EXPECT_EQ(credit->webAddress.rfind("https://", 0), 0u);
    }

    // Micro-nutrients land in their own columns (a shifted column would swap these).
    const auto butter = food("DairyEgg", 1001);
    ASSERT_TRUE(butter.has_value());
    EXPECT_DOUBLE_EQ(butter->per100g[nutrition::Cholesterol], 215);
    EXPECT_DOUBLE_EQ(butter->per100g[nutrition::VitaminA], 684);
    EXPECT_DOUBLE_EQ(butter->per100g[nutrition::VitaminE], 2.32);  // milligrams
    EXPECT_DOUBLE_EQ(butter->per100g[nutrition::Sodium], 643);
    EXPECT_DOUBLE_EQ(butter->per100g[nutrition::Manganese], 0);
    const auto apple = food("FruitsJuices", 9003);
    ASSERT_TRUE(apple.has_value());
    EXPECT_DOUBLE_EQ(apple->per100g[nutrition::Fiber], 2.4);
    EXPECT_DOUBLE_EQ(apple->per100g[nutrition::Manganese], 0.035);
}

TEST_F(FoodDatabaseTest, PortionUnitsAreShortCleanAndWeighSomething) {
    // A unit reads as a unit: no count in front (only a food without any SR28 measure is
    // counted in "100 g"), no label notes, no amount said twice ("can can 12 fl oz").
    const std::regex leadingCount(R"(^[0-9.])");
    const std::regex labelNote(R"(NLEA|\byields?\b|\b[0-9]{4} label|label [0-9]{4})", std::regex::icase);
    const std::regex repeated(R"(\b(\w+) \1\b)");
    std::size_t foods = 0;
    for (const auto& table : kGroupTables) {
        for (const auto& item : nutrition::allFoodItems(db(), table)) {
            SCOPED_TRACE(table + ": " + item.description);
            const std::string& p = item.portion.unit;
            ASSERT_FALSE(p.empty());
            EXPECT_LE(p.size(), 30u);
            EXPECT_EQ(std::count(p.begin(), p.end(), '('), std::count(p.begin(), p.end(), ')'));
            EXPECT_NE(p.front(), ' ');
            EXPECT_EQ(std::string(",; (-").find(p.back()), std::string::npos);
            EXPECT_GT(item.portion.gramsPerUnit, 0);
            if (p != "100 g") {
                EXPECT_FALSE(std::regex_search(p, leadingCount)) << p;
            }
            EXPECT_FALSE(std::regex_search(p, labelNote)) << p;
            EXPECT_FALSE(std::regex_search(p, repeated)) << p;
            ++foods;
        }
    }
    EXPECT_EQ(foods, kSr28Foods);
}

// The unit a person counts each everyday food in, and its weight as SR28 gives it: a whole
// piece before a cup of a cut or mashed form, a plain cup or spoon for foods eaten by volume,
// a can or container used up at once (not a package of several servings), ounces only for meat
// and cheese by weight.
TEST_F(FoodDatabaseTest, EverydayFoodsComeInThePortionPeopleCountIn) {
    struct Case {
        std::int64_t ndb;
        std::string table, portion;
        double grams;
    };
    const std::vector<Case> cases = {
        {9040, "FruitsJuices", "medium (7\" to 7-7/8\" long)", 118},  // banana, not "cup, mashed"
        {9003, "FruitsJuices", "medium (3\" dia)", 182},                // apple, not "cup, quartered"
        {9200, "FruitsJuices", "fruit (2-5/8\" dia)", 131},             // orange
        {9132, "FruitsJuices", "cup", 151},                             // grapes: too small to count
        {9037, "FruitsJuices", "avocado", 201},
        {1123, "DairyEgg", "large", 50},                                // egg, raw
        {1129, "DairyEgg", "large", 50},                                // hard-boiled egg, not "cup, chopped"
        {18069, "BakedProducts", "slice", 29},                          // white bread
        {18075, "BakedProducts", "slice", 32},                          // whole-wheat bread
        {1001, "DairyEgg", "pat (1\" sq, 1/3\" high)", 5},              // butter
        {1077, "DairyEgg", "cup", 244},                                 // whole milk
        {1117, "DairyEgg", "container (6 oz)", 170},                    // yoghurt
        {1009, "DairyEgg", "slice (1 oz)", 28},                         // cheddar
        {5064, "Poultry", "half breast", 86},                           // chicken breast, roasted
        {23568, "Beef", "patty", 77},                                   // beef patty
        {15237, "FishSeafood", "half fillet", 178},                     // salmon fillet
        {13498, "Beef", "oz", 28.25},                                   // raw ground beef: by weight
        {20045, "CerealGrainsPasta", "cup", 158},                       // white rice, cooked
        {20121, "CerealGrainsPasta", "cup spaghetti not packed", 124},  // pasta, cooked
        {11674, "Vegetables", "potato medium", 173},                    // baked potato, not "NLEA serving"
        {11124, "Vegetables", "medium", 61},                            // carrot
        {11529, "Vegetables", "medium whole (2-3/5\" dia)", 123},       // tomato
        {11252, "Vegetables", "leaf, medium", 8},                       // iceberg lettuce
        {11282, "Vegetables", "medium (2-1/2\" dia)", 110},             // onion
        {11215, "Vegetables", "clove", 3},                              // garlic
        {16098, "Legumes", "tbsp", 16},                                 // peanut butter
        {4053, "FatsOils", "tablespoon", 13.5},                         // olive oil
        {19335, "Sweets", "cube", 2.3},                                 // sugar
        {14209, "Beverages", "cup (8 fl oz)", 237},                     // coffee, not "fl oz"
        {14003, "Beverages", "can", 356},                               // beer, not "fl oz"
        {14148, "Beverages", "can or bottle (12 fl oz)", 370},          // cola
        {14096, "Beverages", "serving (5 fl oz)", 147},                 // red wine: a glass
        {9206, "FruitsJuices", "cup", 248},                             // orange juice, not "fruit yields"
        {18159, "BakedProducts", "cookie, medium (2-1/4\" dia)", 10},   // chocolate chip cookie
        {21297, "FastFoods", "slice", 113},                             // pizza
        {21107, "FastFoods", "sandwich", 78},                           // hamburger
        {21138, "FastFoods", "serving medium", 117},                    // french fries
        {8121, "BreakfastCereals", "cup", 234},                         // oatmeal, cooked
        {19095, "Sweets", "cup", 132},                                  // vanilla ice cream: 0.5 "serving 1/2 cup"
        {15121, "FishSeafood", "cup, solid or chunks", 154},            // canned tuna
        {2003, "SpicesHerbs", "tsp, leaves", 0.7},                      // dried basil: under a gram
        // A package, bag or jar of several servings is not a portion; one of a single serving is.
        {19411, "Snacks", "oz", 28},                                    // potato chips, not "bag (8 oz)"
        {11092, "Vegetables", "cup", 156},                              // frozen broccoli, not "package (10 oz)"
        {1022, "DairyEgg", "oz", 28.35},                                // gouda, not "package (7 oz)"
        {6119, "SoupsSaucesGravies", "cup", 228},                       // gravy, not "jar (10.5 oz)"
        {27065, "SoupsSaucesGravies", "tbsp", 18},                      // bean dip, not "container (9 oz)"
        {3117, "BabyFoods", "jar", 170},                                // a jar of baby food
        {22970, "Meals", "container", 283},                             // a frozen entree
        {1111, "DairyEgg", "container (11 oz)", 313},                   // a milk shake
    };
    for (const auto& c : cases) {
        const auto item = food(c.table, c.ndb);
        ASSERT_TRUE(item.has_value()) << c.ndb;
        EXPECT_EQ(item->portion.unit, c.portion) << item->description;
        EXPECT_DOUBLE_EQ(item->portion.gramsPerUnit, c.grams) << item->description;
    }
    // A unit under a gram shows its decimals, not "0g"; others stay whole grams.
    const std::pair<std::int64_t, std::string> shown[] = {{2003, "0.7"}, {1001, "5"}, {4053, "14"}};
    for (const auto& [ndb, grams] : shown) {
        std::optional<FoodItem> item;
        for (const auto& table : kGroupTables)
            if (!item) item = food(table, ndb);
        ASSERT_TRUE(item.has_value()) << ndb;
        EXPECT_EQ(nutrition::unitWeightTexts(item->portion).grams, grams) << item->description;
    }
}

TEST_F(FoodDatabaseTest, EverySr28FoodIsInExactlyOneGroupTable) {
    std::map<std::int64_t, std::pair<std::string, FoodItem>> foods;
    for (const auto& table : kGroupTables) {
        for (auto& item : nutrition::allFoodItems(db(), table)) {
            const auto [it, fresh] = foods.emplace(item.ndbNo, std::make_pair(table, item));
            EXPECT_TRUE(fresh) << item.ndbNo << " is in " << it->second.first << " and " << table;
        }
    }
    EXPECT_EQ(foods.size(), kSr28Foods);

    // The lists repeat foods of the group tables under another sub group, values unchanged.
    for (const auto& table : kListTables) {
        for (const auto& item : nutrition::allFoodItems(db(), table)) {
            const auto found = foods.find(item.ndbNo);
            ASSERT_NE(found, foods.end()) << table << " lists unknown food " << item.ndbNo;
            const FoodItem& original = found->second.second;
            EXPECT_EQ(item.description, original.description);
            EXPECT_EQ(item.per100g, original.per100g);
            EXPECT_EQ(item.portion.unit, original.portion.unit);
        }
    }
    // The abbreviated list groups by SR28 food group, the brand list by manufacturer.
    const auto dairy = nutrition::foodItems(db(), "1_AbbreviatedFoodList", "Dairy and Egg Products");
    EXPECT_TRUE(std::any_of(dairy.begin(), dairy.end(), [](const FoodItem& i) { return i.ndbNo == 1001; }));
    const auto kraft = nutrition::foodItems(db(), "1_USBrands", "Kraft Foods");
    EXPECT_TRUE(std::any_of(kraft.begin(), kraft.end(), [](const FoodItem& i) { return i.ndbNo == 1188; }));
}

TEST_F(FoodDatabaseTest, GlycemicIndexOnlyWhereTheListHasTheFood) {
    std::set<std::int64_t> withGi;
    for (const auto& table : kGroupTables)
        for (const auto& item : nutrition::allFoodItems(db(), table))
            if (item.gi != 0) {
                withGi.insert(item.ndbNo);
                EXPECT_GT(item.gi, 0) << item.description;
                EXPECT_LE(item.gi, 120) << item.description;
            }
    EXPECT_GE(withGi.size(), 300u);

    struct Case {
        std::int64_t ndb;
        std::string table;
        double gi;
    };
    const std::vector<Case> cases = {
        {9003, "FruitsJuices", 39},       // raw apple
        {9040, "FruitsJuices", 62},       // ripe banana
        {20045, "CerealGrainsPasta", 89}, // boiled white rice
        {11124, "Vegetables", 35},        // carrots
        {1001, "DairyEgg", 0},            // butter: no carbohydrate to speak of
        {9011, "FruitsJuices", 0},        // dried apples are not raw apples
        {18301, "BakedProducts", 0},      // apple pie
        {20044, "CerealGrainsPasta", 0},  // uncooked rice
        {1102, "DairyEgg", 0},            // chocolate milk is not plain milk
        {20125, "CerealGrainsPasta", 42}, // whole-wheat pasta: the list's wholemeal spaghetti
        {20421, "CerealGrainsPasta", 46}, // unenriched pasta is white spaghetti too
        {20106, "CerealGrainsPasta", 47}, // vegetable macaroni
        {18019, "BakedProducts", 47},     // banana bread: banana cake made with sugar
        {18141, "BakedProducts", 42},     // yellow cake with vanilla frosting
        {18274, "BakedProducts", 0},      // a blueberry muffin is not the list's apple muffin
        {20097, "CerealGrainsPasta", 0},  // homemade egg pasta of no stated shape is no fettuccine
        {20523, "CerealGrainsPasta", 0},  // protein-fortified spaghetti
        {20127, "CerealGrainsPasta", 0},  // spinach spaghetti
    };
    for (const auto& c : cases) {
        const auto item = food(c.table, c.ndb);
        ASSERT_TRUE(item.has_value()) << c.ndb;
        EXPECT_DOUBLE_EQ(item->gi, c.gi) << item->description;
    }
}

// A portion unit weighs what its text says and reads as one unit: SR28's measure (an amount
// of a text) becomes one unit of it, without the count, a second statement of the amount or
// label notes; a text that names a whole thing of stated size keeps its whole weight.
TEST_F(FoodDatabaseTest, PortionTextAndWeightAgree) {
    struct Case {
        std::int64_t ndb;
        std::string table, portion;
        double grams;
    };
    const std::vector<Case> cases = {
        {6001, "SoupsSaucesGravies", "cup", 252},                         // 0.5 "cup (4 fl oz)", 126 g
        {18944, "BakedProducts", "piece (1/8 of 9\" pie)", 131},          // 0.125 "pie 1 pie (1/8 of 9" pie)"
        {2073, "SpicesHerbs", "tbsp", 2.65},                              // 2 "tbsp (1 serving)", 5.3 g
        {6619, "SoupsSaucesGravies", "pouch (10 oz)", 283},               // 10 "oz 1 pouch", 283 g
        {8001, "BreakfastCereals", "cup", 62},                            // 0.5 "cup (1 NLEA serving)", 31 g
        {18209, "BakedProducts", "cookie", 12},                           // 3 "cookies", 36 g
        {18630, "BakedProducts", "cookie", 19},                           // 1 "serving 2 cookies", 38 g
        {21124, "FastFoods", "sub (6 inch)", 196},                        // 6 "inch sub", 196 g
        {11048, "Vegetables", "package (10 oz)", 282.2823},              // 0.333 "package (10 oz)", 94 g
        {5064, "Poultry", "half breast", 86},                             // 0.5 "breast, bone and skin removed"
        // Plain units are one of the measured amount.
        {13498, "Beef", "oz", 28.25},                                     // 4 "oz", 113 g
        {20045, "CerealGrainsPasta", "cup", 158},
    };
    for (const auto& c : cases) {
        const auto item = food(c.table, c.ndb);
        ASSERT_TRUE(item.has_value()) << c.ndb;
        EXPECT_EQ(item->portion.unit, c.portion) << item->description;
        EXPECT_DOUBLE_EQ(item->portion.gramsPerUnit, c.grams) << item->description;
    }

    // A unit that names its volume in fluid ounces weighs about that much (0.5 to 1.6 g per
    // ml covers everything from cereal to syrup; the divided weights were twice too heavy).
    const std::regex flOz(R"(\((\d+(\.\d+)?) fl oz\))");
    int checked = 0;
    for (const auto& table : kGroupTables)
        for (const auto& item : nutrition::allFoodItems(db(), table)) {
            std::smatch m;
            if (!std::regex_search(item.portion.unit, m, flOz)) continue;
            // Dry mixes are weighed for the volume they make once prepared.
            if (folded(item.description).find("dry") != std::string::npos) continue;
            const double ml = std::stod(m[1].str()) * 29.5735;
            EXPECT_GE(item.portion.gramsPerUnit / ml, 0.5) << item.description << ": " << item.portion.unit;
            EXPECT_LE(item.portion.gramsPerUnit / ml, 1.6) << item.description << ": " << item.portion.unit;
            ++checked;
        }
    EXPECT_GE(checked, 15);
}

TEST_F(FoodDatabaseTest, SubGroupListsAreShortAndFindable) {
    // Every main group, the lists included: at most 60 sub groups, none of one or two foods
    // (those join their family or the table's "Other"); no sub group of a food table so big
    // that it is no help in finding a food, and in the brand list no maker's group beyond
    // about 150 (it is split by product line). The abbreviated list keeps SR28's food groups.
    for (const auto& table : allFoodTables()) {
        SCOPED_TRACE(table);
        std::map<std::string, std::size_t> sizes;
        for (const auto& item : nutrition::allFoodItems(db(), table)) ++sizes[item.subgroup];
        EXPECT_LE(sizes.size(), 60u);
        for (const auto& [name, size] : sizes) {
            EXPECT_GE(size, 3u) << name;
            if (table == "1_USBrands") {
                EXPECT_LE(size, 150u) << name;
            } else if (table != "1_AbbreviatedFoodList") {
                EXPECT_LE(size, 250u) << name;
            }
        }
    }

    // Brand-led foods sit with their food where the brand is not the point; variants with their
    // base; restaurants and fast food keep their chains.
    struct Case {
        std::int64_t ndb;
        std::string table, subGroup;
    };
    const std::vector<Case> cases = {
        {31001, "Vegetables", "Tomato juice"},     // CAMPBELL'S, Tomato juice
        {31015, "Vegetables", "Peppers"},          // PACE, Diced Green Chilies
        {28068, "BakedProducts", "Crackers"},      // KEEBLER, CLUB, Original Crackers
        {28058, "BakedProducts", "Chocolate chip cookies"},
        {11052, "Vegetables", "Beans"},            // Beans, snap, green, raw
        {11029, "Vegetables", "Beans"},            // Beans, kidney, ..., sprouted, raw
        {9003, "FruitsJuices", "Apples"},
        {36006, "Restaurants_US", "T.G.I. Friday's"},
        {21271, "FastFoods", "Pizza Hut"},
        {21473, "FastFoods", "Pizza"},             // DIGIORNO is no chain
    };
    for (const auto& c : cases) {
        const auto item = food(c.table, c.ndb);
        ASSERT_TRUE(item.has_value()) << c.ndb;
        EXPECT_EQ(item->subgroup, c.subGroup) << item->description;
    }
    // Brand-led foods, variants, near-duplicates and one-species groups that must not come back.
    const std::vector<std::pair<std::string, std::string>> gone = {
        {"Vegetables", "Campbell's"},    {"Vegetables", "Pace"},           {"Vegetables", "Snap beans"},
        {"BakedProducts", "Keebler"},    {"BakedProducts", "Kellogg's"},   {"FruitsJuices", "Abiyuch"},
        {"FruitsJuices", "Tropical and other fruits"}, {"Vegetables", "Squash and gourds"},
        {"Vegetables", "Gourd"},         {"Vegetables", "Vegetables"},     {"Game", "Buffalo"},
        {"Game", "Duck"},                {"Sweets", "Jams"},               {"FishSeafood", "Burbot"},
        {"FishSeafood", "Tilapia"},      {"SpicesHerbs", "Basil"},         {"CerealGrainsPasta", "Spaghetti"},
        {"BreakfastCereals", "Chocolate-flavored frosted puffed corn"},   {"1_USBrands", "Kellogg Company"},
    };
    for (const auto& [table, name] : gone) {
        const auto subs = db().subGroups(table);
        EXPECT_EQ(std::find(subs.begin(), subs.end(), name), subs.end()) << table << ": " << name;
    }
}

// Where a user looks for an everyday food: its own name or a family named after it, not a
// catch-all and not a group per species or brand.
TEST_F(FoodDatabaseTest, EverydayFoodsSitInTheSubGroupWhereAUserLooks) {
    struct Case {
        std::int64_t ndb;
        std::string table, subGroup;
    };
    const std::vector<Case> cases = {
        {9040, "FruitsJuices", "Bananas and plantains"},   {9037, "FruitsJuices", "Avocados"},
        {9176, "FruitsJuices", "Mangos"},                  {9148, "FruitsJuices", "Tropical fruits"},  // kiwi
        {9003, "FruitsJuices", "Apples"},                  {9316, "FruitsJuices", "Strawberries"},
        {1123, "DairyEgg", "Eggs"},                        {1009, "DairyEgg", "Cheese"},
        {1077, "DairyEgg", "Milk"},                        {5064, "Poultry", "Chicken breast"},
        {15237, "FishSeafood", "Salmon"},                  {15261, "FishSeafood", "Freshwater fish"},  // tilapia
        {15270, "FishSeafood", "Shrimp"},                  {15015, "FishSeafood", "Cod and related fish"},
        {15036, "FishSeafood", "Flounder, sole and halibut"},
        {15164, "FishSeafood", "Mussels and other shellfish"},
        {20045, "CerealGrainsPasta", "Rice"},              {20121, "CerealGrainsPasta", "Pasta"},
        {11124, "Vegetables", "Carrots"},                  {11205, "Vegetables", "Cucumbers and gourds"},
        {11529, "Vegetables", "Tomatoes"},                 {18069, "BakedProducts", "Bread"},
        {2047, "SpicesHerbs", "Salt and seasonings"},      {2044, "SpicesHerbs", "Fresh herbs"},    // basil
        {2003, "SpicesHerbs", "Dried herbs"},              {8120, "BreakfastCereals", "Oatmeal and oat bran"},
        {8013, "BreakfastCereals", "General Mills"},       // Cheerios
        {17330, "Game", "Bison and buffalo"},              {19297, "Sweets", "Jams and jellies"},
        {16158, "Legumes", "Chickpeas"},                   // hummus
        {8020, "1_USBrands", "Kellogg Company: cereals"},  // Kellogg's Corn Flakes
        {28068, "1_USBrands", "Kellogg Company: Keebler"}, // Club crackers
        {14075, "1_USBrands", "Other brands"},             // Gerolsteiner, a maker of two foods
    };
    for (const auto& c : cases) {
        const auto item = food(c.table, c.ndb);
        ASSERT_TRUE(item.has_value()) << c.ndb;
        EXPECT_EQ(item->subgroup, c.subGroup) << item->description;
    }
    // One food under one name: native duck is poultry, not game as well.
    const auto game = db().subGroups("Game");
    EXPECT_EQ(std::find(game.begin(), game.end(), "Duck"), game.end());
    const auto poultry = db().subGroups("Poultry");
    EXPECT_NE(std::find(poultry.begin(), poultry.end(), "Duck"), poultry.end());
}

// USDA names put the food first ("Rice, white, ..."), so natural phrases found nothing with one
// substring; every word now matches on its own, in any order, without regard to case.
TEST_F(FoodDatabaseTest, WordSearchFindsEverydayPhrasesInTheAbbreviatedList) {
    const auto items = nutrition::allFoodItems(db(), "1_AbbreviatedFoodList");
    ASSERT_EQ(items.size(), 3404u);
    std::vector<std::string> descriptions;
    for (const auto& item : items) descriptions.push_back(item.description);
    const nutrition::FoodSearch search(descriptions);
    auto kept = [&](const std::string& text) {
        std::set<std::int64_t> out;
        for (const auto row : search.matches(text)) out.insert(items[row].ndbNo);
        return out;
    };
    struct Case {
        std::vector<std::string> texts;  // one phrase as a user may type it
        std::vector<std::int64_t> found, notFound;
    };
    const std::vector<Case> cases = {
        {{"white rice", "Rice White", "WHITE  RICE"}, {20045, 20044, 20445}, {20037}},  // not brown rice
        {{"french fries", "fries french"}, {11403, 21138}, {11674}},                    // not baked potatoes
        {{"chicken breast", "breast chicken"}, {5064, 5062, 5327}, {5096, 5091}},      // not thighs
        {{"whole wheat bread", "bread whole wheat"}, {18075, 18077}, {18069, 20080}},  // not white bread, flour
    };
    for (const auto& c : cases) {
        const auto first = kept(c.texts.front());
        for (const auto& text : c.texts) {
            SCOPED_TRACE(text);
            const auto got = kept(text);
            EXPECT_EQ(got, first);
            for (const auto ndb : c.found) EXPECT_TRUE(got.count(ndb)) << ndb;
            for (const auto ndb : c.notFound) EXPECT_FALSE(got.count(ndb)) << ndb;
        }
    }
}

TEST_F(FoodDatabaseTest, EveryManufacturerHasOneSpelling) {
    struct Case {
        std::int64_t ndb;
        std::string brand;
    };
    const std::vector<Case> cases = {
        {1276, "Dannon"},           // was "Danone"
        {14432, "Dannon"},          // was "The Dannon Company, Inc."
        {14440, "Dannon"},          // was "DANNON Fluoride To Go"
        {14075, "Other brands"},    // was "Beverages, GEROLSTEINER BRUNNEN GmbH & Co.KG"; two foods
        {36006, "T.G.I. Friday's"}, // was "T.G.I Friday's", unlike the restaurant list
        {1188, "Kraft Foods"},
    };
    std::map<std::int64_t, std::string> brandOf;
    for (const auto& item : nutrition::allFoodItems(db(), "1_USBrands")) brandOf[item.ndbNo] = item.subgroup;
    for (const auto& c : cases) EXPECT_EQ(brandOf[c.ndb], c.brand) << c.ndb;

    // No two names of one maker: the same letters once case, punctuation, a leading "The" and
    // the legal form are left out.
    const std::regex legal(R"((,?\s+(inc\.?|co\.|corp\.|corporation|llc|ltd\.|company|gmbh.*))+$)");
    std::map<std::string, std::string> byKey;
    for (const auto& name : db().subGroups("1_USBrands")) {
        EXPECT_EQ(name.rfind("Beverages,", 0), std::string::npos) << name;
        std::string key = std::regex_replace(folded(name), legal, "");
        if (key.rfind("the ", 0) == 0) key = key.substr(4);
        key.erase(std::remove_if(key.begin(), key.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }),
                  key.end());
        const auto [it, fresh] = byKey.emplace(key, name);
        EXPECT_TRUE(fresh) << name << " and " << it->second;
    }
}

TEST_F(FoodDatabaseTest, PizzaGetsNoGlycemicIndexOfPlainDough) {
    // Cheese pizzas are not the plain baked dough of the list (GI 80).
    for (const auto& item : nutrition::allFoodItems(db(), "FastFoods")) {
        const std::string d = folded(item.description);
        if (d.find("pizza") != std::string::npos && d.find("cheese") != std::string::npos) {
            EXPECT_NE(item.gi, 80) << item.description;
        }
    }
    for (const std::int64_t ndb : {21224, 21299, 21271, 21473}) {
        const auto item = food("FastFoods", ndb);
        ASSERT_TRUE(item.has_value()) << ndb;
        EXPECT_EQ(item->gi, 0) << item->description;
    }
}

TEST_F(FoodDatabaseTest, BrandListSortsWithoutRegardToCase) {
    const auto subs = db().subGroups("1_USBrands");
    auto at = [&](const std::string& name) {
        const auto it = std::find(subs.begin(), subs.end(), name);
        EXPECT_NE(it, subs.end()) << name;
        return it - subs.begin();
    };
    // Case-sensitive order would put "GFA Brands" before "General Mills", "KFC" before the
    // Kellogg lines, "MOM Brands" before "Mars" and a line in capitals before one in lower case.
    EXPECT_LT(at("General Mills"), at("GFA Brands"));
    EXPECT_LT(at("Kellogg Company: Keebler"), at("KFC"));
    EXPECT_LT(at("Mars"), at("MOM Brands"));
    EXPECT_LT(at("McDonald's"), at("MOM Brands"));
    EXPECT_LT(at("Campbell Soup Company: gravies"), at("Campbell Soup Company: Pepperidge Farm"));
    EXPECT_EQ(subs.front(), "-- All Brands --");
}

TEST_F(FoodDatabaseTest, MainGroupListsMapEveryNameToAnExistingTable) {
    for (int edition = 0; edition <= 4; ++edition) {
        SCOPED_TRACE(edition);
        const auto groups = db().mainGroups(edition);
        ASSERT_FALSE(groups.empty());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (i) {
                EXPECT_LT(groups[i - 1].number, groups[i].number);
            }
            const auto table = store::foodTableFor(groups[i].name, edition);
            ASSERT_TRUE(table.has_value()) << groups[i].name;
            EXPECT_TRUE(db().database().hasTable(*table)) << groups[i].name << " -> " << *table;
        }
    }

    const auto us = db().mainGroups(1);
    EXPECT_EQ(us.front().name, "ABBREVIATED USDA FOOD LIST");
    EXPECT_EQ(us[1].name, "UNITED STATES BRANDS");
    EXPECT_EQ(us.back().name, "RESTAURANTS");
    std::set<std::string> reachable;
    for (const auto& g : us) reachable.insert(std::string(*store::foodTableFor(g.name, 1)));
    const auto foodTables = allFoodTables();
    EXPECT_EQ(reachable, std::set<std::string>(foodTables.begin(), foodTables.end()));

    const auto none = db().mainGroups(0);
    ASSERT_EQ(none.size(), us.size());
    for (std::size_t i = 0; i < us.size(); ++i) EXPECT_EQ(none[i].name, us[i].name);
}

TEST(FoodTableMapping, IsExactCaseSensitiveAndFollowsTheEdition) {
    struct Case {
        std::string name;
        int edition;
        std::optional<std::string> table;
    };
    const std::vector<Case> cases = {
        {"Beef", 1, "Beef"},
        {"Game Meat", 2, "Game"},
        {"Soups, Sauces and Gravies", 1, "SoupsSaucesGravies"},
        {"ABBREVIATED USDA FOOD LIST", 3, "1_AbbreviatedFoodList"},
        {"UNITED KINGDOM BRANDS", 2, "1_UKBrands"},
        {"ATKINS FOODS", 1, "1_AtkinsProductsRecipes"},
        {"RESTAURANTS", 0, "Restaurants_US"},
        {"RESTAURANTS", 1, "Restaurants_US"},
        {"RESTAURANTS", 2, "Restaurants_UK"},
        {"RESTAURANTS", 3, "Restaurants_AU"},
        {"RESTAURANTS", 4, "Restaurants_SA"},
        {"beef", 1, std::nullopt},
        {"Beef ", 1, std::nullopt},
        {"Restaurants", 1, std::nullopt},
        {"Soups, Sauces, and Gravies", 1, std::nullopt},
        {"", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = store::foodTableFor(c.name, c.edition);
        if (c.table) {
            ASSERT_TRUE(got.has_value()) << c.name;
            EXPECT_EQ(*got, *c.table) << c.name;
        } else {
            EXPECT_FALSE(got.has_value()) << c.name;
        }
    }
}

TEST(FoodTableMapping, EditionNamesAndTables) {
    struct Case {
        int edition;
        std::string name, mainGroups;
    };
    const std::vector<Case> cases = {
        {0, "United States", "MainFoodGroups_US"}, {1, "United States", "MainFoodGroups_US"},
        {2, "United Kingdom", "MainFoodGroups_UK"}, {3, "Australia", "MainFoodGroups_AU"},
        {4, "South Africa", "MainFoodGroups_SA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store::editionName(c.edition), c.name) << c.edition;
        EXPECT_EQ(store::mainGroupListTable(c.edition), c.mainGroups) << c.edition;
    }
}

TEST_F(FoodDatabaseTest, ValuesNeverChangeAStatementAndTablesComeFromTheFixedList) {
    EXPECT_TRUE(nutrition::foodItems(db(), "Beef", "Chuck\" OR \"\"=\"").empty());
    EXPECT_TRUE(nutrition::foodItems(db(), "Beef", "x' OR '1'='1").empty());
    EXPECT_FALSE(db().credit("\" OR 1=1 --").has_value());
    EXPECT_FALSE(db().instructions("Chest", "\" OR \"\"=\"").has_value());
    for (const std::string bad : {"ZVersion", "Beef; DROP TABLE Beef", "beef", "MainFoodGroups_US"}) {
        EXPECT_THROW(db().subGroups(bad), std::invalid_argument) << bad;
        EXPECT_THROW(nutrition::allFoodItems(db(), bad), std::invalid_argument) << bad;
    }
    EXPECT_TRUE(db().database().hasTable("Beef"));
}

TEST_F(FoodDatabaseTest, ExerciseCatalogueHasOrderedGroupsAndInstructions) {
    const auto cardio = db().cardioExercises();
    EXPECT_GE(cardio.size(), 30u);
    std::set<std::string> cardioNames;
    for (std::size_t i = 0; i < cardio.size(); ++i) {
        EXPECT_EQ(cardio[i].type, 1);
        EXPECT_TRUE(cardio[i].muscleGroup.empty()) << cardio[i].exercise;
        if (i) {
            EXPECT_LT(cardio[i - 1].exercise, cardio[i].exercise);
        }
        cardioNames.insert(cardio[i].exercise);
    }

    const auto groups = db().muscleGroups(2);
    EXPECT_GE(groups.size(), 10u);
    std::size_t weightExercises = 0;
    std::set<std::string> weightNames;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(groups[g].name);
        if (g) {
            EXPECT_LT(groups[g - 1].type, groups[g].type);
        }
        const auto exercises = db().exercisesOf(groups[g].name);
        ASSERT_FALSE(exercises.empty());
        weightExercises += exercises.size();
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            const auto& e = exercises[i];
            EXPECT_EQ(e.muscleGroup, groups[g].name);
            if (i) {
                EXPECT_LT(exercises[i - 1].exerciseNo, e.exerciseNo);
            }
            EXPECT_LE(e.exercise.size(), 80u);
            const int n = sentences(e.instructions);
            EXPECT_GE(n, 2) << e.exercise;
            EXPECT_LE(n, 5) << e.exercise;
            EXPECT_EQ(db().instructions(e.muscleGroup, e.exercise), e.instructions);
            weightNames.insert(e.exercise);
        }
    }
    EXPECT_GE(weightExercises, 100u);
    for (const char* name : {"Barbell Bench Press", "Deadlift", "Back Squat", "Lat Pulldown", "Barbell Curl",
                             "Lateral Raise", "Romanian Deadlift", "Plank"})
        EXPECT_TRUE(weightNames.count(name)) << name;
    for (const char* name : {"Running", "Rowing Machine", "Elliptical Trainer", "Jumping Rope"})
        EXPECT_TRUE(cardioNames.count(name)) << name;

    const auto custom = db().muscleGroups(3);
    ASSERT_FALSE(custom.empty());
    for (std::size_t g = 1; g < custom.size(); ++g) {
        EXPECT_LT(custom[g - 1].type, custom[g].type);
    }
    EXPECT_FALSE(db().instructions("Chest", "No Such Exercise").has_value());
}

TEST_F(FoodDatabaseTest, EnergyTableHasThreeCategoriesInListOrder) {
    struct Known {
        int category;
        std::string activity;
        double kj;  // compendium MET x 0.7
    };
    const std::vector<Known> known = {
        {1, "Sleeping", 0.95 * 0.7},
        {2, "Fire fighter, general", 8.0 * 0.7},
        {3, "Running, 6 mph (10 min/mile)", 9.8 * 0.7},
        {3, "Bicycling, mountain, uphill, vigorous", 14.0 * 0.7},
    };
    std::map<int, std::vector<store::EnergyActivity>> byCategory;
    const std::map<int, std::size_t> atLeast = {{1, 15}, {2, 100}, {3, 300}};
    for (const auto& [category, minimum] : atLeast) {
        SCOPED_TRACE(category);
        const auto acts = db().energyActivities(category);
        EXPECT_GE(acts.size(), minimum);
        for (std::size_t i = 0; i < acts.size(); ++i) {
            EXPECT_EQ(acts[i].recordNo, static_cast<int>(i + 1));
            EXPECT_GT(acts[i].kjPerKgPer10Min, 0);
            ASSERT_FALSE(acts[i].activity.empty());
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(acts[i].activity[0]))) << acts[i].activity;
            EXPECT_EQ(acts[i].activity.find("code"), std::string::npos) << acts[i].activity;
            EXPECT_EQ(acts[i].activity.find("  "), std::string::npos) << acts[i].activity;
        }
        byCategory[category] = acts;
    }
    for (const auto& k : known) {
        const auto& acts = byCategory[k.category];
        const auto it = std::find_if(acts.begin(), acts.end(),
                                     [&](const store::EnergyActivity& a) { return a.activity == k.activity; });
        ASSERT_NE(it, acts.end()) << k.activity;
        EXPECT_NEAR(it->kjPerKgPer10Min, k.kj, 1e-9) << k.activity;
    }
    EXPECT_TRUE(db().energyActivities(4).empty());
}

TEST_F(FoodDatabaseTest, OpensOnlyWithTheKeyAndOnlyForReading) {
    const fs::path file = kProgramDir / store::kFoodDatabaseFile;
    EXPECT_NE(readFile(file).rfind("SQLite format 3", 0), 0u) << "the file is not encrypted";

    store::setKey("not-the-database-key");
    EXPECT_THROW(FoodDatabase::open(file), store::DbError);
    ASSERT_TRUE(store::loadKeySetting(kProgramDir));

    FoodDatabase again = FoodDatabase::open(file);
    EXPECT_EQ(again.version().version, db().version().version);
    EXPECT_FALSE(again.version().version.empty());
    EXPECT_FALSE(again.version().completionDate.empty());
    EXPECT_THROW(again.database().execute("DELETE FROM ZVersion"), store::DbError);
    EXPECT_EQ(count("SELECT count(*) FROM ZVersion"), 1);
}

// ---------------------------------------------------------------- the builder

// A complete, minimal set of data tables; each test case spoils one of them.
std::map<std::string, std::string> minimalTables() {
    std::string header = "NDB_No\tTable\tSubgroup\tDescription\tGI";
    std::string values;
    for (const auto& n : nutrition::kNutrientSet) {
        header += "\t" + std::string(n.per100gColumn);
        values += "\t1.5";
    }
    header += "\tPortion\tPortion_g\tCredit\n";
    return {
        {"foods.tsv", header + "13001\tBeef\tChuck\tBeef, chuck, raw\t0" + values + "\toz\t28.35\tUSDA SR28\n" +
                          "13002\tBeef\tRound\tBeef, round, raw\t0" + values + "\toz\t28.35\tUSDA SR28\n"},
        {"foodlists.tsv", "Table\tSubgroup\tNDB_No\n1_USBrands\tAcme Meats\t13002\n"},
        {"maingroups.tsv", "Edition\tMaingroupNo\tMaingroup\nUS\t1\tUNITED STATES BRANDS\nUS\t2\tBeef\n"
                           "UK\t1\tBeef\nAU\t1\tBeef\nSA\t1\tBeef\n"},
        {"credits.tsv", "Credit\tCreditNotice\tWebAddress\nUSDA SR28\tSource: USDA\thttps://fdc.nal.usda.gov/\n"},
        {"version.tsv", "Version\tCompletionDate\n9.9\t01 Jan 2030\n"},
        {"exercises.tsv", "ExerciseType\tExercise\tMuscleGroupType\tMuscleGroup\tExerciseNo\tInstructions\n"
                          "2\tBench Press\t1\tChest\t1\tLie down. Press up.\n"},
        {"energyburn.tsv", "CategoryNo\tRecordNo\tActivity\tKjKg10Min\n1\t1\tSleeping\t0.665\n"},
    };
}

void writeTables(const fs::path& dir, const std::map<std::string, std::string>& tables) {
    fs::create_directories(dir);
    for (const auto& [name, text] : tables) std::ofstream(dir / name, std::ios::binary) << text;
}

std::vector<std::string> folderEntries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FoodDatabaseBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store::loadKeySetting(kProgramDir)); }
    test::TempDir temp;
};

TEST_F(FoodDatabaseBuilderTest, WritesPlaceholdersListsAndMainGroupsFromTheTables) {
    writeTables(temp.path() / "data", minimalTables());
    const fs::path out = temp.path() / "out" / "FDB.db0";
    fs::create_directories(out.parent_path());

    const auto counts = store::buildFoodDatabase(temp.path() / "data", out);
    EXPECT_EQ(counts.foods, 2);
    EXPECT_EQ(counts.listRows, 1);
    EXPECT_EQ(folderEntries(out.parent_path()), std::vector<std::string>{"FDB.db0"});

    FoodDatabase db = FoodDatabase::open(out);
    EXPECT_EQ(db.subGroups("Beef"), (std::vector<std::string>{"-- All Sub Groups --", "Chuck", "Round"}));
    EXPECT_EQ(db.subGroups("1_USBrands"), (std::vector<std::string>{"-- All Brands --", "Acme Meats"}));
    const auto brand = nutrition::foodItems(db, "1_USBrands", "Acme Meats");
    ASSERT_EQ(brand.size(), 1u);
    EXPECT_EQ(brand[0].description, "Beef, round, raw");
    EXPECT_DOUBLE_EQ(brand[0].portion.gramsPerUnit, 28.35);
    EXPECT_DOUBLE_EQ(brand[0].per100g[nutrition::Manganese], 1.5);
    const auto us = db.mainGroups(1);
    ASSERT_EQ(us.size(), 2u);
    EXPECT_EQ(us[0].name, "UNITED STATES BRANDS");
    EXPECT_EQ(db.version().version, "9.9");
    EXPECT_EQ(db.instructions("Chest", "Bench Press"), "Lie down. Press up.");

    // Building again replaces the file in one step.
    store::buildFoodDatabase(temp.path() / "data", out);
    EXPECT_EQ(folderEntries(out.parent_path()), std::vector<std::string>{"FDB.db0"});
}

TEST_F(FoodDatabaseBuilderTest, SubGroupsAndItemsSortWithoutRegardToCasePlaceholderFirst) {
    auto tables = minimalTables();
    std::string values;
    for (std::size_t i = 0; i < nutrition::kNutrientSet.size(); ++i) values += "\t1";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"zucchini", "b item"}, {"ARBY'S", "Z item"}, {"abbott", "a item"}, {"Abbott", "C item"}, {"ARBY'S", "a item"},
    };
    int ndb = 13100;
    for (const auto& [sub, desc] : rows)
        tables["foods.tsv"] += std::to_string(ndb++) + "\tBeef\t" + sub + "\t" + desc + "\t0" + values + "\toz\t28\tUSDA SR28\n";
    tables["foodlists.tsv"] += "1_USBrands\tbio-familia\t13001\n1_USBrands\tZevia\t13001\n1_USBrands\tAbbott\t13001\n";
    writeTables(temp.path() / "data", tables);
    const fs::path out = temp.path() / "FDB.db0";
    store::buildFoodDatabase(temp.path() / "data", out);
    FoodDatabase db = FoodDatabase::open(out);

    struct Case {
        std::string table;
        std::vector<std::string> subGroups;
    };
    const std::vector<Case> cases = {
        {"Beef", {"-- All Sub Groups --", "Abbott", "abbott", "ARBY'S", "Chuck", "Round", "zucchini"}},
        {"1_USBrands", {"-- All Brands --", "Abbott", "Acme Meats", "bio-familia", "Zevia"}},
    };
    for (const auto& c : cases) EXPECT_EQ(db.subGroups(c.table), c.subGroups) << c.table;

    auto descriptions = [](const std::vector<FoodItem>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.subgroup + ": " + i.description);
        return out;
    };
    EXPECT_EQ(descriptions(nutrition::foodItems(db, "Beef", "ARBY'S")), (std::vector<std::string>{"ARBY'S: a item", "ARBY'S: Z item"}));
    EXPECT_EQ(descriptions(nutrition::allFoodItems(db, "Beef")),
              (std::vector<std::string>{"Abbott: C item", "abbott: a item", "ARBY'S: a item", "ARBY'S: Z item",
                                        "Chuck: Beef, chuck, raw", "Round: Beef, round, raw", "zucchini: b item"}));
}

TEST_F(FoodDatabaseBuilderTest, RefusesBadTablesAndKeepsThePreviousFile) {
    using Tables = std::map<std::string, std::string>;
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string what;
        std::function<void(Tables&)> spoil;
    };
    const std::vector<Case> cases = {
        {"a table outside the fixed list",
         [&](Tables& t) { t["foods.tsv"] = replace(t["foods.tsv"], "\tBeef\tChuck", "\tSteaks\tChuck"); }},
        {"a list table in the food rows",
         [&](Tables& t) { t["foods.tsv"] = replace(t["foods.tsv"], "\tBeef\tChuck", "\t1_USBrands\tChuck"); }},
        {"a sub group sorting before the placeholder",
         [&](Tables& t) { t["foods.tsv"] = replace(t["foods.tsv"], "\tChuck\t", "\t(Chuck)\t"); }},
        {"a value that is no number",
         [&](Tables& t) { t["foods.tsv"] = replace(t["foods.tsv"], "\t0\t1.5", "\t0\tmany"); }},
        {"a food listed twice", [&](Tables& t) { t["foods.tsv"] = replace(t["foods.tsv"], "13002", "13001"); }},
        {"a missing field",
         [&](Tables& t) { t["foods.tsv"] = replace(t["foods.tsv"], "\toz\t28.35\tUSDA SR28\n", "\toz\t28.35\n"); }},
        {"a list naming an unknown food",
         [&](Tables& t) { t["foodlists.tsv"] = replace(t["foodlists.tsv"], "13002", "99999"); }},
        {"a main group without a table",
         [&](Tables& t) { t["maingroups.tsv"] = replace(t["maingroups.tsv"], "US\t2\tBeef", "US\t2\tSteaks"); }},
        {"a main group whose table has no rows",
         [&](Tables& t) { t["maingroups.tsv"] = replace(t["maingroups.tsv"], "UK\t1\tBeef", "UK\t1\tVeal"); }},
        {"an unknown edition",
         [&](Tables& t) { t["maingroups.tsv"] = replace(t["maingroups.tsv"], "SA\t1", "NZ\t1"); }},
        {"a missing column",
         [&](Tables& t) { t["exercises.tsv"] = replace(t["exercises.tsv"], "\tInstructions\n", "\tNotes\n"); }},
        {"a missing table", [&](Tables& t) { t.erase("energyburn.tsv"); }},
    };

    const fs::path out = temp.path() / "out" / "FDB.db0";
    fs::create_directories(out.parent_path());
    writeTables(temp.path() / "good", minimalTables());
    store::buildFoodDatabase(temp.path() / "good", out);
    const std::string before = readFile(out);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        Tables tables = minimalTables();
        cases[i].spoil(tables);
        const fs::path data = temp.path() / ("bad" + std::to_string(i));
        writeTables(data, tables);
        EXPECT_THROW(store::buildFoodDatabase(data, out), store::FoodDataError);
        EXPECT_EQ(readFile(out), before);
        EXPECT_EQ(folderEntries(out.parent_path()), std::vector<std::string>{"FDB.db0"});
    }
}

} // namespace
