// The nutrition screen's customized food list, recipes and daily meal plans, each along one
// full path as a user goes it, on the real food database and a real user file read back
// after each step: capture -> modify -> delete; a recipe made from browser items, changed,
// totalled and saved as a composite item; a meal plan filled, a meal copied, recorded as
// intake and undone.

#include "base/Dates.h"
#include "screens/LayoutChecks.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/FormNutrition.h"
#include "nutrition/CustomFoods.h"
#include "nutrition/FoodRows.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Recipes.h"
#include "store/FoodDatabase.h"
#include "support/ScriptedMessages.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "session/UserFileAccess.h"
#include "store/Database.h"
#include "support/ScreenRun.h"
#include "support/FoodNames.h"
#include "support/MadePortions.h"
#include "support/ScreenChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace kestrova;
using gui::FormNutrition;
using gui::MessageBox;
using test::child;
using test::itemTexts;
using test::press;
using test::shownOn;
using test::textOf;
using test::typeInto;

namespace {

// Texts of the messages recorded since the last MessageBox::clearShown.
QStringList shownTexts() { return MessageBox::shownTexts(); }

// Row of the first item whose text matches exactly, or -1 when none does. Callers pass that value
// straight on.
int rowOf(const QAbstractItemModel* model, const QString& text) { return itemTexts(model).indexOf(text); }

} // namespace

// Each slot starts from a new user file. init opens the form for a fresh Tester, and cleanup
// deletes Tester.kvu. So record numbers start at 1 in every slot and nothing carries over between
// slots.
class NutritionPlansTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    session::AppState state_;
    std::unique_ptr<FormNutrition> form_;

    // The form of the running slot, valid between init and cleanup.
    FormNutrition* f() { return form_.get(); }
    // The Tester's user database, read back by the SQL helpers after each step.
    store::Database& db() { return session::userDatabase(*state_.user); }

    // Opens the screen for the named user "Tester", a man of 30, on 5 September 2011.
    void openForTester() {
        users::UserProfile profile = users::newUserProfile("Tester");
        profile.gender = 1;
        profile[users::ProfileValue::Age] = 30;
        test::startLoggedIn(state_, dir_.path().toStdString(), {2011, 9, 5}, "Tester", profile);
        // The form gets the session's food data and the logged-in user.
        form_ = std::make_unique<FormNutrition>(state_, state_.window(), session::FoodData(state_), state_.user.get(), nullptr);
        // The lists' models are checked on every change they go through in the test.
        test::checkListModels(form_.get(), {"DBGridFoodItems", "ListBoxRecipeItems", "ListBoxMealItems"});
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The window must be active, not only exposed, so that the focus checks of the capture
        // page hold.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // Main group -> sub group -> item of the food database, then a quantity in grams.
    void pick(const char* mainGroup, const char* subGroup, const char* item, const char* grams = nullptr) {
        // From a deeper page, Back is pressed until it hides, which is taken as reaching the first
        // page with the main groups.
        auto* mains = child<QListWidget>(f(), "DBGridMainGroups");
        if (!mains->isVisible()) {
            while (shownOn(f(), "AdvGlowButtonBack")) QVERIFY(press(f(), "AdvGlowButtonBack"));
        }
        QVERIFY(mains->isVisible());
        mains->setCurrentRow(rowOf(mains->model(), mainGroup));
        test::hoverList(mains);
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        auto* subs = child<QListWidget>(f(), "DBGridSubGroups");
        subs->setCurrentRow(rowOf(subs->model(), subGroup));
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        auto* items = child<QListView>(f(), "DBGridFoodItems");
        // A missing item stops the helper with the item's name as the failure text.
        const int row = rowOf(items->model(), item);
        QVERIFY2(row >= 0, item);
        items->setCurrentIndex(items->model()->index(row, 0));
        // Grams are optional. When given, they are typed and committed with Return, so the value
        // is taken before the next press.
        if (grams) typeInto(child<QLineEdit>(f(), "EditGrams"), grams, Qt::Key_Return);
    }

    // Opens a recipe or meal plan (`kind` "Recipe" or "MealPlan") from its options page.
    void openDetails(const char* kind, const QString& name) {
        // Object names are built from the kind, e.g. "AdvGlowButtonRecipeOpen" and
        // "ListBoxMealPlanOpen". Only the options button has its own spelling, hence the choice.
        const QByteArray k(kind);
        QVERIFY(press(f(), k == "Recipe" ? "AdvGlowButtonRecipes" : "AdvGlowButtonMealPlans"));
        QVERIFY(press(f(), ("AdvGlowButton" + k + "Open").constData()));
        auto* names = child<QListWidget>(f(), ("ListBox" + k + "Open").constData());
        names->setCurrentRow(rowOf(names->model(), name));
        QVERIFY(press(f(), ("AdvGlowButton" + k + "OpenAccept").constData()));
    }

    // The page must be visible. Any cut text, overlapping widgets or layout problem fails the
    // check, with the page's name and the offending widgets in the message.
    void expectPageFits(const char* pageName) {
        auto* page = child<QWidget>(f(), pageName);
        QVERIFY(page && page->isVisible());
        const QStringList cut = test::cutTexts(page), over = test::overlapping(page);
        QVERIFY2(cut.isEmpty(), qPrintable(pageName + (": cut " + cut.join(", "))));
        QVERIFY2(over.isEmpty(), qPrintable(pageName + (": overlapping " + over.join(", "))));
        // The checks of the screen tour as well: small text, cut or look-alike list rows,
        // captions touching their boxes.
        const QStringList problems = gui::layoutProblems(page);
        QVERIFY2(problems.isEmpty(), qPrintable(pageName + (": " + problems.join(", "))));
    }

    // Every row of an item list as the list paints it: its start kept, and its end or the
    // words after the start, one cut at most between them, no two neighbours alike, and a cut
    // row's whole text as its tooltip. Returns how many cut rows kept both their start and their end.
    int expectRowsReadable(QAbstractItemView* list) {
        // Only a list painted by ElidingItemDelegate can be checked. Any other delegate yields -1,
        // which every caller's ">=" check rejects.
        auto* delegate = qobject_cast<gui::ElidingItemDelegate*>(list->itemDelegate());
        if (!delegate) {
            qWarning("%s paints its rows without cutting them apart", qPrintable(list->objectName()));
            return -1;
        }
        // The mark a cut leaves in a row's painted text.
        const QChar cut(0x2026);
        QStringList shown;
        int startAndEnd = 0;
        // Rows that are painted whole need no further check.
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            const QModelIndex index = list->model()->index(r, 0);
            const QString whole = index.data().toString();
            const QString text = delegate->shownText(list, index);
            shown << text;
            if (text == whole) continue;
            // A cut row must begin with the first word of its full text. It may also hold at most
            // one cut mark before its end; a trailing mark is not counted. So "Beef, brisket, …
            // raw" passes, while a row with two inner marks fails.
            if (!text.startsWith(whole.section(' ', 0, 0)) || text.count(cut) - (text.endsWith(cut) ? 1 : 0) > 1) {
                qWarning("row %d reads \"%s\"", r, qPrintable(text));
                return -1;
            }
            // The row counts as keeping both start and end when its painted text ends with the
            // full text's last word.
            if (text.endsWith(whole.section(' ', -1))) ++startAndEnd;
            // Over the row, the tooltip tells the whole text.
            list->scrollTo(index);
            const QStyleOptionViewItem option = gui::ElidingItemDelegate::rowOption(list, index);
            const QPoint at = option.rect.center();
            QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            // Any tooltip still showing is hidden first, so one left over from an earlier row
            // cannot pass for this one.
            QToolTip::hideText();
            // The delegate must handle the event, a tooltip must be visible, and its text must
            // equal the row's full text.
            if (!delegate->helpEvent(&help, list, option, index) || !QToolTip::isVisible() || QToolTip::text() != whole) {
                qWarning("row %d has no tooltip of its whole text", r);
                return -1;
            }
        }
        QToolTip::hideText();
        // Neighbours never read alike (rows far apart may; the rows in view are held to the
        // layout checks of the screen tour).
        for (int r = 1; r < shown.size(); ++r)
            if (shown[r] == shown[r - 1]) {
                qWarning("rows %d and %d both read \"%s\"", r - 1, r, qPrintable(shown[r]));
                return -1;
            }
        // Number of cut rows that kept both their first and last word. Callers ask for a minimum.
        return startAndEnd;
    }

    // Binds params to placeholders from 1 in order. Returns the first column of the first row, or
    // -1 when the query yields no row.
    double real(const char* sql, std::initializer_list<store::Value> params = {}) {
        auto st = db().prepare(sql);
        int i = 1;
        for (const auto& p : params) st.bind(i++, p);
        return st.step() ? st.real(0) : -1;
    }
    std::string text(const char* sql) {
        auto st = db().prepare(sql);
        return st.step() ? st.text(0) : std::string("<none>");
    }

    // Every value and maximum a progress bar takes from now on; a maximum of -1 where the bar
    // did not show that value.
    static QList<QPair<int, int>>* recordSteps(QProgressBar* bar) {
        // The list is allocated on the heap and the caller takes ownership of it. Each
        // valueChanged adds a {value, maximum} pair, with -1 as the maximum while the bar is
        // hidden. That is how the copy test tells a counted step that was shown from one that was
        // not.
        auto* steps = new QList<QPair<int, int>>;
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [bar, steps](int value) {
            steps->append({value, bar->isHidden() ? -1 : bar->maximum()});
        });
        return steps;
    }

    // A recipe of two ingredients and a plan of three breakfast items, written through the core.
    void recipeAndPlanOnFile() {
        // One portion of one 100 g cup is reused. Only the description changes between additions.
        test::ScriptedMessages quiet;
        nutrition::StoredPortion p;
        p.portionUnit = "cup";
        p.units = 1;
        p.grams = 100;
        // Both names must be newly created. Done is the only accepted outcome.
        QCOMPARE(nutrition::createNamed(db(), nutrition::Collection::Recipes, "Stew", 0, quiet),
                 nutrition::NameOutcome::Done);
        QCOMPARE(nutrition::createNamed(db(), nutrition::Collection::MealPlans, "Monday", 0, quiet),
                 nutrition::NameOutcome::Done);
        for (const char* d : {"Beef", "Carrot"}) {
            p.description = d;
            QVERIFY(nutrition::addIngredient(db(), "Stew", p, quiet));
        }
        for (const char* d : {"Oats", "Milk", "Tea"}) {
            p.description = d;
            // Three items in the plan's first meal, which is the meal a plan opens on.
            QVERIFY(nutrition::addMealItem(db(), "Monday", nutrition::kMeals[0], p, quiet));
        }
    }

private slots:
    void initTestCase() {
        // The key setting must load from the program directory before any form is built. Messages
        // are set to test mode, so the texts are recorded and answers come from queueAnswer.
        QVERIFY(store::loadKeySetting(KESTROVA_PROGRAM_DIR));
        MessageBox::setTestMode(true);
    }
    void init() {
        // Each slot starts with no recorded messages and a newly opened Tester.
        MessageBox::clearShown();
        openForTester();
    }
    void cleanup() {
        // The form goes first, then the user, and only then the user's file is removed. The next
        // init's startLoggedIn then makes a new file of the same name.
        form_.reset();
        state_.user.reset();
        std::filesystem::remove(std::filesystem::path(dir_.path().toStdString()) / "Tester.kvu");
    }

    void captureModifyDelete() {
        QVERIFY(press(f(), "AdvGlowButtonFoodDatabase"));
        // The customized list's entry on the first page is opened by hover and Select, like the
        // main groups.
        auto* entry = child<QListWidget>(f(), "DBGridCustomFoodList");
        test::hoverList(entry);
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        // A new user has an empty customized list, so there is nothing to edit.
        QVERIFY(shownOn(f(), "LabelCustomListEmpty"));
        QVERIFY(!child<QPushButton>(f(), "AdvGlowButtonEditItem")->isEnabled());

        // Capture: a new item from a food label.
        QVERIFY(press(f(), "AdvGlowButtonAddItem"));
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Capture Details of New Food Item"));
        QCOMPARE(textOf(f(), "LabelCaptureHeading"), QStringLiteral("IMPORTANT! Enter all nutrient values per 100g"));
        QCOMPARE(textOf(f(), "LabelENVVitEUnit"), QStringLiteral("mg/100g"));
        QCOMPARE(textOf(f(), "AdvGlowButtonModifyAccept"), QStringLiteral("Accept && Save"));
        auto* description = child<QLineEdit>(f(), "EditENVDescription");
        // Description has focus on opening, and Return moves it on to kcal.
        QVERIFY(description->hasFocus());
        QTest::keyClicks(description, "Granola bar, honey & oats");
        QTest::keyClick(description, Qt::Key_Return);
        QVERIFY(child<QLineEdit>(f(), "EditENVKCal")->hasFocus());
        // kJ fills kcal: 250 / 4.2 = 59.52, shown rounded as 60.
        typeInto(child<QLineEdit>(f(), "EditENVKJ"), "250");
        QCOMPARE(textOf(f(), "EditENVKCal"), QStringLiteral("60"));
        // Tabbing through kcal keeps 250 / 4.2, not the 60 shown.
        child<QLineEdit>(f(), "EditENVKCal")->setFocus();
        QTest::keyClick(child<QLineEdit>(f(), "EditENVKCal"), Qt::Key_Tab);
        typeInto(child<QLineEdit>(f(), "EditENVCarb"), "60");
        typeInto(child<QLineEdit>(f(), "EditENVProt"), "30");
        // The minus sign is dropped, so "-10.1" becomes 10.1.
        typeInto(child<QLineEdit>(f(), "EditENVFat"), "-10.1");
        QCOMPARE(textOf(f(), "EditENVFat"), QStringLiteral("10.1"));
        // GI is shown to one decimal: 55.55 displays as 55.6, while the stored value stays 55.55.
        typeInto(child<QLineEdit>(f(), "EditENVGI"), "55.55");
        QCOMPARE(textOf(f(), "EditENVGI"), QStringLiteral("55.6"));
        typeInto(child<QLineEdit>(f(), "EditENVPortion"), "bar");
        typeInto(child<QLineEdit>(f(), "EditENVGrams"), "40");
        // Ounces follow the grams: 40 g is about 1.41 oz.
        QCOMPARE(textOf(f(), "EditENVOunces"), QStringLiteral("1.41"));
        test::screenshot(f(), "capture_new");
        expectPageFits("PageCaptureFoodItem");
        // Carbohydrate 60 + protein 30 + fat 10.1 = 100.1 g, above 100 g per 100 g. Saving is
        // refused, and focus returns to the first of those fields.
        QVERIFY(press(f(), "AdvGlowButtonModifyAccept"));
        QCOMPARE(shownTexts(), QStringList{"This entry cannot be saved because:\n\n--- Combined values for "
                                           "macro-nutrients \n    expressed in grams per 100g sample\n    cannot "
                                           "exceed a total of 100g.\n\n\nPlease enter the appropriate information."});
        QVERIFY(child<QLineEdit>(f(), "EditENVCarb")->hasFocus());
        // With fat at 10 the sum is exactly 100 g, which saves with no message.
        typeInto(child<QLineEdit>(f(), "EditENVFat"), "10");
        MessageBox::clearShown();
        QVERIFY(press(f(), "AdvGlowButtonModifyAccept"));
        QCOMPARE(shownTexts(), QStringList());

        // Back in the list; the row holds the unrounded values.
        QVERIFY(shownOn(f(), "PageFoodDatabase"));
        auto* items = child<QListView>(f(), "DBGridFoodItems");
        QCOMPARE(itemTexts(items->model()), QStringList{"Granola bar, honey & oats"});
        // QCOMPARE on doubles is a fuzzy compare, so the exact quotient of 250 / 4.2 is matched.
        QCOMPARE(real("SELECT Kcal_100g FROM UserFoods"), 250 / 4.2);
        QCOMPARE(real("SELECT Fat_100g FROM UserFoods"), 10.0);
        QCOMPARE(real("SELECT GI FROM UserFoods"), 55.55);
        // A captured item carries NDB_No 0. A copy from the food database keeps its number, as the
        // 9003 of the apples in the intake test shows.
        QCOMPARE(real("SELECT NDB_No FROM UserFoods"), 0.0);
        // Left through the ounces (1.41 shown): the weight stays 40 g.
        QCOMPARE(real("SELECT Portion_g FROM UserFoods"), 40.0);
        // A single captured item gets a composition naming just itself.
        QCOMPARE(text("SELECT Composition FROM UserFoods"), std::string("Single Food Item:\n  Granola bar, honey & oats\n"));

        // Modify: GI shows whole on loading; passing through it keeps 55.55.
        QVERIFY(press(f(), "AdvGlowButtonEditItem"));
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Modify Details of Food Item"));
        // On loading, GI shows rounded to a whole number. Tabbing through it without typing still
        // keeps 55.55.
        QCOMPARE(textOf(f(), "EditENVGI"), QStringLiteral("56"));
        child<QLineEdit>(f(), "EditENVGI")->setFocus();
        QTest::keyClick(child<QLineEdit>(f(), "EditENVGI"), Qt::Key_Tab);
        // Only the name changes, so the check below shows kcal still unrounded.
        typeInto(child<QLineEdit>(f(), "EditENVDescription"), "Granola bar");
        QVERIFY(press(f(), "AdvGlowButtonModifyAccept"));
        QCOMPARE(real("SELECT GI FROM UserFoods"), 55.55);
        QCOMPARE(real("SELECT Kcal_100g FROM UserFoods"), 250 / 4.2);
        QCOMPARE(text("SELECT Description FROM UserFoods"), std::string("Granola bar"));

        // A composite item: only its name is open, with the warning.
        db().execute("INSERT INTO UserFoods (RecNo, NDB_No, Description, GI, Kcal_100g, Portion, Portion_g, "
                     "Composition) VALUES (2, 0, 'Apple crumble', 0, 200, 'bowl', 150, ?)",
                     {std::string("Composite Food Item: \nPortion Unit Weight = 150g / 5.3 oz. containing: \n")});
        // Back and Select again reload the customized list, so the inserted row appears.
        QVERIFY(press(f(), "AdvGlowButtonBack"));
        test::hoverList(entry);
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        items->setCurrentIndex(items->model()->index(rowOf(items->model(), "Apple crumble"), 0));
        MessageBox::clearShown();
        // Editing a composite item shows kCompositeWarning. Its values are read-only and its name
        // stays editable.
        QVERIFY(press(f(), "AdvGlowButtonEditItem"));
        QCOMPARE(shownTexts(), QStringList{QString::fromUtf8(nutrition::kCompositeWarning)});
        QVERIFY(child<QLineEdit>(f(), "EditENVKCal")->isReadOnly());
        QVERIFY(!child<QLineEdit>(f(), "EditENVDescription")->isReadOnly());
        QVERIFY(press(f(), "AdvGlowButtonModifyCancel"));

        // Delete both: nothing selected first, then two rows after two questions.
        QVERIFY(press(f(), "AdvGlowButtonDeleteItem"));
        QVERIFY(shownOn(f(), "PanelDeleteFoodItems"));
        QCOMPARE(textOf(f(), "LabelDeleteFoodItems"), QStringLiteral("Delete Food Items from the Customized Food List"));
        for (const char* hidden : {"PanelSearch", "PanelQuantity", "PanelIntake", "PanelMacroNutrients", "AdvGlowButtonBack"})
            QVERIFY2(!shownOn(f(), hidden), hidden);
        test::screenshot(f(), "delete_mode");
        MessageBox::clearShown();
        // With no row picked, the delete is refused with kNothingSelected.
        QVERIFY(press(f(), "AdvGlowButtonDeleteFinal"));
        QCOMPARE(shownTexts(), QStringList{QString::fromUtf8(nutrition::kNothingSelected)});
        // One click on each of the two rows. The deleted count of two below shows that both were
        // picked.
        for (int r = 0; r < 2; ++r)
            QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualRect(items->model()->index(r, 0)).center());
        MessageBox::clearShown();
        // Queued answers are used in order: yes to the delete question, then no to "delete more",
        // which leaves delete mode. The second message is the one with the count.
        MessageBox::queueAnswer(true);
        MessageBox::queueAnswer(false);
        QVERIFY(press(f(), "AdvGlowButtonDeleteFinal"));
        QCOMPARE(shownTexts().value(1), QStringLiteral("2 Food items successfully deleted.\nDo you wish to delete more food items?"));
        QCOMPARE(real("SELECT COUNT(*) FROM UserFoods"), 0.0);
        QVERIFY(!shownOn(f(), "PanelDeleteFoodItems"));
        // The emptied list shows its empty label, and Back returns.
        QVERIFY(shownOn(f(), "LabelCustomListEmpty"));
        QVERIFY(shownOn(f(), "AdvGlowButtonBack"));
    }

    void browserItemRecordedCopiedAndUndone() {
        QVERIFY(press(f(), "AdvGlowButtonFoodDatabase"));
        // The intake date starts at the session date.
        QCOMPARE(child<QDateEdit>(f(), "DateTimePickerIntake")->date(), QDate(2011, 9, 5));
        pick("Fruits and Juices", "Apples", "Apples, raw, with skin");
        // 62.5 g is shown rounded as 63.
        typeInto(child<QLineEdit>(f(), "EditGrams"), "62.5");
        // Passing through the grams, now shown as 63, keeps 62.5 g.
        child<QLineEdit>(f(), "EditGrams")->setFocus();
        QTest::keyClick(child<QLineEdit>(f(), "EditGrams"), Qt::Key_Tab);
        QVERIFY(!shownOn(f(), "AdvGlowButtonIntakeDelete"));
        MessageBox::clearShown();
        QVERIFY(press(f(), "AdvGlowButtonIntakeAdd"));
        QCOMPARE(shownTexts(), QStringList{"Currently selected food item added to\nintake history records for 05 Sep 2011."});
        QCOMPARE(real("SELECT PortionSize_g FROM UserIntakeTracking"), 62.5);
        // The intake date is stored as the same day number that base::dayNumber gives.
        QCOMPARE(real("SELECT LoginDate FROM UserIntakeTracking"), double(base::dayNumber({2011, 9, 5})));
        QCOMPARE(text("SELECT Description FROM UserIntakeTracking"), std::string("Apples, raw, with skin"));
        QVERIFY(shownOn(f(), "AdvGlowButtonIntakeDelete"));
        QCOMPARE(textOf(f(), "AdvGlowButtonIntakeDelete"), QStringLiteral("Undo Last Intake Recording"));

        // A new quantity: the Undo goes, the recording stays.
        typeInto(child<QLineEdit>(f(), "EditPortionUnits"), "2", Qt::Key_Return);
        QVERIFY(!shownOn(f(), "AdvGlowButtonIntakeDelete"));
        QCOMPARE(real("SELECT COUNT(*) FROM UserIntakeTracking"), 1.0);
        // The second recording gets RecNo 2. Undo removes only that one and leaves RecNo 1.
        QVERIFY(press(f(), "AdvGlowButtonIntakeAdd"));
        QCOMPARE(real("SELECT MAX(RecNo) FROM UserIntakeTracking"), 2.0);
        MessageBox::clearShown();
        QVERIFY(press(f(), "AdvGlowButtonIntakeDelete"));
        QCOMPARE(shownTexts(), QStringList{"Last entry removed from \nintake history records."});
        QCOMPARE(real("SELECT COUNT(*) FROM UserIntakeTracking"), 1.0);
        QCOMPARE(real("SELECT RecNo FROM UserIntakeTracking"), 1.0);
        QVERIFY(!shownOn(f(), "AdvGlowButtonIntakeDelete"));

        // Copied to the customized list twice: two rows.
        MessageBox::clearShown();
        // Each press adds a row. The same food is not checked for before adding, so two presses
        // give two rows with the apples' database number.
        QVERIFY(press(f(), "AdvGlowButtonAddToFoodList"));
        QVERIFY(press(f(), "AdvGlowButtonAddToFoodList"));
        QCOMPARE(shownTexts(), QStringList(2, "Currently selected food item \nadded to customized food list."));
        QCOMPARE(real("SELECT COUNT(*) FROM UserFoods WHERE NDB_No = 9003"), 2.0);
    }

    // The longest description of the food database (longer than the declared 120 characters)
    // and a 30-character portion unit are shown whole in both details views and in intake.
    void longTextsInDetailsViewsFit() {
        std::string longest;
        // Every main group table the food database holds is scanned for the longest description,
        // and absent tables are skipped.
        for (const auto& g : store::kMainGroupTables) {
            if (!state_.foodDatabase->database().hasTable(g.table)) continue;
            for (const auto& item : nutrition::allFoodItems(*state_.foodDatabase, g.table))
                if (item.description.size() > longest.size()) longest = item.description;
        }
        QVERIFY(longest.size() > 120);
        nutrition::StoredPortion p;
        p.description = longest;
        // The portion unit is exactly 30 characters, and each name below is exactly 40.
        p.portionUnit = "serving (cooked from 4 oz raw)";
        p.units = 1;
        p.grams = 85;
        p.values[nutrition::Energy] = 200;
        test::ScriptedMessages quiet;
        QCOMPARE(nutrition::createNamed(db(), nutrition::Collection::Recipes, "A recipe with a name of forty characters",
                                        0, quiet),
                 nutrition::NameOutcome::Done);
        QVERIFY(nutrition::addIngredient(db(), "A recipe with a name of forty characters", p, quiet));
        QCOMPARE(nutrition::createNamed(db(), nutrition::Collection::MealPlans, "A meal plan with a name of forty letters",
                                        0, quiet),
                 nutrition::NameOutcome::Done);
        // Stored in the meal the plan shows when "Mid-Afternoon" is picked below.
        QVERIFY(nutrition::addMealItem(db(), "A meal plan with a name of forty letters", nutrition::kMeals[3], p, quiet));

        QVERIFY(press(f(), "AdvGlowButtonRecipes"));
        QVERIFY(press(f(), "AdvGlowButtonRecipeOpen"));
        // Row 0 is the only recipe in the new file.
        child<QListWidget>(f(), "ListBoxRecipeOpen")->setCurrentRow(0);
        QVERIFY(press(f(), "AdvGlowButtonRecipeOpenAccept"));
        QCOMPARE(textOf(f(), "LabelRecipeItemDescription"), QString::fromStdString(longest));
        QCOMPARE(textOf(f(), "LabelRecipeQuantityPortion"), QStringLiteral("serving (cooked from 4 oz raw)"));
        test::screenshot(f(), "recipe_long_texts");
        expectPageFits("PageRecipeDetails");
        // The change-quantity panel must fit as well, with the same long texts.
        QVERIFY(press(f(), "AdvGlowButtonChangeIngredientQuantity"));
        expectPageFits("PageRecipeDetails");
        // Yes to the question asked on closing Recipe Mode.
        MessageBox::queueAnswer(true);
        QVERIFY(press(f(), "AdvGlowButtonCloseRecipeMode"));

        QVERIFY(press(f(), "AdvGlowButtonMealPlans"));
        QVERIFY(press(f(), "AdvGlowButtonMealPlanOpen"));
        child<QListWidget>(f(), "ListBoxMealPlanOpen")->setCurrentRow(0);
        QVERIFY(press(f(), "AdvGlowButtonMealPlanOpenAccept"));
        auto* meal = child<QComboBox>(f(), "ComboBoxSelectMeal");
        meal->setCurrentIndex(meal->findText("Mid-Afternoon"));
        QCOMPARE(textOf(f(), "LabelMealItemDescription"), QString::fromStdString(longest));
        // Recording the item as intake makes its Undo appear. The description is stored whole, as
        // the SQL read below shows.
        QVERIFY(press(f(), "AdvGlowButtonFoodMenuIntakeAddItem"));
        QVERIFY(shownOn(f(), "AdvGlowButtonFoodMenuIntakeDelete"));
        test::screenshot(f(), "plan_long_texts");
        expectPageFits("PageMealPlanDetails");
        QCOMPARE(text("SELECT Description FROM UserIntakeTracking"), longest);
        QVERIFY(press(f(), "AdvGlowButtonChangeMealItemQuantity"));
        test::screenshot(f(), "plan_long_change");
        expectPageFits("PageMealPlanDetails");
        QVERIFY(press(f(), "AdvGlowButtonMealChangeClose"));

        // The browser in Meal Plan Mode, its tallest column: the longest description with its
        // credit, the intake panel, the meal copy panel and the way back.
        QVERIFY(press(f(), "AdvGlowButtonMealPlanGoToFoodDatabase"));
        // Under "All Sub Groups" of Beverages the longest description is found. pick fails with
        // its name if it is missing.
        pick("Beverages", "-- All Sub Groups --", longest.c_str());
        // The credit notice shows beside the long description.
        QVERIFY(shownOn(f(), "LabelCreditNotice"));
        QVERIFY(press(f(), "AdvGlowButtonIntakeAdd"));
        QVERIFY(shownOn(f(), "AdvGlowButtonIntakeDelete"));
        test::screenshot(f(), "plan_mode_long_description");
        expectPageFits("PageFoodDatabase");
    }

    // The item lists of recipes, meal plans and the browser take the free height of their
    // column, so that ten ingredients show at once; long descriptions that share their start
    // keep it and their end, each told apart from its neighbours.
    void itemListsTakeTheFreeHeight() {
        // Cuts that share a long common start, plus three short foods: ten ingredients in all, as
        // the row count below requires.
        std::vector<std::string> brisket = test::brisketCuts();
        for (const char* more : {"Carrots, raw", "Onions, raw", "Salt, table"}) brisket.push_back(more);
        test::ScriptedMessages quiet;
        QCOMPARE(nutrition::createNamed(db(), nutrition::Collection::Recipes, "Braised brisket", 0, quiet),
                 nutrition::NameOutcome::Done);
        QCOMPARE(nutrition::createNamed(db(), nutrition::Collection::Recipes, "Toast", 0, quiet),
                 nutrition::NameOutcome::Done);
        QCOMPARE(nutrition::createNamed(db(), nutrition::Collection::MealPlans, "Big day", 0, quiet),
                 nutrition::NameOutcome::Done);
        for (const auto& d : brisket) {
            // Each food goes both into the recipe and into the plan's first meal, so both lists
            // hold the same ten rows.
            QVERIFY(nutrition::addIngredient(db(), "Braised brisket", test::madePortion(d, 100), quiet));
            QVERIFY(nutrition::addMealItem(db(), "Big day", nutrition::kMeals[0], test::madePortion(d, 100), quiet));
        }
        // A second recipe of one ingredient, used to show the list keeps its height when nearly
        // empty.
        QVERIFY(nutrition::addIngredient(db(), "Toast", test::madePortion("Bread, white", 30), quiet));

        // Ten ingredients: every one shown, the list reaching down to the buttons.
        openDetails("Recipe", "Braised brisket");
        auto* ingredients = child<QListView>(f(), "ListBoxRecipeItems");
        QCOMPARE(ingredients->model()->rowCount(), 10);
        test::expectFillsColumn(ingredients, "PanelRecipeDetailsLeft", 151);
        // All ten rows show whole, without scrolling.
        QCOMPARE(test::wholeRows(ingredients), 10);
        // The list keeps its height while the picked item's description below it takes two
        // lines or one.
        const int listHeight = ingredients->height();
        QVERIFY(child<QLabel>(f(), "LabelRecipeItemDescription")->height() > 25);
        ingredients->setCurrentIndex(ingredients->model()->index(9, 0));
        QCoreApplication::processEvents();
        QCOMPARE(textOf(f(), "LabelRecipeItemDescription"), QStringLiteral("Salt, table"));
        QCOMPARE(ingredients->height(), listHeight);
        // At least three of the cut rows keep both their start and their end.
        QVERIFY(expectRowsReadable(ingredients) >= 3);
        test::screenshot(f(), "recipe_ten_ingredients");
        expectPageFits("PageRecipeDetails");
        // One ingredient: the list keeps the height, the buttons their place.
        const int buttonsAt = child<QWidget>(f(), "PanelRecipeButtons")->y();
        auto* selector = child<QComboBox>(f(), "ComboBoxSelectRecipe");
        QVERIFY(selector);
        selector->setCurrentIndex(selector->findText("Toast"));
        // activated is emitted only on user interaction, so setCurrentIndex alone would not load
        // the recipe. The signal is emitted by hand to stand for the user's choice.
        emit selector->activated(selector->currentIndex());
        QCoreApplication::processEvents();
        QCOMPARE(ingredients->model()->rowCount(), 1);
        test::expectFillsColumn(ingredients, "PanelRecipeDetailsLeft", 151);
        QCOMPARE(child<QWidget>(f(), "PanelRecipeButtons")->y(), buttonsAt);
        test::screenshot(f(), "recipe_one_ingredient");
        expectPageFits("PageRecipeDetails");
        MessageBox::queueAnswer(true);
        // Yes to the question asked on closing Recipe Mode, before the plan is opened.
        QVERIFY(press(f(), "AdvGlowButtonCloseRecipeMode"));

        // Ten breakfast items of a meal plan, in a column that also holds the meal selectors,
        // the intake panel and the way to the food database on a row of its own: more than the
        // five rows the list used to show, all there is room for.
        openDetails("MealPlan", "Big day");
        auto* meals = child<QListView>(f(), "ListBoxMealItems");
        QCOMPARE(meals->model()->rowCount(), 10);
        test::expectFillsColumn(meals, "PanelMealPlanDetailsLeft", 115);
        // The plan's column holds more widgets than the recipe's, so at least six whole rows are
        // required here rather than ten. The count is printed on failure.
        QVERIFY2(test::wholeRows(meals) >= 6, qPrintable(QString::number(test::wholeRows(meals))));
        QCOMPARE(textOf(f(), "AdvGlowButtonMealPlanGoToFoodDatabase"), QStringLiteral("Go To Food Database to Add Ingredients"));
        QVERIFY(expectRowsReadable(meals) >= 3);
        test::screenshot(f(), "plan_ten_items");
        expectPageFits("PageMealPlanDetails");

        // The browser's brisket items, from the meal plan.
        QVERIFY(press(f(), "AdvGlowButtonMealPlanGoToFoodDatabase"));
        // The Brisket sub group holds more than twenty items, so the list scrolls.
        pick("Beef", "Brisket", test::brisketCuts().front().c_str());
        auto* items = child<QListView>(f(), "DBGridFoodItems");
        QVERIFY(items->model()->rowCount() > 20);
        test::expectFillsColumn(items, "PanelBrowserLists", 115);
        QVERIFY2(test::wholeRows(items) >= 9, qPrintable(QString::number(test::wholeRows(items))));
        const int kept = expectRowsReadable(items);
        // At least five cut rows must keep both their start and their end. The count is printed on
        // failure.
        QVERIFY2(kept >= 5, qPrintable(QString::number(kept)));
        test::screenshot(f(), "plan_mode_brisket");
        expectPageFits("PageFoodDatabase");
    }

    // Each operation page of recipes and meal plans names itself in the header band, and its
    // close button brings back the kind's options with their own name.
    void everyOperationPageNamesItself() {
        // One entry per kind: its options button, the prefix of its object names, the options page
        // title, and the five page titles in the order of ops.
        struct Kind {
            const char* option;
            const char* prefix;
            const char* optionsTitle;
            std::array<const char*, 5> titles;
        };
        const std::array<Kind, 2> kinds{{
            {"AdvGlowButtonRecipes", "Recipe", "Recipe Options",
             {"Open Recipe", "Create New Recipe", "Copy Recipe", "Rename Recipe", "Delete Recipe"}},
            {"AdvGlowButtonMealPlans", "MealPlan", "Daily Meal Plan Options",
             {"Open Daily Meal Plan", "Create New Daily Meal Plan", "Copy Complete Daily Meal Plan",
              "Rename Daily Meal Plan", "Delete Daily Meal Plan"}},
        }};
        const std::array<const char*, 5> ops{"Open", "Create", "Copy", "Rename", "Delete"};
        for (const Kind& k : kinds) {
            QVERIFY(press(f(), k.option));
            QCOMPARE(textOf(f(), "LabelTitle"), QString::fromUtf8(k.optionsTitle));
            for (std::size_t i = 0; i < ops.size(); ++i) {
                // The key gives both buttons, e.g. "AdvGlowButtonRecipeCopy" and
                // "AdvGlowButtonRecipeCopyClose".
                const QString key = QString::fromUtf8(k.prefix) + ops[i];
                QVERIFY2(press(f(), qPrintable("AdvGlowButton" + key)), qPrintable(key));
                QCOMPARE(textOf(f(), "LabelTitle"), QString::fromUtf8(k.titles[i]));
                QVERIFY2(press(f(), qPrintable("AdvGlowButton" + key + "Close")), qPrintable(key));
                QCOMPARE(textOf(f(), "LabelTitle"), QString::fromUtf8(k.optionsTitle));
            }
            // The close buttons are named in the plural, "AdvGlowButtonCloseRecipes" or
            // "AdvGlowButtonCloseMealPlans".
            QVERIFY(press(f(), qPrintable(QString("AdvGlowButtonClose") + (QString(k.prefix) == "Recipe" ? "Recipes" : "MealPlans"))));
        }
    }

    void recipeFromBrowserItemsToCompositeItem() {
        QVERIFY(press(f(), "AdvGlowButtonRecipes"));
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Recipe Options"));
        expectPageFits("PageRecipeOptions");
        QVERIFY(press(f(), "AdvGlowButtonRecipeCreate"));
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Create New Recipe"));
        // The surrounding spaces are trimmed: the label reads "Sunday stew", and the message shows
        // the name in capitals.
        typeInto(child<QLineEdit>(f(), "EditRecipeCreateName"), "  Sunday stew ", Qt::Key_Tab);
        QVERIFY(press(f(), "AdvGlowButtonRecipeCreateAccept"));
        QCOMPARE(shownTexts(), QStringList{"Recipe SUNDAY STEW\nsuccessfully created!"});
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Recipe Details"));
        QCOMPARE(textOf(f(), "LabelRecipeName"), QStringLiteral("Sunday stew"));
        QCOMPARE(textOf(f(), "LabelRecipeNoEntries"), QStringLiteral("No entries in  SUNDAY STEW"));
        // An empty recipe's list has a height of 43.
        QCOMPARE(child<QListView>(f(), "ListBoxRecipeItems")->height(), 43);
        QVERIFY(child<QPushButton>(f(), "AdvGlowButtonViewRecipeInstructions")->isEnabled());
        // With no ingredient, every button that acts on ingredients is disabled. Only the
        // instructions button stays enabled.
        for (const char* off : {"AdvGlowButtonRecipeTotals", "AdvGlowButtonDeleteAllIngredients",
                                "AdvGlowButtonCreateComposite", "AdvGlowButtonDeleteIngredient",
                                "AdvGlowButtonChangeIngredientQuantity"})
            QVERIFY2(!child<QPushButton>(f(), off)->isEnabled(), off);

        // Two ingredients from the browser in Recipe Mode.
        QVERIFY(press(f(), "AdvGlowButtonRecipeGoToFoodDatabase"));
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Food Database -"));
        QVERIFY(shownOn(f(), "LabelMode"));
        QCOMPARE(textOf(f(), "LabelMode"), QStringLiteral("Recipe Mode"));
        pick("Vegetables", "Carrots", "Carrots, raw", "200");
        QCOMPARE(textOf(f(), "AdvGlowButtonAddToRecipe"), QStringLiteral("Copy this Food Item as Ingredient to Recipe ->"));
        QCOMPARE(textOf(f(), "LabelCopyRecipeName"), QStringLiteral("Sunday stew"));
        // In Recipe Mode the copy to the customized list is hidden.
        QVERIFY(!shownOn(f(), "AdvGlowButtonAddToFoodList"));
        test::screenshot(f(), "recipe_mode_browser");
        expectPageFits("PageFoodDatabase");
        MessageBox::clearShown();
        QVERIFY(press(f(), "AdvGlowButtonAddToRecipe"));
        QCOMPARE(shownTexts(), QStringList{"Currently selected food item \nadded to recipe."});
        pick("Fats and Oils", "-- All Sub Groups --", "Oil, olive, salad or cooking", "100");
        QVERIFY(press(f(), "AdvGlowButtonAddToRecipe"));
        QVERIFY(press(f(), "AdvGlowButtonGoToRecipeDetails"));
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Recipe Details"));
        auto* ingredients = child<QListView>(f(), "ListBoxRecipeItems");
        QCOMPARE(itemTexts(ingredients->model()), (QStringList{"Carrots, raw", "Oil, olive, salad or cooking"}));
        test::expectFillsColumn(ingredients, "PanelRecipeDetailsLeft", 2 * 18 + 25);
        QCOMPARE(textOf(f(), "LabelRecipeQuantityGrams"), QStringLiteral("200"));
        // Carrots, raw: 41 kcal per 100 g.
        QCOMPARE(textOf(f(), "EditKCal"), QStringLiteral("82"));
        test::screenshot(f(), "recipe_details");
        expectPageFits("PageRecipeDetails");

        // 200 g of carrots to 300 g: every value times 1.5.
        const double carb = real("SELECT Carb_g FROM UserFoodComposition WHERE Description = 'Carrots, raw'");
        QVERIFY(press(f(), "AdvGlowButtonChangeIngredientQuantity"));
        QCOMPARE(textOf(f(), "LabelRecipeChangeQuantity"), QStringLiteral("Change Recipe Ingredient Quantity"));
        nutrition::PortionDefinition carrotPortion;
        for (const auto& item : nutrition::foodItems(*state_.foodDatabase, "Vegetables", "Carrots"))
            if (item.description == "Carrots, raw") carrotPortion = item.portion;
        // The stored quantity is expressed in the food's own portion unit: 200 g divided by the
        // unit's grams, to two decimals. A 50 g unit, for example, would read "4.00  X" and the
        // unit name.
        QCOMPARE(textOf(f(), "LabelRecipeChangeStored"),
                 QString::number(200 / carrotPortion.gramsPerUnit, 'f', 2) + "  X " +
                     QString::fromStdString(carrotPortion.unit));
        typeInto(child<QLineEdit>(f(), "EditRecipeChangeGrams"), "300");
        test::screenshot(f(), "recipe_change_quantity");
        expectPageFits("PageRecipeDetails");
        QVERIFY(press(f(), "AdvGlowButtonRecipeChangeAccept"));
        QCOMPARE(real("SELECT PortionSize_g FROM UserFoodComposition WHERE Description = 'Carrots, raw'"), 300.0);
        QCOMPARE(real("SELECT Carb_g FROM UserFoodComposition WHERE Description = 'Carrots, raw'"), carb * 1.5);
        // 41 × 300 / 100 = 123.
        QCOMPARE(textOf(f(), "EditKCal"), QStringLiteral("123"));

        // Totals: 300 g carrots (123 kcal) and 100 g olive oil (884 kcal).
        QVERIFY(press(f(), "AdvGlowButtonRecipeTotals"));
        QCOMPARE(textOf(f(), "LabelRecipeTotalsTitle"), QStringLiteral("Total Energy and Nutrient values for Recipe"));
        QCOMPARE(textOf(f(), "LabelRecipeTotalsHeading"), QStringLiteral("RECIPE:\nSUNDAY STEW"));
        QCOMPARE(textOf(f(), "AdvGlowButtonRecipeTotalsClose"), QStringLiteral("Close\nTotals"));
        QCOMPARE(textOf(f(), "LabelRecipeQuantityPortion"), QStringLiteral("Total Recipe"));
        QCOMPARE(textOf(f(), "LabelRecipeQuantityGrams"), QStringLiteral("400"));
        QCOMPARE(textOf(f(), "EditKCal"), QStringLiteral("1007"));
        QVERIFY(!child<QComboBox>(f(), "ComboBoxSelectRecipe")->isEnabled());
        test::screenshot(f(), "recipe_totals");
        expectPageFits("PageRecipeDetails");
        QVERIFY(press(f(), "AdvGlowButtonRecipeTotalsClose"));

        // Saved as a composite item of 200 g per bowl.
        QVERIFY(press(f(), "AdvGlowButtonCreateComposite"));
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Save Recipe as a Composite Food Item"));
        typeInto(child<QLineEdit>(f(), "EditCompositeName"), "Glazed carrots");
        typeInto(child<QLineEdit>(f(), "EditCompositeUnit"), "bowl");
        // Decimals are dropped: 200.9 becomes 200, not 201.
        typeInto(child<QLineEdit>(f(), "EditCompositeGrams"), "200.9");
        QCOMPARE(textOf(f(), "EditCompositeGrams"), QStringLiteral("200"));
        test::screenshot(f(), "composite");
        expectPageFits("PageCompositeFoodItem");
        MessageBox::clearShown();
        QVERIFY(press(f(), "AdvGlowButtonCompositeAccept"));
        QCOMPARE(shownTexts(), QStringList{"Recipe saved as a composite food item\nin the customized food list."});
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Recipe Details"));
        QCOMPARE(real("SELECT Portion_g FROM UserFoods WHERE Description = 'Glazed carrots'"), 200.0);
        // Energy per 100 g of the composite is the recipe's total kcal over its 400 g, times 100,
        // about 1007 / 400 × 100 ≈ 252.
        QCOMPARE(real("SELECT Kcal_100g FROM UserFoods WHERE Description = 'Glazed carrots'"),
                 real("SELECT SUM(Kcal) FROM UserFoodComposition") / 400 * 100);
        // Each ingredient is scaled to one 200 g bowl: carrots 300 / 400 × 200 = 150 g (5.3 oz)
        // and oil 100 / 400 × 200 = 50 g (1.8 oz). 200 g gives 7.1 oz.
        QCOMPARE(text("SELECT Composition FROM UserFoods"),
                 std::string("Composite Food Item: \nPortion Unit Weight = 200g / 7.1 oz. containing: \n"
                             "  Carrots, raw\n         150g / 5.3 oz. per portion unit \n"
                             "  Oil, olive, salad or cooking\n         50g / 1.8 oz. per portion unit \n"));

        // The composite item is in the customized list.
        QVERIFY(press(f(), "AdvGlowButtonRecipeGoToFoodDatabase"));
        while (shownOn(f(), "AdvGlowButtonBack")) QVERIFY(press(f(), "AdvGlowButtonBack"));
        // From the first page, the customized list is opened to find the new composite.
        test::hoverList(child<QListWidget>(f(), "DBGridCustomFoodList"));
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        QCOMPARE(itemTexts(child<QListView>(f(), "DBGridFoodItems")->model()), QStringList{"Glazed carrots"});

        // Closing Recipe Mode asks, then the options page.
        QVERIFY(press(f(), "AdvGlowButtonGoToRecipeDetails"));
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        QVERIFY(press(f(), "AdvGlowButtonCloseRecipeMode"));
        QCOMPARE(shownTexts(), QStringList{"You are about to close the current recipe \nSUNDAY STEW.\nAll changes are "
                                           "already saved.\n\nAre you sure you want to cancel Recipe Mode?"});
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Nutrition Management Options"));
        QCOMPARE(f()->mode(), nutrition::BrowserMode::None);
    }

    void mealPlanFilledCopiedRecordedAndUndone() {
        QVERIFY(press(f(), "AdvGlowButtonMealPlans"));
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Daily Meal Plan Options"));
        QVERIFY(press(f(), "AdvGlowButtonMealPlanCreate"));
        typeInto(child<QLineEdit>(f(), "EditMealPlanCreateName"), "Monday");
        QVERIFY(press(f(), "AdvGlowButtonMealPlanCreateAccept"));
        QCOMPARE(shownTexts(), QStringList{"Meal Plan MONDAY\nsuccessfully created!"});
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Daily Meal Plan Details"));
        // A new plan starts with no date. Its picker is disabled but holds the session date.
        QVERIFY(child<QCheckBox>(f(), "CheckBoxNoDate")->isChecked());
        QVERIFY(!child<QDateEdit>(f(), "DateTimePickerMealPlan")->isEnabled());
        QCOMPARE(child<QDateEdit>(f(), "DateTimePickerMealPlan")->date(), QDate(2011, 9, 5));
        QCOMPARE(textOf(f(), "LabelMealNoEntries"), QStringLiteral("No entries in  BREAKFAST of MONDAY"));
        // Recording a whole meal as intake is disabled while the meal is empty.
        QVERIFY(!child<QPushButton>(f(), "AdvGlowButtonFoodMenuIntakeAddMeal")->isEnabled());
        test::screenshot(f(), "plan_empty");
        expectPageFits("PageMealPlanDetails");

        // Items for Breakfast and for Lunch; the two meal selectors stay in step.
        QVERIFY(press(f(), "AdvGlowButtonMealPlanGoToFoodDatabase"));
        QCOMPARE(textOf(f(), "LabelMode"), QStringLiteral("Meal Plan Mode"));
        // In Meal Plan Mode this combo picks the meal that the next added item goes to. It starts
        // at Breakfast.
        auto* copyMeal = child<QComboBox>(f(), "ComboBoxCopyMeal");
        QCOMPARE(copyMeal->currentText(), QStringLiteral("Breakfast"));
        pick("Fruits and Juices", "Apples", "Apples, raw, with skin");
        MessageBox::clearShown();
        QVERIFY(press(f(), "AdvGlowButtonAddToMealPlan"));
        QCOMPARE(shownTexts(), QStringList{"Currently selected food item \nadded to BREAKFAST\nin  MONDAY."});
        pick("Dairy and Egg", "-- All Sub Groups --", "Milk, whole, 3.25% milkfat, with added vitamin D", "250");
        QVERIFY(press(f(), "AdvGlowButtonAddToMealPlan"));
        test::screenshot(f(), "meal_plan_mode_browser");
        expectPageFits("PageFoodDatabase");
        // Switching it to Lunch sends the carrots to Lunch, and the details page then opens on
        // Lunch.
        copyMeal->setCurrentIndex(copyMeal->findText("Lunch"));
        pick("Vegetables", "Carrots", "Carrots, raw");
        QVERIFY(press(f(), "AdvGlowButtonAddToMealPlan"));
        QVERIFY(press(f(), "AdvGlowButtonGoToMealPlanDetails"));
        QCOMPARE(child<QComboBox>(f(), "ComboBoxSelectMeal")->currentText(), QStringLiteral("Lunch"));
        QCOMPARE(textOf(f(), "LabelMealItemsTitle"), QStringLiteral("Meal Items in LUNCH"));
        QCOMPARE(itemTexts(child<QListView>(f(), "ListBoxMealItems")->model()), QStringList{"Carrots, raw"});
        auto* meal = child<QComboBox>(f(), "ComboBoxSelectMeal");
        // Picking Breakfast on the details page moves the browser's combo to Breakfast too: the
        // two stay in step.
        meal->setCurrentIndex(meal->findText("Breakfast"));
        QCOMPARE(copyMeal->currentText(), QStringLiteral("Breakfast"));
        QCOMPARE(test::rowCount(child<QListView>(f(), "ListBoxMealItems")), 2);
        test::screenshot(f(), "plan_details");
        expectPageFits("PageMealPlanDetails");

        // A date for the plan.
        child<QCheckBox>(f(), "CheckBoxNoDate")->click();
        child<QDateEdit>(f(), "DateTimePickerMealPlan")->setDate(QDate(2011, 3, 3));
        QCOMPARE(real("SELECT IgnoreDate FROM UserMenuName"), 1.0);
        QCOMPARE(real("SELECT MenuDate FROM UserMenuName"), double(base::dayNumber({2011, 3, 3})));

        // Meal totals of Breakfast.
        QVERIFY(press(f(), "AdvGlowButtonMealTotals"));
        QCOMPARE(textOf(f(), "LabelMealTotalsHeading"), QStringLiteral("BREAKFAST:\nMONDAY"));
        QCOMPARE(textOf(f(), "LabelMealQuantityPortion"), QStringLiteral("Total Meal"));
        // The intake panel is hidden while meal totals show.
        QVERIFY(!shownOn(f(), "PanelMealIntake"));
        expectPageFits("PageMealPlanDetails");
        QVERIFY(press(f(), "AdvGlowButtonMealTotalsClose"));

        // Copy Breakfast onto Dinner of the same plan.
        MessageBox::clearShown();
        MessageBox::queueAnswer(true);
        // Yes to closing Meal Plan Mode, which returns to the nutrition options so the copy page
        // can be reached.
        QVERIFY(press(f(), "AdvGlowButtonCloseMealPlanMode"));
        QVERIFY(press(f(), "AdvGlowButtonMealPlans"));
        QVERIFY(press(f(), "AdvGlowButtonMealPlanCopy"));
        child<QRadioButton>(f(), "RadioButtonCopyMeal")->click();
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Copy a Meal between or within Daily Meal Plans"));
        // Accept stays disabled until a source and a target are chosen.
        QVERIFY(!child<QPushButton>(f(), "AdvGlowButtonMealCopyAccept")->isEnabled());
        child<QComboBox>(f(), "ComboBoxMealCopyFromPlan")->setCurrentIndex(0);
        child<QComboBox>(f(), "ComboBoxMealCopyFromMeal")->setCurrentIndex(0);
        child<QComboBox>(f(), "ComboBoxMealCopyToPlan")->setCurrentIndex(0);
        // Index 4 of the target meals is Dinner, as the message says, and it is stored with
        // MealCode 5.
        child<QComboBox>(f(), "ComboBoxMealCopyToMeal")->setCurrentIndex(4);
        test::screenshot(f(), "meal_copy");
        expectPageFits("PageMealCopy");
        MessageBox::clearShown();
        // No to "copy another meal", which returns to the options page.
        MessageBox::queueAnswer(false);
        QVERIFY(press(f(), "AdvGlowButtonMealCopyAccept"));
        QCOMPARE(shownTexts(), QStringList{"Meal BREAKFAST\nof meal plan MONDAY\nsuccessfully copied to meal DINNER\nin "
                                           "meal plan MONDAY.\n\nDo you wish to copy another meal?"});
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Daily Meal Plan Options"));
        // The two Breakfast items now also sit in Dinner.
        QCOMPARE(real("SELECT COUNT(*) FROM UserFoodMenu WHERE MealCode = 5 AND MealName = 'Dinner'"), 2.0);

        // Open it again, Dinner, and record the whole meal as intake; then undo it.
        QVERIFY(press(f(), "AdvGlowButtonMealPlanOpen"));
        auto* plans = child<QListWidget>(f(), "ListBoxMealPlanOpen");
        QCOMPARE(itemTexts(plans->model()), QStringList{"Monday"});
        plans->setCurrentRow(0);
        QVERIFY(press(f(), "AdvGlowButtonMealPlanOpenAccept"));
        meal = child<QComboBox>(f(), "ComboBoxSelectMeal");
        meal->setCurrentIndex(meal->findText("Dinner"));
        QVERIFY(!child<QCheckBox>(f(), "CheckBoxNoDate")->isChecked());
        QCOMPARE(child<QDateEdit>(f(), "DateTimePickerMealPlan")->date(), QDate(2011, 3, 3));
        // The meal is recorded for 4 Sep, not for the session date.
        child<QDateEdit>(f(), "DateTimePickerMealIntake")->setDate(QDate(2011, 9, 4));
        QVERIFY(!shownOn(f(), "AdvGlowButtonFoodMenuIntakeDelete"));
        MessageBox::clearShown();
        QVERIFY(press(f(), "AdvGlowButtonFoodMenuIntakeAddMeal"));
        QCOMPARE(shownTexts(), QStringList{"Currently selected meal added to\nintake history records for 04 Sep 2011."});
        QVERIFY(shownOn(f(), "AdvGlowButtonFoodMenuIntakeDelete"));
        // Two intake rows, one per Dinner item. They are RecNo 1 and 2 because the user file is
        // new.
        QCOMPARE(real("SELECT COUNT(*) FROM UserIntakeTracking WHERE LoginDate = ?", {double(base::dayNumber({2011, 9, 4}))}), 2.0);
        QCOMPARE(real("SELECT MIN(RecNo) FROM UserIntakeTracking"), 1.0);
        QCOMPARE(real("SELECT MAX(RecNo) FROM UserIntakeTracking"), 2.0);
        test::screenshot(f(), "plan_recorded");
        expectPageFits("PageMealPlanDetails");
        MessageBox::clearShown();
        // One undo removes every row of the recorded meal.
        QVERIFY(press(f(), "AdvGlowButtonFoodMenuIntakeDelete"));
        QCOMPARE(shownTexts(), QStringList{"Last meal entries removed from \nintake history records."});
        QCOMPARE(real("SELECT COUNT(*) FROM UserIntakeTracking"), 0.0);
        QVERIFY(!shownOn(f(), "AdvGlowButtonFoodMenuIntakeDelete"));
    }

    // Each copy counts its rows on its page's bar, which shows only while it counts: an empty
    // bar would read as a disabled box.
    void copiesCountTheirRows() {
        recipeAndPlanOnFile();
        QVERIFY(press(f(), "AdvGlowButtonRecipes"));
        QVERIFY(press(f(), "AdvGlowButtonRecipeCopy"));
        auto* recipeBar = child<QProgressBar>(f(), "ProgressBarCopyRecipe");
        QVERIFY(recipeBar->isHidden());
        QCOMPARE(recipeBar->value(), 0);
        test::screenshot(f(), "recipe_copy");
        expectPageFits("PageRecipeCopy");
        // Recording starts just before the copy. The steps must hold 2 of a maximum of 2 while the
        // bar showed, and afterwards the bar is back at 0 and hidden.
        std::unique_ptr<QList<QPair<int, int>>> steps(recordSteps(recipeBar));
        child<QListWidget>(f(), "ListBoxRecipeCopy")->setCurrentRow(0);
        typeInto(child<QLineEdit>(f(), "EditRecipeCopyName"), "Stew II");
        // No to "copy another recipe".
        MessageBox::queueAnswer(false);
        QVERIFY(press(f(), "AdvGlowButtonRecipeCopyAccept"));
        QCOMPARE(real("SELECT COUNT(*) FROM UserFoodComposition WHERE RecipeNo = 'Stew II'"), 2.0);
        QVERIFY2(steps->contains({2, 2}), qPrintable(QString::number(steps->size())));
        QCOMPARE(recipeBar->value(), 0);
        QVERIFY(recipeBar->isHidden());
        QVERIFY(press(f(), "AdvGlowButtonCloseRecipes"));

        QVERIFY(press(f(), "AdvGlowButtonMealPlans"));
        QVERIFY(press(f(), "AdvGlowButtonMealPlanCopy"));
        auto* planBar = child<QProgressBar>(f(), "ProgressBarCopyMealPlan");
        QVERIFY(planBar->isHidden());
        test::screenshot(f(), "plan_copy");
        expectPageFits("PageMealPlanCopy");
        // The plan's bar gets its own record. The recipe bar's list is freed here.
        steps.reset(recordSteps(planBar));
        child<QListWidget>(f(), "ListBoxMealPlanCopy")->setCurrentRow(0);
        typeInto(child<QLineEdit>(f(), "EditMealPlanCopyName"), "Tuesday");
        MessageBox::queueAnswer(true);   // another copy: the page stays
        QVERIFY(press(f(), "AdvGlowButtonMealPlanCopyAccept"));
        // The three Monday items are copied under the new name.
        QCOMPARE(real("SELECT COUNT(*) FROM UserFoodMenu WHERE MenuNo = 'Tuesday'"), 3.0);
        QVERIFY(steps->contains({3, 3}));
        QVERIFY(planBar->isHidden());
        QCOMPARE(planBar->value(), 0);

        child<QRadioButton>(f(), "RadioButtonCopyMeal")->click();
        auto* mealBar = child<QProgressBar>(f(), "ProgressBarCopyMeal");
        QVERIFY(mealBar->isHidden());
        steps.reset(recordSteps(mealBar));
        child<QComboBox>(f(), "ComboBoxMealCopyFromPlan")->setCurrentIndex(0);
        child<QComboBox>(f(), "ComboBoxMealCopyFromMeal")->setCurrentIndex(0);
        // The target plan at index 1 is Tuesday, as the query below shows. The target meal at
        // index 2 is stored with MealCode 3.
        child<QComboBox>(f(), "ComboBoxMealCopyToPlan")->setCurrentIndex(1);
        child<QComboBox>(f(), "ComboBoxMealCopyToMeal")->setCurrentIndex(2);
        test::screenshot(f(), "meal_copy_bar");
        expectPageFits("PageMealCopy");
        MessageBox::queueAnswer(true);
        QVERIFY(press(f(), "AdvGlowButtonMealCopyAccept"));
        // The three Breakfast items of Monday end up in Tuesday's meal with code 3.
        QCOMPARE(real("SELECT COUNT(*) FROM UserFoodMenu WHERE MenuNo = 'Tuesday' AND MealCode = 3"), 3.0);
        QVERIFY(steps->contains({3, 3}));
        QCOMPARE(mealBar->value(), 0);
    }

    // Beside the instructions the item buttons hide, in both views; only the instructions
    // button stays.
    void instructionsTakeTheItemButtonsPlace() {
        recipeAndPlanOnFile();
        // One entry per view: how to open it, its instructions button, the five item buttons it
        // hides, and its close button.
        struct View {
            const char* options;
            const char* open;
            const char* list;
            const char* accept;
            const char* instructions;
            QStringList itemButtons;
            const char* close;
        };
        const View views[] = {
            {"AdvGlowButtonRecipes", "AdvGlowButtonRecipeOpen", "ListBoxRecipeOpen", "AdvGlowButtonRecipeOpenAccept",
             "AdvGlowButtonViewRecipeInstructions",
             {"AdvGlowButtonRecipeTotals", "AdvGlowButtonDeleteAllIngredients", "AdvGlowButtonCreateComposite",
              "AdvGlowButtonDeleteIngredient", "AdvGlowButtonChangeIngredientQuantity"},
             "AdvGlowButtonCloseRecipeMode"},
            {"AdvGlowButtonMealPlans", "AdvGlowButtonMealPlanOpen", "ListBoxMealPlanOpen",
             "AdvGlowButtonMealPlanOpenAccept", "AdvGlowButtonViewMealPlanInstructions",
             {"AdvGlowButtonMealTotals", "AdvGlowButtonDayTotals", "AdvGlowButtonDeleteMealItem",
              "AdvGlowButtonDeleteAllMealItems", "AdvGlowButtonChangeMealItemQuantity"},
             "AdvGlowButtonCloseMealPlanMode"},
        };
        for (const View& v : views) {
            QVERIFY(press(f(), v.options));
            QVERIFY(press(f(), v.open));
            child<QListWidget>(f(), v.list)->setCurrentRow(0);
            QVERIFY(press(f(), v.accept));
            // Before the instructions show, all five item buttons are visible. The instructions
            // button's caption then starts with "Hide ".
            for (const QString& b : v.itemButtons) QVERIFY2(shownOn(f(), qPrintable(b)), qPrintable(b));
            QVERIFY(press(f(), v.instructions));
            QVERIFY(textOf(f(), v.instructions).startsWith("Hide "));
            for (const QString& b : v.itemButtons) QVERIFY2(!shownOn(f(), qPrintable(b)), qPrintable(b));
            QVERIFY(press(f(), v.instructions));
            for (const QString& b : v.itemButtons) QVERIFY2(shownOn(f(), qPrintable(b)), qPrintable(b));
            // Yes to the question asked on closing the mode.
            MessageBox::queueAnswer(true);
            QVERIFY(press(f(), v.close));
        }
    }

    // Closing the meal totals reads the meal's items again, warning with its own text.
    void closingMealTotalsReloadsTheItems() {
        recipeAndPlanOnFile();
        QVERIFY(press(f(), "AdvGlowButtonMealPlans"));
        QVERIFY(press(f(), "AdvGlowButtonMealPlanOpen"));
        child<QListWidget>(f(), "ListBoxMealPlanOpen")->setCurrentRow(0);
        QVERIFY(press(f(), "AdvGlowButtonMealPlanOpenAccept"));
        QVERIFY(press(f(), "AdvGlowButtonMealTotals"));
        // An item renamed meanwhile: the list shows the new name after the totals.
        db().execute("UPDATE UserFoodMenu SET Description = 'Coffee' WHERE Description = 'Tea'");
        QVERIFY(press(f(), "AdvGlowButtonMealTotalsClose"));
        QVERIFY(itemTexts(child<QListView>(f(), "ListBoxMealItems")->model()).contains("Coffee"));

        QVERIFY(press(f(), "AdvGlowButtonMealTotals"));
        // With the table renamed, the reload fails. kPlanReloadFailure is shown and the details
        // page stays.
        db().execute("ALTER TABLE UserFoodMenu RENAME TO UserFoodMenuAway");
        MessageBox::clearShown();
        QVERIFY(press(f(), "AdvGlowButtonMealTotalsClose"));
        QCOMPARE(shownTexts(), QStringList{QString::fromUtf8(nutrition::kPlanReloadFailure)});
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Daily Meal Plan Details"));
        // The table gets its name back so the user file is whole again before cleanup.
        db().execute("ALTER TABLE UserFoodMenuAway RENAME TO UserFoodMenu");
    }
};

QTEST_MAIN(NutritionPlansTest)
#include "nutrition_plans_test.moc"
