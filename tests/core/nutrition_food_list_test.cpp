// The customized food list: copies from the food database, the capture record's inputs and
// checks, saving new and changed items, composite items, and deleting several items.

#include "base/Text.h"
#include "nutrition/CustomFoods.h"
#include "nutrition/FoodRows.h"
#include "nutrition/StoredPortions.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/UserSchema.h"
#include "support/UserFileTests.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace n = kestrova::nutrition;
namespace store = kestrova::store;
using kestrova::test::ScriptedMessages;

namespace {

// Fixture on a new user file. list() reads the customized list on each call, so every check sees
// what the file holds at that moment.
class FoodListTest : public kestrova::test::NewUserFileTest {
protected:
    std::vector<n::FoodItem> list() { return n::readCustomFoodList(db_); }
    // Finds a row by RecNo. A missing row fails the test but returns an empty item, so the checks
    // that follow still run.
    n::FoodItem row(std::int64_t recNo) {
        for (auto& item : list())
            if (item.recNo == recNo) return item;
        ADD_FAILURE() << "no row " << recNo;
        return {};
    }
    // A record that passes every check: a description, a unit, 40 g per bar, and macro-nutrients
    // of 60 + 10 + 12 = 82 g per 100 g.
    static n::CaptureRecord valid() {
        n::CaptureRecord r;
        r.description = "Oat bar";
        r.portionUnit = "bar";
        r.gramsPerUnit = 40;
        r.per100g[n::Carbohydrate] = 60;
        r.per100g[n::Protein] = 10;
        r.per100g[n::TotalFat] = 12;
        return r;
    }

};

} // namespace

// Follows captureNext from the description until it returns nothing, recording the order that
// Enter moves in.
TEST(CaptureInputs, EnterMovesThroughTheNutrientsInTheirOrderWithGIAfterWater) {
    std::vector<int> order;
    std::optional<int> at = n::kCaptureDescription;
    while (at) {
        order.push_back(*at);
        at = n::captureNext(*at);
    }
    std::vector<int> expected{n::kCaptureDescription};
    // These loops rely on the nutrient indexes from Energy to Water, and from Saturated to
    // Manganese, being consecutive.
    for (int i = n::Energy; i <= static_cast<int>(n::Water); ++i) expected.push_back(i);
    expected.push_back(n::kCaptureGI);
    for (int i = n::Saturated; i <= static_cast<int>(n::Manganese); ++i) expected.push_back(i);
    // The portion unit and its grams end the chain, and captureNext of the grams gives nullopt,
    // which ends the loop above.
    expected.insert(expected.end(), {n::kCapturePortionUnit, n::kCaptureGrams});
    EXPECT_EQ(order, expected);
    // kJ is outside the chain, yet Enter from it moves on to carbohydrate; ounces lead nowhere.
    EXPECT_EQ(n::captureNext(n::kCaptureKj), std::optional<int>(n::Carbohydrate));
    EXPECT_EQ(n::captureNext(n::kCaptureOunces), std::nullopt);
}

TEST(CaptureInputs, UnitLabelsAndDecimals) {
    // Each input's unit label and the number of decimals its text shows.
    const std::tuple<int, const char*, int> cases[] = {
        {n::Energy, "Calories (kCal)/100g", 0}, {n::kCaptureKj, "kJ/100g", 0},  {n::Carbohydrate, "g/100g", 1},
        {n::Cholesterol, "mg/100g", 0},         {n::EPA, "g/100g", 2},         {n::VitaminAIU, "IU/100g", 0},
        {n::VitaminE, "mg/100g", 2},            {n::Folate, "mcg/100g", 0},    {n::kCaptureGI, "GI (Glycemic Index)", 1},
        {n::kCaptureGrams, "in grams", 0},      {n::kCaptureOunces, "Ounces", 2},
    };
    for (auto [input, label, decimals] : cases) {
        EXPECT_EQ(n::captureUnitLabel(input), label) << input;
        EXPECT_EQ(n::captureDecimals(input), decimals) << input;
    }
    // With true as the second argument, GI shows no decimals.
    EXPECT_EQ(n::captureDecimals(n::kCaptureGI, true), 0);
}

TEST(CaptureInputs, EachEntryFollowsItsRule) {
    struct Case {
        const char* name;
        int input;
        const char* typed;
        bool warns;
        std::vector<std::pair<int, const char*>> texts;   // inputs and the texts they show afterwards
    };
    // Typing updates a linked input: 250 kJ shows 60 kcal (250 / 4.2 = 59.5), 100 kcal shows 420
    // kJ, 150 g shows 5.29 oz (150 / 28.3496), and 2 oz shows 57 g (56.7). A minus sign is
    // dropped, and a blank counts as 0.
    const Case cases[] = {
        {"negative fat", n::TotalFat, "-12", false, {{n::TotalFat, "12.0"}}},
        {"kJ sets kcal", n::kCaptureKj, "250", false, {{n::kCaptureKj, "250"}, {n::Energy, "60"}}},
        {"kcal sets kJ", n::Energy, "100", false, {{n::Energy, "100"}, {n::kCaptureKj, "420"}}},
        {"blank is 0", n::Sodium, "  ", false, {{n::Sodium, "0"}}},
        {"grams set ounces", n::kCaptureGrams, "150", false, {{n::kCaptureGrams, "150"}, {n::kCaptureOunces, "5.29"}}},
        {"ounces set grams", n::kCaptureOunces, "2", false, {{n::kCaptureOunces, "2.00"}, {n::kCaptureGrams, "57"}}},
        {"GI with one decimal", n::kCaptureGI, "55.55", false, {{n::kCaptureGI, "55.6"}}},
        {"not a number", n::Protein, "12a", true, {{n::Protein, "7.0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        n::CaptureRecord r;
        // Protein is seeded with 7, so a refused entry visibly keeps the old value, "7.0".
        r.per100g[n::Protein] = 7;
        const auto entry = n::enterCapture(r, c.input, c.typed);
        EXPECT_EQ(entry.warning.has_value(), c.warns);
        // Only a refused entry asks for the focus to return to its input.
        EXPECT_EQ(entry.refocus, c.warns);
        if (c.warns) {
            EXPECT_EQ(*entry.warning, "Invalid entry - only numbers allowed here.");
        }
        for (auto [input, text] : c.texts) EXPECT_EQ(n::captureText(r, input), text) << input;
    }
    // 250 kJ keeps kcal at 250 / 4.2 unrounded, not the 60 shown.
    n::CaptureRecord r;
    n::enterCapture(r, n::kCaptureKj, "250");
    // The record keeps the exact converted value while its text is rounded.
    EXPECT_DOUBLE_EQ(r.per100g[n::Energy], 250 / 4.2);
    n::enterCapture(r, n::kCaptureOunces, "2");
    // 2 oz is kept as 56.6992 g, not the 57 shown.
    EXPECT_DOUBLE_EQ(r.gramsPerUnit, 2 * 28.3496);
    // Texts: blank keeps the record's, others are taken trimmed.
    r.description = "Oat bar";
    n::enterCapture(r, n::kCaptureDescription, "   ");
    EXPECT_EQ(r.description, "Oat bar");
    n::enterCapture(r, n::kCaptureDescription, "  Oat bar, honey ");
    EXPECT_EQ(r.description, "Oat bar, honey");
}

TEST(CaptureInputs, ChecksListProblemsInTheirOrderAndFocusTheFirstToMend) {
    // Each problem line starts "--- " and ends with a newline, and the lines sit between a fixed
    // head and tail.
    const std::string macroLine =
        "--- Combined values for macro-nutrients \n    expressed in grams per 100g sample\n    cannot exceed a total of "
        "100g.\n";
    const std::string head = "This entry cannot be saved because:\n\n";
    const std::string tail = "\n\nPlease enter the appropriate information.";
    struct Case {
        const char* name;
        const char* description;
        const char* unit;
        double grams, carb, prot, fat;
        std::optional<std::string> lines;
        int focus;
    };
    // Lines come in the order description, macro-nutrients, weight, unit. The focus goes to the
    // description first, then the unit, then the weight, and to carbohydrate when only the
    // macro-nutrients are wrong. A description of one space counts as empty.
    const Case cases[] = {
        {"macro 100.1", "Bar", "bar", 40, 60, 30, 10.1, macroLine, n::Carbohydrate},
        {"macro 100", "Bar", "bar", 40, 60, 30, 10, std::nullopt, 0},
        {"thirds", "Bar", "bar", 40, 33.3, 33.3, 33.4, std::nullopt, 0},
        {"no description, no weight", "", "bar", 0, 0, 0, 0,
         "--- Food Description cannot be empty\n--- Food weight per Portion Unit cannot be zero\n",
         n::kCaptureDescription},
        {"everything", " ", "", 0, 50, 50, 50,
         "--- Food Description cannot be empty\n" + macroLine +
             "--- Food weight per Portion Unit cannot be zero\n--- Portion Unit cannot be empty\n",
         n::kCaptureDescription},
        {"unit and weight", "Bar", "", 0, 0, 0, 0,
         "--- Food weight per Portion Unit cannot be zero\n--- Portion Unit cannot be empty\n",
         n::kCapturePortionUnit},
        {"weight", "Bar", "bar", 0, 0, 0, 0, "--- Food weight per Portion Unit cannot be zero\n", n::kCaptureGrams},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        n::CaptureRecord r;
        r.description = c.description;
        r.portionUnit = c.unit;
        r.gramsPerUnit = c.grams;
        r.per100g[n::Carbohydrate] = c.carb;
        r.per100g[n::Protein] = c.prot;
        r.per100g[n::TotalFat] = c.fat;
        const auto problem = n::checkCapture(r);
        // Sums of exactly 100 g pass, both 60 + 30 + 10 and 33.3 + 33.3 + 33.4, while 100.1 is
        // refused.
        ASSERT_EQ(problem.has_value(), c.lines.has_value());
        if (!problem) continue;
        EXPECT_EQ(problem->message, head + *c.lines + tail);
        EXPECT_EQ(problem->focus, c.focus);
    }
}

// "Composite" starting at offset 9 makes the text composite and at offset 10 does not; a mention
// later in a single item's text is ignored, and empty text is not composite.
TEST(CaptureInputs, CompositeIsDecidedByTheFirstTenCharacters) {
    const std::pair<const char*, bool> cases[] = {
        {"Composite Food Item: \nPortion Unit Weight = 150g", true},
        {"123456789Composite", true},
        {"1234567890Composite", false},
        {"Single Food Item:\n  Composite bake\n", false},
        {"", false},
    };
    for (auto [text, composite] : cases) EXPECT_EQ(n::isComposite(text), composite) << text;
}

TEST_F(FoodListTest, CopiesFromTheFoodDatabaseAreNewRowsWithWholeDescriptions) {
    // Opens a separate food database to search every main group table.
    auto fdb = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
    // The longest description of the USDA tables, longer than the declared 120 characters.
    n::FoodItem longest;
    // Tables the food database lacks are skipped, as with the main groups the browser refuses.
    for (const auto& g : store::kMainGroupTables) {
        if (!fdb.database().hasTable(g.table)) continue;
        for (auto& item : n::allFoodItems(fdb, g.table))
            if (item.description.size() > longest.description.size()) longest = item;
    }
    // The copy must keep a description longer than the 120 characters declared for it.
    ASSERT_GT(longest.description.size(), 120u);

    ScriptedMessages messages;
    ASSERT_TRUE(n::copyToCustomList(db_, longest, messages));
    // Copying the same item twice makes two rows, numbered 1 and 2, and shows the added message
    // each time.
    ASSERT_TRUE(n::copyToCustomList(db_, longest, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>(2, "Currently selected food item \nadded to customized food list."));
    const auto rows = list();
    ASSERT_EQ(rows.size(), 2u);
    // The read order is not relied on here, so the RecNos are sorted before being compared.
    std::vector<std::int64_t> recNos{rows[0].recNo, rows[1].recNo};
    std::sort(recNos.begin(), recNos.end());
    EXPECT_EQ(recNos, (std::vector<std::int64_t>{1, 2}));
    for (const auto& row : rows) {
        EXPECT_EQ(row.description, longest.description);
        EXPECT_EQ(row.ndbNo, longest.ndbNo);
        EXPECT_DOUBLE_EQ(row.gi, longest.gi);
        EXPECT_EQ(row.per100g, longest.per100g);
        EXPECT_EQ(row.portion.unit, longest.portion.unit);
        // A copy's composition names it as a single food item with its whole description.
        EXPECT_EQ(row.composition, "Single Food Item:\n  " + longest.description + "\n");
    }
}

TEST_F(FoodListTest, NewAndChangedItems) {
    ScriptedMessages messages;
    // Numbers follow the last RecNo, not the count.
    db_.execute("INSERT INTO UserFoods (RecNo, Description) VALUES (7, 'Old')");
    n::CaptureRecord r = valid();
    // A new item is stored with NDB_No 0 whatever the record holds, while its GI is kept.
    r.ndbNo = 1234;
    r.gi = 55.5;
    ASSERT_TRUE(n::saveNewFood(db_, r, messages));
    ASSERT_EQ(list().size(), 2u);
    const auto bar = row(8);
    EXPECT_EQ(bar.description, "Oat bar");
    EXPECT_EQ(bar.recNo, 8);
    EXPECT_EQ(bar.ndbNo, 0);
    EXPECT_DOUBLE_EQ(bar.gi, 55.5);
    EXPECT_DOUBLE_EQ(bar.portion.gramsPerUnit, 40);
    EXPECT_EQ(bar.composition, "Single Food Item:\n  Oat bar\n");

    // A copied item keeps its NDB_No when changed; its composition follows the new name.
    db_.execute("UPDATE UserFoods SET NDB_No = 9003 WHERE RecNo = 8");
    // captureOf turns a stored row back into a capture record for editing.
    n::CaptureRecord changed = n::captureOf(row(8));
    changed.description = "Oat bar, honey";
    changed.per100g[n::Sugars] = 20;
    // The row is rewritten in place: NDB_No 9003 stays and the composition is rebuilt from the new
    // description.
    ASSERT_TRUE(n::saveChangedFood(db_, 8, changed, messages));
    EXPECT_EQ(row(8).description, "Oat bar, honey");
    EXPECT_EQ(row(8).ndbNo, 9003);
    EXPECT_DOUBLE_EQ(row(8).per100g[n::Sugars], 20);
    EXPECT_EQ(row(8).composition, "Single Food Item:\n  Oat bar, honey\n");

    // A composite item keeps its composition; only the name is offered for change.
    const std::string text = "Composite Food Item: \nPortion Unit Weight = 150g / 5.3 oz. containing: \n";
    db_.execute("UPDATE UserFoods SET Composition = ? WHERE RecNo = 8", {text});
    n::CaptureRecord composite = n::captureOf(row(8));
    // A composition starting with "Composite" marks the record as composite.
    EXPECT_TRUE(composite.composite);
    composite.description = "Honey bar";
    ASSERT_TRUE(n::saveChangedFood(db_, 8, composite, messages));
    EXPECT_EQ(row(8).description, "Honey bar");
    EXPECT_EQ(row(8).composition, text);
    // None of the three saves showed a message, so a successful save is silent.
    EXPECT_TRUE(messages.shown.empty());

    // A refused record writes nothing and says why.
    n::CaptureRecord bad = valid();
    // 60 + 10 + 30.1 = 100.1 g of macro-nutrients per 100 g is refused.
    bad.per100g[n::TotalFat] = 30.1;
    ASSERT_FALSE(n::saveNewFood(db_, bad, messages));
    EXPECT_EQ(list().size(), 2u);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The refusal is a warning, and nothing is written.
    EXPECT_EQ(messages.shown[0].kind, ScriptedMessages::Kind::Warn);

    // A file that cannot be written: the Part's message, nothing changed.
    messages.shown.clear();
    // The trigger aborts every insert into UserFoods, so the save fails after its checks pass and
    // shows only kSaveNewFailure.
    db_.executeScript("CREATE TRIGGER refuse BEFORE INSERT ON UserFoods BEGIN SELECT RAISE(ABORT, 'full'); END;");
    ASSERT_FALSE(n::saveNewFood(db_, valid(), messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{n::kSaveNewFailure});
    EXPECT_EQ(list().size(), 2u);
}

TEST_F(FoodListTest, EmptyInputsCountAsZeroOrEmptyText) {
    n::CaptureRecord r = valid();
    // Listed inputs become 0 or empty text; unlisted ones keep their values, so the unit stays
    // "bar".
    n::applyEmptyInputs(r, {n::kCaptureDescription, n::Carbohydrate, n::kCaptureGrams});
    EXPECT_EQ(r.description, "");
    EXPECT_DOUBLE_EQ(r.per100g[n::Carbohydrate], 0);
    EXPECT_DOUBLE_EQ(r.gramsPerUnit, 0);
    EXPECT_EQ(r.portionUnit, "bar");
}

TEST_F(FoodListTest, DeletingSeveralItemsAsksTwice) {
    ScriptedMessages messages;
    // Four rows, RecNo 1 to 4, named by their numbers.
    for (int i = 1; i <= 4; ++i)
        db_.execute("INSERT INTO UserFoods (RecNo, Description) VALUES (?, ?)", {std::int64_t{i}, "Item " + std::to_string(i)});

    // An empty selection asks nothing and only says that nothing is selected.
    EXPECT_EQ(n::deleteFoods(db_, {}, messages), n::DeleteOutcome::NothingSelected);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{n::kNothingSelected});

    messages.shown.clear();
    // Answering no to the confirmation keeps all four rows, and only that question is shown.
    messages.answers = {false};
    EXPECT_EQ(n::deleteFoods(db_, {1, 3}, messages), n::DeleteOutcome::Declined);
    EXPECT_EQ(list().size(), 4u);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{
                                    "You have selected 2 food items in the list to be\npermanently deleted. There is "
                                    "no undo afterwards.\n\nAre you sure you want to do this?"});

    messages.shown.clear();
    // Yes to the confirmation deletes RecNo 1 and 3, and no to deleting more gives DeletedLeave.
    messages.answers = {true, false};
    EXPECT_EQ(n::deleteFoods(db_, {1, 3}, messages), n::DeleteOutcome::DeletedLeave);
    const auto rows = list();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].description, "Item 2");
    EXPECT_EQ(rows[1].description, "Item 4");
    EXPECT_EQ(messages.texts().back(), "2 Food items successfully deleted.\nDo you wish to delete more food items?");

    messages.answers = {true, true};
    // Yes to both questions gives DeletedStay, leaving only row 4.
    EXPECT_EQ(n::deleteFoods(db_, {2}, messages), n::DeleteOutcome::DeletedStay);

    // All or none: a failure on one row keeps every row.
    db_.executeScript("CREATE TRIGGER keep4 BEFORE DELETE ON UserFoods WHEN OLD.RecNo = 4 BEGIN SELECT RAISE(ABORT, 'x'); END;");
    db_.execute("INSERT INTO UserFoods (RecNo, Description) VALUES (5, 'Item 5')");
    messages.shown.clear();
    messages.answers = {true};
    // Deleting RecNo 4 aborts, and the list still holds rows 4 and 5, so the deletion of 5 is
    // undone as well.
    EXPECT_EQ(n::deleteFoods(db_, {5, 4}, messages), n::DeleteOutcome::Failed);
    EXPECT_EQ(messages.texts().back(), n::kDeleteFoodsFailure);
    EXPECT_EQ(list().size(), 2u);
}

// A list printed from texts of any length reads each text only as far as it prints, yet prints
// what the whole text would and in the order of the whole descriptions: multi-byte characters,
// bytes that are no UTF-8, a description stored as a blob, starts that are equal while the
// whole texts differ, and equal descriptions (which keep the order of their rows).
TEST_F(FoodListTest, ListShownReadsTheStartsOfTextsInTheOrderOfTheWholeTexts) {
    using kestrova::base::startOfText;
    // The limits of the shown list: 200 for a description and its unit, 20000 for a composition.
    constexpr std::size_t kList = 200, kNote = 20000;
    // A shared start of 1000 characters, past the limit, so rows that differ only after it tie at
    // 200 characters yet must sort by their whole text.
    const std::string common(1000, 'z');
    std::string invalid = "\xE2\x80\x80";   // a character, then continuation bytes alone
    invalid += std::string(900, '\x80') + "tail";
    std::string euros;
    // 300 three-byte characters, so the limit falls among multi-byte characters.
    for (int i = 0; i < 300; ++i) euros += "\xE2\x82\xAC";
    std::string umlauts;
    for (int i = 0; i < 1000; ++i) umlauts += "\xC3\xBC";
    struct Case {
        std::string description;
        bool blob;
        std::string composition;
    };
    // Row i + 1 holds case i, and its portion unit is given the description's text.
    const std::vector<Case> cases{
        {common + "b", false, "Single Food Item"},
        {"Apple", false, std::string(30000, 'n')},
        {common + "a", false, ""},
        {std::string(kList, 'a'), false, std::string(kNote, 'm')},
        {common, false, ""},
        {std::string(kList + 1, 'b'), false, std::string(kNote + 1, 'k')},
        {std::string(kList - 1, 'c') + "\xE2\x82\xAC" + "xyz", false, ""},
        {euros, false, euros},
        {invalid, false, invalid},
        {umlauts, true, ""},
        {common + "c", false, "first"},
        {std::string(1 << 20, 'y'), false, std::string(1 << 20, 'x')},
        {common + "c", false, "second"},
        {"zz", false, ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // The blob case binds its description through CAST(? AS BLOB), so that row stores a blob.
        db_.execute(std::string("INSERT INTO UserFoods (RecNo, Description, Portion, Portion_g, Composition) VALUES (?, ") +
                        (c.blob ? "CAST(? AS BLOB)" : "?") + ", ?, 100, ?)",
                    {static_cast<std::int64_t>(i + 1), c.description, c.description, c.composition});
    }
    const auto shown = n::readCustomFoodListShown(db_, kList, kNote);
    ASSERT_EQ(shown.size(), cases.size());
    // The whole descriptions' order; equal ones in the order of their rows.
    std::vector<std::int64_t> order;
    for (const auto& item : shown) order.push_back(item.recNo);
    // "Apple" (2) comes first, then the runs of a, b, c and y (4, 6, 7, 12), then "zz" (14) before
    // the 1000 z's (5) because it is their prefix. The shared start followed by a, b, c (3, 1, 11,
    // 13) comes next, 11 and 13 equal and in row order, then the two multi-byte texts (9, 8), and
    // the blob (10) last.
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 4, 6, 7, 12, 14, 5, 3, 1, 11, 13, 9, 8, 10}));
    for (const auto& item : shown) {
        const auto& c = cases[static_cast<std::size_t>(item.recNo - 1)];
        SCOPED_TRACE(item.recNo);
        // Compared through startOfText at the limits, so only the printed start must match the
        // stored text.
        EXPECT_EQ(startOfText(item.description, kList), startOfText(c.description, kList));
        // The unit was stored with the description's text and is read under the description's
        // limit.
        EXPECT_EQ(startOfText(item.portion.unit, kList), startOfText(c.description, kList));
        EXPECT_EQ(startOfText(item.composition, kNote), startOfText(c.composition, kNote));
        // Never much more than is printed, however long the stored text.
        EXPECT_LE(item.description.size(), 16 * (kList + 1));
        EXPECT_LE(item.composition.size(), 16 * (kNote + 1));
    }
}
