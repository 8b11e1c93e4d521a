/*
 * Builds the body state progress panel: a column of six option buttons beside a stack of six
 * comparison tables, one per option, which open() fills from the period's records. Each table's
 * rows come from the comparison of an empty record list, so all widgets exist before any data
 * arrives. The widgets of every row are kept in rows_ under the row's key, and open() looks each
 * key up in the new comparison to write its start, end, note, label and progress. Export and print
 * use the period and comparison kept by the last successful open().
 */
#include "gui/history/BodyStatePages.h"

#include "base/Dates.h"
#include "base/Log.h"
#include "gui/common/MessageBox.h"
#include "gui/common/ButtonTies.h"
#include "gui/common/Widgets.h"
#include "gui/history/HistoryWidgets.h"
#include "history/Exports.h"
#include "session/RunSettings.h"
#include "session/LoggedInUser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrova::gui {

using history::ProgressOption;

namespace {

// The fixed description of one option: its button's object name, the stem that names its table's
// widgets, the button caption when the profile shows the group, the caption when it hides it, and
// that group.
struct OptionDef {
    const char* name;
    const char* stem;
    const char* caption;
    const char* off;
    users::Group group;
};
// The order must follow ProgressOption, since the constructor and buildTable index this array with
// the option cast to int.
constexpr OptionDef kOptionDefs[history::kProgressOptionCount] = {
    {"AdvGlowButtonProgressWeight", "Weight", QT_TRANSLATE_NOOP("Kestrova", "Weight && Body Fat\nProgress"), "", users::Group::BodyMass},
    {"AdvGlowButtonProgressMeasures", "Measures", QT_TRANSLATE_NOOP("Kestrova", "Body Measures\nProgress"), QT_TRANSLATE_NOOP("Kestrova", "Measures\nOff"), users::Group::Measures},
    {"AdvGlowButtonProgressCardio", "Cardio", QT_TRANSLATE_NOOP("Kestrova", "Cardio\nProgress"), QT_TRANSLATE_NOOP("Kestrova", "Cardio\nOff"), users::Group::Cardio},
    {"AdvGlowButtonProgressCholesterol", "Cholesterol", QT_TRANSLATE_NOOP("Kestrova", "Cholesterol\nProgress"), QT_TRANSLATE_NOOP("Kestrova", "Cholesterol\nOff"),
     users::Group::Cholesterol},
    {"AdvGlowButtonProgressGlucose", "Glucose", QT_TRANSLATE_NOOP("Kestrova", "Blood Glucose\nProgress"), QT_TRANSLATE_NOOP("Kestrova", "Blood Glucose\nOff"), users::Group::Glucose},
    {"AdvGlowButtonProgressFitness", "Fitness", QT_TRANSLATE_NOOP("Kestrova", "Fitness\nProgress"), QT_TRANSLATE_NOOP("Kestrova", "Fitness\nOff"), users::Group::Fitness},
};

// A centred strong-role cell for a table head; the fixed captions get no name, while the date
// heads are named so that open() can fill them.
QLabel* headCell(QWidget* parent, const QString& text, const QString& name = {}) {
    auto* l = makeLabel(parent, name, text, Role::Strong);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

BodyStateProgressPage::BodyStateProgressPage(QWidget* parent, const HistorySource& source)
    : ResultPage(parent, source, kName, Tr::tr("Body State Progress"), "Progress") {
    // The units are read once from the run settings and serve every table, the comparison and the
    // export for the page's whole life.
    units_ = {source.run.settings.metric, source.run.settings.cholMmol};
    auto* row = new QHBoxLayout(body_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* buttons = new QVBoxLayout();
    buttons->setSpacing(5);
    const auto& p = source.user.profile();
    for (int i = 0; i < history::kProgressOptionCount; ++i) {
        const OptionDef& d = kOptionDefs[i];
        // A group the profile hides gets a disabled button with the option's off caption, so its
        // table can't be chosen by a click.
        const bool shown = p.groupShown(d.group);
        auto* b = makeGlowButton(body_, d.name, Tr::tr(shown ? d.caption : d.off));
        setButtonHeight(b, 46);
        b->setMinimumWidth(172);
        b->setEnabled(shown);
        buttons->addWidget(b);
        optionButtons_[static_cast<std::size_t>(i)] = b;
        // The index is captured by value, so each button selects its own table.
        connect(b, &QPushButton::clicked, this, [this, i] { showOption(static_cast<ProgressOption>(i)); });
    }
    buttons->addStretch();
    row->addLayout(buttons);

    tables_ = new QStackedWidget(body_);
    tables_->setObjectName("PageControlProgress");
    // The rows of every table are known before any record: the comparison of nothing. Each
    // table a part of the page of its own, in the order of the options.
    for (int i = 0; i < history::kProgressOptionCount; ++i)
        deferPart([this, i] {
            // Each deferred part appends one table, so a table's stack index equals its option
            // only because the parts run in option order.
            tables_->addWidget(buildTable(static_cast<ProgressOption>(i), history::bodyStateProgress({}, 1, {}, units_)));
            // showOption may run before this table exists, and QStackedWidget ignores an index it
            // doesn't have yet; setting it again after each addition makes the stored option take
            // effect as soon as its table is built.
            tables_->setCurrentIndex(static_cast<int>(option_));
        });
    row->addWidget(tables_, 1);
    markShownPage(tables_, {optionButtons_.begin(), optionButtons_.end()});

    addButtons("AdvGlowButtonWeight2Export", Tr::tr("Export Body State Progress"), "AdvGlowButtonCloseProgress",
               Tr::tr("Close Body\nState Progress"));
    print_ = addPrintLink("LabelPrintWeightAvg", Tr::tr("Body State Progress Print Preview"));
    connect(print_, &LinkLabel::clicked, this, &BodyStateProgressPage::LabelPrintWeightAvgClick);
    // Starts on the weight and body fat table, the same one open() returns to.
    showOption(ProgressOption::WeightAndBodyFat);
}

void BodyStateProgressPage::LabelPrintWeightAvgClick() {
    // The link is disabled whenever the last open() found no records, so a click then does
    // nothing.
    if (!print_->isEnabled()) return;
    BoxMessages messages(window());
    openReport(printed().bodyStateProgressReport(period_, reportUser(), messages));
}

QWidget* BodyStateProgressPage::buildTable(ProgressOption option, const history::BodyStateProgress& shape) {
    const int o = static_cast<int>(option);
    auto* page = new QFrame(tables_);
    // Widget names are built from the option's stem, e.g. PanelProgressCardio and
    // LabelStartDateCardio for the cardio table.
    page->setObjectName(QString("PanelProgress") + kOptionDefs[o].stem);
    setRole(page, Role::Listing);
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    grid->addWidget(headCell(page, Tr::tr("Parameter")), 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(headCell(page, Tr::tr("Start Date")), 0, 2);
    grid->addWidget(headCell(page, Tr::tr("End Date")), 0, 3);
    grid->addWidget(headCell(page, Tr::tr("Progress")), 0, 4, 1, 2);
    // Each table has its own pair of date heads under the captions; open() writes the same two
    // dates to every pair.
    startHeads_[static_cast<std::size_t>(o)] = headCell(page, "", QString("LabelStartDate") + kOptionDefs[o].stem);
    endHeads_[static_cast<std::size_t>(o)] = headCell(page, "", QString("LabelEndDate") + kOptionDefs[o].stem);
    grid->addWidget(startHeads_[static_cast<std::size_t>(o)], 1, 2);
    grid->addWidget(endHeads_[static_cast<std::size_t>(o)], 1, 3);
    int r = 2;
    // Only the weight and body fat table has a label column between the dates and the progress,
    // and the two summaries below.
    const bool labelled = option == ProgressOption::WeightAndBodyFat;
    // The rows come from the shape passed in; a row whose key open() later can't find keeps
    // whatever it last showed.
    for (const auto& row : shape.table(option)) {
        const QString key = qs(row.key);
        RowWidgets w{};
        w.parameter = new QLabel(qs(row.parameter), page);
        w.parameter->setObjectName("LabelProgressParameter" + key);
        grid->addWidget(w.parameter, r, 0);
        w.note = new QLabel(page);
        w.note->setObjectName("LabelProgressNote" + key);
        grid->addWidget(w.note, r, 1);
        w.start = valueBox(page, "EditProgressStart" + key, 74);
        w.end = valueBox(page, "EditProgressEnd" + key, 74);
        grid->addWidget(w.start, r, 2);
        grid->addWidget(w.end, r, 3);
        w.progress = statusLabel(page, "LabelProgress" + key);
        w.progress->setWordWrap(false);
        // With a label, the progress sits in column 5 at 80 wide beside it; without one, it spans
        // columns 4 and 5 at 200 wide.
        if (labelled) {
            w.label = new QLabel(page);
            w.label->setObjectName("LabelProgressCaption" + key);
            grid->addWidget(w.label, r, 4);
            w.progress->setMinimumWidth(80);
            grid->addWidget(w.progress, r, 5);
        } else {
            w.label = nullptr;
            w.progress->setMinimumWidth(200);
            grid->addWidget(w.progress, r, 4, 1, 2);
        }
        // The key is how open() finds this row's values; the rows of all six tables share this one
        // list.
        rows_.emplace_back(row.key, w);
        ++r;
    }
    grid->setColumnMinimumWidth(4, labelled ? 215 : 0);
    // Column 6 holds nothing and takes all spare width, which keeps the table packed to the left.
    grid->setColumnStretch(6, 1);
    col->addLayout(grid);
    if (labelled) {
        auto* summaries = new QGridLayout();
        summaries->setContentsMargins(0, 10, 0, 0);
        summaries->setHorizontalSpacing(8);
        summaries->setVerticalSpacing(6);
        weightSummary_ = statusLabel(page, "LabelWeightSummary");
        fatSummary_ = statusLabel(page, "LabelBodyFatSummary");
        summaries->addWidget(new QLabel(Tr::tr("Weight Progress Summary"), page), 0, 0);
        summaries->addWidget(weightSummary_, 0, 1);
        summaries->addWidget(new QLabel(Tr::tr("Body Fat Progress Summary"), page), 1, 0);
        summaries->addWidget(fatSummary_, 1, 1);
        weightSummary_->setMinimumWidth(380);
        fatSummary_->setMinimumWidth(380);
        summaries->setColumnStretch(2, 1);
        col->addLayout(summaries);
    }
    col->addStretch();
    return page;
}

bool BodyStateProgressPage::open(const history::HistoryPeriod& period) {
    std::vector<history::BodyStateRecord> records;
    try {
        // On a read failure the cause is logged, a warning shown and false returned before any
        // member changes, so the page keeps the previous period's contents.
        records = source_.records.bodyStateRecords(period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        BoxMessages(window()).warn(history::kBodyStateHistoryFailure);
        return false;
    }
    period_ = period;
    // Here dataDays counts records, e.g. three weigh-ins in a 30-day period give 3.
    period_.dataDays = static_cast<int>(records.size());
    showPeriod(period_, period_.dataDays);
    print_->setEnabled(!records.empty());
    const history::BodyTargets targets = history::bodyTargets(source_.user.profile());
    progress_ = history::bodyStateProgress(records, period_.calendarDays, targets, units_);
    for (auto& [key, w] : rows_) {
        const history::ProgressRow* r = progress_.row(key);
        // A row the new comparison lacks is skipped and keeps its earlier texts.
        if (!r) continue;
        w.start->setText(qs(r->start));
        w.end->setText(qs(r->end));
        w.note->setText(qs(r->note));
        // Only the weight and body fat rows have a label widget.
        if (w.label) w.label->setText(qs(r->label));
        showStatus(w.progress, r->progress, r->colour);
    }
    showStatus(weightSummary_, progress_.weightSummary.text, progress_.weightSummary.colour);
    showStatus(fatSummary_, progress_.bodyFatSummary.text, progress_.bodyFatSummary.colour);
    // With no first or last record the date heads are emptied.
    const QString start = progress_.first ? qs(base::formatDay(progress_.first->day, base::DateStyle::DayMonYear)) : "";
    const QString end = progress_.last ? qs(base::formatDay(progress_.last->day, base::DateStyle::DayMonYear)) : "";
    for (auto* l : startHeads_) l->setText(start);
    for (auto* l : endHeads_) l->setText(end);
    // Each open returns the view to the first table.
    showOption(ProgressOption::WeightAndBodyFat);
    return true;
}

void BodyStateProgressPage::showOption(ProgressOption option) {
    // The option is stored even when its table isn't built yet; the deferred build then shows it.
    option_ = option;
    tables_->setCurrentIndex(static_cast<int>(option));
}

history::ExportTable BodyStateProgressPage::exportTable() const {
    // Uses the period and comparison of the last successful open().
    return history::bodyStateProgressExport(source_.user.name(), period_, progress_, units_);
}

} // namespace kestrova::gui
