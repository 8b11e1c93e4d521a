/*
 * Builds the rows of the daily dietary reference display from a DietaryReferenceSet, with the
 * group titles, the gender text and the explanatory notes. A fixed table gives each row its group,
 * the value it reads, a key, a caption, a unit label and a number of decimals. referenceRows walks
 * that table in order and formats each value. The energy row is the one exception: it switches
 * between kilocalories and kilojoules. Rows arrive already sorted by group, so a caller can start
 * a new section under referenceGroupTitle whenever the group changes.
 */
#include "nutrition/ReferenceDisplay.h"

#include "base/Numbers.h"

namespace kestrova::nutrition {

using R = DietaryReferenceSet;

namespace {
// One display row: the group it belongs to, the reference it reads, its key, its caption, its unit
// label and the decimals of its value. The energy entry has no label because referenceRows
// supplies one.
struct RowDef {
    ReferenceGroup group;
    R::Index index;
    const char* key;
    const char* caption;
    const char* label;
    int decimals;
};

// Vitamin E amounts and references are milligrams, so its label reads "mg/day".
constexpr RowDef kRows[] = {
    {ReferenceGroup::EnergyMacro, R::EnergyKcal, "Energy", "Energy:", nullptr, 0},
    {ReferenceGroup::EnergyMacro, R::Carbohydrate, "Carb", "Carbohydrates:", "g/day (RDA)", 0},
    {ReferenceGroup::EnergyMacro, R::Protein, "Prot", "Protein:", "g/day (RDA)", 0},
    {ReferenceGroup::EnergyMacro, R::Fat, "Fat", "Total Fat:", "g/day (AMDR)", 0},
    {ReferenceGroup::EnergyMacro, R::Fiber, "Fiber", "Dietary Fiber:", "g/day (AI)", 0},
    {ReferenceGroup::FattyAcids, R::LA, "LA", "Linoleic (LA):", "g/day (AI)", 1},
    {ReferenceGroup::FattyAcids, R::ALA, "ALA", "Linolenic (ALA):", "g/day (AI)", 1},
    {ReferenceGroup::Vitamins, R::VitaminAIU, "VitAIU", "Vitamin A (IU):", "IU/day (RDA)", 0},
    {ReferenceGroup::Vitamins, R::VitaminA, "VitA", "Vitamin A:", "mcg/day (RDA)", 0},
    {ReferenceGroup::Vitamins, R::VitaminC, "VitC", "Vitamin C:", "mg/day (RDA)", 0},
    {ReferenceGroup::Vitamins, R::VitaminE, "VitE", "Vitamin E:", "mg/day (RDA)", 0},
    {ReferenceGroup::Vitamins, R::Thiamin, "Thiamin", "Thiamin:", "mg/day (RDA)", 1},
    {ReferenceGroup::Vitamins, R::Riboflavin, "Riboflavin", "Riboflavin:", "mg/day (RDA)", 1},
    {ReferenceGroup::Vitamins, R::Niacin, "Niacin", "Niacin:", "mg/day (RDA)", 0},
    {ReferenceGroup::Vitamins, R::VitaminB6, "VitB6", "Vitamin B6:", "mg/day (RDA)", 1},
    {ReferenceGroup::Vitamins, R::VitaminK, "VitK", "Vitamin K:", "mcg/day (AI)", 0},
    {ReferenceGroup::Vitamins, R::VitaminD, "VitD", "Vitamin D:", "mcg/day (AI)", 0},
    {ReferenceGroup::Vitamins, R::Folate, "Folate", "Folate:", "mcg/day (RDA)", 0},
    {ReferenceGroup::Vitamins, R::VitaminB12, "VitB12", "Vitamin B12:", "mcg/day (RDA)", 1},
    {ReferenceGroup::Vitamins, R::PantothenicAcid, "PantoAcid", "Pantothenic Acid:", "mg/day (AI)", 0},
    {ReferenceGroup::Minerals, R::Sodium, "Sodium", "Sodium:", "mg/day (AI)", 0},
    {ReferenceGroup::Minerals, R::Calcium, "Calcium", "Calcium:", "mg/day (AI)", 0},
    {ReferenceGroup::Minerals, R::Phosphorus, "Phosphorus", "Phosphorus:", "mg/day (RDA)", 0},
    {ReferenceGroup::Minerals, R::Magnesium, "Magnesium", "Magnesium:", "mg/day (RDA)", 0},
    {ReferenceGroup::Minerals, R::Potassium, "Potassium", "Potassium:", "mg/day (AI)", 0},
    {ReferenceGroup::Minerals, R::Iron, "Iron", "Iron:", "mg/day (RDA)", 0},
    {ReferenceGroup::Minerals, R::Zinc, "Zinc", "Zinc:", "mg/day (RDA)", 0},
    {ReferenceGroup::Minerals, R::Copper, "Copper", "Copper:", "mg/day (RDA)", 2},
    {ReferenceGroup::Minerals, R::Selenium, "Selenium", "Selenium:", "mcg/day (RDA)", 0},
    {ReferenceGroup::Minerals, R::Manganese, "Manganese", "Manganese:", "mg/day (AI)", 1},
};
} // namespace

// Each table entry yields exactly one row, in table order, so reserving the table's size is exact.
std::vector<ReferenceRow> referenceRows(const DietaryReferenceSet& refs, bool metric) {
    std::vector<ReferenceRow> rows;
    rows.reserve(std::size(kRows));
    for (const RowDef& d : kRows) {
        // The value is left empty and filled below; a missing label becomes an empty string.
        ReferenceRow row{d.group, d.index, d.key, d.caption, {}, d.label ? d.label : ""};
        // Both the index and the label are replaced for energy, so in metric mode the kJ reference
        // is read and labelled "KJ/day (RDA)".
        if (d.index == R::EnergyKcal) {
            row.index = metric ? R::EnergyKj : R::EnergyKcal;
            row.label = metric ? "KJ/day (RDA)" : "Calories (kCal)/day (RDA)";
        }
        // Reads through row.index rather than d.index, so the energy swap above takes effect;
        // copper's 2 decimals show 0.9 as "0.90".
        row.value = base::fixed(refs[row.index], d.decimals);
        rows.push_back(std::move(row));
    }
    return rows;
}

const char* referenceGroupTitle(ReferenceGroup group) {
    switch (group) {
    case ReferenceGroup::EnergyMacro: return "Energy and Macro-Nutrients:";
    case ReferenceGroup::FattyAcids: return "Fatty Acids:";
    case ReferenceGroup::Vitamins: return "Vitamins:";
    case ReferenceGroup::Minerals: return "Minerals:";
    }
    // Reached only for a value outside the four named groups.
    return "";
}

// 1 gives "Male"; every other value gives "Female".
const char* genderText(int gender) { return gender == 1 ? "Male" : "Female"; }

// The notes text shown beneath the reference rows; its embedded line breaks and indents are part
// of the text as displayed.
const char* const kReferenceNotes =
    "1. The nutrient and energy standards known as Recommended Dietary Allowances (RDA) are in the process of "
    "being revised by the nutrition professional community. The new \n    recommendations are called Dietary "
    "Reference Intakes (DRI) and comprise sets of goals for average daily nutrient and energy intake. These "
    "include the new Recommended \n   Dietary Allowances (RDA) and Adequate Intake (AI).\n\n2. RDA and AI values "
    "are influenced by gender and age, and the values displayed provide for both these user parameters. The "
    "applicable DRI standard (RDA or AI) is shown \n   in brackets after displayed values. In addition, an intake "
    "standard for total fat, called the Acceptable Macro-nutrient Distribution Range (AMDR), is shown for total "
    "fat.\n\nPLEASE NOTE: The displayed DRI values are guidelines for average daily intake over a period of "
    "time, and NOT necessarily requirements for each and every day. \nSee the User Guide (Chapter 12: My "
    "Nutrition) for more information.";

} // namespace kestrova::nutrition
