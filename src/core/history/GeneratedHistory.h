#pragma once
// A realistic history for demonstrations and benchmarks: years of intake of the foods an adult
// eats from the abbreviated food list, body state records with a slow weight trend and body
// values that change as slowly as a body's do, and exercise sessions of a weekly program, all
// ending on a given day.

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
// rows. The person is the profile's (gender, age, height, weight and body fat, where given)
// or a man of 40. About 21 intake rows a day that add up to the person's appetite give or
// take the day's whim; a weight and body fat that follow the energy balance and settle,
// recorded every 2 to 4 days with blood pressure and pulse, blood values every three months
// and a fitness test every six weeks (carried over in between); every value never measured
// is 0. Exercise on three days of each week.
GeneratedCounts generateHistory(store::Database& userFile, store::FoodDatabase& foods, const base::CivilDate& lastDay,
                                int years, unsigned seed = 1);

} // namespace kestrova::history
