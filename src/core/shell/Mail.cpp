/*
 * Builds and sends the e-mail that carries one user or exchange file. It checks the panel's boxes,
 * then composes a multipart MIME message: a base64 text part made from the user's message and the
 * recipient note, and the file as a base64 attachment. sendMail reads the file and builds the
 * whole message in memory once. It then hands the message to libcurl's SMTP engine through a read
 * callback, while a debug callback turns the engine's commands and the server's replies into
 * status lines. The same callback records what the server offered, which decides whether a second,
 * unencrypted connection may be tried.
 */
#include "shell/Mail.h"

#include "base/FileNames.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "shell/CurlEasy.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

namespace kestrova::shell {

namespace fs = std::filesystem;

const char* const kRecipientNote =
    "==================================================\n"
    "RECIPIENT PLEASE NOTE:\n"
    "==================================================\n"
    "The attached file was sent to you from Kestrova, the nutrition and fitness\n"
    "organizer. Save the attachment, under the name it has, into the folder that\n"
    "holds your Kestrova user files (unless you chose another folder, this is the\n"
    "folder Kestrova/Users in your home folder).\n"
    "\n"
    "A USER FILE (name ending in .kvu) holds one person's profile and records.\n"
    "Start Kestrova, press \"Log In\" and choose the user from the list on the\n"
    "log-in page.\n"
    "\n"
    "AN EXCHANGE FILE (name ending in .kxf) holds items to share. Log in as\n"
    "yourself and import them: food items, recipes and daily meal plans from the\n"
    "nutrition screen (\"My Nutrition\"), exercise programs from the exercise\n"
    "screen (\"My Exercise\").\n";

// User files end in .kvu; every other kind gets .kxf.
const char* mailFileExtension(MailFileKind kind) { return kind == MailFileKind::User ? ".kvu" : ".kxf"; }

std::vector<std::string> listMailFiles(const fs::path& location, MailFileKind kind) {
    // The extension is passed with its dot, as mailFileExtension returns it.
    return base::namesWithExtension(location, mailFileExtension(kind));
}

std::string noFilesLabel(MailFileKind kind, const fs::path& location) {
    return std::string(kind == MailFileKind::User ? "No user files found in \n" : "No exchange files found in \n") +
           location.string();
}

const char* fileListCaption(MailFileKind kind) {
    return kind == MailFileKind::User ? "Select User File to Email:" : "Select Exchange File to Email:";
}

const char* mailKindWord(MailFileKind kind) { return kind == MailFileKind::User ? "user" : "exchange"; }
const char* mailSubject(MailFileKind kind) {
    return kind == MailFileKind::User ? "Kestrova User File" : "Kestrova Exchange File";
}

namespace {

// Used on every box before it reaches a header or an SMTP command, where a CR or LF would end the
// line early.
bool holdsControlCharacter(std::string_view text) {
    // Bytes below 0x20 and DEL; C1 controls are two-byte sequences starting with 0xC2.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) return true;
        // In UTF-8, U+0080 to U+009F are encoded as 0xC2 followed by 0x80 to 0x9F. A lone 0xC2 at
        // the end of the text is not counted.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

// A box passes only if it has something besides white space and holds no control character
// anywhere, including in its leading or trailing white space.
bool usableBox(std::string_view text) { return !base::trimmed(text).empty() && !holdsControlCharacter(text); }

bool isHostName(std::string_view host) {
    // The 253-character bound is the longest DNS name. A leading dot or dash cannot start a name.
    // Dotted IPv4 addresses pass too, since digits and dots are allowed.
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-') return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

bool isIpv6Literal(std::string_view inner) {
    return !inner.empty() && inner.find(':') != std::string_view::npos &&
           std::all_of(inner.begin(), inner.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
}

// CR LF line ends, whatever the text had.
std::string crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 40);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR LF, a lone CR and a lone LF each become one CR LF. For example, "a\r\nb\rc\n" becomes
        // "a\r\nb\r\nc\r\n". The LF of a pair is skipped so that the pair is not doubled.
        if (text[i] == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

// A file name in a MIME parameter: quoted when plain ASCII, else in the UTF-8 form with escapes.
std::string fileNameParameter(const std::string& name) {
    // Space counts as plain, so "My Diary.kvu" stays quoted. A quote or backslash forces the
    // escaped form, so a"b.kvu becomes filename*=UTF-8''a%22b.kvu.
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F && c != '"' && c != '\\';
    });
    if (plain) return "filename=\"" + name + "\"";
    static const char* hex = "0123456789ABCDEF";
    std::string out = "filename*=UTF-8''";
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Every other byte is escaped, including each byte of a multi-byte UTF-8 character, which
        // keeps the parameter 7-bit.
        if (std::isalnum(u) || c == '.' || c == '-' || c == '_') {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

std::string boundaryTag() {
    // One engine per thread, seeded once from random_device. Each call draws one 64-bit value,
    // printed as 16 hex digits.
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(engine()));
    // "=_" never occurs in base64 lines, so the boundary cannot appear inside a part.
    return std::string("=_Kestrova_") + text;
}

// "Mon, 05 Sep 2011 14:03:00 +0200", in English whatever the locale.
std::string mailDate() {
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so 7200 gives 120 minutes, printed "+0200". An offset
    // of -16200 gives -270 minutes, printed "-0430": the sign goes first and labs splits the
    // minutes into hours and minutes.
    const long offset = local.tm_gmtoff / 60;
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", days[local.tm_wday],
                  local.tm_mday, months[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec, offset < 0 ? '-' : '+', std::labs(offset) / 60, std::labs(offset) % 60);
    return text;
}

} // namespace

MailField checkMailRequest(const MailRequest& request, base::Messages& messages) {
    // Decides which of the two warnings a refused box gets: empty after trimming gives "missing",
    // anything else gives "invalid".
    const auto empty = [](std::string_view box) { return base::trimmed(box).empty(); };
    // A server box must also parse as host with an optional port. Any other text is invalid, not
    // missing.
    if (!usableBox(request.server) || !parseSmtpServer(request.server)) {
        messages.warn(empty(request.server) ? kServerMissing : kServerInvalid);
        return MailField::Server;
    }
    // The checks stop at the first bad box, so only one warning is given and the panel focuses
    // that box.
    if (!usableBox(request.recipient)) {
        messages.warn(empty(request.recipient) ? kRecipientMissing : kRecipientInvalid);
        return MailField::Recipient;
    }
    // Addresses are only checked for content and control characters; their form is not checked
    // here.
    if (!usableBox(request.sender)) {
        messages.warn(empty(request.sender) ? kSenderMissing : kSenderInvalid);
        return MailField::Sender;
    }
    return MailField::None;
}

std::optional<SmtpServer> parseSmtpServer(std::string_view text) {
    const std::string t = base::trimmed(text);
    SmtpServer server;
    std::string_view rest;
    // A bracketed IPv6 host keeps its brackets in server.host, so the URL built from it later
    // stays valid with a port after it.
    if (!t.empty() && t.front() == '[') {
        const std::size_t close = t.find(']');
        if (close == std::string::npos || !isIpv6Literal(std::string_view(t).substr(1, close - 1))) return std::nullopt;
        server.host = t.substr(0, close + 1);
        rest = std::string_view(t).substr(close + 1);
    } else {
        // Without brackets the first colon splits host from port, so "host:587" gives host "host"
        // and rest ":587". A bare IPv6 address fails here, because its later colons make the port
        // part non-numeric.
        const std::size_t colon = t.find(':');
        server.host = t.substr(0, colon);
        if (!isHostName(server.host)) return std::nullopt;
        if (colon != std::string::npos) rest = std::string_view(t).substr(colon);
    }
    if (!rest.empty()) {
        // The rest must be a colon and 1 to 5 characters. That bound also keeps the int from
        // overflowing before the range check.
        if (rest.front() != ':' || rest.size() < 2 || rest.size() > 6) return std::nullopt;
        int port = 0;
        for (char c : rest.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            port = port * 10 + (c - '0');
        }
        // A port of 0, such as from ":0" or ":00000", is refused just like 65536 and above. When
        // no port is given, SmtpServer's default of 25 remains.
        if (port < 1 || port > 65535) return std::nullopt;
        server.port = port;
    }
    return server;
}

// The file name is shown upper-cased and without its extension. The recipient is shown untrimmed,
// as typed.
std::string mailConfirmation(const MailRequest& request) {
    std::string text = std::string("The ") + mailKindWord(request.kind) + " file " + base::upper(request.entry) +
                       "\n" + "will be emailed to " + request.recipient + "." + "\n\n" + "PLEASE NOTE: " + "\n";
    for (const char* line : {"Kestrova does not verify that the destination email address",
                             "you specified is valid or in existence, and will spend the time",
                             "to send the message, regardless. If this user file contains a lot",
                             "of data, sending can take several minutes, depending on your ",
                             "connection speed and current Internet traffic. Please make sure",
                             "that the destination email address displayed above is correct",
                             "to avoid wasting your valuable time."})
        text += std::string(line) + "\n";
    return text + "\n" + "Do you wish to continue sending?";
}

std::string mailSentText(const MailRequest& request) {
    return std::string(mailSubject(request.kind)) + " " + base::upper(request.entry) + "\n" + "emailed to " +
           request.recipient;
}

std::string mailFailedText(const std::string& reason) {
    // With no reason, only the general advice is shown.
    return reason.empty() ? std::string(kSendFailed) : std::string(kSendFailed) + "\n\n" + reason;
}

std::string mailBody(const MailRequest& request) {
    // The attachment is named here in upper case, while the MIME header keeps the file name's own
    // case.
    return request.message + "\n\n" + "Attached " + mailSubject(request.kind) + ": " + "\n" +
           base::upper(request.fileName()) + "\n\n" + kRecipientNote;
}

std::string base64Lines(std::string_view bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The estimate allows for 4 characters per 3 bytes plus 2 for each 76-character line, with a
    // little spare, so the string is not reallocated while encoding.
    out.reserve((bytes.size() + 2) / 3 * 4 * 78 / 76 + 4);
    int column = 0;
    // Every character goes through here, so a CR LF follows each 76th character however the groups
    // fall.
    auto put = [&](char c) {
        out += c;
        if (++column == 76) {
            out += "\r\n";
            column = 0;
        }
    };
    std::size_t i = 0;
    // Encodes whole 3-byte groups as four 6-bit indexes. The casts keep bytes above 0x7F from
    // sign-extending.
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        put(alphabet[v >> 18]);
        put(alphabet[(v >> 12) & 63]);
        put(alphabet[(v >> 6) & 63]);
        put(alphabet[v & 63]);
    }
    // A tail of 1 or 2 bytes is zero-padded into a group and ends with "==" or "=" respectively.
    // For example, 4 input bytes give one full group plus "XY==", 8 characters in all.
    if (const std::size_t left = bytes.size() - i; left > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (left == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        put(alphabet[v >> 18]);
        put(alphabet[(v >> 12) & 63]);
        put(left == 2 ? alphabet[(v >> 6) & 63] : '=');
        put('=');
    }
    // Closes a partial last line. 57 bytes fill exactly 76 characters, whose CR LF put already
    // wrote. Empty input gives an empty string.
    if (column > 0) out += "\r\n";
    return out;
}

std::string mimeMessage(const MailRequest& request, std::string_view attachmentBytes, const std::string& date) {
    // A fresh boundary for each message. Because both parts are base64, the boundary text cannot
    // occur inside them.
    const std::string boundary = boundaryTag();
    const std::string fileName = request.fileName();
    std::string m;
    // From and To are trimmed here as in the SMTP envelope, so the headers and the envelope name
    // the same addresses.
    m += "Date: " + date + "\r\n";
    m += "From: " + base::trimmed(request.sender) + "\r\n";
    m += "To: " + base::trimmed(request.recipient) + "\r\n";
    m += std::string("Subject: ") + mailSubject(request.kind) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
    // The empty line ends the headers. The line after it is a preamble that MIME readers skip.
    m += "\r\n";
    m += "This is a message in MIME format.\r\n";
    // Each delimiter is preceded by CR LF. base64Lines already ends its output with CR LF, so an
    // empty line falls before each boundary.
    m += "\r\n--" + boundary + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    // The body is converted to CR LF before encoding, so the decoded text has mail line ends
    // whatever the user's text used.
    m += base64Lines(crlf(mailBody(request)));
    m += "\r\n--" + boundary + "\r\n";
    m += "Content-Type: application/octet-stream\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "Content-Disposition: attachment; " + fileNameParameter(fileName) + "\r\n\r\n";
    m += base64Lines(attachmentBytes);
    // The closing delimiter carries the trailing "--" that ends the multipart body.
    m += "\r\n--" + boundary + "--\r\n";
    return m;
}

namespace {

// The whole message and how much of it libcurl has taken. sent must go back to 0 before the same
// Upload is read again.
struct Upload {
    std::string data;
    std::size_t sent = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    // Gives as much as libcurl's buffer holds. Once everything has been sent it returns 0, which
    // libcurl takes as the end of the upload.
    const std::size_t n = std::min(size * count, up->data.size() - up->sent);
    std::memcpy(buffer, up->data.data() + up->sent, n);
    up->sent += n;
    return n;
}

// The engine's conversation as status lines a user can follow, and what the server said that
// decides how the message may go.
struct Conversation {
    const TransferControl* control = nullptr;
    std::string host;
    bool greeted = false;       // it greeted (220)
    bool offersTls = false;     // and listed STARTTLS in its answer to EHLO
    bool ehloRefused = false;   // or knew no EHLO, so no STARTTLS either
    std::string command;        // the last command sent
    bool mailStarted = false;   // MAIL FROM went out
    std::string refusal;        // its last 4xx or 5xx reply
};

// Called by libcurl only because CURLOPT_VERBOSE is set. It sees three kinds of data:
// informational text, the commands sent (HEADER_OUT) and the server's reply lines (HEADER_IN).
int debugLine(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    auto* c = static_cast<Conversation*>(user);
    const std::string line = base::trimmed(std::string_view(data, size));
    auto starts = [&](const char* prefix) { return line.rfind(prefix, 0) == 0; };
    switch (type) {
    case CURLINFO_TEXT:
        if (starts("Connected to")) c->control->report("Connected to " + c->host + ".");
        break;
    case CURLINFO_HEADER_OUT:
        // The command word is upper-cased, for example "EHLO" from "EHLO host". An empty command
        // therefore means nothing has been sent yet on this connection.
        c->command = base::upper(line.substr(0, line.find(' ')));
        if (starts("STARTTLS")) c->control->report("Asking the server for an encrypted connection...");
        else if (starts("MAIL FROM")) {
            c->mailStarted = true;
            c->control->report("Sending the sender's address...");
        }
        else if (starts("RCPT TO")) c->control->report("Sending the recipient's address...");
        else if (starts("DATA")) c->control->report("Sending the message...");
        else if (starts("QUIT")) c->control->report("Disconnecting...");
        break;
    case CURLINFO_HEADER_IN:
        // A 220 received before any command is the server's greeting.
        if (c->command.empty() && starts("220")) c->greeted = true;
        // Each extension line of a multi-line EHLO reply is "250-NAME" or, for the last one, "250
        // NAME". Only a line whose whole text after the code is STARTTLS counts.
        if (c->command == "EHLO" && (starts("250-") || starts("250 ")) &&
            base::upper(base::trimmed(line.substr(4))) == "STARTTLS")
            c->offersTls = true;
        // A refusal names its reason.
        if (!line.empty() && (line[0] == '4' || line[0] == '5')) {
            if (c->command == "EHLO") c->ehloRefused = true;
            c->refusal = line;
            c->control->report("Server: " + line);
        }
        break;
    default: break;
    }
    // Any other return value would be outside what libcurl expects from a debug callback; 0 lets
    // the transfer go on.
    return 0;
}

} // namespace

namespace {
// One connection that sends the message: encrypted (STARTTLS required) or plain.
TransferResult sendOnce(const SmtpServer& server, const MailRequest& request, Upload& upload,
                        Conversation& conversation, bool tls, std::string& error);
} // namespace

TransferResult sendMail(const MailRequest& request, const TransferControl& control, std::string& error) {
    // Checked again here: nothing reaches the server from a request the panel would refuse.
    const auto server = parseSmtpServer(request.server);
    // The server's text is checked for control characters on its own here, since parseSmtpServer
    // trims it and only checks the trimmed text.
    if (!server || holdsControlCharacter(request.server) || !usableBox(request.recipient) ||
        !usableBox(request.sender)) {
        error = "the server or an address is not valid";
        return TransferResult::Failed;
    }
    Upload upload;
    {
        std::ifstream in(request.attachment(), std::ios::binary);
        // The whole file is read into memory, and the read happens before the checks below. Any of
        // the three failures gives the same "cannot be read" error.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::error_code ec;
        if (!fs::is_regular_file(request.attachment(), ec) || !in.is_open() || in.bad()) {
            error = "the file " + request.attachment().string() + " cannot be read";
            return TransferResult::Failed;
        }
        // The message, with its Date header, is built once. A second connection sends the same
        // bytes.
        upload.data = mimeMessage(request, bytes, mailDate());
    }
    // Checked before any connection is opened, so a cancel during the file read costs no network
    // work.
    if (control.cancelled()) return TransferResult::Cancelled;

    // The file goes encrypted whenever the server offers it: a refused or failed STARTTLS ends
    // the send. Only a server that offers no STARTTLS gets it in plain text, on a second
    // connection.
    Conversation conversation;
    conversation.control = &control;
    conversation.host = server->host;
    TransferResult result = sendOnce(*server, request, upload, conversation, true, error);
    // A retry without encryption happens only when every condition holds. The server must have
    // greeted and must not have listed STARTTLS. No MAIL FROM may have gone out, so no message was
    // half-accepted. Either no 4xx or 5xx reply came, or the refusal was of EHLO itself. A refused
    // STARTTLS, or a failure after STARTTLS was offered, therefore ends the send.
    if (result == TransferResult::Failed && conversation.greeted && !conversation.offersTls &&
        !conversation.mailStarted && (conversation.refusal.empty() || conversation.ehloRefused)) {
        control.report("The server offers no encryption: the message goes unencrypted.");
        // The read position must restart, or readUpload would signal the end at once.
        upload.sent = 0;
        error.clear();
        conversation.refusal.clear();
        // Clearing the command lets debugLine recognise the new connection's 220 greeting.
        // Clearing the refusal keeps the first connection's reply from being reported as the
        // reason the second one failed.
        conversation.command.clear();
        result = sendOnce(*server, request, upload, conversation, false, error);
    }
    // The server's own words say more than the engine's ("RCPT failed: 550").
    if (result == TransferResult::Failed && !conversation.refusal.empty())
        error = "The server replied: " + conversation.refusal;
    switch (result) {
    case TransferResult::Done: control.report("Message sent; disconnected."); break;
    case TransferResult::Cancelled: control.report("Sending cancelled."); break;
    case TransferResult::Failed: control.report("Not sent: " + error); break;
    }
    return result;
}

namespace {

TransferResult sendOnce(const SmtpServer& server, const MailRequest& request, Upload& upload,
                        Conversation& conversation, bool tls, std::string& error) {
    // One CurlEasy per connection. The recipient list and the strings handed to libcurl below are
    // locals that live until perform returns.
    const TransferControl& control = *conversation.control;
    CurlEasy curl(control);
    const std::string url = "smtp://" + server.host + ":" + std::to_string(server.port);
    const std::string from = "<" + base::trimmed(request.sender) + ">";
    const std::string to = "<" + base::trimmed(request.recipient) + ">";
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(curl_slist_append(nullptr, to.c_str()),
                                                                         &curl_slist_free_all);
    if (curl.valid()) {
        CURL* h = curl.get();
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp");
        // CURLUSESSL_ALL makes libcurl demand STARTTLS and fail if it cannot be done.
        // CURLUSESSL_NONE never asks for it.
        curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(tls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
        // The connection has its own short bound; the greeting (and the encryption asked for
        // after it) may take longer on a busy server.
        curl.limitConnection(kSmtpConnectTimeoutMs);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, kSmtpGreetingTimeoutMs);
        // A server that stops answering is given up after a minute.
        curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
        // A transfer that stays below 1 byte per second for 60 seconds is aborted.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.c_str());
        // A one-element list: the message goes to the single trimmed recipient.
        curl_easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get());
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, &readUpload);
        curl_easy_setopt(h, CURLOPT_READDATA, &upload);
        // Telling libcurl the size up front lets it report a total to the progress callback.
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload.data.size()));
        // Without VERBOSE, libcurl would not call debugLine, and neither the status lines nor the
        // flags that decide the retry would be recorded.
        curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, &debugLine);
        curl_easy_setopt(h, CURLOPT_DEBUGDATA, &conversation);
    }
    int lastPercent = -1;
    curl.onProgress = [&](curl_off_t sent, curl_off_t total) {
        // No line is shown until both counts are positive, which also avoids dividing by zero.
        if (total <= 0 || sent <= 0) return;
        const int percent = static_cast<int>(sent * 100 / total);
        // A line is shown only when the tens digit changes. Because -1/10 is 0 in C++, nothing is
        // shown for 0 to 9 %. The first line comes at 10 %, then at 20 % and so on, and 15 % is
        // skipped.
        if (percent / 10 == lastPercent / 10) return;
        lastPercent = percent;
        control.report("Sending the message: " + std::to_string(percent) + " % of " +
                       base::fixed(static_cast<double>(total) / 1024.0, 0) + " KB");
    };
    control.report("Connecting to " + server.host + ":" + std::to_string(server.port) + "...");
    return curl.perform(error);
}

} // namespace

} // namespace kestrova::shell
