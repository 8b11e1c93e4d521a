#pragma once
// Energy spent on an activity: the table's kJ per kg of body weight per 10 minutes, scaled by
// the user's weight and the chosen duration. Nothing is written.

#include "base/MessageCatalogue.h"
#include "base/FoodCatalogue.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class FoodDatabase; }

namespace kestrova::utilities {

inline constexpr const char* kUtilitiesDatabaseCorrupted = base::text::kScreenOpenFailure.english;
inline constexpr const char* kEnergyTableError = base::text::kEnergyTableError.english;
inline constexpr const char* kEnergyWeightZeroWarning = base::text::kEnergyWeightZeroWarning.english;

// The categories of the energy table, in the order of their buttons.
enum class EnergyCategory { Sedentary = 1, Work = 2, Sports = 3 };
inline constexpr std::array<EnergyCategory, 3> kEnergyCategories{EnergyCategory::Sedentary, EnergyCategory::Work,
                                                                 EnergyCategory::Sports};

struct Duration {
    int factor;               // multiples of the table's 10 minutes
    const char* caption;      // the button
    const char* timeCaption;  // beside the result
};
inline constexpr std::array<Duration, 4> kDurations{{
    {1, "10 Minutes", "per 10 minutes"},
    {2, "20 Minutes", "per 20 minutes"},
    {3, "30 Minutes", "per 30 minutes"},
    {6, "60 Minutes", "per hour"},
}};

// kJ = factor × kJ/kg/10 min × weight in kg (always kg, whatever the unit setting).
double energyKj(double kjPerKgPer10Min, double weightKg, int factor);
// The result as shown: whole kJ (metric) or whole kcal, kcal = kJ / 4.2 (imperial).
std::string energyText(double kj, bool metric);
// "kJ" or "Calories (kCal)".
const char* energyUnitCaption(bool metric);

// The profile weight as the calculators show it: one decimal, kg or lbs.
std::string weightText(double weightKg, bool metric);
const char* weightUnit(bool metric);

// One activity of the energy expenditure table.
using EnergyActivity = base::EnergyActivity;

// The activities of a category in list order. A food database that is missing or cannot be
// read gives the energy table's error and nothing.
std::optional<std::vector<EnergyActivity>> energyActivities(store::FoodDatabase* fdb, EnergyCategory category,
                                                                   base::Messages& messages);

} // namespace kestrova::utilities
