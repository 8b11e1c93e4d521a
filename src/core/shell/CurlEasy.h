#pragma once
// One libcurl transfer handle with what every transfer of the program sets: no signals (it runs
// off the screen thread), the caller's cancel, and the engine's error text. Only the transfer
// sources include this.

#include "shell/Transfer.h"

#include <curl/curl.h>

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
    // Runs the transfer; `error` gets the engine's reason when it fails.
    TransferResult perform(std::string& error);

    // Called with the bytes sent and to send, as the transfer goes.
    std::function<void(curl_off_t sent, curl_off_t total)> onProgress;

private:
    static int progress(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow);
    CURL* curl_ = nullptr;
    const TransferControl& control_;
    char error_[CURL_ERROR_SIZE] = {};
};

} // namespace kestrova::shell
