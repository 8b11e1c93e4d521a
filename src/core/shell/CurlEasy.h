#pragma once
// One libcurl transfer handle with what every transfer of the program sets: no signals (it runs
// off the screen thread), the caller's cancel, and the engine's error text. Only the transfer
// sources include this.

#include "shell/Transfer.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <string>

namespace kestrova::shell {

class CurlEasy {
public:
    explicit CurlEasy(const TransferControl& control);
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    CURL* get() const { return curl_; }
    bool valid() const { return curl_ != nullptr; }
    // Bounds the network connection alone (the engine's own connect time-out also covers what a
    // protocol says before the transfer, such as a mail server's greeting, and is then the
    // bound of that).
    void limitConnection(long milliseconds) { connectMs_ = milliseconds; }
    // Runs the transfer; `error` gets the engine's reason when it fails. A cancel ends it at
    // once, even while the engine waits for an answer: its connection is shut.
    TransferResult perform(std::string& error);

    // Called with the bytes sent and to send, as the transfer goes.
    std::function<void(curl_off_t sent, curl_off_t total)> onProgress;

private:
    static int progress(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow);
    static curl_socket_t openSocket(void* self, curlsocktype purpose, struct curl_sockaddr* address);
    static int socketReady(void* self, curl_socket_t socket, curlsocktype purpose);
    static int closeSocket(void* self, curl_socket_t socket);

    CURL* curl_ = nullptr;
    const TransferControl& control_;
    char error_[CURL_ERROR_SIZE] = {};
    long connectMs_ = 0;
    // The connection in use, shut by a cancel.
    std::mutex socketMutex_;
    curl_socket_t socket_ = CURL_SOCKET_BAD;
    bool connectedHere_ = false;
};

} // namespace kestrova::shell
