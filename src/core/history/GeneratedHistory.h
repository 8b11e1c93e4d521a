#pragma once
// A realistic history for demonstrations and benchmarks: years of intake from the food
// database's common foods, body state records with a slow weight trend, and exercise sessions
// of a weekly program, all ending on a given day.

#include "base/Dates.h"

#include <cstdint>

namespace kestrova::store {
class Database;
class FoodDatabase;
} // namespace kestrova::store

namespace kestrova::history {

struct GeneratedCounts {
    std::int64_t intakeRows = 0;
    std::int64_t bodyStateRows = 0;
    std::int64_t exerciseRows = 0;
};

// Appends the history of `years` years up to and including `lastDay` to an open user file, in
// one transaction, with record numbers after the ones present, together with the file's
// indexes and daily intake totals. The same seed gives the same
// rows. About 21 intake rows a day that add up to the person's appetite give or take the
// day's whim; a weight and body fat that follow the energy balance and settle, recorded
// every 2 to 4 days; exercise on three days of each week.
GeneratedCounts generateHistory(store::Database& userFile, store::FoodDatabase& foods, const base::CivilDate& lastDay,
                                int years, unsigned seed = 1);

} // namespace kestrova::history
