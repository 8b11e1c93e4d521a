/*
 * Builds the confirmation, done and failure texts for every kind and scope of deletion, and runs
 * the deletion itself. deleteHistory asks first, then deletes inside one store::Transaction. When
 * intake rows go, it refreshes the intake totals of the affected days before committing. Any
 * exception from the statements ends in the failure warning before commit is reached. Every public
 * function first rejects an Item deletion of body state with a logic_error, so no text is shown
 * and no query runs for such a request.
 */
#include "history/Deletion.h"

#include "base/Dates.h"
#include "base/Log.h"
#include "base/Messages.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"

#include <cmath>
#include <stdexcept>

namespace kestrova::history {

namespace {

// This suffix ends every failure text.
constexpr const char* kReadOnly = "\nThe user file could be read-only - \n(Maybe copied from CD?).";
// Only the Item and Date done texts carry this suffix; Prior and All have their own closing lines.
constexpr const char* kMayHaveAffected =
    "\n\nThis may have affected your history information\navailability period, and Kestrova will now make\nthe "
    "adjustments, if necessary.";

// The table name is spliced into the SQL; the trailing return covers an out-of-range enum value
// that no case matches.
const char* table(DeleteKind kind) {
    switch (kind) {
    case DeleteKind::Intake: return "UserIntakeTracking";
    case DeleteKind::Exercise: return "UserActivityTracking";
    case DeleteKind::BodyState: return "UserWeightMeasureTracking";
    }
    // noun below returns "" in the same out-of-range case.
    return "UserIntakeTracking";
}

// "intake", "exercise", "body state"
const char* noun(DeleteKind kind) {
    switch (kind) {
    case DeleteKind::Intake: return "intake";
    case DeleteKind::Exercise: return "exercise";
    case DeleteKind::BodyState: return "body state";
    }
    return "";
}

std::string dateText(int day) { return base::formatDay(day, base::DateStyle::DayMonYear); }

// Each public function calls this first, so an invalid request throws before any message or
// statement.
void requireItemKind(const DeleteRequest& r) {
    if (r.scope == DeleteScope::Item && r.kind == DeleteKind::BodyState)
        throw std::logic_error("a body state date holds one record: there is no item to delete");
}

} // namespace

std::string deleteConfirmation(const DeleteRequest& r) {
    requireItemKind(r);
    const std::string d = dateText(r.day);
    const std::string kind = noun(r.kind);
    switch (r.scope) {
    case DeleteScope::Item:
        // Item texts name no date, because the confirmation speaks of the selected list item.
        return r.kind == DeleteKind::Intake
                   ? "The currently selected food item in the list\nwill be deleted from your intake history.\n\nAre "
                     "you sure you want to do this?"
                   : "The currently selected exercise in the list\nwill be deleted from your exercise history.\n\nAre "
                     "you sure you want to do this?";
    case DeleteScope::Date: {
        const std::string start = r.kind == DeleteKind::Intake     ? "All food item entries dated "
                                  : r.kind == DeleteKind::Exercise ? "All exercise entries dated "
                                                                   : "The recorded entries for ";
        return start + d + "\n" + "will be deleted from your " + kind + " history." + "\n\n" +
               "Are you sure you want to do this?";
    }
    case DeleteScope::Prior: {
        const std::string what = r.kind == DeleteKind::Exercise ? "All recorded exercises" : "All recorded entries";
        // Intake and the other kinds break this sentence at different places.
        const std::string unshown = r.kind == DeleteKind::Intake
                                        ? ", INCLUDING that which\nis not displayed in the currently selected date range."
                                        : ", INCLUDING that which is not\ndisplayed in the currently selected date range.";
        return what + " INCLUDING AND PRIOR TO " + d + "\n" + "will be deleted from your " + kind + " history." +
               "\n\n" + "This will affect ALL accumulated " + kind + " history prior" + "\n" + "to " + d + unshown +
               "\n\n" + "Are you sure you want to do this?";
    }
    case DeleteScope::All:
        // Body state alone asks whether the user is "quite sure".
        if (r.kind == DeleteKind::BodyState)
            return "ALL accumulated body state history will be deleted,\nINCLUDING that which is not displayed in the "
                   "currently\nselected date range.\n\nAre you quite sure you want to do this?";
        return std::string("ALL your accumulated ") + kind +
               " history will be deleted,\nINCLUDING that which is not displayed in the currently\nselected date "
               "range.\n\nAre you sure you want to do this?";
    }
    return {};
}

std::string deleteDone(const DeleteRequest& r) {
    requireItemKind(r);
    const std::string d = dateText(r.day);
    const std::string kind = noun(r.kind);
    switch (r.scope) {
    case DeleteScope::Item:
        // This text speaks of all items of the date. deleteHistory shows it only when the date has
        // no item left.
        return std::string(r.kind == DeleteKind::Intake ? "All items for the selected date have been deleted\nfrom "
                                                          "your intake history."
                                                        : "All exercises for the selected date have been deleted\n"
                                                          "from your exercise history.") +
               kMayHaveAffected;
    case DeleteScope::Date:
        if (r.kind == DeleteKind::BodyState)
            return "The recorded body state entries dated " + d + "\n" + "have been deleted." + kMayHaveAffected;
        return (r.kind == DeleteKind::Intake ? "All items dated " : "All recorded exercises dated ") + d + "\n" +
               "have been deleted from your " + kind + " history." + kMayHaveAffected;
    case DeleteScope::Prior:
        // For body state, the closing words differ only in where the line breaks.
        return "All " + kind + " history including and prior to\n" + d + " has been deleted." + "\n\n" +
               "This has affected your history information" + "\n" +
               (r.kind == DeleteKind::BodyState
                    ? "availability period, and Kestrova will now make\nthe necessary adjustments."
                    : "availability period, and Kestrova will now \nmake the necessary adjustments.");
    case DeleteScope::All:
        switch (r.kind) {
        case DeleteKind::Intake:
            return "All your intake history has been deleted.\n\nThis has cleared your history information\navailability "
                   "period, and Kestrova will now \nmake the necessary adjustments.";
        case DeleteKind::Exercise:
            return "All your exercise history has been deleted.\n\nThis has cleared the history information\navailability "
                   "period, and Kestrova will now make\nthe necessary adjustments.";
        case DeleteKind::BodyState:
            return "All your body state history has been deleted.\n\nThis has cleared your history information\n"
                   "availability period, and Kestrova will now make\nthe necessary adjustments.";
        }
    }
    return {};
}

std::string deleteFailure(const DeleteRequest& r) {
    requireItemKind(r);
    // A body state Prior or All request gets the item text; body state Item never gets this far.
    if (r.kind == DeleteKind::BodyState && r.scope != DeleteScope::Date)
        return std::string("Could not delete the selected item.") + kReadOnly;
    switch (r.scope) {
    case DeleteScope::Item: return std::string("Could not delete the selected item.") + kReadOnly;
    case DeleteScope::Date:
    case DeleteScope::Prior: return std::string("Could not delete the selected item") + kReadOnly;
    case DeleteScope::All: return std::string("Could not delete the information.") + kReadOnly;
    }
    return {};
}

DeleteOutcome deleteHistory(store::Database& db, const DeleteRequest& r, base::Messages& messages) {
    requireItemKind(r);
    // On No, nothing is executed and no further message is shown.
    if (!messages.ask(deleteConfirmation(r))) return DeleteOutcome::Declined;
    // The table name comes from the fixed strings above; the day and the row id are bound.
    const std::string from = std::string("DELETE FROM ") + table(r.kind);
    bool itemsLeft = false;
    try {
        store::Transaction tx(db);
        // The days whose intake totals follow the deletion.
        double first = r.day, last = r.day;
        switch (r.scope) {
        case DeleteScope::Item: {
            store::Statement day = db.prepare(std::string("SELECT LoginDate FROM ") + table(r.kind) + " WHERE rowid = ?");
            day.bind(1, r.itemRowId);
            // When the row is found, its own LoginDate replaces the request day. When it is
            // missing, the range stays at r.day.
            if (day.step()) first = last = day.real(0);
            db.execute(from + " WHERE rowid = ?", {r.itemRowId});
            store::Statement left =
                db.prepare(std::string("SELECT 1 FROM ") + table(r.kind) + " WHERE LoginDate = ? LIMIT 1");
            left.bind(1, r.day);
            // This checks whether the selected date still holds any row after the delete.
            itemsLeft = left.step();
            break;
        }
        case DeleteScope::Date: db.execute(from + " WHERE LoginDate = ?", {static_cast<std::int64_t>(r.day)}); break;
        case DeleteScope::Prior:
            db.execute(from + " WHERE LoginDate <= ?", {static_cast<std::int64_t>(r.day)});
            first = -HUGE_VAL;
            break;
        case DeleteScope::All:
            db.execute(from);
            first = -HUGE_VAL;
            last = HUGE_VAL;
            break;
        }
        // Only intake keeps totals. Refreshing them inside the same transaction commits the rows
        // and the totals together.
        if (r.kind == DeleteKind::Intake) store::refreshIntakeTotals(db, first, last);
        tx.commit();
    } catch (const std::exception& cause) {
        // The cause is logged, and the user sees only the failure text.
        base::logCause(cause);
        messages.warn(deleteFailure(r));
        return DeleteOutcome::Failed;
    }
    // When items are left, no message is shown, and the caller refreshes only the item list.
    if (itemsLeft) return DeleteOutcome::ItemsLeft;
    messages.inform(deleteDone(r));
    return DeleteOutcome::Deleted;
}

} // namespace kestrova::history
