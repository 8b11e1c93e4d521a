/*
 * Gathers every pickable food into a FoodCatalogue of two Parts, with the customized foods first
 * and then the food database's. Database foods are read table by table in placingOrder, with each
 * nonzero NDB number kept only at its first group, and are then sorted by folded description. Each
 * Part builds its word search and a byte-order index of descriptions for named().
 * DatabaseFoodsReader holds its open statement and group position between readFor calls, so
 * reading can be split into timed slices. namedFoods places foods the same way but queries only
 * the given descriptions.
 */
#include "nutrition/FoodCatalogue.h"

#include "nutrition/Browser.h"
#include "nutrition/FoodRows.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"

#include <algorithm>
#include <optional>
#include <set>

namespace kestrova::nutrition {

// Customized foods and foods without a sub group show only the list name.
std::string placeText(const PlacedFood& food) {
    if (food.custom || food.item.subgroup.empty()) return food.listName;
    return food.listName + " - " + food.item.subgroup;
}

namespace {

using Group = std::pair<std::string, std::string_view>;   // main group name, table

// The tables of the edition's main groups, each once: the groups of one kind of food first
// ("1_" lists run across them), so that a food in both is placed where its kind is.
std::vector<Group> placingOrder(store::FoodDatabase& fdb, int edition) {
    std::vector<Group> groups;
    std::set<std::string_view> tables;
    // A group with no table for the edition is skipped, and so is one whose table an earlier group
    // already listed.
    for (const auto& g : fdb.mainGroups(edition))
        if (const auto table = store::foodTableFor(g.name, edition); table && tables.insert(*table).second)
            groups.emplace_back(g.name, *table);
    // Tables not starting with "1_" move ahead; the partition is stable, so each half keeps the
    // order that mainGroups gave.
    std::stable_partition(groups.begin(), groups.end(), [](const Group& g) { return !g.second.starts_with("1_"); });
    return groups;
}

// A food already placed by its number is not placed again.
bool placeOnce(std::set<std::int64_t>& numbers, const FoodItem& item) {
    // Number 0 is never tracked, so such items are always placed; otherwise only the first
    // insertion of a number succeeds, and the earliest group in placing order wins.
    return item.ndbNo == 0 || numbers.insert(item.ndbNo).second;
}

} // namespace

// ---------------------------------------------------------------- the catalogue

FoodCatalogue::Part::Part(std::vector<PlacedFood> placed, std::vector<std::string> folded) : foods(std::move(placed)) {
    // Folded texts are taken only when there is one per food; otherwise the search is built from
    // the plain descriptions.
    if (folded.size() == foods.size()) {
        search.assignFolded(std::move(folded));
    } else {
        std::vector<std::string> descriptions;
        descriptions.reserve(foods.size());
        for (const auto& f : foods) descriptions.push_back(f.item.description);
        search.assign(descriptions);
    }
    byDescription.resize(foods.size());
    for (std::size_t i = 0; i < foods.size(); ++i) byDescription[i] = i;
    // Sorts in exact std::string order, not folded order, and stably, so equal descriptions keep
    // their foods order; named() binary-searches this index with the same comparison.
    std::stable_sort(byDescription.begin(), byDescription.end(), [this](std::size_t a, std::size_t b) {
        return foods[a].item.description < foods[b].item.description;
    });
}

FoodCatalogue::FoodCatalogue(std::vector<PlacedFood> custom, std::vector<PlacedFood> database)
    : FoodCatalogue(std::move(custom), std::make_shared<const Part>(std::move(database))) {}

// A null database part becomes an empty one, so size, at and matches need no null checks.
FoodCatalogue::FoodCatalogue(std::vector<PlacedFood> custom, std::shared_ptr<const Part> database)
    : custom_(std::make_shared<const Part>(std::move(custom))),
      database_(database ? std::move(database) : std::make_shared<const Part>()) {}

const PlacedFood& FoodCatalogue::at(std::size_t position) const {
    const std::size_t customCount = custom_->foods.size();
    // Positions below the customized count index that part, and the rest index the database part
    // offset by that count; the caller keeps the position below size().
    return position < customCount ? custom_->foods[position] : database_->foods[position - customCount];
}

std::vector<std::size_t> FoodCatalogue::matches(std::string_view searchText) const {
    std::vector<std::size_t> out = custom_->search.matches(searchText);
    const std::size_t offset = custom_->foods.size();
    // Database matches are shifted by the customized count, so every result is a position for
    // at().
    for (const std::size_t i : database_->search.matches(searchText)) out.push_back(offset + i);
    return out;
}

std::vector<const PlacedFood*> FoodCatalogue::named(std::string_view description) const {
    std::vector<const PlacedFood*> out;
    for (const Part* part : {custom_.get(), database_.get()}) {
        const auto& order = part->byDescription;
        auto lo = std::lower_bound(order.begin(), order.end(), description, [part](std::size_t i, std::string_view d) {
            return part->foods[i].item.description < d;
        });
        // Collects the whole run of equal descriptions from the lower bound, customized part
        // before database part.
        for (; lo != order.end() && part->foods[*lo].item.description == description; ++lo)
            out.push_back(&part->foods[*lo]);
    }
    return out;
}

// ---------------------------------------------------------------- reading the database's foods

struct DatabaseFoodsReader::State {
    State(store::FoodDatabase& f, std::vector<Group> g) : fdb(f), groups(std::move(g)) {}
    store::FoodDatabase& fdb;
    std::vector<Group> groups;
    std::size_t next = 0;                        // the group read now
    // Kept open across readFor calls, so a slice that runs out of time resumes at the next row of
    // the same group.
    std::optional<store::Statement> rows;        // its rows, open between slices
    std::optional<FoodRowReader> reader;
    std::set<std::int64_t> numbers;
    std::vector<PlacedFood> foods;
    std::vector<std::string> folded;             // beside foods once ordered
    bool ordered = false;
};

DatabaseFoodsReader::DatabaseFoodsReader(store::FoodDatabase& fdb, int edition)
    : state_(std::make_unique<State>(fdb, placingOrder(fdb, edition))) {}

DatabaseFoodsReader::~DatabaseFoodsReader() = default;

bool DatabaseFoodsReader::readFor(std::chrono::nanoseconds budget) {
    State& s = *state_;
    // Once ordered, further calls read nothing and report completion.
    if (s.ordered) return true;
    using Clock = std::chrono::steady_clock;
    // A budget past any reading (nanoseconds::max() for "all at once") sets no deadline; added
    // to the clock it would overflow.
    const bool bounded = budget < std::chrono::hours(1);
    const auto until = bounded ? Clock::now() + budget : Clock::time_point::max();
    // Counts rows since the clock was last checked; even with a deadline already past, a call
    // reads up to 64 rows before its first check.
    int sinceLook = 0;
    while (s.next < s.groups.size()) {
        if (!s.rows) {
            s.rows.emplace(s.fdb.allItemsQuery(s.groups[s.next].second));
            s.reader.emplace(*s.rows);
        }
        // A spent group closes its statement and reader before the next group's query is opened.
        if (!s.rows->step()) {
            s.rows.reset();
            s.reader.reset();
            ++s.next;
            continue;
        }
        FoodItem item = s.reader->read(*s.rows);
        if (placeOnce(s.numbers, item)) s.foods.push_back({std::move(item), false, s.groups[s.next].first});
        // The clock is read every few rows: a row takes a few microseconds.
        if (++sinceLook == 64) {
            sinceLook = 0;
            if (Clock::now() >= until) return false;
        }
    }
    // By description as a reader sorts (letter case and accents aside), each folded once; the
    // word search keeps the folded texts.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(s.foods.size());
    // Pairs compare by folded text and then by original index, so equal folded texts keep their
    // placing order.
    for (std::size_t i = 0; i < s.foods.size(); ++i) keys.emplace_back(FoodSearch::fold(s.foods[i].item.description), i);
    std::stable_sort(keys.begin(), keys.end());
    std::vector<PlacedFood> sorted;
    sorted.reserve(s.foods.size());
    s.folded.reserve(keys.size());
    // folded stays index-aligned with the sorted foods, which lets the Part constructor reuse it
    // because the sizes match.
    for (auto& k : keys) {
        sorted.push_back(std::move(s.foods[k.second]));
        s.folded.push_back(std::move(k.first));
    }
    s.foods = std::move(sorted);
    s.ordered = true;
    return true;
}

std::vector<PlacedFood> DatabaseFoodsReader::takeFoods() { return std::move(state_->foods); }

std::shared_ptr<const FoodCatalogue::Part> DatabaseFoodsReader::takePart() {
    return std::make_shared<const FoodCatalogue::Part>(std::move(state_->foods), std::move(state_->folded));
}

std::vector<PlacedFood> databaseFoods(store::FoodDatabase& fdb, int edition) {
    DatabaseFoodsReader reader(fdb, edition);
    // nanoseconds::max() is past the one-hour bound, so this single call reads everything without
    // a deadline.
    reader.readFor(std::chrono::nanoseconds::max());
    return reader.takeFoods();
}

std::vector<PlacedFood> customFoods(store::Database& userFile) {
    std::vector<PlacedFood> out;
    // Each customized item is placed with custom set and the customized list's name, in the order
    // readCustomFoodList gives.
    for (auto& item : readCustomFoodList(userFile)) out.push_back({std::move(item), true, kCustomListEntry});
    return out;
}

// ---------------------------------------------------------------- foods by description

FoodCatalogue namedFoods(store::FoodDatabase* fdb, int edition, store::Database* userFile,
                         const std::vector<std::string>& descriptions) {
    // The statements take a bounded number of values at once.
    std::vector<std::vector<std::string>> chunks;
    // Example: with 100 values at once, 250 descriptions give chunks of 100, 100 and 50; no
    // descriptions give no chunks and an empty catalogue.
    for (std::size_t i = 0; i < descriptions.size(); i += store::FoodDatabase::kNamedItemsAtOnce)
        chunks.emplace_back(descriptions.begin() + static_cast<std::ptrdiff_t>(i),
                            descriptions.begin() + static_cast<std::ptrdiff_t>(
                                                       std::min(descriptions.size(), i + store::FoodDatabase::kNamedItemsAtOnce)));
    std::vector<PlacedFood> custom, database;
    if (userFile) {
        for (const auto& chunk : chunks) {
            std::string list = "?";
            for (std::size_t i = 1; i < chunk.size(); ++i) list += ", ?";
            auto st = userFile->prepare("SELECT * FROM UserFoods WHERE Description IN (" + list + ") ORDER BY Description");
            for (std::size_t i = 0; i < chunk.size(); ++i) st.bind(static_cast<int>(i + 1), chunk[i]);
            for (auto& item : readFoodItems(st)) custom.push_back({std::move(item), true, kCustomListEntry});
        }
    }
    if (fdb) {
        // Shared by every group and chunk, so a food found under two groups is kept only under the
        // earlier one in placing order, as databaseFoods does.
        std::set<std::int64_t> numbers;
        for (const auto& [name, table] : placingOrder(*fdb, edition))
            for (const auto& chunk : chunks) {
                auto st = fdb->itemsNamedQuery(table, chunk);
                for (auto& item : readFoodItems(st))
                    if (placeOnce(numbers, item)) database.push_back({std::move(item), false, name});
            }
    }
    return FoodCatalogue(std::move(custom), std::move(database));
}

} // namespace kestrova::nutrition
