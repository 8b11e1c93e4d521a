#pragma once
// The preview of a history import (the file's format, rows, days, the nutrients it carries and
// those it does not, the rows refused and why), and the import itself. An intake file of no
// export we know first gets a page on which its columns are chosen (remembered by its header in
// the settings folder). Reading the file and writing the rows run on a worker thread, with a
// progress bar and Cancel, while the window keeps answering. Opened by the history screen after
// the file is picked.

#include "history/HistoryImport.h"

#include <QDialog>

#include <atomic>
#include <filesystem>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QThread;
class QTimer;

namespace kestrova::session { class HistoryRecords; }

namespace kestrova::gui {

class ImportMappingPage;

class HistoryImportDialog : public QDialog {
    Q_OBJECT
public:
    HistoryImportDialog(QWidget* parent, session::HistoryRecords& history, const QString& file,
                        const history::ImportOptions& options, int today, const std::filesystem::path& settingsFolder);
    ~HistoryImportDialog() override;

    // The rows written when the import ran to its end; 0 otherwise.
    std::size_t imported() const { return imported_; }
    const history::ImportPlan& plan() const { return plan_; }
    // Whether the file is being read or the rows written.
    bool busy() const { return worker_ != nullptr; }

    void reject() override;

private:
    // Runs `work` on the worker thread (it reports through the progress it is given), then
    // `done` on the screen's thread.
    void startWork(const QString& what, std::function<void(const history::ImportProgress&)> work, std::function<void()> done);
    void stopWork();
    void replan();
    void planRead();
    void refreshSample();
    void AdvGlowButtonImportNextClick();
    void AdvGlowButtonImportRunClick();
    void AdvGlowButtonImportCancelClick();
    void showPage(QWidget* page);

    session::HistoryRecords& history_;
    QString file_;
    history::ImportOptions options_;
    int today_;
    std::filesystem::path settingsFolder_;
    history::ImportPlan plan_;
    history::ImportPlan read_;        // what the worker read, taken over when it ends
    std::optional<std::size_t> written_;
    bool failed_ = false;
    QStackedWidget* pages_;
    QWidget* previewPage_;
    ImportMappingPage* mappingPage_;
    QLabel* heading_;
    QPlainTextEdit* preview_;
    QCheckBox* skip_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* run_;
    QPushButton* cancelButton_;
    QLabel* working_;
    QProgressBar* progress_;
    QTimer* poll_;
    QThread* worker_ = nullptr;
    std::function<void()> done_;
    std::atomic<bool> cancel_{false};
    std::atomic<std::size_t> doneCount_{0}, total_{0};
    std::size_t imported_ = 0;
};

} // namespace kestrova::gui
