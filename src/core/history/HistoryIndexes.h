#pragma once
// Indexes that let the history analyses find a period without reading every row. They hold
// nothing of their own: every statement gives the same rows with or without them, and a file
// that has them opens in any build.

namespace kestrova::store { class Database; }

namespace kestrova::history {

// Creates the index on (LoginDate, RecNo) of each of the three history tables where it is
// missing. A file that cannot take them (read-only) simply goes without; returns whether all
// three are there afterwards.
bool ensureHistoryIndexes(store::Database& db);

// The indexes' names, for tests and diagnostics.
inline constexpr const char* kHistoryIndexes[] = {"UserIntakeTracking_LoginDate", "UserWeightMeasureTracking_LoginDate",
                                                  "UserActivityTracking_LoginDate"};

} // namespace kestrova::history
