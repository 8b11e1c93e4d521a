/*
 * Builds the page set for one collection kind, recipes or daily meal plans: an options page of
 * buttons, one page per operation, and for meal plans a meal copy page. All pages are created
 * under the given parent and shown by emitting showRequested with a page and its title. Each
 * operation button calls showOp, which refills the lists from foods_ and shows that page. Its
 * Accept runs accept(op), which asks foods_ to carry out the operation and chooses the next page
 * from the returned NameOutcome. Open, import, exchange and close only emit signals for the owner
 * to handle.
 */
#include "gui/nutrition/CollectionPages.h"

#include "gui/common/ButtonTies.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/PageParts.h"
#include "base/Numbers.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Recipes.h"
#include "session/FoodCollections.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::str;

namespace {

// Texts for one operation; a null listPrompt or namePrompt decides which controls buildPage
// creates on that page.
struct OpTexts {
    const char* key;         // names the page's controls
    const char* title;
    const char* listPrompt;  // nullptr: no list
    const char* namePrompt;  // nullptr: no name input
    const char* close;
    const char* option;      // the options page button
};

// Rows are indexed by Op, so their order must match the enum; Create has no list, and Open and
// Delete have no name input.
constexpr std::array<OpTexts, CollectionPages::OpCount> kRecipeOps{{
    {"Open", QT_TRANSLATE_NOOP("Kestrova", "Open Recipe"), QT_TRANSLATE_NOOP("Kestrova", "Select Recipe to Open:"), nullptr, QT_TRANSLATE_NOOP("Kestrova", "Close Recipe\nOpen"), QT_TRANSLATE_NOOP("Kestrova", "Open\nExisting Recipe")},
    {"Create", QT_TRANSLATE_NOOP("Kestrova", "Create New Recipe"), nullptr, QT_TRANSLATE_NOOP("Kestrova", "Type a Descriptive Name for the New Recipe:"), QT_TRANSLATE_NOOP("Kestrova", "Close Recipe\nCreate"),
     QT_TRANSLATE_NOOP("Kestrova", "Create\nNew Recipe")},
    {"Copy", QT_TRANSLATE_NOOP("Kestrova", "Copy Recipe"), QT_TRANSLATE_NOOP("Kestrova", "Select Recipe to Copy:"), QT_TRANSLATE_NOOP("Kestrova", "Type a New Descriptive Name to Copy the Recipe to:"),
     QT_TRANSLATE_NOOP("Kestrova", "Close Recipe\nCopy"), QT_TRANSLATE_NOOP("Kestrova", "Create a Copy of a Recipe")},
    {"Rename", QT_TRANSLATE_NOOP("Kestrova", "Rename Recipe"), QT_TRANSLATE_NOOP("Kestrova", "Select Recipe to Rename:"), QT_TRANSLATE_NOOP("Kestrova", "Type a New Descriptive Name for the Recipe:"),
     QT_TRANSLATE_NOOP("Kestrova", "Close Recipe\nRename"), QT_TRANSLATE_NOOP("Kestrova", "Rename an Existing Recipe")},
    {"Delete", QT_TRANSLATE_NOOP("Kestrova", "Delete Recipe"), QT_TRANSLATE_NOOP("Kestrova", "Select Recipe to Delete:"), nullptr, QT_TRANSLATE_NOOP("Kestrova", "Close Recipe\nDelete"),
     QT_TRANSLATE_NOOP("Kestrova", "Delete an Existing Recipe")},
}};

// Same layout for meal plans; the Copy row copies a whole plan, while copying one meal uses the
// separate meal copy page.
constexpr std::array<OpTexts, CollectionPages::OpCount> kPlanOps{{
    {"Open", QT_TRANSLATE_NOOP("Kestrova", "Open Daily Meal Plan"), QT_TRANSLATE_NOOP("Kestrova", "Select Daily Meal Plan to Open:"), nullptr, QT_TRANSLATE_NOOP("Kestrova", "Close Meal\nPlan Open"),
     QT_TRANSLATE_NOOP("Kestrova", "Open Existing\nDaily Meal Plan")},
    {"Create", QT_TRANSLATE_NOOP("Kestrova", "Create New Daily Meal Plan"), nullptr, QT_TRANSLATE_NOOP("Kestrova", "Type a Descriptive Name for the New Daily Meal Plan:"),
     QT_TRANSLATE_NOOP("Kestrova", "Close Meal\nPlan Create"), QT_TRANSLATE_NOOP("Kestrova", "Create New\nDaily Meal Plan")},
    {"Copy", QT_TRANSLATE_NOOP("Kestrova", "Copy Complete Daily Meal Plan"), QT_TRANSLATE_NOOP("Kestrova", "Select Daily Meal Plan to Copy:"),
     QT_TRANSLATE_NOOP("Kestrova", "Type a New Descriptive Name to Copy the Daily Meal Plan to:"), QT_TRANSLATE_NOOP("Kestrova", "Close Meal\nPlan Copy"),
     QT_TRANSLATE_NOOP("Kestrova", "Create a Copy of a Daily Meal Plan")},
    {"Rename", QT_TRANSLATE_NOOP("Kestrova", "Rename Daily Meal Plan"), QT_TRANSLATE_NOOP("Kestrova", "Select Daily Meal Plan to Rename:"),
     QT_TRANSLATE_NOOP("Kestrova", "Type a New Descriptive Name for the Daily Meal Plan:"), QT_TRANSLATE_NOOP("Kestrova", "Close Meal\nPlan Rename"),
     QT_TRANSLATE_NOOP("Kestrova", "Rename an Existing Daily Meal Plan")},
    {"Delete", QT_TRANSLATE_NOOP("Kestrova", "Delete Daily Meal Plan"), QT_TRANSLATE_NOOP("Kestrova", "Select Daily Meal Plan to Delete:"), nullptr, QT_TRANSLATE_NOOP("Kestrova", "Close Meal\nPlan Delete"),
     QT_TRANSLATE_NOOP("Kestrova", "Delete an Existing Daily Meal Plan")},
}};

// Title of the meal copy page, translated when the page is shown.
constexpr const char* kMealCopyTitle = QT_TRANSLATE_NOOP("Kestrova", "Copy a Meal between or within Daily Meal Plans");

} // namespace

// The QObject parent is the page parent, and every page is built here up front; only meal plans
// get the meal copy page.
CollectionPages::CollectionPages(nu::Collection kind, session::FoodCollections* foods, double today, QWidget* pageParent)
    : QObject(pageParent), kind_(kind), foods_(foods), today_(today) {
    buildOptions(pageParent);
    for (int op = 0; op < OpCount; ++op) buildPage(static_cast<Op>(op), pageParent);
    if (kind_ == nu::Collection::MealPlans) buildMealCopy(pageParent);
}

QString CollectionPages::optionsTitle() const {
    return kind_ == nu::Collection::Recipes ? nu::kRecipeOptionsTitle : nu::kPlanOptionsTitle;
}

// Options page first, then the operation pages in Op order, then the meal copy page when it
// exists.
std::vector<QWidget*> CollectionPages::pages() const {
    std::vector<QWidget*> out{options_};
    for (const auto& p : pages_) out.push_back(p.page);
    if (mealCopy_) out.push_back(mealCopy_);
    return out;
}

// Lays out the options: the first two operations share row 1 side by side, using op as the column,
// while the others span both columns in the row numbered by op, ahead of import in row 5, exchange
// in row 6 and close in row 7.
void CollectionPages::buildOptions(QWidget* parent) {
    const bool recipes = kind_ == nu::Collection::Recipes;
    const QString prefix = recipes ? "Recipe" : "MealPlan";
    const auto& ops = recipes ? kRecipeOps : kPlanOps;
    options_ = new QWidget(parent);
    options_->setObjectName(recipes ? "PageRecipeOptions" : "PageMealPlanOptions");
    auto* grid = new QGridLayout(options_);
    grid->setContentsMargins(90, 30, 90, 30);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(16);
    auto* heading = makeLabel(options_, recipes ? "LabelRecipeOptions" : "LabelMealPlanOptions", optionsTitle(),
                              Role::Heading);
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, 0, 1, 2);
    for (int op = 0; op < OpCount; ++op) {
        auto* b = nutrition_ui::button(options_, qPrintable("AdvGlowButton" + prefix + ops[op].key),
                                       Tr::tr(ops[op].option), op <= Create ? "green" : "blue");
        if (op <= Create) {
            setButtonHeight(b, 64);
            grid->addWidget(b, 1, op);
        } else {
            setButtonHeight(b, 40);
            grid->addWidget(b, op, 0, 1, 2);
        }
        // op is captured by value, so each button shows its own page.
        connect(b, &QPushButton::clicked, this, [this, op] { showOp(static_cast<Op>(op)); });
    }
    auto* import = nutrition_ui::button(options_, qPrintable("AdvGlowButton" + prefix + "Import"),
                                        recipes ? Tr::tr("Import Recipes into your User File")
                                                : Tr::tr("Import Daily Meal Plans into your User File"));
    auto* exchange = nutrition_ui::button(options_, qPrintable("AdvGlowButton" + prefix + "Exchange"),
                                          recipes ? Tr::tr("Create Recipe Exchange File")
                                                  : Tr::tr("Create Daily Meal Plan Exchange File"));
    grid->addWidget(import, 5, 0, 1, 2);
    grid->addWidget(exchange, 6, 0, 1, 2);
    // clicked is forwarded straight to this object's signals; nothing is done here.
    connect(import, &QPushButton::clicked, this, &CollectionPages::importRequested);
    connect(exchange, &QPushButton::clicked, this, &CollectionPages::exchangeRequested);
    auto* close = nutrition_ui::button(options_, recipes ? "AdvGlowButtonCloseRecipes" : "AdvGlowButtonCloseMealPlans",
                                       recipes ? Tr::tr("Close\nRecipes") : Tr::tr("Close Daily\nMeal Plans"), "red");
    setButtonHeight(close, 64);
    grid->addWidget(close, 7, 0, 1, 2, Qt::AlignHCenter);
    close->setMinimumWidth(220);
    // The stretch row below the close button keeps the buttons packed at the top.
    grid->setRowStretch(8, 1);
    connect(close, &QPushButton::clicked, this, &CollectionPages::closeRequested);
}

void CollectionPages::buildPage(Op op, QWidget* parent) {
    const bool recipes = kind_ == nu::Collection::Recipes;
    const QString prefix = QString(recipes ? "Recipe" : "MealPlan") + (recipes ? kRecipeOps : kPlanOps)[op].key;
    const OpTexts& t = (recipes ? kRecipeOps : kPlanOps)[op];
    // The list lambda below captures p by reference and reads p.accept, which is only assigned
    // further down; it works because the lambda runs later, after buildPage has finished.
    NamePage& p = pages_[op];
    p.title = Tr::tr(t.title);
    p.page = new QWidget(parent);
    p.page->setObjectName("Page" + prefix);
    auto* v = new QVBoxLayout(p.page);
    v->setContentsMargins(120, 24, 120, 24);
    v->setSpacing(8);

    // Only the meal plan Copy page gets the two radio options, stored in copyOption_ with ids 0
    // for the whole plan and 1 for one meal.
    if (!recipes && op == Copy) {
        // The meal plan copy first offers its two kinds.
        auto* prompt = nutrition_ui::makeTitle(p.page, "LabelCopyOption", Tr::tr("Choose your Copy Option:"));
        v->addWidget(prompt);
        auto* row = new QHBoxLayout();
        auto* whole = new QRadioButton(Tr::tr("Copy Complete\nDaily Meal Plan"), p.page);
        whole->setObjectName("RadioButtonCopyPlan");
        auto* meal = new QRadioButton(Tr::tr("Copy Meal in\nDaily Meal Plan"), p.page);
        meal->setObjectName("RadioButtonCopyMeal");
        copyOption_ = new QButtonGroup(p.page);
        copyOption_->addButton(whole, 0);
        copyOption_->addButton(meal, 1);
        whole->setChecked(true);
        row->addWidget(whole);
        row->addWidget(meal);
        row->addStretch();
        v->addLayout(row);
        // Picking the meal option switches straight to the meal copy page with all four boxes
        // cleared; showOp and backToOptions set the radio back to the whole plan, so it toggles
        // again on the next visit.
        connect(meal, &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            for (auto* box : mealCopyBoxes_) box->setCurrentIndex(-1);
            emit showRequested(mealCopy_, Tr::tr(kMealCopyTitle));
        });
    }
    if (t.listPrompt) {
        v->addWidget(nutrition_ui::makeTitle(p.page, qPrintable("Label" + prefix + "Select"), Tr::tr(t.listPrompt)));
        p.list = new QListWidget(p.page);
        p.list->setObjectName("ListBox" + prefix);
        nutrition_ui::styleList(p.list);
        p.list->setMinimumHeight(200);
        v->addWidget(p.list, 1);
        // fillLists shows this label only when there are no names.
        p.empty = makeLabel(p.page, "Label" + prefix + "Empty", emptyListText(kind_), Role::Alert);
        v->addWidget(p.empty);
        // Accept is enabled only while the current row has nonblank text.
        connect(p.list, &QListWidget::currentTextChanged, this,
                [&p](const QString& text) { p.accept->setEnabled(!text.trimmed().isEmpty()); });
        // Double-click accepts only on pages with a list and no name input, since copy and rename
        // still need a typed name.
        connect(p.list, &QListWidget::itemDoubleClicked, this, [this, op] {
            if (pages_[op].accept->isEnabled() && !pages_[op].name) accept(op);
        });
    }
    if (t.namePrompt) {
        v->addWidget(nutrition_ui::makeTitle(p.page, qPrintable("Label" + prefix + "NewName"), Tr::tr(t.namePrompt)));
        p.name = new QLineEdit(p.page);
        p.name->setObjectName("Edit" + prefix + "Name");
        p.name->setMaxLength(nu::kNameMaxLength);
        v->addWidget(p.name);
    }
    // Only Copy pages get a progress bar, which accept resets after each copy.
    if (op == Copy) {
        p.progress = makeProgressBar(p.page, recipes ? "ProgressBarCopyRecipe" : "ProgressBarCopyMealPlan");
        v->addWidget(p.progress);
    }
    // List pages already stretch the list; other pages stretch here so the name input stays at the
    // top.
    if (!t.listPrompt) v->addStretch();
    auto* buttons = new QHBoxLayout();
    p.accept = nutrition_ui::button(p.page, qPrintable("AdvGlowButton" + prefix + "Accept"), Tr::tr("Accept"), "green");
    auto* close = nutrition_ui::button(p.page, qPrintable("AdvGlowButton" + prefix + "Close"),
                                       Tr::tr(t.close), "red");
    for (auto* b : {p.accept, close}) b->setFixedSize(150, 50);
    buttons->addStretch();
    buttons->addWidget(p.accept);
    buttons->addWidget(close);
    v->addLayout(buttons);
    connect(p.accept, &QPushButton::clicked, this, [this, op] { accept(op); });
    // Accept starts disabled on list pages until a row with text is picked.
    if (p.list) {
        tieToRows(p.accept, p.list, ActsOn::PickedRow);
        p.accept->setEnabled(false);
    }
    connect(close, &QPushButton::clicked, this, [this] { backToOptions(); });
    // Return in the name input accepts only on a page without a list.
    if (p.name && !p.list)
        connect(p.name, &QLineEdit::returnPressed, this, [this, op] { accept(op); });
}

// mealCopyBoxes_ holds four combo boxes in the order from-plan, from-meal, to-plan, to-meal (plan
// at side * 2, meal at side * 2 + 1); fillLists fills slots 0 and 2 with plan names, and the
// Accept lambda reads all four by these positions.
void CollectionPages::buildMealCopy(QWidget* parent) {
    mealCopy_ = new QWidget(parent);
    mealCopy_->setObjectName("PageMealCopy");
    auto* v = new QVBoxLayout(mealCopy_);
    v->setContentsMargins(120, 24, 120, 24);
    v->setSpacing(8);
    const char* sides[] = {QT_TRANSLATE_NOOP("Kestrova", "COPY FROM:"), QT_TRANSLATE_NOOP("Kestrova", "COPY TO:")};
    const char* keys[] = {"From", "To"};
    for (int side = 0; side < 2; ++side) {
        v->addWidget(nutrition_ui::makeTitle(mealCopy_, qPrintable(QString("LabelMealCopy") + keys[side]), Tr::tr(sides[side])));
        auto* grid = new QGridLayout();
        grid->setHorizontalSpacing(10);
        auto* planPrompt = new QLabel(Tr::tr("Select Daily Meal Plan:"), mealCopy_);
        planPrompt->setObjectName(QString("LabelMealCopy") + keys[side] + "Plan");
        auto* plan = new QComboBox(mealCopy_);
        plan->setObjectName(QString("ComboBoxMealCopy") + keys[side] + "Plan");
        plan->setMinimumWidth(360);
        auto* mealPrompt = new QLabel(Tr::tr("Select Meal:"), mealCopy_);
        mealPrompt->setObjectName(QString("LabelMealCopy") + keys[side] + "Meal");
        auto* meal = new QComboBox(mealCopy_);
        meal->setObjectName(QString("ComboBoxMealCopy") + keys[side] + "Meal");
        // Each meal item keeps its code as item data, which Accept turns back into a meal with
        // nu::mealOf.
        for (const auto& m : nu::kMeals) meal->addItem(m.name, m.code);
        grid->addWidget(planPrompt, 0, 0);
        grid->addWidget(plan, 0, 1);
        grid->addWidget(mealPrompt, 1, 0);
        grid->addWidget(meal, 1, 1, Qt::AlignLeft);
        grid->setColumnStretch(2, 1);
        v->addLayout(grid);
        v->addSpacing(16);
        mealCopyBoxes_[static_cast<std::size_t>(side * 2)] = plan;
        mealCopyBoxes_[static_cast<std::size_t>(side * 2 + 1)] = meal;
    }
    mealCopyProgress_ = makeProgressBar(mealCopy_, "ProgressBarCopyMeal");
    v->addWidget(mealCopyProgress_);
    v->addStretch();
    auto* buttons = new QHBoxLayout();
    mealCopyAccept_ = nutrition_ui::button(mealCopy_, "AdvGlowButtonMealCopyAccept", Tr::tr("Accept"), "green");
    auto* close = nutrition_ui::button(mealCopy_, "AdvGlowButtonMealCopyClose", Tr::tr("Close\nMeal Copy"), "red");
    for (auto* b : {mealCopyAccept_, close}) b->setFixedSize(150, 50);
    buttons->addStretch();
    buttons->addWidget(mealCopyAccept_);
    buttons->addWidget(close);
    v->addLayout(buttons);
    tieToChoices(mealCopyAccept_, {mealCopyBoxes_.begin(), mealCopyBoxes_.end()});
    connect(mealCopyAccept_, &QPushButton::clicked, this, [this] {
        const std::string fromPlan = str(mealCopyBoxes_[0]->currentText());
        const std::string toPlan = str(mealCopyBoxes_[2]->currentText());
        BoxMessages messages(mealCopy_);
        const auto outcome = foods_->copyMeal(fromPlan, nu::mealOf(mealCopyBoxes_[1]->currentData().toInt()), toPlan,
                                          nu::mealOf(mealCopyBoxes_[3]->currentData().toInt()), messages,
                                          progressOn(mealCopyProgress_));
        // The bar stays full while the user is asked about another copy.
        mealCopyProgress_->setValue(0);
        // Again clears all four boxes for another copy on the same page; Done returns to the
        // options; any other outcome leaves the page as it is.
        if (outcome == nu::NameOutcome::Again) {
            for (auto* box : mealCopyBoxes_) box->setCurrentIndex(-1);
        } else if (outcome == nu::NameOutcome::Done) {
            backToOptions();
        }
    });
    connect(close, &QPushButton::clicked, this, [this] { backToOptions(); });
}

// Reads the names once and loads them into every page list and both plan boxes, clearing
// selections and disabling Accept; it returns false, leaving the lists untouched, when foods_ is
// missing or listNames gives no value.
bool CollectionPages::fillLists() {
    if (!foods_) return false;
    BoxMessages messages(options_);
    const auto names = foods_->listNames(kind_, messages);
    if (!names) return false;
    for (auto& p : pages_) {
        if (!p.list) continue;
        p.list->clear();
        for (const auto& n : *names) p.list->addItem(qs(n));
        p.list->setCurrentRow(-1);
        p.empty->setVisible(names->empty());
        p.accept->setEnabled(false);
    }
    // Slots 0 and 2 are the from-plan and to-plan boxes; the null check covers recipes, which
    // build no meal copy page.
    for (std::size_t side : {0u, 2u}) {
        auto* box = mealCopyBoxes_[side];
        if (!box) continue;
        box->clear();
        for (const auto& n : *names) box->addItem(qs(n));
        box->setCurrentIndex(-1);
    }
    return true;
}

// Lists are refilled on each visit so they reflect earlier creates, copies and deletes; if that
// fails, the current page stays. Focus goes to the name input on a page without a list, otherwise
// to the list.
void CollectionPages::showOp(Op op) {
    if (!fillLists()) return;
    NamePage& p = pages_[op];
    if (p.name) p.name->clear();
    if (copyOption_) copyOption_->button(0)->setChecked(true);
    emit showRequested(p.page, p.title);
    if (p.name && !p.list)
        p.name->setFocus();
    else if (p.list)
        p.list->setFocus();
}

// The copy option is set back to the whole plan so that choosing the meal option later toggles
// again.
void CollectionPages::backToOptions() {
    if (copyOption_) copyOption_->button(0)->setChecked(true);
    emit showRequested(options_, optionsTitle());
}

void CollectionPages::accept(Op op) {
    NamePage& p = pages_[op];
    // chosen is the trimmed text of the current row, or empty when there is no list or no current
    // row; a list page with nothing chosen does nothing.
    const std::string chosen = p.list && p.list->currentItem() ? str(p.list->currentItem()->text().trimmed()) : std::string();
    const std::string typed = p.name ? str(p.name->text()) : std::string();
    if (p.list && chosen.empty()) return;
    BoxMessages messages(p.page);
    nu::NameOutcome outcome = nu::NameOutcome::Failed;
    switch (op) {
    // Open never calls foods_; the owner opens the chosen name.
    case Open: emit openRequested(chosen); return;
    case Create: outcome = foods_->createNamed(kind_, typed, today_, messages); break;
    case Copy:
        outcome = foods_->copyNamed(kind_, chosen, typed, messages, progressOn(p.progress));
        // The bar stays full while the user is asked about another copy.
        p.progress->setValue(0);
        break;
    case Rename: outcome = foods_->renameNamed(kind_, chosen, typed, messages); break;
    case Delete: outcome = foods_->deleteNamed(kind_, chosen, messages); break;
    // OpCount is not an operation; the case only completes the switch.
    case OpCount: return;
    }
    // Refused clears and refocuses the name input for a new try; Declined and Failed leave the
    // page as it is.
    switch (outcome) {
    case nu::NameOutcome::Refused:
        if (p.name) {
            p.name->clear();
            p.name->setFocus();
        }
        return;
    case nu::NameOutcome::Declined:
    case nu::NameOutcome::Failed: return;
    case nu::NameOutcome::Done:
        // After Create the lists are refilled and the new name, trimmed, is opened at once instead
        // of returning to the options.
        if (op == Create) {
            fillLists();
            emit openRequested(base::trimmed(typed));
            return;
        }
        backToOptions();
        return;
    // Again keeps the page open for another operation of the same kind, with fresh lists and an
    // empty name.
    case nu::NameOutcome::Again:
        fillLists();
        if (p.name) {
            p.name->clear();
            p.name->setFocus();
        }
        return;
    }
}

} // namespace kestrova::gui
