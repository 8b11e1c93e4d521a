#pragma once
// Screen benchmarks on the generated 20-year user file: the user logged in once for the run,
// today the history's last day, any message stopping the run.

#include "base/Messages.h"
#include "session/AppState.h"
#include "session/LoggedInUser.h"
#include "session/Login.h"
#include "session/Session.h"
#include "support/UserFiles.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kestrova::bench {

struct NoMessages : base::Messages {
    void inform(const std::string&) override {}
    void warn(const std::string& t) override {
        std::fprintf(stderr, "%s\n", t.c_str());
        std::abort();
    }
    void error(const std::string& t) override { warn(t); }
    bool ask(const std::string&) override { return true; }
};

inline session::AppState& loggedInWithHistory() {
    static session::AppState* s = [] {
        auto* state = new session::AppState();
        const auto file = userFileWithHistory("history20", 20);
        state->programFolder = KESTROVA_PROGRAM_DIR;
        state->userFileLocation = file.parent_path();
        state->settingsFolder = benchFolder();
        state->settings.profileAtLogin = false;
        state->today = kHistoryLastDay;
        if (!session::openFoodDatabase(*state)) std::abort();
        NoMessages messages;
        session::LoginSession login(*state);
        if (!login.logInExistingUser(file.stem().string(), messages) ||
            login.saveProfile(messages) != session::SaveResult::Saved)
            std::abort();
        return state;
    }();
    return *s;
}

} // namespace kestrova::bench
