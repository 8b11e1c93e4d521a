#pragma once
// The user directory screen: log-in options, the user list, new user, copy and delete of
// user files, the user-file location and its folders, the profile page and the body state
// page. Shown by the console's "Log In", or by the exercise screen to edit the profile or to
// record body state (as its ProfileScreen); it tells its opener how it ended through the two
// signals of ProfileScreen.

#include "gui/common/ProfileScreen.h"
#include "session/Login.h"
#include "session/LoginService.h"

#include <QDialog>
#include <QString>
#include <memory>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace kestrova::gui {

class BodyStatePage;
class FolderTree;
class ProfilePage;
class RadioGroup;

class FormLogin : public ProfileScreen {
    Q_OBJECT
public:
    // `service`: what the screen may do to the run (a handle on it, kept by value).
    FormLogin(session::LoginService service, QWidget* console);
    ~FormLogin() override;

    // Opens the screen from the console on its log-in options page, with LabelLastUser
    // showing the last user.
    void showLogInOptions();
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
    void AdvGlowButtonInitCancelClick();
    void AdvGlowButtonLoginSelectedUserClick();
    void AdvGlowButtonDeleteSelectedUserClick();
    void AdvGlowButtonNewUserAcceptClick();
    void AdvGlowButtonCopyAcceptClick();
    void AdvGlowButtonLocationAcceptClick();
    void AdvGlowButtonNewFolderClick();
    void AdvGlowButtonNewFolderAcceptClick();
    void AdvGlowButtonDeleteFolderClick();
    void AdvGlowButtonUserAcceptClick();
    void AdvGlowButtonUserCancelClick();
    void AdvGlowButtonWeightAcceptClick();
    void AdvGlowButtonWeightCancelClick();
    void ComboBoxUserListChange();
    void FolderTreeChange(const QString& path);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QWidget* buildOptions();
    QWidget* buildPickUser();
    QWidget* buildDeleteUser();
    QWidget* buildNewUserName();
    QWidget* buildCopyUserFile();
    QWidget* buildDefaultLocation();
    QWidget* buildNewFolder();
    QWidget* newPage(const char* name, const char* helpHeading, const char* help, QVBoxLayout*& content);
    void showPage(QWidget* page, const QString& title);
    void rebuildUserList(bool preselectLastUser);
    void afterExistingLoad();
    void saveProfileNow();
    void finishLogin();
    void backToOpener();
    base::CivilDate consoleDate() const;

    session::LoginService service_;
    std::unique_ptr<session::LoginSession> session_;
    QLabel* title_ = nullptr;
    QLabel* labelLastUser_ = nullptr;
    QStackedWidget* pages_ = nullptr;

    QWidget* pageLogInOptions_ = nullptr;
    QWidget* pagePickUser_ = nullptr;
    QWidget* pageDeleteUser_ = nullptr;
    QWidget* pageNewUserName_ = nullptr;
    QWidget* pageCopyUserFile_ = nullptr;
    QWidget* pageDefaultLocation_ = nullptr;
    QWidget* pageNewFolder_ = nullptr;
    ProfilePage* pageProfile_ = nullptr;
    BodyStatePage* pageBodyState_ = nullptr;

    // The user list serves the log-in and delete pages and moves to the one shown.
    QWidget* userList_ = nullptr;
    QVBoxLayout* pickSlot_ = nullptr;
    QVBoxLayout* deleteSlot_ = nullptr;
    QLabel* locationPath_ = nullptr;
    QComboBox* comboUsers_ = nullptr;
    QListWidget* sorter_ = nullptr;
    QPushButton* loginSelected_ = nullptr;
    QPushButton* deleteSelected_ = nullptr;

    QLineEdit* newName_ = nullptr;
    RadioGroup* newNutrients_ = nullptr;
    QCheckBox* newMeasures_ = nullptr;
    QCheckBox* newCardio_ = nullptr;
    QCheckBox* newChol_ = nullptr;
    QCheckBox* newGluc_ = nullptr;
    QCheckBox* newFitness_ = nullptr;

    // The folder tree serves the copy and location pages.
    FolderTree* folders_ = nullptr;
    QVBoxLayout* copySlot_ = nullptr;
    QVBoxLayout* locationSlot_ = nullptr;
    QListWidget* copyList_ = nullptr;
    QLineEdit* copyFrom_ = nullptr;
    QLineEdit* copyTo_ = nullptr;
    QPushButton* copyAccept_ = nullptr;
    QLabel* newFolderParent_ = nullptr;
    QLineEdit* newFolder_ = nullptr;
};

} // namespace kestrova::gui
