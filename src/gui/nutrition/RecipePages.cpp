/*
 * Implements the two recipe pages. RecipeDetailsPage adds a recipe selector, the recipe's name,
 * totals and composite buttons and two print links to the layout of its DetailsPage base. It
 * answers the base's hooks (reading and deleting ingredient rows, the empty text, its own buttons'
 * state) by calling the user's food collections with the browser's open recipe name. CompositePage
 * collects a name, a portion unit and a weight for that same recipe, keeps the grams and ounces
 * inputs in step, and saves the composite food item before emitting closed. The browser's open
 * name must be set before showRecipe or start is called.
 */
#include "gui/nutrition/RecipePages.h"

#include "base/Numbers.h"
#include "base/Units.h"
#include "gui/common/CoreText.h"
#include "gui/common/MessageBox.h"
#include "gui/nutrition/NutrientPanel.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/PageParts.h"
#include "nutrition/Recipes.h"
#include "reports/NutritionReports.h"
#include "session/PrintedReports.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::str;

namespace {
// Object-name stems, captions, spacing, list height and row collection handed to the base page.
// QT_TRANSLATE_NOOP only marks the captions for the translation tools; they stay untranslated
// here.
constexpr DetailsPage::Look kLook{
    .key = "Recipe",
    .parts = "Recipe",
    .title = QT_TRANSLATE_NOOP("Kestrova", "Recipe"),
    .whatCloses = QT_TRANSLATE_NOOP("Kestrova", "recipe"),
    .closeCaption = QT_TRANSLATE_NOOP("Kestrova", "Close Recipe\nMode"),
    .margin = 8,
    .spacing = 4,
    .listHeight = 151,
    .buttonsTop = 4,
    .deleteOneName = "AdvGlowButtonDeleteIngredient",
    .deleteOneCaption = QT_TRANSLATE_NOOP("Kestrova", "Delete Ingredient"),
    .deleteAllName = "AdvGlowButtonDeleteAllIngredients",
    .deleteAllCaption = QT_TRANSLATE_NOOP("Kestrova", "Delete All Ingredients"),
    .changeName = "AdvGlowButtonChangeIngredientQuantity",
    .changeTitle = QT_TRANSLATE_NOOP("Kestrova", "Change Recipe Ingredient Quantity"),
    .changeSelected = QT_TRANSLATE_NOOP("Kestrova", "Selected Ingredient"),
    .collection = nu::Collection::Recipes,
};
} // namespace

RecipeDetailsPage::RecipeDetailsPage(NutritionContext& context, QWidget* parent)
    : DetailsPage(context, kLook, parent) {
    // The recipe's name (up to forty letters) has the column's whole width.
    column_->addWidget(makeLabel(left_, "LabelSelectRecipe", Tr::tr("Select Recipe:")));
    selector_ = new QComboBox(left_);
    selector_->setObjectName("ComboBoxSelectRecipe");
    column_->addWidget(selector_);
    name_ = nutrition_ui::makeTitle(left_, "LabelRecipeName");
    setRole(name_, Role::Subheading);
    column_->addWidget(name_);

    // The base adds the ingredient list and returns the grid of its button area, into which this
    // page's own buttons go.
    QGridLayout* grid = addListAndButtons();
    list_->setTitle(nu::kRecipeIngredientsTitle);
    totalsButton_ = nutrition_ui::smallButton(buttons_, "AdvGlowButtonRecipeTotals", Tr::tr("Calculate Recipe Totals"));
    addItemButtons(grid, 2);
    composite_ = nutrition_ui::smallButton(buttons_, "AdvGlowButtonCreateComposite", Tr::tr("Create a Composite Food Item"),
                                          "green");
    // The totals button takes row 1, column 0, and the composite button spans both columns of row
    // 3.
    grid->addWidget(totalsButton_, 1, 0);
    grid->addWidget(composite_, 3, 0, 1, 2);
    finishColumns();
    printIngredient_ = addPrintLink("LabelPrintRecipeFoodItem", Tr::tr("Ingredient Print Preview"));
    printRecipe_ = addPrintLink("LabelPrintRecipe", Tr::tr("Recipe Print Preview"));
    connect(printIngredient_, &LinkLabel::clicked, this, &RecipeDetailsPage::LabelPrintRecipeFoodItemClick);
    connect(printRecipe_, &LinkLabel::clicked, this, &RecipeDetailsPage::LabelPrintRecipeClick);

    connect(totalsButton_, &QPushButton::clicked, this, [this] { showTotals(); });
    connect(composite_, &QPushButton::clicked, this, [this] {
        // The totals are read before the page opens, as the composite item will be.
        BoxMessages messages(this);
        // With no food collections (anonymous) the click does nothing. If reading the totals
        // fails, its messages go to BoxMessages on this page and the composite page is not
        // requested.
        if (ctx_.foods && ctx_.foods->recipeTotals(ctx_.browser.openName(), messages)) emit compositeRequested();
    });
}

// Returns false at once, with no message, when anonymous. A failed open leaves its warning in
// messages. opened runs before reload, so the base knows the recipe's name and method before it
// reads and shows the ingredient rows.
bool RecipeDetailsPage::showRecipe() {
    if (!ctx_.foods) return false;
    BoxMessages messages(this);
    const auto details = ctx_.foods->openRecipe(ctx_.browser.openName(), messages);
    if (!details) return false;
    opened(details->name, details->method);
    name_->setText(qs(details->name));
    reload();
    return true;
}

std::optional<std::vector<nu::StoredPortion>> RecipeDetailsPage::readRows(base::Messages& messages) {
    // Reads the open recipe's ingredients; an empty optional marks a failed read whose messages
    // are already given.
    return ctx_.foods->recipeIngredients(ctx_.browser.openName(), messages);
}

QString RecipeDetailsPage::emptyText() const { return qs(nu::recipeEmptyText(ctx_.browser.openName())); }

// Deletes one ingredient of the open recipe by its record number; false leaves the failure in
// messages.
bool RecipeDetailsPage::deleteRow(std::int64_t recNo, base::Messages& messages) {
    return ctx_.foods->deleteIngredient(ctx_.browser.openName(), recNo, messages);
}

bool RecipeDetailsPage::deleteRows(base::Messages& messages) {
    return ctx_.foods->deleteAllIngredients(ctx_.browser.openName(), messages);
}

// Returns quietly after a failed read, whose messages were already shown. Otherwise the base shows
// the totals under the recipe's own heading, with a close caption for the totals view.
void RecipeDetailsPage::showTotals() {
    BoxMessages messages(this);
    const std::string name = ctx_.browser.openName();
    const auto totals = ctx_.foods->recipeTotals(name, messages);
    if (!totals) return;
    showTotalsOf(*totals, nu::kRecipeTotalsTitle, qs(nu::recipeTotalsHeading(name)), Tr::tr("Close\nTotals"),
                 nu::kRecipeTotalsQuantity);
}

// Totals and composite need ingredients and an idle page. The selector stays locked while totals
// or a quantity change are shown. Printing one ingredient needs a selected row outside those
// states, and printing the recipe needs rows and no change in progress.
void RecipeDetailsPage::updateOwnButtons(bool hasRows, const nu::StoredPortion* row, bool idle) {
    for (auto* b : {totalsButton_, composite_}) b->setEnabled(hasRows && idle);
    selector_->setEnabled(!totals_ && !changing_);
    printIngredient_->setEnabled(row && !totals_ && !changing_);
    printRecipe_->setEnabled(hasRows && !changing_);
}

void RecipeDetailsPage::LabelPrintRecipeFoodItemClick() {
    const auto* row = list_->current();
    // Checks the same rules as updateOwnButtons, so a click gives no preview without a selected
    // row and an enabled link.
    if (!row || !printIngredient_->isEnabled()) return;
    ctx_.printing.open(this, reports::recipeIngredientReport(ctx_.browser.openName(), *row, ctx_.printing.reportUser()));
}

void RecipeDetailsPage::LabelPrintRecipeClick() {
    // With no printed-reports service no preview opens. The recipe report also carries the
    // instructions text kept by the base page.
    session::PrintedReports* printed = ctx_.printing.reports();
    if (!printed || !printRecipe_->isEnabled()) return;
    BoxMessages messages(this);
    ctx_.printing.open(this, printed->recipeReport(ctx_.browser.openName(), instructionsText(),
                                                   ctx_.printing.reportUser(), messages));
}

// ---------------------------------------------------------------- CompositePage

CompositePage::CompositePage(NutritionContext& context, QWidget* parent) : QWidget(parent), ctx_(context) {
    setObjectName("PageCompositeFoodItem");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(120, 24, 120, 24);
    v->setSpacing(8);
    recipe_ = nutrition_ui::makeTitle(this, "LabelCompositeRecipe");
    setRole(recipe_, Role::Subheading);
    v->addWidget(recipe_);
    // Adds a bold, unwrapped prompt, with an optional smaller note beside it whose object name is
    // the prompt's name plus "Note", then pushes both to the left.
    auto prompt = [&](const char* name, const QString& text, const QString& note) {
        auto* row = new QHBoxLayout();
        auto* p = nutrition_ui::makeTitle(this, name, text);
        p->setWordWrap(false);
        row->addWidget(p);
        if (!note.isEmpty()) {
            row->addWidget(makeLabel(this, QString(name) + "Note", note, Role::Note));
        }
        row->addStretch();
        v->addLayout(row);
    };
    prompt("LabelCompositeName", Tr::tr("Enter a Descriptive Name for the Composite Food Item:"), Tr::tr("(max 120 characters)"));
    name_ = new QLineEdit(this);
    name_->setObjectName("EditCompositeName");
    // The line edit refuses typing beyond the nutrition module's length limits, so those limits,
    // not the prompt's note, set the real maximum.
    name_->setMaxLength(nu::kDescriptionMaxLength);
    v->addWidget(name_);
    prompt("LabelCompositeUnit", Tr::tr("Enter Portion Unit:"), Tr::tr("(max 30 characters)"));
    unit_ = new QLineEdit(this);
    unit_->setObjectName("EditCompositeUnit");
    unit_->setMaxLength(nu::kPortionUnitMaxLength);
    unit_->setFixedWidth(260);
    v->addWidget(unit_);
    prompt("LabelCompositeWeight", Tr::tr("Enter the Weight per Portion Unit:"), QString());
    auto* weight = new QHBoxLayout();
    gramsEdit_ = new QLineEdit(this);
    gramsEdit_->setObjectName("EditCompositeGrams");
    ouncesEdit_ = new QLineEdit(this);
    ouncesEdit_->setObjectName("EditCompositeOunces");
    for (auto* e : {gramsEdit_, ouncesEdit_}) {
        e->setFixedWidth(80);
        e->setAlignment(Qt::AlignRight);
    }
    auto* inGrams = new QLabel(Tr::tr("in grams"), this);
    inGrams->setObjectName("LabelCompositeGrams");
    auto* orOunces = new QLabel(Tr::tr("or Ounces"), this);
    orOunces->setObjectName("LabelCompositeOunces");
    weight->addWidget(gramsEdit_);
    weight->addWidget(inGrams);
    weight->addSpacing(20);
    weight->addWidget(ouncesEdit_);
    weight->addWidget(orOunces);
    weight->addStretch();
    v->addLayout(weight);
    v->addStretch();
    auto* buttons = new QHBoxLayout();
    auto* accept = nutrition_ui::button(this, "AdvGlowButtonCompositeAccept", Tr::tr("Accept"), "green");
    auto* close = nutrition_ui::button(this, "AdvGlowButtonCompositeClose", Tr::tr("Close\nComposite"), "red");
    for (auto* b : {accept, close}) b->setFixedSize(150, 50);
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(close);
    v->addLayout(buttons);

    // Enter moves from the name to the unit to the grams.
    new nutrition_ui::EntryKeys(name_, [this](bool enter) { if (enter) unit_->setFocus(); });
    new nutrition_ui::EntryKeys(unit_, [this](bool enter) { if (enter) gramsEdit_->setFocus(); });
    // Both weight inputs act the same on Enter and on leaving, so the flag is ignored.
    new nutrition_ui::EntryKeys(gramsEdit_, [this](bool) { gramsLeft(); });
    new nutrition_ui::EntryKeys(ouncesEdit_, [this](bool) { ouncesLeft(); });
    connect(accept, &QPushButton::clicked, this, [this] { this->accept(); });
    connect(close, &QPushButton::clicked, this, [this] { emit closed(false); });
}

void CompositePage::start() {
    grams_ = 0;
    // grams_ returns to 0 and every input is cleared, so nothing from an earlier composite carries
    // over to this recipe.
    for (auto* e : {name_, unit_, gramsEdit_, ouncesEdit_}) e->clear();
    recipe_->setText(qs(nu::recipeTotalsHeading(ctx_.browser.openName())));
    name_->setFocus();
}

void CompositePage::gramsLeft() {
    // QLineEdit sets the modified flag only on user edits and clears it on setText, so a value
    // written here or by ouncesLeft is not parsed again on the next leave.
    if (!gramsEdit_->isModified()) return;
    const auto grams = nu::compositeGramsEntry(str(gramsEdit_->text()));
    if (!grams) {
        // After a bad entry, grams_ keeps its earlier value, the field is emptied and the focus
        // goes back to it.
        gramsEdit_->clear();
        MessageBox::warning(this, coreText(nu::kInvalidNumberWarning));
        gramsEdit_->setFocus();
        return;
    }
    grams_ = *grams;
    // Both fields are rewritten from the parsed grams: grams with no decimals, ounces with two.
    // grams_ keeps the unrounded value used for saving.
    gramsEdit_->setText(qs(base::fixed(grams_, 0)));
    ouncesEdit_->setText(qs(base::fixed(units::gramsToOz(grams_), 2)));
}

void CompositePage::ouncesLeft() {
    if (!ouncesEdit_->isModified()) return;
    // The ounce entry parser returns grams, so grams_ always holds grams whichever field was typed
    // in.
    const auto grams = nu::compositeOuncesEntry(str(ouncesEdit_->text()));
    if (!grams) {
        ouncesEdit_->clear();
        MessageBox::warning(this, coreText(nu::kInvalidNumberWarning));
        ouncesEdit_->setFocus();
        return;
    }
    grams_ = *grams;
    // The ounces text is left as typed, so its flag is cleared by hand; the grams field clears its
    // own flag through setText.
    ouncesEdit_->setModified(false);
    gramsEdit_->setText(qs(base::fixed(grams_, 0)));
}

void CompositePage::accept() {
    // The weight counts as 0 when either field is blank. For example, entering 250 g and then
    // emptying the grams field saves no weight, because checkComposite sees 0 rather than the
    // stale 250.
    const nu::CompositeInput input{str(name_->text()), str(unit_->text()),
                                   gramsEdit_->text().trimmed().isEmpty() || ouncesEdit_->text().trimmed().isEmpty()
                                       ? 0.0
                                       : grams_};
    if (auto problem = nu::checkComposite(input)) {
        MessageBox::warning(this, coreText(problem->first));
        (problem->second == 0 ? name_ : problem->second == 1 ? unit_ : gramsEdit_)->setFocus();
        return;
    }
    // When anonymous, Accept does nothing and the page stays open.
    if (!ctx_.foods) return;
    BoxMessages messages(this);
    // A failed save keeps the page open with its messages shown; only a successful save closes it
    // with saved set to true.
    if (!ctx_.foods->saveComposite(ctx_.browser.openName(), input, messages)) return;
    emit closed(true);
}

} // namespace kestrova::gui
