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

// Up to this many days asked (about three months), vouched-for totals are compared with the
// rows in every column, which reads only the rows of those days; for a longer period that costs
// about what summing the rows does, many times the LoginDate index.
constexpr int kEveryColumnDays = 92;

// Whether two queries over the days from `from` to `to` give the same rows, value for value.
bool sameRows(Database& db, const std::string& rowsSql, const std::string& totalsSql, double from, double to) {
    Statement rows = db.prepare(rowsSql);
    Statement totals = db.prepare(totalsSql);
    for (Statement* st : {&rows, &totals}) st->bind(1, from).bind(2, to);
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

// Every column of the days, totals against the rows' own sums, which a change of any one value
// fails.
bool everyColumnMatches(Database& db, double from, double to) {
    static const std::string totals = "SELECT LoginDate, Items, RecNoSum, " + columnList(false) + " FROM " +
                                      kIntakeTotalsTable + " WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate";
    return sameRows(db, groupedRowsSql(), totals, from, to);
}

// The days' number of rows, the sum of their record numbers and their energy: the rows' side
// reads only the LoginDate index, which holds these columns.
bool countsMatch(Database& db, int from, int to) {
    static const std::string rows =
        "SELECT LoginDate, count(*), SUM(RecNo), SUM(Kcal) FROM UserIntakeTracking "
        "WHERE LoginDate >= ? AND LoginDate <= ? GROUP BY LoginDate ORDER BY LoginDate";
    static const std::string totals = std::string("SELECT LoginDate, Items, RecNoSum, Kcal FROM ") +
                                      kIntakeTotalsTable + " WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate";
    return sameRows(db, rows, totals, from, to);
}

// Within the caller's transaction: every day compared, and the totals rebuilt from the rows
// when any differs. Returns the count of other connections' commits the result holds for.
std::int64_t matchEveryDay(Database& db) {
    const std::int64_t version = db.dataVersion();
    if (!everyColumnMatches(db, -HUGE_VAL, HUGE_VAL)) refreshIntakeTotals(db);
    return version;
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

void vouchForIntakeTotals(Database& db) {
    if (!hasIntakeTotals(db)) return;
    const bool own = !db.inTransaction();
    Transaction tx(db);
    const std::int64_t version = matchEveryDay(db);
    tx.commit();
    // Within the caller's transaction the totals put right may still be rolled back.
    if (own) db.vouchForDerivedData(version);
}

bool readCheckedIntakeTotals(Database& db, int from, int to, const std::function<void(const Statement&)>& day) {
    try {
        if (!hasIntakeTotals(db)) return false;
        // Held from the check to the last day read: another connection's commit cannot fall
        // between them. A file that cannot be written refuses it, and is summed from its rows.
        const bool own = !db.inTransaction();
        Transaction tx(db);
        // Vouched-for totals are still compared with the rows of the days asked: in every column
        // for a short period, whose rows take about as long to read as its totals; by what the
        // LoginDate index holds for a long one. A difference means they were not what they were
        // vouched for (an earlier build adds and removes rows without them): every day is
        // compared.
        std::optional<std::int64_t> compared;
        if (!db.derivedDataVouched() ||
            !(static_cast<long long>(to) - from < kEveryColumnDays ? everyColumnMatches(db, from, to) : countsMatch(db, from, to)))
            compared = matchEveryDay(db);
        Statement st = db.prepare("SELECT LoginDate, " + columnList(false) + " FROM " + kIntakeTotalsTable +
                                  " WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate");
        st.bind(1, from).bind(2, to);
        while (st.step()) day(st);
        tx.commit();
        if (compared && own) db.vouchForDerivedData(*compared);
        return true;
    } catch (const DbError&) {
        return false;
    }
}

} // namespace kestrova::store
