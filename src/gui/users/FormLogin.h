#pragma once
// The user directory screen: the log-in options, choosing a user to log in or delete, a new
// user, copies of user files, the user-file location and its folders, the profile page and the
// body state page, each a page of its own. Shown by the console's "Log In", or by the
// exercise screen to edit the profile or to record body state (as its ProfileScreen); it tells
// its opener how it ended through the two signals of ProfileScreen. Which page it shows, why
// it was opened and where each Close leads is session::LoginNavigation's to say.

#include "gui/common/ProfileScreen.h"
#include "session/Login.h"
#include "session/LoginNavigation.h"
#include "session/LoginService.h"

#include <QString>
#include <memory>

class QCloseEvent;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace kestrova::gui {

class BodyStatePage;
class CopyUserPage;
class FolderTree;
class LocationPage;
class LogInOptionsPage;
class NewFolderPage;
class NewUserPage;
class ProfilePage;
class UserChoicePage;
class UserListPanel;

class FormLogin : public ProfileScreen {
    Q_OBJECT
public:
    // `service`: what the screen may do to the run (a handle on it, kept by value).
    FormLogin(session::LoginService service, QWidget* console);
    ~FormLogin() override;

    // Opens the screen from the console on its log-in options page, with LabelLastUser
    // showing the last user.
    void showLogInOptions();
    // Then its "Log In Existing User" page: the location's users, the last user chosen.
    void showUserList();
    void updateLastUserLabel();

    // Opens the screen for the logged-in user from the exercise screen, on the profile page
    // (EditProfile) or the body state page (RecordBodyState). Closing it returns there.
    void openFromExercise(users::EntryReason reason) override;

    // Name of the page shown ("LogInOptions", "PickUser", ... "RecordBodyState").
    QString currentPage() const;

private slots:
    void AdvGlowButtonLoginExistingUserClick();
    void AdvGlowButtonAddNewUserClick();
    void AdvGlowButtonLoginAnonymousClick();
    void AdvGlowButtonUserLocationClick();
    void AdvGlowButtonDeleteExistingUserClick();
    void AdvGlowButtonCopyExistingUserClick();
    void AdvGlowButtonLoginSelectedUserClick();
    void AdvGlowButtonDeleteSelectedUserClick();
    void AdvGlowButtonNewUserAcceptClick();
    void AdvGlowButtonCopyAcceptClick();
    void AdvGlowButtonLocationAcceptClick();
    void AdvGlowButtonNewFolderClick();
    void AdvGlowButtonNewFolderAcceptClick();
    void AdvGlowButtonDeleteFolderClick();
    void AdvGlowButtonUserAcceptClick();
    void LabelPrintUserDetailsClick();
    void AdvGlowButtonWeightAcceptClick();
    void FolderTreeChange(const QString& path);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QWidget* pageWidget(session::LoginPage page) const;
    QPushButton* closeButtonOf(session::LoginPage page) const;
    void showPage(session::LoginPage page, bool newUser = false);
    // The Close of the page shown: the page it leads to, or the screen closes.
    void closePage();
    // The visit ends without a log-in; the screen hides and tells its opener.
    void closeScreen();
    // A new visit, for the reason the screen is open.
    std::unique_ptr<session::LoginSession> newVisit();
    void rebuildUserList(bool preselectLastUser);
    void afterExistingLoad();
    void saveProfileNow();
    void finishLogin();
    base::CivilDate consoleDate() const;

    session::LoginService service_;
    session::LoginNavigation nav_;
    std::unique_ptr<session::LoginSession> session_;
    QLabel* title_ = nullptr;
    QLabel* labelLastUser_ = nullptr;
    QStackedWidget* pages_ = nullptr;

    LogInOptionsPage* options_ = nullptr;
    UserChoicePage* pickUser_ = nullptr;
    UserChoicePage* deleteUser_ = nullptr;
    NewUserPage* newUser_ = nullptr;
    CopyUserPage* copyUser_ = nullptr;
    LocationPage* location_ = nullptr;
    NewFolderPage* newFolder_ = nullptr;
    ProfilePage* profile_ = nullptr;
    BodyStatePage* bodyState_ = nullptr;

    // Each shared by two pages, moving to the one shown: the user list (log-in and delete
    // pages) and the folder tree (copy and location pages).
    UserListPanel* userList_ = nullptr;
    FolderTree* folders_ = nullptr;

    // The progress of the first preparation of a long history at log-in, over the page.
    QFrame* preparing_ = nullptr;
    QProgressBar* preparingBar_ = nullptr;
};

} // namespace kestrova::gui
