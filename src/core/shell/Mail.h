#pragma once
// E-mail of one user file or exchange file of the user-file location: the file lists, the
// checks and texts of the e-mail panel, the message (MIME, the file attached in base64) and its
// delivery to the user's outgoing mail server over SMTP.

#include "base/MessageCatalogue.h"
#include "shell/Transfer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }

namespace kestrova::shell {

enum class MailFileKind { User, Exchange };

// ".kvu" / ".kxf"
const char* mailFileExtension(MailFileKind kind);
// The files of the kind in the location, each without its extension, sorted alphabetically.
std::vector<std::string> listMailFiles(const std::filesystem::path& location, MailFileKind kind);
// "No user files found in \n<location>" / "No exchange files found in \n<location>".
std::string noFilesLabel(MailFileKind kind, const std::filesystem::path& location);
// "Select User File to Email:" / "Select Exchange File to Email:"
const char* fileListCaption(MailFileKind kind);

inline constexpr const char* kServerMissing = base::text::kServerMissing.english;
inline constexpr const char* kRecipientMissing = base::text::kRecipientMissing.english;
inline constexpr const char* kSenderMissing = base::text::kSenderMissing.english;
// A box that is not empty but holds what no server name or address can (a line break, another
// control character; a server that is no host name with an optional port).
inline constexpr const char* kServerInvalid = base::text::kServerInvalid.english;
inline constexpr const char* kRecipientInvalid = base::text::kRecipientInvalid.english;
inline constexpr const char* kSenderInvalid = base::text::kSenderInvalid.english;
inline constexpr const char* kSendingText =
    "Sending email with attached user file. This may take several minutes,  please wait...";
inline constexpr const char* kStatusPrefix = "Status: ";
inline constexpr const char* kSendFailed = base::text::kSendFailed.english;

// Ends every message: how the recipient uses the file.
extern const char* const kRecipientNote;

// "user" / "exchange"; "Kestrova User File" / "Kestrova Exchange File".
const char* mailKindWord(MailFileKind kind);
const char* mailSubject(MailFileKind kind);

// What the user asked for on the panel.
struct MailRequest {
    MailFileKind kind = MailFileKind::User;
    std::filesystem::path location;  // the user-file location
    std::string entry;               // the chosen file, without its extension
    std::string server;              // "host" or "host:port"
    std::string recipient;
    std::string sender;
    std::string message;             // the user's own text, "\n" between lines

    std::string fileName() const { return entry + mailFileExtension(kind); }
    std::filesystem::path attachment() const { return location / fileName(); }
};

// The box a refused request points the user to.
enum class MailField { None, Server, Recipient, Sender };

// The checks before anything is sent, in the panel's order: the server, then the recipient,
// then the sender. A box that is empty (after trimming) gives that box's "not specified"
// warning; one that holds a line break or any other control character (it would end a header
// or a mail command early), or a server that is no host name with a port, its "not valid" one.
// A server is a host name or address with an optional ":port". Returns the box to focus, or
// None when the request may be sent.
MailField checkMailRequest(const MailRequest& request, base::Messages& messages);

// The outgoing server of the server box: host and port (25 when none is given). Nothing when
// the text is no host name, IPv4 address or bracketed IPv6 address with an optional port from
// 1 to 65535.
struct SmtpServer {
    std::string host;  // an IPv6 address keeps its brackets
    int port = 25;
};
std::optional<SmtpServer> parseSmtpServer(std::string_view text);

// The Yes/No question before sending.
std::string mailConfirmation(const MailRequest& request);
// The information after success.
std::string mailSentText(const MailRequest& request);
// The error after a failed send: the general advice, then the reason sendMail gave (the
// server's own reply when it refused).
std::string mailFailedText(const std::string& reason);
// The message text: the user's text, the attachment's name and the recipient note.
std::string mailBody(const MailRequest& request);

// The whole message as sent: headers, the body as text and the file attached, both in base64,
// lines ending in CR LF. `date` is the Date header's value.
std::string mimeMessage(const MailRequest& request, std::string_view attachmentBytes, const std::string& date);
// Standard base64 in lines of 76 characters, each ending in CR LF.
std::string base64Lines(std::string_view bytes);

// The outgoing server's connection time-out, and the bound of its greeting after it.
inline constexpr long kSmtpConnectTimeoutMs = 1000;
inline constexpr long kSmtpGreetingTimeoutMs = 30000;

// Reads the file and sends the message to the server, with no log-in: when the server offers
// STARTTLS, only encrypted (a refused or failed STARTTLS ends the send); plain SMTP only with a
// server that offers no STARTTLS. Reports each step through `control`. On failure `error`
// holds the reason: "The server replied: " and its last refusal when it gave one, else the
// engine's text. The request must have passed checkMailRequest().
TransferResult sendMail(const MailRequest& request, const TransferControl& control, std::string& error);

} // namespace kestrova::shell
