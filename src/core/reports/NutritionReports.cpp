/*
 * Builds the nutrition print reports as Report values made of header lines and blocks. Each public
 * builder starts from nutritionReport (kind, title and the "For:" line), adds header lines, then
 * appends blocks through the shared helpers: itemLines for stored portions, and totalsBlock or
 * itemReportBody, which hand the values and an energy ratio to nutrientBlock. Builders that read
 * the database do every read before creating the report and return nullopt as soon as one read
 * gives nothing, with the messages object passed to each reader. The food list instead catches the
 * read's exception itself, logs it and warns.
 */
#include "reports/NutritionReports.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Units.h"
#include "nutrition/FoodRows.h"
#include "nutrition/Portion.h"
#include "nutrition/Recipes.h"
#include "nutrition/ReferenceDisplay.h"
#include "reports/NutrientBlock.h"
#include "store/Database.h"

#include <array>
#include <cmath>

namespace kestrova::reports {

namespace nu = nutrition;
using enum nutrition::Nutrient;

namespace {

// Shorthand for fields that need no status colour, so that an indent and a column can still be
// passed after it.
constexpr auto kNone = StatusColour::None;

// Sets only the kind, the title and the "For:" line; header lines and blocks are left for the
// calling builder to add.
Report nutritionReport(ReportKind kind, const char* title, const ReportUser& user) {
    Report r;
    r.kind = kind;
    r.title = {title};
    r.forLine = forLine(user.name);
    return r;
}

// The text becomes a header caption with an empty value; reportTexts drops the blank value.
void headerLine(Report& r, std::string text) { r.header.push_back({std::move(text), {}}); }

// "05 Sep 2011" of a dated plan; nothing for an undated one.
void planDateLine(Report& r, const nu::PlanDetails& plan) {
    // std::floor drops any fractional part of the stored date before it is formatted as a day.
    if (plan.dated) headerLine(r, "Meal Plan Date: " + base::formatDay(std::floor(plan.date), base::DateStyle::DayMonYear));
}

// "1.50 x cup = 150 g / 5.29 oz." of a stored portion.
std::string storedQuantity(const nu::StoredPortion& p) {
    // The trailing blank is part of the text; callers put it after "Ingredient Quantity: " or
    // "Meal Item Quantity: ".
    return base::fixed(p.units, 2) + " x " + p.portionUnit + " = " + base::fixed(p.grams, 0) + " g / " +
           base::fixed(units::gramsToOz(p.grams), 2) + " oz. ";
}

// The lines of a recipe ingredient, meal item or plan item.
void itemLines(Report& r, const nu::StoredPortion& p) {
    // Each item gets a block of its own: the description in strong style at indent 1, with both
    // quantity fields at indent 2 beneath it.
    Block& b = r.block();
    b.text(p.description, TextStyle::Strong, 1);
    b.field("Quantity by Portion Unit:", base::fixed(p.units, 2) + " x " + p.portionUnit, kNone, 2);
    b.field("Quantity by Weight:", weightText(p.grams), kNone, 2);
}

// A heading that stays with the block after it.
void heading(Report& r, std::string text, TextStyle style = TextStyle::Heading) {
    // The style defaults to Heading; the plan report passes Subheading for the meal names.
    r.block(true).text(std::move(text), style);
}

void instructionsBlock(Report& r, const char* caption, const std::string& instructions) {
    Block& b = r.block();
    b.text(caption, TextStyle::Heading);
    // The caption is written even when the trimmed instructions are empty, so the heading always
    // prints, with nothing under it in that case.
    if (const auto t = base::trimmed(instructions); !t.empty()) b.text(t, TextStyle::Note, 1);
}

// The totals of a recipe, meal or plan: the heading, the weight and the nutrient section.
void totalsBlock(Report& r, const char* headingText, const char* weightCaption, const std::string& weight,
                 const nu::PortionTotals& totals, const ReportUser& user) {
    // The heading and weight share a keep-with-next block so they stay with the nutrient section
    // pushed right after; the energy ratio is recomputed from the totals' values alone.
    Block& head = r.block(true);
    head.text(headingText, TextStyle::Heading);
    head.field(weightCaption, weight, kNone, 1);
    r.blocks.push_back(nutrientBlock(totals.values, nu::energyRatio(totals.values), user));
}

void itemReportBody(Report& r, std::string quantityLine, const NutrientValues& values, const nu::EnergyRatio& ratio,
                    const ReportUser& user) {
    // The nutrient block is built whole by nutrientBlock and appended directly, rather than opened
    // with r.block().
    r.block().text(std::move(quantityLine));
    r.blocks.push_back(nutrientBlock(values, ratio, user));
}

} // namespace

std::string mealOnPlanTitle(const nu::Meal& meal, std::string_view plan) {
    return base::upper(meal.name) + " on " + base::upper(plan);
}

std::string mealOfPlanTitle(const nu::Meal& meal, std::string_view plan) {
    return base::upper(meal.name) + " of " + base::upper(plan);
}

// Unlike stored portions, the shown item's ratio is computed from both its portion values and its
// per-100 g values.
Report foodItemReport(const nu::FoodItem& item, const nu::PortionNutrients& shown, nu::ListSource source,
                      bool showingIngredients, const ReportUser& user) {
    Report r = nutritionReport(ReportKind::FoodItem, "FOOD ITEM DETAILS", user);
    headerLine(r, base::upper(item.description));
    headerLine(r, kEnergyNutritionInfo);
    // quantityTexts gives the units, grams and ounces already formatted; the two blanks after the
    // colon are part of the printed line.
    const auto q = nu::quantityTexts(shown.quantity);
    Block& portion = r.block();
    portion.text(nu::portionUnitLine(item.portion));
    portion.text("Food Quantity Selected:  " + q.units + " x " + item.portion.unit + " = " + q.grams + " g / " +
                 q.ounces + " oz.");
    r.blocks.push_back(nutrientBlock(shown.portion, nu::energyRatio(shown.portion, shown.per100g), user));
    if (showingIngredients) {
        Block& b = r.block();
        b.text("Food Item Constituents:", TextStyle::Heading);
        // An item from the customized list prints its composition as a note. A database item
        // prints "Single Food Item:" followed by its own description, indented by two blanks.
        if (source == nu::ListSource::CustomList) {
            b.text(item.composition, TextStyle::Note, 1);
        } else {
            b.text("Single Food Item:", TextStyle::Body, 1);
            b.text("  " + item.description, TextStyle::Body, 1);
        }
    }
    return r;
}

std::optional<Report> foodListReport(store::Database& db, bool showingIngredients, const ReportUser& user,
                                     base::Messages& messages) {
    // Any exception from the read is logged and turned into the custom list failure warning, and
    // no report is made.
    std::vector<nu::FoodItem> items;
    try {
        // However long a text of the list is, no more of it is read than the report prints.
        items = nu::readCustomFoodListShown(db, base::kListTextCharacters, kNoteCharacters);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(nu::kCustomListFailure);
        return std::nullopt;
    }
    Report r = nutritionReport(ReportKind::FoodList, "CUSTOMIZED FOOD LIST", user);
    headerLine(r, "Food Items in this Customized Food List:");
    for (const auto& item : items) {
        // One portion unit, as the browser shows an item first (a unit of no weight: 100 g).
        const auto p = nu::computePortion(item, 1.0);
        Block& b = r.block();
        // Two columns: the fields and constituents go to column 0 by default, while the ratio pie
        // is added to column 1.
        b.columns.resize(2);
        b.field("Food Item:", item.description);
        b.field("Portion Unit:", item.portion.unit);
        b.field("Portion Weight:", weightText(p.quantity.grams));
        for (const Nutrient n : {Energy, Carbohydrate, Protein, TotalFat})
            b.field(printCaption(n), nutrientText(n, p.portion[n], user));
        b.field("Glycemic Load:", nu::glycemicLoadText(p.portion.glycemicLoad));
        b.add(ratioPie(nu::energyRatio(p.portion, p.per100g), user.metric), 1);
        if (showingIngredients) {
            b.text("Food Item Constituents:", TextStyle::Subheading);
            b.text(item.composition, TextStyle::Note, 1);
        }
    }
    return r;
}

Report recipeIngredientReport(std::string_view recipe, const nu::StoredPortion& ingredient, const ReportUser& user) {
    Report r = nutritionReport(ReportKind::RecipeIngredient, "RECIPE INGREDIENT DETAILS", user);
    headerLine(r, "Recipe: " + base::upper(recipe));
    headerLine(r, base::upper(ingredient.description));
    headerLine(r, kEnergyNutritionInfo);
    // The ratio comes from the stored values only, since a stored portion carries no per-100 g
    // values here.
    itemReportBody(r, "Ingredient Quantity: " + storedQuantity(ingredient), ingredient.values,
                   nu::energyRatio(ingredient.values), user);
    return r;
}

std::optional<Report> mealItemReport(store::Database& db, std::string_view plan, const nu::Meal& meal,
                                     const nu::StoredPortion& item, const ReportUser& user, base::Messages& messages) {
    // The plan is opened only for its date line; if it cannot be read, no report is made.
    const auto details = nu::openPlan(db, plan, messages);
    if (!details) return std::nullopt;
    Report r = nutritionReport(ReportKind::MealItem, "DAILY MEAL PLAN: MEAL ITEM DETAILS", user);
    headerLine(r, mealOnPlanTitle(meal, plan));
    headerLine(r, base::upper(item.description));
    headerLine(r, kEnergyNutritionInfo);
    planDateLine(r, *details);
    itemReportBody(r, "Meal Item Quantity: " + storedQuantity(item), item.values, nu::energyRatio(item.values), user);
    return r;
}

Report dietaryAllowancesReport(int gender, int age, const ReportUser& user) {
    Report r = nutritionReport(ReportKind::DietaryAllowances, "RECOMMENDED DIETARY ALLOWANCES FOR NUTRIENTS", user);
    // The date comes from user.today, not from any plan.
    r.header.push_back({"Date:", base::formatDate(user.today, base::DateStyle::DayMonYear)});
    Block& who = r.block();
    who.text("Values For:", TextStyle::Heading);
    who.field("Name:", user.name, kNone, 1);
    who.field("Gender:", nu::genderText(gender), kNone, 1);
    who.field("Age:", std::to_string(age) + " years", kNone, 1);

    heading(r, nu::kReferenceHeading);
    Block& values = r.block();
    values.columns.resize(2);
    // Vitamins fill the right column; the other groups the left.
    std::optional<nu::ReferenceGroup> group;
    for (const auto& row : nu::referenceRows(user.references, user.metric)) {
        const std::size_t column = row.group == nu::ReferenceGroup::Vitamins ? 1 : 0;
        if (group != row.group) {
            group = row.group;
            values.text(nu::referenceGroupTitle(row.group), TextStyle::Subheading, 0, column);
        }
        // The value and its label are joined by a blank, at indent 1 in the row's column.
        values.field(row.caption, row.value + " " + row.label, kNone, 1, column);
    }
    Block& notes = r.block();
    // Each note is a Note text, so Block::add limits it to kNoteCharacters rather than the list
    // length.
    for (const char* note : kDietaryAllowanceNotes) notes.text(note, TextStyle::Note);
    return r;
}

std::optional<Report> recipeReport(store::Database& db, std::string_view recipe, const std::string& instructions,
                                   const ReportUser& user, base::Messages& messages) {
    // Ingredients are read first, then totals; a failure of either returns nullopt before any
    // report exists.
    const auto ingredients = nu::recipeIngredients(db, recipe, messages);
    if (!ingredients) return std::nullopt;
    const auto totals = nu::recipeTotals(db, recipe, messages);
    if (!totals) return std::nullopt;
    Report r = nutritionReport(ReportKind::Recipe, "RECIPE", user);
    headerLine(r, "Recipe: " + base::upper(recipe));
    headerLine(r, kEnergyNutritionInfo);
    heading(r, "Recipe Ingredients:");
    for (const auto& i : *ingredients) itemLines(r, i);
    instructionsBlock(r, "Recipe Instructions:", instructions);
    // The heading keeps its trailing blank; the recipe weight uses the spaced form ("450 g").
    totalsBlock(r, "TOTAL ENERGY AND NUTRIENTS FOR RECIPE: ", "Total Recipe Quantity by Weight:",
                spacedWeightText(totals->grams), *totals, user);
    return r;
}

std::optional<Report> mealReport(store::Database& db, std::string_view plan, const nu::Meal& meal,
                                 const ReportUser& user, base::Messages& messages) {
    // Three reads in order, the plan for its date, then the items, then the totals; any failure
    // aborts the report.
    const auto details = nu::openPlan(db, plan, messages);
    if (!details) return std::nullopt;
    const auto items = nu::mealItems(db, plan, meal.code, messages);
    if (!items) return std::nullopt;
    const auto totals = nu::mealTotals(db, plan, meal.code, messages);
    if (!totals) return std::nullopt;
    Report r = nutritionReport(ReportKind::Meal, "DAILY MEAL PLAN: MEAL DETAILS", user);
    headerLine(r, mealOfPlanTitle(meal, plan));
    headerLine(r, kEnergyNutritionInfo);
    planDateLine(r, *details);
    heading(r, "MEAL ITEMS IN " + base::upper(meal.name) + ":");
    for (const auto& i : *items) itemLines(r, i);
    totalsBlock(r, "TOTAL ENERGY AND NUTRIENTS FOR MEAL:", "Total Meal Quantity:", spacedWeightText(totals->grams),
                *totals, user);
    return r;
}

std::optional<Report> mealPlanReport(store::Database& db, std::string_view plan, const std::string& instructions,
                                     PlanForm form, const ReportUser& user, base::Messages& messages) {
    const auto details = nu::openPlan(db, plan, messages);
    if (!details) return std::nullopt;
    // Both arrays are indexed by meal position in kMeals. mealTotals is value-initialised, so in
    // the short form it keeps those values and is never printed.
    std::array<std::vector<nu::StoredPortion>, nu::kMeals.size()> items;
    std::array<nu::PortionTotals, nu::kMeals.size()> mealTotals{};
    std::optional<nu::PortionTotals> planTotals;
    // Every meal is read before the report is built, so one failing meal gives no report at all.
    for (std::size_t m = 0; m < nu::kMeals.size(); ++m) {
        auto rows = nu::mealItems(db, plan, nu::kMeals[m].code, messages);
        if (!rows) return std::nullopt;
        items[m] = std::move(*rows);
        if (form == PlanForm::Full) {
            auto t = nu::mealTotals(db, plan, nu::kMeals[m].code, messages);
            if (!t) return std::nullopt;
            mealTotals[m] = *t;
        }
    }
    // Plan totals are read only for the full form; the assignment inside the condition yields
    // nullopt on failure, which returns.
    if (form == PlanForm::Full && !(planTotals = nu::dayTotals(db, plan, messages))) return std::nullopt;

    Report r = nutritionReport(ReportKind::MealPlan, "DAILY MEAL PLAN", user);
    headerLine(r, base::upper(plan));
    // The short form prints "Meal Items Listing:" in place of the nutrition line.
    headerLine(r, form == PlanForm::Full ? kEnergyNutritionInfo : "Meal Items Listing:");
    planDateLine(r, *details);
    heading(r, "MEAL ITEMS BY MEAL:");
    for (std::size_t m = 0; m < nu::kMeals.size(); ++m) {
        // Meals without items are left out of the listing, but the totals section below gives
        // every meal a block.
        if (items[m].empty()) continue;
        heading(r, std::string(nu::kMeals[m].name) + ":", TextStyle::Subheading);
        for (const auto& i : items[m]) itemLines(r, i);
    }
    if (form == PlanForm::Full) {
        heading(r, "TOTAL ENERGY AND MACRO-NUTRIENTS FOR MEALS:");
        for (std::size_t m = 0; m < nu::kMeals.size(); ++m) {
            const std::string meal = base::upper(nu::kMeals[m].name);
            const auto& t = mealTotals[m];
            Block& b = r.block();
            b.columns.resize(2);
            // The left column takes 60% of the width, the pie column 40%.
            b.shares = {0.6, 0.4};
            b.text("Total Energy and Macro-Nutrients for " + meal + ":", TextStyle::Subheading);
            // A zero weight is taken to mean the meal has no items: the block prints "No meal item
            // entries in" and the meal name, plus a pie built from a default ratio, and skips the
            // nutrient lines.
            if (t.grams == 0) {
                b.field("Total Meal Quantity:", "No meal item entries in " + meal, kNone, 1);
                b.add(ratioPie(nu::EnergyRatio{}, user.metric), 1);
                continue;
            }
            b.field("Total Meal Quantity:", weightText(t.grams), kNone, 1);
            // These values carry no reference percentage: valueText formats the number, followed
            // by the energy label for the metric setting, or "g" for the macro-nutrients.
            for (const Nutrient n : {Energy, Carbohydrate, Protein, TotalFat})
                b.field(printCaption(n), nu::valueText(n, t.values[n], user.metric) + " " +
                                             (n == Energy ? nu::energyLabel(user.metric) : "g"),
                        kNone, 1);
            b.field("Glycemic Load:", nu::glycemicLoadText(t.values.glycemicLoad), kNone, 1);
            b.add(ratioPie(nu::energyRatio(t.values), user.metric), 1);
        }
        // The plan total uses the unspaced weight ("450g") unlike the recipe and meal totals.
        // planTotals is set here, because in the full form a failed read already returned.
        totalsBlock(r, "TOTAL ENERGY AND NUTRIENTS FOR MEAL PLAN: ", "Total Meal Plan Quantity:",
                    weightText(planTotals->grams), *planTotals, user);
    }
    // The instructions come last in both forms.
    instructionsBlock(r, "Meal Plan Instructions:", instructions);
    return r;
}

} // namespace kestrova::reports
