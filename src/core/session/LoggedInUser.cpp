#include "session/LoggedInUser.h"

#include "users/UserDirectory.h"

#include <cmath>

namespace kestrova::session {

LoggedInUser::LoggedInUser(std::string name, store::UserFile file, users::UserProfile profile)
    : name_(std::move(name)), file_(std::move(file)) {
    setProfile(profile);
}

std::string LoggedInUser::fileName() const { return name_ + users::kUserFileExtension; }

void LoggedInUser::setProfile(const users::UserProfile& profile) {
    profile_ = profile;
    references_ = {};
    nutrition::setDietaryReferences(references_, profile_.gender,
                                    static_cast<int>(std::lround(profile_[users::ProfileValue::Age])));
}

} // namespace kestrova::session
