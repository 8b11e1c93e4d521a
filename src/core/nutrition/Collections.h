#pragma once
// Recipes and daily meal plans as named collections: a name table (UserRecipeName,
// UserMenuName) joined by name to an item table (UserFoodComposition, UserFoodMenu). Listing,
// creating, copying, renaming and deleting them, each change in one transaction.

#include "nutrition/StoredPortions.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::nutrition {

enum class Collection { Recipes, MealPlans };

// Names typed or chosen: trimmed, at most 40 characters.
inline constexpr int kNameMaxLength = 40;


// Every name, trimmed, in name order; nothing after the list failure warning.
std::optional<std::vector<std::string>> listNames(store::Database& db, Collection c, base::Messages& messages);
// "The list is empty - there are no recipes in this user file." and the meal plan text.
const char* emptyListText(Collection c);

enum class NameOutcome {
    Done,       // done; the user wants no more of it (or nothing was asked)
    Again,      // done; the user wants to do another
    Refused,    // the typed name is empty or taken: the name input is cleared and focused
    Declined,   // the user answered No
    Failed,     // a failure was reported; nothing changed
};

// A new, empty recipe or meal plan (a plan is undated: MenuDate today, IgnoreDate 0).
NameOutcome createNamed(store::Database& db, Collection c, std::string_view name, double today,
                        base::Messages& messages);
// Reports the item rows written so far of a copy and their number: (0, n) before the first.
using Progress = std::function<void(int done, int total)>;

// A copy under a new name with every item (new RecNo values in sequence); a recipe keeps its
// instructions, a plan its date setting but not its instructions.
NameOutcome copyNamed(store::Database& db, Collection c, std::string_view source, std::string_view newName,
                      base::Messages& messages, const Progress& progress = {});
// The name in both tables.
NameOutcome renameNamed(store::Database& db, Collection c, std::string_view oldName, std::string_view newName,
                        base::Messages& messages);
// After the question, the name row and every item.
NameOutcome deleteNamed(store::Database& db, Collection c, std::string_view name, base::Messages& messages);

// The instructions of a recipe or plan as they are stored after leaving the text: trimmed of
// blanks and line breaks at both ends, empty when nothing else is left. Nothing after the
// failure warning.
std::optional<std::string> saveInstructions(store::Database& db, Collection c, std::string_view name,
                                            std::string_view text, base::Messages& messages);


// The stored quantity of an item changed (see QuantityChange); false after the warning.
bool changeItemQuantity(store::Database& db, Collection c, std::int64_t recNo, double newGrams,
                        base::Messages& messages);

} // namespace kestrova::nutrition
