#include "store/UserIndexes.h"

#include "store/Database.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kestrova::store {

bool ensureUserIndexes(Database& db) {
    bool all = true;
    std::vector<std::string> tables;
    try {
        tables = db.tableNames();
    } catch (const std::exception&) {
        return false;
    }
    for (const auto& index : kUserIndexes) {
        try {
            if (std::none_of(tables.begin(), tables.end(), [&](const std::string& t) { return sameName(t, index.table); })) {
                all = false;
                continue;
            }
            // Names and columns from the fixed list above.
            db.executeScript("CREATE INDEX IF NOT EXISTS " + std::string(index.name) + " ON " +
                             std::string(index.table) + " (" + std::string(index.columns) + ")");
        } catch (const std::exception&) {
            all = false;
        }
    }
    return all;
}

} // namespace kestrova::store
