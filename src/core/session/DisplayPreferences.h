#pragma once
// Changing one display preference of the logged-in user: kept in the user's profile row.

#include "base/Messages.h"
#include "users/UserProfile.h"

namespace kestrova::session {

class LoggedInUser;

inline constexpr const char* kSettingChangeFailed = "Could not change the setting - \nThe user file may be corrupted.";

// Stores one preference (0 shown, 1 hidden) in the user's file at once and then in the
// profile held in memory. On any database error shows kSettingChangeFailed, leaves the
// profile as it was and returns false.
bool changeDisplayPref(LoggedInUser& user, users::DisplayPref p, int value, base::Messages& messages);

} // namespace kestrova::session
