#include "nutrition/IntakeCopies.h"

#include "base/Dates.h"
#include "base/Log.h"
#include "base/Messages.h"
#include "nutrition/NutrientDisplay.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"
#include "store/UserSchema.h"

#include <algorithm>

namespace kestrova::nutrition {

namespace {

constexpr const char* kIntakeTable = "UserIntakeTracking";

// "INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, ...) SELECT ?, ?, Description,
// ... FROM UserIntakeTracking WHERE rowid = ?": every other column of the table's fixed layout
// goes over as it is stored.
const std::string& copyRowSql() {
    static const std::string sql = [] {
        std::string columns;
        for (const auto& f : store::userTable(kIntakeTable).fields)
            if (f.name != "RecNo" && f.name != "LoginDate") columns += ", " + f.name;
        return std::string("INSERT INTO ") + kIntakeTable + " (RecNo, LoginDate" + columns + ") SELECT ?, ?" +
               columns + " FROM " + kIntakeTable + " WHERE rowid = ?";
    }();
    return sql;
}

// The rows written for `sources` (row ids in the order to copy), all or none.
std::vector<WrittenRow> writeCopies(store::Database& db, const std::vector<std::int64_t>& sources, int toDay) {
    std::vector<WrittenRow> written;
    if (sources.empty()) return written;
    store::Transaction tx(db);
    std::int64_t recNo = db.nextRecNo(kIntakeTable);
    store::Statement insert = db.prepare(copyRowSql());
    for (const std::int64_t source : sources) {
        insert.reset();
        insert.bind(1, recNo).bind(2, static_cast<double>(toDay)).bind(3, source);
        insert.run();
        written.push_back({db.lastInsertRowId(), recNo});
        ++recNo;
    }
    store::refreshIntakeTotals(db, toDay, toDay);
    tx.commit();
    return written;
}

} // namespace

std::vector<WrittenRow> copyIntakeRows(store::Database& db, const std::vector<std::int64_t>& rowIds, int toDay) {
    // The rows that still exist, in record order: the copies keep the order they were eaten in.
    std::vector<std::pair<double, std::int64_t>> found;
    store::Statement st = db.prepare(std::string("SELECT RecNo FROM ") + kIntakeTable + " WHERE rowid = ?");
    for (const std::int64_t id : rowIds) {
        st.reset();
        st.bind(1, id);
        if (st.step()) found.emplace_back(st.real(0), id);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<std::int64_t> sources;
    for (const auto& f : found) sources.push_back(f.second);
    return writeCopies(db, sources, toDay);
}

std::vector<WrittenRow> copyIntakeDay(store::Database& db, int fromDay, int toDay) {
    // Read whole before writing: a day copied onto itself copies only the rows it had.
    std::vector<std::int64_t> sources;
    store::Statement st =
        db.prepare(std::string("SELECT rowid FROM ") + kIntakeTable + " WHERE LoginDate = ? ORDER BY RecNo, rowid");
    st.bind(1, fromDay);
    while (st.step()) sources.push_back(st.integer(0));
    return writeCopies(db, sources, toDay);
}

std::vector<IntakeDay> intakeDaysBefore(store::Database& db, int beforeDay, int limit) {
    // Newest first along the LoginDate index, which also holds the energy: no row is read.
    store::Statement st = db.prepare(std::string("SELECT LoginDate, count(*), TOTAL(Kcal) FROM ") + kIntakeTable +
                                     " WHERE LoginDate < ? GROUP BY LoginDate ORDER BY LoginDate DESC LIMIT ?");
    st.bind(1, beforeDay).bind(2, limit);
    std::vector<IntakeDay> out;
    while (st.step()) {
        const double day = st.real(0);
        // A day with a time of day or outside the calendar is no day to pick.
        if (!base::isShownDay(day)) continue;
        out.push_back({static_cast<int>(day), static_cast<int>(st.integer(1)), st.real(2)});
    }
    return out;
}

std::string intakeDayText(const IntakeDay& day, bool metric) {
    return copyDateText(day.day) + " - " + std::to_string(day.items) + (day.items == 1 ? " item, " : " items, ") +
           valueText(Energy, day.kcal, metric) + (metric ? " kJ" : " kcal");
}

std::string copyDateText(int day) {
    const std::string weekday = base::formatDay(day, base::DateStyle::LongDate).substr(0, 3);
    return weekday + ", " + base::formatDay(day, base::DateStyle::DayMonYear);
}

base::Message copyConfirmation(std::size_t items, int toDay) {
    return {items == 1 ? base::text::kCopyOneConfirmation : base::text::kCopyManyConfirmation,
            {{"count", std::to_string(items)}, {"date", copyDateText(toDay)}}};
}

base::Message copyDone(std::size_t items, int toDay) {
    return {items == 1 ? base::text::kCopiedOne : base::text::kCopiedMany,
            {{"count", std::to_string(items)}, {"date", copyDateText(toDay)}}};
}

CopyOutcome copyIntakeAsked(store::Database& db, const std::vector<std::int64_t>& rowIds, int toDay,
                            base::Messages& messages) {
    if (rowIds.empty()) return CopyOutcome::Nothing;
    if (!messages.ask(copyConfirmation(rowIds.size(), toDay))) return CopyOutcome::Declined;
    std::vector<WrittenRow> written;
    try {
        written = copyIntakeRows(db, rowIds, toDay);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kCopyFailure);
        return CopyOutcome::Failed;
    }
    messages.inform(copyDone(written.size(), toDay));
    return written.empty() ? CopyOutcome::Nothing : CopyOutcome::Copied;
}

} // namespace kestrova::nutrition
