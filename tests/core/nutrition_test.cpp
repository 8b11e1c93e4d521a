// Portion nutrients, quantity entry, nutrient labels, energy ratio, reference rows, the
// search filter, browser rules and reading food rows.

#include "nutrition/Browser.h"
#include "nutrition/FoodRows.h"
#include "nutrition/FoodSearch.h"
#include "nutrition/NutrientDisplay.h"
#include "nutrition/Portion.h"
#include "nutrition/ReferenceDisplay.h"
#include "store/Database.h"
#include "base/Numbers.h"
#include "base/WebAddress.h"
#include "store/UserSchema.h"
#include "support/ScriptedMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace n = kestrova::nutrition;
namespace store = kestrova::store;
namespace base = kestrova::base;
using n::DietaryReferenceSet;
using ::testing::ElementsAre;

namespace {

// Builds a food with only carbohydrate, fiber, GI and a "cup" portion set. Every other nutrient
// keeps the value FoodItem starts with, so the portion tests depend only on these four numbers.
n::FoodItem item(double carb, double fiber, double gi, double portionGrams) {
    n::FoodItem f;
    f.description = "Test food";
    f.per100g[n::Carbohydrate] = carb;
    f.per100g[n::Fiber] = fiber;
    f.gi = gi;
    f.portion = {"cup", portionGrams};
    return f;
}

// The references of a man of 30.
DietaryReferenceSet adultMale() {
    // Gender 1 reads "Male" in genderText, and 30 is the age. The label and reference-row tests
    // below expect exactly this set's values, such as 38 g fiber, 8 mg iron and 2900 kCal.
    DietaryReferenceSet r;
    n::setDietaryReferences(r, 1, 30);
    return r;
}

} // namespace

// ---------------------------------------------------------------- portion computation

TEST(PortionComputation, NetCarbohydrateAndGlycemicLoad) {
    // Worked example for the second case: 30 g carbohydrate less 5 g fiber leaves 25 g net per 100
    // g. A 150 g portion is ×1.5, giving 37.5 g. The glycemic load is 37.5 × 50 / 100 = 18.75,
    // shown as "18.8". 150 g / 28.3495 = 5.29 oz.
    struct Case {
        double carb, fiber, gi, portionGrams, units;
        double netCarbPortion, glPortion, grams;
        const char* glText;
        const char* ouncesText;
    };
    const Case cases[] = {
        // More fiber than carbohydrate: net carbohydrate and glycemic load are 0.
        {10, 12, 70, 100, 1, 0, 0, 100, "0.0", "3.53"},
        {30, 5, 50, 150, 1, 37.5, 18.75, 150, "18.8", "5.29"},
        {30, 5, 50, 150, 2, 75, 37.5, 300, "37.5", "10.58"},
        {30, 5, 0, 150, 1, 37.5, 0, 150, "0.0", "5.29"},
    };
    // SCOPED_TRACE names the inputs in any failure message, because the table rows carry no names
    // of their own.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.carb << "/" << c.fiber << " GI " << c.gi << " x" << c.units);
        // computePortion returns the scaled values in portion, the unscaled ones in per100g, and
        // the chosen quantity in units and grams.
        const auto p = n::computePortion(item(c.carb, c.fiber, c.gi, c.portionGrams), c.units);
        EXPECT_DOUBLE_EQ(p.portion.netCarbohydrate(), c.netCarbPortion);
        EXPECT_DOUBLE_EQ(p.portion.glycemicLoad, c.glPortion);
        EXPECT_DOUBLE_EQ(p.quantity.grams, c.grams);
        EXPECT_DOUBLE_EQ(p.quantity.units, c.units);
        // The load text has one decimal, so 18.75 shows as "18.8" and a load of 0 shows as "0.0".
        EXPECT_EQ(n::glycemicLoadText(p.portion.glycemicLoad), c.glText);
        EXPECT_EQ(n::quantityTexts(p.quantity).ounces, c.ouncesText);
    }
}

// Each nutrient gets a distinct fraction such as 1/3 or 2/3. Rounding applied to any nutrient
// while scaling would then break the exact equality below.
TEST(PortionComputation, ScalesEveryNutrientWithoutRounding) {
    n::FoodItem f = item(0, 0, 0, 30);
    for (std::size_t i = 0; i < n::kNutrientCount; ++i) f.per100g.amount[i] = (i + 1) / 3.0;
    // 1.1 units of a 30 g portion is 33 g, so every per-100 g value is multiplied by 0.33.
    const auto p = n::computePortion(f, 1.1);  // 33 g
    for (std::size_t i = 0; i < n::kNutrientCount; ++i)
        EXPECT_DOUBLE_EQ(p.portion.amount[i], (i + 1) / 3.0 * 0.33) << n::kNutrientSet[i].caption;
    // Scaling must not touch the per-100 g copy carried in the result.
    EXPECT_DOUBLE_EQ(p.per100g.amount[n::Protein], f.per100g.amount[n::Protein]);
}

// A portion weighing 0 g cannot be scaled by units. Whatever count is asked for, the quantity
// falls back to one unit of 100 g, and the portion equals the per-100 g values.
TEST(PortionComputation, ZeroPortionWeightShowsValuesPer100g) {
    n::FoodItem f = item(30, 5, 50, 0);
    f.per100g[n::Energy] = 250;
    for (double units : {1.0, 3.0}) {
        const auto p = n::computePortion(f, units);
        EXPECT_DOUBLE_EQ(p.quantity.units, 1);
        EXPECT_DOUBLE_EQ(p.quantity.grams, 100);
        EXPECT_EQ(p.portion, p.per100g);
        EXPECT_DOUBLE_EQ(p.portion[n::Energy], 250);
    }
}

// Energy is stored in kcal. The metric value text converts first and then rounds to a whole
// number: 99.6 × 4.2 = 418.32, which shows as "418".
TEST(PortionComputation, KilojoulesAreKcalTimesFourPointTwo) {
    n::NutrientValues v;
    v[n::Energy] = 100;
    EXPECT_DOUBLE_EQ(v.kilojoules(), 420);
    EXPECT_EQ(n::valueText(n::Energy, 100, true), "420");
    EXPECT_EQ(n::valueText(n::Energy, 100, false), "100");
    EXPECT_EQ(n::valueText(n::Energy, 99.6, true), "418");
}

// ---------------------------------------------------------------- quantity entry

TEST(QuantityEntry, InputsFollowTheirRules) {
    using I = n::QuantityInput;
    // Both warnings are compared by their text, through e.warning.value_or below.
    const char* zero = n::kZeroQuantityWarning;
    const char* invalid = n::kInvalidNumberWarning;
    // Digits beyond the range of a double, and ounces whose grams would overflow.
    const std::string tooLong(400, '9');
    const std::string ouncesOverflow = "1" + std::string(307, '0');
    // portionGrams is the weight of one unit. The three texts are what quantityTexts shows after
    // entry: units with two decimals, grams whole, ounces with two decimals.
    struct Case {
        I input;
        const char* text;
        double portionGrams;
        const char* units;   // texts as shown afterwards
        const char* grams;
        const char* ounces;
        const char* warning;  // nullptr: none
    };
    // Rules traced by the rows: a minus sign is dropped, so "-45" g on a 30 g unit gives 1.50
    // units. Zero or blank resets to one unit with the zero warning. Unreadable text resets with
    // the invalid warning. "100" g on a 150 g unit gives 0.67 units. "10" oz on a 100 g unit gives
    // 283.5 g, shown as "283", and 2.83 units.
    const Case cases[] = {
        {I::Units, "2", 150, "2.00", "300", "10.58", nullptr},
        {I::Units, "-2", 150, "2.00", "300", "10.58", nullptr},
        {I::Units, "0", 150, "1.00", "150", "5.29", zero},
        {I::Units, "   ", 150, "1.00", "150", "5.29", zero},
        {I::Units, "0.5", 150, "0.50", "75", "2.65", nullptr},
        {I::Grams, "100", 150, "0.67", "100", "3.53", nullptr},
        {I::Grams, "-45", 30, "1.50", "45", "1.59", nullptr},
        {I::Grams, "0", 150, "1.00", "150", "5.29", zero},
        {I::Grams, "", 150, "1.00", "150", "5.29", zero},
        {I::Ounces, "10", 100, "2.83", "283", "10.00", nullptr},
        {I::Ounces, "0.00", 150, "1.00", "150", "5.29", zero},
        {I::Ounces, "-1", 28.3496, "1.00", "28", "1.00", nullptr},
        {I::Units, "abc", 150, "1.00", "150", "5.29", invalid},
        {I::Grams, "12g", 150, "1.00", "150", "5.29", invalid},
        {I::Ounces, "1,5", 150, "1.00", "150", "5.29", invalid},
        {I::Units, tooLong.c_str(), 150, "1.00", "150", "5.29", invalid},
        {I::Grams, tooLong.c_str(), 150, "1.00", "150", "5.29", invalid},
        {I::Ounces, ouncesOverflow.c_str(), 150, "1.00", "150", "5.29", invalid},
        // A portion weight of 0: nothing to divide by, one unit shown per 100 g.
        {I::Grams, "50", 0, "1.00", "100", "3.53", nullptr},
        {I::Ounces, "2", 0, "1.00", "100", "3.53", nullptr},
        {I::Units, "3", 0, "1.00", "100", "3.53", nullptr},
        {I::Grams, "0", 0, "1.00", "100", "3.53", zero},
    };
    // Each row goes through enterQuantity with a "cup" unit of the given weight. quantityTexts
    // then formats the resulting quantity.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.input) << " '" << c.text << "' on " << c.portionGrams);
        const auto e = n::enterQuantity(c.input, c.text, {"cup", c.portionGrams});
        const auto t = n::quantityTexts(e.quantity);
        EXPECT_EQ(t.units, c.units);
        EXPECT_EQ(t.grams, c.grams);
        EXPECT_EQ(t.ounces, c.ounces);
        EXPECT_EQ(e.warning.value_or(""), c.warning ? c.warning : "");
        // Only the invalid-number warning asks for the field to be focused again. The zero warning
        // does not.
        EXPECT_EQ(e.refocus, c.warning == invalid);
        // Whatever the text, the entered quantity stays strictly positive, so later scaling never
        // multiplies by zero or a negative.
        EXPECT_GT(e.quantity.units, 0);
        EXPECT_GT(e.quantity.grams, 0);
    }
}

// computePortion also accepts an entered quantity in place of a unit count. 100 g on a 150 g unit
// yields the per-100 g values unchanged.
TEST(QuantityEntry, Per100gGivesTheValuesPer100g) {
    n::FoodItem f = item(30, 5, 50, 150);
    f.per100g[n::Energy] = 200;
    const auto e = n::enterQuantity(n::QuantityInput::Grams, "100", f.portion);
    const auto p = n::computePortion(f, e.quantity);
    EXPECT_EQ(n::quantityTexts(p.quantity).units, "0.67");
    EXPECT_EQ(p.portion, p.per100g);
}

// 240 g / 28.3495 = 8.466, shown as "8.47". Grams are shown whole.
TEST(QuantityEntry, UnitWeightTexts) {
    const auto t = n::unitWeightTexts({"cup", 240});
    EXPECT_EQ(t.grams, "240");
    EXPECT_EQ(t.ounces, "8.47");
}

// ---------------------------------------------------------------- labels

TEST(NutrientLabels, PlainForAnonymousPercentagesForNamedUsers) {
    // A named user's label adds the share of that user's reference, rounded to a whole percent.
    // Fiber 9.5 of 38 is 25%. Vitamin C 45 of 90 is 50%. Iron 0.3 of 8 is 3.75%, which rounds to
    // 4%. The energy label depends only on the metric flag.
    const DietaryReferenceSet refs = adultMale();
    // The first field of DisplayContext selects metric units. The second points to the references,
    // and nullptr marks an anonymous user.
    const n::DisplayContext anonymous{false, nullptr};
    const n::DisplayContext named{false, &refs};
    const n::DisplayContext namedMetric{true, &refs};
    struct Case {
        n::Nutrient nutrient;
        double amount;
        const n::DisplayContext* context;
        const char* label;
    };
    const Case cases[] = {
        {n::Fiber, 9.5, &anonymous, "g"},
        {n::Fiber, 9.5, &named, "g (25% AI)"},
        {n::VitaminC, 45, &named, "mg (50% RDA)"},
        {n::VitaminE, 3, &named, "mg (20% RDA)"},
        {n::VitaminE, 3, &anonymous, "mg"},
        {n::VitaminAIU, 1500, &named, "IU (50% RDA)"},
        {n::Selenium, 11, &named, "mcg (20% RDA)"},
        {n::Manganese, 0.23, &named, "mg (10% AI)"},
        {n::LA, 1.7, &named, "g (10% AI)"},
        {n::Iron, 0.3, &named, "mg (4% RDA)"},     // 3.75 rounds to 4
        {n::Carbohydrate, 65, &named, "g"},        // macro-nutrients stay plain
        {n::Protein, 46, &named, "g"},
        {n::TotalFat, 35, &named, "g"},
        {n::Cholesterol, 300, &named, "mg"},       // no reference kind
        {n::Lycopene, 10, &named, "mcg"},
        {n::Energy, 2900, &named, "Calories (kCal)"},
        {n::Energy, 2900, &namedMetric, "kJ"},
        {n::Energy, 2900, &anonymous, "Calories (kCal)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(n::kNutrientSet[c.nutrient].caption);
        // Dereferencing the context is safe here only because every row points at one of the three
        // contexts above.
        EXPECT_EQ(n::unitLabel(c.nutrient, c.amount, *c.context), c.label);
    }
}

// Each value text shows that nutrient's decimal count: energy 0 (2900.4 → "2900"), carbohydrate 1
// (130.06 → "130.1"), EPA 2 (0.862 → "0.86"), carotenoids 0 (6.5 → "7").
TEST(NutrientLabels, EveryNutrientShowsItsCaptionDecimalsAndReferenceKind) {
    // Each amount equals the reference of a man of 30 where there is one, so a named user's
    // label must read exactly 100% of the right kind; the value text shows the decimals.
    const DietaryReferenceSet refs = adultMale();
    struct Case {
        n::Nutrient nutrient;
        const char* caption;
        double amount;
        const char* value;
        const char* namedLabel;
    };
    const Case cases[] = {
        {n::Energy, "Energy", 2900.4, "2900", "Calories (kCal)"},
        {n::Carbohydrate, "Carbohydrate", 130.06, "130.1", "g"},
        {n::Protein, "Protein", 46.04, "46.0", "g"},
        {n::TotalFat, "Total Fat", 35.05, "35.1", "g"},
        {n::Fiber, "Fiber", 38, "38.0", "g (100% AI)"},
        {n::Sugars, "Sugars", 12.34, "12.3", "g"},
        {n::Water, "Water", 88.88, "88.9", "g"},
        {n::Saturated, "Saturated", 1.25, "1.3", "g"},
        {n::MonoUnsaturated, "Mono-Unsaturated", 2.04, "2.0", "g"},
        {n::PolyUnsaturated, "Poly-Unsaturated", 3.15, "3.2", "g"},
        {n::Cholesterol, "Cholesterol", 215.5, "216", "mg"},
        {n::EPA, "Eicosapentaenoic (EPA)", 0.862, "0.86", "g"},
        {n::DHA, "Docosahexaenoic (DHA)", 1.104, "1.10", "g"},
        {n::AA, "Arachidonic (AA)", 0.005, "0.01", "g"},
        {n::LA, "Linoleic (LA)", 17, "17.00", "g (100% AI)"},
        {n::ALA, "Linolenic (ALA)", 1.6, "1.60", "g (100% AI)"},
        {n::VitaminAIU, "Vitamin A", 3000, "3000", "IU (100% RDA)"},
        {n::VitaminA, "Vitamin A", 900, "900", "mcg (100% RDA)"},
        {n::VitaminC, "Vitamin C", 90, "90.0", "mg (100% RDA)"},
        {n::VitaminE, "Vitamin E", 15, "15.00", "mg (100% RDA)"},
        {n::Thiamin, "Thiamin", 1.2, "1.20", "mg (100% RDA)"},
        {n::Riboflavin, "Riboflavin", 1.3, "1.30", "mg (100% RDA)"},
        {n::Niacin, "Niacin", 16, "16.00", "mg (100% RDA)"},
        {n::VitaminB6, "Vitamin B6", 1.3, "1.30", "mg (100% RDA)"},
        {n::VitaminK, "Vitamin K", 120, "120.0", "mcg (100% AI)"},
        {n::VitaminD, "Vitamin D", 10, "10.0", "mcg (100% AI)"},
        {n::Folate, "Folate", 400, "400", "mcg (100% RDA)"},
        {n::VitaminB12, "Vitamin B12", 2.4, "2.40", "mcg (100% RDA)"},
        {n::PantothenicAcid, "Pantothenic Acid", 5, "5.00", "mg (100% AI)"},
        {n::AlphaCarotene, "Alpha-Carotene", 1854.5, "1855", "mcg"},
        {n::BetaCarotene, "Beta-Carotene", 3415.4, "3415", "mcg"},
        {n::BetaCryptoxanthin, "Beta-Cryptoxanthin", 6.5, "7", "mcg"},
        {n::Lycopene, "Lycopene", 23.2, "23", "mcg"},
        {n::LuteinZeaxanthin, "Lutein + Zeaxanthin", 1538, "1538", "mcg"},
        {n::Sodium, "Sodium", 1500, "1500", "mg (100% AI)"},
        {n::Calcium, "Calcium", 1200, "1200", "mg (100% AI)"},
        {n::Phosphorus, "Phosphorus", 700, "700", "mg (100% RDA)"},
        {n::Magnesium, "Magnesium", 400, "400", "mg (100% RDA)"},
        {n::Potassium, "Potassium", 4700, "4700", "mg (100% AI)"},
        {n::Iron, "Iron", 8, "8.00", "mg (100% RDA)"},
        {n::Zinc, "Zinc", 11, "11.00", "mg (100% RDA)"},
        {n::Copper, "Copper", 0.9, "0.90", "mg (100% RDA)"},
        {n::Selenium, "Selenium", 55, "55.0", "mcg (100% RDA)"},
        {n::Manganese, "Manganese", 2.3, "2.30", "mg (100% AI)"},
    };
    // The table must hold one row per nutrient, so a nutrient added to the set without a row here
    // stops the test.
    ASSERT_EQ(std::size(cases), n::kNutrientCount);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.caption);
        // i is the row position, so this check forces the rows, and the Nutrient values, into the
        // same sequence as kNutrientSet.
        EXPECT_EQ(static_cast<std::size_t>(c.nutrient), i);  // the shared column order
        EXPECT_EQ(n::kNutrientSet[c.nutrient].caption, c.caption);
        EXPECT_EQ(n::valueText(c.nutrient, c.amount, false), c.value);
        // The context is built in place, with metric off and the 30-year-old man's references.
        EXPECT_EQ(n::unitLabel(c.nutrient, c.amount, {false, &refs}), c.namedLabel);
    }
}

TEST(NutrientLabels, ReferenceOfZeroShowsThePlainUnit) {
    // A default-constructed set holds no usable reference. With a reference of zero, no percentage
    // is computed, and the label falls back to the bare unit.
    const DietaryReferenceSet none;  // a profile without a valid gender
    EXPECT_EQ(n::unitLabel(n::Fiber, 9.5, {false, &none}), "g");
}

// Sorting puts equal indices next to each other, so adjacent_find returning end proves that no two
// nutrients share a reference slot. 26 is the number of rows showing a percentage in the table
// above.
TEST(NutrientLabels, EveryReferencedNutrientMapsToItsOwnValue) {
    // Each nutrient with a reference kind must find a reference, and no two share one.
    std::vector<int> seen;
    for (std::size_t i = 0; i < n::kNutrientCount; ++i) {
        const auto idx = n::referenceIndex(static_cast<n::Nutrient>(i));
        EXPECT_EQ(idx.has_value(), n::kNutrientSet[i].reference != n::Reference::None) << n::kNutrientSet[i].caption;
        if (idx) seen.push_back(*idx);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen.size(), 26u);
}

// These amounts sit exactly on a half at their nutrient's decimal count: 12.5 with no decimals,
// and 0.125 and 1.005 with two. 1.005 is stored as a double just below 1.005, yet "1.01" is still
// expected. A metric context without references keeps vitamin E's label at plain "mg".
TEST(NutrientLabels, LinesUseTheNutrientDecimals) {
    n::NutrientValues v;
    v[n::Energy] = 123.456;
    v[n::Carbohydrate] = 12.345;
    v[n::Cholesterol] = 12.5;
    v[n::EPA] = 0.125;
    v[n::VitaminE] = 1.005;
    const auto lines = n::nutrientLines(v, {true, nullptr});
    EXPECT_EQ(lines[n::Energy].value, "519");  // 123.456 × 4.2 = 518.5152
    EXPECT_EQ(lines[n::Energy].label, "kJ");
    EXPECT_EQ(lines[n::Carbohydrate].value, "12.3");
    EXPECT_EQ(lines[n::Cholesterol].value, "13");
    EXPECT_EQ(lines[n::EPA].value, "0.13");
    EXPECT_EQ(lines[n::VitaminE].value, "1.01");
    EXPECT_EQ(lines[n::VitaminE].label, "mg");
}

// ---------------------------------------------------------------- energy ratio

TEST(EnergyRatio, SharesEnergiesAndSliceTexts) {
    n::NutrientValues v;
    v[n::Energy] = 100;
    v[n::Carbohydrate] = 10;
    v[n::Protein] = 5;
    v[n::TotalFat] = 5;
    const auto r = n::energyRatio(v);
    ASSERT_FALSE(r.zero);
    EXPECT_NEAR(r.netCarbPercent, 38.095, 1e-3);
    EXPECT_NEAR(r.proteinPercent, 19.048, 1e-3);
    EXPECT_NEAR(r.fatPercent, 42.857, 1e-3);
    // The three energies add up to the stored energy, not to 4C + 4P + 9F.
    EXPECT_DOUBLE_EQ(r.netCarbKcal + r.proteinKcal + r.fatKcal, 100);

    // Slice texts apply each share to the stored 100 kcal, giving 38, 19 and 43 kCal. In kJ these
    // become 160, 80 and 180: for example, 38.095 × 4.2 = 160.
    const auto imperial = n::ratioSlices(r, false);
    EXPECT_EQ(imperial[0].text, "Net Carb (38 kCal)");
    EXPECT_EQ(imperial[1].text, "Protein (19 kCal)");
    EXPECT_EQ(imperial[2].text, "Fat (43 kCal)");
    EXPECT_DOUBLE_EQ(imperial[2].percent, r.fatPercent);
    const auto metric = n::ratioSlices(r, true);
    EXPECT_EQ(metric[0].text, "Net Carb (160 kJ)");
    EXPECT_EQ(metric[1].text, "Protein (80 kJ)");
    EXPECT_EQ(metric[2].text, "Fat (180 kJ)");

    // A sliver that reads 0 in its unit is not drawn; in the other unit it may show.
    v[n::TotalFat] = 0.02;   // 0.3 kCal of the 100, 1.3 kJ
    const auto sliver = n::energyRatio(v);
    ASSERT_GT(sliver.fatPercent, 0);
    EXPECT_EQ(n::ratioSlices(sliver, false)[2].text, "Fat (0 kCal)");
    EXPECT_EQ(n::ratioSlices(sliver, false)[2].percent, 0);
    EXPECT_EQ(n::ratioSlices(sliver, true)[2].text, "Fat (1 kJ)");
    EXPECT_DOUBLE_EQ(n::ratioSlices(sliver, true)[2].percent, sliver.fatPercent);
}

// 8 g of fiber exceeds 3 g of carbohydrate, so net carbohydrate counts as 0. Protein (9 × 4) and
// fat (4 × 9) are both 36 kcal, half each of 72. The stored 90 kcal does not change the shares.
TEST(EnergyRatio, FiberAboveCarbohydrateLeavesProteinAndFat) {
    n::NutrientValues v;
    v[n::Energy] = 90;
    v[n::Carbohydrate] = 3;
    v[n::Fiber] = 8;
    v[n::Protein] = 9;
    v[n::TotalFat] = 4;
    const auto r = n::energyRatio(v);
    EXPECT_DOUBLE_EQ(r.netCarbPercent, 0);
    EXPECT_DOUBLE_EQ(r.proteinPercent, 36.0 / 72 * 100);
    EXPECT_DOUBLE_EQ(r.fatPercent, 36.0 / 72 * 100);
}

// When nothing is set for the macro-nutrients, the ratio is flagged zero, and all three shares are
// 0.
TEST(EnergyRatio, ZeroMacroNutrients) {
    n::NutrientValues water;
    water[n::Fiber] = 0;
    const auto r = n::energyRatio(water);
    EXPECT_TRUE(r.zero);
    EXPECT_EQ(r.netCarbPercent + r.proteinPercent + r.fatPercent, 0);
    // For a food item the test is made on the values per 100 g.
    n::NutrientValues shown;
    shown[n::Protein] = 1;
    // With two arguments, the zero test uses the second set. Shown values with protein still count
    // as zero when the per-100 g values have none.
    EXPECT_TRUE(n::energyRatio(shown, water).zero);
    EXPECT_FALSE(n::energyRatio(shown, shown).zero);
}

// ---------------------------------------------------------------- reference page

TEST(ReferenceRows, ValuesLabelsAndDecimalsByUnitSystem) {
    // Only the energy row differs between unit systems: 2900 kcal × 4.2 = 12180 kJ. The lambda
    // returns a copy. For a missing key it records a failure and returns an empty row, so the
    // remaining checks still run.
    const auto imperial = n::referenceRows(adultMale(), false);
    const auto metric = n::referenceRows(adultMale(), true);
    ASSERT_EQ(imperial.size(), 30u);
    auto find = [](const std::vector<n::ReferenceRow>& rows, const std::string& key) {
        for (const auto& r : rows)
            if (r.key == key) return r;
        ADD_FAILURE() << key;
        return n::ReferenceRow{};
    };
    struct Case {
        const char* key;
        const char* value;
        const char* label;
    };
    const Case cases[] = {
        {"Carb", "130", "g/day (RDA)"},  {"Fat", "35", "g/day (AMDR)"},    {"Fiber", "38", "g/day (AI)"},
        {"LA", "17.0", "g/day (AI)"},    {"ALA", "1.6", "g/day (AI)"},     {"VitAIU", "3000", "IU/day (RDA)"},
        {"VitE", "15", "mg/day (RDA)"},  {"Thiamin", "1.2", "mg/day (RDA)"}, {"VitB12", "2.4", "mcg/day (RDA)"},
        {"Niacin", "16", "mg/day (RDA)"}, {"VitK", "120", "mcg/day (AI)"},  {"Copper", "0.90", "mg/day (RDA)"},
        {"Manganese", "2.3", "mg/day (AI)"}, {"Selenium", "55", "mcg/day (RDA)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto r = find(imperial, c.key);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.label, c.label);
        EXPECT_EQ(find(metric, c.key).value, c.value);
    }
    EXPECT_EQ(find(imperial, "Energy").value, "2900");
    EXPECT_EQ(find(imperial, "Energy").label, "Calories (kCal)/day (RDA)");
    EXPECT_EQ(find(metric, "Energy").value, "12180");
    EXPECT_EQ(find(metric, "Energy").label, "KJ/day (RDA)");
}

// A title is pushed only when it differs from the last one. A group whose rows were split apart
// would therefore appear twice, and the exact-list match would fail.
TEST(ReferenceRows, GroupsInPageOrder) {
    std::vector<std::string> titles;
    for (const auto& r : n::referenceRows(adultMale(), false)) {
        const std::string t = n::referenceGroupTitle(r.group);
        if (titles.empty() || titles.back() != t) titles.push_back(t);
    }
    EXPECT_THAT(titles, ElementsAre("Energy and Macro-Nutrients:", "Fatty Acids:", "Vitamins:", "Minerals:"));
    EXPECT_STREQ(n::genderText(1), "Male");
    EXPECT_STREQ(n::genderText(2), "Female");
}

// ---------------------------------------------------------------- search

TEST(FoodSearch, UpperCasedSubstring) {
    // Matching is a case-insensitive substring test. Empty text keeps every row. ", r" matches
    // "roasted" and "raw". "peas" matches both "CHICKPEAS" and "Peas". A needle longer than a row
    // never matches.
    const std::vector<std::string> rows = {"Chicken breast, roasted", "CHICKPEAS, canned", "Apples, raw",
                                           "Peas, green", "Soup, chicken noodle"};
    const n::FoodSearch search(rows);
    struct Case {
        const char* text;
        std::vector<std::size_t> kept;
    };
    const Case cases[] = {
        {"chick", {0, 1, 4}}, {"cHiCkP", {1}}, {"", {0, 1, 2, 3, 4}}, {"peas", {1, 3}},
        {", r", {0, 2}},      {"zzz", {}},     {"Soup, chicken noodle!", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(search.matches(c.text), c.kept) << c.text;
        // The static per-row matches must agree with the result of the prebuilt search for every
        // row.
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(n::FoodSearch::matches(rows[i], c.text),
                      std::find(c.kept.begin(), c.kept.end(), i) != c.kept.end())
                << c.text << " / " << rows[i];
    }
}

// The fixed seed makes the rows repeatable. The alphabet mixes upper and lower a, b and c, so case
// folding is always exercised, and words of length 0 give empty rows and empty needles.
TEST(FoodSearch, AgreesWithPlainSubstringTestOnRandomRows) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> letter(0, 5), length(0, 12);
    auto word = [&] {
        std::string s(length(rng), ' ');
        for (auto& c : s) c = "aBcAbC"[letter(rng)];
        return s;
    };
    std::vector<std::string> rows(300);
    for (auto& r : rows) r = word();
    const n::FoodSearch search(rows);
    for (int k = 0; k < 50; ++k) {
        // The needle is at most 3 characters, and can be empty. The expected list is built in row
        // order, so matches must return indices in ascending order.
        const std::string needle = word().substr(0, 3);
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (base::upper(rows[i]).find(base::upper(needle)) != std::string::npos) expected.push_back(i);
        EXPECT_EQ(search.matches(needle), expected) << needle;
    }
}

// ---------------------------------------------------------------- browser rules

TEST(BrowserRules, SelectAndBackCaptionsFollowTheFocus) {
    using F = n::FocusArea;
    // The select caption appears only where there is something to open, and the back caption only
    // where there is a level above. In delete mode on custom items, the back caption is empty.
    struct Case {
        F area;
        bool deleteMode;
        const char* select;
        const char* back;
    };
    const Case cases[] = {
        {F::MainGroups, false, "Go To Picked\nMain Group", ""},
        {F::SubGroups, false, "Go To Picked\nSub Group", "Go Back To\nMain Groups"},
        {F::CustomListEntry, false, "Go To Custom\nFood List", ""},
        {F::FoodItems, false, "", "Go Back To\nSub Groups"},
        {F::CustomItems, false, "", "Go Back To\nMain Groups"},
        {F::CustomItems, true, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(n::selectCaption(c.area), c.select) << static_cast<int>(c.area);
        EXPECT_EQ(n::backCaption(c.area, c.deleteMode), c.back) << static_cast<int>(c.area);
    }
    // The sub-group name is upper-cased inside the title.
    EXPECT_EQ(n::subGroupItemsTitle("Apples, raw"), "Food Items in Food Sub Group APPLES, RAW");
}

// Surrounding spaces are ignored, and the scheme matches without regard to case. A bare scheme, a
// space inside the address, and any scheme other than http or https are refused.
TEST(BrowserRules, OnlyHttpAndHttpsAddressesOpen) {
    const std::pair<const char*, bool> cases[] = {
        {"http://www.ars.usda.gov/nutrientdata", true},
        {"  HTTPS://fdc.nal.usda.gov/  ", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/x", false},
        {"www.example.org", false},
        {"", false},
        {"http://a.org/x y", false},
        {"/usr/bin/xterm", false},
    };
    for (auto [address, ok] : cases) EXPECT_EQ(base::isWebAddress(address), ok) << address;
}

// ---------------------------------------------------------------- reading rows

class FoodRowsTest : public ::testing::Test {
protected:
    // The directory name joins gtest's random seed and the test name, so separate tests get
    // separate directories. Removing it before creating clears leftovers from an earlier run.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("kestrova_nutrition_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// Three rows are inserted out of description order. One description has quotes, and one is only
// spaces. Reading must sort them by description, and the blank row comes first because a space
// sorts before letters.
TEST_F(FoodRowsTest, CustomizedListIsReadInDescriptionOrderWithEveryNutrient) {
    kestrova::test::ScriptedMessages messages;
    const auto path = dir_ / "Test.kvu";
    ASSERT_TRUE(store::createUserFile(path, messages));
    auto db = store::Database::open(path);

    // Each per-100 g column gets its own value, so a column read into the wrong nutrient shows.
    std::string columns = "RecNo, NDB_No, Description, GI, Portion, Portion_g, Composition";
    std::string marks = "?, ?, ?, ?, ?, ?, ?";
    for (const auto& def : n::kNutrientSet) {
        columns += ", " + std::string(def.per100gColumn);
        marks += ", ?";
    }
    // One statement holds seven fixed columns followed by one column per nutrient, in kNutrientSet
    // order.
    const std::string sql = "INSERT INTO UserFoods (" + columns + ") VALUES (" + marks + ")";
    const std::tuple<int, const char*, double> rows[] = {
        {1, "Zucchini \"baby\" raw", 15}, {2, "Apple pie", 0}, {3, "  ", 30}};
    for (auto [recNo, description, gi] : rows) {
        auto st = db.prepare(sql);
        st.bindAll({std::int64_t{recNo}, std::int64_t{0}, std::string(description), gi, std::string("slice"),
                    125.0, "Single Food Item:\n  " + std::string(description) + "\n"});
        // Parameters start at 1, and the first seven are the fixed columns, so nutrient i binds at
        // 8 + i. The value recNo × 100 + i is unique for each row and nutrient.
        for (std::size_t i = 0; i < n::kNutrientCount; ++i) st.bind(8 + static_cast<int>(i), recNo * 100.0 + i);
        st.run();
    }

    const auto items = n::readCustomFoodList(db);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].description, "  ");
    EXPECT_EQ(items[1].description, "Apple pie");
    EXPECT_EQ(items[2].description, "Zucchini \"baby\" raw");
    // A description of only spaces counts as having none.
    EXPECT_FALSE(items[0].hasDescription());
    EXPECT_TRUE(items[1].hasDescription());
    const auto& z = items[2];
    EXPECT_EQ(z.recNo, 1);
    EXPECT_DOUBLE_EQ(z.gi, 15);
    EXPECT_EQ(z.portion.unit, "slice");
    EXPECT_DOUBLE_EQ(z.portion.gramsPerUnit, 125);
    EXPECT_EQ(z.composition, "Single Food Item:\n  Zucchini \"baby\" raw\n");
    for (std::size_t i = 0; i < n::kNutrientCount; ++i)
        EXPECT_DOUBLE_EQ(z.per100g.amount[i], 100.0 + i) << n::kNutrientSet[i].per100gColumn;
}

// The table names its carbohydrate column "carb_100G" and omits most nutrient columns. Columns
// must match by name regardless of case, and a nutrient whose column is missing reads as 0.
TEST_F(FoodRowsTest, FoodTableColumnsMatchWithoutRegardToCase) {
    auto db = store::Database::create(dir_ / "foods.db");
    db.executeScript(
        "CREATE TABLE Foods (NDB_No INTEGER, Subgroup TEXT, Description TEXT, GI FLOAT, Kcal_100g FLOAT, "
        "carb_100G FLOAT, Portion TEXT, Portion_g FLOAT, Credit TEXT);");
    db.execute("INSERT INTO Foods VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {std::int64_t{9003}, std::string("Apples"), std::string("Apples, raw, with skin"), 36.0, 52.0, 13.81,
                std::string("1 cup, quartered or chopped"), 125.0, std::string("USDA")});
    auto st = db.prepare("SELECT * FROM Foods");
    const auto items = n::readFoodItems(st);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].ndbNo, 9003);
    EXPECT_EQ(items[0].subgroup, "Apples");
    EXPECT_EQ(items[0].credit, "USDA");
    EXPECT_DOUBLE_EQ(items[0].per100g[n::Energy], 52);
    EXPECT_DOUBLE_EQ(items[0].per100g[n::Carbohydrate], 13.81);
    EXPECT_DOUBLE_EQ(items[0].per100g[n::Manganese], 0);  // a column the table lacks
    // This table has no Composition column, so the composition stays empty.
    EXPECT_TRUE(items[0].composition.empty());
}
