#pragma once
// A named user logged in through the real session: the user file made (when missing) with a
// new user's profile as the screens make it, then the log-in of an existing user.

#include "session/AppState.h"
#include "session/Login.h"
#include "store/UserFile.h"
#include "support/ScriptedMessages.h"
#include "users/ProfileStore.h"
#include "users/UserDirectory.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kestrova::test {

// Writes a new user's file with the given profile; the file is closed again.
inline std::filesystem::path makeUserFile(const std::filesystem::path& folder, const std::string& name,
                                          users::UserProfile profile) {
    ScriptedMessages quiet;
    const auto file = users::userFilePath(folder, name);
    profile.name = name;
    if (!users::createUserWithProfile(file, profile, name, quiet))
        throw std::runtime_error("could not create " + file.string());
    return file;
}
inline std::filesystem::path makeUserFile(const std::filesystem::path& folder, const std::string& name) {
    return makeUserFile(folder, name, users::newUserProfile(name));
}

// Logs the user of `folder` in as the log-in screen does with the profile page switched off.
inline session::LoggedInUser& logIn(session::AppState& state, const std::filesystem::path& folder,
                                    const std::string& name) {
    state.userFileLocation = folder;
    if (!std::filesystem::exists(users::userFilePath(folder, name))) makeUserFile(folder, name);
    ScriptedMessages messages;
    messages.answers.assign(4, true);  // the plausibility question, if asked
    session::LoginSession login(state);
    if (!login.logInExistingUser(name, messages) || login.saveProfile(messages) != session::SaveResult::Saved ||
        !state.user)
        throw std::runtime_error("could not log in " + name);
    return *state.user;
}

} // namespace kestrova::test
