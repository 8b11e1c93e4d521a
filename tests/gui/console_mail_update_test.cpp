// Screen tests of the console's e-mail panel, sending through a small SMTP server on 127.0.0.1,
// and of the update check against a small HTTP server answering each kind of reply.

#include "app/EmailPanel.h"
#include "app/FormMain.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "shell/Mail.h"
#include "shell/UpdateCheck.h"
#include "support/BuiltProgram.h"
#include "support/ConsoleRun.h"
#include "support/FileText.h"
#include "support/LocalServers.h"
#include "support/ScreenChecks.h"
#include "support/UrlCatcher.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

using namespace kestrova;
namespace fs = std::filesystem;
using gui::MessageBox;
using test::ConsoleRun;

namespace {

// Returns the combo box's item texts in list order, so a comparison with a QStringList checks both
// which entries the panel offers and their order; an empty box gives an empty list, as the
// exchange-file case below relies on.
QStringList comboItems(QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}

// Replaces the whole text of the box the way a user would: it gives the box the focus, selects
// everything, deletes it with Backspace and then sends each character as a key press. The box's
// own editing and focus handlers therefore run as for real typing, which a plain setText would not
// trigger.
void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// The panel open for a named user "Jane Sample" whose file is the first of the location.
struct MailRun : ConsoleRun {
    // Stays null until openPanel runs; in() looks children up under it, so a run made with
    // MailRun(false) must call openPanel before using in().
    QWidget* panel = nullptr;
    // The order is fixed: the console starts, becomes the active window, logs Jane Sample in and
    // only then may open the panel. Passing false leaves the panel closed so that a test can first
    // put files into the user location and have the panel list them when it opens.
    explicit MailRun(bool open = true) {
        start();
        // Focus moves are only seen in the active window.
        console->activateWindow();
        // Without it no step below means anything: the whole test stops.
        if (!QTest::qWaitForWindowActive(console.get())) qFatal("the console window never became active");
        // Logs in the user whose file the panel is expected to choose by default.
        logIn("Jane Sample");
        if (open) openPanel();
    }
    // Presses the console's e-mail button and then looks the panel up by object name; if the panel
    // is missing, panel stays null and the test's first check on it fails.
    void openPanel() {
        test::click(console.get(), "AdvGlowButtonEmailUserFile");
        panel = find<QWidget>("PanelMainEmail");
    }
    // Looks up a child of the open panel by object name and type, so every control a test touches
    // is searched for inside the e-mail panel only.
    template <class T = QWidget>
    T* in(const char* name) const {
        return test::child<T>(panel, name);
    }
    // Fills the whole form in one call. The three address boxes go through typeInto so their
    // handlers run; the message is set directly, since only its text matters. The server comes as
    // a std::string because the local test servers hand out their address in that form.
    void fill(const std::string& server, const QString& to, const QString& from, const QString& message) {
        typeInto(in<QLineEdit>("LabeledEditSMTPServer"), QString::fromStdString(server));
        typeInto(in<QLineEdit>("LabeledEditEmailTo"), to);
        typeInto(in<QLineEdit>("LabeledEditEmailFrom"), from);
        in<QPlainTextEdit>("MemoEmail")->setPlainText(message);
    }
};

} // namespace

// Each slot builds its own console run in temporary folders; the message boxes run in test mode,
// so questions are answered from a queue and every shown message is recorded for the checks.
class ConsoleMailUpdateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(test::useBuiltProgram()); }
    // No answer left over from a test before: setting the test mode again empties the queue.
    void init() { MessageBox::setTestMode(true); }

    // Starts with the panel closed so that a second user file and a stray temporary file exist
    // before the panel reads the location for the first time.
    void panelListsTheFilesOfEachKind() {
        MailRun r(false);
        test::makeUserFile(r.users, "anna");
        // A temporary file named after Jane Sample's file: the expected list below holds only
        // "anna" and "Jane Sample", so such a file must not appear as a user.
        test::put(r.users / "Jane Sample.kvu.1.kestrova-tmp", "x");
        r.openPanel();
        QVERIFY(r.panel && r.panel->isVisible());
        // The rest of the console is off while the panel is open, and "Close Email" stands
        // where "Log Out" was.
        QVERIFY(!r.find<QPushButton>("AdvGlowButtonLogout")->isEnabled());
        // Log Out is both disabled and hidden while the panel is open; the panel's own cancel
        // button takes its place.
        QVERIFY(!r.find<QPushButton>("AdvGlowButtonLogout")->isVisible());
        QVERIFY(r.in<QPushButton>("AdvGlowButtonEmailCancel")->isVisible());
        QVERIFY(r.in<QRadioButton>("RadioButtonEmailUserFile")->isChecked());
        QCOMPARE(test::textOf(r.panel, "LabelFileList"), QStringLiteral("Select User File to Email:"));
        auto* files = r.in<QComboBox>("ComboBoxFileList");
        auto* send = r.in<QPushButton>("AdvGlowButtonEmailAccept");
        // Only the two user files are offered, in this order.
        QCOMPARE(comboItems(files), (QStringList{"anna", "Jane Sample"}));
        // The logged-in user's own file is chosen; sending is possible.
        QCOMPARE(files->currentText(), QStringLiteral("Jane Sample"));
        // With the logged-in user's file chosen, sending is enabled straight away.
        QVERIFY(send->isEnabled());
        QVERIFY(!r.in<QLabel>("LabelNoFilesPresent")->isVisible());
        // Nothing typed yet: the server box has the focus.
        QTRY_VERIFY(r.in<QLineEdit>("LabeledEditSMTPServer")->hasFocus());

        // No exchange file in the location.
        test::click(r.in<QRadioButton>("RadioButtonEmailExchangeFile"));
        // The label above the list follows the chosen kind of file.
        QCOMPARE(test::textOf(r.panel, "LabelFileList"), QStringLiteral("Select Exchange File to Email:"));
        // The location holds no exchange files yet, so the list is empty and sending is off.
        QCOMPARE(files->count(), 0);
        QVERIFY(!send->isEnabled());
        QVERIFY(r.in<QLabel>("LabelNoFilesPresent")->isVisible());
        // The notice names the location it searched, with a line break after "in".
        QCOMPARE(test::textOf(r.panel, "LabelNoFilesPresent"),
                 "No exchange files found in \n" + QString::fromStdString(r.users.string()));

        // Two exchange files: listed, none chosen until the user picks one.
        test::put(r.users / "Summer Recipes.kxf", "x");
        // The two exchange files appear only after the panel first listed exchange files;
        // switching to user files and back makes it read the location again.
        test::put(r.users / "Base Week.kxf", "x");
        test::click(r.in<QRadioButton>("RadioButtonEmailUserFile"));
        test::click(r.in<QRadioButton>("RadioButtonEmailExchangeFile"));
        QCOMPARE(comboItems(files), (QStringList{"Base Week", "Summer Recipes"}));
        // An index of -1 means nothing is chosen, and sending stays disabled until an item is
        // picked.
        QCOMPARE(files->currentIndex(), -1);
        QVERIFY(!send->isEnabled());
        files->setCurrentIndex(1);
        QVERIFY(send->isEnabled());
        // Keeps a picture of the panel in this state for inspection.
        test::screenshot(r.console.get(), "console_email_panel");
        // An empty list means no label or button text on the panel is cut off.
        QVERIFY(test::cutTexts(r.panel).isEmpty());

        // Cancelling hides the panel and gives the console its Log Out button back, enabled and
        // visible.
        test::click(r.panel, "AdvGlowButtonEmailCancel");
        QVERIFY(!r.panel->isVisible());
        QVERIFY(r.find<QPushButton>("AdvGlowButtonLogout")->isEnabled());
        QVERIFY(r.find<QPushButton>("AdvGlowButtonLogout")->isVisible());
    }

    // Each address box writes its program setting file as Enter moves the focus on, so the values
    // survive into the next start.
    void addressesAreKeptWhenLeftAndEnterMovesOn() {
        fs::path program;
        {
            MailRun r;
            auto* server = r.in<QLineEdit>("LabeledEditSMTPServer");
            typeInto(server, "  smtp.example.com  ");
            QTest::keyClick(server, Qt::Key_Return);
            QVERIFY(r.in<QLineEdit>("LabeledEditEmailTo")->hasFocus());
            // The server name typed with two blanks before and after it is stored trimmed, as one
            // line ending in a newline.
            QCOMPARE(test::slurp(r.program / "UsrSMTP.ksf"), std::string("smtp.example.com\n"));
            typeInto(r.in<QLineEdit>("LabeledEditEmailTo"), "friend@example.org");
            QTest::keyClick(r.in<QLineEdit>("LabeledEditEmailTo"), Qt::Key_Return);
            // Enter in each box hands the focus to the next one: server, recipient, sender, then
            // the message.
            QVERIFY(r.in<QLineEdit>("LabeledEditEmailFrom")->hasFocus());
            typeInto(r.in<QLineEdit>("LabeledEditEmailFrom"), "jane@example.com");
            QTest::keyClick(r.in<QLineEdit>("LabeledEditEmailFrom"), Qt::Key_Return);
            QVERIFY(r.in<QPlainTextEdit>("MemoEmail")->hasFocus());
            QCOMPARE(test::slurp(r.program / "UsrEMT.ksf"), std::string("friend@example.org\n"));
            QCOMPARE(test::slurp(r.program / "UsrEMF.ksf"), std::string("jane@example.com\n"));
            // The next start shows them again, and the focus goes to the message.
            ConsoleRun next;
            // A second run with folders of its own; copying only the three setting files makes
            // them the sole source of what its panel shows.
            fs::copy_file(r.program / "UsrSMTP.ksf", next.program / "UsrSMTP.ksf");
            fs::copy_file(r.program / "UsrEMT.ksf", next.program / "UsrEMT.ksf");
            fs::copy_file(r.program / "UsrEMF.ksf", next.program / "UsrEMF.ksf");
            next.start();
            next.logIn("Jane Sample");
            test::click(next.console.get(), "AdvGlowButtonEmailUserFile");
            auto* panel = next.find<QWidget>("PanelMainEmail");
            QCOMPARE(test::textOf(panel, "LabeledEditSMTPServer"), QStringLiteral("smtp.example.com"));
            QCOMPARE(test::textOf(panel, "LabeledEditEmailTo"), QStringLiteral("friend@example.org"));
            QCOMPARE(test::textOf(panel, "LabeledEditEmailFrom"), QStringLiteral("jane@example.com"));
            // The focus arrives through the event loop after the panel opens, so the check is
            // retried until it holds.
            QTRY_VERIFY(test::child<QPlainTextEdit>(panel, "MemoEmail")->hasFocus());
        }
    }

    // Sends the logged-in user's own file through a local SMTP server and checks the message the
    // server received, down to the attachment's bytes.
    void userFileArrivesThroughThePanel() {
        MailRun r;
        test::LocalSmtpServer server;
        r.fill(server.server(), "friend@example.org", "jane@example.com", "My records for you.");
        // Answers Yes to the confirmation that comes first.
        MessageBox::queueAnswer(true);
        test::click(r.panel, "AdvGlowButtonEmailAccept");
        // The confirmation first, then the transfer off the screen thread.
        QCOMPARE(MessageBox::shown().front().kind, MessageBox::Kind::Question);
        QVERIFY(MessageBox::shown().front().text.startsWith("The user file JANE SAMPLE\nwill be emailed to friend@example.org."));
        // The transfer runs off the screen thread, so the result message can only come later; up
        // to 20 seconds are allowed for it.
        QTRY_VERIFY_WITH_TIMEOUT(MessageBox::shown().size() == 2, 20000);
        QCOMPARE(MessageBox::shown().back().kind, MessageBox::Kind::Information);
        QCOMPARE(MessageBox::shown().back().text, QStringLiteral("Kestrova User File JANE SAMPLE\nemailed to friend@example.org"));
        QVERIFY(!r.panel->isVisible());

        // A server without encryption: asked for it first, then the message on a plain connection.
        const auto sessions = server.sessionsWhenDone();
        // Two sessions: the first one ends without delivery, the second carries the message.
        QCOMPARE(sessions.size(), std::size_t(2));
        QVERIFY(!sessions[0].delivered);
        QVERIFY(sessions[1].delivered);
        // The received message has two parts: the typed text first and the attached file second,
        // both base64 encoded.
        const auto parts = test::mimeParts(sessions[1].message);
        QCOMPARE(parts.size(), std::size_t(2));
        // The user's own file, byte for byte, while the user is logged in.
        QVERIFY(test::decodeBase64(parts[1].body) == test::slurp(r.users / "Jane Sample.kvu"));
        // The body is the typed text followed by a line that names the attached file in capitals.
        QVERIFY(QString::fromStdString(test::decodeBase64(parts[0].body)).startsWith("My records for you.\r\n\r\nAttached Kestrova User File: \r\nJANE SAMPLE.KVU"));
    }

    // Checks that an empty recipient, a No to the confirmation and a server refusing the recipient
    // each leave the panel open and usable.
    void refusalsAndFailuresKeepThePanelOpen() {
        MailRun r;
        test::LocalSmtpServer server;
        // An empty recipient: its warning and its box, before any connection.
        r.fill(server.server(), "", "jane@example.com", "");
        test::click(r.panel, "AdvGlowButtonEmailAccept");
        // Only the missing-recipient warning is shown, with no confirmation question before it.
        QCOMPARE(MessageBox::shownTexts(), QStringList{QString::fromLatin1(shell::kRecipientMissing)});
        QVERIFY(r.in<QLineEdit>("LabeledEditEmailTo")->hasFocus());
        // Answered No: nothing is sent either.
        MessageBox::clearShown();
        r.fill(server.server(), "friend@example.org", "jane@example.com", "");
        MessageBox::queueAnswer(false);
        test::click(r.panel, "AdvGlowButtonEmailAccept");
        // Only the confirmation was shown; after a No, no further message follows.
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        // The short wait gives a send that had started anyway time to connect; none may have
        // reached the server.
        QTest::qWait(200);
        QCOMPARE(server.connections(), 0);

        // A server that refuses the recipient: the long failure text and then the server's own
        // reply; the reason on the status line too.
        test::LocalSmtpServer refusing({.rejectRecipient = true});
        // The record of shown messages is emptied so that size 2 below counts only this attempt's
        // question and error.
        MessageBox::clearShown();
        r.fill(refusing.server(), "nobody@example.org", "jane@example.com", "");
        MessageBox::queueAnswer(true);
        test::click(r.panel, "AdvGlowButtonEmailAccept");
        QTRY_VERIFY_WITH_TIMEOUT(MessageBox::shown().size() == 2, 20000);
        QCOMPARE(MessageBox::shown().back().kind, MessageBox::Kind::Error);
        // The error text is the general failure text, a blank line, and then the server's own
        // reply quoted as it was sent.
        QCOMPARE(MessageBox::shown().back().text,
                 QString::fromLatin1(shell::kSendFailed) +
                     "\n\nThe server replied: 550 5.1.1 <nobody@example.org>: Recipient address rejected");
        // After a failure the panel stays open, the sending notice is hidden, and the send button
        // works again for another try.
        QVERIFY(r.panel->isVisible());
        QVERIFY(!r.in<QLabel>("LabelSending")->isVisible());
        QVERIFY(test::textOf(r.panel, "LabelEmailStatus").startsWith("Status: Not sent: "));
        QVERIFY(r.in<QPushButton>("AdvGlowButtonEmailAccept")->isEnabled());
    }

    // A server that accepts the connection and never replies keeps the send waiting, so the cancel
    // can be tried while the transfer is still under way.
    void sendingCanBeCancelledAndThePanelStaysUsable() {
        MailRun r;
        test::LocalSmtpServer silent({.silent = true});
        r.fill(silent.server(), "friend@example.org", "jane@example.com", "");
        MessageBox::queueAnswer(true);
        test::click(r.panel, "AdvGlowButtonEmailAccept");
        // Waiting for the server: the screen answers, the form is off, only the cancel works.
        // "Connecting to 127.0.0.1:<port>...", then "Connected to 127.0.0.1." while the server says nothing.
        QTRY_VERIFY(test::textOf(r.panel, "LabelEmailStatus").startsWith("Status: Connect"));
        QVERIFY(test::textOf(r.panel, "LabelEmailStatus").contains("127.0.0.1"));
        QVERIFY(r.in<QLabel>("LabelSending")->isVisible());
        // Closing the panel is disabled while a send is under way; only the stop button acts on
        // it.
        QVERIFY(!r.in<QPushButton>("AdvGlowButtonEmailCancel")->isEnabled());
        QVERIFY(!r.in<QLineEdit>("LabeledEditEmailTo")->isEnabled());
        test::screenshot(r.console.get(), "console_email_sending");
        test::click(r.panel, "AdvGlowButtonEmailStop");
        // Stopping may take a moment to reach the transfer; up to 5 seconds are allowed for the
        // status line to report the cancel.
        QTRY_COMPARE_WITH_TIMEOUT(test::textOf(r.panel, "LabelEmailStatus"), QStringLiteral("Status: Sending cancelled."), 5000);
        QVERIFY(!r.in<QLabel>("LabelSending")->isVisible());
        QVERIFY(r.in<QPushButton>("AdvGlowButtonEmailCancel")->isEnabled());
        QVERIFY(r.in<QLineEdit>("LabeledEditEmailTo")->isEnabled());
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));  // the confirmation only
    }

    // Drives the whole update check against a local HTTP server once for each reply in the table
    // and checks the last message shown and any address handed to the browser.
    void updateCheckAnswersEachReply() {
        struct Case {
            const char* name;
            test::LocalHttpServer::Reply reply;
            bool yes;                 // the answer to the newer-version question
            MessageBox::Kind kind;    // the last message
            QString text;
            QString opened;           // the address handed to the browser, if any
        };
        // The question built from the server's version and the installed version text; both
        // "newer" cases expect this same text.
        const QString question = QString::fromStdString(shell::newerVersionQuestion("7.10", "6.05 - United States Edition"));
        // The reply bodies are three lines: a flag, a version and an address. A first line of 0
        // ends in the up-to-date message and 1 in the newer-version question. Both CRLF and LF
        // line ends appear among the cases. A file link answered with Yes is not opened and gives
        // the download error; a body that cannot be read gives the communicate error; a status of
        // 500 gives the connect error.
        const Case cases[] = {
            {"up to date", {200, "0\r\n6.05\r\nhttps://example.org/get\r\n"}, false, MessageBox::Kind::Information,
             QString::fromStdString(shell::upToDateText("6.05")), ""},
            {"newer, yes", {200, "1\n7.10\nhttps://example.org/get/kestrova-7.10\n"}, true, MessageBox::Kind::Question,
             question, "https://example.org/get/kestrova-7.10"},
            {"newer, no", {200, "1\n7.10\nhttps://example.org/get/kestrova-7.10\n"}, false, MessageBox::Kind::Question,
             question, ""},
            {"newer, file link", {200, "1\n7.10\nfile:///etc/passwd\n"}, true, MessageBox::Kind::Error,
             shell::kUpdateDownloadError, ""},
            {"garbage", {200, "<html>Welcome</html>"}, false, MessageBox::Kind::Error, shell::kUpdateCommunicateError, ""},
            {"empty", {200, ""}, false, MessageBox::Kind::Error, shell::kUpdateCommunicateError, ""},
            {"server error", {500, "oops"}, false, MessageBox::Kind::Error, shell::kUpdateConnectError, ""},
        };
        // Registering the catcher for the https and file schemes sends each URL the program opens
        // through QDesktopServices to the catcher's open slot, which records it instead of
        // starting a browser.
        test::UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        // Each case gets a fresh console run and a fresh server, so request counts and shown
        // messages belong to that case only.
        for (const Case& c : cases) {
            ConsoleRun r;
            test::LocalHttpServer server(c.reply);
            // The configuration keeps the database key and points the update check at the local
            // server.
            test::put(r.program / "kestrova.conf", "DatabaseKey=" + store::key() + "\nUpdateAddress=" + server.url() + "\n");
            r.start();
            // Reset for each case before its two answers are queued, so an answer left unused by
            // the previous case (the second one, when no question was asked) cannot carry over.
            MessageBox::setTestMode(true);
            catcher.opened.clear();
            MessageBox::queueAnswer(true);   // the confirmation
            MessageBox::queueAnswer(c.yes);  // the newer-version question, when asked
            test::click(r.find<gui::LinkLabel>("LabelUpdate"));
            // Done once at least the confirmation and one more message were shown and the checking
            // notice is hidden again.
            QTRY_VERIFY_WITH_TIMEOUT(MessageBox::shown().size() >= 2 && !r.find<QLabel>("LabelChecking")->isVisible(), 20000);
            // Gives events still queued after the last message, such as opening an address, a
            // moment to run before the checks.
            QTest::qWait(50);
            QCOMPARE(MessageBox::shown().front().text, QString::fromLatin1(shell::kUpdateConfirmation));
            QVERIFY2(MessageBox::shown().back().kind == c.kind, c.name);
            QCOMPARE(MessageBox::shown().back().text, c.text);
            // Compared as an empty string when nothing was opened, so the cases with no address
            // expect an empty text.
            QCOMPARE(catcher.opened.isEmpty() ? QString() : catcher.opened.front().toString(), c.opened);
            // Exactly one request per case, whose body carries the edition and the installed
            // version.
            QCOMPARE(server.requests().size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(server.requests()[0].body), QStringLiteral("ed=1&installed_version=6.05"));
        }
        // The handlers are removed after the loop, so the catcher's address does not outlive this
        // test as the target for opened URLs.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("file");
    }

    // Covers the three ways the update check ends without asking a question: no address
    // configured, the user declining, and nobody listening.
    void updateCheckWithoutAddressOrConsentAsksNothingOfTheNetwork() {
        {
            // Shipped without an address: one sentence, no question.
            ConsoleRun r;
            r.start();
            test::click(r.find<gui::LinkLabel>("LabelUpdate"));
            // With no update address in the shipped configuration, the only message is that one
            // sentence.
            QCOMPARE(MessageBox::shownTexts(), QStringList{QString::fromLatin1(shell::kNoUpdateAddress)});
        }
        {
            // The user answers No to the confirmation: only that question is shown, the checking
            // notice never stays up, and after a short wait the server has seen no connection.
            MessageBox::setTestMode(true);
            ConsoleRun r;
            test::LocalHttpServer server({200, "0\n6.05\nhttps://example.org/\n"});
            test::put(r.program / "kestrova.conf", "DatabaseKey=" + store::key() + "\nUpdateAddress=" + server.url() + "\n");
            r.start();
            MessageBox::queueAnswer(false);
            test::click(r.find<gui::LinkLabel>("LabelUpdate"));
            QCOMPARE(MessageBox::shownTexts(), QStringList{QString::fromLatin1(shell::kUpdateConfirmation)});
            QVERIFY(!r.find<QLabel>("LabelChecking")->isVisible());
            QTest::qWait(200);
            QCOMPARE(server.connections(), 0);
        }
        {
            // Nobody listens at the address: the connect error and nothing else.
            MessageBox::setTestMode(true);
            ConsoleRun r;
            test::put(r.program / "kestrova.conf", "DatabaseKey=" + store::key() + "\nUpdateAddress=http://127.0.0.1:" +
                                                        std::to_string(test::closedPort()) + "/check\n");
            r.start();
            MessageBox::queueAnswer(true);
            test::click(r.find<gui::LinkLabel>("LabelUpdate"));
            // Right after the confirmation the check is under way, shown by the checking notice,
            // and the result comes later through the event loop.
            QVERIFY(r.find<QLabel>("LabelChecking")->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(MessageBox::shown().size() == 2, 20000);
            QCOMPARE(MessageBox::shown().back().text, QString::fromLatin1(shell::kUpdateConnectError));
            QVERIFY(!r.find<QLabel>("LabelChecking")->isVisible());
        }
    }
};

QTEST_MAIN(ConsoleMailUpdateTest)
#include "console_mail_update_test.moc"
