/*
 * Keeps one process-wide registry of numbered sinks and secret texts, guarded by one mutex.
 * logLine masks every secret in a record, then hands the record to a copy of the sinks outside the
 * lock. logCause turns an exception and its source location into such a record. LogFile is a sink
 * target that appends each record as one timestamped line and rotates the file when it is full.
 * defaultLogPath picks the file's place from the environment.
 */
#include "base/Log.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kestrova::base {

namespace fs = std::filesystem;

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, LogSink>> sinks;
    std::vector<std::string> secrets;
    // Ids start at 1 and only grow, so the number of a removed sink is never given out again.
    int next = 1;
};

Registry& registry() {
    static Registry r;
    return r;
}

// The text without the secrets.
std::string recordText(std::string_view text, const std::vector<std::string>& secrets) {
    std::string line(text);
    for (const std::string& secret : secrets) {
        // The search resumes just past the inserted "***", so those stars are never scanned again.
        // With the secret "abc", "xabcabc" becomes "x******". Secrets apply in the order they were
        // added.
        for (std::size_t at = line.find(secret); at != std::string::npos; at = line.find(secret, at + 3))
            line.replace(at, secret.size(), "***");
    }
    return line;
}

// A record is one line of the file, whatever its text holds.
std::string oneLine(std::string text) {
    // A line break in a cause would otherwise split one record over two lines of the file.
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

} // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "error";
}

int addLogSink(LogSink sink) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.sinks.emplace_back(r.next, std::move(sink));
    return r.next++;
}

void removeLogSink(int id) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.sinks, [id](const auto& s) { return s.first == id; });
}

void addSecret(const std::string& secret) {
    // An empty secret is refused because find("") matches at every position.
    if (secret.empty()) return;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (std::find(r.secrets.begin(), r.secrets.end(), secret) == r.secrets.end()) r.secrets.push_back(secret);
}

void clearSecrets() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.secrets.clear();
}

void logLine(LogLevel level, std::string_view text) {
    Registry& r = registry();
    std::vector<std::pair<int, LogSink>> sinks;
    std::string line;
    {
        std::lock_guard lock(r.mutex);
        // With no sink there is nothing to mask. The copy and the masking both happen under the
        // lock, so they see one consistent set of sinks and secrets.
        if (r.sinks.empty()) return;
        sinks = r.sinks;
        line = recordText(text, r.secrets);
    }
    // Called outside the lock: a sink may itself log.
    for (const auto& sink : sinks) sink.second(level, line);
}

void logCause(const std::exception& cause, std::source_location where) {
    const std::string file = fs::path(where.file_name()).filename().string();
    // The function's qualified name, without its return type and parameters.
    std::string_view function = where.function_name();
    // For "void ns::Log::f(int)" the text is cut at '(' and then after the last space, which
    // leaves "ns::Log::f". The exact form of function_name depends on the compiler.
    function = function.substr(0, function.find('('));
    if (const auto space = function.rfind(' '); space != std::string_view::npos) function.remove_prefix(space + 1);
    logLine(LogLevel::Warning, file + ":" + std::to_string(where.line()) + " " + std::string(function) + ": " +
                                   cause.what());
}

LogFile::LogFile(fs::path path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

void LogFile::rotateIfFull() {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path_, ec);
    // A missing file reports an error here and is left for open() to create. A failed rename is
    // ignored, and appending goes on in the same file, so rotation is checked before each append.
    if (ec || size < maxBytes_) return;
    fs::path older = path_;
    older += ".1";
    fs::rename(path_, older, ec);
}

void LogFile::write(LogLevel level, const std::string& line) {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    const fs::path folder = path_.parent_path();
    // Only a folder that this call creates is set to 0700; an existing folder keeps its mode.
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return;
        ::chmod(folder.c_str(), 0700);
    }
    rotateIfFull();
    // O_NOFOLLOW makes open fail on a symbolic link, and the record is then dropped. The 0600 mode
    // applies only on creation and passes through the umask, so fchmod sets it afterwards.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    ::fchmod(fd, 0600);
    const std::string record = utcNow() + " " + logLevelName(level) + ": " + oneLine(line) + "\n";
    std::size_t done = 0;
    while (done < record.size()) {
        const ssize_t n = ::write(fd, record.data() + done, record.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A partial write is continued and EINTR is retried; any other failure leaves the record
        // cut short.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

fs::path defaultLogPath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // Relative values are ignored, since the XDG base-directory rules treat them as invalid.
    if (state && fs::path(state).is_absolute()) return fs::path(state) / "kestrova" / "kestrova.log";
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "state" / "kestrova" / "kestrova.log";
    return {};
}

} // namespace kestrova::base
