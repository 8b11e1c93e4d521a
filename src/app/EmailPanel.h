#pragma once
// The console's e-mail panel: one user file or exchange file of the user-file location sent
// as an attachment through the user's outgoing mail server. The server and both addresses are
// kept in their settings files as soon as the user leaves their box. The message goes out on
// a thread of its own; the panel shows each step as a status line and can cancel it.

#include "session/EmailService.h"
#include "shell/Mail.h"

#include <QFrame>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kestrova::gui {

class BackgroundTransfer;

class EmailPanel : public QFrame {
    Q_OBJECT
public:
    EmailPanel(session::EmailService mail, QWidget* console);

    // Opening: user files listed, the message empty, no status.
    void prepare();
    // The first empty box of server, recipient and sender, else the message, gets the focus.
    void focusFirstEmptyBox();
    bool sending() const;

    void RadioGroupFileTypeClick(int index);
    void ComboBoxFileListChange(int index);
    void AdvGlowButtonEmailAcceptClick();
    void AdvGlowButtonEmailStopClick();
    void AdvGlowButtonEmailCancelClick();

signals:
    // "Close Email", or the message was sent: the console takes the panel away.
    void closeRequested();

private:
    void fillFileList();
    shell::MailFileKind kind() const;
    shell::MailRequest request() const;
    void setSending(bool on);
    void transferEnded(shell::TransferResult result, const QString& error);

    session::EmailService mail_;
    QWidget* console_;
    BackgroundTransfer* transfer_ = nullptr;
    shell::MailRequest sent_;

    QButtonGroup* fileType_ = nullptr;
    QLabel* fileListCaption_ = nullptr;
    QComboBox* fileList_ = nullptr;
    QLabel* noFiles_ = nullptr;
    QLineEdit* server_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* from_ = nullptr;
    QPlainTextEdit* message_ = nullptr;
    QLabel* sendingText_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* send_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* close_ = nullptr;
    QWidget* form_ = nullptr;
};

} // namespace kestrova::gui
