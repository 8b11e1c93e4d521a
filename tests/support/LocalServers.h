/*
 * LocalServer binds a loopback socket to a port the system picks. Once a derived server's own
 * members are built, startServing starts a thread that accepts one connection at a time, hands it
 * to the virtual serve, then closes it and empties the read buffer. serve reads with readLine and
 * readBytes and answers with send, all on conn_. stopServing raises stop_, and because every poll
 * waits at most 50 ms, the loops see the flag and return before the thread is joined.
 * LocalSmtpServer and LocalHttpServer answer according to their script or reply and record what
 * came in, while decodeBase64, mimeHeader and mimeParts let tests read the mail the program sent.
 */
#pragma once
// Small SMTP and HTTP servers on 127.0.0.1 for the e-mail and update check tests: each listens
// on a port of its own, answers as its script says and records what it received. One
// connection at a time, on a thread of the server's own.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kestrova::test {

// A listening socket on 127.0.0.1 and a thread that serves its connections until the end.
class LocalServer {
public:
    // Copies are refused because the thread holds this and the object owns its sockets.
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    // When a derived destructor has already stopped serving, this call finds no joinable thread
    // and listen_ set to -1, so it does nothing more.
    virtual ~LocalServer() { stopServing(); }

    int port() const { return port_; }
    int connections() const { return connections_.load(); }

protected:
    // sin_port stays 0 from the zeroing, so bind takes any free port, and getsockname then reads
    // back which port that was. A failed bind or listen throws before any thread exists.
    LocalServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 4) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    // Derived servers call this at the end of their constructor.
    void startServing() {
        // The thread captures this. poll waits at most 50 ms, so stop_ is checked at least that
        // often even when no client arrives.
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd p{listen_, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0) continue;
                const int fd = ::accept(listen_, nullptr, nullptr);
                if (fd < 0) continue;
                // The count goes up before serve runs, so connections() includes clients that were
                // dropped at once.
                ++connections_;
                conn_ = fd;
                serve();
                ::close(fd);
                conn_ = -1;
                // Bytes left over from one client must not be read by the next one.
                buffer_.clear();
            }
        });
    }
    // Derived servers call this first in their destructor.
    void stopServing() {
        // The flag must be set before the join, or the accept loop and fill would never return.
        // listen_ is closed only after the join, once the thread no longer polls it.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listen_ >= 0) ::close(listen_);
        listen_ = -1;
    }

    // Runs on the server thread with conn_ already set. The connection is closed when it returns.
    virtual void serve() = 0;

    // One line without its CR LF; false when the client has gone (or the server stops).
    bool readLine(std::string& line) {
        for (;;) {
            // Only CR LF ends a line. With "EHLO a\r\nMAIL" buffered, line becomes "EHLO a" and
            // "MAIL" stays buffered.
            const std::size_t end = buffer_.find("\r\n");
            if (end != std::string::npos) {
                line = buffer_.substr(0, end);
                buffer_.erase(0, end + 2);
                return true;
            }
            if (!fill()) return false;
        }
    }
    // Exactly n bytes.
    bool readBytes(std::size_t n, std::string& out) {
        // When n is 0 nothing is read, and out becomes empty.
        while (buffer_.size() < n)
            if (!fill()) return false;
        out = buffer_.substr(0, n);
        buffer_.erase(0, n);
        return true;
    }
    void send(const std::string& text) {
        std::size_t done = 0;
        while (done < text.size()) {
            // MSG_NOSIGNAL makes a client that has gone give an error instead of SIGPIPE. Partial
            // sends are continued, and on error the rest is dropped without a word.
            const ssize_t n = ::send(conn_, text.data() + done, text.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
    // Holds the connection open without answering until the client gives up or the server stops.
    void stayQuiet() {
        // Whatever arrives is appended to buffer_, which is emptied after serve.
        while (fill()) {
        }
    }
    bool stopping() const { return stop_; }

private:
    // Appends at most one recv chunk. It gives false when stopping, on a poll error, or when recv
    // returns 0 (the peer closed) or less.
    bool fill() {
        char chunk[4096];
        while (!stop_) {
            pollfd p{conn_, POLLIN, 0};
            const int r = ::poll(&p, 1, 50);
            if (r < 0) return false;
            if (r == 0) continue;
            const ssize_t n = ::recv(conn_, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            buffer_.append(chunk, static_cast<std::size_t>(n));
            return true;
        }
        return false;
    }

    int listen_ = -1;
    int conn_ = -1;
    int port_ = 0;
    std::string buffer_;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens.
inline int closedPort() {
    // The socket is bound to an ephemeral port but never listens, and it is closed before the port
    // number is returned.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// How the SMTP server behaves.
struct SmtpScript {
    bool offerStartTls = false;   // advertised, then refused with 454 (no TLS here)
    bool rejectRecipient = false; // RCPT TO answered 550
    bool silent = false;          // accepts the connection and never answers
    int greetingDelayMs = 0;      // a busy server: its greeting comes late
    bool quietAfterData = false;  // takes the message and never answers its end
};

class LocalSmtpServer : public LocalServer {
public:
    using Script = SmtpScript;
    // What one client did: its commands in order and the message it sent after DATA.
    struct Session {
        std::vector<std::string> commands;
        std::string message;
        bool delivered = false;  // the message was accepted (250 after DATA)
    };

    // startServing comes last, so serve cannot run before script_ is set.
    explicit LocalSmtpServer(Script script = {}) : script_(script) { startServing(); }
    ~LocalSmtpServer() override { stopServing(); }

    std::string server() const { return "127.0.0.1:" + std::to_string(port()); }
    std::vector<Session> sessions() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return sessions_;
    }
    // A whole message came in (the end of its data) on some connection.
    bool messageReceived() const { return messageReceived_; }
    // Waits until the client has left: curl says goodbye after perform() returns.
    std::vector<Session> sessionsWhenDone() const {
        // Waits at most 100 × 20 ms = 2 s, then returns whatever has been recorded.
        for (int i = 0; i < 100 && open_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return sessions();
    }

protected:
    void serve() override {
        open_ = true;
        Session s;
        // A silent server sends no greeting and records no session.
        if (script_.silent) {
            stayQuiet();
            open_ = false;
            return;
        }
        if (script_.greetingDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(script_.greetingDelayMs));
        send("220 localhost ESMTP test server\r\n");
        std::string line;
        // Every line is recorded as a command, including the ones that get 502.
        while (readLine(line)) {
            s.commands.push_back(line);
            const std::string verb = upperVerb(line);
            if (verb == "EHLO") {
                // Lines with "250-" continue the reply, and the last line uses "250 ", so STARTTLS
                // is listed only when offerStartTls is set.
                send(std::string("250-localhost\r\n") + (script_.offerStartTls ? "250-STARTTLS\r\n" : "") +
                     "250 8BITMIME\r\n");
            } else if (verb == "HELO") {
                send("250 localhost\r\n");
            } else if (verb == "STARTTLS") {
                send("454 4.7.0 TLS not available\r\n");
            } else if (verb == "MAIL") {
                send("250 2.1.0 Ok\r\n");
            } else if (verb == "RCPT") {
                send(script_.rejectRecipient ? "550 5.1.1 <nobody@example.org>: Recipient address rejected\r\n"
                                             : "250 2.1.5 Ok\r\n");
            } else if (verb == "DATA") {
                send("354 End data with <CR><LF>.<CR><LF>\r\n");
                std::string data;
                while (readLine(line) && line != ".") data += (line.rfind("..", 0) == 0 ? line.substr(1) : line) + "\r\n";
                s.message = data;
                // The message is kept, but delivered stays false. The session is still recorded
                // once the client gives up or the server stops.
                if (script_.quietAfterData) {
                    messageReceived_ = true;
                    stayQuiet();
                    break;
                }
                s.delivered = true;
                send("250 2.0.0 Ok: queued\r\n");
            } else if (verb == "QUIT") {
                send("221 2.0.0 Bye\r\n");
                break;
            } else if (verb == "RSET" || verb == "NOOP") {
                send("250 2.0.0 Ok\r\n");
            } else {
                send("502 5.5.2 Error: command not recognized\r\n");
            }
        }
        {
            // Each connection that got a greeting is recorded here, however it ended.
            std::lock_guard<std::mutex> lock(mutex_);
            sessions_.push_back(s);
        }
        // Cleared only after the session is stored, so sessionsWhenDone already finds it.
        open_ = false;
    }

private:
    static std::string upperVerb(const std::string& line) {
        // The verb ends at the first space or colon: "mail FROM:<a>" gives "MAIL".
        std::string v = line.substr(0, line.find_first_of(" :"));
        for (char& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return v;
    }
    Script script_;
    mutable std::mutex mutex_;
    std::vector<Session> sessions_;
    std::atomic<bool> open_{false};
    std::atomic<bool> messageReceived_{false};
};

class LocalHttpServer : public LocalServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool answer = true;  // false: reads the request and never answers
    };
    struct Request {
        std::string method, path, contentType, body;
    };

    explicit LocalHttpServer(Reply reply) : reply_(std::move(reply)) { startServing(); }
    ~LocalHttpServer() override { stopServing(); }

    std::string url(const std::string& path = "/versioncheck/versioncheck.php") const {
        return "http://127.0.0.1:" + std::to_string(port()) + path;
    }
    std::vector<Request> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

protected:
    void serve() override {
        Request r;
        std::string line;
        // A request line "POST /x HTTP/1.1" gives method "POST" and path "/x".
        if (!readLine(line)) return;
        r.method = line.substr(0, line.find(' '));
        const std::size_t p = line.find(' ') + 1;
        r.path = line.substr(p, line.find(' ', p) - p);
        std::size_t length = 0;
        // Headers run up to the empty line. Names are lowercased so their case does not matter,
        // and leading spaces are cut from values.
        while (readLine(line) && !line.empty()) {
            std::string name = line.substr(0, line.find(':'));
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            std::string value = line.substr(line.find(':') + 1);
            value.erase(0, value.find_first_not_of(' '));
            if (name == "content-length") length = std::stoul(value);
            if (name == "content-type") r.contentType = value;
        }
        // The body is exactly Content-Length bytes long, and empty when no length was sent.
        readBytes(length, r.body);
        {
            // The request is recorded before any answer, so requests() shows it even when the
            // server stays quiet.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(r);
        }
        if (!reply_.answer) {
            stayQuiet();
            return;
        }
        // Any status other than 200 gets the reason "Internal Server Error".
        const char* reason = reply_.status == 200 ? "OK" : "Internal Server Error";
        send("HTTP/1.1 " + std::to_string(reply_.status) + " " + reason + "\r\nContent-Type: text/plain\r\n" +
             "Content-Length: " + std::to_string(reply_.body.size()) + "\r\nConnection: close\r\n\r\n" + reply_.body);
    }

private:
    Reply reply_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
};

// Standard base64, line breaks ignored: the test's own reading of what the program encoded.
inline std::string decodeBase64(const std::string& text) {
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (char c : text) {
        int d;
        if (c >= 'A' && c <= 'Z') d = c - 'A';
        else if (c >= 'a' && c <= 'z') d = c - 'a' + 26;
        else if (c >= '0' && c <= '9') d = c - '0' + 52;
        else if (c == '+') d = 62;
        else if (c == '/') d = 63;
        else continue;
        // Each character adds 6 bits, and a byte comes out whenever 8 bits are pending. "TWE="
        // gives 'M' after T and W, then 'a' after E, and '=' is skipped, so the result is "Ma".
        value = (value << 6) | static_cast<unsigned>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return out;
}

// The parts of a multipart MIME message: each part's headers (as one text) and its body.
struct MimePart {
    std::string headers, body;
};
inline std::string mimeHeader(const std::string& headers, const std::string& name) {
    std::size_t from = 0;
    while (from < headers.size()) {
        std::size_t end = headers.find("\r\n", from);
        if (end == std::string::npos) end = headers.size();
        const std::string line = headers.substr(from, end - from);
        // The name must match exactly, case included, and be followed directly by ':'. The first
        // matching line wins, and an empty string means there was none.
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 && line[name.size()] == ':') {
            std::string v = line.substr(name.size() + 1);
            v.erase(0, v.find_first_not_of(' '));
            return v;
        }
        from = end + 2;
    }
    return {};
}
inline std::vector<MimePart> mimeParts(const std::string& message) {
    // Without a blank line, npos makes the whole message count as headers.
    const std::size_t headEnd = message.find("\r\n\r\n");
    const std::string contentType = mimeHeader(message.substr(0, headEnd), "Content-Type");
    const std::size_t b = contentType.find("boundary=\"");
    if (b == std::string::npos) return {};
    // boundary="b" gives the marker "--b".
    const std::string boundary = "--" + contentType.substr(b + 10, contentType.find('"', b + 10) - b - 10);
    std::vector<MimePart> parts;
    std::size_t at = message.find(boundary, headEnd);
    while (at != std::string::npos) {
        const std::size_t start = at + boundary.size();
        // The closing marker "--b--" ends the parts.
        if (message.compare(start, 2, "--") == 0) break;
        const std::size_t next = message.find("\r\n" + boundary, start);
        if (next == std::string::npos) break;
        // start + 2 skips the CR LF after the marker, and the part ends just before the CR LF that
        // comes before the next marker.
        const std::string part = message.substr(start + 2, next - start - 2);
        const std::size_t split = part.find("\r\n\r\n");
        parts.push_back({part.substr(0, split), part.substr(split + 4)});
        // Moves past that CR LF, so at points at the next "--b".
        at = next + 2;
    }
    return parts;
}

} // namespace kestrova::test
