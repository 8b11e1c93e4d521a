#include "session/DisplayPreferences.h"

#include "session/LoggedInUser.h"
#include "store/Database.h"

#include <string>

namespace kestrova::session {

bool changeDisplayPref(LoggedInUser& user, users::DisplayPref p, int value, base::Messages& messages) {
    value = value ? 1 : 0;
    try {
        // The field name comes from the program's fixed list; the value is bound.
        user.db().execute("UPDATE UserPersonalInfo SET " + std::string(users::displayPrefField(p)) + " = ?",
                          {static_cast<std::int64_t>(value)});
    } catch (const std::exception&) {
        messages.error(kSettingChangeFailed);
        return false;
    }
    users::UserProfile profile = user.profile();
    profile.display[p] = value;
    user.setProfile(profile);
    return true;
}

} // namespace kestrova::session
