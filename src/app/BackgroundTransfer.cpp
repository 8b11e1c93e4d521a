/*
 * Runs one transfer job on a QThread this object owns, handing the job a cancel flag and a queued
 * status callback. The job's result and error text land in members and are reported by the
 * finished signal once the thread ends.
 */
#include "app/BackgroundTransfer.h"

#include "gui/common/Widgets.h"

#include <QThread>

namespace kestrova::gui {

BackgroundTransfer::BackgroundTransfer(QObject* parent) : QObject(parent) {}

BackgroundTransfer::~BackgroundTransfer() {
    if (!thread_) return;
    cancel_ = true;
    thread_->wait();
    delete thread_;
}

bool BackgroundTransfer::start(Work work) {
    if (thread_) return false;
    cancel_ = false;
    error_.clear();
    thread_ = QThread::create([this, work = std::move(work)] {
        shell::TransferControl control;
        control.cancel = &cancel_;
        // Emitted on the transfer's thread, received on the screen thread (queued).
        control.status = [this](const std::string& line) { emit status(qs(line)); };
        result_ = work(control, error_);
    });
    thread_->setObjectName("TransferThread");
    // Delivered on this object's thread after the work returns, so result_ and error_ are
    // complete; clearing thread_ lets start accept the next job.
    connect(thread_, &QThread::finished, this, [this] {
        thread_->deleteLater();
        thread_ = nullptr;
        emit finished(result_, qs(error_));
    });
    thread_->start();
    return true;
}

void BackgroundTransfer::cancel() { cancel_ = true; }

} // namespace kestrova::gui
