/*
 * Runs a history import from one file as a two-page dialog: a read-only preview of what the import
 * would write, and a column-choosing page used when the file's columns need a mapping. Each full
 * read (replan) and the import itself run on a worker thread started by startWork. The worker
 * reports counts through a callback whose return value carries the cancel flag, and a 50 ms timer
 * turns those counts into the progress bar. When a worker finishes, its stored completion step
 * runs on the dialog's thread: planRead after a read, the result messages after an import. Mapping
 * samples are read at once on the dialog's thread and are limited to a few rows.
 */
#include "gui/history/ImportDialog.h"

#include "base/Log.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Translation.h"
#include "gui/common/Widgets.h"
#include "gui/history/HistoryWidgets.h"
#include "gui/history/ImportMappingPage.h"
#include "session/ColumnMappings.h"
#include "session/HistoryRecords.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace {
// An unset kind counts as an intake import, so the title and the skip text fall back to the intake
// wording.
bool intake(const history::ImportOptions& o) { return o.kind.value_or(history::ImportKind::Intake) == history::ImportKind::Intake; }
constexpr const char* kUnreadable =
    QT_TRANSLATE_NOOP("Kestrova", "The intake and body state history of your user file cannot be read.");
} // namespace

HistoryImportDialog::HistoryImportDialog(QWidget* parent, session::HistoryRecords& history, const QString& file,
                                         const history::ImportOptions& options, int today,
                                         const std::filesystem::path& settingsFolder)
    : QDialog(parent), history_(history), file_(file), options_(options), today_(today), settingsFolder_(settingsFolder) {
    setObjectName("FormHistoryImport");
    setWindowTitle(intake(options) ? Tr::tr("Import Intake History") : Tr::tr("Import Body State History"));
    auto* root = new QVBoxLayout(this);
    heading_ = headingLabel(this, "LabelImportFile", QFileInfo(file).fileName());
    heading_->setWordWrap(true);
    root->addWidget(heading_);

    pages_ = new QStackedWidget(this);
    previewPage_ = new QWidget(pages_);
    previewPage_->setObjectName("PageImportPreview");
    auto* previewLayout = new QVBoxLayout(previewPage_);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    preview_ = new QPlainTextEdit(previewPage_);
    preview_->setObjectName("MemoImportPreview");
    preview_->setReadOnly(true);
    preview_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    preview_->setMinimumSize(640, 300);
    previewLayout->addWidget(preview_, 1);
    skip_ = new QCheckBox(Tr::tr("Skip rows already in the history for their day (same description and energy)"), previewPage_);
    if (!intake(options)) skip_->setText(Tr::tr("Skip rows already in the history for their day (same weight)"));
    skip_->setObjectName("CheckBoxSkipDuplicates");
    skip_->setChecked(options.skipDuplicates);
    // The checkbox starts hidden; planRead shows it only when the plan found duplicates and has no
    // problem.
    skip_->hide();
    previewLayout->addWidget(skip_);
    pages_->addWidget(previewPage_);
    mappingPage_ = new ImportMappingPage(pages_);
    pages_->addWidget(mappingPage_);
    root->addWidget(pages_, 1);

    auto* row = new QHBoxLayout();
    working_ = new QLabel(this);
    working_->setObjectName("LabelImportWorking");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("ProgressBarImport");
    // The bar counts in thousandths of the work: the timer maps done/total onto 0..1000.
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->setMinimumWidth(200);
    row->addWidget(working_);
    row->addWidget(progress_, 1);
    row->addStretch();
    back_ = makeGlowButton(this, "AdvGlowButtonImportBack", Tr::tr("Choose Columns..."));
    next_ = makeGlowButton(this, "AdvGlowButtonImportNext", Tr::tr("Preview Import"), "green");
    run_ = makeGlowButton(this, "AdvGlowButtonImportRun", Tr::tr("Import"), "green");
    cancelButton_ = makeGlowButton(this, "AdvGlowButtonImportCancel", Tr::tr("Cancel"), "red");
    for (auto* b : {back_, next_, run_, cancelButton_}) {
        b->setMinimumWidth(130);
        row->addWidget(b);
    }
    root->addLayout(row);
    poll_ = new QTimer(this);
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, [this] {
        // total_ is read once, so the zero check and the division see the same value; until the
        // worker's first report it is zero and the bar stays still. Example: 30 of 120 rows gives
        // 250.
        const std::size_t total = total_;
        if (total) progress_->setValue(static_cast<int>(1000.0 * static_cast<double>(doneCount_) / static_cast<double>(total)));
    });

    // Toggling the skip option changes what the plan would write, so the whole file is read again
    // with the new option.
    connect(skip_, &QCheckBox::toggled, this, [this](bool on) {
        options_.skipDuplicates = on;
        replan();
    });
    connect(mappingPage_, &ImportMappingPage::mappingChanged, this, [this] { refreshSample(); });
    // Back reopens the mapping page on the mapping last used, not on a fresh suggestion, and
    // resamples with it.
    connect(back_, &QPushButton::clicked, this, [this] {
        if (options_.mapping) mappingPage_->setColumns(plan_.header, *options_.mapping);
        showPage(mappingPage_);
        refreshSample();
    });
    connect(next_, &QPushButton::clicked, this, [this] { AdvGlowButtonImportNextClick(); });
    connect(run_, &QPushButton::clicked, this, [this] { AdvGlowButtonImportRunClick(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { AdvGlowButtonImportCancelClick(); });
    noDefaultButtons(this);
    // The dialog opens on the preview page and starts reading at once; planRead decides afterwards
    // whether the mapping page is needed.
    showPage(previewPage_);
    replan();
}

// A worker still running is cancelled and waited for before the members it writes go away.
HistoryImportDialog::~HistoryImportDialog() { stopWork(); }

// Buttons follow the page: Preview Import appears only on the mapping page and Import only on the
// preview. Choose Columns... appears on the preview only once a mapping exists.
void HistoryImportDialog::showPage(QWidget* page) {
    pages_->setCurrentWidget(page);
    const bool mapping = page == mappingPage_;
    // The mapping page needs more room; the minimum is not lowered again on return to the preview.
    if (mapping) setMinimumSize(960, 640);
    next_->setVisible(mapping);
    back_->setVisible(!mapping && options_.mapping.has_value());
    run_->setVisible(!mapping);
}

void HistoryImportDialog::startWork(const QString& what, std::function<void(const history::ImportProgress&)> work,
                                    std::function<void()> done) {
    // The counters start at zero, so the timer shows nothing of an earlier run until the new
    // worker reports.
    cancel_ = false;
    doneCount_ = 0;
    total_ = 0;
    done_ = std::move(done);
    working_->setText(what);
    working_->show();
    progress_->setValue(0);
    progress_->show();
    // Import stays disabled after the work too: the finished handler re-enables only the other
    // controls, and the completion step decides whether an import is possible.
    for (auto* w : {static_cast<QWidget*>(pages_), static_cast<QWidget*>(back_), static_cast<QWidget*>(next_),
                    static_cast<QWidget*>(run_)})
        w->setEnabled(false);
    // Reports arrive from the worker as two numbers, read by the timer: the worker never waits
    // for the screen.
    worker_ = QThread::create([this, work = std::move(work)] {
        // The callback stores the latest count and total, and returns false once Cancel was
        // pressed, which tells the reading or the import to stop.
        work([this](std::size_t count, std::size_t whole) {
            doneCount_ = count;
            total_ = whole;
            return !cancel_;
        });
    });
    worker_->setObjectName("ImportThread");
    worker_->setParent(this);
    // finished is emitted on the worker thread; with the dialog as context, the handler runs on
    // the dialog's thread. worker_ is cleared and done_ is moved out before the step is called, so
    // each step runs at most once and a step that starts new work can store its own.
    connect(worker_, &QThread::finished, this, [this] {
        worker_->deleteLater();
        worker_ = nullptr;
        poll_->stop();
        working_->hide();
        progress_->hide();
        pages_->setEnabled(true);
        back_->setEnabled(true);
        next_->setEnabled(true);
        if (auto then = std::move(done_)) then();
    });
    poll_->start();
    worker_->start();
}

void HistoryImportDialog::stopWork() {
    if (!worker_) return;
    // Cancel reaches the worker only through the progress callback, so the wait lasts until the
    // worker's next report or its end.
    cancel_ = true;
    worker_->wait();
    done_ = nullptr;   // the dialog is closing: nothing more is shown
}

void HistoryImportDialog::replan() {
    // Options and path are copied for the worker, so it never reads options_ or file_, which the
    // dialog's thread may change meanwhile.
    const history::ImportOptions options = options_;
    const std::string path = file_.toStdString();
    startWork(Tr::tr("Reading the file..."), [this, options, path](const history::ImportProgress& progress) {
        try {
            // The result goes to read_, not plan_, which the mapping page keeps using until
            // planRead takes the new plan over.
            read_ = history_.planImport(path, options, progress);
        } catch (const std::exception& cause) {
            base::logCause(cause);
            // A failed read becomes a plan holding only a problem text, so planRead keeps Import
            // disabled and the skip option hidden.
            read_ = {};
            read_.problem = Tr::tr(kUnreadable).toStdString();
        }
    }, [this] { planRead(); });
}

void HistoryImportDialog::planRead() {
    plan_ = std::move(read_);
    // A read stopped by Cancel closes the dialog; QDialog::reject is called directly because the
    // worker has already ended.
    if (plan_.cancelled) return QDialog::reject();
    if (plan_.needsMapping && !options_.mapping) {
        // The columns remembered for this header go straight to the preview; otherwise they are
        // chosen, starting from what the names suggest.
        if (auto remembered = session::rememberedColumnMapping(settingsFolder_, plan_.header)) {
            // A remembered mapping triggers one more full read with it; that second plan has a
            // mapping, so this branch is not taken again.
            options_.mapping = std::move(remembered);
            showPage(previewPage_);
            return replan();
        }
        mappingPage_->setColumns(plan_.header, history::suggestedMapping(plan_.header, plan_.firstRecords));
        showPage(mappingPage_);
        refreshSample();
        return;
    }
    QString text;
    for (const auto& line : history::previewLines(plan_)) text += qs(line) + "\n";
    preview_->setPlainText(text);
    // The skip option is offered only when the file has rows already in the history and the plan
    // has no problem.
    skip_->setVisible(plan_.problem.empty() && plan_.duplicates > 0);
    // Import needs a plan without a problem and with at least one row to write.
    run_->setEnabled(plan_.problem.empty() && plan_.toWrite() > 0);
}

void HistoryImportDialog::refreshSample() {
    // The first rows only: a short read, done at once.
    history::ImportOptions options = options_;
    options.mapping = mappingPage_->mapping();
    options.recordLimit = history::kSampleRows;
    history::ImportPlan sample;
    try {
        // No progress callback is passed: this read runs on the dialog's thread and cannot be
        // cancelled.
        sample = history_.planImport(file_.toStdString(), options);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        sample.problem = Tr::tr(kUnreadable).toStdString();
    }
    mappingPage_->showSample(sample);
    // Preview Import is usable only while the sampled rows read without a problem.
    next_->setEnabled(sample.problem.empty());
}

void HistoryImportDialog::AdvGlowButtonImportNextClick() {
    const history::ColumnMapping mapping = mappingPage_->mapping();
    // A mapping with a problem is neither applied nor remembered; the sample is refreshed instead.
    if (!history::mappingProblem(mapping, plan_.header).empty()) return refreshSample();
    // The mapping is remembered for this header before the read, so a later file with the same
    // header goes straight to the preview.
    session::rememberColumnMapping(settingsFolder_, plan_.header, mapping);
    options_.mapping = mapping;
    preview_->clear();
    showPage(previewPage_);
    replan();
}

void HistoryImportDialog::AdvGlowButtonImportRunClick() {
    // Both results are reset first: written_ left empty after a run without an exception means the
    // import was cancelled.
    written_.reset();
    failed_ = false;
    const std::string source = QFileInfo(file_).fileName().toStdString();
    startWork(Tr::tr("Importing..."), [this, source](const history::ImportProgress& progress) {
        try {
            written_ = history_.runImport(plan_, source, today_, progress);
        } catch (const std::exception& cause) {
            base::logCause(cause);
            failed_ = true;
        }
    }, [this] {
        // Import is enabled again whatever the result, since startWork disabled it.
        run_->setEnabled(true);
        if (failed_) {
            MessageBox::warning(this, Tr::tr("Could not write the imported history into your user file.\n"
                                             "Nothing was imported; the file is as it was."));
            return;
        }
        if (!written_) {
            MessageBox::information(this, Tr::tr("The import was cancelled: nothing was imported."));
            return;
        }
        imported_ = *written_;
        const bool items = plan_.kind == history::ImportKind::Intake;
        // Exactly one record picks the singular text; zero takes the plural one.
        const bool one = imported_ == 1;
        const QString done = items ? (one ? Tr::tr("%1 intake item imported from %2.") : Tr::tr("%1 intake items imported from %2."))
                                   : (one ? Tr::tr("%1 body state record imported from %2.")
                                          : Tr::tr("%1 body state records imported from %2."));
        MessageBox::information(this, done.arg(imported_).arg(QFileInfo(file_).fileName()));
        // The dialog is accepted only after a successful import; a failure or a cancel keeps it
        // open.
        accept();
    });
}

void HistoryImportDialog::AdvGlowButtonImportCancelClick() {
    // While working, Cancel stops the work: a reading then closes the dialog, an import leaves
    // the file as it was and says so.
    if (worker_) cancel_ = true;
    else reject();
}

void HistoryImportDialog::reject() {
    // Every other way of closing the dialog, such as Escape or the window's close button, passes
    // through here and waits for a running worker before the dialog closes.
    stopWork();
    QDialog::reject();
}

} // namespace kestrova::gui
