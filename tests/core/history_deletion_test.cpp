// Deleting history: the eleven operations on a real user file, each checked afterwards with the
// sqlcipher shell; the confirmations, done and failure texts; a No and a failure leave the file
// as it was; an item deletion keeps the date while it has items.

#include "base/Dates.h"
#include "history/Deletion.h"
#include "history/IntakeHistory.h"
#include "history/Periods.h"
#include "session/AppState.h"
#include "store/Database.h"
#include "support/UserFileTests.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/SqlShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace kestrova;
using history::DeleteKind;
using history::DeleteOutcome;
using history::DeleteRequest;
using history::DeleteScope;
using test::ScriptedMessages;

namespace {

// Converts a calendar date to the integer day number that the fixture stores in LoginDate and that
// the shell prints back, so expected outputs can be built from these values.
int day(int y, int m, int d) { return base::dayNumber({y, m, d}); }
const int kMar1 = day(2011, 3, 1), kMar5 = day(2011, 3, 5), kMar9 = day(2011, 3, 9), kMar12 = day(2011, 3, 12);

// What the sqlcipher shell reads from a user file.
std::string shell(const test::TempDir& dir, const std::filesystem::path& file, const std::string& sql) {
    // Reads the file through the sqlcipher shell, given only the file path and not the open
    // connection, so each check sees what was actually written to the user file.
    return test::sqlShell(dir.path(), file, sql);
}

// Any kind other than Intake or Exercise, BodyState included, maps to the weight table.
const char* table(DeleteKind kind) {
    return kind == DeleteKind::Intake     ? "UserIntakeTracking"
           : kind == DeleteKind::Exercise ? "UserActivityTracking"
                                          : "UserWeightMeasureTracking";
}

// Relies on LoggedInTest for the open database `db`, the temp directory `dir` and the scripted
// `messages` that every test here reads and resets.
struct DeletionFile : test::LoggedInTest {
    std::filesystem::path file;

    void SetUp() override {
        LoggedInTest::SetUp();
        file = db->path();
        // rec is both the RecNo and the number in the item label, and it rises by one per row, so
        // rows 2 and 3 are the two 5 March entries.
        std::int64_t rec = 1;
        // Two items on 5 March; one on each other date.
        for (int d : {kMar1, kMar5, kMar5, kMar9, kMar12}) {
            const std::string what = "item " + std::to_string(rec);
            db->execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal) VALUES (?, ?, ?, 100)",
                        {rec, static_cast<std::int64_t>(d), what});
            db->execute("INSERT INTO UserActivityTracking (RecNo, LoginDate, Activity, ActivityType) VALUES (?, ?, ?, 1)",
                        {rec, static_cast<std::int64_t>(d), what});
            // On 5 March only rec 2 gets a weight row. Body state therefore has one row per date,
            // four in all, while intake and exercise have five.
            if (d != kMar5 || rec == 2)
                db->insertRow("UserWeightMeasureTracking", {"RecNo", "LoginDate", "Weight_kg"},
                              {rec, static_cast<std::int64_t>(d), 80.0 - static_cast<double>(rec)});
            ++rec;
        }
    }

    // The dates left in a table, one per row, as the shell lists them.
    std::string datesIn(DeleteKind kind) {
        // The CAST makes the shell print whole day numbers. Ordering by LoginDate then RecNo keeps
        // the two 5 March rows adjacent and in a fixed order.
        return shell(dir, file, std::string("SELECT CAST(LoginDate AS INTEGER) FROM ") + table(kind) +
                                    " ORDER BY LoginDate, RecNo;");
    }
    // Builds text matching the shell output, one number and newline per day. An empty list gives
    // "", which is what the shell prints for an empty table.
    static std::string lines(std::initializer_list<int> days) {
        std::string s;
        for (int d : days) s += std::to_string(d) + "\n";
        return s;
    }
    // Clears earlier messages so each call's count starts at zero, and scripts exactly one answer
    // for the confirmation question. The default is Yes.
    DeleteOutcome run(const DeleteRequest& r, bool yes = true) {
        messages.shown.clear();
        messages.answers = {yes};
        return history::deleteHistory(*db, r, messages);
    }
};

} // namespace

TEST_F(DeletionFile, EachOperationDeletesWhatItSaysAndNothingElse) {
    ASSERT_EQ(datesIn(DeleteKind::Intake), lines({kMar1, kMar5, kMar5, kMar9, kMar12}));
    struct Case {
        DeleteKind kind;
        DeleteScope scope;
        int day;
        std::string left;
    };
    // The three cases run one after another on the same file, so each expected remainder includes
    // the earlier deletions: 9 March goes, then everything up to 5 March, then the rest.
    for (DeleteKind kind : {DeleteKind::Intake, DeleteKind::Exercise, DeleteKind::BodyState}) {
        const bool body = kind == DeleteKind::BodyState;
        // Body state lacks the second 5 March row, so its full list has four dates.
        const std::string all = body ? lines({kMar1, kMar5, kMar9, kMar12}) : lines({kMar1, kMar5, kMar5, kMar9, kMar12});
        // For Exercise and BodyState this also proves that the previous kind's three deletions
        // left this table whole.
        ASSERT_EQ(datesIn(kind), all);
        for (const Case& c : std::vector<Case>{
                 {kind, DeleteScope::Date, kMar9, body ? lines({kMar1, kMar5, kMar12}) : lines({kMar1, kMar5, kMar5, kMar12})},
                 // Prior to the first listed date of a period from 5 March: 1 March goes too.
                 {kind, DeleteScope::Prior, kMar5, lines({kMar12})},
                 {kind, DeleteScope::All, 0, ""},
             }) {
            // The fourth field is 0 because only Item scope uses a row.
            EXPECT_EQ(run({c.kind, c.scope, c.day, 0}), DeleteOutcome::Deleted);
            EXPECT_EQ(datesIn(kind), c.left) << table(kind) << " " << static_cast<int>(c.scope);
            // Exactly two messages, the question then the done notice. Both are compared with the
            // module's own text builders, so this checks pairing, not wording. The wording is
            // pinned in DeletionTexts.
            ASSERT_EQ(messages.shown.size(), 2u);
            EXPECT_EQ(messages.shown[0].kind, ScriptedMessages::Kind::Ask);
            EXPECT_EQ(messages.shown[0].text, history::deleteConfirmation({c.kind, c.scope, c.day, 0}));
            EXPECT_EQ(messages.shown[1].kind, ScriptedMessages::Kind::Inform);
            EXPECT_EQ(messages.shown[1].text, history::deleteDone({c.kind, c.scope, c.day, 0}));
        }
        // The other kinds are untouched by this kind's deletions.
        if (kind != DeleteKind::BodyState) {
            EXPECT_EQ(datesIn(DeleteKind::BodyState), lines({kMar1, kMar5, kMar9, kMar12}));
        }
    }
}

TEST_F(DeletionFile, AnItemGoesAloneAndItsDateStaysWhileItHasItems) {
    for (DeleteKind kind : {DeleteKind::Intake, DeleteKind::Exercise}) {
        std::vector<std::int64_t> rows;
        // The item request takes the table's rowid, so it is read here instead of being assumed
        // equal to RecNo.
        store::Statement st = db->prepare(std::string("SELECT rowid FROM ") + table(kind) + " WHERE LoginDate = ? ORDER BY RecNo");
        st.bind(1, kMar5);
        while (st.step()) rows.push_back(st.integer(0));
        ASSERT_EQ(rows.size(), 2u);

        // rows[1] is the rec 3 entry. Another item still shares its date, so the outcome is
        // ItemsLeft and no done message follows the question.
        EXPECT_EQ(run({kind, DeleteScope::Item, kMar5, rows[1]}), DeleteOutcome::ItemsLeft);
        EXPECT_EQ(messages.shown.size(), 1u);   // the question only
        // Only RecNo 2 remains on 5 March, showing that exactly the chosen row went.
        EXPECT_EQ(shell(dir, file, std::string("SELECT RecNo FROM ") + table(kind) + " WHERE LoginDate = " +
                                       std::to_string(kMar5) + ";"),
                  "2\n");
        // Removing the last item of the date reports Deleted, and the done notice then speaks of
        // the whole date.
        EXPECT_EQ(run({kind, DeleteScope::Item, kMar5, rows[0]}), DeleteOutcome::Deleted);
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[1].text,
                  kind == DeleteKind::Intake
                      ? "All items for the selected date have been deleted\nfrom your intake history.\n\nThis may have "
                        "affected your history information\navailability period, and Kestrova will now make\nthe "
                        "adjustments, if necessary."
                      : "All exercises for the selected date have been deleted\nfrom your exercise history.\n\nThis may "
                        "have affected your history information\navailability period, and Kestrova will now make\nthe "
                        "adjustments, if necessary.");
        // 5 March has vanished from the table, while the other dates are unchanged.
        EXPECT_EQ(datesIn(kind), lines({kMar1, kMar9, kMar12}));
    }
}

TEST_F(DeletionFile, ANoOrAFailureLeavesTheFileAsItWas) {
    // One dump spans all three tables, so a stray deletion in any of them changes the text.
    const std::string dump = "SELECT RecNo, LoginDate FROM UserIntakeTracking; SELECT RecNo, LoginDate FROM "
                             "UserActivityTracking; SELECT RecNo, LoginDate FROM UserWeightMeasureTracking;";
    const std::string before = shell(dir, file, dump);
    for (DeleteKind kind : {DeleteKind::Intake, DeleteKind::Exercise, DeleteKind::BodyState})
        for (DeleteScope scope : {DeleteScope::Date, DeleteScope::Prior, DeleteScope::All}) {
            // Each of the nine kind and scope combinations is declined, and each must show only
            // its question.
            EXPECT_EQ(run({kind, scope, kMar12, 0}, false), DeleteOutcome::Declined);
            EXPECT_EQ(messages.shown.size(), 1u);
        }
    EXPECT_EQ(shell(dir, file, dump), before);

    // A user file that cannot be written: the failure warning, nothing deleted, no done message.
    store::Database readOnly = store::Database::open(file, store::OpenMode::ReadOnly);
    struct Case {
        DeleteKind kind;
        DeleteScope scope;
        std::string warning;
    };
    const std::string ro = "\nThe user file could be read-only - \n(Maybe copied from CD?).";
    // The expected warnings differ per case, some with a final full stop and some without. The
    // texts are pinned exactly as deleteHistory produces them.
    for (const Case& c : std::vector<Case>{{DeleteKind::Intake, DeleteScope::Item, "Could not delete the selected item." + ro},
                                           {DeleteKind::Intake, DeleteScope::Date, "Could not delete the selected item" + ro},
                                           {DeleteKind::Exercise, DeleteScope::Prior, "Could not delete the selected item" + ro},
                                           {DeleteKind::Exercise, DeleteScope::All, "Could not delete the information." + ro},
                                           {DeleteKind::BodyState, DeleteScope::Date, "Could not delete the selected item" + ro},
                                           {DeleteKind::BodyState, DeleteScope::All, "Could not delete the selected item." + ro}}) {
        messages.shown.clear();
        messages.answers = {true};
        // Every case passes 5 March and row 1, so a request that went through would have something
        // to delete.
        EXPECT_EQ(history::deleteHistory(readOnly, {c.kind, c.scope, kMar5, 1}, messages), DeleteOutcome::Failed);
        // The question is still asked before the failure, and the warning comes second, in place
        // of a done message.
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[1].kind, ScriptedMessages::Kind::Warn);
        EXPECT_EQ(messages.shown[1].text, c.warning);
    }
    // The dump is compared again after the failed attempts, proving the read-only failures wrote
    // nothing either.
    EXPECT_EQ(shell(dir, file, dump), before);
}

TEST(DeletionTexts, TheDateInTheConfirmationsAndDoneMessages) {
    // A single-digit day, which the texts must show zero-padded as "05 Sep 2011".
    const int sep5 = day(2011, 9, 5);
    EXPECT_EQ(history::deleteConfirmation({DeleteKind::Intake, DeleteScope::Date, sep5, 0}),
              "All food item entries dated 05 Sep 2011\nwill be deleted from your intake history.\n\nAre you sure you "
              "want to do this?");
    EXPECT_EQ(history::deleteConfirmation({DeleteKind::Intake, DeleteScope::Prior, sep5, 0}),
              "All recorded entries INCLUDING AND PRIOR TO 05 Sep 2011\nwill be deleted from your intake history.\n\n"
              "This will affect ALL accumulated intake history prior\nto 05 Sep 2011, INCLUDING that which\nis not "
              "displayed in the currently selected date range.\n\nAre you sure you want to do this?");
    EXPECT_EQ(history::deleteConfirmation({DeleteKind::Exercise, DeleteScope::Prior, sep5, 0}),
              "All recorded exercises INCLUDING AND PRIOR TO 05 Sep 2011\nwill be deleted from your exercise "
              "history.\n\nThis will affect ALL accumulated exercise history prior\nto 05 Sep 2011, INCLUDING that "
              "which is not\ndisplayed in the currently selected date range.\n\nAre you sure you want to do this?");
    EXPECT_EQ(history::deleteConfirmation({DeleteKind::BodyState, DeleteScope::Date, sep5, 0}),
              "The recorded entries for 05 Sep 2011\nwill be deleted from your body state history.\n\nAre you sure you "
              "want to do this?");
    EXPECT_EQ(history::deleteConfirmation({DeleteKind::BodyState, DeleteScope::All, sep5, 0}),
              "ALL accumulated body state history will be deleted,\nINCLUDING that which is not displayed in the "
              "currently\nselected date range.\n\nAre you quite sure you want to do this?");
    EXPECT_EQ(history::deleteConfirmation({DeleteKind::Exercise, DeleteScope::Item, sep5, 0}),
              "The currently selected exercise in the list\nwill be deleted from your exercise history.\n\nAre you "
              "sure you want to do this?");
    EXPECT_EQ(history::deleteDone({DeleteKind::Exercise, DeleteScope::Date, sep5, 0}),
              "All recorded exercises dated 05 Sep 2011\nhave been deleted from your exercise history.\n\nThis may "
              "have affected your history information\navailability period, and Kestrova will now make\nthe "
              "adjustments, if necessary.");
    EXPECT_EQ(history::deleteDone({DeleteKind::BodyState, DeleteScope::Date, sep5, 0}),
              "The recorded body state entries dated 05 Sep 2011\nhave been deleted.\n\nThis may have affected your "
              "history information\navailability period, and Kestrova will now make\nthe adjustments, if necessary.");
    EXPECT_EQ(history::deleteDone({DeleteKind::Intake, DeleteScope::Prior, sep5, 0}),
              "All intake history including and prior to\n05 Sep 2011 has been deleted.\n\nThis has affected your "
              "history information\navailability period, and Kestrova will now \nmake the necessary adjustments.");
    EXPECT_EQ(history::deleteDone({DeleteKind::BodyState, DeleteScope::Prior, sep5, 0}),
              "All body state history including and prior to\n05 Sep 2011 has been deleted.\n\nThis has affected your "
              "history information\navailability period, and Kestrova will now make\nthe necessary adjustments.");
    EXPECT_EQ(history::deleteDone({DeleteKind::Exercise, DeleteScope::All, sep5, 0}),
              "All your exercise history has been deleted.\n\nThis has cleared the history information\navailability "
              "period, and Kestrova will now make\nthe necessary adjustments.");
    EXPECT_EQ(history::deleteDone({DeleteKind::Intake, DeleteScope::All, sep5, 0}),
              "All your intake history has been deleted.\n\nThis has cleared your history information\navailability "
              "period, and Kestrova will now \nmake the necessary adjustments.");
    // Body state has no item scope, and asking for its confirmation throws logic_error instead of
    // returning a text.
    EXPECT_THROW(history::deleteConfirmation({DeleteKind::BodyState, DeleteScope::Item, sep5, 0}), std::logic_error);
}

TEST_F(DeletionFile, TheAvailablePeriodFollowsTheDeletion) {
    history::HistoryPeriod period;
    // The reference date, 1 October 2011, lies after every stored row, so the search sees the
    // whole history.
    ASSERT_TRUE(history::searchAvailablePeriod(*db, history::HistoryKind::BodyState, {2011, 10, 1}, period, messages));
    EXPECT_EQ(period.availableEnd, kMar12);
    // Deleting the last date should pull the end of the period back to the next remaining date.
    EXPECT_EQ(run({DeleteKind::BodyState, DeleteScope::Date, kMar12, 0}), DeleteOutcome::Deleted);
    const auto panel = history::searchAvailablePeriod(*db, history::HistoryKind::BodyState, {2011, 10, 1}, period, messages);
    ASSERT_TRUE(panel);
    EXPECT_EQ(period.availableStart, kMar1);
    EXPECT_EQ(period.availableEnd, kMar9);
    // The panel's last-days text after the deletion is pinned at "1".
    EXPECT_EQ(panel->lastNoDaysText, "1");
    // The last 1 day of the new period.
    history::PeriodRequest last{history::SelectMethod::LastNoDays, panel->lastNoDaysText, 0, 0};
    EXPECT_TRUE(history::evaluateInfoPeriod(period, last, messages).valid);
    // One day counted back from the new end gives a range of just 9 March.
    EXPECT_EQ(period.dayFrom, kMar9);
    EXPECT_EQ(period.dayTo, kMar9);

    EXPECT_EQ(run({DeleteKind::BodyState, DeleteScope::All, 0, 0}), DeleteOutcome::Deleted);
    const auto empty = history::searchAvailablePeriod(*db, history::HistoryKind::BodyState, {2011, 10, 1}, period, messages);
    ASSERT_TRUE(empty);
    // With no body state rows left, the search still returns a panel, but it is disabled and shows
    // the no-information text.
    EXPECT_FALSE(empty->enabled);
    EXPECT_EQ(empty->startText, "No Information available");
}
