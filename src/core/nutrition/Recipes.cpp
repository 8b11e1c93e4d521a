/*
 * Reads and edits one recipe kept in UserRecipeName and UserFoodComposition, and turns a whole
 * recipe into a composite food item. Every database step catches its own exceptions, logs the
 * cause, warns through Messages and returns false or nothing, so callers only test the result.
 * saveComposite chains the rest: it checks the inputs, takes recipeTotals, reads the ingredients
 * by RecNo for the composition text, then builds the item with compositeItem and appends it to
 * UserFoods inside a transaction. Deletions ask first and count a refusal as a plain false.
 */
#include "nutrition/Recipes.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/Units.h"
#include "store/Database.h"

#include <cmath>

namespace kestrova::nutrition {

std::optional<RecipeDetails> openRecipe(store::Database& db, std::string_view nameIn, base::Messages& messages) {
    try {
        auto st = db.prepare("SELECT * FROM UserRecipeName WHERE RecipeNo = ?");
        st.bind(1, base::trimmed(nameIn));
        // A missing recipe is thrown on purpose, so it takes the same warning path as a database
        // failure.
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
    // RecNo is taken before the transaction; failing to get it and failing to insert give
    // different warnings.
    std::int64_t recNo = 0;
    try {
        recNo = db.nextRecNo("UserFoodComposition");
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kRecipeRecordsWarning);
        return false;
    }
    try {
        store::Transaction tx(db);
        insertPortion(db, PortionTable::RecipeIngredients, recNo, portion, recipe);
        // The commit is reached only when insertPortion returns without throwing.
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kRecipeAddFailure);
        return false;
    }
    // Reported only after a successful commit.
    messages.inform(base::text::kIngredientAdded);
    return true;
}

bool deleteIngredient(store::Database& db, std::string_view recipe, std::int64_t recNo, base::Messages& messages) {
    if (!messages.ask(base::Message(base::text::kRemoveIngredientQuestion, {{"recipe", std::string(recipe)}})))
        return false;
    try {
        // The recipe name also limits the match, so a RecNo belonging to another recipe deletes
        // nothing; that still returns true.
        db.execute("DELETE FROM UserFoodComposition WHERE RecNo = ? AND RecipeNo = ?", {recNo, std::string(recipe)});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kDeleteIngredientWarning);
        return false;
    }
    return true;
}

bool deleteAllIngredients(store::Database& db, std::string_view recipe, base::Messages& messages) {
    if (!messages.ask(base::Message(base::text::kRemoveIngredientsQuestion, {{"recipe", std::string(recipe)}})))
        return false;
    try {
        db.execute("DELETE FROM UserFoodComposition WHERE RecipeNo = ?", {std::string(recipe)});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kDeleteIngredientsWarning);
        return false;
    }
    return true;
}

std::optional<PortionTotals> recipeTotals(store::Database& db, std::string_view recipe, base::Messages& messages) {
    try {
        // The same totals query used for other portion tables, filtered here to this recipe's
        // rows.
        auto st = db.prepare(totalsStatement(PortionTable::RecipeIngredients, "RecipeNo = ?"));
        st.bind(1, recipe);
        return readTotals(st);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kCombineFailure);
        return std::nullopt;
    }
}

std::string recipeTotalsHeading(std::string_view name) { return "RECIPE:\n" + base::upper(name); }

// ---------------------------------------------------------------- composite food item

std::optional<double> compositeGramsEntry(std::string_view text) {
    const auto v = base::parseDecimal(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    // The fraction is dropped before the sign: "-12.7" gives 12.
    return std::fabs(std::trunc(*v));
}

std::optional<double> compositeOuncesEntry(std::string_view text) {
    const auto v = base::parseDecimal(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    // Keeps the fraction, so 1.5 oz stays 1.5 oz before conversion.
    return units::ozToGrams(std::fabs(*v));
}

std::optional<std::pair<base::Message, int>> checkComposite(const CompositeInput& input) {
    std::vector<base::Message> lines;
    int focus = -1;
    // Collects every problem rather than stopping at the first; focus keeps the first failing
    // input in check order.
    auto problem = [&](bool bad, const base::MessageTemplate& line, int at) {
        if (!bad) return;
        lines.emplace_back(line);
        if (focus < 0) focus = at;
    };
    problem(base::trimmed(input.description).empty(), base::text::kDescriptionEmptyLine, 0);
    problem(base::trimmed(input.portionUnit).empty(), base::text::kPortionUnitEmptyLine, 1);
    // Written as a negated comparison so NaN counts as a problem too; an empty unit and 0 g give
    // two lines with focus 1.
    problem(!(input.grams > 0), base::text::kPortionWeightZeroLine, 2);
    if (focus < 0) return std::nullopt;
    return std::pair{base::Message(base::text::kCompositeRefusal).arg("reasons", std::move(lines)), focus};
}

std::string compositeComposition(double w, double t, const std::vector<StoredPortion>& ingredients) {
    std::string text = "Composite Food Item: \nPortion Unit Weight = " + base::fixed(w, 0) + "g / " +
                       base::fixed(units::gramsToOz(w), 1) + " oz. " + "containing: " + "\n";
    for (const auto& i : ingredients) {
        // An ingredient of 200 g in an 800 g recipe with a 100 g portion unit gets 200 / 800 × 100
        // = 25 g.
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
    // 40 g of protein in an 800 g recipe gives 40 / 800 × 100 = 5 g per 100 g; this divides by
    // totals.grams, which saveComposite checks first.
    for (std::size_t i = 0; i < kNutrientCount; ++i)
        item.per100g.amount[i] = totals.values.amount[i] / totals.grams * 100;
    // The entered weight becomes the weight of one portion unit of the new item.
    item.portion = {base::trimmed(input.portionUnit), input.grams};
    item.composition = compositeComposition(input.grams, totals.grams, ingredients);
    return item;
}

bool saveComposite(store::Database& db, std::string_view recipe, const CompositeInput& input,
                   base::Messages& messages) {
    // Input problems are refused before any database access.
    if (auto problem = checkComposite(input)) {
        messages.warn(problem->first);
        return false;
    }
    const auto totals = recipeTotals(db, recipe, messages);
    // recipeTotals has already warned, so no second warning is given.
    if (!totals) return false;
    std::vector<StoredPortion> ingredients;
    try {
        // Read by RecNo, unlike the description order of recipeIngredients, so the composition
        // text lists ingredients in the order they were added.
        auto st = db.prepare(
            "SELECT RecNo, Description, PortionSize_g FROM  UserFoodComposition WHERE RecipeNo = ? ORDER BY RecNo");
        st.bind(1, recipe);
        ingredients = readPortions(st);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kRecipeIngredientsAccessWarning);
        return false;
    }
    // A recipe without weight has no values per 100 g.
    if (!(totals->grams > 0) || !std::isfinite(totals->grams)) {
        // Zero, negative, NaN and infinite weights are all refused here, before compositeItem
        // divides by them.
        messages.warn(base::text::kSaveRecipeWarning);
        return false;
    }
    CaptureRecord r = captureOf(compositeItem(*totals, input, ingredients));
    r.ndbNo = 0;  // a food of the user's own
    try {
        store::Transaction tx(db);
        // Appending inside a transaction leaves UserFoods unchanged if the append throws before
        // commit.
        appendFood(db, r);
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kSaveRecipeWarning);
        return false;
    }
    messages.inform(kRecipeSavedAsComposite);
    return true;
}

} // namespace kestrova::nutrition
