#pragma once
// The logged-in user's profile: the profile held for the session, the dietary reference
// values that follow it, and every write of the profile row. Each write goes to the file
// first; the held profile (and with it the reference values) changes only when the file did,
// so the two are in step by construction. The profile page, the body state page, the
// console's display preferences, the body fat calculator and the fitness assessment all write
// through here.

#include "base/MessageCatalogue.h"
#include "base/Dates.h"
#include "nutrition/DietaryReferences.h"
#include "users/UserProfile.h"
#include "utilities/Fitness.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::session {

inline constexpr const char* kSettingChangeFailed = base::text::kSettingChangeFailed.english;

class ProfileStore {
public:
    const users::UserProfile& profile() const { return profile_; }
    const nutrition::DietaryReferenceSet& references() const { return references_; }

    // The profile row as a log-in reads it (see users::loadProfile); the held profile stays.
    // Nothing after the warning.
    std::optional<users::UserProfile> load(base::Messages& messages);

    // The whole row from the profile page, under the user's name. False after the save's
    // own message.
    bool save(const users::UserProfile& profile, base::Messages& messages);
    // The held body state as the record of a date (see users::writeBodyStateRecord).
    bool recordBodyState(const base::CivilDate& date, base::Messages& messages);

    // One display preference (0 shown, 1 hidden), stored at once. On any database error
    // shows kSettingChangeFailed and returns false.
    bool changeDisplayPref(users::DisplayPref pref, int value, base::Messages& messages);
    // The body fat calculator's update (see utilities::updateBodyFat).
    bool updateBodyFat(double percent, base::Messages& messages);
    // The fitness assessment's update (see utilities::updateFitnessParameter).
    utilities::FitnessUpdate updateFitnessParameter(std::size_t row, std::string_view text, bool metric,
                                                    base::Messages& messages);

private:
    friend class LoggedInUser;
    ProfileStore(store::Database& db, const std::string& userName, users::UserProfile profile);
    void hold(users::UserProfile profile);

    store::Database& db_;
    const std::string& userName_;
    users::UserProfile profile_;
    nutrition::DietaryReferenceSet references_;
};

} // namespace kestrova::session
