#include "store/IntakeTotals.h"

#include "base/NutrientSet.h"

namespace kestrova::store {

namespace {

// "Kcal, Carb_g, ..., GL_g", or each wrapped as "SUM(x)".
std::string columnList(bool summed) {
    std::string out;
    for (const auto& c : intakeTotalColumns()) out += (out.empty() ? "" : ", ") + (summed ? "SUM(" + c + ")" : c);
    return out;
}

// One row a day with intake in the range, as the history's grouped query gives it. The rows of
// a day are summed in the order of the LoginDate index, as that query sums them.
const std::string& groupedRowsSql() {
    static const std::string sql = "SELECT LoginDate, count(*), SUM(RecNo), " + columnList(true) +
                                   " FROM UserIntakeTracking WHERE LoginDate >= ? AND LoginDate <= ? "
                                   "GROUP BY LoginDate ORDER BY LoginDate";
    return sql;
}

// What the check compares, day by day: the number of rows, the sum of their record numbers and
// their energy. The rows' side reads only the LoginDate index, which holds these columns.
constexpr const char* kRowsCheckSql =
    "SELECT LoginDate, count(*), SUM(RecNo), SUM(Kcal) FROM UserIntakeTracking "
    "WHERE LoginDate >= ? AND LoginDate <= ? GROUP BY LoginDate ORDER BY LoginDate";

std::string totalsCheckSql() {
    return std::string("SELECT LoginDate, Items, RecNoSum, Kcal FROM ") + kIntakeTotalsTable +
           " WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate";
}

bool sameDays(Database& db, int from, int to) {
    Statement rows = db.prepare(kRowsCheckSql);
    Statement totals = db.prepare(totalsCheckSql());
    rows.bind(1, from).bind(2, to);
    totals.bind(1, from).bind(2, to);
    for (;;) {
        const bool row = rows.step(), total = totals.step();
        if (row != total) return false;
        if (!row) return true;
        for (int c = 0; c < 4; ++c)
            if (rows.value(c) != totals.value(c)) return false;
    }
}

// Every column of every day, totals against the rows' own sums: the check of totals not known
// to be as this program left them, which an outside change of any one value fails.
bool allDaysMatch(Database& db) {
    Statement rows = db.prepare(groupedRowsSql());
    Statement totals = db.prepare("SELECT LoginDate, Items, RecNoSum, " + columnList(false) + " FROM " +
                                  kIntakeTotalsTable + " WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate");
    for (Statement* st : {&rows, &totals}) st->bind(1, -HUGE_VAL).bind(2, HUGE_VAL);
    const int columns = rows.columnCount();
    if (totals.columnCount() != columns) return false;
    for (;;) {
        const bool row = rows.step(), total = totals.step();
        if (row != total) return false;
        if (!row) return true;
        for (int c = 0; c < columns; ++c)
            if (rows.value(c) != totals.value(c)) return false;
    }
}

} // namespace

const std::vector<std::string>& intakeTotalColumns() {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> out;
        for (const auto& n : base::kNutrientSet) out.emplace_back(n.portionColumn);
        out.emplace_back(base::kGlycemicLoadColumn);
        return out;
    }();
    return columns;
}

const std::string& intakeTotalsCreateSql() {
    static const std::string sql =
        std::string("CREATE TABLE ") + kIntakeTotalsTable + " ( LoginDate, Items, RecNoSum, " + columnList(false) + " )";
    return sql;
}

bool hasIntakeTotals(Database& db) { return db.hasTable(kIntakeTotalsTable); }

void refreshIntakeTotals(Database& db, double from, double to) {
    if (!hasIntakeTotals(db)) return;
    db.execute(std::string("DELETE FROM ") + kIntakeTotalsTable + " WHERE LoginDate >= ? AND LoginDate <= ?", {from, to});
    db.execute(std::string("INSERT INTO ") + kIntakeTotalsTable + " (LoginDate, Items, RecNoSum, " + columnList(false) +
                   ") " + groupedRowsSql(),
               {from, to});
}

std::optional<Statement> checkedIntakeTotals(Database& db, int from, int to) {
    try {
        if (!hasIntakeTotals(db)) return std::nullopt;
        if (!db.derivedDataVouched()) {
            // Read first: a commit of another connection from here on ends what is vouched.
            const std::int64_t version = db.dataVersion();
            if (!allDaysMatch(db)) {
                Transaction tx(db);
                refreshIntakeTotals(db);
                tx.commit();
            }
            db.vouchForDerivedData(version);
        } else if (!sameDays(db, from, to)) {
            // An earlier build adds and removes rows without the totals, and may leave the file
            // as one it verified: the days it touched differ in their rows or record numbers.
            Transaction tx(db);
            refreshIntakeTotals(db, from, to);
            tx.commit();
        }
        Statement st = db.prepare("SELECT LoginDate, " + columnList(false) + " FROM " + kIntakeTotalsTable +
                                  " WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate");
        st.bind(1, from).bind(2, to);
        return st;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

} // namespace kestrova::store
