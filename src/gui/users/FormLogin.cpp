#include "gui/users/FormLogin.h"

#include "session/LoginService.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/users/BodyStatePage.h"
#include "gui/users/FolderTree.h"
#include "gui/users/ProfilePage.h"
#include "gui/common/RadioGroup.h"
#include "base/Dates.h"
#include "users/UserDirectory.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QValidator>
#include <QVBoxLayout>
#include <filesystem>
#include <functional>
#include <system_error>

namespace kestrova::gui {

namespace fs = std::filesystem;

namespace {

int pageButtonHeight(const char* caption) { return caption && QString::fromUtf8(caption).contains('\n') ? 52 : 44; }

QPushButton* pageButton(QWidget* parent, const char* name, const char* caption, const char* accent = "blue",
                        int height = 0) {
    auto* b = makeGlowButton(parent, name, QString::fromUtf8(caption), accent);
    setButtonHeight(b, height ? height : pageButtonHeight(caption));
    b->setMinimumWidth(170);
    return b;
}

// The accept and close buttons at the foot of a page; close runs `onClose`. Returns accept.
QPushButton* addAcceptClose(QWidget* page, QVBoxLayout* content, const char* acceptName, const char* acceptCaption,
                            const char* acceptAccent, const char* closeName, std::function<void()> onClose) {
    auto* buttons = new QHBoxLayout;
    auto* accept = pageButton(page, acceptName, acceptCaption, acceptAccent);
    auto* close = pageButton(page, closeName, "Close", "red", pageButtonHeight(acceptCaption));  // a pair lines up
    buttons->addWidget(accept);
    buttons->addWidget(close);
    content->addLayout(buttons);
    QObject::connect(close, &QPushButton::clicked, page, std::move(onClose));
    return accept;
}

// Moves a shared widget into the layout of the page about to be shown.
void moveInto(QWidget* shared, QVBoxLayout* slot) {
    if (shared->parentWidget() == slot->parentWidget()) return;
    shared->setParent(slot->parentWidget());
    slot->insertWidget(0, shared, 1);
    shared->show();
}

std::string text(const QLineEdit* e) { return e->text().toStdString(); }

// A name box takes at most as many characters as the name rule allows, counted as the rule
// counts them: a character outside the basic plane, two units for the box, is one.
class NameLengthValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        return static_cast<std::size_t>(text.toUcs4().size()) <= users::kMaxUserNameLength ? Acceptable : Invalid;
    }
};

void limitToNameLength(QLineEdit* box) {
    box->setMaxLength(static_cast<int>(2 * users::kMaxUserNameLength));
    box->setValidator(new NameLengthValidator(box));
}

} // namespace

FormLogin::FormLogin(session::LoginService service, QWidget* console) : ProfileScreen(console), service_(service) {
    setObjectName("TFormLogin");
    session_ = service_.newVisit();

    QVBoxLayout* root = nullptr;
    QHBoxLayout* headerLayout = beginModuleScreen(this, service_.run(), root);
    // The title takes the free width: page titles differ in length and must never be cut.
    title_ = addHeaderTitle(headerLayout, "LabelLoginTitle", QStringLiteral("User Log In"));
    labelLastUser_ = new QLabel(headerLayout->parentWidget());
    labelLastUser_->setObjectName("LabelLastUser");
    headerLayout->addWidget(labelLastUser_);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("LoginPage");
    root->addWidget(pages_, 1);

    // Shared by the log-in and delete pages.
    userList_ = new QWidget(this);
    userList_->setObjectName("PanelUserList");
    auto* ul = new QVBoxLayout(userList_);
    ul->setContentsMargins(0, 0, 0, 0);
    locationPath_ = new QLabel(userList_);
    locationPath_->setObjectName("LabelLoginLocationPath");
    locationPath_->setWordWrap(true);
    comboUsers_ = new QComboBox(userList_);
    comboUsers_->setObjectName("ComboBoxUserList");
    comboUsers_->setMinimumWidth(300);
    sorter_ = new QListWidget(userList_);
    sorter_->setObjectName("ListBoxLoginUserList");
    sorter_->hide();
    ul->addWidget(locationPath_);
    ul->addSpacing(8);
    ul->addWidget(new QLabel("Select User:", userList_));
    ul->addWidget(comboUsers_);
    ul->addStretch();
    connect(comboUsers_, &QComboBox::currentIndexChanged, this, &FormLogin::ComboBoxUserListChange);

    // Shared by the copy and location pages.
    folders_ = new FolderTree(this);
    connect(folders_, &FolderTree::folderSelected, this, &FormLogin::FolderTreeChange);

    pageLogInOptions_ = buildOptions();
    pagePickUser_ = buildPickUser();
    pageDeleteUser_ = buildDeleteUser();
    pageNewUserName_ = buildNewUserName();
    pageCopyUserFile_ = buildCopyUserFile();
    pageDefaultLocation_ = buildDefaultLocation();
    pageProfile_ = new ProfilePage(service_.run(), pages_);
    pageNewFolder_ = buildNewFolder();
    pageBodyState_ = new BodyStatePage(service_.run(), pages_);
    for (QWidget* p : {pageLogInOptions_, pagePickUser_, pageDeleteUser_, pageNewUserName_, pageCopyUserFile_,
                       pageDefaultLocation_, static_cast<QWidget*>(pageProfile_), pageNewFolder_,
                       static_cast<QWidget*>(pageBodyState_)})
        pages_->addWidget(p);
    moveInto(userList_, pickSlot_);
    moveInto(folders_, locationSlot_);

    connect(pageProfile_, &ProfilePage::acceptClicked, this, &FormLogin::AdvGlowButtonUserAcceptClick);
    connect(pageProfile_, &ProfilePage::closeClicked, this, &FormLogin::AdvGlowButtonUserCancelClick);
    connect(pageBodyState_, &BodyStatePage::acceptClicked, this, &FormLogin::AdvGlowButtonWeightAcceptClick);
    connect(pageBodyState_, &BodyStatePage::closeClicked, this, &FormLogin::AdvGlowButtonWeightCancelClick);

    // Enter belongs to the boxes and their pages, never to a default button of the dialog.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    trackFullSizeScreen(this, service_.window());
    updateLastUserLabel();
}

FormLogin::~FormLogin() = default;

QWidget* FormLogin::newPage(const char* name, const char* helpHeading, const char* help, QVBoxLayout*& content) {
    auto* page = new QWidget(pages_);
    page->setObjectName(name);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(30, 20, 30, 20);
    layout->setSpacing(24);
    content = new QVBoxLayout;
    content->setSpacing(8);
    layout->addLayout(content, 3);

    auto* helpPanel = new QFrame(page);
    helpPanel->setProperty("panel", true);
    auto* hl = new QVBoxLayout(helpPanel);
    auto* heading = new QLabel(helpHeading, helpPanel);
    heading->setObjectName(QString("LabelHelpHeading") + name);
    setRole(heading, Role::Subheading);
    heading->setWordWrap(true);
    auto* body = new QLabel(help, helpPanel);
    body->setObjectName(QString("LabelHelp") + name);
    body->setWordWrap(true);
    setRole(body, Role::Note);
    hl->addWidget(heading);
    hl->addWidget(body);
    hl->addStretch();
    layout->addWidget(helpPanel, 2);
    return page;
}

QWidget* FormLogin::buildOptions() {
    auto* page = new QWidget(pages_);
    page->setObjectName("LogInOptions");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(80, 40, 80, 40);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(18);
    auto big = [&](const char* name, const char* caption, const char* accent) {
        auto* b = makeGlowButton(page, name, QString::fromUtf8(caption), accent);
        setButtonHeight(b, 70);
        return b;
    };
    auto wide = [&](const char* name, const char* caption, const char* accent = "blue") {
        auto* b = makeGlowButton(page, name, QString::fromUtf8(caption), accent);
        setButtonHeight(b, 44);
        return b;
    };
    auto* existing = big("AdvGlowButtonLoginExistingUser", "Log In\nExisting User", "green");
    auto* newUser = big("AdvGlowButtonAddNewUser", "Create New\nUser && Log In", "green");
    auto* anonymous = big("AdvGlowButtonLoginAnonymous", "Log In\nAnonymously", "green");
    auto* location = wide("AdvGlowButtonUserLocation", "Change the Default User File Location");
    auto* del = wide("AdvGlowButtonDeleteExistingUser", "Delete an Existing User File");
    auto* copy = wide("AdvGlowButtonCopyExistingUser", "Make a Copy of an Existing User File");
    auto* cancel = wide("AdvGlowButtonInitCancel", "Close Log In", "red");
    grid->addWidget(existing, 0, 0);
    grid->addWidget(newUser, 0, 1);
    grid->addWidget(anonymous, 0, 2);
    grid->addWidget(location, 1, 0, 1, 3);
    grid->addWidget(del, 2, 0, 1, 3);
    grid->addWidget(copy, 3, 0, 1, 3);
    grid->addWidget(cancel, 4, 1);
    grid->setRowStretch(5, 1);
    connect(existing, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonLoginExistingUserClick);
    connect(newUser, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonAddNewUserClick);
    connect(anonymous, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonLoginAnonymousClick);
    connect(location, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonUserLocationClick);
    connect(del, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonDeleteExistingUserClick);
    connect(copy, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonCopyExistingUserClick);
    connect(cancel, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonInitCancelClick);
    return page;
}

QWidget* FormLogin::buildPickUser() {
    QVBoxLayout* content = nullptr;
    auto* page = newPage("PickUser", "How to log in an existing user",
                         "Choose your name in the list and click \"Log In Selected User\". The list shows the user "
                         "files found in the user file location shown above it.",
                         content);
    pickSlot_ = content;
    loginSelected_ = addAcceptClose(page, content, "AdvGlowButtonLoginSelectedUser", "Log In\nSelected User", "green",
                                    "AdvGlowButtonPickUserCancel", [this] { showPage(pageLogInOptions_, "User Log In"); });
    connect(loginSelected_, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonLoginSelectedUserClick);
    return page;
}

QWidget* FormLogin::buildDeleteUser() {
    QVBoxLayout* content = nullptr;
    auto* page = newPage("DeleteUser", "How to delete a user file",
                         "Choose the user to delete and click \"Delete Selected User\". Everything kept for this "
                         "user is erased with the file: there is no undo.",
                         content);
    deleteSlot_ = content;
    deleteSelected_ = addAcceptClose(page, content, "AdvGlowButtonDeleteSelectedUser", "Delete\nSelected User", "red",
                                     "AdvGlowButtonDeleteUserCancel", [this] { showPage(pageLogInOptions_, "User Log In"); });
    connect(deleteSelected_, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonDeleteSelectedUserClick);
    return page;
}

QWidget* FormLogin::buildNewUserName() {
    QVBoxLayout* content = nullptr;
    auto* page = newPage("NewUserName", "How to create a new user",
                         "Type a name of at most 30 characters, best with letters, numbers and spaces only, and "
                         "choose which groups of values you want to keep. You can change these display "
                         "preferences later on the console.",
                         content);
    content->addWidget(new QLabel("Type New User Name:", page));
    newName_ = new QLineEdit(page);
    newName_->setObjectName("EditNewName");
    limitToNameLength(newName_);
    content->addWidget(newName_);
    newNutrients_ = new RadioGroup("RadioGroupNewUserNutrients", "Nutrient Display",
                                   {"Display Macro- and Micro-nutrients", "Display Macro-Nutrients Only"}, page);
    content->addWidget(newNutrients_);
    auto check = [&](const char* name, const char* caption) {
        auto* c = new QCheckBox(caption, page);
        c->setObjectName(name);
        content->addWidget(c);
        return c;
    };
    newMeasures_ = check("CheckBoxNewUserMeasures", "Display Body Measures");
    newCardio_ = check("CheckBoxNewUserCardio", "Display Cardio (Blood Pressure and Heart Rate)");
    newChol_ = check("CheckBoxNewUserChol", "Display Serum Cholesterol");
    newGluc_ = check("CheckBoxNewUserGluc", "Display Blood Glucose");
    newFitness_ = check("CheckBoxNewUserFitness", "Display Fitness Indicators");
    content->addStretch();
    auto* accept = addAcceptClose(page, content, "AdvGlowButtonNewUserAccept", "Accept", "green",
                                  "AdvGlowButtonNewUserCancel", [this] { showPage(pageLogInOptions_, "User Log In"); });
    connect(accept, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonNewUserAcceptClick);
    connect(newName_, &QLineEdit::returnPressed, this, &FormLogin::AdvGlowButtonNewUserAcceptClick);
    return page;
}

QWidget* FormLogin::buildCopyUserFile() {
    QVBoxLayout* content = nullptr;
    auto* page = newPage("CopyUserFile", "How to copy a user file",
                         "Choose the folder that holds the user file, then the user in the list, and type the name "
                         "of the copy. The copy is always made in the user file location and never replaces an "
                         "existing user.",
                         content);
    copySlot_ = content;
    copyList_ = new QListWidget(page);
    copyList_->setObjectName("ListBoxCopyUserList");
    copyList_->setMaximumHeight(110);
    content->addWidget(copyList_);
    auto* grid = new QGridLayout;
    copyFrom_ = new QLineEdit(page);
    copyFrom_->setObjectName("EditCopyFrom");
    copyFrom_->setReadOnly(true);
    copyTo_ = new QLineEdit(page);
    copyTo_->setObjectName("EditCopyTo");
    limitToNameLength(copyTo_);
    grid->addWidget(new QLabel("Copy From:", page), 0, 0);
    grid->addWidget(copyFrom_, 0, 1);
    grid->addWidget(new QLabel("Type New User Name:", page), 1, 0);
    grid->addWidget(copyTo_, 1, 1);
    content->addLayout(grid);
    copyAccept_ = addAcceptClose(page, content, "AdvGlowButtonCopyAccept", "Accept, Copy\nUser File", "green",
                                 "AdvGlowButtonCopyCancel", [this] { showPage(pageLogInOptions_, "User Log In"); });
    connect(copyList_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (copyAccept_->isEnabled()) copyFrom_->setText(name);
    });
    connect(copyAccept_, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonCopyAcceptClick);
    connect(copyTo_, &QLineEdit::returnPressed, this, &FormLogin::AdvGlowButtonCopyAcceptClick);
    return page;
}

QWidget* FormLogin::buildDefaultLocation() {
    QVBoxLayout* content = nullptr;
    auto* page = newPage("DefaultLocation", "How to change the default user file location",
                         "Choose a folder in the tree and click \"Accept User File Location\": user files are then "
                         "saved in and read from that folder. You can also create a new folder below the selected "
                         "one, or delete the selected folder when it is empty.",
                         content);
    locationSlot_ = content;
    auto* buttons = new QGridLayout;
    auto* accept = pageButton(page, "AdvGlowButtonLocationAccept", "Accept User\nFile Location", "green");
    auto* folder = pageButton(page, "AdvGlowButtonNewFolder", "Create a New Folder");
    auto* del = pageButton(page, "AdvGlowButtonDeleteFolder", "Delete Selected Folder");
    auto* close = pageButton(page, "AdvGlowButtonLocationCancel", "Close", "red");
    buttons->addWidget(accept, 0, 0);
    buttons->addWidget(close, 0, 1);
    buttons->addWidget(folder, 1, 0);
    buttons->addWidget(del, 1, 1);
    content->addLayout(buttons);
    connect(accept, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonLocationAcceptClick);
    connect(folder, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonNewFolderClick);
    connect(del, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonDeleteFolderClick);
    connect(close, &QPushButton::clicked, this, [this] {
        folders_->select(service_.userFileLocation());
        showPage(pageLogInOptions_, "User Log In");
    });
    return page;
}

QWidget* FormLogin::buildNewFolder() {
    QVBoxLayout* content = nullptr;
    auto* page = newPage("NewFolder", "How to create a new folder",
                         "Type the name of the new folder, best with letters, numbers and spaces only. It is made "
                         "below the folder shown; accept the new folder on the location page to make it the user "
                         "file location.",
                         content);
    content->addWidget(new QLabel("Create the new folder in:", page));
    newFolderParent_ = new QLabel(page);
    newFolderParent_->setObjectName("LabelNewFolderParent");
    newFolderParent_->setWordWrap(true);
    content->addWidget(newFolderParent_);
    content->addWidget(new QLabel("Type New Folder Name:", page));
    newFolder_ = new QLineEdit(page);
    newFolder_->setObjectName("EditNewFolder");
    content->addWidget(newFolder_);
    content->addStretch();
    auto* accept = addAcceptClose(page, content, "AdvGlowButtonNewFolderAccept", "Accept, Create\nNew Folder", "green",
                                  "AdvGlowButtonNewFolderCancel",
                                  [this] { showPage(pageDefaultLocation_, "Default User File Location"); });
    connect(accept, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonNewFolderAcceptClick);
    connect(newFolder_, &QLineEdit::returnPressed, this, &FormLogin::AdvGlowButtonNewFolderAcceptClick);
    return page;
}

// ---------------------------------------------------------------- pages

QString FormLogin::currentPage() const { return pages_->currentWidget()->objectName(); }

void FormLogin::showPage(QWidget* page, const QString& title) {
    if (page == pagePickUser_) moveInto(userList_, pickSlot_);
    if (page == pageDeleteUser_) moveInto(userList_, deleteSlot_);
    if (page == pageCopyUserFile_) moveInto(folders_, copySlot_);
    if (page == pageDefaultLocation_) moveInto(folders_, locationSlot_);
    title_->setText(title);
    pages_->setCurrentWidget(page);
}

void FormLogin::updateLastUserLabel() {
    labelLastUser_->setText(QStringLiteral("Last User Log In: ") + QString::fromStdString(service_.lastUserName()));
}

void FormLogin::showLogInOptions() {
    session_ = service_.newVisit();
    showPage(pageLogInOptions_, "User Log In");
    updateLastUserLabel();
    placeFullSizeScreen(this, service_.window());
    show();
    raise();
    activateWindow();
}

void FormLogin::openFromExercise(users::EntryReason reason) {
    session_ = service_.newVisit();
    session_->reason = reason;
    updateLastUserLabel();
    placeFullSizeScreen(this, service_.window());
    gui::BoxMessages messages(this);
    if (!service_.user() || !session_->logInExistingUser(service_.user()->name(), messages)) {
        hide();
        emit loginClosed();
        return;
    }
    show();
    raise();
    activateWindow();
    afterExistingLoad();
}

// The user list of the location, sorted without regard to case; the last user pre-selected
// where the page asks for it.
void FormLogin::rebuildUserList(bool preselectLastUser) {
    const auto users = users::listUsers(service_.userFileLocation());
    sorter_->clear();
    comboUsers_->blockSignals(true);
    comboUsers_->clear();
    for (const auto& u : users) {
        sorter_->addItem(QString::fromStdString(u));
        comboUsers_->addItem(QString::fromStdString(u));
    }
    comboUsers_->setCurrentIndex(preselectLastUser ? users::indexOfUser(users, service_.lastUserName()) : -1);
    comboUsers_->blockSignals(false);
    locationPath_->setText(QString::fromStdString(users::locationLabel(service_.userFileLocation(), !users.empty())));
    ComboBoxUserListChange();
}

void FormLogin::ComboBoxUserListChange() {
    const bool chosen = comboUsers_->currentIndex() >= 0 && !comboUsers_->currentText().isEmpty();
    loginSelected_->setEnabled(chosen);
    deleteSelected_->setEnabled(chosen);
}

// ---------------------------------------------------------------- log-in options

void FormLogin::AdvGlowButtonLoginExistingUserClick() {
    rebuildUserList(true);
    showPage(pagePickUser_, "Log In Existing User");
    comboUsers_->setFocus();
}

void FormLogin::AdvGlowButtonAddNewUserClick() {
    newName_->clear();
    newNutrients_->setItemIndex(0);
    for (QCheckBox* c : {newMeasures_, newCardio_, newChol_, newGluc_, newFitness_}) c->setChecked(true);
    showPage(pageNewUserName_, "Create New User");
    newName_->setFocus();
}

void FormLogin::AdvGlowButtonLoginAnonymousClick() {
    session_->logInAnonymously();
    updateLastUserLabel();
    comboUsers_->setCurrentIndex(-1);
    ComboBoxUserListChange();
    std::error_code ec;
    fs::current_path(service_.run().programFolder, ec);
    hide();
    emit loginCompleted();
}

void FormLogin::AdvGlowButtonUserLocationClick() {
    showPage(pageDefaultLocation_, "Default User File Location");
    folders_->select(service_.userFileLocation());
}

void FormLogin::AdvGlowButtonDeleteExistingUserClick() {
    rebuildUserList(false);
    showPage(pageDeleteUser_, "Delete an Existing User File");
    comboUsers_->setFocus();
}

void FormLogin::AdvGlowButtonCopyExistingUserClick() {
    copyTo_->clear();
    showPage(pageCopyUserFile_, "Copy an Existing User File");
    folders_->select(service_.userFileLocation());
    copyTo_->setFocus();
}

void FormLogin::AdvGlowButtonInitCancelClick() {
    session_->cancel();
    std::error_code ec;
    fs::current_path(service_.run().programFolder, ec);
    hide();
    emit loginClosed();
}

// ---------------------------------------------------------------- log-in of an existing user

void FormLogin::AdvGlowButtonLoginSelectedUserClick() {
    const QString name = comboUsers_->currentText();
    if (comboUsers_->currentIndex() < 0 || name.isEmpty()) return;
    session_ = service_.newVisit();
    BoxMessages messages(this);
    if (!session_->logInExistingUser(name.toStdString(), messages)) return;
    afterExistingLoad();
}

void FormLogin::afterExistingLoad() {
    switch (session_->afterLoad()) {
    case session::AfterLoad::ShowProfile:
        pageProfile_->open(*session_, session_->reason == users::EntryReason::EditProfile
                                          ? ProfilePage::Purpose::EditProfile
                                          : ProfilePage::Purpose::LogIn);
        showPage(pageProfile_, "User Profile");
        break;
    case session::AfterLoad::ShowBodyState:
        pageBodyState_->open(*session_, consoleDate());
        showPage(pageBodyState_, "Record Body State History");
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
        pageProfile_->open(*session_, ProfilePage::Purpose::LogIn);
        showPage(pageProfile_, "User Profile");
        pageProfile_->bloodPressureCleared();
        break;
    case session::SaveResult::Declined:
    case session::SaveResult::Failed: break;
    }
}

void FormLogin::finishLogin() {
    updateLastUserLabel();
    rebuildUserList(true);
    if (session_->reason == users::EntryReason::Console) {
        std::error_code ec;
        fs::current_path(service_.run().programFolder, ec);
    }
    hide();
    emit loginCompleted();
}

void FormLogin::backToOpener() {
    session_->cancel();
    if (session_->reason == users::EntryReason::Console) {
        showPage(pageLogInOptions_, "User Log In");
        return;
    }
    hide();
    emit loginClosed();
}

// ---------------------------------------------------------------- new user

void FormLogin::AdvGlowButtonNewUserAcceptClick() {
    session::NewUserChoices choices;
    choices.macroNutrientsOnly = newNutrients_->itemIndex() == 1;
    choices.measures = newMeasures_->isChecked();
    choices.cardio = newCardio_->isChecked();
    choices.cholesterol = newChol_->isChecked();
    choices.glucose = newGluc_->isChecked();
    choices.fitness = newFitness_->isChecked();
    session_ = service_.newVisit();
    BoxMessages messages(this);
    if (!session_->startNewUser(text(newName_), choices, messages)) {
        newName_->clear();
        newName_->setFocus();
        return;
    }
    pageProfile_->open(*session_, ProfilePage::Purpose::NewUser);
    showPage(pageProfile_, "Create Your User Profile");
}

// ---------------------------------------------------------------- profile and body state

void FormLogin::AdvGlowButtonUserAcceptClick() {
    if (!pageProfile_->commit()) return;
    BoxMessages messages(this);
    switch (session_->saveProfile(messages)) {
    case session::SaveResult::Saved: finishLogin(); break;
    case session::SaveResult::BloodPressureCleared: pageProfile_->bloodPressureCleared(); break;
    case session::SaveResult::Declined:
    case session::SaveResult::Failed: break;
    }
}

void FormLogin::AdvGlowButtonUserCancelClick() { backToOpener(); }

void FormLogin::AdvGlowButtonWeightAcceptClick() {
    if (!pageBodyState_->commit()) return;
    BoxMessages messages(this);
    switch (session_->recordBodyState(pageBodyState_->recordingDate(), messages)) {
    case session::SaveResult::Saved: finishLogin(); break;
    case session::SaveResult::BloodPressureCleared: pageBodyState_->bloodPressureCleared(); break;
    case session::SaveResult::Declined:
    case session::SaveResult::Failed: break;
    }
}

void FormLogin::AdvGlowButtonWeightCancelClick() { backToOpener(); }

// ---------------------------------------------------------------- delete and copy

void FormLogin::AdvGlowButtonDeleteSelectedUserClick() {
    const QString name = comboUsers_->currentText();
    if (comboUsers_->currentIndex() < 0 || name.isEmpty()) return;
    BoxMessages messages(this);
    bool again = false;
    switch (service_.deleteUser(name.toStdString(), messages, again)) {
    case users::DeleteResult::NoFile: break;
    case users::DeleteResult::Declined:
        comboUsers_->setCurrentIndex(-1);
        comboUsers_->setFocus();
        break;
    case users::DeleteResult::Failed: comboUsers_->setFocus(); break;
    case users::DeleteResult::Deleted:
        updateLastUserLabel();
        rebuildUserList(false);
        if (!again) showPage(pageLogInOptions_, "User Log In");
        else comboUsers_->setFocus();
        break;
    }
}

void FormLogin::FolderTreeChange(const QString& path) {
    if (pages_->currentWidget() != pageCopyUserFile_) return;
    const auto users = users::listUsers(path.toStdString());
    copyList_->clear();
    copyFrom_->clear();
    if (users.empty()) {
        copyAccept_->setEnabled(false);
        copyList_->addItem(users::kNoUsersInFolder);
        return;
    }
    copyAccept_->setEnabled(true);
    for (const auto& u : users) copyList_->addItem(QString::fromStdString(u));
    copyList_->setCurrentRow(0);
    copyFrom_->setText(copyList_->item(0)->text());
}

void FormLogin::AdvGlowButtonCopyAcceptClick() {
    if (!copyAccept_->isEnabled() || copyFrom_->text().isEmpty()) return;
    BoxMessages messages(this);
    bool again = false;
    const auto result = users::copyUserFile(folders_->selected(), copyFrom_->text().toStdString(),
                                            service_.userFileLocation(), text(copyTo_), messages, again);
    if (result == users::CopyResult::Refused) {
        copyTo_->clear();
        copyTo_->setFocus();
        return;
    }
    if (again) AdvGlowButtonCopyExistingUserClick();
    else showPage(pageLogInOptions_, "User Log In");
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
    if (folders_->selected().empty()) return;
    newFolderParent_->setText(QString::fromStdString(folders_->selected().string()));
    newFolder_->clear();
    showPage(pageNewFolder_, "Create a New Folder");
    newFolder_->setFocus();
}

void FormLogin::AdvGlowButtonNewFolderAcceptClick() {
    BoxMessages messages(this);
    const fs::path made = users::createFolder(folders_->selected(), text(newFolder_), messages);
    if (made.empty()) {
        newFolder_->clear();
        newFolder_->setFocus();
        return;
    }
    showPage(pageDefaultLocation_, "Default User File Location");
    folders_->select(made);
}

void FormLogin::AdvGlowButtonDeleteFolderClick() {
    const fs::path folder = folders_->selected();
    if (folder.empty()) return;
    BoxMessages messages(this);
    switch (service_.deleteFolder(folder, messages)) {
    case users::DeleteFolderResult::Deleted:
        folders_->select(service_.userFileLocation());
        updateLastUserLabel();
        break;
    case users::DeleteFolderResult::Root: folders_->select(folder); break;
    case users::DeleteFolderResult::Declined:
    case users::DeleteFolderResult::Failed: break;
    }
}

// ---------------------------------------------------------------- closing

base::CivilDate FormLogin::consoleDate() const {
    // The console's date picker, when the console is there; else the run's date.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* picker = w->findChild<QDateEdit*>("DateTimePickerDate")) {
            const QDate d = picker->date();
            if (d.isValid()) return {d.year(), d.month(), d.day()};
        }
    }
    if (service_.run().today == base::CivilDate{}) return base::localToday();
    return service_.run().today;
}

// The close box ends the visit from any page: back to the console, or to the exercise
// screen with the user still logged in. Nothing typed on the page is saved.
void FormLogin::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (!isVisible()) return;
    if (session_->reason == users::EntryReason::Console) {
        AdvGlowButtonInitCancelClick();
        return;
    }
    session_->cancel();
    hide();
    emit loginClosed();
}

// Escape (and the close box) works as the page's own close button.
void FormLogin::reject() {
    if (!isVisible()) return;
    QWidget* page = pages_->currentWidget();
    if (page == pageLogInOptions_) {
        AdvGlowButtonInitCancelClick();
        return;
    }
    if (page == pageProfile_ || page == pageBodyState_) {
        const char* closeName = page == pageProfile_ ? "AdvGlowButtonUserCancel" : "AdvGlowButtonWeightCancel";
        if (auto* b = page->findChild<QPushButton*>(closeName); b && b->isEnabled()) b->click();
        return;
    }
    for (QPushButton* b : page->findChildren<QPushButton*>()) {
        if (b->objectName().endsWith("Cancel") && b->isEnabled()) {
            b->click();
            return;
        }
    }
}

} // namespace kestrova::gui
