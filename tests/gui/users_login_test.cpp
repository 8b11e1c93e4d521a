// Screen tests of the user directory screen, the profile and body state pages and the
// exercise screen in body mode. Every test works in its own temporary program folder,
// settings and user-file location.

#include "session/AppState.h"
#include "app/FormMain.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "gui/common/MessageBox.h"
#include "app/Modules.h"
#include "gui/exercise/FormBodyManager.h"
#include "gui/users/FolderTree.h"
#include "gui/users/FormLogin.h"
#include "store/Database.h"
#include "store/UserFile.h"
#include "store/UserIndexes.h"
#include "base/Numbers.h"
#include "support/ScreenChecks.h"
#include "support/ScriptedMessages.h"
#include "support/TempRun.h"
#include "session/Login.h"
#include "session/LoginService.h"
#include "users/ProfileStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QValidator>
#include <QDateEdit>
#include <QFileSystemModel>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace kestrova;
using test::child;
using test::click;
using test::enter;
using test::textOf;
using gui::MessageBox;
using PV = users::ProfileValue;
namespace fs = std::filesystem;

namespace {

// Folder of the built program, fixed when the tests are compiled; each run copies its
// configuration and food database from here, and the key setting is read from it once.
const fs::path kBuiltProgram = KESTROVA_PROGRAM_DIR;

// Opens its own read-only connection on every call, steps once and returns column 0 of the first
// row as an integer. The query must yield a row; the tests pass COUNT(*) queries or single-column
// reads of UserPersonalInfo, which holds one row per user file.
std::int64_t count(const fs::path& file, const std::string& sql) {
    auto db = store::Database::open(file, store::OpenMode::ReadOnly);
    auto st = db.prepare(sql);
    st.step();
    return st.integer(0);
}

// Same as count() for a floating column. Values typed in kilograms compare exactly (70.0); values
// converted from pounds or feet compare within 1e-9 of the same formula worked out in the test.
double real(const fs::path& file, const std::string& sql) {
    auto db = store::Database::open(file, store::OpenMode::ReadOnly);
    auto st = db.prepare(sql);
    st.step();
    return st.real(0);
}

} // namespace

// The fixture members program_, root_, users_, state_, tmp_, startRun(), endRun() and userFile()
// come from the TempRunTest base; every test below works only through them and the screens.
class UsersLoginTest : public test::TempRunTest {
    Q_OBJECT

    std::string setting(const char* file) const { return session::readFirstLine(program_ / file).value_or("<missing>"); }

    // A user made through the core session, as the new-user page would.
    void makeUser(const std::string& name, double weightKg, int gender = 1) {
        // m answers the questions the session asks instead of real message boxes; its answers must
        // be set before the call that asks.
        test::ScriptedMessages m;
        session::LoginSession s(*state_);
        // A QVERIFY or QCOMPARE failing inside this void helper returns only from makeUser. The
        // calling test then goes on with the failure already recorded.
        QVERIFY(s.startNewUser(name, {}, m));
        // Gender defaults to 1; tests that pass 2 get the other radio item. Age 40 and the 120/80
        // pressure are what later tests read back: EditAge shows "40", and the refused body state
        // save leaves BPUpper at 120.
        s.profile.gender = gender;
        s.profile[PV::Age] = 40;
        s.profile[PV::Weight] = weightKg;
        s.profile[PV::BPUpper] = 120;
        s.profile[PV::BPLower] = 80;
        // saveProfile asks once for confirmation of the groups left at zero (height, measures and
        // so on are never set here); the single true answer accepts it so the result is Saved.
        m.answers = {true};
        QCOMPARE(s.saveProfile(m), session::SaveResult::Saved);
        // Without this reset the next test step would start with this user logged in.
        // anonymousLogIn and the lock test both check that state_->user is empty afterwards.
        state_->user.reset();  // made earlier, nobody logged in now
    }

    // The state of a named log-in, as the console has it when "My Body" opens.
    void logInAs(const std::string& name) {
        // A log-in through the core, not the screen, so the "My Body" tests start from a user
        // already set in state_->user.
        test::ScriptedMessages m;
        session::LoginSession s(*state_);
        QVERIFY(s.logInExistingUser(name, m));
        m.answers = {true};
        // The save after logInExistingUser is confirmed with one true answer, just as in makeUser;
        // it is what leaves the user logged in.
        QCOMPARE(s.saveProfile(m), session::SaveResult::Saved);
    }

    // "My Body" as the console opens it, on the console's user directory screen when given.
    std::unique_ptr<gui::FormBodyManager> myBody(QWidget* console = nullptr, gui::FormLogin* consoleLogin = nullptr) {
        // The module factory returns a dialog; qobject_cast yields null if it is not a
        // FormBodyManager. The caller owns the result. With a console and its screen given, "My
        // Body" works on that screen, as myBodyUsesTheConsolesScreen checks.
        return std::unique_ptr<gui::FormBodyManager>(qobject_cast<gui::FormBodyManager*>(
            gui::createModuleScreen(gui::Module::BodyManager, *state_, console, consoleLogin)));
    }
    // "My Body" shown (held by `holder`) with one of its buttons pressed; the page it opened.
    gui::FormLogin* openFromMyBody(std::unique_ptr<gui::FormBodyManager>& holder, const char* button) {
        // Assigning to holder destroys any screen it held before, so each call starts from a fresh
        // "My Body".
        holder = myBody();
        holder->show();
        click(child<QPushButton>(holder.get(), button));
        // Null if the button opened no user directory screen; callers check it with QVERIFY before
        // using it.
        return loginOf(*holder);
    }
    // The user directory screen "My Body" has open, if any.
    static gui::FormLogin* loginOf(const gui::FormBodyManager& body) {
        // loginScreen() is empty again once a page is closed or saved (several tests check
        // !body.loginScreen()); qobject_cast of a null pointer stays null.
        return qobject_cast<gui::FormLogin*>(body.loginScreen());
    }

private slots:
    // Runs once before all tests. If loading the key setting from the built program fails, Qt Test
    // runs none of the test functions.
    void initTestCase() { QVERIFY(store::loadKeySetting(kBuiltProgram)); }

    // Runs before every test: a fresh temporary run, an empty home folder, and the configuration
    // and food database the program needs in its own folder.
    void init() {
        startRun();
        fs::create_directories(root_ / "home");
        fs::copy_file(kBuiltProgram / "kestrova.conf", program_ / "kestrova.conf");
        fs::copy_file(kBuiltProgram / "FDB.db0", program_ / "FDB.db0");
    }

    // endRun() comes first, while the temporary folder still exists; resetting tmp_ then removes
    // it.
    void cleanup() {
        endRun();
        tmp_.reset();
    }

    // From the console: a new user is created, the file holds the eleven tables and one
    // profile row, and the console shows the user in named-user mode.
    void createNewUserEndToEnd() {
        // The user-file location setting, written before the console starts, so the console finds
        // its users in users_.
        session::writeLine(program_ / "UsrDir.ksf", users_.string());
        // Program folder, home folder, an empty third field and the run's date. The date {2011, 9,
        // 5} is the one the body state pages later show as 05 Sep 2011.
        session::RunEnvironment env{program_, (root_ / "home").string(), "", {2011, 9, 5}};
        gui::FormMain console(*state_, env);
        console.show();
        // "Begin" and then "Login" bring up the console's one user directory screen and hide the
        // console itself.
        click(child<QPushButton>(&console, "AdvGlowButtonBegin"));
        click(child<QPushButton>(&console, "AdvGlowButtonLogin"));
        gui::FormLogin* login = console.loginScreen();
        QVERIFY(login->isVisible());
        QVERIFY(!console.isVisible());
        QCOMPARE(login->currentPage(), QString("LogInOptions"));

        click(child<QPushButton>(login, "AdvGlowButtonAddNewUser"));
        QCOMPARE(login->currentPage(), QString("NewUserName"));
        // A new user starts with all five optional groups ticked.
        for (const char* box : {"CheckBoxNewUserMeasures", "CheckBoxNewUserCardio", "CheckBoxNewUserChol",
                                "CheckBoxNewUserGluc", "CheckBoxNewUserFitness"})
            QVERIFY(child<QCheckBox>(login, box)->isChecked());
        // Glucose is switched off here. In the file a switched-off group is stored as 1:
        // Display_Gluc reads 1 after the save, and groupCaptionsAreNeverCut sets these columns to
        // 1 to get the "... Off" captions.
        child<QCheckBox>(login, "CheckBoxNewUserGluc")->setChecked(false);
        // Spaces around the name are trimmed: the profile page shows "Anna Lee", and UsrLogin.ksf
        // holds it the same way.
        QTest::keyClicks(child<QLineEdit>(login, "EditNewName"), "  Anna Lee ");
        // Return in the name box accepts the name and moves on to the Profile page.
        QTest::keyClick(child<QLineEdit>(login, "EditNewName"), Qt::Key_Return);

        QCOMPARE(login->currentPage(), QString("Profile"));
        // "&&" is how a button caption writes one literal '&'; textOf returns the raw caption.
        QCOMPARE(textOf(login, "AdvGlowButtonUserAccept"), QString("Accept, Create\nUser && Log In"));
        QCOMPARE(textOf(login, "LabelProfileHelpHeading"), QString("How to create your user profile"));
        QCOMPARE(textOf(login, "EditName"), QString("Anna Lee"));
        QVERIFY(child<QLineEdit>(login, "EditName")->isReadOnly());
        QCOMPARE(textOf(login, "AdvGlowButtonGlucose"), QString("Glucose Off"));
        QVERIFY(!child<QPushButton>(login, "AdvGlowButtonGlucose")->isEnabled());
        // The default estimate is 2000 kcal, and the kJ box shows it times 4.2: 2000 × 4.2 = 8400.
        // The same factor gives 10000 kJ / 4.2 = 2381 kcal further down.
        QCOMPARE(textOf(login, "EditDailyActivityKcal"), QString("2000"));
        QCOMPARE(textOf(login, "EditDailyActivityKJ"), QString("8400"));

        // Radio item 1 is stored as Gender 2: the saved code is the item index plus one.
        click(child<QRadioButton>(login, "RadioGroupGenderItem1"));
        enter(login, "EditAge", "30");
        // 1.80 m is 1.80 × 3.28084 = 5.9055 ft, so the feet box shows 5. The remaining 0.9055 ft ×
        // 12 = 10.87 in is shown as 10.9.
        enter(login, "EditHeightMeters", "1.80");
        QCOMPARE(textOf(login, "EditHeightFeet"), QString("5"));
        QCOMPARE(textOf(login, "EditHeightInches"), QString("10.9"));
        // 70 kg × 2.20462 = 154.323 lbs, shown as 154.32. BMI is 70 / 1.80² = 70 / 3.24 = 21.60.
        enter(login, "EditWeightKg", "70");
        QCOMPARE(textOf(login, "EditWeightLbs"), QString("154.32"));
        QCOMPARE(textOf(login, "EditBMI"), QString("21.60"));

        // clearShown() forgets earlier messages, so shown() counts only what the accept brings up.
        // The queued true answers the confirmation of zero-value groups.
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        QSignalSpy completed(login, &gui::FormLogin::loginCompleted);
        click(child<QPushButton>(login, "AdvGlowButtonUserAccept"));
        // loginCompleted fires exactly once for the accepted new user, and the screen hides.
        QCOMPARE(completed.count(), 1);
        // The all-zero groups were listed for confirmation, without the switched-off glucose.
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        // Only one message appears: the zero-value list. It names the body measures, which were
        // never filled in, and leaves out glucose because that group was switched off.
        QVERIFY(MessageBox::shownTexts().front().contains("--- Body Measures: One or more have zero values\n"));
        QVERIFY(!MessageBox::shownTexts().front().contains("Glucose"));

        const fs::path file = userFile("Anna Lee");
        auto db = store::Database::open(file, store::OpenMode::ReadOnly);
        // Twelve tables: the eleven of a user file plus the daily intake totals.
        QCOMPARE(db.tableNames().size(), std::size_t(12));  // the eleven and the daily intake totals
        db.close();
        // The new file has one profile row with the typed age 30, gender code 2 for radio item 1,
        // and the weight exactly as typed in kilograms.
        QCOMPARE(count(file, "SELECT COUNT(*) FROM UserPersonalInfo"), 1);
        QCOMPARE(count(file, "SELECT Age FROM UserPersonalInfo"), 30);
        QCOMPARE(count(file, "SELECT Gender FROM UserPersonalInfo"), 2);
        QCOMPARE(count(file, "SELECT Display_Gluc FROM UserPersonalInfo"), 1);
        QCOMPARE(real(file, "SELECT Weight_kg FROM UserPersonalInfo"), 70.0);
        // A fresh user has no foods, intake, body state records or activity plan.
        for (const char* t : {"UserFoods", "UserIntakeTracking", "UserWeightMeasureTracking", "UserActivityPlan"})
            QCOMPARE(count(file, std::string("SELECT COUNT(*) FROM ") + t), 0);

        QVERIFY(!login->isVisible());
        QVERIFY(console.isVisible());
        // The console shows the name in capitals, while UsrLogin.ksf keeps it as entered. The
        // reference set is built from the saved profile; for this profile Iron comes out at 18.0.
        QCOMPARE(state_->consoleMode(), session::ConsoleMode::UserLoggedIn);
        QCOMPARE(textOf(&console, "LabelLoggedIn"), QString("Current User: ANNA LEE"));
        QCOMPARE(setting("UsrLogin.ksf"), std::string("Anna Lee"));
        QCOMPARE(state_->user->references()[nutrition::DietaryReferenceSet::Iron], 18.0);
        QCOMPARE(textOf(&console, "LabelDisplayGluc"), QString("Off"));
        QCOMPARE(textOf(&console, "LabelDisplayMeasure"), QString("On"));

        // A preference switched off on the console reaches the profile page of "My Body".
        click(child<QPushButton>(&console, "AdvGlowButtonUserDisplayPrefs"));
        // The preference change goes through the console's display-preference panel and only takes
        // effect on AdvGlowButtonAcceptPrefs.
        click(child<QCheckBox>(&console, "CheckBoxDisplayMeasures"));
        click(child<QPushButton>(&console, "AdvGlowButtonAcceptPrefs"));
        QCOMPARE(textOf(&console, "LabelDisplayMeasure"), QString("Off"));
        // "My Body" is built with the console and its screen, as the console does, so the profile
        // page read here is the console's page.
        auto myBodyScreen = myBody(&console, console.loginScreen());
        gui::FormBodyManager& body = *myBodyScreen;
        body.show();
        // The profile page reflects the console's switch: the measures group reads "Measures Off"
        // and cannot be opened, while cardio, still on, keeps its plain caption.
        click(child<QPushButton>(&body, "AdvGlowButtonViewProfile"));
        QVERIFY(body.loginScreen());
        QCOMPARE(textOf(body.loginScreen(), "AdvGlowButtonMeasures"), QString("Measures Off"));
        QVERIFY(!child<QPushButton>(body.loginScreen(), "AdvGlowButtonMeasures")->isEnabled());
        QCOMPARE(textOf(body.loginScreen(), "AdvGlowButtonCardio"), QString("Cardio"));
    }

    // An existing user with "Display User Profile at Log In" on: the list pre-selects the
    // last user without regard to case and the profile page opens; off: saved at once.
    void logInExistingUserProfileOnAndOff() {
        // Three users, with the last user given in capitals ("BOB"), so the pre-selection of "bob"
        // cannot rest on exact case.
        makeUser("bob", 80);
        makeUser("Anna", 60, 2);
        makeUser("carl", 90);
        state_->lastUserName = "BOB";
        // A user directory screen with no console; it works on state_ through the log-in service.
        gui::FormLogin login(session::LoginService(*state_), nullptr);
        QSignalSpy completed(&login, &gui::FormLogin::loginCompleted);
        login.showLogInOptions();

        click(child<QPushButton>(&login, "AdvGlowButtonLoginExistingUser"));
        QCOMPARE(login.currentPage(), QString("PickUser"));
        auto* combo = child<QComboBox>(&login, "ComboBoxUserList");
        // The list holds the three users sorted by name, and the last user is pre-selected.
        // Because a user is chosen, "log in selected user" starts enabled.
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QString("Anna"));
        QCOMPARE(combo->itemText(2), QString("carl"));
        QCOMPARE(combo->currentText(), QString("bob"));
        // The location label has a space and a line break before the folder path.
        QCOMPARE(textOf(&login, "LabelLoginLocationPath"), "Location of user files: \n" + QString::fromStdString(users_.string()));
        QVERIFY(child<QPushButton>(&login, "AdvGlowButtonLoginSelectedUser")->isEnabled());

        // The setting is read when the button is pressed, so changing it here, before the click,
        // is enough.
        state_->settings.profileAtLogin = true;
        click(child<QPushButton>(&login, "AdvGlowButtonLoginSelectedUser"));
        QCOMPARE(login.currentPage(), QString("Profile"));
        QCOMPARE(textOf(&login, "AdvGlowButtonUserAccept"), QString("Accept, Save\nand Log In"));
        QCOMPARE(textOf(&login, "LabelProfileHelpHeading"), QString("How to update your user profile"));
        // The stored 80 kg is shown with two decimals; the age is the 40 set by makeUser.
        QCOMPARE(textOf(&login, "EditWeightKg"), QString("80.00"));
        QCOMPARE(textOf(&login, "EditAge"), QString("40"));

        // Imperial entry, an invalid entry that keeps the stored value, and the save.
        enter(&login, "EditWeightLbs", "154.32");
        QCOMPARE(textOf(&login, "EditWeightKg"), QString("70.00"));
        MessageBox::clearShown();
        // Feet accept whole numbers only. "5.5" brings up the message and empties the box rather
        // than keeping the typed text.
        enter(&login, "EditHeightFeet", "5.5");
        QCOMPARE(MessageBox::shownTexts(), QStringList{"Invalid entry - only whole numbers allowed here."});
        QCOMPARE(textOf(&login, "EditHeightFeet"), QString(""));
        // Finishing the edit of the emptied box does not store anything.
        emit child<QLineEdit>(&login, "EditHeightFeet")->editingFinished();
        QCOMPARE(textOf(&login, "EditHeightFeet"), QString(""));
        QCOMPARE(textOf(&login, "EditHeightMeters"), QString("0.00"));
        // A text set and finished is read like a typed one.
        child<QLineEdit>(&login, "EditBodyFat")->setText("25");
        emit child<QLineEdit>(&login, "EditBodyFat")->editingFinished();
        QCOMPARE(textOf(&login, "EditLBMKg"), QString("52.50"));
        // 6 ft 0 in = 6 / 3.28084 = 1.8288 m, shown as 1.83.
        enter(&login, "EditHeightFeet", "6");
        enter(&login, "EditHeightInches", "0");
        QCOMPARE(textOf(&login, "EditHeightMeters"), QString("1.83"));
        // Both boxes of the height typed before either is left: the save reads both.
        child<QLineEdit>(&login, "EditHeightFeet")->setText("5");
        child<QLineEdit>(&login, "EditHeightInches")->setText("11");
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        click(child<QPushButton>(&login, "AdvGlowButtonUserAccept"));
        QCOMPARE(completed.count(), 1);
        // 5 ft 11 in is 5 + 11/12 = 5.9167 ft; divided by 3.28084 that gives 1.8034 m. The stored
        // value must match this unrounded figure.
        QVERIFY(std::abs(real(userFile("bob"), "SELECT Height_m FROM UserPersonalInfo") - (5 + 11.0 / 12) / 3.28084) <
                1e-9);
        // The weight stored is 154.32 / 2.20462 from the pounds entry, not the 70.00 shown in the
        // kilogram box.
        QVERIFY(std::abs(real(userFile("bob"), "SELECT Weight_kg FROM UserPersonalInfo") - 154.32 / 2.20462) < 1e-9);
        QCOMPARE(setting("UsrLogin.ksf"), std::string("bob"));
        QCOMPARE(textOf(&login, "LabelLastUser"), QString("Last User Log In: bob"));

        // Profile page off: the log-in completes at once and nothing is asked.
        state_->settings.profileAtLogin = false;
        MessageBox::clearShown();
        login.showLogInOptions();
        click(child<QPushButton>(&login, "AdvGlowButtonLoginExistingUser"));
        // Index 2 of the name-sorted list is "carl".
        combo->setCurrentIndex(2);
        click(child<QPushButton>(&login, "AdvGlowButtonLoginSelectedUser"));
        // The spy counts across the whole test: the first log-in gave 1, this one makes 2.
        QCOMPARE(completed.count(), 2);
        QVERIFY(!login.isVisible());
        QVERIFY(MessageBox::shown().empty());
        QCOMPARE(state_->user->name(), std::string("carl"));
        // The user's file is named after the user with a ".kvu" extension.
        QCOMPARE(state_->user->fileName(), std::string("carl.kvu"));
        QCOMPARE(state_->consoleMode(), session::ConsoleMode::UserLoggedIn);
    }

    // The log-in's file work runs off the screen's thread. Held up by another connection that
    // holds the file (the engine's lock, which the log-in waits for), the screen goes on with
    // its events and repaints; a close of it waits for the work and then ends the visit with
    // the file closed; without one the log-in goes through once the other is done.
    void logInAnswersWhileItWorksAndACloseWaits() {
        // One user, pre-selected, with the profile page off, so the click goes straight into the
        // file work of the log-in.
        makeUser("bob", 80);
        state_->lastUserName = "bob";
        state_->settings.profileAtLogin = false;
        gui::FormLogin login(session::LoginService(*state_), nullptr);
        QSignalSpy completed(&login, &gui::FormLogin::loginCompleted);
        QSignalSpy closed(&login, &gui::FormLogin::loginClosed);
        // Two passes on one screen and one pair of spies. The counts add up across passes, so the
        // second pass expects completed to be 1 after the first pass left it at 0.
        for (const bool closeMeanwhile : {true, false}) {
            const QString trace = closeMeanwhile ? "a close meanwhile" : "no close";
            login.showLogInOptions();
            QVERIFY(QTest::qWaitForWindowExposed(&login));
            click(child<QPushButton>(&login, "AdvGlowButtonLoginExistingUser"));
            // A second connection on bob's file takes an exclusive transaction. That holds the
            // lock the log-in's file work must wait for until the COMMIT below.
            auto other = store::Database::open(userFile("bob"));
            other.executeScript("BEGIN EXCLUSIVE");
            int paints = 0;
            // Counts every Paint event the screen receives into paints.
            test::EventCounter painted(&login, QEvent::Paint, paints);
            bool ran = false, repainted = false, openAfterClose = false;
            // The click at the end of the loop does not return until the log-in is over. This
            // timer, and the repaint it asks for, can only run if the screen keeps handling events
            // while the work waits on the lock.
            QTimer::singleShot(50, &login, [&] {
                const int before = paints;
                // Asks for a repaint, then waits up to 1000 ms for a new Paint event. That is
                // shorter than the engine's 2 s wait for the lock, so the lock is still held while
                // the screen repaints.
                login.update();
                // Well within the engine's wait for the lock (2 s).
                test::whenTrue(&login, 1000, [&, before] { return paints > before; }, [&, before] {
                    ran = true;
                    repainted = paints > before;
                    // Closing while the work runs must not hide the screen at once. openAfterClose
                    // records that it is still visible right after close(), because the close
                    // waits for the work to end.
                    if (closeMeanwhile) {
                        login.close();
                        openAfterClose = login.isVisible();
                    }
                    // Releasing the lock lets the waiting work finish: it either completes the
                    // log-in, or ends the closed visit.
                    other.executeScript("COMMIT");
                });
            });
            click(child<QPushButton>(&login, "AdvGlowButtonLoginSelectedUser"));
            // ran and repainted prove the event loop ran during the work. No message means the
            // lock wait did not run out into an error.
            QVERIFY2(ran, qPrintable(trace));
            QVERIFY2(repainted, qPrintable(trace));
            QVERIFY2(MessageBox::shownTexts().isEmpty(), qPrintable(MessageBox::shownTexts().join('|')));
            QVERIFY(!login.isVisible());
            if (closeMeanwhile) {
                // After a close, the visit ends with loginClosed, no completed log-in and no user.
                // The user file can be opened again afterwards.
                QVERIFY(openAfterClose);
                QCOMPARE(closed.count(), 1);
                QCOMPARE(completed.count(), 0);
                QVERIFY(!state_->user);
                QVERIFY(store::UserFile::open(userFile("bob")).isOpen());  // closed with the visit
            } else {
                // Without a close the log-in goes through once the other connection commits. This
                // is the first completion in the whole test, hence a count of 1.
                QCOMPARE(completed.count(), 1);
                QVERIFY(state_->user);
                QCOMPARE(state_->user->name(), std::string("bob"));
            }
        }
    }

    // The first log-in of a long history that an earlier build left without its indexes and
    // daily totals: the note, then the panel with the share done up to the end, over the page.
    void firstLogInOfAnEarlierBuildsLongHistoryShowsItsProgress() {
        // An existing user whose file is then made to look like an earlier build's: a long history
        // with no daily totals and no indexes.
        makeUser("dana", 70);
        {
            auto db = store::Database::open(userFile("dana"));
            // The recursive CTE inserts 60000 intake rows. The integer i / 20 gives 20 rows per
            // LoginDate (40000 to 43000), and Kcal runs 0 to 299. The script then drops the daily
            // totals table.
            db.executeScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
                             "INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal) "
                             "SELECT i, 40000 + i / 20, 'Bread', i % 300 FROM n; DROP TABLE UserIntakeDailyTotals");
            // Every index the current build defines is removed, so the first log-in must rebuild
            // all of them.
            for (const auto& index : store::kUserIndexes) db.executeScript("DROP INDEX IF EXISTS " + std::string(index.name));
        }
        state_->lastUserName = "dana";
        state_->settings.profileAtLogin = false;
        gui::FormLogin login(session::LoginService(*state_), nullptr);
        QSignalSpy completed(&login, &gui::FormLogin::loginCompleted);
        // A fixed window size for the panel measured below and for the screenshot taken during the
        // work.
        login.resize(950, 680);
        login.showLogInOptions();
        click(child<QPushButton>(&login, "AdvGlowButtonLoginExistingUser"));
        auto* panel = child<QFrame>(&login, "PanelPreparingHistory");
        auto* bar = child<QProgressBar>(&login, "ProgressBarPreparingHistory");
        QVERIFY(panel && bar);
        QList<int> values;
        bool visibleThroughout = true;
        // Records every progress value, and checks the panel is visible at each one. Part-way
        // through, it saves an image of the whole screen into the run folder.
        connect(bar, &QProgressBar::valueChanged, this, [&](int v) {
            values << v;
            visibleThroughout = visibleThroughout && panel->isVisible();
            if (v > 0 && v < 100) login.grab().save(QString::fromStdString((root_ / "preparing.png").string()));
        });
        click(child<QPushButton>(&login, "AdvGlowButtonLoginSelectedUser"));
        // The only message shown is the preparing-history note, before the panel works.
        QCOMPARE(MessageBox::shownTexts(), QStringList{QString::fromUtf8(store::kPreparingHistoryNote)});
        // Progress must show at least three steps, start at 0, end at 100 and never go back.
        QVERIFY2(values.size() >= 3, qPrintable(QString::number(values.size())));
        QCOMPARE(values.front(), 0);
        QCOMPARE(values.back(), 100);
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        QVERIFY(visibleThroughout);
        // The panel goes away once the work is done. Its heading's preferred width must fit the
        // width it was given.
        QVERIFY(!panel->isVisible());
        auto* heading = child<QLabel>(panel, "LabelPreparingHistory");
        QVERIFY(heading && heading->sizeHint().width() <= heading->width());  // not cut
        QCOMPARE(completed.count(), 1);
        // All the dropped indexes are back: the file's index count equals the number the build
        // defines.
        QCOMPARE(count(userFile("dana"), "SELECT count(*) FROM sqlite_master WHERE type = 'index'"),
                 std::int64_t{store::kUserIndexes.size()});
        // When KESTROVA_KEEP_SHOTS names a folder, the mid-progress image is copied there,
        // replacing any earlier one.
        if (const char* keep = std::getenv("KESTROVA_KEEP_SHOTS"))
            fs::copy_file(root_ / "preparing.png", fs::path(keep) / "preparing.png", fs::copy_options::overwrite_existing);
    }

    // An anonymous log-in completes at once: console mode Anonymous, no user object, and
    // "Anonymous" as the last user both on the screen and in UsrLogin.ksf.
    void anonymousLogIn() {
        makeUser("bob", 80);
        state_->lastUserName = "bob";
        gui::FormLogin login(session::LoginService(*state_), nullptr);
        QSignalSpy completed(&login, &gui::FormLogin::loginCompleted);
        login.showLogInOptions();
        QCOMPARE(textOf(&login, "LabelLastUser"), QString("Last User Log In: bob"));
        click(child<QPushButton>(&login, "AdvGlowButtonLoginAnonymous"));
        QCOMPARE(completed.count(), 1);
        QVERIFY(!login.isVisible());
        QCOMPARE(state_->consoleMode(), session::ConsoleMode::AnonymousLoggedIn);
        QVERIFY(state_->loggedIn());
        QVERIFY(!state_->user);
        QCOMPARE(session::loggedInLabel(*state_), std::string("Current User: Anonymous"));
        QCOMPARE(setting("UsrLogin.ksf"), std::string("Anonymous"));
        QCOMPARE(textOf(&login, "LabelLastUser"), QString("Last User Log In: Anonymous"));
    }

    // The body state page from "My Body": two saves for one date leave one record, the
    // second one, with a higher RecNo; the exercise screen comes back each time.
    void recordBodyStateTwiceForOneDate() {
        // A logged-in user with the profile page off; "My Body" is built without a console.
        makeUser("dora", 65, 2);
        logInAs("dora");
        state_->settings.profileAtLogin = false;
        // The factory's dialog is owned here, and is cast only for the checks below.
        std::unique_ptr<QDialog> screen(gui::createModuleScreen(gui::Module::BodyManager, *state_, nullptr));
        auto* body = qobject_cast<gui::FormBodyManager*>(screen.get());
        QVERIFY(body);
        body->show();
        QCOMPARE(textOf(body, "LabelBodyTitle"), QString("Body Management Options"));
        QCOMPARE(textOf(body, "AdvGlowButtonRecordBodyState"), QString("Record Body\nState History"));
        QCOMPARE(textOf(body, "AdvGlowButtonCloseBody"), QString("Close\nMy Body"));

        // Two saves for the same date, in pounds (the unit setting is imperial): 154.32, then 150.
        for (const char* pounds : {"154.32", "150"}) {
            MessageBox::clearShown();
            click(child<QPushButton>(body, "AdvGlowButtonRecordBodyState"));
            gui::FormLogin* login = loginOf(*body);
            QVERIFY(login && login->isVisible());
            QVERIFY(!body->isVisible());
            // The body state page opens in place of "My Body", which is hidden until the page is
            // saved or closed.
            QCOMPARE(login->currentPage(), QString("RecordBodyState"));
            QCOMPARE(textOf(login, "LabelLoginTitle"), QString("Record Body State History"));
            // The date picker starts at the run's date, 2011-09-05.
            QCOMPARE(child<QDateEdit>(login, "DateTimePickerLogin")->date(), QDate(2011, 9, 5));
            // With metric off, weight reads in lbs and body measures in inches.
            QCOMPARE(textOf(login, "LabelWeightUnit"), QString("lbs"));
            QCOMPARE(textOf(login, "LabelChestUnit"), QString("inches"));
            QCOMPARE(textOf(login, "AdvGlowButtonWeightAccept"), QString("Accept && Save"));
            QCOMPARE(textOf(login, "AdvGlowButtonWeightCancel"), QString("Close"));
            enter(login, "EditWeightPrompt", pounds);
            // The box shows the value again with two decimals: "150" becomes "150.00", through the
            // same base::fixed formatting.
            QCOMPARE(textOf(login, "EditWeightPrompt"), QString::fromStdString(base::fixed(std::stod(pounds), 2)));
            click(child<QPushButton>(login, "AdvGlowButtonWeightAccept"));
            // The message gives the saved date in "dd Mon yyyy" form.
            QCOMPARE(MessageBox::shownTexts(), QStringList{"Body state history record saved \nfor 05 Sep 2011."});
            QVERIFY(body->isVisible());
            // After a save the page is gone and "My Body" is back, with the user still logged in.
            QVERIFY(!body->loginScreen());
            QVERIFY(state_->user);
        }
        const fs::path file = userFile("dora");
        // Only one record is left for the date, and its RecNo is 2. The second save replaced the
        // first under a new number.
        QCOMPARE(count(file, "SELECT COUNT(*) FROM UserWeightMeasureTracking"), 1);
        QCOMPARE(count(file, "SELECT RecNo FROM UserWeightMeasureTracking"), 2);
        // The 150 lbs (150 / 2.20462 = 68.04 kg) is written in three places: the body state
        // record, the profile row and the in-memory profile of the logged-in user.
        QVERIFY(std::abs(real(file, "SELECT Weight_kg FROM UserWeightMeasureTracking") - 150 / 2.20462) < 1e-9);
        QVERIFY(std::abs(real(file, "SELECT Weight_kg FROM UserPersonalInfo") - 150 / 2.20462) < 1e-9);
        QVERIFY(std::abs(state_->user->profile()[PV::Weight] - 150 / 2.20462) < 1e-9);
    }

    // The body state page refuses a diastolic value above the systolic one with its own text
    // and saves nothing; "Close" returns to the exercise screen with the user logged in.
    void bodyStateBloodPressureAndClose() {
        makeUser("eve", 60, 2);
        logInAs("eve");
        // Metric is switched on after the log-in, and the page reads the setting when it opens, so
        // the weight unit is kg.
        state_->settings.metric = true;
        auto myBodyScreen = myBody();
        gui::FormBodyManager& body = *myBodyScreen;
        body.show();
        click(child<QPushButton>(&body, "AdvGlowButtonRecordBodyState"));
        gui::FormLogin* login = loginOf(body);
        QCOMPARE(textOf(login, "LabelWeightUnit"), QString("kg"));
        click(child<QPushButton>(login, "AdvGlowButtonCardioPrompt"));
        // A systolic value of 70 below a diastolic 90 is refused at save time, not at entry.
        enter(login, "EditBPUpperPrompt", "70");
        enter(login, "EditBPLowerPrompt", "90");
        MessageBox::clearShown();
        click(child<QPushButton>(login, "AdvGlowButtonWeightAccept"));
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{"The Diastolic (lower) blood pressure value cannot be\ngreater than the Systolic (higher) "
                             "value.\n\nKestrova will clear both blood pressure input boxes - \nPlease enter the "
                             "correct values, or zeros for BOTH \nif you intend leaving them blank."});
        // Both boxes are emptied. Nothing is recorded, and the profile keeps the 120 set by
        // makeUser.
        QCOMPARE(textOf(login, "EditBPUpperPrompt"), QString(""));
        QCOMPARE(textOf(login, "EditBPLowerPrompt"), QString(""));
        QCOMPARE(count(userFile("eve"), "SELECT COUNT(*) FROM UserWeightMeasureTracking"), 0);
        QCOMPARE(count(userFile("eve"), "SELECT BPUpper FROM UserPersonalInfo"), 120);

        // "Close" leaves the page without saving and brings "My Body" back with the same user.
        click(child<QPushButton>(login, "AdvGlowButtonWeightCancel"));
        QVERIFY(body.isVisible());
        QVERIFY(state_->user);
        QCOMPARE(state_->user->name(), std::string("eve"));
    }

    // The profile from "My Body", the user-specified ratio panel, and the save.
    void editProfileFromMyBody() {
        makeUser("fred", 90);
        logInAs("fred");
        state_->settings.profileAtLogin = false;
        auto myBodyScreen = myBody();
        gui::FormBodyManager& body = *myBodyScreen;
        body.show();
        click(child<QPushButton>(&body, "AdvGlowButtonViewProfile"));
        gui::FormLogin* login = loginOf(body);
        QCOMPARE(login->currentPage(), QString("Profile"));
        QCOMPARE(textOf(login, "AdvGlowButtonUserAccept"), QString("Accept,\nSave Profile"));
        QCOMPARE(textOf(login, "LabelProfileHelpHeading"), QString("How to modify your user profile"));

        // Radio item 3, user-specified, opens the ratio panel. Until the ratio is accepted or
        // cancelled, the profile cannot be accepted or cancelled.
        click(child<QRadioButton>(login, "RadioGroupUserDietItem3"));  // user-specified
        QVERIFY(!child<QPushButton>(login, "AdvGlowButtonUserAccept")->isEnabled());
        QVERIFY(!child<QPushButton>(login, "AdvGlowButtonUserCancel")->isEnabled());
        // 50 + 30 + 10 = 90, less than 100, so the ratio accept only shows the message and keeps
        // the panel open.
        enter(login, "EditCarb", "50");
        enter(login, "EditProt", "30");
        enter(login, "EditFat", "10");
        MessageBox::clearShown();
        click(child<QPushButton>(login, "AdvGlowButtonRatioAccept"));
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{"Total added percentages carbohydrates, protein\nand fat less than 100% - Please adjust "
                             "values\nto add up to 100% exactly."});
        QVERIFY(!child<QPushButton>(login, "AdvGlowButtonUserAccept")->isEnabled());
        // 50 + 30 + 20 = 100 is accepted. The panel then swaps Accept for Change, makes its boxes
        // read-only and enables the profile's accept.
        enter(login, "EditFat", "20");
        click(child<QPushButton>(login, "AdvGlowButtonRatioAccept"));
        QVERIFY(child<QPushButton>(login, "AdvGlowButtonUserAccept")->isEnabled());
        QVERIFY(child<QPushButton>(login, "AdvGlowButtonRatioChange")->isVisible());
        QVERIFY(!child<QPushButton>(login, "AdvGlowButtonRatioAccept")->isVisible());
        QVERIFY(child<QLineEdit>(login, "EditCarb")->isReadOnly());

        // "Other" empties the estimate and makes kJ editable. 10000 kJ / 4.2 = 2380.95, shown as
        // 2381 kcal; the file keeps the unrounded 10000 / 4.2.
        click(child<QRadioButton>(login, "RadioGroupActivityLevelItem3"));  // Other
        QCOMPARE(textOf(login, "EditDailyActivityKcal"), QString(""));
        QVERIFY(!child<QLineEdit>(login, "EditDailyActivityKJ")->isReadOnly());
        enter(login, "EditDailyActivityKJ", "10000");
        QCOMPARE(textOf(login, "EditDailyActivityKcal"), QString("2381"));

        MessageBox::clearShown();
        // An edit started from "My Body" asks for confirmation, and one queued true answers it.
        MessageBox::queueAnswer(true);  // edit from "My Body" always confirms odd values
        click(child<QPushButton>(login, "AdvGlowButtonUserAccept"));
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QVERIFY(body.isVisible());
        const fs::path file = userFile("fred");
        // Both codes are saved as the radio index plus one: DietCode 4 for diet item 3, and
        // ActiveCode 4 for activity item 3.
        QCOMPARE(count(file, "SELECT DietCode FROM UserPersonalInfo"), 4);
        QCOMPARE(count(file, "SELECT PercentCarb FROM UserPersonalInfo"), 50);
        QCOMPARE(count(file, "SELECT PercentProt FROM UserPersonalInfo"), 30);
        QCOMPARE(count(file, "SELECT PercentFat FROM UserPersonalInfo"), 20);
        QCOMPARE(count(file, "SELECT ActiveCode FROM UserPersonalInfo"), 4);
        QVERIFY(std::abs(real(file, "SELECT DailyActivityKcal FROM UserPersonalInfo") - 10000 / 4.2) < 1e-9);
    }

    // "Other" after a fixed level empties both estimate boxes and makes them editable, the
    // focus in the box of the unit setting; saved untyped, the estimate is 0 and is listed.
    void otherActivityLevelStartsEmpty() {
        // Each case pairs the unit setting with the estimate box that should take the focus after
        // "Other".
        struct Case {
            bool metric;
            const char* focused;
        };
        // Metric puts the focus in the kJ box, imperial in the kcal box.
        for (const Case& c : {Case{true, "EditDailyActivityKJ"}, Case{false, "EditDailyActivityKcal"}}) {
            const std::string name = c.metric ? "metric" : "imperial";
            // Each pass makes a user named after its case. The second pass finds two users and
            // picks its own through lastUserName.
            makeUser(name, 80);
            state_->settings.profileAtLogin = true;
            state_->settings.metric = c.metric;
            state_->lastUserName = name;
            gui::FormLogin login(session::LoginService(*state_), nullptr);
            login.showLogInOptions();
            click(child<QPushButton>(&login, "AdvGlowButtonLoginExistingUser"));
            click(child<QPushButton>(&login, "AdvGlowButtonLoginSelectedUser"));
            QCOMPARE(login.currentPage(), QString("Profile"));

            // "High" fills both boxes read-only: 4000 kcal and 4000 × 4.2 = 16800 kJ.
            click(child<QRadioButton>(&login, "RadioGroupActivityLevelItem2"));  // High
            QCOMPARE(textOf(&login, "EditDailyActivityKcal"), QString("4000"));
            QCOMPARE(textOf(&login, "EditDailyActivityKJ"), QString("16800"));
            QVERIFY(child<QLineEdit>(&login, "EditDailyActivityKcal")->isReadOnly());
            // Switching from a fixed level to "Other" empties both boxes rather than keeping 4000.
            click(child<QRadioButton>(&login, "RadioGroupActivityLevelItem3"));  // Other
            QCOMPARE(textOf(&login, "EditDailyActivityKcal"), QString(""));
            QCOMPARE(textOf(&login, "EditDailyActivityKJ"), QString(""));
            QVERIFY(!child<QLineEdit>(&login, "EditDailyActivityKcal")->isReadOnly());
            QVERIFY(!child<QLineEdit>(&login, "EditDailyActivityKJ")->isReadOnly());
            QCOMPARE(login.focusWidget()->objectName(), QString(c.focused));

            MessageBox::clearShown();
            MessageBox::queueAnswer(true);
            // Saved with the boxes left empty, the estimate is 0. It is listed among the zero
            // values for confirmation, and stored as 0.0 with ActiveCode 4.
            click(child<QPushButton>(&login, "AdvGlowButtonUserAccept"));
            QCOMPARE(MessageBox::shown().size(), std::size_t(1));
            QVERIFY(MessageBox::shownTexts().front().contains(
                "--- Estimated Daily Energy Requirement: 0 Calories (kCal) / 0 kJ \n"));
            QCOMPARE(count(userFile(name), "SELECT ActiveCode FROM UserPersonalInfo"), 4);
            QCOMPARE(real(userFile(name), "SELECT DailyActivityKcal FROM UserPersonalInfo"), 0.0);
        }
    }

    // Nothing on the profile and body state pages is squeezed below the size it needs, in any
    // group: the ten body measures are the tallest one.
    void everyGroupFitsThePage() {
        makeUser("nina", 70, 2);
        logInAs("nina");
        // Lists every visible line edit or button that is smaller than it needs. Line edits are
        // measured against their minimum size hint, by height only; buttons against their size
        // hint, by height and by width.
        auto squeezed = [](QWidget* root) {
            QStringList out;
            for (QWidget* w : root->findChildren<QWidget*>()) {
                if (!w->isVisible() || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w))) continue;
                const QSize need = qobject_cast<QLineEdit*>(w) ? w->minimumSizeHint() : w->sizeHint();
                if (w->height() < need.height() || (qobject_cast<QAbstractButton*>(w) && w->width() < need.width()))
                    out << w->objectName();
            }
            return out;
        };
        // Both pages that show the groups. The body state page's buttons carry the "Prompt" suffix
        // on the same names.
        for (const char* open : {"AdvGlowButtonViewProfile", "AdvGlowButtonRecordBodyState"}) {
            auto myBodyScreen = myBody();
            gui::FormBodyManager& body = *myBodyScreen;
            body.show();
            click(child<QPushButton>(&body, open));
            gui::FormLogin* login = loginOf(body);
            const QString suffix = open == std::string("AdvGlowButtonViewProfile") ? "" : "Prompt";
            for (const char* group : {"BodyMass", "Measures", "Cardio", "Cholesterol", "Glucose", "Fitness"}) {
                // Opens each group in turn. processEvents lets the layout settle before sizes are
                // read.
                click(login->findChild<QPushButton*>(QString("AdvGlowButton") + group + suffix));
                QApplication::processEvents();
                QCOMPARE(squeezed(login), QStringList());
            }
            // Flexibility is checked on its own after the six groups.
            click(login->findChild<QPushButton*>("AdvGlowButtonFlexibility" + suffix));
            QApplication::processEvents();
            QCOMPARE(squeezed(login), QStringList());
            // Closing the page ends this pass; myBodyScreen is destroyed at the end of each loop
            // round.
            login->close();
        }
    }

    // The value boxes stand at one x on every group and fitness page, on both pages that
    // show the groups, so stepping through them does not make the values jump.
    void valueColumnsStayInPlace() {
        // One logged-in user with the profile page off, so "My Body" opens each page directly.
        makeUser("pia", 70, 2);
        logInAs("pia");
        state_->settings.profileAtLogin = false;
        for (const char* open : {"AdvGlowButtonViewProfile", "AdvGlowButtonRecordBodyState"}) {
            std::unique_ptr<gui::FormBodyManager> body;
            gui::FormLogin* login = openFromMyBody(body, open);
            QVERIFY(login);
            const QString suffix = open == std::string("AdvGlowButtonViewProfile") ? "" : "Prompt";
            // The value boxes are measured against the panel that holds the groups; the panel has
            // a different name on each page.
            auto* groups = login->findChild<QWidget*>(suffix.isEmpty() ? "PanelProfileGroups" : "PanelBodyStateGroups");
            QVERIFY(groups);
            // The x of the first value box of each page shown.
            QMap<QString, int> columnX;
            // The x of the leftmost visible line edit inside the groups panel, or -1 if none is
            // visible. It is stored under the page's name.
            auto measure = [&](const QString& page) {
                QApplication::processEvents();
                int x = -1;
                for (QLineEdit* e : groups->findChildren<QLineEdit*>())
                    if (e->isVisible()) {
                        const int at = e->mapTo(groups, QPoint(0, 0)).x();
                        if (x < 0 || at < x) x = at;
                    }
                columnX[page] = x;
            };
            // The five plain groups, then the fitness group and its eight sub-pages, each measured
            // after it is opened.
            for (const char* group : {"BodyMass", "Measures", "Cardio", "Cholesterol", "Glucose"}) {
                click(login->findChild<QPushButton*>(QString("AdvGlowButton") + group + suffix));
                measure(group);
            }
            click(login->findChild<QPushButton*>("AdvGlowButtonFitness" + suffix));
            for (const char* sub : {"Aerobic", "Strength", "Endurance", "Flexibility", "Speed", "Anaerobic", "Power",
                                    "Agility"}) {
                click(login->findChild<QPushButton*>(QString("AdvGlowButton") + sub + suffix));
                measure(sub);
                if (QString(sub) == "Flexibility") test::screenshot(login, "groups_flexibility" + suffix);
            }
            // QMap keeps keys sorted, so first() is "Aerobic". Requiring it above 0, and every
            // other page to equal it, also rules out a page with no visible box (-1).
            QVERIFY(columnX.first() > 0);
            for (auto it = columnX.cbegin(); it != columnX.cend(); ++it)
                QVERIFY2(it.value() == columnX.first(),
                         qPrintable(suffix + " " + it.key() + " at x " + QString::number(it.value()) + ", " +
                                    columnX.firstKey() + " at " + QString::number(columnX.first())));
            // A screenshot of the measures page is kept for each page kind before it closes.
            click(login->findChild<QPushButton*>(QString("AdvGlowButtonMeasures") + suffix));
            test::screenshot(login, "groups_measures" + suffix);
            login->close();
        }
    }

    // The targets column runs without a gap whichever ratio is chosen: with no specific ratio
    // the hidden ratio panel's room goes below the help, not between the targets.
    void noSpecificRatioLeavesNoGap() {
        // The profile page from "My Body", with ratio choices compared below.
        makeUser("rita", 70, 2);
        logInAs("rita");
        state_->settings.profileAtLogin = false;
        std::unique_ptr<gui::FormBodyManager> body;
        gui::FormLogin* login = openFromMyBody(body, "AdvGlowButtonViewProfile");
        QVERIFY(login);
        // Walks the column from the diet choice down to the help text, skipping widgets that are
        // absent or hidden. Any vertical gap over 12 px between one widget's bottom and the next
        // one's top is listed.
        auto gaps = [&] {
            QApplication::processEvents();
            QStringList out;
            QWidget* above = nullptr;
            for (const char* name : {"RadioGroupUserDiet", "PanelUserRatio", "GroupBoxTargetEnergy",
                                     "LabelProfileHelpHeading", "LabelProfileHelp"}) {
                auto* w = login->findChild<QWidget*>(name);
                if (!w || !w->isVisible()) continue;
                if (above) {
                    const int gap = w->mapTo(login, QPoint(0, 0)).y() -
                                    above->mapTo(login, QPoint(0, above->height())).y();
                    if (gap > 12) out << above->objectName() + " / " + w->objectName() + " " + QString::number(gap);
                }
                above = w;
            }
            return out;
        };
        // Item 4, no specific ratio, hides the ratio panel, and the column must still close up
        // with no gap.
        click(child<QRadioButton>(login, "RadioGroupUserDietItem4"));
        QVERIFY(!login->findChild<QWidget*>("PanelUserRatio")->isVisible());
        QCOMPARE(gaps(), QStringList());
        test::screenshot(login, "profile_no_specific_ratio");
        // Item 0, a fixed ratio, shows the ratio panel, which must fit between the diet choice and
        // the targets without a gap.
        click(child<QRadioButton>(login, "RadioGroupUserDietItem0"));
        QVERIFY(login->findChild<QWidget*>("PanelUserRatio")->isVisible());
        QCOMPARE(gaps(), QStringList());
        test::screenshot(login, "profile_fixed_ratio");
        login->close();
    }

    // Every group button shows its whole caption, the "... Off" ones included, on both pages;
    // no button or choice of the profile page is squeezed while a ratio is edited.
    void groupCaptionsAreNeverCut() {
        // Turns off all five optional groups in the file before the log-in, so every such button
        // carries its "... Off" caption.
        makeUser("olga", 70, 2);
        for (const char* column : {"Display_Measure", "Display_Cardio", "Display_Chol", "Display_Gluc",
                                   "Display_Fitness"})
            store::Database::open(userFile("olga")).execute(std::string("UPDATE UserPersonalInfo SET ") + column + " = 1");
        logInAs("olga");
        state_->settings.profileAtLogin = false;
        struct Case {
            const char* open;
            const char* suffix;
        };
        // The same checks on the profile page and on the body state page.
        for (const Case& c : {Case{"AdvGlowButtonViewProfile", ""}, Case{"AdvGlowButtonRecordBodyState", "Prompt"}}) {
            auto myBodyScreen = myBody();
            gui::FormBodyManager& body = *myBodyScreen;
            body.show();
            click(child<QPushButton>(&body, c.open));
            gui::FormLogin* login = loginOf(body);
            QVERIFY(login && login->isVisible());
            QApplication::processEvents();
            for (const char* group : {"BodyMass", "Measures", "Cardio", "Cholesterol", "Glucose", "Fitness"}) {
                const QString name = QString("AdvGlowButton") + group + c.suffix;
                auto* b = login->findChild<QPushButton*>(name);
                QVERIFY2(b, qPrintable(name));
                // Each group button must be at least as wide as its size hint. The failure message
                // gives the caption and both widths.
                QVERIFY2(b->width() >= b->sizeHint().width(),
                         qPrintable(name + " \"" + b->text() + "\" " + QString::number(b->width()) + " < " +
                                    QString::number(b->sizeHint().width())));
            }
            QCOMPARE(textOf(login, (std::string("AdvGlowButtonCholesterol") + c.suffix).c_str()),
                     QString("Cholesterol Off"));
            // Only the profile page has the ratio panel.
            if (!*c.suffix) {
                // Editing a user-specified ratio makes the targets column its tallest.
                click(child<QRadioButton>(login, "RadioGroupUserDietItem3"));
                QApplication::processEvents();
                for (QAbstractButton* b : login->findChildren<QAbstractButton*>()) {
                    if (!b->isVisible()) continue;
                    QVERIFY2(b->width() >= b->sizeHint().width() && b->height() >= b->sizeHint().height(),
                             qPrintable(b->objectName() + " \"" + b->text() + "\" is cut " + QString("%1x%2 < %3x%4").arg(b->width()).arg(b->height()).arg(b->sizeHint().width()).arg(b->sizeHint().height())));
                }
                // Cancelling the ratio edit turns the profile's accept and cancel back on, so the
                // page can be closed normally.
                click(child<QPushButton>(login, "AdvGlowButtonRatioCancel"));
            }
            login->close();
            QVERIFY(body.isVisible());
        }
    }

    // The close box ends the visit from any page: to the console from a log-in, to the
    // exercise screen (user still logged in) from "My Body".
    void closeBoxEndsTheVisit() {
        // The close box is tried from three pages off the options page. Each close emits
        // loginClosed once, hides the screen and leaves the working directory as it was.
        makeUser("pia", 60, 2);
        const fs::path workingDirectory = fs::current_path();
        for (const char* page : {"AdvGlowButtonLoginExistingUser", "AdvGlowButtonAddNewUser",
                                 "AdvGlowButtonUserLocation"}) {
            gui::FormLogin login(session::LoginService(*state_), nullptr);
            QSignalSpy closed(&login, &gui::FormLogin::loginClosed);
            login.showLogInOptions();
            click(child<QPushButton>(&login, page));
            QVERIFY(login.currentPage() != QString("LogInOptions"));
            login.close();
            QCOMPARE(closed.count(), 1);
            QVERIFY(!login.isVisible());
            QCOMPARE(fs::current_path(), workingDirectory);
        }

        // Closing the page opened from "My Body" brings "My Body" back, drops its screen, and
        // keeps the user logged in.
        logInAs("pia");
        auto myBodyScreen = myBody();
        gui::FormBodyManager& body = *myBodyScreen;
        body.show();
        click(child<QPushButton>(&body, "AdvGlowButtonViewProfile"));
        QVERIFY(body.loginScreen()->isVisible());
        body.loginScreen()->close();
        QVERIFY(body.isVisible());
        QVERIFY(!body.loginScreen());
        QVERIFY(state_->user);
        QCOMPARE(state_->user->name(), std::string("pia"));
    }

    // "My Body" from the console works on the console's one user directory screen: the
    // program never has two, and the console stays hidden until "Close My Body".
    void myBodyUsesTheConsolesScreen() {
        // The console is started with the user location and the last user already written, so "log
        // in selected user" picks quinn.
        makeUser("quinn", 75);
        session::writeLine(program_ / "UsrDir.ksf", users_.string());
        session::writeLine(program_ / "UsrLogin.ksf", "quinn");
        session::RunEnvironment env{program_, (root_ / "home").string(), "", {2011, 9, 5}};
        gui::FormMain console(*state_, env);
        console.show();
        state_->settings.profileAtLogin = false;
        click(child<QPushButton>(&console, "AdvGlowButtonBegin"));
        click(child<QPushButton>(&console, "AdvGlowButtonLogin"));
        click(child<QPushButton>(console.loginScreen(), "AdvGlowButtonLoginExistingUser"));
        click(child<QPushButton>(console.loginScreen(), "AdvGlowButtonLoginSelectedUser"));
        QVERIFY(console.isVisible());
        QCOMPARE(state_->user->name(), std::string("quinn"));

        click(child<QPushButton>(&console, "AdvGlowButtonBodyManager"));
        gui::FormBodyManager* body = nullptr;
        // "My Body" from the console is a separate top-level window; the loop takes a visible one.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<gui::FormBodyManager*>(w); b && b->isVisible()) body = b;
        QVERIFY(body);
        click(child<QPushButton>(body, "AdvGlowButtonRecordBodyState"));
        int screens = 0;
        // The console's screen is recognised by its object name. Exactly one such top-level must
        // exist after "Record Body State History".
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "TFormLogin") ++screens;
        QCOMPARE(screens, 1);
        // "My Body" uses the console's own screen, shown on the body state page, while the console
        // stays hidden.
        QCOMPARE(loginOf(*body), console.loginScreen());
        QVERIFY(console.loginScreen()->isVisible());
        QCOMPARE(console.loginScreen()->currentPage(), QString("RecordBodyState"));
        QVERIFY(!console.isVisible());

        MessageBox::clearShown();
        // Saving returns to "My Body", not to the console, and the record is written.
        click(child<QPushButton>(console.loginScreen(), "AdvGlowButtonWeightAccept"));
        QCOMPARE(MessageBox::shownTexts(), QStringList{"Body state history record saved \nfor 05 Sep 2011."});
        QVERIFY(!console.loginScreen()->isVisible());
        QVERIFY(body->isVisible());
        QVERIFY(!console.isVisible());
        QCOMPARE(count(userFile("quinn"), "SELECT COUNT(*) FROM UserWeightMeasureTracking"), 1);
        // Only "Close My Body" shows the console again, still with the user logged in.
        click(child<QPushButton>(body, "AdvGlowButtonCloseBody"));
        QVERIFY(console.isVisible());
        QCOMPARE(state_->consoleMode(), session::ConsoleMode::UserLoggedIn);
    }

    // Deleting the last user makes "Anonymous" the last user.
    void deleteTheLastUser() {
        // Two users, and the one to be deleted is also the last user, both in memory and in
        // UsrLogin.ksf.
        makeUser("bob", 80);
        makeUser("zed", 70);
        state_->lastUserName = "bob";
        session::writeLine(program_ / "UsrLogin.ksf", "bob");
        gui::FormLogin login(session::LoginService(*state_), nullptr);
        login.showLogInOptions();
        click(child<QPushButton>(&login, "AdvGlowButtonDeleteExistingUser"));
        QCOMPARE(login.currentPage(), QString("DeleteUser"));
        auto* combo = child<QComboBox>(&login, "ComboBoxUserList");
        auto* del = child<QPushButton>(&login, "AdvGlowButtonDeleteSelectedUser");
        // The delete page starts with nothing chosen, so the delete button is off until a user is
        // picked.
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(!del->isEnabled());
        QCOMPARE(del->text(), QString("Delete\nSelected User"));
        // Index 0 of the name-sorted list is bob.
        combo->setCurrentIndex(0);
        QVERIFY(del->isEnabled());

        MessageBox::clearShown();
        // Answers in order: yes to the permanent-deletion warning, then no to deleting another
        // user.
        MessageBox::queueAnswer(true);
        MessageBox::queueAnswer(false);
        click(del);
        QVERIFY(!fs::exists(userFile("bob")));
        QVERIFY(fs::exists(userFile("zed")));
        // The warning text has two spaces after "User"; the success question follows it, with the
        // name in capitals.
        QCOMPARE(MessageBox::shownTexts().size(), 2);
        QVERIFY(MessageBox::shownTexts()[0].startsWith("User  BOB\nwill be permanently deleted."));
        QCOMPARE(MessageBox::shownTexts()[1],
                 QString("User BOB\nhas been successfully deleted.\n\nDo you wish to delete another user?"));
        // With no further deletion wanted, the screen goes back to the options page. Because the
        // last user was deleted, "Anonymous" becomes the last user.
        QCOMPARE(login.currentPage(), QString("LogInOptions"));
        QCOMPARE(state_->lastUserName, std::string("Anonymous"));
        QCOMPARE(setting("UsrLogin.ksf"), std::string("Anonymous"));
        QCOMPARE(textOf(&login, "LabelLastUser"), QString("Last User Log In: Anonymous"));
    }

    // Beside an empty user list, or with no user chosen, neither accept button can act.
    void anEmptyUserListLeavesTheAcceptButtonsOff() {
        // No user has been made, so the user list is empty on both pages that use it.
        gui::FormLogin login(session::LoginService(*state_), nullptr);
        login.showLogInOptions();
        auto* combo = child<QComboBox>(&login, "ComboBoxUserList");
        auto* pick = child<QPushButton>(&login, "AdvGlowButtonLoginSelectedUser");
        auto* del = child<QPushButton>(&login, "AdvGlowButtonDeleteSelectedUser");
        auto* note = child<QLabel>(&login, "LabelNoUsersNote");
        QVERIFY(note);
        // The same combo box and accept buttons serve both pages; each page is opened and then
        // cancelled in turn.
        for (const char* page : {"AdvGlowButtonLoginExistingUser", "AdvGlowButtonDeleteExistingUser"}) {
            const bool logIn = page == std::string("AdvGlowButtonLoginExistingUser");
            click(child<QPushButton>(&login, page));
            QCOMPARE(combo->count(), 0);
            // With no users, the location label starts "No users found in" followed by a line
            // break.
            QVERIFY(textOf(&login, "LabelLoginLocationPath").startsWith("No users found in \n"));
            // A new user is shown the way on, under the location's line: the caption of the
            // button that makes a user, as it reads on the options page.
            QCOMPARE(note->isVisible(), logIn);
            if (logIn) {
                // The caption is taken as the options page shows it: line breaks become spaces and
                // "&&" becomes one '&'. The note must quote it.
                const QString make =
                    child<QPushButton>(&login, "AdvGlowButtonAddNewUser")->text().replace('\n', ' ').replace("&&", "&");
                QVERIFY2(note->text().contains('"' + make + '"'), qPrintable(note->text()));
                // The note sits below the location line. No text on the page is cut; a screenshot
                // is kept.
                QVERIFY(note->geometry().top() >= child<QLabel>(&login, "LabelLoginLocationPath")->geometry().bottom());
                QVERIFY(test::cutTexts(&login).isEmpty());
                test::screenshot(&login, "login_no_users");
            }
            // With an empty list neither the log-in nor the delete button can act.
            QVERIFY(!pick->isEnabled());
            QVERIFY(!del->isEnabled());
            // Each page is left through its own cancel button.
            click(child<QPushButton>(&login, page == std::string("AdvGlowButtonLoginExistingUser")
                                                 ? "AdvGlowButtonPickUserCancel"
                                                 : "AdvGlowButtonDeleteUserCancel"));
        }
        // A user appears, but the last user is another one: nothing chosen until the user picks.
        makeUser("amy", 60);
        // The last user named is not in the list, so nothing is pre-selected and log-in stays off.
        state_->lastUserName = "bob";
        click(child<QPushButton>(&login, "AdvGlowButtonLoginExistingUser"));
        QCOMPARE(combo->count(), 1);
        QVERIFY(!note->isVisible());
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(!pick->isEnabled());
        // Picking a user enables both accept buttons, and clearing the pick to -1 disables both
        // again.
        combo->setCurrentIndex(0);
        QVERIFY(pick->isEnabled());
        QVERIFY(del->isEnabled());
        combo->setCurrentIndex(-1);
        QVERIFY(!pick->isEnabled());
        QVERIFY(!del->isEnabled());
    }

    // Enter moves through the page in reading order: the unit settings pick the box of a
    // pair, and groups switched off are skipped (opening the next group shown).
    void enterOrderFollowsTheUnitSettings() {
        // gus has the measures group switched off (Display_Measure = 1), so Enter must skip it.
        makeUser("gus", 80);
        store::Database::open(userFile("gus")).execute("UPDATE UserPersonalInfo SET Display_Measure = 1");
        state_->settings.profileAtLogin = true;
        // Each case gives the unit settings and the chain of boxes Enter should reach, in order.
        struct Case {
            bool metric, mmol;
            std::vector<const char*> chain;
        };
        // Metric uses meters and kg with cholesterol in mg; imperial uses feet, inches and lbs
        // with cholesterol in mmol. In both chains the measures are skipped between the body mass
        // targets and the blood pressure.
        const std::vector<Case> cases{
            {true, false, {"EditAge", "EditHeightMeters", "EditWeightKg", "EditBodyFat", "EditTargetWeightKg",
                           "EditTargetBodyFat", "EditBPUpper", "EditBPLower", "EditHR", "EditCholTotal_mg"}},
            {false, true, {"EditAge", "EditHeightFeet", "EditHeightInches", "EditWeightLbs", "EditBodyFat",
                           "EditTargetWeightLbs", "EditTargetBodyFat", "EditBPUpper", "EditBPLower", "EditHR",
                           "EditCholTotal_mmol"}}};
        for (const Case& c : cases) {
            state_->settings.metric = c.metric;
            state_->settings.cholMmol = c.mmol;
            gui::FormLogin login(session::LoginService(*state_), nullptr);
            login.showLogInOptions();
            click(child<QPushButton>(&login, "AdvGlowButtonLoginExistingUser"));
            click(child<QPushButton>(&login, "AdvGlowButtonLoginSelectedUser"));
            QCOMPARE(textOf(&login, "AdvGlowButtonMeasures"), QString("Measures Off"));
            // Return is pressed chain.size() − 1 times from the age box, and each step checks
            // where the focus is before the next key.
            child<QLineEdit>(&login, "EditAge")->setFocus();
            for (std::size_t i = 0; i + 1 < c.chain.size(); ++i) {
                QCOMPARE(login.focusWidget()->objectName(), QString(c.chain[i]));
                QTest::keyClick(login.focusWidget(), Qt::Key_Return);
            }
            QCOMPARE(login.focusWidget()->objectName(), QString(c.chain.back()));
            // Passing the heart rate opens the next group shown, so the cholesterol panel is the
            // page in front at the end.
            QCOMPARE(child<QStackedWidget>(&login, "PanelGroups")->currentWidget()->objectName(),
                     QString("PanelCholesterol"));
        }
    }

    // The folder tree starts at the home folder, without its hidden folders, when the folder
    // shown lies in it; the whole computer is a button away, and a folder outside home shows it.
    void theFolderTreeStartsAtHome() {
        // A home folder with two visible folders and one hidden; HOME is pointed at it so the tree
        // takes it as home.
        const fs::path home = root_ / "home";
        for (const char* f : {"Kestrova/Users", ".cache/fonts", "Documents"}) fs::create_directories(home / f);
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.c_str());
        gui::FolderTree tree;
        tree.resize(500, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        auto* view = tree.view();
        auto* model = qobject_cast<QFileSystemModel*>(view->model());
        QVERIFY(model);
        auto topRows = [&] {
            QStringList names;
            for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
                names << model->index(r, 0, view->rootIndex()).data().toString();
            names.sort();
            return names;
        };
        // Selecting a folder inside home roots the tree at home. QFileSystemModel fills its rows
        // in the background, hence QTRY_COMPARE; the hidden ".cache" must not be listed.
        tree.select(home / "Kestrova" / "Users");
        QCOMPARE(tree.treeRoot(), QString::fromStdString(home.string()));
        QTRY_COMPARE(topRows(), (QStringList{"Documents", "Kestrova"}));
        QCOMPARE(tree.selected(), home / "Kestrova" / "Users");

        // "Whole computer" roots the tree at "/", whose only top row is "/", and keeps the
        // selection.
        click(child<QPushButton>(&tree, "AdvGlowButtonWholeComputer"));
        QCOMPARE(tree.treeRoot(), QString("/"));
        QCOMPARE(topRows(), QStringList{"/"});
        QCOMPARE(tree.selected(), home / "Kestrova" / "Users");
        // The home button roots the tree at home again and selects home itself.
        click(child<QPushButton>(&tree, "AdvGlowButtonHomeFolder"));
        QCOMPARE(tree.treeRoot(), QString::fromStdString(home.string()));
        QCOMPARE(tree.selected(), home);

        // A folder outside home makes the tree show the whole computer.
        const fs::path outside = root_ / "elsewhere";
        fs::create_directories(outside);
        tree.select(outside);
        QCOMPARE(tree.treeRoot(), QString("/"));
        QCOMPARE(tree.selected(), outside);
        // Puts HOME back for the tests that follow.
        qputenv("HOME", oldHome);
    }

    // Copy from another folder into the location, a new folder made the location, and the
    // location's folder deleted again (its parent becomes the location).
    void copyLocationAndFolders() {
        // ann's file is moved out of the user location, so the location has no users and "other"
        // has one.
        const fs::path other = root_ / "other";
        fs::create_directories(other);
        makeUser("ann", 55, 2);
        fs::rename(userFile("ann"), other / "ann.kvu");
        gui::FormLogin login(session::LoginService(*state_), nullptr);
        login.showLogInOptions();
        auto* tree = child<QTreeView>(&login, "FolderTree");
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        QVERIFY(model);

        // The copy page starts on the user location. Its list shows the placeholder line, and
        // nothing can be copied yet.
        click(child<QPushButton>(&login, "AdvGlowButtonCopyExistingUser"));
        QCOMPARE(login.currentPage(), QString("CopyUserFile"));
        QCOMPARE(textOf(&login, "LabelLocationPath"), QString::fromStdString(users_.string()));
        auto* list = child<QListWidget>(&login, "ListBoxCopyUserList");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString("No Users found in selected Folder"));
        QVERIFY(!child<QPushButton>(&login, "AdvGlowButtonCopyAccept")->isEnabled());

        // Choosing the other folder in the tree updates the path shown and fills the source with
        // that folder's one user.
        tree->setCurrentIndex(model->index(QString::fromStdString(other.string())));
        QCOMPARE(textOf(&login, "LabelLocationPath"), QString::fromStdString(other.string()));
        QCOMPARE(textOf(&login, "EditCopyFrom"), QString("ann"));
        QVERIFY(child<QPushButton>(&login, "AdvGlowButtonCopyAccept")->isEnabled());
        MessageBox::clearShown();
        // false answers "copy another user?", so the screen returns to the options page after this
        // copy.
        MessageBox::queueAnswer(false);
        // The copy is written into the user location under the new name, and nothing is added to
        // the source folder.
        enter(&login, "EditCopyTo", "annie");
        QVERIFY(fs::exists(userFile("annie")));
        QVERIFY(!fs::exists(other / "annie.kvu"));
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{"User ANN\nhas been successfully copied to\nANNIE.\n\nDo you wish to copy another user?"});
        QCOMPARE(login.currentPage(), QString("LogInOptions"));

        click(child<QPushButton>(&login, "AdvGlowButtonUserLocation"));
        QCOMPARE(login.currentPage(), QString("DefaultLocation"));
        // The new folder is made under the current location and shown as the location, but state_
        // keeps users_ until the accept.
        click(child<QPushButton>(&login, "AdvGlowButtonNewFolder"));
        QCOMPARE(login.currentPage(), QString("NewFolder"));
        QCOMPARE(textOf(&login, "LabelNewFolderParent"), QString::fromStdString(users_.string()));
        enter(&login, "EditNewFolder", "Kids");
        const fs::path kids = users_ / "Kids";
        QVERIFY(fs::is_directory(kids));
        QCOMPARE(login.currentPage(), QString("DefaultLocation"));
        QCOMPARE(textOf(&login, "LabelLocationPath"), QString::fromStdString(kids.string()));
        QCOMPARE(state_->userFileLocation, users_);  // not yet accepted

        MessageBox::clearShown();
        // Accepting writes the location to UsrDir.ksf and resets the last user to Anonymous, since
        // no user of the new folder was logged in.
        click(child<QPushButton>(&login, "AdvGlowButtonLocationAccept"));
        QCOMPARE(state_->userFileLocation, kids);
        QCOMPARE(setting("UsrDir.ksf"), kids.string());
        QCOMPARE(setting("UsrLogin.ksf"), std::string("Anonymous"));
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{"Default user file location set to\n" + QString::fromStdString(kids.string()) + "."});

        MessageBox::clearShown();
        // The delete is confirmed. The deleted folder's parent, users_, becomes the location, is
        // written to UsrDir.ksf, and is announced in a second message.
        MessageBox::queueAnswer(true);
        click(child<QPushButton>(&login, "AdvGlowButtonDeleteFolder"));
        QVERIFY(!fs::exists(kids));
        QCOMPARE(state_->userFileLocation, users_);
        QCOMPARE(setting("UsrDir.ksf"), users_.string());
        QCOMPARE(textOf(&login, "LabelLocationPath"), QString::fromStdString(users_.string()));
        QCOMPARE(MessageBox::shownTexts().size(), 2);
        QCOMPARE(MessageBox::shownTexts().back(),
                 "Default user file location set to\n" + QString::fromStdString(users_.string()) + ".");
    }

    // Escape closes the page shown; a name box refuses an unsafe name before touching the disk.
    void escapeAndUnsafeNames() {
        // An unsafe name brings up the message, is cleared, and stays on the name page. No file is
        // made next to the run folder.
        gui::FormLogin login(session::LoginService(*state_), nullptr);
        QSignalSpy closed(&login, &gui::FormLogin::loginClosed);
        login.showLogInOptions();
        click(child<QPushButton>(&login, "AdvGlowButtonAddNewUser"));
        MessageBox::clearShown();
        enter(&login, "EditNewName", "../outside");
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{"User name invalid - \nBest to use only letters, numbers and spaces.\nIf the problem "
                             "persists, this could indicate\na possible problem with user permissions in\nyour "
                             "operating system, or a full hard disk."});
        QCOMPARE(textOf(&login, "EditNewName"), QString(""));
        QCOMPARE(login.currentPage(), QString("NewUserName"));
        QVERIFY(!fs::exists(root_ / "outside.tmp"));
        // At most 30 characters, counted as the name rule counts them.
        auto* box = child<QLineEdit>(&login, "EditNewName");
        box->setFocus();
        // Typing 31 characters keeps 30.
        QTest::keyClicks(box, QString(31, QLatin1Char('x')));
        QCOMPARE(box->text(), QString(30, QLatin1Char('x')));
        QString emoji;
        // The limit is applied by the validator on a count of characters, the count the name rule
        // uses. Thirty of one character are Acceptable, and a thirty-first makes the text Invalid.
        for (int i = 0; i < 30; ++i) emoji += QString::fromUtf8("\xF0\x9F\x98\x80");
        int at = 0;
        QCOMPARE(box->validator()->validate(emoji, at), QValidator::Acceptable);
        emoji += QLatin1Char('x');
        QCOMPARE(box->validator()->validate(emoji, at), QValidator::Invalid);
        box->clear();

        // The first Escape only goes back from the name page to the options page; the second
        // closes the screen and emits loginClosed.
        QTest::keyClick(&login, Qt::Key_Escape);
        QCOMPARE(login.currentPage(), QString("LogInOptions"));
        QCOMPARE(closed.count(), 0);
        QTest::keyClick(&login, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!login.isVisible());
    }
};

// QTEST_MAIN makes the application object and runs the private slots in order, with init() and
// cleanup() around each test.
QTEST_MAIN(UsersLoginTest)
#include "users_login_test.moc"
