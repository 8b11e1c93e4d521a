/*
 * Holds the session's copy of the user's profile and the dietary reference values derived from it,
 * and routes every profile write through the database first. Each change is made on a copy of the
 * held profile and passed to a users or utilities writer. Only on success does the copy go to
 * hold(), which replaces the profile and rebuilds the references, so a failed write leaves both as
 * they were. load() reads the row without touching what is held.
 */
#include "session/ProfileStore.h"

#include "base/Messages.h"
#include "users/ProfileStore.h"
#include "utilities/BodyFat.h"

#include <cmath>

namespace kestrova::session {

ProfileStore::ProfileStore(store::Database& db, const std::string& userName, users::UserProfile profile)
    : db_(db), userName_(userName) {
    hold(std::move(profile));
}

void ProfileStore::hold(users::UserProfile profile) {
    profile_ = std::move(profile);
    // The set is cleared before it is refilled, so nothing that setDietaryReferences leaves unset
    // can carry over from the previous profile.
    references_ = {};
    // Age is held as a real number and rounded to the nearest whole year, halves away from zero,
    // so 29.5 gives 30.
    nutrition::setDietaryReferences(references_, profile_.gender,
                                    static_cast<int>(std::lround(profile_[users::ProfileValue::Age])));
}

std::optional<users::UserProfile> ProfileStore::load(base::Messages& messages) {
    users::UserProfile loaded;
    if (!users::loadProfile(db_, loaded, messages)) return std::nullopt;
    return loaded;
}

bool ProfileStore::save(const users::UserProfile& profile, base::Messages& messages) {
    if (!users::saveProfileRow(db_, profile, userName_, messages)) return false;
    hold(profile);
    return true;
}

bool ProfileStore::recordBodyState(const base::CivilDate& date, base::Messages& messages) {
    return users::writeBodyStateRecord(db_, profile_, date, messages);
}

bool ProfileStore::changeDisplayPref(users::DisplayPref pref, int value, base::Messages& messages) {
    users::UserProfile changed = profile_;
    if (!users::writeDisplayPref(db_, changed, pref, value)) {
        messages.error(kSettingChangeFailed);
        return false;
    }
    hold(std::move(changed));
    return true;
}

bool ProfileStore::updateBodyFat(double percent, base::Messages& messages) {
    users::UserProfile changed = profile_;
    if (!utilities::updateBodyFat(db_, changed, percent, messages)) return false;
    hold(std::move(changed));
    return true;
}

utilities::FitnessUpdate ProfileStore::updateFitnessParameter(std::size_t row, std::string_view text, bool metric,
                                                              base::Messages& messages) {
    users::UserProfile changed = profile_;
    const auto result = utilities::updateFitnessParameter(db_, changed, row, text, metric, messages);
    if (result == utilities::FitnessUpdate::Updated) hold(std::move(changed));
    return result;
}

} // namespace kestrova::session
