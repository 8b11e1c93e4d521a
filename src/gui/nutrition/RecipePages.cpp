#include "gui/nutrition/RecipePages.h"

#include "base/Numbers.h"
#include "base/Units.h"
#include "gui/common/MessageBox.h"
#include "gui/nutrition/DetailParts.h"
#include "gui/nutrition/NutrientPanel.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/PageParts.h"
#include "nutrition/Recipes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::qs;
using nutrition_ui::str;

namespace {
constexpr const char* kViewInstructions = "View Recipe Instructions";
constexpr const char* kHideInstructions = "Hide Recipe Instructions";
} // namespace

RecipeDetailsPage::RecipeDetailsPage(NutritionContext& context, QWidget* parent) : QWidget(parent), ctx_(context) {
    setObjectName("PageRecipeDetails");
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(8, 8, 8, 8);
    h->setSpacing(10);

    auto* left = new QWidget(this);
    left->setObjectName("PanelRecipeDetailsLeft");
    left->setFixedWidth(330);
    auto* v = new QVBoxLayout(left);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    // The recipe's name (up to forty letters) has the column's whole width.
    v->addWidget(makeLabel(left, "LabelSelectRecipe", QStringLiteral("Select Recipe:")));
    selector_ = new QComboBox(left);
    selector_->setObjectName("ComboBoxSelectRecipe");
    v->addWidget(selector_);
    name_ = nutrition_ui::makeTitle(left, "LabelRecipeName");
    setRole(name_, Role::Subheading);
    v->addWidget(name_);

    totalsHeader_ = new TotalsHeader("Recipe", left);
    totalsHeader_->hide();
    v->addWidget(totalsHeader_);
    list_ = new PortionListView("Recipe", 151, left);
    list_->setTitle(nu::kRecipeIngredientsTitle);
    v->addWidget(list_);

    buttons_ = new QWidget(left);
    buttons_->setObjectName("PanelRecipeButtons");
    auto* grid = new QGridLayout(buttons_);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setSpacing(3);
    viewInstructions_ = nutrition_ui::smallButton(buttons_, "AdvGlowButtonViewRecipeInstructions", kViewInstructions);
    totalsButton_ = nutrition_ui::smallButton(buttons_, "AdvGlowButtonRecipeTotals", "Calculate Recipe Totals");
    deleteOne_ = nutrition_ui::smallButton(buttons_, "AdvGlowButtonDeleteIngredient", "Delete Ingredient");
    deleteAll_ = nutrition_ui::smallButton(buttons_, "AdvGlowButtonDeleteAllIngredients", "Delete All Ingredients");
    change_ = nutrition_ui::smallButton(buttons_, "AdvGlowButtonChangeIngredientQuantity", "Change Quantity");
    composite_ = nutrition_ui::smallButton(buttons_, "AdvGlowButtonCreateComposite", "Create a Composite Food Item",
                                          "green");
    grid->addWidget(viewInstructions_, 0, 0, 1, 2);
    grid->addWidget(totalsButton_, 1, 0);
    grid->addWidget(change_, 1, 1);
    grid->addWidget(deleteOne_, 2, 0);
    grid->addWidget(deleteAll_, 2, 1);
    grid->addWidget(composite_, 3, 0, 1, 2);
    v->addWidget(buttons_);

    changePanel_ = new ChangeQuantityPanel("Recipe", "Change Recipe Ingredient Quantity", "Selected Ingredient", left);
    changePanel_->hide();
    v->addWidget(changePanel_);
    v->addStretch(1);

    auto* goTo = nutrition_ui::smallButton(left, "AdvGlowButtonRecipeGoToFoodDatabase",
                                           "Go To Food Database to Add Ingredients", "green");
    v->addWidget(goTo);
    auto* close = nutrition_ui::button(left, "AdvGlowButtonCloseRecipeMode", "Close Recipe\nMode", "red");
    close->setFixedSize(140, 54);
    v->addWidget(close, 0, Qt::AlignLeft);
    h->addWidget(left);

    auto* right = new QWidget(this);
    right->setObjectName("PanelRecipeDetailsRight");
    rightLayout_ = new QVBoxLayout(right);
    rightLayout_->setContentsMargins(0, 0, 0, 0);
    instructionsPanel_ = new InstructionsPanel("Recipe", "Recipe Instructions:", right);
    instructionsPanel_->hide();
    rightLayout_->addWidget(instructionsPanel_, 1);
    rightLayout_->addStretch();
    h->addWidget(right, 1);

    connect(selector_, &QComboBox::activated, this, [this] {
        const std::string name = str(selector_->currentText());
        if (name.empty() || name == ctx_.browser.openName()) return;
        const std::string before = ctx_.browser.openName();
        ctx_.browser.setOpenName(name);
        if (!showRecipe()) {
            ctx_.browser.setOpenName(before);
            showRecipe();
        }
    });
    connect(list_, &PortionListView::currentChanged, this, [this] { showCurrent(); });
    connect(viewInstructions_, &QPushButton::clicked, this, [this] { setInstructionsShown(!instructions_); });
    connect(totalsButton_, &QPushButton::clicked, this, [this] { showTotals(); });
    connect(totalsHeader_->closeButton(), &QPushButton::clicked, this, [this] { closeTotals(); });
    connect(deleteOne_, &QPushButton::clicked, this, [this] {
        const auto* row = list_->current();
        if (!row || !ctx_.userFile) return;
        BoxMessages messages(this);
        if (nu::deleteIngredient(*ctx_.userFile, ctx_.browser.openName(), row->recNo, messages)) reloadIngredients();
    });
    connect(deleteAll_, &QPushButton::clicked, this, [this] {
        if (!ctx_.userFile) return;
        BoxMessages messages(this);
        if (nu::deleteAllIngredients(*ctx_.userFile, ctx_.browser.openName(), messages)) reloadIngredients();
    });
    connect(change_, &QPushButton::clicked, this, [this] {
        const auto* row = list_->current();
        if (!row) return;
        changing_ = true;
        changePanel_->open(*row);
        updateButtons();
    });
    connect(changePanel_, &ChangeQuantityPanel::accepted, this, [this](double grams) { changeAccepted(grams); });
    connect(changePanel_, &ChangeQuantityPanel::closed, this, [this] {
        changing_ = false;
        updateButtons();
    });
    connect(composite_, &QPushButton::clicked, this, [this] {
        // The totals are read before the page opens, as the composite item will be.
        BoxMessages messages(this);
        if (ctx_.userFile && nu::recipeTotals(*ctx_.userFile, ctx_.browser.openName(), messages)) emit compositeRequested();
    });
    connect(instructionsPanel_, &InstructionsPanel::left, this, [this](const QString& text) {
        if (!ctx_.userFile) return;
        BoxMessages messages(this);
        const auto stored = nu::saveInstructions(*ctx_.userFile, nu::Collection::Recipes, ctx_.browser.openName(),
                                                 str(text), messages);
        if (stored && stored->empty() && !text.isEmpty()) instructionsPanel_->setText(QString());
    });
    connect(goTo, &QPushButton::clicked, this, &RecipeDetailsPage::goToFoodDatabase);
    connect(close, &QPushButton::clicked, this, [this] {
        if (MessageBox::question(this, qs("You are about to close the current recipe \n" +
                                          base::upper(ctx_.browser.openName()) + "." + "\n" +
                                          "All changes are already saved." + "\n" + "\n" +
                                          "Are you sure you want to cancel Recipe Mode?")))
            emit recipeModeClosed();
    });
}

void RecipeDetailsPage::takeNutrientPanel(NutrientPanel* panel) {
    nutrients_ = panel;
    panel->dockInto(rightLayout_, 0);
    panel->setVisible(!instructions_);
    panel->setMicroShown(!ctx_.macroOnly);
}

void RecipeDetailsPage::fillSelector() {
    if (!ctx_.userFile) return;
    BoxMessages messages(this);
    const auto names = nu::listNames(*ctx_.userFile, nu::Collection::Recipes, messages);
    selector_->clear();
    if (!names) return;
    for (const auto& n : *names) selector_->addItem(qs(n));
    selector_->setCurrentIndex(selector_->findText(qs(ctx_.browser.openName())));
    // A long name does not fit the box; it is whole in the tip.
    selector_->setToolTip(qs(ctx_.browser.openName()));
}

bool RecipeDetailsPage::showRecipe() {
    if (!ctx_.userFile) return false;
    BoxMessages messages(this);
    const auto details = nu::openRecipe(*ctx_.userFile, ctx_.browser.openName(), messages);
    if (!details) return false;
    ctx_.browser.setOpenName(details->name);
    totals_ = false;
    changing_ = false;
    changePanel_->hide();
    totalsHeader_->hide();
    fillSelector();
    name_->setText(qs(details->name));
    instructionsPanel_->setText(qs(details->method));
    reloadIngredients();
    return true;
}

void RecipeDetailsPage::reloadIngredients(std::int64_t keepRecNo) {
    BoxMessages messages(this);
    const std::string name = ctx_.browser.openName();
    auto rows = nu::recipeIngredients(*ctx_.userFile, name, messages);
    list_->setRows(rows ? std::move(*rows) : std::vector<nu::StoredPortion>{}, qs(nu::recipeEmptyText(name)));
    if (keepRecNo)
        for (std::size_t i = 0; i < list_->rows().size(); ++i)
            if (list_->rows()[i].recNo == keepRecNo) list_->list()->setCurrentRow(static_cast<int>(i));
    showCurrent();
}

void RecipeDetailsPage::showCurrent() {
    if (totals_ || !nutrients_) return;
    if (const auto* row = list_->current()) {
        list_->showQuantity(*row);
        nutrients_->showValues(row->values, nu::energyRatio(row->values), ctx_.display);
    } else {
        list_->clearQuantity();
        nutrients_->clear();
    }
    updateButtons();
}

void RecipeDetailsPage::showTotals() {
    BoxMessages messages(this);
    const std::string name = ctx_.browser.openName();
    const auto totals = nu::recipeTotals(*ctx_.userFile, name, messages);
    if (!totals) return;
    totals_ = true;
    setInstructionsShown(false);
    totalsHeader_->showTotals(nu::kRecipeTotalsTitle, qs(nu::recipeTotalsHeading(name)), "Close\nTotals");
    list_->setListShown(false);
    list_->showTotalsQuantity(nu::kRecipeTotalsQuantity, totals->grams);
    nutrients_->showValues(totals->values, nu::energyRatio(totals->values), ctx_.display);
    updateButtons();
}

void RecipeDetailsPage::closeTotals() {
    totals_ = false;
    totalsHeader_->hide();
    list_->setListShown(true);
    showCurrent();
}

void RecipeDetailsPage::setInstructionsShown(bool on) {
    instructions_ = on;
    instructionsPanel_->setVisible(on);
    if (nutrients_) nutrients_->setVisible(!on);
    viewInstructions_->setText(on ? kHideInstructions : kViewInstructions);
    if (on) instructionsPanel_->editor()->setFocus();
    updateButtons();
}

void RecipeDetailsPage::changeAccepted(double grams) {
    const auto* row = list_->current();
    if (!row) return;
    const std::int64_t recNo = row->recNo;
    BoxMessages messages(this);
    nu::changeItemQuantity(*ctx_.userFile, nu::Collection::Recipes, recNo, grams, messages);
    changing_ = false;
    reloadIngredients(recNo);
}

void RecipeDetailsPage::updateButtons() {
    const bool hasRows = !list_->rows().empty();
    const bool hasRow = list_->current() != nullptr;
    // While the instructions, the totals or a quantity change show, the ingredient buttons rest.
    // The change panel repeats the item and its quantity; it takes the list's place.
    buttons_->setVisible(!changing_);
    changePanel_->setVisible(changing_);
    list_->setVisible(!changing_);
    for (auto* b : {totalsButton_, deleteAll_, composite_}) b->setEnabled(hasRows && !totals_ && !instructions_);
    for (auto* b : {deleteOne_}) b->setEnabled(hasRow && !totals_ && !instructions_);
    const auto* row = list_->current();
    change_->setEnabled(hasRow && !totals_ && !instructions_ && nu::QuantityChange(*row).changeable());
    viewInstructions_->setEnabled(!totals_);
    selector_->setEnabled(!totals_ && !changing_);
    list_->list()->setEnabled(!changing_);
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
    auto prompt = [&](const char* name, const char* text, const char* note) {
        auto* row = new QHBoxLayout();
        auto* p = nutrition_ui::makeTitle(this, name, text);
        p->setWordWrap(false);
        row->addWidget(p);
        if (note) {
            row->addWidget(makeLabel(this, QString(name) + "Note", QString::fromUtf8(note), Role::Note));
        }
        row->addStretch();
        v->addLayout(row);
    };
    prompt("LabelCompositeName", "Enter a Descriptive Name for the Composite Food Item:", "(max 120 characters)");
    name_ = new QLineEdit(this);
    name_->setObjectName("EditCompositeName");
    name_->setMaxLength(nu::kDescriptionMaxLength);
    v->addWidget(name_);
    prompt("LabelCompositeUnit", "Enter Portion Unit:", "(max 30 characters)");
    unit_ = new QLineEdit(this);
    unit_->setObjectName("EditCompositeUnit");
    unit_->setMaxLength(nu::kPortionUnitMaxLength);
    unit_->setFixedWidth(260);
    v->addWidget(unit_);
    prompt("LabelCompositeWeight", "Enter the Weight per Portion Unit:", nullptr);
    auto* weight = new QHBoxLayout();
    gramsEdit_ = new QLineEdit(this);
    gramsEdit_->setObjectName("EditCompositeGrams");
    ouncesEdit_ = new QLineEdit(this);
    ouncesEdit_->setObjectName("EditCompositeOunces");
    for (auto* e : {gramsEdit_, ouncesEdit_}) {
        e->setFixedWidth(80);
        e->setAlignment(Qt::AlignRight);
    }
    auto* inGrams = new QLabel(QStringLiteral("in grams"), this);
    inGrams->setObjectName("LabelCompositeGrams");
    auto* orOunces = new QLabel(QStringLiteral("or Ounces"), this);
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
    auto* accept = nutrition_ui::button(this, "AdvGlowButtonCompositeAccept", "Accept", "green");
    auto* close = nutrition_ui::button(this, "AdvGlowButtonCompositeClose", "Close\nComposite", "red");
    for (auto* b : {accept, close}) b->setFixedSize(150, 50);
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(close);
    v->addLayout(buttons);

    // Enter moves from the name to the unit to the grams.
    new nutrition_ui::EntryKeys(name_, [this](bool enter) { if (enter) unit_->setFocus(); });
    new nutrition_ui::EntryKeys(unit_, [this](bool enter) { if (enter) gramsEdit_->setFocus(); });
    new nutrition_ui::EntryKeys(gramsEdit_, [this](bool) { gramsLeft(); });
    new nutrition_ui::EntryKeys(ouncesEdit_, [this](bool) { ouncesLeft(); });
    connect(accept, &QPushButton::clicked, this, [this] { this->accept(); });
    connect(close, &QPushButton::clicked, this, [this] { emit closed(false); });
}

void CompositePage::start() {
    grams_ = 0;
    for (auto* e : {name_, unit_, gramsEdit_, ouncesEdit_}) e->clear();
    recipe_->setText(qs(nu::recipeTotalsHeading(ctx_.browser.openName())));
    name_->setFocus();
}

void CompositePage::gramsLeft() {
    if (!gramsEdit_->isModified()) return;
    const auto grams = nu::compositeGramsEntry(str(gramsEdit_->text()));
    if (!grams) {
        gramsEdit_->clear();
        MessageBox::warning(this, nu::kInvalidNumberWarning);
        gramsEdit_->setFocus();
        return;
    }
    grams_ = *grams;
    gramsEdit_->setText(qs(base::fixed(grams_, 0)));
    ouncesEdit_->setText(qs(base::fixed(units::gramsToOz(grams_), 2)));
}

void CompositePage::ouncesLeft() {
    if (!ouncesEdit_->isModified()) return;
    const auto grams = nu::compositeOuncesEntry(str(ouncesEdit_->text()));
    if (!grams) {
        ouncesEdit_->clear();
        MessageBox::warning(this, nu::kInvalidNumberWarning);
        ouncesEdit_->setFocus();
        return;
    }
    grams_ = *grams;
    ouncesEdit_->setModified(false);
    gramsEdit_->setText(qs(base::fixed(grams_, 0)));
}

void CompositePage::accept() {
    const nu::CompositeInput input{str(name_->text()), str(unit_->text()),
                                   gramsEdit_->text().trimmed().isEmpty() || ouncesEdit_->text().trimmed().isEmpty()
                                       ? 0.0
                                       : grams_};
    if (auto problem = nu::checkComposite(input)) {
        MessageBox::warning(this, qs(problem->first));
        (problem->second == 0 ? name_ : problem->second == 1 ? unit_ : gramsEdit_)->setFocus();
        return;
    }
    if (!ctx_.userFile) return;
    BoxMessages messages(this);
    if (!nu::saveComposite(*ctx_.userFile, ctx_.browser.openName(), input, messages)) return;
    emit closed(true);
}

} // namespace kestrova::gui
