/*
 * Records intake portions as rows of UserIntakeTracking and remembers, for the browser and for the
 * meal plan view separately, the row ids and record numbers each place last wrote, so that undo
 * can delete exactly those rows. Each recording first drops the place's previous Undo, then asks
 * nextRecNo for a starting number, then writes inside one transaction that also refreshes the
 * day's intake totals. Failures are logged, reported through the Messages object and turned into a
 * false or empty result instead of an exception. recordDay delegates the row copying to
 * copyIntakeDay and keeps its rows as the browser's recording.
 */
#include "nutrition/Intake.h"

#include "base/Dates.h"
#include "base/Log.h"
#include "base/MessageCatalogue.h"
#include "base/Numbers.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"

#include <cmath>

namespace kestrova::nutrition {

namespace {
// The day is floored so a fractional day number, such as 45000.75, is shown as its whole day
// 45000.
std::string dayText(double day) { return base::formatDay(std::floor(day), base::DateStyle::DayMonYear); }
} // namespace

// Any exception is caught here; the warning text depends on the place, and callers stop on the
// empty result.
std::optional<std::int64_t> IntakeRecorder::nextRecNo(store::Database& db, Place place, base::Messages& messages) {
    try {
        return db.nextRecNo("UserIntakeTracking");
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(place == Place::Browser ? base::text::kIntakeFileOpenWarning
                                              : base::text::kIntakeTableFailure);
        return std::nullopt;
    }
}

// Record numbers run on from `first`: three items with first = 120 get 120, 121 and 122, each
// paired with its row id. The totals are refreshed only for the floored day, the same day every
// row is stored on.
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
    // The place's old Undo is dropped before anything is tried, so even a failed recording leaves
    // no Undo that points at an earlier recording.
    forget(place);
    const auto first = nextRecNo(db, place, messages);
    if (!first) return false;
    try {
        lastOf(place) = {write(db, {item}, day, *first), Kind::Item};
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(browser ? base::text::kIntakeWriteDatabaseWarning : base::text::kIntakeWriteTableWarning);
        return false;
    }
    messages.inform(base::Message(browser ? base::text::kFoodItemRecorded : base::text::kMealItemRecorded,
                                  {{"date", dayText(day)}}));
    return true;
}

bool IntakeRecorder::recordMeal(store::Database& db, const std::vector<StoredPortion>& items, double day,
                                const std::string& mealName, const std::string& planName,
                                base::Messages& messages) {
    forget(Place::MealPlan);
    if (items.empty()) {
        messages.inform(base::Message(base::text::kMealEmptyNothingToRecord,
                                      {{"meal", base::upper(mealName)}, {"plan", base::upper(planName)}}));
        return false;
    }
    const auto first = nextRecNo(db, Place::MealPlan, messages);
    if (!first) return false;
    try {
        mealPlan_ = {write(db, items, day, *first), Kind::Meal};
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kIntakeWriteTableWarning);
        return false;
    }
    messages.inform(base::Message(base::text::kMealRecorded, {{"date", dayText(day)}}));
    return true;
}

bool IntakeRecorder::recordDay(store::Database& db, int fromDay, double day, base::Messages& messages) {
    forget(Place::Browser);
    // The capture date is floored and cast to int, because copyIntakeDay takes whole day numbers.
    const int to = static_cast<int>(std::floor(day));
    std::vector<Written> written;
    try {
        written = copyIntakeDay(db, fromDay, to);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(base::text::kIntakeWriteDatabaseWarning);
        return false;
    }
    if (written.empty()) {
        messages.inform(base::Message(base::text::kNoIntakeNothingToRecord, {{"date", dayText(fromDay)}}));
        return false;
    }
    // Only a copy that wrote rows becomes the browser's Undo; an empty copy returned earlier and
    // left it cleared.
    browser_ = {std::move(written), Kind::Day};
    messages.inform(copyDone(browser_.rows.size(), to));
    return true;
}

bool IntakeRecorder::undo(store::Database& db, Place place, base::Messages& messages) {
    // A copy is taken, because forget below resets the stored value while these rows are still
    // needed.
    const Last last = lastOf(place);
    if (last.rows.empty()) return false;
    // The meal plan view's Undo goes first; the browser's only once the rows are gone.
    if (place == Place::MealPlan) forget(place);
    try {
        store::Transaction tx(db);
        // By row id and number: exactly the rows written, whatever was added since.
        auto day = db.prepare("SELECT LoginDate FROM UserIntakeTracking WHERE rowid = ? AND RecNo = ?");
        auto st = db.prepare("DELETE FROM UserIntakeTracking WHERE rowid = ? AND RecNo = ?");
        // Each row's LoginDate is read before its DELETE, so that afterwards the totals of every
        // affected day can be refreshed; a row that is already gone gives no day and its delete
        // removes nothing.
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
        // Meal and Day recordings wrote several rows, so they get the plural warning; a single
        // Item gets the singular one.
        messages.warn(last.kind != Kind::Item ? base::text::kIntakeEntriesDeleteWarning
                                              : base::text::kIntakeEntryDeleteWarning);
        return false;
    }
    forget(place);
    messages.inform(last.kind == Kind::Meal  ? base::text::kLastMealRemoved
                    : last.kind == Kind::Day ? base::text::kLastCopiedRemoved
                                             : base::text::kLastEntryRemoved);
    return true;
}

std::vector<std::int64_t> IntakeRecorder::lastRecNos(Place place) const {
    std::vector<std::int64_t> out;
    for (const auto& row : last(place).rows) out.push_back(row.recNo);
    return out;
}

} // namespace kestrova::nutrition
