#include "gui/history/ImportDialog.h"

#include "base/Log.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/history/HistoryWidgets.h"
#include "session/HistoryRecords.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace {
bool intake(const history::ImportOptions& o) { return o.kind.value_or(history::ImportKind::Intake) == history::ImportKind::Intake; }
} // namespace

HistoryImportDialog::HistoryImportDialog(QWidget* parent, session::HistoryRecords& history, const QString& file,
                                         const history::ImportOptions& options, int today)
    : QDialog(parent), history_(history), file_(file), options_(options), today_(today) {
    setObjectName("FormHistoryImport");
    setWindowTitle(intake(options) ? Tr::tr("Import Intake History") : Tr::tr("Import Body State History"));
    auto* root = new QVBoxLayout(this);
    heading_ = headingLabel(this, "LabelImportFile", QFileInfo(file).fileName());
    heading_->setWordWrap(true);
    root->addWidget(heading_);
    preview_ = new QPlainTextEdit(this);
    preview_->setObjectName("MemoImportPreview");
    preview_->setReadOnly(true);
    preview_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    preview_->setMinimumSize(640, 300);
    root->addWidget(preview_, 1);
    skip_ = new QCheckBox(Tr::tr("Skip rows already in the history for their day (same description and energy)"), this);
    if (!intake(options)) skip_->setText(Tr::tr("Skip rows already in the history for their day (same weight)"));
    skip_->setObjectName("CheckBoxSkipDuplicates");
    skip_->setChecked(options.skipDuplicates);
    root->addWidget(skip_);
    auto* row = new QHBoxLayout();
    row->addStretch();
    run_ = makeGlowButton(this, "AdvGlowButtonImportRun", Tr::tr("Import"), "green");
    auto* cancel = makeGlowButton(this, "AdvGlowButtonImportCancel", Tr::tr("Cancel"), "red");
    for (auto* b : {run_, cancel}) {
        b->setMinimumWidth(130);
        row->addWidget(b);
    }
    root->addLayout(row);
    connect(skip_, &QCheckBox::toggled, this, [this](bool on) {
        options_.skipDuplicates = on;
        replan();
    });
    connect(run_, &QPushButton::clicked, this, [this] { AdvGlowButtonImportRunClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    noDefaultButtons(this);
    replan();
}

void HistoryImportDialog::replan() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        plan_ = history_.planImport(file_.toStdString(), options_);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        plan_ = {};
        plan_.problem = Tr::tr("The intake and body state history of your user file cannot be read.").toStdString();
    }
    QApplication::restoreOverrideCursor();
    QString text;
    for (const auto& line : history::previewLines(plan_)) text += qs(line) + "\n";
    preview_->setPlainText(text);
    skip_->setVisible(plan_.problem.empty() && plan_.duplicates > 0);
    run_->setEnabled(plan_.problem.empty() && plan_.toWrite() > 0);
}

void HistoryImportDialog::AdvGlowButtonImportRunClick() {
    const std::size_t total = plan_.toWrite();
    QProgressDialog progress(Tr::tr("Importing - Please wait......"), Tr::tr("Cancel"), 0, static_cast<int>(total), this);
    progress.setObjectName("ProgressImport");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    std::optional<std::size_t> written;
    try {
        written = history_.runImport(plan_, QFileInfo(file_).fileName().toStdString(), today_,
                                     [&progress](std::size_t done, std::size_t) {
                                         progress.setValue(static_cast<int>(done));
                                         QApplication::processEvents();
                                         return !progress.wasCanceled();
                                     });
    } catch (const std::exception& cause) {
        base::logCause(cause);
        progress.close();
        MessageBox::warning(this, Tr::tr("Could not write the imported history into your user file.\n"
                                  "Nothing was imported; the file is as it was."));
        return;
    }
    progress.close();
    if (!written) {
        MessageBox::information(this, Tr::tr("The import was cancelled: nothing was imported."));
        return;
    }
    imported_ = *written;
    const bool items = plan_.kind == history::ImportKind::Intake;
    const bool one = imported_ == 1;
    const QString done = items ? (one ? Tr::tr("%1 intake item imported from %2.") : Tr::tr("%1 intake items imported from %2."))
                               : (one ? Tr::tr("%1 body state record imported from %2.")
                                      : Tr::tr("%1 body state records imported from %2."));
    MessageBox::information(this, done.arg(QString::number(imported_), QFileInfo(file_).fileName()));
    accept();
}

} // namespace kestrova::gui
