// Screen tests of start-up, the console modes, log-in preparation, log-out and the settings
// and display preference panels. Every run works in its own temporary program and home folder.

#include "app/Application.h"
#include "app/FormMain.h"
#include "app/FormSplash.h"
#include "session/OpenedFile.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/users/FormLogin.h"
#include "store/Database.h"
#include "store/UserFile.h"
#include "store/UserSchema.h"
#include "support/BuiltProgram.h"
#include "support/CommandRun.h"
#include "support/ExchangeItems.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/ScreenChecks.h"
#include "support/Slack.h"
#include "support/ScriptedMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace kestrova;
using gui::MessageBox;
namespace fs = std::filesystem;

namespace {

using test::put;
using test::slurp;

// The folder of the built program; each Run copies its configuration, and its food database when
// asked, from there.
const fs::path kBuiltProgram = KESTROVA_PROGRAM_DIR;

// The exact text of the first-run information for `folder`, the path standing on its own line
// between fixed sentences.
QString firstRunText(const fs::path& folder) {
    return QStringLiteral("The folder\n") + QString::fromStdString(folder.string()) +
           QStringLiteral("\nhas been selected as the Default User File Location.\n"
                          "All user files will be saved in, and retrieved from,\n"
                          "this location.\n"
                          "\n"
                          "This message is only displayed the first time you\n"
                          "run Kestrova after installing, or if you deleted\n"
                          "your currently selected Default User File location folder.");
}

// A left click at the widget's centre, so the press lands on the control itself and not on its
// border.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// One run of the program in temporary folders: program folder with the shipped key setting
// (and the food database when asked), and a home folder for the default user folder.
struct Run {
    // Deleted with its contents when the Run is destroyed. It must stay declared before root,
    // program and home, because members are initialised in declaration order and those paths are
    // computed from it.
    QTemporaryDir tmp;
    fs::path root = tmp.path().toStdString();
    fs::path program = root / "program";
    fs::path home = root / "home";
    // The application state given to the console; tests read the console mode, settings and
    // logged-in user from it directly.
    session::AppState state;
    std::unique_ptr<gui::FormMain> console;

    // Pass false to start without the food database, as the tests of an unusable database do.
    explicit Run(bool withFoodDatabase = true) {
        fs::create_directories(program);
        fs::create_directories(home);
        fs::copy_file(kBuiltProgram / "kestrova.conf", program / "kestrova.conf");
        if (withFoodDatabase) fs::copy_file(kBuiltProgram / "FDB.db0", program / "FDB.db0");
    }
    // The console is destroyed first, while its files still exist. The working directory is then
    // moved to the system temporary folder, with errors ignored, so the process does not sit
    // inside the folder that tmp removes afterwards.
    ~Run() {
        console.reset();
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
    }
    gui::FormMain* start() {
        // The console is given the program folder, the home folder and a fixed date of 5 September
        // 2011, which the date label and picker tests expect.
        console = std::make_unique<gui::FormMain>(state, session::RunEnvironment{program, home.string(), "",
                                                                             base::CivilDate{2011, 9, 5}});
        console->show();
        return console.get();
    }
    template <class T = QWidget>
    T* find(const char* name) const {
        return console->findChild<T*>(QString::fromLatin1(name));
    }
    // The whole text of one program setting file, e.g. "1\n" for metric units.
    std::string ksf(const char* name) const { return slurp(program / name); }
    // A user file in `folder` with a new user's profile.
    fs::path makeUser(const fs::path& folder, const std::string& name) { return test::makeUserFile(folder, name); }
    // "Log In" on the console, then the log-in itself through the session (named, or
    // anonymous), and what the user directory screen does when a log-in completes.
    void completeLogin(bool named, const fs::path& location, const std::string& name) {
        // "Log In" is hidden on the welcome page, so Start is pressed first to reach the page that
        // shows it.
        if (state.consoleMode() == session::ConsoleMode::Welcome) click(find<QPushButton>("AdvGlowButtonBegin"));
        click(find<QPushButton>("AdvGlowButtonLogin"));
        // Pressing "Log In" may show the first-run message; it is cleared so that the callers'
        // checks see only what follows.
        MessageBox::clearShown();  // the first-run message is not what these tests look at
        // The log-in screen is hidden because the log-in is done through the session below instead
        // of through its controls.
        console->loginScreen()->hide();
        state.userFileLocation = location;
        if (named) {
            test::logIn(state, location, name);
        } else {
            session::LoginSession(state).logInAnonymously();
        }
        // Emitted the way the log-in screen does when a log-in finishes, so the console switches
        // into its logged-in mode just as after a real log-in.
        emit console->loginScreen()->loginCompleted();
    }
};

// Declares `var` as the named child of the run's console and fails the test with the name if there
// is none. `name` must be a string literal, since it is joined at compile time with the message
// text; the failure returns from the enclosing function, so the macro is only for void test
// functions.
#define FIND(var, Type, run, name)                                   \
    auto* var = (run).find<Type>(name);                              \
    QVERIFY2(var != nullptr, "no control named " name)

// Grows a user file and frees the space again, so that compaction visibly shrinks it.
void addSlack(const fs::path& file) {
    // The database is closed when `db` goes out of scope at the end of this function, so the grown
    // file is complete before the test reads or opens it again.
    auto db = store::Database::open(file);
    test::addSlack(db);
}

// Names of the visible texts under `root` that do not fit their control: labels and buttons
// narrower or lower than their text, word-wrapped labels cut at the bottom, and the texts that
// must stay on one line wrapped onto a second.
QStringList cutTexts(QWidget* root, const QStringList& oneLine) {
    // Each text is checked by one of three rules: width alone for texts that must stay on one
    // line, height for the wanted width for word-wrapped labels, and the size hint against the
    // actual size for the rest.
    QStringList cut;
    for (QLabel* l : root->findChildren<QLabel*>()) {
        // Hidden labels and labels without text are skipped, so pictures and empty placeholders
        // are never reported.
        if (!l->isVisible() || l->text().isEmpty()) continue;
        // Polishing first makes the font and style final, so the measures below are those the user
        // sees.
        l->ensurePolished();
        const int width = l->contentsRect().width();
        bool fits;
        // A wrapped label that went onto two lines would pass the height rule, so texts listed in
        // oneLine are measured by their advance on one line against the contents width.
        if (oneLine.contains(l->objectName()))
            fits = l->fontMetrics().horizontalAdvance(l->text()) <= width;
        else if (l->wordWrap())
            fits = l->heightForWidth(l->width()) <= l->height();
        else
            fits = l->sizeHint().width() <= l->width() && l->sizeHint().height() <= l->height();
        // The entry names the label, its text and both widths, e.g. "(420 in 400)" for a text 420
        // pixels wide in a 400 pixel contents area.
        if (!fits) cut << l->objectName() + ": " + l->text() + QStringLiteral(" (%1 in %2)").arg(l->fontMetrics().horizontalAdvance(l->text())).arg(width);
    }
    // A button counts as cut when its size hint is wider or higher than the button itself.
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        b->ensurePolished();
        if (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height())
            cut << b->objectName() + ": " + b->text();
    }
    return cut;
}

// Reads one column of the first row of UserPersonalInfo, opening the file read-only; -1 means the
// table has no row. The column name is pasted into the SQL text, so only fixed column names are
// passed here.
int storedPref(const fs::path& file, const char* field) {
    auto db = store::Database::open(file, store::OpenMode::ReadOnly);
    auto st = db.prepare(std::string("SELECT ") + field + " FROM UserPersonalInfo");
    return st.step() ? static_cast<int>(st.integer(0)) : -1;
}

// Every console button whose visibility depends on the mode; the check in
// consoleModesShowExactlyTheirControls requires each of them to be visible exactly when its mode
// lists it.
const char* const kConsoleButtons[] = {
    "AdvGlowButtonBegin",   "AdvGlowButtonQuickExit", "AdvGlowButtonLogin",       "AdvGlowButtonLogout",
    "AdvGlowButtonExit",    "AdvGlowButtonBodyManager", "AdvGlowButtonNutrition", "AdvGlowButtonExercise",
    "AdvGlowButtonResults", "AdvGlowButtonUtilities", "AdvGlowButtonUserDisplayPrefs",
    "AdvGlowButtonEmailUserFile", "AdvGlowButtonProgramOptions"};

} // namespace

// Each slot makes its own Run in temporary folders; message boxes are recorded rather than shown,
// and init empties the record so every test sees only its own messages.
class ConsoleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(test::useBuiltProgram()); }
    // Clears the record of shown messages so that each test's checks see only the messages it
    // caused.
    void init() { MessageBox::clearShown(); }

    void startUpShowsCaptionVersionAndDate() {
        Run run;
        auto* console = run.start();
        QCOMPARE(console->windowTitle(), QStringLiteral("Kestrova V6.05"));
        QCOMPARE(console->size(), QSize(950, 680));
        QCOMPARE(console->minimumSize(), QSize(950, 680));
        // Centred on the desktop, but never with its top left corner off the screen.
        const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
        // For a 1920x1080 area at (0,0): x = 0 + (1920 - 950) / 2 = 485 and y = 0 + (1080 - 680) /
        // 2 = 200. On a screen narrower than 950 the offset would be negative, and the max keeps
        // the corner on the left edge.
        QCOMPARE(console->pos(), QPoint(std::max(desk.left(), desk.left() + (desk.width() - 950) / 2),
                                        std::max(desk.top(), desk.top() + (desk.height() - 680) / 2)));
        // The state keeps the window's position, which here is the centred one computed above.
        QCOMPARE(QPoint(run.state.windowLeft, run.state.windowTop), console->pos());
        FIND(version, QLabel, run, "LabelVersion");
        QCOMPARE(version->text(), QStringLiteral("6.05 - United States Edition"));
        FIND(date, QLabel, run, "LabelDate");
        // The date comes from the run's fixed date, not from the clock.
        QCOMPARE(date->text(), QStringLiteral("Today is Monday, 5 September 2011"));
        FIND(picker, QDateEdit, run, "DateTimePickerDate");
        QCOMPARE(picker->date(), QDate(2011, 9, 5));
        FIND(flag, QLabel, run, "ImageFlag");
        QVERIFY(flag->isVisible() && !flag->pixmap().isNull());
        // Folder set-up: default user folder in two levels under home, nothing in the real home.
        QVERIFY(fs::is_directory(run.home / "Kestrova" / "Users"));
        // The program folder doubles as the settings folder in these runs.
        QCOMPARE(run.state.settingsFolder, run.program);
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    void consoleModesShowExactlyTheirControls() {
        Run run;
        auto* console = run.start();
        const fs::path location = run.root / "users";
        fs::create_directories(location);
        QVERIFY(!run.makeUser(location, "mary ann").empty());

        struct Expect {
            const char* mode;
            QStringList visible;
            QString heading;  // empty: LabelStartMain not shown
            QString loggedIn;
        };
        // A failed check returns only from this lambda, so the test function goes on to its next
        // step after a failure.
        auto check = [&](const Expect& e) {
            for (const char* name : kConsoleButtons) {
                auto* b = run.find<QPushButton>(name);
                QVERIFY2(b, name);
                QVERIFY2(b->isVisible() == e.visible.contains(QString::fromLatin1(name)),
                         qPrintable(QStringLiteral("%1 in mode %2").arg(name, e.mode)));
            }
            auto* heading = run.find<QLabel>("LabelStartMain");
            QVERIFY(heading);
            QCOMPARE(heading->isVisible(), !e.heading.isEmpty());
            if (!e.heading.isEmpty()) QCOMPARE(heading->text(), e.heading);
            // The logged-in line is shown in every mode, so it is compared each time.
            QCOMPARE(run.find<QLabel>("LabelLoggedIn")->text(), e.loggedIn);
        };

        // Welcome
        const char* const paragraphs[] = {"LabelWelcome1", "LabelWelcome2", "LabelWelcome3", "LabelWelcome4"};
        for (const char* p : paragraphs)
            QVERIFY2(run.find<QLabel>(p)->isVisible() && !run.find<QLabel>(p)->text().isEmpty(), p);
        QVERIFY(run.find<QLabel>("LabelWelcome")->isVisible());
        QCOMPARE(run.find<QLabel>("LabelWelcome")->text(), QStringLiteral("Before you begin..."));
        QCOMPARE(run.find<QPushButton>("AdvGlowButtonBegin")->text(), QStringLiteral("Start"));
        QCOMPARE(run.find<QPushButton>("AdvGlowButtonQuickExit")->text(), QStringLiteral("Exit Kestrova"));
        // An empty heading means LabelStartMain must be hidden on the welcome page.
        check({"Welcome", {"AdvGlowButtonBegin", "AdvGlowButtonQuickExit", "AdvGlowButtonProgramOptions"}, {},
               "Nobody currently logged in"});

        // Start leaves the welcome page for the not-logged-in mode and hides the welcome
        // paragraphs.
        click(run.find<QPushButton>("AdvGlowButtonBegin"));
        QCOMPARE(run.state.consoleMode(), session::ConsoleMode::NotLoggedIn);
        QVERIFY(!run.find<QLabel>("LabelWelcome")->isVisible());
        for (const char* p : paragraphs) QVERIFY2(!run.find<QLabel>(p)->isVisible(), p);
        check({"NotLoggedIn", {"AdvGlowButtonLogin", "AdvGlowButtonExit", "AdvGlowButtonProgramOptions"},
               "Log in to get started", "Nobody currently logged in"});
        QVERIFY(run.find<QPushButton>("AdvGlowButtonLogin")->isEnabled());
        QCOMPARE(run.find<QPushButton>("AdvGlowButtonLogin")->text(), QStringLiteral("Log In"));
        QCOMPARE(run.find<QPushButton>("AdvGlowButtonExit")->text(), QStringLiteral("Exit Kestrova"));

        // A named log-in shows all module buttons and the user's name in capitals.
        run.completeLogin(true, location, "mary ann");
        QVERIFY(console->isVisible());
        check({"UserLoggedIn",
               {"AdvGlowButtonLogout", "AdvGlowButtonBodyManager", "AdvGlowButtonNutrition", "AdvGlowButtonExercise",
                "AdvGlowButtonResults", "AdvGlowButtonUtilities", "AdvGlowButtonUserDisplayPrefs",
                "AdvGlowButtonEmailUserFile", "AdvGlowButtonProgramOptions"},
               "Choose the program module you wish to work with", "Current User: MARY ANN"});
        // The caption of each button in the named user's mode.
        const std::pair<const char*, const char*> captions[] = {
            {"AdvGlowButtonLogout", "Log Out"},        {"AdvGlowButtonBodyManager", "My Body"},
            {"AdvGlowButtonNutrition", "My Nutrition"}, {"AdvGlowButtonExercise", "My Exercise"},
            {"AdvGlowButtonResults", "My History"},    {"AdvGlowButtonUtilities", "My Utilities"},
            {"AdvGlowButtonUserDisplayPrefs", "User Display Preferences"},
            {"AdvGlowButtonEmailUserFile", "Email User Files or Exchange Files"},
            {"AdvGlowButtonProgramOptions", "Program Settings"}};
        for (auto [name, caption] : captions) QCOMPARE(run.find<QPushButton>(name)->text(), QString::fromUtf8(caption));
        for (const char* d : {"LabelDescBodyManager", "LabelDescNutrition", "LabelDescExercise", "LabelDescResults",
                              "LabelDescUtilities"})
            QVERIFY2(run.find<QLabel>(d)->isVisible() && !run.find<QLabel>(d)->text().isEmpty(), d);
        // The notice for anonymous users stays hidden for a named user.
        QVERIFY(!run.find<QLabel>("LabelAnonymous")->isVisible());
        QVERIFY(run.find<QWidget>("PanelDisplayIndicators")->isVisible());
        // The exercise screen uses the same user directory screen; its closing is not the console's.
        emit console->loginScreen()->loginClosed();
        QCOMPARE(run.state.consoleMode(), session::ConsoleMode::UserLoggedIn);
        QVERIFY(run.find<QPushButton>("AdvGlowButtonLogout")->isVisible());

        // Log Out brings back exactly the not-logged-in controls.
        click(run.find<QPushButton>("AdvGlowButtonLogout"));
        check({"NotLoggedIn again", {"AdvGlowButtonLogin", "AdvGlowButtonExit", "AdvGlowButtonProgramOptions"},
               "Log in to get started", "Nobody currently logged in"});

        // An anonymous log-in shows only Log Out, Nutrition, e-mail and Program Settings, with the
        // nutrition button renamed and the indicator panel hidden.
        run.completeLogin(false, location, "");
        check({"AnonymousLoggedIn",
               {"AdvGlowButtonLogout", "AdvGlowButtonNutrition", "AdvGlowButtonEmailUserFile",
                "AdvGlowButtonProgramOptions"},
               "Open the Food Database", "Current User: Anonymous"});
        QCOMPARE(run.find<QPushButton>("AdvGlowButtonNutrition")->text(), QStringLiteral("View Food\nDatabase"));
        auto* anonymous = run.find<QLabel>("LabelAnonymous");
        QVERIFY(anonymous->isVisible());
        QCOMPARE(anonymous->text(),
                 QStringLiteral("With an anonymous log in, Kestrova functionality is limited to viewing and browsing "
                                "the main food database only. All other lifestyle management tools are user-specific "
                                "and require a (non-anonymous) user log in."));
        QVERIFY(!run.find<QLabel>("LabelDescNutrition")->isVisible());
        QVERIFY(!run.find<QWidget>("PanelDisplayIndicators")->isVisible());

        // After the log-out the nutrition button has its usual caption again, and no message was
        // shown during the whole tour.
        click(run.find<QPushButton>("AdvGlowButtonLogout"));
        QCOMPARE(run.find<QPushButton>("AdvGlowButtonNutrition")->text(), QStringLiteral("My Nutrition"));
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    void firstRunSelectsDefaultFolderAndInformsOnce() {
        Run run;
        // Kept to check that setting up the user location leaves the working directory as it was.
        const fs::path workingDirectory = fs::current_path();
        auto* console = run.start();
        click(run.find<QPushButton>("AdvGlowButtonBegin"));
        click(run.find<QPushButton>("AdvGlowButtonLogin"));

        const fs::path folder = run.home / "Kestrova" / "Users";
        // Exactly one message: the first-run information naming the default folder under the run's
        // home.
        QCOMPARE(MessageBox::shownTexts(), QStringList{firstRunText(folder)});
        QCOMPARE(MessageBox::shown().front().kind, MessageBox::Kind::Information);
        // Both program settings are written on the first "Log In": the location, and "Anonymous"
        // as the last user because none was known.
        QCOMPARE(run.ksf("UsrDir.ksf"), folder.string() + "\n");
        QCOMPARE(run.ksf("UsrLogin.ksf"), std::string("Anonymous\n"));
        QCOMPARE(run.state.userFileLocation, folder);
        QCOMPARE(fs::current_path(), workingDirectory);

        // The log-in screen opens on its options page in place of the console, which is hidden
        // meanwhile.
        auto* login = console->loginScreen();
        QVERIFY(login->isVisible());
        QVERIFY(!console->isVisible());
        QCOMPARE(login->objectName(), QStringLiteral("TFormLogin"));
        auto* options = login->findChild<QWidget*>("LogInOptions");
        QVERIFY(options && options->isVisible());
        QCOMPARE(login->findChild<QLabel*>("LabelLastUser")->text(), QStringLiteral("Last User Log In: Anonymous"));

        // Cancelling closes the log-in screen and shows the console again, still with nobody
        // logged in.
        click(login->findChild<QPushButton*>("AdvGlowButtonInitCancel"));
        QVERIFY(!login->isVisible());
        QVERIFY(console->isVisible());
        QCOMPARE(run.state.consoleMode(), session::ConsoleMode::NotLoggedIn);
        QCOMPARE(run.find<QLabel>("LabelLoggedIn")->text(), QStringLiteral("Nobody currently logged in"));
        QCOMPARE(fs::current_path(), workingDirectory);

        // The location is valid now: the next "Log In" says nothing.
        MessageBox::clearShown();
        click(run.find<QPushButton>("AdvGlowButtonLogin"));
        QVERIFY(MessageBox::shownTexts().isEmpty());
        click(login->findChild<QPushButton*>("AdvGlowButtonInitCancel"));
    }

    // A deleted location falls back to the default folder with the first-run message and forgets
    // the last user; a location without the last user's file is kept but the user becomes
    // Anonymous; only when both exist is the last user kept.
    void locationAndLastUserCases_data() {
        QTest::addColumn<bool>("locationExists");
        QTest::addColumn<QString>("lastUser");
        QTest::addColumn<bool>("userFileExists");
        QTest::addColumn<bool>("firstRunMessage");
        QTest::addColumn<QString>("expectedUser");
        QTest::newRow("location deleted") << false << "bob" << false << true << "Anonymous";
        QTest::newRow("last user file gone") << true << "bob" << false << false << "Anonymous";
        QTest::newRow("both valid") << true << "bob" << true << false << "bob";
    }
    void locationAndLastUserCases() {
        QFETCH(bool, locationExists);
        QFETCH(QString, lastUser);
        QFETCH(bool, userFileExists);
        QFETCH(bool, firstRunMessage);
        QFETCH(QString, expectedUser);
        Run run;
        const fs::path location = run.root / "chosen users";
        if (locationExists) fs::create_directories(location);
        // The last user's file is made only for the row that wants it.
        if (userFileExists) QVERIFY(!run.makeUser(location, lastUser.toStdString()).empty());
        // The two settings a previous run would have left behind.
        put(run.program / "UsrDir.ksf", location.string() + "\n");
        put(run.program / "UsrLogin.ksf", lastUser.toStdString() + "\n");
        const fs::path workingDirectory = fs::current_path();
        auto* console = run.start();
        click(run.find<QPushButton>("AdvGlowButtonBegin"));
        click(run.find<QPushButton>("AdvGlowButtonLogin"));

        // The default folder when the first-run message is expected, the chosen one otherwise.
        const fs::path expectedLocation = firstRunMessage ? run.home / "Kestrova" / "Users" : location;
        if (firstRunMessage)
            QCOMPARE(MessageBox::shownTexts(), QStringList{firstRunText(expectedLocation)});
        else
            QVERIFY(MessageBox::shownTexts().isEmpty());
        QCOMPARE(run.ksf("UsrDir.ksf"), expectedLocation.string() + "\n");
        QCOMPARE(run.ksf("UsrLogin.ksf"), expectedUser.toStdString() + "\n");
        QCOMPARE(console->loginScreen()->findChild<QLabel*>("LabelLastUser")->text(),
                 QStringLiteral("Last User Log In: ") + expectedUser);
        QCOMPARE(run.state.userFileLocation, expectedLocation);
        QCOMPARE(fs::current_path(), workingDirectory);
    }

    // An empty content stands for a missing file; the 5000 bytes of 'x' form a file that cannot be
    // opened as a database.
    void foodDatabaseUnusableIsFatal_data() {
        QTest::addColumn<QString>("content");  // empty: the file is missing
        QTest::addColumn<QString>("message");
        const QString corrupted = QStringLiteral("Food Database corrupted - \nPlease reinstall Kestrova.");
        QTest::newRow("missing") << QString() << corrupted;
        // Undecipherable: damaged, or a wrong key; the message names both.
        QTest::newRow("not a database") << QString(5000, QLatin1Char('x')) << QString::fromUtf8(session::kKeyDoesNotOpen);
    }
    void foodDatabaseUnusableIsFatal() {
        QFETCH(QString, content);
        QFETCH(QString, message);
        Run run(false);
        // Run(false) copies no database, so the file exists only when this row writes it.
        if (!content.isEmpty()) put(run.program / "FDB.db0", content.toStdString());
        auto* console = run.start();
        // Clicked inside the running event loop: the program ends by itself, not by the stop
        // that would otherwise end the loop after some seconds.
        QTimer::singleShot(0, console, [&] {
            click(run.find<QPushButton>("AdvGlowButtonBegin"));
            click(run.find<QPushButton>("AdvGlowButtonLogin"));
        });
        // If the program never ends the loop by itself, this ends it after 10 seconds with 99, and
        // the comparison below fails instead of hanging.
        QTimer stop;
        stop.setSingleShot(true);
        connect(&stop, &QTimer::timeout, [] { QApplication::exit(99); });
        stop.start(10000);
        // 0 shows the program ended the event loop itself after its error.
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(MessageBox::shownTexts(), QStringList{message});
        QCOMPARE(MessageBox::shown().front().kind, MessageBox::Kind::Error);
        QVERIFY(!console->isVisible());
        QVERIFY(!console->loginScreen()->isVisible());
        // The program stops before it writes the user location setting.
        QVERIFY(!fs::exists(run.program / "UsrDir.ksf"));
    }

    // Each row gives one setting file's content before start-up, its text afterwards, and the
    // summary label expected on the console. Out-of-range, unreadable or empty values fall back to
    // the first choice; a missing detail setting means On, while an empty or other one means Off.
    // Stored server names lose their blanks, and the empty label in that row skips the summary
    // check.
    void settingsAreNormalisedAtStartUp_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");  // "<missing>": no file
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<QString>("summaryLabel");
        QTest::addColumn<QString>("summary");
        QTest::newRow("units 2") << "UsrUnits.ksf" << "2\n" << "0\n" << "LabelUnits" << "Imperial";
        QTest::newRow("units 1") << "UsrUnits.ksf" << "1\n" << "1\n" << "LabelUnits" << "Metric";
        QTest::newRow("units missing") << "UsrUnits.ksf" << "<missing>" << "0\n" << "LabelUnits" << "Imperial";
        QTest::newRow("chol 1") << "UsrChol.ksf" << "1\n" << "1\n" << "LabelChol" << "mmol/l";
        QTest::newRow("chol junk") << "UsrChol.ksf" << "mmol\n" << "0\n" << "LabelChol" << "mg/dl";
        QTest::newRow("paper 1") << "UsrPpr.ksf" << "1\n" << "1\n" << "LabelPaper" << "A4";
        QTest::newRow("paper empty") << "UsrPpr.ksf" << "" << "0\n" << "LabelPaper" << "Letter";
        QTest::newRow("detail missing") << "UsrDet.ksf" << "<missing>" << "On\n" << "LabelUserDetail" << "On";
        QTest::newRow("detail empty") << "UsrDet.ksf" << "" << "Off\n" << "LabelUserDetail" << "Off";
        QTest::newRow("detail other") << "UsrDet.ksf" << "yes\n" << "Off\n" << "LabelUserDetail" << "Off";
        QTest::newRow("smtp blanks") << "UsrSMTP.ksf" << "  mail.example.org  \n" << "mail.example.org\n" << "" << "";
    }
    void settingsAreNormalisedAtStartUp() {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QString, rewritten);
        QFETCH(QString, summaryLabel);
        QFETCH(QString, summary);
        Run run;
        // "<missing>" means the file is not written at all before start-up.
        if (content != "<missing>") put(run.program / file.toStdString(), content.toStdString());
        run.start();
        // Start-up itself rewrites the file, before any panel is opened.
        QCOMPARE(QString::fromStdString(run.ksf(file.toLatin1().constData())), rewritten);
        if (!summaryLabel.isEmpty()) QCOMPARE(run.find<QLabel>(summaryLabel.toLatin1().constData())->text(), summary);
        // Every program settings file exists afterwards.
        for (const char* f : {"UsrDet.ksf", "UsrPpr.ksf", "UsrUnits.ksf", "UsrChol.ksf", "UsrWin.ksf", "UsrSMTP.ksf",
                              "UsrEMF.ksf", "UsrEMT.ksf"})
            QVERIFY2(fs::exists(run.program / f), f);
    }

    // Every change on the program settings panel is written to its file and shown in the console
    // summary at the moment of the click, without waiting for Accept.
    void programSettingsPanelWritesAtOnce() {
        Run run;
        run.start();
        click(run.find<QPushButton>("AdvGlowButtonBegin"));
        click(run.find<QPushButton>("AdvGlowButtonProgramOptions"));
        FIND(panel, QWidget, run, "PanelProgramSettings");
        QVERIFY(panel->isVisible());
        // While the panel is open, the console buttons that would leave it are disabled.
        QVERIFY(!run.find<QPushButton>("AdvGlowButtonLogin")->isEnabled());
        QVERIFY(!run.find<QPushButton>("AdvGlowButtonProgramOptions")->isEnabled());

        // The titles hold "&&" because a single "&" in a group box title marks a shortcut; "&&" is
        // shown as one ampersand.
        const std::tuple<const char*, const char*> groups[] = {
            {"RadioGroupUnits", "Select Imperial or Metric Units"},
            {"RadioGroupChol", "Select Serum Cholesterol && Blood Glucose Units"},
            {"RadioGroupPaperSize", "Select Printing Paper size"}};
        for (auto [name, title] : groups) QCOMPARE(run.find<QGroupBox>(name)->title(), QString::fromUtf8(title));
        auto items = [&](const char* group) {
            QStringList texts;
            // The radio texts in the order findChildren returns the buttons.
            for (auto* r : run.find<QGroupBox>(group)->findChildren<QRadioButton*>()) texts << r->text();
            return texts;
        };
        QCOMPARE(items("RadioGroupUnits"), (QStringList{"Imperial:   Calories, Pounds, Inches",
                                                        "Metric:     KiloJoules, Kilograms, Centimeters"}));
        QCOMPARE(items("RadioGroupChol"),
                 (QStringList{"Milligram per deciliter (mg/dl)", "Millimole per liter (mmol/l)"}));
        QCOMPARE(items("RadioGroupPaperSize"), (QStringList{"Letter", "A4"}));
        FIND(detail, QCheckBox, run, "CheckBoxUserDetail");
        QCOMPARE(detail->text(), QStringLiteral("Display User Profile at Log In"));
        QVERIFY(detail->isChecked());
        QVERIFY(run.find<QRadioButton>("RadioButtonImperial")->isChecked());

        struct Step {
            const char* control;
            const char* file;
            const char* written;
            const char* label;
            const char* summary;
        };
        // Each click must write its file and update its summary line at once. The last two steps
        // switch units and detail back, so afterwards only the cholesterol and paper choices
        // remain changed.
        const Step steps[] = {
            {"RadioButtonMetric", "UsrUnits.ksf", "1\n", "LabelUnits", "Metric"},
            {"RadioButtonMmolL", "UsrChol.ksf", "1\n", "LabelChol", "mmol/l"},
            {"RadioButtonA4", "UsrPpr.ksf", "1\n", "LabelPaper", "A4"},
            {"CheckBoxUserDetail", "UsrDet.ksf", "Off\n", "LabelUserDetail", "Off"},
            {"RadioButtonImperial", "UsrUnits.ksf", "0\n", "LabelUnits", "Imperial"},
            {"CheckBoxUserDetail", "UsrDet.ksf", "On\n", "LabelUserDetail", "On"},
        };
        for (const Step& s : steps) {
            click(run.find<QWidget>(s.control));
            QCOMPARE(run.ksf(s.file), std::string(s.written));
            QCOMPARE(run.find<QLabel>(s.label)->text(), QString::fromUtf8(s.summary));
        }
        QVERIFY(run.state.settings.cholMmol && run.state.settings.paperA4 && !run.state.settings.metric);

        // Accept closes the panel and enables the console's buttons again.
        click(run.find<QPushButton>("AdvGlowButtonAcceptSettings"));
        QVERIFY(!panel->isVisible());
        QVERIFY(run.find<QPushButton>("AdvGlowButtonLogin")->isEnabled());
    }

    // Checks that logging out compacts a named user's file in place, leaves every other file
    // alone, and does nothing to any file after an anonymous session.
    void logOutCompactsNamedUserOnly() {
        Run run;
        const fs::path workingDirectory = fs::current_path();
        run.start();
        click(run.find<QPushButton>("AdvGlowButtonBegin"));
        const fs::path location = run.root / "users";
        fs::create_directories(location);
        const fs::path file = run.makeUser(location, "bob");
        // Gives the file free space, so that a compaction shows as a smaller size.
        addSlack(file);
        // A user whose name starts like a temporary file is a user like any other.
        const std::string other = slurp(run.makeUser(location, "Tmpbob"));

        // Anonymous: nothing is touched.
        const std::string before = slurp(file);
        // After an anonymous session the log-out leaves bob's file byte for byte as it was.
        run.completeLogin(false, location, "");
        click(run.find<QPushButton>("AdvGlowButtonLogout"));
        QCOMPARE(slurp(file), before);

        // Named: the file is compacted in place; nothing else in the folder changes.
        run.completeLogin(true, location, "bob");
        // bob's own log-out compacts his file without showing any message.
        click(run.find<QPushButton>("AdvGlowButtonLogout"));
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QCOMPARE(slurp(location / "Tmpbob.kvu"), other);
        // Exactly two entries remain, the two user files, so compaction left no extra copy in the
        // folder.
        QCOMPARE(std::distance(fs::directory_iterator(location), fs::directory_iterator()), 2);
        QVERIFY(fs::file_size(file) < before.size());
        QCOMPARE(storedPref(file, "Display_Measure"), 0);  // still a readable user file
        QCOMPARE(run.state.consoleMode(), session::ConsoleMode::NotLoggedIn);
        // The log-out also forgets the user in the state, not only on the screen.
        QVERIFY(!run.state.loggedIn() && !run.state.user);
        QCOMPARE(run.find<QLabel>("LabelLoggedIn")->text(), QStringLiteral("Nobody currently logged in"));
        QVERIFY(!run.find<QPushButton>("AdvGlowButtonUserDisplayPrefs")->isVisible());
        QVERIFY(!run.find<QPushButton>("AdvGlowButtonEmailUserFile")->isVisible());
        // The compaction leaves the working directory unchanged.
        QCOMPARE(fs::current_path(), workingDirectory);
    }

    void compactionFailureWarnsAndKeepsOriginal() {
        // Checks that a compaction which cannot be done warns once, keeps the file as it was and
        // still logs the user out.
        Run run;
        run.start();
        const fs::path location = run.root / "users";
        fs::create_directories(location);
        addSlack(run.makeUser(location, "bob"));  // a file with something to compact
        run.completeLogin(true, location, "bob");
        // The folder moves away while the user works: no compacted copy can be made beside
        // the file, which stays as it was where it is now.
        const fs::path moved = run.root / "moved";
        // The whole folder is renamed while bob is logged in.
        fs::rename(location, moved);
        const fs::path file = moved / "bob.kvu";
        const std::string before = slurp(file);
        click(run.find<QPushButton>("AdvGlowButtonLogout"));
        // One warning with this exact text, shown on the log-out.
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Automatic database compaction\ncould not be performed.")});
        QCOMPARE(MessageBox::shown().front().kind, MessageBox::Kind::Warning);
        QCOMPARE(slurp(file), before);
        // The log-out still completes despite the failed compaction.
        QCOMPARE(run.state.consoleMode(), session::ConsoleMode::NotLoggedIn);
        QVERIFY(run.find<QPushButton>("AdvGlowButtonLogin")->isVisible());
    }

    // A log-out that compacts shows how far it is, over the console, and takes the panel down
    // when done; one with nothing to give back copies nothing and shows nothing.
    void logOutShowsTheCompactionsProgress() {
        // The same panel and bar serve both users below, so they are looked up once.
        Run run;
        run.start();
        const fs::path location = run.root / "users";
        fs::create_directories(location);
        FIND(panel, QFrame, run, "PanelCompaction");
        FIND(bar, QProgressBar, run, "ProgressBarCompaction");
        // bob's file has free space and must show progress; ann's has none and must show nothing.
        for (const bool slack : {true, false}) {
            const std::string name = slack ? "bob" : "ann";
            const fs::path file = run.makeUser(location, name);
            if (slack) addSlack(file);
            run.completeLogin(true, location, name);
            QList<int> values;
            bool visibleThroughout = true;
            // Records each value the bar takes and whether the panel was visible at every one of
            // them; at 100 it saves a picture of the panel for KESTROVA_KEEP_SHOTS.
            const auto watch = connect(bar, &QProgressBar::valueChanged, this, [&](int v) {
                values << v;
                visibleThroughout = visibleThroughout && panel->isVisible();
                if (v == 100 && slack) panel->grab().save(QString::fromStdString((run.root / "compaction.png").string()));
            });
            click(run.find<QPushButton>("AdvGlowButtonLogout"));
            // The lambda refers to locals of this loop pass; without the disconnect it would go on
            // writing to them after they were destroyed.
            disconnect(watch);
            QVERIFY(MessageBox::shownTexts().isEmpty());
            QVERIFY(!panel->isVisible());
            QCOMPARE(run.state.consoleMode(), session::ConsoleMode::NotLoggedIn);
            if (!slack) {
                QVERIFY2(values.isEmpty(), "nothing to compact, nothing to show");
                continue;
            }
            // At least a start and an end value: the bar goes from 0 to 100 without going back.
            QVERIFY(values.size() >= 2);
            QCOMPARE(values.front(), 0);
            QCOMPARE(values.back(), 100);
            QVERIFY(std::is_sorted(values.begin(), values.end()));
            QVERIFY(visibleThroughout);
            // Copies the picture out only when that environment variable names a folder.
            if (const char* keep = std::getenv("KESTROVA_KEEP_SHOTS"))
                fs::copy_file(run.root / "compaction.png", fs::path(keep) / "compaction.png",
                              fs::copy_options::overwrite_existing);
        }
    }

    // The log-out's work runs off the console's thread. Held up by another reader of the file
    // (its compaction waits for the engine's lock), the console goes on with its events and
    // repaints, while the file stays with the work; no press reaches the console meanwhile,
    // and a close of it waits until the file is compacted and closed.
    void logOutAnswersWhileItWorksAndACloseWaits() {
        // The steps below run inside the Log Out click, whose work is held up by the reader below
        // until the timer's callback releases it.
        Run run;
        auto* console = run.start();
        const fs::path location = run.root / "users";
        fs::create_directories(location);
        const fs::path file = run.makeUser(location, "bob");
        addSlack(file);
        run.completeLogin(true, location, "bob");
        const auto before = fs::file_size(file);
        // The reader's read transaction begins with the step below and lasts until the COMMIT in
        // the callback; until then the log-out's work cannot finish.
        auto reader = store::Database::open(file, store::OpenMode::ReadOnly);
        reader.executeScript("BEGIN");
        reader.prepare("SELECT count(*) FROM UserPersonalInfo").step();

        int paints = 0;
        // Counts the console's paint events into `paints`, so a repaint during the work can be
        // seen.
        test::EventCounter painted(console, QEvent::Paint, paints);
        auto* history = run.find<QPushButton>("AdvGlowButtonResults");
        bool ran = false, repainted = false, fileWithTheWork = false, pressed = false, openAfterClose = false;
        // Nothing else runs the event loop, so this timer can only fire while the Log Out click
        // below is still being handled, that is, while the work waits for the reader.
        QTimer::singleShot(50, console, [&] {
            const int at = paints;
            console->update();
            // Waits up to 5 seconds for a paint after the update request, then runs the checks,
            // still during the work.
            test::whenTrue(console, 5000, [&, at] { return paints > at; }, [&, at] {
                ran = true;
                repainted = paints > at;
                // While the work holds the file, opening it elsewhere throws UserFileInUse.
                try {
                    store::UserFile::open(file);
                } catch (const store::UserFileInUse&) {
                    fileWithTheWork = true;
                }
                // A module opened now would find nobody logged in: the press goes nowhere.
                click(history);
                // A press that opened a module would hide the console and disable its button, as
                // moduleButtonIsDisabledWhileItsScreenIsOpen shows; the button still enabled with
                // the console still visible means the press went nowhere.
                pressed = !history->isEnabled() || !console->isVisible();
                // The close is asked for during the work; the console must still be visible right
                // after it.
                console->close();
                openAfterClose = console->isVisible();
                // Ends the reader's transaction, so the compaction can take the lock and finish.
                reader.executeScript("COMMIT");
            });
        });
        // Returns only once the log-out's work, the callback above and the delayed close have all
        // run.
        click(run.find<QPushButton>("AdvGlowButtonLogout"));
        QVERIFY(ran);
        QVERIFY(repainted);
        QVERIFY(fileWithTheWork);
        QVERIFY(!pressed);
        QVERIFY(openAfterClose);
        QVERIFY2(MessageBox::shownTexts().isEmpty(), qPrintable(MessageBox::shownTexts().join('|')));
        QVERIFY(!console->isVisible());  // closed once the work had ended
        QVERIFY(fs::file_size(file) < before);
        // After the log-out the file opens again, so it is neither still held nor damaged.
        QVERIFY(store::UserFile::open(file).isOpen());
    }

    // Each box on the display preferences panel writes the logged-in user's file at once and
    // updates its indicator on the console; other users' files keep their values.
    void displayPreferencesPanel() {
        Run run;
        run.start();
        const fs::path location = run.root / "users";
        fs::create_directories(location);
        const fs::path bob = run.makeUser(location, "bob");
        const fs::path ann = run.makeUser(location, "ann");
        run.completeLogin(true, location, "bob");
        click(run.find<QPushButton>("AdvGlowButtonUserDisplayPrefs"));
        FIND(panel, QWidget, run, "PanelDisplayPrefs");
        QVERIFY(panel->isVisible());
        QVERIFY(!run.find<QPushButton>("AdvGlowButtonLogout")->isEnabled());
        // All six preferences start switched on, with macro and micro nutrients shown.
        QVERIFY(run.find<QRadioButton>("RadioButtonMacroMicro")->isChecked());

        struct Step {
            const char* control;
            const char* field;
            int stored;
            const char* indicator;
            const char* text;
        };
        // A stored 1 shows as "Off" and 0 as "On". Each step is checked against bob's file and
        // against ann's, which must stay 0. The last two steps switch Measure and Nutri back on.
        const Step steps[] = {
            {"CheckBoxDisplayMeasures", "Display_Measure", 1, "LabelDisplayMeasure", "Off"},
            {"CheckBoxDisplayCardio", "Display_Cardio", 1, "LabelDisplayCardio", "Off"},
            {"CheckBoxDisplayChol", "Display_Chol", 1, "LabelDisplayChol", "Off"},
            {"CheckBoxDisplayGluc", "Display_Gluc", 1, "LabelDisplayGluc", "Off"},
            {"CheckBoxDisplayFitness", "Display_Fitness", 1, "LabelDisplayFitness", "Off"},
            {"RadioButtonMacroOnly", "Display_Nutri", 1, "LabelDisplayNutri", "Off"},
            {"CheckBoxDisplayMeasures", "Display_Measure", 0, "LabelDisplayMeasure", "On"},
            {"RadioButtonMacroMicro", "Display_Nutri", 0, "LabelDisplayNutri", "On"},
        };
        for (const Step& s : steps) {
            click(run.find<QWidget>(s.control));
            QCOMPARE(storedPref(bob, s.field), s.stored);
            QCOMPARE(storedPref(ann, s.field), 0);
            QCOMPARE(run.find<QLabel>(s.indicator)->text(), QString::fromUtf8(s.text));
            // Its mark is green for "On" and red for "Off".
            auto* mark = run.find<QLabel>(QString::fromLatin1(s.indicator).replace("Label", "Shape").toLatin1().constData());
            // The mark's name is the indicator's with "Label" replaced by "Shape", e.g.
            // LabelDisplayMeasure becomes ShapeDisplayMeasure.
            QVERIFY(mark);
            const QColor c = mark->grab().toImage().pixelColor(mark->rect().center());
            // One channel must exceed the other by more than 60 at the mark's centre, so a blend
            // of both colours fails.
            QVERIFY2(s.stored == 0 ? c.green() > c.red() + 60 : c.red() > c.green() + 60, s.indicator);
        }
        // The user's preferences held in memory agree with the file: four are off, Measure and
        // Nutri are back on.
        QCOMPARE(run.state.user->display(), (users::DisplayPrefs{{0, 0, 1, 1, 1, 1}}));
        QVERIFY(MessageBox::shownTexts().isEmpty());

        // A damaged file: the error, and the box and indicator keep the current value.
        store::Database::open(bob).executeScript("DROP TABLE UserPersonalInfo");
        // The user file has lost its table, so the next write to it fails.
        FIND(measures, QCheckBox, run, "CheckBoxDisplayMeasures");
        click(measures);
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{QStringLiteral("Could not change the setting - \nThe user file may be corrupted.")});
        QCOMPARE(MessageBox::shown().front().kind, MessageBox::Kind::Error);
        // On a failed write the box goes back to checked, and both the state and the indicator
        // keep "On".
        QVERIFY(measures->isChecked());
        QCOMPARE(run.state.user->display()[users::DisplayPref::Measure], 0);
        QCOMPARE(run.find<QLabel>("LabelDisplayMeasure")->text(), QStringLiteral("On"));

        // Accept closes the panel and enables Log Out again.
        click(run.find<QPushButton>("AdvGlowButtonAcceptPrefs"));
        QVERIFY(!panel->isVisible());
        QVERIFY(run.find<QPushButton>("AdvGlowButtonLogout")->isEnabled());
    }

    // While a module's screen is open, the console is hidden and the button that opened it is
    // disabled; closing the screen restores both.
    void moduleButtonIsDisabledWhileItsScreenIsOpen() {
        Run run;
        auto* console = run.start();
        const fs::path location = run.root / "users";
        fs::create_directories(location);
        QVERIFY(!run.makeUser(location, "bob").empty());
        run.completeLogin(true, location, "bob");
        auto* body = run.find<QPushButton>("AdvGlowButtonBodyManager");
        click(body);
        QDialog* screen = nullptr;
        // The last visible dialog among the top-level windows is taken as the module screen.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) screen = d;
        QVERIFY2(screen, "no module screen is shown");
        QVERIFY(!console->isVisible());
        QVERIFY(!body->isEnabled());
        // The screen is closed the way Cancel would close it; the console reappears through the
        // event loop, hence the retried check.
        screen->reject();
        QTRY_VERIFY(console->isVisible());
        QVERIFY(body->isEnabled());
        QCOMPARE(run.state.consoleMode(), session::ConsoleMode::UserLoggedIn);
    }

    // Runs the text-fitting check in every console mode and on both panels, with the heading and
    // the module descriptions held to one line.
    void consoleTextsAreNotCut() {
        Run run;
        auto* console = run.start();
        QVERIFY(QTest::qWaitForWindowExposed(console));
        const fs::path location = run.root / "users";
        fs::create_directories(location);
        QVERIFY(!run.makeUser(location, "mary ann").empty());
        // The heading and the module descriptions are one line each.
        const QStringList oneLine{"LabelStartMain",    "LabelDescBodyManager", "LabelDescNutrition",
                                  "LabelDescExercise", "LabelDescResults",     "LabelDescUtilities"};
        auto check = [&](const char* what) {
            // Pending layout and show events are processed first, so the sizes checked are the
            // final ones.
            QApplication::processEvents();
            const QStringList cut = cutTexts(console, oneLine);
            QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(what, cut.join(" | "))));
        };
        check("Welcome");
        click(run.find<QPushButton>("AdvGlowButtonProgramOptions"));
        check("program settings panel");
        // The settings panel is closed before Start, since the console's buttons stay disabled
        // while it is open.
        click(run.find<QPushButton>("AdvGlowButtonAcceptSettings"));
        click(run.find<QPushButton>("AdvGlowButtonBegin"));
        check("NotLoggedIn");
        run.completeLogin(true, location, "mary ann");
        check("UserLoggedIn");
        click(run.find<QPushButton>("AdvGlowButtonUserDisplayPrefs"));
        check("display preferences panel");
        click(run.find<QPushButton>("AdvGlowButtonAcceptPrefs"));
        click(run.find<QPushButton>("AdvGlowButtonLogout"));
        run.completeLogin(false, location, "");
        check("AnonymousLoggedIn");
    }

    void windowSettingFollowsTheConsole() {
        // The window setting file follows each change of the console between maximised and normal,
        // and a later run opens maximised when the file says 1.
        Run run;
        auto* console = run.start();
        QVERIFY(QTest::qWaitForWindowExposed(console));
        // The window starts normal, and the file says so.
        QCOMPARE(run.ksf("UsrWin.ksf"), std::string("0\n"));
        console->showMaximized();
        // The file is written when the window's state changes, which happens through the event
        // loop, so the check is retried.
        QTRY_COMPARE(run.ksf("UsrWin.ksf"), std::string("1\n"));
        QVERIFY(run.state.settings.maximised);
        console->showNormal();
        QTRY_COMPARE(run.ksf("UsrWin.ksf"), std::string("0\n"));

        // The next run opens maximised.
        Run again;
        // A second, independent run whose setting file asks for a maximised window.
        put(again.program / "UsrWin.ksf", "1\n");
        auto* second = again.start();
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QVERIFY(second->isMaximized());
    }

    void linksLightUpUnderTheMouse() {
        // Under the mouse every label turns bold, with its style sheet colour; only the real links
        // are underlined. LabelKestrova and LabelTM are marked as another kind of label.
        Run run;
        run.start();
        const std::pair<const char*, const char*> links[] = {{"LabelInfo", "User Guide"},
                                                             {"LabelFAQ", "Frequently Asked Questions"},
                                                             {"LabelDisclaimer", "License and Disclaimer"},
                                                             {"LabelUpdate", "Check for Updates"},
                                                             {"LabelKestrova", "Nutrition && Fitness Organizer"},
                                                             {"LabelTM", "®"}};
        for (auto [name, text] : links) {
            auto* l = run.find<gui::LinkLabel>(name);
            QVERIFY2(l, name);
            QCOMPARE(l->text(), QString::fromUtf8(text));
            // Only the real links are bold while the mouse is away.
            const bool link = l->kind() == gui::LinkLabel::Kind::Link;
            QCOMPARE(link, QByteArray(name) != "LabelKestrova" && QByteArray(name) != "LabelTM");
            QVERIFY(link ? l->font().bold() : !l->font().bold());
            // Enter and leave events are sent directly, so no real mouse pointer is needed.
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QApplication::sendEvent(l, &enter);
            QVERIFY(l->isHovered());
            QVERIFY(l->font().bold());
            QCOMPARE(l->font().underline(), link);
            QVERIFY(l->styleSheet().contains(link ? "#d3202e" : "#7ee08f"));
            // Leaving takes the hover and the underline away again.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(l, &leave);
            QVERIFY(!l->isHovered());
            QVERIFY(!l->font().underline());
        }
    }

    void splashStaysForItsMinimumTime() {
        // Made with a minimum time of 300 ms; the default of 3000 ms is checked at the end.
        session::AppState state;
        gui::FormSplash splash(state, 300);
        splash.show();
        QCOMPARE(splash.size(), QSize(450, 338));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        auto* timer = splash.findChild<QTimer*>("TimerSplash");
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 300);
        QElapsedTimer shown;
        shown.start();
        QSignalSpy said(&splash, &gui::FormSplash::minimumShown);
        QVERIFY(!splash.canClose());
        // Up to 2 seconds are allowed for the minimum time to pass, and the check below makes sure
        // it did not pass too early.
        QTRY_VERIFY_WITH_TIMEOUT(splash.canClose(), 2000);
        QVERIFY2(shown.elapsed() >= 300, "the splash may close only after its minimum time");
        // It says so once, when it may close: start-up shows the console then, without waiting.
        QTRY_COMPARE(said.count(), 1);
        // The splash stays closable, with its timer stopped and no close hint, since this is
        // start-up and not the about box.
        QVERIFY(splash.canClose());
        QVERIFY(!timer->isActive());
        QVERIFY(!splash.findChild<QLabel*>("LabelCloseHint")->isVisible());
        QCOMPARE(splash.findChild<QLabel*>("LabelVersion")->text(), QStringLiteral("6.05"));
        QCOMPARE(splash.findChild<QLabel*>("LabelEdition")->text(), QStringLiteral("United States Edition"));
        QVERIFY(!splash.findChild<QLabel*>("ImageFlag")->pixmap().isNull());
        // A splash made without a minimum time gets the 3000 ms default.
        QCOMPARE(gui::FormSplash(state).findChild<QTimer*>("TimerSplash")->interval(), 3000);
    }

    // The minimum counts from the first frame: a start-up busy between making the splash and
    // painting it does not shorten the time it is seen.
    void splashMinimumCountsFromItsFirstFrame() {
        // The splash is made, then the test sleeps before showing it; the time from its first
        // painted frame to minimumShown must still be the full 300 ms.
        session::AppState state;
        gui::FormSplash splash(state, 300);
        // Notes the time of the first paint and lets every event through unchanged.
        struct FirstPaint : QObject {
            QElapsedTimer since;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint && !since.isValid()) since.start();
                return false;
            }
        } firstPaint;
        splash.installEventFilter(&firstPaint);
        qint64 seenFor = -1;
        // seenFor becomes the time since the first paint at the moment minimumShown is emitted, or
        // 0 when nothing was painted yet.
        connect(&splash, &gui::FormSplash::minimumShown, this,
                [&] { seenFor = firstPaint.since.isValid() ? firstPaint.since.elapsed() : 0; });
        // If the minimum counted from the splash's creation, these 150 ms would be lost and
        // seenFor would come out near 150.
        QTest::qSleep(150);
        splash.show();
        QTRY_VERIFY_WITH_TIMEOUT(seenFor >= 0, 2000);
        QVERIFY2(seenFor >= 300, qPrintable(QStringLiteral("on screen for %1 ms only").arg(seenFor)));
        QVERIFY(splash.canClose());
    }

    void registeredMarkShowsTheSplashAsAboutBox() {
        // Clicking the registered mark opens the splash as an about box that may close at once and
        // says how to close it; a click closes it.
        Run run;
        auto* console = run.start();
        click(run.find<QLabel>("LabelTM"));
        auto* about = console->findChild<gui::FormSplash*>("TFormSplash");
        QVERIFY(about && about->isVisible());
        QVERIFY(about->canClose());
        QVERIFY(about->findChild<QLabel*>("LabelCloseHint")->isVisible());
        click(about);
        // The about box leaves the console's children only after events run, so the check is
        // retried.
        QTRY_VERIFY(console->findChild<gui::FormSplash*>("TFormSplash") == nullptr);
    }

    void exitClosesTheConsole() {
        // Both Exit buttons close the console: the one on the welcome page and the one shown when
        // nobody is logged in.
        Run run;
        auto* console = run.start();
        click(run.find<QPushButton>("AdvGlowButtonQuickExit"));
        QVERIFY(!console->isVisible());
        Run other;
        auto* second = other.start();
        click(other.find<QPushButton>("AdvGlowButtonBegin"));
        click(other.find<QPushButton>("AdvGlowButtonExit"));
        QVERIFY(!second->isVisible());
    }

    void closingTheConsoleEndsTheProgramWithoutCompaction_data() {
        // Each row gives the console mode to reach and how the console is closed.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("how");  // a button's name, or "close box"
        QTest::newRow("Exit Kestrova on the welcome page") << "Welcome" << "AdvGlowButtonQuickExit";
        QTest::newRow("Exit Kestrova, nobody logged in") << "NotLoggedIn" << "AdvGlowButtonExit";
        QTest::newRow("close box, named user logged in") << "UserLoggedIn" << "close box";
    }
    void closingTheConsoleEndsTheProgramWithoutCompaction() {
        QFETCH(QString, mode);
        QFETCH(QString, how);
        Run run;
        auto* console = run.start();
        const fs::path location = run.root / "users";
        fs::create_directories(location);
        const fs::path file = run.makeUser(location, "bob");
        addSlack(file);
        // Every mode but the welcome page is reached through Start.
        if (mode != "Welcome") click(run.find<QPushButton>("AdvGlowButtonBegin"));
        if (mode == "UserLoggedIn") run.completeLogin(true, location, "bob");
        // bob's file has free space, so any compaction on closing would change these bytes.
        const std::string before = slurp(file);

        // Closed from inside the running event loop, so the program's own quit ends exec; the stop
        // timer covers the case where it never does.
        QTimer::singleShot(0, console, [&] {
            if (how == "close box")
                console->close();
            else
                click(run.find<QPushButton>(how.toLatin1().constData()));
        });
        QTimer stop;
        stop.setSingleShot(true);
        connect(&stop, &QTimer::timeout, [] { QApplication::exit(99); });
        stop.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!console->isVisible());
        // Closing the console never compacts, even with a named user logged in.
        QCOMPARE(slurp(file), before);
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    void applicationTitleAndWheelStep() {
        // Sets the application's name, version, desktop file name and window icon for this
        // process, as the program does on start.
        gui::configureApplication();
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Kestrova"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral("6.05"));
        // The windows belong to the installed desktop entry, and carry an icon also without it.
        QVERIFY(QFile::exists(QStringLiteral(KESTROVA_SOURCE_DIR "/packaging/") + QGuiApplication::desktopFileName() +
                              QStringLiteral(".desktop")));
        QVERIFY(!QApplication::windowIcon().isNull());

        // One row per wheel notch in lists and grids, in both directions.
        QListWidget list;
        // Enough rows that both views can scroll a few rows in both directions.
        for (int i = 0; i < 100; ++i) list.addItem(QStringLiteral("Food %1").arg(i));
        QTableWidget grid(100, 3);
        for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(&list), static_cast<QAbstractItemView*>(&grid)}) {
            view->resize(300, 200);
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view));
            auto* bar = view->verticalScrollBar();
            bar->setValue(10);
            // A delta of 120 is one notch; negative deltas scroll down. From row 10: one notch
            // down gives 11, another 12, one up 11, two notches down at once 13.
            struct Notch { int delta; int expected; };
            for (const Notch& n : {Notch{-120, 11}, Notch{-120, 12}, Notch{120, 11}, Notch{-240, 13}}) {
                const QPointF at = view->viewport()->rect().center();
                // A wheel event with the angle delta only, sent to the viewport where a real
                // wheel's events arrive.
                QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, n.delta), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(view->viewport(), &wheel);
                QCOMPARE(bar->value(), n.expected);
            }
        }
    }

    // A user file opened from the file manager: the log-in page lists its folder's users with it
    // chosen, without the first-run message; one press logs it in.
    void aUserFileGivenAtStartIsChosenOnTheLogInPage() {
        // Opening a user file from the file manager switches the location to that file's folder
        // and chooses its user on the log-in page.
        Run run;
        auto* console = run.start();
        // Switched off so that the log-in below goes straight back to the console without showing
        // a profile.
        run.state.settings.profileAtLogin = false;
        const fs::path elsewhere = run.root / "Shared Users";
        fs::create_directories(elsewhere);
        QVERIFY(!run.makeUser(elsewhere, "amy").empty());
        QVERIFY(!run.makeUser(elsewhere, "Zed").empty());
        std::string error;
        // Turns the path into an opened file, or fills `error` and returns nothing.
        const auto opened = session::openedFile((elsewhere / "Zed.kvu").string(), error);
        QVERIFY2(opened, error.c_str());
        MessageBox::clearShown();
        console->openAtStart(*opened);

        auto* login = console->loginScreen();
        QVERIFY(login->isVisible());
        QVERIFY(!console->isVisible());
        // The log-in opens on the page that picks a user, not on its options page.
        QCOMPARE(login->currentPage(), QStringLiteral("PickUser"));
        auto* users = login->findChild<QComboBox*>("ComboBoxUserList");
        QVERIFY(users);
        // Both users of the file's folder are listed, with the opened one chosen.
        QCOMPARE(users->count(), 2);
        QCOMPARE(users->currentText(), QStringLiteral("Zed"));
        QCOMPARE(login->findChild<QLabel*>("LabelLoginLocationPath")->text(),
                 "Location of user files: \n" + QString::fromStdString(elsewhere.string()));
        // The location and last user settings are rewritten to the opened file's folder and user
        // before any log-in.
        QCOMPARE(run.ksf("UsrDir.ksf"), elsewhere.string() + "\n");
        QCOMPARE(run.ksf("UsrLogin.ksf"), std::string("Zed\n"));
        QVERIFY(MessageBox::shownTexts().isEmpty());
        test::screenshot(login, "opened_user_file");

        // One press logs the chosen user in; the console returns through the event loop.
        click(login->findChild<QPushButton*>("AdvGlowButtonLoginSelectedUser"));
        QTRY_VERIFY(console->isVisible());
        QVERIFY(run.state.user);
        QCOMPARE(run.state.consoleMode(), session::ConsoleMode::UserLoggedIn);
        QCOMPARE(run.find<QLabel>("LabelLoggedIn")->text(), QStringLiteral("Current User: ZED"));
    }

    // An exchange file opened from the file manager: after the log-in, the import view of each
    // kind it holds opens with the file picked (programs on the exercise screen, then recipes on
    // the nutrition screen), the file copied into the user's location for it.
    void anExchangeFileGivenAtStartOpensItsImportViewsAfterTheLogIn() {
        // An exchange file opened at start waits for the log-in, then opens each import view it
        // needs in turn.
        Run run;
        auto* console = run.start();
        run.state.settings.profileAtLogin = false;
        const fs::path location = run.root / "users", downloads = run.root / "Downloads";
        fs::create_directories(location);
        fs::create_directories(downloads);
        QVERIFY(!run.makeUser(location, "amy").empty());
        // The coach's file lies outside the user location; it only supplies the items written to
        // the exchange file.
        const fs::path coach = run.makeUser(run.root, "coach");
        {
            // The database is closed at the end of this block, before the command-line tool reads
            // the file.
            store::Database db = store::Database::open(coach);
            test::addProgram(db, "Strength", {"Day 1 - Monday"});
            test::addRecipe(db, "Porridge", 2);
        }
        // Written twice into the same file, programs first and then recipes, so the exchange file
        // holds both kinds.
        const fs::path club = downloads / "Club.kxf";
        for (const char* kind : {"programs", "recipes"})
            QCOMPARE(test::runCli("exchange-write " + test::quoted(coach) + " " + kind + " --all " + test::quoted(club))
                         .exitCode,
                     0);
        // amy is the last user in the location, so she is chosen on the log-in page.
        test::put(run.program / "UsrDir.ksf", location.string() + "\n");
        test::put(run.program / "UsrLogin.ksf", "amy\n");
        std::string error;
        const auto opened = session::openedFile(club.string(), error);
        QVERIFY2(opened, error.c_str());
        console->openAtStart(*opened);

        // First the log-in, on its options page.
        auto* login = console->loginScreen();
        QVERIFY(login->isVisible());
        QCOMPARE(login->currentPage(), QStringLiteral("LogInOptions"));
        click(login->findChild<QPushButton*>("AdvGlowButtonLoginExistingUser"));
        QCOMPARE(login->findChild<QComboBox*>("ComboBoxUserList")->currentText(), QStringLiteral("amy"));
        click(login->findChild<QPushButton*>("AdvGlowButtonLoginSelectedUser"));

        struct Step {
            const char* screen;
            const char* key;   // of the import view's controls
            const char* item;  // listed from the file
            const char* close;
        };
        // The exercise screen is closed with its own button; the nutrition screen is given no
        // button here and is closed directly.
        const Step steps[] = {{"TFormBodyManager", "ActivityPlan", "Strength", "AdvGlowButtonCloseMyExercise"},
                              {"TFormNutrition", "Recipe", "Porridge", nullptr}};
        for (const Step& s : steps) {
            QDialog* screen = nullptr;
            // The screen opens after the log-in, through the event loop, so the lookup is retried
            // until it is visible.
            QTRY_VERIFY((screen = console->findChild<QDialog*>(s.screen)) && screen->isVisible());
            QVERIFY(!console->isVisible());
            const QString prefix = QStringLiteral("Import") + s.key;
            auto* view = screen->findChild<QWidget*>("Panel" + prefix);
            QVERIFY2(view && view->isVisible(), s.screen);
            auto* sources = screen->findChild<QListWidget*>("ListBox" + prefix + "Source");
            QVERIFY(sources->currentItem());
            QCOMPARE(sources->currentItem()->text(), QStringLiteral("Club"));
            auto* items = screen->findChild<QListWidget*>("ListBox" + prefix + "Items");
            QVERIFY(items);
            QCOMPARE(items->count(), 1);
            QCOMPARE(items->item(0)->text(), QString::fromLatin1(s.item));
            test::screenshot(screen, QStringLiteral("opened_exchange_file_") + s.key);
            click(screen->findChild<QPushButton*>("AdvGlowButton" + prefix + "Close"));
            QVERIFY(!view->isVisible());
            if (s.close) click(screen->findChild<QPushButton*>(s.close));
            else screen->close();
        }
        QTRY_VERIFY(console->isVisible());
        // The opened exchange file was copied into the user location unchanged.
        QCOMPARE(slurp(location / "Club.kxf"), slurp(club));
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    void commandLineOptions() {
        // Each parse either returns the options or returns nothing and fills `error`.
        struct Case {
            std::vector<std::string> args;
            bool ok;
        };
        std::string error;
        // The screenshot value is given after "=", the others as separate arguments; both forms
        // are accepted.
        auto o = gui::parseOptions({"--program-folder", "/opt/k", "--today", "2011-09-05", "--screenshot=s.png"}, error);
        QVERIFY(o);
        QCOMPARE(o->programFolder, std::string("/opt/k"));
        QVERIFY(o->today && *o->today == (base::CivilDate{2011, 9, 5}));
        QCOMPARE(o->screenshot, std::string("s.png"));
        // Refused: a date that does not exist, an option missing its value, an unknown option, and
        // a screenshot option without a file.
        const Case bad[] = {{{"--today", "2011-02-30"}, false}, {{"--today"}, false}, {{"--bogus"}, false},
                            {{"--screenshot"}, false}};
        for (const Case& c : bad) {
            error.clear();
            QVERIFY(!gui::parseOptions(c.args, error));
            QVERIFY(!error.empty());
        }
        // --help and --version each set their own flag.
        QVERIFY(gui::parseOptions({"--help"}, error)->help);
        QVERIFY(gui::parseOptions({"--version"}, error)->version);
        // One file may follow the options: a user or exchange file to open.
        QCOMPARE(gui::parseOptions({"--today", "2011-09-05", "Anna.kvu"}, error)->file, std::string("Anna.kvu"));
        QVERIFY(gui::parseOptions({}, error)->file.empty());
        error.clear();
        // More than one file after the options is refused with an error.
        QVERIFY(!gui::parseOptions({"Anna.kvu", "Club.kxf"}, error));
        QVERIFY(!error.empty());
    }

    // The home folder and the settings folder come from the platform's standard locations,
    // which follow $HOME and $XDG_CONFIG_HOME.
    void userFoldersFollowTheEnvironment() {
        // The current values are saved, and whether XDG_CONFIG_HOME was set at all, so the
        // environment is restored exactly afterwards.
        const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
        const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        struct Case {
            const char* home;
            const char* config;  // null: not set
            const char* wantConfig;
        };
        // With XDG_CONFIG_HOME set, the settings folder is "kestrova" under it; without it,
        // "kestrova" under .config in the home folder.
        const Case cases[] = {{"/srv/anna", "/srv/anna/settings", "/srv/anna/settings/kestrova"},
                              {"/srv/anna", nullptr, "/srv/anna/.config/kestrova"}};
        for (const Case& c : cases) {
            qputenv("HOME", c.home);
            if (c.config)
                qputenv("XDG_CONFIG_HOME", c.config);
            else
                qunsetenv("XDG_CONFIG_HOME");
            const gui::UserFolders f = gui::userFolders();
            QCOMPARE(f.home, fs::path(c.home));
            QCOMPARE(f.config, fs::path(c.wantConfig));
        }
        // Restores the variables, removing XDG_CONFIG_HOME again when it was not set before.
        qputenv("HOME", home);
        if (hadConfig)
            qputenv("XDG_CONFIG_HOME", config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // --help and --version answer without a display and start nothing; a bad option is refused.
    void programAnswersHelpAndVersion() {
        // The built program is started as its own process; the test is skipped when it has not
        // been built.
        const QString exe = QString::fromStdString((kBuiltProgram / "kestrova").string());
        if (!QFile::exists(exe)) QSKIP("the kestrova program has not been built");
        struct Case {
            QStringList args;
            int exitCode;
            QString stdoutHas;
            QString stderrHas;
        };
        const Case cases[] = {
            {{"--help"}, 0, "--program-folder <DIR>", ""},
            {{"-h"}, 0, "--today <YYYY-MM-DD>", ""},
            {{"--version"}, 0, "Kestrova 6.05", ""},
            {{"--bogus"}, 2, "", "kestrova: Unknown option 'bogus'."},
            {{"--today", "2011-02-30"}, 2, "", "--today expects a date YYYY-MM-DD"},
        };
        // Bad options end with exit code 2 and their message on standard error; help and version
        // end with 0 and print to standard output.
        for (const Case& c : cases) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The display settings are removed, so the program must answer without any display.
            env.remove("QT_QPA_PLATFORM");
            env.remove("DISPLAY");
            env.remove("WAYLAND_DISPLAY");
            p.setProcessEnvironment(env);
            p.start(exe, c.args);
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.exitCode(), c.exitCode);
            const QString out = QString::fromUtf8(p.readAllStandardOutput());
            const QString err = QString::fromUtf8(p.readAllStandardError());
            QVERIFY2(out.contains(c.stdoutHas), qPrintable(c.args.join(' ') + ": " + out));
            QVERIFY2(err.contains(c.stderrHas), qPrintable(c.args.join(' ') + ": " + err));
        }
    }

    void programTakesAScreenshotWithoutDisplay() {
        const QString exe = QString::fromStdString((kBuiltProgram / "kestrova").string());
        if (!QFile::exists(exe)) QSKIP("the kestrova program has not been built");
        Run run;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A desktop's screen: the window has room for its full size.
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" KESTROVA_SOURCE_DIR "/tests/support/screens/1920x1080.json");
        // The program sees the run's home, and no XDG_CONFIG_HOME, so it makes its folders inside
        // the temporary run.
        env.insert("HOME", QString::fromStdString(run.home.string()));
        env.remove("XDG_CONFIG_HOME");
        p.setProcessEnvironment(env);
        const QString shot = QString::fromStdString((run.root / "shot.png").string());
        p.start(exe, {"--program-folder", QString::fromStdString(run.program.string()), "--today", "2011-09-05",
                      "--screenshot", shot});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QImage image(shot);
        QVERIFY(!image.isNull());
        // The picture has the console's size of 950 by 680.
        QCOMPARE(image.size(), QSize(950, 680));
        QVERIFY(fs::is_directory(run.home / "Kestrova" / "Users"));
        // Starting this way also writes the program's setting files; the detail setting, absent
        // before, becomes On.
        QCOMPARE(run.ksf("UsrDet.ksf"), std::string("On\n"));
    }
};

QTEST_MAIN(ConsoleTest)
#include "console_test.moc"
