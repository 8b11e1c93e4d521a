// The history screen's imports: the file picked from the Downloads folder, the preview dialog
// with what the file carries and what it refuses, the import with its progress, the dialog's
// cancel, and the removal of the last import from the introduction.

#include "gui/common/MessageBox.h"
#include "gui/history/ImportDialog.h"
#include "support/FileText.h"
#include "support/HistoryScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace kestrova;
using gui::MessageBox;
using test::press;
using test::screenshot;

namespace {

// Returns the first visible top-level import dialog, or null when none is open yet; a null result
// leaves `reached` false, so the test's QVERIFY(reached) fails instead of running the step.
gui::HistoryImportDialog* openImportDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<gui::HistoryImportDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// Runs `step` on the import dialog once it is open and has read the file (it is modal: the
// press that opens it returns only when it closes).
void onImportDialog(const std::function<void(gui::HistoryImportDialog*)>& step, bool* reached) {
    // A zero-delay timer runs only once the event loop turns; the press that opens the modal
    // dialog runs the dialog's own loop, so the lambda fires while the dialog is shown. The
    // std::function is copied into the lambda because the caller's argument is a temporary.
    QTimer::singleShot(0, [step, reached] {
        auto* d = openImportDialog();
        if (!d) return;
        *reached = true;
        // The dialog reads the file in the background. On a timeout the macro returns from the
        // lambda, so `step` never runs and the failure is recorded.
        QTRY_VERIFY_WITH_TIMEOUT(!d->busy(), 30000);
        step(d);
    });
}

// Returns the dialog's preview text; the tests check substrings of it, not the whole text.
QString previewOf(QWidget* dialog) { return dialog->findChild<QPlainTextEdit*>("MemoImportPreview")->toPlainText(); }

} // namespace

// Each slot drives the history form through its buttons, answers the dialogs from timer callbacks
// and then checks the message-box texts recorded by MessageBox's test mode.
class HistoryImportScreensTest : public test::HistoryScreenTest {
    Q_OBJECT

    QString picked_;
    // Holds the folder the form asked the picker to start in, so the Downloads default can be
    // checked after the dialog closes.
    QString startFolder_;

    // Replaces the form's file dialog with a lambda that records the start folder and returns
    // picked_. Because it reads picked_ on each call, a later pickThis changes the file without
    // installing a new picker; the first argument is ignored.
    void pickThis(const QString& file) {
        picked_ = file;
        form_->setFilePicker([this](const QString&, const QString& folder) {
            startFolder_ = folder;
            return picked_;
        });
    }

private slots:
    // Runs once before all cases: logs in with an unchanged profile and creates the settings
    // folder under the test directory that state_ points at.
    void initTestCase() {
        QVERIFY(logInWithHistory([](users::UserProfile&) {}));
        state_.settingsFolder = dir_.path() / "settings";
        std::filesystem::create_directories(state_.settingsFolder);
    }
    void init() {
        QVERIFY(startCase());
        // In test mode boxes do not block: their texts are collected in shownTexts() and their
        // answers come from queueAnswer().
        MessageBox::setTestMode(true);
    }
    void cleanup() { endCase(); }

    void importPreviewThenUndo() {
        auto* undo = form_->findChild<QPushButton*>("AdvGlowButtonImportUndo");
        // Before any import the undo button is hidden; later checks rely on it becoming visible.
        QVERIFY(undo && !undo->isVisible());
        screenshot(form_.get(), "history_intro_imports");

        const auto file = dir_ / "Nutrition-Summary.csv";
        test::put(file, "\xEF\xBB\xBF" "Date,Meal,Calories,Fat (g),Saturated Fat,Polyunsaturated Fat,Monounsaturated Fat,"
                        "Trans Fat,Cholesterol,Sodium (mg),Potassium,Carbohydrates (g),Fiber,Sugar,Protein (g),"
                        "Vitamin A,Vitamin C,Calcium,Iron,Note\r\n"
                        "2011-10-01,Breakfast,450,12.5,3,2,5,0,210,480,300,60,8,12,20,10,15,20,8,\"eggs, toast\"\r\n"
                        "2011-10-01,Dinner,700,25,9,4,10,0.5,95,900,800,70,6,9,45,5,30,10,15,\r\n"
                        "2011-10-02,Snacks,150,,,,,,,,,20,,,3,,,,,\r\n"
                        "2011-10-32,Lunch,1,,,,,,,,,,,,,,,,,\r\n");
        pickThis(QString::fromStdString(file.string()));
        bool reached = false;
        QString preview;
        // The step is queued before the press because the press does not return until the dialog
        // closes.
        onImportDialog([&](gui::HistoryImportDialog* d) {
            preview = previewOf(d);
            screenshot(d, "history_import_preview");
            // Run starts the import and closes the dialog, which lets the press below return.
            QVERIFY(press(d, "AdvGlowButtonImportRun"));
        }, &reached);
        QVERIFY(press(form_.get(), "AdvGlowButtonImportIntake"));
        QVERIFY(reached);
        // The picker is expected to start in Downloads, or in the home folder when that folder
        // does not exist.
        QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        if (!QDir(downloads).exists()) downloads = QDir::homePath();
        QCOMPARE(startFolder_, downloads);
        QVERIFY2(preview.contains("Format: MyFitnessPal Nutrition Summary (intake history)"), qPrintable(preview));
        // 4 data rows read, minus the one refused, leaves 3 to import.
        QVERIFY2(preview.contains("Rows: 4 read, 3 to import, 1 refused"), qPrintable(preview));
        QVERIFY2(preview.contains("Refused: line 5: the date \"2011-10-32\" is not a date"), qPrintable(preview));
        QVERIFY(MessageBox::shownTexts().contains("3 intake items imported from Nutrition-Summary.csv."));
        QVERIFY(undo->isVisible());
        // The date named here is not a row date (those are 1 and 2 Oct). It matches the date in
        // the removal question further down.
        QCOMPARE(undo->text(), QString("Remove the import of 03 Oct 2011 (3 items)"));
        screenshot(form_.get(), "history_intro_after_import");

        // The average of a period with these items says that their vitamins and minerals are unknown.
        QVERIFY(press(form_.get(), "AdvGlowButtonIntakeTracking"));
        // This period covers both row dates, so "2 days" counts 1 Oct and 2 Oct.
        pickPeriod(QDate(2011, 9, 30), QDate(2011, 10, 2));
        QVERIFY(press(form_.get(), "AdvGlowButtonIntake3"));
        QVERIFY(press(form_.get(), "AdvGlowButtonAverageNutrients"));
        QCOMPARE(test::textOf(form_.get(), "LabelAverageUnmeasured"),
                 QString("2 days include imported items without vitamins and minerals"));
        QVERIFY(test::shownOn(form_.get(), "LabelAverageUnmeasured"));
        screenshot(form_.get(), "history_average_with_imported_items");
        QVERIFY(press(form_.get(), "AdvGlowButtonCloseAverageIntake"));
        QVERIFY(press(form_.get(), "AdvGlowButtonCloseSelectInfo"));

        // The same file again: every row is there; the import is offered only when asked to
        // import them again.
        reached = false;
        // A second pass over the same file: all 3 rows are already stored. With duplicates skipped
        // by default nothing is left to import, so Run starts disabled.
        onImportDialog([&](gui::HistoryImportDialog* d) {
            auto* run = d->findChild<QPushButton*>("AdvGlowButtonImportRun");
            auto* skip = d->findChild<QCheckBox*>("CheckBoxSkipDuplicates");
            QVERIFY(skip->isVisible() && skip->isChecked());
            QVERIFY(!run->isEnabled());
            screenshot(d, "history_import_duplicates");
            skip->setChecked(false);
            // Unchecking the box makes the dialog read the file again, so it must finish before
            // Run is checked.
            QTRY_VERIFY_WITH_TIMEOUT(!d->busy(), 30000);
            QVERIFY(run->isEnabled());
            QVERIFY(previewOf(d).contains("3 already in the history (imported again)"));
            // Cancel imports nothing, so the undo label below still names the first import.
            QVERIFY(press(d, "AdvGlowButtonImportCancel"));
        }, &reached);
        QVERIFY(press(form_.get(), "AdvGlowButtonImportIntake"));
        QVERIFY(reached);
        QCOMPARE(undo->text(), QString("Remove the import of 03 Oct 2011 (3 items)"));

        // Clearing first makes index 0 the confirmation question and index 1 the result.
        MessageBox::clearShown();
        // Queues a "yes" for the confirmation that the undo press shows.
        MessageBox::queueAnswer(true);
        QVERIFY(press(form_.get(), "AdvGlowButtonImportUndo"));
        QCOMPARE(MessageBox::shownTexts().value(0),
                 QString("Remove the 3 items imported from Nutrition-Summary.csv on 03 Oct 2011?\n\nDo you wish to continue?"));
        QCOMPARE(MessageBox::shownTexts().value(1), QString("3 imported items removed from your history."));
        QVERIFY(!undo->isVisible());
    }

    void aFileOfTheOtherKindOrWithNothingToImportCannotBeImported() {
        const auto file = dir_ / "Measurement-Summary.csv";
        // LF endings and a single weight row. The columns mark it as body state history, so the
        // intake import must refuse it.
        test::put(file, "Date,Weight\n2011-10-01,180.4\n");
        pickThis(QString::fromStdString(file.string()));
        bool reached = false;
        onImportDialog([&](gui::HistoryImportDialog* d) {
            QVERIFY(!d->findChild<QPushButton*>("AdvGlowButtonImportRun")->isEnabled());
            QVERIFY2(previewOf(d).contains("holds body state history, not intake history"), qPrintable(previewOf(d)));
            screenshot(d, "history_import_wrong_kind");
            // Closing with reject imports nothing and lets the press return.
            d->reject();
        }, &reached);
        QVERIFY(press(form_.get(), "AdvGlowButtonImportIntake"));
        QVERIFY(reached);

        reached = false;
        // The same file through the body state import: the preview states the weight unit, and Run
        // imports its one row.
        onImportDialog([&](gui::HistoryImportDialog* d) {
            QVERIFY2(previewOf(d).contains("Weights are read in pounds"), qPrintable(previewOf(d)));
            QVERIFY(press(d, "AdvGlowButtonImportRun"));
        }, &reached);
        MessageBox::clearShown();
        QVERIFY(press(form_.get(), "AdvGlowButtonImportBodyState"));
        QVERIFY(reached);
        QVERIFY(MessageBox::shownTexts().contains("1 body state record imported from Measurement-Summary.csv."));
        // Answers yes to removing the body state import, so the history is left without it.
        MessageBox::queueAnswer(true);
        QVERIFY(press(form_.get(), "AdvGlowButtonImportUndo"));
    }

    void anyOtherFileIsReadThroughTheColumnsChosenAndRemembered() {
        const auto file = dir_ / "Food-Log.csv";
        // Semicolon-separated, with comma decimals, day-first dates with an optional time, and
        // energy in kJ. No header matches a known format, so the dialog opens on its mapping page.
        test::put(file, "When;What;How much;Energy (kJ);Eiweiss;Mood\n"
                        "31.10.2011 08:00;Porridge;250 g;1260;10,5;fine\n"
                        "31.10.2011;Bread;1 slice;336;3;\n"
                        "32.10.2011;Broken;;1;;\n");
        pickThis(QString::fromStdString(file.string()));
        const auto combo = [](QWidget* d, const char* name) { return d->findChild<QComboBox*>(name); };
        // Picks the entry whose data is the column index. findData gives -1 when no entry matches,
        // and index -1 clears the box.
        const auto choose = [&](QWidget* d, const char* name, int data) {
            QComboBox* box = combo(d, name);
            QVERIFY2(box, name);
            box->setCurrentIndex(box->findData(data));
        };
        bool reached = false;
        QString preview;
        onImportDialog([&](gui::HistoryImportDialog* d) {
            QVERIFY(test::shownOn(d, "PageImportMapping"));
            auto* next = d->findChild<QPushButton*>("AdvGlowButtonImportNext");
            auto* sample = d->findChild<QTableWidget*>("TableImportSample");
            // Suggested from the names: the energy in kJ; "When" names no date the program knows.
            QCOMPARE(combo(d, "ComboBoxMapEnergy")->currentData().toInt(), 3);
            QCOMPARE(combo(d, "ComboBoxImportEnergyUnit")->currentText(), QString("kJ"));
            // Data -1 means no column is mapped, which keeps Next disabled until a date column is
            // chosen.
            QCOMPARE(combo(d, "ComboBoxMapDate")->currentData().toInt(), -1);
            QVERIFY(!next->isEnabled());
            QCOMPARE(test::textOf(d, "LabelImportMappingProblem"), QString("Choose the column that holds the date."));

            choose(d, "ComboBoxMapDate", 0);
            choose(d, "ComboBoxMapDescription", 1);
            choose(d, "ComboBoxMapPortion", 2);
            choose(d, "ComboBoxMapProt_g", 4);
            // Without day-first order, "31.10.2011" would not read as 31 Oct.
            combo(d, "ComboBoxImportDateOrder")->setCurrentIndex(2);   // day first
            QVERIFY(next->isEnabled());
            // The first rows as they will be stored: energy in kcal, the refused row with its reason.
            QCOMPARE(sample->rowCount(), 3);
            QStringList heads;
            for (int c = 0; c < sample->columnCount(); ++c) heads << sample->horizontalHeaderItem(c)->text();
            QCOMPARE(heads, QStringList({"Line", "Date", "Description", "Portion", "Energy (kcal)", "Protein (g)", "As stored"}));
            QCOMPARE(sample->item(0, 1)->text(), QString("31 Oct 2011"));
            // The 1260 kJ in the file shows as 300 kcal.
            QCOMPARE(sample->item(0, 4)->text(), QString("300"));
            // The comma decimal "10,5" is stored as 10.5.
            QCOMPARE(sample->item(0, 5)->text(), QString("10.5"));
            QCOMPARE(sample->item(0, 6)->text(), QString("Imported"));
            // Row 2 is the "32.10.2011" line, shown with its refusal reason instead of "Imported".
            QCOMPARE(sample->item(2, 6)->text(), QString("Refused: the date \"32.10.2011\" is not a date"));
            screenshot(d, "history_import_mapping");

            // Next moves to the preview page and reads the file again through the chosen columns.
            QVERIFY(press(d, "AdvGlowButtonImportNext"));
            QTRY_VERIFY_WITH_TIMEOUT(!d->busy(), 30000);
            preview = previewOf(d);
            QVERIFY(test::shownOn(d, "AdvGlowButtonImportBack"));
            screenshot(d, "history_import_mapped_preview");
            QVERIFY(press(d, "AdvGlowButtonImportRun"));
        }, &reached);
        MessageBox::clearShown();
        QVERIFY(press(form_.get(), "AdvGlowButtonImportIntake"));
        QVERIFY(reached);
        QVERIFY2(preview.contains("Format: intake file read through the columns chosen for it (intake history)"),
                 qPrintable(preview));
        // 3 data rows, minus the one with day 32, leaves 2 to import.
        QVERIFY2(preview.contains("Rows: 3 read, 2 to import, 1 refused"), qPrintable(preview));
        QVERIFY(MessageBox::shownTexts().contains("2 intake items imported from Food-Log.csv."));

        // The next export of that program: its columns remembered, straight to the preview,
        // and the columns can still be changed.
        reached = false;
        // A file with the same columns opens straight on the preview, using the mapping kept from
        // the last import. Its 2 rows are now duplicates and are skipped.
        onImportDialog([&](gui::HistoryImportDialog* d) {
            QVERIFY(test::shownOn(d, "PageImportPreview"));
            QVERIFY2(previewOf(d).contains("2 already in the history (skipped)"), qPrintable(previewOf(d)));
            QVERIFY(press(d, "AdvGlowButtonImportBack"));
            QVERIFY(test::shownOn(d, "PageImportMapping"));
            // Back shows the remembered choices: date column 0, protein column 4, and day-first
            // order.
            QCOMPARE(combo(d, "ComboBoxMapDate")->currentData().toInt(), 0);
            QCOMPARE(combo(d, "ComboBoxMapProt_g")->currentData().toInt(), 4);
            QCOMPARE(combo(d, "ComboBoxImportDateOrder")->currentIndex(), 2);
            QVERIFY(press(d, "AdvGlowButtonImportCancel"));
        }, &reached);
        QVERIFY(press(form_.get(), "AdvGlowButtonImportIntake"));
        QVERIFY(reached);
        // Removes the 2 imported items so they do not stay in the history.
        MessageBox::queueAnswer(true);
        QVERIFY(press(form_.get(), "AdvGlowButtonImportUndo"));
    }

    void aLongReadingShowsItsProgressAndCancelStopsIt() {
        const auto file = dir_ / "Long.csv";
        std::string text = "Date,Food Name,Calories\n";
        // 400,000 rows make reading slow enough to watch; the item names repeat every 1000 rows.
        for (int i = 0; i < 400000; ++i) text += "2011-10-01,Item " + std::to_string(i % 1000) + ",10\n";
        test::put(file, text);
        pickThis(QString::fromStdString(file.string()));
        bool reached = false;
        // This does not use onImportDialog, because that waits until the dialog stops being busy.
        // Here the checks must run while the file is still being read.
        QTimer::singleShot(0, [&] {
            auto* d = openImportDialog();
            if (!d) return;
            reached = true;
            // The window answers while the file is read: this runs, and the bar moves.
            QVERIFY(d->busy());
            auto* bar = d->findChild<QProgressBar*>("ProgressBarImport");
            QVERIFY(bar->isVisible());
            QVERIFY(!d->findChild<QPushButton*>("AdvGlowButtonImportRun")->isEnabled());
            // Waits until the reader reports progress, proving the bar moves during the read.
            QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 30000);
            screenshot(d, "history_import_reading");
            QVERIFY(press(d, "AdvGlowButtonImportCancel"));
            // After cancel the dialog closes once reading stops, and its plan is marked as
            // cancelled.
            QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), 30000);
            QVERIFY(d->plan().cancelled);
        });
        QVERIFY(press(form_.get(), "AdvGlowButtonImportIntake"));
        QVERIFY(reached);
        // A cancelled read imports nothing, so the undo button stays hidden.
        QVERIFY(!form_->findChild<QPushButton*>("AdvGlowButtonImportUndo")->isVisible());
    }
};

QTEST_MAIN(HistoryImportScreensTest)
#include "history_import_screens_test.moc"
