#pragma once
// Copying recorded intake to another day, so that a breakfast eaten every morning is entered
// once: the copies are new rows with every value of the rows copied (description, portion,
// nutrients) but the day and the record number, which follow the last row as every recording's
// do. The rows copied stay as they are; a day copied onto itself gains a second set. Each copy
// runs in one transaction that also refreshes the daily intake totals of the day written.

#include "base/MessageCatalogue.h"
#include <cstdint>
#include <string>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::nutrition {

// A row written: its row id and record number, so that exactly it can be undone.
struct WrittenRow {
    std::int64_t rowId = 0;
    std::int64_t recNo = 0;
};

// Copies the rows `rowIds` of UserIntakeTracking (in record order, whatever the order given;
// ids of rows that are gone are passed over) to the whole day `toDay`. Throws store::DbError
// when the file cannot be written; nothing is written then.
std::vector<WrittenRow> copyIntakeRows(store::Database& db, const std::vector<std::int64_t>& rowIds, int toDay);
// Every row of the day `fromDay`, in record order, to `toDay`.
std::vector<WrittenRow> copyIntakeDay(store::Database& db, int fromDay, int toDay);

// A day with intake, as the list of days to copy from shows it.
struct IntakeDay {
    int day = 0;
    int items = 0;
    double kcal = 0;
};
// The days with intake before `beforeDay`, newest first, at most `limit`. Throws store::DbError.
std::vector<IntakeDay> intakeDaysBefore(store::Database& db, int beforeDay, int limit = 60);
// "Mon, 07 Dec 2026 - 3 items, 1850 kJ" (kcal when not metric).
std::string intakeDayText(const IntakeDay& day, bool metric);

// "Mon, 14 Dec 2026".
std::string copyDateText(int day);
// "3 intake items will be copied to Mon, 14 Dec 2026." (one: "1 intake item will be ...").
base::Message copyConfirmation(std::size_t items, int toDay);
base::Message copyDone(std::size_t items, int toDay);
inline constexpr const char* kCopyFailure = base::text::kCopyFailure.english;
inline constexpr const char* kCopyToDateCaption = "Copy to Date...";
inline constexpr const char* kCopyPreviousDayCaption = "Copy a Previous Day...";

enum class CopyOutcome { Nothing, Declined, Failed, Copied };
// The question naming the count and the day, then the copy, then its message; nothing to copy
// asks nothing.
CopyOutcome copyIntakeAsked(store::Database& db, const std::vector<std::int64_t>& rowIds, int toDay,
                            base::Messages& messages);

} // namespace kestrova::nutrition
