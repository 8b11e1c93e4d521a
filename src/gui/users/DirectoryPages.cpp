/*
 * Builds the pages of the user directory screen and the user list that two of them share. Every
 * page derives from DirectoryPage, which splits into a content column and a help panel. Subclasses
 * fill content() and end with addAcceptClose or their own buttons, and either way the close button
 * is forwarded as closeClicked. UserListPanel and the folder tree move between pages with
 * takeShared, so they keep their state as the shown page changes. The pages hold nothing beyond
 * their widgets: the screen reads names, choices and sources from them and tells them when a name
 * was refused.
 */
#include "gui/users/DirectoryPages.h"

#include "gui/common/RadioGroup.h"
#include "gui/common/ButtonTies.h"
#include "gui/common/Widgets.h"
#include "users/UserDirectory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace {

// A caption with a line break, such as "Log In\nSelected User", gets 52 pixels; a one-line caption
// such as "Close" gets 44.
int pageButtonHeight(const QString& caption) { return caption.contains('\n') ? 52 : 44; }

// A height of 0 lets the caption decide through pageButtonHeight; a caller passes a height to
// match another button.
QPushButton* pageButton(QWidget* parent, const char* name, const QString& caption, const char* accent = "blue",
                        int height = 0) {
    auto* b = makeGlowButton(parent, name, caption, accent);
    setButtonHeight(b, height ? height : pageButtonHeight(caption));
    b->setMinimumWidth(170);
    return b;
}

std::string text(const QLineEdit* e) { return e->text().toStdString(); }

// A name box takes at most as many characters as the name rule allows, counted as the rule
// counts them: a character outside the basic plane, two units for the box, is one.
class NameLengthValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The count is in code points from toUcs4, not in UTF-16 units. Returning Invalid, never
    // Intermediate, makes the box refuse outright any edit that would go over the limit.
    State validate(QString& text, int&) const override {
        return static_cast<std::size_t>(text.toUcs4().size()) <= users::kMaxUserNameLength ? Acceptable : Invalid;
    }
};

void limitToNameLength(QLineEdit* box) {
    // The box's own cap counts UTF-16 units, so it is set to twice the limit. A name of n
    // characters that each take two units is 2n units and still fits, while the validator keeps
    // the count in characters at n.
    box->setMaxLength(static_cast<int>(2 * users::kMaxUserNameLength));
    box->setValidator(new NameLengthValidator(box));
}

} // namespace

// ---------------------------------------------------------------- the page

DirectoryPage::DirectoryPage(const char* name, const QString& helpHeading, const QString& help, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(30, 20, 30, 20);
    layout->setSpacing(24);
    content_ = new QVBoxLayout;
    content_->setSpacing(8);
    // The content column takes 3 parts of the width and the help panel, added below, takes 2.
    layout->addLayout(content_, 3);

    auto* helpPanel = new QFrame(this);
    helpPanel->setProperty("panel", true);
    auto* hl = new QVBoxLayout(helpPanel);
    auto* heading = new QLabel(helpHeading, helpPanel);
    // Object names carry the page name, e.g. "LabelHelpHeadingPickUser", so each page's help
    // labels stay distinct.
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
}

void DirectoryPage::takeShared(QWidget* shared) {
    // A panel already on this page stays where it is, so showing the same page twice does not
    // insert it a second time.
    if (shared->parentWidget() == this) return;
    // Reparenting takes the panel from the page that held it and hides it, hence the show() below.
    // Index 0 with stretch 1 puts it above the page's own controls and gives it the free height.
    shared->setParent(this);
    content_->insertWidget(0, shared, 1);
    shared->show();
}

QPushButton* DirectoryPage::addAcceptClose(const char* acceptName, const QString& acceptCaption, const char* acceptAccent,
                                           const char* closeName) {
    auto* buttons = new QHBoxLayout;
    auto* accept = pageButton(this, acceptName, acceptCaption, acceptAccent);
    auto* close = pageButton(this, closeName, Tr::tr("Close"), "red", pageButtonHeight(acceptCaption));  // a pair lines up
    buttons->addWidget(accept);
    buttons->addWidget(close);
    content_->addLayout(buttons);
    // Registering through setCloseButton makes closeButton() return this button and forwards its
    // clicks as closeClicked.
    setCloseButton(close);
    return accept;
}

void DirectoryPage::setCloseButton(QPushButton* close) {
    close_ = close;
    // The page only re-emits the click; the screen decides what closing means.
    connect(close_, &QPushButton::clicked, this, &DirectoryPage::closeClicked);
}

// ---------------------------------------------------------------- the user list

UserListPanel::UserListPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("PanelUserList");
    auto* ul = new QVBoxLayout(this);
    ul->setContentsMargins(0, 0, 0, 0);
    location_ = new QLabel(this);
    location_->setObjectName("LabelLoginLocationPath");
    location_->setWordWrap(true);
    emptyNote_ = new QLabel(this);
    emptyNote_->setObjectName("LabelNoUsersNote");
    emptyNote_->setWordWrap(true);
    setRole(emptyNote_, Role::Note);
    // The note stays hidden until fill finds no user and is given a note.
    emptyNote_->hide();
    users_ = new QComboBox(this);
    users_->setObjectName("ComboBoxUserList");
    users_->setMinimumWidth(300);
    // A second list, never shown, that fill loads with the same names in the same order as the
    // combo box.
    sorter_ = new QListWidget(this);
    sorter_->setObjectName("ListBoxLoginUserList");
    sorter_->hide();
    ul->addWidget(location_);
    ul->addWidget(emptyNote_);
    ul->addSpacing(8);
    ul->addWidget(new QLabel(Tr::tr("Select User:"), this));
    ul->addWidget(users_);
    ul->addStretch();
}

void UserListPanel::fill(const std::vector<std::string>& users, int current, const std::string& locationLine,
                         const QString& emptyNote) {
    sorter_->clear();
    // Not blocked: the accept buttons tied to the list follow each change of its choice.
    users_->clear();
    for (const auto& u : users) {
        sorter_->addItem(QString::fromStdString(u));
        users_->addItem(QString::fromStdString(u));
    }
    // An index of -1 leaves nothing chosen, which the tied accept buttons take as an empty choice.
    users_->setCurrentIndex(current);
    location_->setText(QString::fromStdString(locationLine));
    emptyNote_->setText(emptyNote);
    // The note needs both an empty list and a non-empty note; the delete page passes no note, so
    // its empty list shows none.
    emptyNote_->setVisible(users.empty() && !emptyNote.isEmpty());
}

// With no current item the result is an empty string, which callers treat as no choice.
QString UserListPanel::chosen() const { return users_->currentIndex() >= 0 ? users_->currentText() : QString(); }

void UserListPanel::clearChoice() { users_->setCurrentIndex(-1); }

void UserListPanel::focusChoice() { users_->setFocus(); }

// ---------------------------------------------------------------- choosing a user

UserChoicePage::UserChoicePage(Kind kind, QWidget* parent)
    : DirectoryPage(kind == Kind::LogIn ? "PickUser" : "DeleteUser",
                    kind == Kind::LogIn ? Tr::tr("How to log in an existing user") : Tr::tr("How to delete a user file"),
                    kind == Kind::LogIn
                        ? Tr::tr("Choose your name in the list and click \"Log In Selected User\". The list shows the user "
                          "files found in the user file location shown above it.")
                        : Tr::tr("Choose the user to delete and click \"Delete Selected User\". Everything kept for this "
                          "user is erased with the file: there is no undo."),
                    parent) {
    // The kind picks the object names, the captions and the accent: green to log in, red to
    // delete. Both captions have two lines, so both buttons of the pair are 52 pixels high.
    if (kind == Kind::LogIn)
        accept_ = addAcceptClose("AdvGlowButtonLoginSelectedUser", Tr::tr("Log In\nSelected User"), "green",
                                 "AdvGlowButtonPickUserCancel");
    else
        accept_ = addAcceptClose("AdvGlowButtonDeleteSelectedUser", Tr::tr("Delete\nSelected User"), "red",
                                 "AdvGlowButtonDeleteUserCancel");
    connect(accept_, &QPushButton::clicked, this, &UserChoicePage::accepted);
}

// Choosing a user turns the accept button on, an empty choice off.
void UserChoicePage::tieAcceptTo(UserListPanel* users) { tieToChoices(accept_, {users->list()}); }

// ---------------------------------------------------------------- a new user

NewUserPage::NewUserPage(QWidget* parent)
    : DirectoryPage("NewUserName", Tr::tr("How to create a new user"),
                    Tr::tr("Type a name of at most 30 characters, best with letters, numbers and spaces only, and "
                    "choose which groups of values you want to keep. You can change these display "
                    "preferences later on the console."),
                    parent) {
    content()->addWidget(new QLabel(Tr::tr("Type New User Name:"), this));
    name_ = new QLineEdit(this);
    name_->setObjectName("EditNewName");
    // The name box follows the user-name length rule; the new folder box further down has no such
    // rule.
    limitToNameLength(name_);
    content()->addWidget(name_);
    nutrients_ = new RadioGroup("RadioGroupNewUserNutrients", Tr::tr("Nutrient Display"),
                                {Tr::tr("Display Macro- and Micro-nutrients"), Tr::tr("Display Macro-Nutrients Only")}, this);
    content()->addWidget(nutrients_);
    // Each call adds its box to the content column, so the order of the calls below is the order
    // on the page.
    auto check = [&](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(name);
        content()->addWidget(c);
        return c;
    };
    measures_ = check("CheckBoxNewUserMeasures", Tr::tr("Display Body Measures"));
    cardio_ = check("CheckBoxNewUserCardio", Tr::tr("Display Cardio (Blood Pressure and Heart Rate)"));
    chol_ = check("CheckBoxNewUserChol", Tr::tr("Display Serum Cholesterol"));
    gluc_ = check("CheckBoxNewUserGluc", Tr::tr("Display Blood Glucose"));
    fitness_ = check("CheckBoxNewUserFitness", Tr::tr("Display Fitness Indicators"));
    content()->addStretch();
    auto* accept = addAcceptClose("AdvGlowButtonNewUserAccept", Tr::tr("Accept"), "green", "AdvGlowButtonNewUserCancel");
    connect(accept, &QPushButton::clicked, this, &NewUserPage::accepted);
    // Enter in the name box reaches the same signal as the accept button.
    connect(name_, &QLineEdit::returnPressed, this, &NewUserPage::accepted);
}

void NewUserPage::reset() {
    name_->clear();
    nutrients_->setItemIndex(0);
    for (QCheckBox* c : {measures_, cardio_, chol_, gluc_, fitness_}) c->setChecked(true);
}

void NewUserPage::focusName() { name_->setFocus(); }

// The box is emptied and focused so that the user can type another name at once after the screen
// refused one.
void NewUserPage::refuseName() {
    name_->clear();
    name_->setFocus();
}

std::string NewUserPage::typedName() const { return text(name_); }

session::NewUserChoices NewUserPage::choices() const {
    session::NewUserChoices c;
    // Any index other than 1, none included, counts as macro- and micro-nutrients.
    c.macroNutrientsOnly = nutrients_->itemIndex() == 1;
    c.measures = measures_->isChecked();
    c.cardio = cardio_->isChecked();
    c.cholesterol = chol_->isChecked();
    c.glucose = gluc_->isChecked();
    c.fitness = fitness_->isChecked();
    return c;
}

// ---------------------------------------------------------------- copying a user file

CopyUserPage::CopyUserPage(QWidget* parent)
    : DirectoryPage("CopyUserFile", Tr::tr("How to copy a user file"),
                    Tr::tr("Choose the folder that holds the user file, then the user in the list, and type the name "
                    "of the copy. The copy is always made in the user file location and never replaces an "
                    "existing user."),
                    parent) {
    // The users of the folder chosen in the tree. Its height is capped so that the tree, inserted
    // above it, keeps most of the room.
    list_ = new QListWidget(this);
    list_->setObjectName("ListBoxCopyUserList");
    list_->setMaximumHeight(110);
    content()->addWidget(list_);
    auto* grid = new QGridLayout;
    from_ = new QLineEdit(this);
    from_->setObjectName("EditCopyFrom");
    from_->setReadOnly(true);
    to_ = new QLineEdit(this);
    to_->setObjectName("EditCopyTo");
    limitToNameLength(to_);
    grid->addWidget(new QLabel(Tr::tr("Copy From:"), this), 0, 0);
    grid->addWidget(from_, 0, 1);
    grid->addWidget(new QLabel(Tr::tr("Type New User Name:"), this), 1, 0);
    grid->addWidget(to_, 1, 1);
    content()->addLayout(grid);
    accept_ = addAcceptClose("AdvGlowButtonCopyAccept", Tr::tr("Accept, Copy\nUser File"), "green", "AdvGlowButtonCopyCancel");
    // With no users, the list holds only a placeholder line and the accept button is off. This
    // check keeps that line out of the source box.
    connect(list_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (accept_->isEnabled()) from_->setText(name);
    });
    connect(accept_, &QPushButton::clicked, this, &CopyUserPage::accepted);
    connect(to_, &QLineEdit::returnPressed, this, &CopyUserPage::accepted);
}

// Only the new name is cleared: the source follows the folder, which the screen selects again
// after each reset.
void CopyUserPage::reset() { to_->clear(); }

void CopyUserPage::focusName() { to_->setFocus(); }

void CopyUserPage::refuseName() {
    to_->clear();
    to_->setFocus();
}

void CopyUserPage::showUsers(const std::vector<std::string>& users) {
    // The list and the source are both cleared first, so an empty folder keeps no source from the
    // folder shown before it.
    list_->clear();
    from_->clear();
    if (users.empty()) {
        // The button goes off before the placeholder is added, so any change of current text that
        // the placeholder brings is ignored by the handler, and canCopy stays false.
        accept_->setEnabled(false);
        list_->addItem(users::kNoUsersInFolder);
        return;
    }
    // The button comes on before the rows go in, so the handler copies names again. The first row
    // is made current and also written to the source directly. Example: users {"Ann", "Bob"} leave
    // "Ann" as the source and the button on.
    accept_->setEnabled(true);
    for (const auto& u : users) list_->addItem(QString::fromStdString(u));
    list_->setCurrentRow(0);
    from_->setText(list_->item(0)->text());
}

// An enabled button alone is not enough; the source box must also hold a name.
bool CopyUserPage::canCopy() const { return accept_->isEnabled() && !from_->text().isEmpty(); }

std::string CopyUserPage::source() const { return text(from_); }

std::string CopyUserPage::typedName() const { return text(to_); }

// ---------------------------------------------------------------- the user-file location

LocationPage::LocationPage(QWidget* parent)
    : DirectoryPage("DefaultLocation", Tr::tr("How to change the default user file location"),
                    Tr::tr("Choose a folder in the tree and click \"Accept User File Location\": user files are then "
                    "saved in and read from that folder. You can also create a new folder below the selected "
                    "one, or delete the selected folder when it is empty."),
                    parent) {
    auto* buttons = new QGridLayout;
    // Each button's height follows its own caption here: the two-line accept button is 52 pixels
    // high and the other three are 44.
    auto* accept = pageButton(this, "AdvGlowButtonLocationAccept", Tr::tr("Accept User\nFile Location"), "green");
    auto* folder = pageButton(this, "AdvGlowButtonNewFolder", Tr::tr("Create a New Folder"));
    auto* del = pageButton(this, "AdvGlowButtonDeleteFolder", Tr::tr("Delete Selected Folder"));
    auto* close = pageButton(this, "AdvGlowButtonLocationCancel", Tr::tr("Close"), "red");
    // Two rows: accept and close on top, new folder and delete below.
    buttons->addWidget(accept, 0, 0);
    buttons->addWidget(close, 0, 1);
    buttons->addWidget(folder, 1, 0);
    buttons->addWidget(del, 1, 1);
    content()->addLayout(buttons);
    setCloseButton(close);
    connect(accept, &QPushButton::clicked, this, &LocationPage::accepted);
    connect(folder, &QPushButton::clicked, this, &LocationPage::newFolderClicked);
    connect(del, &QPushButton::clicked, this, &LocationPage::deleteFolderClicked);
}

// ---------------------------------------------------------------- a new folder

NewFolderPage::NewFolderPage(QWidget* parent)
    : DirectoryPage("NewFolder", Tr::tr("How to create a new folder"),
                    Tr::tr("Type the name of the new folder, best with letters, numbers and spaces only. It is made "
                    "below the folder shown; accept the new folder on the location page to make it the user "
                    "file location."),
                    parent) {
    content()->addWidget(new QLabel(Tr::tr("Create the new folder in:"), this));
    parent_ = new QLabel(this);
    parent_->setObjectName("LabelNewFolderParent");
    parent_->setWordWrap(true);
    content()->addWidget(parent_);
    content()->addWidget(new QLabel(Tr::tr("Type New Folder Name:"), this));
    name_ = new QLineEdit(this);
    name_->setObjectName("EditNewFolder");
    content()->addWidget(name_);
    content()->addStretch();
    auto* accept = addAcceptClose("AdvGlowButtonNewFolderAccept", Tr::tr("Accept, Create\nNew Folder"), "green",
                                  "AdvGlowButtonNewFolderCancel");
    connect(accept, &QPushButton::clicked, this, &NewFolderPage::accepted);
    connect(name_, &QLineEdit::returnPressed, this, &NewFolderPage::accepted);
}

void NewFolderPage::open(const QString& parentFolder) {
    // Clearing the name means a name typed on an earlier visit never carries over.
    parent_->setText(parentFolder);
    name_->clear();
}

void NewFolderPage::focusName() { name_->setFocus(); }

void NewFolderPage::refuseName() {
    name_->clear();
    name_->setFocus();
}

std::string NewFolderPage::typedName() const { return text(name_); }

} // namespace kestrova::gui
