/*
 * Arithmetic on nutrient values: it scales or adds every amount together with the glycemic load,
 * and derives kJ and ounces from the stored kcal and grams.
 */
#include "nutrition/NutrientValues.h"

#include "base/Numbers.h"
#include "base/Units.h"

namespace kestrova::nutrition {

double NutrientValues::kilojoules() const { return units::kcalToKj(amount[Energy]); }

NutrientValues NutrientValues::scaled(double factor) const {
    NutrientValues out;
    for (std::size_t i = 0; i < kNutrientCount; ++i) out.amount[i] = amount[i] * factor;
    // The glycemic load scales with the amounts, so a factor of 2 doubles it too.
    out.glycemicLoad = glycemicLoad * factor;
    return out;
}

NutrientValues& NutrientValues::operator+=(const NutrientValues& other) {
    for (std::size_t i = 0; i < kNutrientCount; ++i) amount[i] += other.amount[i];
    glycemicLoad += other.glycemicLoad;
    return *this;
}

double PortionQuantity::ounces() const { return units::gramsToOz(grams); }

// A description of spaces only counts as blank.
bool FoodItem::hasDescription() const { return !base::trimmed(description).empty(); }

} // namespace kestrova::nutrition
