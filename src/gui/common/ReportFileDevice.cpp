/*
 * Lets Qt writers stream into a session::ReportFile through a write-only QIODevice. An exception
 * from creating, appending or committing the file is caught and kept in failure_; from then on
 * writeData returns -1 and commit returns false. commit closes the device before committing the
 * file.
 */
#include "gui/common/ReportFileDevice.h"

#include <exception>
#include <string_view>

namespace kestrova::gui {

ReportFileDevice::ReportFileDevice(const QString& file) {
    try {
        file_ = std::make_unique<session::ReportFile>(std::filesystem::path(file.toStdString()));
        // The device is opened only once the file exists; if creating it throws, the device stays
        // closed and failure_ holds the reason.
        open(QIODevice::WriteOnly);
    } catch (const std::exception& e) {
        failure_ = QString::fromStdString(e.what());
    }
}

ReportFileDevice::~ReportFileDevice() = default;

qint64 ReportFileDevice::writeData(const char* data, qint64 size) {
    // After a first failure every later write is refused, so a report is never committed with a
    // gap in it.
    if (!file_ || !failure_.isEmpty()) return -1;
    try {
        file_->append(std::string_view(data, static_cast<std::size_t>(size)));
        return size;
    } catch (const std::exception& e) {
        failure_ = QString::fromStdString(e.what());
        setErrorString(failure_);
        return -1;
    }
}

bool ReportFileDevice::commit() {
    if (!file_ || !failure_.isEmpty()) return false;
    // Closing first means nothing more can be written while the file is being committed.
    close();
    try {
        file_->commit();
        return true;
    } catch (const std::exception& e) {
        failure_ = QString::fromStdString(e.what());
        return false;
    }
}

} // namespace kestrova::gui
