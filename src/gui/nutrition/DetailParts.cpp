#include "gui/nutrition/DetailParts.h"

#include "base/Numbers.h"
#include "base/Units.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/PageParts.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::qs;
using nutrition_ui::str;

// ---------------------------------------------------------------- PortionListView

PortionListView::PortionListView(const QString& prefix, int maxHeight, QWidget* parent)
    : QWidget(parent), maxHeight_(maxHeight) {
    setObjectName("Panel" + prefix + "Items");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Small type: in a meal plan the column also holds the selectors, the buttons and the
    // intake panel.
    setRole(this, Role::Listing);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    title_ = nutrition_ui::makeTitle(this, qPrintable("Label" + prefix + "ItemsTitle"));
    list_ = new QListWidget(this);
    list_->setObjectName("ListBox" + prefix + "Items");
    nutrition_ui::styleList(list_);
    empty_ = makeLabel(this, "Label" + prefix + "NoEntries", QString(), Role::Alert, true);
    // The list cuts long descriptions; the current one is readable in full here.
    description_ = makeLabel(this, "Label" + prefix + "ItemDescription", QString(), Role::SmallStrong, true);
    v->addWidget(title_);
    v->addWidget(list_);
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

    connect(list_, &QListWidget::currentRowChanged, this, [this] { emit currentChanged(); });
    setRows({}, QString());
}

void PortionListView::setTitle(const QString& title) { title_->setText(title); }

void PortionListView::setRows(std::vector<nu::StoredPortion> rows, const QString& emptyText) {
    rows_ = std::move(rows);
    list_->blockSignals(true);
    list_->clear();
    for (const auto& r : rows_) list_->addItem(qs(r.description));
    if (!rows_.empty()) list_->setCurrentRow(0);
    list_->blockSignals(false);
    const int n = static_cast<int>(rows_.size());
    list_->setFixedHeight(rows_.empty() ? 43 : std::min(n * 18 + 25, maxHeight_));
    empty_->setText(emptyText);
    empty_->setVisible(rows_.empty());
    if (const auto* r = current())
        showQuantity(*r);
    else
        clearQuantity();
    emit currentChanged();
}

const nu::StoredPortion* PortionListView::current() const {
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

int PortionListView::currentRow() const { return list_->currentRow(); }

void PortionListView::showQuantity(const nu::StoredPortion& row) {
    description_->setText(qs(row.description));
    description_->setVisible(list_->isVisibleTo(this));
    units_->setText(qs(base::fixed(row.units, 2)));
    portion_->setText(qs(row.portionUnit));
    grams_->setText(qs(base::fixed(row.grams, 0)));
    ounces_->setText(qs(base::fixed(units::gramsToOz(row.grams), 2)));
    quantity_->setVisible(true);
    updateGeometry();
}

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
    for (auto* l : {units_, portion_, grams_, ounces_, description_}) l->clear();
    description_->hide();
    quantity_->setVisible(false);
    updateGeometry();
}

void PortionListView::setListShown(bool on) {
    title_->setVisible(on);
    list_->setVisible(on);
    empty_->setVisible(on && rows_.empty());
    description_->setVisible(on && current());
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
    auto* storedCaption = new QLabel(QStringLiteral("Selected Quantity:"), this);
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

    auto* enter = makeLabel(this, "Label" + prefix + "ChangeEnter", QStringLiteral("Specify New Quantity:  Enter"),
                            Role::Strong);
    v->addWidget(enter);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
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
    auto* accept = nutrition_ui::button(this, qPrintable("AdvGlowButton" + prefix + "ChangeAccept"), "Accept", "green");
    auto* close = nutrition_ui::button(this, qPrintable("AdvGlowButton" + prefix + "ChangeClose"), "Close\nQuantity", "red");
    for (auto* b : {accept, close}) b->setFixedHeight(48);
    buttons->addWidget(accept);
    buttons->addWidget(close);
    v->addLayout(buttons);
    connect(accept, &QPushButton::clicked, this, [this] {
        if (!change_) return;
        // A weight typed and not yet left is taken now; an untouched one keeps its exact value.
        if (grams_->isModified() && !inputLeft(nu::QuantityInput::Grams)) return;
        emit accepted(change_->pendingGrams());
    });
    connect(close, &QPushButton::clicked, this, &ChangeQuantityPanel::closed);
}

void ChangeQuantityPanel::open(const nu::StoredPortion& row) {
    change_.emplace(row);
    description_->setText(qs(row.description));
    stored_->setText(qs(change_->storedQuantityText()));
    storedWeight_->setText(qs(change_->storedGramsText()) + " g   " + qs(change_->storedOuncesText()) + " oz.");
    unitLabel_->setText(" X " + qs(row.portionUnit));
    showPending();
    units_->setFocus();
}

QLineEdit* ChangeQuantityPanel::edit(nu::QuantityInput input) const {
    return input == nu::QuantityInput::Units ? units_ : input == nu::QuantityInput::Grams ? grams_ : ounces_;
}

void ChangeQuantityPanel::showPending() {
    const auto t = change_->texts();
    units_->setText(qs(t.units));
    grams_->setText(qs(t.grams));
    ounces_->setText(qs(t.ounces));
}

bool ChangeQuantityPanel::inputLeft(nu::QuantityInput input) {
    QLineEdit* e = edit(input);
    if (!change_ || handling_ || !e->isModified()) return true;
    handling_ = true;
    const auto entry = change_->enter(input, str(e->text()));
    showPending();
    if (entry.warning) {
        MessageBox::warning(this, qs(*entry.warning));
        (entry.focusGrams ? grams_ : e)->setFocus();
    }
    handling_ = false;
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
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit left(edit_->toPlainText());
    }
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

} // namespace kestrova::gui
