/*
 * Builds and runs the main console window: a header, a stacked welcome and modules page, a side
 * column of settings and links, and a footer. On top of these sit four overlay panels (settings,
 * display preferences, e-mail and compaction), each shown over a dim scrim. showConsoleMode reads
 * the console mode from the shared AppState and sets what is visible; it runs again after every
 * change of mode: start, log in, log out and return from a module screen. Module and help screens
 * open through showScreen, which hides the console until the screen finishes. Setting and
 * preference controls write on every change, while the sync functions load them with signals
 * blocked so that loading writes nothing back.
 */
#include "app/FormMain.h"

#include "app/EmailPanel.h"
#include "app/FormSplash.h"
#include "app/Pictures.h"
#include "session/LoggedInUser.h"
#include "session/LoginService.h"
#include "app/UpdateChecker.h"
#include "gui/help/FormDisclaimer.h"
#include "gui/help/FormFAQ.h"
#include "gui/help/FormInfo.h"
#include "session/Settings.h"
#include "gui/common/LongWork.h"
#include "gui/common/MessageBox.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/Translation.h"
#include "gui/common/Widgets.h"
#include "gui/users/FormLogin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace kestrova::gui {

namespace {

using session::ConsoleMode;
using users::DisplayPref;

// kModuleCount sizes the five parallel tables below: index i in each describes the same module
// button, and kModuleOrder[i] is the module that the button opens.
constexpr int kModuleCount = 5;
constexpr Module kModuleOrder[kModuleCount] = {Module::BodyManager, Module::Nutrition, Module::Exercise,
                                               Module::Results, Module::Utilities};
constexpr const char* kModuleButtons[kModuleCount] = {"AdvGlowButtonBodyManager", "AdvGlowButtonNutrition",
                                                      "AdvGlowButtonExercise", "AdvGlowButtonResults",
                                                      "AdvGlowButtonUtilities"};
// These captions are only marked for translation here; Tr::tr translates them when the buttons are
// built.
constexpr const char* kModuleCaptions[kModuleCount] = {QT_TRANSLATE_NOOP("Kestrova", "My Body"), QT_TRANSLATE_NOOP("Kestrova", "My Nutrition"), QT_TRANSLATE_NOOP("Kestrova", "My Exercise"), QT_TRANSLATE_NOOP("Kestrova", "My History"),
                                                       QT_TRANSLATE_NOOP("Kestrova", "My Utilities")};
// One line each beside its button.
constexpr const char* kModuleDescriptions[kModuleCount] = {
    QT_TRANSLATE_NOOP("Kestrova", "Profile, body state and health indicators"),
    QT_TRANSLATE_NOOP("Kestrova", "Foods, recipes, meal plans and intake"),
    QT_TRANSLATE_NOOP("Kestrova", "Weekly exercise programs and their records"),
    QT_TRANSLATE_NOOP("Kestrova", "Your history analysed over any period"),
    QT_TRANSLATE_NOOP("Kestrova", "Energy, body fat and fitness calculators"),
};
constexpr const char* kDescriptionNames[kModuleCount] = {"LabelDescBodyManager", "LabelDescNutrition",
                                                         "LabelDescExercise", "LabelDescResults",
                                                         "LabelDescUtilities"};

// Shown across the module grid only when an anonymous user is logged in.
constexpr const char* kAnonymousDescription =
    QT_TRANSLATE_NOOP("Kestrova", "With an anonymous log in, Kestrova functionality is limited to viewing and browsing the main food database "
    "only. All other lifestyle management tools are user-specific and require a (non-anonymous) user log in.");

// Four paragraphs, which buildWelcomePage names LabelWelcome1 to LabelWelcome4.
constexpr const char* kWelcomeParagraphs[4] = {
    QT_TRANSLATE_NOOP("Kestrova", "Kestrova keeps your nutrition and fitness in one place: your profile and body state, the foods you eat, your "
    "recipes and meal plans, and the exercise you plan and do."),
    QT_TRANSLATE_NOOP("Kestrova", "Each person who uses Kestrova on this computer has a user file of their own, protected by encryption. Log in "
    "with your name to open it, or create a new user the first time you come."),
    QT_TRANSLATE_NOOP("Kestrova", "Without a user file you can still log in anonymously to browse the food database and work out the nutrients "
    "of any portion."),
    QT_TRANSLATE_NOOP("Kestrova", "The Program Settings on the right choose imperial or metric units, the cholesterol and glucose units, the "
    "printing paper size and whether your profile is shown at every log in."),
};

// One row of the side column's preference summary: the preference it reads, the group caption, and
// the object names of its mark and On/Off text.
struct IndicatorDef {
    DisplayPref pref;
    const char* group;
    const char* markName;
    const char* textName;
};
// Covers all six preferences, including Nutri, which has a radio pair in the prefs panel instead
// of a check box.
constexpr IndicatorDef kIndicators[6] = {
    {DisplayPref::Nutri, QT_TRANSLATE_NOOP("Kestrova", "Micro-nutrients"), "ShapeDisplayNutri", "LabelDisplayNutri"},
    {DisplayPref::Measure, QT_TRANSLATE_NOOP("Kestrova", "Body Measures"), "ShapeDisplayMeasure", "LabelDisplayMeasure"},
    {DisplayPref::Cardio, QT_TRANSLATE_NOOP("Kestrova", "Cardio"), "ShapeDisplayCardio", "LabelDisplayCardio"},
    {DisplayPref::Chol, QT_TRANSLATE_NOOP("Kestrova", "Cholesterol"), "ShapeDisplayChol", "LabelDisplayChol"},
    {DisplayPref::Gluc, QT_TRANSLATE_NOOP("Kestrova", "Blood Glucose"), "ShapeDisplayGluc", "LabelDisplayGluc"},
    {DisplayPref::Fitness, QT_TRANSLATE_NOOP("Kestrova", "Fitness"), "ShapeDisplayFitness", "LabelDisplayFitness"},
};

struct CheckDef {
    DisplayPref pref;
    const char* name;
    const char* caption;
};
// Five check boxes for the parameter groups; Nutri is left to the nutrients_ radio group.
constexpr CheckDef kPrefChecks[5] = {
    {DisplayPref::Measure, "CheckBoxDisplayMeasures", QT_TRANSLATE_NOOP("Kestrova", "Display Body Measures")},
    {DisplayPref::Cardio, "CheckBoxDisplayCardio", QT_TRANSLATE_NOOP("Kestrova", "Display Cardio (Blood Pressure and Heart Rate)")},
    {DisplayPref::Chol, "CheckBoxDisplayChol", QT_TRANSLATE_NOOP("Kestrova", "Display Serum Cholesterol")},
    {DisplayPref::Gluc, "CheckBoxDisplayGluc", QT_TRANSLATE_NOOP("Kestrova", "Display Blood Glucose")},
    {DisplayPref::Fitness, "CheckBoxDisplayFitness", QT_TRANSLATE_NOOP("Kestrova", "Display Fitness Indicators")},
};

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A two-item radio group: the group box carries the name and caption.
QGroupBox* radioGroup(QWidget* parent, const char* name, const QString& caption, const char* item0Name,
                      const QString& item0, const char* item1Name, const QString& item1, QButtonGroup*& group) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    auto* v = new QVBoxLayout(box);
    // The group is handed back through the reference parameter. Ids 0 and 1 belong to item0 and
    // item1, and the settings handlers treat id 1 as true.
    group = new QButtonGroup(box);
    auto* a = new QRadioButton(item0, box);
    a->setObjectName(item0Name);
    auto* b = new QRadioButton(item1, box);
    b->setObjectName(item1Name);
    group->addButton(a, 0);
    group->addButton(b, 1);
    // As wide as their text, so that a click anywhere on them hits them.
    for (auto* r : {a, b}) r->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    v->addWidget(a);
    v->addWidget(b);
    return box;
}

// Checks a button with both the group's and the button's signals blocked, so loading stored values
// does not fire idToggled and write them back; an unknown id does nothing.
void setChecked(QButtonGroup* g, int id) {
    QSignalBlocker block(g);
    if (auto* b = g->button(id)) {
        QSignalBlocker blockButton(b);
        b->setChecked(true);
    }
}

} // namespace

FormMain::FormMain(session::AppState& state, const session::RunEnvironment& env, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName("TFormMain");
    applyCommonLook(this);

    // Folders, settings files and Today come first: the controls below show them.
    session::setUpRun(state_, env);
    // The caption can only be built after setUpRun has filled the state.
    setWindowTitle(qs(session::consoleCaption(state_)));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // Build order matters: UpdateChecker below needs checking_, which buildFooter creates.
    header_ = buildHeader();
    root->addWidget(header_);

    body_ = new QWidget(this);
    body_->setObjectName("ScreenBody");
    auto* bodyLayout = new QHBoxLayout(body_);
    bodyLayout->setContentsMargins(22, 18, 18, 12);
    bodyLayout->setSpacing(18);
    pages_ = new QStackedWidget(body_);
    pages_->setObjectName("PageControlMain");
    pageWelcome_ = buildWelcomePage();
    pageModes_ = buildModesPage();
    pages_->addWidget(pageWelcome_);
    pages_->addWidget(pageModes_);
    bodyLayout->addWidget(pages_, 1);
    bodyLayout->addWidget(buildSidePanel());
    root->addWidget(body_, 1);

    footer_ = buildFooter();
    root->addWidget(footer_);
    updates_ = new UpdateChecker(state_, this, checking_);

    // While a panel is open a dim layer covers the rest of the console.
    scrim_ = new QWidget(this);
    scrim_->setObjectName("PanelScrim");
    setRole(scrim_, Role::Scrim);
    scrim_->hide();
    // The panels are children of the console and stay hidden until openOverlay; placeOverlays
    // positions them.
    settingsPanel_ = buildSettingsPanel();
    prefsPanel_ = buildPrefsPanel();
    compactionPanel_ = buildCompactionPanel();
    emailPanel_ = new EmailPanel(session::EmailService(state_), this);
    // Log Out was hidden when the panel opened; it comes back only if someone is still logged in.
    connect(emailPanel_, &EmailPanel::closeRequested, this, [this] {
        closeOverlay(emailPanel_);
        logout_->setVisible(state_.loggedIn());
    });
    for (QFrame* panel : {settingsPanel_, prefsPanel_, static_cast<QFrame*>(emailPanel_), compactionPanel_}) {
        markOverlay(panel);
        panel->hide();
    }

    // Client area 950 x 680, also the minimum, or the screen's where it is smaller; centred on the desktop.
    fitToScreen(this);
    // With no primary screen the window keeps the position fitToScreen gave it.
    if (auto* screen = QGuiApplication::primaryScreen()) {
        // On a desktop smaller than the console its top left corner stays on the screen, so
        // the caption can still be reached; every full-size screen opens there too.
        const QRect g = screen->availableGeometry();
        // Example: a screen 1280 wide at left 0 and a 950 wide window give x = 165; a screen 800
        // wide gives (800 − 950) / 2 = −75, so x = max(0, −75) = 0.
        move(std::max(g.left(), g.left() + (g.width() - width()) / 2),
             std::max(g.top(), g.top() + (g.height() - height()) / 2));
    }
    // The window record starts at the position just chosen.
    state_.window().moveTo(x(), y());
    // Maximising comes after the move, so the normal position is the centred one.
    if (state_.settings.maximised) setWindowState(windowState() | Qt::WindowMaximized);
    new WindowStateRecorder(this, state_.window());

    // Controls, summary and indicators are filled once from the stored settings before the first
    // show; showConsoleMode then picks the page.
    syncSettingsControls();
    refreshSettingsSummary();
    refreshDisplayIndicators();
    showConsoleMode();

    // The console's log-in sets loginFromConsole_; other openers of this screen leave it false, so
    // the handlers below ignore them.
    login_ = new FormLogin(session::LoginService(state_), this);
    // The same screen also serves the exercise screen; only an opening from here returns here.
    connect(login_, &FormLogin::loginCompleted, this, [this] {
        if (!loginFromConsole_) return;
        loginFromConsole_ = false;
        showConsoleMode();
        refreshDisplayIndicators();
        showConsoleAgain();
        // An exchange file given at start waits for a named user (an anonymous one has no file
        // to import into).
        if (const auto file = std::exchange(pendingExchange_, {}); !file.empty() && state_.user)
            QTimer::singleShot(0, this, [this, file] { importExchangeFile(file); });
    });
    connect(login_, &FormLogin::loginClosed, this, [this] {
        if (!loginFromConsole_) return;
        loginFromConsole_ = false;
        // A log-in closed without completing drops any pending exchange file.
        pendingExchange_.clear();
        showConsoleMode();
        showConsoleAgain();
    });
}

QWidget* FormMain::buildHeader() {
    auto* header = new QFrame(this);
    header->setObjectName("HeaderBand");
    header->setFixedHeight(100);
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(22, 10, 22, 10);
    h->setSpacing(14);

    logo_ = label(header, "ImageLogo", {});
    logo_->setPixmap(productLogo(72));
    logo_->setAttribute(Qt::WA_Hover, true);
    // The filter swaps the logo picture on Enter and Leave; hover is switched on for the label
    // here.
    logo_->installEventFilter(this);
    h->addWidget(logo_);

    auto* titles = new QVBoxLayout();
    titles->setSpacing(0);
    auto* product = label(header, "LabelProduct", QString::fromLatin1(session::kProductName));
    setRole(product, Role::Brand);
    auto* tagRow = new QHBoxLayout();
    tagRow->setSpacing(2);
    auto* tagline = new LinkLabel("LabelKestrova", Tr::tr("Nutrition && Fitness Organizer"), header, LinkLabel::Kind::Banner);
    auto* tm = new LinkLabel("LabelTM", QString::fromUtf8("®"), header, LinkLabel::Kind::Banner);
    tm->setAlignment(Qt::AlignTop);
    // The ® mark opens the about screen; the tagline opens the FAQ at its first question.
    connect(tm, &LinkLabel::clicked, this, &FormMain::LabelTMClick);
    connect(tagline, &LinkLabel::clicked, this, &FormMain::LabelKestrovaClick);
    tagRow->addWidget(tagline);
    tagRow->addWidget(tm);
    tagRow->addStretch();
    titles->addStretch();
    titles->addWidget(product);
    titles->addLayout(tagRow);
    titles->addStretch();
    h->addLayout(titles, 1);

    auto* right = new QVBoxLayout();
    right->setSpacing(6);
    auto* versionRow = new QHBoxLayout();
    versionRow->addStretch();
    auto* flag = label(header, "ImageFlag", {});
    flag->setPixmap(editionFlag(state_.countryEdition, QSize(40, 22)));
    // The flag is shown only for editions 1 to 4 and hidden for any other value.
    flag->setVisible(state_.countryEdition >= 1 && state_.countryEdition <= 4);
    versionRow->addWidget(flag);
    auto* version = label(header, "LabelVersion", qs(session::versionLabel(state_)));
    setRole(version, Role::Note);
    versionRow->addWidget(version);
    auto* date = label(header, "LabelDate", qs(session::todayLabel(state_)));
    setRole(date, Role::Subheading);
    date->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addStretch();
    right->addLayout(versionRow);
    right->addWidget(date);
    right->addStretch();
    h->addLayout(right);
    return header;
}

QWidget* FormMain::buildWelcomePage() {
    auto* page = new QFrame(pages_);
    page->setObjectName("PanelWelcome");
    page->setProperty("panel", true);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(34, 26, 34, 26);
    v->setSpacing(12);
    auto* heading = label(page, "LabelWelcome", Tr::tr("Before you begin..."));
    heading->setProperty("heading", true);
    v->addWidget(heading);
    // The bound 4 matches kWelcomeParagraphs.
    for (int i = 0; i < 4; ++i) {
        auto* p = label(page, QStringLiteral("LabelWelcome%1").arg(i + 1), Tr::tr(kWelcomeParagraphs[i]));
        p->setWordWrap(true);
        setRole(p, Role::Lead);
        v->addWidget(p);
    }
    v->addStretch();
    auto* buttons = new QHBoxLayout();
    auto* start = makeGlowButton(page, "AdvGlowButtonBegin", Tr::tr("Start"), "green");
    auto* quit = makeGlowButton(page, "AdvGlowButtonQuickExit", Tr::tr("Exit Kestrova"), "red");
    for (auto* b : {start, quit}) b->setMinimumSize(170, 46);
    connect(start, &QPushButton::clicked, this, &FormMain::AdvGlowButtonBeginClick);
    // Both Exit buttons, here and on the modules page, end in close().
    connect(quit, &QPushButton::clicked, this, &FormMain::AdvGlowButtonExitClick);
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addSpacing(16);
    buttons->addWidget(quit);
    buttons->addStretch();
    v->addLayout(buttons);
    return page;
}

QWidget* FormMain::buildModesPage() {
    auto* page = new QFrame(pages_);
    page->setObjectName("PanelModules");
    page->setProperty("panel", true);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(26, 24, 26, 24);
    v->setSpacing(14);
    labelStartMain_ = label(page, "LabelStartMain", {});
    setRole(labelStartMain_, Role::Heading);
    v->addWidget(labelStartMain_);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(12);
    login_btn_ = makeGlowButton(page, "AdvGlowButtonLogin", Tr::tr("Log In"), "green");
    login_btn_->setMinimumSize(200, 56);
    connect(login_btn_, &QPushButton::clicked, this, &FormMain::AdvGlowButtonLoginClick);
    grid->addWidget(login_btn_, 0, 0);

    // Row 0 holds Log In, rows 1 to 5 the modules in kModuleOrder order, and row 6 the anonymous
    // note across both columns.
    for (int i = 0; i < kModuleCount; ++i) {
        auto* b = makeGlowButton(page, kModuleButtons[i], Tr::tr(kModuleCaptions[i]));
        b->setMinimumSize(200, 50);
        modules_[i] = b;
        descriptions_[i] = label(page, kDescriptionNames[i], Tr::tr(kModuleDescriptions[i]));
        descriptions_[i]->setProperty("note", true);
        grid->addWidget(b, i + 1, 0);
        grid->addWidget(descriptions_[i], i + 1, 1);
        const Module m = kModuleOrder[i];
        // Each button passes itself to openModule, which disables it while its screen is open.
        connect(b, &QPushButton::clicked, this, [this, m, b] { openModule(m, b); });
    }
    // Index 1 is Module::Nutrition in kModuleOrder; it is the one module button an anonymous user
    // sees.
    nutrition_ = modules_[1];
    labelAnonymous_ = label(page, "LabelAnonymous", Tr::tr(kAnonymousDescription));
    labelAnonymous_->setWordWrap(true);
    setRole(labelAnonymous_, Role::Lead);
    grid->addWidget(labelAnonymous_, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    v->addLayout(grid);
    v->addStretch();

    auto* bottom = new QHBoxLayout();
    logout_ = makeGlowButton(page, "AdvGlowButtonLogout", Tr::tr("Log Out"), "red");
    exit_ = makeGlowButton(page, "AdvGlowButtonExit", Tr::tr("Exit Kestrova"), "red");
    for (auto* b : {logout_, exit_}) b->setMinimumSize(170, 44);
    connect(logout_, &QPushButton::clicked, this, &FormMain::AdvGlowButtonLogoutClick);
    connect(exit_, &QPushButton::clicked, this, &FormMain::AdvGlowButtonExitClick);
    bottom->addWidget(logout_);
    bottom->addWidget(exit_);
    bottom->addStretch();
    v->addLayout(bottom);
    return page;
}

QWidget* FormMain::buildSidePanel() {
    auto* side = new QFrame(body_);
    side->setObjectName("PanelSide");
    side->setProperty("panel", true);
    side->setFixedWidth(276);
    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(16, 16, 16, 14);
    v->setSpacing(8);

    auto* options = makeGlowButton(side, "AdvGlowButtonProgramOptions", Tr::tr("Program Settings"));
    connect(options, &QPushButton::clicked, this, &FormMain::AdvGlowButtonProgramOptionsClick);
    v->addWidget(options);
    auto* summary = new QGridLayout();
    summary->setHorizontalSpacing(8);
    summary->setVerticalSpacing(2);
    // value is a reference to a member pointer, so each call sets labelUnits_, labelChol_ and so
    // on; refreshSettingsSummary writes their text later.
    auto addRow = [&](int row, const QString& caption, QLabel*& value, const char* name) {
        auto* c = new QLabel(caption, side);
        setRole(c, Role::Note);
        value = label(side, name, {});
        setRole(value, Role::Strong);
        summary->addWidget(c, row, 0);
        summary->addWidget(value, row, 1);
    };
    addRow(0, Tr::tr("Units:"), labelUnits_, "LabelUnits");
    addRow(1, Tr::tr("Cholesterol, glucose:"), labelChol_, "LabelChol");
    addRow(2, Tr::tr("Paper size:"), labelPaper_, "LabelPaper");
    addRow(3, Tr::tr("Profile at log in:"), labelUserDetail_, "LabelUserDetail");
    v->addLayout(summary);
    v->addSpacing(8);

    displayPrefs_ = makeGlowButton(side, "AdvGlowButtonUserDisplayPrefs", Tr::tr("User Display Preferences"));
    connect(displayPrefs_, &QPushButton::clicked, this, &FormMain::AdvGlowButtonUserDisplayPrefsClick);
    v->addWidget(displayPrefs_);
    indicators_ = new QWidget(side);
    indicators_->setObjectName("PanelDisplayIndicators");
    auto* ig = new QGridLayout(indicators_);
    ig->setContentsMargins(4, 0, 4, 0);
    ig->setVerticalSpacing(2);
    // Six rows that match kIndicators; refreshDisplayIndicators fills the marks and texts.
    for (int i = 0; i < 6; ++i) {
        indicatorMarks_[i] = label(indicators_, kIndicators[i].markName, {});
        indicatorMarks_[i]->setFixedSize(12, 12);
        indicatorTexts_[i] = label(indicators_, kIndicators[i].textName, {});
        auto* g = new QLabel(Tr::tr(kIndicators[i].group), indicators_);
        setRole(g, Role::Note);
        ig->addWidget(indicatorMarks_[i], i, 0);
        ig->addWidget(g, i, 1);
        ig->addWidget(indicatorTexts_[i], i, 2);
    }
    ig->setColumnStretch(1, 1);
    v->addWidget(indicators_);
    v->addSpacing(8);

    email_ = makeGlowButton(side, "AdvGlowButtonEmailUserFile", Tr::tr("Email User Files or Exchange Files"));
    // The longest caption of the column: the small button text keeps it on one line.
    setRole(email_, Role::Compact);
    connect(email_, &QPushButton::clicked, this, &FormMain::AdvGlowButtonEmailUserFileClick);
    v->addWidget(email_);
    v->addStretch();

    // Each link row carries a pointer to the FormMain handler that its click calls.
    const struct {
        const char* name;
        const char* text;
        void (FormMain::*click)();
    } links[] = {{"LabelInfo", QT_TRANSLATE_NOOP("Kestrova", "User Guide"), &FormMain::LabelInfoClick},
                 {"LabelFAQ", QT_TRANSLATE_NOOP("Kestrova", "Frequently Asked Questions"), &FormMain::LabelFAQClick},
                 {"LabelDisclaimer", QT_TRANSLATE_NOOP("Kestrova", "License and Disclaimer"), &FormMain::LabelDisclaimerClick},
                 {"LabelUpdate", QT_TRANSLATE_NOOP("Kestrova", "Check for Updates"), &FormMain::LabelUpdateClick}};
    for (const auto& link : links) {
        auto* l = new LinkLabel(link.name, Tr::tr(link.text), side);
        connect(l, &LinkLabel::clicked, this, link.click);
        v->addWidget(l);
    }
    return side;
}

QWidget* FormMain::buildFooter() {
    auto* footer = new QFrame(this);
    footer->setObjectName("PanelFooter");
    footer->setFixedHeight(40);
    setRole(footer, Role::Footer);
    auto* h = new QHBoxLayout(footer);
    h->setContentsMargins(22, 4, 18, 4);
    labelLoggedIn_ = label(footer, "LabelLoggedIn", QString::fromLatin1(session::kNobodyLoggedIn));
    setRole(labelLoggedIn_, Role::Strong);
    h->addWidget(labelLoggedIn_);
    h->addStretch();
    // Shown while the update server is asked.
    checking_ = makeLabel(footer, "LabelChecking", {}, Role::Help);
    h->addWidget(checking_);
    h->addSpacing(12);
    // Read-only, with no buttons and no focus: it only shows Today from state_.today.
    auto* picker = new QDateEdit(footer);
    picker->setObjectName("DateTimePickerDate");
    picker->setDisplayFormat("d MMM yyyy");
    picker->setDate(QDate(state_.today.year, state_.today.month, state_.today.day));
    picker->setReadOnly(true);
    picker->setButtonSymbols(QAbstractSpinBox::NoButtons);
    picker->setFocusPolicy(Qt::NoFocus);
    h->addWidget(picker);
    return footer;
}

QFrame* FormMain::buildSettingsPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("PanelProgramSettings");
    panel->setProperty("panel", true);
    panel->setFixedSize(460, 560);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(22, 16, 22, 16);
    auto* heading = new QLabel(Tr::tr("Program Settings"), panel);
    heading->setProperty("heading", true);
    v->addWidget(heading);
    // radioGroup sets units_, chol_ and paper_ through its last argument; the wiring below needs
    // them set.
    v->addWidget(radioGroup(panel, "RadioGroupUnits", Tr::tr("Select Imperial or Metric Units"), "RadioButtonImperial",
                            Tr::tr("Imperial:   Calories, Pounds, Inches"), "RadioButtonMetric",
                            Tr::tr("Metric:     KiloJoules, Kilograms, Centimeters"), units_));
    v->addWidget(radioGroup(panel, "RadioGroupChol", Tr::tr("Select Serum Cholesterol && Blood Glucose Units"),
                            "RadioButtonMgDl", Tr::tr("Milligram per deciliter (mg/dl)"), "RadioButtonMmolL",
                            Tr::tr("Millimole per liter (mmol/l)"), chol_));
    v->addWidget(radioGroup(panel, "RadioGroupPaperSize", Tr::tr("Select Printing Paper size"), "RadioButtonLetter", Tr::tr("Letter"),
                            "RadioButtonA4", "A4", paper_));
    userDetail_ = new QCheckBox(Tr::tr("Display User Profile at Log In"), panel);
    userDetail_->setObjectName("CheckBoxUserDetail");
    userDetail_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    v->addWidget(userDetail_);
    v->addWidget(buildLanguageGroup(panel));
    v->addStretch();
    auto* accept = makeGlowButton(panel, "AdvGlowButtonAcceptSettings", Tr::tr("Accept Settings"), "green");
    connect(accept, &QPushButton::clicked, this, &FormMain::AdvGlowButtonAcceptSettingsClick);
    v->addWidget(accept, 0, Qt::AlignHCenter);

    // Each change is written at once and takes effect at once.
    auto wire = [this](QButtonGroup* g, session::SettingFile file) {
        // Only the newly checked button writes, because idToggled also fires with on false for the
        // button being unchecked. Id 1 is stored as true; refreshSettingsSummary shows that as
        // Metric, mmol/l or A4.
        connect(g, &QButtonGroup::idToggled, this, [this, file](int id, bool on) {
            if (!on) return;
            session::changeSetting(state_, file, id == 1);
            refreshSettingsSummary();
        });
    };
    wire(units_, session::SettingFile::UsrUnits);
    wire(chol_, session::SettingFile::UsrChol);
    wire(paper_, session::SettingFile::UsrPpr);
    // The check box writes its state directly, with no id translation.
    connect(userDetail_, &QCheckBox::toggled, this, [this](bool on) {
        session::changeSetting(state_, session::SettingFile::UsrDet, on);
        refreshSettingsSummary();
    });
    return panel;
}

// The language is read before the first window is made, so a choice counts from the next start.
QWidget* FormMain::buildLanguageGroup(QWidget* panel) {
    QStringList names;
    for (const auto& choice : kLanguageChoices)
        names << (*choice.name ? QString::fromUtf8(choice.name) : Tr::tr("System"));
    auto* group = new RadioGroup(QStringLiteral("RadioGroupLanguage"), Tr::tr("Language"), names, panel,
                                 static_cast<int>(names.size()));
    const std::string setting = session::readLanguageSetting(state_.settingsFolder);
    // The stored code selects the item with the same code; if no code matches, no item is set
    // here.
    for (int i = 0; i < group->count(); ++i)
        if (setting == kLanguageChoices[i].code) group->setItemIndex(i);
    auto* note = new QLabel(Tr::tr("A new language is used from the next start of Kestrova."), group);
    note->setObjectName("LabelLanguageNote");
    note->setWordWrap(true);
    note->setProperty("note", true);
    // The cast takes RadioGroup's layout to be a QGridLayout; the note spans every column of row
    // 1.
    static_cast<QGridLayout*>(group->layout())->addWidget(note, 1, 0, 1, group->count());
    connect(group, &RadioGroup::itemChosen, this, [this](int index) {
        // Only the stored setting changes here; the running program keeps its language, as the
        // note says.
        session::writeLanguageSetting(state_.settingsFolder, kLanguageChoices[index].code);
    });
    return group;
}

QFrame* FormMain::buildCompactionPanel() {
    // compactionBar_ is set through the last argument; AdvGlowButtonLogoutClick reports the
    // compaction through it.
    return makeWorkPanel(this, "PanelCompaction", "LabelCompaction", Tr::tr("Compacting the user file"), "ProgressBarCompaction",
                         compactionBar_);
}

QFrame* FormMain::buildPrefsPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("PanelDisplayPrefs");
    panel->setProperty("panel", true);
    panel->setFixedSize(460, 420);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(22, 16, 22, 16);
    auto* heading = new QLabel(Tr::tr("User Display Preferences"), panel);
    heading->setProperty("heading", true);
    v->addWidget(heading);
    v->addWidget(radioGroup(panel, "RadioGroupDisplayNutrients", Tr::tr("Nutrient Lists"), "RadioButtonMacroMicro",
                            Tr::tr("Display Macro- and Micro-Nutrients"), "RadioButtonMacroOnly",
                            Tr::tr("Display Macro-nutrients Only"), nutrients_));
    // The Nutri value is the radio id: 0 for macro and micro nutrients, 1 for macro only.
    connect(nutrients_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) changePref(DisplayPref::Nutri, id);
    });
    auto* groups = new QGroupBox(Tr::tr("Parameter Groups"), panel);
    groups->setObjectName("GroupBoxDisplayGroups");
    auto* gv = new QVBoxLayout(groups);
    for (int i = 0; i < 5; ++i) {
        prefChecks_[i] = new QCheckBox(Tr::tr(kPrefChecks[i].caption), groups);
        prefChecks_[i]->setObjectName(kPrefChecks[i].name);
        prefChecks_[i]->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        gv->addWidget(prefChecks_[i]);
        const DisplayPref pref = kPrefChecks[i].pref;
        // Checked stores 0 and unchecked stores 1, so a value of 0 means the group is shown, as
        // syncPrefControls reads it back with shown().
        connect(prefChecks_[i], &QCheckBox::toggled, this, [this, pref](bool on) { changePref(pref, on ? 0 : 1); });
    }
    v->addWidget(groups);
    v->addStretch();
    auto* accept = makeGlowButton(panel, "AdvGlowButtonAcceptPrefs", Tr::tr("Accept Preferences"), "green");
    connect(accept, &QPushButton::clicked, this, &FormMain::AdvGlowButtonAcceptPrefsClick);
    v->addWidget(accept, 0, Qt::AlignHCenter);
    return panel;
}

void FormMain::showConsoleMode() {
    const ConsoleMode mode = state_.consoleMode();
    const bool named = mode == ConsoleMode::UserLoggedIn;
    const bool anonymous = mode == ConsoleMode::AnonymousLoggedIn;
    // The welcome page shows only in Welcome mode; every other mode shows the modules page.
    pages_->setCurrentWidget(mode == ConsoleMode::Welcome ? pageWelcome_ : pageModes_);

    // NotLoggedIn shows only Log In and Exit. An anonymous user gets Log Out, the nutrition button
    // captioned View Food Database, and the note. A named user sees all five modules with their
    // descriptions.
    login_btn_->setVisible(mode == ConsoleMode::NotLoggedIn);
    login_btn_->setEnabled(true);
    exit_->setVisible(mode == ConsoleMode::NotLoggedIn);
    logout_->setVisible(named || anonymous);
    for (int i = 0; i < kModuleCount; ++i) {
        modules_[i]->setVisible(named || (anonymous && modules_[i] == nutrition_));
        descriptions_[i]->setVisible(named);
    }
    nutrition_->setText(anonymous ? Tr::tr("View Food\nDatabase") : Tr::tr("My Nutrition"));
    labelAnonymous_->setVisible(anonymous);

    switch (mode) {
    case ConsoleMode::NotLoggedIn: labelStartMain_->setText(Tr::tr("Log in to get started")); break;
    case ConsoleMode::UserLoggedIn: labelStartMain_->setText(Tr::tr("Choose the program module you wish to work with")); break;
    case ConsoleMode::AnonymousLoggedIn: labelStartMain_->setText(Tr::tr("Open the Food Database")); break;
    // In Welcome mode the modules page is hidden, so its heading is left as it was.
    case ConsoleMode::Welcome: break;
    }
    labelLoggedIn_->setText(qs(session::loggedInLabel(state_)));
    // Display preferences and indicators are shown for named users only; e-mail is shown for
    // anyone logged in.
    displayPrefs_->setVisible(named);
    indicators_->setVisible(named);
    email_->setVisible(named || anonymous);
}

// Reads only state_.settings; every settings handler calls it after writing.
void FormMain::refreshSettingsSummary() {
    const auto& s = state_.settings;
    labelUnits_->setText(s.metric ? Tr::tr("Metric") : Tr::tr("Imperial"));
    labelChol_->setText(s.cholMmol ? Tr::tr("mmol/l") : Tr::tr("mg/dl"));
    labelPaper_->setText(s.paperA4 ? "A4" : Tr::tr("Letter"));
    labelUserDetail_->setText(s.profileAtLogin ? Tr::tr("On") : Tr::tr("Off"));
}

void FormMain::refreshDisplayIndicators() {
    for (int i = 0; i < 6; ++i) {
        // With no user, displayPrefs() returns a default DisplayPrefs.
        const bool on = displayPrefs().shown(kIndicators[i].pref);
        indicatorTexts_[i]->setText(on ? Tr::tr("On") : Tr::tr("Off"));
        setRole(indicatorTexts_[i], on ? Role::On : Role::Off);
        setRole(indicatorMarks_[i], on ? Role::MarkOn : Role::MarkOff);
        // The "on" property mirrors the role, so the mark can be selected by a property as well.
        indicatorMarks_[i]->setProperty("on", on);
    }
}

// Called before the settings panel opens and at start, so the controls show the stored values
// without writing them.
void FormMain::syncSettingsControls() {
    const auto& s = state_.settings;
    setChecked(units_, s.metric ? 1 : 0);
    setChecked(chol_, s.cholMmol ? 1 : 0);
    setChecked(paper_, s.paperA4 ? 1 : 0);
    QSignalBlocker block(userDetail_);
    userDetail_->setChecked(s.profileAtLogin);
}

void FormMain::syncPrefControls() {
    // A true Nutri value checks id 1, macro-nutrients only, matching what the radio handler
    // stores.
    setChecked(nutrients_, displayPrefs()[DisplayPref::Nutri] ? 1 : 0);
    for (int i = 0; i < 5; ++i) {
        QSignalBlocker block(prefChecks_[i]);
        prefChecks_[i]->setChecked(displayPrefs().shown(kPrefChecks[i].pref));
    }
}

users::DisplayPrefs FormMain::displayPrefs() const { return state_.user ? state_.user->display() : users::DisplayPrefs{}; }

// Without a user nothing is written. The indicators are refreshed in every case, including a
// failure.
void FormMain::changePref(DisplayPref pref, int value) {
    if (!state_.user) return;
    BoxMessages messages(this);
    // On failure the profile is unchanged; the controls go back to it.
    if (!state_.user->profileStore().changeDisplayPref(pref, value, messages)) syncPrefControls();
    refreshDisplayIndicators();
}

void FormMain::openOverlay(QFrame* panel) {
    // Disabling header, body and footer keeps clicks and keys away from them while the panel is
    // open.
    header_->setEnabled(false);
    body_->setEnabled(false);
    footer_->setEnabled(false);
    // Position and scrim size are set for the current window size before anything shows. Raising
    // the scrim and then the panel keeps the panel above it.
    placeOverlays();
    scrim_->show();
    scrim_->raise();
    panel->show();
    panel->raise();
    // Lay the panel out now, so its controls are usable before the next event round.
    panel->layout()->activate();
}

// Safe to call for a panel that is not open: it just hides it and re-enables the console, as the
// log-out does with prefsPanel_.
void FormMain::closeOverlay(QFrame* panel) {
    panel->hide();
    scrim_->hide();
    header_->setEnabled(true);
    body_->setEnabled(true);
    footer_->setEnabled(true);
}

void FormMain::placeOverlays() {
    // The null checks let this run before the constructor has built the scrim and panels.
    if (scrim_) scrim_->setGeometry(rect());
    for (QFrame* p : {settingsPanel_, prefsPanel_, static_cast<QFrame*>(emailPanel_), compactionPanel_}) {
        if (!p) continue;
        // Below the header where there is room; on a low screen as high as it takes to show it whole.
        p->move((width() - p->width()) / 2,
                std::max(0, std::min((height() - p->height()) / 2 + 20, height() - p->height())));
    }
}

void FormMain::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeOverlays();
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
    // Only the logo is filtered, and every event still goes on to QWidget's handler.
    if (watched == logo_) {
        if (event->type() == QEvent::Enter) logo_->setPixmap(productLogo(72, true));
        if (event->type() == QEvent::Leave) logo_->setPixmap(productLogo(72, false));
    }
    return QWidget::eventFilter(watched, event);
}

void FormMain::AdvGlowButtonBeginClick() {
    // Setting begun takes the console off the welcome page at the next showConsoleMode.
    state_.begun = true;
    showConsoleMode();
}

void FormMain::AdvGlowButtonLoginClick() {
    BoxMessages messages(this);
    // If prepareLogin fails the console closes; otherwise it hides and the flag is set before the
    // log-in screen opens, so loginCompleted or loginClosed knows to come back here.
    if (!session::prepareLogin(state_, messages)) {
        close();  // the food database is unusable: the program ends
        return;
    }
    hide();
    loginFromConsole_ = true;
    login_->showLogInOptions();
}

void FormMain::AdvGlowButtonLogoutClick() {
    BoxMessages messages(this);
    // The run is logged out at once and the file handed over to a thread of its own, which
    // checks, compacts (only a file with space to give back) and closes it while the console
    // answers; nothing here can reach the file meanwhile. A compaction shows its progress.
    session::ClosingUser closing = session::beginLogOut(state_);
    // closed stays true when there is no file, so the warning appears only for a close that
    // failed.
    bool closed = true;
    bool closeAsked = false;
    if (closing.hasFile()) {
        // The compaction panel is opened from the callback handed to shareOn, not here.
        const auto progress = shareOn(compactionBar_, [this] { openOverlay(compactionPanel_); });
        closeAsked = runOffScreenThread(this, [&] { closed = closing.close(progress); });
        // The panel is closed only if the progress callback opened it.
        if (compactionPanel_->isVisible()) closeOverlay(compactionPanel_);
    }
    if (!closed) messages.warn(session::kCompactionFailed);
    // Also re-enables header, body and footer; the prefs panel is hidden whether it was open or
    // not.
    closeOverlay(prefsPanel_);
    showConsoleMode();
    // A close of the console waited for the file to be closed.
    if (closeAsked) close();
}

void FormMain::AdvGlowButtonExitClick() { close(); }

void FormMain::AdvGlowButtonProgramOptionsClick() {
    // The controls are reloaded before each opening, so they show what is stored.
    syncSettingsControls();
    openOverlay(settingsPanel_);
}

// Accepting only closes the panel; each change was written when it was made.
void FormMain::AdvGlowButtonAcceptSettingsClick() { closeOverlay(settingsPanel_); }

void FormMain::AdvGlowButtonUserDisplayPrefsClick() {
    syncPrefControls();
    openOverlay(prefsPanel_);
}

void FormMain::AdvGlowButtonAcceptPrefsClick() { closeOverlay(prefsPanel_); }

void FormMain::LabelTMClick() { FormSplash::showAbout(state_, this); }

void FormMain::LabelInfoClick() { showScreen(new FormInfo(helpSource(), this)); }

void FormMain::LabelFAQClick() { showScreen(new FormFAQ(helpSource(), this)); }

void FormMain::LabelKestrovaClick() {
    auto* faq = new FormFAQ(helpSource(), this);
    faq->showQuestion(0);
    // The tagline opens the FAQ at its first question.
    showScreen(faq);
}

void FormMain::LabelDisclaimerClick() { showScreen(new FormDisclaimer(helpSource(), this)); }

// Help screens get the state, the window record and the user-file location.
HelpSource FormMain::helpSource() { return {state_, state_.window(), state_.userFileLocation}; }

void FormMain::LabelUpdateClick() { updates_->LabelUpdateClick(); }

void FormMain::AdvGlowButtonEmailUserFileClick() {
    emailPanel_->prepare();
    // The panel's "Close Email" stands for "Log Out" while it is open.
    logout_->hide();
    openOverlay(emailPanel_);
    // Focus is given after openOverlay has shown the panel and laid it out.
    emailPanel_->focusFirstEmptyBox();
}

void FormMain::openModule(Module module, QPushButton* button, std::function<void(QDialog*)> shown,
                          std::function<void()> after) {
    // Disabled first, so a double click cannot open the screen twice.
    button->setEnabled(false);
    QDialog* screen = createModuleScreen(module, state_, this, login_);
    // If no screen is made, the button is enabled again at once and nothing else changes.
    if (!screen) {
        button->setEnabled(true);
        return;
    }
    // QPointer turns null if the button is deleted before the screen closes, so the callback never
    // touches a dead button.
    QPointer<QPushButton> guard(button);
    showScreen(screen, [this, guard, after] {
        if (guard) guard->setEnabled(true);
        showConsoleMode();
        refreshDisplayIndicators();
        // after runs on a zero-delay timer, so it starts only once showConsoleAgain has run; this
        // is how an import opens the nutrition screen after the exercise screen.
        if (after) QTimer::singleShot(0, this, after);
    });
    // shown gets the screen after it is shown, so callers such as importExchangeFile can act on
    // it.
    if (shown) shown(screen);
}

void FormMain::openAtStart(const session::OpenedFile& file) {
    // The user came with a file: no welcome page.
    state_.begun = true;
    showConsoleMode();
    // A user file is chosen before the log-in so that it can be listed; an exchange file waits in
    // pendingExchange_ until a named user logs in.
    if (file.kind == session::OpenedFile::Kind::UserFile) session::chooseUserFile(state_, file);
    else pendingExchange_ = file.path;
    AdvGlowButtonLoginClick();
    // loginFromConsole_ is false when prepareLogin failed and the console closed, so the user list
    // is shown only when the log-in screen opened.
    if (file.kind == session::OpenedFile::Kind::UserFile && loginFromConsole_) login_->showUserList();
}

void FormMain::importExchangeFile(const std::filesystem::path& file) {
    if (!state_.user) return;
    BoxMessages messages(this);
    const auto found = session::exchangeToImport(file, state_.user->exchange(), messages);
    if (!found) return;
    const QString name = QString::fromStdString(found->name);
    const auto kinds = found->kinds;
    const auto openOn = [name, kinds](QDialog* screen) { openImportsOn(screen, name, kinds); };
    // Finds the module's position in kModuleOrder and returns the button at that index; for
    // example, Exercise is at 2, so it returns modules_[2].
    const auto buttonOf = [this](Module m) {
        return modules_[static_cast<std::size_t>(std::find(std::begin(kModuleOrder), std::end(kModuleOrder), m) -
                                                 std::begin(kModuleOrder))];
    };
    // The exercise screen for programs first, then the nutrition screen for the other kinds.
    const bool programs = importModule(kinds.front()) == Module::Exercise;
    const bool food = importModule(kinds.back()) == Module::Nutrition;
    const auto nutrition = [this, openOn, buttonOf] { openModule(Module::Nutrition, buttonOf(Module::Nutrition), openOn); };
    if (programs)
        openModule(Module::Exercise, buttonOf(Module::Exercise), openOn,
                   food ? std::function<void()>(nutrition) : std::function<void()>());
    else
        nutrition();
}

void FormMain::showScreen(QDialog* screen, std::function<void()> closed) {
    // The screen is application-modal, and the console hides until the screen finishes.
    screen->setWindowModality(Qt::ApplicationModal);
    connect(screen, &QDialog::finished, this, [this, screen, closed] {
        // deleteLater frees the screen after its finished signal has been handled; closed runs
        // before the console is shown again.
        screen->deleteLater();
        if (closed) closed();
        showConsoleAgain();
    });
    hide();
    screen->show();
}

void FormMain::showConsoleAgain() {
    show();
    // The console is activated as well as shown, so it takes focus after a screen closes.
    activateWindow();
}

} // namespace kestrova::gui
