#pragma once
// Daily dietary reference values for a gender and age group.

#include <array>
#include <cstddef>

namespace kestrova::nutrition {

struct DietaryReferenceSet {
    // The 31 values in this order; units those of the nutrient set.
    enum Index : std::size_t {
        EnergyKcal, EnergyKj, Carbohydrate, Protein, Fat, Fiber, LA, ALA, VitaminAIU, VitaminA, VitaminC, VitaminE,
        Thiamin, Riboflavin, Niacin, VitaminB6, VitaminK, VitaminD, Folate, VitaminB12, PantothenicAcid, Sodium,
        Calcium, Phosphorus, Magnesium, Potassium, Iron, Zinc, Copper, Selenium, Manganese, Count
    };
    std::array<double, Count> values{};

    double operator[](Index i) const { return values[i]; }
    bool operator==(const DietaryReferenceSet&) const = default;
};

// Fills the set for gender 1 (male) or 2 (female) and an age in years (0 counts as 14 and
// over). Any other gender leaves the set as it was.
void setDietaryReferences(DietaryReferenceSet& set, int gender, int age);

} // namespace kestrova::nutrition
