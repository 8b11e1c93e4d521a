// "Copy to Date..." on the detailed intake history, on a generated year of history: a whole
// day copied to today (the date picker starts there) and shown, picked items copied into the
// period, and a cancelled dialog or a No that copies nothing.

#include "base/Dates.h"
#include "gui/common/MessageBox.h"
#include "history/IntakeHistory.h"
#include "support/HistoryScreen.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace kestrova;
using gui::MessageBox;
using test::child;
using test::pickRow;
using test::rowCount;
using test::rowText;
using test::textOf;

namespace {

// Answers the next "Copy to Date" dialog with `answer` once it is shown.
void answerCopyDialog(const std::function<void(QDialog*)>& answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != "FormCopyToDate") {
            QFAIL("no Copy to Date dialog");
            return;
        }
        answer(dialog);
        // A check that failed above returned early: the dialog must not wait for ever.
        if (dialog->isVisible()) dialog->reject();
    });
}

std::vector<std::string> descriptionsOn(store::Database& db, int day) {
    std::vector<std::string> out;
    for (const auto& item : history::intakeItemsOn(db, day)) out.push_back(item.description);
    return out;
}

} // namespace

class HistoryIntakeCopyTest : public test::HistoryScreenTest {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(logInWithHistory([](users::UserProfile&) {})); }
    void init() { QVERIFY(startCase()); }
    void cleanup() { endCase(); }

    void aDayAndPickedItemsAreCopiedAndShown() {
        store::Database& db = session::userDatabase(*state_.user);
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeTracking"));
        pickLastMonth();
        QVERIFY(click(form_.get(), "AdvGlowButtonIntake1"));
        auto* dates = child<QListView>(form_.get(), "ListIntakeDates");
        auto* items = child<QListView>(form_.get(), "ListIntakeItems");
        pickRow(dates, 4);
        const int fifth = base::dayNumber({2011, 9, 5});
        const int today = base::dayNumber({2011, 10, 3});
        const auto eaten = descriptionsOn(db, fifth);
        QVERIFY(eaten.size() >= 3);
        QVERIFY(descriptionsOn(db, today).empty());
        const QString count = QString::number(eaten.size());

        // The whole day (the choice with one item picked) to the date the picker starts at.
        answerCopyDialog([&](QDialog* d) {
            QCOMPARE(child<QDateEdit>(d, "DateTimePickerCopyTo")->date(), QDate(2011, 10, 3));
            QVERIFY(child<QRadioButton>(d, "RadioButtonCopyDay")->isChecked());
            QCOMPARE(child<QRadioButton>(d, "RadioButtonCopyDay")->text(),
                     "All " + count + " food items of Mon, 05 Sep 2011");
            QCOMPARE(child<QRadioButton>(d, "RadioButtonCopySelected")->text(), QString("The selected food item"));
            test::screenshot(d, "history_copy_to_date");
            QStringList cut = test::layoutFaults(d);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
            child<QPushButton>(d, "AdvGlowButtonCopyAccept")->click();
        });
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeCopy"));
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList({count + " intake items will be copied to Mon, 03 Oct 2011.",
                              count + " intake items were copied to Mon, 03 Oct 2011."}));
        QCOMPARE(descriptionsOn(db, today), eaten);
        QCOMPARE(descriptionsOn(db, fifth), eaten);
        // The list now reaches the copies' day and shows it.
        QCOMPARE(textOf(form_.get(), "LabelIntakeItems"), QString("Food Items Consumed on 03 Oct 2011"));
        QCOMPARE(rowText(dates, test::currentRow(dates)), QString("03 Oct 2011"));
        QCOMPARE(rowCount(items), static_cast<int>(eaten.size()));
        QCOMPARE(textOf(form_.get(), "EditCalendarDaysIntakeList"), QString("33"));

        // Two picked items into a day of the period, which already has items of its own.
        MessageBox::clearShown();
        pickRow(dates, 0);
        const int first = base::dayNumber({2011, 9, 1});
        const auto before = descriptionsOn(db, first);
        pickRow(dates, 4);
        items->selectionModel()->select(items->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
        items->selectionModel()->select(items->model()->index(2, 0), QItemSelectionModel::Select);
        answerCopyDialog([&](QDialog* d) {
            QVERIFY(child<QRadioButton>(d, "RadioButtonCopySelected")->isChecked());
            QCOMPARE(child<QRadioButton>(d, "RadioButtonCopySelected")->text(), QString("The 2 selected food items"));
            child<QDateEdit>(d, "DateTimePickerCopyTo")->setDate(QDate(2011, 9, 1));
            child<QPushButton>(d, "AdvGlowButtonCopyAccept")->click();
        });
        MessageBox::queueAnswer(true);
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeCopy"));
        QCOMPARE(MessageBox::shownTexts().value(0), QString("2 intake items will be copied to Thu, 01 Sep 2011."));
        auto expected = before;
        expected.push_back(eaten[0]);
        expected.push_back(eaten[2]);
        QCOMPARE(descriptionsOn(db, first), expected);
        QCOMPARE(rowText(dates, test::currentRow(dates)), QString("01 Sep 2011"));

        // Cancelled, or answered No: nothing more.
        answerCopyDialog([](QDialog* d) { child<QPushButton>(d, "AdvGlowButtonCopyCancel")->click(); });
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeCopy"));
        answerCopyDialog([](QDialog* d) { child<QPushButton>(d, "AdvGlowButtonCopyAccept")->click(); });
        MessageBox::queueAnswer(false);
        QVERIFY(click(form_.get(), "AdvGlowButtonIntakeCopy"));
        QCOMPARE(descriptionsOn(db, first), expected);
        QCOMPARE(descriptionsOn(db, today).size(), eaten.size());
        test::screenshot(form_.get(), "history_intake_list_after_copy");
    }
};

QTEST_MAIN(HistoryIntakeCopyTest)
#include "history_intake_copy_test.moc"
