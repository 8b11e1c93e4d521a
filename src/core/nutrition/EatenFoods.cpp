/*
 * Lists the user's recent and frequent foods straight from the intake rows, both through one query
 * read newest first, and finds a listed food again in a FoodCatalogue. recentlyEaten keeps the
 * first row of each description, while oftenEaten counts the rows per description and orders by
 * that count. sourceOf and lastQuantity then map a listed food onto a catalogue food and its
 * current units.
 */
#include "nutrition/EatenFoods.h"

#include "store/Database.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kestrova::nutrition {

namespace {

EatenFood eatenOf(const store::Statement& st) {
    EatenFood f;
    f.description = st.text(0);
    f.portionUnit = st.text(1);
    f.units = st.real(2);
    f.grams = st.real(3);
    f.kcal = st.real(4);
    return f;
}

// RecNo DESC puts the later recording of the same date first.
constexpr const char* kNewestFirst =
    "SELECT Description, Portion, PortionSize, PortionSize_g, Kcal FROM UserIntakeTracking "
    "WHERE LoginDate >= ? AND LoginDate < ? ORDER BY LoginDate DESC, RecNo DESC";

} // namespace

std::vector<EatenFood> recentlyEaten(store::Database& db, int today, std::size_t limit) {
    store::Statement st = db.prepare(kNewestFirst);
    st.bind(1, -HUGE_VAL).bind(2, static_cast<double>(today) + 1);
    std::vector<EatenFood> out;
    std::unordered_map<std::string, bool> seen;
    while (out.size() < limit && st.step()) {
        // The first row of a description is its newest, so later rows of it are skipped, and the
        // loop ends as soon as `limit` foods are found.
        if (!seen.emplace(st.text(0), true).second) continue;
        out.push_back(eatenOf(st));
    }
    return out;
}

std::vector<EatenFood> oftenEaten(store::Database& db, int today, int days, std::size_t limit) {
    store::Statement st = db.prepare(kNewestFirst);
    // Example: today 100 with days 90 covers dates 11 to 100.
    st.bind(1, static_cast<double>(today - days + 1)).bind(2, static_cast<double>(today) + 1);
    std::vector<EatenFood> foods;   // in the order last eaten
    std::unordered_map<std::string, std::size_t> at;
    while (st.step()) {
        const auto [it, added] = at.emplace(st.text(0), foods.size());
        if (added) foods.push_back(eatenOf(st));
        ++foods[it->second].count;
    }
    std::stable_sort(foods.begin(), foods.end(), [](const EatenFood& a, const EatenFood& b) { return a.count > b.count; });
    if (foods.size() > limit) foods.resize(limit);
    return foods;
}

const PlacedFood* sourceOf(const EatenFood& food, const FoodCatalogue& catalogue) {
    const auto candidates = catalogue.named(food.description);
    if (candidates.empty()) return nullptr;
    if (food.grams > 0) {
        // Example: 150 kcal over 60 g is 2.5 kcal per gram, which matches a food of 250 kcal per
        // 100 g.
        const double perGram = food.kcal / food.grams;
        for (const PlacedFood* c : candidates)
            if (std::abs(c->item.per100g[Energy] / 100 - perGram) <= 1e-6 * std::max(1.0, std::abs(perGram))) return c;
    }
    return candidates.front();
}

PortionQuantity lastQuantity(const EatenFood& eaten, const FoodItem& food) {
    if (eaten.grams <= 0) return quantityOfUnits(food.portion, eaten.units > 0 ? eaten.units : 1);
    // A food without a portion weight is always one unit of 100 g.
    if (!hasPortionWeight(food.portion)) return quantityOfUnits(food.portion, 1);
    // Example: 150 g of a food with 50 g per unit gives 3 units.
    return {eaten.grams / food.portion.gramsPerUnit, eaten.grams};
}

} // namespace kestrova::nutrition
