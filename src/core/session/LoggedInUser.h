#pragma once
// The named user logged in: the one read-write connection to the user file, held from log-in
// to log-out, the profile with the display preferences it carries, and the dietary reference
// values that follow from it. One object, one owner (the run's AppState); screens receive it.

#include "nutrition/DietaryReferences.h"
#include "store/UserFile.h"
#include "users/UserProfile.h"

#include <filesystem>
#include <string>

namespace kestrova::session {

class LoggedInUser {
public:
    LoggedInUser(std::string name, store::UserFile file, users::UserProfile profile);

    const std::string& name() const { return name_; }
    // "<name>.kvu"
    std::string fileName() const;
    const std::filesystem::path& filePath() const { return file_.path(); }
    store::Database& db() { return file_.db(); }
    store::UserFile& file() { return file_; }

    const users::UserProfile& profile() const { return profile_; }
    const users::DisplayPrefs& display() const { return profile_.display; }
    const nutrition::DietaryReferenceSet& references() const { return references_; }

    // The profile as it now stands in the file; the reference values follow it.
    void setProfile(const users::UserProfile& profile);

private:
    std::string name_;
    store::UserFile file_;
    users::UserProfile profile_;
    nutrition::DietaryReferenceSet references_;
};

} // namespace kestrova::session
