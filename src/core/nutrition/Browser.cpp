/*
 * Keeps the food browser's state and answers with what the page shows. The select and open methods
 * move it through three browse levels: 0 for the main groups or the first page's found foods, 1
 * for the sub groups or the customized list, and 2 for a database item list. Each loads its list
 * into a local before touching any member, so a read that throws is logged, returns false and
 * leaves the browser where it was. Each shown list gets a FoodSearch over its descriptions, and
 * applySearch makes the first kept row current. setCurrentRow then reads the row's credit and
 * computes its portion. view() derives every visibility flag and caption from these fields alone.
 */
#include "nutrition/Browser.h"

#include "base/Log.h"
#include "base/Dates.h"
#include "base/Numbers.h"
#include "nutrition/FoodRows.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"

#include <algorithm>

namespace kestrova::nutrition {

namespace {
// Replaces the Back caption while a found food list is open, because back() returns from it to
// level 0.
constexpr const char* kBackToFoundCaption = "Go Back To\nFoods Found";
} // namespace

// For example, a sub group "Fruit" gives "Food Items in Food Sub Group FRUIT".
std::string subGroupItemsTitle(std::string_view subGroup) {
    return "Food Items in Food Sub Group " + base::upper(subGroup);
}


// Both item areas hide Select, since no level lies below an item list.
std::string selectCaption(FocusArea area) {
    switch (area) {
    case FocusArea::MainGroups: return "Go To Picked\nMain Group";
    case FocusArea::SubGroups: return "Go To Picked\nSub Group";
    case FocusArea::CustomListEntry: return "Go To Custom\nFood List";
    case FocusArea::FoodItems:
    case FocusArea::CustomItems: return {};
    }
    // Reached only for a value outside the named enumerators, which an enum class can still hold.
    return {};
}

// In delete mode both item lists hide Back; back() ignores the customized list in that mode, so
// the delete panel cannot be left half done.
std::string backCaption(FocusArea area, bool deleteMode) {
    switch (area) {
    case FocusArea::MainGroups:
    case FocusArea::CustomListEntry: return {};
    case FocusArea::SubGroups: return "Go Back To\nMain Groups";
    case FocusArea::FoodItems: return deleteMode ? std::string() : "Go Back To\nSub Groups";
    case FocusArea::CustomItems: return deleteMode ? std::string() : "Go Back To\nMain Groups";
    }
    return {};
}

// ---------------------------------------------------------------- Browser

namespace {
// Positions in the result match positions in items, so the row indices a FoodSearch returns index
// straight into the item vector.
std::vector<std::string> descriptionsOf(const std::vector<FoodItem>& items) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const auto& item : items) out.push_back(item.description);
    return out;
}
} // namespace

// Depends on foodTable_, so it has meaning only after a main group has been selected.
std::string_view Browser::subGroupPlaceholder() const { return store::placeholderOf(foodTable_); }

// named_ comes only from having a user file, so macroOnly is ignored for an anonymous user. today_
// is taken once here; setToday can replace it.
Browser::Browser(store::FoodDatabase* fdb, int edition, store::Database* userFile, bool macroOnly)
    : fdb_(fdb), edition_(edition), userFile_(userFile), named_(userFile != nullptr),
      macroOnly_(userFile != nullptr && macroOnly), today_(base::dayNumber(base::localToday())) {}

// Drops every list, both searches and the gathered state. It keeps the credit cache, the database
// foods already read and the catalogue, so leaving and entering again does not read them a second
// time.
void Browser::resetLists() {
    gathered_ = GatheredList::None;
    gatheredRows_.clear();
    foodSearchText_.clear();
    found_.clear();
    dbItems_.clear();
    customItems_.clear();
    dbSearch_.assign({});
    customSearch_.assign({});
    subGroups_.clear();
    searchText_.clear();
    rows_.clear();
    clearCurrent();
    listSource_ = ListSource::FoodDatabase;
    browseLevel_ = 0;
    showingIngredients_ = false;
    deleteMode_ = false;
}

// Zero grams with one unit means "one portion unit": computePortion turns it into grams from the
// item's portion.
void Browser::clearCurrent() {
    currentRow_ = -1;
    portion_.reset();
    quantity_ = {1, 0};
    creditNotice_.clear();
    creditWebAddress_.clear();
}

// The mode and the open name are cleared here; enterInMode instead sets them after the reset,
// because the reset does not touch them.
void Browser::enter() {
    mode_ = BrowserMode::None;
    openName_.clear();
    resetLists();
    focusArea_ = FocusArea::MainGroups;
}

void Browser::enterInMode(BrowserMode mode, std::string openName) {
    resetLists();
    mode_ = mode;
    openName_ = std::move(openName);
    focusArea_ = FocusArea::MainGroups;
}

void Browser::close() {
    enter();
}

// For an anonymous user the request is dropped silently and the focus stays where it was.
void Browser::enterArea(FocusArea area) {
    // The customized list exists only for a named user.
    if (!named_ && (area == FocusArea::CustomListEntry || area == FocusArea::CustomItems)) return;
    focusArea_ = area;
}

// The sub groups are read into a local first, so on failure the table, group name and level all
// stay unchanged.
bool Browser::selectMainGroup(std::string_view name) {
    if (!fdb_) return false;
    // A name outside the fixed mapping has no table of its own: listing the table of the
    // group picked before would show its foods under the wrong name. The table stays as it
    // was and the failure is reported like any list that cannot be read.
    const auto table = store::foodTableFor(name, edition_);
    if (!table) return false;
    std::vector<std::string> names;
    try {
        names = fdb_->subGroups(*table);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return false;
    }
    mainGroupName_ = std::string(name);
    foodTable_ = std::string(*table);
    subGroups_ = std::move(names);
    listSource_ = ListSource::FoodDatabase;
    browseLevel_ = 1;
    focusArea_ = FocusArea::SubGroups;
    return true;
}

// Valid only at level 1 of the database source. The two eaten-group names are caught before the
// table is read because they are not sub groups of the table. For an anonymous user such a name
// falls through to an ordinary table read.
bool Browser::selectSubGroup(std::string_view name) {
    if (!fdb_ || browseLevel_ != 1 || listSource_ != ListSource::FoodDatabase) return false;
    if (named_ && name == kRecentlyEaten) return openEaten(GatheredList::RecentlyEaten, name);
    if (named_ && name == kOftenEaten) return openEaten(GatheredList::OftenEaten, name);
    std::vector<FoodItem> items;
    try {
        items = foodItems(*fdb_, foodTable_, name);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return false;
    }
    subGroupName_ = std::string(name);
    showGathered(GatheredList::None, std::move(items), {});
    return true;
}

// The customized list stops at level 1: view() treats level 1 with this source as an item list.
// The search text is cleared, so applySearch keeps every row it matches and makes the first one
// current.
bool Browser::selectCustomList() {
    if (!userFile_) return false;
    std::vector<FoodItem> items;
    try {
        items = readCustomFoodList(*userFile_);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return false;
    }
    customItems_ = std::move(items);
    customSearch_.assign(descriptionsOf(customItems_));
    listSource_ = ListSource::CustomList;
    browseLevel_ = 1;
    showingIngredients_ = false;
    deleteMode_ = false;
    focusArea_ = FocusArea::CustomItems;
    searchText_.clear();
    applySearch();
    return true;
}

// Returns true when there is nothing to reload, so false means only a failed read. The search text
// is kept, but applySearch resets the current row to the first match.
bool Browser::reloadCustomList() {
    if (!userFile_ || listSource_ != ListSource::CustomList) return true;
    std::vector<FoodItem> items;
    try {
        items = readCustomFoodList(*userFile_);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return false;
    }
    customItems_ = std::move(items);
    customSearch_.assign(descriptionsOf(customItems_));
    applySearch();
    return true;
}

// Each case clears what its level loaded and steps one level up.
void Browser::back() {
    switch (focusArea_) {
    case FocusArea::SubGroups:
        subGroups_.clear();
        clearCurrent();
        searchText_.clear();
        browseLevel_ = 0;
        focusArea_ = FocusArea::MainGroups;
        return;
    case FocusArea::FoodItems: {
        // Found foods were opened from level 0, so Back must return there rather than to the sub
        // groups. subGroups_ is left filled, so a return to level 1 shows the same sub group list
        // again.
        const bool fromFound = gathered_ == GatheredList::Found;
        gathered_ = GatheredList::None;
        gatheredRows_.clear();
        dbItems_.clear();
        dbSearch_.assign({});
        rows_.clear();
        clearCurrent();
        searchText_.clear();
        // The found foods came from the first page, whose results show again.
        browseLevel_ = fromFound ? 0 : 1;
        focusArea_ = fromFound ? FocusArea::MainGroups : FocusArea::SubGroups;
        return;
    }
    case FocusArea::CustomItems:
        // Leaving the customized list returns to level 0 with the focus on its entry.
        if (deleteMode_) return;
        customItems_.clear();
        customSearch_.assign({});
        rows_.clear();
        clearCurrent();
        searchText_.clear();
        showingIngredients_ = false;
        listSource_ = ListSource::FoodDatabase;
        browseLevel_ = 0;
        focusArea_ = FocusArea::CustomListEntry;
        return;
    case FocusArea::MainGroups:
    case FocusArea::CustomListEntry:
        return;
    }
}

const std::vector<FoodItem>& Browser::sourceItems() const {
    return listSource_ == ListSource::CustomList ? customItems_ : dbItems_;
}

// row counts the rows the search kept; rows_ maps it to a position in the source items. With rows_
// = {4, 7}, row 1 gives item 7, and row 2 gives null.
const FoodItem* Browser::itemAtRow(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return nullptr;
    const auto& items = sourceItems();
    const std::size_t index = rows_[static_cast<std::size_t>(row)];
    return index < items.size() ? &items[index] : nullptr;
}

void Browser::setSearchText(std::string text) {
    searchText_ = std::move(text);
    applySearch();
}

// When nothing matches, clearCurrent leaves the current row at -1 with no portion.
void Browser::applySearch() {
    const bool custom = listSource_ == ListSource::CustomList;
    rows_ = (custom ? customSearch_ : dbSearch_).matches(searchText_);
    clearCurrent();
    if (!rows_.empty()) setCurrentRow(0);
}

// Customized items and items without a credit key succeed with empty texts. Each key is fetched
// once and kept in credits_, including a key the database has no credit for, which is stored with
// empty texts. On a throw nothing is cached and false is returned.
bool Browser::readCredit(const FoodItem& item, bool custom, std::string& notice, std::string& address) {
    notice.clear();
    address.clear();
    if (custom || !fdb_ || item.credit.empty()) return true;
    auto cached = std::find_if(credits_.begin(), credits_.end(),
                               [&](const CachedCredit& c) { return c.key == item.credit; });
    if (cached == credits_.end()) {
        try {
            const auto credit = fdb_->credit(item.credit);
            credits_.push_back({item.credit, credit ? credit->notice : std::string(),
                                credit ? credit->webAddress : std::string()});
            // push_back may reallocate, so the iterator must be taken again from the vector's new
            // end.
            cached = credits_.end() - 1;
        } catch (const std::exception& cause) {
            base::logCause(cause);
            return false;
        }
    }
    notice = cached->notice;
    address = cached->webAddress;
    return true;
}

// A failed credit read returns before any member changes, so the previously shown item and its
// nutrients stay.
void Browser::setCurrentRow(int row) {
    const FoodItem* item = itemAtRow(row);
    if (!item) {
        clearCurrent();
        return;
    }
    std::string notice, address;
    if (!readCredit(*item, customAt(row), notice, address)) return;
    currentRow_ = row;
    creditNotice_ = std::move(notice);
    creditWebAddress_ = std::move(address);
    quantity_ = {1, 0};
    portion_.reset();
    if (const GatheredRow* g = gatheredRow(row)) {
        // A food of the intake history comes with the portion last used; a gone one has none.
        if (!g->gone.empty()) return;
        if (g->quantity) quantity_ = *g->quantity;
    }
    computePortion();
}

// After a typed quantity or a new row, a zero gram amount is first derived from the unit count.
// The computed portion's quantity is then written back so that the inputs show what the nutrients
// were computed for.
void Browser::computePortion() {
    const FoodItem* item = currentItem();
    if (!item || !currentGone().empty()) return;
    if (quantity_.grams <= 0) quantity_ = quantityOfUnits(item->portion, quantity_.units);
    portion_ = nutrition::computePortion(*item, quantity_);
    quantity_ = portion_->quantity;
}

// Without a current item the quantity stays as it is and no typed text is applied.
QuantityEntry Browser::enterQuantity(QuantityInput input, std::string_view text) {
    const FoodItem* item = currentItem();
    if (!item) return {quantity_, std::nullopt, false};
    QuantityEntry entry = nutrition::enterQuantity(input, text, item->portion);
    quantity_ = entry.quantity;
    computePortion();
    return entry;
}

std::optional<StoredPortion> Browser::currentStoredPortion() const {
    const FoodItem* item = currentItem();
    if (!item || !portion_ || !item->hasDescription()) return std::nullopt;
    StoredPortion p = portionOf(*item, *portion_);
    // A customized item carries its own composition; a database item is recorded as a composition
    // of itself alone.
    p.composition = customAt(currentRow_) ? item->composition : singleItemComposition(item->description);
    return p;
}

// ---------------------------------------------------------------- gathered lists

std::vector<std::string> Browser::eatenGroups() const {
    if (!named_) return {};
    return {kRecentlyEaten, kOftenEaten};
}

// rows_ indexes dbItems_ and gatheredRows_ alike, because showGathered fills both in the same
// order. A sub group list has no gathered rows, so the index check yields null there.
const GatheredRow* Browser::gatheredRow(int row) const {
    if (gathered_ == GatheredList::None || row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return nullptr;
    const std::size_t index = rows_[static_cast<std::size_t>(row)];
    return index < gatheredRows_.size() ? &gatheredRows_[index] : nullptr;
}

bool Browser::customAt(int row) const {
    if (const GatheredRow* g = gatheredRow(row)) return g->custom;
    return listSource_ == ListSource::CustomList;
}

std::string Browser::currentGone() const {
    const GatheredRow* g = gatheredRow(currentRow_);
    return g ? g->gone : std::string();
}

// Reading is spread over calls: the reader is kept between them and continues where it stopped
// until readFor reports completion. Without a food database the part is empty and counts as read
// at once.
Browser::FoodsRead Browser::readFoods(std::chrono::nanoseconds budget) {
    if (databaseFoods_) return FoodsRead::Done;
    if (!fdb_) {
        databaseFoods_ = std::make_shared<const FoodCatalogue::Part>();
        return FoodsRead::Done;
    }
    try {
        if (!foodsReader_) foodsReader_ = std::make_unique<DatabaseFoodsReader>(*fdb_, edition_);
        if (!foodsReader_->readFor(budget)) return FoodsRead::Reading;
        databaseFoods_ = foodsReader_->takePart();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        // The next try starts again from the first group.
        foodsReader_.reset();
        return FoodsRead::Failed;
    }
    // The finished reader is released; databaseFoods_ being set is what marks the work as done.
    foodsReader_.reset();
    return FoodsRead::Done;
}

// Reads any database foods still missing in one go, then reads the customized foods anew and
// combines them with the shared database part.
bool Browser::readCatalogue() {
    if (readFoods(std::chrono::nanoseconds::max()) != FoodsRead::Done) return false;
    try {
        catalogue_ = FoodCatalogue(userFile_ ? customFoods(*userFile_) : std::vector<PlacedFood>{}, databaseFoods_);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return false;
    }
    return true;
}

// items and rows must be in the same order; rows may be empty for a plain sub group list.
void Browser::showGathered(GatheredList which, std::vector<FoodItem> items, std::vector<GatheredRow> rows) {
    gathered_ = which;
    dbItems_ = std::move(items);
    gatheredRows_ = std::move(rows);
    dbSearch_.assign(descriptionsOf(dbItems_));
    listSource_ = ListSource::FoodDatabase;
    browseLevel_ = 2;
    showingIngredients_ = false;
    focusArea_ = FocusArea::FoodItems;
    searchText_.clear();
    applySearch();
}

// Only the eaten descriptions are looked up. A food found in neither place still gets a
// description-only item so that it stays listed, and it is marked with kSourceGone. Counts are
// kept only for Often Eaten, and the last portion is kept only for foods that were found.
bool Browser::openEaten(GatheredList which, std::string_view name) {
    if (!userFile_) return false;
    std::vector<EatenFood> eaten;
    FoodCatalogue sources;
    try {
        eaten = which == GatheredList::RecentlyEaten ? recentlyEaten(*userFile_, today_) : oftenEaten(*userFile_, today_);
        // Only the foods of these descriptions are looked up, not every food.
        std::vector<std::string> descriptions;
        for (const auto& e : eaten) descriptions.push_back(e.description);
        if (!descriptions.empty()) sources = namedFoods(fdb_, edition_, userFile_, descriptions);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return false;
    }
    std::vector<FoodItem> items;
    std::vector<GatheredRow> rows;
    for (const auto& e : eaten) {
        GatheredRow row;
        row.count = which == GatheredList::OftenEaten ? e.count : 0;
        if (const PlacedFood* source = sourceOf(e, sources)) {
            items.push_back(source->item);
            row.custom = source->custom;
            row.place = placeText(*source);
            row.quantity = lastQuantity(e, source->item);
        } else {
            FoodItem gone;
            gone.description = e.description;
            items.push_back(std::move(gone));
            row.gone = kSourceGone;
        }
        rows.push_back(std::move(row));
    }
    subGroupName_ = std::string(name);
    showGathered(which, std::move(items), std::move(rows));
    return true;
}

bool Browser::setFoodSearch(std::string text) {
    // The customized list may have changed since the last search: each new search reads it.
    if (foodSearchText_.empty() && !text.empty() && !readCatalogue()) return false;
    foodSearchText_ = std::move(text);
    found_ = foodSearchText_.empty() ? std::vector<std::size_t>{} : catalogue_.matches(foodSearchText_);
    return true;
}

const PlacedFood* Browser::foundFood(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= found_.size()) return nullptr;
    return &catalogue_.at(found_[static_cast<std::size_t>(row)]);
}

// Only from level 0 and for an existing found row. Every found food becomes part of the item list,
// with its place but no last portion or count (the initializer follows GatheredRow's field order).
// The picked row is then made current in place of the first row that applySearch chose.
bool Browser::openFound(int row) {
    if (browseLevel_ != 0 || !foundFood(row)) return false;
    std::vector<FoodItem> items;
    std::vector<GatheredRow> rows;
    items.reserve(found_.size());
    rows.reserve(found_.size());
    for (const std::size_t i : found_) {
        const PlacedFood& f = catalogue_.at(i);
        items.push_back(f.item);
        rows.push_back({f.custom, placeText(f), std::nullopt, 0, {}});
    }
    subGroupName_.clear();
    showGathered(GatheredList::Found, std::move(items), std::move(rows));
    setCurrentRow(row);
    return true;
}

// The found results replace the main groups as soon as the search text is non-empty, even when
// nothing matched; in that case Select is hidden. The help text shows exactly when no item list
// does.
BrowserView Browser::view() const {
    BrowserView v;
    const bool custom = listSource_ == ListSource::CustomList;
    const bool level0 = browseLevel_ == 0;
    v.selectionPath = !level0;
    v.foodSearch = level0;
    v.found = level0 && !foodSearchText_.empty();
    v.mainGroups = level0 && !v.found;
    v.customEntry = v.mainGroups && named_;
    v.subGroups = browseLevel_ == 1 && !custom;
    v.items = browseLevel_ == 2 || (browseLevel_ == 1 && custom);
    v.help = !v.items;
    v.selectCaption = selectCaption(focusArea_);
    v.backCaption = backCaption(focusArea_, deleteMode_);
    // The found foods stand in place of the main groups: Select opens the picked one, and Back
    // from one of them returns to them.
    if (v.found) v.selectCaption = found_.empty() ? std::string() : kOpenFoundCaption;
    if (gathered_ == GatheredList::Found && !v.backCaption.empty()) v.backCaption = kBackToFoundCaption;
    if (!v.items) return v;

    const FoodItem* item = currentItem();
    const bool hasItem = item != nullptr;
    const bool emptyList = custom && customItems_.empty();
    const bool itemCustom = hasItem && customAt(currentRow_);
    const bool gone = hasItem && !currentGone().empty();
    // The title follows the source: the customized list's fixed title, the search text in upper
    // case for found foods, or the sub group's name.
    v.itemsTitle = custom                              ? std::string(kCustomListTitle)
                   : gathered_ == GatheredList::Found ? "Food Items Found for \"" + base::upper(foodSearchText_) + "\""
                                                      : subGroupItemsTitle(subGroupName_);
    v.customEmpty = emptyList;
    v.search = !deleteMode_;
    v.quantity = !deleteMode_;
    v.nutrients = !deleteMode_ && !showingIngredients_;
    v.microNutrients = v.nutrients && !macroOnly_;
    v.ingredients = custom && !deleteMode_ && showingIngredients_;
    v.credit = !itemCustom && !base::trimmed(creditNotice_).empty();
    v.customButtons = custom;
    v.deletePanel = custom && deleteMode_;
    v.itemButtonsEnabled = hasItem && item->hasDescription() && !gone && !(custom && deleteMode_);
    v.listPrint = custom;
    v.listPrintEnabled = custom && hasItem && !deleteMode_;
    if (named_) {
        v.intake = !deleteMode_ && !showingIngredients_;
        // Not while a recipe or a meal plan is being put together: the panel has no room for it
        // beside their copy panels, and a day eaten before belongs to the intake alone.
        v.copyDay = v.intake && mode_ == BrowserMode::None;
        switch (mode_) {
        // Outside a mode, the copy panel offers the customized list only for database items, since
        // a customized item is already in it. Delete mode then hides the panel in every mode.
        case BrowserMode::None: v.copy = custom || itemCustom ? CopyPanel::None : CopyPanel::CustomList; break;
        case BrowserMode::Recipe: v.copy = CopyPanel::Recipe; break;
        case BrowserMode::MealPlan: v.copy = CopyPanel::MealPlan; break;
        }
        if (deleteMode_) v.copy = CopyPanel::None;
        v.copyEnabled = v.itemButtonsEnabled;
    }
    return v;
}

} // namespace kestrova::nutrition
