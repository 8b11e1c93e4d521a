/*
 * Turns stored nutrient amounts into display text. nutrientLines pairs two texts for every
 * nutrient in set order: valueText, rounded to the nutrient's decimals and in kJ for metric
 * energy, and unitLabel, the unit plus a named user's RDA or AI share. energyRatio splits the
 * energy of net carbohydrate, protein and fat into shares, and ratioSlices turns those shares into
 * labeled chart slices. No state is kept between calls.
 */
#include "nutrition/NutrientDisplay.h"

#include "base/Numbers.h"
#include "base/Units.h"

#include <cmath>

namespace kestrova::nutrition {

using R = DietaryReferenceSet;

const char* energyLabel(bool metric) { return metric ? kEnergyLabelMetric : kEnergyLabelImperial; }

// A nutrient with a reference value maps to the slot of the same name. Any other nutrient gets
// nothing, so unitLabel shows just its unit; Energy, Protein, TotalFat and Carbohydrate are among
// these.
std::optional<R::Index> referenceIndex(Nutrient n) {
    switch (n) {
    case Fiber: return R::Fiber;
    case LA: return R::LA;
    case ALA: return R::ALA;
    case VitaminAIU: return R::VitaminAIU;
    case VitaminA: return R::VitaminA;
    case VitaminC: return R::VitaminC;
    case VitaminE: return R::VitaminE;
    case Thiamin: return R::Thiamin;
    case Riboflavin: return R::Riboflavin;
    case Niacin: return R::Niacin;
    case VitaminB6: return R::VitaminB6;
    case VitaminK: return R::VitaminK;
    case VitaminD: return R::VitaminD;
    case Folate: return R::Folate;
    case VitaminB12: return R::VitaminB12;
    case PantothenicAcid: return R::PantothenicAcid;
    case Sodium: return R::Sodium;
    case Calcium: return R::Calcium;
    case Phosphorus: return R::Phosphorus;
    case Magnesium: return R::Magnesium;
    case Potassium: return R::Potassium;
    case Iron: return R::Iron;
    case Zinc: return R::Zinc;
    case Copper: return R::Copper;
    case Selenium: return R::Selenium;
    case Manganese: return R::Manganese;
    default: return std::nullopt;
    }
}

// The conversion comes before rounding, so the nutrient's decimals apply to the kJ figure.
std::string valueText(Nutrient n, double amount, bool metric) {
    if (n == Energy && metric) amount = units::kcalToKj(amount);
    return base::fixed(amount, kNutrientSet[n].decimals);
}

// Energy returns first with its own label and never gets a percentage. Another nutrient gets one
// only when there is a reference set, a slot for the nutrient and a reference kind other than
// None. For example, unit mg, amount 45 and reference 90 give "mg (50% RDA)".
std::string unitLabel(Nutrient n, double amount, const DisplayContext& context) {
    if (n == Energy) return energyLabel(context.metric);
    const NutrientDef& def = kNutrientSet[n];
    std::string unit(def.unit);
    const auto index = referenceIndex(n);
    if (!context.references || !index || def.reference == Reference::None) return unit;
    const double reference = (*context.references)[*index];
    // Written as !(reference > 0) so that 0, a negative value and NaN all give the plain unit
    // instead of a division.
    if (!(reference > 0)) return unit;
    return unit + " (" + base::fixed(amount / reference * 100, 0) +
           (def.reference == Reference::RDA ? "% RDA)" : "% AI)");
}

std::string glycemicLoadText(double glycemicLoad) { return base::fixed(glycemicLoad, 1); }

std::array<NutrientLine, kNutrientCount> nutrientLines(const NutrientValues& values, const DisplayContext& context) {
    std::array<NutrientLine, kNutrientCount> lines;
    for (std::size_t i = 0; i < kNutrientCount; ++i) {
        const auto n = static_cast<Nutrient>(i);
        lines[i] = {valueText(n, values[n], context.metric), unitLabel(n, values[n], context)};
    }
    return lines;
}

namespace {
// Shares come from energy at 4 kcal per gram of net carbohydrate and protein and 9 per gram of
// fat; testSum only decides whether there is a chart. Example: 10 g, 5 g and 2 g give s = 78, so
// about 51.3%, 25.6% and 23.1%. With 200 kcal stored, the kcal fields are about 102.6, 51.3 and
// 46.2.
EnergyRatio ratioOf(const NutrientValues& shown, double testSum) {
    EnergyRatio r;
    const double nc = shown.netCarbohydrate(), p = shown[Protein], f = shown[TotalFat];
    const double s = 4 * nc + 4 * p + 9 * f;
    // Returning here leaves zero set and notAvailable clear, so the zero text is shown rather than
    // the not-available one.
    if (testSum == 0 || s == 0) return r;
    // Amounts no file of this program holds (infinite, negative, or adding up beyond any
    // number) give no shares to draw.
    if (!std::isfinite(s) || !(s > 0) || nc < 0 || p < 0 || f < 0) {
        r.notAvailable = true;
        return r;
    }
    r.netCarbPercent = 4 * nc / s * 100;
    r.proteinPercent = 4 * p / s * 100;
    r.fatPercent = 9 * f / s * 100;
    const double e = shown[Energy];
    r.netCarbKcal = r.netCarbPercent / 100 * e;
    r.proteinKcal = r.proteinPercent / 100 * e;
    r.fatKcal = r.fatPercent / 100 * e;
    if (!std::isfinite(r.netCarbPercent + r.proteinPercent + r.fatPercent)) {
        r = EnergyRatio{};
        r.notAvailable = true;
        return r;
    }
    r.zero = false;
    return r;
}
double macroSum(const NutrientValues& v) { return v.netCarbohydrate() + v[Protein] + v[TotalFat]; }
} // namespace

EnergyRatio energyRatio(const NutrientValues& shown) { return ratioOf(shown, macroSum(shown)); }

// For a food item the zero test reads the per-100 g amounts, while the shares still come from the
// shown values.
EnergyRatio energyRatio(const NutrientValues& shown, const NutrientValues& per100g) {
    return ratioOf(shown, macroSum(per100g));
}

// Amounts stay in kcal in the ratio, and k converts them only for the legend. A slice whose
// rounded legend reads 0 or -0, such as 0.4 kcal, gets size 0.
std::array<RatioSlice, 3> ratioSlices(const EnergyRatio& r, bool metric) {
    const double k = metric ? units::kKjPerKcal : 1;
    const std::string end = metric ? " kJ)" : " kCal)";
    // A slice whose energy reads 0 has no size: the pie agrees with its legend.
    auto slice = [&](const char* name, double kcal, double percent) {
        const std::string shown = base::fixed(kcal * k, 0);
        // The brackets make a std::string first; name + " (" alone would add two character
        // pointers, which does not compile.
        return RatioSlice{name + (" (" + shown) + end, shown == "0" || shown == "-0" ? 0.0 : percent};
    };
    return {{
        slice("Net Carb", r.netCarbKcal, r.netCarbPercent),
        slice("Protein", r.proteinKcal, r.proteinPercent),
        slice("Fat", r.fatKcal, r.fatPercent),
    }};
}

} // namespace kestrova::nutrition
