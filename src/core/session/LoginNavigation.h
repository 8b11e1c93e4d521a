#pragma once
// Where the user directory screen stands: the page it shows and its title, why the screen was
// opened, and where each page's Close (and Escape) leads. The screen shows what this says.

#include "users/ProfileChecks.h"

#include <optional>

namespace kestrova::session {

enum class LoginPage {
    LogInOptions, PickUser, DeleteUser, NewUserName, CopyUserFile, DefaultLocation, NewFolder, Profile, RecordBodyState
};

class LoginNavigation {
public:
    // Why the screen is open: the console's "Log In", or the profile or the body state of the
    // user logged in ("My Body").
    users::EntryReason reason() const { return reason_; }
    LoginPage page() const { return page_; }
    // The title over the page shown: "User Log In", "Log In Existing User", ...
    const char* title() const;

    // Opened by the console: the log-in options.
    void openFromConsole();
    // Opened for the user logged in; the profile or body state page follows once the profile
    // is loaded.
    void openForUser(users::EntryReason reason);

    // Shows a page: one chosen on the options page, or where a page's own action leads. The
    // profile page of a user being created has a title of its own.
    void show(LoginPage page, bool newUser = false);

    // Where the Close of the page shown leads: another page, or nothing when the screen closes
    // and goes back to its opener. The profile and body state pages lead back to the log-in
    // options of a log-in from the console, and close the screen opened from "My Body".
    std::optional<LoginPage> closeTarget() const;

private:
    users::EntryReason reason_ = users::EntryReason::Console;
    LoginPage page_ = LoginPage::LogInOptions;
    bool newUser_ = false;
};

} // namespace kestrova::session
