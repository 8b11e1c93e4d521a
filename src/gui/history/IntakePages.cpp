#include "gui/history/IntakePages.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Dates.h"
#include "base/Numbers.h"
#include "gui/common/MessageBox.h"
#include "gui/common/ButtonTies.h"
#include "gui/common/Widgets.h"
#include "gui/history/HistoryChart.h"
#include "gui/history/HistoryWidgets.h"
#include "history/Deletion.h"
#include "nutrition/IntakeCopies.h"
#include "session/RunSettings.h"
#include "session/LoggedInUser.h"

#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;
using history::EnergyReference;
using history::IntakeView;

namespace {

// A text in a label of a fixed width, broken into the lines that fit it; past `maxLines`
// (0: no limit) the last line shown ends in an ellipsis.
void showWrapped(QLabel* label, const QString& text, int maxLines = 0) {
    // Polishing first makes the font metrics those of the style sheet. The label's width must
    // already be fixed, because the text is broken to that width.
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    // The text comes back with line breaks where it no longer fits the width, and is split on them
    // into lines.
    QStringList lines = breakIntoLines(text, metrics, label->width()).split('\n');
    if (maxLines > 0 && lines.size() > maxLines) {
        // The line was broken where the next word no longer fitted: with it, it elides.
        const QString last = lines[maxLines - 1] + ' ' + lines[maxLines];
        // For example, with maxLines 3 and five lines, the third and fourth lines are joined, the
        // fourth and fifth are dropped, and the joined text is elided to the width so that the
        // third line ends in an ellipsis.
        lines = lines.mid(0, maxLines);
        lines.last() = metrics.elidedText(last, Qt::ElideRight, label->width());
    }
    label->setText(lines.join('\n'));
}

// The label shows kIntakeListEmpty in the alert role and starts hidden; each open shows it only
// when the period has no data.
QLabel* emptyLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(history::kIntakeListEmpty, parent);
    l->setObjectName(name);
    setRole(l, Role::Alert);
    l->hide();
    return l;
}

// A caption with a read-only value box and its unit.
QLineEdit* captionedValue(QGridLayout* grid, QWidget* parent, int row, const QString& caption, const QString& name,
                          const QString& unit = {}, int width = 80) {
    // The caption goes in column 0, the box in column 1 and the unit in column 2; with no unit,
    // column 2 stays empty on that row.
    grid->addWidget(new QLabel(caption, parent), row, 0);
    auto* e = valueBox(parent, name, width);
    grid->addWidget(e, row, 1);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, parent), row, 2);
    return e;
}

// Option buttons in a row; the one shown is marked as the current one.
QPushButton* optionButton(QHBoxLayout* row, QWidget* parent, const QString& name, const QString& caption) {
    // The minimum width and a height of 46 leave room for two-line captions such as
    // "Intake\nOverview".
    auto* b = makeGlowButton(parent, name, caption);
    b->setMinimumWidth(130);
    setButtonHeight(b, 46);
    row->addWidget(b);
    return b;
}

// Both statuses come from energyStatus for the same intake, one against the requirement and one
// against the target. The reference boxes show the referenceField it returns, not the raw numbers
// from the targets.
void showEnergy(QLineEdit* intake, QLineEdit* requirement, QLineEdit* target, QLabel* requirementStatus,
                QLabel* targetStatus, double kcal, const history::IntakeTargets& t, IntakeView view, bool metric) {
    intake->setText(qs(nu::valueText(nu::Energy, kcal, metric)));
    const auto r = history::energyStatus(kcal, t.requirementKcal, EnergyReference::Requirement, view, metric);
    const auto g = history::energyStatus(kcal, t.targetKcal, EnergyReference::Target, view, metric);
    requirement->setText(qs(r.referenceField));
    target->setText(qs(g.referenceField));
    showStatus(requirementStatus, r.text(), r.colour);
    showStatus(targetStatus, g.text(), g.colour);
}

// The labels and statuses are paired by index, in the order carbohydrate, protein, fat, as made by
// ratioStatusColumn.
void showRatioStatuses(const std::array<QLabel*, 3>& labels, const std::array<history::RatioStatus, 3>& statuses) {
    for (std::size_t i = 0; i < 3; ++i) showStatus(labels[i], statuses[i].text, statuses[i].colour);
}

// Hands back the five widgets it makes through the reference parameters. The value boxes take rows
// 0 to 2 with their unit in column 2; the status heading spans columns 3 and 4 of row 0, and each
// status label spans rows 1 and 2. Column 5 takes all the spare width, so the grid stays to the
// left.
QGridLayout* energyGrid(QWidget* parent, const QString& prefix, bool metric, QLineEdit*& intake, QLineEdit*& requirement,
                        QLineEdit*& target, QLabel*& requirementStatus, QLabel*& targetStatus, const QString& first) {
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(8);
    const QString unit = nu::energyLabel(metric);
    intake = captionedValue(grid, parent, 0, first, "Edit" + prefix + "EnergyIntake", unit);
    requirement = captionedValue(grid, parent, 1, Tr::tr("Daily Energy Requirement"), "Edit" + prefix + "Requirement", unit);
    target = captionedValue(grid, parent, 2, Tr::tr("Daily Energy Intake Target"), "Edit" + prefix + "Target", unit);
    auto* statusTitle = headingLabel(parent, "LabelEnergyStatus" + prefix, Tr::tr("Daily Energy Status"), true);
    grid->addWidget(statusTitle, 0, 3, 1, 2, Qt::AlignCenter);
    requirementStatus = statusLabel(parent, "LabelRequirementStatus" + prefix);
    targetStatus = statusLabel(parent, "LabelTargetStatus" + prefix);
    for (auto* l : {requirementStatus, targetStatus}) l->setMinimumSize(195, 62);
    grid->addWidget(requirementStatus, 1, 3, 2, 1);
    grid->addWidget(targetStatus, 1, 4, 2, 1);
    grid->setColumnMinimumWidth(2, 100);
    grid->setColumnStretch(5, 1);
    return grid;
}

// Makes three status labels, named by the prefix, in the order carbohydrate, protein, fat;
// showRatioStatuses relies on that order. The stretch after them keeps them at the top of the
// column.
std::array<QLabel*, 3> ratioStatusColumn(QVBoxLayout* col, QWidget* parent, const QString& prefix, const QString& title) {
    std::array<QLabel*, 3> out{};
    const char* names[] = {"LabelCarbStatus", "LabelProtStatus", "LabelFatStatus"};
    auto* heading = headingLabel(parent, "LabelRatioStatus" + prefix, title, true);
    heading->setWordWrap(true);
    col->addWidget(heading);
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = statusLabel(parent, names[i] + prefix);
        out[i]->setMinimumSize(200, 24);
        col->addWidget(out[i]);
    }
    col->addStretch();
    return out;
}

// What "Copy to Date..." copies, and where to.
struct CopyChoice {
    // day is a day number as base::dayNumber gives it, not a calendar date.
    bool wholeDay = true;
    int day = 0;
};

// The dialog of "Copy to Date...": the picked items or the whole day, and a date picker that
// starts at today. Nothing when cancelled.
std::optional<CopyChoice> pickCopyTarget(QWidget* parent, int picked, int dayItems, int fromDay, int today) {
    QDialog dialog(parent);
    dialog.setObjectName("FormCopyToDate");
    dialog.setWindowTitle(Tr::tr("Copy to Date"));
    auto* v = new QVBoxLayout(&dialog);
    v->setSpacing(8);
    v->addWidget(headingLabel(&dialog, "LabelCopyWhat", Tr::tr("Copy"), true));
    auto* someItems = new QRadioButton(picked == 1 ? Tr::tr("The selected food item")
                                                   : Tr::tr("The %1 selected food items").arg(picked),
                                       &dialog);
    someItems->setObjectName("RadioButtonCopySelected");
    // pickedItemRows falls back to the current item, so picked is 0 only when no item is current;
    // then only the whole day can be chosen.
    someItems->setEnabled(picked > 0);
    auto* wholeDay = new QRadioButton(Tr::tr("All %1 food items of %2")
                                          .arg(dayItems)
                                          .arg(qs(nu::copyDateText(fromDay))),
                                      &dialog);
    wholeDay->setObjectName("RadioButtonCopyDay");
    (picked > 1 ? someItems : wholeDay)->setChecked(true);
    v->addWidget(someItems);
    v->addWidget(wholeDay);
    auto* to = new QHBoxLayout();
    to->addWidget(new QLabel(Tr::tr("To date:"), &dialog));
    auto* date = new QDateEdit(&dialog);
    date->setObjectName("DateTimePickerCopyTo");
    date->setCalendarPopup(true);
    date->setDisplayFormat("ddd, dd MMM yyyy");
    // today is a day number, turned into year, month and day for the QDate that the picker starts
    // on.
    const auto civil = base::civilDate(today);
    date->setDate(QDate(civil.year, civil.month, civil.day));
    to->addWidget(date, 1);
    v->addLayout(to);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* ok = makeGlowButton(&dialog, "AdvGlowButtonCopyAccept", Tr::tr("Copy"), "green");
    auto* cancel = makeGlowButton(&dialog, "AdvGlowButtonCopyCancel", Tr::tr("Cancel"));
    for (auto* b : {ok, cancel}) b->setMinimumWidth(100);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // exec runs its own event loop until the user accepts or cancels. Closing the window in any
    // other way counts as cancelling.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QDate d = date->date();
    // The picked date is turned back into a day number, so the result is in the same units as the
    // days of the records.
    return CopyChoice{wholeDay->isChecked(), base::dayNumber({d.year(), d.month(), d.day()})};
}

} // namespace

// ---------------------------------------------------------------- result page

ResultPage::ResultPage(QWidget* parent, const HistorySource& source, const QString& objectName, const QString& title,
                       const QString& prefix, bool twoDataDays)
    : QFrame(parent), source_(source) {
    // titleRow_ is kept so that addPrintLink can put links after its stretch, and body_ takes all
    // the spare height for the subclass to lay out.
    setObjectName(objectName);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(6);
    titleRow_ = new QHBoxLayout();
    titleRow_->setSpacing(24);
    titleRow_->addWidget(headingLabel(this, "LabelTitle" + prefix, title));
    titleRow_->addStretch();
    col->addLayout(titleRow_);
    summary_ = new PeriodSummary(this, prefix, twoDataDays);
    col->addWidget(summary_);
    body_ = new QWidget(this);
    col->addWidget(body_, 1);
}

// Parts run in the order they were deferred, one per call to buildNextPart.
void ResultPage::deferPart(std::function<void()> part) { parts_.push_back(std::move(part)); }

// The part is taken off the queue before it runs, so a part that defers another only appends to
// the queue. On an empty queue nothing runs and the result is false.
bool ResultPage::buildNextPart() {
    if (!parts_.empty()) {
        const auto part = std::move(parts_.front());
        parts_.pop_front();
        part();
    }
    return !parts_.empty();
}

void ResultPage::finishBuilding() {
    // Runs every part that is still waiting, for a page that must be complete at once.
    while (buildNextPart()) {
    }
}

void ResultPage::addButtons(const QString& exportName, const QString& exportCaption, const QString& closeName,
                            const QString& closeCaption) {
    // actions_ is the grid to the left of the close button, where addDeleteButton places buttons;
    // addButtons must therefore run before any addDeleteButton.
    auto* row = new QHBoxLayout();
    actions_ = new QGridLayout();
    actions_->setHorizontalSpacing(8);
    actions_->setVerticalSpacing(4);
    row->addLayout(actions_);
    // With no export name, as on ThresholdPage, export_ is never made and no export signal can be
    // emitted.
    if (!exportName.isEmpty()) {
        export_ = makeGlowButton(this, exportName, exportCaption);
        setButtonHeight(export_, 44);
        actions_->addWidget(export_, 0, 0, 2, 1, Qt::AlignVCenter);
        connect(export_, &QPushButton::clicked, this, &ResultPage::exportClicked);
    }
    row->addStretch();
    close_ = makeGlowButton(this, closeName, closeCaption, "red");
    close_->setMinimumWidth(130);
    // Two lines of its caption.
    setButtonHeight(close_, 46);
    row->addWidget(close_);
    connect(close_, &QPushButton::clicked, this, &ResultPage::closeClicked);
    // layout() is the column made in the constructor, so the buttons end up under body_.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void ResultPage::showPeriod(const history::HistoryPeriod& period, int dataDays) {
    // The export stays on over a period without data: it says there is nothing to export.
    summary_->show(period, dataDays);
}

// scope is passed on as it stands in deleteClicked; the pages pass a DeleteScope cast to int.
QPushButton* ResultPage::addDeleteButton(const QString& name, const QString& caption, int scope, int row, int column) {
    auto* b = makeGlowButton(this, name, caption);
    setButtonHeight(b, 32);
    actions_->addWidget(b, row, column);
    connect(b, &QPushButton::clicked, this, [this, scope] { emit deleteClicked(scope); });
    return b;
}

LinkLabel* ResultPage::addPrintLink(const QString& name, const QString& caption) {
    auto* link = new LinkLabel(name, caption, this);
    // Links start disabled; each page's open or showResult enables them once there is something to
    // print.
    link->setEnabled(false);
    titleRow_->addWidget(link, 0, Qt::AlignBottom);
    return link;
}

void ResultPage::openReport(std::optional<reports::Report> report) { source_.printing.open(this, std::move(report)); }

session::PrintedReports& ResultPage::printed() const { return *source_.printing.reports(); }

reports::ReportUser ResultPage::reportUser() const { return source_.printing.reportUser(); }

bool ResultPage::metric() const { return source_.run.settings.metric; }

// Micro-nutrients are shown unless the user's Nutri display preference is 1.
bool ResultPage::micro() const { return source_.user.display()[users::DisplayPref::Nutri] != 1; }

// Worked out from the user's current profile on each call, so a changed profile shows up at the
// next open.
history::IntakeTargets ResultPage::targets() const {
    return history::intakeTargets(source_.user.profile());
}

// ---------------------------------------------------------------- detailed list

IntakeListPage::IntakeListPage(QWidget* parent, const HistorySource& source)
    : ResultPage(parent, source, kName, Tr::tr("Detailed Intake History"), "IntakeList") {
    // The dates down the whole height of the page, as on the daily intake page; the items of
    // the picked date, the item's description and its values beside them.
    auto* row = new QHBoxLayout(body_);
    row->setContentsMargins(0, 0, 0, 0);
    // The full nutrient listing beside the dates needs every pixel of the width.
    row->setSpacing(2);
    auto* datesCol = new QVBoxLayout();
    datesCol->setSpacing(6);
    datesCol->addWidget(headingLabel(body_, "LabelIntakeDates", Tr::tr("Date"), true));
    // The dates are shown in a list of fixed width with no horizontal scroll bar, leaving the rest
    // of the width to the listing.
    days_ = dayRows(this);
    dates_ = rowList(body_, "ListIntakeDates", days_);
    dates_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dates_->setFixedWidth(106);
    datesCol->addWidget(dates_, 1);
    row->addLayout(datesCol);
    auto* col = new QVBoxLayout();
    col->setSpacing(6);
    // The items beside the energy and macro-nutrients and the pie, as tall as the page leaves
    // them; the item's description and quantity head the rest of the listing below.
    auto* top = new QHBoxLayout();
    top->setSpacing(8);
    auto* itemsCol = new QVBoxLayout();
    itemsCol->setSpacing(6);
    itemsHeading_ = headingLabel(body_, "LabelIntakeItems", Tr::tr("Food Items Consumed on"), true);
    itemsCol->addWidget(itemsHeading_);
    // Each item row shows its description; the delegate installed next elides it to fit.
    dayItems_ = longTextRows<history::IntakeItem>([](const history::IntakeItem& i) { return i.description; }, this);
    items_ = rowList(body_, "ListIntakeItems", dayItems_);
    ElidingItemDelegate::install(items_);  // long descriptions stay apart
    items_->setMinimumWidth(280);
    itemsCol->addWidget(items_, 1);
    top->addLayout(itemsCol, 1);
    auto* detail = new QWidget(body_);
    auto* lines = new QVBoxLayout(detail);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    empty_ = emptyLabel(detail, "LabelIntakeListEmpty");
    lines->addWidget(empty_);
    // The item's description (up to 200 letters; its first lines, the whole as tooltip) and its
    // quantity, broken into lines (see showWrapped): a label that wraps by itself would give
    // the listing a height that follows its width.
    description_ = makeLabel(detail, "LabelIntakeDescription", QString(), Role::SmallStrong);
    quantity_ = makeLabel(detail, "LabelIntakeQuantity", QString());
    for (QLabel* l : {description_, quantity_}) {
        l->setFixedWidth(270);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lines->addWidget(l);
    }
    col->addLayout(top, 1);
    row->addLayout(col, 1);
    // The value listing and the pie, each a part of its own: they are most of the page.
    deferPart([this, top, col, detail] {
        // fields_ is made here, and its energy and macro-nutrient part is moved into the top row
        // beside the items, above the description; the rest of the listing fills the column below.
        fields_ = new NutrientFields(body_, "IntakeList", micro(), metric(), &source_.user.references());
        QFrame* macros = fields_->splitOffMacroNutrients(detail);
        top->addWidget(macros, 0, Qt::AlignTop);
        col->addWidget(fields_);
    });
    deferPart([this, top] {
        // The pie goes to the right end of the top row, after the macro-nutrient frame added by
        // the part before.
        pie_ = historyPie(body_, "PieIntakeItem", nu::kEnergyRatioTitle, 100);
        // One width for a pie, its legend in kJ and the note of an item without energy: the
        // list and the values beside it stay where they are from item to item.
        pie_->setFixedWidth(250);
        top->addWidget(pie_, 0, Qt::AlignTop);
    });
    addButtons("AdvGlowButtonIntake1Export", Tr::tr("Export Intake History"), "AdvGlowButtonCloseIntakeList", Tr::tr("Close\nIntake List"));
    using history::DeleteScope;
    // The four delete buttons fill a grid of two rows and two columns beside the export: item and
    // date in column 1, prior and all in column 2.
    delete_ = {addDeleteButton("AdvGlowButtonIntakeDeleteItem", Tr::tr("Delete Selected Food Item"), int(DeleteScope::Item), 0, 1),
               addDeleteButton("AdvGlowButtonIntakeDeleteDate", Tr::tr("Delete History by Date"), int(DeleteScope::Date), 1, 1),
               addDeleteButton("AdvGlowButtonIntakeDeletePrior", Tr::tr("Delete History by Date Prior"), int(DeleteScope::Prior), 0, 2),
               addDeleteButton("AdvGlowButtonIntakeDeleteAll", Tr::tr("Delete All Intake History"), int(DeleteScope::All), 1, 2)};
    // Beside the deletions, under the export (the row has no room for a fourth column): the
    // same selection, written to another day instead.
    copy_ = makeGlowButton(this, "AdvGlowButtonIntakeCopy", nu::kCopyToDateCaption);
    setButtonHeight(copy_, 32);
    // The export spanned two rows in column 0. It is moved to the first row at a button's height,
    // so that the copy button fits under it in the second row.
    actions_->removeWidget(export_);
    setButtonHeight(export_, 32);
    actions_->addWidget(export_, 0, 0);
    actions_->addWidget(copy_, 1, 0);
    connect(copy_, &QPushButton::clicked, this, &IntakeListPage::AdvGlowButtonIntakeCopyClick);
    // Several items can be picked (Ctrl or Shift with a click) for a copy.
    items_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    printList_ = addPrintLink("LabelPrintIntakeList", Tr::tr("Detailed Intake History Print Preview"));
    printItem_ = addPrintLink("LabelPrintIntakeFoodItem", Tr::tr("Food Item Print Preview"));
    connect(printList_, &LinkLabel::clicked, this, &IntakeListPage::LabelPrintIntakeListClick);
    connect(printItem_, &LinkLabel::clicked, this, &IntakeListPage::LabelPrintIntakeFoodItemClick);

    // A change of date fills the items, and a change of item fills the detail beside them.
    onCurrentRowChanged(dates_, this, [this](int r) { dateChanged(r); });
    onCurrentRowChanged(items_, this, [this](int r) { itemChanged(r); });
}

void IntakeListPage::LabelPrintIntakeListClick() {
    // Does nothing while the link is disabled; open enables it only when the period has dates.
    if (!printList_->isEnabled()) return;
    BoxMessages messages(window());
    openReport(printed().intakeListReport(period_, reportUser(), messages));
}

void IntakeListPage::LabelPrintIntakeFoodItemClick() {
    // The pointer is null when no item is current, for example for row -1.
    const history::IntakeItem* item = dayItems_->at(currentRow(items_));
    if (!item || !printItem_->isEnabled()) return;
    openReport(reports::intakeFoodItemReport(*item, reportUser()));
}

bool IntakeListPage::open(const history::HistoryPeriod& period) {
    std::vector<int> days;
    try {
        // On failure the warning is shown and false is returned before period_ or any widget
        // changes, so the page keeps what it showed.
        days = source_.records.intakeDates(period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        BoxMessages(window()).warn(history::kIntakeTableFailure);
        return false;
    }
    period_ = period;
    period_.dataDays = static_cast<int>(days.size());
    showPeriod(period_, period_.dataDays);
    // The items and the detail are emptied before the new dates are set, so nothing from the
    // previous period stays on screen when the period has no dates.
    dayItems_->setRows({});
    itemChanged(-1);
    days_->setRows(std::move(days));
    const bool none = days_->rows().empty();
    empty_->setVisible(none);
    // Deleting and printing need a date in the list.
    for (auto* b : delete_) b->setEnabled(!none);
    copy_->setEnabled(!none);
    printList_->setEnabled(!none);
    if (none) {
        // With no date, the heading drops the date it named.
        itemsHeading_->setText(Tr::tr("Food Items Consumed on"));
    } else {
        // Selecting the first date fills its items through the row hook in the constructor.
        setCurrentRow(dates_, 0);
    }
    return true;
}

void IntakeListPage::dateChanged(int row) {
    // A row with no date, such as -1, is ignored and the items stay as they are.
    const int* at = days_->at(row);
    if (!at) return;
    const int day = *at;
    std::vector<history::IntakeItem> items;
    try {
        // On failure the warning is shown and the previous date's items stay, with the heading
        // unchanged.
        items = source_.records.intakeItemsOn(day);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        BoxMessages(window()).warn(history::kIntakeTableFailure);
        return;
    }
    itemsHeading_->setText(Tr::tr("Food Items Consumed on %1").arg(qs(base::formatDay(day, base::DateStyle::DayMonYear))));
    {
        // The blocker keeps itemChanged from running for each step of the reset and the selection;
        // it is called once after them, with the final row.
        const QSignalBlocker quiet(items_->selectionModel());
        dayItems_->setRows(std::move(items));
        setCurrentRow(items_, dayItems_->rows().empty() ? -1 : 0);
    }
    itemChanged(currentRow(items_));
}

void IntakeListPage::itemChanged(int row) {
    // With no current item, the description, quantity, listing and pie are emptied and the item
    // print is disabled.
    const history::IntakeItem* current = dayItems_->at(row);
    printItem_->setEnabled(current != nullptr);
    if (!current) {
        showWrapped(description_, {});
        showWrapped(quantity_, {});
        fields_->clear();
        pie_->clear();
        return;
    }
    const auto& item = *current;
    // Three lines keep the rows of the listing below in place.
    showWrapped(description_, qs(base::startOfText(item.description)), 3);
    // The tooltip carries a longer start of the description than the three lines shown.
    description_->setToolTip(qs(base::startOfText(item.description, base::kTooltipTextCharacters)));
    showWrapped(quantity_, qs(history::quantityText(item)));
    fields_->showValues(item.values);
    // The pie shows the energy ratio of the item's macro-nutrients; kMacroZeroText is the text
    // passed for an item whose ratio is zero.
    pie_->showRatio(nu::energyRatio(item.values), metric(), nu::kMacroZeroText);
}

// 0 stands for "no date", and the copy handler checks for it.
int IntakeListPage::selectedDay() const {
    const int* day = days_->at(currentRow(dates_));
    return day ? *day : 0;
}

// 0 stands for "no item"; pickedItemRows does not add it.
std::int64_t IntakeListPage::selectedItemRow() const {
    const history::IntakeItem* item = dayItems_->at(currentRow(items_));
    return item ? item->rowId : 0;
}

QWidget* IntakeListPage::focusList() const { return items_; }

const std::vector<int>& IntakeListPage::days() const { return days_->rows(); }

// Collects the row ids of every selected item, skipping any row that has no item.
std::vector<std::int64_t> IntakeListPage::pickedItemRows() const {
    std::vector<std::int64_t> out;
    for (const QModelIndex& index : items_->selectionModel()->selectedRows())
        if (const history::IntakeItem* item = dayItems_->at(index.row())) out.push_back(item->rowId);
    // Nothing picked: the current item is the one meant.
    if (out.empty())
        if (const auto row = selectedItemRow()) out.push_back(row);
    return out;
}

void IntakeListPage::AdvGlowButtonIntakeCopyClick() {
    const int day = selectedDay();
    // With no date or no items there is nothing to copy, and no dialog opens.
    if (day == 0 || dayItems_->rows().empty()) return;
    const std::vector<std::int64_t> picked = pickedItemRows();
    const auto choice = pickCopyTarget(window(), static_cast<int>(picked.size()),
                                       static_cast<int>(dayItems_->rows().size()), day,
                                       base::dayNumber(source_.run.today));
    if (!choice) return;
    // Choosing the whole day replaces the picked rows with every row of the date, whatever was
    // selected.
    std::vector<std::int64_t> rows = picked;
    if (choice->wholeDay) {
        rows.clear();
        for (const auto& item : dayItems_->rows()) rows.push_back(item.rowId);
    }
    BoxMessages messages(window());
    // Any outcome other than Copied leaves the page as it is, with the focus back on the items.
    if (source_.records.copyIntake(rows, choice->day, messages) != nu::CopyOutcome::Copied) {
        items_->setFocus();
        return;
    }
    // The list moves to the target day first; then intakeCopied tells the rest of the screen which
    // day gained rows.
    showDay(choice->day);
    emit intakeCopied(choice->day);
}

void IntakeListPage::showDay(int day) {
    // The period is widened to take in the target day; for example, days 10 to 20 with a copy to
    // day 25 become days 10 to 25, and a copy to day 15 keeps days 10 to 20.
    history::HistoryPeriod widened = period_;
    widened.select(std::min(period_.dayFrom, day), std::max(period_.dayTo, day));
    // If the dates cannot be read, the page stays as it was. Otherwise the target day is selected
    // if it is listed, which fills its items through the row hook.
    if (!open(widened)) return;
    const auto& listed = days_->rows();
    const auto at = std::find(listed.begin(), listed.end(), day);
    if (at != listed.end()) setCurrentRow(dates_, static_cast<int>(at - listed.begin()));
    items_->setFocus();
}

// Reads the current date's items again and keeps the same date.
void IntakeListPage::refreshItems() { dateChanged(currentRow(dates_)); }

// The export covers the whole period, not just the selected date or item.
history::ExportTable IntakeListPage::exportTable() const {
    return source_.records.intakeAllExport(period_.dayFrom, period_.dayTo, metric());
}

// ---------------------------------------------------------------- consolidated daily intake

DailyIntakePage::DailyIntakePage(QWidget* parent, const HistorySource& source)
    : ResultPage(parent, source, kName, Tr::tr("Consolidated Daily Intake History"), "DailyIntake") {
    const bool m = metric();
    auto* row = new QHBoxLayout(body_);
    row->setContentsMargins(0, 0, 0, 0);
    // The full nutrient listing beside the dates needs every pixel of the width.
    row->setSpacing(2);
    auto* datesCol = new QVBoxLayout();
    datesCol->setSpacing(6);
    datesCol->addWidget(headingLabel(body_, "LabelDailyDates", Tr::tr("Date"), true));
    // Each row is one day's totals, shown by its date in the list.
    days_ = new RowsModel<history::DailyTotals>(
        [](const history::DailyTotals& d) { return qs(base::formatDay(d.day, base::DateStyle::DayMonYear)); }, this);
    dates_ = rowList(body_, "ListDailyDates", days_);
    // Just the dates: the full nutrient listing beside them needs the rest of the width.
    dates_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dates_->setFixedWidth(106);
    datesCol->addWidget(dates_);
    row->addLayout(datesCol);

    auto* right = new QVBoxLayout();
    auto* buttons = new QHBoxLayout();
    // The index of each button matches both the Option value and the page index in options_:
    // overview 0, energy 1, macro-nutrients 2, glycemic load 3. Pages 1 to 3 are added by
    // buildOptionPages in that order.
    optionButtons_[0] = optionButton(buttons, body_, "AdvGlowButtonIntakeOverview", Tr::tr("Intake\nOverview"));
    optionButtons_[1] = optionButton(buttons, body_, "AdvGlowButtonEnergyIntake", Tr::tr("Energy\nIntake"));
    optionButtons_[2] = optionButton(buttons, body_, "AdvGlowButtonMacroIntake", Tr::tr("Macro-Nutrient\nIntake"));
    optionButtons_[3] = optionButton(buttons, body_, "AdvGlowButtonGlycemicLoad", Tr::tr("Glycemic\nLoad"));
    empty_ = emptyLabel(body_, "LabelDailyIntakeEmpty");
    buttons->addWidget(empty_);
    buttons->addStretch();
    right->addLayout(buttons);
    options_ = new QStackedWidget(body_);
    options_->setObjectName("PageControlDailyIntake");
    right->addWidget(options_, 1);
    row->addLayout(right, 1);

    // Intake overview.
    auto* overview = new QWidget(options_);
    auto* ov = new QVBoxLayout(overview);
    ov->setContentsMargins(0, 0, 0, 0);
    ov->addWidget(headingLabel(overview, "LabelDailyOverview", Tr::tr("Daily Intake History Overview"), true));
    ov->addStretch();
    options_->addWidget(overview);
    // The overview's listing and its pie, a part each, above the stretch.
    deferPart([this, overview, ov, m] {
        overview_ = new NutrientFields(overview, "DailyIntake", micro(), m, &source_.user.references());
        overview_->fitBesideAList();
        ov->insertWidget(1, overview_);
    });
    deferPart([this, overview] {
        overviewPie_ = historyPie(overview, "PieDailyOverview", nu::kEnergyRatioTitle, 100);
        // This part uses overview_ from the part before it, so the two must run in the order they
        // were deferred.
        overview_->addAside(overviewPie_);
    });

    markShownPage(options_, {optionButtons_.begin(), optionButtons_.end()});

    addButtons("AdvGlowButtonIntake2Export", Tr::tr("Export Consolidated Daily Intake History"), "AdvGlowButtonCloseDailyIntake",
               Tr::tr("Close Daily\nIntake"));

    printDays_ = addPrintLink("LabelPrintIntakeDaily", Tr::tr("Daily Intake Print Preview"));
    printGraphs_ = addPrintLink("LabelPrintIntakeDailyGraph", Tr::tr("Profile Graphs Print Preview"));
    connect(printDays_, &LinkLabel::clicked, this, [this] { printDaily(reports::DailyForm::Days); });
    connect(printGraphs_, &LinkLabel::clicked, this, [this] { printDaily(reports::DailyForm::Graphs); });

    // i is cast to Option, which relies on the button order above.
    for (int i = 0; i < 4; ++i)
        connect(optionButtons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { showOption(static_cast<Option>(i)); });
    onCurrentRowChanged(dates_, this, [this](int r) { dayChanged(r); });
}

void DailyIntakePage::buildOptionPages() {
    // energyChart_ marks that the pages are built, so later calls return at once.
    if (energyChart_) return;
    const bool m = metric();
    // Energy intake.
    auto* energy = new QWidget(options_);
    auto* en = new QVBoxLayout(energy);
    en->setContentsMargins(0, 0, 0, 0);
    en->addLayout(energyGrid(energy, "Daily", m, energyIntake_, requirement_, target_, requirementStatus_, targetStatus_,
                             Tr::tr("Recorded Daily Energy Intake")));
    energyChart_ = new HistoryChart(energy, "ChartDailyEnergy");
    en->addWidget(energyChart_, 1);
    options_->addWidget(energy);

    // Macro-nutrient intake.
    auto* macro = new QWidget(options_);
    auto* ma = new QVBoxLayout(macro);
    ma->setContentsMargins(0, 0, 0, 0);
    auto* macroTop = new QHBoxLayout();
    auto* grams = new QGridLayout();
    grams->setHorizontalSpacing(4);
    netCarb_ = captionedValue(grams, macro, 0, Tr::tr("Net Carbohydrate"), "EditDailyNetCarb", "g", 60);
    protein_ = captionedValue(grams, macro, 1, Tr::tr("Protein"), "EditDailyProtein", "g", 60);
    fat_ = captionedValue(grams, macro, 2, Tr::tr("Total Fat"), "EditDailyFat", "g", 60);
    grams->setRowStretch(3, 1);
    macroTop->addLayout(grams);
    dayPie_ = historyPie(macro, "PieDailyRatio", Tr::tr("Daily Macro-Nutrient Energy Ratio"), 80);
    targetPie_ = historyPie(macro, "PieDailyTarget", Tr::tr("Target Macro-Nutrient Energy Ratio"), 80);
    dayPie_->setFixedWidth(215);
    targetPie_->setFixedWidth(170);
    macroTop->addWidget(dayPie_);
    macroTop->addWidget(targetPie_);
    auto* statusCol = new QVBoxLayout();
    ratioStatus_ = ratioStatusColumn(statusCol, macro, "Daily", Tr::tr("Daily Macro-Nutrient Ratio Status"));
    macroTop->addLayout(statusCol);
    ma->addLayout(macroTop);
    macroChart_ = new HistoryChart(macro, "ChartDailyMacro");
    ma->addWidget(macroChart_, 1);
    options_->addWidget(macro);

    // Glycemic load.
    auto* gl = new QWidget(options_);
    auto* g = new QVBoxLayout(gl);
    g->setContentsMargins(0, 0, 0, 0);
    auto* glGrid = new QGridLayout();
    glycemicLoad_ = captionedValue(glGrid, gl, 0, Tr::tr("Daily Glycemic Load"), "EditDailyGlycemicLoad");
    glGrid->setColumnStretch(3, 1);
    g->addLayout(glGrid);
    glChart_ = new HistoryChart(gl, "ChartDailyGlycemicLoad");
    g->addWidget(glChart_, 1);
    options_->addWidget(gl);
    // Clicking a chart row selects that date, which shows the day through dayChanged.
    for (HistoryChart* c : {energyChart_, macroChart_, glChart_})
        connect(c, &HistoryChart::rowClicked, this, [this](int r) { setCurrentRow(dates_, r); });
    for (QWidget* page : {energy, macro, gl}) {
        noDefaultButtons(page);
        // In the look of the page before it shows anything, as if built with it.
        page->ensurePolished();
    }
    // The new pages catch up with what open already showed: the charts, the target pie and the
    // current day.
    showCharts();
    showTarget(targetPie_, history::targetPie(targets()));
    showDayOnOptions(currentRow(dates_));
}

// Does nothing until the option pages exist; the three charts are made from the same totals and
// targets.
void DailyIntakePage::showCharts() {
    if (!energyChart_) return;
    const auto& totals = days_->rows();
    const auto t = targets();
    energyChart_->setData(history::intakeChart(history::IntakeChart::Energy, totals, t, metric()));
    macroChart_->setData(history::intakeChart(history::IntakeChart::MacroNutrients, totals, t, metric()));
    glChart_->setData(history::intakeChart(history::IntakeChart::GlycemicLoad, totals, t, metric()));
}

// Null for the overview and for every option before the option pages are built.
HistoryChart* DailyIntakePage::chart(Option option) const {
    switch (option) {
    case Option::Energy: return energyChart_;
    case Option::MacroNutrients: return macroChart_;
    case Option::GlycemicLoad: return glChart_;
    case Option::Overview: break;
    }
    return nullptr;
}

bool DailyIntakePage::open(const history::HistoryPeriod& period) {
    std::vector<history::DailyTotals> days;
    try {
        // On failure the warning is shown and false is returned before period_ or any widget
        // changes.
        days = source_.records.dailyTotals(period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        BoxMessages(window()).warn(history::kIntakeTableFailure);
        return false;
    }
    period_ = period;
    period_.dataDays = static_cast<int>(days.size());
    showPeriod(period_, period_.dataDays);
    days_->setRows(std::move(days));
    const auto& totals = days_->rows();
    showCharts();
    // targetPie_ is null until the option pages are built, and buildOptionPages shows the target
    // itself then.
    if (targetPie_) showTarget(targetPie_, history::targetPie(targets()));
    const bool any = !totals.empty();
    empty_->setVisible(!any);
    // Only the energy and macro-nutrient buttons depend on data; the overview and glycemic load
    // buttons stay enabled.
    optionButtons_[1]->setEnabled(any);
    optionButtons_[2]->setEnabled(any);
    printDays_->setEnabled(any);
    printGraphs_->setEnabled(any);
    // Each open starts on the overview.
    showOption(Option::Overview);
    if (any) {
        {
            // The blocker stops dayChanged from running through the selection. It is called
            // directly instead, so the first day is shown even when the selection would not have
            // signalled a change.
            const QSignalBlocker quiet(dates_->selectionModel());
            setCurrentRow(dates_, 0);
        }
        dayChanged(0);
    } else {
        overview_->clear();
        overviewPie_->clear();
    }
    return true;
}

void DailyIntakePage::printDaily(reports::DailyForm form) {
    if (!printDays_->isEnabled()) return;
    BoxMessages messages(window());
    openReport(printed().intakeDailyReport(period_, form, reportUser(), messages));
}

void DailyIntakePage::showOption(Option option) {
    // The pages are built before the index is set, since indexes 1 to 3 do not exist until then.
    if (option != Option::Overview) buildOptionPages();
    option_ = option;
    options_->setCurrentIndex(static_cast<int>(option));
}

// The overview is always filled; showDayOnOptions returns at once while the option pages are not
// built.
void DailyIntakePage::dayChanged(int row) {
    const history::DailyTotals* day = days_->at(row);
    if (!day) return;
    const auto& v = day->totals;
    overview_->showValues(v);
    overviewPie_->showRatio(nu::energyRatio(v), metric(), history::kZeroMacroIntake);
    showDayOnOptions(row);
}

void DailyIntakePage::showDayOnOptions(int row) {
    const history::DailyTotals* day = days_->at(row);
    if (!day || !energyChart_) return;
    const auto& v = day->totals;
    const bool m = metric();
    const auto t = targets();
    const auto ratio = nu::energyRatio(v);
    showEnergy(energyIntake_, requirement_, target_, requirementStatus_, targetStatus_, v[nu::Energy], t,
               IntakeView::Daily, m);
    // Net carbohydrate, protein and fat in grams, with one decimal.
    netCarb_->setText(qs(base::fixed(v.netCarbohydrate(), 1)));
    protein_->setText(qs(base::fixed(v[nu::Protein], 1)));
    fat_->setText(qs(base::fixed(v[nu::TotalFat], 1)));
    dayPie_->showRatio(ratio, m, history::kZeroMacroIntake);
    showRatioStatuses(ratioStatus_, history::ratioStatuses(ratio, t, IntakeView::Daily));
    glycemicLoad_->setText(qs(nu::glycemicLoadText(v.glycemicLoad)));
    // Each chart marks the same row as the dates list.
    for (HistoryChart* c : {energyChart_, macroChart_, glChart_}) c->setCurrent(row);
}

history::ExportTable DailyIntakePage::exportTable() const {
    // The export reads the daily totals of the whole period again, not the rows held in days_.
    return source_.records.intakeDailyExport(period_.dayFrom, period_.dayTo, metric());
}

// ---------------------------------------------------------------- average daily intake

AverageIntakePage::AverageIntakePage(QWidget* parent, const HistorySource& source)
    : ResultPage(parent, source, kName, Tr::tr("Average Daily Intake History"), "AverageIntake") {
    const bool m = metric();
    auto* col = new QVBoxLayout(body_);
    col->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout();
    // Energy is index 0 and nutrients index 1, matching the pages added to options_ in that order
    // and the Option values cast in showOption.
    optionButtons_[0] = optionButton(buttons, body_, "AdvGlowButtonAverageEnergy", Tr::tr("Average Daily\nEnergy Intake"));
    optionButtons_[1] = optionButton(buttons, body_, "AdvGlowButtonAverageNutrients", Tr::tr("Average Daily\nNutrient Intake"));
    for (auto* b : optionButtons_) b->setMinimumWidth(170);
    empty_ = emptyLabel(body_, "LabelAverageIntakeEmpty");
    buttons->addWidget(empty_);
    buttons->addStretch();
    heading_ = headingLabel(body_, "LabelAverageHeading", "", true);
    buttons->addWidget(heading_);
    col->addLayout(buttons);
    options_ = new QStackedWidget(body_);
    options_->setObjectName("PageControlAverageIntake");
    col->addWidget(options_, 1);

    auto* energy = new QWidget(options_);
    auto* en = new QVBoxLayout(energy);
    en->setContentsMargins(0, 8, 0, 0);
    en->addLayout(energyGrid(energy, "Average", m, energy_, requirement_, target_, requirementStatus_, targetStatus_,
                             Tr::tr("Average Daily Energy Intake")));
    en->addStretch();
    options_->addWidget(energy);

    auto* nutrients = new QWidget(options_);
    auto* nc = new QVBoxLayout(nutrients);
    nc->setContentsMargins(0, 0, 0, 0);
    options_->addWidget(nutrients);
    // The nutrients' listing with its statuses, and the two pies, a part each.
    deferPart([this, nutrients, nc, m] {
        fields_ = new NutrientFields(nutrients, "AverageIntake", micro(), m, &source_.user.references());
        auto* statusBox = new QWidget(nutrients);
        auto* statusCol = new QVBoxLayout(statusBox);
        statusCol->setContentsMargins(0, 0, 0, 0);
        statusCol->setSpacing(3);
        ratioStatus_ = ratioStatusColumn(statusCol, statusBox, "Average", Tr::tr("Average Macro-Nutrient Ratio Status"));
        for (auto* l : ratioStatus_) l->setMinimumWidth(250);
        fields_->addAside(statusBox);
        nc->addWidget(fields_);
        unmeasured_ = new QLabel(nutrients);
        unmeasured_->setObjectName("LabelAverageUnmeasured");
        unmeasured_->hide();
        nc->addWidget(unmeasured_);
    });
    deferPart([this, nutrients, nc] {
        auto* pies = new QHBoxLayout();
        pie_ = historyPie(nutrients, "PieAverageRatio", Tr::tr("Average Daily Macro-Nutrient Energy Ratio"), 70);
        targetPie_ = historyPie(nutrients, "PieAverageTarget", Tr::tr("Target Macro-Nutrient Energy Ratio"), 70);
        pies->addWidget(pie_);
        pies->addSpacing(30);
        pies->addWidget(targetPie_);
        pies->addStretch();
        nc->addLayout(pies);
        nc->addStretch();
    });
    markShownPage(options_, {optionButtons_.begin(), optionButtons_.end()});

    addButtons("AdvGlowButtonIntake3Export", Tr::tr("Export Average Daily Intake History"), "AdvGlowButtonCloseAverageIntake",
               Tr::tr("Close Average\nIntake"));
    print_ = addPrintLink("LabelPrintIntakeAvg", Tr::tr("Average Daily Intake Print Preview"));
    connect(print_, &LinkLabel::clicked, this, &AverageIntakePage::LabelPrintIntakeAvgClick);
    connect(optionButtons_[0], &QPushButton::clicked, this, [this] { showOption(Option::Energy); });
    connect(optionButtons_[1], &QPushButton::clicked, this, [this] { showOption(Option::Nutrients); });
}

void AverageIntakePage::showOption(Option option) {
    options_->setCurrentIndex(static_cast<int>(option));
    // The heading names the option shown, so it changes with every switch.
    heading_->setText(option == Option::Energy ? Tr::tr("Average Daily Energy Intake History")
                                               : Tr::tr("Average Daily Nutrient Intake History"));
}

bool AverageIntakePage::open(const history::HistoryPeriod& period) {
    std::vector<history::DailyTotals> days;
    try {
        days = source_.records.dailyTotals(period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        BoxMessages(window()).warn(history::kIntakeTableFailure);
        return false;
    }
    period_ = period;
    const auto average = history::averageIntake(days);
    // dataDays is taken from the average, not from the number of rows read.
    period_.dataDays = average.dataDays;
    showPeriod(period_, period_.dataDays);
    const bool m = metric();
    const auto t = targets();
    empty_->setVisible(average.dataDays == 0);
    print_->setEnabled(average.dataDays > 0);
    std::size_t unmeasured = 0;
    // The count of days with unmeasured nutrients is only read when there is data. If reading it
    // fails, the cause is only logged: the count stays 0, the note stays hidden and the page still
    // opens.
    try {
        if (average.dataDays > 0) unmeasured = source_.records.daysWithUnmeasuredNutrients(period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
    }
    unmeasured_->setText(qs(history::unmeasuredNutrientsNote(unmeasured)));
    unmeasured_->setVisible(unmeasured > 0);
    // Each open starts on the energy option.
    showOption(Option::Energy);
    if (average.dataDays == 0) {
        // shown_ is what exportTable writes, so an empty period exports empty fields rather than
        // the previous period's values.
        shown_ = history::emptyIntakeFields();
        for (auto* e : {energy_, requirement_, target_}) e->clear();
        // Clearing a status is done by showing an empty text in the highlight colour.
        for (auto* l : {requirementStatus_, targetStatus_}) showStatus(l, "", history::StatusColour::Highlight);
        for (auto* l : ratioStatus_) showStatus(l, "", history::StatusColour::Highlight);
        fields_->clear();
        pie_->clear();
        targetPie_->clear();
        return true;
    }
    const auto& v = average.mean;
    // shown_ holds the mean as fields in the current units, which exportTable uses instead of
    // reading the records again.
    shown_ = history::intakeFields(v, m);
    showEnergy(energy_, requirement_, target_, requirementStatus_, targetStatus_, v[nu::Energy], t, IntakeView::Average, m);
    fields_->showValues(v);
    const auto ratio = nu::energyRatio(v);
    pie_->showRatio(ratio, m, history::kZeroMacroIntake);
    showTarget(targetPie_, history::targetPie(t));
    showRatioStatuses(ratioStatus_, history::ratioStatuses(ratio, t, IntakeView::Average));
    return true;
}

void AverageIntakePage::LabelPrintIntakeAvgClick() {
    if (!print_->isEnabled()) return;
    BoxMessages messages(window());
    openReport(printed().intakeAverageReport(period_, reportUser(), messages));
}

history::ExportTable AverageIntakePage::exportTable() const {
    // Built from the user's name, the period and shown_, so it always matches what the last
    // successful open showed.
    return history::intakeAverageExport(source_.user.name(), period_, shown_, metric());
}

// ---------------------------------------------------------------- energy threshold

ThresholdPage::ThresholdPage(QWidget* parent, const HistorySource& source)
    : ResultPage(parent, source, kName, Tr::tr("Daily Energy Threshold  (Daily Metabolic Rate)"), "Threshold", true) {
    auto* col = new QVBoxLayout(body_);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(headingLabel(body_, "LabelThresholdIntake", Tr::tr("Average Daily Energy and Nutrient Intake"), true));
    fields_ = new NutrientFields(body_, "Threshold", micro(), metric(), &source_.user.references());
    pie_ = historyPie(body_, "PieThresholdRatio", Tr::tr("Average Daily Macro-Nutrient Energy Ratio"), 90);
    fields_->addAside(pie_);
    col->addWidget(fields_);

    auto* results = new QHBoxLayout();
    auto* change = new QGridLayout();
    change->setHorizontalSpacing(10);
    change->addWidget(headingLabel(body_, "LabelBodyStateChange", Tr::tr("Body State Change"), true), 0, 0, 1, 2);
    change->addWidget(new QLabel(Tr::tr("Body Weight Change"), body_), 1, 0);
    weightChange_ = statusLabel(body_, "LabelWeightChange");
    weightChange_->setMinimumWidth(250);
    change->addWidget(weightChange_, 1, 1);
    change->addWidget(new QLabel(Tr::tr("Body Fat Change"), body_), 2, 0);
    bodyFatChange_ = statusLabel(body_, "LabelBodyFatChange");
    change->addWidget(bodyFatChange_, 2, 1);
    change->setRowStretch(3, 1);
    results->addLayout(change);
    results->addSpacing(12);
    auto* energy = new QGridLayout();
    energy->setHorizontalSpacing(10);
    energy->addWidget(headingLabel(body_, "LabelThresholdCaption", Tr::tr("Average Daily Energy Threshold:"), true), 1, 0);
    threshold_ = valueBox(body_, "EditThreshold", 200);
    threshold_->setAlignment(Qt::AlignCenter);
    energy->addWidget(threshold_, 1, 1);
    energy->addWidget(headingLabel(body_, "LabelEnergyBalanceCaption", history::kEnergyBalanceCaption, true), 2, 0);
    balance_ = valueBox(body_, "EditEnergyBalance", 200);
    balance_->setAlignment(Qt::AlignCenter);
    energy->addWidget(balance_, 2, 1);
    balanceNote_ = makeLabel(body_, "LabelEnergyBalanceNote", history::kEnergyBalanceNote, Role::SmallNote, true);
    energy->addWidget(balanceNote_, 3, 0, 1, 2);
    energy->setRowMinimumHeight(0, 18);
    results->addLayout(energy, 1);
    col->addLayout(results);
    col->addStretch();
    // The empty export name means this page has no export button.
    addButtons({}, {}, "AdvGlowButtonCloseCalculation", Tr::tr("Close\nCalculation"));
    print_ = addPrintLink("LabelPrintCompareAvg", Tr::tr("Daily Energy Threshold Print Preview"));
    connect(print_, &LinkLabel::clicked, this, &ThresholdPage::LabelPrintCompareAvgClick);
}

void ThresholdPage::LabelPrintCompareAvgClick() {
    if (!print_->isEnabled()) return;
    BoxMessages messages(window());
    openReport(printed().energyThresholdReport(period_, reportUser(), messages));
}

// Nothing is read here: the result comes in ready, and the print is enabled each time one is
// shown.
void ThresholdPage::showResult(const history::HistoryPeriod& period, const history::ThresholdResult& r) {
    period_ = period;
    print_->setEnabled(true);
    summary_->show(period, r.intakeDays, r.bodyStateDays);
    fields_->showValues(r.average.mean);
    pie_->showRatio(nu::energyRatio(r.average.mean), metric(), history::kZeroMacroIntake);
    // When the mean has no macro-nutrient energy, the pie is cleared after showRatio instead of
    // showing its zero-ratio text.
    if (nu::energyRatio(r.average.mean).zero) pie_->clear();
    showStatus(weightChange_, r.weightChange.text, r.weightChange.colour);
    showStatus(bodyFatChange_, r.bodyFatChange.text, r.bodyFatChange.colour);
    threshold_->setText(qs(r.thresholdText));
    balance_->setText(qs(r.balance.text));
}

} // namespace kestrova::gui
