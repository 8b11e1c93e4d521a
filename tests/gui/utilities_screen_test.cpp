// Screen tests of the utilities screen: the utilities view, the energy expenditure calculator,
// the skinfold body fat calculator and the fitness assessment, each opened for a user logged in
// on a real user file, with the profile page reopened to see what an update wrote.

#include "gui/common/MessageBox.h"
#include "app/Modules.h"
#include "gui/exercise/FormBodyManager.h"
#include "gui/users/FormLogin.h"
#include "gui/utilities/FormUtilities.h"
#include "session/AppState.h"
#include "session/Login.h"
#include "session/Session.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "support/ScreenChecks.h"
#include "support/ScriptedMessages.h"
#include "support/TempRun.h"
#include "support/UrlCatcher.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>

using namespace kestrova;
using test::child;
using test::click;
using test::cutTexts;
using test::enter;
using test::screenshot;
using test::textOf;
using test::UrlCatcher;
using gui::FormUtilities;
using gui::MessageBox;
using PV = users::ProfileValue;
namespace fs = std::filesystem;

namespace {

const fs::path kBuiltProgram = KESTROVA_PROGRAM_DIR;

// Opens the user file read-only and reads the named column from the first row of UserPersonalInfo.
// Tests use it to check what an update actually wrote to disk, apart from the in-memory profile.
// The column text goes into the statement as given, and step() is called once without checking its
// result.
double storedReal(const fs::path& file, const char* column) {
    auto db = store::Database::open(file, store::OpenMode::ReadOnly);
    auto st = db.prepare(std::string("SELECT ") + column + " FROM UserPersonalInfo");
    st.step();
    return st.real(0);
}

} // namespace

// Each test slot runs on a fresh run: init() calls startRun() and cleanup() calls endRun().
// state_, program_ and userFile() are used throughout but are not declared here, so they come from
// TempRunTest.
class UtilitiesScreenTest : public test::TempRunTest {
    Q_OBJECT

    // A user made and logged in through the core session, as the console has it when
    // "My Utilities" opens.
    void logInNew(const std::string& name, double weightKg, int age, int gender = 1) {
        // The scripted messages answer whatever the session asks. The answer list is filled only
        // just before saveProfile, so the save's question gets a yes. A body fat of 20 is the
        // baseline that bodyFatForAWomanInImperialUnits later expects to find unchanged.
        test::ScriptedMessages m;
        {
            // The session lives only inside this block. The check after it shows that the
            // logged-in user stays on state_ once the LoginSession object is gone.
            session::LoginSession s(*state_);
            QVERIFY(s.startNewUser(name, {}, m));
            s.profile.gender = gender;
            s.profile[PV::Age] = age;
            s.profile[PV::Weight] = weightKg;
            s.profile[PV::BodyFat] = 20;
            m.answers = {true};
            QCOMPARE(s.saveProfile(m), session::SaveResult::Saved);
        }
        QVERIFY(state_->user);
    }

    // The run's food database: the built one, or a copy changed by one statement.
    void useFoodDatabase(const char* change = nullptr) {
        // With no change, the built database file is used in place. With a change, the file is
        // first copied into the run's program directory and made owner-writable, so the statement
        // alters only the copy and the built file stays the same for later tests.
        fs::path file = kBuiltProgram / store::kFoodDatabaseFile;
        if (change) {
            file = program_ / store::kFoodDatabaseFile;
            fs::copy_file(kBuiltProgram / store::kFoodDatabaseFile, file, fs::copy_options::overwrite_existing);
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            store::Database::open(file).executeScript(change);
        }
        // Each call replaces the shared food database, so one test can move from a good database
        // to a missing or damaged one.
        state_->foodDatabase = std::make_shared<store::FoodDatabase>(store::FoodDatabase::open(file));
    }

    std::unique_ptr<FormUtilities> openScreen() {
        // createModuleScreen returns null when nobody is logged in. The unique_ptr holds the
        // dialog until the cast succeeds, so a dialog of another type is deleted on return.
        // Ownership moves to the returned pointer only for a FormUtilities.
        std::unique_ptr<QDialog> screen(gui::createModuleScreen(gui::Module::Utilities, *state_, nullptr));
        auto* form = qobject_cast<FormUtilities*>(screen.get());
        if (!form) return nullptr;
        screen.release();
        form->show();
        return std::unique_ptr<FormUtilities>(form);
    }

    // "My Body" as the console opens it.
    std::unique_ptr<gui::FormBodyManager> myBody() {
        // The cast result is wrapped directly, so callers get null if the module screen is not a
        // FormBodyManager.
        return std::unique_ptr<gui::FormBodyManager>(qobject_cast<gui::FormBodyManager*>(
            gui::createModuleScreen(gui::Module::BodyManager, *state_, nullptr)));
    }
    // The user directory screen "My Body" has open, if any.
    static gui::FormLogin* loginOf(const gui::FormBodyManager& body) {
        // The result is null when "My Body" has no user directory screen open. profileBox checks
        // for this before using it.
        return qobject_cast<gui::FormLogin*>(body.loginScreen());
    }

    // The profile page as "My Body" opens it for the logged-in user.
    QString profileBox(const char* box, const char* group = nullptr, const char* sub = nullptr) {
        // Each call opens a fresh "My Body" and reaches the profile page through the same buttons
        // a user would click. The optional group and sub buttons select the fitness page that
        // holds the box. The "My Body" screen is deleted when the function returns.
        auto myBodyScreen = myBody();
        gui::FormBodyManager& body = *myBodyScreen;
        body.show();
        click(&body, "AdvGlowButtonViewProfile");
        gui::FormLogin* login = loginOf(body);
        // A readable sentinel string makes a missing profile page fail the caller's QCOMPARE with
        // a clear value instead of dereferencing null.
        if (!login) return "<no profile page>";
        if (group) click(login, group);
        if (sub) click(login, sub);
        const QString text = textOf(login, box);
        login->close();
        return text;
    }

private slots:
    // The key setting must load from the built program directory once before any test can open
    // user or food files.
    void initTestCase() { QVERIFY(store::loadKeySetting(kBuiltProgram)); }

    // Metric is the default for every test. Tests that need imperial units set it to false before
    // logging in or opening the screen.
    void init() {
        startRun();
        state_->settings.metric = true;
    }

    void cleanup() {
        // MessageBox test mode is switched off after every test, so it does not carry over to the
        // next one.
        endRun();
        MessageBox::setTestMode(false);
    }

    // ------------------------------------------------------------ the utilities view

    void utilitiesViewOpensForANamedUserAndCloses() {
        useFoodDatabase();
        // The same factory that builds the screen refuses to build it with no user, which is why
        // openScreen can return null.
        QVERIFY(!gui::createModuleScreen(gui::Module::Utilities, *state_, nullptr));  // nobody logged in
        logInNew("ruth", 70, 40, 2);
        auto form = openScreen();
        QVERIFY(form);
        QCOMPARE(form->currentView(), QString("PageUtilities"));
        QCOMPARE(form->objectName(), QString("TFormUtilities"));
        QCOMPARE(form->windowTitle(), QString("Kestrova V6.05"));
        QCOMPARE(textOf(form.get(), "LabelUtilitiesTitle"), QString("Available Utilities"));
        QCOMPARE(textOf(form.get(), "LabelUtilitiesPrompt"), QString("Choose a utility to work with"));
        // The header shows the user name in upper case, while the energy and body fat pages show
        // it as it was typed ("sam", "max").
        QCOMPARE(textOf(form.get(), "LabelUtilitiesUser"), QString("Current User: RUTH"));
        QCOMPARE(textOf(form.get(), "AdvGlowButtonCalcBodyFat"), QString("Body Fat Calculator"));
        QCOMPARE(textOf(form.get(), "AdvGlowButtonEnergyExpend"), QString("Energy Expenditure\nCalculator"));
        QCOMPARE(textOf(form.get(), "AdvGlowButtonFitnessAssessment"), QString("Fitness Assessment"));
        QCOMPARE(textOf(form.get(), "LabelHelpFitness"),
                 QString("Click to open a fitness assessment utility which provides links to free online fitness "
                         "performance testing information and tools. "));
        QCOMPARE(form->size(), QSize(950, 680));
        // For each view the tests check that cutTexts returns nothing.
        QCOMPARE(cutTexts(form.get()), QStringList());
        screenshot(form.get(), "utilities");

        // Closing through the button must finish the dialog exactly once and hide it.
        QSignalSpy finished(form.get(), &QDialog::finished);
        click(form.get(), "AdvGlowButtonCloseUtilities");
        QCOMPARE(finished.count(), 1);
        QVERIFY(!form->isVisible());
    }

    // ------------------------------------------------------------ energy expenditure

    // 70 kg and 0.5 kJ/kg/10 min: 35, 105 and 210 kJ, or 8, 25 and 50 kcal; a new category
    // keeps the duration and shows its first activity.
    void energyFollowsDurationCategoryAndUnits() {
        // The statement sets the rate to 0.5 kJ/kg/10 min for the first activity (lowest RecordNo)
        // of every category. Row 0 of whichever category is shown therefore has the same known
        // rate. For 70 kg that gives 0.5 × 70 = 35 kJ per 10 minutes, × 3 = 105 for 30 minutes and
        // × 6 = 210 per hour. Dividing by 4.2 gives 8.3, 25 and 50, rounded to 8, 25 and 50 kcal.
        useFoodDatabase(
            "UPDATE ZEnergyBurn SET KjKg10Min = 0.5 WHERE RecordNo = (SELECT MIN(RecordNo) FROM ZEnergyBurn z "
            "WHERE z.CategoryNo = ZEnergyBurn.CategoryNo)");
        logInNew("sam", 70, 35);
        // The unit setting is changed before each screen opens. Both passes therefore run the same
        // steps, once in kJ and kg and once in kcal and lbs (70 kg shows as 154.3 lbs).
        for (const bool metric : {true, false}) {
            state_->settings.metric = metric;
            auto form = openScreen();
            click(form.get(), "AdvGlowButtonEnergyExpend");
            QCOMPARE(form->currentView(), QString("PageEnergy"));
            QCOMPARE(textOf(form.get(), "LabelUtilitiesTitle"), QString("Energy Expenditure Calculation"));
            QCOMPARE(textOf(form.get(), "LabelEnergyUserName"), QString("sam"));
            QCOMPARE(textOf(form.get(), "LabelEnergyWeight"), metric ? QString("70.0") : QString("154.3"));
            QCOMPARE(textOf(form.get(), "LabelEnergyWeightUnit"), metric ? QString("kg") : QString("lbs"));
            QCOMPARE(textOf(form.get(), "LabelEnergyUnit"), metric ? QString("kJ") : QString("Calories (kCal)"));
            // "&&" is how Qt's button text shows a single literal ampersand.
            QCOMPARE(textOf(form.get(), "AdvGlowButtonSpdBtnSports"), QString("Sports && Recreation"));
            auto* list = child<QListWidget>(form.get(), "ListBoxActivities");
            QCOMPARE(list->currentRow(), 0);
            // The Sports button lists the activities of category 1; the Work button lists those of
            // category 2.
            QCOMPARE(list->count(), static_cast<int>(state_->foodDatabase->energyActivities(1).size()));
            QCOMPARE(textOf(form.get(), "LabelEnergyTime"), QString("per 10 minutes"));
            QCOMPARE(textOf(form.get(), "LabelEnergyResult"), metric ? QString("35") : QString("8"));
            click(form.get(), "AdvGlowButtonSpdBtn30Min");
            QCOMPARE(textOf(form.get(), "LabelEnergyTime"), QString("per 30 minutes"));
            QCOMPARE(textOf(form.get(), "LabelEnergyResult"), metric ? QString("105") : QString("25"));
            click(form.get(), "AdvGlowButtonSpdBtn60Min");
            QCOMPARE(textOf(form.get(), "LabelEnergyTime"), QString("per hour"));
            QCOMPARE(textOf(form.get(), "LabelEnergyResult"), metric ? QString("210") : QString("50"));
            screenshot(form.get(), metric ? "energy-metric" : "energy-imperial");
            QCOMPARE(cutTexts(form.get()), QStringList());

            // Setting 30 minutes before switching category shows that the duration carries over.
            // Row 0 of Work also has the 0.5 rate, so the result is 105 or 25 again.
            click(form.get(), "AdvGlowButtonSpdBtn30Min");
            click(form.get(), "AdvGlowButtonSpdBtnWork");
            QCOMPARE(list->item(0)->text(),
                     QString::fromStdString(state_->foodDatabase->energyActivities(2).front().activity));
            QCOMPARE(list->currentRow(), 0);
            QCOMPARE(textOf(form.get(), "LabelEnergyTime"), QString("per 30 minutes"));
            QCOMPARE(textOf(form.get(), "LabelEnergyResult"), metric ? QString("105") : QString("25"));

            // Another activity: the same duration on its own rate.
            const auto work = state_->foodDatabase->energyActivities(2);
            // Row 1 keeps its built rate, because the update changed only the first row of each
            // category. The expected value is 3 ten-minute blocks × rate × 70 kg, rounded, and
            // divided by 4.2 first for kcal.
            list->setCurrentRow(1);
            const double kj = 3 * work[1].kjPerKgPer10Min * 70;
            QCOMPARE(textOf(form.get(), "LabelEnergyResult").toDouble(), std::round(metric ? kj : kj / 4.2));

            // Closing the calculator returns to the utilities view; it does not close the dialog.
            click(form.get(), "AdvGlowButtonCloseEnergy");
            QCOMPARE(form->currentView(), QString("PageUtilities"));
            QVERIFY(form->isVisible());
        }
        // Neither unit pass may show any message.
        QVERIFY(MessageBox::shown().empty());
    }

    void energyNeedsAWeightAndAReadableTable() {
        // A weight of zero: the warning, and the whole screen closes.
        useFoodDatabase();
        // A weight of 0 is refused before the calculator opens.
        logInNew("zed", 0, 30);
        auto form = openScreen();
        QSignalSpy finished(form.get(), &QDialog::finished);
        click(form.get(), "AdvGlowButtonEnergyExpend");
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{"Current user weight is zero - energy expenditure is\nproportional to user weight and "
                             "Kestrova needs your\ncorrect body weight to calculate and display energy\nexpenditure "
                             "values.\n\nPlease enter your current body weight by clicking the\n<My Body> button on "
                             "the Main Console, and thereafter \nclick <View or Modify User Profile>."});
        QCOMPARE(MessageBox::shown().front().kind, MessageBox::Kind::Warning);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!form->isVisible());

        // No food database: its error, and the screen closes.
        {
            // The weight is restored by saving the profile directly through the user's profile
            // store, with scripted messages that answer quietly, so the next checks fail only on
            // the database.
            auto p = state_->user->profile();
            p[PV::Weight] = 70;
            test::ScriptedMessages quiet;
            QVERIFY(state_->user->profileStore().save(p, quiet));
        }
        // With no food database at all, the screen shows the reinstall error and closes the whole
        // dialog.
        state_->foodDatabase.reset();
        MessageBox::clearShown();
        // Reassigning form deletes the previous dialog. The new spy watches only the new one.
        form = openScreen();
        QSignalSpy closed(form.get(), &QDialog::finished);
        click(form.get(), "AdvGlowButtonEnergyExpend");
        QCOMPARE(MessageBox::shownTexts(), QStringList{"Database corrupted - \nPlease reinstall software."});
        QCOMPARE(closed.count(), 1);

        // A food database without the energy table: its error, back to the utilities view.
        useFoodDatabase("DROP TABLE ZEnergyBurn");
        MessageBox::clearShown();
        form = openScreen();
        click(form.get(), "AdvGlowButtonEnergyExpend");
        QCOMPARE(MessageBox::shownTexts(), QStringList{"Could not open energy table - \nThe database could be corrupted."});
        QCOMPARE(MessageBox::shown().front().kind, MessageBox::Kind::Error);
        QCOMPARE(form->currentView(), QString("PageUtilities"));
        QVERIFY(form->isVisible());
    }

    // ------------------------------------------------------------ body fat

    void bodyFatCalculatesUpdatesAndTheProfileShowsIt() {
        useFoodDatabase();
        // A man aged 30 gets the chest, abdominal and thigh sites. The woman in the next test gets
        // triceps, suprailiac and thigh.
        logInNew("max", 80, 30);
        auto form = openScreen();
        click(form.get(), "AdvGlowButtonCalcBodyFat");
        QCOMPARE(form->currentView(), QString("PageBodyFat"));
        QCOMPARE(textOf(form.get(), "LabelUtilitiesTitle"), QString("Body Fat Calculation by Skinfold Measurement"));
        QCOMPARE(textOf(form.get(), "LabelBodyFatUserName"), QString("max"));
        QCOMPARE(textOf(form.get(), "LabelBodyFatGender"), QString("Male"));
        QCOMPARE(textOf(form.get(), "LabelBodyFatAge"), QString("30"));
        QCOMPARE(textOf(form.get(), "LabelBodyFatWeight"), QString("80.0"));
        QCOMPARE(textOf(form.get(), "LabelSkinfold1"), QString("Chest Skinfold"));
        QCOMPARE(textOf(form.get(), "LabelSkinfold2"), QString("Abdominal Skinfold"));
        QCOMPARE(textOf(form.get(), "LabelSkinfold3"), QString("Thigh Skinfold"));
        QVERIFY(textOf(form.get(), "LabelSkinfoldLocations").startsWith("SKINFOLD LOCATIONS:\n   Chest:"));
        QCOMPARE(textOf(form.get(), "AdvGlowButtonCalculateBodyFat"), QString("Calculate\nBody Fat %"));
        auto* update = child<QPushButton>(form.get(), "AdvGlowButtonUpdateBodyFat");
        QVERIFY(!update->isEnabled());
        // Focus starts on the first skinfold box as soon as the body fat view opens.
        QCOMPARE(form->focusWidget()->objectName(), QString("EditSkinfold1"));

        // Enter moves on from site 1 and site 2; a negative value is taken as positive.
        enter(form.get(), "EditSkinfold1", "-10");
        // The entry is shown back with its sign dropped and one decimal place.
        QCOMPARE(textOf(form.get(), "EditSkinfold1"), QString("10.0"));
        QCOMPARE(form->focusWidget()->objectName(), QString("EditSkinfold2"));
        enter(form.get(), "EditSkinfold2", "20");
        QCOMPARE(form->focusWidget()->objectName(), QString("EditSkinfold3"));
        enter(form.get(), "EditSkinfold3", "15");
        click(form.get(), "AdvGlowButtonCalculateBodyFat");
        QCOMPARE(textOf(form.get(), "LabelBodyFatResult"), QString("13.6"));
        // Lean body mass is the weight less its fat share: 80 kg × (1 − 0.136) = 69.12, shown as
        // 69.1.
        QCOMPARE(textOf(form.get(), "LabelLeanBodyMassResult"), QString("69.1"));
        QCOMPARE(textOf(form.get(), "LabelLeanBodyMassUnit"), QString("kg"));
        QVERIFY(update->isEnabled());
        QCOMPARE(cutTexts(form.get()), QStringList());
        screenshot(form.get(), "bodyfat-man");

        // The queued yes answers the confirmation question. The second text is the notice that
        // follows a successful update.
        MessageBox::queueAnswer(true);
        click(form.get(), "AdvGlowButtonUpdateBodyFat");
        QCOMPARE(MessageBox::shownTexts(),
                 (QStringList{"Body Fat percentage will be updated to 13.6 % \nin your User Profile.\n\nDo you wish to "
                              "proceed?",
                              "Body Fat percentage updated to 13.6% in your User Profile.\n\nThe system will present "
                              "this value by default when prompting\nyou for input the next time you do body state "
                              "history recording."}));
        // The stored value equals the one-decimal figure shown, so an exact comparison with 13.6
        // holds both on disk and in memory.
        QCOMPARE(storedReal(userFile("max"), "BodyFat"), 13.6);
        QCOMPARE(state_->user->profile()[PV::BodyFat], 13.6);

        // A site out of range after a good calculation: the warning, and no result to save.
        MessageBox::clearShown();
        // A value just above 80 is out of range. The earlier good result is cleared and can no
        // longer be saved.
        enter(form.get(), "EditSkinfold1", "80.1");
        click(form.get(), "AdvGlowButtonCalculateBodyFat");
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{"Body Fat calculation could not be performed because:\n\n--- Chest Skinfold value is "
                             "zero or out of range\n\n\nPlease enter the correct skinfold value/s."});
        QCOMPARE(textOf(form.get(), "LabelBodyFatResult"), QString());
        QVERIFY(!update->isEnabled());

        // Exactly 80 is accepted; an emptied box reads as 0.0 and is refused.
        enter(form.get(), "EditSkinfold1", "80");
        click(form.get(), "AdvGlowButtonCalculateBodyFat");
        QVERIFY(update->isEnabled());
        // The same value typed again keeps the result; another value takes it away until the
        // next calculation, so a result the boxes no longer show is never saved.
        const QString result = textOf(form.get(), "LabelBodyFatResult");
        // "15.0" reads as the same number as the 15 entered earlier, so the result and the enabled
        // Update button both stay.
        enter(form.get(), "EditSkinfold3", "15.0");
        QCOMPARE(textOf(form.get(), "LabelBodyFatResult"), result);
        QVERIFY(update->isEnabled());
        enter(form.get(), "EditSkinfold3", "16");
        QCOMPARE(textOf(form.get(), "LabelBodyFatResult"), QString());
        QVERIFY(!update->isEnabled());
        enter(form.get(), "EditSkinfold3", "15");
        click(form.get(), "AdvGlowButtonCalculateBodyFat");
        QCOMPARE(textOf(form.get(), "LabelBodyFatResult"), result);
        QVERIFY(update->isEnabled());
        MessageBox::clearShown();
        // An emptied box is read as 0.0, and zero counts as out of range, the same as a value over
        // 80.
        child<QLineEdit>(form.get(), "EditSkinfold2")->clear();
        click(form.get(), "AdvGlowButtonCalculateBodyFat");
        QCOMPARE(textOf(form.get(), "EditSkinfold2"), QString("0.0"));
        QVERIFY(MessageBox::shownTexts().value(0).contains("--- Abdominal Skinfold value is zero or out of range\n"));
        QVERIFY(!update->isEnabled());

        // Text that is no number: the warning, the box cleared and focused.
        MessageBox::clearShown();
        // Text that is not a number is rejected as it is entered, before any calculation.
        enter(form.get(), "EditSkinfold3", "1o");
        QCOMPARE(MessageBox::shownTexts(), QStringList{"Invalid entry - only numbers allowed here."});
        QCOMPARE(textOf(form.get(), "EditSkinfold3"), QString());
        QCOMPARE(form->focusWidget()->objectName(), QString("EditSkinfold3"));

        // Reopening the view starts afresh.
        click(form.get(), "AdvGlowButtonCloseBodyFat");
        QCOMPARE(form->currentView(), QString("PageUtilities"));
        click(form.get(), "AdvGlowButtonCalcBodyFat");
        QCOMPARE(textOf(form.get(), "EditSkinfold1"), QString());
        QCOMPARE(textOf(form.get(), "LabelBodyFatResult"), QString());
        QVERIFY(!update->isEnabled());
        click(form.get(), "AdvGlowButtonCloseBodyFat");
        click(form.get(), "AdvGlowButtonCloseUtilities");

        // The profile page, reopened through "My Body", shows the value the update stored.
        QCOMPARE(profileBox("EditBodyFat"), QString("13.6"));
    }

    void bodyFatForAWomanInImperialUnits() {
        useFoodDatabase();
        state_->settings.metric = false;
        logInNew("ada", 80, 40, 2);
        auto form = openScreen();
        click(form.get(), "AdvGlowButtonCalcBodyFat");
        QCOMPARE(textOf(form.get(), "LabelBodyFatGender"), QString("Female"));
        // 80 kg shows as 80 × 2.2046 ≈ 176.4 lbs.
        QCOMPARE(textOf(form.get(), "LabelBodyFatWeight"), QString("176.4"));
        QCOMPARE(textOf(form.get(), "LabelBodyFatWeightUnit"), QString("lbs"));
        QCOMPARE(textOf(form.get(), "LabelSkinfold1"), QString("Triceps Skinfold"));
        QCOMPARE(textOf(form.get(), "LabelSkinfold2"), QString("Suprailiac Skinfold"));
        QVERIFY(textOf(form.get(), "LabelSkinfoldLocations").startsWith("SKINFOLD LOCATIONS:\n   Triceps:"));
        enter(form.get(), "EditSkinfold1", "20");
        enter(form.get(), "EditSkinfold2", "25");
        enter(form.get(), "EditSkinfold3", "15");
        click(form.get(), "AdvGlowButtonCalculateBodyFat");
        QCOMPARE(textOf(form.get(), "LabelBodyFatResult"), QString("24.8"));
        // Lean mass follows the same rule in pounds: about 176.4 × (1 − 0.248) ≈ 132.6 lbs.
        QCOMPARE(textOf(form.get(), "LabelLeanBodyMassResult"), QString("132.6"));
        QCOMPARE(textOf(form.get(), "LabelLeanBodyMassUnit"), QString("lbs"));
        QCOMPARE(cutTexts(form.get()), QStringList());
        screenshot(form.get(), "bodyfat-woman");

        // No keeps the profile as it was.
        click(form.get(), "AdvGlowButtonUpdateBodyFat");
        QCOMPARE(storedReal(userFile("ada"), "BodyFat"), 20.0);
        QCOMPARE(state_->user->profile()[PV::BodyFat], 20.0);
    }

    void bodyFatNeedsWeightAndAge() {
        useFoodDatabase();
        // An age of 0 with a non-zero weight is enough to refuse the calculator and close the
        // dialog.
        logInNew("kid", 40, 0);
        auto form = openScreen();
        QSignalSpy finished(form.get(), &QDialog::finished);
        click(form.get(), "AdvGlowButtonCalcBodyFat");
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{"Current user weight and/or age is zero - body fat calculation\nequations require your "
                             "gender, body weight and age for correct\nexecution.\n\nPlease enter your current body "
                             "weight and/or age by clicking the\n<My Body> button on the Main Console, and thereafter "
                             "click \n<View or Modify User Profile>. "});
        QCOMPARE(finished.count(), 1);
        QVERIFY(!form->isVisible());
    }

    // ------------------------------------------------------------ fitness assessment

    void fitnessUpdatesOneParameterAndTheProfileShowsIt() {
        useFoodDatabase();
        state_->settings.metric = false;
        logInNew("joe", 75, 28);
        auto form = openScreen();
        click(form.get(), "AdvGlowButtonFitnessAssessment");
        QCOMPARE(form->currentView(), QString("PageFitness"));
        QCOMPARE(textOf(form.get(), "LabelUtilitiesTitle"),
                 QString("Online Fitness Assessment Links & User Profile Update"));
        QCOMPARE(textOf(form.get(), "LabelFitnessTesting"), QString("Fitness Assessment: Testing & Evaluation"));
        QCOMPARE(textOf(form.get(), "AdvGlowButtonFitnessUpdate"), QString("Update\nFitness Parameter"));
        QCOMPARE(textOf(form.get(), "AdvGlowButtonCloseFitness"), QString("Close\nTest Links"));
        auto* selector = child<QComboBox>(form.get(), "ComboBoxFitnessParameter");
        // The selector has 16 rows. Labels show imperial units because this test turns metric off.
        QCOMPARE(selector->count(), 16);
        QCOMPARE(selector->currentIndex(), 0);
        QCOMPARE(selector->itemText(0), QString("VO2max"));
        QCOMPARE(selector->itemText(1), QString("1 Rep Max Bench Press (lbs)"));
        QCOMPARE(selector->itemText(6), QString("Flexibility: Hamstring & Lower Back (inches)"));
        QCOMPARE(cutTexts(form.get()), QStringList());
        screenshot(form.get(), "fitness");

        // Choosing a parameter moves the focus to the value box.
        selector->setFocus();
        QTest::keyClick(selector, Qt::Key_Down);  // the closed box steps on and reports it chosen
        QCOMPARE(selector->currentIndex(), 1);
        QCOMPARE(form->focusWidget()->objectName(), QString("EditFitnessValue"));

        // Nothing typed, or only blanks: the button stays on and its warning names the row; the
        // box is cleared and focused again.
        auto* updateButton = child<QPushButton>(form.get(), "AdvGlowButtonFitnessUpdate");
        auto* valueBox = child<QLineEdit>(form.get(), "EditFitnessValue");
        // An empty box and one holding only blanks are treated alike. The Update button is never
        // disabled, and the check happens on click.
        for (const QString& typed : {QString(), QString("   ")}) {
            MessageBox::clearShown();
            selector->setCurrentIndex(6);
            valueBox->setText(typed);
            QVERIFY(updateButton->isEnabled());
            click(form.get(), "AdvGlowButtonFitnessUpdate");
            QCOMPARE(MessageBox::shownTexts(),
                     QStringList{"You have not specified a value for the Hamstring and LBack Flexibility\nparameter to be "
                                 "updated in your user profile\n\nPlease enter a value and try again."});
            QCOMPARE(valueBox->text(), QString());
            QCOMPARE(form->focusWidget(), valueBox);
            QVERIFY(updateButton->isEnabled());
        }

        // Row 14 in inches: stored in cm; the box is cleared and focused again.
        MessageBox::clearShown();
        // Row 14 is the standing long jump. 80 inches × 2.54 = 203.2 cm, which is the value
        // written to LongJump_cm.
        selector->setCurrentIndex(14);
        child<QLineEdit>(form.get(), "EditFitnessValue")->setText("80");
        MessageBox::queueAnswer(true);
        click(form.get(), "AdvGlowButtonFitnessUpdate");
        QCOMPARE(MessageBox::shownTexts().value(0),
                 QString("Standing Long Jump Distance will be updated to 80.0 inches\nin your User Profile.\n\nIs "
                         "this correct and do you wish to proceed?"));
        // The two messages are the question and then an Information-kind notice of the update.
        QCOMPARE(MessageBox::shown().size(), std::size_t(2));
        QCOMPARE(MessageBox::shown().back().kind, MessageBox::Kind::Information);
        QCOMPARE(storedReal(userFile("joe"), "LongJump_cm"), 203.2);
        QCOMPARE(state_->user->profile()[PV::LongJump], 203.2);
        QCOMPARE(textOf(form.get(), "EditFitnessValue"), QString());
        QCOMPARE(form->focusWidget()->objectName(), QString("EditFitnessValue"));

        // Row 1 in lbs: a whole number of kg.
        selector->setCurrentIndex(1);
        // 220 lbs ÷ 2.2046 ≈ 99.8 kg, stored as the whole number 100.
        child<QLineEdit>(form.get(), "EditFitnessValue")->setText("220");
        MessageBox::queueAnswer(true);
        click(form.get(), "AdvGlowButtonFitnessUpdate");
        QCOMPARE(storedReal(userFile("joe"), "RM1BenchPress_kg"), 100.0);

        // No: nothing is written and the value stays in the box.
        MessageBox::clearShown();
        // Row 3's column MaxPushups was never set, so 0.0 shows that the refused update wrote
        // nothing. Only the question is shown, with no notice after it.
        selector->setCurrentIndex(3);
        child<QLineEdit>(form.get(), "EditFitnessValue")->setText("20.6");
        MessageBox::queueAnswer(false);
        click(form.get(), "AdvGlowButtonFitnessUpdate");
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QCOMPARE(storedReal(userFile("joe"), "MaxPushups"), 0.0);
        QCOMPARE(textOf(form.get(), "EditFitnessValue"), QString("20.6"));

        click(form.get(), "AdvGlowButtonCloseFitness");
        QCOMPARE(form->currentView(), QString("PageUtilities"));
        click(form.get(), "AdvGlowButtonCloseUtilities");

        // The same long jump appears on the profile's power page both as the 80.0 inches entered
        // and as the stored 203.2 cm.
        QCOMPARE(profileBox("EditLongJumpIn", "AdvGlowButtonFitness", "AdvGlowButtonPower"), QString("80.0"));
        QCOMPARE(profileBox("EditLongJumpCm", "AdvGlowButtonFitness", "AdvGlowButtonPower"), QString("203.2"));
        QCOMPARE(profileBox("EditRM1BenchPressKg", "AdvGlowButtonFitness", "AdvGlowButtonStrength"), QString("100"));
    }

    void fitnessSitesOpenWebPages() {
        useFoodDatabase();
        logInNew("web", 70, 30);
        // Qt's desktop services send each opened http or https link to the catcher's "open" slot
        // instead of a browser. That lets the test count the links the three site buttons open.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        auto form = openScreen();
        click(form.get(), "AdvGlowButtonFitnessAssessment");
        for (const char* site : {"AdvGlowButtonFitnessSite1", "AdvGlowButtonFitnessSite2", "AdvGlowButtonFitnessSite3"})
            click(form.get(), site);
        // The handlers are removed right after the clicks, so later code opens links normally
        // again.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(catcher.opened.size(), 3);
        // Each of the three buttons must open exactly one valid https address. The address is
        // printed if the check fails.
        for (const QUrl& url : catcher.opened) QVERIFY2(url.scheme() == "https" && url.isValid(), qPrintable(url.toString()));
        QVERIFY(MessageBox::shown().empty());
    }
};

// QTEST_MAIN supplies main() and runs the private slots in order. The moc include is needed
// because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(UtilitiesScreenTest)
#include "utilities_screen_test.moc"
