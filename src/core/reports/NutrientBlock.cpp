/*
 * Lays out the printed nutrient panel, along with the captions, value texts, ratio pies and weight
 * texts that the reports use. nutrientBlock fills two columns. The left column holds energy and
 * the macro-nutrients with the glycemic load, plus vitamins unless the user is limited to
 * macro-nutrients. The right column holds fatty acids, the energy ratio pie and, under the same
 * condition, minerals. Every value prints through nutrientText, so its unit follows the user's
 * metric setting and display context.
 */
#include "reports/NutrientBlock.h"

#include "base/Numbers.h"
#include "base/Units.h"

#include <array>

namespace kestrova::reports {

namespace nu = nutrition;
using enum nutrition::Nutrient;

namespace {
// A fixed list of nutrients printed under one subheading. Each group function builds its list
// once, on first use.
struct PrintGroup {
    const char* title;
    std::vector<Nutrient> nutrients;
};

const PrintGroup& macroGroup() {
    static const PrintGroup g{"Energy and Macro-Nutrients:", {Energy, Carbohydrate, Protein, TotalFat, Fiber, Sugars, Water}};
    return g;
}
const PrintGroup& vitaminGroup() {
    static const PrintGroup g{"Vitamins:",
                              {VitaminAIU, VitaminA, VitaminC, VitaminE, Thiamin, Riboflavin, Niacin, VitaminB6,
                               VitaminK, VitaminD, Folate, VitaminB12, PantothenicAcid, AlphaCarotene, BetaCarotene,
                               BetaCryptoxanthin, Lycopene, LuteinZeaxanthin}};
    return g;
}
const PrintGroup& fattyAcidGroup() {
    static const PrintGroup g{"Fatty Acids:",
                              {Saturated, MonoUnsaturated, PolyUnsaturated, Cholesterol, EPA, DHA, AA, LA, ALA}};
    return g;
}
const PrintGroup& mineralGroup() {
    static const PrintGroup g{"Minerals:",
                              {Sodium, Calcium, Phosphorus, Magnesium, Potassium, Iron, Zinc, Copper, Selenium, Manganese}};
    return g;
}
} // namespace

// Indexed by the nutrient's enumeration value, so the entries must stay in the enumeration's order
// and number kNutrientCount.
const char* printCaption(Nutrient n) {
    static constexpr std::array<const char*, nu::kNutrientCount> kCaptions{
        "Energy:", "Carbohydrates:", "Protein:", "Total Fat:", "Dietary Fiber:", "Total Sugars:", "Water:",
        "Saturated:", "Mono-Unsaturated:", "Poly-Unsaturated:", "Cholesterol:", "Eicosapentaenoic (EPA):",
        "Docohexaenoic (DHA):", "Arachidonic (AA):", "Linoleic (LA):", "Linolenic (ALA):", "Vitamin A (IU):",
        "Vitamin A:", "Vitamin C:", "Vitamin E:", "Thiamin:", "Riboflavin:", "Niacin:", "Vitamin B6:", "Vitamin K:",
        "Vitamin D:", "Folate:", "Vitamin B12:", "Pantothenic Acid:", "Alpha-Carotene:", "Beta-Carotene:",
        "Beta-Cryptoxanthin:", "Lycopene:", "Lutein + Zeaxanthin:", "Sodium:", "Calcium:", "Phosphorus:",
        "Magnesium:", "Potassium:", "Iron:", "Zinc:", "Copper:", "Selenium:", "Manganese:"};
    return kCaptions[n];
}

std::string nutrientText(Nutrient n, double amount, const ReportUser& user) {
    // The unit label is chosen from the amount as well as the nutrient.
    return nu::valueText(n, amount, user.metric) + " " + nu::unitLabel(n, amount, user.displayContext());
}

Block nutrientBlock(const NutrientValues& values, const nu::EnergyRatio& ratio, const ReportUser& user,
                    const NutrientBlockCaptions& captions) {
    Block b;
    b.columns.resize(2);
    b.columns[0].reserve(30);
    b.columns[1].reserve(24);
    // Each group prints its title as a subheading, then one indented field per nutrient. Energy
    // takes the caller's caption instead of the table's.
    auto group = [&](const PrintGroup& g, std::size_t column) {
        b.text(g.title, TextStyle::Subheading, 0, column);
        for (Nutrient n : g.nutrients)
            b.field(n == Energy ? captions.energy : printCaption(n), nutrientText(n, values[n], user),
                    StatusColour::None, 1, column);
    };
    // The macro list is reused under the caller's group title, for example "Macro-Nutrients:" in
    // the average report.
    group({captions.macroGroup, macroGroup().nutrients}, 0);
    b.field("Glycemic Load:", nu::glycemicLoadText(values.glycemicLoad), StatusColour::None, 1, 0);
    if (!user.macroOnly()) group(vitaminGroup(), 0);
    group(fattyAcidGroup(), 1);
    b.add(ratioPie(ratio, user.metric, captions.ratio, captions.zeroRatio), 1);
    if (!user.macroOnly()) group(mineralGroup(), 1);
    return b;
}

Pie ratioPie(const nu::EnergyRatio& ratio, bool metric, std::string caption, std::string zeroText) {
    Pie p{std::move(caption), {}, std::move(zeroText)};
    // A zero ratio gives a pie without slices, so only its caption and zero text remain;
    // targetRatioPie does the same for an empty target pie.
    if (ratio.zero) return p;
    for (const auto& s : nu::ratioSlices(ratio, metric)) p.slices.push_back({s.text, s.percent});
    return p;
}

Pie targetRatioPie(const history::IntakeTargets& targets, std::string caption, std::string emptyText) {
    Pie p{std::move(caption), {}, std::move(emptyText)};
    const auto pie = history::targetPie(targets);
    if (pie.empty) return p;
    for (const auto& s : pie.slices) p.slices.push_back({s.text, s.percent});
    return p;
}

std::string weightText(double grams) {
    return base::fixed(grams, 0) + "g / " + base::fixed(units::gramsToOz(grams), 2) + " oz.";
}

// Differs from weightText only by the blank before "g".
std::string spacedWeightText(double grams) {
    return base::fixed(grams, 0) + " g / " + base::fixed(units::gramsToOz(grams), 2) + " oz.";
}

} // namespace kestrova::reports
