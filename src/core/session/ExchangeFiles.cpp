/*
 * Routes each exchange operation of the logged-in user to the exchange engine, picking the kind's
 * description with exchangeKind. The object holds references to the user's database, the user-file
 * location and the user's name, so it must not outlive them. Every write and import goes to that
 * database under that name. Source names coming from screens are checked as plain entries of the
 * location before any path is built from them.
 */
#include "session/ExchangeFiles.h"

#include "base/Messages.h"
#include "base/Text.h"
#include "exercise/ProgramExchange.h"
#include "exercise/Programs.h"
#include "nutrition/Collections.h"
#include "nutrition/NutritionExchange.h"
#include "store/Exchange.h"

namespace kestrova::session {

// MealPlans breaks out of the switch to the return after it, so any value outside the first three
// cases also yields the meal-plan kind.
const ExchangeKind& exchangeKind(ExchangeItems items) {
    switch (items) {
    case ExchangeItems::Programs: return exercise::programExchange();
    case ExchangeItems::FoodList: return nutrition::nutritionExchange(nutrition::ExchangeItems::FoodList);
    case ExchangeItems::Recipes: return nutrition::nutritionExchange(nutrition::ExchangeItems::Recipes);
    case ExchangeItems::MealPlans: break;
    }
    return nutrition::nutritionExchange(nutrition::ExchangeItems::MealPlans);
}

// Both accept rules are static because they need only the kind, not a user's file.
bool ExchangeFiles::writeAcceptEnabled(ExchangeItems items, bool itemChosen, bool allChecked, bool listEmpty) {
    return store::writeAcceptEnabled(exchangeKind(items), itemChosen, allChecked, listEmpty);
}

bool ExchangeFiles::importAcceptEnabled(ExchangeItems items, bool sourceChosen, bool itemChosen, bool allChecked,
                                        bool listEmpty) {
    return store::importAcceptEnabled(exchangeKind(items), sourceChosen, itemChosen, allChecked, listEmpty);
}

// The food list has no named items, so it answers an empty list rather than nothing.
std::optional<std::vector<std::string>> ExchangeFiles::ownItems(ExchangeItems items, Messages& messages) {
    switch (items) {
    case ExchangeItems::Programs: return exercise::programNames(db_, messages);
    case ExchangeItems::Recipes: return nutrition::listNames(db_, nutrition::Collection::Recipes, messages);
    case ExchangeItems::MealPlans: return nutrition::listNames(db_, nutrition::Collection::MealPlans, messages);
    case ExchangeItems::FoodList: break;
    }
    return std::vector<std::string>{};
}

ExchangeFiles::WriteResult ExchangeFiles::write(ExchangeItems items, std::string_view typedName,
                                                const std::optional<std::string>& item, Messages& messages,
                                                const Progress& progress) {
    // The request carries the location, the typed file name, the chosen item (empty for every
    // item) and the user's name.
    const store::WriteRequest request{location_, std::string(typedName), item, userName_};
    return store::writeExchangeFile(db_, exchangeKind(items), request, messages, progress);
}

ExchangeFiles::SourceList ExchangeFiles::sources(SourceType type) const {
    return type == SourceType::ExchangeFile ? store::listExchangeFiles(location_)
                                            : store::listOtherUsers(location_, userName_);
}

std::vector<ExchangeItems> ExchangeFiles::kindsHeld(const std::string& name) const {
    std::vector<ExchangeItems> held;
    // An unsafe name yields no kinds, without the warning that openSource shows.
    if (!base::isSafeEntryName(name)) return held;
    const auto file = store::sourcePath(location_, name, SourceType::ExchangeFile);
    // Each kind is checked in turn against the same file, which gives the screens' order.
    for (ExchangeItems items :
         {ExchangeItems::Programs, ExchangeItems::FoodList, ExchangeItems::Recipes, ExchangeItems::MealPlans})
        if (store::exchangeFileHolds(file, exchangeKind(items))) held.push_back(items);
    return held;
}

std::optional<ExchangeFiles::Source> ExchangeFiles::openSource(ExchangeItems items, SourceType type,
                                                               const std::string& name, Messages& messages) {
    // Only an entry of the location is ever read, whatever name reaches here.
    if (!base::isSafeEntryName(name)) {
        // The warning names the type of source that could not be connected.
        messages.warn(type == SourceType::ExchangeFile ? store::kConnectExchangeWarning
                                                       : store::kConnectOtherUserWarning);
        return std::nullopt;
    }
    return store::openImportSource(exchangeKind(items), store::sourcePath(location_, name, type), type, messages);
}

ExchangeFiles::ImportResult ExchangeFiles::importItem(const Source& source, std::string_view item,
                                                      Messages& messages, const Progress& progress) {
    return store::importItem(db_, source, item, userName_, messages, progress);
}

ExchangeFiles::ImportResult ExchangeFiles::importAll(const Source& source, Messages& messages,
                                                     const Progress& progress) {
    return store::importAll(db_, source, userName_, messages, progress);
}

} // namespace kestrova::session
