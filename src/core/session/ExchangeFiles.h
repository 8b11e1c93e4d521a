#pragma once
// The logged-in user's exchange of exercise programs, recipes, daily meal plans and the
// customized food list: the exchange files and other users of the user-file location the user
// logged in from, the panels that write a kind of the user's file into an exchange file, and
// the imports into it. Each operation is the exchange engine's on the user's own file, under
// the user's name; a screen sees the kinds' texts and the picked source, never a connection.

#include "base/ExchangeKinds.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::session {

// The four kinds, and what the screens read of one: its tables' texts and captions.
enum class ExchangeItems { Programs, FoodList, Recipes, MealPlans };
using ExchangeKind = base::ExchangeKind;
const ExchangeKind& exchangeKind(ExchangeItems items);

// The captions the panels and import views of every kind share.
using base::exchangePanelHelp;
using base::kChooseSourceCaption;
using base::kCloseFileCreateCaption;
using base::kFromExchangeFileCaption;
using base::kFromOtherUserCaption;
using base::kMaxExchangeName;
using base::kOrCaption;
using base::kSelectExchangeFileCaption;
using base::kSelectOtherUserCaption;

class ExchangeFiles {
public:
    using Messages = base::Messages;
    using SourceType = base::SourceType;
    using SourceList = base::SourceList;
    using Source = base::ImportSource;
    using Outcome = base::ExchangeOutcome;
    using ImportResult = base::ImportResult;
    using WriteResult = base::WriteResult;
    using Progress = base::ExchangeProgress;

    // Accept of an exchange panel and of an import view, by the same rule for every screen.
    static bool writeAcceptEnabled(ExchangeItems items, bool itemChosen, bool allChecked, bool listEmpty);
    static bool importAcceptEnabled(ExchangeItems items, bool sourceChosen, bool itemChosen, bool allChecked,
                                    bool listEmpty);

    const std::filesystem::path& location() const { return location_; }

    // ---- writing: the user's own items of a kind (nothing for the food list), after the
    // kind's list warning when they cannot be read
    std::optional<std::vector<std::string>> ownItems(ExchangeItems items, Messages& messages);
    // One item, or every item when `item` is empty (the food list: always every row).
    WriteResult write(ExchangeItems items, std::string_view typedName, const std::optional<std::string>& item,
                      Messages& messages, const Progress& progress = {});

    // ---- importing
    // The exchange files of the location, or its users but this one.
    SourceList sources(SourceType type) const;
    // The kinds the location's exchange file `name` holds, in the order of the screens:
    // programs, the food list, recipes, meal plans.
    std::vector<ExchangeItems> kindsHeld(const std::string& name) const;
    // The source picked in the list, checked and with its items; nothing after the warning.
    std::optional<Source> openSource(ExchangeItems items, SourceType type, const std::string& name,
                                     Messages& messages);
    ImportResult importItem(const Source& source, std::string_view item, Messages& messages,
                            const Progress& progress = {});
    ImportResult importAll(const Source& source, Messages& messages, const Progress& progress = {});

private:
    friend class LoggedInUser;
    ExchangeFiles(store::Database& db, const std::filesystem::path& location, const std::string& userName)
        : db_(db), location_(location), userName_(userName) {}
    store::Database& db_;
    const std::filesystem::path& location_;
    const std::string& userName_;
};

} // namespace kestrova::session
