/*
 * Builds the nutrition screen and moves the user between its pages. The constructor opens a
 * browser on the run's food database and creates one NutritionContext, which every page shares; it
 * then builds the pages into a stacked widget and connects their signals to the screen's
 * navigation methods. showPage is the single place that switches the page, sets the title and
 * starts or stops the blinking mode label. Without a named user, only the options, browser and
 * reference pages exist, and every user-only page pointer stays null. openImportsOf queues import
 * views, and openNextImport then opens them one at a time as each closes.
 */
#include "gui/nutrition/FormNutrition.h"

#include "gui/common/ExchangeViews.h"
#include "gui/common/CoreText.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/BrowserPage.h"
#include "gui/nutrition/CapturePage.h"
#include "gui/nutrition/CollectionPages.h"
#include "gui/nutrition/FoodListExport.h"
#include "gui/nutrition/MealPlanPage.h"
#include "gui/nutrition/NutrientPanel.h"
#include "gui/nutrition/NutritionContext.h"
#include "gui/nutrition/OptionsPage.h"
#include "gui/nutrition/PageParts.h"
#include "gui/nutrition/RecipePages.h"
#include "gui/nutrition/ReferencePage.h"
#include "nutrition/CustomFoods.h"
#include "nutrition/Intake.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Recipes.h"
#include "nutrition/ReferenceDisplay.h"
#include "reports/NutritionReports.h"
#include "session/LoggedInUser.h"
#include "session/Session.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace kestrova::gui {

namespace nu = nutrition;

FormNutrition::FormNutrition(const session::RunSettings& run, session::WindowPlace window, session::FoodData foods,
                             session::LoggedInUser* user, QWidget* console)
    : QDialog(console), run_(run), user_(user), foods_(std::move(foods)) {
    setObjectName("TFormNutrition");

    QVBoxLayout* root = nullptr;
    QHBoxLayout* headerLayout = beginModuleScreen(this, run_, root);
    labelTitle_ = addHeaderTitle(headerLayout, "LabelTitle");
    labelMode_ = addHeaderMode(headerLayout, "LabelMode");
    auto* labelEdition = makeLabel(headerLayout->parentWidget(), "LabelEdition", QString(), Role::SmallNote);
    labelEdition->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The edition label stays empty when the run has no country edition (zero).
    if (run_.countryEdition != 0)
        labelEdition->setText(Tr::tr("Edition: %1\nVersion: %2")
                                  .arg(qs(session::editionName(run_.countryEdition)), qs(foods_.version())));
    headerLayout->addWidget(labelEdition);
    // The mode label blinks while a recipe or meal plan is open; its place stays.
    blink_ = new QTimer(this);
    // Each timeout flips the lit state, so one full on-and-off cycle of the mode label takes 1.2
    // seconds.
    blink_->setInterval(600);
    connect(blink_, &QTimer::timeout, this, [this] {
        modeLit_ = !modeLit_;
        setLit(labelMode_, modeLit_);
    });

    // The run's food database, opened once at the log-in preparation.
    const auto mainGroupNames = foods_.mainGroupNames(run_.countryEdition);
    // When the main group names cannot be read, the database is dropped here, and the isOpen()
    // check below then leaves the screen unusable.
    if (!mainGroupNames) foods_ = {};
    // The pages are still built from an empty group list, so every member exists even on a screen
    // that will not be shown.
    const std::vector<std::string> mainGroups = mainGroupNames.value_or(std::vector<std::string>{});
    // Without a user this is always false; with one, it follows the Nutri display preference being
    // exactly 1.
    const bool macroOnly = user_ && user_->display()[users::DisplayPref::Nutri] == 1;
    browser_ = foods_.browser(run_.countryEdition, user_, macroOnly);
    // The foods eaten lately are read up to the run's today.
    browser_->setToday(base::dayNumber(run_.today));
    // Only a named user gets an intake recording; for anonymous runs the context receives a null
    // pointer.
    if (user_) intake_ = user_->newIntake();
    // The context must exist before buildPages, because the pages hold references to *ctx_. The
    // meal code starts at 1.
    ctx_.reset(new NutritionContext{*browser_, user_ ? &user_->foods() : nullptr, intake_.get(),
                                    user_ ? user_->name() : std::string(),
                                    nu::DisplayContext{run_.settings.metric, user_ ? &user_->references() : nullptr},
                                    macroOnly, run_.today, 1, ReportOpener(run_, window, user_)});

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("PageControlNutrition");
    root->addWidget(pages_, 1);
    // Pages are built before connectPages, which needs every page pointer to be set.
    buildPages(mainGroups);
    connectPages();

    // Enter in an input must never press a button of the screen.
    noDefaultButtons(this);
    trackFullSizeScreen(this, window);

    // The pages are built and connected even when this check fails; the constructor then returns
    // with usable_ still false.
    if (!foods_.isOpen()) {
        MessageBox::error(this, coreText(nu::kScreenOpenFailure));
        return;
    }
    usable_ = true;
    // A named user starts on the options page. An anonymous run goes straight into the food
    // database, and closing it closes the screen.
    if (user_)
        showPage(options_, nu::kOptionsTitle);
    else
        enterFoodDatabase();
}

FormNutrition::~FormNutrition() = default;

void FormNutrition::buildPages(const std::vector<std::string>& mainGroups) {
    options_ = new OptionsPage(pages_);
    browserPage_ = new BrowserPage(*ctx_, mainGroups, pages_);
    // A static empty set gives anonymous runs a reference that outlives this call.
    static const nu::DietaryReferenceSet none{};
    references_ = new ReferencePage(user_ ? user_->references() : none, run_.settings.metric, pages_);
    // A single nutrient panel is moved by takeNutrientPanel between the browser page, the recipe
    // details and the meal plan page. It starts on the browser page.
    nutrients_ = new NutrientPanel(run_.settings.metric, browserPage_);
    browserPage_->takeNutrientPanel(nutrients_);
    for (QWidget* page : std::initializer_list<QWidget*>{options_, browserPage_, references_}) pages_->addWidget(page);
    // Anonymous runs stop here, leaving the capture, collection, details and exchange pointers
    // null.
    if (!user_) return;

    capture_ = new CapturePage(pages_);
    capture_->setFoods(ctx_->foods);
    recipes_ = new CollectionPages(nu::Collection::Recipes, ctx_->foods, ctx_->todayNumber(), pages_);
    plans_ = new CollectionPages(nu::Collection::MealPlans, ctx_->foods, ctx_->todayNumber(), pages_);
    recipeDetails_ = new RecipeDetailsPage(*ctx_, pages_);
    composite_ = new CompositePage(*ctx_, pages_);
    mealPlan_ = new MealPlanPage(*ctx_, pages_);
    pages_->addWidget(capture_);
    // Each CollectionPages supplies several pages, all of which join the stack.
    for (QWidget* page : recipes_->pages()) pages_->addWidget(page);
    for (QWidget* page : plans_->pages()) pages_->addWidget(page);
    pages_->addWidget(recipeDetails_);
    pages_->addWidget(composite_);
    pages_->addWidget(mealPlan_);

    using session::ExchangeItems;
    session::ExchangeFiles& exchange = user_->exchange();
    foodListImport_ = new ImportView(ExchangeItems::FoodList, exchange, false, pages_);
    recipeImport_ = new ImportView(ExchangeItems::Recipes, exchange, false, pages_);
    planImport_ = new ImportView(ExchangeItems::MealPlans, exchange, false, pages_);
    foodListExchange_ = new ExchangePanel(ExchangeItems::FoodList, exchange, pages_);
    recipeExchange_ = new ExchangePanel(ExchangeItems::Recipes, exchange, pages_);
    planExchange_ = new ExchangePanel(ExchangeItems::MealPlans, exchange, pages_);
    for (QWidget* page : std::initializer_list<QWidget*>{foodListImport_, recipeImport_, planImport_,
                                                         foodListExchange_, recipeExchange_, planExchange_})
        pages_->addWidget(page);
}

void FormNutrition::connectPages() {
    // The options, reference and browser connections are made for every run; the rest are made
    // only for a named user.
    connect(options_, &OptionsPage::foodDatabaseRequested, this, [this] { enterFoodDatabase(); });
    connect(options_, &OptionsPage::referencesRequested, this, [this] { showReferences(); });
    connect(options_, &OptionsPage::closeRequested, this, [this] { closeScreen(); });
    connect(options_, &OptionsPage::exportRequested, this, [this] { exportCustomizedFoodList(this, user_); });
    connect(references_, &ReferencePage::closeRequested, this, [this] { showPage(options_, nu::kOptionsTitle); });
    connect(references_, &ReferencePage::printRequested, this, [this] {
        // Printing does nothing without a user, because the report needs the profile's gender and
        // age.
        if (!user_) return;
        const auto& profile = user_->profile();
        ctx_->printing.open(references_,
                            reports::dietaryAllowancesReport(profile.gender, static_cast<int>(profile[users::ProfileValue::Age]),
                                                             ctx_->printing.reportUser()));
    });
    connect(browserPage_, &BrowserPage::closeRequested, this, [this] { closeFoodDatabase(); });
    if (!user_) return;

    connect(options_, &OptionsPage::recipesRequested, this,
            [this] { showPage(recipes_->optionsPage(), recipes_->optionsTitle()); });
    connect(options_, &OptionsPage::mealPlansRequested, this, [this] {
        // Opening meal plans from the options page always resets the meal to code 1.
        setMeal(1);
        showPage(plans_->optionsPage(), plans_->optionsTitle());
    });
    for (CollectionPages* pages : {recipes_, plans_}) {
        connect(pages, &CollectionPages::showRequested, this,
                [this](QWidget* page, const QString& title) { showPage(page, title); });
        connect(pages, &CollectionPages::closeRequested, this, [this] {
            // Leaving either collection's options page also closes the browser, so any open recipe
            // or plan mode ends.
            browser_->close();
            showPage(options_, nu::kOptionsTitle);
        });
    }
    connect(recipes_, &CollectionPages::openRequested, this,
            [this](const std::string& name) { openCollection(nu::BrowserMode::Recipe, name); });
    connect(plans_, &CollectionPages::openRequested, this,
            [this](const std::string& name) { openCollection(nu::BrowserMode::MealPlan, name); });

    connect(browserPage_, &BrowserPage::goToRecipeRequested, this, [this] {
        // The browser's Undo is hidden before another page takes over.
        browserPage_->hideUndo();
        showRecipeDetails();
    });
    connect(browserPage_, &BrowserPage::goToMealPlanRequested, this, [this] {
        browserPage_->hideUndo();
        showMealPlanDetails();
    });
    connect(browserPage_, &BrowserPage::mealChanged, this, [this](int code) { setMeal(code); });
    connect(browserPage_, &BrowserPage::captureRequested, this, [this](bool modify) {
        browserPage_->hideUndo();
        showPage(capture_, modify ? nu::kCaptureModifyTitle : nu::kCaptureNewTitle);
        // A modify request with no current item falls through to a new capture.
        if (modify && browser_->currentItem())
            capture_->openModify(*browser_->currentItem());
        else
            capture_->openNew();
    });
    connect(capture_, &CapturePage::closed, this, [this](bool saved) {
        showBrowser();
        // The customized list is reloaded only when the capture was saved.
        if (saved) browserPage_->reloadCustomList();
    });

    connect(recipeDetails_, &RecipeDetailsPage::goToFoodDatabase, this, [this] { showBrowser(); });
    connect(recipeDetails_, &RecipeDetailsPage::modeClosed, this, [this] { closeFoodDatabase(); });
    connect(recipeDetails_, &RecipeDetailsPage::compositeRequested, this, [this] {
        composite_->start();
        showPage(composite_, nu::kCompositePageTitle);
    });
    connect(composite_, &CompositePage::closed, this, [this](bool saved) {
        // A saved composite item is reloaded into the list before the screen returns to the recipe
        // details.
        if (saved) browserPage_->reloadCustomList();
        showRecipeDetails();
    });

    connect(mealPlan_, &MealPlanPage::goToFoodDatabase, this, [this] { showBrowser(); });
    connect(mealPlan_, &MealPlanPage::modeClosed, this, [this] { closeFoodDatabase(); });
    connect(mealPlan_, &MealPlanPage::mealChanged, this, [this](int code) { setMeal(code); });
    connectExchangeViews();
}

// Each kind's import view and exchange panel open from its options page and close back to it.
// The lists of the kind are read afresh whenever they are shown, so imported items show there.
void FormNutrition::connectExchangeViews() {
    auto openImport = [this](ImportView* view) {
        showPage(view, view->title());
        // start() runs after showPage, so the view is already current when it begins.
        view->start();
    };
    auto openExchange = [this](ExchangePanel* panel) {
        showPage(panel, panel->title());
        panel->start();
    };
    connect(options_, &OptionsPage::importRequested, this, [=, this] { openImport(foodListImport_); });
    connect(options_, &OptionsPage::exchangeRequested, this, [=, this] { openExchange(foodListExchange_); });
    connect(recipes_, &CollectionPages::importRequested, this, [=, this] { openImport(recipeImport_); });
    connect(recipes_, &CollectionPages::exchangeRequested, this, [=, this] { openExchange(recipeExchange_); });
    connect(plans_, &CollectionPages::importRequested, this, [=, this] { openImport(planImport_); });
    connect(plans_, &CollectionPages::exchangeRequested, this, [=, this] { openExchange(planExchange_); });

    // Each call returns a closure holding the page and title by value, so it can be connected as a
    // slot many times.
    auto backTo = [this](QWidget* page, const QString& title) { return [=, this] { showPage(page, title); }; };
    const auto toOptions = backTo(options_, nu::kOptionsTitle);
    const auto toRecipes = backTo(recipes_->optionsPage(), recipes_->optionsTitle());
    const auto toPlans = backTo(plans_->optionsPage(), plans_->optionsTitle());
    // An import view opened for an exchange file given at start leads to the next kind it holds.
    const auto nextOr = [this](const std::function<void()>& back) {
        return [this, back] {
            // For example, openImportsOf(file, {Recipes, FoodList}) opens the recipe import first.
            // Closing it opens the food list import. Closing that finds the queue empty, so the
            // screen returns to the food list import's own back page, the options page.
            if (!openNextImport()) back();
        };
    };
    connect(foodListImport_, &ImportView::closed, this, nextOr(toOptions));
    connect(foodListExchange_, &ExchangePanel::closed, this, toOptions);
    connect(recipeImport_, &ImportView::closed, this, nextOr(toRecipes));
    connect(recipeExchange_, &ExchangePanel::closed, this, toRecipes);
    connect(planImport_, &ImportView::closed, this, nextOr(toPlans));
    connect(planExchange_, &ExchangePanel::closed, this, toPlans);
}

void FormNutrition::openImportsOf(const QString& exchangeFile, const std::vector<session::ExchangeItems>& kinds) {
    // Without a user the import views do not exist.
    if (!user_) return;
    importSource_ = exchangeFile;
    // Each call replaces any queue left by an earlier one.
    nextImports_.clear();
    for (session::ExchangeItems items : kinds) {
        switch (items) {
        case session::ExchangeItems::FoodList: nextImports_.push_back(foodListImport_); break;
        case session::ExchangeItems::Recipes: nextImports_.push_back(recipeImport_); break;
        case session::ExchangeItems::MealPlans: nextImports_.push_back(planImport_); break;
        // Programs have no import view on this screen. If only Programs are asked for, the queue
        // stays empty and nothing opens.
        case session::ExchangeItems::Programs: break;
        }
    }
    openNextImport();
}

bool FormNutrition::openNextImport() {
    if (nextImports_.empty()) return false;
    ImportView* view = nextImports_.front();
    // Views are taken from the front, so they open in the order of `kinds`.
    nextImports_.erase(nextImports_.begin());
    showPage(view, view->title());
    // Unlike the options-page path, this start() receives the picked exchange file.
    view->start(importSource_);
    return true;
}

void FormNutrition::showPage(QWidget* page, const QString& title, const char* mode) {
    pages_->setCurrentWidget(page);
    labelTitle_->setText(title);
    labelMode_->setVisible(mode != nullptr);
    if (mode) {
        labelMode_->setText(QString::fromUtf8(mode));
        // A running timer is left alone when moving between mode pages; lit is reset just below
        // anyway.
        if (!blink_->isActive()) blink_->start();
    } else {
        blink_->stop();
    }
    // Every page change shows the mode label lit, whatever phase the blink was in.
    modeLit_ = true;
    setLit(labelMode_, true);
    // Activating the header layout at once lets the title and mode labels resize to their new text
    // before the next paint.
    if (auto* header = labelTitle_->parentWidget(); header && header->layout()) header->layout()->activate();
}

void FormNutrition::enterFoodDatabase() {
    // Entering the database resets the meal to 1, empties the nutrient panel and moves it back
    // onto the browser page.
    browser_->enter();
    setMeal(1);
    nutrients_->clear();
    browserPage_->takeNutrientPanel(nutrients_);
    showPage(browserPage_, user_ ? nu::kFoodDatabaseTitle : nu::kFoodDatabaseAnonymousTitle);
    browserPage_->showEntered();
    // mealPlan_ is null for anonymous runs.
    if (mealPlan_) mealPlan_->resetIntakeDate();
}

// Back to the browser where the user left it, in the mode that is open.
void FormNutrition::showBrowser() {
    browserPage_->takeNutrientPanel(nutrients_);
    // The title and mode label follow the browser's current mode: none, recipe or meal plan.
    switch (browser_->mode()) {
    case nu::BrowserMode::None: showPage(browserPage_, nu::kFoodDatabaseTitle); break;
    case nu::BrowserMode::Recipe: showPage(browserPage_, nu::kModeTitle, nu::kRecipeModeLabel); break;
    case nu::BrowserMode::MealPlan: showPage(browserPage_, nu::kModeTitle, nu::kMealPlanModeLabel); break;
    }
    browserPage_->showAgain();
}

void FormNutrition::closeFoodDatabase() {
    // The browser is closed, both Undos are hidden, the meal is reset and the page is refreshed
    // before leaving, so the next entry starts clean.
    browser_->close();
    browserPage_->hideUndo();
    if (mealPlan_) mealPlan_->hideUndo();
    setMeal(1);
    browserPage_->refresh();
    if (!user_) {
        closeScreen();
        return;
    }
    showPage(options_, nu::kOptionsTitle);
}

void FormNutrition::showReferences() {
    const auto& profile = user_->profile();
    // The page is refilled from the profile and references on every visit, so it shows their
    // current values.
    references_->fill(user_->name(), profile.gender, profile[users::ProfileValue::Age], user_->references(),
                      run_.settings.metric);
    showPage(references_, nu::kReferencePageTitle);
}

void FormNutrition::openCollection(nu::BrowserMode mode, const std::string& name) {
    // The browser is prepared at its top level in the mode, both intake dates today.
    browser_->enterInMode(mode, name);
    nutrients_->clear();
    browserPage_->showEntered();
    // openCollection is connected only for a named user, so mealPlan_ exists here.
    mealPlan_->resetIntakeDate();
    if (mode == nu::BrowserMode::Recipe)
        showRecipeDetails();
    else
        showMealPlanDetails();
}

void FormNutrition::showRecipeDetails() {
    recipeDetails_->takeNutrientPanel(nutrients_);
    // When showRecipe() fails the page is not switched, although the nutrient panel has already
    // moved to the details page.
    if (!recipeDetails_->showRecipe()) return;
    showPage(recipeDetails_, nu::kRecipeDetailsTitle);
}

void FormNutrition::showMealPlanDetails() {
    mealPlan_->takeNutrientPanel(nutrients_);
    if (!mealPlan_->showPlan()) return;
    showPage(mealPlan_, nu::kPlanDetailsTitle);
}

void FormNutrition::setMeal(int code) {
    // The context keeps the meal code, and the browser page and meal plan page are told the same
    // code, so all three agree.
    ctx_->mealCode = code;
    browserPage_->setMeal(code);
    if (mealPlan_) mealPlan_->setMeal(code);
}

void FormNutrition::closeScreen() {
    blink_->stop();
    browser_->close();
    // The food data is released before the dialog finishes.
    foods_ = {};
    done(QDialog::Accepted);
}

void FormNutrition::keyPressEvent(QKeyEvent* e) {
    // Escape goes back inside the lists only; it never closes the screen.
    if (e->key() == Qt::Key_Escape) {
        // Accepting the event keeps QDialog from rejecting and closing the screen on Escape.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FormNutrition::closeEvent(QCloseEvent* e) {
    blink_->stop();
    // Closing by the window frame also stops the blink and releases the food data.
    foods_ = {};
    QDialog::closeEvent(e);
}

} // namespace kestrova::gui
