#pragma once
// The console: the first window, from which the user logs in and out, opens the modules and
// changes the program settings and display preferences.

#include "session/AppState.h"
#include "session/OpenedFile.h"
#include "session/Session.h"
#include "app/Modules.h"

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QDialog;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace kestrova::gui {

class EmailPanel;
class FormLogin;
struct HelpSource;
class LinkLabel;
class UpdateChecker;

class FormMain : public QWidget {
    Q_OBJECT
public:
    // Runs the console set-up: folders, settings, Today, window placement, Welcome mode.
    FormMain(session::AppState& state, const session::RunEnvironment& env, QWidget* parent = nullptr);

    FormLogin* loginScreen() const { return login_; }
    session::AppState& state() { return state_; }

    // A file the program was started with, once the console is shown: a user file opens the
    // log-in on the list of its folder's users with it chosen; an exchange file opens the log-in
    // options, and after a named log-in the import views of the kinds it holds.
    void openAtStart(const session::OpenedFile& file);

    // Shows exactly the controls and texts of the console mode the log-in state gives.
    void showConsoleMode();
    void refreshSettingsSummary();
    void refreshDisplayIndicators();

public slots:
    void AdvGlowButtonBeginClick();
    void AdvGlowButtonLoginClick();
    void AdvGlowButtonLogoutClick();
    void AdvGlowButtonExitClick();
    void AdvGlowButtonProgramOptionsClick();
    void AdvGlowButtonAcceptSettingsClick();
    void AdvGlowButtonUserDisplayPrefsClick();
    void AdvGlowButtonAcceptPrefsClick();
    void LabelTMClick();
    void LabelInfoClick();
    void LabelFAQClick();
    void LabelKestrovaClick();
    void LabelDisclaimerClick();
    void LabelUpdateClick();
    void AdvGlowButtonEmailUserFileClick();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildWelcomePage();
    QWidget* buildModesPage();
    QWidget* buildSidePanel();
    QWidget* buildFooter();
    QFrame* buildSettingsPanel();
    QWidget* buildLanguageGroup(QWidget* panel);
    QFrame* buildPrefsPanel();
    QFrame* buildCompactionPanel();

    // `shown` runs on the screen once it is shown, `after` once it has closed.
    void openModule(Module module, QPushButton* button, std::function<void(QDialog*)> shown = {},
                    std::function<void()> after = {});
    // The import views of an exchange file given at start, for the user now logged in.
    void importExchangeFile(const std::filesystem::path& file);
    // Hides the console while a full-size screen is shown; `closed` runs when it closes.
    void showScreen(QDialog* screen, std::function<void()> closed = {});
    // What the help viewers read of the run.
    HelpSource helpSource();
    void showConsoleAgain();
    void openOverlay(QFrame* panel);
    void closeOverlay(QFrame* panel);
    void placeOverlays();
    void syncSettingsControls();
    void syncPrefControls();
    void changePref(users::DisplayPref pref, int value);
    users::DisplayPrefs displayPrefs() const;

    session::AppState& state_;
    FormLogin* login_ = nullptr;
    bool loginFromConsole_ = false;  // the user directory screen was opened by "Log In"
    std::filesystem::path pendingExchange_;  // given at start, imported after the next log-in

    QWidget* header_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* footer_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* pageWelcome_ = nullptr;
    QWidget* pageModes_ = nullptr;
    QLabel* logo_ = nullptr;

    QLabel* labelStartMain_ = nullptr;
    QLabel* labelLoggedIn_ = nullptr;
    QLabel* labelAnonymous_ = nullptr;
    QPushButton* login_btn_ = nullptr;
    QPushButton* logout_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* nutrition_ = nullptr;
    std::array<QPushButton*, 5> modules_{};      // body, nutrition, exercise, history, utilities
    std::array<QLabel*, 5> descriptions_{};
    QPushButton* displayPrefs_ = nullptr;
    QPushButton* email_ = nullptr;
    QWidget* indicators_ = nullptr;
    std::array<QLabel*, 6> indicatorMarks_{};
    std::array<QLabel*, 6> indicatorTexts_{};

    QLabel* labelUnits_ = nullptr;
    QLabel* labelChol_ = nullptr;
    QLabel* labelPaper_ = nullptr;
    QLabel* labelUserDetail_ = nullptr;

    QWidget* scrim_ = nullptr;
    QFrame* settingsPanel_ = nullptr;
    QButtonGroup* units_ = nullptr;
    QButtonGroup* chol_ = nullptr;
    QButtonGroup* paper_ = nullptr;
    QCheckBox* userDetail_ = nullptr;

    EmailPanel* emailPanel_ = nullptr;
    QLabel* checking_ = nullptr;
    UpdateChecker* updates_ = nullptr;

    // The progress of a compaction at log-out.
    QFrame* compactionPanel_ = nullptr;
    QProgressBar* compactionBar_ = nullptr;

    QFrame* prefsPanel_ = nullptr;
    QButtonGroup* nutrients_ = nullptr;
    std::array<QCheckBox*, 5> prefChecks_{};  // measure, cardio, chol, gluc, fitness
};

} // namespace kestrova::gui
