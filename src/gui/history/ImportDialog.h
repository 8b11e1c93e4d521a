#pragma once
// The preview of a history import (the file's format, rows, days, the nutrients it carries and
// those it does not, the rows refused and why), and the import itself with its progress and
// cancel. Opened by the history screen after the file is picked.

#include "history/HistoryImport.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kestrova::session { class HistoryRecords; }

namespace kestrova::gui {

class HistoryImportDialog : public QDialog {
    Q_OBJECT
public:
    HistoryImportDialog(QWidget* parent, session::HistoryRecords& history, const QString& file,
                        const history::ImportOptions& options, int today);

    // The rows written when the import ran to its end; 0 otherwise.
    std::size_t imported() const { return imported_; }
    const history::ImportPlan& plan() const { return plan_; }

private:
    void replan();
    void AdvGlowButtonImportRunClick();

    session::HistoryRecords& history_;
    QString file_;
    history::ImportOptions options_;
    int today_;
    history::ImportPlan plan_;
    QLabel* heading_;
    QPlainTextEdit* preview_;
    QCheckBox* skip_;
    QPushButton* run_;
    std::size_t imported_ = 0;
};

} // namespace kestrova::gui
