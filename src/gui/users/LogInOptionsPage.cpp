/*
 * Builds the log-in options page. Three tall green buttons sit across the top row, three
 * full-width blue buttons below cover the user-file location, deleting a user file and copying
 * one, and a red Close sits under them. Each button's click is re-emitted as one of the page's own
 * signals, so the screen that owns the page connects to those signals and not to the buttons. Only
 * the Close button is kept, in close_, and closeButton() hands it out.
 */
#include "gui/users/LogInOptionsPage.h"

#include "gui/common/Widgets.h"

#include <QGridLayout>
#include <QPushButton>

namespace kestrova::gui {

LogInOptionsPage::LogInOptionsPage(QWidget* parent) : QWidget(parent) {
    setObjectName("LogInOptions");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(80, 40, 80, 40);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(18);
    // The three log-in choices get 70 px buttons with a given accent. The wide buttons below are
    // 44 px high and blue unless an accent is passed.
    auto big = [&](const char* name, const QString& caption, const char* accent) {
        auto* b = makeGlowButton(this, name, caption, accent);
        setButtonHeight(b, 70);
        return b;
    };
    auto wide = [&](const char* name, const QString& caption, const char* accent = "blue") {
        auto* b = makeGlowButton(this, name, caption, accent);
        setButtonHeight(b, 44);
        return b;
    };
    auto* existing = big("AdvGlowButtonLoginExistingUser", Tr::tr("Log In\nExisting User"), "green");
    auto* newUser = big("AdvGlowButtonAddNewUser", Tr::tr("Create New\nUser && Log In"), "green");
    auto* anonymous = big("AdvGlowButtonLoginAnonymous", Tr::tr("Log In\nAnonymously"), "green");
    auto* location = wide("AdvGlowButtonUserLocation", Tr::tr("Change the Default User File Location"));
    auto* del = wide("AdvGlowButtonDeleteExistingUser", Tr::tr("Delete an Existing User File"));
    auto* copy = wide("AdvGlowButtonCopyExistingUser", Tr::tr("Make a Copy of an Existing User File"));
    close_ = wide("AdvGlowButtonInitCancel", Tr::tr("Close Log In"), "red");
    grid->addWidget(existing, 0, 0);
    grid->addWidget(newUser, 0, 1);
    grid->addWidget(anonymous, 0, 2);
    // Each of the three wide buttons spans all three columns of its own row.
    grid->addWidget(location, 1, 0, 1, 3);
    grid->addWidget(del, 2, 0, 1, 3);
    grid->addWidget(copy, 3, 0, 1, 3);
    // Close takes one cell, column 1 of row 4, so it sits under the middle log-in button.
    grid->addWidget(close_, 4, 1);
    // The stretch on the empty row 5 keeps every button packed at the top of the page.
    grid->setRowStretch(5, 1);
    connect(existing, &QPushButton::clicked, this, &LogInOptionsPage::existingUserClicked);
    connect(newUser, &QPushButton::clicked, this, &LogInOptionsPage::newUserClicked);
    connect(anonymous, &QPushButton::clicked, this, &LogInOptionsPage::anonymousClicked);
    connect(location, &QPushButton::clicked, this, &LogInOptionsPage::locationClicked);
    connect(del, &QPushButton::clicked, this, &LogInOptionsPage::deleteUserClicked);
    connect(copy, &QPushButton::clicked, this, &LogInOptionsPage::copyUserClicked);
    connect(close_, &QPushButton::clicked, this, &LogInOptionsPage::closeClicked);
}

} // namespace kestrova::gui
