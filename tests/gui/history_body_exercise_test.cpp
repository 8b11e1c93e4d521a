// The history screen's body state and exercise panels on a generated year of history: the
// detailed body state history with its options and live charts, the progress tables, the
// exercise list, the exports (the customized food list's included) and deletions that find the
// period again.

#include "base/Dates.h"
#include "base/Numbers.h"
#include "gui/common/ChartColours.h"
#include "gui/common/MacroPie.h"
#include "gui/common/MessageBox.h"
#include "gui/history/BodyStatePages.h"
#include "gui/common/ExportPanel.h"
#include "gui/nutrition/FoodListExport.h"
#include "gui/history/HistoryChart.h"
#include "gui/reports/ReportCharts.h"
#include "history/BodyStateHistory.h"
#include "history/BodyStateProgress.h"
#include "history/ExerciseHistory.h"
#include "history/IntakeHistory.h"
#include "history/Exports.h"
#include "store/Database.h"
#include "support/FileText.h"
#include "support/HistoryScreen.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <set>

using namespace kestrova;
using gui::MessageBox;
using PV = users::ProfileValue;

namespace {

// The tour's checks, and two of this screen's own: numbers show whole (a long description may
// scroll in its box), and visible buttons and boxes do not cover one another.
QStringList cutTexts(QWidget* page) {
    // Collects every problem as a readable string, starting from what test::layoutFaults reports.
    // An empty list means the page passed, and the macro below joins the strings into one failure
    // message.
    QStringList cut = test::layoutFaults(page);
    // Only visible line edits with text are measured, and left-aligned ones are skipped because
    // they are allowed to scroll. What remains are the boxes whose whole text must show, such as
    // right-aligned numbers.
    for (auto* e : page->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || e->text().isEmpty() || (e->alignment() & Qt::AlignLeft)) continue;
        // Allows 8 pixels for the frame and margins. For example, text 55 pixels wide in a
        // 60-pixel box gives 55 + 8 = 63 > 60, so the box is reported as its object name followed
        // by the quoted text.
        if (e->fontMetrics().horizontalAdvance(e->text()) + 8 > e->width()) cut << e->objectName() + " '" + e->text() + "'";
    }
    // Only visible push buttons, line edits and list views count as solid for the overlap check.
    // Labels and plain containers may share space with anything.
    QList<QWidget*> solid;
    for (auto* w : page->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QListView*>(w)))
            solid << w;
    // Each unordered pair is compared once because j starts after i. Ten solid widgets give 45
    // comparisons.
    for (int i = 0; i < solid.size(); ++i)
        for (int j = i + 1; j < solid.size(); ++j) {
            // Both rectangles are mapped into the page's coordinates so that widgets under
            // different parents are compared in one frame.
            const QRect a(solid[i]->mapTo(page, QPoint(0, 0)), solid[i]->size());
            const QRect b(solid[j]->mapTo(page, QPoint(0, 0)), solid[j]->size());
            // A widget nested inside another, such as a child of a list view, is not reported.
            // QRect::intersects needs a shared pixel, so two widgets that only touch at an edge do
            // not count as overlapping.
            if (a.intersects(b) && !solid[i]->isAncestorOf(solid[j]) && !solid[j]->isAncestorOf(solid[i]))
                cut << solid[i]->objectName() + " overlaps " + solid[j]->objectName();
        }
    return cut;
}

// The do/while(false) wrapper makes the macro behave as one statement, even after an unbraced if.
// QVERIFY2 returns from the enclosing function on failure, so the macro is only usable inside void
// test slots.
#define VERIFY_NOTHING_CUT(page)                                                                                       \
    do {                                                                                                               \
        const QStringList cut = cutTexts(page);                                                                        \
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));                                                           \
    } while (false)

// Converts the std::string texts of the history functions into QString for comparison with widget
// texts. QString::fromStdString reads the bytes as UTF-8.
QString qs(const std::string& s) { return QString::fromStdString(s); }

} // namespace

using test::child;
using test::currentRow;
using test::dayOf;
using test::pickRow;
using test::rowCount;
using test::rowText;
using test::qdate;
using test::screenshot;
using test::textOf;

// QtTest runs the private slots in declaration order against one logged-in user. initTestCase runs
// once, and init and cleanup wrap each case. Cases that delete data sit at the end so the earlier
// cases see the full generated history.
class HistoryBodyExerciseTest : public test::HistoryScreenTest {
    Q_OBJECT

    history::BodyUnits units() const { return {state_.settings.metric, state_.settings.cholMmol}; }
    // Reads the body state records straight from the user's database between two dates, converted
    // to day numbers. The result gives the expected values independently of what the form shows.
    std::vector<history::BodyStateRecord> records(const QDate& from, const QDate& to) {
        return history::bodyStateRecords(session::userDatabase(*state_.user), dayOf(from), dayOf(to));
    }
    // Navigation is checked by the object name of the form's current page, for example
    // PanelSelectInfo or PanelBodyStateList.
    QString page() const { return form_->currentPage()->objectName(); }
    // Changes a display preference through the profile store, with any messages absorbed by the
    // scripted box. A failure stops the whole run with qFatal, because the checks that follow
    // depend on the preference.
    void setDisplay(users::DisplayPref pref, int value) {
        test::ScriptedMessages quiet;
        if (!state_.user->profileStore().changeDisplayPref(pref, value, quiet)) qFatal("the preference cannot be set");
    }

private slots:
    // Logs in once with a generated history and adjusts the profile. Gender 2 is shown later as
    // "Female", and the targets 75 and 22 are the ones weightStatus, bodyFatStatus and
    // bodyStateProgress are given in later cases.
    void initTestCase() {
        QVERIFY(logInWithHistory([](users::UserProfile& profile) {
            profile.gender = 2;
            profile[PV::TargetWeight] = 75;
            profile[PV::TargetBodyFat] = 22;
        }));
    }

    // Each case starts from startCase and is finished by endCase, whatever it changed on the form.
    void init() { QVERIFY(startCase()); }
    void cleanup() { endCase(); }

    // The weight tracking entry shows the select page with the two body state analyses and hides
    // the intake ones. The expected end date keeps the double space after the comma exactly as
    // displayed.
    void theIntroductionOpensBodyStateAndExercise() {
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        QCOMPARE(page(), QString("PanelSelectInfo"));
        QCOMPARE(textOf(form_.get(), "LabelSelectInfo"), QString("View Recorded Body State History"));
        QCOMPARE(textOf(form_.get(), "EditEndDate"), QString("Friday,  30 Sep 2011"));
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonWeight1")->isVisible());
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonWeight2")->isVisible());
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonIntake1")->isVisible());
        // The close button's caption is split over two lines by an embedded newline.
        QCOMPARE(child<QPushButton>(form_.get(), "AdvGlowButtonCloseSelectInfo")->text(), QString("Close Body\nState History"));
        screenshot(form_.get(), "body_select");
        VERIFY_NOTHING_CUT(form_->currentPage());
        // The same select page is reused for exercise. After closing it and choosing exercise
        // tracking, the exercise button shows and the weight buttons are hidden.
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseSelectInfo"));
        QVERIFY(click(form_.get(), "AdvGlowButtonExerciseTracking"));
        QCOMPARE(textOf(form_.get(), "LabelSelectInfo"), QString("View Recorded Exercise History"));
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonExercise1")->isVisible());
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonWeight1")->isVisible());
        VERIFY_NOTHING_CUT(form_->currentPage());
    }

    void detailedBodyStateWithItsOptionsAndLiveCharts() {
        // The setting is changed before openForm so that the form is built in metric units,
        // matching what units() returns below.
        state_.settings.metric = true;
        QVERIFY(openForm());
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        QCOMPARE(page(), QString("PanelBodyStateList"));
        const auto recs = records(QDate(2011, 9, 1), qdate(kLastDay));
        // More than five records are needed because the chart click below targets points 3 and 4.
        QVERIFY(recs.size() > 5);
        auto* dates = child<QListView>(form_.get(), "ListBodyStateDates");
        // The list has one row per record, the data-day count equals the record count, and the
        // calendar-day count is the 30 days of September.
        QCOMPARE(rowCount(dates), static_cast<int>(recs.size()));
        QCOMPARE(textOf(form_.get(), "EditDataDaysBodyState"), QString::number(recs.size()));
        QCOMPARE(textOf(form_.get(), "EditCalendarDaysBodyState"), QString("30"));
        const auto u = units();
        // The overview opens on Body Mass with the first record.
        QCOMPARE(textOf(form_.get(), "EditOverviewWeight"), qs(history::valueText(PV::Weight, recs[0][PV::Weight], u)));
        QCOMPARE(textOf(form_.get(), "EditOverviewGender"), QString("Female"));
        QCOMPARE(textOf(form_.get(), "EditOverviewHeightM"), qs(base::fixed(recs[0][PV::Height], 2)));
        // A height above 1.2 rules out an empty or zero height before the BMI and LBM derived from
        // it are compared.
        QVERIFY(recs[0][PV::Height] > 1.2);
        // The indicators are computed with gender 2, the same gender set on the profile in
        // initTestCase.
        const auto ind = history::recordIndicators(recs[0], 2, u);
        QCOMPARE(textOf(form_.get(), "EditOverviewBMI"), qs(ind.bmi));
        QCOMPARE(textOf(form_.get(), "EditOverviewLBM"), qs(ind.lbm));
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonWeight1Export")->isVisible());
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonWeightDeleteDate")->isEnabled());
        screenshot(form_.get(), "body_overview");
        VERIFY_NOTHING_CUT(form_->currentPage());
        const char* categories[] = {"AdvGlowButtonCategoryMeasures", "AdvGlowButtonCategoryCardio",
                                    "AdvGlowButtonCategoryCholesterol", "AdvGlowButtonCategoryGlucose",
                                    "AdvGlowButtonCategoryFitness"};
        // mid(21) drops the 21 characters of "AdvGlowButtonCategory". For example,
        // "AdvGlowButtonCategoryMeasures" gives the picture name "body_overview_measures".
        for (const char* c : categories) {
            QVERIFY(click(form_.get(), c));
            screenshot(form_.get(), QString("body_overview_") + QString(c).mid(21).toLower());
            VERIFY_NOTHING_CUT(form_->currentPage());
        }
        // The blood pressure is shown as upper and lower values with no decimals joined by a
        // slash, for example 120/80.
        QCOMPARE(textOf(form_.get(), "EditOverviewBP"),
                 qs(base::fixed(recs[0][PV::BPUpper], 0) + "/" + base::fixed(recs[0][PV::BPLower], 0)));

        // Body weight: the status against the target of 75 kg, and a chart point per record.
        QVERIFY(click(form_.get(), "AdvGlowButtonBodyWeight"));
        // The status is computed for the first record against the profile's target of 75. The
        // target box shows that target with two decimals.
        const auto status = history::weightStatus(recs[0][PV::Weight], 75, true);
        QCOMPARE(textOf(form_.get(), "LabelWeightStatus"), qs(status.text));
        QCOMPARE(textOf(form_.get(), "EditWeightHistoryTarget"), QString("75.00"));
        auto* weightChart = child<gui::HistoryChart>(form_.get(), "ChartBodyWeight");
        QCOMPARE(weightChart->points(), recs.size());
        QCOMPARE(weightChart->data().axisTitle, std::string("Weight (kg)"));
        // The weight chart's left edge in form coordinates is kept so that every option's chart
        // below can be checked against it.
        const int chartLeft = weightChart->mapTo(form_.get(), QPoint()).x();
        screenshot(form_.get(), "body_weight");
        VERIFY_NOTHING_CUT(form_->currentPage());

        // A click on the chart selects that record everywhere.
        QPoint at = weightChart->positionOf(3);
        // The click lands a third of the way from point 3 toward point 4, not on a point. If point
        // 3 is at x=100 and point 4 at x=130, the click is at x=110, and record 3, the nearer one,
        // must be picked.
        at.rx() += (weightChart->positionOf(4).x() - at.x()) / 3;
        QTest::mouseClick(weightChart->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(currentRow(dates), 3);
        QCOMPARE(textOf(form_.get(), "EditWeightHistoryWeight"), qs(history::valueText(PV::Weight, recs[3][PV::Weight], u)));
        QCOMPARE(textOf(form_.get(), "EditOverviewWeight"), qs(history::valueText(PV::Weight, recs[3][PV::Weight], u)));
        QCOMPARE(child<gui::HistoryChart>(form_.get(), "ChartBodyGlucose")->current(), 3);
        // The grabbed viewport must show a dark selection marker through point 3. The scan covers
        // a column 3 pixels wide and 61 pixels tall, 183 pixels in all.
        const QImage image = weightChart->viewport()->grab().toImage();
        const QPoint marker = weightChart->positionOf(3);
        int black = 0;
        for (int y = marker.y() - 30; y <= marker.y() + 30; ++y)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixelColor(marker.x() + dx, y).lightness() < 40) ++black;
        // At least 60 of those pixels must have a lightness below 40, which a dark vertical marker
        // line gives but a plain point does not.
        QVERIFY2(black >= 60, qPrintable(QString::number(black)));

        // Each option names its button, the chart it shows, the number of series that chart must
        // draw, and the picture name.
        struct Option {
            const char* button;
            const char* chart;
            std::size_t series;
            const char* shotName;
        };
        for (const Option& o : {Option{"AdvGlowButtonBodyFat", "ChartBodyFat", 2, "body_fat"},
                                Option{"AdvGlowButtonBodyMeasures", "ChartBodyTorso", 3, "body_measures"},
                                Option{"AdvGlowButtonBodyCardio", "ChartBodyBP", 2, "body_cardio"},
                                Option{"AdvGlowButtonBodyCholesterol", "ChartBodyCholesterol", 4, "body_cholesterol"},
                                Option{"AdvGlowButtonBodyGlucose", "ChartBodyGlucose", 3, "body_glucose"},
                                Option{"AdvGlowButtonBodyFitness", "ChartFitnessAerobic", 1, "body_fitness"}}) {
            // Each option page is opened after record 3 was picked on the weight chart, so its
            // chart must come up with the same current point and one point per record.
            QVERIFY(click(form_.get(), o.button));
            auto* chart = child<gui::HistoryChart>(form_.get(), o.chart);
            QVERIFY(chart->isVisible());
            // Every option's chart starts where the others do.
            QCOMPARE(chart->mapTo(form_.get(), QPoint()).x(), chartLeft);
            QCOMPARE(chart->points(), recs.size());
            QCOMPARE(chart->data().series.size(), o.series);
            QCOMPARE(chart->current(), 3);
            // Deleting and exporting go with the overview and the body weight only.
            QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonWeight1Export")->isVisible());
            screenshot(form_.get(), o.shotName);
            VERIFY_NOTHING_CUT(form_->currentPage());
        }
        // The body fat status follows the picked record 3, not the first one, and uses the
        // profile's target of 22.
        QCOMPARE(textOf(form_.get(), "LabelBodyFatStatus"),
                 qs(history::bodyFatStatus(recs[3][PV::BodyFat], 22).text));
        // One chart at a time: limbs, joints, heart rate, the fitness categories.
        QVERIFY(click(form_.get(), "AdvGlowButtonFitnessEndurance"));
        QVERIFY(child<gui::HistoryChart>(form_.get(), "ChartFitnessEndurance")->isVisible());
        QCOMPARE(textOf(form_.get(), "EditFitnessHistoryMaxPushups"), qs(base::fixed(recs[3][PV::MaxPushups], 0)));
        QVERIFY(!child<QLineEdit>(form_.get(), "EditFitnessHistoryVO2max")->isVisible());
        screenshot(form_.get(), "body_fitness_endurance");
        VERIFY_NOTHING_CUT(form_->currentPage());
        QVERIFY(click(form_.get(), "AdvGlowButtonFitnessFlexibility"));
        // The flexibility chart draws five series.
        QCOMPARE(child<gui::HistoryChart>(form_.get(), "ChartFitnessFlexibility")->data().series.size(), std::size_t(5));
        VERIFY_NOTHING_CUT(form_->currentPage());
        // Switching the measures page to the joints profile hides the torso chart. The shape
        // indicator is still computed for record 3.
        QVERIFY(click(form_.get(), "AdvGlowButtonBodyMeasures"));
        QVERIFY(click(form_.get(), "AdvGlowButtonJointsProfile"));
        QVERIFY(child<gui::HistoryChart>(form_.get(), "ChartBodyJoints")->isVisible());
        QVERIFY(!child<gui::HistoryChart>(form_.get(), "ChartBodyTorso")->isVisible());
        QCOMPARE(textOf(form_.get(), "EditMeasuresHistoryShape"), qs(history::recordIndicators(recs[3], 2, u).shape));
        QVERIFY(click(form_.get(), "AdvGlowButtonBodyCardio"));
        QVERIFY(click(form_.get(), "AdvGlowButtonHRProfile"));
        QCOMPARE(child<gui::HistoryChart>(form_.get(), "ChartBodyHR")->data().axisTitle, std::string("Heart Rate (bpm)"));
        // Closing the detailed list returns to the select page.
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseBodyState"));
        QCOMPARE(page(), QString("PanelSelectInfo"));
    }

    // The overview's category panels and the option pages are built when first shown: each
    // comes up with the record picked before it existed, and follows the picks after.
    void panelsBuiltLaterShowThePickedRecord() {
        // The same metric setting as the previous case is used so that the expected value texts
        // match.
        state_.settings.metric = true;
        QVERIFY(openForm());
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        const auto recs = records(QDate(2011, 9, 1), qdate(kLastDay));
        QVERIFY(recs.size() > 6);
        // Neither the chest box nor the weight chart exists yet. findChild returns null until
        // their panels are first shown.
        QVERIFY(!form_->findChild<QLineEdit*>("EditOverviewChest"));
        QVERIFY(!form_->findChild<gui::HistoryChart*>("ChartBodyWeight"));
        auto* dates = child<QListView>(form_.get(), "ListBodyStateDates");
        // Record 4 is picked before any of the parts below has been built.
        pickRow(dates, 4);
        const auto u = units();
        // Compares a box's text with the formatted value of the given record, using the same units
        // as the form.
        auto shows = [&](const QString& box, PV value, std::size_t row) {
            return textOf(form_.get(), box) == qs(history::valueText(value, recs[row][value], u));
        };
        struct Case {
            const char* button;
            QString box;
            PV value;
            const char* chart;   // the chart shown with it, if any
        };
        // Each box name is the page's prefix followed by the field stem of its value, so the
        // expected name follows history::fieldStem rather than a fixed string.
        const Case cases[] = {
            {"AdvGlowButtonCategoryMeasures", "EditOverview" + qs(history::fieldStem(PV::Chest)), PV::Chest, nullptr},
            {"AdvGlowButtonCategoryFitness", "EditOverview" + qs(history::fieldStem(PV::MaxPushups)), PV::MaxPushups,
             nullptr},
            {"AdvGlowButtonBodyWeight", "EditWeightHistory" + qs(history::fieldStem(PV::Weight)), PV::Weight,
             "ChartBodyWeight"},
            {"AdvGlowButtonBodyGlucose", "EditGlucoseHistory" + qs(history::fieldStem(PV::GlucFast)), PV::GlucFast,
             "ChartBodyGlucose"},
        };
        // Showing each part for the first time must fill it with record 4. A chart must also have
        // one point per record with point 4 current.
        for (const Case& c : cases) {
            QVERIFY(click(form_.get(), c.button));
            QVERIFY2(shows(c.box, c.value, 4), c.button);
            if (c.chart) {
                auto* chart = child<gui::HistoryChart>(form_.get(), c.chart);
                QVERIFY(chart->isVisible());
                QCOMPARE(chart->points(), recs.size());
                QCOMPARE(chart->current(), 4);
            }
        }
        // Built once: a later pick reaches every part, shown or not.
        pickRow(dates, 6);
        for (const Case& c : cases) QVERIFY2(shows(c.box, c.value, 6), c.button);
        QCOMPARE(child<gui::HistoryChart>(form_.get(), "ChartBodyWeight")->current(), 6);
        // After returning to the overview, the cardio panel shows record 6's pressure, and its
        // history box matches the overview's box.
        QVERIFY(click(form_.get(), "AdvGlowButtonBodyOverview"));
        QVERIFY(click(form_.get(), "AdvGlowButtonCategoryCardio"));
        QCOMPARE(textOf(form_.get(), "EditOverviewBP"),
                 qs(base::fixed(recs[6][PV::BPUpper], 0) + "/" + base::fixed(recs[6][PV::BPLower], 0)));
        QCOMPARE(textOf(form_.get(), "EditCardioHistoryBP"), textOf(form_.get(), "EditOverviewBP"));
    }

    // An unrecorded value leaves a gap instead of a drop to the axis, each point is marked when
    // there are few, and a chart with nothing recorded says so inside its frame.
    void unrecordedValuesLeaveAGap() {
        // kNoPoint marks a value that was not recorded.
        const double gap = history::kNoPoint;
        // A standalone chart with no parent, shown and exposed so that grab() paints real pixels.
        gui::HistoryChart chart(nullptr, "ChartGaps");
        chart.resize(500, 300);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // Counts pixels lighter than nothing darker than 170 in a 17-pixel band across the plot's
        // centre, 20 pixels in from each side. Events are processed first so that the pending
        // repaint has happened.
        auto darkInPlotCentre = [&chart] {
            QApplication::processEvents();
            const QImage image = chart.grab().toImage();
            const QRectF plot = chart.chart()->plotArea();
            int dark = 0;
            for (int y = int(plot.center().y()) - 8; y <= int(plot.center().y()) + 8; ++y)
                for (int x = int(plot.left()) + 20; x < int(plot.right()) - 20; ++x)
                    if (image.pixelColor(x, y).lightness() < 170) ++dark;
            return dark;
        };
        struct Case {
            const char* name;
            std::vector<double> values;
            int lowest;          // the lowest value drawn
            qsizetype points;    // the points of the line
            bool note;
        };
        // Four values with one gap give three points and nothing below 70. All gaps, or no days at
        // all, give an empty line and the note in the frame.
        for (const Case& c : {Case{"gap in the middle", {70, gap, 72, 71}, 70, 3, false},
                              Case{"nothing recorded", {gap, gap, gap}, 0, 0, true},
                              Case{"no records", {}, 0, 0, true}}) {
            history::ChartData data;
            // The days are consecutive from 1 Sep 2011, and fromZero is off so the axis is not
            // forced to start at zero.
            data.fromZero = false;
            for (std::size_t i = 0; i < c.values.size(); ++i) data.days.push_back(base::dayNumber({2011, 9, 1}) + static_cast<int>(i));
            data.series.push_back({"Weight", c.values});
            chart.setData(data);
            auto* line = qobject_cast<QLineSeries*>(chart.chart()->series().value(0));
            QVERIFY2(line, c.name);
            QCOMPARE(line->count(), c.points);
            // With at most four days, the points are marked even when the line is empty.
            QVERIFY2(line->pointsVisible(), c.name);
            // Every drawn point is at or above the lowest recorded value, so a gap never becomes a
            // point at zero. With no points, the loop checks nothing.
            for (const QPointF& p : line->points()) QVERIFY2(p.y() >= c.lowest, c.name);
            // The note is the only dark drawing in the middle of an empty frame.
            if (c.note) QVERIFY2(darkInPlotCentre() > 30, c.name);
        }
        // A long period is drawn as a line only.
        history::ChartData many;
        // Ninety days of 70.0 count as a long period, so the same chart now draws the line without
        // point markers.
        for (int i = 0; i < 90; ++i) many.days.push_back(base::dayNumber({2011, 9, 1}) + i);
        many.series.push_back({"Weight", std::vector<double>(90, 70.0)});
        chart.setData(many);
        QVERIFY(!qobject_cast<QLineSeries*>(chart.chart()->series().value(0))->pointsVisible());
    }

    // The pie keeps slices it already shows; a text or a clear in between must not leave the
    // same slices hidden or stale when they come again.
    void sameSlicesComeBackAfterText() {
        // namedAfter derives the pie's child names from "PieAgain": BoxPieAgain, LabelZeroPieAgain
        // and LabelPieAgainNetCarb, looked up below.
        gui::MacroPie pie(nullptr, gui::MacroPie::namedAfter("PieAgain"), "Macro-Nutrient Energy Ratio", 120);
        pie.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pie));
        const std::array<nutrition::RatioSlice, 3> slices{nutrition::RatioSlice{"Net Carb (40 kCal)", 40},
                                                          nutrition::RatioSlice{"Protein (20 kCal)", 20},
                                                          nutrition::RatioSlice{"Fat (40 kCal)", 40}};
        auto* box = child<QWidget>(&pie, "BoxPieAgain");
        auto* text = child<QLabel>(&pie, "LabelZeroPieAgain");
        auto* netCarb = child<QLabel>(&pie, "LabelPieAgainNetCarb");
        // Both rounds show the same slices twice in a row, so a repeat with unchanged data must
        // keep exactly three slices. Round 0 ends with a text and round 1 with a clear, and each
        // must hide the box and empty the series.
        for (int round = 0; round < 2; ++round) {
            pie.showSlices(slices);
            pie.showSlices(slices);
            QVERIFY(box->isVisible());
            QVERIFY(!text->isVisible());
            QCOMPARE(pie.series()->count(), 3);
            QCOMPARE(netCarb->text(), QStringLiteral("Net Carb (40 kCal)"));
            if (round == 0) pie.showText("Macro-nutrients are zero");
            else pie.clear();
            QVERIFY(!box->isVisible());
            QCOMPARE(pie.series()->count(), 0);
        }
        // One slice changed: the pie follows.
        auto other = slices;
        other[1].percent = 30;
        other[2].percent = 30;
        pie.showSlices(slices);
        pie.showSlices(other);
        QCOMPARE(pie.series()->slices().at(1)->value(), 30.0);
    }

    // A nutrient has one colour in the pies and the line charts; a slice of nothing is not
    // drawn and shows no colour in the legend; a whole disc has no radius drawn on it.
    void oneColourPerNutrient() {
        // The three cases drop net carb, keep only net carb, and draw all three slices.
        gui::MacroPie pie(nullptr, gui::MacroPie::namedAfter("PieTest"), "Macro-Nutrient Energy Ratio", 120);
        pie.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pie));
        struct Case {
            std::array<double, 3> percent;
            std::array<bool, 3> drawn;
        };
        for (const Case& c : {Case{{0, 60, 40}, {false, true, true}}, Case{{100, 0, 0}, {true, false, false}},
                              Case{{30, 30, 40}, {true, true, true}}}) {
            pie.showSlices({nutrition::RatioSlice{"Net Carb (0 kCal)", c.percent[0]},
                            nutrition::RatioSlice{"Protein (1 kCal)", c.percent[1]},
                            nutrition::RatioSlice{"Fat (1 kCal)", c.percent[2]}});
            int drawn = 0;
            for (int i = 0; i < 3; ++i) {
                // The legend entry for slice i has its label and a widget named label plus
                // "Colour". The colour widget is visible only when the slice is drawn, while the
                // label text is never empty.
                const QString legend = gui::MacroPie::namedAfter("PieTest").legend[std::size_t(i)];
                QCOMPARE(child<QWidget>(&pie, qPrintable(legend + "Colour"))->isVisible(), c.drawn[std::size_t(i)]);
                QVERIFY(!child<QLabel>(&pie, qPrintable(legend))->text().isEmpty());
                if (!c.drawn[std::size_t(i)]) continue;
                // Slices of nothing are not in the series, so drawn slices are counted in order.
                // For {0, 60, 40}, protein is slice 0 and fat is slice 1.
                QPieSlice* slice = pie.series()->slices().value(drawn++);
                QVERIFY(slice);
                // The cast from i relies on gui::Macro's first three values following the slice
                // order net carb, protein, fat.
                QCOMPARE(slice->color(), gui::macroColour(static_cast<gui::Macro>(i)));
            }
            QCOMPARE(pie.series()->count(), drawn);
            // A pie with one slice must have a border the same colour as its fill.
            if (drawn == 1) QCOMPARE(pie.series()->slices().first()->borderColor(), pie.series()->slices().first()->color());
        }
        // The macro-nutrient line chart draws each nutrient in its pie colour.
        const auto macro = history::intakeChart(history::IntakeChart::MacroNutrients, {}, {}, false);
        gui::HistoryChart chart(nullptr, "ChartColours");
        chart.show();  // a chart builds its lines only once on screen
        chart.setData(macro);
        // The lines are expected in the order net carb, protein, fat, each with its macro colour.
        const gui::Macro order[] = {gui::Macro::NetCarb, gui::Macro::Protein, gui::Macro::Fat};
        QCOMPARE(chart.chart()->series().size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(qobject_cast<QLineSeries*>(chart.chart()->series()[i])->pen().color(), gui::macroColour(order[i]));
        // So does the printed chart: lime green, red and yellow lines on the page.
        {
            // Two consecutive days with carbohydrate 300, protein 200 and fat 100 give each
            // nutrient a line to draw on the printed page.
            history::DailyTotals first, second;
            first.day = base::dayNumber({2011, 9, 1});
            second.day = first.day + 1;
            for (auto* d : {&first, &second}) {
                d->totals[nutrition::Carbohydrate] = 300;
                d->totals[nutrition::Protein] = 200;
                d->totals[nutrition::TotalFat] = 100;
            }
            // A white 800 by 500 page painted at 96 dots per inch.
            QImage page(800, 500, QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            gui::ReportCharts printed;
            printed.paintLineChart(painter, history::intakeChart(history::IntakeChart::MacroNutrients, {first, second}, {}, false),
                                   QRectF(0, 0, 800, 500), 96);
            painter.end();
            // Counts the pixels exactly equal to each macro colour. More than 50 per colour shows
            // that each line was drawn in its pie colour and not only in its legend.
            for (const gui::Macro m : order) {
                const QRgb colour = gui::macroColour(m).rgb();
                int pixels = 0;
                for (int y = 0; y < page.height(); ++y)
                    for (int x = 0; x < page.width(); ++x) pixels += page.pixel(x, y) == colour;
                QVERIFY2(pixels > 50, qPrintable(gui::macroColour(m).name()));
            }
        }
        // With days to show, the black day marker has its legend entry.
        history::DailyTotals day;
        // A single day gives a fourth series, named "Selected Day" and drawn in black, after the
        // three nutrient lines.
        day.day = base::dayNumber({2011, 9, 1});
        chart.setData(history::intakeChart(history::IntakeChart::MacroNutrients, {day}, {}, false));
        QCOMPARE(chart.chart()->series().size(), 4);
        QCOMPARE(chart.chart()->series().last()->name(), QString("Selected Day"));
        QCOMPARE(qobject_cast<QLineSeries*>(chart.chart()->series().last())->pen().color(), QColor(Qt::black));
    }

    // A printed chart draws what the screen's chart draws from the same data: every line with
    // the same points (a glycemic load of 0 is a point at 0, an unrecorded body value none, a
    // target that is not specified no line), and the same dates under the points.
    void printedChartsDrawWhatTheScreenDraws() {
        const double gap = history::kNoPoint;
        const int first = base::dayNumber({2011, 9, 1});
        // Five days two days apart, with energy from 1800 to 2200. The glycemic loads include
        // zeros at indexes 1 and 3.
        std::vector<history::DailyTotals> days(5);
        const double loads[] = {12, 0, 30, 0, 7};
        for (std::size_t i = 0; i < days.size(); ++i) {
            days[i].day = first + static_cast<int>(i) * 2;
            days[i].totals[nutrition::Energy] = 1800 + 100 * static_cast<double>(i);
            days[i].totals.glycemicLoad = loads[i];
        }
        // The body fat days are unevenly spaced, one value is missing, and the target is missing
        // everywhere.
        history::ChartData body;
        body.title = "Body Fat Profile";
        body.fromZero = false;
        body.days = {first, first + 9, first + 40, first + 41};
        body.series = {{"Body Fat %", {21.5, gap, 20.9, 20.7}}, {"Target Body Fat %", {gap, gap, gap, gap}}};
        history::ChartData year;
        year.title = "Year";
        // A year of 365 consecutive days with energy 2000 + (i*37) % 400. For example, i = 11
        // gives 407 % 400 = 7, so the value is 2007, and every value lies between 2000 and 2399.
        for (int i = 0; i < 365; ++i) year.days.push_back(first + i);
        year.series = {{"Energy Intake", std::vector<double>(365)}};
        for (std::size_t i = 0; i < 365; ++i) year.series[0].values[i] = 2000 + static_cast<double>((i * 37) % 400);
        struct Case {
            const char* what;
            history::ChartData data;
        };
        const Case cases[] = {
            {"glycemic load", history::intakeChart(history::IntakeChart::GlycemicLoad, days, {}, false)},
            {"energy without a target", history::intakeChart(history::IntakeChart::Energy, days, {2000, 0, 0, 0, 0}, false)},
            {"body fat with gaps", body},
            {"a year", year},
        };
        // The screen chart and the printed page have the same 700 by 320 size, so both lay out the
        // same data in the same space.
        gui::HistoryChart screen(nullptr, "ChartScreen");
        screen.resize(700, 320);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        gui::ReportCharts printed;
        QImage page(700, 320, QImage::Format_RGB32);
        for (const Case& c : cases) {
            // Events are processed after setData so that the screen chart has rebuilt its series
            // before they are read.
            screen.setData(c.data);
            QCoreApplication::processEvents();
            page.fill(Qt::white);
            QPainter painter(&page);
            printed.paintLineChart(painter, c.data, QRectF(0, 0, 700, 320), 96);
            painter.end();
            const QList<QAbstractSeries*> shown = screen.chart()->series();
            // The printed chart is read back through lineChart() after painting.
            const QList<QAbstractSeries*> print = printed.lineChart()->series();
            // The printed chart may have more series than the data has, so only the data's series
            // are compared one by one.
            QVERIFY2(print.size() >= static_cast<qsizetype>(c.data.series.size()), c.what);
            for (std::size_t s = 0; s < c.data.series.size(); ++s) {
                auto* a = qobject_cast<QLineSeries*>(shown.at(static_cast<qsizetype>(s)));
                auto* b = qobject_cast<QLineSeries*>(print.at(static_cast<qsizetype>(s)));
                QVERIFY2(a && b, c.what);
                QCOMPARE(b->name(), a->name());
                // Points are compared exactly, so both charts must place each value at the same x
                // and y and leave out the same unrecorded values.
                QCOMPARE(b->points(), a->points());
                QCOMPARE(b->pen().color(), a->pen().color());
                QCOMPARE(b->pointsVisible(), a->pointsVisible());
            }
            // Each label on the printed horizontal axis sits at an end value used as an index into
            // the data's days. The label must be that day's compact date, so the label at 2 shows
            // days[2].
            auto* printedAxis = qobject_cast<QCategoryAxis*>(printed.lineChart()->axes(Qt::Horizontal).value(0));
            QVERIFY2(printedAxis, c.what);
            for (const QString& label : printedAxis->categoriesLabels()) {
                const double at = printedAxis->endValue(label);
                QCOMPARE(label, QString::fromStdString(base::formatDay(c.data.days.at(static_cast<std::size_t>(at)),
                                                                       base::DateStyle::Compact)));
            }
            // An axis with no labels would pass the loop above, so the list must also be
            // non-empty.
            QVERIFY2(!printedAxis->categoriesLabels().isEmpty(), c.what);
        }
        // The days whose load is 0 are drawn at 0.
        screen.setData(cases[0].data);
        const auto points = qobject_cast<QLineSeries*>(screen.chart()->series().first())->points();
        QCOMPARE(points, (QList<QPointF>{{0, 12}, {1, 0}, {2, 30}, {3, 0}, {4, 7}}));
        // An energy target that is not specified has no points; the requirement has one a day.
        screen.setData(cases[1].data);
        QCOMPARE(qobject_cast<QLineSeries*>(screen.chart()->series().at(1))->count(), 0);
        QCOMPARE(qobject_cast<QLineSeries*>(screen.chart()->series().at(2))->count(), 5);
    }

    void switchedOffGroupsAreOffInEveryPanel() {
        // The preferences are set before openForm so the form is built with the measures and
        // fitness groups switched off.
        setDisplay(users::DisplayPref::Measure, 1);
        setDisplay(users::DisplayPref::Fitness, 1);
        QVERIFY(openForm());
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        auto* measures = child<QPushButton>(form_.get(), "AdvGlowButtonBodyMeasures");
        // A switched-off option shows "Off" on a second line and is disabled. The overview's
        // category button shows "Measures Off" on one line.
        QCOMPARE(measures->text(), QString("Measures\nOff"));
        QVERIFY(!measures->isEnabled());
        QCOMPARE(child<QPushButton>(form_.get(), "AdvGlowButtonBodyFitness")->text(), QString("Fitness\nOff"));
        QCOMPARE(child<QPushButton>(form_.get(), "AdvGlowButtonCategoryMeasures")->text(), QString("Measures Off"));
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonCategoryFitness")->isEnabled());
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonCategoryCardio")->isEnabled());
        screenshot(form_.get(), "body_overview_off");
        VERIFY_NOTHING_CUT(form_->currentPage());
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseBodyState"));
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight2"));
        // The progress page's buttons follow the same preferences as the detailed list, while
        // cardio stays enabled.
        QCOMPARE(child<QPushButton>(form_.get(), "AdvGlowButtonProgressMeasures")->text(), QString("Measures\nOff"));
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonProgressFitness")->isEnabled());
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonProgressCardio")->isEnabled());
        // Both preferences are set back so the cases that follow see the groups switched on.
        setDisplay(users::DisplayPref::Measure, 0);
        setDisplay(users::DisplayPref::Fitness, 0);
    }

    void progressTablesAndTheirExport() {
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight2"));
        QCOMPARE(page(), QString("PanelBodyStateProgress"));
        const auto recs = records(QDate(2011, 9, 1), qdate(kLastDay));
        // The expected tables are built from the same records over 30 days, with gender 2 and the
        // targets 75 and 22 from initTestCase.
        const auto expected = history::bodyStateProgress(recs, 30, {2, 75, 22}, units());
        QCOMPARE(textOf(form_.get(), "EditDataDaysProgress"), QString::number(recs.size()));
        QCOMPARE(textOf(form_.get(), "LabelStartDateWeight"), qs(base::formatDay(recs.front().day, base::DateStyle::DayMonYear)));
        QCOMPARE(textOf(form_.get(), "LabelEndDateWeight"), qs(base::formatDay(recs.back().day, base::DateStyle::DayMonYear)));
        // Each key names four widgets: start value, end value, caption and progress label. Each
        // must show the matching texts of the expected row.
        for (const char* key : {"Weight", "TargetWeight", "BMI", "LBM", "BodyFat", "TargetBodyFat"}) {
            const auto* r = expected.row(key);
            QVERIFY(r);
            QCOMPARE(textOf(form_.get(), QString("EditProgressStart") + key), qs(r->start));
            QCOMPARE(textOf(form_.get(), QString("EditProgressEnd") + key), qs(r->end));
            QCOMPARE(textOf(form_.get(), QString("LabelProgressCaption") + key), qs(r->label));
            QCOMPARE(textOf(form_.get(), QString("LabelProgress") + key), qs(r->progress));
        }
        QCOMPARE(textOf(form_.get(), "LabelWeightSummary"), qs(expected.weightSummary.text));
        // The summary label carries a "status" property, which must be "red", "green" or, for any
        // other colour, "highlight".
        const QString colour = expected.weightSummary.colour == history::StatusColour::Red     ? "red"
                               : expected.weightSummary.colour == history::StatusColour::Green ? "green"
                                                                                               : "highlight";
        QCOMPARE(child<QLabel>(form_.get(), "LabelWeightSummary")->property("status").toString(), colour);
        screenshot(form_.get(), "progress_weight");
        VERIFY_NOTHING_CUT(form_->currentPage());
        struct Option {
            const char* button;
            const char* key;
            const char* shotName;
        };
        for (const Option& o : {Option{"AdvGlowButtonProgressMeasures", "Waist", "progress_measures"},
                                Option{"AdvGlowButtonProgressCardio", "BPUpper", "progress_cardio"},
                                Option{"AdvGlowButtonProgressCholesterol", "CholTotal", "progress_cholesterol"},
                                Option{"AdvGlowButtonProgressGlucose", "GlucMeal", "progress_glucose"},
                                Option{"AdvGlowButtonProgressFitness", "MaxPushups", "progress_fitness"}}) {
            QVERIFY(click(form_.get(), o.button));
            // toLatin1() makes a temporary byte array that lives until the end of the full
            // expression, so constData() stays valid for the lookup.
            QVERIFY(child<QLabel>(form_.get(), (QString("LabelProgress") + o.key).toLatin1().constData())->isVisible());
            QCOMPARE(textOf(form_.get(), QString("LabelProgress") + o.key), qs(expected.row(o.key)->progress));
            screenshot(form_.get(), o.shotName);
            VERIFY_NOTHING_CUT(form_->currentPage());
        }
        // The glucose page's after-meal progress shows this fixed text, including its leading
        // space.
        QCOMPARE(textOf(form_.get(), "LabelProgressGlucMeal"), QString(" Zero value/s found"));

        // The export writes the panel's fields with the dates of their records.
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight2Export"));
        history::HistoryPeriod period;
        // The period covers the same September days as the panel, so the expected file is built
        // from the same tables the panel shows.
        period.select(dayOf(QDate(2011, 9, 1)), dayOf(qdate(kLastDay)));
        // The file must equal, byte for byte, the text the history exports produce from the same
        // data.
        QCOMPARE(test::slurp(dir_ / "ANNA_BODYSTATE_PROG.TXT"),
                 history::exportText(history::bodyStateProgressExport("Anna", period, expected, units())));
        QVERIFY(MessageBox::shownTexts().last().startsWith("The body state progress summary for user ANNA\n"));
        // The export panel is hidden again once the export has finished.
        QVERIFY(!form_->exportPanel()->isVisible());
    }

    void detailedBodyStateExport() {
        // Metric and mmol are both on, and the same pair {true, true} is passed to the expected
        // export. The file's header must then name the cholesterol column in mmol.
        state_.settings.metric = true;
        state_.settings.cholMmol = true;
        QVERIFY(openForm());
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1Export"));
        const std::string file = test::slurp(dir_ / "ANNA_BODYSTATE_ALL.TXT");
        QCOMPARE(file, history::exportText(history::bodyStateAllExport(session::userDatabase(*state_.user), dayOf(QDate(2011, 9, 1)),
                                                                       dayOf(qdate(kLastDay)), {true, true})));
        QVERIFY(file.find("\tCholTotal_mmol\t") != std::string::npos);
        // The last message after the export is an information box.
        QCOMPARE(MessageBox::shown().back().kind, MessageBox::Kind::Information);
    }

    void exerciseDaysAndParameters() {
        QVERIFY(click(form_.get(), "AdvGlowButtonExerciseTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonExercise1"));
        QCOMPARE(page(), QString("PanelExerciseList"));
        // The expected exercise days are read from the database for September, and the list must
        // have one row per day.
        const auto days = history::exerciseDays(session::userDatabase(*state_.user), dayOf(QDate(2011, 9, 1)), dayOf(qdate(kLastDay)));
        auto* dates = child<QListView>(form_.get(), "ListExerciseDates");
        QCOMPARE(rowCount(dates), static_cast<int>(days.size()));
        QCOMPARE(textOf(form_.get(), "EditDataDaysExerciseList"), QString::number(days.size()));
        // Picking the third day shows its title and one row per exercise recorded on it.
        pickRow(dates, 2);
        QCOMPARE(textOf(form_.get(), "LabelExercisesRecorded"), qs(history::exerciseListTitle(days[2])));
        const auto exercises = history::exercisesOn(session::userDatabase(*state_.user), days[2]);
        auto* list = child<QListView>(form_.get(), "ListExercises");
        QCOMPARE(rowCount(list), static_cast<int>(exercises.size()));
        // The parameters panel and the lines every type shows stand still while the type changes.
        const QStringList still{"PanelExerciseParameters", "EditExerciseIntensity", "EditExerciseFatigue"};
        const auto placeOf = [this](const QString& name) { return test::placeIn(form_.get(), qPrintable(name)); };
        // The places are taken from row 0, and each later row must match them exactly. An empty
        // rectangle would mean the widget is missing or has no size.
        QMap<QString, QRect> first;
        std::set<int> types;
        for (int i = 0; i < rowCount(list); ++i) {
            pickRow(list, i);
            const auto& e = exercises[static_cast<std::size_t>(i)];
            const auto p = history::exerciseParameters(e, false);
            types.insert(e.type);
            // Events are processed so that layout changes from the pick take effect before places
            // are measured.
            QCoreApplication::processEvents();
            for (const QString& name : still) {
                if (i == 0) first[name] = placeOf(name);
                QVERIFY2(!first[name].isEmpty(), qPrintable(name));
                QVERIFY2(placeOf(name) == first[name], qPrintable(name + " moves with exercise " + QString::number(i)));
            }
            QCOMPARE(rowText(list, i), qs(e.activity));
            QCOMPARE(textOf(form_.get(), "EditExerciseType"), qs(p.type));
            // Type 2 hides the hours, and type 1 hides the sets and the workload. Type 1 shows
            // speed and heart rate, and type 2 shows the workload.
            QCOMPARE(child<QLineEdit>(form_.get(), "EditExerciseHours")->isVisible(), e.type != 2);
            QCOMPARE(child<QLineEdit>(form_.get(), "EditExerciseSets")->isVisible(), e.type != 1);
            QCOMPARE(child<QLineEdit>(form_.get(), "EditExerciseWorkload")->isVisible(), e.type != 1);
            if (e.type == 1) {
                QCOMPARE(textOf(form_.get(), "EditExerciseSpeed"), qs(p.speed));
                QCOMPARE(textOf(form_.get(), "EditExerciseHeartRate"), qs(p.heartRate));
                screenshot(form_.get(), "exercise_cardio");
                VERIFY_NOTHING_CUT(form_->currentPage());
            } else if (e.type == 2) {
                QCOMPARE(textOf(form_.get(), "EditExerciseWorkload"), qs(p.workload));
                screenshot(form_.get(), "exercise_weights");
                VERIFY_NOTHING_CUT(form_->currentPage());
            }
        }
        // Both visibility branches are only exercised when the day has exercises of at least two
        // types.
        QVERIFY2(types.size() >= 2, "the day shows exercises of one type only");
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseExerciseList"));
        QCOMPARE(page(), QString("PanelSelectInfo"));
    }

    void theCustomizedFoodListExportFromAnyScreen() {
        auto& db = session::userDatabase(*state_.user);
        // Adds one customized food so the export has a known line to look for.
        db.execute("INSERT INTO UserFoods (RecNo, NDB_No, Description, GI, Kcal_100g, Portion, Portion_g) "
                   "VALUES (1, 0, 'Oat bars', 50, 420, 'bar', 40)");
        // A bare window with no program styling, over which the export panel is shown.
        QWidget screen;
        screen.resize(600, 400);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        bool panelSeen = false;
        QColor panelBackground;
        QTimer watch;
        // A 50-millisecond timer looks for the export panel. It can only fire while the export
        // call below lets events run, so panelSeen being true afterwards proves the panel was up
        // during the call. The first sighting saves a picture and samples the panel's background.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (auto* p = screen.findChild<gui::ExportPanel*>("PanelExport")) {
                if (p->isVisible() && !panelSeen) {
                    panelSeen = true;
                    screenshot(&screen, "foodlist_export_panel");
                    // The sample is taken 12 pixels in from the panel's left edge, halfway down.
                    panelBackground = p->grab().toImage().pixelColor(12, p->height() / 2);
                }
            }
        });
        watch.start(50);
        QVERIFY(gui::exportCustomizedFoodList(&screen, state_.user.get()));
        QVERIFY(panelSeen);
        // The panel has the program's look even over a screen without it: the white panel of
        // the other screens, not the plain window colour around it.
        QCOMPARE(panelBackground, QColor(Qt::white));
        QVERIFY(panelBackground != screen.palette().color(QPalette::Window));
        const std::string file = test::slurp(dir_ / "ANNA_CUST_FOODLIST.TXT");
        QCOMPARE(file, history::exportText(history::customFoodListExport(db)));
        // Lines end in CR LF, and fields are separated by tabs: description, GI, then energy per
        // 100 g.
        QVERIFY(file.find("\r\nOat bars\t50\t420\t") != std::string::npos);
        QVERIFY(MessageBox::shownTexts().last().startsWith("The customized food list of user ANNA\n"));
        // The added food is removed so later cases see the food table as before.
        db.execute("DELETE FROM UserFoods");
    }

    // Deletions change the file: they come last.

    void aNoLeavesEverythingAndAnExerciseGoesAlone() {
        QVERIFY(click(form_.get(), "AdvGlowButtonExerciseTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonExercise1"));
        auto* dates = child<QListView>(form_.get(), "ListExerciseDates");
        auto* list = child<QListView>(form_.get(), "ListExercises");
        // The second date is picked, and it must have at least two exercises so that deleting one
        // leaves the date in place.
        pickRow(dates, 1);
        const int before = rowCount(list);
        QVERIFY(before >= 2);
        // The day is recovered from the row's text, which reads like "05 Sep 2011".
        const int day = dayOf(QDate::fromString(rowText(dates, currentRow(dates)), "dd MMM yyyy"));

        // No: nothing changes and the list has the focus.
        MessageBox::clearShown();
        // No answer is queued here, so the single question is answered no. The exercise count and
        // the page stay as they were.
        QVERIFY(click(form_.get(), "AdvGlowButtonExerciseDeleteDate"));
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QCOMPARE(history::exercisesOn(session::userDatabase(*state_.user), day).size(), std::size_t(before));
        QCOMPARE(page(), QString("PanelExerciseList"));

        // One exercise of a date with more: only the exercise list changes.
        pickRow(list, 1);
        const QString gone = rowText(list, 1);
        // The exercises are read before the deletion, and remaining[1] identifies the deleted row.
        // This assumes the list's rows follow the order exercisesOn returns.
        const auto remaining = history::exercisesOn(session::userDatabase(*state_.user), day);
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonExerciseDeleteItem"));
        QCOMPARE(page(), QString("PanelExerciseList"));
        // Deleting one exercise from a date with more keeps the same date selected and removes
        // only one row from the exercise list.
        QCOMPARE(currentRow(dates), 1);
        QCOMPARE(rowCount(list), before - 1);
        const auto after = history::exercisesOn(session::userDatabase(*state_.user), day);
        QCOMPARE(after.size(), std::size_t(before - 1));
        // None of the exercises left has the deleted exercise's row id.
        for (const auto& e : after) QVERIFY(e.rowId != remaining[1].rowId);
        QCOMPARE(MessageBox::shown().size(), std::size_t(2));   // two questions, no message
        // Marks the saved row text as deliberately unused.
        Q_UNUSED(gone);
    }

    void aDeletionByDateFindsThePeriodAgain() {
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        auto* dates = child<QListView>(form_.get(), "ListBodyStateDates");
        // The last record of the history.
        pickRow(dates, rowCount(dates) - 1);
        const QString last = rowText(dates, currentRow(dates));
        // Starting in 2010 takes in every record, so the last of them must be the date shown on
        // the last row.
        const auto all = records(QDate(2010, 1, 1), qdate(kLastDay));
        QCOMPARE(base::formatDay(all.back().day, base::DateStyle::DayMonYear), last.toStdString());
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        // With one yes queued, the first message is the question naming the date and the second
        // confirms the deletion.
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightDeleteDate"));
        QCOMPARE(MessageBox::shown()[0].text, QString("The recorded entries for ") + last +
                                                  "\nwill be deleted from your body state history.\n\nAre you sure you "
                                                  "want to do this?");
        QVERIFY(MessageBox::shown()[1].text.startsWith("The recorded body state entries dated " + last));
        // FROM/TO: the list covers the whole new available period, which ends a record earlier.
        QCOMPARE(page(), QString("PanelBodyStateList"));
        const auto left = records(QDate(2010, 1, 1), qdate(kLastDay));
        // Exactly one record is gone. The list is reloaded with every remaining record, and the
        // dates run from the first to the new last record.
        QCOMPARE(left.size(), all.size() - 1);
        QCOMPARE(rowCount(dates), static_cast<int>(left.size()));
        QCOMPARE(textOf(form_.get(), "EditDateToBodyState"), qs(base::formatDay(left.back().day, base::DateStyle::DayMonYear)));
        QCOMPARE(textOf(form_.get(), "EditDateFromBodyState"), qs(base::formatDay(left.front().day, base::DateStyle::DayMonYear)));
        screenshot(form_.get(), "body_after_delete");

        // The last number of days: afterwards only the last day of the new period is listed.
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseBodyState"));
        auto* method = form_->findChild<QWidget*>("RadioGroupSelectMethod");
        // The second radio button chooses a number of days, and 7 is typed into its box before
        // opening the list.
        QTest::mouseClick(method->findChildren<QRadioButton*>().at(1), Qt::LeftButton);
        auto* days = child<QLineEdit>(form_.get(), "EditLastNoDays");
        days->setText("7");
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        // At least two rows are needed so that deleting the first still leaves a record in the
        // recomputed period.
        QVERIFY(rowCount(dates) >= 2);
        pickRow(dates, 0);
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightDeleteDate"));
        QCOMPARE(page(), QString("PanelBodyStateList"));
        // After the deletion, the period shrinks to one calendar day, and the days box shows 1.
        QCOMPARE(rowCount(dates), 1);
        QCOMPARE(textOf(form_.get(), "EditCalendarDaysBodyState"), QString("1"));
        QCOMPARE(textOf(form_.get(), "EditLastNoDays"), QString("1"));
    }

    // A period between two days with intake: the detailed list opens empty, with its note where
    // the item's description goes, nothing to delete or print, nothing cut.
    void aPeriodWithoutIntakeOpensAnEmptyList() {
        // The intake of 20 Sep 2011 is deleted by its day number, so a period of that one day has
        // no intake.
        const int day = base::dayNumber({2011, 9, 20});
        session::userDatabase(*state_.user).execute("DELETE FROM UserIntakeTracking WHERE LoginDate = ?",
                                                    {std::int64_t{day}});
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickPeriod(QDate(2011, 9, 20), QDate(2011, 9, 20));
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
        QCOMPARE(page(), QString("PanelIntakeList"));
        QCOMPARE(rowCount(child<QListView>(form_.get(), "ListIntakeDates")), 0);
        QCOMPARE(rowCount(child<QListView>(form_.get(), "ListIntakeItems")), 0);
        QVERIFY(child<QLabel>(form_.get(), "LabelIntakeListEmpty")->isVisible());
        // With nothing listed, deleting everything is disabled and the energy box is empty.
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonIntakeDeleteAll")->isEnabled());
        QCOMPARE(textOf(form_.get(), "EditIntakeListKCal"), QString());
        screenshot(form_.get(), "intake_list_empty_period");
        VERIFY_NOTHING_CUT(form_->currentPage());
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseIntakeList"));

        // Each export stays on: a list export asks, then says there is nothing to export and
        // writes no file; the average writes what its panel shows.
        struct Export {
            const char* analysis;
            const char* button;
            const char* close;
            const char* file;
            bool written;
        };
        for (const Export& e : {Export{"AdvGlowButtonIntake1", "AdvGlowButtonIntake1Export", "AdvGlowButtonCloseIntakeList",
                                       "ANNA_INTAKE_ALL.TXT", false},
                                Export{"AdvGlowButtonIntake2", "AdvGlowButtonIntake2Export", "AdvGlowButtonCloseDailyIntake",
                                       "ANNA_INTAKE_DAILY.TXT", false},
                                Export{"AdvGlowButtonIntake3", "AdvGlowButtonIntake3Export", "AdvGlowButtonCloseAverageIntake",
                                       "ANNA_INTAKE_AVG.TXT", true}}) {
            // The old file is removed first so that exists() reflects only this export. Removing a
            // file that is not there is not an error.
            std::filesystem::remove(dir_.path() / e.file);
            QVERIFY(click(form_.get(), e.analysis));
            QVERIFY2(child<QPushButton>(form_.get(), e.button)->isEnabled(), e.button);
            MessageBox::clearShown();
            MessageBox::queueAnswer(true);
            QVERIFY(click(form_.get(), e.button));
            const auto shown = MessageBox::shown();
            // Each export shows exactly two messages: the question, then an information box.
            QCOMPARE(shown.size(), std::size_t(2));
            QCOMPARE(shown[0].kind, MessageBox::Kind::Question);
            QCOMPARE(shown[1].kind, MessageBox::Kind::Information);
            QCOMPARE(std::filesystem::exists(dir_.path() / e.file), e.written);
            // The two list exports report an empty table and write nothing, while the average
            // writes its file and reports success.
            if (!e.written)
                QCOMPARE(shown[1].text, QString("The intake history table for user ANNA\nis empty. There is nothing to export."));
            else
                QVERIFY(shown[1].text.contains("successfully exported"));
            QVERIFY(click(form_.get(), e.close));
        }
    }

    void deletingEverythingLeavesNoInformation() {
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
        screenshot(form_.get(), "intake_list_with_deletion");
        VERIFY_NOTHING_CUT(form_->currentPage());
        MessageBox::queueAnswer(true);
        // With yes queued, deleting all intake returns to the select page. The start date reads
        // "No Information available" and the intake list is disabled.
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeDeleteAll"));
        QCOMPARE(page(), QString("PanelSelectInfo"));
        QCOMPARE(textOf(form_.get(), "EditStartDate"), QString("No Information available"));
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonIntake1")->isEnabled());
        QCOMPARE(MessageBox::shownTexts().last(),
                 QString("All your intake history has been deleted.\n\nThis has cleared your history information\n"
                         "availability period, and Kestrova will now \nmake the necessary adjustments."));
        // The intake table in the database must really be empty afterwards.
        store::Statement count = session::userDatabase(*state_.user).prepare("SELECT count(*) FROM UserIntakeTracking");
        count.step();
        QCOMPARE(count.integer(0), std::int64_t(0));
    }

    void aPeriodWithoutRecordsListsNothingToDelete() {
        // A gap between two records: the body state panel opens empty, its deletion buttons off.
        auto& db = session::userDatabase(*state_.user);
        // Finds the earliest record day a with no record on the next day and some record at least
        // two days on, so day a+1 falls between two records. For example, with records on days 100
        // and 103, a is 100 and day 101 is used.
        store::Statement gap = db.prepare(
            "SELECT a.LoginDate FROM UserWeightMeasureTracking a WHERE NOT EXISTS (SELECT 1 FROM "
            "UserWeightMeasureTracking b WHERE b.LoginDate = a.LoginDate + 1) AND EXISTS (SELECT 1 FROM "
            "UserWeightMeasureTracking c WHERE c.LoginDate >= a.LoginDate + 2) ORDER BY a.LoginDate LIMIT 1");
        QVERIFY(gap.step());
        // The day number one past the found record is turned back into a calendar date for the
        // one-day period.
        const auto d = base::civilDate(gap.real(0) + 1);
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickPeriod(qdate(d), qdate(d));
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        QCOMPARE(page(), QString("PanelBodyStateList"));
        QVERIFY(child<QLabel>(form_.get(), "LabelBodyStateEmpty")->isVisible());
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonWeightDeleteDate")->isEnabled());
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonWeightDeleteAll")->isEnabled());
        // The empty panel leaves the overview's weight box and BMI note blank.
        QCOMPARE(textOf(form_.get(), "EditOverviewWeight"), QString());
        QCOMPARE(textOf(form_.get(), "LabelOverviewBMINote"), QString());
        screenshot(form_.get(), "body_empty_period");
        VERIFY_NOTHING_CUT(form_->currentPage());
        // Its export stays on, asks, and says there is nothing to export.
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonWeight1Export")->isEnabled());
        // The old export file is removed so that its absence afterwards shows nothing was written.
        std::filesystem::remove(dir_.path() / "ANNA_BODYSTATE_ALL.TXT");
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1Export"));
        // The export still asks first, and its second message reports the empty table.
        QCOMPARE(MessageBox::shown().size(), std::size_t(2));
        QCOMPARE(MessageBox::shown()[0].kind, MessageBox::Kind::Question);
        QCOMPARE(MessageBox::shownTexts().last(),
                 QString("The body state history table for user ANNA\nis empty. There is nothing to export."));
        QVERIFY(!std::filesystem::exists(dir_.path() / "ANNA_BODYSTATE_ALL.TXT"));
    }
};

// Creates the application and runs the slots above. The .moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(HistoryBodyExerciseTest)
#include "history_body_exercise_test.moc"
