#pragma once
// The console's "Check for Updates": asks the update server (the address set in kestrova.conf)
// whether a newer release exists, off the screen thread, and offers to open its download page.

#include <QObject>

#include <memory>
#include <string>

class QLabel;
class QWidget;

namespace kestrova::session { struct RunSettings; }

namespace kestrova::gui {

class BackgroundTransfer;

class UpdateChecker : public QObject {
    Q_OBJECT
public:
    // `checking` is the console's notice shown while the server is asked.
    UpdateChecker(const session::RunSettings& run, QWidget* console, QLabel* checking);

    // The whole check: address, confirmation, request; the answer arrives later.
    void LabelUpdateClick();
    bool checking() const;

signals:
    // The answer was handled (or the check ended early); for tests and the console's link.
    void checkEnded();

private:
    void answered(const std::string& body, bool reached);

    const session::RunSettings& run_;
    QWidget* console_;
    QLabel* checking_;
    BackgroundTransfer* transfer_;
    std::shared_ptr<const std::string> body_;
};

} // namespace kestrova::gui
