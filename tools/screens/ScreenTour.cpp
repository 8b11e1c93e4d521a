/*
 * Drives the real main console through a scripted walk of every screen and hands each stop to a
 * visitor, which can take its picture or check its layout. runScreenTour switches MessageBox into
 * test mode for the whole walk and then restores the previous mode. A Tour owns a temporary
 * program and home folder, the AppState, the console window, and the set of stacked-widget pages
 * already shown, which sweep uses to find pages no button reached. Tour::run prepares the folders
 * and console, walks the console, user directory and profile, logs the demonstration user in, then
 * visits each module, the help viewers, anonymous use and message boxes; every step that cannot be
 * taken is collected into one error. saveScreenPictures saves a numbered PNG for each stop and
 * writes problems.txt from layoutProblems.
 */
#include "screens/ScreenTour.h"

#include "screens/LayoutChecks.h"
#include "app/FormMain.h"
#include "base/Messages.h"
#include "base/Text.h"
#include "exercise/Planner.h"
#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "history/GeneratedHistory.h"
#include "nutrition/Browser.h"
#include "nutrition/StoredPortions.h"
#include "session/LoggedInUser.h"
#include "gui/common/MessageBox.h"
#include "gui/common/ButtonTies.h"
#include "gui/common/Widgets.h"
#include "gui/help/FormFAQ.h"
#include "gui/users/FormLogin.h"
#include "session/AppState.h"
#include "session/Login.h"
#include "session/Session.h"
#include "session/UserFileAccess.h"
#include "shell/HelpText.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "users/Diet.h"
#include "users/ProfileChecks.h"
#include "users/UserProfile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QEnterEvent>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace kestrova::gui {

namespace fs = std::filesystem;
using PV = users::ProfileValue;

namespace {

// The demonstration user is created by makeDemoUser, then picked by this exact text in the user
// lists.
constexpr const char* kDemoUser = "Jane Sample";
// Her exercise programs: the first holds one exercise of each type on its first day.
constexpr const char* kDemoProgram = "Spring Strength Week";
// This second program is created with no exercises.
constexpr const char* kDemoSecondProgram = "Easy Recovery Week";

// Questions asked while the demonstration user is made are answered Yes.
class YesMessages : public base::Messages {
public:
    // Plain information is dropped, warnings and errors are kept in problems for the caller to
    // check, and every question is answered true.
    void inform(const std::string&) override {}
    void warn(const std::string& t) override { problems.push_back(t); }
    void error(const std::string& t) override { problems.push_back(t); }
    bool ask(const std::string&) override { return true; }
    std::vector<std::string> problems;
};

// A woman of 42 with every value of the profile filled in plausibly.
void fillDemoProfile(users::UserProfile& p) {
    p.gender = 2;
    const std::pair<PV, double> values[] = {
        {PV::Age, 42},          {PV::Height, 1.68},       {PV::Weight, 64.5},       {PV::BodyFat, 24.5},
        {PV::TargetWeight, 60}, {PV::TargetBodyFat, 22},  {PV::Chest, 92},          {PV::Waist, 74},
        {PV::Hips, 98},         {PV::UpperArm, 28},       {PV::ForeArm, 24},        {PV::UpperLeg, 55},
        {PV::LowerLeg, 36},     {PV::Neck, 33},           {PV::Wrists, 15.5},       {PV::Ankles, 21.5},
        {PV::BPUpper, 118},     {PV::BPLower, 76},        {PV::HR, 62},             {PV::CholTotal, 190},
        {PV::CholHDL, 60},      {PV::CholLDL, 110},       {PV::CholTri, 100},       {PV::GlucFast, 88},
        {PV::GlucMeal, 120},    {PV::GlucExer, 95},       {PV::VO2max, 38.5},       {PV::RM1BenchPress, 45},
        {PV::RM1LegPress, 110}, {PV::MaxPushups, 25},     {PV::MaxSitups, 35},      {PV::MaxSquats, 40},
        {PV::FlexHam, 28},      {PV::FlexShoulder, 12},   {PV::FlexTrunk, 45},      {PV::FlexGroin, 18},
        {PV::FlexCalf, 10},     {PV::SpeedTime, 7.2},     {PV::AnaerobicReps, 12},  {PV::VertJump, 38},
        {PV::LongJump, 180},    {PV::AgilityTime, 11.5},
    };
    // Each listed value is stored under its profile key. The height is then split, the activity
    // level and diet ratio are chosen through the users helpers with the choices as given, and the
    // daily energy is set last.
    for (auto [v, x] : values) p[v] = x;
    users::splitHeightAtLoad(p);
    users::chooseActivityLevel(p, 2);
    users::chooseDietRatio(p, 1);
    p.dailyEnergyKcal = 2100;
}

// The group buttons of the profile and body state pages, and the fitness sub-groups.
constexpr const char* kGroups[] = {"BodyMass", "Measures", "Cardio", "Cholesterol", "Glucose", "Fitness"};
// Button names are built from these parts: "AdvGlowButton" + "Cardio" + "Prompt" gives
// AdvGlowButtonCardioPrompt.
constexpr const char* kFitnessSubs[] = {"Aerobic",  "Strength", "Endurance", "Flexibility",
                                        "Speed",    "Anaerobic", "Power",     "Agility"};

// The text is lower-cased; letters and digits are kept, '/' becomes '_', and any other run of
// characters collapses into one '-', with trailing dashes dropped. "nutrition/sub groups of Beef"
// becomes "nutrition_sub-groups-of-beef".
QString slug(QString s) {
    s = s.toLower();
    QString out;
    for (QChar c : s) {
        if (c.isLetterOrNumber()) out += c;
        else if (c == QLatin1Char('/')) out += QLatin1Char('_');
        else if (!out.endsWith(QLatin1Char('-')) && !out.endsWith(QLatin1Char('_'))) out += QLatin1Char('-');
    }
    while (out.endsWith(QLatin1Char('-'))) out.chop(1);
    return out;
}

// A single run of the walk. Its temporary folder, console and state live as long as the object
// does, and every failure is added to failures_ for run to report.
class Tour {
public:
    Tour(const fs::path& shipped, const std::function<void(const TourStop&)>& visit) : shipped_(shipped), visit_(visit) {}

    bool run(std::string& error);

private:
    // The unit system a module screen is opened in (it takes the setting when it opens).
    enum class Units { AsSet, Imperial, Metric };
    // walk is a member function called on the screen the button opened. units sets the metric
    // setting before the module opens, because the screen reads it only then.
    struct ModuleWalk {
        const char* button;  // the console button that opens the module
        const char* name;    // the first part of the stops' names
        void (Tour::*walk)(QWidget* screen);
        Units units = Units::AsSet;
    };

    // ---- stepping
    void settle(int ms = 0);
    template <class T = QWidget>
    T* find(QWidget* root, const char* name);
    template <class T = QWidget>
    T* find(QWidget* root, const QByteArray& name) { return find<T>(root, name.constData()); }
    bool press(QWidget* root, const char* name);
    bool press(QWidget* root, const QByteArray& name) { return press(root, name.constData()); }
    void hover(QAbstractItemView* view);
    bool pickRow(QAbstractItemView* view, const QString& text);
    void stop(QWidget* window, const QString& name, bool fullSize = true);
    void sweep(QWidget* window, QWidget* within, const QString& prefix);
    QWidget* openModule(const char* button);
    void failed(const QString& what) { failures_ << what; }

    // ---- parts of the walk
    bool prepare(std::string& error);
    bool makeDemoUser();
    void walkConsoleAlone();
    void walkDirectory();
    void walkGroups(QWidget* window, const QString& prefix, const QString& suffix);
    void walkProfile(const QString& units);
    void walkBody(QWidget* screen);
    void walkNutrition(QWidget* screen);
    void walkNutritionExchange(QWidget* screen);
    void walkCollections(QWidget* screen);
    void walkRecipeWithIngredients(QWidget* screen, const QString& recipe);
    void walkUtilities(QWidget* screen);
    void walkHistory(QWidget* screen);
    void walkHistoryKinds(QWidget* screen, const QString& prefix);
    void pressOptions(QWidget* window, QWidget* within, const QString& prefix, QSet<QAbstractButton*>& pressed);
    bool makeDemoPrograms();
    void walkExercise(QWidget* screen);
    void walkModules();
    void walkAnonymous();
    void walkHelp();
    void walkMessages();
    QString currentPage(QWidget* window) const;

    fs::path shipped_;
    std::function<void(const TourStop&)> visit_;
    QTemporaryDir tmp_;
    fs::path program_, home_;
    session::AppState state_;
    std::unique_ptr<FormMain> console_;
    QSet<QWidget*> seen_;
    QStringList failures_;
    QStringList messages_;  // every message the tour met, shown as boxes at the end
};

// Posted events are processed first. A positive ms then runs a nested event loop for that long, so
// timers and background work such as folder loading can finish, and events posted while waiting
// are processed afterwards.
void Tour::settle(int ms) {
    QApplication::processEvents();
    if (ms > 0) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QApplication::processEvents();
}

// The search is recursive by object name under root. A missing control, or a null root, is
// recorded as a failure and gives nullptr, so every caller has to test the result.
template <class T>
T* Tour::find(QWidget* root, const char* name) {
    T* w = root ? root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!w) failed(QStringLiteral("no control %1").arg(QString::fromLatin1(name)));
    return w;
}

// Only a visible, enabled button is clicked. click() runs its slots at once, and settle then lets
// posted events, such as layout updates, take effect before the next step. Anything else is
// recorded as a failure and gives false.
bool Tour::press(QWidget* root, const char* name) {
    auto* b = find<QAbstractButton>(root, name);
    if (!b) return false;
    if (!b->isVisible() || !b->isEnabled()) {
        failed(QStringLiteral("%1 cannot be pressed").arg(QString::fromLatin1(name)));
        return false;
    }
    b->click();
    settle();
    return true;
}

// Lists of the nutrition screen follow the mouse: hovering one makes it the list worked in.
void Tour::hover(QAbstractItemView* view) {
    // A synthetic enter event at (5,5) in viewport coordinates stands in for the mouse entering
    // the list. It is sent directly, so it is handled before settle returns.
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), view->viewport()->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(view->viewport(), &e);
    settle();
}

// Looks for the first exact display-text match among the top-level rows of column 0, then makes
// that row current and scrolls it into view. A null view or model returns false without recording
// a failure, since find has already recorded one.
bool Tour::pickRow(QAbstractItemView* view, const QString& text) {
    if (!view || !view->model()) return false;
    const auto hits = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                           Qt::MatchExactly | Qt::MatchWrap);
    if (hits.isEmpty()) {
        failed(QStringLiteral("no row \"%1\" in %2").arg(text, view->objectName()));
        return false;
    }
    view->setCurrentIndex(hits.first());
    view->scrollTo(hits.first());
    settle();
    return true;
}

// The first visible stack with a current page names the page, in findChildren order; a window with
// none is named by its own objectName.
QString Tour::currentPage(QWidget* window) const {
    for (auto* stack : window->findChildren<QStackedWidget*>())
        if (stack->isVisible() && stack->currentWidget()) return stack->currentWidget()->objectName();
    return window->objectName();
}

// A window that is not shown is recorded as a failure and never reaches the visitor. Otherwise the
// current page of every visible stack is marked as seen for sweep, and the nutrition header band
// is checked before the visit.
void Tour::stop(QWidget* window, const QString& name, bool fullSize) {
    if (!window || !window->isVisible()) {
        failed(QStringLiteral("%1 is not shown").arg(name));
        return;
    }
    settle();
    for (auto* stack : window->findChildren<QStackedWidget*>())
        if (stack->isVisible() && stack->currentWidget()) seen_.insert(stack->currentWidget());
    // The nutrition band names the page shown: the options title on the options page only.
    if (auto* pages = window->findChild<QStackedWidget*>("PageControlNutrition"); pages && pages->currentWidget()) {
        const auto* title = window->findChild<QLabel*>("LabelTitle");
        const bool onOptions = pages->currentWidget()->objectName() == QLatin1String("PageOptions");
        // The title must equal the options title exactly when the options page is the current one;
        // a mismatch either way is a failure.
        if (title && (title->text() == QString::fromUtf8(nutrition::kOptionsTitle)) != onOptions)
            failed(QStringLiteral("%1: the header band says \"%2\" on %3")
                       .arg(name, title->text(), pages->currentWidget()->objectName()));
    }
    // The visitor receives the stop's name, the window, and whether the picture is to be taken at
    // full size.
    visit_({name, window, fullSize});
}

// Every page of a stacked widget under `within` must have been shown by a stop: a page the
// walks do not reach through the buttons is a failure of the tour, never shown by switching
// to it (that would picture a state no user meets, such as a panel without its subject).
void Tour::sweep(QWidget* window, QWidget* within, const QString& prefix) {
    Q_UNUSED(window);
    // Every page of each visible stack under within has to be in seen_; any page missing from it
    // is recorded with its prefix.
    for (auto* stack : within->findChildren<QStackedWidget*>()) {
        if (!stack->isVisible()) continue;  // inside a page not shown: reached through that page
        for (int i = 0; i < stack->count(); ++i) {
            QWidget* page = stack->widget(i);
            if (!seen_.contains(page))
                failed(QStringLiteral("%1/%2 is not reached through the buttons").arg(prefix, page->objectName()));
        }
    }
}

// Presses a module button of the console and returns the screen it opened, or nullptr
// while the module is not built.
QWidget* Tour::openModule(const char* button) {
    // Visible top-level windows are noted before the press, so that the first new visible top
    // level other than the console counts as the module screen.
    QSet<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) before.insert(w);
    if (!press(console_.get(), button)) return nullptr;
    settle();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w) && w != console_.get()) return w;
    return nullptr;
}

// The temporary folder is checked first; without it nothing else can be made.
bool Tour::prepare(std::string& error) {
    if (!tmp_.isValid()) {
        error = "cannot make a temporary folder";
        return false;
    }
    // Both folders live under the temporary folder, which QTemporaryDir removes when the Tour is
    // destroyed.
    const fs::path root = tmp_.path().toStdString();
    program_ = root / "program";
    home_ = root / "home";
    std::error_code ec;
    fs::create_directories(program_, ec);
    fs::create_directories(home_, ec);
    // The key setting file and the food database are required, and a failed copy ends preparation
    // with the reason.
    for (const char* file : {store::kKeySettingFile, "FDB.db0"}) {
        fs::copy_file(shipped_ / file, program_ / file, ec);
        if (ec) {
            error = "cannot copy " + (shipped_ / file).string() + ": " + ec.message();
            return false;
        }
    }
    // The help texts when they are there: without them the viewers show their error lines.
    for (const char* file : {shell::kGuideFileName, shell::kFaqFileName})
        if (fs::exists(shipped_ / file, ec)) fs::copy_file(shipped_ / file, program_ / file, ec);
    // The key setting read from the copied program folder must be Loaded; any other state is
    // explained by the session's own message.
    state_.keySetting = store::readKeySetting(program_);
    if (state_.keySetting != store::KeySetting::Loaded) {
        error = session::keySettingProblem(state_.keySetting, program_);
        return false;
    }
    // The console is given the temporary program and home folders, an empty third value and a
    // fixed civil date, so screens that depend on today's date show the same day on every run.
    console_ = std::make_unique<FormMain>(state_, session::RunEnvironment{program_, home_.string(), "",
                                                                          base::CivilDate{2011, 9, 5}});
    console_->show();
    settle();
    return true;
}

// A login session creates the user through the same path the screens use; its questions are
// answered Yes, and a refused creation or a failed save is recorded.
bool Tour::makeDemoUser() {
    YesMessages m;
    session::LoginSession s(state_);
    if (!s.startNewUser(kDemoUser, {}, m)) {
        failed(QStringLiteral("the demonstration user cannot be made"));
        return false;
    }
    fillDemoProfile(s.profile);
    const bool saved = s.saveProfile(m) == session::SaveResult::Saved;
    // Made beforehand: nobody is logged in yet.
    state_.user.reset();
    if (!saved) failed(QStringLiteral("the demonstration user cannot be saved"));
    return saved;
}

// The console is shown before anyone logs in: its welcome, program settings accepted unchanged,
// and the state after Begin.
void Tour::walkConsoleAlone() {
    QWidget* c = console_.get();
    stop(c, "console/welcome");
    if (press(c, "AdvGlowButtonProgramOptions")) {
        stop(c, "console/program settings");
        press(c, "AdvGlowButtonAcceptSettings");
    }
    press(c, "AdvGlowButtonBegin");
    stop(c, "console/not logged in");
}

// The log-in options page is shown before the demonstration user exists. The user is then made so
// that the later pages have someone to list.
void Tour::walkDirectory() {
    FormLogin* login = console_->loginScreen();
    if (!press(console_.get(), "AdvGlowButtonLogin")) return;
    settle();
    stop(login, "directory/LogInOptions");
    makeDemoUser();

    const std::pair<const char*, const char*> pages[] = {
        {"AdvGlowButtonLoginExistingUser", "AdvGlowButtonPickUserCancel"},
        {"AdvGlowButtonDeleteExistingUser", "AdvGlowButtonDeleteUserCancel"},
        {"AdvGlowButtonAddNewUser", "AdvGlowButtonNewUserCancel"},
        {"AdvGlowButtonCopyExistingUser", "AdvGlowButtonCopyCancel"},
    };
    for (auto [open, close] : pages) {
        if (!press(login, open)) continue;
        settle(250);  // folders load in the background
        // Each page's stop is named after the page the log-in screen reports, so the names follow
        // its object names.
        stop(login, "directory/" + login->currentPage());
        press(login, close);
    }
    if (press(login, "AdvGlowButtonUserLocation")) {
        settle(250);
        stop(login, "directory/DefaultLocation");
        if (press(login, "AdvGlowButtonNewFolder")) {
            stop(login, "directory/NewFolder");
            press(login, "AdvGlowButtonNewFolderCancel");
        }
        press(login, "AdvGlowButtonLocationCancel");
    }
}

// Every parameter group of a profile or body state page, and every fitness sub-group.
void Tour::walkGroups(QWidget* window, const QString& prefix, const QString& suffix) {
    // For group "Cardio" with suffix "Prompt", the button is AdvGlowButtonCardioPrompt and the
    // stop is prefix + "/Cardio". Fitness gets no stop of its own; each of its eight sub-buttons
    // gets one, such as prefix + "/Fitness Aerobic".
    for (const char* g : kGroups) {
        const QByteArray name = QByteArray("AdvGlowButton") + g + suffix.toLatin1();
        if (!press(window, name.constData())) continue;
        if (QByteArray(g) != "Fitness") {
            stop(window, prefix + QLatin1Char('/') + QString::fromLatin1(g));
            continue;
        }
        for (const char* sub : kFitnessSubs) {
            const QByteArray subName = QByteArray("AdvGlowButton") + sub + suffix.toLatin1();
            if (press(window, subName.constData()))
                stop(window, prefix + QStringLiteral("/Fitness ") + QString::fromLatin1(sub));
        }
    }
}

// The profile page of a log-in, all groups, and the ratio while it is typed (the rest of
// the page is off then).
void Tour::walkProfile(const QString& units) {
    // The demonstration user is picked by its text in the list and opened. units only names the
    // stops; the unit setting itself is set by run before each call.
    FormLogin* login = console_->loginScreen();
    if (!press(login, "AdvGlowButtonLoginExistingUser")) return;
    auto* users = find<QComboBox>(login, "ComboBoxUserList");
    if (!users) return;
    users->setCurrentIndex(users->findText(QString::fromLatin1(kDemoUser)));
    settle();
    if (!press(login, "AdvGlowButtonLoginSelectedUser")) return;
    const QString prefix = "profile/" + units;
    walkGroups(login, prefix, {});
    // RadioGroupUserDietItem3 opens the typed ratio; it is cancelled again after its stop.
    if (press(login, "RadioGroupUserDietItem3")) {
        stop(login, prefix + "/ratio typed");
        press(login, "AdvGlowButtonRatioCancel");
    }
    if (auto* level = find<QAbstractButton>(login, "RadioGroupActivityLevelItem3")) {
        level->click();  // "Other": the estimate becomes an entry box
        settle();
        stop(login, prefix + "/activity other");
    }
    // The profile is left by cancelling, so nothing is saved and the next walk starts from the
    // same values.
    press(login, "AdvGlowButtonUserCancel");
}

// The body state is recorded twice, metric first and then imperial. Both the metric and the
// cholesterol settings are switched before Record is pressed, so the prompt opens in those units.
// The groups live on the log-in screen with the suffix "Prompt", and the prompt is cancelled each
// time.
void Tour::walkBody(QWidget* screen) {
    FormLogin* login = console_->loginScreen();
    stop(screen, "body/" + currentPage(screen));
    for (bool metric : {true, false}) {
        state_.settings.metric = metric;
        state_.settings.cholMmol = metric;
        if (!press(screen, "AdvGlowButtonRecordBodyState")) break;
        settle();
        walkGroups(login, QStringLiteral("body state/") + (metric ? "metric" : "imperial"), "Prompt");
        press(login, "AdvGlowButtonWeightCancel");
    }
    if (press(screen, "AdvGlowButtonViewProfile")) {
        stop(login, "body/profile");
        press(login, "AdvGlowButtonUserCancel");
    }
}

// Two main groups are walked: Beef down to the items of one of its sub groups, and the second only
// as far as its sub groups. Back returns one level each time, so every pass starts again from the
// main groups.
void Tour::walkNutrition(QWidget* screen) {
    stop(screen, "nutrition/" + currentPage(screen));
    if (press(screen, "AdvGlowButtonFoodDatabase")) {
        auto* mains = find<QAbstractItemView>(screen, "DBGridMainGroups");
        stop(screen, "nutrition/main groups");
        const std::pair<const char*, const char*> walks[] = {{"Beef", "Brisket"},
                                                             {"UNITED STATES BRANDS", nullptr}};
        for (auto [main, sub] : walks) {
            if (!mains || !pickRow(mains, QString::fromLatin1(main))) continue;
            // Select acts on the list currently worked in, so the list is hovered after its row is
            // picked.
            hover(mains);
            if (!press(screen, "AdvGlowButtonSelect")) continue;
            stop(screen, QStringLiteral("nutrition/sub groups of %1").arg(QString::fromLatin1(main)));
            if (sub) {
                auto* subs = find<QAbstractItemView>(screen, "DBGridSubGroups");
                if (subs && pickRow(subs, QString::fromLatin1(sub))) {
                    hover(subs);
                    if (press(screen, "AdvGlowButtonSelect")) {
                        stop(screen, QStringLiteral("nutrition/items of %1").arg(QString::fromLatin1(sub)));
                        press(screen, "AdvGlowButtonBack");
                    }
                }
            }
            press(screen, "AdvGlowButtonBack");
        }
        if (auto* custom = find<QAbstractItemView>(screen, "DBGridCustomFoodList")) {
            hover(custom);
            if (press(screen, "AdvGlowButtonSelect")) {
                stop(screen, "nutrition/customized food list");
                press(screen, "AdvGlowButtonBack");
            }
        }
        // The food database is closed again, so the later walks start from the module's options
        // page.
        press(screen, "AdvGlowButtonCloseFoodDatabase");
    }
    if (press(screen, "AdvGlowButtonDisplayRDA")) {
        stop(screen, "nutrition/references");
        press(screen, "AdvGlowButtonCloseRDA");
    }
    walkCollections(screen);
    walkNutritionExchange(screen);
}

// The exchange panel and import view of the food list, recipes and meal plans, each from its
// options page, the import view from both kinds of source.
void Tour::walkNutritionExchange(QWidget* screen) {
    // options is empty for the food list, whose buttons are on the page already shown; close is
    // empty for the same reason.
    struct Kind {
        const char* options;  // the options page's button, none for the food list
        const char* key;
        const char* stop;
        const char* close;
    };
    const Kind kinds[] = {{nullptr, "FoodList", "food list", nullptr},
                          {"AdvGlowButtonRecipes", "Recipe", "recipe", "AdvGlowButtonCloseRecipes"},
                          {"AdvGlowButtonMealPlans", "MealPlan", "meal plan", "AdvGlowButtonCloseMealPlans"}};
    for (const Kind& k : kinds) {
        if (k.options && !press(screen, k.options)) continue;
        const QByteArray key(k.key);
        // The food list's buttons follow a different pattern: a recipe uses
        // AdvGlowButtonRecipeExchange and AdvGlowButtonRecipeImport, while the food list uses
        // AdvGlowButtonFoodListExchange and AdvGlowButtonImportFoodList.
        const QByteArray exchange = k.options ? "AdvGlowButton" + key + "Exchange" : "AdvGlowButtonFoodListExchange";
        const QByteArray import = k.options ? "AdvGlowButton" + key + "Import" : "AdvGlowButtonImportFoodList";
        if (press(screen, exchange.constData())) {
            // A name is typed so the picture shows the panel filled in, as a user would leave it.
            if (auto* e = find<QLineEdit>(screen, "EditExchange" + key + "Name")) e->setText("Shared with the club");
            stop(screen, QStringLiteral("nutrition/%1 exchange file").arg(QString::fromLatin1(k.stop)));
            press(screen, "AdvGlowButtonExchange" + key + "Close");
        }
        if (press(screen, import.constData())) {
            stop(screen, QStringLiteral("nutrition/%1 import from exchange file").arg(QString::fromLatin1(k.stop)));
            if (press(screen, "AdvGlowButtonImport" + key + "FromOtherUser"))
                stop(screen, QStringLiteral("nutrition/%1 import from other user").arg(QString::fromLatin1(k.stop)));
            press(screen, "AdvGlowButtonImport" + key + "Close");
        }
        if (k.close) press(screen, k.close);
    }
}

// Recipes and daily meal plans as the options page opens them: each operation page while
// there is none, a new one created (its details page opens), each operation page again with
// one to pick, and for meal plans the copy of a meal. Then the capture of a food item.
void Tour::walkCollections(QWidget* screen) {
    // prefix builds the control names: "Recipe" gives AdvGlowButtonRecipeOpen,
    // EditRecipeCreateName and AdvGlowButtonCloseRecipeMode.
    const struct {
        const char* open;
        const char* prefix;  // names the operation pages' controls
        const char* name;    // of the stops
        const char* created;
    } kinds[] = {{"AdvGlowButtonRecipes", "Recipe", "recipe", "Sunday Pancakes"},
                 {"AdvGlowButtonMealPlans", "MealPlan", "meal plan", "Training Day Menu"}};
    const char* ops[] = {"Open", "Copy", "Rename", "Delete"};
    for (const auto& k : kinds) {
        const QString prefix = QString::fromLatin1(k.prefix);
        const QString at = QStringLiteral("nutrition/") + QString::fromLatin1(k.name);
        if (!press(screen, k.open)) continue;
        stop(screen, at + " options");
        // The first pass shows each operation page with no item and ends by creating one. The
        // second shows them again with that item, then (for recipes) adds ingredients and leaves
        // the loop.
        for (const char* when : {" with none", " with one"}) {
            for (const char* op : ops) {
                const QString button = "AdvGlowButton" + prefix + QString::fromLatin1(op);
                if (!press(screen, button.toLatin1().constData())) continue;
                // Stop names read like "nutrition/recipe copy with none".
                stop(screen, at + QLatin1Char(' ') + QString(QString::fromLatin1(op)).toLower() + QString::fromLatin1(when));
                // Only the meal plan copy has a meal option. After its own panel is closed, Copy
                // is pressed again, so that the Close press that follows finds the copy page open.
                if (QString::fromLatin1(op) == QLatin1String("Copy") && prefix == QLatin1String("MealPlan")) {
                    if (auto* meal = find<QAbstractButton>(screen, "RadioButtonCopyMeal")) {
                        meal->click();
                        settle();
                        stop(screen, at + " copy meal" + QString::fromLatin1(when));
                        press(screen, "AdvGlowButtonMealCopyClose");
                        press(screen, button.toLatin1().constData());
                    }
                }
                press(screen, (button + "Close").toLatin1().constData());
            }
            if (QString::fromLatin1(when) == QLatin1String(" with one")) {
                if (prefix == QLatin1String("Recipe")) walkRecipeWithIngredients(screen, QString::fromLatin1(k.created));
                break;
            }
            // A new one, typed and accepted: its details page opens, closed again with Yes.
            const QString create = "AdvGlowButton" + prefix + "Create";
            if (!press(screen, create.toLatin1().constData())) break;
            if (auto* e = find<QLineEdit>(screen, ("Edit" + prefix + "CreateName").toLatin1().constData()))
                e->setText(QString::fromLatin1(k.created));
            stop(screen, at + " create");
            if (!press(screen, (create + "Accept").toLatin1().constData())) break;
            stop(screen, at + " details");
            // The answer is queued before the press because the question comes up during the
            // click, when nothing else can answer it.
            MessageBox::queueAnswer(true);
            press(screen, ("AdvGlowButtonClose" + prefix + "Mode").toLatin1().constData());
            // The options page is opened again for the second pass; if it does not open, the
            // passes stop.
            if (!press(screen, k.open)) break;
        }
        press(screen, prefix == QLatin1String("Recipe") ? "AdvGlowButtonCloseRecipes" : "AdvGlowButtonCloseMealPlans");
    }
    // The capture of a new food item, from the customized food list.
    if (press(screen, "AdvGlowButtonFoodDatabase")) {
        if (auto* custom = find<QAbstractItemView>(screen, "DBGridCustomFoodList")) {
            hover(custom);
            if (press(screen, "AdvGlowButtonSelect") && press(screen, "AdvGlowButtonAddItem")) {
                stop(screen, "nutrition/capture food item");
                press(screen, "AdvGlowButtonModifyCancel");
                press(screen, "AdvGlowButtonBack");
            }
        }
        press(screen, "AdvGlowButtonCloseFoodDatabase");
    }
}

// The recipe opened again with two ingredients (added as the browser adds them), its totals
// made into a composite food item.
void Tour::walkRecipeWithIngredients(QWidget* screen, const QString& recipe) {
    // Requires a logged-in user. The ingredients are written straight into the user's food store;
    // each is 100 g with the given energy and a protein of energy / 20, so the egg's 143 gives
    // 7.15.
    if (!state_.user) return;
    YesMessages m;
    const std::pair<const char*, double> ingredients[] = {{"Egg, whole, raw, fresh", 143}, {"Wheat flour, white, all-purpose", 364}};
    for (auto [description, kcal] : ingredients) {
        nutrition::StoredPortion p;
        p.description = description;
        p.values[nutrition::Energy] = kcal;
        p.values[nutrition::Protein] = kcal / 20;
        p.portionUnit = "g";
        p.units = 100;
        p.grams = 100;
        state_.user->foods().addIngredient(recipe.toStdString(), p, m);
    }
    if (!press(screen, "AdvGlowButtonRecipeOpen")) return;
    // The recipe is picked by name in the open list and accepted; if it cannot be found, no
    // details are shown.
    if (!pickRow(find<QAbstractItemView>(screen, "ListBoxRecipeOpen"), recipe) || !press(screen, "AdvGlowButtonRecipeOpenAccept"))
        return;
    stop(screen, "nutrition/recipe details with ingredients");
    if (press(screen, "AdvGlowButtonCreateComposite")) {
        stop(screen, "nutrition/composite food item");
        press(screen, "AdvGlowButtonCompositeClose");
    }
    // Closing the recipe mode asks a question, answered Yes in advance. The options page is then
    // reopened so that walkCollections can close it in the usual way.
    MessageBox::queueAnswer(true);
    press(screen, "AdvGlowButtonCloseRecipeMode");
    press(screen, "AdvGlowButtonRecipes");
}

void Tour::walkUtilities(QWidget* screen) {
    stop(screen, "utilities/" + currentPage(screen));
    if (press(screen, "AdvGlowButtonEnergyExpend")) {
        stop(screen, "utilities/energy sedentary");
        if (press(screen, "AdvGlowButtonSpdBtnSports")) stop(screen, "utilities/energy sports");
        press(screen, "AdvGlowButtonCloseEnergy");
    }
    if (press(screen, "AdvGlowButtonCalcBodyFat")) {
        stop(screen, "utilities/body fat");
        // The skinfold boxes EditSkinfold1 to EditSkinfold3 receive 18, 22 and 15 in turn before
        // the calculation is pressed.
        int site = 0;
        for (const char* mm : {"18", "22", "15"}) {
            const QByteArray name = "EditSkinfold" + QByteArray::number(++site);
            if (auto* e = find<QLineEdit>(screen, name.constData())) e->setText(QString::fromLatin1(mm));
        }
        if (press(screen, "AdvGlowButtonCalculateBodyFat")) stop(screen, "utilities/body fat calculated");
        press(screen, "AdvGlowButtonCloseBodyFat");
    }
    if (press(screen, "AdvGlowButtonFitnessAssessment")) {
        stop(screen, "utilities/fitness");
        press(screen, "AdvGlowButtonCloseFitness");
    }
}

// Every option button of a window that shows a page (tied to it by markShownPage), pressed
// as a user would, each button's own options right after it; a button already marked is
// not pressed again, its page being shown already.
void Tour::pressOptions(QWidget* window, QWidget* within, const QString& prefix, QSet<QAbstractButton*>& pressed) {
    // Only buttons that optionPagesOf ties to a stack are collected. The pressed set is shared
    // through the recursion, so a button is never handled twice at any depth. Stop names drop the
    // AdvGlowButton part, for example prefix + "/Weekly".
    QList<QAbstractButton*> buttons;
    for (auto* b : within->findChildren<QAbstractButton*>())
        if (optionPagesOf(b)) buttons << b;
    for (QAbstractButton* b : buttons) {
        if (pressed.contains(b) || !b->isVisible() || !b->isEnabled()) continue;
        pressed.insert(b);
        const QString name = prefix + QLatin1Char('/') + b->objectName().remove(QStringLiteral("AdvGlowButton"));
        if (!b->property("current").toBool()) {
            b->click();
            settle();
            stop(window, name);
        }
        // Whether or not it was clicked, the button's current page is searched next for its own
        // option buttons, under this button's name.
        if (QWidget* page = optionPagesOf(b)->currentWidget()) pressOptions(window, page, name, pressed);
    }
}

// The history screen as its user meets it: each kind of history chosen on the first page,
// its period panel, and each analysis with every option it offers; first with nothing
// recorded (the kinds answer with a message), then with a year of generated history.
void Tour::walkHistory(QWidget* screen) {
    // The kinds are walked once before anything is recorded, then again after a year of history is
    // generated for the user up to a fixed last day, with the remaining arguments 1 and 7 passed
    // as they stand.
    stop(screen, "history/" + currentPage(screen));
    walkHistoryKinds(screen, QStringLiteral("history empty"));
    if (!state_.user || !state_.foodDatabase) return;
    const base::CivilDate lastDay{2011, 9, 4};
    history::generateHistory(session::userDatabase(*state_.user), *state_.foodDatabase, lastDay, 1, 7);
    walkHistoryKinds(screen, QStringLiteral("history"));
}

void Tour::walkHistoryKinds(QWidget* screen, const QString& prefix) {
    const struct {
        const char* kind;
        const char* name;
        std::vector<const char*> analyses;
    } kinds[] = {
        {"AdvGlowButtonIntakeTracking", "intake", {"AdvGlowButtonIntake1", "AdvGlowButtonIntake2", "AdvGlowButtonIntake3"}},
        {"AdvGlowButtonWeightTracking", "body state", {"AdvGlowButtonWeight1", "AdvGlowButtonWeight2"}},
        {"AdvGlowButtonExerciseTracking", "exercise", {"AdvGlowButtonExercise1"}},
        {"AdvGlowButtonCompare", "threshold", {"AdvGlowButtonCalculate"}},
    };
    auto* pages = find<QStackedWidget>(screen, "PageControlResults");
    if (!pages) return;
    // The page shown before any kind is pressed; if it is still shown after a press, that kind
    // found nothing.
    QWidget* intro = pages->currentWidget();
    for (const auto& k : kinds) {
        if (!press(screen, k.kind)) continue;
        if (pages->currentWidget() == intro) continue;  // nothing recorded: the message said so
        const QString at = prefix + QLatin1Char('/') + QString::fromLatin1(k.name);
        stop(screen, at + "/period");
        // The last month of the period: a user looks at weeks, not at the whole year.
        auto* from = find<QDateEdit>(screen, "DateTimePickerDateFrom");
        auto* to = find<QDateEdit>(screen, "DateTimePickerDateTo");
        // The start date moves to 30 days before the end date, but never earlier than it already
        // was: with a year between them, it becomes the end date minus 30 days.
        if (from && to && from->isEnabled()) from->setDate(std::max(from->date(), to->date().addDays(-30)));
        QWidget* period = pages->currentWidget();
        for (const char* analysis : k.analyses) {
            // Nothing recorded: the analyses are off.
            if (auto* b = find<QAbstractButton>(screen, analysis); !b || !b->isEnabled()) continue;
            if (!press(screen, analysis) || pages->currentWidget() == period) continue;
            QWidget* page = pages->currentWidget();
            const QString name = at + QLatin1Char('/') + page->objectName();
            stop(screen, name);
            QSet<QAbstractButton*> pressed;
            pressOptions(screen, page, name, pressed);
            QAbstractButton* close = nullptr;
            // The last visible close button found on the analysis page is clicked; if the period
            // page is not current afterwards, the analysis did not close.
            for (auto* b : page->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->objectName().startsWith(QLatin1String("AdvGlowButtonClose"))) close = b;
            if (close) close->click();
            settle();
            if (pages->currentWidget() != period) failed(name + " did not close");
        }
        // The period panel is closed through its visible close buttons, so the next kind starts
        // from the first page.
        for (auto* b : period->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->objectName().startsWith(QLatin1String("AdvGlowButtonClose"))) b->click();
        settle();
    }
}

// The demonstration programs, made once: the first with a week start date and, on its first
// day, a cardiovascular and a weight-training exercise from the catalogue and a custom one;
// the second empty.
bool Tour::makeDemoPrograms() {
    namespace ex = exercise;
    // Without a user or a food database there is nothing to build the programs on.
    if (!state_.user || !state_.foodDatabase) {
        failed(QStringLiteral("no user or food database for the exercise programs"));
        return false;
    }
    store::Database& db = session::userDatabase(*state_.user);
    const auto names = ex::programNames(db);
    // Creation happens only once: walkExercise runs once for each unit system, and the second run
    // finds the program already there.
    if (std::find(names.begin(), names.end(), kDemoProgram) != names.end()) return true;
    YesMessages m;
    ex::createProgram(db, kDemoProgram, state_.today, m);
    ex::createProgram(db, kDemoSecondProgram, state_.today, m);
    ex::setStartDate(db, kDemoProgram, state_.today, m);

    store::FoodDatabase& fdb = *state_.foodDatabase;
    const std::string day(ex::kDayTexts[0]);
    // Each value is applied to its entry box, and any warning is kept. The entry is then added to
    // the first day of the demonstration program, kDayTexts[0].
    const auto add = [&](ex::ExerciseEntry e, std::initializer_list<std::pair<ex::EntryBox, const char*>> values) {
        for (auto [box, text] : values)
            if (auto warning = ex::applyEntry(e, box, text, true)) m.problems.push_back(*warning);
        ex::addExercise(db, kDemoProgram, day, e, m);
    };
    using B = ex::EntryBox;
    const auto cardio = fdb.cardioExercises();
    const auto weightGroups = fdb.muscleGroups(ex::kWeightTraining);
    const auto customGroups = fdb.muscleGroups(ex::kCustom);
    // An empty cardio list, weight-training group list or custom group list leaves an exercise
    // type without data, so the programs are not made.
    if (cardio.empty() || weightGroups.empty() || customGroups.empty()) {
        failed(QStringLiteral("the exercise catalogue is empty"));
        return false;
    }
    ex::ExerciseEntry run = ex::newEntry(ex::kCardio);
    // The last cardio exercise of the catalogue is used, trimmed the way the catalogue's texts are
    // elsewhere.
    run.activity = base::trimmed(cardio.back().exercise);
    run.intensity = 2;
    add(run, {{B::Minutes, "45"}, {B::Speed, "9.5"}, {B::Distance, "7.2"}, {B::HeartRate, "145"}});

    ex::ExerciseEntry lift = ex::newEntry(ex::kWeightTraining);
    lift.muscleGroup = base::trimmed(weightGroups.front().name);
    const auto ofGroup = fdb.exercisesOf(lift.muscleGroup);
    if (!ofGroup.empty()) {
        lift.activity = base::trimmed(ofGroup.front().exercise);
        // A catalogue exercise without instructions gives an empty text.
        lift.instructions = base::trimmed(fdb.instructions(lift.muscleGroup, ofGroup.front().exercise).value_or(""));
    }
    lift.intensity = 1;
    add(lift, {{B::SetsMin, "3"}, {B::SetsMax, "4"}, {B::RepsMin, "8"}, {B::RepsMax, "12"}, {B::Weight, "20"}});

    ex::ExerciseEntry circuit = ex::newEntry(ex::kCustom);
    circuit.muscleGroup = base::trimmed(customGroups.front().name);
    circuit.activity = "Plank and push-up circuit";
    circuit.instructions = "Hold each plank for 45 seconds; push-ups between the planks.";
    add(circuit, {{B::Minutes, "20"}, {B::HeartRate, "120"}, {B::SetsMin, "3"}, {B::RepsMin, "15"}});

    // Any warning from creating, setting or adding makes the programs a failure; the first warning
    // is reported.
    if (!m.problems.empty()) {
        failed(QStringLiteral("the exercise programs: ") + QString::fromStdString(m.problems.front()));
        return false;
    }
    return true;
}

// The exercise screen on the demonstration programs: every program panel with a program
// picked or a name typed, the planner showing and editing each exercise type and adding from
// the catalogue, and the recording view on each exercise.
void Tour::walkExercise(QWidget* screen) {
    // The prefix follows the metric setting that walkModules set before opening the screen, so the
    // two runs give separate stops.
    const QString at = QStringLiteral("exercise/") + (state_.settings.metric ? "metric" : "imperial");
    const QString demo = QString::fromLatin1(kDemoProgram);
    stop(screen, at + "/options");
    if (!makeDemoPrograms() || !press(screen, "AdvGlowButtonExercisePlanner")) return;
    stop(screen, at + "/program options");

    struct Panel {
        const char* open;
        const char* list;  // the program list, where the demonstration program is picked
        const char* name;  // the name box, where a name is typed
        const char* close;
        const char* stop;
    };
    const Panel panels[] = {
        {"AdvGlowButtonSelectActivityPlan", "ListBoxOpenActivityPlan", nullptr, "AdvGlowButtonCloseOpen", "open"},
        {"AdvGlowButtonCreateActivityPlan", nullptr, "EditCreateActivityPlan", "AdvGlowButtonCloseCreate", "create"},
        {"AdvGlowButtonCopyActivityPlan", "ListBoxCopyActivityPlan", "EditCopyActivityPlan", nullptr, "copy"},
        {"AdvGlowButtonRenameActivityPlan", "ListBoxRenameActivityPlan", "EditRenameActivityPlan",
         "AdvGlowButtonCloseRename", "rename"},
        {"AdvGlowButtonDeleteActivityPlan", "ListBoxDeleteActivityPlan", nullptr, "AdvGlowButtonCloseDelete", "delete"},
    };
    for (const Panel& p : panels) {
        if (!press(screen, p.open)) continue;
        if (p.list) pickRow(find<QAbstractItemView>(screen, p.list), demo);
        if (p.name)
            if (auto* e = find<QLineEdit>(screen, p.name)) e->setText(QStringLiteral("Autumn Endurance Week"));
        stop(screen, at + "/program " + QString::fromLatin1(p.stop));
        // Panels that have a close button are closed straight away. The copy panel has none, so it
        // goes on to the copy of a day and is closed with AdvGlowButtonCloseCopy.
        if (p.close) {
            press(screen, p.close);
            continue;
        }
        // The copy of a day, its four selectors chosen.
        if (press(screen, "AdvGlowButtonCopyDay")) {
            const std::pair<const char*, int> choices[] = {{"ComboBoxCopyFromActivityPlan", 1},
                                                           {"ComboBoxCopyFromDay", 0},
                                                           {"ComboBoxCopyToActivityPlan", 0},
                                                           {"ComboBoxCopyToDay", 2}};
            for (auto [name, index] : choices)
                if (auto* c = find<QComboBox>(screen, name)) c->setCurrentIndex(index);
            stop(screen, at + "/program copy day");
        }
        press(screen, "AdvGlowButtonCloseCopy");
    }

    // All programs into an exchange file, which the import view then reads; no other user.
    if (press(screen, "AdvGlowButtonExportActivityPlan")) {
        // Every program is exported under the name "Club Programs", which the import view below
        // then picks as its source.
        if (auto* all = find<QAbstractButton>(screen, "CheckBoxExchangeActivityPlanAll")) all->setChecked(true);
        if (auto* e = find<QLineEdit>(screen, "EditExchangeActivityPlanName")) e->setText("Club Programs");
        stop(screen, at + "/program exchange file");
        press(screen, "AdvGlowButtonStandaloneActivityPlanAccept");
        press(screen, "AdvGlowButtonExchangeActivityPlanClose");
    }
    if (press(screen, "AdvGlowButtonImportActivityPlan")) {
        if (pickRow(find<QAbstractItemView>(screen, "ListBoxImportActivityPlanSource"), "Club Programs"))
            pickRow(find<QAbstractItemView>(screen, "ListBoxImportActivityPlanItems"), demo);
        stop(screen, at + "/import from exchange file");
        if (press(screen, "AdvGlowButtonImportActivityPlanFromOtherUser")) stop(screen, at + "/import from other user");
        press(screen, "AdvGlowButtonImportActivityPlanClose");
        // After the import view closes, the planner button is pressed again.
        press(screen, "AdvGlowButtonExercisePlanner");
    }

    // The planner: each exercise as shown and as modified, then new ones from the catalogue.
    const char* types[] = {"cardio", "weight training", "custom"};
    if (press(screen, "AdvGlowButtonSelectActivityPlan") &&
        pickRow(find<QAbstractItemView>(screen, "ListBoxOpenActivityPlan"), demo) &&
        press(screen, "AdvGlowButtonSelectActivityPlanAccept")) {
        if (auto* list = find<QAbstractItemView>(screen, "DBGridUserActivity")) {
            // The first three rows follow the order in which makeDemoPrograms added them: cardio,
            // weight training and custom, the order of types.
            for (int i = 0; i < 3 && i < list->model()->rowCount(); ++i) {
                list->setCurrentIndex(list->model()->index(i, 0));
                settle();
                stop(screen, at + "/planner " + types[i]);
                if (press(screen, "AdvGlowButtonEditActivity")) {
                    stop(screen, at + "/planner modify " + types[i]);
                    press(screen, "AdvGlowButtonCloseExercise");
                }
            }
        }
        if (press(screen, "AdvGlowButtonAddCardio")) {
            stop(screen, at + "/planner add cardio");
            press(screen, "AdvGlowButtonCloseExercise");
        }
        if (press(screen, "AdvGlowButtonAddWeight")) {
            // The first catalogue exercise is chosen so the panel shows an exercise picked.
            if (auto* exercises = find<QComboBox>(screen, "ComboBoxExercise")) exercises->setCurrentIndex(0);
            settle();
            stop(screen, at + "/planner add weight training");
            press(screen, "AdvGlowButtonCloseExercise");
        }
        press(screen, "AdvGlowButtonClosePlanner");
    }

    // The recording view on each exercise of the day.
    if (press(screen, "AdvGlowButtonRecordActivity")) {
        stop(screen, at + "/recording");
        auto* week = find<QComboBox>(screen, "ComboBoxWeekRecord");
        auto* list = find<QAbstractItemView>(screen, "DBGridUserActivityRecord");
        if (week && list) {
            // The week selector is set to the demonstration program, whose first day holds the
            // three exercises.
            week->setCurrentIndex(week->findText(demo));
            settle();
            for (int i = 0; i < 3 && i < list->model()->rowCount(); ++i) {
                list->setCurrentIndex(list->model()->index(i, 0));
                settle();
                stop(screen, at + "/recording " + types[i]);
            }
        }
        press(screen, "AdvGlowButtonCloseRecording");
    }
}

// The console's e-mail panel, and the three help viewers its links open.
void Tour::walkHelp() {
    // The e-mail panel is opened from the console and cancelled.
    if (press(console_.get(), "AdvGlowButtonEmailUserFile")) {
        stop(console_.get(), "console/email");
        press(console_.get(), "AdvGlowButtonEmailCancel");
    }
    const std::pair<const char*, const char*> viewers[] = {
        {"LabelInfo", "help/user guide"}, {"LabelFAQ", "help/questions"}, {"LabelDisclaimer", "help/license"}};
    for (auto [link, name] : viewers) {
        auto* label = find<LinkLabel>(console_.get(), link);
        if (!label) continue;
        QSet<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before.insert(w);
        // The link's clicked signal is emitted directly instead of through a mouse event. The
        // viewer is the new visible top level, found by comparing against the earlier snapshot,
        // and it has to be a QDialog.
        emit label->clicked();
        settle();
        QDialog* viewer = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w)) viewer = qobject_cast<QDialog*>(w);
        if (!viewer) {
            failed(QStringLiteral("%1 opened no viewer").arg(QString::fromLatin1(link)));
            continue;
        }
        stop(viewer, QString::fromLatin1(name));
        if (auto* faq = qobject_cast<FormFAQ*>(viewer)) {
            // The questions viewer gets a second stop with an answer shown.
            faq->showQuestion(17);
            stop(viewer, QStringLiteral("help/questions/answer"));
        }
        // accept closes the viewer, so the next link starts from the console alone.
        viewer->accept();
        settle();
    }
}

// Each module the console opens: its walk where there is one, then every page not yet shown.
void Tour::walkModules() {
    // The exercise module is opened twice, once for each unit system; every other module keeps the
    // setting already in force.
    static const ModuleWalk walks[] = {
        {"AdvGlowButtonBodyManager", "body", &Tour::walkBody},
        {"AdvGlowButtonNutrition", "nutrition", &Tour::walkNutrition},
        {"AdvGlowButtonExercise", "exercise/imperial", &Tour::walkExercise, Units::Imperial},
        {"AdvGlowButtonExercise", "exercise/metric", &Tour::walkExercise, Units::Metric},
        {"AdvGlowButtonResults", "history", &Tour::walkHistory},
        {"AdvGlowButtonUtilities", "utilities", &Tour::walkUtilities},
    };
    const bool metric = state_.settings.metric;
    for (const ModuleWalk& m : walks) {
        state_.settings.metric = m.units == Units::AsSet ? metric : m.units == Units::Metric;
        // The QPointer becomes null if the screen is deleted during its walk, so it is checked
        // again after the walk.
        QPointer<QWidget> screen = openModule(m.button);
        if (!screen) continue;
        const QString name = QString::fromLatin1(m.name);
        if (m.walk) (this->*m.walk)(screen);
        else stop(screen, name + QLatin1Char('/') + currentPage(screen));
        if (!screen) continue;
        if (!screen->isVisible()) {
            failed(name + " closed during its walk");
            continue;
        }
        sweep(screen, screen, name);
        // Once the sweep is done, the screen's pages are forgotten, so a second opening of the
        // same module must reach its pages again through its buttons.
        for (QWidget* w : screen->findChildren<QWidget*>()) seen_.remove(w);
        screen->close();
        settle();
        if (!console_->isVisible()) failed(name + ": the console did not come back");
    }
    // The metric setting in force before the modules is put back.
    state_.settings.metric = metric;
}

void Tour::walkAnonymous() {
    press(console_.get(), "AdvGlowButtonLogout");
    if (!press(console_.get(), "AdvGlowButtonLogin")) return;
    // Every page of the directory the walk has not shown, now that it is open again.
    sweep(console_->loginScreen(), console_->loginScreen(), "directory");
    if (!press(console_->loginScreen(), "AdvGlowButtonLoginAnonymous")) return;
    settle();
    stop(console_.get(), "console/anonymous");
    // An anonymous user gets only the nutrition module's first stop, and the screen is closed if
    // it still exists.
    if (QPointer<QWidget> screen = openModule("AdvGlowButtonNutrition")) {
        stop(screen, "nutrition anonymous/main groups");
        if (screen) screen->close();
        settle();
    }
    press(console_.get(), "AdvGlowButtonLogout");
}

// The boxes of the messages met on the way, and the longest the program asks: the
// plausibility question of a profile where every value is zero.
void Tour::walkMessages() {
    // A fresh profile has every value at zero, which produces the longest question the program
    // asks; it is shown first. Then come the boxes shown during the tour and not yet pictured,
    // with messages_ keeping them unique across calls.
    users::UserProfile empty = users::newUserProfile(kDemoUser);
    const auto plausibility = users::plausibilityMessage(users::plausibilityLines(empty));
    QList<std::pair<MessageBox::Kind, QString>> boxes{{MessageBox::Kind::Question, QString::fromStdString(plausibility)}};
    for (const auto& shown : MessageBox::shown())
        if (!messages_.contains(shown.text)) {
            messages_ << shown.text;
            boxes << std::pair{shown.kind, shown.text};
        }
    int n = 0;
    for (const auto& [kind, text] : boxes) {
        // Each box is owned here and deleted after its stop. Stops are not full size and are named
        // by number and the first 30 characters of the first line, as in "message/2 " followed by
        // that text.
        std::unique_ptr<QDialog> box(MessageBox::createDialog(console_.get(), kind, text));
        box->show();
        settle();
        stop(box.get(), QStringLiteral("message/%1 %2").arg(++n).arg(text.section(QLatin1Char('\n'), 0, 0).left(30)),
             false);
    }
}

// The order matters: the demonstration user must exist before the profile walks and the log-in,
// and the modules need the log-in.
bool Tour::run(std::string& error) {
    if (!prepare(error)) return false;
    walkConsoleAlone();
    walkDirectory();
    state_.settings.metric = false;
    state_.settings.cholMmol = false;
    // The profile is walked in imperial units and then metric; metric stays set for the log-in and
    // the modules that keep the setting.
    walkProfile("imperial");
    state_.settings.metric = true;
    state_.settings.cholMmol = true;
    walkProfile("metric");

    // The log-in itself, then the console of a named user and its panel.
    FormLogin* login = console_->loginScreen();
    if (press(login, "AdvGlowButtonLoginExistingUser")) {
        if (auto* users = find<QComboBox>(login, "ComboBoxUserList"))
            users->setCurrentIndex(users->findText(QString::fromLatin1(kDemoUser)));
        settle();
        // Four Yes answers are queued before the log-in so that its questions do not stop the
        // walk.
        for (int i = 0; i < 4; ++i) MessageBox::queueAnswer(true);
        press(login, "AdvGlowButtonLoginSelectedUser");
        press(login, "AdvGlowButtonUserAccept");
    }
    // A failed log-in is recorded, but the walk goes on, and the steps that need a user record
    // their own failures.
    if (!state_.user) failed("the demonstration user could not log in");
    stop(console_.get(), "console/user logged in");
    if (press(console_.get(), "AdvGlowButtonUserDisplayPrefs")) {
        stop(console_.get(), "console/display preferences");
        press(console_.get(), "AdvGlowButtonAcceptPrefs");
    }
    walkModules();
    walkHelp();
    sweep(console_.get(), console_.get(), "console");
    walkAnonymous();
    walkMessages();
    console_->close();
    settle();
    // Failures are deduplicated and joined with "; " into one error, so a run that pictured every
    // screen still fails when a step was missed.
    if (!failures_.isEmpty()) {
        failures_.removeDuplicates();
        error = "the tour could not take these steps: " + failures_.join("; ").toStdString();
        return false;
    }
    return true;
}

} // namespace

// The tour sits in its own scope, so its windows and temporary folder are destroyed before the
// previous message box mode is restored.
bool runScreenTour(const fs::path& shipped, const std::function<void(const TourStop&)>& visit, std::string& error) {
    const bool testMode = MessageBox::testMode();
    MessageBox::setTestMode(true);
    bool ok = false;
    {
        Tour tour(shipped, visit);
        ok = tour.run(error);
    }
    MessageBox::setTestMode(testMode);
    return ok;
}

// The number is padded to three digits and the stop name turned into a slug: (7, "console/email")
// gives "007-console_email.png".
QString tourPictureName(int number, const QString& stopName) {
    return QStringLiteral("%1-%2.png").arg(number, 3, 10, QLatin1Char('0')).arg(slug(stopName));
}

// Returns 0 only when the tour finished without failures, every picture was written and at least
// one stop was reached. The layout problems of each stop are gathered alongside its picture.
int saveScreenPictures(const fs::path& shipped, const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    const QDir out(QString::fromStdString(dir.string()));
    if (ec || !out.exists()) {
        std::fprintf(stderr, "kestrova-screens: cannot make the folder %s\n", dir.c_str());
        return 1;
    }
    int number = 0;
    int unsaved = 0;
    QStringList report;
    std::string error;
    const bool ok = runScreenTour(
        shipped,
        [&](const TourStop& s) {
            const QString file = out.filePath(tourPictureName(++number, s.name));
            // grab renders the window into a pixmap; a file that cannot be written is counted, and
            // the tour goes on.
            if (!s.window->grab().save(file, "PNG")) ++unsaved;
            for (const QString& p : layoutProblems(s.window)) report << s.name + ": " + p;
        },
        error);
    // problems.txt is written even when the tour failed; if it cannot be opened, it is skipped
    // without a message.
    QFile problems(out.filePath(QStringLiteral("problems.txt")));
    if (problems.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream ts(&problems);
        for (const QString& line : report) ts << line << '\n';
    }
    std::printf("%d pictures in %s; %lld layout problems listed in problems.txt\n", number - unsaved, dir.c_str(),
                static_cast<long long>(report.size()));
    if (!ok) std::fprintf(stderr, "kestrova-screens: %s\n", error.c_str());
    if (unsaved) std::fprintf(stderr, "kestrova-screens: %d pictures could not be written\n", unsaved);
    return ok && unsaved == 0 && number > 0 ? 0 : 1;
}

} // namespace kestrova::gui
