#pragma once
// The run a screen test starts from: the built program folder with its key and food database,
// the first country edition, a fixed today, the settings in the test's own folder, message
// boxes answered by the test, and a user logged in through the real session.

#include "base/Dates.h"
#include "gui/common/MessageBox.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "store/Database.h"
#include "support/LoggedIn.h"
#include "users/UserProfile.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace kestrova::test {

// `state` starts anew; the user's file in `folder` is made with `profile` when it is missing
// (a new user's profile without one).
inline session::LoggedInUser& startLoggedIn(session::AppState& state, const std::filesystem::path& folder,
                                            base::CivilDate today, const std::string& name,
                                            const std::optional<users::UserProfile>& profile = std::nullopt) {
    if (!store::loadKeySetting(KESTROVA_PROGRAM_DIR)) throw std::runtime_error("the built key setting cannot be read");
    gui::MessageBox::setTestMode(true);
    state = session::AppState{};
    state.programFolder = KESTROVA_PROGRAM_DIR;
    state.countryEdition = 1;
    state.today = today;
    // Settings the log-in writes go to the test's folder.
    state.settingsFolder = folder;
    if (!session::openFoodDatabase(state)) throw std::runtime_error("the built food database cannot be opened");
    if (profile && !std::filesystem::exists(users::userFilePath(folder, name))) makeUserFile(folder, name, *profile);
    return logIn(state, folder, name);
}

} // namespace kestrova::test
