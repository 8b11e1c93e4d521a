#pragma once
// Foods made in tests: a stored portion with every nutrient filled, for recipes and meal plans
// (each nutrient grows with the index so that a value printed in the wrong row shows), and
// numbered foods for a customized food list long enough for several pages.

#include "nutrition/CustomFoods.h"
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

// "Food number 100" onwards, each with its own energy and macro-nutrients.
inline nutrition::CaptureRecord madeFood(int i) {
    nutrition::CaptureRecord r;
    r.description = "Food number " + std::to_string(100 + i);
    r.per100g[nutrition::Energy] = 100 + i;
    r.per100g[nutrition::Carbohydrate] = 10 + i % 7;
    r.per100g[nutrition::Protein] = 3 + i % 5;
    r.per100g[nutrition::TotalFat] = 1 + i % 3;
    r.gi = 50;
    r.portionUnit = "cup";
    r.gramsPerUnit = 120;
    r.composition = nutrition::singleItemComposition(r.description);
    return r;
}

} // namespace kestrova::test
