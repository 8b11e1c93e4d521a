/*
 * Builds the two Qt views for exchanging one kind of item: a panel that writes the user's items
 * into a named exchange file, and an import view that reads them from an exchange file or from
 * another user's file. When the kind has names, both views use an ItemChoice, which is a list, its
 * empty note and an "all" check box. The enabled rule for Accept and all reading and writing are
 * left to ExchangeFiles. Each view's start() must run on every opening to refill its lists.
 * Selection changes end in updateAccept, and acceptClicked calls the service with a BoxMessages
 * and the view's progress bar.
 */
#include "gui/common/ExchangeViews.h"

#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kestrova::gui {

using session::ExchangeFiles;
using session::ExchangeItems;
using Outcome = ExchangeFiles::Outcome;

// MealPlans and any value outside the three named cases reach the shared return and give
// "MealPlan". For example, Recipes gives "Recipe", so the panel's prefix becomes "ExchangeRecipe".
QString exchangeControlKey(ExchangeItems items) {
    switch (items) {
    case ExchangeItems::Programs: return QStringLiteral("ActivityPlan");
    case ExchangeItems::FoodList: return QStringLiteral("FoodList");
    case ExchangeItems::Recipes: return QStringLiteral("Recipe");
    case ExchangeItems::MealPlans: break;
    }
    return QStringLiteral("MealPlan");
}

namespace {

// The exercise screen's Accept buttons carry the names they have always had.
QString writeAcceptName(ExchangeItems items) {
    // Programs gets a fixed name; every other kind is built from its key, so FoodList gives
    // "AdvGlowButtonExchangeFoodListAccept".
    return items == ExchangeItems::Programs ? QStringLiteral("AdvGlowButtonStandaloneActivityPlanAccept")
                                            : "AdvGlowButtonExchange" + exchangeControlKey(items) + "Accept";
}
QString importAcceptName(ExchangeItems items) {
    return items == ExchangeItems::Programs ? QStringLiteral("AdvGlowButtonImportOtherUserAccept")
                                            : "AdvGlowButtonImport" + exchangeControlKey(items) + "Accept";
}

QListWidget* nameList(QWidget* parent, const QString& name) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setMinimumHeight(120);
    ElidingItemDelegate::install(l);
    return l;
}

void fill(QListWidget* list, const std::vector<std::string>& names) {
    // The blocker stops clear, addItem and setCurrentRow from emitting itemSelectionChanged, so a
    // refill never runs the choice callbacks or sourcePicked; callers recompute Accept themselves
    // afterwards.
    const QSignalBlocker block(list);
    list->clear();
    for (const auto& n : names) list->addItem(qs(n));
    // With no current row, picked() returns an empty string until the user clicks an item.
    list->setCurrentRow(-1);
}

QString picked(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    // An item counts only when it is current, has a row of 0 or more and is selected.
    // clearSelection can leave a current item behind, and the isSelected test makes such a list
    // read as nothing picked.
    return item && list->currentRow() >= 0 && item->isSelected() ? item->text().trimmed() : QString();
}

// The white box of a panel's controls.
QFrame* controlsBox(QWidget* parent, const QString& name) {
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setProperty("panel", true);
    return box;
}

} // namespace

// The prompt, the list, its empty note, "OR" and the check box that takes every item instead
// of the one picked. A picked item is the choice, so "all" goes off; "all" clears the pick.
ItemChoice::ItemChoice(QWidget* box, QVBoxLayout* v, const QString& prefix, const QString& list, const QString& prompt,
                       const QString& allCaption, const std::function<void()>& changed) {
    // Names come from prefix and list: prefix "ImportRecipe" with list "Items" gives
    // "ListBoxImportRecipeItems", and the panel's empty list gives "ListBoxExchangeRecipe".
    v->addWidget(makeLabel(box, "Label" + prefix + list + "Prompt", prompt, Role::Strong, true));
    this->list = nameList(box, "ListBox" + prefix + list);
    v->addWidget(this->list, 1);
    empty = makeLabel(box, "Label" + prefix + list + "Empty", QString(), Role::Alert, true);
    v->addWidget(empty);
    v->addWidget(makeLabel(box, "Label" + prefix + "Or", qs(session::kOrCaption), Role::Strong));
    all = new QCheckBox(allCaption, box);
    all->setObjectName("CheckBox" + prefix + "All");
    v->addWidget(all);
    // The lambdas capture copies of the pointers, not this. The views assign a temporary
    // ItemChoice into choice_, so a captured this would point at the temporary.
    QListWidget* l = this->list;
    QCheckBox* a = all;
    // The connections belong to box and end with it. When an item is picked, "all" is unchecked,
    // which fires toggled(false); that handler clears nothing but calls changed again, so one
    // click can run changed twice.
    QObject::connect(l, &QListWidget::itemSelectionChanged, box, [l, a, changed] {
        if (!kestrova::gui::picked(l).isEmpty()) a->setChecked(false);
        changed();
    });
    // Checking "all" clears the selection, which emits itemSelectionChanged. picked() is then
    // empty, so "all" stays on, and changed runs from both handlers.
    QObject::connect(a, &QCheckBox::toggled, box, [l, changed](bool on) {
        if (on) l->clearSelection();
        changed();
    });
}

// A default-built ItemChoice, used for a kind without names, has null pointers, so picked() gives
// an empty string and allChecked() gives false.
QString ItemChoice::picked() const { return list ? kestrova::gui::picked(list) : QString(); }
bool ItemChoice::allChecked() const { return all && all->isChecked(); }

// ---------------------------------------------------------------- the exchange-file panel

ExchangePanel::ExchangePanel(ExchangeItems items, ExchangeFiles& exchange, QWidget* parent)
    : QWidget(parent), items_(items), kind_(session::exchangeKind(items)), exchange_(exchange) {
    // For example "ExchangeFoodList"; every control name below is built from this prefix.
    const QString prefix = "Exchange" + exchangeControlKey(items);
    setObjectName("Panel" + prefix);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(40, 10, 40, 10);
    row->setSpacing(30);
    QFrame* box = controlsBox(this, "Panel" + prefix + "Box");
    // Without a list the box holds a name and two buttons: it keeps their height.
    row->addWidget(box, 3, kind_.hasNames() ? Qt::Alignment() : Qt::AlignTop);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(18, 14, 18, 14);
    v->setSpacing(8);

    // For a kind without names choice_ stays default with null pointers, which start() and
    // ItemChoice's accessors test for; the name box and buttons are then the whole panel.
    if (kind_.hasNames()) {
        choice_ = ItemChoice(box, v, prefix, QString(), kind_.panelItemPrompt, kind_.panelAllCheckBox,
                             [this] { updateAccept(); });
        // The note's text is fixed for the panel; start() shows it only when the listing is empty.
        choice_.empty->setText(qs(kind_.panelEmptyList));
        v->addSpacing(6);
    }
    v->addWidget(makeLabel(box, "Label" + prefix + "NamePrompt", qs(kind_.panelNamePrompt), Role::Strong, true));
    name_ = new QLineEdit(box);
    name_->setObjectName("Edit" + prefix + "Name");
    // Typed names are capped at kMaxExchangeName characters; the cast is there because
    // setMaxLength takes an int.
    name_->setMaxLength(static_cast<int>(session::kMaxExchangeName));
    v->addWidget(name_);
    progress_ = makeProgressBar(box, "ProgressBar" + prefix);
    v->addWidget(progress_);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    accept_ = makeGlowButton(box, writeAcceptName(items), Tr::tr("Accept"), "green", 50);
    auto* close = makeGlowButton(box, "AdvGlowButton" + prefix + "Close", qs(session::kCloseFileCreateCaption), "red", 50);
    buttons->addWidget(accept_);
    buttons->addWidget(close);
    v->addLayout(buttons);
    auto* helpColumn = new QVBoxLayout;
    helpColumn->addWidget(
        makeLabel(this, "Label" + prefix + "Help", qs(session::exchangePanelHelp(kind_)), Role::Note, true));
    helpColumn->addStretch();
    // The controls box has stretch 3 and the help column stretch 2, so they share the extra width
    // 3:2.
    row->addLayout(helpColumn, 2);

    connect(accept_, &QPushButton::clicked, this, &ExchangePanel::acceptClicked);
    connect(close, &QPushButton::clicked, this, &ExchangePanel::closed);
    // Return in the name box acts only while Accept is enabled, so it follows the same rule as the
    // button.
    connect(name_, &QLineEdit::returnPressed, this, [this] {
        if (accept_->isEnabled()) acceptClicked();
    });
}

QString ExchangePanel::title() const { return qs(kind_.panelTitle); }

void ExchangePanel::start() {
    name_->clear();
    progress_->setValue(0);
    if (choice_.list) {
        BoxMessages messages(this);
        // A listing that yields nullopt is shown as an empty list.
        const auto names = exchange_.ownItems(items_, messages).value_or(std::vector<std::string>{});
        fill(choice_.list, names);
        // listEmpty_ is kept for updateAccept. For a kind without names it keeps its initial true.
        listEmpty_ = names.empty();
        choice_.empty->setVisible(listEmpty_);
        // With signals blocked, the reset neither clears the selection nor calls updateAccept;
        // that is done once below.
        const QSignalBlocker block(choice_.all);
        choice_.all->setChecked(false);
        // With no items "all" cannot be checked.
        choice_.all->setEnabled(!listEmpty_);
    }
    // The refills above ran with signals blocked, so Accept is recomputed here from the fresh
    // state.
    updateAccept();
    if (choice_.list)
        choice_.list->setFocus();
    else
        name_->setFocus();
}

void ExchangePanel::updateAccept() {
    // The rule itself is ExchangeFiles::writeAcceptEnabled's; the panel passes whether an item is
    // picked, whether "all" is on, and whether the listing was empty.
    accept_->setEnabled(ExchangeFiles::writeAcceptEnabled(items_, !choice_.picked().isEmpty(), choice_.allChecked(),
                                                          listEmpty_));
}

void ExchangePanel::acceptClicked() {
    const QString item = choice_.picked();
    std::optional<std::string> one;
    // With "all" on, or for a kind without names, one stays nullopt and write gets no single item.
    // Otherwise a picked item is required, and with nothing picked the click does nothing.
    if (kind_.hasNames() && !choice_.all->isChecked()) {
        if (item.isEmpty()) return;
        one = item.toStdString();
    }
    BoxMessages messages(this);
    // Accept stays off while write runs with its message boxes and progress; updateAccept turns it
    // back on afterwards.
    accept_->setEnabled(false);
    const auto r = exchange_.write(items_, name_->text().toStdString(), one, messages, progressOn(progress_));
    // The bar stays full while the success is told; then it is ready for the next file.
    progress_->setValue(0);
    updateAccept();
    // After Refused or Declined the name is cleared and focused for a new one. Other outcomes keep
    // the name and the pick.
    if (r.outcome == Outcome::Refused || r.outcome == Outcome::Declined) {
        name_->clear();
        name_->setFocus();
    }
}

// ---------------------------------------------------------------- the import view

ImportView::ImportView(ExchangeItems items, ExchangeFiles& exchange, bool heading, QWidget* parent)
    : QWidget(parent), items_(items), kind_(session::exchangeKind(items)), exchange_(exchange) {
    // For example "ImportFoodList"; the other control names follow from it.
    const QString prefix = "Import" + exchangeControlKey(items);
    setObjectName("Panel" + prefix);
    auto* v = new QVBoxLayout(this);
    // The top margin is 16 with the heading shown and 10 without it.
    v->setContentsMargins(40, heading ? 16 : 10, 40, 12);
    v->setSpacing(8);
    if (heading) {
        auto* title = makeLabel(this, "Label" + prefix + "Title", qs(kind_.importTitle), Role::Heading);
        title->setAlignment(Qt::AlignCenter);
        v->addWidget(title);
    }

    // The two lists side by side need the width: the help goes under them.
    QFrame* box = controlsBox(this, "Panel" + prefix + "Box");
    v->addWidget(box, 1);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(18, 14, 18, 14);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(8);

    // The source: exchange files or other users, then the one to read.
    auto* choice = new QHBoxLayout;
    choice->setSpacing(16);
    choice->addWidget(makeLabel(box, "Label" + prefix + "ChooseSource", qs(session::kChooseSourceCaption), Role::Strong));
    fromExchange_ = makeGlowButton(box, "AdvGlowButton" + prefix + "FromExchangeFile",
                                   qs(session::kFromExchangeFileCaption), "blue", 50);
    fromUser_ = makeGlowButton(box, "AdvGlowButton" + prefix + "FromOtherUser", qs(session::kFromOtherUserCaption),
                               "blue", 50);
    // Checkable, auto-exclusive buttons with the same parent act as a radio pair: checking one
    // unchecks the other.
    for (auto* b : {fromExchange_, fromUser_}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        choice->addWidget(b, 1);
    }
    // Grid rows: 0 the source buttons across both columns, 1 sources and items, 2 the progress
    // bar, 3 Accept and Close.
    grid->addLayout(choice, 0, 0, 1, 2);

    auto* sourceColumn = new QVBoxLayout;
    sourceColumn->setSpacing(8);
    sourcePrompt_ = makeLabel(box, "Label" + prefix + "SourcePrompt", qs(session::kSelectExchangeFileCaption),
                              Role::Strong, true);
    sourceColumn->addWidget(sourcePrompt_);
    sources_ = nameList(box, "ListBox" + prefix + "Source");
    sourceColumn->addWidget(sources_, 1);
    sourceNote_ = makeLabel(box, "Label" + prefix + "SourceNote", QString(), Role::Alert, true);
    sourceColumn->addWidget(sourceNote_);
    // The food list has no items to pick: its sources take the width.
    grid->addLayout(sourceColumn, 1, 0, 1, kind_.hasNames() ? 1 : 2);

    if (kind_.hasNames()) {
        auto* itemColumn = new QVBoxLayout;
        itemColumn->setSpacing(8);
        // With list "Items" this gives "ListBoxImportRecipeItems", while the check box is
        // "CheckBoxImportRecipeAll".
        choice_ = ItemChoice(box, itemColumn, prefix, QStringLiteral("Items"), kind_.importItemPrompt,
                             kind_.importAllCheckBox, [this] { updateAccept(); });
        grid->addLayout(itemColumn, 1, 1);
        grid->setColumnStretch(1, 1);
    }
    // Both columns stretch equally, and row 1, the lists, takes any extra height.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);

    progress_ = makeProgressBar(box, "ProgressBar" + prefix);
    grid->addWidget(progress_, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    accept_ = makeGlowButton(box, importAcceptName(items), Tr::tr("Accept"), "green", 50);
    auto* close = makeGlowButton(box, "AdvGlowButton" + prefix + "Close", qs(kind_.importCloseCaption), "red", 50);
    buttons->addWidget(accept_);
    buttons->addWidget(close);
    grid->addLayout(buttons, 3, 0, 1, 2);
    v->addWidget(makeLabel(this, "Label" + prefix + "Help", qs(kind_.importHelp), Role::Note, true));

    // A click on the button already chosen still relists the sources and drops the pick.
    connect(fromExchange_, &QPushButton::clicked, this, [this] { chooseSourceType(SourceType::ExchangeFile); });
    connect(fromUser_, &QPushButton::clicked, this, [this] { chooseSourceType(SourceType::OtherUser); });
    // Only user picks reach sourcePicked here; the blocked refills and clears emit nothing.
    connect(sources_, &QListWidget::itemSelectionChanged, this, &ImportView::sourcePicked);
    connect(accept_, &QPushButton::clicked, this, &ImportView::acceptClicked);
    connect(close, &QPushButton::clicked, this, &ImportView::closed);
}

QString ImportView::title() const { return qs(kind_.importTitle); }

// Every opening starts on exchange files, whatever source type was used last.
void ImportView::start() { chooseSourceType(SourceType::ExchangeFile); }

void ImportView::start(const QString& exchangeFile) {
    start();
    // A match is made current and selected, which emits itemSelectionChanged, so sourcePicked
    // opens it as a click would. Without a match nothing is picked.
    if (const auto found = sources_->findItems(exchangeFile, Qt::MatchExactly); !found.isEmpty())
        sources_->setCurrentItem(found.first());
}

void ImportView::chooseSourceType(SourceType type) {
    type_ = type;
    const bool exchangeFiles = type == SourceType::ExchangeFile;
    QPushButton* chosen = exchangeFiles ? fromExchange_ : fromUser_;
    // The check is set in code because start() reaches here without a click; auto-exclusivity
    // unchecks the other button.
    chosen->setChecked(true);
    for (QPushButton* b : {fromExchange_, fromUser_}) setCurrent(b, b == chosen);
    sourcePrompt_->setText(qs(exchangeFiles ? session::kSelectExchangeFileCaption : session::kSelectOtherUserCaption));
    // The service gives the names and a note. The note is shown only when it is not empty.
    const auto list = exchange_.sources(type);
    fill(sources_, list.names);
    sourceNote_->setText(qs(list.note));
    sourceNote_->setVisible(!list.note.empty());
    // A new list invalidates any open source, so the pick, the items and the bar are reset.
    clearSelections();
    sources_->setFocus();
}

void ImportView::clearSelections() {
    {
        // The blocker keeps sourcePicked from running on this clear; the inner scope ends it
        // before the rest.
        const QSignalBlocker block(sources_);
        sources_->clearSelection();
        sources_->setCurrentRow(-1);
    }
    // The source is dropped before showItems so the item list empties and Accept goes off.
    source_.reset();
    showItems();
    progress_->setValue(0);
}

// The items of the source picked (none without one); the empty note and "all" follow them:
// "all" is on only with items to take.
void ImportView::showItems() {
    if (choice_.list) {
        const std::vector<std::string> none;
        // With no source the item list is filled from the empty vector none.
        fill(choice_.list, source_ ? source_->items() : none);
        // The empty note shows only for an open source without items. With no source, or with
        // items, it is hidden and cleared.
        const bool empty = source_ && source_->items().empty();
        choice_.empty->setText(empty ? qs(source_->emptyNote()) : QString());
        choice_.empty->setVisible(empty);
        const QSignalBlocker block(choice_.all);
        choice_.all->setChecked(false);
        choice_.all->setEnabled(source_ && !empty);
    }
    updateAccept();
}

void ImportView::sourcePicked() {
    const QString name = picked(sources_);
    source_.reset();
    if (!name.isEmpty()) {
        BoxMessages messages(this);
        source_ = exchange_.openSource(items_, type_, name.toStdString(), messages);
        // A source the service does not open leaves source_ empty, and the list is cleared under a
        // blocker so sourcePicked does not run again.
        if (!source_) {
            // Refused: nothing stays picked.
            const QSignalBlocker block(sources_);
            sources_->clearSelection();
            sources_->setCurrentRow(-1);
        }
    }
    // Each new pick, or a refused one, starts with an empty bar.
    progress_->setValue(0);
    showItems();
}

void ImportView::updateAccept() {
    // No source counts as an empty list for the enabled rule.
    const bool listEmpty = !source_ || source_->items().empty();
    accept_->setEnabled(ExchangeFiles::importAcceptEnabled(items_, source_.has_value(), !choice_.picked().isEmpty(),
                                                           choice_.allChecked(), listEmpty));
}

void ImportView::acceptClicked() {
    // Return and a disabled button aside, Accept needs an open source.
    if (!source_) return;
    // A kind without names always imports everything from the source.
    const bool all = !kind_.hasNames() || choice_.all->isChecked();
    const QString item = choice_.picked();
    if (!all && item.isEmpty()) return;
    BoxMessages messages(this);
    accept_->setEnabled(false);
    const auto r = all ? exchange_.importAll(*source_, messages, progressOn(progress_))
                       : exchange_.importItem(*source_, item.toStdString(), messages, progressOn(progress_));
    // The closing question ("import more?") follows every import that ran, and the none-imported
    // answer of "all"; a refused single item, a source without items or a failure stays for
    // another attempt.
    const bool asked = r.outcome == Outcome::Done || (all && kind_.hasNames() && r.outcome == Outcome::Refused);
    // Declined, or yes to "import more?" (r.again), clears the picks and stays on the view for
    // another source.
    if (r.outcome == Outcome::Declined || (asked && r.again)) {
        clearSelections();
        return;
    }
    // No to the question clears the view and closes it.
    if (asked) {
        clearSelections();
        emit closed();
        return;
    }
    // An attempt that was not asked keeps its source and item, ready for another try.
    progress_->setValue(0);
    updateAccept();
}

} // namespace kestrova::gui
