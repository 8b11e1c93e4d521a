#pragma once
// The run: its settings (folders, today's date, the edition, the program settings and the
// window placement) and its session (the user-file location, the last user, the food
// database and who is logged in). The console owns it; screens receive only what they use:
// the settings read-only, the window place, the logged-in user's services.

#include "session/LoggedInUser.h"
#include "base/FoodCatalogue.h"
#include "session/RunSettings.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kestrova::store { class FoodDatabase; }

namespace kestrova::session {

enum class ConsoleMode { Welcome, NotLoggedIn, UserLoggedIn, AnonymousLoggedIn };

// The run's settings and its session.
struct AppState : RunSettings {
    std::filesystem::path userFileLocation;
    std::string lastUserName = kAnonymousName;

    // The food database, opened once for the run by the first log-in preparation.
    std::shared_ptr<store::FoodDatabase> foodDatabase;
    base::FoodDatabaseVersion foodDbVersion;

    // The named user logged in, or nobody.
    std::unique_ptr<LoggedInUser> user;
    bool anonymous = false;                  // logged in anonymously
    bool begun = false;                      // "Begin" has left the welcome page

    bool loggedIn() const { return user || anonymous; }
    ConsoleMode consoleMode() const {
        if (user) return ConsoleMode::UserLoggedIn;
        if (anonymous) return ConsoleMode::AnonymousLoggedIn;
        return begun ? ConsoleMode::NotLoggedIn : ConsoleMode::Welcome;
    }
    WindowPlace window();
};

inline WindowPlace AppState::window() { return WindowPlace(*this); }

} // namespace kestrova::session
