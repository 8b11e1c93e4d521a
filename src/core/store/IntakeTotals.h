#pragma once
// The intake of each day, summed, kept beside the intake rows, so that the daily totals of a
// long history are read a row a day instead of every item eaten. The table holds nothing of
// its own: every writer of intake rows refreshes the days it touched in the same transaction.
// A reader trusts the totals only while the connection vouches for them (Database::
// vouchForDerivedData: the file is exactly as a verified close left it, see VerifiedFiles.h, or
// every day was compared in full, and no other connection has committed since); otherwise every
// column of every day is compared with the rows once and the totals rebuilt when any differs.
// Trusted totals are still compared with the rows of the days asked for: in every column for a
// short period, by each day's number of rows, record numbers and energy (read from the
// LoginDate index alone) for a long one; any difference means a comparison of every day. So a
// file changed by another program or an earlier build still answers with the rows' own sums.

#include "store/Database.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::store {

inline constexpr const char* kIntakeTotalsTable = "UserIntakeDailyTotals";

// The summed columns: the nutrient set's per-portion columns in its order, then GL_g.
const std::vector<std::string>& intakeTotalColumns();

// The table's CREATE statement. Its columns take the sums as the engine gives them (no type),
// so a total reads back exactly as the grouped query over the rows would give it.
const std::string& intakeTotalsCreateSql();

bool hasIntakeTotals(Database& db);

// Recomputes the totals of the days from `from` to `to` (day numbers, both included) from the
// rows, within the caller's transaction; a file without the table is left alone.
void refreshIntakeTotals(Database& db, double from = -HUGE_VAL, double to = HUGE_VAL);

// Compares every column of every day with the rows, rebuilds the totals when any differs, and
// vouches for them (Database::vouchForDerivedData) until another connection commits; in one
// transaction, so that no other connection commits between the comparison and the count it
// holds for. Called within a transaction of the caller it vouches for nothing, as that one
// may still be rolled back. A file without the table is left alone. Throws DbError.
void vouchForIntakeTotals(Database& db);

// Calls `day` with each day's totals from `from` to `to`, in day order: LoginDate, then the
// columns of intakeTotalColumns(). Checked against the rows first (in full when not vouched
// for), what differs put right, and read, in one transaction. False when the file has no
// totals or they cannot be put right (a read-only file): the caller then sums the rows itself,
// dropping what `day` was given.
bool readCheckedIntakeTotals(Database& db, int from, int to, const std::function<void(const Statement&)>& day);

} // namespace kestrova::store
