#include "nutrition/Intake.h"

#include "base/Dates.h"
#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"

#include <cmath>

namespace kestrova::nutrition {

namespace {
constexpr const char* kWriteFailureEnd =
    "This is not a usual error and could indicate a variety\nof problems ranging from space on your hard disk or "
    "user \npermissions in your operating system.\nPlease rectify any external problems and try running\nKestrova "
    "again.";

std::string dayText(double day) { return base::formatDay(std::floor(day), base::DateStyle::DayMonYear); }
} // namespace

std::optional<std::int64_t> IntakeRecorder::nextRecNo(store::Database& db, Place place, base::Messages& messages) {
    try {
        return db.nextRecNo("UserIntakeTracking");
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(place == Place::Browser ? "Could not open intake history file. "
                                              : "Could not open intake history table. ");
        return std::nullopt;
    }
}

std::vector<IntakeRecorder::Written> IntakeRecorder::write(store::Database& db,
                                                            const std::vector<StoredPortion>& items, double day,
                                                            std::int64_t first) {
    std::vector<Written> written;
    store::Transaction tx(db);
    std::int64_t recNo = first;
    for (const auto& item : items) {
        insertPortion(db, PortionTable::Intake, recNo, item, {}, std::floor(day));
        written.push_back({db.lastInsertRowId(), recNo});
        ++recNo;
    }
    store::refreshIntakeTotals(db, std::floor(day), std::floor(day));
    tx.commit();
    return written;
}

bool IntakeRecorder::recordItem(store::Database& db, Place place, const StoredPortion& item, double day,
                                base::Messages& messages) {
    const bool browser = place == Place::Browser;
    forget(place);
    const auto first = nextRecNo(db, place, messages);
    if (!first) return false;
    try {
        lastOf(place) = {write(db, {item}, day, *first), Kind::Item};
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(browser ? std::string("Could not write intake history info in the database - \n") +
                                    kWriteFailureEnd
                              : std::string("Could not write intake history info to the table - \n") +
                                    kWriteFailureEnd);
        return false;
    }
    messages.inform(std::string(browser ? "Currently selected food item added to\n"
                                        : "Currently selected meal item added to\n") +
                    "intake history records for " + dayText(day) + ".");
    return true;
}

bool IntakeRecorder::recordMeal(store::Database& db, const std::vector<StoredPortion>& items, double day,
                                const std::string& mealName, const std::string& planName,
                                base::Messages& messages) {
    forget(Place::MealPlan);
    if (items.empty()) {
        messages.inform("The meal " + base::upper(mealName) + "\n" + "in meal plan " + base::upper(planName) + "\n" +
                        "does not contain any food items." + "\n" + "\n" + "There is nothing to record.");
        return false;
    }
    const auto first = nextRecNo(db, Place::MealPlan, messages);
    if (!first) return false;
    try {
        mealPlan_ = {write(db, items, day, *first), Kind::Meal};
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(std::string("Could not write intake history info to the table - \n") + kWriteFailureEnd);
        return false;
    }
    messages.inform("Currently selected meal added to\nintake history records for " + dayText(day) + ".");
    return true;
}

bool IntakeRecorder::recordDay(store::Database& db, int fromDay, double day, base::Messages& messages) {
    forget(Place::Browser);
    const int to = static_cast<int>(std::floor(day));
    std::vector<Written> written;
    try {
        written = copyIntakeDay(db, fromDay, to);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(std::string("Could not write intake history info in the database - \n") + kWriteFailureEnd);
        return false;
    }
    if (written.empty()) {
        messages.inform("There is no intake recorded for " + dayText(fromDay) + ".\n\nThere is nothing to record.");
        return false;
    }
    browser_ = {std::move(written), Kind::Day};
    messages.inform(copyDone(browser_.rows.size(), to));
    return true;
}

bool IntakeRecorder::undo(store::Database& db, Place place, base::Messages& messages) {
    const Last last = lastOf(place);
    if (last.rows.empty()) return false;
    // The meal plan view's Undo goes first; the browser's only once the rows are gone.
    if (place == Place::MealPlan) forget(place);
    try {
        store::Transaction tx(db);
        // By row id and number: exactly the rows written, whatever was added since.
        auto day = db.prepare("SELECT LoginDate FROM UserIntakeTracking WHERE rowid = ? AND RecNo = ?");
        auto st = db.prepare("DELETE FROM UserIntakeTracking WHERE rowid = ? AND RecNo = ?");
        std::vector<double> days;
        for (const auto& row : last.rows) {
            day.reset();
            day.bind(1, row.rowId).bind(2, row.recNo);
            if (day.step()) days.push_back(day.real(0));
            st.reset();
            st.bind(1, row.rowId).bind(2, row.recNo);
            st.run();
        }
        for (const double d : days) store::refreshIntakeTotals(db, d, d);
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(last.kind != Kind::Item ? "Could not delete intake history entries in the database."
                                              : "Could not delete intake history entry in the database.");
        return false;
    }
    forget(place);
    messages.inform(last.kind == Kind::Meal  ? "Last meal entries removed from \nintake history records."
                    : last.kind == Kind::Day ? "Last copied entries removed from \nintake history records."
                                             : "Last entry removed from \nintake history records.");
    return true;
}

std::vector<std::int64_t> IntakeRecorder::lastRecNos(Place place) const {
    std::vector<std::int64_t> out;
    for (const auto& row : last(place).rows) out.push_back(row.recNo);
    return out;
}

} // namespace kestrova::nutrition
