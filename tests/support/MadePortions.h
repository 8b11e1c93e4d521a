#pragma once
// A stored portion with every nutrient filled, for recipes and meal plans made in tests: each
// nutrient grows with the index so that a value printed in the wrong row shows.

#include "nutrition/StoredPortions.h"

#include <string>

namespace kestrova::test {

inline nutrition::StoredPortion madePortion(const std::string& description, double grams) {
    nutrition::StoredPortion p;
    p.description = description;
    for (std::size_t i = 0; i < nutrition::kNutrientCount; ++i) p.values.amount[i] = grams * (0.01 + 0.001 * i);
    p.values[nutrition::Energy] = grams * 1.5;
    p.values.glycemicLoad = grams / 40;
    p.portionUnit = "serving";
    p.units = 2;
    p.grams = grams;
    return p;
}

} // namespace kestrova::test
