#pragma once
// Indexes the program keeps on a user file, so that a period of history or the next record
// number is found without reading every row, and the daily intake totals (IntakeTotals.h), an
// index of a kind. They hold nothing of their own: every statement gives the same rows with or
// without them, and a file that has them opens in any build. Every user file the program or
// the tool makes has them from the start.

#include "base/MessageCatalogue.h"
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kestrova::base { class Messages; }

namespace kestrova::store {

class Database;

struct UserIndex {
    std::string_view name;
    std::string_view table;
    std::string_view columns;
};

// A day's rows of each history table in record order (the intake's with their energy, which
// the check of the daily totals reads), the last record number of each, and the days of the
// daily totals.
inline constexpr std::array<UserIndex, 7> kUserIndexes{{
    {"UserIntakeTracking_LoginDate", "UserIntakeTracking", "LoginDate, RecNo, Kcal"},
    {"UserWeightMeasureTracking_LoginDate", "UserWeightMeasureTracking", "LoginDate, RecNo"},
    {"UserActivityTracking_LoginDate", "UserActivityTracking", "LoginDate, RecNo"},
    {"UserIntakeTracking_RecNo", "UserIntakeTracking", "RecNo"},
    {"UserWeightMeasureTracking_RecNo", "UserWeightMeasureTracking", "RecNo"},
    {"UserActivityTracking_RecNo", "UserActivityTracking", "RecNo"},
    {"UserIntakeDailyTotals_LoginDate", "UserIntakeDailyTotals", "LoginDate"},
}};

// "CREATE INDEX <name> ON <table> (<columns>)", as the file keeps it.
std::string createIndexSql(const UserIndex& index);

// The indexes and the empty daily totals of a new file, within the caller's transaction.
void createUserIndexes(Database& db);

// Shown before the indexes of a long history are made, which takes a few seconds.
inline constexpr const char* kPreparingHistoryNote = base::text::kPreparingHistoryNote.english;

// Whether the file lacks any of them (or has one an earlier build made with other columns).
bool userIndexesMissing(Database& db);

// Makes what is missing (or made by an earlier build with other columns) in one transaction,
// the daily totals filled from the rows; with `messages`, a long history gets the note above
// first, and `progress` then hears the share done, from 0 to 1, after each index and the
// totals. A file that cannot take them (read-only) simply goes without. Returns whether all
// are there afterwards.
bool ensureUserIndexes(Database& db, base::Messages* messages = nullptr,
                       const std::function<void(double)>& progress = {});

} // namespace kestrova::store
