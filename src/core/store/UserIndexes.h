#pragma once
// Indexes the program keeps on a user file, so that a period of history or the next record
// number is found without reading every row. They hold nothing of their own: every statement
// gives the same rows with or without them, and a file that has them opens in any build.

#include <array>
#include <string_view>

namespace kestrova::store {

class Database;

struct UserIndex {
    std::string_view name;
    std::string_view table;
    std::string_view columns;
};

// A day's rows of each history table in record order, and the last record number of each.
inline constexpr std::array<UserIndex, 6> kUserIndexes{{
    {"UserIntakeTracking_LoginDate", "UserIntakeTracking", "LoginDate, RecNo"},
    {"UserWeightMeasureTracking_LoginDate", "UserWeightMeasureTracking", "LoginDate, RecNo"},
    {"UserActivityTracking_LoginDate", "UserActivityTracking", "LoginDate, RecNo"},
    {"UserIntakeTracking_RecNo", "UserIntakeTracking", "RecNo"},
    {"UserWeightMeasureTracking_RecNo", "UserWeightMeasureTracking", "RecNo"},
    {"UserActivityTracking_RecNo", "UserActivityTracking", "RecNo"},
}};

// Creates the indexes that are missing; a file that cannot take them (read-only) simply goes
// without. Returns whether all are there afterwards.
bool ensureUserIndexes(Database& db);

} // namespace kestrova::store
