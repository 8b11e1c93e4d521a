#pragma once
// The foods of the user's own intake history that the browser offers first: the foods eaten
// last and the foods eaten most often lately. Read from the intake rows themselves (their
// descriptions and quantities), so they stay right whatever else changes the file; each is
// found again among the foods of the food database and the customized food list by its
// description, or told as gone.

#include "nutrition/FoodCatalogue.h"
#include "nutrition/Portion.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kestrova::store { class Database; }

namespace kestrova::nutrition {

inline constexpr const char* kRecentlyEaten = "Recently Eaten";
inline constexpr const char* kOftenEaten = "Often Eaten";
inline constexpr const char* kSourceGone =
    "Neither the food database nor your customized food list holds a food of this name now: it was renamed or "
    "deleted.";

inline constexpr std::size_t kEatenListLength = 50;
inline constexpr int kOftenEatenDays = 90;

// A food as the intake history last recorded it.
struct EatenFood {
    std::string description;
    std::string portionUnit;   // the last recording's
    double units = 0;
    double grams = 0;
    double kcal = 0;
    int count = 0;             // recordings over the period (Often Eaten), else 0
};

// The last `limit` distinct foods eaten up to and including `today`, newest first. Reads the
// rows newest first along the LoginDate index and stops at the last food it needs. Throws
// store::DbError.
std::vector<EatenFood> recentlyEaten(store::Database& db, int today, std::size_t limit = kEatenListLength);
// The `limit` foods recorded most often over the `days` days up to `today`, the most often
// first (the one eaten last first among equals). Throws store::DbError.
std::vector<EatenFood> oftenEaten(store::Database& db, int today, int days = kOftenEatenDays,
                                  std::size_t limit = kEatenListLength);

// The food a recording was made from: among the foods of its description, the one whose
// energy per gram the recording shows (a customized copy changed since differs), else the
// first (customized first). Null when no food has the description any more.
const PlacedFood* sourceOf(const EatenFood& food, const FoodCatalogue& catalogue);
// The recording's quantity for the food as it now is: its weight, in the food's units.
PortionQuantity lastQuantity(const EatenFood& eaten, const FoodItem& food);

} // namespace kestrova::nutrition
