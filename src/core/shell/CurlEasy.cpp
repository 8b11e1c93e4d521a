#include "shell/CurlEasy.h"

#include <mutex>

namespace kestrova::shell {

CurlEasy::CurlEasy(const TransferControl& control) : control_(control) {
    // The engine's global set-up is not thread-safe: once, whichever thread comes first.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl_ = curl_easy_init();
    if (!curl_) return;
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, error_);
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &CurlEasy::progress);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, this);
}

CurlEasy::~CurlEasy() {
    if (curl_) curl_easy_cleanup(curl_);
}

int CurlEasy::progress(void* self, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow) {
    auto* me = static_cast<CurlEasy*>(self);
    if (me->control_.cancelled()) return 1;  // the engine stops with "aborted by callback"
    if (me->onProgress) me->onProgress(ulnow, ultotal);
    return 0;
}

TransferResult CurlEasy::perform(std::string& error) {
    if (!curl_) {
        error = "the network library could not be started";
        return TransferResult::Failed;
    }
    error_[0] = '\0';
    const CURLcode code = curl_easy_perform(curl_);
    if (code == CURLE_OK) return TransferResult::Done;
    if (code == CURLE_ABORTED_BY_CALLBACK || control_.cancelled()) return TransferResult::Cancelled;
    error = error_[0] ? error_ : curl_easy_strerror(code);
    return TransferResult::Failed;
}

} // namespace kestrova::shell
