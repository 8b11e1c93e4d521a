#pragma once
// The exercise screen. In body mode ("My Body") it offers the profile and body state
// recording, both through the user directory screen. In exercise mode ("My Exercise") it
// offers the exercise options, the program options, the planner and the recording view.

#include "users/ProfileChecks.h"

#include <QDialog>

class QLabel;
class QStackedWidget;

namespace kestrova::session { struct AppState; }

namespace kestrova::gui {

class FormLogin;
class PlannerPage;
class ProgramOptionsPage;
class RecordingPage;

class FormBodyManager : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Body, Exercise };

    // `login` is the console's user directory screen, shared so that the program never shows
    // two of them; without one (as in tests) the screen makes its own when needed.
    FormBodyManager(session::AppState& state, Mode mode, QWidget* console, FormLogin* login = nullptr);

    Mode mode() const { return mode_; }
    // The user directory screen while it is open for this screen; nullptr otherwise.
    FormLogin* loginScreen() const { return login_; }

private slots:
    void AdvGlowButtonViewProfileClick();
    void AdvGlowButtonRecordBodyStateClick();
    void AdvGlowButtonCloseBodyClick();
    void AdvGlowButtonExercisePlannerClick();
    void AdvGlowButtonRecordActivityClick();
    void AdvGlowButtonCloseMyExerciseClick();
    void showExerciseOptions();
    void openPlanner(const QString& program);

private:
    QWidget* buildBodyOptions();
    QWidget* buildExerciseOptions();
    // Hides this screen and opens the user directory screen for the logged-in user; this
    // screen comes back when that one closes, with the user still logged in.
    void openLogin(users::EntryReason reason);
    void loginEnded();

    session::AppState& state_;
    Mode mode_;
    QStackedWidget* views_ = nullptr;
    QWidget* bodyOptions_ = nullptr;
    QWidget* exerciseOptions_ = nullptr;
    ProgramOptionsPage* programOptions_ = nullptr;
    PlannerPage* planner_ = nullptr;
    RecordingPage* recording_ = nullptr;
    FormLogin* sharedLogin_ = nullptr;
    FormLogin* login_ = nullptr;
    bool ownsLogin_ = false;
};

} // namespace kestrova::gui
