#include "store/UserIndexes.h"

#include "store/Database.h"

#include <string>

namespace kestrova::store {

bool ensureUserIndexes(Database& db) {
    bool all = true;
    for (const auto& index : kUserIndexes) {
        try {
            if (!db.hasTable(index.table)) {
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
