// The history screen's body state and exercise panels on a generated year of history: the
// detailed body state history with its options and live charts, the progress tables, the
// exercise list, the exports (the customized food list's included) and deletions that find the
// period again.

#include "base/Dates.h"
#include "base/Numbers.h"
#include "gui/common/LayoutChecks.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Modules.h"
#include "gui/history/BodyStatePages.h"
#include "gui/history/ExportPanel.h"
#include "gui/history/FoodListExport.h"
#include "gui/history/FormResults.h"
#include "gui/history/HistoryChart.h"
#include "history/BodyStateHistory.h"
#include "history/BodyStateProgress.h"
#include "history/ExerciseHistory.h"
#include "history/Exports.h"
#include "history/GeneratedHistory.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "store/Database.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/TempDir.h"

#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace kestrova;
using gui::FormResults;
using gui::MessageBox;
using PV = users::ProfileValue;

namespace {

const base::CivilDate kLastDay{2011, 9, 30};

template <class T>
T* child(QWidget* form, const char* name) {
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    if (!w) qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return w;
}

bool click(QWidget* form, const char* buttonName) {
    auto* b = child<QPushButton>(form, buttonName);
    if (!b || !b->isVisible() || !b->isEnabled()) {
        qWarning("%s cannot be clicked", buttonName);
        return false;
    }
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

QString text(QWidget* form, const QString& name) {
    if (auto* e = form->findChild<QLineEdit*>(name)) return e->text();
    if (auto* l = form->findChild<QLabel*>(name)) return l->text();
    qWarning("no field named %s", qPrintable(name));
    return {};
}

void shot(QWidget* form, const QString& name) {
    const QByteArray dir = qgetenv("KESTROVA_SCREENSHOTS");
    QCoreApplication::processEvents();
    if (!dir.isEmpty()) form->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + ".png"));
}

// Labels, boxes and buttons whose text does not fit them, and widgets of the page that overlap.
QStringList cutTexts(QWidget* page) {
    QCoreApplication::processEvents();
    QStringList cut;
    for (auto* l : page->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const QSize hint = l->sizeHint();
        const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                        : hint.width() <= l->width() && hint.height() <= l->height();
        if (!fits) cut << l->objectName() + " '" + l->text() + "'";
    }
    // Numbers must show whole; a long description may scroll in its box.
    for (auto* e : page->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || e->text().isEmpty() || (e->alignment() & Qt::AlignLeft)) continue;
        if (e->fontMetrics().horizontalAdvance(e->text()) + 8 > e->width()) cut << e->objectName() + " '" + e->text() + "'";
    }
    for (auto* b : page->findChildren<QPushButton*>()) {
        if (!b->isVisible()) continue;
        const QRect needed = b->fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, b->text());
        if (needed.width() > b->contentsRect().width() || needed.height() > b->contentsRect().height())
            cut << b->objectName() + " '" + b->text() + "'";
    }
    // Visible buttons and boxes must not cover one another.
    QList<QWidget*> solid;
    for (auto* w : page->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w)))
            solid << w;
    for (int i = 0; i < solid.size(); ++i)
        for (int j = i + 1; j < solid.size(); ++j) {
            const QRect a(solid[i]->mapTo(page, QPoint(0, 0)), solid[i]->size());
            const QRect b(solid[j]->mapTo(page, QPoint(0, 0)), solid[j]->size());
            if (a.intersects(b) && !solid[i]->isAncestorOf(solid[j]) && !solid[j]->isAncestorOf(solid[i]))
                cut << solid[i]->objectName() + " overlaps " + solid[j]->objectName();
        }
    // And what the screen tour finds: small text, cut list rows, parts reaching out of their
    // panel, captions touching their boxes.
    cut << gui::layoutProblems(page);
    return cut;
}

#define VERIFY_NOTHING_CUT(page)                                                                                       \
    do {                                                                                                               \
        const QStringList cut = cutTexts(page);                                                                        \
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));                                                           \
    } while (false)

QDate qdate(const base::CivilDate& d) { return QDate(d.year, d.month, d.day); }
int dayOf(const QDate& d) { return base::dayNumber({d.year(), d.month(), d.day()}); }
QString qs(const std::string& s) { return QString::fromStdString(s); }

} // namespace

class HistoryBodyExerciseTest : public QObject {
    Q_OBJECT

    test::TempDir dir_;
    session::AppState state_;
    std::unique_ptr<FormResults> form_;

    void pickPeriod(const QDate& from, const QDate& to) {
        child<QDateEdit>(form_.get(), "DateTimePickerDateFrom")->setDate(from);
        child<QDateEdit>(form_.get(), "DateTimePickerDateTo")->setDate(to);
    }
    void pickLastMonth() { pickPeriod(QDate(2011, 9, 1), qdate(kLastDay)); }
    history::BodyUnits units() const { return {state_.settings.metric, state_.settings.cholMmol}; }
    std::vector<history::BodyStateRecord> records(const QDate& from, const QDate& to) {
        return history::bodyStateRecords(state_.user->db(), dayOf(from), dayOf(to));
    }
    bool openForm() {
        form_.reset();
        form_.reset(static_cast<FormResults*>(gui::createModuleScreen(gui::Module::Results, state_, nullptr)));
        if (!form_) return false;
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }
    QString page() const { return form_->currentPage()->objectName(); }
    void setDisplay(users::DisplayPref pref, int value) {
        auto profile = state_.user->profile();
        profile.display[pref] = value;
        state_.user->setProfile(profile);
    }

private slots:
    void initTestCase() {
        QVERIFY(store::loadKeySetting(KESTROVA_PROGRAM_DIR));
        MessageBox::setTestMode(true);
        state_.programFolder = KESTROVA_PROGRAM_DIR;
        state_.countryEdition = 1;
        state_.today = {2011, 10, 3};
        if (!session::openFoodDatabase(state_)) qFatal("the built food database cannot be opened");
        auto& user = test::logIn(state_, dir_.path(), "Anna");
        auto profile = user.profile();
        profile.gender = 2;
        profile[PV::TargetWeight] = 75;
        profile[PV::TargetBodyFat] = 22;
        user.setProfile(profile);
        history::generateHistory(user.db(), *state_.foodDatabase, kLastDay, 1, 7);
    }

    void init() {
        MessageBox::clearShown();
        QVERIFY(openForm());
    }

    void cleanup() {
        form_.reset();
        state_.settings.metric = false;
        state_.settings.cholMmol = false;
    }

    void theIntroductionOpensBodyStateAndExercise() {
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        QCOMPARE(page(), QString("PanelSelectInfo"));
        QCOMPARE(text(form_.get(), "LabelSelectInfo"), QString("View Recorded Body State History"));
        QCOMPARE(text(form_.get(), "EditEndDate"), QString("Friday,  30 Sep 2011"));
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonWeight1")->isVisible());
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonWeight2")->isVisible());
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonIntake1")->isVisible());
        QCOMPARE(child<QPushButton>(form_.get(), "AdvGlowButtonCloseSelectInfo")->text(), QString("Close Body\nState History"));
        shot(form_.get(), "body_select");
        VERIFY_NOTHING_CUT(form_->currentPage());
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseSelectInfo"));
        QVERIFY(click(form_.get(), "AdvGlowButtonExerciseTracking"));
        QCOMPARE(text(form_.get(), "LabelSelectInfo"), QString("View Recorded Exercise History"));
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonExercise1")->isVisible());
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonWeight1")->isVisible());
        VERIFY_NOTHING_CUT(form_->currentPage());
    }

    void detailedBodyStateWithItsOptionsAndLiveCharts() {
        state_.settings.metric = true;
        QVERIFY(openForm());
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        QCOMPARE(page(), QString("PanelBodyStateList"));
        const auto recs = records(QDate(2011, 9, 1), qdate(kLastDay));
        QVERIFY(recs.size() > 5);
        auto* dates = child<QListWidget>(form_.get(), "ListBodyStateDates");
        QCOMPARE(dates->count(), static_cast<int>(recs.size()));
        QCOMPARE(text(form_.get(), "EditDataDaysBodyState"), QString::number(recs.size()));
        QCOMPARE(text(form_.get(), "EditCalendarDaysBodyState"), QString("30"));
        const auto u = units();
        // The overview opens on Body Mass with the first record.
        QCOMPARE(text(form_.get(), "EditOverviewWeight"), qs(history::valueText(PV::Weight, recs[0][PV::Weight], u)));
        QCOMPARE(text(form_.get(), "EditOverviewGender"), QString("Female"));
        QCOMPARE(text(form_.get(), "EditOverviewHeightM"), QString("1.78"));
        const auto ind = history::recordIndicators(recs[0], 2, u);
        QCOMPARE(text(form_.get(), "EditOverviewBMI"), qs(ind.bmi));
        QCOMPARE(text(form_.get(), "EditOverviewLBM"), qs(ind.lbm));
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonWeight1Export")->isVisible());
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonWeightDeleteDate")->isEnabled());
        shot(form_.get(), "body_overview");
        VERIFY_NOTHING_CUT(form_->currentPage());
        const char* categories[] = {"AdvGlowButtonCategoryMeasures", "AdvGlowButtonCategoryCardio",
                                    "AdvGlowButtonCategoryCholesterol", "AdvGlowButtonCategoryGlucose",
                                    "AdvGlowButtonCategoryFitness"};
        for (const char* c : categories) {
            QVERIFY(click(form_.get(), c));
            shot(form_.get(), QString("body_overview_") + QString(c).mid(21).toLower());
            VERIFY_NOTHING_CUT(form_->currentPage());
        }
        QCOMPARE(text(form_.get(), "EditOverviewBP"),
                 qs(base::fixed(recs[0][PV::BPUpper], 0) + " / " + base::fixed(recs[0][PV::BPLower], 0)));

        // Body weight: the status against the target of 75 kg, and a chart point per record.
        QVERIFY(click(form_.get(), "AdvGlowButtonBodyWeight"));
        const auto status = history::weightStatus(recs[0][PV::Weight], 75, true);
        QCOMPARE(text(form_.get(), "LabelWeightStatus"), qs(status.text));
        QCOMPARE(text(form_.get(), "EditWeightHistoryTarget"), QString("75.00"));
        auto* weightChart = child<gui::HistoryChart>(form_.get(), "ChartBodyWeight");
        QCOMPARE(weightChart->points(), recs.size());
        QCOMPARE(weightChart->data().axisTitle, std::string("Weight (kg)"));
        shot(form_.get(), "body_weight");
        VERIFY_NOTHING_CUT(form_->currentPage());

        // A click on the chart selects that record everywhere.
        QPoint at = weightChart->positionOf(3);
        at.rx() += (weightChart->positionOf(4).x() - at.x()) / 3;
        QTest::mouseClick(weightChart->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(dates->currentRow(), 3);
        QCOMPARE(text(form_.get(), "EditWeightHistoryWeight"), qs(history::valueText(PV::Weight, recs[3][PV::Weight], u)));
        QCOMPARE(text(form_.get(), "EditOverviewWeight"), qs(history::valueText(PV::Weight, recs[3][PV::Weight], u)));
        QCOMPARE(child<gui::HistoryChart>(form_.get(), "ChartBodyGlucose")->current(), 3);
        const QImage image = weightChart->viewport()->grab().toImage();
        const QPoint marker = weightChart->positionOf(3);
        int black = 0;
        for (int y = marker.y() - 30; y <= marker.y() + 30; ++y)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixelColor(marker.x() + dx, y).lightness() < 40) ++black;
        QVERIFY2(black >= 60, qPrintable(QString::number(black)));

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
            QVERIFY(click(form_.get(), o.button));
            auto* chart = child<gui::HistoryChart>(form_.get(), o.chart);
            QVERIFY(chart->isVisible());
            QCOMPARE(chart->points(), recs.size());
            QCOMPARE(chart->data().series.size(), o.series);
            QCOMPARE(chart->current(), 3);
            // Deleting and exporting go with the overview and the body weight only.
            QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonWeight1Export")->isVisible());
            shot(form_.get(), o.shotName);
            VERIFY_NOTHING_CUT(form_->currentPage());
        }
        QCOMPARE(text(form_.get(), "LabelBodyFatStatus"),
                 qs(history::bodyFatStatus(recs[3][PV::BodyFat], 22).text));
        // One chart at a time: limbs, joints, heart rate, the fitness categories.
        QVERIFY(click(form_.get(), "AdvGlowButtonFitnessEndurance"));
        QVERIFY(child<gui::HistoryChart>(form_.get(), "ChartFitnessEndurance")->isVisible());
        QCOMPARE(text(form_.get(), "EditFitnessHistoryMaxPushups"), qs(base::fixed(recs[3][PV::MaxPushups], 0)));
        QVERIFY(!child<QLineEdit>(form_.get(), "EditFitnessHistoryVO2max")->isVisible());
        shot(form_.get(), "body_fitness_endurance");
        VERIFY_NOTHING_CUT(form_->currentPage());
        QVERIFY(click(form_.get(), "AdvGlowButtonFitnessFlexibility"));
        QCOMPARE(child<gui::HistoryChart>(form_.get(), "ChartFitnessFlexibility")->data().series.size(), std::size_t(5));
        VERIFY_NOTHING_CUT(form_->currentPage());
        QVERIFY(click(form_.get(), "AdvGlowButtonBodyMeasures"));
        QVERIFY(click(form_.get(), "AdvGlowButtonJointsProfile"));
        QVERIFY(child<gui::HistoryChart>(form_.get(), "ChartBodyJoints")->isVisible());
        QVERIFY(!child<gui::HistoryChart>(form_.get(), "ChartBodyTorso")->isVisible());
        QCOMPARE(text(form_.get(), "EditMeasuresHistoryShape"), qs(history::recordIndicators(recs[3], 2, u).shape));
        QVERIFY(click(form_.get(), "AdvGlowButtonBodyCardio"));
        QVERIFY(click(form_.get(), "AdvGlowButtonHRProfile"));
        QCOMPARE(child<gui::HistoryChart>(form_.get(), "ChartBodyHR")->data().axisTitle, std::string("Heart Rate (bpm)"));
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseBodyState"));
        QCOMPARE(page(), QString("PanelSelectInfo"));
    }

    void switchedOffGroupsAreOffInEveryPanel() {
        setDisplay(users::DisplayPref::Measure, 1);
        setDisplay(users::DisplayPref::Fitness, 1);
        QVERIFY(openForm());
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        auto* measures = child<QPushButton>(form_.get(), "AdvGlowButtonBodyMeasures");
        QCOMPARE(measures->text(), QString("Measures\nOff"));
        QVERIFY(!measures->isEnabled());
        QCOMPARE(child<QPushButton>(form_.get(), "AdvGlowButtonBodyFitness")->text(), QString("Fitness\nOff"));
        QCOMPARE(child<QPushButton>(form_.get(), "AdvGlowButtonCategoryMeasures")->text(), QString("Measures Off"));
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonCategoryFitness")->isEnabled());
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonCategoryCardio")->isEnabled());
        shot(form_.get(), "body_overview_off");
        VERIFY_NOTHING_CUT(form_->currentPage());
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseBodyState"));
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight2"));
        QCOMPARE(child<QPushButton>(form_.get(), "AdvGlowButtonProgressMeasures")->text(), QString("Measures\nOff"));
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonProgressFitness")->isEnabled());
        QVERIFY(child<QPushButton>(form_.get(), "AdvGlowButtonProgressCardio")->isEnabled());
        setDisplay(users::DisplayPref::Measure, 0);
        setDisplay(users::DisplayPref::Fitness, 0);
    }

    void progressTablesAndTheirExport() {
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight2"));
        QCOMPARE(page(), QString("PanelBodyStateProgress"));
        const auto recs = records(QDate(2011, 9, 1), qdate(kLastDay));
        const auto expected = history::bodyStateProgress(recs, 30, {2, 75, 22}, units());
        QCOMPARE(text(form_.get(), "EditDataDaysProgress"), QString::number(recs.size()));
        QCOMPARE(text(form_.get(), "LabelStartDateWeight"), qs(base::formatDay(recs.front().day, base::DateStyle::DayMonYear)));
        QCOMPARE(text(form_.get(), "LabelEndDateWeight"), qs(base::formatDay(recs.back().day, base::DateStyle::DayMonYear)));
        for (const char* key : {"Weight", "TargetWeight", "BMI", "LBM", "BodyFat", "TargetBodyFat"}) {
            const auto* r = expected.row(key);
            QVERIFY(r);
            QCOMPARE(text(form_.get(), QString("EditProgressStart") + key), qs(r->start));
            QCOMPARE(text(form_.get(), QString("EditProgressEnd") + key), qs(r->end));
            QCOMPARE(text(form_.get(), QString("LabelProgressCaption") + key), qs(r->label));
            QCOMPARE(text(form_.get(), QString("LabelProgress") + key), qs(r->progress));
        }
        QCOMPARE(text(form_.get(), "LabelWeightSummary"), qs(expected.weightSummary.text));
        const QString colour = expected.weightSummary.colour == history::StatusColour::Red     ? "red"
                               : expected.weightSummary.colour == history::StatusColour::Green ? "green"
                                                                                               : "highlight";
        QCOMPARE(child<QLabel>(form_.get(), "LabelWeightSummary")->property("status").toString(), colour);
        shot(form_.get(), "progress_weight");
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
            QVERIFY(child<QLabel>(form_.get(), (QString("LabelProgress") + o.key).toLatin1().constData())->isVisible());
            QCOMPARE(text(form_.get(), QString("LabelProgress") + o.key), qs(expected.row(o.key)->progress));
            shot(form_.get(), o.shotName);
            VERIFY_NOTHING_CUT(form_->currentPage());
        }
        QCOMPARE(text(form_.get(), "LabelProgressGlucMeal"), QString(" Zero value/s found"));

        // The export writes the panel's fields with the dates of their records.
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight2Export"));
        history::HistoryPeriod period;
        period.select(dayOf(QDate(2011, 9, 1)), dayOf(qdate(kLastDay)));
        QCOMPARE(test::slurp(dir_ / "ANNA_BODYSTATE_PROG.TXT"),
                 history::exportText(history::bodyStateProgressExport("Anna", period, expected, units())));
        QVERIFY(MessageBox::shownTexts().last().startsWith("The body state progress summary for user ANNA\n"));
        QVERIFY(!form_->exportPanel()->isVisible());
    }

    void detailedBodyStateExport() {
        state_.settings.metric = true;
        state_.settings.cholMmol = true;
        QVERIFY(openForm());
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1Export"));
        const std::string file = test::slurp(dir_ / "ANNA_BODYSTATE_ALL.TXT");
        QCOMPARE(file, history::exportText(history::bodyStateAllExport(state_.user->db(), dayOf(QDate(2011, 9, 1)),
                                                                       dayOf(qdate(kLastDay)), {true, true})));
        QVERIFY(file.find("\tCholTotal_mmol\t") != std::string::npos);
        QCOMPARE(MessageBox::shown().back().kind, MessageBox::Kind::Information);
    }

    void exerciseDaysAndParameters() {
        QVERIFY(click(form_.get(), "AdvGlowButtonExerciseTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonExercise1"));
        QCOMPARE(page(), QString("PanelExerciseList"));
        const auto days = history::exerciseDays(state_.user->db(), dayOf(QDate(2011, 9, 1)), dayOf(qdate(kLastDay)));
        auto* dates = child<QListWidget>(form_.get(), "ListExerciseDates");
        QCOMPARE(dates->count(), static_cast<int>(days.size()));
        QCOMPARE(text(form_.get(), "EditDataDaysExerciseList"), QString::number(days.size()));
        dates->setCurrentRow(2);
        QCOMPARE(text(form_.get(), "LabelExercisesRecorded"), qs(history::exerciseListTitle(days[2])));
        const auto exercises = history::exercisesOn(state_.user->db(), days[2]);
        auto* list = child<QListWidget>(form_.get(), "ListExercises");
        QCOMPARE(list->count(), static_cast<int>(exercises.size()));
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentRow(i);
            const auto& e = exercises[static_cast<std::size_t>(i)];
            const auto p = history::exerciseParameters(e, false);
            QCOMPARE(list->item(i)->text(), qs(e.activity));
            QCOMPARE(text(form_.get(), "EditExerciseType"), qs(p.type));
            QCOMPARE(child<QLineEdit>(form_.get(), "EditExerciseHours")->isVisible(), e.type != 2);
            QCOMPARE(child<QLineEdit>(form_.get(), "EditExerciseSets")->isVisible(), e.type != 1);
            QCOMPARE(child<QLineEdit>(form_.get(), "EditExerciseWorkload")->isVisible(), e.type != 1);
            if (e.type == 1) {
                QCOMPARE(text(form_.get(), "EditExerciseSpeed"), qs(p.speed));
                QCOMPARE(text(form_.get(), "EditExerciseHeartRate"), qs(p.heartRate));
                shot(form_.get(), "exercise_cardio");
                VERIFY_NOTHING_CUT(form_->currentPage());
            } else if (e.type == 2) {
                QCOMPARE(text(form_.get(), "EditExerciseWorkload"), qs(p.workload));
                shot(form_.get(), "exercise_weights");
                VERIFY_NOTHING_CUT(form_->currentPage());
            }
        }
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseExerciseList"));
        QCOMPARE(page(), QString("PanelSelectInfo"));
    }

    void theCustomizedFoodListExportFromAnyScreen() {
        auto& db = state_.user->db();
        db.execute("INSERT INTO UserFoods (RecNo, NDB_No, Description, GI, Kcal_100g, Portion, Portion_g) "
                   "VALUES (1, 0, 'Oat bars', 50, 420, 'bar', 40)");
        QWidget screen;
        screen.resize(600, 400);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        bool panelSeen = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (auto* p = screen.findChild<gui::ExportPanel*>("PanelExport")) {
                if (p->isVisible() && !panelSeen) {
                    panelSeen = true;
                    shot(&screen, "foodlist_export_panel");
                }
            }
        });
        watch.start(50);
        QVERIFY(gui::exportCustomizedFoodList(&screen, state_));
        QVERIFY(panelSeen);
        const std::string file = test::slurp(dir_ / "ANNA_CUST_FOODLIST.TXT");
        QCOMPARE(file, history::exportText(history::customFoodListExport(db)));
        QVERIFY(file.find("\r\nOat bars\t50\t420\t") != std::string::npos);
        QVERIFY(MessageBox::shownTexts().last().startsWith("The customized food list of user ANNA\n"));
        db.execute("DELETE FROM UserFoods");
    }

    // Deletions change the file: they come last.

    void aNoLeavesEverythingAndAnExerciseGoesAlone() {
        QVERIFY(click(form_.get(), "AdvGlowButtonExerciseTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonExercise1"));
        auto* dates = child<QListWidget>(form_.get(), "ListExerciseDates");
        auto* list = child<QListWidget>(form_.get(), "ListExercises");
        dates->setCurrentRow(1);
        const int before = list->count();
        QVERIFY(before >= 2);
        const int day = dayOf(QDate::fromString(dates->currentItem()->text(), "dd MMM yyyy"));

        // No: nothing changes and the list has the focus.
        MessageBox::clearShown();
        QVERIFY(click(form_.get(), "AdvGlowButtonExerciseDeleteDate"));
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QCOMPARE(history::exercisesOn(state_.user->db(), day).size(), std::size_t(before));
        QCOMPARE(page(), QString("PanelExerciseList"));

        // One exercise of a date with more: only the exercise list changes.
        list->setCurrentRow(1);
        const QString gone = list->item(1)->text();
        const auto remaining = history::exercisesOn(state_.user->db(), day);
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonExerciseDeleteItem"));
        QCOMPARE(page(), QString("PanelExerciseList"));
        QCOMPARE(dates->currentRow(), 1);
        QCOMPARE(list->count(), before - 1);
        const auto after = history::exercisesOn(state_.user->db(), day);
        QCOMPARE(after.size(), std::size_t(before - 1));
        for (const auto& e : after) QVERIFY(e.rowId != remaining[1].rowId);
        QCOMPARE(MessageBox::shown().size(), std::size_t(2));   // two questions, no message
        Q_UNUSED(gone);
    }

    void aDeletionByDateFindsThePeriodAgain() {
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        auto* dates = child<QListWidget>(form_.get(), "ListBodyStateDates");
        // The last record of the history.
        dates->setCurrentRow(dates->count() - 1);
        const QString last = dates->currentItem()->text();
        const auto all = records(QDate(2010, 1, 1), qdate(kLastDay));
        QCOMPARE(base::formatDay(all.back().day, base::DateStyle::DayMonYear), last.toStdString());
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightDeleteDate"));
        QCOMPARE(MessageBox::shown()[0].text, QString("The recorded entries for ") + last +
                                                  "\nwill be deleted from your body state history.\n\nAre you sure you "
                                                  "want to do this?");
        QVERIFY(MessageBox::shown()[1].text.startsWith("The recorded body state entries dated " + last));
        // FROM/TO: the list covers the whole new available period, which ends a record earlier.
        QCOMPARE(page(), QString("PanelBodyStateList"));
        const auto left = records(QDate(2010, 1, 1), qdate(kLastDay));
        QCOMPARE(left.size(), all.size() - 1);
        QCOMPARE(dates->count(), static_cast<int>(left.size()));
        QCOMPARE(text(form_.get(), "EditDateToBodyState"), qs(base::formatDay(left.back().day, base::DateStyle::DayMonYear)));
        QCOMPARE(text(form_.get(), "EditDateFromBodyState"), qs(base::formatDay(left.front().day, base::DateStyle::DayMonYear)));
        shot(form_.get(), "body_after_delete");

        // The last number of days: afterwards only the last day of the new period is listed.
        QVERIFY(click(form_.get(), "AdvGlowButtonCloseBodyState"));
        auto* method = form_->findChild<QWidget*>("RadioGroupSelectMethod");
        QTest::mouseClick(method->findChildren<QRadioButton*>().at(1), Qt::LeftButton);
        auto* days = child<QLineEdit>(form_.get(), "EditLastNoDays");
        days->setText("7");
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        QVERIFY(dates->count() >= 2);
        dates->setCurrentRow(0);
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightDeleteDate"));
        QCOMPARE(page(), QString("PanelBodyStateList"));
        QCOMPARE(dates->count(), 1);
        QCOMPARE(text(form_.get(), "EditCalendarDaysBodyState"), QString("1"));
        QCOMPARE(text(form_.get(), "EditLastNoDays"), QString("1"));
    }

    void deletingEverythingLeavesNoInformation() {
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
        shot(form_.get(), "intake_list_with_deletion");
        VERIFY_NOTHING_CUT(form_->currentPage());
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeDeleteAll"));
        QCOMPARE(page(), QString("PanelSelectInfo"));
        QCOMPARE(text(form_.get(), "EditStartDate"), QString("No Information available"));
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonIntake1")->isEnabled());
        QCOMPARE(MessageBox::shownTexts().last(),
                 QString("All your intake history has been deleted.\n\nThis has cleared your history information\n"
                         "availability period, and Kestrova will now \nmake the necessary adjustments."));
        store::Statement count = state_.user->db().prepare("SELECT count(*) FROM UserIntakeTracking");
        count.step();
        QCOMPARE(count.integer(0), std::int64_t(0));
    }

    void aPeriodWithoutRecordsListsNothingToDelete() {
        // A gap between two records: the body state panel opens empty, its deletion buttons off.
        auto& db = state_.user->db();
        store::Statement gap = db.prepare(
            "SELECT a.LoginDate FROM UserWeightMeasureTracking a WHERE NOT EXISTS (SELECT 1 FROM "
            "UserWeightMeasureTracking b WHERE b.LoginDate = a.LoginDate + 1) AND EXISTS (SELECT 1 FROM "
            "UserWeightMeasureTracking c WHERE c.LoginDate >= a.LoginDate + 2) ORDER BY a.LoginDate LIMIT 1");
        QVERIFY(gap.step());
        const auto d = base::civilDate(gap.real(0) + 1);
        QVERIFY(click(form_.get(), "AdvGlowButtonWeightTracking"));
        pickPeriod(qdate(d), qdate(d));
        QVERIFY(click(form_.get(), "AdvGlowButtonWeight1"));
        QCOMPARE(page(), QString("PanelBodyStateList"));
        QVERIFY(child<QLabel>(form_.get(), "LabelBodyStateEmpty")->isVisible());
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonWeightDeleteDate")->isEnabled());
        QVERIFY(!child<QPushButton>(form_.get(), "AdvGlowButtonWeightDeleteAll")->isEnabled());
        QCOMPARE(text(form_.get(), "EditOverviewWeight"), QString());
        QCOMPARE(text(form_.get(), "LabelOverviewBMINote"), QString());
        shot(form_.get(), "body_empty_period");
        VERIFY_NOTHING_CUT(form_->currentPage());
    }
};

QTEST_MAIN(HistoryBodyExerciseTest)
#include "history_body_exercise_test.moc"
