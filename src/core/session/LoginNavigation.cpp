/*
 * Holds the user directory screen's page, why the screen was opened and whether the profile page
 * belongs to a new user, and derives from these the page title and where Close leads.
 */
#include "session/LoginNavigation.h"

namespace kestrova::session {

const char* LoginNavigation::title() const {
    switch (page_) {
    case LoginPage::LogInOptions: return "User Log In";
    case LoginPage::PickUser: return "Log In Existing User";
    case LoginPage::DeleteUser: return "Delete an Existing User File";
    case LoginPage::NewUserName: return "Create New User";
    case LoginPage::CopyUserFile: return "Copy an Existing User File";
    case LoginPage::DefaultLocation: return "Default User File Location";
    case LoginPage::NewFolder: return "Create a New Folder";
    // newUser_ can be true only while the Profile page is shown, so the new-user title appears
    // nowhere else.
    case LoginPage::Profile: return newUser_ ? "Create Your User Profile" : "User Profile";
    case LoginPage::RecordBodyState: return "Record Body State History";
    }
    // Reached only for a value outside the enumerators, since every case above returns.
    return "";
}

void LoginNavigation::openFromConsole() {
    reason_ = users::EntryReason::Console;
    show(LoginPage::LogInOptions);
}

// Only the reason changes; the page shown stays what it was until show() is called.
void LoginNavigation::openForUser(users::EntryReason reason) { reason_ = reason; }

void LoginNavigation::show(LoginPage page, bool newUser) {
    page_ = page;
    // A newUser flag passed with any other page is dropped. A later show(Profile) without the flag
    // then titles the page for an existing user.
    newUser_ = page == LoginPage::Profile && newUser;
}

std::optional<LoginPage> LoginNavigation::closeTarget() const {
    switch (page_) {
    case LoginPage::LogInOptions: return std::nullopt;
    case LoginPage::NewFolder: return LoginPage::DefaultLocation;
    case LoginPage::Profile:
    case LoginPage::RecordBodyState:
        // Any reason other than Console means the screen was opened for the logged-in user, so
        // Close ends the screen.
        if (reason_ != users::EntryReason::Console) return std::nullopt;
        return LoginPage::LogInOptions;
    case LoginPage::PickUser:
    case LoginPage::DeleteUser:
    case LoginPage::NewUserName:
    case LoginPage::CopyUserFile:
    case LoginPage::DefaultLocation: return LoginPage::LogInOptions;
    }
    return std::nullopt;
}

} // namespace kestrova::session
