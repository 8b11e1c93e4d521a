/*
 * Turns a food item's per-100 g values into the values of a chosen quantity, and settles what is
 * typed into the units, grams or ounces inputs. enterQuantity yields a PortionQuantity that
 * computePortion then scales by. hasPortionWeight and quantityOfUnits carry the zero-weight rule
 * that both paths share, so an item without a usable unit weight ends up as one unit of 100 g. The
 * remaining helpers format quantities and unit weights for display.
 */
#include "nutrition/Portion.h"

#include "base/Numbers.h"
#include "base/Units.h"

#include <cmath>

namespace kestrova::nutrition {

namespace {
constexpr double kFallbackGrams = 100;  // the quantity of an item without a portion weight
}

NutrientValues perHundredGrams(const FoodItem& item) {
    NutrientValues v = item.per100g;
    // GI 50 and 20 g net carbohydrate give a glycemic load of 50 / 100 × 20 = 10 per 100 g.
    v.glycemicLoad = item.gi / 100 * v.netCarbohydrate();
    return v;
}

bool hasPortionWeight(const PortionDefinition& portion) {
    // Rejects NaN and infinity as well as zero and negative weights.
    return std::isfinite(portion.gramsPerUnit) && portion.gramsPerUnit > 0;
}

PortionQuantity quantityOfUnits(const PortionDefinition& portion, double units) {
    if (!hasPortionWeight(portion)) return {1, kFallbackGrams};
    return {units, portion.gramsPerUnit * units};
}

PortionNutrients computePortion(const FoodItem& item, const PortionQuantity& quantity) {
    PortionNutrients out;
    out.definition = item.portion;
    out.quantity = quantity;
    out.per100g = perHundredGrams(item);
    // The factor is grams / 100, so 250 g multiplies every per-100 g value by 2.5.
    out.portion = out.per100g.scaled(quantity.grams / 100);
    return out;
}

PortionNutrients computePortion(const FoodItem& item, double units) {
    return computePortion(item, quantityOfUnits(item.portion, units));
}

QuantityEntry enterQuantity(QuantityInput input, std::string_view text, const PortionDefinition& portion) {
    QuantityEntry out;
    auto invalid = [&] {
        out.warning = kInvalidNumberWarning;
        out.refocus = true;
        out.quantity = quantityOfUnits(portion, 1);
        return out;
    };
    const std::optional<double> typed = base::parseDecimal(text);
    // A run of digits too long for a double reads as infinity: no usable quantity either.
    if (!typed || !std::isfinite(*typed)) return invalid();
    const double value = std::fabs(*typed);
    // The zero warning is set here but can still be replaced further down by the invalid-number
    // path.
    const bool zero = value == 0;
    if (zero) out.warning = kZeroQuantityWarning;

    if (!hasPortionWeight(portion)) {
        // Nothing to divide by: keep one portion unit shown per 100 g.
        out.quantity = quantityOfUnits(portion, 1);
        return out;
    }
    switch (input) {
    case QuantityInput::Units:
        out.quantity = quantityOfUnits(portion, zero ? 1 : value);
        break;
    case QuantityInput::Grams:
    case QuantityInput::Ounces: {
        // With a 50 g unit, typing 150 in grams gives 3 units and 150 g; typing 0 takes one unit
        // weight instead, giving 1 unit and 50 g.
        double grams = input == QuantityInput::Grams ? value : units::ozToGrams(value);
        if (zero) grams = portion.gramsPerUnit;
        out.quantity = {grams / portion.gramsPerUnit, grams};
        break;
    }
    }
    // A finite entry can still overflow, for example a huge gram count divided by a tiny unit
    // weight; it then takes the invalid-number path, which replaces any zero warning and asks for
    // refocus.
    if (!std::isfinite(out.quantity.units) || !std::isfinite(out.quantity.grams)) return invalid();
    return out;
}

QuantityTexts quantityTexts(const PortionQuantity& q) {
    return {base::fixed(q.units, 2), base::fixed(q.grams, 0), base::fixed(q.ounces(), 2)};
}

UnitWeightTexts unitWeightTexts(const PortionDefinition& portion) {
    const double g = portion.gramsPerUnit;
    std::string grams = base::fixed(g, 0);
    if (g > 0 && g < 1) {
        // A unit under a gram (a teaspoon of a dried herb) would read "0g": keep its decimals.
        grams = base::fixed(g, 2);
        while (grams.back() == '0') grams.pop_back();
        // 0.5 becomes "0.50" and then "0.5"; 0.001 becomes "0.00", then "0." and finally "0".
        if (grams.back() == '.') grams.pop_back();
    }
    return {grams, base::fixed(units::gramsToOz(g), 2)};
}

std::string portionUnitLine(const PortionDefinition& portion) {
    const auto w = unitWeightTexts(portion);
    return "Portion Unit for this Food Item: " + portion.unit + "  (" + w.grams + "g / " + w.ounces + " oz. per " +
           portion.unit + ")";
}

} // namespace kestrova::nutrition
