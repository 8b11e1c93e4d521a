/*
 * Describes each of the 44 nutrients once, in a constant table indexed by the Nutrient
 * enumerators: its caption, the two column names its values are stored under, its unit, its
 * decimals and which kind of reference value applies. Code holding a Nutrient reads that
 * nutrient's row as kNutrientSet[n], so the enumerator order and the row order of the table must
 * stay the same.
 */
#pragma once
// The fixed, ordered list of the 44 nutrients every table and screen shares.

#include <array>
#include <cstddef>
#include <string_view>

namespace kestrova::base {

// Which kind of reference value a nutrient is measured against; None where the table gives it
// none, as for Energy or Cholesterol.
enum class Reference { None, RDA, AI };

// One row of kNutrientSet; every text member is a view of a string literal, so a whole row can be
// built at compile time and owns no memory.
struct NutrientDef {
    std::string_view caption;      // shown caption
    // Name of the column holding the amount per 100 g, e.g. "Prot_100g" for Protein.
    std::string_view per100gColumn;
    // Name of the column holding the amount in a portion, e.g. "Prot_g"; its suffix need not match
    // unit, as Vitamin E's "VitE_mcg" with unit "mg" shows.
    std::string_view portionColumn;
    std::string_view unit;         // "g", "mg", "mcg", "IU"; energy is labelled by unit system
    // Digits after the point for this nutrient; the table uses only 0, 1 or 2.
    int decimals;
    Reference reference;
};

// Must equal both the number of Nutrient enumerators and the number of table rows. With fewer rows
// the std::array still compiles, and each missing row is left with empty views, zero decimals and
// Reference::None; with more rows it fails to compile.
inline constexpr std::size_t kNutrientCount = 44;

// Index of each nutrient in the set (and in NutrientValues).
enum Nutrient : std::size_t {
    // The values run from Energy = 0 to Manganese = 43 in table order, so inserting or moving a
    // name shifts every later index and every array indexed by it.
    Energy, Carbohydrate, Protein, TotalFat, Fiber, Sugars, Water, Saturated, MonoUnsaturated, PolyUnsaturated,
    // VitaminAIU (16) and VitaminA (17) share the caption "Vitamin A" and differ only in their
    // columns and unit ("IU" against "mcg").
    Cholesterol, EPA, DHA, AA, LA, ALA, VitaminAIU, VitaminA, VitaminC, VitaminE, Thiamin, Riboflavin, Niacin,
    VitaminB6, VitaminK, VitaminD, Folate, VitaminB12, PantothenicAcid, AlphaCarotene, BetaCarotene,
    BetaCryptoxanthin, Lycopene, LuteinZeaxanthin, Sodium, Calcium, Phosphorus, Magnesium, Potassium, Iron, Zinc,
    Copper, Selenium, Manganese
};

// Vitamin E amounts are milligrams (the reference values are milligram figures), so the unit
// shown is "mg" although the stored column names keep their historical "_mcg" suffix.
inline constexpr std::array<NutrientDef, kNutrientCount> kNutrientSet{{
    {"Energy", "KCal_100g", "Kcal", "kcal", 0, Reference::None},
    {"Carbohydrate", "Carb_100g", "Carb_g", "g", 1, Reference::None},
    {"Protein", "Prot_100g", "Prot_g", "g", 1, Reference::None},
    {"Total Fat", "Fat_100g", "Fat_g", "g", 1, Reference::None},
    {"Fiber", "Fiber_100g", "Fiber_g", "g", 1, Reference::AI},
    {"Sugars", "Sugar_100g", "Sugar_g", "g", 1, Reference::None},
    {"Water", "Water_100g", "Water_g", "g", 1, Reference::None},
    {"Saturated", "SatFat_100g", "SatFat_g", "g", 1, Reference::None},
    {"Mono-Unsaturated", "MonoUnsatFat_100g", "MonoUnsatFat_g", "g", 1, Reference::None},
    {"Poly-Unsaturated", "PolyUnsatFat_100g", "PolyUnsatFat_g", "g", 1, Reference::None},
    {"Cholesterol", "Chol_100g", "Chol_mg", "mg", 0, Reference::None},
    {"Eicosapentaenoic (EPA)", "EPA_100g", "EPA_g", "g", 2, Reference::None},
    {"Docosahexaenoic (DHA)", "DHA_100g", "DHA_g", "g", 2, Reference::None},
    {"Arachidonic (AA)", "AA_100g", "AA_g", "g", 2, Reference::None},
    {"Linoleic (LA)", "LA_100g", "LA_g", "g", 2, Reference::AI},
    {"Linolenic (ALA)", "ALA_100g", "ALA_g", "g", 2, Reference::AI},
    {"Vitamin A", "VitAIU_100g", "VitAIU_IU", "IU", 0, Reference::RDA},
    {"Vitamin A", "VitA_100g", "VitA_mcg", "mcg", 0, Reference::RDA},
    {"Vitamin C", "VitC_100g", "VitC_mg", "mg", 1, Reference::RDA},
    {"Vitamin E", "VitE_100g", "VitE_mcg", "mg", 2, Reference::RDA},
    {"Thiamin", "Thiamin_100g", "Thiamin_mg", "mg", 2, Reference::RDA},
    {"Riboflavin", "Riboflavin_100g", "Riboflavin_mg", "mg", 2, Reference::RDA},
    {"Niacin", "Niacin_100g", "Niacin_mg", "mg", 2, Reference::RDA},
    {"Vitamin B6", "VitB6_100g", "VitB6_mg", "mg", 2, Reference::RDA},
    {"Vitamin K", "VitK_100g", "VitK_mcg", "mcg", 1, Reference::AI},
    {"Vitamin D", "VitD_100g", "VitD_mcg", "mcg", 1, Reference::AI},
    {"Folate", "Folate_100g", "Folate_mcg", "mcg", 0, Reference::RDA},
    {"Vitamin B12", "VitB12_100g", "VitB12_mcg", "mcg", 2, Reference::RDA},
    {"Pantothenic Acid", "PantoAcid_100g", "PantoAcid_mg", "mg", 2, Reference::AI},
    {"Alpha-Carotene", "ACarot_100g", "ACarot_mcg", "mcg", 0, Reference::None},
    {"Beta-Carotene", "BCarot_100g", "BCarot_mcg", "mcg", 0, Reference::None},
    {"Beta-Cryptoxanthin", "BCrypto_100g", "BCrypto_mcg", "mcg", 0, Reference::None},
    {"Lycopene", "Lycopene_100g", "Lycopene_mcg", "mcg", 0, Reference::None},
    {"Lutein + Zeaxanthin", "LutZea_100g", "LutZea_mcg", "mcg", 0, Reference::None},
    {"Sodium", "Sodium_100g", "Sodium_mg", "mg", 0, Reference::AI},
    {"Calcium", "Calcium_100g", "Calcium_mg", "mg", 0, Reference::AI},
    {"Phosphorus", "Phosphorus_100g", "Phosphorus_mg", "mg", 0, Reference::RDA},
    {"Magnesium", "Magnesium_100g", "Magnesium_mg", "mg", 0, Reference::RDA},
    {"Potassium", "Potassium_100g", "Potassium_mg", "mg", 0, Reference::AI},
    {"Iron", "Iron_100g", "Iron_mg", "mg", 2, Reference::RDA},
    {"Zinc", "Zinc_100g", "Zinc_mg", "mg", 2, Reference::RDA},
    {"Copper", "Copper_100g", "Copper_mg", "mg", 2, Reference::RDA},
    {"Selenium", "Selenium_100g", "Selenium_mcg", "mcg", 1, Reference::RDA},
    {"Manganese", "Manganese_100g", "Manganese_mg", "mg", 2, Reference::AI},
}};

// The glycemic load column of the portion tables.
inline constexpr std::string_view kGlycemicLoadColumn = "GL_g";

} // namespace kestrova::base
