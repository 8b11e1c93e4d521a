#pragma once
// What the user directory screen may do to the run, and read of it: log-ins (a LoginSession
// per visit), the user list of the location, deleting and copying user files, the user-file
// location and its folders. The screen receives this instead of the run itself.

#include "session/AppState.h"
#include "session/Login.h"
#include "session/UserLocation.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kestrova::base { class Messages; }

namespace kestrova::session {

class LoginService {
public:
    explicit LoginService(AppState& state) : state_(state) {}

    const RunSettings& run() const { return state_; }
    WindowPlace window() { return state_.window(); }
    const std::string& lastUserName() const { return state_.lastUserName; }
    const std::filesystem::path& userFileLocation() const { return state_.userFileLocation; }
    // The named user logged in, or none.
    const LoggedInUser* user() const { return state_.user.get(); }

    // A new visit of the screen: a log-in, a new user, or the profile of the user logged in.
    std::unique_ptr<LoginSession> newVisit() { return std::make_unique<LoginSession>(state_); }

    DeleteResult deleteUser(const std::string& name, base::Messages& messages, bool& deleteAnother) {
        return session::deleteUser(state_, name, messages, deleteAnother);
    }
    void acceptUserFileLocation(const std::filesystem::path& folder, base::Messages& messages) {
        session::acceptUserFileLocation(state_, folder, messages);
    }
    DeleteFolderResult deleteFolder(const std::filesystem::path& folder, base::Messages& messages) {
        return session::deleteFolder(state_, folder, messages);
    }

private:
    AppState& state_;
};

} // namespace kestrova::session
