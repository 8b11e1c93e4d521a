#pragma once
// One amount per nutrient plus the glycemic load, the portion definition of a food item
// and a chosen quantity of it.

#include "base/NutrientSet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace kestrova::nutrition {

// The nutrient set is shared with the storage layer; nutrition code names it as its own.
using base::kNutrientCount;
using base::kNutrientSet;
using base::Nutrient;
using base::NutrientDef;
using base::Reference;
using enum base::Nutrient;

// Amounts either per 100 g or per portion, in the units of the nutrient set (energy in kcal).
struct NutrientValues {
    std::array<double, kNutrientCount> amount{};
    double glycemicLoad = 0;

    double& operator[](Nutrient n) { return amount[n]; }
    double operator[](Nutrient n) const { return amount[n]; }

    // Carbohydrate less fiber, never below 0. Computed, never stored.
    double netCarbohydrate() const { return std::max(0.0, amount[Carbohydrate] - amount[Fiber]); }
    // Only kcal is stored; kJ is always derived.
    double kilojoules() const;

    // Every amount and the glycemic load multiplied by factor.
    NutrientValues scaled(double factor) const;
    NutrientValues& operator+=(const NutrientValues& other);
    bool operator==(const NutrientValues&) const = default;
};

struct PortionDefinition {
    std::string unit;          // e.g. "cup", "slice"
    double gramsPerUnit = 0;   // Portion_g
};

struct PortionQuantity {
    double units = 1;
    double grams = 0;
    double ounces() const;
};

// A food item as read from a food table of the food database or from UserFoods.
struct FoodItem {
    std::int64_t recNo = 0;   // UserFoods only
    std::int64_t ndbNo = 0;
    std::string subgroup;     // food database only
    std::string description;
    double gi = 0;
    NutrientValues per100g;   // glycemicLoad left 0; see perHundredGrams()
    PortionDefinition portion;
    std::string credit;       // key into ZCredit (food database)
    std::string composition;  // UserFoods only

    // Item buttons act only on an item whose description is not blank.
    bool hasDescription() const;
};

} // namespace kestrova::nutrition
