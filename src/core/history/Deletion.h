#pragma once
// Deleting wrongly recorded history from the detailed lists: one item, one date, everything up
// to and including a date, or the whole history of a kind. Each deletion is confirmed, runs in
// one transaction on the open user file and reports what it did; the screen then finds the
// available period again, since the deletion may have moved or emptied it.

#include <cstdint>
#include <string>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::history {

enum class DeleteKind { Intake, Exercise, BodyState };
enum class DeleteScope { Item, Date, Prior, All };

struct DeleteRequest {
    DeleteKind kind = DeleteKind::Intake;
    DeleteScope scope = DeleteScope::Date;
    int day = 0;                 // the selected date (Item, Date, Prior)
    std::int64_t itemRowId = 0;  // the selected item's row (Item)
};

enum class DeleteOutcome {
    Declined,    // No: nothing changed
    Failed,      // the warning was shown, nothing changed
    ItemsLeft,   // an item was deleted and its date still has items: only the item list changes
    Deleted,     // done (the done message was shown); the period has to be found again
};

// The texts of an operation; the date appears as "dd MMM yyyy". Body state has no item
// deletion (a date holds one record).
std::string deleteConfirmation(const DeleteRequest& request);
std::string deleteDone(const DeleteRequest& request);
std::string deleteFailure(const DeleteRequest& request);

// The confirmation, then the deletion in one transaction, then the done message (for an item:
// only when its date has no item left). The day and the row are bound values.
DeleteOutcome deleteHistory(store::Database& db, const DeleteRequest& request, base::Messages& messages);

} // namespace kestrova::history
