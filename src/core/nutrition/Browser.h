#pragma once
// Rules of the food browser that do not need a window: where the user is, what Select and
// Back read there, list titles and heights, and the browser's message texts.

#include <string>
#include <string_view>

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

inline constexpr const char* kFoodDatabaseTitle = "Food Database";
inline constexpr const char* kFoodDatabaseAnonymousTitle = "Food Database - Anonymous";
inline constexpr const char* kOptionsTitle = "Nutrition Management Options";

inline constexpr const char* kFoodListFailure = "Could not access food information - \nThe database could be corrupted.";
inline constexpr const char* kCustomListFailure =
    "Could not access food information - \nThe user customized food list could be corrupted.";
inline constexpr const char* kWebSiteFailure =
    "Could not connect to the food company web site.\nPlease check your Internet connection, web \nbrowser and "
    "system setup.";
inline constexpr const char* kScreenOpenFailure = "Database corrupted - \nPlease reinstall software.";

// "Food Items in Food Sub Group " + the sub group in upper case.
std::string subGroupItemsTitle(std::string_view subGroup);

// Sub group list: count × 18 + 25 pixels, 439 when that reaches 440.
int subGroupListHeight(int count);
// Food item lists: count × 18 + 25 pixels, kept within 43 and 115.
int itemListHeight(int count);
inline constexpr int kListRowHeight = 18;

// Select button caption in a focus area; empty when the button is hidden.
std::string selectCaption(FocusArea area);
// Back button caption; empty when hidden (main groups, and the item lists in delete mode).
std::string backCaption(FocusArea area, bool deleteMode = false);

// Addresses from data are opened only when they are http or https.
bool isWebAddress(std::string_view address);

} // namespace kestrova::nutrition
