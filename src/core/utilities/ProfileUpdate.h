#pragma once
// Writes one value of the profile row from a utility, on the logged-in user's open
// connection, and keeps the profile held in memory in step.

#include "users/UserProfile.h"

namespace kestrova::store { class Database; }

namespace kestrova::utilities {

inline constexpr const char* kUpdateAccessWarning =
    "Could not access the user database.\nThe database could be corrupted\nor is set to read-only.";
// The second half of the messages after an update.
inline constexpr const char* kPresentedAtRecording =
    "The system will present this value by default when prompting\nyou for input the next time you do body state "
    "history recording.";

// "UPDATE UserPersonalInfo SET <column> = ?" with the column of the value from the program's
// own list and the value bound (an integer for whole values). The file has one profile row;
// a file without one changes nothing and counts as a failure. On success `profile` holds the
// new value; on failure the file and `profile` are as they were.
bool writeProfileValue(store::Database& db, users::UserProfile& profile, users::ProfileValue value, double stored);

// A number rounded to the given decimals as it is shown (halves away from zero).
double roundedAsShown(double value, int decimals);

} // namespace kestrova::utilities
