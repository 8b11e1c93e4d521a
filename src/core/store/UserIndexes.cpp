#include "store/UserIndexes.h"

#include "base/Log.h"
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

namespace {

// What a file lacks: the indexes to make (missing, or made by an earlier build with other
// columns) and whether the totals are missing; `complete` is false when a table to index is.
struct Missing {
    std::vector<std::string> tables;
    std::vector<const UserIndex*> indexes;
    bool totals = false;
    bool complete = true;
    bool any() const { return totals || !indexes.empty(); }
};

Missing missingIn(Database& db) {
    Missing m;
    m.tables = db.tableNames();
    std::map<std::string, std::string> present;  // name -> its CREATE statement
    {
        Statement st = db.prepare("SELECT name, sql FROM sqlite_master WHERE type = 'index'");
        while (st.step()) present[st.text(0)] = st.text(1);
    }
    m.totals = hasTableNamed(m.tables, "UserIntakeTracking") && !hasTableNamed(m.tables, kIntakeTotalsTable);
    for (const auto& index : kUserIndexes) {
        if (!hasTableNamed(m.tables, index.table) && !(m.totals && index.table == kIntakeTotalsTable)) {
            m.complete = false;
            continue;
        }
        const auto it = present.find(std::string(index.name));
        if (it == present.end() || it->second != createIndexSql(index)) m.indexes.push_back(&index);
    }
    return m;
}

} // namespace

bool userIndexesMissing(Database& db) { return missingIn(db).any(); }

bool ensureUserIndexes(Database& db, base::Messages* messages) {
    try {
        const Missing m = missingIn(db);
        if (!m.any()) return m.complete;
        if (messages && historyRows(db, m.tables) > kNoteAboveRows) messages->inform(kPreparingHistoryNote);

        const std::int64_t version = db.dataVersion();
        Transaction tx(db);
        if (m.totals) db.executeScript(intakeTotalsCreateSql());
        for (const UserIndex* index : m.indexes) {
            db.executeScript("DROP INDEX IF EXISTS " + std::string(index->name));
            db.executeScript(createIndexSql(*index));
        }
        if (m.totals) refreshIntakeTotals(db);
        tx.commit();
        // Made from the rows just now, the totals need no comparison with them.
        if (m.totals) db.vouchForDerivedData(version);
        return m.complete;
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return false;
    }
}

} // namespace kestrova::store
