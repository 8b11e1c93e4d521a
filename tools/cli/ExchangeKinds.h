#pragma once
// The kinds of item the exchange commands move, by the words the command line uses for them.

#include "store/Database.h"
#include "store/Exchange.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::cli {

struct ToolKind {
    const char* word;
    const char* noun;
    const store::ExchangeKind& (*kind)();
    // The items of the user file, for a name given on the command line; none for a kind that
    // is always exchanged whole.
    std::vector<std::string> (*names)(store::Database&);
};

const ToolKind& toolKind(const std::string& word);

// NAME or --all (nothing); the food list is always whole.
std::optional<std::string> itemArgument(const ToolKind& kind, const std::string& arg);

bool endsWith(const std::string& s, std::string_view tail);

} // namespace kestrova::cli
