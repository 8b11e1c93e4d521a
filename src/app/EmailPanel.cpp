/*
 * Builds and drives the e-mail panel: a form holding the file kind, the file, the server, both
 * addresses and the message, plus Send, Cancel Sending and Close buttons. prepare resets the form,
 * and fillFileList lists the files of the chosen kind from the user-file location, preselecting a
 * named user's own file. Send copies the form into a MailRequest and has shell::checkMailRequest
 * check it. It then asks for confirmation and runs shell::sendMail on the BackgroundTransfer, with
 * setSending locking the form meanwhile. The transfer's status lines fill the status label, and
 * its finished signal reaches transferEnded, which unlocks the form and reports the outcome.
 */
#include "app/EmailPanel.h"

#include "app/BackgroundTransfer.h"
#include "base/Text.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "users/UserDirectory.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestrova::gui {

using shell::MailFileKind;

// The transfer object is created here with the panel as its parent; its status and finished
// signals are connected at the end of the constructor.
EmailPanel::EmailPanel(session::EmailService mail, QWidget* console)
    : QFrame(console), mail_(mail), console_(console), transfer_(new BackgroundTransfer(this)) {
    setObjectName("PanelMainEmail");
    setProperty("panel", true);
    setFixedSize(620, 600);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(22, 14, 22, 14);
    v->setSpacing(8);
    auto* heading = makeLabel(this, "LabelEmailHeading", Tr::tr("Email User Files or Exchange Files"));
    heading->setProperty("heading", true);
    v->addWidget(heading);

    // Everything the user fills in; off while a message is being sent.
    form_ = new QWidget(this);
    form_->setObjectName("PanelEmailForm");
    auto* fv = new QVBoxLayout(form_);
    fv->setContentsMargins(0, 0, 0, 0);
    fv->setSpacing(8);
    auto* typeBox = new QGroupBox(form_);
    typeBox->setObjectName("RadioGroupFileType");
    auto* th = new QHBoxLayout(typeBox);
    // Button ids 0 and 1 are what kind() maps: id 1 means an exchange file, and any other id means
    // a user file.
    fileType_ = new QButtonGroup(typeBox);
    const std::pair<const char*, const char*> types[] = {{"RadioButtonEmailUserFile", QT_TRANSLATE_NOOP("Kestrova", "Email a User File")},
                                                         {"RadioButtonEmailExchangeFile", QT_TRANSLATE_NOOP("Kestrova", "Email an Exchange File")}};
    // The bound 2 matches the two entries of types; each entry is an object name and its caption.
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(Tr::tr(types[i].second), typeBox);
        r->setObjectName(types[i].first);
        r->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        fileType_->addButton(r, i);
        th->addWidget(r);
    }
    th->addStretch();
    fv->addWidget(typeBox);
    // idClicked comes only from a user's click, not from setChecked, which is why prepare()
    // refills the list itself after checking button 0.
    connect(fileType_, &QButtonGroup::idClicked, this, &EmailPanel::RadioGroupFileTypeClick);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    fileListCaption_ = makeLabel(form_, "LabelFileList", {});
    fileList_ = new QComboBox(form_);
    fileList_->setObjectName("ComboBoxFileList");
    // While fillFileList rebuilds the list it blocks this signal, then sets Send's state once at
    // its end.
    connect(fileList_, &QComboBox::currentIndexChanged, this, &EmailPanel::ComboBoxFileListChange);
    grid->addWidget(fileListCaption_, 0, 0);
    grid->addWidget(fileList_, 0, 1);
    noFiles_ = makeLabel(form_, "LabelNoFilesPresent", {}, Role::Alert);
    keepPlaceWhenHidden(noFiles_);
    // Row 1, under the list, holds the no-files alert; fillFileList shows it only when no files
    // were found.
    grid->addWidget(noFiles_, 1, 1);

    // Builds one caption and line edit in the given grid row, prefilled from the stored setting;
    // it captures grid by reference, so it is only usable inside the constructor.
    auto box = [&](int row, const char* name, const char* captionName, const QString& caption, const std::string& text) {
        auto* e = new QLineEdit(qs(text), form_);
        e->setObjectName(name);
        grid->addWidget(makeLabel(form_, captionName, caption), row, 0);
        grid->addWidget(e, row, 1);
        return e;
    };
    // Rows 2 to 4 hold server, recipient and sender, under the file rows 0 and 1.
    server_ = box(2, "LabeledEditSMTPServer", "LabelSMTPServer", Tr::tr("Your ISP Outgoing Mail Server:"),
                  mail_.settings().smtpServer);
    to_ = box(3, "LabeledEditEmailTo", "LabelEmailTo", Tr::tr("SEND TO (Email Address):"), mail_.settings().emailTo);
    from_ = box(4, "LabeledEditEmailFrom", "LabelEmailFrom", Tr::tr("SENT FROM (Email Address):"), mail_.settings().emailFrom);
    grid->setColumnStretch(1, 1);
    fv->addLayout(grid);

    fv->addWidget(makeLabel(form_, "LabelMessage", QStringLiteral("Message:")));
    message_ = new QPlainTextEdit(form_);
    message_->setObjectName("MemoEmail");
    message_->setTabChangesFocus(true);
    // Stretch 1 gives the message box the form's spare height.
    fv->addWidget(message_, 1);
    v->addWidget(form_, 1);

    // Leaving a box keeps its text (without outer blanks) in its settings file at once; Enter
    // moves on to the next box.
    const struct {
        // Each row pairs a box with its settings file and the widget that Enter moves to; the
        // sender box passes on to the message.
        QLineEdit* box;
        session::SettingFile file;
        QWidget* next;
    } boxes[] = {{server_, session::SettingFile::UsrSMTP, to_},
                 {to_, session::SettingFile::UsrEMT, from_},
                 {from_, session::SettingFile::UsrEMF, message_}};
    for (const auto& b : boxes) {
        // Box and file are captured by value because b is a reference into the loop's table. The
        // text is stored as it stands in the box.
        connect(b.box, &QLineEdit::editingFinished, this, [this, box = b.box, file = b.file] {
            mail_.changeSetting(file, box->text().toStdString());
        });
        connect(b.box, &QLineEdit::returnPressed, this, [next = b.next] { next->setFocus(); });
    }

    // The sending notice and the status line start hidden and are shown only once a send has been
    // confirmed.
    sendingText_ = makeLabel(this, "LabelSending", qs(shell::kSendingText), Role::Help, true);
    status_ = makeLabel(this, "LabelEmailStatus", {}, Role::Strong);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (auto* l : {sendingText_, status_}) {
        keepPlaceWhenHidden(l);
        l->hide();
        v->addWidget(l);
    }

    auto* buttons = new QHBoxLayout();
    send_ = makeGlowButton(this, "AdvGlowButtonEmailAccept", Tr::tr("Send Email"), "green");
    stop_ = makeGlowButton(this, "AdvGlowButtonEmailStop", Tr::tr("Cancel Sending"));
    close_ = makeGlowButton(this, "AdvGlowButtonEmailCancel", Tr::tr("Close Email"), "red");
    for (auto* b : {send_, stop_, close_}) {
        b->setMinimumWidth(150);
        // With auto-default off, Enter in a line edit presses none of these buttons and is left to
        // move the focus between boxes.
        b->setAutoDefault(false);
    }
    keepPlaceWhenHidden(stop_);
    // Stop stays hidden until setSending(true) shows it.
    stop_->hide();
    connect(send_, &QPushButton::clicked, this, &EmailPanel::AdvGlowButtonEmailAcceptClick);
    connect(stop_, &QPushButton::clicked, this, &EmailPanel::AdvGlowButtonEmailStopClick);
    connect(close_, &QPushButton::clicked, this, &EmailPanel::AdvGlowButtonEmailCancelClick);
    buttons->addWidget(send_);
    buttons->addWidget(stop_);
    buttons->addStretch();
    buttons->addWidget(close_);
    v->addLayout(buttons);

    connect(transfer_, &BackgroundTransfer::status, this,
            [this](const QString& line) { status_->setText(qs(shell::kStatusPrefix) + line); });
    connect(transfer_, &BackgroundTransfer::finished, this, &EmailPanel::transferEnded);
}

// True exactly while the transfer runs; Send, Close and the list handler all check it.
bool EmailPanel::sending() const { return transfer_->running(); }

MailFileKind EmailPanel::kind() const {
    // checkedId() is -1 with no button checked, which also counts as a user file.
    return fileType_->checkedId() == 1 ? MailFileKind::Exchange : MailFileKind::User;
}

void EmailPanel::prepare() {
    // setChecked emits no idClicked, so the file list is refilled explicitly at the end. The three
    // boxes keep their text from the settings.
    fileType_->button(0)->setChecked(true);
    message_->clear();
    sendingText_->hide();
    status_->hide();
    status_->clear();
    fillFileList();
}

void EmailPanel::focusFirstEmptyBox() {
    for (QLineEdit* box : {server_, to_, from_}) {
        // A box holding only blanks counts as empty.
        if (box->text().trimmed().isEmpty()) {
            box->setFocus();
            return;
        }
    }
    message_->setFocus();
}

void EmailPanel::fillFileList() {
    const MailFileKind k = kind();
    const auto files = shell::listMailFiles(mail_.userFileLocation(), k);
    fileListCaption_->setText(qs(shell::fileListCaption(k)));
    {
        // Clearing and refilling the list would otherwise call ComboBoxFileListChange once per
        // change.
        QSignalBlocker block(fileList_);
        fileList_->clear();
        for (const auto& f : files) fileList_->addItem(qs(f));
        // Index -1 leaves nothing chosen, so Send stays off until a file is picked, unless a named
        // user's file is preselected below.
        fileList_->setCurrentIndex(-1);
        // A named user's own file is the likely one to send.
        if (const std::string user = mail_.namedUser(); k == MailFileKind::User && !user.empty())
            fileList_->setCurrentIndex(users::indexOfUser(files, user));
    }
    noFiles_->setText(qs(shell::noFilesLabel(k, mail_.userFileLocation())));
    // The alert shows only for an empty list, with a text that names the kind and the location.
    noFiles_->setVisible(files.empty());
    send_->setEnabled(fileList_->currentIndex() >= 0);
}

// The index is not needed: fillFileList reads the kind from the button group.
void EmailPanel::RadioGroupFileTypeClick(int) { fillFileList(); }

// Send is only re-enabled with a file chosen and no transfer running.
void EmailPanel::ComboBoxFileListChange(int index) { send_->setEnabled(index >= 0 && !sending()); }

// Takes a snapshot of the form; the texts are taken as typed, without trimming.
shell::MailRequest EmailPanel::request() const {
    shell::MailRequest r;
    r.kind = kind();
    r.location = mail_.userFileLocation();
    r.entry = fileList_->currentText().toStdString();
    r.server = server_->text().toStdString();
    r.recipient = to_->text().toStdString();
    r.sender = from_->text().toStdString();
    r.message = message_->toPlainText().toStdString();
    return r;
}

void EmailPanel::AdvGlowButtonEmailAcceptClick() {
    // Repeats Send's enabled rule, so a call that bypasses the button cannot start a second
    // transfer.
    if (fileList_->currentIndex() < 0 || sending()) return;
    const shell::MailRequest r = request();
    BoxMessages messages(console_);
    // checkMailRequest reports through messages and names a bad field, which gets the focus; the
    // send stops there.
    switch (shell::checkMailRequest(r, messages)) {
    case shell::MailField::Server: server_->setFocus(); return;
    case shell::MailField::Recipient: to_->setFocus(); return;
    case shell::MailField::Sender: from_->setFocus(); return;
    case shell::MailField::None: break;
    }
    // Declining the confirmation leaves the form unchanged and nothing is sent.
    if (!messages.ask(shell::mailConfirmation(r))) return;
    // sent_ keeps the request for the success text in transferEnded.
    sent_ = r;
    status_->clear();
    sendingText_->show();
    status_->show();
    setSending(true);
    // r is captured by value, so the work runs on its own copy and does not read the widgets.
    transfer_->start([r](const shell::TransferControl& control, std::string& error) {
        return shell::sendMail(r, control, error);
    });
}

// This only asks the transfer to stop; the panel unlocks when finished reaches transferEnded.
void EmailPanel::AdvGlowButtonEmailStopClick() { transfer_->cancel(); }

void EmailPanel::AdvGlowButtonEmailCancelClick() {
    // Closing during a send is ignored; setSending also disables the button then.
    if (sending()) return;
    emit closeRequested();
}

void EmailPanel::setSending(bool on) {
    // Form, Send and Close are locked together; Send comes back afterwards only if a file is
    // chosen.
    form_->setEnabled(!on);
    send_->setEnabled(!on && fileList_->currentIndex() >= 0);
    close_->setEnabled(!on);
    stop_->setVisible(on);
    stop_->setEnabled(on);
}

void EmailPanel::transferEnded(shell::TransferResult result, const QString& error) {
    // Done hides the status, reports success and closes the panel. Failed shows the error and
    // keeps the last status line visible. Cancelled leaves the last status line for the user to
    // read.
    setSending(false);
    sendingText_->hide();
    BoxMessages messages(console_);
    switch (result) {
    case shell::TransferResult::Done:
        status_->hide();
        messages.inform(shell::mailSentText(sent_));
        emit closeRequested();
        break;
    case shell::TransferResult::Failed:
        messages.error(shell::mailFailedText(error.toStdString()));
        break;
    case shell::TransferResult::Cancelled: break;
    }
}

} // namespace kestrova::gui
