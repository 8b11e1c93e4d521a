#pragma once
// The six display preferences of the logged-in user, kept in the user's profile row and
// copied in AppState.

#include "session/AppState.h"
#include "base/Messages.h"

namespace kestrova::session {

enum class DisplayPref { Nutri, Measure, Cardio, Chol, Gluc, Fitness };

inline constexpr DisplayPref kAllDisplayPrefs[] = {DisplayPref::Nutri, DisplayPref::Measure, DisplayPref::Cardio,
                                                    DisplayPref::Chol,  DisplayPref::Gluc,    DisplayPref::Fitness};

inline constexpr const char* kSettingChangeFailed = "Could not change the setting - \nThe user file may be corrupted.";

// "Display_Nutri", ... (field of UserPersonalInfo)
const char* displayPrefField(DisplayPref p);
int displayPrefValue(const DisplayPrefs& prefs, DisplayPref p);
void setDisplayPrefValue(DisplayPrefs& prefs, DisplayPref p, int value);

// Stores one preference (0 shown, 1 hidden) in the logged-in user's file at once and then
// in AppState, both in the display copies and in the logged-in profile. On any database
// error shows kSettingChangeFailed, leaves AppState as it was and returns false.
bool changeDisplayPref(AppState& s, DisplayPref p, int value, base::Messages& messages);

} // namespace kestrova::session
