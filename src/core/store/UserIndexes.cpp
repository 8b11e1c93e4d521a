#include "store/UserIndexes.h"

#include "base/Messages.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kestrova::store {

namespace {

// Rows above which making the indexes takes longer than a moment (about a third of a second).
constexpr std::int64_t kNoteAboveRows = 50000;

bool hasTableNamed(const std::vector<std::string>& tables, std::string_view name) {
    return std::any_of(tables.begin(), tables.end(), [&](const std::string& t) { return sameName(t, name); });
}

// Rows of the history tables, from the last row id (rows are appended), without reading them.
std::int64_t historyRows(Database& db, const std::vector<std::string>& tables) {
    std::int64_t rows = 0;
    for (const char* t : {"UserIntakeTracking", "UserWeightMeasureTracking", "UserActivityTracking"}) {
        if (!hasTableNamed(tables, t)) continue;
        Statement st = db.prepare(std::string("SELECT max(rowid) FROM ") + t);
        if (st.step()) rows += st.integer(0);
    }
    return rows;
}

} // namespace

std::string createIndexSql(const UserIndex& index) {
    // Names and columns from the fixed list.
    return "CREATE INDEX " + std::string(index.name) + " ON " + std::string(index.table) + " (" +
           std::string(index.columns) + ")";
}

void createUserIndexes(Database& db) {
    db.executeScript(intakeTotalsCreateSql());
    for (const auto& index : kUserIndexes) db.executeScript(createIndexSql(index));
}

bool ensureUserIndexes(Database& db, base::Messages* messages) {
    try {
        const std::vector<std::string> tables = db.tableNames();
        std::map<std::string, std::string> present;  // name -> its CREATE statement
        {
            Statement st = db.prepare("SELECT name, sql FROM sqlite_master WHERE type = 'index'");
            while (st.step()) present[st.text(0)] = st.text(1);
        }
        const bool intake = hasTableNamed(tables, "UserIntakeTracking");
        const bool makeTotals = intake && !hasTableNamed(tables, kIntakeTotalsTable);
        bool all = true;
        std::vector<const UserIndex*> make;
        for (const auto& index : kUserIndexes) {
            const bool table = hasTableNamed(tables, index.table) || (makeTotals && index.table == kIntakeTotalsTable);
            if (!table) {
                all = false;
                continue;
            }
            const auto it = present.find(std::string(index.name));
            if (it == present.end() || it->second != createIndexSql(index)) make.push_back(&index);
        }
        if (make.empty() && !makeTotals) return all;
        if (messages && historyRows(db, tables) > kNoteAboveRows) messages->inform(kPreparingHistoryNote);

        Transaction tx(db);
        if (makeTotals) db.executeScript(intakeTotalsCreateSql());
        for (const UserIndex* index : make) {
            db.executeScript("DROP INDEX IF EXISTS " + std::string(index->name));
            db.executeScript(createIndexSql(*index));
        }
        if (makeTotals) refreshIntakeTotals(db);
        tx.commit();
        return all;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace kestrova::store
