// The print links of the exercise planner, the profile page and the nutrition screen, followed
// as a user follows them on a real user file and the built food database: each opens the
// preview of its report with the report's title and content, a long one pages to its end, and
// a link whose view has nothing to print is off.

#include "app/Modules.h"
#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "gui/common/MessageBox.h"
#include "gui/exercise/FormBodyManager.h"
#include "gui/nutrition/FormNutrition.h"
#include "gui/users/FormLogin.h"
#include "nutrition/Collections.h"
#include "nutrition/CustomFoods.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Recipes.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "session/UserFileAccess.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "support/ScreenRun.h"
#include "support/MadePortions.h"
#include "support/PrintLinks.h"
#include "support/ScreenChecks.h"
#include "support/ScriptedMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace kestrova;
using gui::MessageBox;
using test::child;
using test::followPrintLink;
using test::linkOn;
using test::OpenedPreview;
using test::verifyPaged;
using test::press;
using test::shownOn;
using test::textOf;

namespace {

// These names are used both when the user file is filled and when the screens open items by name;
// the empty recipe is created with no ingredients so that its print links can be checked as off.
constexpr const char* kProgram = "Strong Week";
constexpr const char* kRecipe = "Bean Soup";
constexpr const char* kEmptyRecipe = "Empty Pot";
constexpr const char* kPlan = "Monday Menu";

} // namespace

// initTestCase logs Nora in and fills her user file once, so every slot works on the same file,
// and a change one slot saved would be seen by the slots after it. Most slots open a module screen
// into form_. cleanup destroys that screen and clears the recorded message boxes before the next
// slot runs.
class PrintLinksTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The logged-in session that db() reads; it is valid only after initTestCase has called
    // startLoggedIn.
    session::AppState state_;
    // Owns the screen currently under test; resetting it closes and destroys that screen.
    std::unique_ptr<QDialog> form_;

    QWidget* f() { return form_.get(); }
    // Dereferences state_.user, so it needs a logged-in user.
    store::Database& db() { return session::userDatabase(*state_.user); }

    // Nora's program, customized food list, recipes and meal plan.
    void fillUserFile() {
        // Passed as the message argument to each store call below, and each call's result is
        // checked right away.
        test::ScriptedMessages m;
        // The program starts on 5 Sep 2011, which the planner prints as day 1, Monday; day 6 then
        // falls on 10 Sep, as plannerSheets expects.
        QCOMPARE(exercise::createProgram(db(), kProgram, {2011, 9, 5}, m).outcome, exercise::Outcome::Done);
        QVERIFY(exercise::setStartDate(db(), kProgram, {2011, 9, 5}, m));
        // Six days of four exercises with long instructions: more than one page. Sunday rests.
        for (int d = 0; d < 6; ++d) {
            // Only indexes 0 to 5 are filled, so the seventh day, Sunday, has no exercises;
            // plannerSheets relies on that to find its print links off.
            const std::string day(exercise::kDayTexts[static_cast<std::size_t>(d)]);
            for (int i = 0; i < 4; ++i) {
                auto e = exercise::newEntry(exercise::kWeightTraining);
                e.activity = "Squat " + std::to_string(i + 1);
                e.muscleGroup = "Legs";
                e.setsMin = 3;
                e.setsMax = 5;
                e.repsMin = 8;
                e.repsMax = 12;
                // Printed in pounds on the day sheet: 60 kg × 2.2046 ≈ 132.3, hence "132.3lbs".
                e.weightKg = 60;
                e.instructions = "Keep the back straight, go down slowly until the thighs are level and push up "
                                 "through the heels without locking the knees at the top.";
                QVERIFY(exercise::addExercise(db(), kProgram, day, e, m));
            }
        }
        // Sixty foods are enough to push the customized food list onto more than one page.
        for (int i = 0; i < 60; ++i) nutrition::appendFood(db(), test::madeFood(i));
        QCOMPARE(nutrition::createNamed(db(), nutrition::Collection::Recipes, kRecipe, 40791, m),
                 nutrition::NameOutcome::Done);
        QVERIFY(nutrition::saveInstructions(db(), nutrition::Collection::Recipes, kRecipe, "Simmer for an hour.", m));
        // Beans is the first ingredient added, and it is the one recipeLinks expects the
        // ingredient preview to show.
        QVERIFY(nutrition::addIngredient(db(), kRecipe, test::madePortion("Beans", 250), m));
        QVERIFY(nutrition::addIngredient(db(), kRecipe, test::madePortion("Onion", 200), m));
        QCOMPARE(nutrition::createNamed(db(), nutrition::Collection::Recipes, kEmptyRecipe, 40791, m),
                 nutrition::NameOutcome::Done);
        QCOMPARE(nutrition::createNamed(db(), nutrition::Collection::MealPlans, kPlan, 40791, m),
                 nutrition::NameOutcome::Done);
        QVERIFY(nutrition::setPlanDate(db(), kPlan, 40791, m));
        // Breakfast gets Oats, which mealPlanLinks checks in the meal item and meal previews; that
        // slot also expects Dinner to have no items.
        QVERIFY(nutrition::addMealItem(db(), kPlan, nutrition::kMeals[0], test::madePortion("Oats", 80), m));
        QVERIFY(nutrition::addMealItem(db(), kPlan, nutrition::kMeals[2], test::madePortion("Salad", 300), m));
    }

    // A failing QVERIFY here returns only from this helper, but QtTest still records the failure
    // against the calling slot.
    void openModule(gui::Module module) {
        form_.reset(gui::createModuleScreen(module, state_, nullptr));
        QVERIFY(form_);
        form_->show();
        // Waiting until the window is exposed lets the presses and hovers that follow reach
        // visible widgets.
        QVERIFY(QTest::qWaitForWindowExposed(f()));
    }

    void openNamed(QListWidget* list, const char* name) {
        // If the name is missing from the list, no row becomes current and the check below fails.
        list->setCurrentRow(test::rowOf(list->model(), name));
        QVERIFY(list->currentRow() >= 0);
    }

    // Opens a saved recipe or meal plan on the nutrition screen ("Recipe" or "MealPlan").
    void openSaved(const QByteArray& kind, const char* name) {
        // Builds object names from the kind; for "Recipe" the steps press AdvGlowButtonRecipes,
        // then AdvGlowButtonRecipeOpen, pick in ListBoxRecipeOpen, then press
        // AdvGlowButtonRecipeOpenAccept.
        const auto control = [&](const char* start, const char* end) { return QByteArray(start) + kind + end; };
        openModule(gui::Module::Nutrition);
        QVERIFY(press(f(), control("AdvGlowButton", "s").constData()));
        QVERIFY(press(f(), control("AdvGlowButton", "Open").constData()));
        openNamed(child<QListWidget>(f(), control("ListBox", "Open").constData()), name);
        QVERIFY(press(f(), control("AdvGlowButton", "OpenAccept").constData()));
    }

private slots:
    void initTestCase() {
        users::UserProfile profile = users::newUserProfile("Nora");
        // profilePagePrintsWhatItShows expects this profile to print as "Female".
        profile.gender = 2;
        profile[users::ProfileValue::Age] = 41;
        // The user file lives in the temporary folder, which is removed together with the test
        // object.
        test::startLoggedIn(state_, dir_.path().toStdString(), {2011, 9, 7}, "Nora", profile);
        fillUserFile();
    }

    // QtTest runs this after every slot, so a message box shown in one slot is never counted in
    // the next.
    void cleanup() {
        form_.reset();
        MessageBox::clearShown();
    }

    void plannerSheets() {
        openModule(gui::Module::Exercise);
        QVERIFY(press(f(), "AdvGlowButtonExercisePlanner"));
        QVERIFY(press(f(), "AdvGlowButtonSelectActivityPlan"));
        openNamed(child<QListWidget>(f(), "ListBoxOpenActivityPlan"), kProgram);
        QVERIFY(press(f(), "AdvGlowButtonSelectActivityPlanAccept"));

        // Following the link yields the preview's page count and its placed texts, which the
        // checks below search.
        const OpenedPreview day = followPrintLink(f(), "LabelPrintDayPlan");
        verifyPaged(day, "Kestrova Print Preview - Exercise Program Day");
        QVERIFY(day.holds("EXERCISE PROGRAM: DAY"));
        QVERIFY(day.holds("For: NORA"));
        QVERIFY(day.holds("DAY 1 - MONDAY  05 Sep 2011"));
        QVERIFY(day.holds("Sets: 3 to 5 ____|      Reps: 8 to 12 ____|      Equipment Weight: 132.3lbs ______|      "
                          "Fatigue Level: (1-5) ____|"));
        QVERIFY(day.holds("Exercise Instructions:"));

        // The whole week is more than a page; the instructions are left out when asked.
        child<QCheckBox>(f(), "CheckBoxOmitInstructions")->setChecked(true);
        const OpenedPreview week = followPrintLink(f(), "LabelPrintWeekPlan");
        verifyPaged(week, "Kestrova Print Preview - Exercise Program Week");
        QVERIFY(week.pages > 1);
        QVERIFY(week.holds("EXERCISE PROGRAM: WEEK"));
        // 5 Sep plus five days gives Saturday 10 Sep, the sixth day of the week.
        QVERIFY(week.holds("Day 6 - Saturday  10 Sep 2011"));
        QVERIFY(!week.holds("Exercise Instructions:"));

        // A day without exercises has nothing to print.
        auto* days = child<QComboBox>(f(), "ComboBoxDay");
        // On a day with no exercises the label stays visible but is no longer a link, and the week
        // link goes off with it.
        days->setCurrentIndex(days->findText("Day 7 - Sunday"));
        QVERIFY(shownOn(f(), "LabelPrintDayPlan"));
        QVERIFY(!linkOn(f(), "LabelPrintDayPlan"));
        QVERIFY(!linkOn(f(), "LabelPrintWeekPlan"));
    }

    void profilePagePrintsWhatItShows() {
        openModule(gui::Module::BodyManager);
        QVERIFY(press(f(), "AdvGlowButtonViewProfile"));
        // The profile page is the body manager's login screen, reached through the cast.
        auto* login = qobject_cast<gui::FormLogin*>(static_cast<gui::FormBodyManager*>(f())->loginScreen());
        QVERIFY(login);
        QCOMPARE(login->currentPage(), QString("Profile"));
        // A weight typed and not saved is printed as typed.
        test::enter(login, "EditWeightKg", "72.5");
        const OpenedPreview seen = followPrintLink(login, "LabelPrintUserDetails");
        verifyPaged(seen, "Kestrova Print Preview - User Profile");
        QCOMPARE(seen.pages, 1);
        QVERIFY(seen.holds("USER PROFILE"));
        QVERIFY(seen.holds("For: NORA"));
        QVERIFY(seen.holds("Female"));
        // The typed 72.5 prints with two decimals, as "72.50kg".
        QVERIFY(seen.holdsStart("72.50kg"));
        users::UserProfile stored;
        test::ScriptedMessages m;
        QVERIFY(users::loadProfile(db(), stored, m));
        QCOMPARE(stored[users::ProfileValue::Weight], 0.0);
        login->close();
    }

    void browserItemAndFoodList() {
        openModule(gui::Module::Nutrition);
        QVERIFY(press(f(), "AdvGlowButtonFoodDatabase"));
        // Nothing picked yet: no item, no links.
        QVERIFY(!shownOn(f(), "LabelPrintFoodItem"));
        auto* mains = child<QListWidget>(f(), "DBGridMainGroups");
        mains->setCurrentRow(test::rowOf(mains->model(), "Vegetables"));
        // The main groups list is hovered before Select is pressed, so Select acts on that list.
        test::hoverList(mains);
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        auto* subs = child<QListWidget>(f(), "DBGridSubGroups");
        subs->setCurrentRow(test::rowOf(subs->model(), "Carrots"));
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        auto* items = child<QListView>(f(), "DBGridFoodItems");
        test::pickRow(items, test::rowOf(items->model(), "Carrots, raw"));
        // 200 g ÷ 28.35 g per ounce ≈ 7.05 oz, which is the line that the item preview is checked
        // for.
        test::enter(f(), "EditGrams", "200");

        const OpenedPreview item = followPrintLink(f(), "LabelPrintFoodItem");
        verifyPaged(item, "Kestrova Print Preview - Food Item Details");
        QVERIFY(item.holds("FOOD ITEM DETAILS"));
        QVERIFY(item.holds("CARROTS, RAW"));
        QVERIFY(item.holdsStart("Food Quantity Selected:  "));
        QVERIFY(item.holdsStart("Food Quantity Selected:  ") &&
                std::any_of(item.texts.begin(), item.texts.end(),
                            [](const std::string& t) { return t.find(" = 200 g / 7.05 oz.") != std::string::npos; }));
        // The food list link belongs to the customized food list.
        QVERIFY(!shownOn(f(), "LabelPrintFoodList"));

        // The customized food list: sixty items on several pages.
        while (shownOn(f(), "AdvGlowButtonBack")) QVERIFY(press(f(), "AdvGlowButtonBack"));
        // After going back to the top level, hovering the customized food list makes Select open
        // that list.
        test::hoverList(child<QListWidget>(f(), "DBGridCustomFoodList"));
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        QVERIFY(linkOn(f(), "LabelPrintFoodItem"));
        const OpenedPreview list = followPrintLink(f(), "LabelPrintFoodList");
        verifyPaged(list, "Kestrova Print Preview - Customized Food List");
        QVERIFY(list.pages > 1);
        QVERIFY(list.holds("CUSTOMIZED FOOD LIST"));
        QVERIFY(list.holds("Food Items in this Customized Food List:"));
        QVERIFY(list.holds("Food number 159"));

        // Deleting items: neither link prints meanwhile.
        QVERIFY(press(f(), "AdvGlowButtonDeleteItem"));
        QVERIFY(!linkOn(f(), "LabelPrintFoodItem"));
        QVERIFY(!linkOn(f(), "LabelPrintFoodList"));
        QVERIFY(press(f(), "AdvGlowButtonDeleteCancel"));
        QVERIFY(linkOn(f(), "LabelPrintFoodList"));
        // No message box appeared anywhere in this slot, because cleanup cleared the record
        // beforehand.
        QVERIFY(MessageBox::shown().empty());
    }

    void recipeLinks() {
        openSaved("Recipe", kRecipe);

        const OpenedPreview ingredient = followPrintLink(f(), "LabelPrintRecipeFoodItem");
        verifyPaged(ingredient, "Kestrova Print Preview - Recipe Ingredient Details");
        QVERIFY(ingredient.holds("RECIPE INGREDIENT DETAILS"));
        QVERIFY(ingredient.holds("BEANS"));
        const OpenedPreview recipe = followPrintLink(f(), "LabelPrintRecipe");
        verifyPaged(recipe, "Kestrova Print Preview - Recipe Details");
        QVERIFY(recipe.holds("Recipe: BEAN SOUP"));
        QVERIFY(recipe.holds("Simmer for an hour."));

        // While the totals show, the ingredient has nothing to print; the recipe has.
        QVERIFY(press(f(), "AdvGlowButtonRecipeTotals"));
        QVERIFY(!linkOn(f(), "LabelPrintRecipeFoodItem"));
        QVERIFY(linkOn(f(), "LabelPrintRecipe"));
        QVERIFY(press(f(), "AdvGlowButtonRecipeTotalsClose"));

        // A recipe without ingredients prints nothing.
        auto* select = child<QComboBox>(f(), "ComboBoxSelectRecipe");
        select->setCurrentIndex(select->findText(kEmptyRecipe));
        // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
        // signal is emitted by hand for the screen to load the recipe.
        emit select->activated(select->currentIndex());
        QCOMPARE(textOf(f(), "LabelRecipeName"), QString(kEmptyRecipe));
        QVERIFY(shownOn(f(), "LabelPrintRecipe"));
        QVERIFY(!linkOn(f(), "LabelPrintRecipeFoodItem"));
        QVERIFY(!linkOn(f(), "LabelPrintRecipe"));
    }

    void mealPlanLinks() {
        openSaved("MealPlan", kPlan);

        const OpenedPreview item = followPrintLink(f(), "LabelPrintMenuFoodItem");
        verifyPaged(item, "Kestrova Print Preview - Daily Meal Plan: Meal Item Details");
        QVERIFY(item.holds("OATS"));
        const OpenedPreview meal = followPrintLink(f(), "LabelPrintMeal");
        verifyPaged(meal, "Kestrova Print Preview - Meal Details");
        QVERIFY(meal.holds("BREAKFAST of MONDAY MENU"));
        QVERIFY(meal.holds("MEAL ITEMS IN BREAKFAST:"));
        // The full plan preview includes the energy and nutrition section; the listing preview
        // that follows, under the same window title, leaves it out.
        const OpenedPreview full = followPrintLink(f(), "LabelPrintMenu");
        verifyPaged(full, "Kestrova Print Preview - Daily Meal Plan Details");
        QVERIFY(full.holds("MEAL ITEMS BY MEAL:"));
        QVERIFY(full.holds("Energy and Nutrition Information:"));
        const OpenedPreview shortPlan = followPrintLink(f(), "LabelPrintMenuList");
        verifyPaged(shortPlan, "Kestrova Print Preview - Daily Meal Plan Details");
        QVERIFY(shortPlan.holds("Meal Items Listing:"));
        QVERIFY(!shortPlan.holds("Energy and Nutrition Information:"));

        // A meal without items: none of the four links prints.
        auto* meals = child<QComboBox>(f(), "ComboBoxSelectMeal");
        // Dinner has no items in this plan, so every one of the four links should be shown but
        // off.
        meals->setCurrentIndex(meals->findText("Dinner"));
        for (const char* link : {"LabelPrintMenuFoodItem", "LabelPrintMeal", "LabelPrintMenu", "LabelPrintMenuList"}) {
            // The link name is given as the failure message, so a failure names the link that
            // broke the rule.
            QVERIFY2(shownOn(f(), link), link);
            QVERIFY2(!linkOn(f(), link), link);
        }
    }

    void referenceValues() {
        openModule(gui::Module::Nutrition);
        QVERIFY(press(f(), "AdvGlowButtonDisplayRDA"));
        const OpenedPreview seen = followPrintLink(f(), "LabelPrintRDA");
        verifyPaged(seen, "Kestrova Print Preview - Recommended Dietary Allowances for Nutrients");
        QVERIFY(seen.holds("RECOMMENDED DIETARY ALLOWANCES FOR NUTRIENTS"));
        QVERIFY(seen.holds("For: NORA"));
    }

    void anonymousFoodItem() {
        // This state is built by hand with no user logged in, and it opens only the food database
        // from the program folder.
        session::AppState anonymous;
        anonymous.programFolder = KESTROVA_PROGRAM_DIR;
        anonymous.countryEdition = 1;
        anonymous.today = {2011, 9, 7};
        anonymous.anonymous = true;
        QVERIFY(session::openFoodDatabase(anonymous));
        // The screen is built over the local state, so form_ is reset at the end of this slot,
        // before that state goes out of scope.
        form_.reset(gui::createModuleScreen(gui::Module::Nutrition, anonymous, nullptr));
        QVERIFY(form_);
        form_->show();
        auto* mains = child<QListWidget>(f(), "DBGridMainGroups");
        mains->setCurrentRow(test::rowOf(mains->model(), "Vegetables"));
        test::hoverList(mains);
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        auto* subs = child<QListWidget>(f(), "DBGridSubGroups");
        subs->setCurrentRow(test::rowOf(subs->model(), "Carrots"));
        QVERIFY(press(f(), "AdvGlowButtonSelect"));
        const OpenedPreview seen = followPrintLink(f(), "LabelPrintFoodItem");
        verifyPaged(seen, "Kestrova Print Preview - Food Item Details");
        QVERIFY(seen.holds("For: ANONYMOUS"));
        // No reference values without a user: no percentages.
        QVERIFY(std::none_of(seen.texts.begin(), seen.texts.end(),
                             [](const std::string& t) { return t.find("% RDA)") != std::string::npos; }));
        form_.reset();
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PrintLinksTest)
#include "print_links_test.moc"
