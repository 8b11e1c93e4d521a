#pragma once
// A file the program writes for the user (a report or the guide as PDF) as a device for Qt's
// writers: the bytes go to a session::ReportFile, which refuses a name it must not replace and
// puts the complete file in place only on commit().

#include "session/ReportFile.h"

#include <QIODevice>
#include <QString>

#include <filesystem>
#include <memory>

namespace kestrova::gui {

class ReportFileDevice : public QIODevice {
public:
    // Open for writing, or not open with the reason in failure() (the name was refused or the
    // file could not be made).
    explicit ReportFileDevice(const QString& file);
    ~ReportFileDevice() override;

    // Puts the file in place; false with the reason in failure(). Without it nothing is left.
    bool commit();
    // The first failure, empty while there is none.
    const QString& failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    std::unique_ptr<session::ReportFile> file_;
    QString failure_;
};

} // namespace kestrova::gui
