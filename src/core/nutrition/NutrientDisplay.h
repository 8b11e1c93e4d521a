#pragma once
// How a set of nutrient values is shown: value texts, unit labels with the user's reference
// percentages, the glycemic load and the macro-nutrient energy ratio. Screens and reports
// read the same lines.

#include "nutrition/DietaryReferences.h"
#include "nutrition/NutrientValues.h"

#include <array>
#include <optional>
#include <string>

namespace kestrova::nutrition {

struct DisplayContext {
    bool metric = false;                               // energy in kJ
    const DietaryReferenceSet* references = nullptr;   // set for a named user: labels show percentages
};

inline constexpr const char* kEnergyLabelMetric = "kJ";
inline constexpr const char* kEnergyLabelImperial = "Calories (kCal)";
inline constexpr const char* kGlycemicLoadCaption = "GL*";
inline constexpr const char* kGlycemicLoadNote = "*Glycemic Load";
inline constexpr const char* kEnergyRatioTitle = "Macro-Nutrient Energy Ratio";
inline constexpr const char* kMacroZeroText = "Macro-nutrients zero";
inline constexpr const char* kRatioNotAvailable = "Macro-nutrient energy ratio not available";

const char* energyLabel(bool metric);

// The reference value that a nutrient's percentage is taken against; none for nutrients
// without a reference kind.
std::optional<DietaryReferenceSet::Index> referenceIndex(Nutrient n);

// The amount with the nutrient's decimals; energy (given in kcal) in kJ when metric.
std::string valueText(Nutrient n, double amount, bool metric);
// The plain unit, or for a named user unit + " (" + percentage + "% RDA)" / "% AI)".
// A reference of 0 gives no percentage.
std::string unitLabel(Nutrient n, double amount, const DisplayContext& context);
std::string glycemicLoadText(double glycemicLoad);

struct NutrientLine {
    std::string value;
    std::string label;
};
std::array<NutrientLine, kNutrientCount> nutrientLines(const NutrientValues& values, const DisplayContext& context);

// Shares of net carbohydrate, protein and fat in the energy of the values shown.
struct EnergyRatio {
    bool zero = true;  // net carbohydrate + protein + fat is 0, or notAvailable: no chart
    double netCarbPercent = 0, proteinPercent = 0, fatPercent = 0;
    double netCarbKcal = 0, proteinKcal = 0, fatKcal = 0;  // percentage / 100 × the stored energy
    // The values give no ratio (an amount infinite, negative or too large to add up): no
    // chart, and kRatioNotAvailable instead of the zero text.
    bool notAvailable = false;
};
// Stored portions and totals: the zero test uses the values shown.
EnergyRatio energyRatio(const NutrientValues& shown);
// A food item: the zero test uses its values per 100 g.
EnergyRatio energyRatio(const NutrientValues& shown, const NutrientValues& per100g);

struct RatioSlice {
    std::string text;   // "Net Carb (38 kCal)", or "... kJ)" when metric
    double percent;
};
// Net carbohydrate (lime green), protein (red), fat (yellow), in this order. A slice whose
// energy reads 0 in the legend has the size 0 (it is not drawn).
std::array<RatioSlice, 3> ratioSlices(const EnergyRatio& ratio, bool metric);

} // namespace kestrova::nutrition
