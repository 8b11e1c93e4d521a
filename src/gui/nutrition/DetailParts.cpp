/*
 * Builds the parts the recipe and meal plan detail views share, and the DetailsPage that ties them
 * together. A view builds its left column in steps (constructor, addListAndButtons,
 * addItemButtons, finishColumns), and finishColumns adds the right column and wires every shared
 * signal. Rows flow from the view's readRows through reload into PortionListView::setRows. Its
 * currentChanged signal leads to showCurrent, which fills the quantity line and the NutrientPanel.
 * A quantity change travels from ChangeQuantityPanel::accepted to changeAccepted, which stores it
 * and reloads with the same row current. The flags totals_, instructions_, changing_ and loading_
 * are shared state that updateButtons reads to decide what shows and what is enabled.
 */
#include "gui/nutrition/DetailParts.h"

#include "base/Text.h"
#include "base/Numbers.h"
#include "base/Units.h"
#include "gui/common/ButtonTies.h"
#include "gui/common/CoreText.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/NutrientPanel.h"
#include "gui/nutrition/PageParts.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::str;

// ---------------------------------------------------------------- PortionListView

PortionListView::PortionListView(const QString& prefix, int maxHeight, QWidget* parent)
    : QWidget(parent), maxHeight_(maxHeight) {
    // Every child name is built from the prefix, so two views with different prefixes ("Recipe",
    // "Meal") give distinct object names.
    setObjectName("Panel" + prefix + "Items");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Small type: in a meal plan the column also holds the selectors, the buttons and the
    // intake panel.
    setRole(this, Role::Listing);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    title_ = nutrition_ui::makeTitle(this, qPrintable("Label" + prefix + "ItemsTitle"));
    // The model's display text is the row's description; the list may cut it, so description_
    // below repeats it for the current row.
    rows_ = longTextRows<nu::StoredPortion>([](const nu::StoredPortion& r) { return r.description; }, this);
    list_ = new QListView(this);
    list_->setObjectName("ListBox" + prefix + "Items");
    list_->setModel(rows_);
    list_->setUniformItemSizes(true);
    nutrition_ui::styleList(list_);
    empty_ = makeLabel(this, "Label" + prefix + "NoEntries", QString(), Role::Alert, true);
    // The list cuts long descriptions; the current one is readable in full here.
    description_ = makeLabel(this, "Label" + prefix + "ItemDescription", QString(), Role::SmallStrong, true);
    v->addWidget(title_);
    v->addWidget(list_, 1);
    v->addWidget(empty_);
    v->addWidget(description_);

    // Two rows of box layouts: a wrapped portion unit gets the height its lines need.
    quantity_ = new QWidget(this);
    quantity_->setObjectName("Panel" + prefix + "Quantity");
    auto* q = new QVBoxLayout(quantity_);
    q->setContentsMargins(0, 2, 0, 0);
    q->setSpacing(1);
    auto label = [&](const QString& name, const QString& text = QString()) {
        auto* l = new QLabel(text, quantity_);
        l->setObjectName(name);
        return l;
    };
    auto* caption = label("Label" + prefix + "QuantityCaption", "Quantity:");
    setRole(caption, Role::Strong);
    units_ = label("Label" + prefix + "QuantityUnits");
    portion_ = label("Label" + prefix + "QuantityPortion");
    portion_->setWordWrap(true);
    portion_->setTextFormat(Qt::PlainText);
    grams_ = label("Label" + prefix + "QuantityGrams");
    ounces_ = label("Label" + prefix + "QuantityOunces");
    for (auto* l : {units_, portion_, grams_, ounces_}) setRole(l, Role::Strong);
    auto* first = new QHBoxLayout();
    first->setSpacing(4);
    first->addWidget(caption);
    first->addWidget(units_);
    first->addWidget(label("Label" + prefix + "QuantityX", "X"));
    first->addWidget(portion_, 1);
    auto* second = new QHBoxLayout();
    second->setSpacing(4);
    // "=" under the end of "Quantity:".
    auto* equals = label("Label" + prefix + "QuantityEquals", "=");
    second->addSpacing(caption->sizeHint().width() - equals->sizeHint().width());
    second->addWidget(equals);
    second->addWidget(grams_);
    second->addWidget(label("Label" + prefix + "QuantityG", "g"));
    second->addWidget(label("Label" + prefix + "QuantityOr", "or"));
    second->addWidget(ounces_);
    second->addWidget(label("Label" + prefix + "QuantityOz", "oz."));
    second->addStretch();
    q->addLayout(first);
    q->addLayout(second);
    v->addWidget(quantity_);

    // The row index is dropped; listeners read current() themselves.
    onCurrentRowChanged(list_, this, [this](int) { emit currentChanged(); });
    // Starts in the empty state: the empty label shows with no text, and the quantity line and
    // description are hidden.
    setRows({}, QString());
}

void PortionListView::setTitle(const QString& title) { title_->setText(title); }

void PortionListView::setRows(std::vector<nu::StoredPortion> rows, const QString& emptyText) {
    {
        // The selection model's signals are held while the model is replaced and row 0 is made
        // current. currentChanged then goes out once at the end, after the quantity line already
        // matches the new current row.
        const QSignalBlocker quiet(list_->selectionModel());
        rows_->setRows(std::move(rows));
        if (!rows_->rows().empty()) gui::setCurrentRow(list_, 0);
    }
    const int n = static_cast<int>(rows_->rows().size());
    // The list takes the free height of the column, never less than its old fixed height
    // (or all its rows); one row when empty.
    fillFreeHeight(list_, n > 0, rowStepHeight(n, kEmptyListHeight, maxHeight_));
    // The view only competes for free height when it has rows and its list is visible; otherwise
    // it stays at its own size.
    takeFreeHeight(this, n > 0 && list_->isVisibleTo(this), QSizePolicy::Maximum);
    empty_->setText(emptyText);
    // The empty text is stored even when rows exist, so it is ready when the list later empties.
    empty_->setVisible(n == 0);
    // After setRows a non-empty list always has row 0 current, so this branch takes the first row.
    // An empty list clears the quantity line.
    if (const auto* r = current())
        showQuantity(*r);
    else
        clearQuantity();
    emit currentChanged();
}

const std::vector<nu::StoredPortion>& PortionListView::rows() const { return rows_->rows(); }

const nu::StoredPortion* PortionListView::current() const { return rows_->at(currentRow()); }

int PortionListView::currentRow() const { return gui::currentRow(list_); }

void PortionListView::setCurrentRow(int row) { gui::setCurrentRow(list_, row); }

void PortionListView::showQuantity(const nu::StoredPortion& row) {
    description_->setText(qs(base::startOfText(row.description)));
    // The description only shows beside the list; when the list is hidden (totals), it stays
    // hidden even for a current row.
    description_->setVisible(list_->isVisibleTo(this));
    // Most descriptions take one or two lines: the list above keeps its height between them.
    keepLinesHigh(description_, 2);
    units_->setText(qs(base::fixed(row.units, 2)));
    portion_->setText(qs(row.portionUnit));
    grams_->setText(qs(base::fixed(row.grams, 0)));
    // Ounces are derived from the stored grams, not kept separately. The grams and ounces labels
    // therefore always describe the same weight.
    ounces_->setText(qs(base::fixed(units::gramsToOz(row.grams), 2)));
    quantity_->setVisible(true);
    // Visibility and text changed, so the parent must ask for this view's size again.
    updateGeometry();
}

// Used by the totals view: no list row is behind it, so the line reads 1 X the given label, with
// the summed grams and their ounces.
void PortionListView::showTotalsQuantity(const QString& label, double grams) {
    description_->hide();
    units_->setText("1");
    portion_->setText(label);
    grams_->setText(qs(base::fixed(grams, 0)));
    ounces_->setText(qs(base::fixed(units::gramsToOz(grams), 2)));
    quantity_->setVisible(true);
    updateGeometry();
}

void PortionListView::clearQuantity() {
    // The description is cleared and hidden too, so a stale description cannot show when the list
    // comes back without a current row.
    for (auto* l : {units_, portion_, grams_, ounces_, description_}) l->clear();
    description_->hide();
    quantity_->setVisible(false);
    updateGeometry();
}

void PortionListView::setListShown(bool on) {
    title_->setVisible(on);
    list_->setVisible(on);
    // The empty label only returns when the list is shown and truly empty.
    empty_->setVisible(on && rows_->rows().empty());
    // With no current row, the description stays hidden even when the list is shown.
    description_->setVisible(on && current());
    takeFreeHeight(this, on && !rows_->rows().empty(), QSizePolicy::Maximum);
    // The parent asks for this view's height again (its cached height would keep the list).
    updateGeometry();
}

// ---------------------------------------------------------------- ChangeQuantityPanel

ChangeQuantityPanel::ChangeQuantityPanel(const QString& prefix, const QString& title, const QString& selectedLabel,
                                         QWidget* parent)
    : QFrame(parent) {
    setObjectName("Panel" + prefix + "ChangeQuantity");
    setProperty("panel", true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(4);
    v->addWidget(nutrition_ui::makeTitle(this, qPrintable("Label" + prefix + "ChangeQuantity"), title));
    auto* selected = new QLabel(selectedLabel, this);
    selected->setObjectName("Label" + prefix + "ChangeSelected");
    v->addWidget(selected);
    description_ = nutrition_ui::makeTitle(this, qPrintable("Label" + prefix + "ChangeDescription"));
    v->addWidget(description_);
    auto* storedRow = new QHBoxLayout();
    auto* storedCaption = new QLabel(Tr::tr("Selected Quantity:"), this);
    storedCaption->setObjectName("Label" + prefix + "ChangeStoredCaption");
    stored_ = new QLabel(this);
    stored_->setObjectName("Label" + prefix + "ChangeStored");
    stored_->setWordWrap(true);
    stored_->setTextFormat(Qt::PlainText);
    storedWeight_ = new QLabel(this);
    storedWeight_->setObjectName("Label" + prefix + "ChangeStoredWeight");
    storedRow->addWidget(storedCaption);
    storedRow->addWidget(stored_, 1);
    v->addLayout(storedRow);
    v->addWidget(storedWeight_);

    auto* enter = makeLabel(this, "Label" + prefix + "ChangeEnter", Tr::tr("Specify New Quantity:  Enter"),
                            Role::Strong);
    v->addWidget(enter);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // Each input gets fixed width and right alignment. The EntryKeys callback's bool is ignored:
    // every way of leaving the box runs inputLeft for that box's quantity kind.
    auto input = [&](const char* key, nu::QuantityInput which) {
        auto* e = new QLineEdit(this);
        e->setObjectName("Edit" + prefix + "Change" + key);
        e->setFixedWidth(62);
        e->setAlignment(Qt::AlignRight);
        new nutrition_ui::EntryKeys(e, [this, which](bool) { inputLeft(which); });
        return e;
    };
    units_ = input("Units", nu::QuantityInput::Units);
    grams_ = input("Grams", nu::QuantityInput::Grams);
    ounces_ = input("Ounces", nu::QuantityInput::Ounces);
    unitLabel_ = new QLabel(this);
    unitLabel_->setObjectName("Label" + prefix + "ChangeUnit");
    unitLabel_->setWordWrap(true);
    unitLabel_->setTextFormat(Qt::PlainText);
    grid->addWidget(units_, 0, 0);
    grid->addWidget(unitLabel_, 0, 1, 1, 3);
    grid->addWidget(grams_, 1, 0);
    auto* g = new QLabel(QStringLiteral("g"), this);
    g->setObjectName("Label" + prefix + "ChangeGrams");
    grid->addWidget(g, 1, 1);
    grid->addWidget(ounces_, 1, 2);
    auto* oz = new QLabel(QStringLiteral("oz."), this);
    oz->setObjectName("Label" + prefix + "ChangeOunces");
    grid->addWidget(oz, 1, 3);
    grid->setColumnStretch(4, 1);
    v->addLayout(grid);

    auto* buttons = new QHBoxLayout();
    auto* accept = nutrition_ui::button(this, qPrintable("AdvGlowButton" + prefix + "ChangeAccept"), Tr::tr("Accept"), "green");
    auto* close = nutrition_ui::button(this, qPrintable("AdvGlowButton" + prefix + "ChangeClose"), Tr::tr("Close\nQuantity"), "red");
    for (auto* b : {accept, close}) b->setFixedHeight(48);
    buttons->addWidget(accept);
    buttons->addWidget(close);
    v->addLayout(buttons);
    connect(accept, &QPushButton::clicked, this, [this] {
        // Before open() has run there is nothing to accept.
        if (!change_) return;
        // A weight typed and not yet left is taken now; an untouched one keeps its exact value.
        if (grams_->isModified() && !inputLeft(nu::QuantityInput::Grams)) return;
        // pendingGrams is the weight after every entry taken so far, whichever box it was typed
        // in.
        emit accepted(change_->pendingGrams());
    });
    // Closing stores nothing; DetailsPage only resets its changing_ flag on this signal.
    connect(close, &QPushButton::clicked, this, &ChangeQuantityPanel::closed);
}

void ChangeQuantityPanel::open(const nu::StoredPortion& row) {
    // Any earlier pending change is replaced, so each open starts from the row's stored quantity.
    change_.emplace(row);
    description_->setText(qs(base::startOfText(row.description)));
    stored_->setText(qs(change_->storedQuantityText()));
    storedWeight_->setText(qs(change_->storedGramsText()) + " g   " + qs(change_->storedOuncesText()) + " oz.");
    unitLabel_->setText(" X " + qs(row.portionUnit));
    // Fills all three boxes. QLineEdit::setText clears their modified flags, so an untouched box
    // is not re-entered on Accept.
    showPending();
    units_->setFocus();
}

QLineEdit* ChangeQuantityPanel::edit(nu::QuantityInput input) const {
    // Any input that is neither Units nor Grams maps to the ounces box.
    return input == nu::QuantityInput::Units ? units_ : input == nu::QuantityInput::Grams ? grams_ : ounces_;
}

void ChangeQuantityPanel::showPending() {
    // Requires change_ to be set; it is only called after open() or after inputLeft's check.
    const auto t = change_->texts();
    units_->setText(qs(t.units));
    grams_->setText(qs(t.grams));
    ounces_->setText(qs(t.ounces));
}

bool ChangeQuantityPanel::inputLeft(nu::QuantityInput input) {
    QLineEdit* e = edit(input);
    // Returns true (nothing to refuse) when no change is open, when a call is already running, or
    // when the user has not edited the box. The warning box and the focus moves below can make a
    // box lose focus again; handling_ turns that nested call into a no-op.
    if (!change_ || handling_ || !e->isModified()) return true;
    handling_ = true;
    // The core takes the typed text for one kind and recomputes the others. showPending then
    // rewrites all three boxes, even after a warning, so they always show the pending state.
    const auto entry = change_->enter(input, str(e->text()));
    showPending();
    if (entry.warning) {
        MessageBox::warning(this, coreText(*entry.warning));
        (entry.focusGrams ? grams_ : e)->setFocus();
    }
    handling_ = false;
    // False tells Accept that the entry was refused.
    return !entry.warning;
}

// ---------------------------------------------------------------- InstructionsPanel

InstructionsPanel::InstructionsPanel(const QString& prefix, const QString& title, QWidget* parent) : QFrame(parent) {
    setObjectName("Panel" + prefix + "Instructions");
    setProperty("panel", true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->addWidget(nutrition_ui::makeTitle(this, qPrintable("Label" + prefix + "Instructions"), title));
    edit_ = new QPlainTextEdit(this);
    edit_->setObjectName("Memo" + prefix + "Instructions");
    // The standard context menu is replaced by one with an Edit submenu of cut, copy and paste.
    edit_->setContextMenuPolicy(Qt::CustomContextMenu);
    v->addWidget(edit_, 1);
    edit_->installEventFilter(this);
    connect(edit_, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(edit_);
        menu.setObjectName("PopupMenuInstructions");
        QMenu* editMenu = menu.addMenu(QStringLiteral("&Edit"));
        editMenu->addAction(QStringLiteral("Cu&t"), edit_, &QPlainTextEdit::cut);
        editMenu->addAction(QStringLiteral("&Copy"), edit_, &QPlainTextEdit::copy);
        editMenu->addAction(QStringLiteral("&Paste"), edit_, &QPlainTextEdit::paste);
        menu.exec(edit_->mapToGlobal(at));
    });
}

void InstructionsPanel::setText(const QString& text) { edit_->setPlainText(text); }

bool InstructionsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to another window or to a popup, such as this panel's own context menu, does
        // not count as leaving. Any other focus loss emits left with the whole text, which
        // DetailsPage saves.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit left(edit_->toPlainText());
    }
    // The event is never consumed; the editor still handles its own focus-out.
    return QFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------- TotalsHeader

TotalsHeader::TotalsHeader(const QString& prefix, QWidget* parent) : QFrame(parent) {
    setObjectName("Panel" + prefix + "Totals");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    title_ = nutrition_ui::makeTitle(this, qPrintable("Label" + prefix + "TotalsTitle"));
    heading_ = makeLabel(this, "Label" + prefix + "TotalsHeading", QString(), Role::Subheading, true);
    close_ = nutrition_ui::button(this, qPrintable("AdvGlowButton" + prefix + "TotalsClose"), QString(), "red");
    // The caption changes with each totals kind; the fixed size keeps the button's place steady.
    close_->setFixedSize(150, 50);
    v->addWidget(title_);
    v->addWidget(heading_);
    v->addWidget(close_, 0, Qt::AlignLeft);
}

void TotalsHeader::showTotals(const QString& title, const QString& heading, const QString& closeCaption) {
    title_->setText(title);
    heading_->setText(heading);
    close_->setText(closeCaption);
    setVisible(true);
}

// ---------------------------------------------------------------- DetailsPage

DetailsPage::DetailsPage(NutritionContext& context, const Look& look, QWidget* parent)
    : QWidget(parent), ctx_(context), look_(look) {
    const QString key = QString::fromLatin1(look.key);
    setObjectName("Page" + key + "Details");
    // The columns layout is a QHBoxLayout; finishColumns casts layout() back to a box layout to
    // add both columns, after every view part is in the left column.
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(8, look.margin, 8, look.margin);
    h->setSpacing(10);
    left_ = new QWidget(this);
    left_->setObjectName("Panel" + key + "DetailsLeft");
    // The left column has a fixed width; the right column takes the rest.
    left_->setFixedWidth(330);
    column_ = new QVBoxLayout(left_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(look.spacing);
}

QGridLayout* DetailsPage::addListAndButtons() {
    const QString key = QString::fromLatin1(look_.key);
    // The totals header sits above the list, hidden until showTotalsOf runs.
    totalsHeader_ = new TotalsHeader(look_.parts, left_);
    totalsHeader_->hide();
    column_->addWidget(totalsHeader_);
    list_ = new PortionListView(look_.parts, look_.listHeight, left_);
    column_->addWidget(list_);

    buttons_ = new QWidget(left_);
    buttons_->setObjectName("Panel" + key + "Buttons");
    auto* grid = new QGridLayout(buttons_);
    grid->setContentsMargins(0, look_.buttonsTop, 0, 0);
    grid->setSpacing(3);
    viewInstructions_ = nutrition_ui::smallButton(buttons_, qPrintable("AdvGlowButtonView" + key + "Instructions"),
                                                  Tr::tr("View %1 Instructions").arg(Tr::tr(look_.title)));
    // The instructions button spans both grid columns of row 0. The view's own buttons and
    // addItemButtons use the rows below.
    grid->addWidget(viewInstructions_, 0, 0, 1, 2);
    column_->addWidget(buttons_);
    return grid;
}

void DetailsPage::addItemButtons(QGridLayout* grid, int deleteRow) {
    deleteOne_ = nutrition_ui::smallButton(buttons_, look_.deleteOneName, Tr::tr(look_.deleteOneCaption));
    deleteAll_ = nutrition_ui::smallButton(buttons_, look_.deleteAllName, Tr::tr(look_.deleteAllCaption));
    change_ = nutrition_ui::smallButton(buttons_, look_.changeName, Tr::tr("Change Quantity"));
    // Delete one and change need a picked row; delete all only needs the list to hold rows.
    tieToRows(deleteOne_, list_->list(), ActsOn::PickedRow);
    tieToRows(change_, list_->list(), ActsOn::PickedRow);
    tieToRows(deleteAll_, list_->list(), ActsOn::AnyRow);
    // Change sits on row 1, column 1. The view is expected to put its first totals button on row
    // 1, column 0.
    grid->addWidget(change_, 1, 1);
    grid->addWidget(deleteOne_, deleteRow, 0);
    grid->addWidget(deleteAll_, deleteRow, 1);

    // The change panel takes the list's place in the same column; updateButtons swaps their
    // visibility through changing_.
    changePanel_ = new ChangeQuantityPanel(look_.parts, Tr::tr(look_.changeTitle), Tr::tr(look_.changeSelected), left_);
    changePanel_->hide();
    column_->addWidget(changePanel_);
}

void DetailsPage::finishColumns() {
    const QString key = QString::fromLatin1(look_.key);
    // The room the item list leaves (a list with rows takes all of it).
    column_->addStretch();
    // The way to the food database, its caption on one line, on a row of its own above the
    // close button.
    auto* goTo = nutrition_ui::smallButton(left_, qPrintable("AdvGlowButton" + key + "GoToFoodDatabase"),
                                           Tr::tr("Go To Food Database to Add Ingredients"), "green");
    column_->addWidget(goTo);
    auto* close = nutrition_ui::button(left_, qPrintable("AdvGlowButtonClose" + key + "Mode"), Tr::tr(look_.closeCaption), "red");
    setButtonHeight(close, 46);
    close->setFixedSize(140, 46);
    column_->addWidget(close, 0, Qt::AlignLeft);
    // Safe only because the constructor installed a QHBoxLayout on this page.
    auto* columns = static_cast<QBoxLayout*>(layout());
    columns->addWidget(left_);

    auto* right = new QWidget(this);
    right->setObjectName("Panel" + key + "DetailsRight");
    rightLayout_ = new QVBoxLayout(right);
    rightLayout_->setContentsMargins(0, 0, 0, 0);
    instructionsPanel_ = new InstructionsPanel(key, Tr::tr("%1 Instructions:").arg(Tr::tr(look_.title)), right);
    instructionsPanel_->hide();
    // The instructions panel takes the right column's height when shown. The nutrient panel docks
    // at index 0 above it in takeNutrientPanel, and print links go below the stretch.
    rightLayout_->addWidget(instructionsPanel_, 1);
    rightLayout_->addStretch();
    columns->addWidget(right, 1);

    // Another name chosen: shown, or the open one again when it cannot be.
    connect(selector_, &QComboBox::activated, this, [this] {
        const std::string name = str(selector_->currentText());
        // Picking the already open name, or an empty entry, does nothing.
        if (name.empty() || name == ctx_.browser.openName()) return;
        const std::string before = ctx_.browser.openName();
        ctx_.browser.setOpenName(name);
        // If the new name cannot be shown, the previous name is restored and shown again, so the
        // open name always matches a readable collection. The second showOpen's result is not
        // checked.
        if (!showOpen()) {
            ctx_.browser.setOpenName(before);
            showOpen();
        }
    });
    connect(list_, &PortionListView::currentChanged, this, [this] {
        // reload sets loading_ while it refills and reselects, so a row change it causes keeps the
        // view's undo. A row picked by the user drops it.
        if (!loading_) dropUndo();
        showCurrent();
    });
    connect(viewInstructions_, &QPushButton::clicked, this, [this] { setInstructionsShown(!instructions_); });
    connect(totalsHeader_->closeButton(), &QPushButton::clicked, this, [this] { closeTotals(); });
    connect(deleteOne_, &QPushButton::clicked, this, [this] {
        const auto* row = list_->current();
        // Without a food store there is nothing to delete from.
        if (!row || !ctx_.foods) return;
        BoxMessages messages(this);
        if (deleteRow(row->recNo, messages)) {
            dropUndo();
            // Reload without a kept record, so the first remaining row becomes current.
            reload();
        }
    });
    connect(deleteAll_, &QPushButton::clicked, this, [this] {
        if (!ctx_.foods) return;
        BoxMessages messages(this);
        if (deleteRows(messages)) {
            dropUndo();
            reload();
        }
    });
    connect(change_, &QPushButton::clicked, this, [this] {
        const auto* row = list_->current();
        if (!row) return;
        // changing_ must be set before updateButtons, which reads it to hide the list and the
        // buttons and show the panel.
        changing_ = true;
        changePanel_->open(*row);
        updateButtons();
    });
    connect(changePanel_, &ChangeQuantityPanel::accepted, this, [this](double grams) { changeAccepted(grams); });
    connect(changePanel_, &ChangeQuantityPanel::closed, this, [this] {
        changing_ = false;
        updateButtons();
    });
    connect(instructionsPanel_, &InstructionsPanel::left, this, [this](const QString& text) {
        if (!ctx_.foods) return;
        BoxMessages messages(this);
        const auto stored =
            ctx_.foods->saveInstructions(look_.collection, ctx_.browser.openName(), str(text), messages);
        // The store returned an empty text for a non-empty entry, so the box is cleared to show
        // what is actually stored. A failed save (no value) leaves the box as typed.
        if (stored && stored->empty() && !text.isEmpty()) instructionsPanel_->setText(QString());
    });
    connect(goTo, &QPushButton::clicked, this, [this] {
        dropUndo();
        emit goToFoodDatabase();
    });
    connect(close, &QPushButton::clicked, this, [this] {
        // The question shows the open name in upper case. Undo is only dropped and modeClosed only
        // emitted when the user confirms.
        if (MessageBox::question(this, Tr::tr("You are about to close the current %1 \n%2.\nAll changes are already saved.\n\n"
                                                 "Are you sure you want to cancel %3 Mode?")
                                              .arg(Tr::tr(look_.whatCloses), qs(base::upper(ctx_.browser.openName())),
                                                   Tr::tr(look_.title)))) {
            dropUndo();
            emit modeClosed();
        }
    });
}

LinkLabel* DetailsPage::addPrintLink(const char* name, const QString& caption) {
    if (!printLinks_) {
        // The links panel is made on the first call, inside the right column. rightLayout_ only
        // exists after finishColumns.
        printLinks_ = new QWidget(rightLayout_->parentWidget());
        printLinks_->setObjectName("Panel" + QString::fromLatin1(look_.key) + "PrintLinks");
        auto* grid = new QGridLayout(printLinks_);
        grid->setContentsMargins(4, 4, 4, 0);
        grid->setHorizontalSpacing(24);
        grid->setVerticalSpacing(2);
        rightLayout_->addWidget(printLinks_);
    }
    // Two links a row: four side by side are wider than the column.
    auto* grid = static_cast<QGridLayout*>(printLinks_->layout());
    const int at = grid->count();
    auto* link = new LinkLabel(name, caption, printLinks_);
    // Links fill left to right, two per row: the third link (at = 2) goes to row 1, column 0, and
    // the fourth to row 1, column 1.
    grid->addWidget(link, at / 2, at % 2, Qt::AlignLeft);
    return link;
}

std::string DetailsPage::instructionsText() const { return str(instructionsPanel_->editor()->toPlainText()); }

void DetailsPage::takeNutrientPanel(NutrientPanel* panel) {
    nutrients_ = panel;
    // Index 0 places the nutrients at the top of the right column, above the instructions panel.
    panel->dockInto(rightLayout_, 0);
    // The nutrients and the instructions share the right column; only one shows at a time.
    panel->setVisible(!instructions_);
    panel->setMicroShown(!ctx_.macroOnly);
}

void DetailsPage::opened(const std::string& name, const std::string& method) {
    // Every per-collection state is reset first. The rows are not read here; the caller reloads
    // them.
    dropUndo();
    ctx_.browser.setOpenName(name);
    // The open name is set before fillSelector, which selects that name in the box.
    totals_ = false;
    changing_ = false;
    changePanel_->hide();
    totalsHeader_->hide();
    list_->setListShown(true);
    fillSelector();
    instructionsPanel_->setText(qs(method));
}

void DetailsPage::fillSelector() {
    if (!ctx_.foods) return;
    BoxMessages messages(this);
    const auto names = ctx_.foods->listNames(look_.collection, messages);
    // The selector is cleared even when the names cannot be read, so it never keeps another
    // collection's list.
    selector_->clear();
    if (!names) return;
    for (const auto& n : *names) selector_->addItem(qs(n));
    // If the open name is not in the list, findText gives -1 and no item is current.
    selector_->setCurrentIndex(selector_->findText(qs(ctx_.browser.openName())));
    // A long name does not fit the box; it is whole in the tip.
    selector_->setToolTip(qs(ctx_.browser.openName()));
}

void DetailsPage::reload(std::int64_t keepRecNo) {
    BoxMessages messages(this);
    auto rows = readRows(messages);
    loading_ = true;
    // A failed read shows an empty list with the view's empty text; the warning has already gone
    // through messages.
    list_->setRows(rows ? std::move(*rows) : std::vector<nu::StoredPortion>{}, emptyText());
    // keepRecNo 0 means no row to keep, so row 0 stays current after setRows. Otherwise the row
    // with that record number becomes current, if it still exists.
    if (keepRecNo)
        for (std::size_t i = 0; i < list_->rows().size(); ++i)
            if (list_->rows()[i].recNo == keepRecNo) list_->setCurrentRow(static_cast<int>(i));
    loading_ = false;
    // Shows whichever row is finally current once loading_ is back to false.
    showCurrent();
}

void DetailsPage::showCurrent() {
    // Nothing changes while totals fill the nutrient panel, or before a nutrient panel has been
    // taken. In both cases the buttons are not updated here.
    if (totals_ || !nutrients_) return;
    if (const auto* row = list_->current()) {
        list_->showQuantity(*row);
        // The energy ratio is derived from the same values shown.
        nutrients_->showValues(row->values, nu::energyRatio(row->values), ctx_.display);
    } else {
        list_->clearQuantity();
        nutrients_->clear();
    }
    updateButtons();
}

void DetailsPage::showTotalsOf(const nu::PortionTotals& totals, const QString& title, const QString& heading,
                               const QString& closeCaption, const QString& quantityLabel) {
    dropUndo();
    totals_ = true;
    // The instructions are hidden so the nutrient panel, which shows the totals, is visible.
    // nutrients_ must already be set.
    setInstructionsShown(false);
    totalsHeader_->showTotals(title, heading, closeCaption);
    list_->setListShown(false);
    // The list hides and the quantity line reads 1 X the label with the totals' grams. For
    // example, a total weight of 450 g shows as 1 X the label = 450 g.
    list_->showTotalsQuantity(quantityLabel, totals.grams);
    nutrients_->showValues(totals.values, nu::energyRatio(totals.values), ctx_.display);
    updateButtons();
}

void DetailsPage::closeTotals() {
    totals_ = false;
    totalsHeader_->hide();
    list_->setListShown(true);
    // The view decides what follows; by default the current row is shown again.
    totalsClosed();
}

void DetailsPage::setInstructionsShown(bool on) {
    instructions_ = on;
    instructionsPanel_->setVisible(on);
    if (nutrients_) nutrients_->setVisible(!on);
    // The same button toggles both ways; its caption names the action the next click will do.
    viewInstructions_->setText((on ? Tr::tr("Hide %1 Instructions") : Tr::tr("View %1 Instructions")).arg(Tr::tr(look_.title)));
    if (on) instructionsPanel_->editor()->setFocus();
    updateButtons();
}

void DetailsPage::changeAccepted(double grams) {
    const auto* row = list_->current();
    if (!row) return;
    // The record number is kept before reload replaces the rows, so the changed row stays current
    // afterwards.
    const std::int64_t recNo = row->recNo;
    BoxMessages messages(this);
    // Store failures are reported through messages; the list is reloaded either way.
    ctx_.foods->changeItemQuantity(look_.collection, recNo, grams, messages);
    changing_ = false;
    dropUndo();
    reload(recNo);
}

void DetailsPage::updateButtons() {
    const bool hasRows = !list_->rows().empty();
    const auto* row = list_->current();
    // Idle means neither totals nor instructions occupy the page.
    const bool idle = !totals_ && !instructions_;
    // The change panel repeats the item and its quantity; it takes the list's place.
    buttons_->setVisible(!changing_);
    changePanel_->setVisible(changing_);
    list_->setVisible(!changing_);
    // While the instructions, the totals or a quantity change show, the item buttons rest;
    // beside the instructions they hide.
    for (auto* b : buttons_->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (b != viewInstructions_) b->setVisible(!instructions_);
    // For example, with totals shown, idle is false, so all three item buttons are disabled and
    // the instructions toggle is disabled too.
    deleteAll_->setEnabled(hasRows && idle);
    deleteOne_->setEnabled(row && idle);
    // Change also needs the core to accept a quantity change for this row.
    change_->setEnabled(row && idle && nu::QuantityChange(*row).changeable());
    viewInstructions_->setEnabled(!totals_);
    // The list is frozen during a change so the row being changed cannot move.
    list_->list()->setEnabled(!changing_);
    // The view then sets its own controls from the same facts.
    updateOwnButtons(hasRows, row, idle);
}

} // namespace kestrova::gui
