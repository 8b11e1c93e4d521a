#pragma once
// What the history screen tests share: "Anna" logged in on the built program with a year of
// generated history up to 30 Sep 2011 (today 3 Oct 2011), the screen opened as the console
// opens it, and picking the period on the selection page.

#include "base/Dates.h"
#include "screens/LayoutChecks.h"
#include "gui/common/MessageBox.h"
#include "app/Modules.h"
#include "gui/history/FormResults.h"
#include "history/GeneratedHistory.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "session/UserFileAccess.h"
#include "support/BuiltProgram.h"
#include "support/LoggedIn.h"
#include "support/ScreenChecks.h"
#include "support/TempDir.h"

#include <QDate>
#include <QDateEdit>
#include <QObject>
#include <QtTest>

#include <functional>
#include <initializer_list>
#include <memory>

namespace kestrova::test {

inline QDate qdate(const base::CivilDate& d) { return QDate(d.year, d.month, d.day); }
inline int dayOf(const QDate& d) { return base::dayNumber({d.year(), d.month(), d.day()}); }

// Texts that do not fit their box, and what the screen tour finds: small text, cut list rows,
// parts reaching out of their panel, captions touching their boxes.
inline QStringList layoutFaults(QWidget* page) { return cutTexts(page) << gui::layoutProblems(page); }

class HistoryScreenTest : public QObject {
protected:
    static constexpr base::CivilDate kLastDay{2011, 9, 30};

    TempDir dir_;
    session::AppState state_;
    std::unique_ptr<gui::FormResults> form_;

    // Logs Anna in, lets `adjust` change her profile, then generates her year of history.
    bool logInWithHistory(const std::function<void(users::UserProfile&)>& adjust) {
        if (!useBuiltProgram()) return false;
        state_.programFolder = KESTROVA_PROGRAM_DIR;
        state_.countryEdition = 1;
        state_.today = {2011, 10, 3};
        if (!session::openFoodDatabase(state_)) qFatal("the built food database cannot be opened");
        auto& user = logIn(state_, dir_.path(), "Anna");
        auto profile = user.profile();
        adjust(profile);
        ScriptedMessages quiet;
        if (!user.profileStore().save(profile, quiet)) qFatal("the adjusted profile cannot be saved");
        history::generateHistory(session::userDatabase(user), *state_.foodDatabase, kLastDay, 1, 7);
        return true;
    }

    // The screen as the console opens it; the unit setting is read as it opens.
    bool openForm() {
        form_.reset();
        form_.reset(static_cast<gui::FormResults*>(gui::createModuleScreen(gui::Module::Results, state_, nullptr)));
        if (!form_) return false;
        // The lists' models are checked on every change they go through in the test, from the
        // moment their page is built (the screen builds a result page when it is first needed).
        QObject::connect(form_.get(), &gui::FormResults::pageBuilt, form_.get(), [](QWidget* page) {
            static const struct {
                const char* page;
                std::initializer_list<const char*> lists;
            } kLists[] = {{"PanelIntakeList", {"ListIntakeDates", "ListIntakeItems"}},
                          {"PanelDailyIntake", {"ListDailyDates"}},
                          {"PanelBodyStateList", {"ListBodyStateDates"}},
                          {"PanelExerciseList", {"ListExerciseDates", "ListExercises"}}};
            for (const auto& l : kLists)
                if (page->objectName() == QLatin1String(l.page)) checkListModels(page, l.lists);
        });
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }

    // Each test starts on a freshly opened screen with no messages recorded, and ends with the
    // screen closed and the unit settings back to their defaults.
    bool startCase() {
        gui::MessageBox::clearShown();
        return openForm();
    }
    void endCase() {
        form_.reset();
        state_.settings.metric = false;
        state_.settings.cholMmol = false;
    }

    void pickPeriod(const QDate& from, const QDate& to) {
        child<QDateEdit>(form_.get(), "DateTimePickerDateFrom")->setDate(from);
        child<QDateEdit>(form_.get(), "DateTimePickerDateTo")->setDate(to);
    }
    // The last month of the year: 1 to 30 September.
    void pickLastMonth() { pickPeriod(QDate(2011, 9, 1), qdate(kLastDay)); }

    // Presses a visible, enabled button and lets the screen settle; false (with a warning) otherwise.
    static bool click(QWidget* form, const char* buttonName) {
        if (!press(form, buttonName)) return false;
        QCoreApplication::processEvents();
        return true;
    }
};

} // namespace kestrova::test
