#pragma once
// The food browser without a window: where the user is (focus area, browse level, list
// source), what each list holds, the search, the current item with its quantity and portion
// nutrients, the modes, and what the browser page shows in each state. The screen only reads
// inputs into it and draws what view() says.

#include "base/MessageCatalogue.h"
#include "nutrition/EatenFoods.h"
#include "nutrition/FoodCatalogue.h"
#include "nutrition/FoodSearch.h"
#include "nutrition/Portion.h"
#include "nutrition/StoredPortions.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::store {
class Database;
class FoodDatabase;
} // namespace kestrova::store

namespace kestrova::nutrition {

enum class ListSource { FoodDatabase = 0, CustomList = 1 };

// Decides what Select does.
enum class FocusArea {
    MainGroups = 1,
    SubGroups = 2,
    FoodItems = 3,
    CustomListEntry = 4,
    CustomItems = 5,
};

// The item lists that gather foods from the food database and the customized food list
// together: the two groups of the user's intake history at the head of the sub group list, and
// the foods the search of the first page found.
enum class GatheredList { None, RecentlyEaten, OftenEaten, Found };

// A row of a gathered list: where its food is, and what the intake history brings along.
struct GatheredRow {
    bool custom = false;
    std::string place;                        // see placeText
    std::optional<PortionQuantity> quantity;  // the portion last used
    int count = 0;                            // recordings (Often Eaten)
    std::string gone;                         // why the food cannot be opened; empty when it can
};

// At most one mode: a recipe or a meal plan is open and the browser copies items into it.
enum class BrowserMode { None, Recipe, MealPlan };

// The copy panel of the item level.
enum class CopyPanel { None, CustomList, Recipe, MealPlan };

inline constexpr const char* kMainGroupsTitle = "Food Main Groups";
inline constexpr const char* kSubGroupsTitle = "Food Sub Groups";
inline constexpr const char* kCustomListEntry = "My Customized Food List";
inline constexpr const char* kCustomListTitle = "Food Items in Customized Food List";
inline constexpr const char* kCustomListEmpty = "The Customized Food List is empty";
inline constexpr const char* kSelectedMainGroupPrompt = "Selected Food Main Group:";
inline constexpr const char* kCustomListForPrompt = "Customized Food List for:";
inline constexpr const char* kIngredientsTitle = "Ingredients of Selected Food Item";
inline constexpr const char* kViewIngredients = "View Ingredients";
inline constexpr const char* kHideIngredients = "Hide Ingredients";
inline constexpr const char* kSearchActive = "Search Active";
inline constexpr const char* kOpenFoundCaption = "Go To Picked\nFood Item";

inline constexpr const char* kFoodDatabaseTitle = "Food Database";
inline constexpr const char* kFoodDatabaseAnonymousTitle = "Food Database - Anonymous";
inline constexpr const char* kModeTitle = "Food Database -";
inline constexpr const char* kRecipeModeLabel = "Recipe Mode";
inline constexpr const char* kMealPlanModeLabel = "Meal Plan Mode";
inline constexpr const char* kOptionsTitle = "Nutrition Management Options";

inline constexpr const char* kFoodListFailure = base::text::kFoodListFailure.english;
inline constexpr const char* kCustomListFailure = base::text::kCustomListFailure.english;
inline constexpr const char* kWebSiteFailure = base::text::kWebSiteFailure.english;
inline constexpr const char* kScreenOpenFailure = base::text::kScreenOpenFailure.english;

// "Food Items in Food Sub Group " + the sub group in upper case.
std::string subGroupItemsTitle(std::string_view subGroup);

// Select button caption in a focus area; empty when the button is hidden.
std::string selectCaption(FocusArea area);
// Back button caption; empty when hidden (main groups, and the item lists in delete mode).
std::string backCaption(FocusArea area, bool deleteMode = false);

// What the browser page shows.
struct BrowserView {
    bool selectionPath = false;  // "Selected Food Main Group:" / "Customized Food List for:" and the name
    bool mainGroups = false;     // the main group list with its title
    bool customEntry = false;    // the customized food list entry under it
    bool subGroups = false;
    bool items = false;          // the item list with its title
    bool search = false;
    bool foodSearch = false;     // the first page's search over every food
    bool found = false;          // its results, in place of the main groups
    bool customEmpty = false;    // "The Customized Food List is empty"
    bool quantity = false;       // the quantity inputs
    bool nutrients = false;      // the macro panel
    bool microNutrients = false;
    bool ingredients = false;    // the ingredient text in place of the nutrients
    bool intake = false;         // the intake panel with its recording of the current item
    bool copyDay = false;        // "Copy a Previous Day..." in the intake panel
    CopyPanel copy = CopyPanel::None;
    bool copyEnabled = false;
    bool customButtons = false;  // capture, modify, delete, view ingredients
    bool deletePanel = false;
    bool credit = false;
    bool help = false;           // the help text beside the group lists
    bool itemButtonsEnabled = false;  // intake, copy, modify, view ingredients, the item's print link
    bool listPrint = false;           // the customized food list's print link
    bool listPrintEnabled = false;    // a current item and no delete mode
    std::string selectCaption;   // empty: hidden
    std::string backCaption;     // empty: hidden
    std::string itemsTitle;
};

class Browser {
public:
    // fdb: the run's food database (may be null where no food table is read); edition: the
    // country edition whose main groups are listed; userFile: the named user's open file, or
    // null when anonymous (no customized food list, intake or copies); macroOnly: the user's
    // Display_Nutri is 1.
    Browser(store::FoodDatabase* fdb, int edition, store::Database* userFile, bool macroOnly);

    // ---- state
    FocusArea focusArea() const { return focusArea_; }
    ListSource listSource() const { return listSource_; }
    int browseLevel() const { return browseLevel_; }
    BrowserMode mode() const { return mode_; }
    bool deleteMode() const { return deleteMode_; }
    bool showingIngredients() const { return showingIngredients_; }
    bool named() const { return named_; }
    const std::string& mainGroupName() const { return mainGroupName_; }
    const std::string& foodTable() const { return foodTable_; }
    // The sub group listing every item of the open table ("-- All Sub Groups --", or
    // "-- All Brands --" for a brand list).
    std::string_view subGroupPlaceholder() const;
    const std::vector<std::string>& subGroups() const { return subGroups_; }
    const std::string& creditNotice() const { return creditNotice_; }
    const std::string& creditWebAddress() const { return creditWebAddress_; }
    // The open recipe's or meal plan's name in a mode.
    const std::string& openName() const { return openName_; }

    // ---- moving about
    // Entering the food database from the options page: the main groups, no mode.
    void enter();
    // The top level in a mode, as opening a recipe or meal plan prepares it.
    void enterInMode(BrowserMode mode, std::string openName);
    // Back to the browser from a recipe or meal plan: the level the user left, mode kept.
    void setOpenName(std::string name) { openName_ = std::move(name); }
    // Closing the food database: lists dropped, modes off, quantity one unit.
    void close();
    void enterArea(FocusArea area);

    // Select in the main group list: false when the group has no table or its sub groups
    // cannot be read (the browser stays where it was).
    bool selectMainGroup(std::string_view name);
    // Select in the sub group list (the name as listed); false when its items cannot be read.
    bool selectSubGroup(std::string_view name);
    // Select on the customized food list entry; false when UserFoods cannot be read.
    bool selectCustomList();
    // Reads the customized food list again (after a change), keeping the level and search.
    bool reloadCustomList();
    // Back from the sub groups, the food items or the customized list; nothing elsewhere.
    void back();

    // ---- the item list
    // The items of the current source and the rows of them the search keeps.
    const std::vector<FoodItem>& sourceItems() const;
    const std::vector<std::size_t>& rows() const { return rows_; }
    const FoodItem* itemAtRow(int row) const;
    const std::string& searchText() const { return searchText_; }
    // Applies a new search text; the first kept row becomes current.
    void setSearchText(std::string text);

    int currentRow() const { return currentRow_; }
    const FoodItem* currentItem() const { return itemAtRow(currentRow_); }
    // A new current row (-1: none): one portion unit, its nutrients computed and its credit
    // read. When the credit cannot be read nothing changes (the display keeps its contents).
    void setCurrentRow(int row);

    // ---- the lists gathered from several places
    GatheredList gathered() const { return gathered_; }
    // The groups of the user's own intake history that head the sub group list ("Recently
    // Eaten", "Often Eaten"; none when anonymous). Selected like a sub group.
    std::vector<std::string> eatenGroups() const;
    // The row of the item list (as rows() counts) in a gathered list; null elsewhere.
    const GatheredRow* gatheredRow(int row) const;
    // Whether the item at a row of the item list is a customized food.
    bool customAt(int row) const;
    // Why the current food of a gathered list cannot be opened; empty when it can.
    std::string currentGone() const;
    // The day the intake history is read up to (the run's today).
    void setToday(int dayNumber) { today_ = dayNumber; }

    // ---- the first page's search over every food of the database and the customized list
    // Reads the database's foods for the search for about `budget`, so that a screen can read
    // them between events before the first keystroke: Done once all are read.
    enum class FoodsRead { Reading, Done, Failed };
    FoodsRead readFoods(std::chrono::nanoseconds budget);
    // A new search text; the foods not read yet are read first, the customized list anew at
    // each new search. False when they cannot be read (the results stay as they were).
    bool setFoodSearch(std::string text);
    const std::string& foodSearchText() const { return foodSearchText_; }
    const std::vector<std::size_t>& foundRows() const { return found_; }
    const PlacedFood* foundFood(int row) const;
    // The found foods as an item list, the one at `row` current; Back returns to the results.
    bool openFound(int row);

    // ---- quantity and nutrients of the current item
    const PortionQuantity& quantity() const { return quantity_; }
    const PortionNutrients* portion() const { return portion_ ? &*portion_ : nullptr; }
    // A typed quantity; the portion is computed again. No effect without a current item.
    QuantityEntry enterQuantity(QuantityInput input, std::string_view text);
    // The current item's portion as it is recorded or copied: the description as listed, the
    // portion values and quantity, and the composition (a customized item's own, otherwise a
    // single item's). Nothing without a current item whose description is not blank.
    std::optional<StoredPortion> currentStoredPortion() const;

    // ---- modes and panels
    void setShowingIngredients(bool on) { showingIngredients_ = on; }
    // Delete mode rests every other item button, the ingredients view with them.
    void setDeleteMode(bool on) {
        deleteMode_ = on;
        if (on) showingIngredients_ = false;
    }

    BrowserView view() const;

private:
    void resetLists();
    void clearCurrent();
    void applySearch();
    void computePortion();
    bool readCredit(const FoodItem& item, bool custom, std::string& notice, std::string& address);
    // The foods of both lists, the database's read once; the customized list read anew.
    bool readCatalogue();
    bool openEaten(GatheredList which, std::string_view name);
    // Shows foods as the item list: a sub group's (GatheredList::None) or gathered ones.
    void showGathered(GatheredList which, std::vector<FoodItem> items, std::vector<GatheredRow> rows);

    store::FoodDatabase* fdb_;
    int edition_;
    store::Database* userFile_;
    bool named_;
    bool macroOnly_;
    ListSource listSource_ = ListSource::FoodDatabase;
    FocusArea focusArea_ = FocusArea::MainGroups;
    int browseLevel_ = 0;
    BrowserMode mode_ = BrowserMode::None;
    std::string openName_;
    bool deleteMode_ = false;
    bool showingIngredients_ = false;

    std::string mainGroupName_, foodTable_, subGroupName_;
    std::vector<std::string> subGroups_;
    std::vector<FoodItem> dbItems_, customItems_;
    FoodSearch dbSearch_, customSearch_;
    std::string searchText_;
    std::vector<std::size_t> rows_;
    int currentRow_ = -1;

    std::string creditNotice_, creditWebAddress_;
    struct CachedCredit {
        std::string key, notice, webAddress;
    };
    std::vector<CachedCredit> credits_;

    PortionQuantity quantity_{1, 0};
    std::optional<PortionNutrients> portion_;

    int today_;
    GatheredList gathered_ = GatheredList::None;
    std::vector<GatheredRow> gatheredRows_;   // beside dbItems_
    std::unique_ptr<DatabaseFoodsReader> foodsReader_;
    std::shared_ptr<const FoodCatalogue::Part> databaseFoods_;   // once read
    FoodCatalogue catalogue_;
    std::string foodSearchText_;
    std::vector<std::size_t> found_;
};

} // namespace kestrova::nutrition
