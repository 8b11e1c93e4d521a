#pragma once
// The exercise screen. In body mode ("My Body") it offers the profile and body state
// recording, both through the user directory screen; the exercise mode views (programs,
// planner, recording, import) join the same view stack.

#include "users/ProfileChecks.h"

#include <QDialog>

class QLabel;
class QStackedWidget;

namespace kestrova::session { struct AppState; }

namespace kestrova::gui {

class FormLogin;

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

private:
    QWidget* buildBodyOptions();
    // Hides this screen and opens the user directory screen for the logged-in user; this
    // screen comes back when that one closes, with the user still logged in.
    void openLogin(users::EntryReason reason);
    void loginEnded();

    session::AppState& state_;
    Mode mode_;
    QStackedWidget* views_ = nullptr;
    QWidget* bodyOptions_ = nullptr;
    FormLogin* sharedLogin_ = nullptr;
    FormLogin* login_ = nullptr;
    bool ownsLogin_ = false;
};

} // namespace kestrova::gui
