#include "shell/CurlEasy.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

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
    curl_easy_setopt(curl_, CURLOPT_OPENSOCKETFUNCTION, &CurlEasy::openSocket);
    curl_easy_setopt(curl_, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(curl_, CURLOPT_SOCKOPTFUNCTION, &CurlEasy::socketReady);
    curl_easy_setopt(curl_, CURLOPT_SOCKOPTDATA, this);
    curl_easy_setopt(curl_, CURLOPT_CLOSESOCKETFUNCTION, &CurlEasy::closeSocket);
    curl_easy_setopt(curl_, CURLOPT_CLOSESOCKETDATA, this);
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

curl_socket_t CurlEasy::openSocket(void* self, curlsocktype, struct curl_sockaddr* address) {
    auto* me = static_cast<CurlEasy*>(self);
    const int fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (fd < 0) return CURL_SOCKET_BAD;
    std::lock_guard<std::mutex> lock(me->socketMutex_);
    me->connectedHere_ = false;
    if (me->connectMs_ > 0) {
        // Connected here within the connection's own bound; the engine then only talks on it.
        const int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
        int rc = ::connect(fd, &address->addr, address->addrlen);
        if (rc != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            rc = ::poll(&p, 1, static_cast<int>(me->connectMs_)) == 1 ? 0 : -1;
            int failure = 0;
            socklen_t size = sizeof failure;
            if (rc == 0 && (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &size) != 0 || failure != 0)) rc = -1;
        }
        if (rc != 0) {
            ::close(fd);
            return CURL_SOCKET_BAD;
        }
        me->connectedHere_ = true;
    }
    me->socket_ = fd;
    return fd;
}

int CurlEasy::socketReady(void* self, curl_socket_t, curlsocktype) {
    auto* me = static_cast<CurlEasy*>(self);
    std::lock_guard<std::mutex> lock(me->socketMutex_);
    return me->connectedHere_ ? CURL_SOCKOPT_ALREADY_CONNECTED : CURL_SOCKOPT_OK;
}

int CurlEasy::closeSocket(void* self, curl_socket_t socket) {
    auto* me = static_cast<CurlEasy*>(self);
    {
        std::lock_guard<std::mutex> lock(me->socketMutex_);
        if (me->socket_ == socket) me->socket_ = CURL_SOCKET_BAD;
    }
    return ::close(socket);
}

TransferResult CurlEasy::perform(std::string& error) {
    if (!curl_) {
        error = "the network library could not be started";
        return TransferResult::Failed;
    }
    error_[0] = '\0';
    // The engine looks at the cancel between its steps; while it waits for an answer it may not
    // for a long time. Shutting its connection ends that wait at once.
    std::atomic<bool> done{false};
    std::thread watch([this, &done] {
        while (!done) {
            if (control_.cancelled()) {
                std::lock_guard<std::mutex> lock(socketMutex_);
                if (socket_ != CURL_SOCKET_BAD) ::shutdown(socket_, SHUT_RDWR);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const CURLcode code = curl_easy_perform(curl_);
    done = true;
    watch.join();
    if (code != CURLE_OK) {
        // Nothing more is said on a connection that failed or was cancelled: the good-bye the
        // engine sends when it is cleaned up must not wait for an answer again.
        std::lock_guard<std::mutex> lock(socketMutex_);
        if (socket_ != CURL_SOCKET_BAD) ::shutdown(socket_, SHUT_RDWR);
    }
    if (code == CURLE_OK) return TransferResult::Done;
    if (code == CURLE_ABORTED_BY_CALLBACK || control_.cancelled()) return TransferResult::Cancelled;
    error = error_[0] ? error_ : curl_easy_strerror(code);
    return TransferResult::Failed;
}

} // namespace kestrova::shell
