/*
 * Runs the log-in screen: a stack of pages shown one at a time, with a title and the last user's
 * name in the header. nav_ holds the shown page, where Close leads from it and why the screen was
 * opened, and showPage keeps the stack, the title and the two shared panels in step with it. Each
 * entry starts a fresh visit in session_ whose reason is read from nav_, so nav_ must be set
 * before a visit is made. Page signals reach the handlers below, which call the session or the
 * user directory. They then show the next page, refuse a typed name, or hide the screen and emit
 * loginCompleted or loginClosed.
 */
#include "gui/users/FormLogin.h"

#include "base/Dates.h"
#include "gui/common/LongWork.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/reports/FormPrintPreview.h"
#include "gui/users/BodyStatePage.h"
#include "gui/users/DirectoryPages.h"
#include "gui/users/FolderTree.h"
#include "gui/users/LogInOptionsPage.h"
#include "gui/users/ProfilePage.h"
#include "reports/ProfileReport.h"
#include "session/Session.h"
#include "users/UserDirectory.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

namespace kestrova::gui {

namespace fs = std::filesystem;
using session::LoginPage;

FormLogin::FormLogin(session::LoginService service, QWidget* console) : ProfileScreen(console), service_(service) {
    setObjectName("TFormLogin");
    // A visit exists from construction on, so closeScreen and the page handlers can always call
    // session_.
    session_ = newVisit();

    QVBoxLayout* root = nullptr;
    QHBoxLayout* headerLayout = beginModuleScreen(this, service_.run(), root);
    // The title takes the free width: page titles differ in length and must never be cut.
    title_ = addHeaderTitle(headerLayout, "LabelLoginTitle", QString::fromUtf8(nav_.title()));
    // Who logged in last, in the words of this screen, in the place and look where the other
    // screens name their user.
    labelLastUser_ = addHeaderUser(headerLayout, "LabelLastUser", QString());

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("LoginPage");
    root->addWidget(pages_, 1);

    userList_ = new UserListPanel(this);
    folders_ = new FolderTree(this);
    connect(folders_, &FolderTree::folderSelected, this, &FormLogin::FolderTreeChange);

    options_ = new LogInOptionsPage(pages_);
    pickUser_ = new UserChoicePage(UserChoicePage::Kind::LogIn, pages_);
    deleteUser_ = new UserChoicePage(UserChoicePage::Kind::Delete, pages_);
    newUser_ = new NewUserPage(pages_);
    copyUser_ = new CopyUserPage(pages_);
    location_ = new LocationPage(pages_);
    profile_ = new ProfilePage(service_.run(), pages_);
    newFolder_ = new NewFolderPage(pages_);
    bodyState_ = new BodyStatePage(service_.run(), pages_);
    // The stack is searched by widget, not by index, so the order here only sets the stack's
    // indexes.
    for (QWidget* p : std::initializer_list<QWidget*>{options_, pickUser_, deleteUser_, newUser_, copyUser_, location_,
                                                       profile_, newFolder_, bodyState_})
        pages_->addWidget(p);
    // The user list starts on the log-in page and the folder tree on the location page; showPage
    // moves each to whichever of its two pages is shown.
    pickUser_->takeShared(userList_);
    // Both accept buttons follow the same combo box, wherever the list sits at the moment.
    pickUser_->tieAcceptTo(userList_);
    deleteUser_->tieAcceptTo(userList_);
    location_->takeShared(folders_);

    connect(options_, &LogInOptionsPage::existingUserClicked, this, &FormLogin::AdvGlowButtonLoginExistingUserClick);
    connect(options_, &LogInOptionsPage::newUserClicked, this, &FormLogin::AdvGlowButtonAddNewUserClick);
    connect(options_, &LogInOptionsPage::anonymousClicked, this, &FormLogin::AdvGlowButtonLoginAnonymousClick);
    connect(options_, &LogInOptionsPage::locationClicked, this, &FormLogin::AdvGlowButtonUserLocationClick);
    connect(options_, &LogInOptionsPage::deleteUserClicked, this, &FormLogin::AdvGlowButtonDeleteExistingUserClick);
    connect(options_, &LogInOptionsPage::copyUserClicked, this, &FormLogin::AdvGlowButtonCopyExistingUserClick);
    connect(options_, &LogInOptionsPage::closeClicked, this, &FormLogin::closePage);
    // These six pages share DirectoryPage's closeClicked; the options, profile and body state
    // pages have their own signals, connected beside their other buttons.
    for (DirectoryPage* p : std::initializer_list<DirectoryPage*>{pickUser_, deleteUser_, newUser_, copyUser_,
                                                                    location_, newFolder_})
        connect(p, &DirectoryPage::closeClicked, this, &FormLogin::closePage);
    connect(pickUser_, &UserChoicePage::accepted, this, &FormLogin::AdvGlowButtonLoginSelectedUserClick);
    connect(deleteUser_, &UserChoicePage::accepted, this, &FormLogin::AdvGlowButtonDeleteSelectedUserClick);
    connect(newUser_, &NewUserPage::accepted, this, &FormLogin::AdvGlowButtonNewUserAcceptClick);
    connect(copyUser_, &CopyUserPage::accepted, this, &FormLogin::AdvGlowButtonCopyAcceptClick);
    connect(location_, &LocationPage::accepted, this, &FormLogin::AdvGlowButtonLocationAcceptClick);
    connect(location_, &LocationPage::newFolderClicked, this, &FormLogin::AdvGlowButtonNewFolderClick);
    connect(location_, &LocationPage::deleteFolderClicked, this, &FormLogin::AdvGlowButtonDeleteFolderClick);
    connect(newFolder_, &NewFolderPage::accepted, this, &FormLogin::AdvGlowButtonNewFolderAcceptClick);
    connect(profile_, &ProfilePage::acceptClicked, this, &FormLogin::AdvGlowButtonUserAcceptClick);
    connect(profile_, &ProfilePage::closeClicked, this, &FormLogin::closePage);
    connect(profile_, &ProfilePage::printClicked, this, &FormLogin::LabelPrintUserDetailsClick);
    connect(bodyState_, &BodyStatePage::acceptClicked, this, &FormLogin::AdvGlowButtonWeightAcceptClick);
    connect(bodyState_, &BodyStatePage::closeClicked, this, &FormLogin::closePage);

    // The panel is laid over the screen while a user file is prepared for log-in; it starts hidden
    // until a log-in shows it.
    preparing_ = makeWorkPanel(this, "PanelPreparingHistory", "LabelPreparingHistory",
                               Tr::tr("Preparing the history"), "ProgressBarPreparingHistory", preparingBar_);

    // Enter belongs to the boxes and their pages, never to a default button of the dialog.
    noDefaultButtons(this);

    trackFullSizeScreen(this, service_.window());
    updateLastUserLabel();
}

FormLogin::~FormLogin() = default;

// ---------------------------------------------------------------- pages

QWidget* FormLogin::pageWidget(LoginPage page) const {
    switch (page) {
    case LoginPage::LogInOptions: return options_;
    case LoginPage::PickUser: return pickUser_;
    case LoginPage::DeleteUser: return deleteUser_;
    case LoginPage::NewUserName: return newUser_;
    case LoginPage::CopyUserFile: return copyUser_;
    case LoginPage::DefaultLocation: return location_;
    case LoginPage::NewFolder: return newFolder_;
    case LoginPage::Profile: return profile_;
    case LoginPage::RecordBodyState: return bodyState_;
    }
    // Reached only with a value outside the enum; the log-in options page is the fallback.
    return options_;
}

QPushButton* FormLogin::closeButtonOf(LoginPage page) const {
    switch (page) {
    case LoginPage::LogInOptions: return options_->closeButton();
    case LoginPage::Profile: return profile_->closeButton();
    case LoginPage::RecordBodyState: return bodyState_->closeButton();
    // Only the six DirectoryPage pages reach this branch, so the cast matches the widget that
    // pageWidget returns.
    default: return static_cast<DirectoryPage*>(pageWidget(page))->closeButton();
    }
}

QString FormLogin::currentPage() const { return pages_->currentWidget()->objectName(); }

void FormLogin::showPage(LoginPage page, bool newUser) {
    // nav_ is updated first so that the title read below belongs to the new page.
    nav_.show(page, newUser);
    // Shared panels move before the stack switches, so the page appears with its panel already in
    // place.
    if (page == LoginPage::PickUser) pickUser_->takeShared(userList_);
    if (page == LoginPage::DeleteUser) deleteUser_->takeShared(userList_);
    if (page == LoginPage::CopyUserFile) copyUser_->takeShared(folders_);
    if (page == LoginPage::DefaultLocation) location_->takeShared(folders_);
    title_->setText(QString::fromUtf8(nav_.title()));
    pages_->setCurrentWidget(pageWidget(page));
}

void FormLogin::closePage() {
    // Read before showPage, which changes nav_'s page.
    const LoginPage page = nav_.page();
    // The location page forgets a folder chosen but not accepted.
    if (page == LoginPage::DefaultLocation) folders_->select(service_.userFileLocation());
    // Leaving the profile or body state page ends the visit without saving.
    if (page == LoginPage::Profile || page == LoginPage::RecordBodyState) session_->cancel();
    // No close target means there is no page to go back to, and the whole screen closes.
    if (const auto target = nav_.closeTarget())
        showPage(*target);
    else
        closeScreen();
}

void FormLogin::closeScreen() {
    // The visit is cancelled whatever page was shown.
    session_->cancel();
    hide();
    emit loginClosed();
}

std::unique_ptr<session::LoginSession> FormLogin::newVisit() {
    auto visit = service_.newVisit();
    // The reason comes from nav_, so callers set nav_ before asking for a visit.
    visit->reason = nav_.reason();
    return visit;
}

void FormLogin::updateLastUserLabel() {
    labelLastUser_->setText(qs(session::lastUserLabel(service_.lastUserName())));
}

void FormLogin::showLogInOptions() {
    // Navigation is reset to the console entry before the new visit reads its reason.
    nav_.openFromConsole();
    session_ = newVisit();
    showPage(LoginPage::LogInOptions);
    updateLastUserLabel();
    placeFullSizeScreen(this, service_.window());
    show();
    raise();
    activateWindow();
}

void FormLogin::showUserList() { AdvGlowButtonLoginExistingUserClick(); }

void FormLogin::openFromExercise(users::EntryReason reason) {
    // Same order as showLogInOptions: navigation first, then the visit.
    nav_.openForUser(reason);
    session_ = newVisit();
    updateLastUserLabel();
    placeFullSizeScreen(this, service_.window());
    gui::BoxMessages messages(this);
    // Without a current user, or when the log-in fails, the screen reports itself closed without
    // ever being shown.
    if (!service_.user() || !session_->logInExistingUser(service_.user()->name(), messages)) {
        hide();
        emit loginClosed();
        return;
    }
    show();
    raise();
    activateWindow();
    // No page has been chosen yet; afterExistingLoad picks the profile or body state page, or
    // saves at once.
    afterExistingLoad();
}

// The user list of the location, sorted without regard to case; the last user pre-selected
// where the page asks for it.
void FormLogin::rebuildUserList(bool preselectLastUser) {
    // Only the log-in page (preselectLastUser true) gets the last user chosen and the
    // empty-location note; the delete page gets neither, so its accept button starts off.
    const auto users = users::listUsers(service_.userFileLocation());
    // A first visit finds nobody to log in: the way on is a new user (or another folder).
    const QString emptyNote = preselectLastUser ? Tr::tr(
                                  "There is no user file here yet. To make your own, close this page and "
                                  "choose \"Create New User & Log In\"; if your user files are kept in "
                                  "another folder, choose \"Change the Default User File Location\".")
                                                : QString();
    userList_->fill(users, preselectLastUser ? users::indexOfUser(users, service_.lastUserName()) : -1,
                    users::locationLabel(service_.userFileLocation(), !users.empty()), emptyNote);
}

// ---------------------------------------------------------------- log-in options

void FormLogin::AdvGlowButtonLoginExistingUserClick() {
    rebuildUserList(true);
    showPage(LoginPage::PickUser);
    // The focus is set after showPage has moved the list onto this page.
    userList_->focusChoice();
}

void FormLogin::AdvGlowButtonAddNewUserClick() {
    // Reset before showing, so the page never appears with an earlier name or earlier choices.
    newUser_->reset();
    showPage(LoginPage::NewUserName);
    newUser_->focusName();
}

void FormLogin::AdvGlowButtonLoginAnonymousClick() {
    session_->logInAnonymously();
    updateLastUserLabel();
    // Clearing the choice turns off the accept buttons tied to the list.
    userList_->clearChoice();
    hide();
    emit loginCompleted();
}

void FormLogin::AdvGlowButtonUserLocationClick() {
    showPage(LoginPage::DefaultLocation);
    // The page is shown first because select() centres the folder in the tree on the page just
    // shown. Any folder chosen before is replaced by the current location.
    folders_->select(service_.userFileLocation());
}

void FormLogin::AdvGlowButtonDeleteExistingUserClick() {
    rebuildUserList(false);
    showPage(LoginPage::DeleteUser);
    userList_->focusChoice();
}

void FormLogin::AdvGlowButtonCopyExistingUserClick() {
    copyUser_->reset();
    showPage(LoginPage::CopyUserFile);
    // showPage comes first so that nav_ already names the copy page when select() reports the
    // folder; FolderTreeChange ignores reports from any other page, and the copy list would stay
    // empty.
    folders_->select(service_.userFileLocation());
    copyUser_->focusName();
}

// ---------------------------------------------------------------- log-in of an existing user

void FormLogin::AdvGlowButtonLoginSelectedUserClick() {
    const std::string name = userList_->chosen().toStdString();
    // An empty choice ends here, before the visit is replaced.
    if (name.empty()) return;
    session_ = newVisit();
    // The file is opened, checked and (the first time after an earlier build) prepared for
    // quick analyses on a thread of its own, the visit handed over to it meanwhile: the screen
    // answers, and a close of it waits. Its messages are shown here.
    ScreenThreadMessages messages(this);
    const auto progress = shareOn(preparingBar_, [this] {
        // The panel is centred on the screen: a screen 1000 wide with a panel 400 wide puts it at
        // x = 300.
        preparing_->move((width() - preparing_->width()) / 2, (height() - preparing_->height()) / 2);
        preparing_->show();
        preparing_->raise();
    });
    bool loggedIn = false;
    // runOffScreenThread reports whether a close was asked for while the thread ran; loggedIn is
    // written by the thread and read only after the call returns.
    const bool closeAsked =
        runOffScreenThread(this, [&] { loggedIn = session_->logInExistingUser(name, messages, progress); });
    preparing_->hide();
    // A close asked for during the work ends the screen here, whether the log-in succeeded or not.
    if (closeAsked) {
        closeScreen();
        return;
    }
    if (loggedIn) afterExistingLoad();
}

void FormLogin::afterExistingLoad() {
    switch (session_->afterLoad()) {
    case session::AfterLoad::ShowProfile:
        // The profile page opens for editing when the screen was opened to edit the profile, and
        // otherwise as part of a log-in.
        profile_->open(*session_, nav_.reason() == users::EntryReason::EditProfile ? ProfilePage::Purpose::EditProfile
                                                                                  : ProfilePage::Purpose::LogIn);
        showPage(LoginPage::Profile);
        break;
    case session::AfterLoad::ShowBodyState:
        bodyState_->open(*session_, consoleDate());
        showPage(LoginPage::RecordBodyState);
        break;
    case session::AfterLoad::SaveAtOnce:
        saveProfileNow();
        break;
    }
}

// A log-in without the profile page: the stored profile is saved as it is, never asking.
void FormLogin::saveProfileNow() {
    BoxMessages messages(this);
    switch (session_->saveProfile(messages)) {
    case session::SaveResult::Saved: finishLogin(); break;
    case session::SaveResult::BloodPressureCleared:
        // The stored pair cannot be saved; the page lets the user put it right.
        profile_->open(*session_, ProfilePage::Purpose::LogIn);
        showPage(LoginPage::Profile);
        // Called after open, which fills the page from the session, and after the page is shown.
        profile_->bloodPressureCleared();
        break;
    case session::SaveResult::Declined:
    // A declined or failed save leaves the screen on its current page.
    case session::SaveResult::Failed: break;
    }
}

void FormLogin::finishLogin() {
    updateLastUserLabel();
    // The list is rebuilt with the new last user chosen, ready for the next visit to the log-in
    // page.
    rebuildUserList(true);
    hide();
    emit loginCompleted();
}

// ---------------------------------------------------------------- new user

void FormLogin::AdvGlowButtonNewUserAcceptClick() {
    const session::NewUserChoices choices = newUser_->choices();
    session_ = newVisit();
    BoxMessages messages(this);
    // startNewUser decides whether the name can be used. On refusal the box is emptied and
    // focused, and the screen does not move on to the profile.
    if (!session_->startNewUser(newUser_->typedName(), choices, messages)) {
        newUser_->refuseName();
        return;
    }
    profile_->open(*session_, ProfilePage::Purpose::NewUser);
    // The second argument goes to nav_.show as newUser.
    showPage(LoginPage::Profile, true);
}

// ---------------------------------------------------------------- profile and body state

void FormLogin::AdvGlowButtonUserAcceptClick() {
    // A failed commit leaves the page open and saves nothing.
    if (!profile_->commit()) return;
    BoxMessages messages(this);
    switch (session_->saveProfile(messages)) {
    case session::SaveResult::Saved: finishLogin(); break;
    // The page is told that the pair was cleared, and it stays shown so that the user can correct
    // it.
    case session::SaveResult::BloodPressureCleared: profile_->bloodPressureCleared(); break;
    case session::SaveResult::Declined:
    case session::SaveResult::Failed: break;
    }
}

// The profile as the page shows it, values typed but not yet saved included.
void FormLogin::LabelPrintUserDetailsClick() {
    // Nothing is printed without a visit or after a failed commit. The commit puts the typed
    // values into session_->profile, which the report reads.
    if (!session_ || !profile_->commit()) return;
    const users::UserProfile& shown = session_->profile;
    openPrintPreview(this, service_.run(), service_.window(), QString::fromStdString(service_.userFileLocation().string()),
                     reports::userProfileReport(shown, shown.name, consoleDate()));
}

void FormLogin::AdvGlowButtonWeightAcceptClick() {
    if (!bodyState_->commit()) return;
    BoxMessages messages(this);
    // The date recorded is the one the page holds at accept, not consoleDate.
    switch (session_->recordBodyState(bodyState_->recordingDate(), messages)) {
    case session::SaveResult::Saved: finishLogin(); break;
    case session::SaveResult::BloodPressureCleared: bodyState_->bloodPressureCleared(); break;
    case session::SaveResult::Declined:
    case session::SaveResult::Failed: break;
    }
}

// ---------------------------------------------------------------- delete and copy

void FormLogin::AdvGlowButtonDeleteSelectedUserClick() {
    const QString name = userList_->chosen();
    if (name.isEmpty()) return;
    BoxMessages messages(this);
    bool again = false;
    // again decides where the screen goes after a deletion: back to the options, or staying on
    // this page with the list rebuilt.
    switch (service_.deleteUser(name.toStdString(), messages, again)) {
    // Nothing changes when the user had no file.
    case users::DeleteResult::NoFile: break;
    case users::DeleteResult::Declined:
        userList_->clearChoice();
        userList_->focusChoice();
        break;
    case users::DeleteResult::Failed: userList_->focusChoice(); break;
    // After a deletion the label and the list are refreshed; the list comes back with nothing
    // chosen.
    case users::DeleteResult::Deleted:
        updateLastUserLabel();
        rebuildUserList(false);
        if (!again) showPage(LoginPage::LogInOptions);
        else userList_->focusChoice();
        break;
    }
}

void FormLogin::FolderTreeChange(const QString& path) {
    // Only the copy page lists the users of the selected folder; the location page uses the tree
    // for its path alone.
    if (nav_.page() != LoginPage::CopyUserFile) return;
    copyUser_->showUsers(users::listUsers(path.toStdString()));
}

void FormLogin::AdvGlowButtonCopyAcceptClick() {
    // Nothing happens while the folder holds no users or no source is set.
    if (!copyUser_->canCopy()) return;
    BoxMessages messages(this);
    bool again = false;
    const auto result = users::copyUserFile(folders_->selected(), copyUser_->source(), service_.userFileLocation(),
                                            copyUser_->typedName(), messages, again);
    // A refused copy keeps the page with the name box emptied; any other result leaves the page.
    if (result == users::CopyResult::Refused) {
        copyUser_->refuseName();
        return;
    }
    // Going through the copy button's handler resets the name and selects the user-file location
    // again, so the next copy starts afresh.
    if (again) AdvGlowButtonCopyExistingUserClick();
    else showPage(LoginPage::LogInOptions);
}

// ---------------------------------------------------------------- location and folders

void FormLogin::AdvGlowButtonLocationAcceptClick() {
    const fs::path folder = folders_->selected();
    if (folder.empty()) return;
    BoxMessages messages(this);
    service_.acceptUserFileLocation(folder, messages);
    updateLastUserLabel();
}

void FormLogin::AdvGlowButtonNewFolderClick() {
    // With no folder selected there is no parent for a new folder, so the page does not open.
    if (folders_->selected().empty()) return;
    newFolder_->open(QString::fromStdString(folders_->selected().string()));
    showPage(LoginPage::NewFolder);
    newFolder_->focusName();
}

void FormLogin::AdvGlowButtonNewFolderAcceptClick() {
    BoxMessages messages(this);
    // An empty path means the name was refused; the page stays with its box emptied.
    const fs::path made = users::createFolder(folders_->selected(), newFolder_->typedName(), messages);
    if (made.empty()) {
        newFolder_->refuseName();
        return;
    }
    showPage(LoginPage::DefaultLocation);
    // The new folder is selected in the tree but not made the location; that still takes the
    // location page's accept.
    folders_->select(made);
}

void FormLogin::AdvGlowButtonDeleteFolderClick() {
    const fs::path folder = folders_->selected();
    if (folder.empty()) return;
    BoxMessages messages(this);
    switch (service_.deleteFolder(folder, messages)) {
    case users::DeleteFolderResult::Deleted:
        // After a deletion the tree goes back to the user-file location, read again from the
        // service.
        folders_->select(service_.userFileLocation());
        updateLastUserLabel();
        break;
    // On Root the same folder is selected again, which reports it to the pages once more.
    case users::DeleteFolderResult::Root: folders_->select(folder); break;
    case users::DeleteFolderResult::Declined:
    case users::DeleteFolderResult::Failed: break;
    }
}

// ---------------------------------------------------------------- closing

base::CivilDate FormLogin::consoleDate() const {
    // The console's date picker, when the console is there; else the run's date.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The first valid date found under any top-level window wins; an invalid date moves the
        // search on.
        if (auto* picker = w->findChild<QDateEdit*>("DateTimePickerDate")) {
            const QDate d = picker->date();
            if (d.isValid()) return {d.year(), d.month(), d.day()};
        }
    }
    // A default-constructed run date counts as unset, and the local date is used instead.
    if (service_.run().today == base::CivilDate{}) return base::localToday();
    return service_.run().today;
}

// The close box ends the visit from any page: back to the console, or to the exercise
// screen with the user still logged in. Nothing typed on the page is saved.
void FormLogin::closeEvent(QCloseEvent* e) {
    // The event is always ignored, so Qt never closes the window itself; closeScreen hides it
    // instead.
    e->ignore();
    if (!isVisible()) return;
    closeScreen();
}

// Escape works as the Close button of the page shown.
void FormLogin::reject() {
    if (!isVisible()) return;
    // Clicking the button runs the same path as a mouse click; with a disabled or missing button,
    // Escape does nothing.
    if (QPushButton* close = closeButtonOf(nav_.page()); close && close->isEnabled()) close->click();
}

} // namespace kestrova::gui
