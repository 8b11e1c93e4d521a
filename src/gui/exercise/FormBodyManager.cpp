/*
 * A modal dialog that hosts either the exercise module or the body module, chosen by its mode. In
 * exercise mode a stack holds the options view, the program options, the planner, the recording
 * page and the import view. Buttons and the pages' closed signals switch the stack, and each page
 * is prepared as it comes up. In body mode the stack holds one options view whose buttons open a
 * profile screen made by the given source. The dialog hides while that screen runs and returns
 * when the screen signals completion or closing.
 */
#include "gui/exercise/FormBodyManager.h"

#include "gui/common/ExchangeViews.h"
#include "gui/common/Widgets.h"
#include "gui/exercise/PlannerPage.h"
#include "gui/exercise/ProgramOptionsPage.h"
#include "gui/exercise/RecordingPage.h"
#include "session/LoggedInUser.h"
#include "session/Session.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrova::gui {

FormBodyManager::FormBodyManager(const session::RunSettings& run, session::WindowPlace window, Mode mode,
                                 session::LoggedInUser& user, session::FoodData foods,
                                 ProfileScreenSource profileScreens, QWidget* console)
    : QDialog(console), window_(window), mode_(mode), foods_(std::move(foods)), profileScreens_(std::move(profileScreens)) {
    setObjectName("TFormBodyManager");
    setModal(true);
    QVBoxLayout* root = nullptr;
    // beginModuleScreen fills root through its reference argument; root is null until this call.
    QHBoxLayout* hl = beginModuleScreen(this, run, root);
    addHeaderTitle(hl, "LabelBodyManagerTitle", mode == Mode::Exercise ? Tr::tr("My Exercise") : Tr::tr("My Body"));
    addHeaderUser(hl, "LabelBodyUser", QString::fromStdString(session::userLabel(user)));

    views_ = new QStackedWidget(this);
    views_->setObjectName("BodyManagerViews");
    root->addWidget(views_, 1);
    if (mode_ == Mode::Exercise) {
        exerciseOptions_ = buildExerciseOptions();
        // Every exercise page works on the same user.programs() store.
        programOptions_ = new ProgramOptionsPage(run, user.programs(), user.exchange(), views_);
        planner_ = new PlannerPage(run, user.programs(), foods_, ReportOpener(run, window, &user), views_);
        recording_ = new RecordingPage(run, user.programs(), views_);
        import_ = new ImportView(session::ExchangeItems::Programs, user.exchange(), true, views_);
        // Only the options view is built by this class; the casts make the list one type.
        for (QWidget* v : {exerciseOptions_, static_cast<QWidget*>(programOptions_), static_cast<QWidget*>(planner_),
                           static_cast<QWidget*>(recording_), static_cast<QWidget*>(import_)})
            views_->addWidget(v);
        // Every page's way out returns to the exercise options; a program chosen in the program
        // options opens the planner on it.
        connect(programOptions_, &ProgramOptionsPage::closed, this, &FormBodyManager::showExerciseOptions);
        connect(programOptions_, &ProgramOptionsPage::openProgram, this, &FormBodyManager::openPlanner);
        connect(planner_, &PlannerPage::closed, this, &FormBodyManager::showExerciseOptions);
        connect(recording_, &RecordingPage::closed, this, &FormBodyManager::showExerciseOptions);
        connect(programOptions_, &ProgramOptionsPage::importRequested, this, &FormBodyManager::openImport);
        // Every program list is read afresh when its panel or view opens: imported programs
        // show there without more ado.
        connect(import_, &ImportView::closed, this, &FormBodyManager::showExerciseOptions);
        showExerciseOptions();
    } else {
        // Body mode builds only its options view; the exercise pages and import_ stay null.
        bodyOptions_ = buildBodyOptions();
        views_->addWidget(bodyOptions_);
        views_->setCurrentWidget(bodyOptions_);
    }

    noDefaultButtons(this);
    // window_ is used again when the dialog comes back from a profile screen.
    trackFullSizeScreen(this, window_);
}

QWidget* FormBodyManager::buildBodyOptions() {
    auto* view = new QWidget(views_);
    view->setObjectName("BodyOptions");
    auto* grid = new QGridLayout(view);
    // Wide side margins keep the two button columns toward the middle.
    grid->setContentsMargins(120, 40, 120, 40);
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(24);
    auto* title = makeLabel(view, "LabelBodyTitle", Tr::tr("Body Management Options"), Role::Heading);
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 0, 1, 2);

    // Each big button is a glow button 78 pixels high.
    auto big = [&](const char* name, const QString& caption, const char* accent) {
        auto* b = makeGlowButton(view, name, caption, accent);
        setButtonHeight(b, 78);
        return b;
    };
    auto* profile = big("AdvGlowButtonViewProfile", Tr::tr("View or Modify\nUser Profile"), "green");
    auto* record = big("AdvGlowButtonRecordBodyState", Tr::tr("Record Body\nState History"), "green");
    auto* close = big("AdvGlowButtonCloseBody", Tr::tr("Close\nMy Body"), "red");
    grid->addWidget(profile, 1, 0);
    grid->addWidget(record, 1, 1);
    auto* help = makeLabel(view, "LabelBodyHelp",
                           Tr::tr("Keep your profile up to date: age, height, weight and the other body values, your "
                           "targets, activity level and diet. Record your body state regularly to follow its "
                           "progress in your history."),
                           Role::Note, true);
    grid->addWidget(help, 2, 0, 1, 2);
    // Close spans both columns, centred; row 4 takes the spare height so rows 0 to 3 stay at the
    // top.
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
    auto* title = makeLabel(view, "LabelExerciseTitle", Tr::tr("Exercise Management Options"), Role::Heading);
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 0, 1, 2);
    auto* planner = makeGlowButton(view, "AdvGlowButtonExercisePlanner", Tr::tr("Exercise Planner"), "green");
    auto* record = makeGlowButton(view, "AdvGlowButtonRecordActivity", Tr::tr("Record\nExercise History"), "green");
    auto* close = makeGlowButton(view, "AdvGlowButtonCloseMyExercise", Tr::tr("Close\nMy Exercise"), "red");
    // All three buttons share the 78-pixel height of the body view's buttons.
    for (auto* b : {planner, record, close}) setButtonHeight(b, 78);
    grid->addWidget(planner, 1, 0);
    grid->addWidget(record, 1, 1);
    grid->addWidget(makeLabel(view, "LabelExerciseHelp",
                              Tr::tr("Plan your weekly exercise programs: each day of a program lists the cardiovascular, "
                              "weight-training and custom-defined exercises you mean to do, in order. Record what you "
                              "actually did, exercise by exercise, to follow your progress in your history."),
                              Role::Note, true),
                    2, 0, 1, 2);
    grid->addWidget(close, 3, 0, 1, 2, Qt::AlignHCenter);
    close->setMinimumWidth(220);
    grid->setRowStretch(4, 1);
    connect(planner, &QPushButton::clicked, this, &FormBodyManager::AdvGlowButtonExercisePlannerClick);
    connect(record, &QPushButton::clicked, this, &FormBodyManager::AdvGlowButtonRecordActivityClick);
    connect(close, &QPushButton::clicked, this, &FormBodyManager::AdvGlowButtonCloseMyExerciseClick);
    return view;
}

// The slot for every page's closed signal.
void FormBodyManager::showExerciseOptions() { views_->setCurrentWidget(exerciseOptions_); }

void FormBodyManager::AdvGlowButtonExercisePlannerClick() {
    // The options are refreshed before the page becomes current, so it never shows stale choices.
    programOptions_->showOptions();
    views_->setCurrentWidget(programOptions_);
}

void FormBodyManager::AdvGlowButtonRecordActivityClick() {
    // As with the planner, the page is prepared first and then made current.
    recording_->start();
    views_->setCurrentWidget(recording_);
}

// accept() closes the dialog with an accepted result; the body module's close does the same.
void FormBodyManager::AdvGlowButtonCloseMyExerciseClick() { accept(); }

void FormBodyManager::openPlanner(const QString& program) {
    // The planner is made current first, then opened on the program picked in the options page.
    views_->setCurrentWidget(planner_);
    planner_->openProgram(program);
}

void FormBodyManager::openImport() {
    import_->start();
    views_->setCurrentWidget(import_);
}

void FormBodyManager::openImportOf(const QString& exchangeFile) {
    // Null in body mode, where no import view exists; the request is then ignored.
    if (!import_) return;
    views_->setCurrentWidget(import_);
    // Unlike openImport, the view is made current before it starts, here with the given exchange
    // file.
    import_->start(exchangeFile);
}

void FormBodyManager::AdvGlowButtonViewProfileClick() { openLogin(users::EntryReason::EditProfile); }
void FormBodyManager::AdvGlowButtonRecordBodyStateClick() { openLogin(users::EntryReason::RecordBodyState); }
void FormBodyManager::AdvGlowButtonCloseBodyClick() { accept(); }

void FormBodyManager::openLogin(users::EntryReason reason) {
    // Only one profile screen at a time, and none without a source to make it.
    if (login_ || !profileScreens_) return;
    // The source gets this dialog as the parent to use; it may return null or a screen with
    // another parent, which loginEnded leaves alone.
    login_ = profileScreens_(this);
    if (!login_) return;
    // Completion and closing both end in loginEnded.
    connect(login_, &ProfileScreen::loginCompleted, this, &FormBodyManager::loginEnded);
    connect(login_, &ProfileScreen::loginClosed, this, &FormBodyManager::loginEnded);
    // The dialog hides before the screen opens and shows again in loginEnded.
    hide();
    login_->openFromExercise(reason);
}

void FormBodyManager::loginEnded() {
    if (login_) {
        // Disconnected first, so a screen that lives on cannot call loginEnded again with a later
        // signal.
        disconnect(login_, nullptr, this, nullptr);
        // A screen made for this one goes; the console's stays.
        if (login_->parent() == this) login_->deleteLater();
        // Cleared so openLogin can make another screen.
        login_ = nullptr;
    }
    // The dialog's size and place are restored from window_ before it shows again.
    placeFullSizeScreen(this, window_);
    show();
    // raise and activateWindow bring the dialog back in front with focus after the screen ends.
    raise();
    activateWindow();
}

} // namespace kestrova::gui
