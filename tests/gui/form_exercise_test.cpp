// The exercise screen in exercise mode on a real user file and the built food database: one
// full path as a new user takes it (create a program, add one exercise of each type from the
// catalogue, copy a day, record the day with a program update, undo the last save), and the
// controls and texts along the way.

#include "base/Dates.h"
#include "exercise/Planner.h"
#include "exercise/Programs.h"
#include "exercise/Recording.h"
#include "gui/common/MessageBox.h"
#include "app/Modules.h"
#include "gui/exercise/FormBodyManager.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "session/UserFileAccess.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "support/LoggedIn.h"
#include "support/ScreenChecks.h"
#include "support/UrlCatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kestrova;
using gui::MessageBox;
using test::child;
using test::UrlCatcher;

namespace {

// Collects the text of every entry in index order, blank entries included, so a whole combo box
// can be checked against an expected list with one QCOMPARE.
QStringList items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

// Only the first-column text of top-level items is collected; child items are ignored, so this
// gives the visible exercise names of a day in list order.
QStringList rows(const QTreeWidget* t) {
    QStringList out;
    for (int i = 0; i < t->topLevelItemCount(); ++i) out << t->topLevelItem(i)->text(0);
    return out;
}

} // namespace

// Qt Test runs the private slots in declaration order, and all of them share one logged-in user in
// a temporary folder and one open screen. Each slot starts where the one before left off: later
// slots rely on the program, the days and the history records made earlier. The per-slot counts,
// such as three rows or four records, hold only after the earlier slots have run.
class FormExerciseTest : public QObject {
    Q_OBJECT

private:
    // Declared first, so it is destroyed last and the user file's folder outlives the session and
    // the screen.
    QTemporaryDir dir_;
    // The screen is built on this state, so it must outlive form_; cleanupTestCase resets form_
    // before it.
    std::unique_ptr<session::AppState> state_;
    std::unique_ptr<QDialog> form_;

    QWidget* form() { return form_.get(); }
    // The button must be visible and enabled, so clicking a hidden or disabled button counts as a
    // failure rather than quietly doing nothing. A failed QVERIFY2 returns only from this helper;
    // the calling slot goes on with the failure already recorded.
    void click(const char* name) {
        auto* b = child<QPushButton>(form(), name);
        QVERIFY2(b, name);
        QVERIFY2(b->isVisible() && b->isEnabled(), name);
        b->click();
    }
    // The object name of the page now shown on the BodyManagerViews stack is how the tests tell
    // which view of the screen is open.
    QString currentView() {
        return child<QStackedWidget>(form(), "BodyManagerViews")->currentWidget()->objectName();
    }
    QString label(const char* name) { return child<QLabel>(form(), name)->text(); }
    // setText puts the text in directly, without key presses, so values the box would not accept
    // from typing, such as "12.5" or "-20", still reach the screen's own checks on Accept.
    void type(const char* name, const QString& text) {
        auto* e = child<QLineEdit>(form(), name);
        QVERIFY2(e && e->isVisible(), name);
        e->setText(text);
    }
    // Returns the recorded texts and empties the record, so each check sees only what was shown
    // since the last call; calling it and ignoring the result just discards them.
    QStringList messages() {
        QStringList out = MessageBox::shownTexts();
        MessageBox::clearShown();
        return out;
    }
    // The logged-in user's own database, where the screen saves programs and history; the tests
    // read it directly to check what was stored.
    store::Database& db() { return session::userDatabase(*state_->user); }
    // Reads what is stored for one day of "Strength Week", the program made in
    // createOpensThePlanner; the tests index the result in the order the entries were added.
    std::vector<exercise::PlannedExercise> day(const std::string& d) {
        return exercise::loadDay(db(), "Strength Week", d);
    }
    // Leaves the screen as a screenshot beside the test when KESTROVA_SHOTS names a folder.
    void shot(const char* name) {
        // With the variable unset or empty, no screenshots are taken and the tests run as usual.
        const QByteArray folder = qgetenv("KESTROVA_SHOTS");
        if (folder.isEmpty()) return;
        // Pending layout and paint events are handled first, so the grab shows the screen as it
        // stands after the last change.
        QCoreApplication::processEvents();
        form()->grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }

    // Where a widget stands and how large it is, in the screen's coordinates.
    QRect placeOf(const char* name) {
        // Events are handled before measuring, so a layout change caused by picking a new row has
        // been applied.
        QCoreApplication::processEvents();
        return test::placeIn(form(), name);
    }
    // Picks each row of a list in turn and compares the places of `names` with those of the
    // first row: a panel and the fields every type shows stand still while the type changes.
    void expectStillAcrossRows(QTreeWidget* list, const std::function<void()>& afterPick,
                               const std::function<void()>& beforeNext, std::initializer_list<const char*> names,
                               const char* shotPrefix) {
        // Filled from row 0 and used as the reference for every later row, keyed by widget name.
        QMap<QString, QRect> first;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            // Selecting the row is what makes the screen switch its panels to that exercise's
            // type.
            list->setCurrentItem(list->topLevelItem(row));
            afterPick();
            shot(qPrintable(QString("%1_%2").arg(shotPrefix).arg(row)));
            for (const char* name : names) {
                const QRect at = placeOf(name);
                // An empty rectangle fails, so every named widget must take up space in every row,
                // not only stay at the same place.
                QVERIFY2(!at.isEmpty(), name);
                // Row 0 sets the reference, so its own comparison always passes; only later rows
                // can fail.
                if (row == 0) first[name] = at;
                // On a mismatch the message gives the widget, the row and both rectangles as x,y
                // widthxheight.
                QVERIFY2(at == first[name], qPrintable(QString("%1 in row %2: %3,%4 %5x%6, first %7,%8 %9x%10")
                                                           .arg(name).arg(row).arg(at.x()).arg(at.y()).arg(at.width())
                                                           .arg(at.height()).arg(first[name].x()).arg(first[name].y())
                                                           .arg(first[name].width()).arg(first[name].height())));
            }
            // Runs after the checks, e.g. to close the edit panel so that the list is enabled
            // again for the next pick.
            beforeNext();
        }
    }

private slots:
    // The order matters: the key setting and test mode come before anything can show a message.
    // Test mode makes message boxes record their texts and take queued answers instead of waiting
    // for a user.
    void initTestCase() {
        QVERIFY(store::loadKeySetting(KESTROVA_PROGRAM_DIR));
        MessageBox::setTestMode(true);
        state_ = std::make_unique<session::AppState>();
        state_->programFolder = KESTROVA_PROGRAM_DIR;
        state_->countryEdition = 1;
        // A fixed today gives the dates the tests expect, such as 05 Sep 2011 in the record
        // message and on the date pickers.
        state_->today = {2011, 9, 5};
        // Non-metric settings make the screen show miles and pounds while storing kilometres and
        // kilograms, which the unit checks below depend on.
        state_->settings.metric = false;
        QVERIFY(session::openFoodDatabase(*state_));
        test::logIn(*state_, dir_.path().toStdString(), "Walker");
        // Built without a parent; the unique_ptr owns the screen.
        form_.reset(gui::createModuleScreen(gui::Module::Exercise, *state_, nullptr));
        QVERIFY(form_);
        form_->show();
        // Waiting until the window is exposed makes the isVisible checks and the screenshot grabs
        // meaningful.
        QVERIFY(QTest::qWaitForWindowExposed(form()));
    }

    // The screen goes first because it was built on state_.
    void cleanupTestCase() {
        form_.reset();
        state_.reset();
    }

    // The screen opens on its options view, and the button texts hold an explicit line break that
    // must match exactly.
    void exerciseOptionsFirst() {
        QCOMPARE(form()->objectName(), QString("TFormBodyManager"));
        QCOMPARE(currentView(), QString("ExerciseOptions"));
        QCOMPARE(label("LabelExerciseTitle"), QString("Exercise Management Options"));
        QCOMPARE(child<QPushButton>(form(), "AdvGlowButtonRecordActivity")->text(), QString("Record\nExercise History"));
        QCOMPARE(child<QPushButton>(form(), "AdvGlowButtonCloseMyExercise")->text(), QString("Close\nMy Exercise"));
        shot("exercise_options");
    }

    // From the options view the planner button first opens the program options, not the planner
    // itself; the planner opens only once a program is created or opened.
    void createOpensThePlanner() {
        click("AdvGlowButtonExercisePlanner");
        QCOMPARE(currentView(), QString("ProgramOptions"));
        QCOMPARE(label("LabelProgramOptionsTitle"), QString("Exercise Program Options"));
        shot("program_options");
        // An empty file: the open panel says so and its Accept is off.
        click("AdvGlowButtonSelectActivityPlan");
        QCOMPARE(label("LabelProgramOptionsTitle"), QString("Open Exercise Program"));
        QVERIFY(child<QLabel>(form(), "LabelOpenEmpty")->isVisible());
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonSelectActivityPlanAccept")->isEnabled());
        // The compared text has a trailing space after "Program", so it must match the button
        // exactly.
        QCOMPARE(child<QPushButton>(form(), "AdvGlowButtonCloseOpen")->text(), QString("Close\nProgram "));
        click("AdvGlowButtonCloseOpen");

        click("AdvGlowButtonCreateActivityPlan");
        QCOMPARE(label("LabelProgramOptionsTitle"), QString("Create New Exercise Program"));
        shot("create_panel");
        // A name of spaces only counts as empty: the warning is shown and the box is cleared.
        type("EditCreateActivityPlan", "   ");
        click("AdvGlowButtonCreateActivityPlanAccept");
        QCOMPARE(messages(), QStringList{QString::fromUtf8(exercise::kEmptyNameWarning)});
        QVERIFY(child<QLineEdit>(form(), "EditCreateActivityPlan")->text().isEmpty());
        QCOMPARE(child<QLineEdit>(form(), "EditCreateActivityPlan")->maxLength(), 40);
        // Surrounding spaces are trimmed: the message shows the name in capitals and the program
        // box shows "Strength Week", the name every later slot uses.
        type("EditCreateActivityPlan", "  Strength Week ");
        click("AdvGlowButtonCreateActivityPlanAccept");
        QCOMPARE(messages(), QStringList{"Exercise Program STRENGTH WEEK\nsuccessfully created!"});

        // A successful create goes straight to the planner, with the new program and its first day
        // selected.
        QCOMPARE(currentView(), QString("Planner"));
        QCOMPARE(child<QComboBox>(form(), "ComboBoxWeek")->currentText(), QString("Strength Week"));
        QCOMPARE(child<QComboBox>(form(), "ComboBoxDay")->currentText(), QString("Day 1 - Monday"));
        auto* list = child<QTreeWidget>(form(), "DBGridUserActivity");
        QCOMPARE(list->headerItem()->text(0), QString("Exercise List for DAY 1 - MONDAY"));
        QVERIFY(child<QLabel>(form(), "LabelDayEmpty")->isVisible());
        // On an empty day only the three add buttons are on; the ones that need a selected
        // exercise are off.
        for (const char* on : {"AdvGlowButtonAddCardio", "AdvGlowButtonAddWeight", "AdvGlowButtonAddOther"})
            QVERIFY2(child<QPushButton>(form(), on)->isEnabled(), on);
        for (const char* off : {"AdvGlowButtonEditActivity", "AdvGlowButtonUserActivityDelete",
                                "AdvGlowButtonUserActivityClearAll", "AdvGlowButtonMoveUp", "AdvGlowButtonMoveDown"})
            QVERIFY2(!child<QPushButton>(form(), off)->isEnabled(), off);
        // A new program has no start date: the picker shows the start-up date and is off.
        QVERIFY(child<QCheckBox>(form(), "CheckBoxIgnoreStartDate")->isChecked());
        QVERIFY(!child<QDateEdit>(form(), "DateTimePickerWeekStartDate")->isEnabled());
        QCOMPARE(child<QDateEdit>(form(), "DateTimePickerWeekStartDate")->date(), QDate(2011, 9, 5));
        shot("planner_empty");
    }

    void addOneOfEachTypeFromTheCatalogue() {
        // The expected lists are read from the built food database, so these checks follow its
        // catalogue rather than fixed names.
        auto& fdb = *state_->foodDatabase;
        auto* list = child<QTreeWidget>(form(), "DBGridUserActivity");
        auto* exercises = child<QComboBox>(form(), "ComboBoxExercise");
        auto* groups = child<QComboBox>(form(), "ComboBoxMuscleGroups");

        // Cardiovascular: a blank entry, then the catalogue by name.
        click("AdvGlowButtonAddCardio");
        // While adding, the list, the program box and the other add buttons are off, so an add
        // ends only through Accept or Close.
        QCOMPARE(list->headerItem()->text(0), QString("Add Cardio Exercise to DAY 1 - MONDAY"));
        QVERIFY(!list->isEnabled());
        QVERIFY(!child<QComboBox>(form(), "ComboBoxWeek")->isEnabled());
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonAddWeight")->isEnabled());
        QCOMPARE(label("LabelPlannerHelpTitle"), QString("How to add or modify a cardiovascular exercise "));
        QVERIFY(!groups->isVisible());
        QVERIFY(!child<QLineEdit>(form(), "EditSetsMin")->isVisible());
        // The leading "" is the blank entry, so index 2 below is the second exercise of the cardio
        // catalogue.
        QStringList cardio{""};
        for (const auto& e : fdb.cardioExercises()) cardio << QString::fromStdString(e.exercise);
        QCOMPARE(items(exercises), cardio);
        // Picking from the catalogue copies the exercise's name into the activity box.
        exercises->setCurrentIndex(2);
        QCOMPARE(child<QLineEdit>(form(), "EditActivity")->text(), cardio[2]);
        QCOMPARE(child<QLabel>(form(), "LabelDistanceUnit")->text(), QString("miles"));
        type("EditMinutes", "30");
        type("EditDistance", "10");
        // A decimal heart rate is refused on Accept: one message is shown and the box is cleared,
        // and the next Accept with 140 goes through.
        type("EditHeartRate", "12.5");
        click("AdvGlowButtonAcceptExercise");
        QCOMPARE(messages(), QStringList{"Invalid entry - only whole numbers\n(no decimals) allowed here."});
        QVERIFY(child<QLineEdit>(form(), "EditHeartRate")->text().isEmpty());
        type("EditHeartRate", "140");
        shot("planner_add_cardio");
        click("AdvGlowButtonAcceptExercise");
        // An empty message list means the entry was saved without any message.
        QCOMPARE(messages(), QStringList{});
        QCOMPARE(rows(list), QStringList{cardio[2]});
        QCOMPARE(list->headerItem()->text(0), QString("Exercise List for DAY 1 - MONDAY"));
        // The distance is shown with one decimal and stored in kilometres: 10 miles × 1.6093 gives
        // the 16.093 checked below.
        QCOMPARE(label("LabelDistanceValue"), QString("10.0"));
        // The muscle-group value has a leading space and reads N/A for cardio.
        QCOMPARE(label("LabelMuscleGroupValue"), QString(" N/A"));
        QCOMPARE(day("Day 1 - Monday")[0].distanceKm, 16.093);

        // Weight training: groups in catalogue order, the group's exercises, their instructions.
        click("AdvGlowButtonAddWeight");
        QCOMPARE(label("LabelPlannerHelpTitle"), QString("How to add or modify a weight training exercise "));
        QStringList weightGroups;
        for (const auto& g : fdb.muscleGroups(2)) weightGroups << QString::fromStdString(g.name);
        QCOMPARE(items(groups), weightGroups);
        // The first group is selected at the start; picking group 1 refills the exercise box with
        // that group's exercises only, with no blank entry before them.
        QCOMPARE(groups->currentIndex(), 0);
        groups->setCurrentIndex(1);
        QStringList ofGroup;
        for (const auto& e : fdb.exercisesOf(weightGroups[1].toStdString())) ofGroup << QString::fromStdString(e.exercise);
        QCOMPARE(items(exercises), ofGroup);
        exercises->setCurrentIndex(2);
        QCOMPARE(child<QLineEdit>(form(), "EditActivity")->text(), ofGroup[2]);
        // The instructions shown belong to the chosen group and exercise pair; the food database
        // must have them.
        const auto instructions = fdb.instructions(weightGroups[1].toStdString(), ofGroup[2].toStdString());
        QVERIFY(instructions);
        QCOMPARE(child<QPlainTextEdit>(form(), "MemoInstructions")->toPlainText(),
                 QString::fromStdString(*instructions));
        // The hours box is hidden for weight training; sets, reps and weight are used instead.
        QVERIFY(!child<QLineEdit>(form(), "EditHours")->isVisible());
        type("EditSetsMin", "3");
        type("EditRepsMin", "8");
        type("EditRepsMax", "12");
        // Pounds are converted on save; the stored value must be within 1e-9 of 20 kg (44.0924 /
        // 2.20462 = 20).
        type("EditWeight", "44.0924");
        shot("planner_add_weight");
        click("AdvGlowButtonAcceptExercise");
        QCOMPARE(rows(list).size(), 2);
        // After Accept the new row is the selected one.
        QCOMPARE(list->currentItem()->text(0), ofGroup[2]);
        auto stored = day("Day 1 - Monday")[1];
        // Only the minimum was typed, and the maximum is given the same value, 3.
        QCOMPARE(stored.setsMin, 3);
        QCOMPARE(stored.setsMax, 3);
        QCOMPARE(stored.muscleGroup, weightGroups[1].toStdString());
        QVERIFY(std::abs(stored.weightKg - 20) < 1e-9);
        // The weight is shown back in pounds rounded to one decimal: 44.0924 becomes 44.1.
        QCOMPARE(label("LabelWeightValue"), QString("44.1"));

        // Custom: the custom groups, no exercise selector.
        click("AdvGlowButtonAddOther");
        QStringList customGroups;
        for (const auto& g : fdb.muscleGroups(3)) customGroups << QString::fromStdString(g.name);
        QCOMPARE(items(groups), customGroups);
        // For custom exercises there is no catalogue, so the name is typed into the activity box.
        QVERIFY(!exercises->isVisible());
        groups->setCurrentIndex(3);
        type("EditActivity", "Plank Circuit");
        type("EditHours", "1.7");
        // The hours and seconds boxes get a fraction and a negative number, which the screen must
        // bring into a valid duration.
        type("EditSeconds", "-20");
        type("EditSetsMax", "4");
        shot("planner_add_custom");
        click("AdvGlowButtonAcceptExercise");
        QCOMPARE(rows(list), (QStringList{cardio[2], ofGroup[2], "Plank Circuit"}));
        stored = day("Day 1 - Monday")[2];
        // The joined duration must be 3620, which is not what 1.7 hours and -20 seconds would give
        // if taken as typed.
        QCOMPARE(exercise::joinDuration(stored.duration), 3620.0);
        // This time only the maximum was typed, and the minimum takes its value, 4.
        QCOMPARE(stored.setsMin, 4);
        QCOMPARE(stored.muscleGroup, customGroups[3].toStdString());
        // The third entry of the day has record number 3.
        QCOMPARE(stored.recNo, 3);
        // The selected entry is the last row, so it can move up but not down.
        QVERIFY(child<QPushButton>(form(), "AdvGlowButtonMoveUp")->isEnabled());
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonMoveDown")->isEnabled());
        shot("planner_day");

        // Modify without typing keeps the rounded imperial weight exactly.
        const double weightBefore = day("Day 1 - Monday")[1].weightKg;
        list->setCurrentItem(list->topLevelItem(1));
        click("AdvGlowButtonEditActivity");
        QCOMPARE(list->headerItem()->text(0), QString("Modify Weight Exercise in DAY 1 - MONDAY"));
        // The edit panel shows the rounded 44.1. Turning that back into kilograms would give about
        // 20.003 kg, so Accept without typing must keep the stored value exactly, which the ==
        // check below requires.
        QCOMPARE(child<QLineEdit>(form(), "EditWeight")->text(), QString("44.1"));
        QCOMPARE(groups->currentText(), weightGroups[1]);
        click("AdvGlowButtonAcceptExercise");
        QVERIFY(day("Day 1 - Monday")[1].weightKg == weightBefore);
    }

    // The day holds a cardio, a weight and a custom exercise: the details panel, the edit panel
    // and their fields keep their places from one to the next.
    void plannerPanelsStandStillAcrossTypes() {
        // Relies on the three entries made by the previous slot, in cardio, weight, custom order.
        auto* list = child<QTreeWidget>(form(), "DBGridUserActivity");
        QCOMPARE(list->topLevelItemCount(), 3);
        // Nothing to do around each pick: selecting the row alone switches the details panel.
        expectStillAcrossRows(list, [] {}, [] {},
                              {"PanelExerciseDetails", "FieldTypeView", "FieldIntensityView", "FieldDistanceView",
                               "FieldWeightView", "MemoInstructionsView"},
                              "planner_details_type");
        // The edit panel is opened after each pick and closed before the next one, because the
        // list takes no new pick while an exercise is being edited.
        expectStillAcrossRows(
            list, [this] { click("AdvGlowButtonEditActivity"); }, [this] { click("AdvGlowButtonCloseExercise"); },
            {"PanelExerciseEdit", "FieldActivity", "FieldIntensity", "FieldDistance", "FieldWeight", "MemoInstructions"},
            "planner_edit_type");
    }

    void copyADay() {
        // Closing the planner goes back to the options view; the planner button then opens the
        // program options again.
        click("AdvGlowButtonClosePlanner");
        QCOMPARE(currentView(), QString("ExerciseOptions"));
        click("AdvGlowButtonExercisePlanner");
        click("AdvGlowButtonCopyActivityPlan");
        QCOMPARE(label("LabelProgramOptionsTitle"), QString("Copy Exercise Program"));
        // A complete copy is the kind selected when the copy panel opens.
        QVERIFY(child<QPushButton>(form(), "AdvGlowButtonCopyComplete")->isChecked());
        click("AdvGlowButtonCopyDay");
        QCOMPARE(label("LabelProgramOptionsTitle"), QString("Copy a Day between or within Exercise Programs"));
        // The chosen kind of copy is the one marked.
        QVERIFY(child<QPushButton>(form(), "AdvGlowButtonCopyDay")->property("current").toBool());
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonCopyComplete")->property("current").toBool());
        // Accept stays off until all four boxes are chosen; choosing three of them is not enough.
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonCopyDayAccept")->isEnabled());
        child<QComboBox>(form(), "ComboBoxCopyFromActivityPlan")->setCurrentIndex(0);
        child<QComboBox>(form(), "ComboBoxCopyFromDay")->setCurrentIndex(0);
        child<QComboBox>(form(), "ComboBoxCopyToActivityPlan")->setCurrentIndex(0);
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonCopyDayAccept")->isEnabled());
        // Index 2 is Day 3 - Wednesday, a different day of the same program, and choosing it turns
        // Accept on.
        child<QComboBox>(form(), "ComboBoxCopyToDay")->setCurrentIndex(2);
        shot("copy_day");
        // The queued No answers the "copy another day?" question, which takes the panel back to
        // the program options.
        MessageBox::queueAnswer(false);
        click("AdvGlowButtonCopyDayAccept");
        QCOMPARE(messages(), QStringList{"DAY 1 - MONDAY\nof Exercise Program STRENGTH WEEK\nsuccessfully copied to DAY 3 "
                                         "- WEDNESDAY\nin Exercise Program STRENGTH WEEK.\n\nDo you wish to copy another "
                                         "day?"});
        QCOMPARE(label("LabelProgramOptionsTitle"), QString("Exercise Program Options"));
        // Wednesday now holds the same three entries as Monday.
        QCOMPARE(day("Day 3 - Wednesday").size(), std::size_t(3));
        click("AdvGlowButtonCloseProgramOptions");
    }

    // The recording panel keeps its size and its rows while the exercises of the day change type.
    void recordingPanelStandsStillAcrossTypes() {
        click("AdvGlowButtonRecordActivity");
        // Index 0 is the only program, Strength Week, whose Monday shows three entries.
        child<QComboBox>(form(), "ComboBoxWeekRecord")->setCurrentIndex(0);
        auto* list = child<QTreeWidget>(form(), "DBGridUserActivityRecord");
        QCOMPARE(list->topLevelItemCount(), 3);
        expectStillAcrossRows(list, [] {}, [] {},
                              {"GroupBoxRecordParameters", "FieldRecordIntensity", "FieldRecordHeartRate",
                               "FieldRecordSets", "FieldRecordWeight", "AdvGlowButtonActivityRecordAccept"},
                              "recording_type");
        click("AdvGlowButtonCloseRecording");
        QCOMPARE(currentView(), QString("ExerciseOptions"));
    }

    void recordTheDayAndUndo() {
        // Each entry to the recording view starts with no program selected, so the list only asks
        // for one.
        click("AdvGlowButtonRecordActivity");
        QCOMPARE(currentView(), QString("Recording"));
        auto* list = child<QTreeWidget>(form(), "DBGridUserActivityRecord");
        auto* week = child<QComboBox>(form(), "ComboBoxWeekRecord");
        QCOMPARE(list->headerItem()->text(0), QString("Please select Exercise Program to record"));
        QCOMPARE(week->currentIndex(), -1);
        QCOMPARE(child<QDateEdit>(form(), "DateTimePickerRecordDate")->date(), QDate(2011, 9, 5));
        // Accept is off and undo is hidden until a program is chosen and something has been saved.
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonActivityRecordAccept")->isEnabled());
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonActivityRecordDelete")->isVisible());

        week->setCurrentIndex(0);
        // The program has no start date because the box was left checked when it was created.
        QCOMPARE(label("LabelRecordStartDate"), QString("No Start Date"));
        QCOMPARE(list->headerItem()->text(0), QString("Exercise List for DAY 1 - MONDAY"));
        QCOMPARE(rows(list).size(), 3);
        // The record boxes are filled from the planned cardio entry: 30 minutes and 10.0 miles.
        // The sets box is hidden for cardio.
        QCOMPARE(child<QLineEdit>(form(), "EditRecordMinutes")->text(), QString("30"));
        QCOMPARE(child<QLineEdit>(form(), "EditRecordDistance")->text(), QString("10.0"));
        QVERIFY(!child<QLineEdit>(form(), "EditRecordSets")->isVisible());
        shot("recording_cardio");
        // Saving one exercise selects the next one of the day and shows the undo button for the
        // record just made.
        click("AdvGlowButtonActivityRecordAccept");
        QCOMPARE(messages(), QStringList{"Currently selected exercise added to\nexercise history records for 05 Sep "
                                         "2011.\n\nThe next exercise in the daily sequence has \nautomatically been "
                                         "selected to be recorded next."});
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
        QVERIFY(child<QPushButton>(form(), "AdvGlowButtonActivityRecordDelete")->isVisible());

        // The weight exercise with one set more and the program update.
        QCOMPARE(child<QLineEdit>(form(), "EditRecordSets")->text(), QString("3"));
        QCOMPARE(child<QLineEdit>(form(), "EditRecordReps")->text(), QString("12"));
        QCOMPARE(child<QLineEdit>(form(), "EditRecordWeight")->text(), QString("44.1"));
        // Four sets are recorded instead of the planned three, with a fatigue level picked from
        // its box.
        type("EditRecordSets", "4");
        child<QComboBox>(form(), "ComboBoxFatigue")->setCurrentIndex(3);
        // With this box checked, the recorded values are also written back to the program; it is
        // cleared after saving, so the next exercise does not update the program unless checked
        // again.
        child<QCheckBox>(form(), "CheckBoxUpdateProgram")->setChecked(true);
        shot("recording_weight");
        click("AdvGlowButtonActivityRecordAccept");
        QCOMPARE(messages().value(0).contains("The Exercise Program has also been updated.\n"), true);
        QVERIFY(!child<QCheckBox>(form(), "CheckBoxUpdateProgram")->isChecked());
        auto plan = day("Day 1 - Monday")[1];
        // Both set counts of the planned entry become 4, and the weight stays 20 kg to within
        // 1e-12.
        QCOMPARE(plan.setsMin, 4);
        QCOMPARE(plan.setsMax, 4);
        QVERIFY(std::abs(plan.weightKg - 20) < 1e-12);

        // The last one: asked whether to leave; No stays on it.
        MessageBox::queueAnswer(false);
        // This is the last row, and the queued No to the exit question keeps the view open with
        // that row still selected.
        click("AdvGlowButtonActivityRecordAccept");
        QVERIFY(messages().value(0).endsWith("You have recorded the last exercise in the daily \nexercise sequence for "
                                             "STRENGTH WEEK: DAY 1 - MONDAY.\n\nDo you wish to exit this recording "
                                             "session now?"));
        QCOMPARE(currentView(), QString("Recording"));
        QCOMPARE(list->currentItem(), list->topLevelItem(2));
        // One history record per accepted exercise: three so far.
        store::Statement st = db().prepare("SELECT COUNT(*) FROM UserActivityTracking");
        st.step();
        QCOMPARE(st.integer(0), std::int64_t(3));

        // Undo removes only the most recent record and then hides itself, so one undo is possible
        // per save.
        click("AdvGlowButtonActivityRecordDelete");
        QCOMPARE(messages(), QStringList{"Last entry removed from \nexercise history records."});
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonActivityRecordDelete")->isVisible());
        store::Statement left = db().prepare("SELECT Activity FROM UserActivityTracking ORDER BY RecNo");
        QStringList recorded;
        while (left.step()) recorded << QString::fromStdString(left.text(0));
        // The records left, in record-number order, are the first two exercises of the day.
        QCOMPARE(recorded, rows(list).mid(0, 2));
        shot("recording_after_undo");

        // Saved again; choosing another day then forgets the undo.
        MessageBox::queueAnswer(false);
        click("AdvGlowButtonActivityRecordAccept");
        // The save's messages are read only to empty the record; the queued No again answers the
        // exit question.
        messages();
        QVERIFY(child<QPushButton>(form(), "AdvGlowButtonActivityRecordDelete")->isVisible());
        auto* day = child<QComboBox>(form(), "ComboBoxDayRecord");
        // Index 1 is Tuesday, which has no exercises, so the list is empty, Accept is off and the
        // undo is dropped.
        day->setCurrentIndex(1);
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonActivityRecordDelete")->isVisible());
        QVERIFY(child<QLabel>(form(), "LabelRecordDayEmpty")->isVisible());
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonActivityRecordAccept")->isEnabled());

        // The same exercise on the same date: asked first; then Yes to leaving closes the view.
        day->setCurrentIndex(0);
        // Row 2 was already recorded for this date, so saving it again asks first.
        list->setCurrentItem(list->topLevelItem(2));
        // Two answers are queued in order: Yes to recording the same exercise again, then Yes to
        // leaving the session.
        MessageBox::queueAnswer(true);
        MessageBox::queueAnswer(true);
        click("AdvGlowButtonActivityRecordAccept");
        const QStringList asked = messages();
        QCOMPARE(asked.value(0), QString::fromUtf8(exercise::kDuplicateQuestion));
        QCOMPARE(asked.size(), 2);
        QCOMPARE(currentView(), QString("ExerciseOptions"));
        st = db().prepare("SELECT COUNT(*) FROM UserActivityTracking");
        st.step();
        // The count is 3 saved − 1 undone + 1 saved again + 1 duplicate = 4.
        QCOMPARE(st.integer(0), std::int64_t(4));
    }

    void plannerControls() {
        click("AdvGlowButtonExercisePlanner");
        click("AdvGlowButtonSelectActivityPlan");
        auto* openList = child<QListWidget>(form(), "ListBoxOpenActivityPlan");
        // Now that a program exists, the open panel lists it and the empty note is gone.
        QVERIFY(!child<QLabel>(form(), "LabelOpenEmpty")->isVisible());
        openList->setCurrentRow(0);
        click("AdvGlowButtonSelectActivityPlanAccept");
        QCOMPARE(currentView(), QString("Planner"));
        auto* list = child<QTreeWidget>(form(), "DBGridUserActivity");
        const QStringList before = rows(list);
        QCOMPARE(before.size(), 3);

        // Moving the first down and up again restores the order.
        list->setCurrentItem(list->topLevelItem(0));
        // The first row cannot move up; moving it down swaps it with the second row and keeps it
        // selected.
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonMoveUp")->isEnabled());
        click("AdvGlowButtonMoveDown");
        QCOMPARE(rows(list), (QStringList{before[1], before[0], before[2]}));
        shot("planner_moved");
        QCOMPARE(list->currentItem()->text(0), before[0]);
        click("AdvGlowButtonMoveUp");
        QCOMPARE(rows(list), before);
        QCOMPARE(list->currentItem(), list->topLevelItem(0));

        // The start date: the user's date comes back after "No Start Date" is set and cleared.
        auto* noDate = child<QCheckBox>(form(), "CheckBoxIgnoreStartDate");
        auto* picker = child<QDateEdit>(form(), "DateTimePickerWeekStartDate");
        // click() toggles the check box, starting from the checked state left at creation, so this
        // turns "No Start Date" off and the picker on.
        noDate->click();
        QVERIFY(!noDate->isChecked());
        QVERIFY(picker->isEnabled());
        picker->setDate(QDate(2011, 10, 3));
        // Checking it again turns the picker off and shows today, 05 Sep 2011; unchecking brings
        // back the user's 3 Oct.
        noDate->click();
        QVERIFY(!picker->isEnabled());
        QCOMPARE(picker->date(), QDate(2011, 9, 5));
        noDate->click();
        QCOMPARE(picker->date(), QDate(2011, 10, 3));
        // The saved start date is in use and holds the day number of 3 Oct 2011, compared as a
        // double.
        auto start = exercise::readStartDate(db(), "Strength Week");
        QVERIFY(start && start->inUse);
        QCOMPARE(start->day, double(base::dayNumber({2011, 10, 3})));

        // Enter walks the boxes of the exercise's type, in order, to Accept.
        list->setCurrentItem(list->topLevelItem(1));
        // Row 1 is the weight exercise, so Enter moves from the activity box to intensity and then
        // straight to the first sets box, skipping the boxes that weight training does not use.
        click("AdvGlowButtonEditActivity");
        auto* activity = child<QLineEdit>(form(), "EditActivity");
        activity->setFocus();
        QTest::keyClick(activity, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(form(), "ComboBoxIntensity"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(form(), "EditSetsMin"));
        auto* weight = child<QLineEdit>(form(), "EditWeight");
        weight->setFocus();
        // Enter in the last box of this type moves the focus to Accept.
        QTest::keyClick(weight, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(form(), "AdvGlowButtonAcceptExercise"));

        // The instructions' own menu.
        auto* memo = child<QPlainTextEdit>(form(), "MemoInstructions");
        QStringList menuTexts;
        // The zero timer runs when events are next handled, which lets it find the menu opened by
        // the signal, read its actions and close it, so the test does not wait on an open menu.
        QTimer::singleShot(0, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions()) menuTexts << a->text();
                menu->close();
            }
        });
        emit memo->customContextMenuRequested(QPoint(5, 5));
        // The ampersands mark each action's shortcut letter and are part of the texts.
        QCOMPARE(menuTexts, (QStringList{"Cu&t", "&Copy", "&Paste"}));

        // The reference site opens as a web page.
        UrlCatcher catcher;
        // While the handler is set, https links go to the catcher's open slot instead of a
        // browser; it is removed straight after the click.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        child<QToolButton>(form(), "ImageExerciseWeb")->click();
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened[0].scheme(), QString("https"));
        QCOMPARE(messages(), QStringList{});
        click("AdvGlowButtonCloseExercise");
        // Closing the edit panel turns the list back on.
        QVERIFY(list->isEnabled());

        // Delete one: No keeps it, Yes removes it; Delete All empties the day.
        MessageBox::queueAnswer(false);
        // The queued No keeps the exercise; the list is unchanged.
        click("AdvGlowButtonUserActivityDelete");
        QCOMPARE(messages(), QStringList{"The currently selected exercise will be removed from\nthe list for STRENGTH "
                                         "WEEK: DAY 1 - MONDAY.\n\nAre you sure you want to do this?"});
        QCOMPARE(rows(list), before);
        MessageBox::queueAnswer(true);
        // With Yes the selected exercise, row 1, is removed, leaving the first and third.
        click("AdvGlowButtonUserActivityDelete");
        QCOMPARE(rows(list), (QStringList{before[0], before[2]}));
        messages();
        // Index 2 is Wednesday, which still holds the three entries copied from Monday before the
        // delete.
        child<QComboBox>(form(), "ComboBoxDay")->setCurrentIndex(2);
        QCOMPARE(rows(list), before);
        MessageBox::queueAnswer(true);
        // Yes to Delete All empties the day, so the empty note shows and Edit is off again.
        click("AdvGlowButtonUserActivityClearAll");
        messages();
        QVERIFY(rows(list).isEmpty());
        QVERIFY(child<QLabel>(form(), "LabelDayEmpty")->isVisible());
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonEditActivity")->isEnabled());
        click("AdvGlowButtonClosePlanner");
    }

    void programPanels() {
        click("AdvGlowButtonExercisePlanner");
        // Copy the whole program.
        click("AdvGlowButtonCopyActivityPlan");
        auto* copyList = child<QListWidget>(form(), "ListBoxCopyActivityPlan");
        // Accept stays off until a program is picked from the list.
        QVERIFY(!child<QPushButton>(form(), "AdvGlowButtonCopyActivityPlanAccept")->isEnabled());
        copyList->setCurrentRow(0);
        type("EditCopyActivityPlan", "Strength Week B");
        shot("copy_program");
        MessageBox::queueAnswer(false);
        click("AdvGlowButtonCopyActivityPlanAccept");
        QCOMPARE(messages(), QStringList{"Exercise Program STRENGTH WEEK\nsuccessfully copied to STRENGTH WEEK B.\n\nDo "
                                         "you wish to copy another Exercise Program?"});
        // The copy's Monday has two entries, because one was deleted from Strength Week in
        // plannerControls.
        QCOMPARE(exercise::loadDay(db(), "Strength Week B", "Day 1 - Monday").size(), std::size_t(2));

        // Rename: its own name is refused; Yes reopens the panel with a fresh list.
        click("AdvGlowButtonRenameActivityPlan");
        auto* renameList = child<QListWidget>(form(), "ListBoxRenameActivityPlan");
        // The rename list holds Strength Week and Strength Week B; row 1 is the copy.
        QCOMPARE(renameList->count(), 2);
        renameList->setCurrentRow(1);
        shot("rename_panel");
        type("EditRenameActivityPlan", "Strength Week B");
        // Renaming a program to the name it already has is refused with the duplicate-name
        // warning, and the box is cleared.
        click("AdvGlowButtonRenameActivityPlanAccept");
        QCOMPARE(messages(), QStringList{QString::fromStdString(exercise::duplicateNameWarning("Strength Week B"))});
        QVERIFY(child<QLineEdit>(form(), "EditRenameActivityPlan")->text().isEmpty());
        type("EditRenameActivityPlan", "Power Week");
        MessageBox::queueAnswer(true);
        // Yes answers the "rename another?" question, which reopens the rename panel with the list
        // read again.
        click("AdvGlowButtonRenameActivityPlanAccept");
        messages();
        QCOMPARE(label("LabelProgramOptionsTitle"), QString("Rename Exercise Program"));
        QStringList names;
        for (int i = 0; i < renameList->count(); ++i) names << renameList->item(i)->text();
        QCOMPARE(names, (QStringList{"Power Week", "Strength Week"}));
        click("AdvGlowButtonCloseRename");

        // Delete: the history recorded under the program stays.
        click("AdvGlowButtonDeleteActivityPlan");
        auto* deleteList = child<QListWidget>(form(), "ListBoxDeleteActivityPlan");
        // After the rename, row 1 is Strength Week.
        deleteList->setCurrentRow(1);
        // Yes confirms the delete; No then answers "delete another?", going back to the program
        // options.
        MessageBox::queueAnswer(true);
        MessageBox::queueAnswer(false);
        click("AdvGlowButtonDeleteActivityPlanAccept");
        // The second recorded message is the success text; the first is the confirmation question.
        QCOMPARE(messages().value(1), QString("Exercise Program STRENGTH WEEK\nsuccessfully deleted. \n\nDo you wish to "
                                              "delete another Exercise Program?"));
        QCOMPARE(label("LabelProgramOptionsTitle"), QString("Exercise Program Options"));
        // History records name the program in WeekNo, and all four made in recordTheDayAndUndo are
        // still there after the program is deleted.
        store::Statement st = db().prepare("SELECT COUNT(*) FROM UserActivityTracking WHERE WeekNo = 'Strength Week'");
        st.step();
        QCOMPARE(st.integer(0), std::int64_t(4));
        click("AdvGlowButtonCloseProgramOptions");
    }
};

// Creates the application object, runs the slots in declaration order and exits with the test
// result.
QTEST_MAIN(FormExerciseTest)
#include "form_exercise_test.moc"
