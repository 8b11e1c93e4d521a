/*
 * Runs the history screen as a stack of pages: the introduction, the period selection panel, and
 * seven result pages that sit as empty slots until first needed. Choosing a kind on the
 * introduction sets that kind in the period panel, shows the panel, and queues the builds of the
 * kind's pages. Those builds run one at a time on a zero-interval timer that starts when the panel
 * paints. Each analysis button checks the period with EvaluateInfoPeriod, gets its page built and
 * finished, and opens it. The signals each page sends for export, deletion and closing are
 * connected when the page is built. Imports and undoing the last import are started from the
 * introduction.
 */
#include "gui/history/FormResults.h"

#include "base/Log.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/history/BodyStatePages.h"
#include "gui/history/ExercisePage.h"
#include "gui/common/ExportPanel.h"
#include "gui/history/HistoryWidgets.h"
#include "gui/history/ImportDialog.h"
#include "gui/history/IntakePages.h"
#include "gui/history/PeriodPanel.h"
#include "history/Deletion.h"
#include "history/EnergyThreshold.h"
#include "session/LoggedInUser.h"
#include "session/Session.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrova::gui {

using history::HistoryKind;

// source_ bundles the run settings, the user's history, the user and a report opener, and is
// handed to the period panel and to every result page. Only the introduction and the selection
// panel are built here.
FormResults::FormResults(const session::RunSettings& run, session::WindowPlace window, session::LoggedInUser& user,
                         QWidget* console)
    : QDialog(console), user_(user), source_{run, user.history(), user, ReportOpener(run, window, &user)} {
    setObjectName("TFormResults");
    QVBoxLayout* root = nullptr;
    QHBoxLayout* header = beginModuleScreen(this, run, root);
    addHeaderTitle(header, "LabelTitle", Tr::tr("My History"));
    addHeaderUser(header, "LabelLoggedIn", qs(session::userLabel(user_)));

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("PageControlResults");
    // Result pages show many values at once: slim boxes.
    setRole(pages_, Role::Dense);
    root->addWidget(pages_, 1);

    // Introduction.
    intro_ = new QFrame(pages_);
    intro_->setObjectName("PanelMonitorIntro");
    auto* grid = new QGridLayout(intro_);
    grid->setContentsMargins(120, 40, 120, 40);
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(24);
    auto* heading = headingLabel(intro_, "LabelMonitorIntro", Tr::tr("Analyze your recorded history over a period you choose"));
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, 0, 1, 2);
    auto* who = new QLabel(qs(session::userLabel(user_)), intro_);
    who->setObjectName("LabelIntroLoggedIn");
    who->setAlignment(Qt::AlignCenter);
    grid->addWidget(who, 1, 0, 1, 2);
    // Each of the four kind buttons is 80 high and placed at the given grid cell, and is returned
    // so it can be connected below.
    auto big = [&](const char* name, const QString& caption, int row, int column) {
        auto* b = makeGlowButton(intro_, name, caption);
        setButtonHeight(b, 80);
        grid->addWidget(b, row, column);
        return b;
    };
    auto* intake = big("AdvGlowButtonIntakeTracking", Tr::tr("View and Analyze\nIntake History"), 2, 0);
    auto* body = big("AdvGlowButtonWeightTracking", Tr::tr("View and Analyze\nBody State History"), 2, 1);
    auto* exercise = big("AdvGlowButtonExerciseTracking", Tr::tr("View and Analyze\nExercise History"), 3, 0);
    auto* compare = big("AdvGlowButtonCompare", Tr::tr("Calculate Daily\nEnergy Threshold"), 3, 1);
    // Imports from other trackers' exports and our own, under the analyses of their kind.
    auto* importIntake = makeGlowButton(intro_, "AdvGlowButtonImportIntake", Tr::tr("Import Intake History..."));
    auto* importBody = makeGlowButton(intro_, "AdvGlowButtonImportBodyState", Tr::tr("Import Body State History..."));
    grid->addWidget(importIntake, 4, 0);
    grid->addWidget(importBody, 4, 1);
    auto* undoRow = new QHBoxLayout();
    // The button is created with no text; showUndo sets its caption and visibility from the last
    // import record.
    undoImport_ = makeGlowButton(intro_, "AdvGlowButtonImportUndo", "");
    undoRow->addStretch();
    undoRow->addWidget(undoImport_);
    undoRow->addStretch();
    grid->addLayout(undoRow, 5, 0, 1, 2);
    auto* closeRow = new QHBoxLayout();
    closeRow->addStretch();
    auto* close = makeGlowButton(intro_, "AdvGlowButtonCloseResults", Tr::tr("Close\nMy History"), "red");
    close->setMinimumWidth(150);
    setButtonHeight(close, 52);
    closeRow->addWidget(close);
    grid->addLayout(closeRow, 6, 0, 1, 2);
    // The empty row below the close button takes the spare height, so the rows above stay packed
    // at the top.
    grid->setRowStretch(7, 1);
    pages_->addWidget(intro_);

    // The selection panel is the stack's second widget, and the seven slots follow it in the same
    // order as the members.
    select_ = new PeriodPanel(pages_, source_);
    pages_->addWidget(select_);
    addSlot(intakeList_);
    addSlot(dailyIntake_);
    addSlot(averageIntake_);
    addSlot(threshold_);
    addSlot(bodyState_);
    addSlot(progress_);
    addSlot(exercise_);

    auto* intake1 = select_->addAnalysisButton(HistoryKind::Intake, "AdvGlowButtonIntake1", Tr::tr("Detailed Intake History"));
    auto* intake2 = select_->addAnalysisButton(HistoryKind::Intake, "AdvGlowButtonIntake2", Tr::tr("Consolidated Daily Intake"));
    auto* intake3 = select_->addAnalysisButton(HistoryKind::Intake, "AdvGlowButtonIntake3", Tr::tr("Average Daily Intake"));
    auto* weight1 = select_->addAnalysisButton(HistoryKind::BodyState, "AdvGlowButtonWeight1",
                                               Tr::tr("Body State Detailed History"));
    auto* weight2 = select_->addAnalysisButton(HistoryKind::BodyState, "AdvGlowButtonWeight2", Tr::tr("Body State Progress"));
    auto* exercise1 = select_->addAnalysisButton(HistoryKind::Exercise, "AdvGlowButtonExercise1",
                                                 Tr::tr("Detailed Exercise History"));
    auto* calculate = select_->addAnalysisButton(HistoryKind::EnergyThreshold, "AdvGlowButtonCalculate",
                                                 Tr::tr("Calculate Daily Energy Threshold"));
    for (auto* b : {weight1, exercise1}) b->setMinimumWidth(250);
    calculate->setMinimumWidth(280);

    exportPanel_ = new ExportPanel(this);

    // With interval 0 the timer fires once per pass of the event loop while running. Each timeout
    // runs one queued build and stops the timer once the queue is empty.
    prepare_ = new QTimer(this);
    prepare_->setInterval(0);
    connect(prepare_, &QTimer::timeout, this, [this] {
        if (toPrepare_.empty()) return prepare_->stop();
        // The build is moved out and popped before it runs, because it may push further parts to
        // the front of the queue. Popping afterwards would drop one of those parts instead.
        const auto build = std::move(toPrepare_.front());
        toPrepare_.pop_front();
        // The flag tells built() to leave the page unfinished and to queue its remaining parts
        // rather than build them now.
        buildingAhead_ = true;
        build();
        buildingAhead_ = false;
    });
    // The filter starts the timer on the panel's paint, so the panel is drawn before any page work
    // begins.
    select_->installEventFilter(this);

    connect(intake, &QPushButton::clicked, this, [this] { AdvGlowButtonIntakeTrackingClick(); });
    connect(body, &QPushButton::clicked, this, [this] { AdvGlowButtonWeightTrackingClick(); });
    connect(exercise, &QPushButton::clicked, this, [this] { AdvGlowButtonExerciseTrackingClick(); });
    connect(compare, &QPushButton::clicked, this, [this] { AdvGlowButtonCompareClick(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(importIntake, &QPushButton::clicked, this, [this] { importHistory(true); });
    connect(importBody, &QPushButton::clicked, this, [this] { importHistory(false); });
    connect(undoImport_, &QPushButton::clicked, this, [this] { AdvGlowButtonImportUndoClick(); });
    // The default picker opens the file dialog; setFilePicker replaces it.
    pickFile_ = [this](const QString& caption, const QString& folder) {
        return QFileDialog::getOpenFileName(this, caption, folder,
                                            Tr::tr("Exports (*.csv *.txt *.tsv *.TXT *.CSV);;All files (*)"));
    };
    // Shows the undo button only if the history already holds an import record.
    showUndo();
    connect(select_, &PeriodPanel::closeClicked, this, [this] { showPage(intro_); });
    connect(intake1, &QPushButton::clicked, this, [this] { AdvGlowButtonIntake1Click(); });
    connect(intake2, &QPushButton::clicked, this, [this] { AdvGlowButtonIntake2Click(); });
    connect(intake3, &QPushButton::clicked, this, [this] { AdvGlowButtonIntake3Click(); });
    connect(calculate, &QPushButton::clicked, this, [this] { AdvGlowButtonCalculateClick(); });
    connect(weight1, &QPushButton::clicked, this, [this] { AdvGlowButtonWeight1Click(); });
    connect(weight2, &QPushButton::clicked, this, [this] { AdvGlowButtonWeight2Click(); });
    connect(exercise1, &QPushButton::clicked, this, [this] { AdvGlowButtonExercise1Click(); });

    noDefaultButtons(this);
    trackFullSizeScreen(this, window);
    // The panel is reset and the introduction shown last, after every connection exists.
    select_->reset();
    showPage(intro_);
}

QWidget* FormResults::currentPage() const { return pages_->currentWidget(); }

template <class Page>
void FormResults::addSlot(LazyPage<Page>& lazy) {
    // The slot carries the page's kName, so the stack holds a widget of that name from the start.
    lazy.slot = new QWidget(pages_);
    lazy.slot->setObjectName(Page::kName);
    pages_->addWidget(lazy.slot);
}

template <class Page>
Page* FormResults::built(LazyPage<Page>& lazy, const std::function<void(Page*)>& wire) {
    // On the first call only, the page is created and handed with its slot to fillPlaceholder, and
    // its close signal is set to return to the selection panel. wire then adds the page's own
    // connections, before pageBuilt is emitted.
    if (!lazy.page) {
        lazy.page = new Page(pages_, source_);
        noDefaultButtons(lazy.page);
        fillPlaceholder(pages_, lazy.slot, lazy.page);
        connect(lazy.page, &ResultPage::closeClicked, this, [this] { showPage(select_); });
        if (wire) wire(lazy.page);
        emit pageBuilt(lazy.page);
        // Built ahead of need: the rest of the page on the next passes, before the next page.
        if (buildingAhead_) toPrepare_.push_front([this, page = lazy.page] { buildNextPart(page); });
    }
    // A call from a button finishes any parts still missing, so a page pressed before it is whole
    // is completed by the press. During ahead-building this step is skipped.
    if (!buildingAhead_) lazy.page->finishBuilding();
    return lazy.page;
}

void FormResults::buildNextPart(ResultPage* page) {
    // Each call builds one part; a true return means more remain, and the next part is queued at
    // the front.
    if (page->buildNextPart()) toPrepare_.push_front([this, page] { buildNextPart(page); });
}

template <class Page>
void FormResults::connectExport(Page* page, history::ExportKind kind) {
    // The table is built inside runExport's callback, so it is read only after the question box
    // has gone.
    connect(page, &ResultPage::exportClicked, this,
            [this, page, kind] { runExport(kind, [page] { return page->exportTable(); }); });
}

void FormResults::connectDeletion(ResultPage* page, HistoryKind kind) {
    // The page's scope value is passed on unchanged and converted to a DeleteScope in
    // deleteHistory.
    connect(page, &ResultPage::deleteClicked, this, [this, page, kind](int scope) { deleteHistory(kind, page, scope); });
}

IntakeListPage* FormResults::intakeList() {
    return built<IntakeListPage>(intakeList_, [this](IntakeListPage* p) {
        connectExport(p, history::ExportKind::IntakeAll);
        connectDeletion(p, HistoryKind::Intake);
        // A copy may have added a day beyond the available period: the panel finds it again.
        connect(p, &IntakeListPage::intakeCopied, this, [this] { select_->choose(HistoryKind::Intake); });
    });
}

DailyIntakePage* FormResults::dailyIntake() {
    return built<DailyIntakePage>(dailyIntake_,
                                  [this](DailyIntakePage* p) { connectExport(p, history::ExportKind::IntakeDaily); });
}

AverageIntakePage* FormResults::averageIntake() {
    return built<AverageIntakePage>(averageIntake_,
                                    [this](AverageIntakePage* p) { connectExport(p, history::ExportKind::IntakeAverage); });
}

// The threshold page gets no wire: it has neither export nor deletion.
ThresholdPage* FormResults::threshold() { return built(threshold_); }

BodyStateListPage* FormResults::bodyState() {
    return built<BodyStateListPage>(bodyState_, [this](BodyStateListPage* p) {
        connectExport(p, history::ExportKind::BodyStateAll);
        connectDeletion(p, HistoryKind::BodyState);
    });
}

BodyStateProgressPage* FormResults::progress() {
    return built<BodyStateProgressPage>(
        progress_, [this](BodyStateProgressPage* p) { connectExport(p, history::ExportKind::BodyStateProgress); });
}

ExerciseHistoryPage* FormResults::exercise() {
    return built<ExerciseHistoryPage>(exercise_,
                                      [this](ExerciseHistoryPage* p) { connectDeletion(p, HistoryKind::Exercise); });
}

void FormResults::showPage(QWidget* page) { pages_->setCurrentWidget(page); }

// If the panel's choose returns false, the screen stays where it is and nothing is queued.
void FormResults::chooseKind(HistoryKind kind) {
    if (!select_->choose(kind)) return;
    showPage(select_);
    prepareKind(kind);
}

// Assigning the queue discards the pending builds of a previously chosen kind. Pages that were
// already built are kept.
void FormResults::prepareKind(HistoryKind kind) {
    switch (kind) {
    case HistoryKind::Intake:
        // The intake list comes first in the queue, as the detailed list is the first intake
        // analysis offered.
        toPrepare_ = {[this] { intakeList(); }, [this] { dailyIntake(); }, [this] { averageIntake(); }};
        break;
    case HistoryKind::BodyState: toPrepare_ = {[this] { bodyState(); }, [this] { progress(); }}; break;
    case HistoryKind::Exercise: toPrepare_ = {[this] { exercise(); }}; break;
    case HistoryKind::EnergyThreshold: toPrepare_ = {[this] { threshold(); }}; break;
    }
}

bool FormResults::eventFilter(QObject* watched, QEvent* event) {
    // Any paint of the panel while builds are queued (re)starts the timer. The event is always
    // passed on, so the paint still happens.
    if (watched == select_ && event->type() == QEvent::Paint && !toPrepare_.empty()) prepare_->start();
    return QDialog::eventFilter(watched, event);
}

void FormResults::AdvGlowButtonIntakeTrackingClick() { chooseKind(HistoryKind::Intake); }

void FormResults::AdvGlowButtonWeightTrackingClick() { chooseKind(HistoryKind::BodyState); }

void FormResults::AdvGlowButtonExerciseTrackingClick() { chooseKind(HistoryKind::Exercise); }

void FormResults::AdvGlowButtonCompareClick() { chooseKind(HistoryKind::EnergyThreshold); }

void FormResults::AdvGlowButtonIntake1Click() {
    // EvaluateInfoPeriod returning false stops the analysis, and the selection panel stays shown.
    if (!select_->EvaluateInfoPeriod()) return;
    openDetailedList(HistoryKind::Intake);
}

void FormResults::AdvGlowButtonWeight1Click() {
    if (!select_->EvaluateInfoPeriod()) return;
    openDetailedList(HistoryKind::BodyState);
}

void FormResults::AdvGlowButtonWeight2Click() {
    if (!select_->EvaluateInfoPeriod()) return;
    // If open returns false, the page is built but not shown.
    if (auto* page = progress(); page->open(select_->period())) showPage(page);
}

void FormResults::AdvGlowButtonExercise1Click() {
    if (!select_->EvaluateInfoPeriod()) return;
    openDetailedList(HistoryKind::Exercise);
}

// Shared by the three detailed-list buttons and by afterDeletion. EnergyThreshold has no list, so
// it does nothing.
void FormResults::openDetailedList(HistoryKind kind) {
    const auto& period = select_->period();
    switch (kind) {
    case HistoryKind::Intake:
        if (auto* page = intakeList(); page->open(period)) showPage(page);
        break;
    case HistoryKind::BodyState:
        if (auto* page = bodyState(); page->open(period)) showPage(page);
        break;
    case HistoryKind::Exercise:
        if (auto* page = exercise(); page->open(period)) showPage(page);
        break;
    case HistoryKind::EnergyThreshold: break;
    }
}

void FormResults::deleteHistory(HistoryKind kind, ResultPage* page, int scope) {
    history::DeleteRequest request;
    // Any kind other than Intake or Exercise maps to BodyState.
    request.kind = kind == HistoryKind::Intake     ? history::DeleteKind::Intake
                   : kind == HistoryKind::Exercise ? history::DeleteKind::Exercise
                                                   : history::DeleteKind::BodyState;
    request.scope = static_cast<history::DeleteScope>(scope);
    request.day = page->selectedDay();
    request.itemRowId = page->selectedItemRow();
    // A day of 0 means no day is picked, so only deleting everything can go ahead. Deleting one
    // item also needs a row id other than 0.
    if (request.scope != history::DeleteScope::All && request.day == 0) return;
    if (request.scope == history::DeleteScope::Item && request.itemRowId == 0) return;
    BoxMessages messages(this);
    // The page is disabled while the deletion runs, as it may ask questions through the message
    // boxes.
    page->setEnabled(false);
    const auto outcome = user_.history().deleteHistory(request, messages);
    page->setEnabled(true);
    switch (outcome) {
    case history::DeleteOutcome::Declined:
        // Declined leaves the page as it is and returns focus to its list. ItemsLeft refreshes the
        // items in place.
        if (QWidget* list = page->focusList()) list->setFocus();
        break;
    case history::DeleteOutcome::ItemsLeft: page->refreshItems(); break;
    case history::DeleteOutcome::Failed: afterDeletion(kind, false); break;
    // After a successful deletion the list is reopened, except when the whole history was deleted.
    // A failure searches the period again without listing.
    case history::DeleteOutcome::Deleted: afterDeletion(kind, request.scope != history::DeleteScope::All); break;
    }
}

void FormResults::afterDeletion(HistoryKind kind, bool listAgain) {
    // The search resets the period fields: FROM/TO the whole new period, the last 1 day.
    const bool searched = select_->choose(kind);
    showPage(select_);
    // Stops on the panel when the search fails, when no relisting is wanted, or when no period is
    // available any more, for example after the last recorded day was deleted.
    if (!searched || !listAgain || !select_->period().available) return;
    if (!select_->EvaluateInfoPeriod()) return;
    openDetailedList(kind);
}

void FormResults::AdvGlowButtonIntake2Click() {
    if (!select_->EvaluateInfoPeriod()) return;
    if (auto* page = dailyIntake(); page->open(select_->period())) showPage(page);
}

void FormResults::AdvGlowButtonIntake3Click() {
    if (!select_->EvaluateInfoPeriod()) return;
    if (auto* page = averageIntake(); page->open(select_->period())) showPage(page);
}

void FormResults::AdvGlowButtonCalculateClick() {
    if (!select_->EvaluateInfoPeriod()) return;
    BoxMessages messages(this);
    // The result is calculated before the page is built. An empty result stops here, and the
    // threshold page is neither built nor shown.
    const auto result = user_.history().calculateEnergyThreshold(select_->period(), source_.run.settings.metric, messages);
    if (!result) return;
    auto* page = threshold();
    page->showResult(select_->period(), *result);
    showPage(page);
}

// The export panel is a child of the dialog rather than of the stack, so it stays enabled while
// pages_ is disabled. runExport's result is not used here.
void FormResults::runExport(history::ExportKind kind, const std::function<history::ExportTable()>& build) {
    BoxMessages messages(this);
    const history::ExportTarget target = user_.history().exportTarget();
    // The screen keeps handling events during the wait, but nothing on it may start another
    // export meanwhile.
    pages_->setEnabled(false);
    history::runExport(
        kind, target,
        [&] {
            QApplication::processEvents();  // the question box disappears first
            return build();
        },
        messages, exportPanel_);
    pages_->setEnabled(true);
}

void FormResults::importHistory(bool intake) {
    const QString caption = intake ? Tr::tr("Import Intake History") : Tr::tr("Import Body State History");
    // Starts in the Downloads folder when one is reported and exists, otherwise in the home
    // folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString file = pickFile_(caption, folder);
    // An empty name means the picker was cancelled.
    if (file.isEmpty()) return;
    history::ImportOptions options;
    options.kind = intake ? history::ImportKind::Intake : history::ImportKind::BodyState;
    options.metric = source_.run.settings.metric;
    HistoryImportDialog dialog(this, user_.history(), file, options, base::dayNumber(source_.run.today),
                               source_.run.settingsFolder);
    dialog.exec();
    // Runs after the dialog closes whatever its outcome, since the import may have added a record
    // to undo.
    showUndo();
}

void FormResults::showUndo() {
    // A failure to read the last import is logged and treated as no import, which hides the
    // button.
    std::optional<history::ImportRecord> last;
    try {
        last = user_.history().lastImport();
    } catch (const std::exception& cause) {
        base::logCause(cause);
    }
    undoImport_->setVisible(last.has_value());
    if (last) undoImport_->setText(qs(history::undoCaption(*last)));
}

void FormResults::AdvGlowButtonImportUndoClick() {
    std::optional<history::ImportRecord> last;
    try {
        last = user_.history().lastImport();
    } catch (const std::exception& cause) {
        base::logCause(cause);
    }
    // With no record, the button is refreshed, which hides it, and nothing is asked.
    if (!last) return showUndo();
    // Chooses the singular or plural form: 1 gives "1 item", 3 gives "3 items".
    const QString items = (last->items == 1 ? Tr::tr("%1 item") : Tr::tr("%1 items")).arg(last->items);
    if (!MessageBox::question(this, Tr::tr("Remove the %1 imported from %2 on %3?\n\nDo you wish to continue?")
                                        .arg(items, qs(last->source),
                                             qs(base::formatDay(last->importDay, base::DateStyle::DayMonYear)))))
        return;
    try {
        // The count reported is what undoLastImport returns. An exception is logged and shown as a
        // warning.
        const std::size_t removed = user_.history().undoLastImport();
        MessageBox::information(this, (removed == 1 ? Tr::tr("%1 imported item removed from your history.")
                                                    : Tr::tr("%1 imported items removed from your history."))
                                              .arg(removed));
    } catch (const std::exception& cause) {
        base::logCause(cause);
        MessageBox::warning(this, Tr::tr("Could not remove the import from your user file.\nThe file is as it was."));
    }
    // Refreshed in every case after the question, because an earlier import may now be the last
    // one or none may remain.
    showUndo();
}

} // namespace kestrova::gui
