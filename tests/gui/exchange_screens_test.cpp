// The exchange panels and import views of the exercise and nutrition screens, used as two users
// of one user-file location use them: Ann writes her programs, her customized food list and a
// daily meal plan into exchange files; Bob, logged in after her, imports them and a recipe
// straight from Ann's user file. Each step goes through the screens' own controls, with the
// questions answered through the message box wrapper, and is read back from Bob's screens and
// file. A user file disguised as an exchange file is refused at Accept.

#include "app/Modules.h"
#include "exercise/Planner.h"
#include "gui/common/MessageBox.h"
#include "screens/LayoutChecks.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "session/UserFileAccess.h"
#include "store/Database.h"
#include "support/ExchangeItems.h"
#include "support/LoggedIn.h"
#include "support/ScreenChecks.h"
#include "support/ScriptedMessages.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>

using namespace kestrova;
using gui::MessageBox;
using test::child;
using test::hoverList;
using test::itemTexts;
using test::shownOn;
using test::textOf;

namespace fs = std::filesystem;

namespace {

// What a progress bar was told: every value with the maximum it had then.
struct ProgressWatch {
    explicit ProgressWatch(QProgressBar* bar)
        : bar(bar), connection(QObject::connect(bar, &QProgressBar::valueChanged, bar, [this](int value) {
              steps << QPair<int, int>(value, this->bar->maximum());
          })) {}
    ~ProgressWatch() { QObject::disconnect(connection); }
    ProgressWatch(const ProgressWatch&) = delete;
    ProgressWatch& operator=(const ProgressWatch&) = delete;
    // The bar counted up to a full bar of `total` steps, one at a time.
    bool reachedEnd(int total) const {
        int expected = 1;
        for (const auto& [value, maximum] : steps) {
            if (value == 0) continue;  // reset
            if (maximum != total || value != expected) return false;
            if (value == total) return true;
            ++expected;
        }
        return false;
    }
    QProgressBar* bar;
    QList<QPair<int, int>> steps;
    QMetaObject::Connection connection;
};

QStringList takeMessages() {
    QStringList out = MessageBox::shownTexts();
    MessageBox::clearShown();
    return out;
}

void pick(QListWidget* list, const QString& text) {
    const auto hits = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(hits.size() == 1, qPrintable(list->objectName() + ": " + text));
    list->setCurrentItem(hits.first());
}

} // namespace

class ExchangeScreensTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    fs::path folder_;
    session::AppState state_;
    std::unique_ptr<QDialog> form_;

    QWidget* f() { return form_.get(); }
    store::Database& db() { return session::userDatabase(*state_.user); }

    void logIn(const std::string& name) {
        state_ = session::AppState{};
        state_.programFolder = KESTROVA_PROGRAM_DIR;
        state_.countryEdition = 1;
        state_.today = {2011, 9, 5};
        state_.settingsFolder = folder_;
        if (!session::openFoodDatabase(state_)) qFatal("the built food database cannot be opened");
        test::logIn(state_, folder_, name);
    }
    void logOut() {
        form_.reset();
        test::ScriptedMessages quiet;
        session::logOut(state_, quiet);
    }
    void open(gui::Module module) {
        form_.reset(gui::createModuleScreen(module, state_, nullptr));
        QVERIFY(form_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(f()));
    }
    void click(const char* name) { test::click(f(), name); }
    bool enabled(const char* name) { return child<QWidget>(f(), name)->isEnabled(); }
    QStringList items(const char* list) { return itemTexts(child<QListWidget>(f(), list)->model()); }
    QString exerciseView() { return child<QStackedWidget>(f(), "BodyManagerViews")->currentWidget()->objectName(); }
    QString nutritionPage() {
        return child<QStackedWidget>(f(), "PageControlNutrition")->currentWidget()->objectName();
    }
    // Nothing cut, overlapping or out of place on the screen as it stands.
    void expectTidy() {
        const QStringList problems = gui::layoutProblems(f());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
    void shot(const char* name) {
        const QByteArray to = qgetenv("KESTROVA_SHOTS");
        if (to.isEmpty()) return;
        QCoreApplication::processEvents();
        f()->grab().save(QString::fromLocal8Bit(to) + "/" + name + ".png");
    }

private slots:
    void initTestCase() {
        QVERIFY(store::loadKeySetting(KESTROVA_PROGRAM_DIR));
        MessageBox::setTestMode(true);
        folder_ = dir_.path().toStdString();
        // Carol has nothing to share; Bob starts empty.
        test::makeUserFile(folder_, "Carol");
        test::makeUserFile(folder_, "Bob");
        logIn("Ann");
        test::addProgram(db(), "Spring Week", {"Day 1 - Monday", "Day 1 - Monday", "Day 3 - Wednesday"});
        test::addProgram(db(), "Easy Week", {"Day 2 - Tuesday"}, 40000, 0);
        test::addRecipe(db(), "Pancakes", 3, "Whisk, rest, fry.");
        test::addRecipe(db(), "Soup", 2);
        test::addPlan(db(), "Light Day", 40800, 1, 4);
        test::addFoods(db(), 3, "Ann's food");
    }

    void init() { MessageBox::clearShown(); }

    void cleanupTestCase() {
        form_.reset();
        state_ = session::AppState{};
    }

    // Ann writes all her programs into a new exchange file; Accept waits for a choice, the
    // name is checked, the bar counts every row, and an existing file is replaced only after
    // the question.
    void annWritesAllProgramsToANewExchangeFile() {
        open(gui::Module::Exercise);
        click("AdvGlowButtonExercisePlanner");
        click("AdvGlowButtonExportActivityPlan");
        QCOMPARE(textOf(f(), "LabelProgramOptionsTitle"), QStringLiteral("Create Exercise Program Exchange File"));
        QCOMPARE(items("ListBoxExchangeActivityPlan"), (QStringList{"Easy Week", "Spring Week"}));
        QVERIFY(!shownOn(f(), "LabelExchangeActivityPlanEmpty"));
        QCOMPARE(textOf(f(), "CheckBoxExchangeActivityPlanAll"), QStringLiteral("Copy All Exercise Programs to Exchange File"));
        QCOMPARE(textOf(f(), "AdvGlowButtonExchangeActivityPlanClose"), QStringLiteral("Close\nFile Create"));
        QCOMPARE(child<QLineEdit>(f(), "EditExchangeActivityPlanName")->maxLength(), 40);
        QVERIFY(textOf(f(), "LabelExchangeActivityPlanHelp").contains(".kxf"));
        const char* accept = "AdvGlowButtonStandaloneActivityPlanAccept";
        QVERIFY(!enabled(accept));
        auto* all = child<QCheckBox>(f(), "CheckBoxExchangeActivityPlanAll");
        auto* list = child<QListWidget>(f(), "ListBoxExchangeActivityPlan");
        all->setChecked(true);
        QVERIFY(enabled(accept));
        pick(list, "Easy Week");
        QVERIFY(!all->isChecked());
        QVERIFY(enabled(accept));
        all->setChecked(true);
        QVERIFY(list->selectedItems().isEmpty());
        expectTidy();
        shot("exchange_programs");

        auto* name = child<QLineEdit>(f(), "EditExchangeActivityPlanName");
        name->setText("   ");
        click(accept);
        QCOMPARE(takeMessages(), QStringList{"Exchange file name cannot be empty."});
        QVERIFY(name->text().isEmpty());

        ProgressWatch progress(child<QProgressBar>(f(), "ProgressBarExchangeActivityPlan"));
        name->setText(" Club Programs ");
        click(accept);
        const QStringList told = takeMessages();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith("All Exercise Programs in your user file ANN\nsuccessfully written to exchange "
                                    "file CLUB PROGRAMS.KXF\nwhich can be found in your default user file location\n" +
                                    QString::fromStdString(folder_.string()) + "/."),
                 qPrintable(told[0]));
        // Two programs and their four exercises.
        QVERIFY(progress.reachedEnd(6));
        QCOMPARE(child<QProgressBar>(f(), "ProgressBarExchangeActivityPlan")->value(), 0);
        QVERIFY(enabled(accept));
        QVERIFY(fs::exists(folder_ / "Club Programs.kxf"));

        // The same name again: No leaves the file and empties the name box.
        const auto before = fs::last_write_time(folder_ / "Club Programs.kxf");
        MessageBox::queueAnswer(false);
        click(accept);
        const QStringList asked = takeMessages();
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked[0].contains("All exercise program information contained in this exchange file \nwill be DELETED"));
        QVERIFY(name->text().isEmpty());
        QVERIFY(fs::last_write_time(folder_ / "Club Programs.kxf") == before);

        click("AdvGlowButtonExchangeActivityPlanClose");
        QCOMPARE(textOf(f(), "LabelProgramOptionsTitle"), QStringLiteral("Exercise Program Options"));
    }

    // The food list and one meal plan go into one file: the second write asks the meal plans'
    // overwrite question and keeps the food items.
    void annWritesHerFoodListAndAMealPlanToOneFile() {
        open(gui::Module::Nutrition);
        click("AdvGlowButtonFoodListExchange");
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Create a Customized Food List Exchange File"));
        QCOMPARE(nutritionPage(), QStringLiteral("PanelExchangeFoodList"));
        QVERIFY(!f()->findChild<QListWidget*>("ListBoxExchangeFoodList"));
        QVERIFY(enabled("AdvGlowButtonExchangeFoodListAccept"));
        expectTidy();
        shot("exchange_food_list");
        ProgressWatch foods(child<QProgressBar>(f(), "ProgressBarExchangeFoodList"));
        child<QLineEdit>(f(), "EditExchangeFoodListName")->setText("Kitchen");
        click("AdvGlowButtonExchangeFoodListAccept");
        QVERIFY(takeMessages().value(0).startsWith("All 3 food items in the customized food list of your user file "
                                                   "ANN\nsuccessfully written to exchange file KITCHEN.KXF\n"));
        QVERIFY(foods.reachedEnd(3));
        click("AdvGlowButtonExchangeFoodListClose");
        QCOMPARE(nutritionPage(), QStringLiteral("PageOptions"));

        click("AdvGlowButtonMealPlans");
        click("AdvGlowButtonMealPlanExchange");
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Create Daily Meal Plan Exchange File"));
        QCOMPARE(items("ListBoxExchangeMealPlan"), QStringList{"Light Day"});
        QVERIFY(!enabled("AdvGlowButtonExchangeMealPlanAccept"));
        pick(child<QListWidget>(f(), "ListBoxExchangeMealPlan"), "Light Day");
        QVERIFY(enabled("AdvGlowButtonExchangeMealPlanAccept"));
        child<QLineEdit>(f(), "EditExchangeMealPlanName")->setText("Kitchen");
        expectTidy();
        shot("exchange_meal_plan");
        ProgressWatch plan(child<QProgressBar>(f(), "ProgressBarExchangeMealPlan"));
        MessageBox::queueAnswer(true);
        click("AdvGlowButtonExchangeMealPlanAccept");
        const QStringList told = takeMessages();
        QCOMPARE(told.size(), 2);
        QVERIFY(told[0].contains("All daily meal plan information contained in this exchange \nfile will be DELETED"));
        QVERIFY(told[1].startsWith("Daily Meal Plan LIGHT DAY\nsuccessfully written to exchange file KITCHEN.KXF\n"));
        // The plan's row and its four items.
        QVERIFY(plan.reachedEnd(5));
        click("AdvGlowButtonExchangeMealPlanClose");
        QCOMPARE(nutritionPage(), QStringLiteral("PageMealPlanOptions"));
        logOut();
    }

    // Bob imports every program of Ann's file. The view opens on exchange files; a file
    // without programs is refused when picked; Accept waits for a program or "all".
    void bobImportsAllProgramsFromTheExchangeFile() {
        logIn("Bob");
        open(gui::Module::Exercise);
        click("AdvGlowButtonExercisePlanner");
        click("AdvGlowButtonImportActivityPlan");
        QCOMPARE(exerciseView(), QStringLiteral("PanelImportActivityPlan"));
        QCOMPARE(textOf(f(), "LabelImportActivityPlanTitle"), QStringLiteral("Import Exercise Programs into your User File"));
        QCOMPARE(textOf(f(), "LabelImportActivityPlanChooseSource"), QStringLiteral("Choose Import Source:"));
        QVERIFY(child<QPushButton>(f(), "AdvGlowButtonImportActivityPlanFromExchangeFile")->isChecked());
        QCOMPARE(textOf(f(), "LabelImportActivityPlanSourcePrompt"), QStringLiteral("Select Exchange File to Import from:"));
        QCOMPARE(items("ListBoxImportActivityPlanSource"), (QStringList{"Club Programs", "Kitchen"}));
        QCOMPARE(textOf(f(), "AdvGlowButtonImportActivityPlanClose"), QStringLiteral("Close \nImport"));
        QVERIFY(textOf(f(), "LabelImportActivityPlanHelp").contains("rename"));
        const char* accept = "AdvGlowButtonImportOtherUserAccept";
        QVERIFY(!enabled(accept));
        // "Import All ..." is off, like Accept, until a source with items is chosen.
        QVERIFY(!enabled("CheckBoxImportActivityPlanAll"));

        auto* sources = child<QListWidget>(f(), "ListBoxImportActivityPlanSource");
        pick(sources, "Kitchen");
        QCOMPARE(takeMessages(), QStringList{"The exchange file you selected does not contain\nany exercise data. There "
                                             "is nothing to import."});
        QVERIFY(sources->selectedItems().isEmpty());
        QVERIFY(items("ListBoxImportActivityPlanItems").isEmpty());
        QVERIFY(!enabled(accept));
        QVERIFY(!enabled("CheckBoxImportActivityPlanAll"));

        pick(sources, "Club Programs");
        QVERIFY(takeMessages().isEmpty());
        QVERIFY(enabled("CheckBoxImportActivityPlanAll"));
        QCOMPARE(items("ListBoxImportActivityPlanItems"), (QStringList{"Easy Week", "Spring Week"}));
        QVERIFY(!enabled(accept));
        auto* all = child<QCheckBox>(f(), "CheckBoxImportActivityPlanAll");
        QCOMPARE(all->text(), QStringLiteral("Import All Exercise Programs"));
        all->setChecked(true);
        QVERIFY(enabled(accept));
        expectTidy();
        shot("import_programs");

        ProgressWatch progress(child<QProgressBar>(f(), "ProgressBarImportActivityPlan"));
        MessageBox::queueAnswer(true);
        MessageBox::queueAnswer(false);
        click(accept);
        const QStringList told = takeMessages();
        QCOMPARE(told.size(), 2);
        QVERIFY(told[0].startsWith("All Exercise Programs in exchange file CLUB PROGRAMS\nwill be imported into your "
                                   "user file BOB."));
        QCOMPARE(told[1], QStringLiteral("2 Exercise Programs from exchange file CLUB PROGRAMS imported successfully."
                                         "\n\nDo you wish to import more Exercise Programs?"));
        // One step per program.
        QVERIFY(progress.reachedEnd(2));
        // No: back to the exercise options.
        QCOMPARE(exerciseView(), QStringLiteral("ExerciseOptions"));

        // The programs' list shows them, with their exercises on their days.
        click("AdvGlowButtonExercisePlanner");
        click("AdvGlowButtonSelectActivityPlan");
        QCOMPARE(items("ListBoxOpenActivityPlan"), (QStringList{"Easy Week", "Spring Week"}));
        QCOMPARE(int(exercise::loadDay(db(), "Spring Week", "Day 1 - Monday").size()), 2);
        QCOMPARE(int(exercise::loadDay(db(), "Spring Week", "Day 3 - Wednesday").size()), 1);
        click("AdvGlowButtonCloseOpen");

        // Every name taken now: the none-imported question, and Yes stays with nothing picked.
        click("AdvGlowButtonImportActivityPlan");
        pick(sources, "Club Programs");
        all->setChecked(true);
        MessageBox::queueAnswer(true);
        MessageBox::queueAnswer(true);
        click(accept);
        QVERIFY(takeMessages().value(1).startsWith("No Exercise Programs from exchange file CLUB PROGRAMS were "
                                                   "imported.\n\nIdentical Exercise Program descriptive names"));
        QCOMPARE(exerciseView(), QStringLiteral("PanelImportActivityPlan"));
        QVERIFY(sources->selectedItems().isEmpty());
        QVERIFY(!all->isChecked());
        QVERIFY(!enabled(accept));
        QCOMPARE(child<QProgressBar>(f(), "ProgressBarImportActivityPlan")->value(), 0);
        QCOMPARE(int(exercise::programNames(db()).size()), 2);
    }

    // The other users of the folder are every user but Bob; one without programs shows the
    // empty note and cannot be imported from.
    void otherUsersAreListedAndAnEmptyOneCannotBeImportedFrom() {
        click("AdvGlowButtonImportActivityPlanFromOtherUser");
        QCOMPARE(textOf(f(), "LabelImportActivityPlanSourcePrompt"), QStringLiteral("Select Other User to Import from:"));
        QCOMPARE(items("ListBoxImportActivityPlanSource"), (QStringList{"Ann", "Carol"}));
        pick(child<QListWidget>(f(), "ListBoxImportActivityPlanSource"), "Carol");
        QVERIFY(takeMessages().isEmpty());
        QVERIFY(shownOn(f(), "LabelImportActivityPlanItemsEmpty"));
        QCOMPARE(textOf(f(), "LabelImportActivityPlanItemsEmpty"),
                 QStringLiteral("No Exercise Programs in selected user file"));
        QVERIFY(!enabled("CheckBoxImportActivityPlanAll"));
        QVERIFY(!enabled("AdvGlowButtonImportOtherUserAccept"));
        expectTidy();
        shot("import_programs_other_user");
        click("AdvGlowButtonImportActivityPlanClose");
        QCOMPARE(exerciseView(), QStringLiteral("ExerciseOptions"));
    }

    // A recipe straight from Ann's user file keeps its method and ingredients; the same recipe
    // again is refused with the clash message and the view stays.
    void bobImportsARecipeFromAnotherUser() {
        open(gui::Module::Nutrition);
        click("AdvGlowButtonRecipes");
        // Bob has no recipe yet: nothing to copy, so neither "all" nor Accept can be used.
        click("AdvGlowButtonRecipeExchange");
        QVERIFY(shownOn(f(), "LabelExchangeRecipeEmpty"));
        QVERIFY(!enabled("CheckBoxExchangeRecipeAll"));
        QVERIFY(!enabled("AdvGlowButtonExchangeRecipeAccept"));
        click("AdvGlowButtonExchangeRecipeClose");
        click("AdvGlowButtonRecipeImport");
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Import Recipes into your User File"));
        QCOMPARE(textOf(f(), "AdvGlowButtonImportRecipeClose"), QStringLiteral("Close Recipe\nImport"));
        click("AdvGlowButtonImportRecipeFromOtherUser");
        pick(child<QListWidget>(f(), "ListBoxImportRecipeSource"), "Ann");
        QCOMPARE(items("ListBoxImportRecipeItems"), (QStringList{"Pancakes", "Soup"}));
        QVERIFY(!enabled("AdvGlowButtonImportRecipeAccept"));
        pick(child<QListWidget>(f(), "ListBoxImportRecipeItems"), "Pancakes");
        QVERIFY(enabled("AdvGlowButtonImportRecipeAccept"));
        expectTidy();
        shot("import_recipe");

        ProgressWatch progress(child<QProgressBar>(f(), "ProgressBarImportRecipe"));
        MessageBox::queueAnswer(true);
        MessageBox::queueAnswer(false);
        click("AdvGlowButtonImportRecipeAccept");
        const QStringList told = takeMessages();
        QCOMPARE(told.size(), 2);
        QVERIFY(told[0].startsWith("Recipe PANCAKES\nin user file ANN\nwill be imported into your user file BOB."));
        QCOMPARE(told[1], QStringLiteral("Recipe PANCAKES\nfrom user file ANN\nimported successfully.\n\nDo you wish "
                                         "to import more recipes?"));
        // One step per ingredient.
        QVERIFY(progress.reachedEnd(3));
        QCOMPARE(nutritionPage(), QStringLiteral("PageRecipeOptions"));

        click("AdvGlowButtonRecipeOpen");
        QCOMPARE(items("ListBoxRecipeOpen"), QStringList{"Pancakes"});
        test::ScriptedMessages quiet;
        QCOMPARE(state_.user->foods().openRecipe("Pancakes", quiet)->method, std::string("Whisk, rest, fry."));
        QCOMPARE(int(state_.user->foods().recipeIngredients("Pancakes", quiet)->size()), 3);
        click("AdvGlowButtonRecipeOpenClose");

        click("AdvGlowButtonRecipeImport");
        click("AdvGlowButtonImportRecipeFromOtherUser");
        pick(child<QListWidget>(f(), "ListBoxImportRecipeSource"), "Ann");
        pick(child<QListWidget>(f(), "ListBoxImportRecipeItems"), "Pancakes");
        MessageBox::queueAnswer(true);
        click("AdvGlowButtonImportRecipeAccept");
        QVERIFY(takeMessages().value(1).startsWith("A recipe with the same descriptive name PANCAKES\nis already in "
                                                   "existence in your user file BOB."));
        QCOMPARE(nutritionPage(), QStringLiteral("PanelImportRecipe"));
        QVERIFY(enabled("AdvGlowButtonImportRecipeAccept"));
        QCOMPARE(int(state_.user->foods().recipeIngredients("Pancakes", quiet)->size()), 3);
        click("AdvGlowButtonImportRecipeClose");
        QCOMPARE(nutritionPage(), QStringLiteral("PageRecipeOptions"));
        click("AdvGlowButtonCloseRecipes");
    }

    // The food list and the meal plan come through Ann's exchange file; the browser's
    // customized food list and the plan lists show them.
    void bobImportsTheFoodListAndAMealPlanThroughTheExchangeFile() {
        click("AdvGlowButtonImportFoodList");
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Import Food Items into your Customized Food List"));
        QVERIFY(!f()->findChild<QListWidget*>("ListBoxImportFoodListItems"));
        QVERIFY(!enabled("AdvGlowButtonImportFoodListAccept"));
        pick(child<QListWidget>(f(), "ListBoxImportFoodListSource"), "Kitchen");
        QVERIFY(enabled("AdvGlowButtonImportFoodListAccept"));
        expectTidy();
        shot("import_food_list");
        ProgressWatch progress(child<QProgressBar>(f(), "ProgressBarImportFoodList"));
        MessageBox::queueAnswer(true);
        MessageBox::queueAnswer(false);
        click("AdvGlowButtonImportFoodListAccept");
        QCOMPARE(takeMessages().value(1), QStringLiteral("3 Food items in the customized food list of exchange file "
                                                         "KITCHEN\nimported successfully.\n\nDo you wish to import "
                                                         "another food list?"));
        QVERIFY(progress.reachedEnd(3));
        QCOMPARE(nutritionPage(), QStringLiteral("PageOptions"));

        click("AdvGlowButtonFoodDatabase");
        auto* entry = child<QListWidget>(f(), "DBGridCustomFoodList");
        hoverList(entry);
        click("AdvGlowButtonSelect");
        QCOMPARE(itemTexts(child<QListView>(f(), "DBGridFoodItems")->model()),
                 (QStringList{"Ann's food 1", "Ann's food 2", "Ann's food 3"}));
        click("AdvGlowButtonCloseFoodDatabase");

        click("AdvGlowButtonMealPlans");
        click("AdvGlowButtonMealPlanImport");
        QCOMPARE(textOf(f(), "LabelTitle"), QStringLiteral("Import Daily Meal Plans into your User File"));
        pick(child<QListWidget>(f(), "ListBoxImportMealPlanSource"), "Kitchen");
        QCOMPARE(items("ListBoxImportMealPlanItems"), QStringList{"Light Day"});
        pick(child<QListWidget>(f(), "ListBoxImportMealPlanItems"), "Light Day");
        MessageBox::queueAnswer(true);
        MessageBox::queueAnswer(false);
        click("AdvGlowButtonImportMealPlanAccept");
        QCOMPARE(takeMessages().value(1), QStringLiteral("Daily meal plan LIGHT DAY\nfrom exchange file KITCHEN\n"
                                                         "imported successfully.\n\nDo you wish to import more meal "
                                                         "plans?"));
        QCOMPARE(nutritionPage(), QStringLiteral("PageMealPlanOptions"));
        click("AdvGlowButtonMealPlanOpen");
        QCOMPARE(items("ListBoxMealPlanOpen"), QStringList{"Light Day"});
        test::ScriptedMessages quiet;
        const auto plan = state_.user->foods().openPlan("Light Day", quiet);
        QVERIFY(plan && plan->dated);
        QCOMPARE(plan->date, 40800.0);
        click("AdvGlowButtonMealPlanOpenClose");
    }

    // A user file renamed as an exchange file is listed and picked like any source, with the
    // import buttons as they always are; Accept refuses it before any question and imports
    // nothing. The same file read as another user's is accepted.
    void aDisguisedUserFileIsRefusedAtAccept() {
        fs::copy_file(folder_ / "Ann.kvu", folder_ / "Ann Shared.kxf");
        click("AdvGlowButtonMealPlanImport");
        auto* sources = child<QListWidget>(f(), "ListBoxImportMealPlanSource");
        pick(sources, "Ann Shared");
        QVERIFY(takeMessages().isEmpty());
        QCOMPARE(items("ListBoxImportMealPlanItems"), QStringList{"Light Day"});
        QVERIFY(enabled("CheckBoxImportMealPlanAll"));
        QVERIFY(!enabled("AdvGlowButtonImportMealPlanAccept"));
        pick(child<QListWidget>(f(), "ListBoxImportMealPlanItems"), "Light Day");
        QVERIFY(enabled("AdvGlowButtonImportMealPlanAccept"));
        click("AdvGlowButtonImportMealPlanAccept");
        // The warning alone: no question was asked, so nothing was imported; the view stays.
        QCOMPARE(takeMessages(), QStringList{"Not a valid Kestrova exchange file - \nCannot import the data."});
        QVERIFY(sources->isVisible());
        click("AdvGlowButtonImportMealPlanFromOtherUser");
        pick(sources, "Ann");
        QVERIFY(takeMessages().isEmpty());
        QCOMPARE(items("ListBoxImportMealPlanItems"), QStringList{"Light Day"});
        click("AdvGlowButtonImportMealPlanClose");
        logOut();
    }

    // Every nutrition view with a choice opens with nothing picked and Accept off, however it
    // was left: a source, an item or "all" turns Accept on, taking the choice back turns it off.
    void everyNutritionViewOpensWithNothingPicked() {
        logIn("Bob");
        open(gui::Module::Nutrition);
        struct View {
            const char* options;  // the options page holding the view's button; none for the food list
            const char* opener;
            const char* prefix;   // of the view's controls
            const char* source;   // the import view's source, an other user or an exchange file
        };
        const View views[] = {
            {nullptr, "AdvGlowButtonImportFoodList", "ImportFoodList", "Kitchen"},
            {"AdvGlowButtonRecipes", "AdvGlowButtonRecipeImport", "ImportRecipe", "Ann"},
            {"AdvGlowButtonRecipes", "AdvGlowButtonRecipeExchange", "ExchangeRecipe", nullptr},
            {"AdvGlowButtonMealPlans", "AdvGlowButtonMealPlanImport", "ImportMealPlan", "Ann"},
            {"AdvGlowButtonMealPlans", "AdvGlowButtonMealPlanExchange", "ExchangeMealPlan", nullptr},
        };
        for (const View& v : views) {
            const QString prefix = QString::fromLatin1(v.prefix);
            const QByteArray accept = ("AdvGlowButton" + prefix + "Accept").toLatin1();
            const QByteArray close = ("AdvGlowButton" + prefix + "Close").toLatin1();
            const bool import = v.source != nullptr;
            const bool fromUser = import && QByteArray(v.source) == "Ann";
            const QString itemList = "ListBox" + prefix + (import ? "Items" : "");
            for (int round = 0; round < 2; ++round) {
                if (v.options) click(v.options);
                click(v.opener);
                QVERIFY2(!enabled(accept.constData()), v.prefix);
                auto* list = f()->findChild<QListWidget*>(itemList);
                auto* all = f()->findChild<QCheckBox*>("CheckBox" + prefix + "All");
                if (list) QVERIFY2(list->selectedItems().isEmpty(), v.prefix);
                if (all) QVERIFY2(!all->isChecked(), v.prefix);
                // "Import All ..." waits for a source with items, as Accept does.
                if (all && import) QVERIFY2(!all->isEnabled(), v.prefix);
                if (import) {
                    auto* sources = child<QListWidget>(f(), ("ListBox" + prefix + "Source").toLatin1().constData());
                    QVERIFY2(sources->selectedItems().isEmpty(), v.prefix);
                    QVERIFY(child<QPushButton>(f(), ("AdvGlowButton" + prefix + "FromExchangeFile").toLatin1().constData())
                                ->isChecked());
                    if (fromUser) click(("AdvGlowButton" + prefix + "FromOtherUser").toLatin1().constData());
                    pick(sources, QString::fromLatin1(v.source));
                    QVERIFY(takeMessages().isEmpty());
                    if (all) QVERIFY2(all->isEnabled(), v.prefix);
                }
                if (list) {
                    QVERIFY2(!enabled(accept.constData()), v.prefix);
                    all->setChecked(true);
                    QVERIFY2(enabled(accept.constData()), v.prefix);
                    all->setChecked(false);
                    QVERIFY2(!enabled(accept.constData()), v.prefix);
                    list->setCurrentRow(0);
                    QVERIFY2(enabled(accept.constData()), v.prefix);
                    list->clearSelection();
                    QVERIFY2(!enabled(accept.constData()), v.prefix);
                    // Left with a choice made: the next opening starts afresh.
                    list->setCurrentRow(0);
                }
                QVERIFY2(enabled(accept.constData()), v.prefix);
                click(close.constData());
                if (v.options) click(v.options == QByteArray("AdvGlowButtonRecipes") ? "AdvGlowButtonCloseRecipes"
                                                                                      : "AdvGlowButtonCloseMealPlans");
                QCOMPARE(nutritionPage(), QStringLiteral("PageOptions"));
            }
        }
        logOut();
    }
};

QTEST_MAIN(ExchangeScreensTest)
#include "exchange_screens_test.moc"
