// Where the user directory screen stands and where each Close leads, without a window.

#include "session/LoginNavigation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace kestrova;
using session::LoginNavigation;
using session::LoginPage;
using users::EntryReason;

namespace {

// A screen opened for `reason` and showing `page`, as the screen moves there.
LoginNavigation at(EntryReason reason, LoginPage page) {
    LoginNavigation nav;
    if (reason == EntryReason::Console)
        nav.openFromConsole();
    else
        nav.openForUser(reason);
    nav.show(page);
    return nav;
}

} // namespace

// Every page's Close: the pages of the options lead back to them, a new folder to the
// location, and the profile and body state pages back to the options of a log-in from the
// console but out of the screen opened from "My Body"; Close Log In leaves the screen.
TEST(LoginNavigation, EachCloseLeadsWhereItsPageBelongs) {
    struct Case {
        EntryReason reason;
        LoginPage page;
        std::optional<LoginPage> target;
    };
    const Case cases[] = {
        {EntryReason::Console, LoginPage::LogInOptions, std::nullopt},
        {EntryReason::Console, LoginPage::PickUser, LoginPage::LogInOptions},
        {EntryReason::Console, LoginPage::DeleteUser, LoginPage::LogInOptions},
        {EntryReason::Console, LoginPage::NewUserName, LoginPage::LogInOptions},
        {EntryReason::Console, LoginPage::CopyUserFile, LoginPage::LogInOptions},
        {EntryReason::Console, LoginPage::DefaultLocation, LoginPage::LogInOptions},
        {EntryReason::Console, LoginPage::NewFolder, LoginPage::DefaultLocation},
        {EntryReason::Console, LoginPage::Profile, LoginPage::LogInOptions},
        {EntryReason::Console, LoginPage::RecordBodyState, LoginPage::LogInOptions},
        {EntryReason::EditProfile, LoginPage::Profile, std::nullopt},
        {EntryReason::RecordBodyState, LoginPage::RecordBodyState, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page) * 10 + static_cast<int>(c.reason));
        const LoginNavigation nav = at(c.reason, c.page);
        EXPECT_EQ(nav.reason(), c.reason);
        EXPECT_EQ(nav.page(), c.page);
        EXPECT_EQ(nav.closeTarget(), c.target);
    }
}

TEST(LoginNavigation, EachPageHasItsTitleAndANewUsersProfileItsOwn) {
    struct Case {
        LoginPage page;
        bool newUser;
        std::string title;
    };
    const Case cases[] = {
        {LoginPage::LogInOptions, false, "User Log In"},
        {LoginPage::PickUser, false, "Log In Existing User"},
        {LoginPage::DeleteUser, false, "Delete an Existing User File"},
        {LoginPage::NewUserName, false, "Create New User"},
        {LoginPage::CopyUserFile, false, "Copy an Existing User File"},
        {LoginPage::DefaultLocation, false, "Default User File Location"},
        {LoginPage::NewFolder, false, "Create a New Folder"},
        {LoginPage::Profile, false, "User Profile"},
        {LoginPage::Profile, true, "Create Your User Profile"},
        {LoginPage::RecordBodyState, false, "Record Body State History"},
        // Only the profile page knows a new user.
        {LoginPage::NewUserName, true, "Create New User"},
    };
    LoginNavigation nav;
    EXPECT_EQ(std::string(nav.title()), "User Log In");
    for (const auto& c : cases) {
        nav.show(c.page, c.newUser);
        EXPECT_EQ(nav.title(), c.title);
    }
    // A new user's profile, then the profile of a user logged in: the title follows.
    nav.show(LoginPage::Profile, true);
    nav.show(LoginPage::Profile);
    EXPECT_EQ(std::string(nav.title()), "User Profile");
}

// The console's screen serves "My Body" too: each opening starts from its own reason.
TEST(LoginNavigation, EachOpeningStartsFromItsReason) {
    LoginNavigation nav = at(EntryReason::EditProfile, LoginPage::Profile);
    nav.openFromConsole();
    EXPECT_EQ(nav.reason(), EntryReason::Console);
    EXPECT_EQ(nav.page(), LoginPage::LogInOptions);
    nav.show(LoginPage::Profile);
    EXPECT_EQ(nav.closeTarget(), LoginPage::LogInOptions);

    nav.openForUser(EntryReason::RecordBodyState);
    nav.show(LoginPage::RecordBodyState);
    EXPECT_EQ(nav.reason(), EntryReason::RecordBodyState);
    EXPECT_EQ(nav.closeTarget(), std::nullopt);
}
