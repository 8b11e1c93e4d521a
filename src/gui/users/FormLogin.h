#pragma once
// The user directory screen: log-in options and, later, the user list, new user, copy,
// delete, location and profile pages. Shown by the console's "Log In"; it tells the console
// how it ended through its two signals.

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;
class QCloseEvent;

namespace kestrova::app { struct AppState; }

namespace kestrova::gui {

class FormLogin : public QDialog {
    Q_OBJECT
public:
    FormLogin(app::AppState& state, QWidget* console);

    // Opens the screen from the console on its log-in options page, with LabelLastUser
    // showing the last user.
    void showLogInOptions();
    void updateLastUserLabel();

signals:
    // A log-in (named or anonymous) completed: AppState holds the new ConsoleMode, the user
    // and the display preferences. The screen is already hidden.
    void loginCompleted();
    // Closed without a log-in ("Close Log In" or the close box): the program folder is the
    // current directory again. The screen is already hidden.
    void loginClosed();

private slots:
    void AdvGlowButtonInitCancelClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    app::AppState& state_;
    QLabel* labelLastUser_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* pageLogInOptions_ = nullptr;
};

} // namespace kestrova::gui
