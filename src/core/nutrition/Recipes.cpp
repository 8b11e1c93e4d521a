#include "nutrition/Recipes.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/Units.h"
#include "store/Database.h"

#include <cmath>

namespace kestrova::nutrition {

namespace {
constexpr const char* kAddFailure =
    "Could not write food item in the recipe table - \nThis is not a usual error and could indicate a variety\nof "
    "problems ranging from space on your hard disk or user \npermissions in your operating system.\nPlease rectify "
    "any external problems and try running\nKestrova again.";
}

std::optional<RecipeDetails> openRecipe(store::Database& db, std::string_view nameIn, base::Messages& messages) {
    try {
        auto st = db.prepare("SELECT * FROM UserRecipeName WHERE RecipeNo = ?");
        st.bind(1, base::trimmed(nameIn));
        if (!st.step()) throw store::DbError("no such recipe");
        return RecipeDetails{st.text("RecipeNo"), st.text("RecipeMethod")};
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kRecipeAccessFailure);
        return std::nullopt;
    }
}

std::optional<std::vector<StoredPortion>> recipeIngredients(store::Database& db, std::string_view name,
                                                            base::Messages& messages) {
    try {
        auto st = db.prepare("SELECT * FROM  UserFoodComposition WHERE RecipeNo = ? ORDER BY Description");
        st.bind(1, name);
        return readPortions(st);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kRecipeIngredientsFailure);
        return std::nullopt;
    }
}

std::string recipeEmptyText(std::string_view name) { return "No entries in  " + base::upper(name); }

bool addIngredient(store::Database& db, std::string_view recipe, const StoredPortion& portion,
                   base::Messages& messages) {
    std::int64_t recNo = 0;
    try {
        recNo = db.nextRecNo("UserFoodComposition");
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn("Could not open recipe records. ");
        return false;
    }
    try {
        store::Transaction tx(db);
        insertPortion(db, PortionTable::RecipeIngredients, recNo, portion, recipe);
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kAddFailure);
        return false;
    }
    messages.inform("Currently selected food item \nadded to recipe.");
    return true;
}

bool deleteIngredient(store::Database& db, std::string_view recipe, std::int64_t recNo, base::Messages& messages) {
    if (!messages.ask("The currently selected ingredient will be\nremoved from " + std::string(recipe) + "." + "\n" +
                      "\n" + "Are you sure you want to do this?"))
        return false;
    try {
        db.execute("DELETE FROM UserFoodComposition WHERE RecNo = ? AND RecipeNo = ?", {recNo, std::string(recipe)});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn("Could not delete the ingredient.\nThe user file could be read-only - \n(Maybe copied from CD?).");
        return false;
    }
    return true;
}

bool deleteAllIngredients(store::Database& db, std::string_view recipe, base::Messages& messages) {
    if (!messages.ask("All ingredients will be removed\nfrom " + std::string(recipe) + "." + "\n" + "\n" +
                      "Are you sure you want to do this?"))
        return false;
    try {
        db.execute("DELETE FROM UserFoodComposition WHERE RecipeNo = ?", {std::string(recipe)});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(
            "Could not delete the ingredients.\nThe user file could be read-only - \n(Maybe copied from CD?).");
        return false;
    }
    return true;
}

std::optional<PortionTotals> recipeTotals(store::Database& db, std::string_view recipe, base::Messages& messages) {
    try {
        auto st = db.prepare(totalsStatement(PortionTable::RecipeIngredients, "RecipeNo = ?"));
        st.bind(1, recipe);
        return readTotals(st);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn("Could not combine the food items.");
        return std::nullopt;
    }
}

std::string recipeTotalsHeading(std::string_view name) { return "RECIPE:\n" + base::upper(name); }

// ---------------------------------------------------------------- composite food item

std::optional<double> compositeGramsEntry(std::string_view text) {
    const auto v = base::parseDecimal(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return std::fabs(std::trunc(*v));
}

std::optional<double> compositeOuncesEntry(std::string_view text) {
    const auto v = base::parseDecimal(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return units::ozToGrams(std::fabs(*v));
}

std::optional<std::pair<std::string, int>> checkComposite(const CompositeInput& input) {
    std::string lines;
    int focus = -1;
    auto problem = [&](bool bad, const char* line, int at) {
        if (!bad) return;
        lines += line;
        if (focus < 0) focus = at;
    };
    problem(base::trimmed(input.description).empty(), "--- Food Description cannot be empty\n", 0);
    problem(base::trimmed(input.portionUnit).empty(), "--- Portion Unit cannot be empty\n", 1);
    problem(!(input.grams > 0), "--- Portion Weight cannot be zero\n", 2);
    if (focus < 0) return std::nullopt;
    return std::pair{"This entry cannot be saved because:\n\n" + lines + "\n" + "\n" +
                         "Please enter the appropriate information.",
                     focus};
}

std::string compositeComposition(double w, double t, const std::vector<StoredPortion>& ingredients) {
    std::string text = "Composite Food Item: \nPortion Unit Weight = " + base::fixed(w, 0) + "g / " +
                       base::fixed(units::gramsToOz(w), 1) + " oz. " + "containing: " + "\n";
    for (const auto& i : ingredients) {
        const double share = i.grams / t * w;
        text += "  " + i.description + "\n" + std::string(9, ' ') + base::fixed(share, 0) + "g / " +
                base::fixed(units::gramsToOz(share), 1) + " oz. per portion unit " + "\n";
    }
    return text;
}

FoodItem compositeItem(const PortionTotals& totals, const CompositeInput& input,
                       const std::vector<StoredPortion>& ingredients) {
    FoodItem item;
    item.ndbNo = 0;
    item.description = base::trimmed(input.description);
    const double netCarb = totals.values[Carbohydrate] - totals.values[Fiber];
    // Meat and oil have no net carbohydrate and so no glycemic index.
    // Summed carbohydrate less summed fiber leaves rounding noise (0.3 - (0.1 + 0.2)) where
    // there is none; dividing by it would give an absurd GI.
    item.gi = std::fabs(netCarb) > 1e-9 ? totals.values.glycemicLoad * 100 / std::fabs(netCarb) : 0;
    for (std::size_t i = 0; i < kNutrientCount; ++i)
        item.per100g.amount[i] = totals.values.amount[i] / totals.grams * 100;
    item.portion = {base::trimmed(input.portionUnit), input.grams};
    item.composition = compositeComposition(input.grams, totals.grams, ingredients);
    return item;
}

bool saveComposite(store::Database& db, std::string_view recipe, const CompositeInput& input,
                   base::Messages& messages) {
    if (auto problem = checkComposite(input)) {
        messages.warn(problem->first);
        return false;
    }
    const auto totals = recipeTotals(db, recipe, messages);
    if (!totals) return false;
    std::vector<StoredPortion> ingredients;
    try {
        auto st = db.prepare(
            "SELECT RecNo, Description, PortionSize_g FROM  UserFoodComposition WHERE RecipeNo = ? ORDER BY RecNo");
        st.bind(1, recipe);
        ingredients = readPortions(st);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn("Could not access the recipe ingredients.");
        return false;
    }
    // A recipe without weight has no values per 100 g.
    if (!(totals->grams > 0) || !std::isfinite(totals->grams)) {
        messages.warn("Could not save recipe. ");
        return false;
    }
    CaptureRecord r = captureOf(compositeItem(*totals, input, ingredients));
    r.ndbNo = 0;  // a food of the user's own
    try {
        store::Transaction tx(db);
        appendFood(db, r);
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn("Could not save recipe. ");
        return false;
    }
    messages.inform(kRecipeSavedAsComposite);
    return true;
}

} // namespace kestrova::nutrition
