#pragma once
// The screen on which the logged-in user edits the profile or records body state: the users
// module's user directory screen. "My Body" opens it through this interface, handed over by
// the app, since a module screen never includes another module's screens.

#include "users/ProfileChecks.h"

#include <QDialog>

#include <functional>

namespace kestrova::gui {

class ProfileScreen : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Opens the screen for the logged-in user on the profile page (EditProfile) or the body
    // state page (RecordBodyState). Closing it returns to the opener.
    virtual void openFromExercise(users::EntryReason reason) = 0;

signals:
    // A log-in (named or anonymous) completed: the run holds the new console mode, the user
    // and the display preferences. The screen is already hidden.
    void loginCompleted();
    // Closed without a log-in ("Close Log In", the close box, or "Close" when opened for the
    // logged-in user). The screen is already hidden.
    void loginClosed();
};

// The profile screen a module screen uses: the console's one, or else a new one that `owner`
// owns (and deletes once it has closed).
using ProfileScreenSource = std::function<ProfileScreen*(QWidget* owner)>;

} // namespace kestrova::gui
