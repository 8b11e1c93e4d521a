// The history screen on a generated year of history: the intake of its last month through
// each analysis, the live charts, the energy threshold and an export with its progress panel.

#include "base/Dates.h"
#include "base/Numbers.h"
#include "gui/common/MessageBox.h"
#include "gui/common/ExportPanel.h"
#include "gui/history/HistoryChart.h"
#include "history/IntakeHistory.h"
#include "support/FileText.h"
#include "support/HistoryScreen.h"

#include <QCategoryAxis>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QSignalSpy>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <set>

using namespace kestrova;
using gui::MessageBox;

using test::child;
using test::currentRow;
using test::dayOf;
using test::pickRow;
using test::rowCount;
using test::rowText;
using test::layoutFaults;
using test::press;
using test::qdate;
using test::screenshot;
using test::textOf;

namespace {

// What is wrong with the labels under a chart's points as drawn: a label that is not the
// "ddMMMyy" date of the point it stands on, labels not every k-th point or far fewer than
// fit, a label not standing on its point, cut, elided, hidden, reaching out of the
// chart or touching its neighbour. The labels go to `labels`.
QStringList pointAxisFaults(gui::HistoryChart* chart, QStringList& labels) {
    QStringList faults;
    QCoreApplication::processEvents();
    auto* axis = qobject_cast<QCategoryAxis*>(chart->chart()->axes(Qt::Horizontal).value(0));
    if (!axis) return {"no point axis"};
    labels = axis->categoriesLabels();
    const auto& days = chart->data().days;
    if (labels.isEmpty()) faults << "no date labels";
    std::vector<int> indices;
    for (const QString& label : labels) {
        const double at = axis->endValue(label);
        const int index = static_cast<int>(at);
        indices.push_back(index);
        if (at != index || index < 0 || index >= static_cast<int>(days.size())) {
            faults << label + " stands between points";
            continue;
        }
        const QString date = QString::fromStdString(base::formatDay(days[static_cast<std::size_t>(index)], base::DateStyle::Compact));
        if (label != date) faults << label + " does not name its point's date " + date;
    }
    // Every k-th point, k no larger than the widest label needs.
    std::set<int> steps;
    for (std::size_t i = 1; i < indices.size(); ++i) steps.insert(indices[i] - indices[i - 1]);
    if (steps.size() > 1) faults << "labels not evenly spaced: " + labels.join(", ");
    const QRectF plot = chart->chart()->plotArea();
    const QFontMetricsF metrics(axis->labelsFont());
    double widest = 0;
    for (const QString& label : labels) widest = std::max(widest, metrics.horizontalAdvance(label));
    // As many labels as fit: at least half as many as the plot holds side by side.
    if (!steps.empty() && *steps.begin() > 1 &&
        static_cast<double>(labels.size() + 1) < plot.width() / (2 * (widest + 2 * metrics.averageCharWidth())))
        faults << QStringLiteral("every %1th point labelled where more would fit").arg(*steps.begin());
    // Each label drawn whole, upright, on its point, inside the chart and apart from the next.
    if (axis->labelsAngle() != 0) faults << "slanted labels";
    const QRect inside = chart->viewport()->rect();
    QRect previous;
    for (const QString& label : labels) {
        const QGraphicsTextItem* drawn = nullptr;
        for (QGraphicsItem* item : chart->scene()->items()) {
            auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
            if (text && text->isVisible() && text->toPlainText() == label) drawn = text;
        }
        if (!drawn) {
            faults << label + " not drawn whole";
            continue;
        }
        const QRect at = chart->mapFromScene(drawn->sceneBoundingRect()).boundingRect();
        const double point = chart->positionOf(static_cast<int>(axis->endValue(label))).x();
        if (!inside.contains(at)) faults << label + " reaches out of the chart";
        if (std::abs(at.center().x() - point) > 2) faults << label + " not on its point";
        if (!previous.isNull() && previous.right() >= at.left()) faults << label + " touches the label before it";
        previous = at;
    }
    // Below the plot, the date labels are the only texts (the value axis' lowest label
    // reaches half its height below the plot; the legend stands further down).
    const QRectF scenePlot = chart->chart()->mapRectToScene(plot);
    const double band = 2 * metrics.height();
    for (QGraphicsItem* item : chart->scene()->items()) {
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible()) continue;
        if (text->toPlainText().contains(QChar(0x2026))) faults << "elided " + text->toPlainText();
        const QRectF at = text->sceneBoundingRect();
        if (at.top() >= scenePlot.bottom() && at.top() < scenePlot.bottom() + band && !labels.contains(text->toPlainText()))
            faults << "stray text under the plot: " + text->toPlainText();
    }
    return faults;
}

} // namespace

class HistoryResultsTest : public test::HistoryScreenTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(logInWithHistory([](users::UserProfile& profile) {
            profile.dailyActivityKcal = 2000;
            profile.dailyEnergyKcal = 1800;
            profile.dietCode = 3;
            profile.percentCarb = 34;
            profile.percentProt = 33;
            profile.percentFat = 33;
        }));
    }

    void init() { QVERIFY(startCase()); }
    void cleanup() { endCase(); }

    void introductionAndSelectionPanel() {
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelMonitorIntro"));
        QCOMPARE(textOf(form_.get(), "LabelIntroLoggedIn"), QString("Current User: ANNA"));
        screenshot(form_.get(), "history_intro");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelSelectInfo"));
        QCOMPARE(textOf(form_.get(), "LabelSelectInfo"), QString("View Recorded Intake History"));
        QCOMPARE(textOf(form_.get(), "EditEndDate"), QString("Friday,  30 Sep 2011"));
        QCOMPARE(textOf(form_.get(), "EditLastNoDays"), QString("1"));
        QCOMPARE(child<QDateEdit>(form_.get(), "DateTimePickerDateTo")->date(), qdate(kLastDay));
        QVERIFY(child<QWidget>(form_.get(), "PanelFromTo")->isVisible());
        QVERIFY(!child<QWidget>(form_.get(), "PanelLastNoDays")->isVisible());
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonIntake3")->isVisible());
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonCalculate")->isVisible());
        screenshot(form_.get(), "history_select");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }

        // A FROM typed later than TO is refused with the consistency warning, and no analysis runs.
        pickPeriod(QDate(2011, 9, 20), QDate(2011, 9, 10));
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelSelectInfo"));
        QCOMPARE(MessageBox::shownTexts().last(),
                 QString("The Start date cannot be later\nthan the End date.\n\nPlease select appropriate dates."));

        // The last number of days: "-5" is typed and means 5 days back from the end of the history.
        auto* method = form_->findChild<QWidget*>("RadioGroupSelectMethod");
        QTest::mouseClick(method->findChildren<QRadioButton*>().at(1), Qt::LeftButton);
        QVERIFY(child<QWidget>(form_.get(), "PanelLastNoDays")->isVisible());
        auto* days = child<QLineEdit>(form_.get(), "EditLastNoDays");
        days->setFocus();
        days->selectAll();
        QTest::keyClicks(days, "-5");
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelDailyIntake"));
        QCOMPARE(textOf(form_.get(), "EditDateFromDailyIntake"), QString("26 Sep 2011"));
        QCOMPARE(textOf(form_.get(), "EditCalendarDaysDailyIntake"), QString("5"));
    }

    // The screen opens with its introduction and selection panel; a result page is built by the
    // first analysis that shows it, once, in the place it always had among the pages.
    void resultPagesAreBuiltWhenFirstNeeded() {
        auto* pages = child<QStackedWidget>(form_.get(), "PageControlResults");
        QStringList order;
        for (int i = 0; i < pages->count(); ++i) order << pages->widget(i)->objectName();
        QCOMPARE(order, QStringList({"PanelMonitorIntro", "PanelSelectInfo", "PanelIntakeList", "PanelDailyIntake",
                                     "PanelAverageIntake", "PanelThreshold", "PanelBodyStateList",
                                     "PanelBodyStateProgress", "PanelExerciseList"}));
        QVERIFY(!form_->findChild<QListView*>("ListIntakeDates"));
        QVERIFY(!form_->findChild<QListView*>("ListDailyDates"));
        QSignalSpy built(form_.get(), &gui::FormResults::pageBuilt);
        const auto builtNames = [&] {
            QStringList names;
            for (const auto& args : built) names << args.first().value<QWidget*>()->objectName();
            return names;
        };

        // The pages of a chosen kind are built while the period is picked: only after the kind's
        // panel is on screen, and one per pass of the event loop, so that a click meanwhile waits
        // for one page at most.
        auto* panel = child<QWidget>(form_.get(), "PanelSelectInfo");
        struct Painted : QObject {
            bool seen = false;
            bool eventFilter(QObject*, QEvent* e) override {
                seen = seen || e->type() == QEvent::Paint;
                return false;
            }
        } panelPainted;
        panel->installEventFilter(&panelPainted);
        QStringList builtBeforePaint;
        connect(form_.get(), &gui::FormResults::pageBuilt, this, [&](QWidget* page) {
            if (!panelPainted.seen) builtBeforePaint << page->objectName();
        });
        QVERIFY(press(form_.get(), "AdvGlowButtonIntakeTracking"));
        QCOMPARE(built.count(), 0);
        for (int pass = 0; pass < 50 && built.count() < 3; ++pass) {
            const int before = built.count();
            QCoreApplication::processEvents();
            QVERIFY2(built.count() - before <= 1, "more than one page built in one pass");
        }
        QCOMPARE(builtNames(), QStringList({"PanelIntakeList", "PanelDailyIntake", "PanelAverageIntake"}));
        QCOMPARE(builtBeforePaint, QStringList());
        QCOMPARE(form_->currentPage(), panel);
        QVERIFY(!form_->findChild<QListView*>("ListBodyStateDates"));
        QVERIFY(!form_->findChild<QListView*>("ListExerciseDates"));

        // A refused period, and the same analysis shown twice, build nothing more: the page
        // found is the one built, in its placeholder's place.
        pickPeriod(QDate(2011, 9, 20), QDate(2011, 9, 10));
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
        QCOMPARE(form_->currentPage(), panel);
        for (int pass = 0; pass < 2; ++pass) {
            pickLastMonth();
            QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
            QCOMPARE(built.count(), 3);
            QCOMPARE(built.first().first().value<QWidget*>(), form_->currentPage());
            QCOMPARE(rowCount(child<QListView>(form_.get(), "ListIntakeDates")), 30);
            QVERIFY(click(form_.get(), "AdvGlowButtonCloseIntakeList"));
        }
        QCOMPARE(pages->widget(order.indexOf("PanelIntakeList")), built.first().first().value<QWidget*>());
        QCOMPARE(pages->count(), order.size());

        // An analysis pressed before its page's turn builds it at the press, once.
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseSelectInfo"));
        QVERIFY(press(form_.get(), "AdvGlowButtonExerciseTracking"));
        pickLastMonth();
        QVERIFY(press(form_.get(), "AdvGlowButtonExercise1"));
        QCOMPARE(builtNames().mid(3), QStringList({"PanelExerciseList"}));
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelExerciseList"));
        QTest::qWait(50);
        QCOMPARE(built.count(), 4);
        QCOMPARE(pages->count(), order.size());
        QVERIFY(!form_->findChild<QListView*>("ListBodyStateDates"));
    }

    // A page built ahead of need comes in parts, one per pass of the event loop: its frame, then
    // its larger parts (value listing, pies, tables), before the next page's frame. A press
    // before a page is whole finishes it: the page shows with everything in place.
    void pagesBuiltAheadComeInParts() {
        const struct Kind {
            const char* kindButton;
            const char* firstPage;
            const char* firstPart;  // built on a pass after the first page's frame
            const char* secondPage;
            const char* secondPart;
            const char* analysisButton;  // the second page's
        } kinds[] = {
            {"AdvGlowButtonIntakeTracking", "PanelIntakeList", "PieIntakeItem", "PanelDailyIntake", "PieDailyOverview",
             "AdvGlowButtonIntake2"},
            {"AdvGlowButtonWeightTracking", "PanelBodyStateList", "PanelBodyStateOverview", "PanelBodyStateProgress",
             "PanelProgressWeight", "AdvGlowButtonWeight2"},
        };
        for (const Kind& k : kinds) {
            QVERIFY(openForm());
            QSignalSpy built(form_.get(), &gui::FormResults::pageBuilt);
            QVERIFY(press(form_.get(), k.kindButton));
            for (int pass = 0; pass < 50 && built.count() < 1; ++pass) QCoreApplication::processEvents();
            QCOMPARE(built.count(), 1);
            auto* first = built.first().first().value<QWidget*>();
            QCOMPARE(first->objectName(), QString(k.firstPage));
            QVERIFY(!first->findChild<QWidget*>(k.firstPart));
            for (int pass = 0; pass < 50 && !first->findChild<QWidget*>(k.firstPart); ++pass) {
                QCoreApplication::processEvents();
                QCOMPARE(built.count(), 1);
            }
            QVERIFY2(first->findChild<QWidget*>(k.firstPart), k.firstPart);

            for (int pass = 0; pass < 50 && built.count() < 2; ++pass) QCoreApplication::processEvents();
            QCOMPARE(built.count(), 2);
            auto* second = built.last().first().value<QWidget*>();
            QCOMPARE(second->objectName(), QString(k.secondPage));
            QVERIFY(!second->findChild<QWidget*>(k.secondPart));
            // Over the available period, as the pickers show it.
            const int from = dayOf(child<QDateEdit>(form_.get(), "DateTimePickerDateFrom")->date());
            const int to = dayOf(child<QDateEdit>(form_.get(), "DateTimePickerDateTo")->date());
            QVERIFY(click(form_.get(), k.analysisButton));
            QCOMPARE(form_->currentPage(), second);
            QVERIFY2(second->findChild<QWidget*>(k.secondPart)->isVisible(), k.secondPart);
            { const QStringList cut = layoutFaults(second); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
            if (&k == &kinds[0]) {
                // The daily page finished by the press shows the first day's totals.
                const auto days = history::dailyTotals(session::userDatabase(*state_.user), from, to);
                QVERIFY(!days.empty());
                QCOMPARE(textOf(form_.get(), "EditDailyIntakeCarb"),
                         QString::fromStdString(base::fixed(days[0].totals[nutrition::Carbohydrate], 1)));
            }
        }
    }

    void intakeOfAMonthThroughEachAnalysis() {
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        const int from = base::dayNumber({2011, 9, 1}), to = base::dayNumber(kLastDay);
        const auto totals = history::dailyTotals(session::userDatabase(*state_.user), from, to);
        QCOMPARE(totals.size(), std::size_t(30));

        // Detailed list.
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelIntakeList"));
        QCOMPARE(textOf(form_.get(), "EditDataDaysIntakeList"), QString("30"));
        QCOMPARE(textOf(form_.get(), "EditCalendarDaysIntakeList"), QString("30"));
        auto* dates = child<QListView>(form_.get(), "ListIntakeDates");
        QCOMPARE(rowCount(dates), 30);
        // The dates run down the whole page beside the values, as on the daily intake page:
        // four weeks at once, down to the foot of the values.
        QVERIFY2(test::wholeRows(dates) >= 25, qPrintable(QString::number(test::wholeRows(dates))));
        auto* values = child<QWidget>(form_.get(), "PanelNutrientsIntakeList");
        QVERIFY(values->mapTo(form_.get(), QPoint(0, values->height())).y() -
                    dates->mapTo(form_.get(), QPoint(0, dates->height())).y() <= 16);
        QCOMPARE(rowText(dates, 0), QString("01 Sep 2011"));
        pickRow(dates, 4);
        QCOMPARE(textOf(form_.get(), "LabelIntakeItems"), QString("Food Items Consumed on 05 Sep 2011"));
        auto* items = child<QListView>(form_.get(), "ListIntakeItems");
        const auto dayItems = history::intakeItemsOn(session::userDatabase(*state_.user), from + 4);
        QCOMPARE(rowCount(items), static_cast<int>(dayItems.size()));
        pickRow(items, 1);
        QCOMPARE(textOf(form_.get(), "EditIntakeListCarb"), QString::fromStdString(base::fixed(dayItems[1].values[nutrition::Carbohydrate], 1)));
        // The items of a day (ten to twenty) take the height the values leave them: ten at
        // once, and no empty band on the page or around the list.
        QVERIFY(rowCount(items) >= 10);
        QVERIFY2(test::wholeRows(items) >= 10, qPrintable(QString::number(test::wholeRows(items))));
        for (QWidget* w = items->parentWidget(); w != form_->currentPage()->parentWidget(); w = w->parentWidget())
            QVERIFY2(test::largestGap(w) <= 16, qPrintable(w->objectName() + ": " + QString::number(test::largestGap(w))));
        screenshot(form_.get(), "history_intake_list");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseIntakeList"));
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelSelectInfo"));
        QCOMPARE(child<QDateEdit>(form_.get(), "DateTimePickerDateFrom")->date(), QDate(2011, 9, 1));

        // Consolidated daily intake with its statuses (metric: kJ).
        state_.settings.metric = true;
        QVERIFY(openForm());
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        // The detailed list keeps its ten items in kJ (wider energy values and units).
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
        items = child<QListView>(form_.get(), "ListIntakeItems");
        pickRow(child<QListView>(form_.get(), "ListIntakeDates"), 4);
        QVERIFY(textOf(form_.get(), "LabelUnitIntakeListKCal").contains("kJ"));
        QVERIFY2(test::wholeRows(items) >= 10, qPrintable(QString::number(test::wholeRows(items))));
        screenshot(form_.get(), "history_intake_list_kj");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseIntakeList"));
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelDailyIntake"));
        auto* days = child<QListView>(form_.get(), "ListDailyDates");
        QCOMPARE(rowCount(days), 30);
        screenshot(form_.get(), "history_daily_overview");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        QVERIFY(click(form_.get(), "AdvGlowButtonEnergyIntake"));
        pickRow(days, 2);
        const double kcal = totals[2].totals[nutrition::Energy];
        const auto status = history::energyStatus(kcal, 2000, history::EnergyReference::Requirement,
                                                  history::IntakeView::Daily, true);
        QCOMPARE(textOf(form_.get(), "EditDailyEnergyIntake"), QString::fromStdString(base::fixed(kcal * 4.2, 0)));
        QCOMPARE(textOf(form_.get(), "EditDailyRequirement"), QString("8400"));
        QVERIFY(textOf(form_.get(), "LabelRequirementStatusDaily").contains(" kJ "));
        QCOMPARE(textOf(form_.get(), "LabelRequirementStatusDaily"), QString::fromStdString(status.text()));
        QCOMPARE(child<QLabel>(form_.get(), "LabelRequirementStatusDaily")->property("status").toString(),
                 QString(status.colour == history::StatusColour::Red ? "red" : "green"));
        screenshot(form_.get(), "history_daily_energy");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        QVERIFY(click(form_.get(), "AdvGlowButtonMacroIntake"));
        QCOMPARE(textOf(form_.get(), "EditDailyNetCarb"), QString::fromStdString(base::fixed(totals[2].totals.netCarbohydrate(), 1)));
        QVERIFY(child<QLabel>(form_.get(), "LabelCarbStatusDaily")->text().startsWith("Net Carbohydrate: "));
        QCOMPARE(child<QWidget>(form_.get(), "PieDailyTarget")->findChild<QLabel*>("LabelPieDailyTargetNetCarb")->text(),
                 QString("Net Carb"));
        screenshot(form_.get(), "history_daily_macro");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        QVERIFY(click(form_.get(), "AdvGlowButtonGlycemicLoad"));
        QCOMPARE(textOf(form_.get(), "EditDailyGlycemicLoad"),
                 QString::fromStdString(base::fixed(totals[2].totals.glycemicLoad, 1)));
        screenshot(form_.get(), "history_daily_gl");
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseDailyIntake"));

        // Average daily intake over the 30 days with intake.
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake3"));
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelAverageIntake"));
        const auto average = history::averageIntake(totals);
        QCOMPARE(textOf(form_.get(), "EditAverageEnergyIntake"),
                 QString::fromStdString(base::fixed(average.mean[nutrition::Energy] * 4.2, 0)));
        QCOMPARE(textOf(form_.get(), "EditAverageRequirement"), QString("8400"));
        QCOMPARE(textOf(form_.get(), "EditAverageTarget"), QString("7560"));
        QVERIFY(textOf(form_.get(), "LabelTargetStatusAverage").startsWith("Average Daily Energy Intake\n"));
        screenshot(form_.get(), "history_average_energy");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        QVERIFY(click(form_.get(), "AdvGlowButtonAverageNutrients"));
        QCOMPARE(textOf(form_.get(), "EditAverageIntakeFiber"),
                 QString::fromStdString(base::fixed(average.mean[nutrition::Fiber], 1)));
        screenshot(form_.get(), "history_average_nutrients");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
    }

    // The energy, macro-nutrient and glycemic load pages are built when one is first shown:
    // they come up with the day picked before and the period's charts, and take the next
    // period's days when the analysis runs again.
    void dailyOptionsBuiltLaterShowThePickedDayAndPeriod() {
        auto totalsOf = [this](const QDate& from) {
            return history::dailyTotals(session::userDatabase(*state_.user), dayOf(from),
                                        base::dayNumber(kLastDay));
        };
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
        QVERIFY(!form_->findChild<gui::HistoryChart*>("ChartDailyMacro"));
        auto* days = child<QListView>(form_.get(), "ListDailyDates");
        pickRow(days, 5);
        QVERIFY(click(form_.get(), "AdvGlowButtonMacroIntake"));
        const auto month = totalsOf(QDate(2011, 9, 1));
        QCOMPARE(textOf(form_.get(), "EditDailyNetCarb"), QString::fromStdString(base::fixed(month[5].totals.netCarbohydrate(), 1)));
        QCOMPARE(child<QWidget>(form_.get(), "PieDailyTarget")->findChild<QLabel*>("LabelPieDailyTargetNetCarb")->text(),
                 QString("Net Carb"));
        for (const char* name : {"ChartDailyEnergy", "ChartDailyMacro", "ChartDailyGlycemicLoad"}) {
            QCOMPARE(child<gui::HistoryChart>(form_.get(), name)->points(), month.size());
            QCOMPARE(child<gui::HistoryChart>(form_.get(), name)->current(), 5);
        }

        QVERIFY(click(form_.get(), "AdvGlowButtonCloseDailyIntake"));
        pickPeriod(QDate(2011, 9, 10), qdate(kLastDay));
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
        QVERIFY(click(form_.get(), "AdvGlowButtonGlycemicLoad"));
        const auto later = totalsOf(QDate(2011, 9, 10));
        QCOMPARE(later.size(), std::size_t(21));
        QCOMPARE(textOf(form_.get(), "EditDailyGlycemicLoad"), QString::fromStdString(base::fixed(later[0].totals.glycemicLoad, 1)));
        for (const char* name : {"ChartDailyEnergy", "ChartDailyMacro", "ChartDailyGlycemicLoad"}) {
            QCOMPARE(child<gui::HistoryChart>(form_.get(), name)->points(), later.size());
            QCOMPARE(child<gui::HistoryChart>(form_.get(), name)->current(), 0);
        }
    }

    void aChartClickMovesTheCurrentDay() {
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
        QVERIFY(click(form_.get(), "AdvGlowButtonEnergyIntake"));
        auto* chart = child<gui::HistoryChart>(form_.get(), "ChartDailyEnergy");
        auto* days = child<QListView>(form_.get(), "ListDailyDates");
        QCOMPARE(chart->points(), std::size_t(30));
        QCOMPARE(chart->data().days.front(), base::dayNumber({2011, 9, 1}));
        QCoreApplication::processEvents();

        // A click a little right of day 12 selects day 12; the list and the fields follow.
        QPoint at = chart->positionOf(12);
        at.rx() += (chart->positionOf(13).x() - at.x()) / 3;
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(currentRow(days), 12);
        QCOMPARE(chart->current(), 12);
        QCOMPARE(textOf(form_.get(), "EditDailyEnergyIntake"),
                 QString::fromStdString(base::fixed(
                     history::dailyTotals(session::userDatabase(*state_.user), base::dayNumber({2011, 9, 13}), base::dayNumber({2011, 9, 13}))
                         .at(0)
                         .totals[nutrition::Energy],
                     0)));
        // The black marker stands on the current day after the redraw.
        const QImage image = chart->viewport()->grab().toImage();
        const QPoint marker = chart->positionOf(12);
        int black = 0;
        for (int y = marker.y() - 30; y <= marker.y() + 30; ++y)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixelColor(marker.x() + dx, y).lightness() < 40) ++black;
        QVERIFY2(black >= 60, qPrintable(QString::number(black)));
        // Moving in the list moves the marker of every chart.
        pickRow(days, 3);
        QCOMPARE(chart->current(), 3);
        QCOMPARE(child<gui::HistoryChart>(form_.get(), "ChartDailyMacro")->current(), 3);
        screenshot(form_.get(), "history_chart_click");
    }

    // Twenty years of days on a chart a few hundred pixels wide: the line holds at most two
    // points a pixel column, the highest day among them, and a click still selects a day of
    // the full list, the one under the pointer.
    void aLongChartDrawsPeaksPerPixelAndAClickFindsTheDay() {
        gui::HistoryChart chart(nullptr, "ChartLong");
        chart.resize(500, 300);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        history::ChartData data;
        data.title = "Long";
        std::vector<int> days(7305);
        for (std::size_t i = 0; i < days.size(); ++i) days[i] = 32000 + static_cast<int>(i);
        data.days = days;
        data.series.push_back({"Energy", std::vector<double>(days.size())});
        for (std::size_t i = 0; i < days.size(); ++i) data.series[0].values[i] = 2000 + static_cast<double>(i % 97);
        data.series[0].values[5000] = 9000;
        chart.setData(data);
        QCoreApplication::processEvents();
        auto* line = qobject_cast<QLineSeries*>(chart.chart()->series().front());
        QVERIFY(line->count() <= 2 * chart.width());
        const auto points = line->points();
        QVERIFY(std::any_of(points.begin(), points.end(), [](const QPointF& p) { return p.x() == 5000 && p.y() == 9000; }));
        QSignalSpy clicked(&chart, &gui::HistoryChart::rowClicked);
        for (const int day : {0, 1234, 5000, 7304}) {
            const QPoint at = chart.positionOf(day);
            QTest::mouseClick(chart.viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(clicked.size(), 1);
            const int chosen = clicked.takeFirst().at(0).toInt();
            // Within the days one pixel spans, and the marker stands where the click was.
            QVERIFY2(std::abs(chosen - day) <= 7305 / (chart.width() - 110) + 1, qPrintable(QString::number(chosen)));
            QCOMPARE(chart.current(), chosen);
            QVERIFY(std::abs(chart.positionOf(chosen).x() - at.x()) <= 1);
        }
    }

    // The energy chart over periods of a few days, a month and the generated year, and charts
    // of twenty years and of records far apart: one point per row of the list at its place, the
    // dates of every k-th point, each label whole inside and on its point.
    void pointAxesLabelEveryKthPointsDate() {
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        struct Case {
            const char* what;
            QDate from;
            int fewest;   // labels at least
            bool everyPoint;
        };
        for (const Case& c : {Case{"days", QDate(2011, 9, 26), 5, true}, Case{"month", QDate(2011, 9, 1), 5, false},
                              Case{"year", QDate(2010, 10, 1), 5, false}}) {
            pickPeriod(c.from, qdate(kLastDay));
            QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
            QVERIFY(click(form_.get(), "AdvGlowButtonEnergyIntake"));
            auto* chart = child<gui::HistoryChart>(form_.get(), "ChartDailyEnergy");
            screenshot(form_.get(), QString("history_axis_") + c.what);
            QStringList labels;
            const QStringList faults = pointAxisFaults(chart, labels);
            QVERIFY2(faults.isEmpty(), qPrintable(QString(c.what) + ": " + faults.join("; ")));
            QVERIFY2(labels.size() >= c.fewest, qPrintable(labels.join(", ")));
            const auto& days = chart->data().days;
            if (c.everyPoint) QCOMPARE(labels.size(), static_cast<qsizetype>(days.size()));
            // The labels start at the first point, or within the first step where its label
            // would reach past the plot's left edge.
            auto* axis = qobject_cast<QCategoryAxis*>(chart->chart()->axes(Qt::Horizontal).value(0));
            const int firstAt = static_cast<int>(axis->endValue(labels.first()));
            const int step = labels.size() > 1 ? static_cast<int>(axis->endValue(labels.at(1))) - firstAt : 1;
            QVERIFY2(firstAt < step, qPrintable(labels.join(", ")));
            // The last point is the period's last day, half a point short of the plot's right end.
            QCOMPARE(days.back(), base::dayNumber(kLastDay));
            const QRectF plot = chart->chart()->plotArea();
            const double halfPoint = plot.width() / static_cast<double>(days.size()) / 2;
            const double right = chart->mapFromScene(chart->chart()->mapToScene(plot.topRight())).x();
            QVERIFY(std::abs(right - chart->positionOf(static_cast<int>(days.size()) - 1).x() - halfPoint) <= 1.5);
            QVERIFY(click(form_.get(), "AdvGlowButtonCloseDailyIntake"));
        }

        // Twenty years, a half year and records far apart; each narrow and wide.
        gui::HistoryChart chart(nullptr, "ChartPeriods");
        struct Period {
            const char* what;
            std::vector<int> days;
        };
        const auto everyDay = [](base::CivilDate from, base::CivilDate to) {
            std::vector<int> out;
            for (int d = base::dayNumber(from); d <= base::dayNumber(to); ++d) out.push_back(d);
            return out;
        };
        const std::vector<int> apart{base::dayNumber({2011, 9, 1}), base::dayNumber({2011, 9, 2}),
                                     base::dayNumber({2011, 11, 20}), base::dayNumber({2012, 3, 4})};
        for (const Period& p : {Period{"twenty_years", everyDay({1991, 10, 1}, {2011, 9, 30})},
                                Period{"half_year", everyDay({2011, 1, 1}, {2011, 6, 30})},
                                Period{"records_apart", apart}}) {
            history::ChartData data;
            data.title = p.what;
            data.days = p.days;
            data.series.push_back({"Energy", std::vector<double>(data.days.size(), 2000)});
            for (std::size_t i = 0; i < data.days.size(); ++i) data.series[0].values[i] += static_cast<double>(i % 365);
            chart.setData(data);
            for (const int width : {360, 700, 1200}) {
                chart.resize(width, 300);
                chart.show();
                QVERIFY(QTest::qWaitForWindowExposed(&chart));
                const QString what = QString("%1_%2").arg(p.what).arg(width);
                screenshot(&chart, "history_axis_" + what);
                QStringList labels;
                const QStringList faults = pointAxisFaults(&chart, labels);
                QVERIFY2(faults.isEmpty(), qPrintable(what + ": " + faults.join("; ")));
                QVERIFY2(labels.size() >= 2,
                         qPrintable(what + ": " + labels.join(", ")));
            }
        }
        // Records months apart stand one place apart, and a click halfway between two takes the
        // later one.
        history::ChartData data;
        data.days = apart;
        data.series.push_back({"Weight", {70, 71, 72, 73}});
        chart.setData(data);
        chart.resize(700, 300);
        QTest::qWait(50);
        const int step = chart.positionOf(1).x() - chart.positionOf(0).x();
        QVERIFY(step > 50);
        for (int i = 1; i < 4; ++i) QVERIFY(std::abs(chart.positionOf(i).x() - chart.positionOf(i - 1).x() - step) <= 1);
        QSignalSpy clicked(&chart, &gui::HistoryChart::rowClicked);
        const auto clickAt = [&](double x) {
            QTest::mouseClick(chart.viewport(), Qt::LeftButton, {}, QPoint(static_cast<int>(std::lround(x)), chart.positionOf(0).y()));
            return clicked.isEmpty() ? -1 : clicked.takeLast().at(0).toInt();
        };
        const double first = chart.chart()->mapToPosition(QPointF(0, 0)).x();
        const double second = chart.chart()->mapToPosition(QPointF(1, 0)).x();
        const auto view = [&](double x) { return chart.mapFromScene(chart.chart()->mapToScene(QPointF(x, 0))).x(); };
        QCOMPARE(clickAt(view(first + (second - first) * 0.4)), 0);
        QCOMPARE(clickAt(view(first + (second - first) * 0.6)), 1);
        // Beside the plot: the first or the last.
        QCOMPARE(clickAt(view(first - (second - first) * 0.6)), 0);
        QCOMPARE(clickAt(chart.viewport()->width() - 3), 3);
    }

    void anExportIsWrittenAndReported() {
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
        const auto file = dir_.path() / "ANNA_INTAKE_DAILY.TXT";
        test::put(file, "earlier");
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        bool panelSeen = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (panelSeen || !form_->exportPanel()->isVisible()) return;
            panelSeen = true;
            screenshot(form_.get(), "history_export_panel");
        });
        watch.start(50);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2Export"));
        QVERIFY(panelSeen);
        QVERIFY(!form_->exportPanel()->isVisible());
        QVERIFY(form_->exportPanel()->counter() > 1000);
        QVERIFY(clock.elapsed() >= 1000);
        QCOMPARE(form_->exportPanel()->size(), QSize(343, 149));
        const auto shown = MessageBox::shown();
        QCOMPARE(shown.size(), std::size_t(2));
        QCOMPARE(shown[0].kind, MessageBox::Kind::Question);
        QCOMPARE(shown[1].kind, MessageBox::Kind::Information);
        QVERIFY(shown[1].text.startsWith("The consolidated daily intake history for user ANNA\nsuccessfully exported"));
        const std::string content = test::slurp(file);
        QVERIFY(content.rfind("Intake_Date\tKcal\tGL\tCarb_g\t", 0) == 0);
        QCOMPARE(std::count(content.begin(), content.end(), '\n'), 31L);
        QVERIFY(content.ends_with("\r\n"));

        // No: nothing is written.
        test::put(file, "earlier");
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2Export"));
        QCOMPARE(test::slurp(file), std::string("earlier"));
    }

    void macroNutrientsOnlyHidesTheMicroNutrientListing() {
        test::ScriptedMessages quiet;
        QVERIFY(state_.user->profileStore().changeDisplayPref(users::DisplayPref::Nutri, 1, quiet));
        QVERIFY(openForm());
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake3"));
        QVERIFY(click(form_.get(), "AdvGlowButtonAverageNutrients"));
        QVERIFY(child<QLineEdit>(form_.get(), "EditAverageIntakeFiber")->isVisible());
        QVERIFY(!child<QLineEdit>(form_.get(), "EditAverageIntakeVitC")->isVisible());
        QVERIFY(!form_->findChild<QLabel*>("LabelVitaminsAverageIntake"));
        screenshot(form_.get(), "history_average_macro_only");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        // The detailed list: the energy and macro-nutrients beside the items, the description
        // under them, and no empty band where the micro-nutrients would be.
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseAverageIntake"));
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
        auto* items = child<QListView>(form_.get(), "ListIntakeItems");
        pickRow(child<QListView>(form_.get(), "ListIntakeDates"), 4);
        QVERIFY(child<QLineEdit>(form_.get(), "EditIntakeListFiber")->isVisible());
        QVERIFY(!child<QLineEdit>(form_.get(), "EditIntakeListVitC")->isVisible());
        QVERIFY(child<QLabel>(form_.get(), "LabelIntakeDescription")->isVisible());
        QVERIFY2(test::wholeRows(items) >= 10, qPrintable(QString::number(test::wholeRows(items))));
        for (QWidget* w = items->parentWidget(); w != form_->currentPage()->parentWidget(); w = w->parentWidget())
            QVERIFY2(test::largestGap(w) <= 16, qPrintable(w->objectName() + ": " + QString::number(test::largestGap(w))));
        screenshot(form_.get(), "history_intake_list_macro_only");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        // The daily overview: the energy and macro-nutrients with the pie beside them.
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseIntakeList"));
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
        QVERIFY(child<QLineEdit>(form_.get(), "EditDailyIntakeFiber")->isVisible());
        QVERIFY(!child<QLineEdit>(form_.get(), "EditDailyIntakeVitAIU")->isVisible());
        screenshot(form_.get(), "history_daily_macro_only");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        QVERIFY(state_.user->profileStore().changeDisplayPref(users::DisplayPref::Nutri, 0, quiet));
    }

    // Rows another client wrote into the file: a carbohydrate of 1e308, an infinite energy, a
    // description of 10 MB, a date that is no day. Every view of them opens and shows what it
    // can; the list shows the start of the long description and its tooltip a longer part.
    void oddValuesOpenEveryView() {
        store::Database& db = session::userDatabase(*state_.user);
        const int last = base::dayNumber(kLastDay);
        db.execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal, Carb_g, Prot_g, Fat_g) "
                   "VALUES (900001, ?, 'huge carbohydrate', 100, 1e308, 5, 5)", {std::int64_t{last}});
        db.execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal, Carb_g) "
                   "VALUES (900002, ?, 'endless energy', 9e999, -9e999)", {std::int64_t{last}});
        db.execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal) VALUES (900003, ?, ?, 10)",
                   {std::int64_t{last}, std::string(10 * 1024 * 1024, 'x')});
        db.executeScript("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description) VALUES (900004, 'soon', 'odd')");

        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        QCOMPARE(MessageBox::shownTexts().last(), QString("1 intake record with an unreadable date was left out"));
        QCOMPARE(textOf(form_.get(), "EditEndDate"), QString("Friday,  30 Sep 2011"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
        auto* dates = child<QListView>(form_.get(), "ListIntakeDates");
        pickRow(dates, rowCount(dates) - 1);
        auto* items = child<QListView>(form_.get(), "ListIntakeItems");
        bool sawLong = false;
        for (int i = 0; i < rowCount(items); ++i) {
            pickRow(items, i);
            QVERIFY(rowText(items, i).size() <= 201);
            if (rowText(items, i).startsWith("xxxx")) {
                sawLong = true;
                QCOMPARE(rowText(items, i), QString(200, 'x') + QChar(0x2026));
                QCOMPARE(items->model()->index(i, 0).data(Qt::ToolTipRole).toString().size(), 2001);
            }
        }
        QVERIFY(sawLong);
        screenshot(form_.get(), "history_intake_list_odd_values");
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseIntakeList"));

        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
        auto* days = child<QListView>(form_.get(), "ListDailyDates");
        pickRow(days, rowCount(days) - 1);
        QCOMPARE(textOf(form_.get(), "EditDailyIntakeCarb"), QString("N/A"));
        for (const char* option : {"AdvGlowButtonEnergyIntake", "AdvGlowButtonMacroIntake", "AdvGlowButtonGlycemicLoad"}) {
            QVERIFY(click(form_.get(), option));
            form_->grab();
        }
        screenshot(form_.get(), "history_daily_odd_values");
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseDailyIntake"));
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake3"));
        QVERIFY(click(form_.get(), "AdvGlowButtonAverageNutrients"));
        form_->grab();
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseAverageIntake"));
        db.executeScript("DELETE FROM UserIntakeTracking WHERE RecNo > 900000");
    }

    // A day with liver: six digits of vitamin A (IU) in the daily overview and in the list of the
    // day's items, in kCal and in kJ, whole in its box beside captions that keep their whole text.
    void aDayOfSixDigitVitaminAShowsWhole() {
        store::Database& db = session::userDatabase(*state_.user);
        const int last = base::dayNumber(kLastDay);
        db.execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal, VitAIU_IU) "
                   "VALUES (900005, ?, 'beef liver', 300, 187654)", {std::int64_t{last}});
        for (const bool metric : {false, true}) {
            state_.settings.metric = metric;
            QVERIFY(openForm());
            QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
            pickLastMonth();
            QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
            auto* days = child<QListView>(form_.get(), "ListDailyDates");
            pickRow(days, rowCount(days) - 1);
            QVERIFY(textOf(form_.get(), "EditDailyIntakeVitAIU").size() == 6);
            QVERIFY(textOf(form_.get(), "EditDailyIntakeVitAIU").startsWith("18"));
            screenshot(form_.get(), metric ? "history_daily_liver_kj" : "history_daily_liver");
            { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
            // The liver alone in the list of the day's items.
            QVERIFY(click(form_.get(), "AdvGlowButtonCloseDailyIntake"));
            QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
            auto* dates = child<QListView>(form_.get(), "ListIntakeDates");
            pickRow(dates, rowCount(dates) - 1);
            auto* items = child<QListView>(form_.get(), "ListIntakeItems");
            int liver = 0;
            while (liver < rowCount(items) && rowText(items, liver) != "beef liver") ++liver;
            QVERIFY(liver < rowCount(items));
            pickRow(items, liver);
            QCOMPARE(textOf(form_.get(), "EditIntakeListVitAIU"), QString("187654"));
            screenshot(form_.get(), metric ? "history_intake_list_liver_kj" : "history_intake_list_liver");
            { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        }
        db.executeScript("DELETE FROM UserIntakeTracking WHERE RecNo > 900000");
    }

    // An intake table that cannot be read gives its warning on the first press of the daily
    // intake, whose page is built then, and leaves the selection shown; the next press opens.
    void anUnreadableIntakeTableWarnsOnTheDailyIntake() {
        store::Database& db = session::userDatabase(*state_.user);
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        QWidget* selection = form_->currentPage();
        MessageBox::clearShown();
        db.executeScript("ALTER TABLE UserIntakeTracking RENAME TO UserIntakeTrackingAway");
        const bool pressed = click(form_.get(), "AdvGlowButtonIntake2");
        db.executeScript("ALTER TABLE UserIntakeTrackingAway RENAME TO UserIntakeTracking");
        QVERIFY(pressed);
        QCOMPARE(MessageBox::shownTexts(), QStringList({QString(history::kIntakeTableFailure)}));
        QCOMPARE(form_->currentPage(), selection);

        QVERIFY(click(form_.get(), "AdvGlowButtonIntake2"));
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelDailyIntake"));
        QCOMPARE(rowCount(child<QListView>(form_.get(), "ListDailyDates")), 30);
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseDailyIntake"));
    }

    void theEnergyThreshold() {
        QVERIFY(click(form_.get(), "AdvGlowButtonCompare"));
        QCOMPARE(textOf(form_.get(), "LabelSelectInfo"), QString("Calculate Daily Energy Threshold"));
        QCOMPARE(textOf(form_.get(), "LabelAvailablePeriod"), QString("Overlapping Period of Available History:"));
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonCalculate")->isVisible());
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonIntake1")->isVisible());
        pickPeriod(QDate(2011, 7, 1), qdate(kLastDay));
        QVERIFY(click(form_.get(), "AdvGlowButtonCalculate"));
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelThreshold"));
        QCOMPARE(textOf(form_.get(), "EditCalendarDaysThreshold"), QString("92"));
        QCOMPARE(textOf(form_.get(), "EditDataDaysIntakeThreshold"), QString("92"));
        QVERIFY(textOf(form_.get(), "EditThreshold").endsWith(" Calories (kCal)"));
        QVERIFY(textOf(form_.get(), "EditEnergyBalance").contains(" to "));
        QVERIFY(textOf(form_.get(), "LabelWeightChange").contains("of "));
        screenshot(form_.get(), "history_threshold");
        { const QStringList cut = layoutFaults(form_->currentPage()); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", "))); }
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseCalculation"));
        QCOMPARE(form_->currentPage()->objectName(), QString("PanelSelectInfo"));
    }
};

QTEST_MAIN(HistoryResultsTest)
#include "history_results_test.moc"
