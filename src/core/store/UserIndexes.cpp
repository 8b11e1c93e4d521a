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

constexpr const char* kHistoryTables[] = {"UserIntakeTracking", "UserWeightMeasureTracking", "UserActivityTracking"};

// Rows of a history table, from the last row id (rows are appended), without reading them.
std::int64_t rowsOf(Database& db, const std::vector<std::string>& tables, std::string_view table) {
    if (!hasTableNamed(tables, table)) return 0;
    Statement st = db.prepare("SELECT max(rowid) FROM " + std::string(table));
    return st.step() ? st.integer(0) : 0;
}

std::int64_t historyRows(Database& db, const std::vector<std::string>& tables) {
    std::int64_t rows = 0;
    for (const char* t : kHistoryTables) rows += rowsOf(db, tables, t);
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

bool ensureUserIndexes(Database& db, base::Messages* messages, const std::function<void(double)>& progress) {
    try {
        const Missing m = missingIn(db);
        if (!m.any()) return m.complete;
        const bool noted = messages && historyRows(db, m.tables) > kNoteAboveRows;
        if (noted) messages->inform(kPreparingHistoryNote);

        // Each step weighs the rows it reads: an index its table's, the totals the intake's.
        std::map<std::string, std::int64_t, std::less<>> rows;
        for (const char* t : kHistoryTables) rows[t] = rowsOf(db, m.tables, t);
        const auto weight = [&](std::string_view table) {
            const auto it = rows.find(table);
            return 1 + (it == rows.end() ? 0 : it->second);
        };
        double all = m.totals ? static_cast<double>(weight("UserIntakeTracking")) : 0;
        for (const UserIndex* index : m.indexes) all += static_cast<double>(weight(index->table));
        double done = 0;
        const auto tell = [&](std::int64_t stepWeight) {
            done += static_cast<double>(stepWeight);
            if (noted && progress) progress(std::min(1.0, done / all));
        };
        tell(0);

        const std::int64_t version = db.dataVersion();
        Transaction tx(db);
        if (m.totals) db.executeScript(intakeTotalsCreateSql());
        for (const UserIndex* index : m.indexes) {
            db.executeScript("DROP INDEX IF EXISTS " + std::string(index->name));
            db.executeScript(createIndexSql(*index));
            tell(weight(index->table));
        }
        if (m.totals) refreshIntakeTotals(db);
        tx.commit();
        if (m.totals) tell(weight("UserIntakeTracking"));
        // Made from the rows just now, the totals need no comparison with them.
        if (m.totals) db.vouchForDerivedData(version);
        return m.complete;
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return false;
    }
}

} // namespace kestrova::store
