// The print links of the history screen on a generated year of history: each opens the preview
// of its report over the period the panel shows (or its selection), with the report's title
// and content; the long detailed intake list pages to its end; a panel with nothing to print
// has its links off.

#include "base/Dates.h"
#include "store/Database.h"
#include "support/HistoryScreen.h"
#include "support/PrintLinks.h"

#include <QListView>
#include <QPushButton>
#include <QtTest>

#include <string>

using namespace kestrova;
using gui::MessageBox;
using test::child;
using test::followPrintLink;
using test::linkOn;
using test::OpenedPreview;
using test::verifyPaged;
using test::qdate;
using test::textOf;

namespace {

// The period lines of a history report over 1 to 30 September 2011.
void verifySeptember(const OpenedPreview& seen) {
    QVERIFY(seen.holds("From:"));
    QVERIFY(seen.holds("01 Sep 2011"));
    QVERIFY(seen.holds("30 Sep 2011"));
    QVERIFY(seen.holds("Calendar Days:"));
    // From 1 to 30 September inclusive is 30 calendar days, the count these checks expect
    // alongside the two end dates and the user's name in capitals.
    QVERIFY(seen.holds("30"));
    QVERIFY(seen.holds("For: ANNA"));
}

} // namespace

// Each test starts on a form from startCase and ends with endCase. The user is logged in once for
// the whole class, with a profile whose figures the previews below are checked against.
class HistoryPrintLinksTest : public test::HistoryScreenTest {
    Q_OBJECT

    QString page() const { return form_->currentPage()->objectName(); }

    // Takes every record of 15 Sep 2011 out of `table`: a period of that day has nothing in it.
    QDate emptyDayIn(const char* table) {
        // 15 Sep 2011 lies inside the last month that pickLastMonth chooses, and is the one day
        // every panel test below empties and then picks.
        const QDate day(2011, 9, 15);
        // The table name is joined into the SQL text because an SQL parameter can only stand for a
        // value; only the day is bound.
        store::Statement remove = session::userDatabase(*state_.user)
                                      .prepare(std::string("DELETE FROM ") + table + " WHERE LoginDate = ?");
        // LoginDate holds a day number, so the date is turned into one before it is bound as
        // parameter 1.
        remove.bind(1, test::dayOf(day));
        // One step runs the DELETE; its result is not checked, so a day already emptied by an
        // earlier entry simply deletes nothing.
        remove.step();
        return day;
    }

private slots:
    void initTestCase() {
        // These values show up in the previews: dailyActivityKcal 2000 is the daily energy
        // requirement printed by the consolidated daily report, and the target weight of 70
        // appears in the body state history.
        QVERIFY(logInWithHistory([](users::UserProfile& profile) {
            profile.gender = 2;
            profile.dailyActivityKcal = 2000;
            profile.dailyEnergyKcal = 1800;
            profile[users::ProfileValue::TargetWeight] = 70;
        }));
    }

    // startCase runs before each slot and must succeed, or the slot stops at once.
    void init() { QVERIFY(startCase()); }
    void cleanup() { endCase(); }

    void detailedIntakeListAndItsFoodItem() {
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
        QCOMPARE(page(), QString("PanelIntakeList"));

        // A month of items: several pages, each reached in turn.
        const OpenedPreview list = followPrintLink(form_.get(), "LabelPrintIntakeList");
        // verifyPaged checks the preview's window title; followPrintLink gives what the preview
        // showed, with its page count and texts.
        verifyPaged(list, "Kestrova Print Preview - Detailed Intake List");
        // A month of ten to twenty items a day cannot fit on one or two pages, so more than two
        // pages shows the list paged to its end.
        QVERIFY(list.pages > 2);
        QVERIFY(list.holds("DETAILED INTAKE HISTORY"));
        verifySeptember(list);
        QVERIFY(list.holds("Food Items Consumed:"));

        // The item selected in the list, as the panel shows it.
        auto* items = child<QListView>(form_.get(), "ListIntakeItems");
        // Row 1 is picked first, so the link prints that item; its text is read back to find it,
        // in capitals, in the preview.
        test::pickRow(items, 1);
        const std::string description = test::rowText(items, 1).toStdString();
        const OpenedPreview item = followPrintLink(form_.get(), "LabelPrintIntakeFoodItem");
        verifyPaged(item, "Kestrova Print Preview - Consumed Food Item Details");
        QCOMPARE(item.pages, 1);
        QVERIFY(item.holds("INTAKE HISTORY: FOOD ITEM DETAILS"));
        QVERIFY(item.holds(base::upper(description)));
        // Neither preview may raise a message box on the way, so a report that opens only after a
        // warning fails here.
        QVERIFY(MessageBox::shown().empty());
    }

    void dailyIntakeAndItsGraphs() {
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
        const OpenedPreview days = followPrintLink(form_.get(), "LabelPrintIntakeDaily");
        verifyPaged(days, "Kestrova Print Preview - Consolidated Daily Intake");
        QVERIFY(days.holds("CONSOLIDATED DAILY INTAKE"));
        verifySeptember(days);
        QVERIFY(days.holds("Daily Energy Requirement:"));
        // The requirement printed is the 2000 kCal set in the profile at login.
        QVERIFY(days.holds("2000 Calories(kCal)"));
        const OpenedPreview graphs = followPrintLink(form_.get(), "LabelPrintIntakeDailyGraph");
        verifyPaged(graphs, "Kestrova Print Preview - Consolidated Daily Intake");
        QVERIFY(graphs.holds("DAILY INTAKE PROFILE GRAPHS"));
        // The graphs report takes fewer pages than the daily table over the same month.
        QVERIFY(graphs.pages < days.pages);
    }

    void averageIntake() {
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake3"));
        const OpenedPreview seen = followPrintLink(form_.get(), "LabelPrintIntakeAvg");
        verifyPaged(seen, "Kestrova Print Preview - Average Daily Intake");
        QVERIFY(seen.holds("INTAKE HISTORY: AVERAGE DAILY INTAKE"));
        verifySeptember(seen);
    }

    void bodyStateHistoryGraphsAndProgress() {
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        const OpenedPreview history = followPrintLink(form_.get(), "LabelPrintWeightDaily");
        verifyPaged(history, "Kestrova Print Preview - Body State History");
        QVERIFY(history.holds("BODY STATE HISTORY"));
        QVERIFY(history.holds("Key Parameters & Targets"));
        // The unit follows the user's settings: 70 kg is about 154.3 lbs, so either form counts.
        QVERIFY(history.holds("70.0 kg") || history.holds("154.3 lbs"));
        const OpenedPreview graphs = followPrintLink(form_.get(), "LabelPrintWeightDailyGraph");
        verifyPaged(graphs, "Kestrova Print Preview - Body State History Profile Graphs");
        QVERIFY(graphs.holds("Weight (lbs)"));
        // Closing the body state panel leads back to the selection, so the progress analysis runs
        // over the same picked month.
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseBodyState"));

        QVERIFY(click(form_.get(), "AdvGlowButtonWeight2"));
        const OpenedPreview progress = followPrintLink(form_.get(), "LabelPrintWeightAvg");
        verifyPaged(progress, "Kestrova Print Preview - Body State Change");
        QVERIFY(progress.holds("BODY STATE PROGRESS"));
        verifySeptember(progress);
    }

    void energyThresholdWithTheBalanceEstimate() {
        QVERIFY(click(form_.get(), "AdvGlowButtonCompare"));
        // 1 July to 30 September 2011 spans 31 + 31 + 30 = 92 days, a longer period than one month
        // for the threshold estimate.
        pickPeriod(QDate(2011, 7, 1), qdate(kLastDay));
        QVERIFY(click(form_.get(), "AdvGlowButtonCalculate"));
        QCOMPARE(page(), QString("PanelThreshold"));
        const OpenedPreview seen = followPrintLink(form_.get(), "LabelPrintCompareAvg");
        verifyPaged(seen, "Kestrova Print Preview - Daily Energy Threshold");
        QVERIFY(seen.holds("DAILY ENERGY THRESHOLD"));
        // The threshold and the energy-balance range as the panel shows them.
        QVERIFY(seen.holds(textOf(form_.get(), "EditThreshold").toStdString()));
        const QString balance = textOf(form_.get(), "EditEnergyBalance");
        // The energy balance is a range such as "a to b"; the preview must hold the same text the
        // panel shows.
        QVERIFY(balance.contains(" to "));
        QVERIFY(seen.holds("Estimated Daily Energy Expenditure:"));
        QVERIFY(seen.holds(balance.toStdString()));
    }

    void exercisePeriodAndDay() {
        QVERIFY(click(form_.get(), "AdvGlowButtonExerciseTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonExercise1"));
        const OpenedPreview period = followPrintLink(form_.get(), "LabelPrintExerciseList");
        verifyPaged(period, "Kestrova Print Preview - Exercise History Period");
        QVERIFY(period.holds("EXERCISE HISTORY: PERIOD"));
        verifySeptember(period);

        // The day selected in the list.
        auto* dates = child<QListView>(form_.get(), "ListExerciseDates");
        // Row 2's date text is read from the list so the day report can be matched against it.
        test::pickRow(dates, 2);
        const QString date = test::rowText(dates, 2);
        const OpenedPreview day = followPrintLink(form_.get(), "LabelPrintExerciseDay");
        verifyPaged(day, "Kestrova Print Preview - Exercise History Day");
        QVERIFY(day.holds("EXERCISE HISTORY: DAY"));
        // The date may sit inside a longer line of the preview, so each text is searched for it
        // rather than compared whole.
        QVERIFY(std::any_of(day.texts.begin(), day.texts.end(), [&](const std::string& t) {
            return t.find(date.toStdString()) != std::string::npos;
        }));
    }

    // Last: it takes a day of records out of the history.
    void nothingToPrintInAPeriodWithoutRecords() {
        // Each entry names the table to empty, the history kind button, the analysis button and
        // the print links that analysis page holds.
        const struct {
            const char* table;
            const char* kind;
            const char* analysis;
            std::vector<const char*> links;
        } panels[] = {
            {"UserIntakeTracking", "AdvGlowButtonIntakeTracking", "AdvGlowButtonIntake1",
             {"LabelPrintIntakeList", "LabelPrintIntakeFoodItem"}},
            {"UserIntakeTracking", "AdvGlowButtonIntakeTracking", "AdvGlowButtonIntake2",
             {"LabelPrintIntakeDaily", "LabelPrintIntakeDailyGraph"}},
            {"UserWeightMeasureTracking", "AdvGlowButtonWeightTracking", "AdvGlowButtonWeight1",
             {"LabelPrintWeightDaily", "LabelPrintWeightDailyGraph"}},
            {"UserWeightMeasureTracking", "AdvGlowButtonWeightTracking", "AdvGlowButtonWeight2",
             {"LabelPrintWeightAvg"}},
            {"UserActivityTracking", "AdvGlowButtonExerciseTracking", "AdvGlowButtonExercise1",
             {"LabelPrintExerciseList", "LabelPrintExerciseDay"}},
        };
        // Two entries share a table; the second deletion of the same day finds nothing left, and
        // the day stays empty either way.
        for (const auto& p : panels) {
            const QDate gap = emptyDayIn(p.table);
            // The form is opened again so it reads the history after the deletion.
            QVERIFY(openForm());
            QVERIFY(click(form_.get(), p.kind));
            // A period of just the emptied day has no records for this kind.
            pickPeriod(gap, gap);
            QVERIFY(click(form_.get(), p.analysis));
            // The analysis still leaves the selection panel for its result page; only its print
            // links must be off.
            QVERIFY2(page() != "PanelSelectInfo", p.analysis);
            for (const char* link : p.links) {
                // Each link must still be shown, and not enabled, so the check tells an idle link
                // from a missing one.
                QVERIFY2(test::shownOn(form_.get(), link), link);
                QVERIFY2(!linkOn(form_.get(), link), link);
            }
        }
    }
};

// QtTest runs the slots in declaration order, which is why the slot that deletes records comes
// last.
QTEST_MAIN(HistoryPrintLinksTest)
#include "history_print_links_test.moc"
