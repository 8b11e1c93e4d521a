// The nutrition screen on the real food database: options page, browsing main group → sub
// group → item, the customized food list, search, quantity entry, nutrient labels, the energy
// ratio chart and the dietary reference page.

#include "session/AppState.h"
#include "gui/common/MessageBox.h"
#include "app/Modules.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/FormNutrition.h"
#include "nutrition/DietaryReferences.h"
#include "store/Database.h"
#include "nutrition/FoodRows.h"
#include "store/FoodDatabase.h"
#include "store/UserSchema.h"
#include "session/Session.h"
#include "session/UserFileAccess.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/ScreenChecks.h"
#include "support/ScriptedMessages.h"
#include "support/UrlCatcher.h"

#include <QAbstractItemModel>
#include <QChartView>
#include <QDesktopServices>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kestrova;
using gui::FormNutrition;
using gui::MessageBox;
using test::child;
using test::click;
using test::cutTexts;
using test::hoverList;
using test::itemTexts;
using test::rowOf;
using test::screenshot;
using test::UrlCatcher;

namespace {

// The run as the log-in preparation leaves it (the food database open), logged in anonymously.
session::AppState baseState(const std::filesystem::path& programFolder = KESTROVA_PROGRAM_DIR) {
    // Run against the built program folder unless a test passes another one, such as a temporary
    // folder holding a changed copy of the food database; edition 1 is the edition whose title
    // later reads "United States".
    session::AppState s;
    s.programFolder = programFolder;
    s.countryEdition = 1;
    // qFatal stops the whole test run, not just one test, because no test can do anything without
    // an open food database.
    if (!session::openFoodDatabase(s)) qFatal("the built food database cannot be opened");
    // Anonymous is set only after the database opens; named-user tests turn it back off in
    // makeNamedUser before logging in.
    s.anonymous = true;
    return s;
}

// A real double click: the first click, then the second as a double click.
void doubleClick(QAbstractItemView* list, QPoint at) {
    // Both events go to the viewport, not the list itself, because item views take their mouse
    // input there; `at` must therefore be in viewport coordinates, which is what visualItemRect
    // returns.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Visible controls directly on the page laid over one another.
QStringList overlaps(QWidget* page) {
    // Pending events are processed first so that any queued layout or show/hide has taken effect
    // before geometries and visibility are read.
    QCoreApplication::processEvents();
    QList<QWidget*> shown;
    // Only direct, visible children are compared; controls nested inside panels are judged through
    // their panel's rectangle.
    for (auto* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) shown << w;
    QStringList out;
    // Each unordered pair is tested once (j starts after i), so a clash appears as one "a / b"
    // entry; an empty list means nothing on the page overlaps.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                out << shown[i]->objectName() + " / " + shown[j]->objectName();
    // Callers compare the result with an empty list, so the named pairs show up in the failure
    // message.
    return out;
}

// A writable copy of the real food database in `dir`, changed by one statement.
bool copyFoodDatabase(const QTemporaryDir& dir, const char* sql, std::initializer_list<store::Value> params) {
    // QFile::copy does not overwrite, so the temporary folder must not already hold FDB.db0; a
    // missing source or an existing target returns false and the caller's QVERIFY fails.
    if (!QFile::copy(QStringLiteral(KESTROVA_PROGRAM_DIR "/FDB.db0"), dir.filePath("FDB.db0"))) return false;
    // The copy is given owner read and write access so the following statement can change it even
    // when the installed file is read-only.
    QFile::setPermissions(dir.filePath("FDB.db0"), QFile::ReadOwner | QFile::WriteOwner);
    // The handle is a temporary that lives only for this statement, so the copy is closed again
    // before the screen opens it through baseState.
    store::Database::open(dir.filePath("FDB.db0").toStdString()).execute(sql, params);
    return true;
}

} // namespace

// Each test slot builds its own state and screen from scratch; init() clears the recorded message
// boxes before every slot so message checks see only that slot's messages.
class FormNutritionTest : public QObject {
    Q_OBJECT

    // Opens the screen, shown, for a state.
    std::unique_ptr<FormNutrition> open(session::AppState& state) {
        // The user pointer is null for anonymous states and points at the logged-in user after
        // makeNamedUser.
        auto form = std::make_unique<FormNutrition>(state, state.window(), session::FoodData(state), state.user.get(), nullptr);
        // The food item list's model is checked on every change (browsing, every search key).
        test::checkListModels(form.get(), {"DBGridFoodItems"});
        // The screen is shown and activated because later checks read isVisible and focus, which
        // only hold for an exposed, active window.
        form->show();
        // qWarning is used here instead of QVERIFY because QVERIFY returns nothing on failure and
        // cannot be used in a function that returns the form.
        if (!QTest::qWaitForWindowExposed(form.get())) qWarning("screen not exposed");
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) qWarning("screen not active");
        return form;
    }

    // A named user "Tester", a man of 30, with a user file holding the given foods.
    struct Food {
        // Description, portion name and composition are written to the user file's Description,
        // Portion and Composition columns; the composition text is what the ingredients memo later
        // shows.
        QString description;
        // All five values are per 100 g; for example kcal 250 with portionGrams 150 shows 375 kcal
        // for one portion.
        double kcal, carb, prot, fat, fiber;
        QString portion;
        // Weight in grams of one portion unit, stored as Portion_g.
        double portionGrams;
        QString composition;
    };
    void makeNamedUser(session::AppState& s, QTemporaryDir& dir, const QList<Food>& foods) {
        // The user file is created directly in the temporary folder, so it is removed with the
        // folder when the test ends.
        const std::filesystem::path folder = dir.path().toStdString();
        users::UserProfile profile = users::newUserProfile("Tester");
        // Gender 1 is the value the reference page later shows as "Male".
        profile.gender = 1;
        profile[users::ProfileValue::Age] = 30;
        // The profile is written with the file; the foods below are added to the same file
        // afterwards.
        const auto path = test::makeUserFile(folder, "Tester", profile);
        {
            // The inner block ends this handle's lifetime before test::logIn reads the file.
            auto db = store::Database::open(path);
            // Record numbers run from 1 in list order; every row gets NDB_No 0 and GI 0, and the
            // export test relies on NDB_No 0 to tell self-captured items from copied ones.
            std::int64_t recNo = 1;
            for (const Food& f : foods) {
                db.execute("INSERT INTO UserFoods (RecNo, NDB_No, Description, GI, Kcal_100g, Carb_100g, Prot_100g, "
                           "Fat_100g, Fiber_100g, Portion, Portion_g, Composition) VALUES (?, 0, ?, 0, ?, ?, ?, ?, ?, "
                           "?, ?, ?)",
                           {recNo++, f.description.toStdString(), f.kcal, f.carb, f.prot, f.fat, f.fiber,
                            f.portion.toStdString(), f.portionGrams, f.composition.toStdString()});
            }
        }
        // Cleared before logging in, so the state is no longer treated as anonymous once a user is
        // attached.
        s.anonymous = false;
        test::logIn(s, folder, "Tester");
    }

    // Walks from the main groups to an item: returns false (with a failure) when a step fails.
    void browseTo(FormNutrition* form, const QString& mainGroup, const QString& subGroup, const QString& item) {
        // Each QVERIFY below records a failure and returns from this helper at once; the calling
        // test then carries on with whatever list is showing.
        auto* mains = child<QListWidget>(form, "DBGridMainGroups");
        QVERIFY(mains && mains->isVisible());
        const int m = rowOf(mains->model(), mainGroup);
        QVERIFY2(m >= 0, qPrintable(mainGroup));
        mains->setCurrentRow(m);
        // Hovering makes the main group list the one the user works in; for a named user the
        // customized list entry could otherwise be the target of Select.
        hoverList(mains);
        click(form, "AdvGlowButtonSelect");
        auto* subs = child<QListWidget>(form, "DBGridSubGroups");
        QVERIFY(subs->isVisible());
        const int s = rowOf(subs->model(), subGroup);
        QVERIFY2(s >= 0, qPrintable(subGroup));
        subs->setCurrentRow(s);
        click(form, "AdvGlowButtonSelect");
        auto* items = child<QListView>(form, "DBGridFoodItems");
        QVERIFY(items->isVisible());
        // With an empty item name the walk stops at the item list and leaves whichever item the
        // screen made current.
        if (item.isEmpty()) return;
        const int i = rowOf(items->model(), item);
        QVERIFY2(i >= 0, qPrintable(item));
        // Only the current index is set; the screen is expected to react to that change by filling
        // the quantity and nutrient fields.
        items->setCurrentIndex(items->model()->index(i, 0));
    }

    // Looks for a line edit, then a label, then a push button with that object name, and returns
    // the text of the first one found.
    QString text(FormNutrition* form, const char* name) {
        if (auto* e = form->findChild<QLineEdit*>(name)) return e->text();
        if (auto* l = form->findChild<QLabel*>(name)) return l->text();
        if (auto* b = form->findChild<QPushButton*>(name)) return b->text();
        // A name that matches none of the three types gives an empty string with a warning, so a
        // comparison with a non-empty text fails.
        qWarning("no text control %s", name);
        return {};
    }
    bool shown(FormNutrition* form, const char* name) {
        // Any widget type counts; a missing control is reported and treated as hidden.
        auto* w = form->findChild<QWidget*>(name);
        if (!w) qWarning("no control %s", name);
        // isVisible is true only when the widget and all its parents are shown, so a control on a
        // hidden page counts as not shown.
        return w && w->isVisible();
    }

private slots:
    void initTestCase() {
        // The key setting must load before any database can be opened, so every test depends on
        // this step.
        QVERIFY(store::loadKeySetting(KESTROVA_PROGRAM_DIR));
        // Every test reads the installed food database, so its absence stops the run here.
        QVERIFY(QFile::exists(QStringLiteral(KESTROVA_PROGRAM_DIR "/FDB.db0")));
        // Test mode makes message boxes recorded and answered from a queue (shownTexts,
        // queueAnswer) instead of waiting for a click.
        MessageBox::setTestMode(true);
    }
    // Messages from one test must not leak into the next test's message checks.
    void init() { MessageBox::clearShown(); }

    void anonymousOpensOnTheFoodDatabase() {
        auto state = baseState();
        auto form = open(state);
        // isUsable must hold right after construction for the anonymous case.
        QVERIFY(form->isUsable());
        // The anonymous title carries the "Anonymous" suffix; the named user's title in
        // namedUserLabelsShowPercentages has none.
        QCOMPARE(text(form.get(), "LabelTitle"), QStringLiteral("Food Database - Anonymous"));
        QCOMPARE(text(form.get(), "LabelEdition"), QStringLiteral("Edition: United States\nVersion: 1.0 (USDA SR28)"));
        // An anonymous user skips the options page and lands straight on the main groups.
        QVERIFY(!shown(form.get(), "PageOptions"));
        QVERIFY(shown(form.get(), "DBGridMainGroups"));
        QCOMPARE(text(form.get(), "LabelMainGroups"), QStringLiteral("Food Main Groups"));
        // The customized list entry exists only for named users.
        QVERIFY(!shown(form.get(), "DBGridCustomFoodList"));
        QCOMPARE(text(form.get(), "AdvGlowButtonSelect"), QStringLiteral("Go To Picked\nMain Group"));
        // The back button stays hidden at the top level because there is nothing to go back to.
        QVERIFY(!shown(form.get(), "AdvGlowButtonBack"));
        QCOMPARE(text(form.get(), "AdvGlowButtonCloseFoodDatabase"), QStringLiteral("Close Food\nDatabase"));

        // The main groups of the edition in their order.
        auto fdb = store::FoodDatabase::open(state.foodDatabasePath());
        QStringList expected;
        // Main groups of edition 1, in the order the database returns them.
        for (const auto& g : fdb.mainGroups(1)) expected << QString::fromStdString(g.name);
        QCOMPARE(itemTexts(child<QListWidget>(form.get(), "DBGridMainGroups")->model()), expected);
        QCOMPARE(expected.first(), QStringLiteral("ABBREVIATED USDA FOOD LIST"));
        screenshot(form.get(), "anonymous_main_groups");

        // Closing the food database closes the screen of an anonymous user.
        QSignalSpy finished(form.get(), &QDialog::finished);
        click(form.get(), "AdvGlowButtonCloseFoodDatabase");
        // Exactly one finished signal: an anonymous user has no options page to fall back to.
        QCOMPARE(finished.count(), 1);
    }

    void walkMainGroupSubGroupItem() {
        auto state = baseState();
        auto form = open(state);
        auto* f = form.get();
        auto* mains = child<QListWidget>(f, "DBGridMainGroups");
        // rowOf finds the row by its text, so the test does not depend on the group's position.
        mains->setCurrentRow(rowOf(mains->model(), "Fruits and Juices"));
        hoverList(mains);
        click(f, "AdvGlowButtonSelect");

        auto* subs = child<QListWidget>(f, "DBGridSubGroups");
        QVERIFY(subs->isVisible());
        // Selecting a main group swaps the main group list out for the sub group list in the same
        // place.
        QVERIFY(!mains->isVisible());
        QCOMPARE(text(f, "LabelSubGroups"), QStringLiteral("Food Sub Groups"));
        QCOMPARE(text(f, "LabelSelectionPrompt"), QStringLiteral("Selected Food Main Group:"));
        QCOMPARE(text(f, "LabelSelectionName"), QStringLiteral("Fruits and Juices"));
        QCOMPARE(text(f, "AdvGlowButtonSelect"), QStringLiteral("Go To Picked\nSub Group"));
        QCOMPARE(text(f, "AdvGlowButtonBack"), QStringLiteral("Go Back To\nMain Groups"));
        const QStringList subNames = itemTexts(subs->model());
        // The placeholder for all sub groups is always first.
        QCOMPARE(subNames.first(), QStringLiteral("-- All Sub Groups --"));
        const int n = subNames.size();
        // The list is 18 pixels per row plus 25 and is capped at 439 from 440 up: 10 rows give
        // 205, while 24 rows would give 457 and are shown at 439.
        QCOMPARE(subs->height(), n * 18 + 25 >= 440 ? 439 : n * 18 + 25);
        // Either the real keyboard focus or the form's own focus area record is accepted.
        QVERIFY(subs->hasFocus() || f->focusArea() == nutrition::FocusArea::SubGroups);
        screenshot(f, "sub_groups");

        subs->setCurrentRow(subNames.indexOf("Apples"));
        click(f, "AdvGlowButtonSelect");
        auto* items = child<QListView>(f, "DBGridFoodItems");
        QVERIFY(items->isVisible());
        // The item list replaces the sub group list in the same column.
        QVERIFY(!subs->isVisible());
        QCOMPARE(text(f, "LabelFoodItems"), QStringLiteral("Food Items in Food Sub Group APPLES"));
        // There is no deeper level, so the select button is hidden at item level.
        QVERIFY(!shown(f, "AdvGlowButtonSelect"));
        QCOMPARE(text(f, "AdvGlowButtonBack"), QStringLiteral("Go Back To\nSub Groups"));
        const QStringList itemNames = itemTexts(items->model());
        QVERIFY(itemNames.contains("Apples, raw, with skin"));
        // std::string comparison is byte order, so capitals sort before small letters, unlike a
        // locale-aware QString sort.
        QVERIFY(std::is_sorted(itemNames.begin(), itemNames.end(),
                               [](const QString& a, const QString& b) { return a.toStdString() < b.toStdString(); }));
        const int count = itemNames.size();
        // The item list is 18 pixels per row plus 25, kept between 43 and 115: 1 item gives 43, 3
        // give 79, and 5 or more give 115.
        test::expectFillsColumn(items, "PanelBrowserLists", std::clamp(count * 18 + 25, 43, 115));
        QVERIFY(shown(f, "PanelQuantity"));
        QVERIFY(shown(f, "PanelMacroNutrients"));
        QVERIFY(shown(f, "PanelMicroNutrients"));
        QVERIFY(shown(f, "EditSearch"));
        // Entering a sub group starts with an empty search.
        QCOMPARE(text(f, "EditSearch"), QString());

        // Apples, raw, with skin (SR28 09003): 52 kcal, 13.81 g carbohydrate, 2.4 g fiber per
        // 100 g; portion "medium (3" dia)" of 182 g. Shown for one portion unit.
        items->setCurrentIndex(items->model()->index(itemNames.indexOf("Apples, raw, with skin"), 0));
        // One portion unit of 182 g.
        QCOMPARE(text(f, "EditPortionUnits"), QStringLiteral("1.00"));
        QCOMPARE(text(f, "EditGrams"), QStringLiteral("182"));
        // 182 g divided by about 28.35 g per ounce is 6.42 oz.
        QCOMPARE(text(f, "EditOunces"), QStringLiteral("6.42"));
        // 52 kcal per 100 g times 1.82 is 94.64, shown rounded as 95; carbohydrate 13.81 times
        // 1.82 is 25.13, shown as 25.1; fiber 2.4 times 1.82 is 4.37, shown as 4.4.
        QCOMPARE(text(f, "EditKCal"), QStringLiteral("95"));
        QCOMPARE(text(f, "LabelKCalUnit"), QStringLiteral("Calories (kCal)"));
        QCOMPARE(text(f, "EditCarb"), QStringLiteral("25.1"));
        QCOMPARE(text(f, "EditFiber"), QStringLiteral("4.4"));
        QVERIFY(text(f, "LabelPortionUnit").contains("medium (3\" dia)  (182g / 6.42 oz. per"));
        QVERIFY(shown(f, "LabelCreditNotice"));
        QVERIFY(text(f, "LabelCreditNotice").contains("USDA"));
        screenshot(f, "food_item");

        // per 100g shows the table's own values.
        click(f, "AdvGlowButtonPer100g");
        // 100 g of a 182 g portion unit is 0.549 units, shown as 0.55.
        QCOMPARE(text(f, "EditPortionUnits"), QStringLiteral("0.55"));
        QCOMPARE(text(f, "EditGrams"), QStringLiteral("100"));
        QCOMPARE(text(f, "EditKCal"), QStringLiteral("52"));
        QCOMPARE(text(f, "EditCarb"), QStringLiteral("13.8"));

        // Another item starts again at one portion unit.
        const int other = itemNames.indexOf("Apples, raw, with skin") == 0 ? 1 : 0;
        items->setCurrentIndex(items->model()->index(other, 0));
        QCOMPARE(text(f, "EditPortionUnits"), QStringLiteral("1.00"));

        // Back twice returns to the main groups.
        click(f, "AdvGlowButtonBack");
        // One Back from the item level returns to the sub groups and hides the nutrient panels and
        // the credit notice.
        QVERIFY(subs->isVisible());
        QVERIFY(!items->isVisible());
        QVERIFY(!shown(f, "PanelMacroNutrients"));
        QVERIFY(!shown(f, "LabelCreditNotice"));
        QCOMPARE(text(f, "AdvGlowButtonBack"), QStringLiteral("Go Back To\nMain Groups"));
        click(f, "AdvGlowButtonBack");
        QVERIFY(mains->isVisible());
        QVERIFY(!shown(f, "LabelSelectionPrompt"));
        QVERIFY(!shown(f, "AdvGlowButtonBack"));
        // Level 0 is the main group level.
        QCOMPARE(f->browseLevel(), 0);
    }

    void allSubGroupsListsEveryItem_data() {
        // Each row names a main group, the placeholder its sub group list starts with, and the
        // food table whose items are expected.
        QTest::addColumn<QString>("mainGroup");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("table");
        QTest::newRow("food group") << "Fruits and Juices" << "-- All Sub Groups --" << "FruitsJuices";
        // Brand lists use their own placeholder text instead of "-- All Sub Groups --".
        QTest::newRow("brand list") << "UNITED STATES BRANDS" << "-- All Brands --" << "1_USBrands";
        QTest::newRow("restaurants") << "RESTAURANTS" << "-- All Sub Groups --" << "Restaurants_US";
    }
    void allSubGroupsListsEveryItem() {
        QFETCH(QString, mainGroup);
        QFETCH(QString, placeholder);
        QFETCH(QString, table);
        auto state = baseState();
        auto form = open(state);
        // Selecting the placeholder as the sub group lists every item of the main group.
        browseTo(form.get(), mainGroup, placeholder, QString());
        auto* items = child<QListView>(form.get(), "DBGridFoodItems");
        // Every real sub group's own listing, one after another, in sub group order; the
        // placeholder comes first among the sub groups and never among the items.
        const QStringList subNames = itemTexts(child<QListWidget>(form.get(), "DBGridSubGroups")->model());
        QCOMPARE(subNames.first(), placeholder);
        auto fdb = store::FoodDatabase::open(state.foodDatabasePath());
        QStringList expected;
        // mid(1) skips the placeholder; the items of each real sub group are appended in sub group
        // order with no sorting across groups, which is the order the screen must show.
        for (const QString& sub : subNames.mid(1))
            for (const auto& item : nutrition::foodItems(fdb, table.toStdString(), sub.toStdString()))
                expected << QString::fromStdString(item.description);
        QCOMPARE(itemTexts(items->model()), expected);
        // More than 100 items makes the list reach its 115-pixel height cap.
        QVERIFY(expected.size() > 100);
        test::expectFillsColumn(items, "PanelBrowserLists", 115);
        // At least 12 whole rows must be visible; the message gives the actual count when it
        // fails.
        QVERIFY2(test::wholeRows(items) >= 12, qPrintable(QString::number(test::wholeRows(items))));
        // The heading repeats the placeholder in capitals.
        QCOMPARE(text(form.get(), "LabelFoodItems"), "Food Items in Food Sub Group " + placeholder.toUpper());
    }

    void searchKeepsMatchingRows() {
        auto state = baseState();
        auto form = open(state);
        auto* f = form.get();
        browseTo(f, "ABBREVIATED USDA FOOD LIST", "-- All Sub Groups --", QString());
        auto* items = child<QListView>(f, "DBGridFoodItems");
        const QStringList all = itemTexts(items->model());
        QVERIFY(!shown(f, "LabelSearchActive"));

        // keyClicks sends one key at a time, so the list is filtered after each letter and the
        // final list reflects the whole word.
        QTest::keyClicks(child<QLineEdit>(f, "EditSearch"), "chick");
        const QStringList kept = itemTexts(items->model());
        QVERIFY(shown(f, "LabelSearchActive"));
        QCOMPARE(text(f, "LabelSearchActive"), QStringLiteral("Search Active"));
        QStringList expected;
        for (const auto& d : all)
            if (d.toUpper().contains("CHICK")) expected << d;
        QCOMPARE(kept, expected);
        // Both a "Chicken" and a "Chickpeas" row must survive, so the search matches anywhere in
        // the text, not as a whole word.
        QVERIFY(std::any_of(kept.begin(), kept.end(), [](const QString& d) { return d.startsWith("Chicken"); }));
        QVERIFY(std::any_of(kept.begin(), kept.end(), [](const QString& d) { return d.startsWith("Chickpeas"); }));
        QVERIFY(kept.size() < all.size());
        // The first kept row is current and shown.
        QCOMPARE(items->currentIndex().row(), 0);
        QVERIFY(!text(f, "EditKCal").isEmpty());
        screenshot(f, "search_chick");

        // Clearing restores the full list exactly as it was before the search.
        click(f, "AdvGlowButtonClearSearch");
        QCOMPARE(text(f, "EditSearch"), QString());
        QCOMPARE(itemTexts(items->model()), all);
        QVERIFY(!shown(f, "LabelSearchActive"));

        // No row matches, so the list is empty, the nutrient fields are blank and the list drops
        // to its 43-pixel minimum (0 rows would give 25).
        QTest::keyClicks(child<QLineEdit>(f, "EditSearch"), "zzzqqq");
        QCOMPARE(items->model()->rowCount(), 0);
        QCOMPARE(text(f, "EditKCal"), QString());
        QCOMPARE(items->height(), 43);
    }

    void quantityEntries_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("warning");
        // True leaves the input with Tab, false with Enter; both must apply the entry.
        QTest::addColumn<bool>("leaveWithTab");  // otherwise Enter
        // A zero or blank quantity is refused with this warning and leaves the previous quantity
        // of one portion unit.
        const QString zero = "The quantity you specify cannot be zero.";
        const QString invalid = "Invalid entry - only numbers allowed here.";
        // Apples, raw, with skin: 182 g per portion unit.
        QTest::newRow("units") << "EditPortionUnits" << "2" << "2.00" << "364" << "" << false;
        // A minus sign is dropped: "-2" gives the same result as "2".
        QTest::newRow("negative units") << "EditPortionUnits" << "-2" << "2.00" << "364" << "" << false;
        QTest::newRow("zero units") << "EditPortionUnits" << "0" << "1.00" << "182" << zero << false;
        QTest::newRow("grams") << "EditGrams" << "364" << "2.00" << "364" << "" << false;
        // 90.5 g is 90.5 / 182 = 0.497 units, shown as 0.50, and the grams are shown rounded to
        // 91.
        QTest::newRow("grams, leaving the input") << "EditGrams" << "90.5" << "0.50" << "91" << "" << true;
        QTest::newRow("blank grams") << "EditGrams" << "" << "1.00" << "182" << zero << false;
        // 12.84 oz at about 28.35 g per ounce is 364 g, two portion units.
        QTest::newRow("ounces") << "EditOunces" << "12.84" << "2.00" << "364" << "" << false;
        QTest::newRow("zero ounces") << "EditOunces" << "0" << "1.00" << "182" << zero << true;
        QTest::newRow("not a number") << "EditGrams" << "ten" << "1.00" << "182" << invalid << false;
        // "1..2" is not a number, so it is refused with the "Invalid entry" warning and one
        // portion unit stays.
        QTest::newRow("not a number, leaving the input") << "EditOunces" << "1..2" << "1.00" << "182" << invalid << true;
    }
    void quantityEntries() {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QString, units);
        QFETCH(QString, grams);
        QFETCH(QString, warning);
        QFETCH(bool, leaveWithTab);
        auto state = baseState();
        auto form = open(state);
        auto* f = form.get();
        // Every row starts from one 182 g portion of the apple.
        browseTo(f, "Fruits and Juices", "Apples", "Apples, raw, with skin");
        auto* edit = child<QLineEdit>(f, input.toLatin1().constData());
        edit->setFocus();
        // Clearing first means the typed text is the whole entry; the "blank grams" row types
        // nothing and leaves the field empty.
        edit->clear();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, leaveWithTab ? Qt::Key_Tab : Qt::Key_Return);
        QCOMPARE(text(f, "EditPortionUnits"), units);
        QCOMPARE(text(f, "EditGrams"), grams);
        // Exactly one message with the expected text, or none at all.
        QCOMPARE(MessageBox::shownTexts(), warning.isEmpty() ? QStringList() : QStringList{warning});
        // The nutrients follow the quantity: 52 kcal per 100 g.
        QCOMPARE(text(f, "EditKCal"), QString::number(qRound(52 * grams.toDouble() / 100)));
        // After an entry that is no number the focus returns to the input.
        if (warning.startsWith("Invalid")) QVERIFY(edit->hasFocus());
        // A refused entry is reported as a warning, not as an error or information.
        if (!warning.isEmpty()) QVERIFY(!MessageBox::shown().empty() && MessageBox::shown().front().kind == MessageBox::Kind::Warning);
    }

    void anonymousLabelsArePlain() {
        auto state = baseState();
        auto form = open(state);
        auto* f = form.get();
        browseTo(f, "Legumes", "Chickpeas", "Chickpeas (garbanzo beans, bengal gram), mature seeds, raw");
        // Each pair is a unit label and its plain unit; anonymous users get no percentage added,
        // unlike the named-user labels.
        const char* units[][2] = {{"LabelFiberUnit", "g"},   {"LabelVitCUnit", "mg"},  {"LabelVitEUnit", "mg"},
                                  {"LabelFolateUnit", "mcg"}, {"LabelIronUnit", "mg"}, {"LabelVitAIUUnit", "IU"},
                                  {"LabelLAUnit", "g"},      {"LabelKCalUnit", "Calories (kCal)"}};
        // Structured bindings split each pair into the control name and the expected unit.
        for (auto [name, unit] : units) QCOMPARE(text(f, name), QString::fromLatin1(unit));
        for (const char* group : {"LabelFattyAcids", "LabelVitamins", "LabelMinerals"}) QVERIFY(shown(f, group));
        QCOMPARE(text(f, "LabelFattyAcids"), QStringLiteral("Fatty Acids:"));
        QCOMPARE(text(f, "LabelVitamins"), QStringLiteral("Vitamins:"));
        QCOMPARE(text(f, "LabelMinerals"), QStringLiteral("Minerals:"));
        // The asterisk on the glycemic load label points to the note below it.
        QCOMPARE(text(f, "LabelGL"), QStringLiteral("GL*"));
        QCOMPARE(text(f, "LabelGLNote"), QStringLiteral("*Glycemic Load"));
    }

    void namedUserLabelsShowPercentages_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<int>("displayNutri");
        // Both rows feed the metric flag and the Nutri display preference: 0 shows all nutrients,
        // 1 shows only the macro-nutrients.
        QTest::newRow("imperial, all nutrients") << false << 0;
        QTest::newRow("metric, macro-nutrients only") << true << 1;
    }
    void namedUserLabelsShowPercentages() {
        QFETCH(bool, metric);
        QFETCH(int, displayNutri);
        QTemporaryDir dir;
        auto state = baseState();
        // A named user with an empty customized list is enough here; the percentages come from the
        // profile.
        makeNamedUser(state, dir, {});
        state.settings.metric = metric;
        // The preference change reports through a scripted message sink instead of real message
        // boxes.
        test::ScriptedMessages quiet;
        QVERIFY(state.user->profileStore().changeDisplayPref(users::DisplayPref::Nutri, displayNutri, quiet));
        auto form = open(state);
        auto* f = form.get();
        // A named user starts on the options page, not the food database.
        QCOMPARE(text(f, "LabelTitle"), QStringLiteral("Nutrition Management Options"));
        click(f, "AdvGlowButtonFoodDatabase");
        QCOMPARE(text(f, "LabelTitle"), QStringLiteral("Food Database"));
        // Named users get the customized list entry next to the main groups.
        QVERIFY(shown(f, "DBGridCustomFoodList"));
        browseTo(f, "Legumes", "Chickpeas", "Chickpeas (garbanzo beans, bengal gram), mature seeds, raw");
        // 200 g per cup: 378 kcal, 12.2 g fiber per 100 g -> 24.4 g, 64% of a man's 38 g.
        QCOMPARE(text(f, "EditFiber"), QStringLiteral("24.4"));
        QCOMPARE(text(f, "LabelFiberUnit"), QStringLiteral("g (64% AI)"));
        QCOMPARE(text(f, "LabelCarbUnit"), QStringLiteral("g"));
        // In metric mode energy is shown in kJ: 756 kcal times 4.2 is 3175.2, shown as 3175.
        QCOMPARE(text(f, "LabelKCalUnit"), metric ? QStringLiteral("kJ") : QStringLiteral("Calories (kCal)"));
        QCOMPARE(text(f, "EditKCal"), metric ? QStringLiteral("3175") : QStringLiteral("756"));
        QVERIFY(text(f, "LabelVitCUnit").endsWith("% RDA)"));
        QVERIFY(text(f, "LabelVitEUnit").startsWith("mg ("));
        QVERIFY(shown(f, "PanelMacroNutrients"));
        // Display preference 1 hides the micro-nutrient panel and its vitamin heading.
        QCOMPARE(shown(f, "PanelMicroNutrients"), displayNutri == 0);
        QCOMPARE(shown(f, "LabelVitamins"), displayNutri == 0);

        auto* chart = child<QChartView>(f, "ChartEnergyRatio");
        QVERIFY(chart->isVisible());
        QVERIFY(!shown(f, "LabelMacroZero"));
        // The first series of the chart must be a pie; qobject_cast gives null otherwise and the
        // next check fails.
        auto* pie = qobject_cast<QPieSeries*>(chart->chart()->series().value(0));
        QVERIFY(pie);
        // Three slices in a fixed order: net carbohydrate, protein, fat, each labelled in the
        // chosen energy unit.
        QCOMPARE(pie->count(), 3);
        const QString end = metric ? " kJ)" : " kCal)";
        QVERIFY(pie->slices()[0]->label().startsWith("Net Carb (") && pie->slices()[0]->label().endsWith(end));
        QVERIFY(pie->slices()[1]->label().startsWith("Protein (") && pie->slices()[1]->label().endsWith(end));
        QVERIFY(pie->slices()[2]->label().startsWith("Fat (") && pie->slices()[2]->label().endsWith(end));
        // Slice colours are fixed per nutrient: lime green, red, yellow.
        QCOMPARE(pie->slices()[0]->color(), QColor("limegreen"));
        QCOMPARE(pie->slices()[1]->color(), QColor(Qt::red));
        QCOMPARE(pie->slices()[2]->color(), QColor(Qt::yellow));
        screenshot(f, metric ? "named_metric_macro_only" : "named_imperial");
    }

    void macroNutrientsZero() {
        auto state = baseState();
        auto form = open(state);
        auto* f = form.get();
        // Table salt has no carbohydrate, protein or fat, so there is nothing to divide into
        // energy shares.
        browseTo(f, "Spices and Herbs", "Salt and seasonings", "Salt, table");
        QVERIFY(shown(f, "LabelMacroZero"));
        QCOMPARE(text(f, "LabelMacroZero"), QStringLiteral("Macro-nutrients zero"));
        // The chart is hidden and the "Macro-nutrients zero" note is shown in its place.
        QVERIFY(!shown(f, "ChartEnergyRatio"));
        QCOMPARE(text(f, "EditGL"), QStringLiteral("0.0"));
    }

    void creditNoticeOpensWebAddress() {
        UrlCatcher catcher;
        // QDesktopServices hands every http and https address to the catcher's "open" slot instead
        // of a browser.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        auto state = baseState();
        auto form = open(state);
        auto* f = form.get();
        browseTo(f, "Fruits and Juices", "Apples", "Apples, raw, with skin");
        auto* credit = child<gui::LinkLabel>(f, "LabelCreditNotice");
        QVERIFY(credit->isVisible());
        // The enter event carries local, scene and global positions; sending it makes the link
        // label hovered before it is clicked.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), credit->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(credit, &enter);
        QVERIFY(credit->isHovered());
        QTest::mouseClick(credit, Qt::LeftButton);
        // The handlers are removed before any check, because a failing QCOMPARE returns at once
        // and would otherwise leave them registered for later tests.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(catcher.opened.size(), 1);
        // The credit address opened must be a web address.
        QVERIFY(catcher.opened.front().scheme() == "https" || catcher.opened.front().scheme() == "http");
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    // A credit address that is not a web page is never handed to the desktop; the user is told.
    void creditAddressThatIsNoWebPageIsRefused() {
        QTemporaryDir dir;
        // The statement has no WHERE clause, so every credit row gets the non-web address.
        QVERIFY(copyFoodDatabase(dir, "UPDATE ZCredit SET WebAddress = ?", {std::string("file:///etc/passwd")}));
        UrlCatcher catcher;
        // A handler for the file scheme is set so that, if the address were handed to the desktop,
        // the catcher would record it.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        auto state = baseState(dir.path().toStdString());
        auto form = open(state);
        auto* f = form.get();
        browseTo(f, "Fruits and Juices", "Apples", "Apples, raw, with skin");
        // Cleared after browsing so only the click's messages are compared.
        MessageBox::clearShown();
        QTest::mouseClick(child<gui::LinkLabel>(f, "LabelCreditNotice"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("file");
        QVERIFY(catcher.opened.isEmpty());
        // The user is told with the screen's website failure text, and nothing is opened.
        QCOMPARE(MessageBox::shownTexts(), QStringList{QString::fromLatin1(nutrition::kWebSiteFailure)});
    }

    void customizedFoodList() {
        QTemporaryDir dir;
        auto state = baseState();
        // The descriptions test a quoted name, a composite item and a description made only of
        // spaces.
        makeNamedUser(state, dir,
                      {{"Zucchini \"baby\" bake", 80, 8, 4, 3, 2, "slice", 90, "Single Food Item:\n  Zucchini bake\n"},
                       {"Apple crumble", 250, 40, 3, 9, 2, "bowl", 150,
                        "Composite Food Item: \nPortion Unit Weight = 150g / 5.3 oz. containing: \n"},
                       {"   ", 10, 1, 1, 0, 0, "g", 1, ""}});
        auto form = open(state);
        auto* f = form.get();
        click(f, "AdvGlowButtonFoodDatabase");
        auto* entry = child<QListWidget>(f, "DBGridCustomFoodList");
        // The customized list entry is a single row.
        QCOMPARE(itemTexts(entry->model()), QStringList{"My Customized Food List"});
        hoverList(entry);
        // Hovering the entry switches the select button's text to the custom list.
        QCOMPARE(text(f, "AdvGlowButtonSelect"), QStringLiteral("Go To Custom\nFood List"));
        QVERIFY(!shown(f, "AdvGlowButtonBack"));
        click(f, "AdvGlowButtonSelect");

        QCOMPARE(text(f, "LabelSelectionPrompt"), QStringLiteral("Customized Food List for:"));
        QCOMPARE(text(f, "LabelSelectionName"), QStringLiteral("Tester"));
        QCOMPARE(text(f, "LabelFoodItems"), QStringLiteral("Food Items in Customized Food List"));
        QCOMPARE(text(f, "AdvGlowButtonBack"), QStringLiteral("Go Back To\nMain Groups"));
        QVERIFY(!shown(f, "LabelCustomListEmpty"));
        QVERIFY(!shown(f, "LabelCreditNotice"));
        auto* items = child<QListView>(f, "DBGridFoodItems");
        // Rows are in ascending order: the blank description (spaces sort before letters), then
        // "Apple crumble", then "Zucchini".
        QCOMPARE(itemTexts(items->model()), (QStringList{"   ", "Apple crumble", "Zucchini \"baby\" bake"}));
        // Three rows give 3 × 18 + 25 = 79 pixels.
        test::expectFillsColumn(items, "PanelBrowserLists", 3 * 18 + 25);

        // A blank description leaves the item buttons disabled.
        QCOMPARE(items->currentIndex().row(), 0);
        QVERIFY(!child<QPushButton>(f, "AdvGlowButtonViewIngredients")->isEnabled());
        items->setCurrentIndex(items->model()->index(1, 0));
        QVERIFY(child<QPushButton>(f, "AdvGlowButtonViewIngredients")->isEnabled());
        QCOMPARE(text(f, "EditGrams"), QStringLiteral("150"));
        // 250 kcal per 100 g times 1.5 is 375 for one 150 g bowl.
        QCOMPARE(text(f, "EditKCal"), QStringLiteral("375"));

        click(f, "AdvGlowButtonViewIngredients");
        QCOMPARE(text(f, "AdvGlowButtonViewIngredients"), QStringLiteral("Hide Ingredients"));
        // Showing the ingredients hides both nutrient panels in favour of the memo.
        QVERIFY(shown(f, "MemoIngredients"));
        QCOMPARE(text(f, "LabelIngredients"), QStringLiteral("Ingredients of Selected Food Item"));
        QVERIFY(child<QPlainTextEdit>(f, "MemoIngredients")->toPlainText().startsWith("Composite Food Item: "));
        QVERIFY(!shown(f, "PanelMacroNutrients"));
        QVERIFY(!shown(f, "PanelMicroNutrients"));
        screenshot(f, "custom_ingredients");
        // Changing the item while the memo is open shows the new item's composition text exactly
        // as stored.
        items->setCurrentIndex(items->model()->index(2, 0));
        QCOMPARE(child<QPlainTextEdit>(f, "MemoIngredients")->toPlainText(),
                 QStringLiteral("Single Food Item:\n  Zucchini bake\n"));
        // A second click on the same button hides the memo and brings the nutrient panels back.
        click(f, "AdvGlowButtonViewIngredients");
        QCOMPARE(text(f, "AdvGlowButtonViewIngredients"), QStringLiteral("View Ingredients"));
        QVERIFY(shown(f, "PanelMacroNutrients"));
        QVERIFY(!shown(f, "MemoIngredients"));

        // The search applies to the customized list too.
        QTest::keyClicks(child<QLineEdit>(f, "EditSearch"), "APPLE");
        // The search ignores case, so "APPLE" keeps "Apple crumble".
        QCOMPARE(itemTexts(items->model()), QStringList{"Apple crumble"});

        // Back returns to the main groups with the customized list entry current.
        QTest::keyClick(items, Qt::Key_Escape);
        QVERIFY(entry->isVisible());
        QCOMPARE(f->focusArea(), nutrition::FocusArea::CustomListEntry);
        QCOMPARE(f->browseLevel(), 0);
        QVERIFY(f->isVisible());

        // Closing the food database of a named user returns to the options page.
        click(f, "AdvGlowButtonCloseFoodDatabase");
        QCOMPARE(text(f, "LabelTitle"), QStringLiteral("Nutrition Management Options"));
        QVERIFY(f->isVisible());
    }

    void emptyCustomizedFoodList() {
        QTemporaryDir dir;
        auto state = baseState();
        makeNamedUser(state, dir, {});
        auto form = open(state);
        auto* f = form.get();
        click(f, "AdvGlowButtonFoodDatabase");
        auto* entry = child<QListWidget>(f, "DBGridCustomFoodList");
        hoverList(entry);
        // Return on the entry opens the customized list just like the select button.
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(shown(f, "LabelCustomListEmpty"));
        QCOMPARE(text(f, "LabelCustomListEmpty"), QStringLiteral("The Customized Food List is empty"));
        // An empty list is kept at the 43-pixel minimum height.
        QCOMPARE(child<QListView>(f, "DBGridFoodItems")->height(), 43);
        // With no item every quantity and nutrient field is blank.
        for (const char* field : {"EditPortionUnits", "EditGrams", "EditOunces", "EditKCal", "EditFiber", "EditGL"})
            QCOMPARE(text(f, field), QString());
        QVERIFY(!child<QPushButton>(f, "AdvGlowButtonViewIngredients")->isEnabled());
        screenshot(f, "custom_empty");
    }

    // Delete mode rests every other item button, "Hide Ingredients" too when the ingredients
    // were shown; leaving it shows the nutrients with every button back.
    void deleteModeRestsTheOtherItemButtons() {
        QTemporaryDir dir;
        auto state = baseState();
        makeNamedUser(state, dir,
                      {{"Apple crumble", 250, 40, 3, 9, 2, "bowl", 150,
                        "Composite Food Item: \nPortion Unit Weight = 150g / 5.3 oz. containing: \n"}});
        auto form = open(state);
        auto* f = form.get();
        click(f, "AdvGlowButtonFoodDatabase");
        hoverList(child<QListWidget>(f, "DBGridCustomFoodList"));
        click(f, "AdvGlowButtonSelect");
        // The ingredients are shown first so that delete mode must also disable the "Hide
        // Ingredients" button.
        click(f, "AdvGlowButtonViewIngredients");
        QCOMPARE(text(f, "AdvGlowButtonViewIngredients"), QStringLiteral("Hide Ingredients"));
        click(f, "AdvGlowButtonDeleteItem");
        QVERIFY(shown(f, "PanelDeleteFoodItems"));
        // All four item buttons are disabled while the delete panel is shown.
        for (const char* off : {"AdvGlowButtonAddItem", "AdvGlowButtonEditItem", "AdvGlowButtonDeleteItem",
                                "AdvGlowButtonViewIngredients"})
            QVERIFY2(!child<QPushButton>(f, off)->isEnabled(), off);
        // Cancelling delete mode also closes the ingredients: the button reads "View Ingredients"
        // again and the nutrient panel is shown.
        click(f, "AdvGlowButtonDeleteCancel");
        QVERIFY(!shown(f, "PanelDeleteFoodItems"));
        QCOMPARE(text(f, "AdvGlowButtonViewIngredients"), QStringLiteral("View Ingredients"));
        QVERIFY(shown(f, "PanelMacroNutrients"));
        for (const char* on : {"AdvGlowButtonAddItem", "AdvGlowButtonEditItem", "AdvGlowButtonDeleteItem",
                               "AdvGlowButtonViewIngredients"})
            QVERIFY2(child<QPushButton>(f, on)->isEnabled(), on);
    }

    void unreadableCustomizedList() {
        QTemporaryDir dir;
        auto state = baseState();
        makeNamedUser(state, dir, {});
        // The user's file in the temporary folder is overwritten after logging in; the screen
        // reads the customized list only when it is selected, so the failure shows there.
        QFile garbage(dir.filePath("Tester.kvu"));
        QVERIFY(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
        auto form = open(state);
        auto* f = form.get();
        click(f, "AdvGlowButtonFoodDatabase");
        hoverList(child<QListWidget>(f, "DBGridCustomFoodList"));
        click(f, "AdvGlowButtonSelect");
        // The user is told the customized list may be corrupted, and the browser stays on the main
        // groups.
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{"Could not access food information - \nThe user customized food list could be corrupted."});
        QCOMPARE(f->browseLevel(), 0);
        QVERIFY(shown(f, "DBGridMainGroups"));
    }

    void referencePage_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("energy");
        QTest::addColumn<QString>("energyLabel");
        // 2900 kcal a day times 4.2 is 12180 kJ, the metric row.
        QTest::newRow("imperial") << false << "2900" << "Calories (kCal)/day (RDA)";
        QTest::newRow("metric") << true << "12180" << "KJ/day (RDA)";
    }
    void referencePage() {
        QFETCH(bool, metric);
        QFETCH(QString, energy);
        QFETCH(QString, energyLabel);
        QTemporaryDir dir;
        auto state = baseState();
        // The reference values are for the profile set in makeNamedUser, a man of 30.
        makeNamedUser(state, dir, {});
        state.settings.metric = metric;
        auto form = open(state);
        auto* f = form.get();
        QCOMPARE(text(f, "AdvGlowButtonDisplayRDA"), QStringLiteral("Display RDAs for Nutrients"));
        click(f, "AdvGlowButtonDisplayRDA");
        QCOMPARE(text(f, "LabelTitle"), QStringLiteral("Recommended Dietary Allowances for Nutrients"));
        QCOMPARE(text(f, "LabelRDAHeading"), QStringLiteral("Dietary Reference Intakes (RDA, AI, AMDR)"));
        QCOMPARE(text(f, "LabelRDAName"), QStringLiteral("Tester"));
        QCOMPARE(text(f, "LabelRDAGender"), QStringLiteral("Male"));
        QCOMPARE(text(f, "LabelRDAAge"), QStringLiteral("30"));
        QCOMPARE(text(f, "EditRDAEnergy"), energy);
        QCOMPARE(text(f, "LabelRDAEnergyUnit"), energyLabel);
        // Each row gives a key, the value and the unit label; "Fiber" is checked in EditRDAFiber
        // and LabelRDAFiberUnit.
        const char* rows[][3] = {{"Fiber", "38", "g/day (AI)"},     {"Fat", "35", "g/day (AMDR)"},
                                 {"ALA", "1.6", "g/day (AI)"},      {"VitE", "15", "mg/day (RDA)"},
                                 {"Thiamin", "1.2", "mg/day (RDA)"}, {"Copper", "0.90", "mg/day (RDA)"},
                                 {"Manganese", "2.3", "mg/day (AI)"}};
        for (auto [key, value, label] : rows) {
            // The control name is built by joining bytes; constData stays valid for the length of
            // the call.
            QCOMPARE(text(f, ("EditRDA" + QByteArray(key)).constData()), QString::fromLatin1(value));
            QCOMPARE(text(f, ("LabelRDA" + QByteArray(key) + "Unit").constData()), QString::fromLatin1(label));
        }
        QVERIFY(text(f, "LabelRDANotes").startsWith("1. The nutrient and energy standards known as"));
        screenshot(f, metric ? "rda_metric" : "rda_imperial");
        // Closing the reference page returns to the options page.
        click(f, "AdvGlowButtonCloseRDA");
        QCOMPARE(text(f, "LabelTitle"), QStringLiteral("Nutrition Management Options"));
        QVERIFY(shown(f, "AdvGlowButtonCloseNutrition"));
        screenshot(f, "options");
        // Recipes, meal plans, the export, and the food list's import and exchange file are offered.
        QCOMPARE(text(f, "AdvGlowButtonRecipes"), QStringLiteral("My Recipes"));
        QCOMPARE(text(f, "AdvGlowButtonMealPlans"), QStringLiteral("My Daily\nMeal Plans"));
        QCOMPARE(text(f, "AdvGlowButtonExportFoodList"), QStringLiteral("Export Food Items to Other Applications"));
        QCOMPARE(text(f, "AdvGlowButtonImportFoodList"),
                 QStringLiteral("Import Food Items into your Customized Food List"));
        QCOMPARE(text(f, "AdvGlowButtonFoodListExchange"), QStringLiteral("Create a Customized Food List Exchange File"));
        for (const char* offered : {"AdvGlowButtonRecipes", "AdvGlowButtonMealPlans", "AdvGlowButtonExportFoodList",
                                    "AdvGlowButtonImportFoodList", "AdvGlowButtonFoodListExchange"})
            QVERIFY2(shown(f, offered), offered);
        // Closing nutrition from the options page ends the dialog once.
        QSignalSpy finished(f, &QDialog::finished);
        click(f, "AdvGlowButtonCloseNutrition");
        QCOMPARE(finished.count(), 1);
    }

    // The options page's export writes the self-captured items of the user's customized food
    // list into the user-file location, after the question, and says where the file is; a No
    // writes nothing. Anonymous work never reaches the options page.
    void exportOfTheCustomizedFoodList() {
        QTemporaryDir dir;
        auto state = baseState();
        // Two self-captured items, added in reverse alphabetical order so that the file's order
        // can be checked.
        makeNamedUser(state, dir, {{"Oat bars", 420, 60, 10, 15, 6, "bar", 40, ""},
                                   {"Barley soup", 60, 9, 2, 1, 2, "bowl", 250, ""}});
        // An item copied from the food database stays out of the file.
        session::userDatabase(*state.user).execute("INSERT INTO UserFoods (RecNo, NDB_No, Description, Kcal_100g, Portion, Portion_g) "
                                 "VALUES (3, 9003, 'Apples, raw, with skin', 52, 'medium', 182)");
        // The file name is the user name in capitals plus a fixed suffix, in the user-file folder.
        const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "TESTER_CUST_FOODLIST.TXT";
        auto form = open(state);
        auto* f = form.get();

        // The next question is answered No, so the first export stops after asking.
        MessageBox::queueAnswer(false);
        click(f, "AdvGlowButtonExportFoodList");
        // std::size_t matches the container's size type, so QCOMPARE sees equal types.
        QCOMPARE(MessageBox::shown().size(), std::size_t{1});
        QVERIFY(MessageBox::shownTexts().front().startsWith(
            "All SELF-CAPTURED food items in the customized food list of user\nTESTER\n"));
        // After a No nothing is written.
        QVERIFY(!std::filesystem::exists(file));

        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        click(f, "AdvGlowButtonExportFoodList");
        QVERIFY(std::filesystem::exists(file));
        // Lines end with CR LF; empty parts are skipped so a final line end adds no empty line.
        const QStringList lines = QString::fromStdString(test::slurp(file)).split("\r\n", Qt::SkipEmptyParts);
        // A header line and the two self-captured items; the copied apple is left out.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("Description\tGI\tKcal_100g\t"));
        // Items are written in alphabetical order: "Barley soup" before "Oat bars", whatever order
        // they were added in.
        QVERIFY(lines[1].startsWith("Barley soup\t"));
        QVERIFY(lines[2].startsWith("Oat bars\t"));
        const QStringList shownTexts = MessageBox::shownTexts();
        // Two messages: the question and the closing information naming the file.
        QCOMPARE(shownTexts.size(), 2);
        QVERIFY(shownTexts.last().startsWith("The customized food list of user TESTER\n"));
        QVERIFY(shownTexts.last().contains("TESTER_CUST_FOODLIST.TXT"));
        QVERIFY(MessageBox::shown().back().kind == MessageBox::Kind::Information);
        // The screen is as it was: the options page, every button working again.
        QCOMPARE(text(f, "LabelTitle"), QStringLiteral("Nutrition Management Options"));
        // The page control is enabled again and the export panel hidden once the export ends.
        QVERIFY(child<QWidget>(f, "PageControlNutrition")->isEnabled());
        QVERIFY(!shown(f, "PanelExport"));

        // A second, anonymous screen is opened to check that it offers no export.
        auto anonymous = baseState();
        auto screen = open(anonymous);
        QVERIFY(!shown(screen.get(), "AdvGlowButtonExportFoodList"));
    }

    void keyboardAndMouse() {
        auto state = baseState();
        auto form = open(state);
        auto* f = form.get();
        auto* mains = child<QListWidget>(f, "DBGridMainGroups");
        mains->setCurrentRow(rowOf(mains->model(), "Vegetables"));
        hoverList(mains);
        // Return on the main group list selects like the button does.
        QTest::keyClick(mains, Qt::Key_Return);
        auto* subs = child<QListWidget>(f, "DBGridSubGroups");
        QVERIFY(subs->isVisible());
        QCOMPARE(text(f, "LabelSelectionName"), QStringLiteral("Vegetables"));
        // Escape in the sub group list goes back; a second Escape does not close the screen.
        QTest::keyClick(subs, Qt::Key_Escape);
        QVERIFY(mains->isVisible());
        // At the main group level Escape has no level to go back to and leaves the screen open.
        QTest::keyClick(mains, Qt::Key_Escape);
        QVERIFY(f->isVisible());

        // Double-click selects.
        QListWidgetItem* beef = mains->item(rowOf(mains->model(), "Beef"));
        // The item is scrolled into view first so its rectangle lies inside the viewport where the
        // double click lands.
        mains->scrollToItem(beef);
        const QRect r = mains->visualItemRect(beef);
        doubleClick(mains, r.center());
        QVERIFY(subs->isVisible());
        QCOMPARE(text(f, "LabelSelectionName"), QStringLiteral("Beef"));
        // Row 1 is the first real sub group, just after the placeholder.
        const QRect first = subs->visualItemRect(subs->item(1));
        doubleClick(subs, first.center());
        auto* items = child<QListView>(f, "DBGridFoodItems");
        QVERIFY(items->isVisible());
        // The focus area follows the level reached by double click as well as by keys.
        QCOMPARE(f->focusArea(), nutrition::FocusArea::FoodItems);
        QTest::keyClick(items, Qt::Key_Escape);
        QVERIFY(subs->isVisible());
        // Escape from the items returns to the sub groups and their focus area.
        QCOMPARE(f->focusArea(), nutrition::FocusArea::SubGroups);
    }

    void unmappedMainGroupIsReportedNotListedFromAnotherTable() {
        // A main group table row whose name has no food table, in a copy of the real database.
        QTemporaryDir dir;
        // A main group with number 99 is added to the copy; its name has no food table.
        QVERIFY(copyFoodDatabase(dir, "INSERT INTO MainFoodGroups_US (Maingroup, MaingroupNo) VALUES (?, ?)",
                                 {std::string("Frozen Desserts"), std::int64_t{99}}));
        auto state = baseState(dir.path().toStdString());
        auto form = open(state);
        auto* f = form.get();
        auto* mains = child<QListWidget>(f, "DBGridMainGroups");
        // The added row appears last in the main group list.
        QCOMPARE(itemTexts(mains->model()).last(), QStringLiteral("Frozen Desserts"));

        // First the unmapped name alone, then after a real group has set a table.
        for (const char* before : {"", "Beef"}) {
            // The first pass starts with no group opened; the second opens Beef first, so the
            // screen already has a table set when the unmapped group is picked.
            if (*before) {
                mains->setCurrentRow(rowOf(mains->model(), before));
                hoverList(mains);
                click(f, "AdvGlowButtonSelect");
                QCOMPARE(text(f, "LabelSelectionName"), QString::fromLatin1(before));
                click(f, "AdvGlowButtonBack");
            }
            MessageBox::clearShown();
            mains->setCurrentRow(rowOf(mains->model(), "Frozen Desserts"));
            hoverList(mains);
            click(f, "AdvGlowButtonSelect");
            QCOMPARE(MessageBox::shownTexts(),
                     QStringList{"Could not access food information - \nThe database could be corrupted."});
            QVERIFY(MessageBox::shown().front().kind == MessageBox::Kind::Warning);
            QCOMPARE(f->browseLevel(), 0);
            QVERIFY(mains->isVisible());
            QVERIFY(!shown(f, "DBGridSubGroups"));
        }
        // The real groups still open.
        mains->setCurrentRow(rowOf(mains->model(), "Lamb"));
        click(f, "AdvGlowButtonSelect");
        QCOMPARE(text(f, "LabelSelectionName"), QStringLiteral("Lamb"));
    }

    void pickedMainGroupIsShownSelected() {
        // Select acts on the current main group, so that row must be the highlighted one
        // whenever the list is shown: on entry (named users come from the options page) and
        // after going back.
        QTemporaryDir dir;
        auto state = baseState();
        makeNamedUser(state, dir, {});
        auto form = open(state);
        auto* f = form.get();
        click(f, "AdvGlowButtonFoodDatabase");
        auto* mains = child<QListWidget>(f, "DBGridMainGroups");
        // On entering the food database from the options page, row 0 is current and is the only
        // selected row.
        QCOMPARE(mains->currentRow(), 0);
        QCOMPARE(mains->selectedItems(), QList<QListWidgetItem*>{mains->item(0)});
        mains->setCurrentRow(rowOf(mains->model(), "Pork"));
        hoverList(mains);
        click(f, "AdvGlowButtonSelect");
        click(f, "AdvGlowButtonBack");
        // After going back, the group that was opened is still the only selected row.
        QCOMPARE(mains->selectedItems(), QList<QListWidgetItem*>{mains->item(rowOf(mains->model(), "Pork"))});
        click(f, "AdvGlowButtonCloseFoodDatabase");
        click(f, "AdvGlowButtonFoodDatabase");
        // After closing and reopening, the selected row is the current one, whatever it is.
        QCOMPARE(mains->selectedItems(), QList<QListWidgetItem*>{mains->currentItem()});
    }

    // Only the list the user works in shows its current row filled: logged in, the main groups
    // and "My Customized Food List" never both look chosen. All main groups show when the column
    // has room for them, and the help line names the placeholder of the list it speaks of.
    void browserShowsWhereTheUserWorks_data() {
        QTest::addColumn<bool>("named");
        QTest::newRow("anonymous") << false;
        QTest::newRow("named") << true;
    }
    void browserShowsWhereTheUserWorks() {
        QFETCH(bool, named);
        QTemporaryDir dir;
        auto state = baseState();
        if (named) makeNamedUser(state, dir, {{"Oat bars", 420, 60, 10, 15, 6, "bar", 40, ""}});
        auto form = open(state);
        auto* f = form.get();
        if (named) click(f, "AdvGlowButtonFoodDatabase");
        QCoreApplication::processEvents();
        auto* mains = child<QListWidget>(f, "DBGridMainGroups");
        auto* custom = child<QListWidget>(f, "DBGridCustomFoodList");
        auto* subs = child<QListWidget>(f, "DBGridSubGroups");
        auto* items = child<QListView>(f, "DBGridFoodItems");
        // Collects the visible lists whose "picked" property is true; the tests expect exactly
        // one.
        const auto picked = [&] {
            QStringList out;
            for (QAbstractItemView* v : std::initializer_list<QAbstractItemView*>{mains, custom, subs, items})
                if (v->isVisible() && v->property("picked").toBool()) out << v->objectName();
            return out;
        };

        QCOMPARE(picked(), QStringList{"DBGridMainGroups"});
        // All 28 main groups fit: no vertical scrolling and a height made for 28 rows.
        QCOMPARE(mains->count(), 28);
        QCOMPARE(mains->verticalScrollBar()->maximum(), 0);
        QCOMPARE(mains->height(), gui::listHeightForRows(mains, 28));
        QCOMPARE(custom->isVisible(), named);
        if (named) {
            // Hovering moves the picked mark between the customized list entry and the main
            // groups.
            hoverList(custom);
            QCOMPARE(picked(), QStringList{"DBGridCustomFoodList"});
            hoverList(mains);
            QCOMPARE(picked(), QStringList{"DBGridMainGroups"});
        }

        struct Walk {
            const char* mainGroup;
            const char* placeholder;
        };
        // One ordinary group and one brand list, to check both placeholders.
        for (const Walk& w : {Walk{"Beef", "-- All Sub Groups --"}, Walk{"UNITED STATES BRANDS", "-- All Brands --"}}) {
            mains->setCurrentRow(rowOf(mains->model(), w.mainGroup));
            hoverList(mains);
            click(f, "AdvGlowButtonSelect");
            QCOMPARE(picked(), QStringList{"DBGridSubGroups"});
            // A named user's own two groups come first, the group's placeholder after them (current).
            const int own = named ? 2 : 0;
            if (named) QCOMPARE(subs->item(0)->text(), QString("Recently Eaten"));
            QCOMPARE(subs->item(own)->text(), QString::fromLatin1(w.placeholder));
            // The placeholder row is current on entry.
            QCOMPARE(subs->currentRow(), own);
            // The help line must name the placeholder of this list in quotes.
            QVERIFY2(text(f, "LabelHelp").contains(QStringLiteral("\"%1\"").arg(w.placeholder)), qPrintable(text(f, "LabelHelp")));
            click(f, "AdvGlowButtonBack");
        }
        mains->setCurrentRow(rowOf(mains->model(), "Beef"));
        hoverList(mains);
        click(f, "AdvGlowButtonSelect");
        subs->setCurrentRow(rowOf(subs->model(), "Brisket"));
        click(f, "AdvGlowButtonSelect");
        // At item level only the food item list is picked.
        QCOMPARE(picked(), QStringList{"DBGridFoodItems"});

        // The search box keeps its width while "Search Active" comes and goes.
        auto* search = child<QLineEdit>(f, "EditSearch");
        // The width is taken before searching; "Search Active" appearing must not shrink the box.
        const int width = search->width();
        QTest::keyClicks(search, "flat");
        QCoreApplication::processEvents();
        QVERIFY(shown(f, "LabelSearchActive"));
        QCOMPARE(search->width(), width);
    }

    void longTextsAreNeverCut_data() {
        QTest::addColumn<QString>("mainGroup");
        QTest::addColumn<QString>("subGroup");
        // Empty means the browse stops at the item list and its first item is checked.
        QTest::addColumn<QString>("item");  // empty: the first item
        QTest::addColumn<bool>("named");
        // The longest sub group name, the longest description, the longest portion unit, and
        // the widest percentage labels of a named user.
        QTest::newRow("long sub group") << "UNITED STATES BRANDS" << "Kellogg Company: Morningstar Farms and vegetarian"
                                        << "" << false;
        QTest::newRow("long description")
            << "Beverages" << "-- All Sub Groups --"
            << "Beverages, THE COCA-COLA COMPANY, NOS energy drink, Original, grape, loaded cherry, charged citrus, "
               "fortified with vitamins B6 and B12"
            << false;
        QTest::newRow("long portion unit") << "Poultry" << "Ostrich" << "Ostrich, inside leg, raw" << false;
        QTest::newRow("named percentages")
            << "Legumes" << "Chickpeas" << "Chickpeas (garbanzo beans, bengal gram), mature seeds, raw" << true;
    }
    void longTextsAreNeverCut() {
        QFETCH(QString, mainGroup);
        QFETCH(QString, subGroup);
        QFETCH(QString, item);
        QFETCH(bool, named);
        QTemporaryDir dir;
        auto state = baseState();
        if (named) {
            makeNamedUser(state, dir, {});
            // Metric is turned on for the named row, to check the widest percentage and unit
            // labels.
            state.settings.metric = true;
        }
        auto form = open(state);
        auto* f = form.get();
        if (named) click(f, "AdvGlowButtonFoodDatabase");
        browseTo(f, mainGroup, subGroup, item);
        auto* items = child<QListView>(f, "DBGridFoodItems");
        // The current item's text is what the description label must repeat in full.
        const QString current = items->currentIndex().data().toString();
        if (!item.isEmpty()) QCOMPARE(current, item);
        // The list may elide a description; the current one is shown whole beside it.
        QVERIFY(shown(f, "LabelFoodItemDescription"));
        QCOMPARE(text(f, "LabelFoodItemDescription"), current);
        // The portion label must contain the current portion's unit name.
        QVERIFY(text(f, "LabelPortionUnit").contains(QString::fromStdString(f->currentPortion()->definition.unit)));
        auto* page = child<QWidget>(f, "PageFoodDatabase");
        // No text on the food database page is cut off, and no controls overlap.
        QCOMPARE(cutTexts(page), QStringList());
        QCOMPARE(overlaps(page), QStringList());
        // Each data row gets its own screenshot name, e.g. "long_long_sub_group".
        screenshot(f, "long_" + QString(QTest::currentDataTag()).replace(' ', '_'));
    }

    void referenceAndOptionsPagesFit() {
        QTemporaryDir dir;
        auto state = baseState();
        makeNamedUser(state, dir, {});
        auto form = open(state);
        auto* f = form.get();
        // The options page is checked before leaving it, then the reference page.
        QCOMPARE(cutTexts(child<QWidget>(f, "PageOptions")), QStringList());
        click(f, "AdvGlowButtonDisplayRDA");
        auto* page = child<QWidget>(f, "PageRDA");
        QCOMPARE(cutTexts(page), QStringList());
        // Each group's first row sits right under its title.
        for (auto [title, first] : {std::pair{"LabelRDAEnergyMacro", "LabelRDAEnergy"},
                                    std::pair{"LabelRDAFattyAcids", "LabelRDALA"},
                                    std::pair{"LabelRDAVitamins", "LabelRDAVitAIU"},
                                    std::pair{"LabelRDAMinerals", "LabelRDASodium"}}) {
            // geometry().bottom() is the title's last pixel row, so a first row directly below
            // gives 1; up to 8 pixels of space are allowed.
            const int gap = child<QWidget>(f, first)->y() - child<QWidget>(f, title)->geometry().bottom();
            QVERIFY2(gap >= 0 && gap <= 8, title);
        }
    }

    void editionZeroShowsNoEditionText() {
        auto state = baseState();
        // Edition 0 shows no edition text but lists the same main groups as edition 1.
        state.countryEdition = 0;
        auto form = open(state);
        QCOMPARE(text(form.get(), "LabelEdition"), QString());
        auto fdb = store::FoodDatabase::open(state.foodDatabasePath());
        QStringList us;
        for (const auto& g : fdb.mainGroups(1)) us << QString::fromStdString(g.name);
        QCOMPARE(itemTexts(child<QListWidget>(form.get(), "DBGridMainGroups")->model()), us);
        // A group of the restaurant table still lists items in edition 0.
        browseTo(form.get(), "RESTAURANTS", "-- All Sub Groups --", QString());
        QVERIFY(child<QListView>(form.get(), "DBGridFoodItems")->model()->rowCount() > 0);
    }

    void moduleScreenFromTheConsole() {
        auto state = baseState();
        // The returned dialog is owned by the unique pointer and deleted at the end of the test.
        std::unique_ptr<QDialog> screen(gui::createModuleScreen(gui::Module::Nutrition, state, nullptr));
        QVERIFY(qobject_cast<FormNutrition*>(screen.get()));
        // The screen keeps the object name "TFormNutrition".
        QCOMPARE(screen->objectName(), QStringLiteral("TFormNutrition"));

        // A food database that cannot be read: the error, and no screen.
        state.foodDatabase.reset();
        MessageBox::clearShown();
        // Creation returns null and reports an error telling the user to reinstall.
        QVERIFY(!gui::createModuleScreen(gui::Module::Nutrition, state, nullptr));
        QCOMPARE(MessageBox::shownTexts(), QStringList{"Database corrupted - \nPlease reinstall software."});
        QVERIFY(MessageBox::shown().front().kind == MessageBox::Kind::Error);
    }
};

QTEST_MAIN(FormNutritionTest)
#include "form_nutrition_test.moc"
