#include "gui/exercise/FormBodyManager.h"

#include "session/AppState.h"
#include "session/Session.h"
#include "gui/common/Widgets.h"
#include "gui/exercise/ExerciseLook.h"
#include "gui/exercise/PlannerPage.h"
#include "gui/exercise/ProgramOptionsPage.h"
#include "gui/exercise/RecordingPage.h"
#include "gui/users/FormLogin.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrova::gui {

FormBodyManager::FormBodyManager(session::AppState& state, Mode mode, QWidget* console, FormLogin* login)
    : QDialog(console), state_(state), mode_(mode), sharedLogin_(login) {
    setObjectName("TFormBodyManager");
    setModal(true);
    QVBoxLayout* root = nullptr;
    QHBoxLayout* hl = beginModuleScreen(this, state, root);
    addHeaderTitle(hl, "LabelBodyManagerTitle", mode == Mode::Exercise ? "My Exercise" : "My Body");
    auto* user = new QLabel(QString::fromStdString(session::loggedInLabel(state)), hl->parentWidget());
    user->setObjectName("LabelBodyUser");
    hl->addStretch();
    hl->addWidget(user);

    views_ = new QStackedWidget(this);
    views_->setObjectName("BodyManagerViews");
    root->addWidget(views_, 1);
    bodyOptions_ = buildBodyOptions();
    views_->addWidget(bodyOptions_);
    views_->setCurrentWidget(bodyOptions_);
    if (mode_ == Mode::Exercise && state_.user) {
        exerciseOptions_ = buildExerciseOptions();
        programOptions_ = new ProgramOptionsPage(state_, views_);
        planner_ = new PlannerPage(state_, views_);
        recording_ = new RecordingPage(state_, views_);
        for (QWidget* v : {exerciseOptions_, static_cast<QWidget*>(programOptions_), static_cast<QWidget*>(planner_),
                           static_cast<QWidget*>(recording_)})
            views_->addWidget(v);
        connect(programOptions_, &ProgramOptionsPage::closed, this, &FormBodyManager::showExerciseOptions);
        connect(programOptions_, &ProgramOptionsPage::openProgram, this, &FormBodyManager::openPlanner);
        connect(planner_, &PlannerPage::closed, this, &FormBodyManager::showExerciseOptions);
        connect(recording_, &RecordingPage::closed, this, &FormBodyManager::showExerciseOptions);
        showExerciseOptions();
    }

    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    trackFullSizeScreen(this, state_);
}

QWidget* FormBodyManager::buildBodyOptions() {
    auto* view = new QWidget(views_);
    view->setObjectName("BodyOptions");
    auto* grid = new QGridLayout(view);
    grid->setContentsMargins(120, 40, 120, 40);
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(24);
    auto* title = new QLabel("Body Management Options", view);
    title->setObjectName("LabelBodyTitle");
    title->setProperty("heading", true);
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 0, 1, 2);

    auto big = [&](const char* name, const char* caption, const char* accent) {
        auto* b = makeGlowButton(view, name, QString::fromUtf8(caption), accent);
        b->setStyleSheet("min-height: 64px; font-size: 12pt;");
        return b;
    };
    auto* profile = big("AdvGlowButtonViewProfile", "View or Modify\nUser Profile", "green");
    auto* record = big("AdvGlowButtonRecordBodyState", "Record Body\nState History", "green");
    auto* close = big("AdvGlowButtonCloseBody", "Close\nMy Body", "red");
    grid->addWidget(profile, 1, 0);
    grid->addWidget(record, 1, 1);
    auto* help = new QLabel(
        "Keep your profile up to date: age, height, weight and the other body values, your targets, activity level "
        "and diet. Record your body state regularly to follow its progress in your history.",
        view);
    help->setObjectName("LabelBodyHelp");
    help->setWordWrap(true);
    help->setProperty("note", true);
    grid->addWidget(help, 2, 0, 1, 2);
    grid->addWidget(close, 3, 0, 1, 2, Qt::AlignHCenter);
    close->setMinimumWidth(220);
    grid->setRowStretch(4, 1);
    connect(profile, &QPushButton::clicked, this, &FormBodyManager::AdvGlowButtonViewProfileClick);
    connect(record, &QPushButton::clicked, this, &FormBodyManager::AdvGlowButtonRecordBodyStateClick);
    connect(close, &QPushButton::clicked, this, &FormBodyManager::AdvGlowButtonCloseBodyClick);
    return view;
}

QWidget* FormBodyManager::buildExerciseOptions() {
    auto* view = new QWidget(views_);
    view->setObjectName("ExerciseOptions");
    auto* grid = new QGridLayout(view);
    grid->setContentsMargins(120, 40, 120, 40);
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(24);
    grid->addWidget(titleLabel(view, "LabelExerciseTitle", "Exercise Management Options"), 0, 0, 1, 2);
    auto* planner = exerciseButton(view, "AdvGlowButtonExercisePlanner", "Exercise Planner", "green", 78);
    auto* record = exerciseButton(view, "AdvGlowButtonRecordActivity", "Record\nExercise History", "green", 78);
    auto* close = exerciseButton(view, "AdvGlowButtonCloseMyExercise", "Close\nMy Exercise", "red", 78);
    for (auto* b : {planner, record, close}) b->setStyleSheet(b->styleSheet() + "QPushButton { font-size: 12pt; }");
    grid->addWidget(planner, 1, 0);
    grid->addWidget(record, 1, 1);
    grid->addWidget(noteLabel(view, "LabelExerciseHelp",
                              "Plan your weekly exercise programs: each day of a program lists the cardiovascular, "
                              "weight-training and custom-defined exercises you mean to do, in order. Record what you "
                              "actually did, exercise by exercise, to follow your progress in your history."),
                    2, 0, 1, 2);
    grid->addWidget(close, 3, 0, 1, 2, Qt::AlignHCenter);
    close->setMinimumWidth(220);
    grid->setRowStretch(4, 1);
    connect(planner, &QPushButton::clicked, this, &FormBodyManager::AdvGlowButtonExercisePlannerClick);
    connect(record, &QPushButton::clicked, this, &FormBodyManager::AdvGlowButtonRecordActivityClick);
    connect(close, &QPushButton::clicked, this, &FormBodyManager::AdvGlowButtonCloseMyExerciseClick);
    return view;
}

void FormBodyManager::showExerciseOptions() { views_->setCurrentWidget(exerciseOptions_); }

void FormBodyManager::AdvGlowButtonExercisePlannerClick() {
    programOptions_->showOptions();
    views_->setCurrentWidget(programOptions_);
}

void FormBodyManager::AdvGlowButtonRecordActivityClick() {
    recording_->start();
    views_->setCurrentWidget(recording_);
}

void FormBodyManager::AdvGlowButtonCloseMyExerciseClick() { accept(); }

void FormBodyManager::openPlanner(const QString& program) {
    views_->setCurrentWidget(planner_);
    planner_->openProgram(program);
}

void FormBodyManager::AdvGlowButtonViewProfileClick() { openLogin(users::EntryReason::EditProfile); }
void FormBodyManager::AdvGlowButtonRecordBodyStateClick() { openLogin(users::EntryReason::RecordBodyState); }
void FormBodyManager::AdvGlowButtonCloseBodyClick() { accept(); }

void FormBodyManager::openLogin(users::EntryReason reason) {
    if (login_) return;
    ownsLogin_ = sharedLogin_ == nullptr;
    login_ = sharedLogin_ ? sharedLogin_ : new FormLogin(state_, this);
    if (ownsLogin_) login_->setModal(true);
    connect(login_, &FormLogin::loginCompleted, this, &FormBodyManager::loginEnded);
    connect(login_, &FormLogin::loginClosed, this, &FormBodyManager::loginEnded);
    hide();
    login_->openFromExercise(reason);
}

void FormBodyManager::loginEnded() {
    if (login_) {
        disconnect(login_, nullptr, this, nullptr);
        if (ownsLogin_) login_->deleteLater();
        login_ = nullptr;
    }
    placeFullSizeScreen(this, state_);
    show();
    raise();
    activateWindow();
}

} // namespace kestrova::gui
