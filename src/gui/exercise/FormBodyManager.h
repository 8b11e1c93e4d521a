#pragma once
// The exercise screen. In body mode ("My Body") it offers the profile and body state
// recording, both on the user directory screen (its ProfileScreen). In exercise mode
// ("My Exercise") it offers the exercise options, the program options, the planner, the
// recording view and the import of programs.

#include "gui/common/ProfileScreen.h"
#include "session/RunSettings.h"
#include "session/FoodData.h"

#include <QDialog>

class QLabel;
class QStackedWidget;

namespace kestrova::gui {

class ImportView;
class PlannerPage;
class ProgramOptionsPage;
class RecordingPage;

class FormBodyManager : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Body, Exercise };

    // For the named user logged in. `foods` gives the exercise catalogue; `profileScreens`
    // gives the user directory screen for the profile and body state (the console's one, so
    // that the program never shows two of them).
    FormBodyManager(const session::RunSettings& run, session::WindowPlace window, Mode mode,
                    session::LoggedInUser& user, session::FoodData foods, ProfileScreenSource profileScreens,
                    QWidget* console);

    Mode mode() const { return mode_; }
    // The exercise screen on the import of programs from the location's exchange file
    // `exchangeFile`, picked; closing the import leads to the exercise options as always.
    void openImportOf(const QString& exchangeFile);
    // The user directory screen while it is open for this screen; nullptr otherwise.
    ProfileScreen* loginScreen() const { return login_; }

private slots:
    void AdvGlowButtonViewProfileClick();
    void AdvGlowButtonRecordBodyStateClick();
    void AdvGlowButtonCloseBodyClick();
    void AdvGlowButtonExercisePlannerClick();
    void AdvGlowButtonRecordActivityClick();
    void AdvGlowButtonCloseMyExerciseClick();
    void showExerciseOptions();
    void openPlanner(const QString& program);
    void openImport();

private:
    QWidget* buildBodyOptions();
    QWidget* buildExerciseOptions();
    // Hides this screen and opens the user directory screen for the logged-in user; this
    // screen comes back when that one closes, with the user still logged in.
    void openLogin(users::EntryReason reason);
    void loginEnded();

    session::WindowPlace window_;
    Mode mode_;
    session::FoodData foods_;
    ProfileScreenSource profileScreens_;
    QStackedWidget* views_ = nullptr;
    QWidget* bodyOptions_ = nullptr;
    QWidget* exerciseOptions_ = nullptr;
    ProgramOptionsPage* programOptions_ = nullptr;
    PlannerPage* planner_ = nullptr;
    RecordingPage* recording_ = nullptr;
    ImportView* import_ = nullptr;
    ProfileScreen* login_ = nullptr;
};

} // namespace kestrova::gui
