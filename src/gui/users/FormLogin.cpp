#include "gui/users/FormLogin.h"

#include "app/AppState.h"
#include "gui/app/Widgets.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

namespace kestrova::gui {

FormLogin::FormLogin(app::AppState& state, QWidget* console) : QDialog(console), state_(state) {
    setObjectName("TFormLogin");
    setWindowTitle(QStringLiteral("%1 V%2").arg(app::kProductName, QString::fromStdString(state.versionText)));
    applyCommonLook(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QFrame(this);
    header->setObjectName("HeaderBand");
    header->setFixedHeight(70);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(24, 8, 24, 8);
    auto* title = new QLabel(QStringLiteral("User Log In"), header);
    title->setObjectName("LabelLoginTitle");
    title->setStyleSheet("font-size: 18pt; font-weight: bold;");
    labelLastUser_ = new QLabel(header);
    labelLastUser_->setObjectName("LabelLastUser");
    headerLayout->addWidget(title);
    headerLayout->addStretch();
    headerLayout->addWidget(labelLastUser_);
    root->addWidget(header);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("LoginPage");
    root->addWidget(pages_, 1);

    pageLogInOptions_ = new QWidget(pages_);
    pageLogInOptions_->setObjectName("LogInOptions");
    auto* grid = new QGridLayout(pageLogInOptions_);
    grid->setContentsMargins(80, 40, 80, 40);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(18);

    auto big = [&](const char* name, const char* caption, const char* accent = "blue") {
        auto* b = makeGlowButton(pageLogInOptions_, name, QString::fromUtf8(caption), accent);
        b->setMinimumHeight(70);
        return b;
    };
    auto wide = [&](const char* name, const char* caption, const char* accent = "blue") {
        auto* b = makeGlowButton(pageLogInOptions_, name, QString::fromUtf8(caption), accent);
        b->setMinimumHeight(40);
        return b;
    };
    grid->addWidget(big("AdvGlowButtonLoginExistingUser", "Log In\nExisting User", "green"), 0, 0);
    grid->addWidget(big("AdvGlowButtonAddNewUser", "Create New\nUser && Log In", "green"), 0, 1);
    grid->addWidget(big("AdvGlowButtonLoginAnonymous", "Log In\nAnonymously", "green"), 0, 2);
    grid->addWidget(wide("AdvGlowButtonUserLocation", "Change the Default User File Location"), 1, 0, 1, 3);
    grid->addWidget(wide("AdvGlowButtonDeleteExistingUser", "Delete an Existing User File"), 2, 0, 1, 3);
    grid->addWidget(wide("AdvGlowButtonCopyExistingUser", "Make a Copy of an Existing User File"), 3, 0, 1, 3);
    auto* cancel = wide("AdvGlowButtonInitCancel", "Close Log In", "red");
    grid->addWidget(cancel, 4, 1);
    grid->setRowStretch(5, 1);
    connect(cancel, &QPushButton::clicked, this, &FormLogin::AdvGlowButtonInitCancelClick);

    pages_->addWidget(pageLogInOptions_);
    trackFullSizeScreen(this, state_);
    updateLastUserLabel();
}

void FormLogin::updateLastUserLabel() {
    labelLastUser_->setText(QStringLiteral("Last User Log In: ") + QString::fromStdString(state_.lastUserName));
}

void FormLogin::showLogInOptions() {
    pages_->setCurrentWidget(pageLogInOptions_);
    updateLastUserLabel();
    placeFullSizeScreen(this, state_);
    show();
    raise();
    activateWindow();
}

void FormLogin::AdvGlowButtonInitCancelClick() {
    std::error_code ec;
    std::filesystem::current_path(state_.programFolder, ec);
    hide();
    emit loginClosed();
}

void FormLogin::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (isVisible()) AdvGlowButtonInitCancelClick();
}

void FormLogin::reject() {
    if (isVisible()) AdvGlowButtonInitCancelClick();
}

} // namespace kestrova::gui
