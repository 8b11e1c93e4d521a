#pragma once
// Runs one network transfer (the e-mail, the update check) on a thread of its own, so that
// the screens stay usable while it waits for the network. Its status lines and its end arrive
// on the screen thread as signals; cancel() stops it at its next step.

#include "shell/Transfer.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <string>

class QThread;

namespace kestrova::gui {

class BackgroundTransfer : public QObject {
    Q_OBJECT
public:
    using Work = std::function<shell::TransferResult(const shell::TransferControl& control, std::string& error)>;

    explicit BackgroundTransfer(QObject* parent = nullptr);
    // A transfer still running is cancelled and waited for.
    ~BackgroundTransfer() override;

    // Starts the work; false while another one runs.
    bool start(Work work);
    void cancel();
    bool running() const { return thread_ != nullptr; }

signals:
    void status(const QString& line);
    void finished(shell::TransferResult result, const QString& error);

private:
    QThread* thread_ = nullptr;
    std::atomic<bool> cancel_{false};
    shell::TransferResult result_ = shell::TransferResult::Failed;
    std::string error_;
};

} // namespace kestrova::gui
