#pragma once
// What a network transfer (the e-mail, the update check) shares with whoever started it: a
// report of each step as a status line, and a cancel that the transfer looks at while it waits.
// A transfer runs on any thread; the reports come on that thread.

#include <atomic>
#include <functional>
#include <string>

namespace kestrova::shell {

struct TransferControl {
    std::function<void(const std::string&)> status;  // may be empty
    const std::atomic<bool>* cancel = nullptr;       // set by the caller to stop the transfer

    void report(const std::string& line) const {
        if (status) status(line);
    }
    bool cancelled() const { return cancel && cancel->load(); }
};

enum class TransferResult { Done, Failed, Cancelled };

} // namespace kestrova::shell
