#pragma once
// The printed nutrient section shared by every report that prints nutrients, the ratio pies,
// and the weight texts of stored portions.

#include "history/IntakeHistory.h"
#include "nutrition/NutrientDisplay.h"
#include "reports/Report.h"
#include "reports/ReportUser.h"

#include <string>

namespace kestrova::reports {

using nutrition::Nutrient;
using nutrition::NutrientValues;

inline constexpr const char* kEnergyNutritionInfo = "Energy and Nutrition Information:";
inline constexpr const char* kRatioCaption = "Macro-Nutrient Energy Ratio:";
inline constexpr const char* kNotSpecified = "Not specified";

// The caption a report prints for a nutrient ("Dietary Fiber:", "Docohexaenoic (DHA):").
const char* printCaption(Nutrient n);

// A nutrient's value as the screens show it: the number with the nutrient's decimals, a blank
// and the unit with the user's reference percentage ("2.5 g (10% AI)", "250 Calories (kCal)").
std::string nutrientText(Nutrient n, double amount, const ReportUser& user);

struct NutrientBlockCaptions {
    const char* macroGroup = "Energy and Macro-Nutrients:";
    const char* energy = "Energy:";
    const char* ratio = kRatioCaption;
    const char* zeroRatio = nutrition::kMacroZeroText;
};

// Two columns. Left: "Energy and Macro-Nutrients:" (energy, carbohydrates, protein, total fat,
// dietary fiber, total sugars, water, glycemic load), then "Vitamins:". Right: "Fatty Acids:",
// the ratio pie, then "Minerals:". Vitamins and minerals are left out for a user who shows
// macro-nutrients only.
Block nutrientBlock(const NutrientValues& values, const nutrition::EnergyRatio& ratio, const ReportUser& user,
                    const NutrientBlockCaptions& captions = {});

// The pie of an energy ratio: "Net Carb (38 kCal)", ... or `zeroText` when the ratio is zero.
Pie ratioPie(const nutrition::EnergyRatio& ratio, bool metric, std::string caption = kRatioCaption,
             std::string zeroText = nutrition::kMacroZeroText);
// The pie of the profile's target ratio: "Net Carb", "Protein", "Fat" by the target shares, or
// `emptyText` without a target ratio.
Pie targetRatioPie(const history::IntakeTargets& targets, std::string caption, std::string emptyText = kNotSpecified);

// "450g / 15.87 oz." (item lines) and "450 g / 15.87 oz." (totals): grams with 0 decimals,
// ounces with 2.
std::string weightText(double grams);
std::string spacedWeightText(double grams);

} // namespace kestrova::reports
