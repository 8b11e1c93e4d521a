/*
 * Runs the console's update check. A click reads and checks the update address, asks the user to
 * confirm, shows the checking notice and starts a background transfer that posts the request. The
 * transfer's finished signal brings the reply back to answered(), which hides the notice and
 * reports the outcome. The request's answer is written into a buffer shared by the checker and the
 * transfer's task. Every path except a click during a running check ends by emitting checkEnded.
 */
#include "app/UpdateChecker.h"

#include "app/BackgroundTransfer.h"
#include "base/Numbers.h"
#include "base/WebAddress.h"
#include "gui/common/CoreText.h"
#include "gui/common/MessageBox.h"
#include "gui/common/WebPage.h"
#include "gui/common/Widgets.h"
#include "session/RunSettings.h"
#include "session/Session.h"
#include "shell/UpdateCheck.h"

#include <QLabel>

#include <memory>

namespace kestrova::gui {

UpdateChecker::UpdateChecker(const session::RunSettings& run, QWidget* console, QLabel* checking)
    : QObject(console), run_(run), console_(console), checking_(checking), transfer_(new BackgroundTransfer(this)) {
    checking_->setText(qs(shell::kUpdateChecking));
    checking_->hide();
    connect(transfer_, &BackgroundTransfer::finished, this, [this](shell::TransferResult result, const QString&) {
        // If no check has set up a buffer, an empty reply is passed on; only a Done result counts
        // as reaching the server.
        answered(body_ ? *body_ : std::string(), result == shell::TransferResult::Done);
    });
}

bool UpdateChecker::checking() const { return transfer_->running(); }

void UpdateChecker::LabelUpdateClick() {
    // A click while a check is running is ignored and emits no checkEnded.
    if (checking()) return;
    BoxMessages messages(console_);
    const std::string address = shell::readUpdateAddress(run_.programFolder);
    if (address.empty()) {
        messages.inform(shell::kNoUpdateAddress);
        emit checkEnded();
        return;
    }
    if (!base::isWebAddress(address)) {
        messages.warn(shell::kBadUpdateAddress);
        emit checkEnded();
        return;
    }
    if (!messages.ask(shell::kUpdateConfirmation)) {
        emit checkEnded();
        return;
    }
    checking_->show();
    // A version text that is no number is sent as version 0.
    const double version = base::parseDecimal(run_.versionText).value_or(0);
    const std::string request = shell::updateRequestBody(run_.countryEdition, version);
    // The answer goes to a buffer the transfer shares, never to a checker that may be gone.
    auto body = std::make_shared<std::string>();
    // Each check gets a fresh buffer, and the finished handler reads the one the running task
    // writes into.
    body_ = body;
    // The task captures copies of the address, the request and the shared buffer pointer, and
    // nothing of the checker itself.
    transfer_->start([address, request, body](const shell::TransferControl& control, std::string& error) {
        return shell::postUpdateRequest(address, request, control, *body, error);
    });
}

void UpdateChecker::answered(const std::string& body, bool reached) {
    checking_->hide();
    BoxMessages messages(console_);
    if (!reached) {
        messages.error(shell::kUpdateConnectError);
        emit checkEnded();
        return;
    }
    const shell::UpdateReply reply = shell::parseUpdateReply(body);
    switch (reply.kind) {
    case shell::UpdateReply::Kind::Unreadable: messages.error(shell::kUpdateCommunicateError); break;
    case shell::UpdateReply::Kind::UpToDate: messages.inform(shell::upToDateText(reply.latestVersion)); break;
    case shell::UpdateReply::Kind::Newer:
        if (messages.ask(shell::newerVersionQuestion(reply.latestVersion, session::versionLabel(run_))))
            // Only an http or https address is handed to the browser; anything else is refused
            // with the download error.
            openWebPage(console_, reply.downloadAddress, coreText(shell::kUpdateDownloadError));
        break;
    // A reply of any other kind shows no message, but the check still ends with checkEnded.
    case shell::UpdateReply::Kind::Other: break;
    }
    emit checkEnded();
}

} // namespace kestrova::gui
