// The browser's everyday shortcuts as a user goes them, on the real food database and a real
// user file: a previous day recorded again for the intake date and undone in one step, the
// Recently Eaten and Often Eaten groups with a deleted customized food greyed, and the one
// search of the first page over the food database and the customized list.

#include "base/Dates.h"
#include "gui/common/MessageBox.h"
#include "gui/nutrition/FormNutrition.h"
#include "history/IntakeHistory.h"
#include "nutrition/Intake.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "session/UserFileAccess.h"
#include "store/Database.h"
#include "support/ScreenRun.h"
#include "support/ScreenChecks.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace kestrova;
using gui::FormNutrition;
using gui::MessageBox;
using test::child;
using test::itemTexts;
using test::press;
using test::shownOn;

namespace {

// Day number of 5 Sep 2011, the session date given to startLoggedIn. The fixtures sit at kToday -
// 2 (Sat 3 Sep) and kToday - 1 (Sun 4 Sep), and copies land on kToday itself.
const int kToday = base::dayNumber({2011, 9, 5});

// Builds one "medium" unit of a food whose energy is scaled from its per-100 g value. For example,
// carrots at 41 kcal over 122 g give 41 × 122 / 100 = 50.02 kcal, and the smoothie at 60 kcal over
// 250 g gives 150 kcal. Together they make the "200 kcal" the copy dialog shows for 3 Sep.
nutrition::StoredPortion eaten(const std::string& description, double kcalPer100g, double grams) {
    nutrition::StoredPortion p;
    p.description = description;
    p.values[nutrition::Energy] = kcalPer100g * grams / 100;
    p.portionUnit = "medium";
    p.units = 1;
    p.grams = grams;
    return p;
}

} // namespace

// All slots share one logged-in session and user file set up once in initTestCase. Each slot gets
// a freshly built form, opened on the food database page by init.
class NutritionEverydayTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Outlives every slot. What a slot records stays in the user file for the slots after it,
    // unless that slot undoes it, as the copy test does.
    session::AppState state_;
    std::unique_ptr<FormNutrition> form_;

    FormNutrition* f() { return form_.get(); }
    // The user's own database, which holds the customized foods and the intake history.
    store::Database& db() { return session::userDatabase(*state_.user); }
    // Descriptions of the intake items stored for a day number, in the order intakeItemsOn returns
    // them.
    std::vector<std::string> descriptionsOn(int day) {
        std::vector<std::string> out;
        for (const auto& item : history::intakeItemsOn(db(), day)) out.push_back(item.description);
        return out;
    }

private slots:
    // Runs once before all slots. Two customized foods are inserted and intake is recorded on two
    // days. Then the smoothie's row is deleted, so intake history still names a food the
    // customized list no longer has, which is the greyed row of the eaten-groups test.
    void initTestCase() {
        test::startLoggedIn(state_, dir_.path().toStdString(), {2011, 9, 5}, "Tester");
        // Two days of intake: carrots and a customized smoothie, deleted since.
        db().execute("INSERT INTO UserFoods (RecNo, NDB_No, Description, GI, Kcal_100g, Portion, Portion_g, "
                     "Composition) VALUES (1, 0, 'Smoothie, green', 0, 60, 'glass', 250, 'Spinach, apple')");
        // The doubled quote is the SQL escape for the apostrophe. This customized food has "white"
        // and "rice" in its name and a 200 g bowl, which the search test finds first.
        db().execute("INSERT INTO UserFoods (RecNo, NDB_No, Description, GI, Kcal_100g, Portion, Portion_g, "
                     "Composition) VALUES (2, 0, 'Rice, white, Grandma''s pudding', 0, 150, 'bowl', 200, 'Rice')");
        // The scripted messages keep recording from showing any dialog.
        nutrition::IntakeRecorder recorder;
        test::ScriptedMessages quiet;
        // Both foods go into one Breakfast meal on Sat 3 Sep, giving the "2 items, 200 kcal" row
        // of the copy dialog.
        QVERIFY(recorder.recordMeal(db(), {eaten("Smoothie, green", 60, 250), eaten("Carrots, raw", 41, 122)},
                                    kToday - 2, "Breakfast", "Week", quiet));
        // A second carrot portion of 100 g on Sun 4 Sep. This makes carrots eaten twice, which
        // gives the "(2×)" in Often Eaten, and makes 100 g their last used portion.
        QVERIFY(recorder.recordItem(db(), nutrition::IntakeRecorder::Place::Browser, eaten("Carrots, raw", 41, 100),
                                    kToday - 1, quiet));
        // Deleted only after recording, so the intake rows keep the smoothie's name.
        db().execute("DELETE FROM UserFoods WHERE RecNo = 1");
    }
    // Clears the recorded messages so each slot compares only its own, then builds and shows the
    // form and opens the food database's first page.
    void init() {
        MessageBox::clearShown();
        form_ = std::make_unique<FormNutrition>(state_, state_.window(), session::FoodData(state_), state_.user.get(),
                                                nullptr);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QVERIFY(press(f(), "AdvGlowButtonFoodDatabase"));
    }
    // The form is destroyed before the next init builds a new one on the same session.
    void cleanup() { form_.reset(); }
    // The user is released once all slots have run.
    void cleanupTestCase() { state_.user.reset(); }

    void aPreviousDayIsRecordedAgainAndUndoneInOneStep() {
        // In the intake panel of a food, beside its recording.
        auto* mains = child<QListWidget>(f(), "DBGridMainGroups");
        // Vegetables is picked so the carrots' sub group and their intake panel can be reached.
        mains->setCurrentRow(test::rowOf(mains->model(), "Vegetables"));
        test::hoverList(mains);
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        auto* subs = child<QListWidget>(f(), "DBGridSubGroups");
        subs->setCurrentRow(test::rowOf(subs->model(), "Carrots"));
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        QVERIFY(shownOn(f(), "AdvGlowButtonIntakeCopyDay"));
        QVERIFY(shownOn(f(), "AdvGlowButtonIntakeAdd"));
        QCOMPARE(child<QDateEdit>(f(), "DateTimePickerIntake")->date(), QDate(2011, 9, 5));
        test::screenshot(f(), "nutrition_intake_panel_copy_day");
        // Queued with a zero delay so it runs inside the modal dialog's own event loop, which the
        // press below enters. Done directly, it would run before the dialog exists, and the press
        // would wait on the dialog with no one to answer it. The days are listed newest first, so
        // row 1 is Saturday with its two items.
        QTimer::singleShot(0, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d && d->objectName() == "FormCopyPreviousDay");
            auto* days = child<QListWidget>(d, "ListCopyDays");
            QCOMPARE(itemTexts(days->model()),
                     QStringList({"Sun, 04 Sep 2011 - 1 item, 41 kcal", "Sat, 03 Sep 2011 - 2 items, 200 kcal"}));
            test::screenshot(d, "nutrition_copy_previous_day");
            days->setCurrentRow(1);
            child<QPushButton>(d, "AdvGlowButtonCopyDayAccept")->click();
        });
        QVERIFY(press(f(), "AdvGlowButtonIntakeCopyDay"));
        // One message covers both copied items, dated with the intake date.
        QCOMPARE(MessageBox::shownTexts(), QStringList{"2 intake items were copied to Mon, 05 Sep 2011."});
        // The copies keep the order of the source meal: smoothie first, then carrots.
        QCOMPARE(descriptionsOn(kToday), (std::vector<std::string>{"Smoothie, green", "Carrots, raw"}));
        QVERIFY(shownOn(f(), "AdvGlowButtonIntakeDelete"));
        // One press removes both copied rows, and the Undo button then hides.
        QVERIFY(press(f(), "AdvGlowButtonIntakeDelete"));
        QCOMPARE(MessageBox::shownTexts().last(), QString("Last copied entries removed from \nintake history records."));
        QVERIFY(descriptionsOn(kToday).empty());
        QVERIFY(!shownOn(f(), "AdvGlowButtonIntakeDelete"));
    }

    void theEatenGroupsHeadTheSubGroupsAndOpenTheirFoods() {
        auto* mains = child<QListWidget>(f(), "DBGridMainGroups");
        mains->setCurrentRow(test::rowOf(mains->model(), "Vegetables"));
        test::hoverList(mains);
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        auto* subs = child<QListWidget>(f(), "DBGridSubGroups");
        const QStringList names = itemTexts(subs->model());
        // The two eaten groups are listed above the main group's own entries.
        QCOMPARE(names.mid(0, 3), QStringList({"Recently Eaten", "Often Eaten", "-- All Sub Groups --"}));
        // The group's own sub groups come first to hand.
        QCOMPARE(subs->currentRow(), 2);
        subs->setCurrentRow(0);
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        auto* items = child<QListView>(f(), "DBGridFoodItems");
        // Carrots, last eaten on 4 Sep, come before the smoothie, last eaten on 3 Sep.
        QCOMPARE(itemTexts(items->model()), QStringList({"Carrots, raw", "Smoothie, green"}));
        QCOMPARE(test::textOf(f(), "LabelFoodItems"), QString("Food Items in Food Sub Group RECENTLY EATEN"));
        // The carrots with the portion last used.
        QCOMPARE(child<QLineEdit>(f(), "EditGrams")->text(), QString("100"));
        QVERIFY(test::textOf(f(), "LabelFoodItemDescription").contains("Vegetables - Carrots"));
        QVERIFY(child<QPushButton>(f(), "AdvGlowButtonIntakeAdd")->isEnabled());
        QVERIFY(test::textOf(f(), "LabelPortionUnit").contains("medium"));
        test::screenshot(f(), "nutrition_recently_eaten");
        // The smoothie is gone from the customized list: greyed, with the reason, nothing to
        // record, and nothing of the carrots' portion left.
        items->setCurrentIndex(items->model()->index(1, 0));
        // The row is painted in the palette's disabled text colour.
        QCOMPARE(items->model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(),
                 QApplication::palette().color(QPalette::Disabled, QPalette::Text));
        QVERIFY(test::textOf(f(), "LabelFoodItemDescription").contains("renamed or deleted"));
        QVERIFY(!child<QPushButton>(f(), "AdvGlowButtonIntakeAdd")->isEnabled());
        QVERIFY(!shownOn(f(), "LabelPortionUnit"));
        QCOMPARE(test::textOf(f(), "LabelPortionUnit"), QString());
        // Each quantity box is both disabled and emptied, so no carrot value from the previous
        // pick is left behind.
        for (const char* box : {"EditPortionUnits", "EditGrams", "EditOunces"}) {
            QVERIFY2(!child<QLineEdit>(f(), box)->isEnabled(), box);
            QCOMPARE(child<QLineEdit>(f(), box)->text(), QString());
        }
        QVERIFY(!child<QPushButton>(f(), "AdvGlowButtonPer100g")->isEnabled());
        test::screenshot(f(), "nutrition_recently_eaten_gone");

        QVERIFY(press(f(), "AdvGlowButtonBack"));
        // Row 1 is Often Eaten.
        subs->setCurrentRow(1);
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        QCOMPARE(itemTexts(items->model()), QStringList({QString("Carrots, raw (2\u00d7)"), QString("Smoothie, green (1\u00d7)")}));
    }

    void theFirstPageSearchFindsFoodsOfBothListsAndEnterOpensTheFirst() {
        auto* search = child<QLineEdit>(f(), "EditFoodSearch");
        QVERIFY(search->isVisible());
        search->setFocus();
        // Two words, in the opposite order from the pudding's name. The pudding is still found, as
        // the help's "every word typed" suggests.
        QTest::keyClicks(search, "white rice");
        auto* found = child<QListView>(f(), "DBGridFoundFoods");
        QVERIFY(found->isVisible());
        QVERIFY(!shownOn(f(), "DBGridMainGroups"));
        const QStringList rows = itemTexts(found->model());
        QVERIFY(rows.size() > 5);
        // Each found row has two lines: the food, then where it comes from. The customized food
        // comes first.
        QCOMPARE(rows.first(), QString("Rice, white, Grandma's pudding\n    My Customized Food List"));
        // Rows from the food database name their main group and sub group on the second line. The
        // whole list is printed if the check fails.
        QVERIFY2(rows.filter("Cereal Grains and Pasta - Rice").size() > 0, qPrintable(rows.join(" | ")));
        // Rows longer than the list are cut at its width: it never scrolls sideways.
        QVERIFY(std::any_of(rows.begin(), rows.end(), [&](const QString& r) {
            return found->fontMetrics().horizontalAdvance(r.section('\n', 0, 0)) > found->viewport()->width();
        }));
        QCOMPARE(found->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!found->horizontalScrollBar()->isVisible());
        // The help and the Select button speak of the found foods, and Select opens the picked one.
        QCOMPARE(test::textOf(f(), "AdvGlowButtonSelect"), QString("Go To Picked\nFood Item"));
        QVERIFY2(test::textOf(f(), "LabelHelp").contains("every word typed"), qPrintable(test::textOf(f(), "LabelHelp")));
        test::screenshot(f(), "nutrition_first_page_search");
        // Row 1 is a food-database row, so Select must open that food with it as the current item.
        test::pickRow(found, 1);
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        {
            auto* items = child<QListView>(f(), "DBGridFoodItems");
            QVERIFY(items->isVisible());
            QCOMPARE(test::rowText(items, test::currentRow(items)), rows[1].section('\n', 0, 0));
        }
        // Back returns to the found list, not to the main groups.
        QVERIFY(press(f(), "AdvGlowButtonBack"));
        QVERIFY(found->isVisible());
        search->setFocus();
        // Return with nothing picked opens the first found row, the customized pudding. Its 200 g
        // portion fills the grams.
        QTest::keyClick(search, Qt::Key_Return);
        auto* items = child<QListView>(f(), "DBGridFoodItems");
        QVERIFY(items->isVisible());
        QCOMPARE(test::textOf(f(), "LabelFoodItems"), QString("Food Items Found for \"WHITE RICE\""));
        QCOMPARE(test::rowText(items, test::currentRow(items)), QString("Rice, white, Grandma's pudding"));
        QCOMPARE(child<QLineEdit>(f(), "EditGrams")->text(), QString("200"));
        // The Back caption names where it leads while a found food is open.
        QCOMPARE(test::textOf(f(), "AdvGlowButtonBack"), QString("Go Back To\nFoods Found"));
        test::screenshot(f(), "nutrition_found_food");
        QVERIFY(press(f(), "AdvGlowButtonBack"));
        QVERIFY(found->isVisible());
        // The search text survives the round trip, so the same list can be picked from again.
        QCOMPARE(search->text(), QString("white rice"));
        // Clearing the search brings the main groups back, and Select names them again.
        search->clear();
        QVERIFY(shownOn(f(), "DBGridMainGroups"));
        QCOMPARE(test::textOf(f(), "AdvGlowButtonSelect"), QString("Go To Picked\nMain Group"));
        // Words no food has: the help says so, and there is nothing to open.
        QTest::keyClicks(search, "zzqx");
        QVERIFY(found->isVisible());
        QCOMPARE(test::rowCount(found), 0);
        QVERIFY(!shownOn(f(), "AdvGlowButtonSelect"));
        QVERIFY(test::textOf(f(), "LabelHelp").contains("No food"));
        test::screenshot(f(), "nutrition_first_page_search_nothing_found");
    }
};

QTEST_MAIN(NutritionEverydayTest)
#include "nutrition_everyday_test.moc"
