// The screen walker: every screen and page of the program, at the console's size of 950 x 680,
// with nothing cut, nothing laid over something else and no text under 9 pt; the checks it
// relies on; the common look's roles; message boxes that keep their own line breaks; and
// `kestrova-screens`, which takes a picture of every stop.

#include "gui/common/MessageBox.h"
#include "gui/common/ButtonTies.h"
#include "gui/common/Widgets.h"
#include "screens/LayoutChecks.h"
#include "screens/ScreenTour.h"
#include "store/Database.h"
#include "support/BuiltProgram.h"
#include "support/FoodNames.h"
#include "users/ProfileChecks.h"
#include "users/UserProfile.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <array>
#include <filesystem>
#include <memory>

using namespace kestrova;
using gui::MessageBox;
namespace fs = std::filesystem;

namespace {

const fs::path kBuiltProgram = KESTROVA_PROGRAM_DIR;

// Problems the walker finds on screens whose look is still to be brought in line: a stop
// name prefix and a problem kind. An entry that no longer matches anything fails the test,
// so the list only shrinks.
struct Pending {
    const char* stopPrefix;
    const char* kind;
};
// Every screen is on the common look now: none is pending.
constexpr std::array<Pending, 0> kPending{};

bool isPending(const QString& stop, const QString& problem, QSet<int>& used) {
    for (int i = 0; i < static_cast<int>(std::size(kPending)); ++i)
        if (stop.startsWith(QLatin1String(kPending[i].stopPrefix)) &&
            gui::problemKind(problem) == QLatin1String(kPending[i].kind)) {
            used.insert(i);
            return true;
        }
    return false;
}

QColor centre(QWidget* w) {
    QApplication::processEvents();
    const QImage image = w->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

QColor edge(QWidget* w) {
    QApplication::processEvents();
    const QImage image = w->grab().toImage();
    return image.pixelColor(4, image.height() / 2);
}

// A window of the common look holding controls the test places by hand.
std::unique_ptr<QWidget> lookWindow() {
    auto w = std::make_unique<QWidget>();
    gui::applyCommonLook(w.get());
    w->resize(600, 400);
    return w;
}

// The captions of the buttons the walk meets, letter for letter, as users and scripts know them.
constexpr const char* kCaptions[] = {
    "Accept",
    "Accept, Save\nand Log In",
    "Accept,\nSave Profile",
    "Aerobic Capacity",
    "Agility",
    "Anaerobic Capacity",
    "Average Daily Intake",
    "Blood Glucose",
    "Blood Glucose\nHistory",
    "Blood Glucose\nProgress",
    "Blood Pressure Profile",
    "Body Fat\nHistory",
    "Body Mass",
    "Body Measures\nHistory",
    "Body Measures\nProgress",
    "Body State Detailed History",
    "Body State Progress",
    "Body State\nOverview",
    "Body Weight\nHistory",
    "Calculate Daily Energy Threshold",
    "Calculate Daily Meal Plan Totals",
    "Calculate Daily\nEnergy Threshold",
    "Calculate Meal Totals",
    "Calculate Recipe Totals",
    "Cancel",
    "Capture New Food Item",
    "Cardio",
    "Cardio\nHistory",
    "Cardio\nProgress",
    "Change Quantity",
    "Cholesterol",
    "Cholesterol\nHistory",
    "Cholesterol\nProgress",
    "Close",
    "Close Average\nIntake",
    "Close Body\nState Progress",
    "Close Daily\nIntake",
    "Close Detailed\nBody State",
    "Close Email",
    "Close Meal\nPlan Mode",
    "Close Recipe\nCopy",
    "Close Recipe\nCreate",
    "Close Recipe\nDelete",
    "Close Recipe\nMode",
    "Close Recipe\nOpen",
    "Close Recipe\nRename",
    "Close \nPlanner",
    "Close\nCalculation",
    "Close\nDetailed List",
    "Close\nExercise",
    "Close\nIntake List",
    "Close\nMy History",
    "Close\nMy Nutrition",
    "Close\nOptions",
    "Consolidated Daily Intake",
    "Copy Complete\nExercise Program",
    "Copy Day in\nExercise Program",
    "Copy this Food Item as Ingredient to Recipe ->",
    "Copy this Food Item to Meal Plan ->",
    "Copy this Food Item to My Customized Food List",
    "Create Exercise Program Exchange File",
    "Create New\nExercise Program",
    "Create a Composite Food Item",
    "Create a Copy of an Exercise Program",
    "Create a Customized Food List Exchange File",
    "Delete All Exercise History",
    "Delete All Ingredients",
    "Delete All Meal Items",
    "Delete Exercise History by Date",
    "Delete Exercise History by Date Prior",
    "Delete Food Items",
    "Delete Ingredient",
    "Delete Meal Item",
    "Delete Selected Exercise",
    "Delete an Existing Exercise Program",
    "Delete\nSelected User",
    "Detailed Exercise History",
    "Detailed Intake History",
    "Display Body Measures",
    "Display RDAs for Nutrients",
    "Do not assign a date",
    "Energy\nIntake",
    "Exercise Planner",
    "Exit Kestrova",
    "Explosive Power",
    "Export Average Daily Intake History",
    "Export Body State Progress",
    "Export Consolidated Daily Intake History",
    "Export Food Items to Other Applications",
    "Export Intake History",
    "Fitness",
    "Fitness\nHistory",
    "Fitness\nProgress",
    "Flexibility",
    "Glycemic\nLoad",
    "Go Back To\nMain Groups",
    "Go Back To\nSub Groups",
    "Go To Custom\nFood List",
    "Go To Food Database to Add Ingredients",
    "Go To Picked\nMain Group",
    "Go To Picked\nSub Group",
    "Heart Rate Profile",
    "Import Exercise Programs into your User File",
    "Import Food Items into your Customized Food List",
    "Intake\nOverview",
    "Joints Profile",
    "Limbs Profile",
    "Log In",
    "Log In\nAnonymously",
    "Log In\nSelected User",
    "Log Out",
    "Macro-Nutrient\nIntake",
    "Measures",
    "Modify Food Item",
    "Muscle Strength",
    "My Body",
    "My Daily\nMeal Plans",
    "My Exercise",
    "My Food\nDatabase",
    "My History",
    "My Nutrition",
    "My Recipes",
    "My Utilities",
    "No Specific Macro-nutrient Ratio",
    "Open Existing\nExercise Program",
    "Rename an Existing Exercise Program",
    "Sedentary Activities",
    "Speed",
    "Sports && Recreation",
    "Strength Endurance",
    "Torso Profile",
    "Undo Last Intake Recording",
    "View Food\nDatabase",
    "View Ingredients",
    "View Meal Plan Instructions",
    "View Recipe Instructions",
    "View and Analyze\nBody State History",
    "View and Analyze\nExercise History",
    "View and Analyze\nIntake History",
    "Weight && Body Fat\nProgress",
    "Work Activities",
};

} // namespace

class ScreenWalkerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(test::useBuiltProgram()); }

    // Each kind of fault is found on a window made to show it, and a sound window has none.
    void checksFindWhatIsBroken() {
        auto w = lookWindow();
        auto* cut = new QLabel("A caption much longer than its box", w.get());
        cut->setObjectName("LabelCut");
        cut->setGeometry(10, 10, 60, 20);
        auto* button = gui::makeGlowButton(w.get(), "ButtonCut", "Two lines\nof caption");
        button->setGeometry(10, 40, 40, 20);
        auto* small = new QLabel("tiny", w.get());
        small->setObjectName("LabelSmall");
        small->setStyleSheet("font-size: 8pt;");
        small->setGeometry(10, 70, 80, 20);
        auto* over1 = new QLineEdit(w.get());
        over1->setObjectName("EditOver1");
        over1->setGeometry(200, 10, 80, 24);
        auto* over2 = new QLineEdit(w.get());
        over2->setObjectName("EditOver2");
        over2->setGeometry(260, 20, 80, 24);
        auto* caption = new QLabel("Shape", w.get());
        caption->setObjectName("LabelTouching");
        caption->adjustSize();
        caption->move(200, 60);
        auto* box = new QLineEdit(w.get());
        box->setObjectName("EditTouched");
        box->setGeometry(caption->geometry().right() + 1, 58, 60, 24);
        auto* value = gui::makeValueBox(w.get(), "EditValueCut");
        value->setText("123456.789 kg of something");
        value->setGeometry(200, 100, 50, 24);
        auto* outside = new QLabel("out", w.get());
        outside->setObjectName("LabelOutside");
        outside->setGeometry(580, 380, 60, 30);
        // Rows cut by a plain list, without tooltips, two of which read the same.
        auto* list = new QListWidget(w.get());
        list->setObjectName("ListCut");
        list->setGeometry(10, 150, 160, 120);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideMiddle);
        list->addItems({"Beef, brisket, whole, separable lean only, all grades, cooked, braised",
                        "Beef, brisket, whole, separable lean and fat, all grades, cooked, braised"});
        // Option buttons whose mark stays behind: the second page is shown, the first marked.
        auto* pages = new QStackedWidget(w.get());
        pages->setObjectName("PagesMarked");
        pages->setGeometry(200, 150, 200, 60);
        pages->addWidget(new QWidget);
        pages->addWidget(new QWidget);
        auto* first = gui::makeGlowButton(w.get(), "ButtonFirstPage", "First");
        auto* second = gui::makeGlowButton(w.get(), "ButtonSecondPage", "Second");
        first->setGeometry(200, 220, 90, 32);
        second->setGeometry(300, 220, 90, 32);
        gui::markShownPage(pages, {first, second});
        pages->setCurrentIndex(1);
        gui::setCurrent(first, true);
        // A delete button that is on beside an empty list.
        auto* emptyList = new QListWidget(w.get());
        emptyList->setObjectName("ListEmpty");
        emptyList->setGeometry(420, 150, 150, 60);
        auto* idle = gui::makeGlowButton(w.get(), "ButtonIdle", "Delete");
        idle->setGeometry(420, 220, 90, 32);
        gui::tieToRows(idle, emptyList, gui::ActsOn::AnyRow);
        // An accept button turned on beside an empty combo box.
        auto* emptyCombo = new QComboBox(w.get());
        emptyCombo->setObjectName("ComboBoxEmpty");
        emptyCombo->setGeometry(20, 290, 150, 28);
        auto* idleAccept = gui::makeGlowButton(w.get(), "ButtonIdleAccept", "Accept");
        idleAccept->setGeometry(20, 330, 90, 32);
        gui::tieToChoices(idleAccept, {emptyCombo});
        idleAccept->setEnabled(true);
        // A listing of values where one unit wraps and makes its row taller than the rest.
        auto* listing = new QWidget(w.get());
        listing->setObjectName("PanelUneven");
        listing->setGeometry(200, 260, 260, 130);
        auto* rows = new QGridLayout(listing);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setRowStretch(4, 1);
        const char* units[] = {"g", "g", "*Glycemic Load", "g"};
        for (int r = 0; r < 4; ++r) {
            rows->addWidget(new QLabel(QStringLiteral("Value %1").arg(r + 1), listing), r, 0);
            rows->addWidget(gui::makeValueBox(listing, QStringLiteral("EditUneven%1").arg(r + 1)), r, 1);
            auto* unit = new QLabel(units[r], listing);
            unit->setWordWrap(true);
            unit->setFixedWidth(60);
            rows->addWidget(unit, r, 2);
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        const QStringList found = gui::layoutProblems(w.get());
        const QStringList expected{"cut LabelCut",         "cut ButtonCut",          "small text LabelSmall",
                                   "overlap EditOver1 / EditOver2", "touching LabelTouching / EditTouched",
                                   "cut EditValueCut",     "outside LabelOutside",   "cut row ListCut",
                                   "same rows ListCut",    "marked PagesMarked",     "idle ButtonIdle",    "idle ButtonIdleAccept",
                                   "uneven rows PanelUneven: row 3"};
        for (const QString& e : expected) {
            bool hit = false;
            for (const QString& f : found) hit = hit || f.startsWith(e);
            QVERIFY2(hit, qPrintable(e + " not found in: " + found.join(" | ")));
        }

        // The same controls laid out soundly: nothing to report.
        auto sound = lookWindow();
        auto* grid = new QGridLayout(sound.get());
        grid->addWidget(new QLabel("A caption that has its room", sound.get()), 0, 0);
        grid->addWidget(new QLineEdit(sound.get()), 0, 1);
        grid->addWidget(gui::makeGlowButton(sound.get(), "ButtonSound", "Two lines\nof caption"), 1, 0);
        auto* soundValue = gui::makeValueBox(sound.get(), "EditValueSound");
        soundValue->setText("12.5");
        grid->addWidget(soundValue, 1, 1);
        auto* soundList = new QListWidget(sound.get());
        gui::ElidingItemDelegate::install(soundList);
        soundList->setFixedWidth(180);
        soundList->addItems({"Beef, brisket, whole, separable lean only, all grades, cooked, braised",
                             "Beef, brisket, whole, separable lean and fat, all grades, cooked, braised"});
        grid->addWidget(soundList, 2, 0, 1, 2, Qt::AlignLeft);
        // The mark follows the page, however the page changes.
        auto* soundPages = new QStackedWidget(sound.get());
        soundPages->addWidget(new QLabel("One"));
        soundPages->addWidget(new QLabel("Two"));
        auto* one = gui::makeGlowButton(sound.get(), "ButtonOne", "One");
        auto* two = gui::makeGlowButton(sound.get(), "ButtonTwo", "Two");
        grid->addWidget(one, 3, 0);
        grid->addWidget(two, 3, 1);
        grid->addWidget(soundPages, 4, 0, 1, 2);
        gui::markShownPage(soundPages, {one, two});
        sound->resize(600, 640);
        sound->show();
        QVERIFY(QTest::qWaitForWindowExposed(sound.get()));
        QCOMPARE(gui::layoutProblems(sound.get()), QStringList());
        soundPages->setCurrentIndex(1);
        QVERIFY(two->property("current").toBool() && !one->property("current").toBool());
        QCOMPARE(gui::layoutProblems(sound.get()), QStringList());
        // A button on a picked row is sound while a row is picked, and off without one.
        auto* act = gui::makeGlowButton(sound.get(), "ButtonAct", "Open");
        grid->addWidget(act, 5, 0);
        gui::tieToRows(act, soundList, gui::ActsOn::PickedRow);
        soundList->setCurrentRow(0);
        QVERIFY2(gui::layoutProblems(sound.get()).isEmpty(), qPrintable(gui::layoutProblems(sound.get()).join(" | ")));
        soundList->setCurrentIndex({});
        QCOMPARE(gui::layoutProblems(sound.get()), QStringList{"idle ButtonAct: on with nothing to act on"});
        act->setEnabled(false);
        QCOMPARE(gui::layoutProblems(sound.get()), QStringList());
        // A button tied to combo boxes is on exactly while each has an item chosen, whether a
        // list is filled, cleared or its choice taken back.
        auto chosen = lookWindow();
        auto* chosenRow = new QHBoxLayout(chosen.get());
        auto* plan = new QComboBox(chosen.get());
        plan->setMinimumWidth(160);
        auto* meal = new QComboBox(chosen.get());
        meal->addItems({"Breakfast", "Lunch"});
        auto* accept = gui::makeGlowButton(chosen.get(), "ButtonAccept", "Accept");
        for (QWidget* c : std::initializer_list<QWidget*>{plan, meal, accept}) chosenRow->addWidget(c);
        gui::tieToChoices(accept, {plan, meal});
        QVERIFY(!accept->isEnabled());
        chosen->show();
        QVERIFY(QTest::qWaitForWindowExposed(chosen.get()));
        QCOMPARE(gui::layoutProblems(chosen.get()), QStringList());
        plan->addItem("Week A");
        QVERIFY(accept->isEnabled());
        QVERIFY2(gui::layoutProblems(chosen.get()).isEmpty(), qPrintable(gui::layoutProblems(chosen.get()).join(" | ")));
        meal->setCurrentIndex(-1);
        QVERIFY(!accept->isEnabled());
        meal->setCurrentIndex(1);
        QVERIFY(accept->isEnabled());
        plan->clear();
        QVERIFY(!accept->isEnabled());
        {
            // A change the box does not announce: the button is set again on request.
            const QSignalBlocker quiet(plan);
            plan->addItem("Week B");
        }
        QVERIFY(!accept->isEnabled());
        gui::followChoices(accept);
        QVERIFY(accept->isEnabled());
        plan->setCurrentIndex(-1);
        accept->setEnabled(true);
        QCOMPARE(gui::layoutProblems(chosen.get()), QStringList{"idle ButtonAccept: on with nothing to act on"});
    }

    // A cut row keeps its start and its end with one cut between them, and the part where it
    // differs from its neighbours; rows whose differing part and end do not fit beside each
    // other keep the differing part and are cut at their end instead. Never two cuts; every cut
    // row has its whole text as tooltip.
    void elidedRowsStayApart_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("endKept");
        QStringList brisket;
        for (const std::string& cut : test::brisketCuts()) brisket << QString::fromStdString(cut);
        QTest::newRow("brisket cuts") << brisket << 300 << false;
        QTest::newRow("sub groups") << QStringList{"Burger King", "Campbell Soup Company: Chunky and other soups",
                                                   "Campbell Soup Company: condensed soups",
                                                   "Campbell Soup Company: Prego and Pace sauces"}
                                    << 280 << true;
        QTest::newRow("different starts") << QStringList{"Apples, raw, with skin, golden delicious, medium",
                                                         "Bananas, raw, overripe and very soft, peeled",
                                                         "Cherries, sweet, raw, without pits, large"}
                                          << 160 << true;
        QTest::newRow("rows that fit") << QStringList{"Egg, whole, raw", "Egg, white, raw"} << 300 << true;
    }
    void elidedRowsStayApart() {
        QFETCH(QStringList, rows);
        QFETCH(int, width);
        QFETCH(bool, endKept);
        auto w = lookWindow();
        auto* list = new QListWidget(w.get());
        list->setObjectName("ListRows");
        gui::ElidingItemDelegate* delegate = gui::ElidingItemDelegate::install(list);
        list->addItems(rows);
        list->setGeometry(10, 10, width, 200);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        QStringList shown;
        for (int r = 0; r < list->count(); ++r) {
            const QModelIndex index = list->model()->index(r, 0);
            const QStyleOptionViewItem option = gui::ElidingItemDelegate::rowOption(list, index);
            const QString text = delegate->shownText(list, index);
            QVERIFY2(list->fontMetrics().horizontalAdvance(text) <= width, qPrintable(text));
            // The start of every row stays, and its end where the table says so; one cut at
            // most between them.
            const QChar cut(0x2026);
            QVERIFY2(text.startsWith(rows[r].section(' ', 0, 0)), qPrintable(text));
            if (endKept) QVERIFY2(text.endsWith(rows[r].section(' ', -1)), qPrintable(text));
            else QVERIFY2(text.endsWith(rows[r].section(' ', -1)) || text.endsWith(cut), qPrintable(text));
            QVERIFY2(text.count(cut) - (text.endsWith(cut) ? 1 : 0) <= 1, qPrintable(text));
            shown << text;
            // A cut row tells its whole text as a tooltip.
            const QPoint at = option.rect.center();
            QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QVERIFY(delegate->helpEvent(&help, list, option, index));
            QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), text == rows[r] ? QString() : rows[r]);
            QToolTip::hideText();
        }
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), rows.size());
        if (QTest::currentDataTag() == QByteArray("rows that fit")) QCOMPARE(shown, rows);
        if (QTest::currentDataTag() == QByteArray("different starts"))
            for (const QString& s : shown) QVERIFY2(s.contains(QChar(0x2026)), qPrintable(s));
        QCOMPARE(gui::layoutProblems(w.get()), QStringList());
    }

    // What can be typed in, what only shows a value, what is off and what is chosen look
    // different from each other, also after a control changes its state while shown.
    void rolesLookDifferent() {
        auto w = lookWindow();
        auto* v = new QVBoxLayout(w.get());
        auto* entry = new QLineEdit("12", w.get());
        auto* becomesReadOnly = new QLineEdit("12", w.get());
        auto* value = gui::makeValueBox(w.get(), "EditValue");
        value->setText("12");
        auto* off = new QLineEdit("12", w.get());
        off->setEnabled(false);
        auto* plain = gui::makeGlowButton(w.get(), "ButtonPlain", "Cardio");
        auto* current = gui::makeGlowButton(w.get(), "ButtonCurrent", "Fitness");
        auto* link = new gui::LinkLabel("LabelLink", "User Guide", w.get());
        for (QWidget* c : std::initializer_list<QWidget*>{entry, becomesReadOnly, value, off, plain, current, link})
            v->addWidget(c);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        const QColor typed = centre(entry);
        QCOMPARE(centre(becomesReadOnly), typed);
        becomesReadOnly->setReadOnly(true);
        QCOMPARE(centre(becomesReadOnly), centre(value));
        QVERIFY(centre(value) != typed);
        QVERIFY(centre(off) != typed && centre(off) != centre(value));
        becomesReadOnly->setReadOnly(false);
        QCOMPARE(centre(becomesReadOnly), typed);
        QVERIFY(value->isReadOnly());
        QCOMPARE(value->focusPolicy(), Qt::NoFocus);

        const QColor normal = edge(plain);
        QCOMPARE(edge(current), normal);
        gui::setCurrent(current, true);
        QVERIFY(edge(current) != normal);
        gui::setCurrent(current, false);
        QCOMPARE(edge(current), normal);

        // A label that is off is dimmed, whatever its role.
        for (gui::Role role : {gui::Role::Plain, gui::Role::Strong, gui::Role::Note, gui::Role::Heading}) {
            auto* l = new QLabel("Imperial", w.get());
            gui::setRole(l, role);
            v->addWidget(l);
            l->show();
            l->ensurePolished();
            QVERIFY(l->palette().color(QPalette::Disabled, QPalette::WindowText) !=
                    l->palette().color(QPalette::Active, QPalette::WindowText));
        }

        // A link that does not react is not green.
        QVERIFY(link->styleSheet().contains("#1f8a3b"));
        link->setEnabled(false);
        QVERIFY(!link->styleSheet().contains("#1f8a3b"));
        link->setEnabled(true);
        QVERIFY(link->styleSheet().contains("#1f8a3b"));
    }

    // The pieces lists share: the list the user does not work in shows its current row as an
    // outline only; a list as high as its rows; a marker that keeps its place when hidden.
    void listPieces() {
        auto w = lookWindow();
        auto* h = new QHBoxLayout(w.get());
        auto* worked = new QListWidget(w.get());
        auto* other = new QListWidget(w.get());
        for (auto* l : {worked, other}) {
            l->addItems({"Beef", "Pork", "Lamb"});
            l->setCurrentRow(0);
            h->addWidget(l);
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto rowColour = [](QListWidget* l) {
            QApplication::processEvents();
            const QRect r = l->visualRect(l->model()->index(0, 0));
            return l->viewport()->grab().toImage().pixelColor(r.center().x() + 30, r.center().y());
        };
        // The focused list may shade its row a little differently.
        auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 12;
        };
        const QColor filled = rowColour(worked);
        QVERIFY(near(rowColour(other), filled));
        gui::setListPicked(other, false);
        QVERIFY(!near(rowColour(other), filled));
        QVERIFY(near(rowColour(worked), filled));
        gui::setListPicked(other, true);
        QVERIFY(near(rowColour(other), filled));

        // Twenty-eight rows, all shown when there is room, none more than the room.
        auto* groups = new QListWidget;
        for (int i = 0; i < 28; ++i) groups->addItem(QStringLiteral("Group %1").arg(i + 1));
        h->addWidget(groups);
        QApplication::processEvents();
        gui::fitListHeight(groups, 43, 2000);
        QCOMPARE(groups->height(), groups->sizeHintForRow(0) * 28 + 2 * groups->frameWidth());
        gui::fitListHeight(groups, 43, 200);
        QCOMPARE(groups->height(), 200);
        QApplication::processEvents();
        QVERIFY(groups->verticalScrollBar()->maximum() > 0);

        // The food lists grow by rows of 18 pixels within their limits: sub groups up to 439
        // pixels, food items from one row to five (the least height of a list that otherwise
        // takes the free height of its column).
        const std::pair<int, int> subGroups[] = {{0, 25}, {1, 43}, {22, 421}, {23, 439}, {24, 439}, {30, 439}};
        for (auto [count, height] : subGroups) QCOMPARE(gui::rowStepHeight(count, gui::kListFrame, 439), height);
        const std::pair<int, int> items[] = {{0, 43}, {1, 43}, {2, 61}, {4, 97}, {5, 115}, {500, 115}};
        for (auto [count, height] : items) QCOMPARE(gui::rowStepHeight(count, gui::kEmptyListHeight, 115), height);

        // A box beside a marker keeps its width when the marker comes and goes.
        auto row = lookWindow();
        auto* rl = new QHBoxLayout(row.get());
        auto* search = new QLineEdit(row.get());
        auto* marker = new QLabel("Search Active", row.get());
        gui::setRole(marker, gui::Role::Alert);
        gui::keepPlaceWhenHidden(marker);
        rl->addWidget(search, 1);
        rl->addWidget(marker);
        marker->hide();
        row->show();
        QVERIFY(QTest::qWaitForWindowExposed(row.get()));
        const int width = search->width();
        marker->show();
        QApplication::processEvents();
        QCOMPARE(search->width(), width);
    }

    // Every stop of the tour: a full-size screen stays at 950 x 680 and shows no fault.
    void everyScreenFits() {
        QStringList problems, pendingFound, names;
        QSet<int> used;
        std::string error;
        const bool ok = gui::runScreenTour(
            kBuiltProgram,
            [&](const gui::TourStop& s) {
                names << s.name;
                if (s.fullSize && s.window->size() != QSize(gui::kScreenWidth, gui::kScreenHeight))
                    problems << QStringLiteral("%1: the screen is %2 x %3")
                                    .arg(s.name)
                                    .arg(s.window->width())
                                    .arg(s.window->height());
                if (!s.fullSize) {
                    const QRect screen = s.window->screen()->availableGeometry();
                    if (s.window->frameGeometry().height() > screen.height())
                        problems << s.name + ": taller than the screen";
                }
                // The open parameter group is the one marked among its buttons.
                if (s.name.startsWith("profile/") || s.name.startsWith("body state/")) {
                    const QString suffix = s.name.startsWith("body") ? "Prompt" : "";
                    const QString open = s.name.section('/', 2).section(' ', 0, 0);
                    int marked = 0;
                    for (const char* g : {"BodyMass", "Measures", "Cardio", "Cholesterol", "Glucose", "Fitness"}) {
                        auto* b = s.window->findChild<QPushButton*>(QString("AdvGlowButton") + g + suffix);
                        if (!b || !b->property("current").toBool()) continue;
                        ++marked;
                        if (open != g && !s.name.endsWith("ratio typed") && !s.name.endsWith("activity other"))
                            problems << s.name + ": " + b->objectName() + " is marked";
                    }
                    if (marked != 1) problems << s.name + QStringLiteral(": %1 group buttons marked").arg(marked);
                }
                for (const QString& p : gui::layoutProblems(s.window)) {
                    if (isPending(s.name, p, used)) pendingFound << s.name + ": " + p;
                    else problems << s.name + ": " + p;
                }
            },
            error);
        QVERIFY2(ok, error.c_str());
        QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join("\n")));
        for (int i = 0; i < static_cast<int>(std::size(kPending)); ++i)
            QVERIFY2(used.contains(i), qPrintable(QStringLiteral("no more %1 on %2: remove it from kPending")
                                                      .arg(kPending[i].kind, kPending[i].stopPrefix)));

        // The tour reached what it is meant to show.
        const QStringList required{"console/welcome",           "console/program settings",
                                   "console/not logged in",     "console/user logged in",
                                   "console/display preferences", "console/anonymous",
                                   "directory/LogInOptions",    "directory/PickUser",
                                   "directory/DeleteUser",      "directory/NewUserName",
                                   "directory/CopyUserFile",    "directory/DefaultLocation",
                                   "directory/NewFolder",       "profile/imperial/Cardio",
                                   "profile/metric/Fitness Flexibility", "profile/metric/ratio typed",
                                   "body state/metric/Measures", "body state/imperial/Cholesterol",
                                   "body/BodyOptions",          "nutrition/main groups",
                                   "nutrition/sub groups of Beef", "nutrition/items of Brisket",
                                   "nutrition/customized food list", "nutrition/references",
                                   "nutrition anonymous/main groups", "utilities/PageUtilities",
                                   "utilities/energy sedentary", "utilities/body fat calculated",
                                   "utilities/fitness",
                                   "exercise/imperial/program copy day", "exercise/metric/program open",
                                   "exercise/imperial/planner cardio", "exercise/metric/planner modify weight training",
                                   "exercise/imperial/planner modify custom", "exercise/metric/planner add cardio",
                                   "exercise/imperial/recording weight training", "exercise/metric/recording custom"};
        for (const QString& r : required) QVERIFY2(names.contains(r), qPrintable(r + " was not visited"));
        QVERIFY(std::any_of(names.begin(), names.end(), [](const QString& n) { return n.startsWith("message/"); }));
        if (!pendingFound.isEmpty()) qInfo("%lld problems left for screens still to be aligned", static_cast<long long>(pendingFound.size()));
    }

    // Every caption of the list is that of a button the walk meets, letter for letter (line
    // breaks included): users and scripts find buttons by their captions.
    void buttonsCarryTheirOwnCaptions() {
        QSet<QString> captions;
        std::string error;
        const bool ok = gui::runScreenTour(
            kBuiltProgram,
            [&](const gui::TourStop& s) {
                for (const QAbstractButton* b : s.window->findChildren<QAbstractButton*>()) captions.insert(b->text());
            },
            error);
        QVERIFY2(ok, error.c_str());
        QStringList missing;
        for (const char* caption : kCaptions) {
            if (!captions.contains(QString::fromUtf8(caption))) missing << QString::fromUtf8(caption).replace('\n', "\\n");
        }
        QVERIFY2(missing.isEmpty(), qPrintable("\n" + missing.join("\n")));
    }

    // A message keeps its own line breaks: its box is as wide as its longest line. A message
    // taller than the screen scrolls, and its buttons stay on the screen.
    void messagesKeepTheirLineBreaks_data() {
        QTest::addColumn<int>("copies");
        QTest::newRow("plausibility question") << 1;
        QTest::newRow("three times as long") << 3;
    }
    void messagesKeepTheirLineBreaks() {
        QFETCH(int, copies);
        const QString one = QString::fromStdString(
            users::plausibilityMessage(users::plausibilityLines(users::newUserProfile("Ann"))));
        QStringList parts;
        for (int i = 0; i < copies; ++i) parts << one;
        const QString text = parts.join("\n");
        std::unique_ptr<QDialog> box(MessageBox::createDialog(nullptr, MessageBox::Kind::Question, text));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));

        auto* label = box->findChild<QLabel*>("LabelMessageText");
        auto* scroll = box->findChild<QScrollArea*>("ScrollMessageText");
        QVERIFY(label && scroll);
        QCOMPARE(label->text(), text);
        QVERIFY(!label->wordWrap());
        int longest = 0;
        for (const QString& line : text.split('\n')) longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
        QVERIFY2(scroll->viewport()->width() >= longest,
                 qPrintable(QStringLiteral("%1 < %2").arg(scroll->viewport()->width()).arg(longest)));
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);

        const QRect screen = box->screen()->availableGeometry();
        QVERIFY(box->frameGeometry().height() <= screen.height());
        const bool taller = label->sizeHint().height() > scroll->viewport()->height();
        QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, taller);
        QCOMPARE(taller, copies > 1);
        for (const char* name : {"ButtonMessageYes", "ButtonMessageNo"}) {
            auto* b = box->findChild<QPushButton*>(name);
            QVERIFY2(b && b->isVisible(), name);
            QVERIFY(box->rect().contains(QRect(b->mapTo(box.get(), QPoint(0, 0)), b->size())));
            // The program's own buttons, not the system's.
            QVERIFY2(b->property("glow").toBool(), name);
        }
        QVERIFY(box->findChild<QPushButton*>("ButtonMessageNo")->isDefault());
    }

    // The pictures are taken by a tool beside the program: the program itself refuses
    // --screens and makes nothing, and the tool needs exactly one folder for its pictures.
    void screensAreATool() {
        const QString program = QString::fromStdString((kBuiltProgram / "kestrova").string());
        const QString tool = QString::fromStdString((kBuiltProgram / "kestrova-screens").string());
        if (!QFile::exists(program) || !QFile::exists(tool)) QSKIP("the programs have not been built");
        QTemporaryDir tmp;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A desktop's screen: the window has room for its full size.
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" KESTROVA_SOURCE_DIR "/tests/support/screens/1920x1080.json");
        env.insert("HOME", tmp.filePath("home"));
        const struct {
            QString exe;
            QStringList args;
        } refused[] = {{program, {"--screens", tmp.filePath("pictures")}},
                       {tool, {}},
                       {tool, {tmp.filePath("pictures"), tmp.filePath("more")}}};
        for (const auto& r : refused) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(r.exe, r.args);
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QVERIFY2(p.exitCode() != 0, qPrintable(r.exe + " " + r.args.join(' ')));
        }
        QVERIFY(!QDir(tmp.filePath("pictures")).exists());
    }

    // kestrova-screens DIR takes a picture of every stop without a display and lists what
    // the checks find; the user's own folders stay untouched.
    void screensToolSavesEveryPicture() {
        const QString exe = QString::fromStdString((kBuiltProgram / "kestrova-screens").string());
        if (!QFile::exists(exe)) QSKIP("the kestrova-screens tool has not been built");
        QTemporaryDir tmp;
        const QString home = tmp.filePath("home");
        const QString program = tmp.filePath("program");
        QDir().mkpath(home);
        QDir().mkpath(program);
        for (const char* file : {"kestrova.conf", "FDB.db0"})
            QVERIFY(QFile::copy(QString::fromStdString((kBuiltProgram / file).string()), program + "/" + file));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A desktop's screen: the window has room for its full size.
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" KESTROVA_SOURCE_DIR "/tests/support/screens/1920x1080.json");
        env.insert("HOME", home);
        env.remove("XDG_CONFIG_HOME");
        p.setProcessEnvironment(env);
        p.start(exe, {"--program-folder", program, tmp.filePath("pictures")});
        QVERIFY(p.waitForFinished(300000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        const QDir pictures(tmp.filePath("pictures"));
        const QStringList files = pictures.entryList({"*.png"}, QDir::Files, QDir::Name);
        QVERIFY2(files.size() > 60, qPrintable(QString::number(files.size())));
        QVERIFY(files.contains(gui::tourPictureName(1, "console/welcome")));
        QCOMPARE(QImage(pictures.filePath(files.first())).size(), QSize(950, 680));
        QVERIFY(pictures.exists("problems.txt"));
        // Nothing was made in the home folder or beside the program.
        QCOMPARE(QDir(home).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QCOMPARE(QDir(program).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name),
                 (QStringList{"FDB.db0", "kestrova.conf"}));
    }
};

QTEST_MAIN(ScreenWalkerTest)
#include "screen_walker_test.moc"
